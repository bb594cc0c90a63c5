#include "pdf/screen_image_drawer.h"

#include <cmath>

#include "pdf/pdf_image.h"

void ScreenImageDrawer::draw(QPainter& painter, const FrameImagePtr& image, const QRectF& rect) {
    const PdfImage drawn = PdfImage::fromFrameImage(image);
    // Frames only translate and scale, so the rectangle stays a rectangle on the device.
    const QRectF onDevice = painter.combinedTransform().mapRect(rect);
    const QSize pixels(int(std::ceil(onDevice.width())), int(std::ceil(onDevice.height())));
    const QImage scaled = drawn.pixelsAt(pixels);
    if (scaled.isNull()) {
        return;
    }
    painter.save();
    painter.resetTransform();
    painter.drawImage(onDevice, scaled);
    painter.restore();
}
