/*
 * Turns a laid-out page into pixels: the size comes from points and dpi, then the page is painted
 * through a scaled painter, so drawing code keeps working in points.
 */
#include "report/page_image.h"

#include <QPainter>

#include "layout/frame_painter.h"
#include "layout/plain_text_layer.h"
#include "pdf/screen_image_drawer.h"

QSize pageImageSize(const LaidOutPage& page, double dpi) {
    // Rounds each side to the nearest pixel: 595 points at 96 dpi are 793.33, giving 793.
    return (page.size * dpi / 72.0).toSize();
}

void paintPage(const LaidOutPage& page, QImage& image) {
    // A new QImage has uninitialised pixels, so this must precede all drawing.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // Each axis scaled to the whole pixels it got, as a rasteriser maps the page onto them.
    painter.scale(image.width() / page.size.width(), image.height() / page.size.height());
    ScreenImageDrawer images;
    PlainTextLayer text;
    FramePainter(painter, images, text).paint(page);
}

QImage pageImage(const LaidOutPage& page, double dpi) {
    QImage image(pageImageSize(page, dpi), QImage::Format_RGB32);
    paintPage(page, image);
    return image;
}
