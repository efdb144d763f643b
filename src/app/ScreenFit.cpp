#include "app/ScreenFit.h"

#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <memory>

QSize fittedClientSize(QSize laidOut, QSize workArea, QMargins frame, int scrollBarExtent) {
    const int roomWide = std::max(1, workArea.width() - frame.left() - frame.right());
    const int roomHigh = std::max(1, workArea.height() - frame.top() - frame.bottom());
    if (laidOut.width() <= roomWide && laidOut.height() <= roomHigh)
        return laidOut;
    // A scroll bar on one side takes room on the other, which may then have to scroll too.
    bool scrollsDown = laidOut.height() > roomHigh;
    bool scrollsAcross = laidOut.width() + (scrollsDown ? scrollBarExtent : 0) > roomWide;
    scrollsDown = laidOut.height() + (scrollsAcross ? scrollBarExtent : 0) > roomHigh;
    scrollsAcross = laidOut.width() + (scrollsDown ? scrollBarExtent : 0) > roomWide;
    return QSize(std::min(laidOut.width() + (scrollsDown ? scrollBarExtent : 0), roomWide),
                 std::min(laidOut.height() + (scrollsAcross ? scrollBarExtent : 0), roomHigh));
}

QPoint centredFramePosition(QSize frame, QRect workArea) {
    return {workArea.left() + std::max(0, (workArea.width() - frame.width()) / 2),
            workArea.top() + std::max(0, (workArea.height() - frame.height()) / 2)};
}

void fitToFrameOnceFramed(QWidget* window, QScrollArea* scrollArea) {
    // A window manager frames a window some time after it is mapped, and Qt learns the frame only
    // by looking; no signal tells. Looked for a few times a second, for a while.
    auto* timer = new QTimer(window);
    timer->setInterval(50);
    auto tries = std::make_shared<int>(0);
    QPointer<QScrollArea> area(scrollArea);
    QObject::connect(timer, &QTimer::timeout, window, [=] {
        const QWindow* handle = window->windowHandle();
        const QScreen* screen = window->screen();
        const QMargins frame = handle ? handle->frameMargins() : QMargins();
        if (!screen || frame.isNull()) {
            if (++*tries >= 40)
                timer->deleteLater();
            else
                timer->start();
            return;
        }
        timer->deleteLater();
        const QRect workArea = screen->availableGeometry();
        if (area && area->widget()) {
            window->setFixedSize(fittedClientSize(
                area->widget()->size(), workArea.size(), frame,
                window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window)));
            area->setGeometry(window->rect());
        }
        // Placed by its client area: a window manager offsets a frame position given once the
        // window is framed by the frame's margins a second time, under the usual gravity.
        const QPoint framePosition = centredFramePosition(window->size().grownBy(frame), workArea);
        window->windowHandle()->setPosition(framePosition + QPoint(frame.left(), frame.top()));
    });
    timer->setSingleShot(true);
    timer->start();
}
