/*
 * Flattens a frame's tree of items into a list by walking it depth first, carrying the transform
 * that leads from the current frame to the root. Each text, path and image yields one entry in
 * item order, and a group yields the entries of its inner frame. The two filters then copy the
 * matching entries out of such a list, keeping their order.
 */
#include "support/frame_probe.h"

#include <QTextLayout>

namespace {

void walk(const Frame& frame, const QTransform& toRoot, std::vector<ProbeItem>& out) {
    for (const FrameItem& item : frame.items()) {
        if (const auto* text = std::get_if<TextItem>(&item)) {
            // Only the lines the item prints: a paragraph cut across pages prints part of them.
            const int first = qMax(text->firstLine, 0);
            // The end is exclusive and capped at the layout's line count, so an item may name an
            // end beyond the last line.
            const int end = qMin(text->endLine, text->layout->lineCount());
            QRectF lines;
            for (int i = first; i < end; ++i) {
                // Uniting with a null rectangle gives the other one, so the first line sets the
                // bounds.
                lines |= text->layout->lineAt(i).naturalTextRect();
            }
            ProbeItem probe;
            probe.rect = toRoot.mapRect(text->toFrame().mapRect(lines));
            probe.text = text->layout->text();
            if (first > 0 || end < text->layout->lineCount()) {
                const int from = end > first ? text->layout->lineAt(first).textStart() : 0;
                const int to = end > first ? text->layout->lineAt(end - 1).textStart() +
                                                 text->layout->lineAt(end - 1).textLength()
                                           : 0;
                probe.text = probe.text.mid(from, to - from);
            }
            probe.rightToLeft = text->layout->textOption().textDirection() == Qt::RightToLeft;
            out.push_back(probe);
        } else if (const auto* path = std::get_if<PathItem>(&item)) {
            ProbeItem probe;
            probe.kind = ProbeItem::Kind::path;
            probe.rect = toRoot.mapRect(path->path.boundingRect());
            // A path without a brush counts as stroked and takes its pen's colour; one with both
            // brush and pen reports the brush's.
            probe.stroked = path->brush.style() == Qt::NoBrush;
            probe.color = probe.stroked ? path->pen.color() : path->brush.color();
            probe.path = toRoot.map(path->path);
            out.push_back(probe);
        } else if (const auto* image = std::get_if<ImageItem>(&item)) {
            ProbeItem probe;
            probe.kind = ProbeItem::Kind::image;
            probe.rect = toRoot.mapRect(image->rect);
            out.push_back(probe);
        } else if (const auto* group = std::get_if<GroupItem>(&item)) {
            // Qt applies the left factor first: a point goes through the group's transform, then
            // on to the root.
            walk(*group->frame, group->transform * toRoot, out);
        }
    }
}

}  // namespace

std::vector<ProbeItem> probeFrame(const Frame& frame) {
    std::vector<ProbeItem> out;
    walk(frame, QTransform(), out);
    return out;
}

std::vector<ProbeItem> probeTexts(const std::vector<ProbeItem>& items, const QString& text) {
    std::vector<ProbeItem> found;
    for (const ProbeItem& item : items) {
        if (item.kind == ProbeItem::Kind::text && item.text == text) {
            found.push_back(item);
        }
    }
    return found;
}

std::vector<ProbeItem> probePaths(const std::vector<ProbeItem>& items, const QColor& color) {
    std::vector<ProbeItem> found;
    for (const ProbeItem& item : items) {
        // Comparing rgb() leaves out alpha, so a translucent path matches its opaque colour.
        if (item.kind == ProbeItem::Kind::path && item.color.rgb() == color.rgb()) {
            found.push_back(item);
        }
    }
    return found;
}
