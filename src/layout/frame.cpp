/*
 * Compares two frames item by item in painting order, going down into groups and stopping at the
 * first difference. Text layouts and images are compared by pointer, so equal content built twice
 * counts as different.
 */
#include "layout/frame.h"

namespace {

bool same(const TextItem& a, const TextItem& b) {
    return a.layout == b.layout && a.pos == b.pos && a.firstLine == b.firstLine &&
           a.endLine == b.endLine;
}

bool same(const PathItem& a, const PathItem& b) {
    return a.pen == b.pen && a.brush == b.brush && a.path == b.path;
}

bool same(const ImageItem& a, const ImageItem& b) {
    return a.image == b.image && a.rect == b.rect;
}

bool same(const GroupItem& a, const GroupItem& b) {
    // A shared child frame, or null on both sides, matches at once; otherwise both must exist
    // before their contents are compared.
    return a.transform == b.transform &&
           (a.frame == b.frame || (a.frame && b.frame && a.frame->paintsLike(*b.frame)));
}

bool sameItem(const FrameItem& a, const FrameItem& b) {
    // The index test must come first, since std::get throws when `b` holds another type.
    return a.index() == b.index() &&
           std::visit(
               [&b](const auto& item) {
                   return same(item, std::get<std::decay_t<decltype(item)>>(b));
               },
               a);
}

}  // namespace

bool Frame::paintsLike(const Frame& other) const {
    if (this == &other) {
        return true;
    }
    if (size_ != other.size_ || items_.size() != other.items_.size()) {
        return false;
    }
    for (size_t i = 0; i < items_.size(); ++i) {
        if (!sameItem(items_[i], other.items_[i])) {
            return false;
        }
    }
    return true;
}
