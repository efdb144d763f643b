#include "app/ThumbnailView.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

ThumbnailView::ThumbnailView(QWidget* parent)
    : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void ThumbnailView::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

QRect ThumbnailView::drawnRect() const {
    if (picture_.isNull())
        return {};
    return QRect(contentsRect().topLeft(), picture_.deviceIndependentSize().toSize());
}

void ThumbnailView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);
    // The picture's own ratio says how many of its pixels make one of the window's, so it
    // covers the same part of the box on any screen: a 2x picture sharply on a 2x screen.
    if (!picture_.isNull())
        painter.drawImage(drawnRect(), picture_);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = inside.adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
