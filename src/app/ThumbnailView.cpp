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

void ThumbnailView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);
    if (!picture_.isNull()) {
        // Drawn pixel for pixel: the thumbnail is shown at its stored size.
        const qreal ratio = devicePixelRatioF();
        QImage shown = picture_;
        shown.setDevicePixelRatio(ratio > 0 ? ratio : 1.0);
        painter.drawImage(inside.topLeft(), shown);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = inside.adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
