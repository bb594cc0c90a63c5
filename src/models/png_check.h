#pragma once

#include <QByteArray>

// Whether a PNG file decodes from start to end without an error: every row inflated and
// unfiltered, every checksum right, the image data complete. It reads one row at a time, so a
// check of a large map takes no picture-sized memory.
class PngCheck {
public:
    static bool decodesCleanly(const QByteArray& data);
};
