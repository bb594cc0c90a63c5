/*
 * Paints the label's pixmap itself, scaled on each paint into a rectangle worked out from the
 * current contents size, so a resize needs no rescaled copy.
 */
#include "ui/fitted_picture.h"

#include <QPainter>

FittedPicture::FittedPicture(int height, QWidget* parent) : QLabel(parent) {
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QSize FittedPicture::sizeHint() const {
    const QSize picture = pixmap().deviceIndependentSize().toSize();
    return QSize(picture.width(), height());
}

QSize FittedPicture::minimumSizeHint() const {
    return QSize(0, height());
}

QRect FittedPicture::pictureRect() const {
    const QSizeF picture = pixmap().deviceIndependentSize();
    if (picture.isEmpty()) {
        return {};
    }
    // Bounding the room by the picture keeps a small one from being enlarged. A 400x200 picture in
    // a 200x150 room comes out at 200x100.
    const QSizeF room = QSizeF(contentsRect().size()).boundedTo(picture);
    QRect area(QPoint(), picture.scaled(room, Qt::KeepAspectRatio).toSize());
    area.moveCenter(contentsRect().center());
    return area;
}

void FittedPicture::paintEvent(QPaintEvent*) {
    const QRect area = pictureRect();
    if (area.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(area, pixmap());
}
