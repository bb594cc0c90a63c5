/*
 * Converts the bytes of an image file into the dictionary entries and data of PDF image streams,
 * copying compressed data where a PDF can read it directly. encode first tries passThrough, which
 * inspects the JPEG or PNG structure by hand; when that declines, the picture is decoded and
 * encodePixels stores it anew. Both ways can end in pngStream: decoded pixels are written as a PNG
 * in memory and taken apart by the same reader as a picked file. No state is kept between calls.
 */
#include "pdf/pdf_image_encoder.h"

#include <zlib.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>
#include <algorithm>

#include "models/image_decoder.h"

namespace {

// The text ends in a newline because callers append their /Filter entry directly.
QByteArray entries(QSize size, int bits, const QByteArray& colourSpace) {
    return "/Width " + QByteArray::number(size.width()) + "\n/Height " +
           QByteArray::number(size.height()) + "\n/BitsPerComponent " + QByteArray::number(bits) +
           "\n/ColorSpace " + colourSpace + "\n";
}

// Asks Qt for the orientation kept in the file's metadata. A PDF viewer does not apply it to
// embedded data, so passThrough accepts only files without one.
QImageIOHandler::Transformations storedTransformation(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).transformation();
}

// The parts of a PNG that a PDF can take over; none unless every chunk is whole and intact.
struct Png {
    // Stays empty without an IHDR chunk, which makes readPng reject the file.
    QSize size;
    int depth = 0;
    int colourType = 0;
    bool interlaced = false;
    bool transparency = false;
    // Three bytes per colour: red, green, blue.
    QByteArray palette;
    QByteArray pixels;  // the zlib stream of all IDAT chunks
};

// The checksum covers the four type bytes and the body but not the length field, hence length + 4.
// The caller must first check that the body lies within the data.
bool intact(const char* type, quint32 length, quint32 crc) {
    const auto* bytes = reinterpret_cast<const Bytef*>(type);
    return crc32(crc32(0, nullptr, 0), bytes, length + 4) == crc;
}

std::optional<Png> readPng(const QByteArray& data) {
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!data.startsWith(signature)) {
        return std::nullopt;
    }
    Png png;
    // A chunk is a 4-byte length, a 4-byte type, the body and a 4-byte checksum, so 12 bytes
    // besides the body. With IHDR at 8 and its 13-byte body, the next chunk starts at 8 + 12 + 13
    // = 33.
    for (qsizetype at = signature.size(); at + 12 <= data.size();) {
        const quint32 length = qFromBigEndian<quint32>(data.constData() + at);
        // Must come before the body or checksum is read. The loop condition keeps the remainder
        // from going negative.
        if (length > quint64(data.size() - at - 12)) {
            return std::nullopt;
        }
        const char* type = data.constData() + at + 4;
        const char* body = type + 4;
        if (!intact(type, length, qFromBigEndian<quint32>(body + length))) {
            return std::nullopt;
        }
        const QByteArrayView name(type, 4);
        if (name == "IHDR" && length == 13) {
            // Read as signed, so a side of 2^31 or more turns negative and counts as empty at
            // IEND.
            png.size = QSize(qFromBigEndian<qint32>(body), qFromBigEndian<qint32>(body + 4));
            png.depth = uchar(body[8]);
            png.colourType = uchar(body[9]);
            png.interlaced = body[12] != 0;
        } else if (name == "PLTE") {
            png.palette = QByteArray(body, length);
        } else if (name == "tRNS") {
            png.transparency = true;
        } else if (name == "IDAT") {
            // One zlib stream may be split across IDAT chunks at any byte, so the bodies are
            // joined in file order.
            png.pixels.append(body, length);
        } else if (name == "IEND") {
            return png.size.isEmpty() || png.pixels.isEmpty() ? std::nullopt : std::optional(png);
        }
        at += 12 + length;
    }
    return std::nullopt;
}

// The colour space of a PNG a PDF reads as it is: 8-bit grey or RGB, or a palette without
// transparency. None for the rest.
std::optional<QByteArray> pngColourSpace(const Png& png) {
    // Interlaced pixels are stored in several passes, which the PDF predictor cannot put back in
    // order, and tRNS transparency would be lost in a colour stream.
    if (png.interlaced || png.transparency) {
        return std::nullopt;
    }
    if (png.depth == 8 && png.colourType == 0) {
        return QByteArray("/DeviceGray");
    }
    if (png.depth == 8 && png.colourType == 2) {
        return QByteArray("/DeviceRGB");
    }
    const qsizetype colours = png.palette.size() / 3;
    // An index of depth bits can name 1 << depth colours. At depth 4 a palette of 48 bytes holds
    // 16 colours, which just fits, and the entry gives the highest index, 15.
    if (png.colourType == 3 && colours > 0 && png.palette.size() % 3 == 0 &&
        colours <= (1 << png.depth)) {
        return "[/Indexed /DeviceRGB " + QByteArray::number(colours - 1) + " <" +
               png.palette.toHex() + ">]";
    }
    return std::nullopt;
}

std::optional<PdfImageStream> pngStream(const Png& png) {
    const auto colourSpace = pngColourSpace(png);
    if (!colourSpace) {
        return std::nullopt;
    }
    // Samples per pixel: three for RGB, one for grey or a palette index. With depth and width they
    // give the row length, by which a viewer finds the filter byte in front of each row.
    const int colours = png.colourType == 2 ? 3 : 1;
    return PdfImageStream{entries(png.size, png.depth, *colourSpace) +
                              "/Filter /FlateDecode\n/DecodeParms << /Predictor 15 /Colors " +
                              QByteArray::number(colours) + " /BitsPerComponent " +
                              QByteArray::number(png.depth) + " /Columns " +
                              QByteArray::number(png.size.width()) + " >>\n",
                          png.pixels};
}

// A baseline or progressive 8-bit JPEG's size and component count; none for other JPEGs.
struct JpegFrame {
    QSize size;
    int components = 0;
};

std::optional<JpegFrame> readJpegFrame(const QByteArray& data) {
    if (!data.startsWith("\xFF\xD8") || !data.contains("\xFF\xD9")) {
        return std::nullopt;
    }
    // Starts behind the two-byte start marker. A segment's length counts its own two bytes but not
    // the marker, so the next segment is 2 + length further on.
    for (qsizetype at = 2; at + 4 <= data.size();) {
        const uchar marker = uchar(data.at(at + 1));
        if (uchar(data.at(at)) != 0xFF) {
            return std::nullopt;
        }
        if (marker == 0xFF) {
            ++at;  // fill byte
            continue;
        }
        const int length = qFromBigEndian<quint16>(data.constData() + at + 2);
        const char* body = data.constData() + at + 4;
        const bool plain = marker == 0xC0 || marker == 0xC1 || marker == 0xC2;
        // Eight bytes are the length itself, the precision, height and width of two bytes each,
        // and the component count. Height is stored before width.
        if (plain && length >= 8 && at + 2 + length <= data.size() && uchar(body[0]) == 8) {
            return JpegFrame{
                QSize(qFromBigEndian<quint16>(body + 3), qFromBigEndian<quint16>(body + 1)),
                uchar(body[5])};
        }
        // Any other frame type (lossless, arithmetic, 12-bit), or a scan before any frame.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // C4, C8 and CC share the number range but start no frame, so a Huffman table ahead of the
        // frame is stepped over.
        if (frame || marker == 0xDA || marker == 0xD9 || length < 2) {
            return std::nullopt;
        }
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<EncodedPdfImage> passThrough(const QByteArray& data) {
    if (const auto jpeg = readJpegFrame(data)) {
        // A JPEG refused here, such as one with four components, is decoded to pixels instead.
        if ((jpeg->components != 1 && jpeg->components != 3) || jpeg->size.isEmpty() ||
            storedTransformation(data) != QImageIOHandler::TransformationNone) {
            return std::nullopt;
        }
        const QByteArray space = jpeg->components == 1 ? "/DeviceGray" : "/DeviceRGB";
        return EncodedPdfImage{
            jpeg->size, {entries(jpeg->size, 8, space) + "/Filter /DCTDecode\n", data}, {}};
    }
    const auto png = readPng(data);
    const auto stream = png ? pngStream(*png) : std::nullopt;
    if (!stream || storedTransformation(data) != QImageIOHandler::TransformationNone) {
        return std::nullopt;
    }
    return EncodedPdfImage{png->size, *stream, {}};
}

// The picture, or a null image unless the data is an image a report takes (or a self-contained
// SVG of a stored report).
QImage decode(const QByteArray& data) {
    return ImageDecoder::decodeOrNull(data, ImageDecoder::Svg::selfContained);
}

// Lets Qt's PNG writer do the compression. Callers must pass Grayscale8 or RGB888: an alpha
// channel would give a PNG that pngColourSpace turns down, leaving no stream to return.
PdfImageStream losslessStream(const QImage& image) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return *pngStream(*readPng(buffer.data()));
}

// An alpha channel that is 255 throughout needs no soft mask. Rows are fetched one by one because
// Qt pads them to multiples of four bytes.
bool transparent(const QImage& alpha) {
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* row = alpha.constScanLine(y);
        if (std::any_of(row, row + alpha.width(), [](uchar a) { return a != 255; })) {
            return true;
        }
    }
    return false;
}

EncodedPdfImage encodePixels(const QImage& image) {
    const bool grey =
        image.format() == QImage::Format_Grayscale8 || image.format() == QImage::Format_Grayscale16;
    EncodedPdfImage encoded{image.size(), {}, {}};
    if (image.hasAlphaChannel()) {
        // Not premultiplied, so a half-transparent pixel keeps its full colour and is dimmed only
        // once, by the mask.
        const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
        QImage mask = straight.convertToFormat(QImage::Format_Alpha8);
        if (transparent(mask)) {
            // Both formats use one byte per pixel, so the relabelling turns alpha 128 into grey
            // 128 without touching the data.
            mask.reinterpretAsFormat(QImage::Format_Grayscale8);
            encoded.alpha = losslessStream(mask);
        }
        encoded.colour = losslessStream(straight.convertToFormat(QImage::Format_RGB888));
        return encoded;
    }
    encoded.colour = losslessStream(
        image.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888));
    return encoded;
}

}  // namespace

std::optional<EncodedPdfImage> PdfImageEncoder::encode(const QByteArray& data) {
    // A file that goes in as it is is decoded all the same, to keep out what a viewer cannot
    // read, but its pixels are not needed.
    if (auto encoded = passThrough(data)) {
        // A failure ends here, since the pixel route would need the same decoder to succeed.
        return ImageDecoder::decodes(data, ImageDecoder::Svg::selfContained) ? encoded
                                                                             : std::nullopt;
    }
    const QImage image = decode(data);
    if (image.isNull()) {
        return std::nullopt;
    }
    return encodePixels(image);
}
