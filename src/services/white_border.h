#pragma once

#include <QImage>

// Synchronous, any thread. Cuts a blank (near-white or transparent) margin away, keeping a border
// of 1% of the width (4 to 16 pixels). Samples every second pixel along each tested line and
// stops at the first line with content. Returns `image` itself (no copy) when there is nothing
// sensible to cut. A crop of a 32-bit image shares the original's pixels read-only (copied on the
// first change to either), so it is made without copying.
QImage trimWhiteBorder(const QImage& image);
