/*
 * Walks a frame depth first and draws its items in stored order, so later ones cover earlier ones.
 * Each group adds its transform to the one in force, which is put back before the next item. Text
 * and images go to their own drawers, while paths are drawn directly.
 */
#include "layout/frame_painter.h"

namespace {

// Merges several lambdas into one object, from which std::visit picks the overload for the item's
// type.
template <class... Ts>
struct Visitor : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Visitor(Ts...) -> Visitor<Ts...>;

}  // namespace

void FramePainter::paint(const Frame& frame, QPointF at) {
    // Saving the whole state also brings back the caller's pen and brush, which path items change.
    painter_.save();
    painter_.translate(at);
    paintItems(frame);
    painter_.restore();
}

void FramePainter::paint(const LaidOutPage& page) {
    for (const PlacedFrame& placed : page.frames) {
        paint(*placed.frame, placed.at);
    }
}

void FramePainter::paintItems(const Frame& frame) {
    for (const FrameItem& item : frame.items()) {
        std::visit(Visitor{
                       [&](const TextItem& t) {
                           const QTransform saved = painter_.worldTransform();
                           // `true` combines the transform with the current one instead of
                           // replacing it: text at (5, 5) in a group moved by (10, 20) starts at
                           // (15, 25).
                           painter_.setWorldTransform(t.toFrame(), true);
                           text_.paint(*t.layout, QPointF(0, 0), t.firstLine, t.endLine);
                           painter_.setWorldTransform(saved);
                       },
                       [&](const PathItem& p) {
                           painter_.setPen(p.pen);
                           painter_.setBrush(p.brush);
                           painter_.drawPath(p.path);
                       },
                       [&](const ImageItem& i) {
                           if (i.image) {
                               images_.draw(painter_, i.image, i.rect);
                           }
                       },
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
