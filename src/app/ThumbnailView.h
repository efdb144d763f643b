#pragma once

#include <QFrame>
#include <QImage>

// Shows one picture at its own size from the top-left corner; a larger picture is cut off at the
// box's edges, never scaled.
class ThumbnailView : public QFrame {
    Q_OBJECT
public:
    explicit ThumbnailView(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
