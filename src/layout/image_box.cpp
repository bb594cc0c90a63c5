/*
 * Settles the box's size first, then scales the image to fit inside it; without an image the frame
 * stays empty.
 */
#include "layout/image_box.h"

ImageBox::ImageBox(FrameImagePtr image, std::optional<qreal> width, std::optional<qreal> height)
    : image_(std::move(image)), width_(width), height_(height) {}

FramePtr ImageBox::layout(LayoutContext&, const BoxConstraints& constraints) const {
    const QSize px = image_ ? image_->pixelSize() : QSize();
    // Height per width: 200 x 100 pixels give 0.5.
    const qreal aspect = px.width() > 0 && px.height() > 0 ? qreal(px.height()) / px.width() : 1;
    std::optional<qreal> w = width_;
    std::optional<qreal> h = height_;
    if (!w && constraints.boundedW()) {
        w = constraints.maxW;
    }
    if (!h && constraints.boundedH()) {
        h = constraints.maxH;
    }
    if (!w && !h) {
        w = px.width() * 72.0 / 96.0;
    }
    // At least one side is set by now, and a missing one follows from the aspect: width 100 at 0.5
    // gives height 50.
    const QSizeF size = constraints.constrain(QSizeF(w ? *w : *h / aspect, h ? *h : *w * aspect));
    auto frame = std::make_shared<Frame>(size);
    if (image_) {
        // The smaller ratio fits both sides: 200 x 100 pixels in a 100 x 100 box are drawn 100 x
        // 50, at y = 25.
        const qreal scale = qMin(size.width() / px.width(), size.height() / px.height());
        const QSizeF drawn(px.width() * scale, px.height() * scale);
        const QPointF at((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2);
        frame->add(ImageItem{image_, QRectF(at, drawn)});
    }
    return frame;
}
