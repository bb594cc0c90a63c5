/*
 * Decodes picture bytes, or tests whether they decode, behind one shared set of checks. Format,
 * pixel count and JPEG soundness are settled first, and only then are pixels read into an image.
 * Refusals travel as AppError, which the non-throwing entry points turn into a null image or
 * false.
 */
#include "models/image_decoder.h"

#include <QBuffer>
#include <QImageReader>

#include "models/app_error.h"
#include "models/image_limits.h"
#include "models/jpeg_check.h"
#include "models/png_check.h"
#include "models/svg_check.h"

namespace {

const QString kDamaged = QStringLiteral("the picture is damaged or incomplete");

// SVG is decided here alone, since ImageLimits does not list it: the caller must allow it and the
// data must pass SvgCheck.
bool accepted(const QByteArray& format, const QByteArray& data, ImageDecoder::Svg svg) {
    if (format == "svg") {
        return svg == ImageDecoder::Svg::selfContained && SvgCheck::selfContained(data);
    }
    return ImageLimits::acceptedFormat(format);
}

// A reader of the picture in `data`, open for as long as it lives.
struct PictureReader {
    explicit PictureReader(const QByteArray& data) {
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
    }
    // Declared before the reader so that it is destroyed after it; the reader keeps a pointer to
    // this buffer.
    QBuffer buffer;
    QImageReader reader;
};

}  // namespace

QByteArray ImageDecoder::checkBeforeDecoding(QImageReader& reader, const QByteArray& data,
                                             Svg svg) {
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    // A static setting of QImageReader, so it applies to every reader in the process.
    reader.setAllocationLimit(ImageLimits::kAllocationLimitMb);
    const QByteArray format = reader.format();
    if (!accepted(format, data, svg)) {
        throw AppError(QStringLiteral("not a PNG, JPEG, BMP, GIF, TIFF or WebP picture"));
    }
    const QSize size = reader.size();
    if (!size.isValid()) {
        throw AppError(kDamaged);
    }
    // Only the product counts: 16384 × 4096 passes, being exactly 8192 × 8192 pixels.
    if (!ImageLimits::acceptedSize(size)) {
        throw AppError(QStringLiteral("the picture has %1 × %2 pixels, more than a report takes")
                           .arg(size.width())
                           .arg(size.height()));
    }
    // Comes last because it decompresses the whole file, so the cheap header checks can refuse
    // first.
    if (format == "jpeg" && !JpegCheck::decodesCleanly(data)) {
        throw AppError(kDamaged);
    }
    return format;
}

QImage ImageDecoder::decode(const QByteArray& data, Svg svg) {
    PictureReader picture(data);
    checkBeforeDecoding(picture.reader, data, svg);
    QImage image;
    if (!picture.reader.read(&image)) {
        throw AppError(kDamaged);
    }
    return image;
}

bool ImageDecoder::decodes(const QByteArray& data, Svg svg) {
    PictureReader picture(data);
    QByteArray format;
    try {
        format = checkBeforeDecoding(picture.reader, data, svg);
    } catch (const AppError&) {
        return false;
    }
    // A JPEG has been decoded whole by its check; a PNG is checked row by row, without the
    // picture-sized memory of a decoded large map.
    if (format == "jpeg") {
        return true;
    }
    // Other formats have no check of their own and fall through to a full decode.
    if (format == "png") {
        return PngCheck::decodesCleanly(data);
    }
    QImage image;
    return picture.reader.read(&image);
}

QImage ImageDecoder::decodeOrNull(const QByteArray& data, Svg svg) {
    try {
        return decode(data, svg);
    } catch (const AppError&) {
        return {};
    }
}
