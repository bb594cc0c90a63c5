#include "layout/frame_painter.h"

#include <cmath>

namespace {

template <class... Ts>
struct Visitor : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Visitor(Ts...) -> Visitor<Ts...>;

}  // namespace

void FramePainter::paint(const Frame& frame, QPointF at) {
    painter_.save();
    painter_.translate(at);
    paintItems(frame);
    painter_.restore();
}

void FramePainter::paintItems(const Frame& frame) {
    for (const FrameItem& item : frame.items()) {
        std::visit(Visitor{
                       [&](const TextItem& t) {
                           const QTransform saved = painter_.worldTransform();
                           painter_.setWorldTransform(t.toFrame(), true);
                           text_.paint(*t.layout, QPointF(0, 0), t.firstLine, t.endLine);
                           painter_.setWorldTransform(saved);
                       },
                       [&](const PathItem& p) {
                           painter_.setPen(p.pen);
                           painter_.setBrush(p.brush);
                           painter_.drawPath(p.path);
                       },
                       [&](const ImageItem& i) { paintImage(i); },
                       [&](const GroupItem& g) {
                           const QTransform saved = painter_.worldTransform();
                           painter_.setWorldTransform(g.transform, true);
                           paintItems(*g.frame);
                           painter_.setWorldTransform(saved);
                       },
                   },
                   item);
    }
}

void FramePainter::paintImage(const ImageItem& item) {
    if (!item.image) {
        return;
    }
    std::optional<QSize> pixels;
    if (imageDpi_) {
        const QSizeF points = painter_.worldTransform().mapRect(item.rect).size();
        const QSizeF shown = points * (*imageDpi_ / 72.0);
        pixels = QSize(int(std::ceil(shown.width())), int(std::ceil(shown.height())));
    }
    images_.draw(painter_, item.image, item.rect, pixels);
}
