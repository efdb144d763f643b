#pragma once

#include <QFrame>
#include <QImage>

// Shows one picture at its own device-independent size from the top-left corner; a larger picture
// is cut off at the box's edges, never scaled to fit.
class ThumbnailView : public QFrame {
    Q_OBJECT
public:
    explicit ThumbnailView(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    // Where the picture is drawn, in the view's coordinates (before the cut at the box's edges).
    QRect drawnRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
