#pragma once

#include <QByteArray>

// Whether a JPEG file decodes from start to end without a single error or warning. Decoders fill
// what they cannot read with grey and carry on, and viewers differ in what they make of such a
// file (some take many seconds per page, some refuse it), so a JPEG goes into a PDF untouched
// only when every scan in it is sound.
class JpegCheck {
public:
    static bool decodesCleanly(const QByteArray& data);
};
