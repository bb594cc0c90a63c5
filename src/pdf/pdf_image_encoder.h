#pragma once

#include <QByteArray>
#include <QSize>
#include <optional>

#include "pdf/pdf_image_stream.h"

// Turns an image file into the streams a PDF embeds. A JPEG goes in as it is (DCTDecode), and so
// do the compressed pixels of a plain PNG (FlateDecode with the PNG predictors), so the printed
// maps keep every pixel they were picked with. Anything else (other formats, transparency, a
// stored orientation, interlacing) is decoded once and stored losslessly.
class PdfImageEncoder {
public:
    // None when the data is not an image that decodes without error within the image picker's
    // limits (formats, pixels, memory); SVG only when it refers to nothing outside itself.
    static std::optional<EncodedPdfImage> encode(const QByteArray& data);
};
