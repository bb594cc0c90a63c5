#pragma once

#include <QByteArray>
#include <QImage>

class QImageReader;

// The one rule for which pictures a report takes, for the image picker and the PDF writer alike:
// a PNG, JPEG, BMP, GIF, TIFF or WebP recognised by its content (whatever its name), within
// ImageLimits (pixels and decoded memory, so a decompression bomb is refused before any pixel
// memory is taken), decoding from start to end without an error. A JPEG with damaged scan data
// counts as damaged, though a decoder would fill the gap with grey and carry on, because PDF
// viewers refuse or choke on it. So a picture the picker accepts always prints.
class ImageDecoder {
public:
    // Whether an SVG counts too: a stored report may hold one, the picker never offers one.
    enum class Svg { refused, selfContained };

    // The picture with its stored orientation applied. Throws AppError saying why anything else
    // is refused (for "That file could not be opened: " + the reason).
    static QImage decode(const QByteArray& data, Svg svg = Svg::refused);
    // As decode(), but a null image for what it refuses.
    static QImage decodeOrNull(const QByteArray& data, Svg svg = Svg::refused);
    // Whether decode() takes the picture, found without keeping its pixels.
    static bool decodes(const QByteArray& data, Svg svg = Svg::refused);

private:
    // Every check short of decoding the picture; its format. Throws AppError saying what it
    // refuses.
    static QByteArray checkBeforeDecoding(QImageReader& reader, const QByteArray& data, Svg svg);
};
