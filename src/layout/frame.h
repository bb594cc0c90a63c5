#pragma once

#include <QBrush>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTextLayout>
#include <QTransform>
#include <limits>
#include <memory>
#include <variant>
#include <vector>

#include "layout/frame_image.h"
#include "layout/layout_context.h"

class Frame;
using FramePtr = std::shared_ptr<const Frame>;

// A laid-out paragraph or string: the painter draws `layout` with its top-left corner at `pos`.
// The layout is in units of 1/LayoutContext::kTextScale point; toFrame() maps it to the frame.
// Only the lines from `firstLine` up to (not including) `endLine` are drawn: a paragraph that
// continues on the next page prints part of its lines on each.
struct TextItem {
    std::shared_ptr<const QTextLayout> layout;
    QPointF pos;
    int firstLine = 0;
    int endLine = std::numeric_limits<int>::max();

    QTransform toFrame() const {
        const qreal unit = 1 / LayoutContext::kTextScale;
        return QTransform(unit, 0, 0, unit, pos.x(), pos.y());
    }
};

// A vector path, filled with `brush` and stroked with `pen` (either may be empty).
struct PathItem {
    QPainterPath path;
    QPen pen = Qt::NoPen;
    QBrush brush = Qt::NoBrush;
};

// An image drawn into `rect`, stretched to fill it (the box has already fitted it).
struct ImageItem {
    FrameImagePtr image;  // null: nothing is drawn
    QRectF rect;
};

// A child frame placed under `transform` (a translation for most boxes, a scale for ScaledBlock).
struct GroupItem {
    FramePtr frame;
    QTransform transform;
};

using FrameItem = std::variant<TextItem, PathItem, ImageItem, GroupItem>;

// What a box yields when it is laid out: its size and the items it paints, in its own coordinates
// (origin top-left, y down, points). A frame is plain data: laying out produces it, the painter
// only reads it, so the size measured is the size printed.
class Frame {
public:
    Frame() = default;
    explicit Frame(QSizeF size) : size_(size) {}

    QSizeF size() const { return size_; }
    qreal width() const { return size_.width(); }
    qreal height() const { return size_.height(); }
    const std::vector<FrameItem>& items() const { return items_; }
    // Whether painting this frame and `other` gives the same picture: the same items, the same
    // text layouts and images (by identity, as a layout cache hands them out again), the same
    // paths, pens, brushes and places.
    bool paintsLike(const Frame& other) const;

    void setSize(QSizeF size) { size_ = size; }
    void add(FrameItem item) { items_.push_back(std::move(item)); }
    // Places a child frame with its top-left corner at `pos`.
    void place(QPointF pos, FramePtr child) {
        items_.push_back(GroupItem{std::move(child), QTransform::fromTranslate(pos.x(), pos.y())});
    }

private:
    QSizeF size_;
    std::vector<FrameItem> items_;
};
