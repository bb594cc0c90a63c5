/*
 * Compares two pages frame by frame, stopping at the first difference; the same frames in another
 * order count as different.
 */
#include "layout/laid_out_page.h"

bool LaidOutPage::paintsLike(const LaidOutPage& other) const {
    if (size != other.size || frames.size() != other.frames.size()) {
        return false;
    }
    for (size_t i = 0; i < frames.size(); ++i) {
        const PlacedFrame& mine = frames[i];
        const PlacedFrame& theirs = other.frames[i];
        if (mine.at != theirs.at || !mine.frame->paintsLike(*theirs.frame)) {
            return false;
        }
    }
    return true;
}
