#include "ui/form_column_width.h"

#include <algorithm>

// With the library expanded, a 1280 window gives (1280 - 274) * 0.72 = 724.32. A 700 window gives
// 306.72, raised to 320, so std::clamp never gets an upper bound below kMin.
double FormColumnWidth::limit(double windowWidth, bool libraryCollapsed) {
    const double library = libraryCollapsed ? kLibraryCollapsed : kLibraryExpanded;
    return std::max(kMin, (windowWidth - library) * 0.72);
}

double FormColumnWidth::clamped(double windowWidth, bool libraryCollapsed) const {
    return std::clamp(width_, kMin, limit(windowWidth, libraryCollapsed));
}

void FormColumnWidth::dragBy(double dx, double windowWidth, bool libraryCollapsed) {
    width_ = std::clamp(width_ + dx, kMin, limit(windowWidth, libraryCollapsed));
}
