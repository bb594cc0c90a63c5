#include "services/png_encoder.h"

#include <zlib.h>

#include <QBuffer>
#include <QColorSpace>
#include <QThread>
#include <QtConcurrent>
#include <QtEndian>
#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

// Quality 80 is zlib level 1 in Qt's writer.
constexpr int kQtPngQuality = 80;
constexpr int kZlibLevel = 1;
constexpr int kRowsPerBatch = 32;
constexpr int kMaxParts = 4;
constexpr int kSubFilter = 1;

QByteArray encodeWithQt(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", kQtPngQuality);
    return png;
}

bool anyTransparent(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uint alpha = 0xFF;
        for (int x = 0; x < image.width(); ++x) {
            alpha &= qAlpha(line[x]);
        }
        if (alpha != 0xFF) {
            return true;
        }
    }
    return false;
}

QByteArray bigEndian(quint32 value) {
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

// zlib takes a null buffer as a request for the initial value, so empty pieces are skipped.
uLong crcOf(uLong crc, QByteArrayView bytes) {
    if (bytes.isEmpty()) {
        return crc;
    }
    return crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()),
                   static_cast<z_size_t>(bytes.size()));
}

// A chunk whose data is the concatenation of `pieces`: length, type, data, CRC of type and data.
void appendChunk(QByteArray& png, const char* type, std::initializer_list<QByteArrayView> pieces) {
    qsizetype length = 0;
    for (const QByteArrayView piece : pieces) {
        length += piece.size();
    }
    png += bigEndian(static_cast<quint32>(length));
    uLong crc = crcOf(crc32_z(0, nullptr, 0), QByteArrayView(type, 4));
    png.append(type, 4);
    for (const QByteArrayView piece : pieces) {
        png.append(piece);
        crc = crcOf(crc, piece);
    }
    png += bigEndian(static_cast<quint32>(crc));
}

QByteArray headerData(const QImage& image, bool alpha) {
    constexpr char kRgbColour = 2;
    constexpr char kRgbaColour = 6;
    // Bit depth 8, then compression, filter method and interlacing, all 0.
    return bigEndian(static_cast<quint32>(image.width())) +
           bigEndian(static_cast<quint32>(image.height())) + char(8) +
           (alpha ? kRgbaColour : kRgbColour) + QByteArray(3, '\0');
}

// A profile name is 1 to 79 printable Latin-1 characters.
QByteArray profileName(const QColorSpace& space) {
    QByteArray name;
    for (const QChar c : space.description()) {
        const ushort u = c.unicode();
        if ((u >= 32 && u <= 126) || (u >= 161 && u <= 255)) {
            name += char(u);
        }
    }
    name = name.simplified().left(79).trimmed();
    return name.isEmpty() ? QByteArrayLiteral("Custom") : name;
}

QByteArray zlibCompressed(const QByteArray& bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(bytes.constData()),
                  static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("the colour profile could not be compressed");
    }
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

// Rows as PNG scanlines with the Sub filter: filter type 1, then each byte minus the same
// channel of the pixel to its left.
void filterRows(const QImage& image, bool alpha, int firstRow, int rows, uchar* out) {
    const int w = image.width();
    for (int y = firstRow; y < firstRow + rows; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        *out++ = kSubFilter;
        uchar left[4] = {0, 0, 0, 0};
        for (int x = 0; x < w; ++x) {
            const uchar pixel[4] = {uchar(qRed(line[x])), uchar(qGreen(line[x])),
                                    uchar(qBlue(line[x])), uchar(qAlpha(line[x]))};
            for (int c = 0; c < (alpha ? 4 : 3); ++c) {
                *out++ = uchar(pixel[c] - left[c]);
                left[c] = pixel[c];
            }
        }
    }
}

// One band of rows as raw deflate data. Bands other than the last end on a byte boundary with a
// sync flush, so that the bands joined form one deflate stream, as the zlib data of a PNG must.
struct Band {
    QByteArray deflated;
    uLong adler = 0;
    qint64 length = 0;
};

Band deflateBand(const QImage& image, bool alpha, int firstRow, int endRow, bool last) {
    const qint64 stride = 1 + qint64(image.width()) * (alpha ? 4 : 3);
    z_stream stream{};
    if (deflateInit2(&stream, kZlibLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    Band band;
    band.length = stride * (endRow - firstRow);
    band.adler = adler32_z(0, nullptr, 0);
    // Room for the worst case, so each call consumes its whole input; untouched pages cost nothing.
    band.deflated.resize(
        static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(band.length)) + 64));
    stream.next_out = reinterpret_cast<Bytef*>(band.deflated.data());
    stream.avail_out = static_cast<uInt>(band.deflated.size());
    std::vector<uchar> batch(static_cast<size_t>(stride * kRowsPerBatch));
    int status = Z_OK;
    for (int y = firstRow; y < endRow && status == Z_OK; y += kRowsPerBatch) {
        const int rows = std::min(kRowsPerBatch, endRow - y);
        filterRows(image, alpha, y, rows, batch.data());
        const auto size = static_cast<z_size_t>(stride * rows);
        band.adler = adler32_z(band.adler, batch.data(), size);
        stream.next_in = batch.data();
        stream.avail_in = static_cast<uInt>(size);
        const bool final = y + rows >= endRow;
        status = deflate(&stream, !final ? Z_NO_FLUSH : (last ? Z_FINISH : Z_SYNC_FLUSH));
        status = stream.avail_in == 0 && status == (final && last ? Z_STREAM_END : Z_OK)
                     ? Z_OK
                     : Z_STREAM_ERROR;
    }
    band.deflated.truncate(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    if (status != Z_OK) {
        throw std::runtime_error("the image could not be compressed");
    }
    return band;
}

// The bands are compressed at the same time, one per core.
QVector<Band> deflateBands(const QImage& image, bool alpha) {
    const int h = image.height();
    const int parts = std::clamp(std::min(QThread::idealThreadCount(), h), 1, kMaxParts);
    QVector<int> indices(parts);
    std::iota(indices.begin(), indices.end(), 0);
    return QtConcurrent::blockingMapped<QVector<Band>>(indices, [&](int part) {
        const auto rowAt = [&](int p) { return int(qint64(h) * p / parts); };
        return deflateBand(image, alpha, rowAt(part), rowAt(part + 1), part == parts - 1);
    });
}

void appendPixels(QByteArray& png, const QImage& image, bool alpha) {
    const QVector<Band> bands = deflateBands(image, alpha);
    uLong adler = bands.first().adler;
    for (int i = 1; i < bands.size(); ++i) {
        adler = adler32_combine(adler, bands[i].adler, static_cast<z_off_t>(bands[i].length));
    }
    // The zlib header: deflate with a 32 KiB window, fastest level, check bits.
    const QByteArray zlibHeader("\x78\x01", 2);
    for (int i = 0; i < bands.size(); ++i) {
        const bool first = i == 0;
        const bool last = i == bands.size() - 1;
        appendChunk(
            png, "IDAT",
            {first ? QByteArrayView(zlibHeader) : QByteArrayView(), bands[i].deflated,
             last ? QByteArrayView(bigEndian(static_cast<quint32>(adler))) : QByteArrayView()});
    }
}

QByteArray encodeRgb(const QImage& image, bool alpha) {
    QByteArray png;
    // Room for the unfiltered pixels up front: growing a buffer of megabytes step by step costs
    // copies and fresh pages; pages never written are never touched.
    png.reserve(qsizetype(image.width()) * image.height() * 4 + 64 * 1024);
    png.append("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", {headerData(image, alpha)});
    if (image.colorSpace().isValid()) {
        const QByteArray method(1, '\0');
        appendChunk(png, "iCCP",
                    {profileName(image.colorSpace()), method, method,
                     zlibCompressed(image.colorSpace().iccProfile())});
    }
    if (image.dotsPerMeterX() > 0 || image.dotsPerMeterY() > 0) {
        const QByteArray metre(1, '\1');
        appendChunk(png, "pHYs",
                    {bigEndian(static_cast<quint32>(image.dotsPerMeterX())),
                     bigEndian(static_cast<quint32>(image.dotsPerMeterY())), metre});
    }
    appendPixels(png, image, alpha);
    appendChunk(png, "IEND", {});
    return png;
}

}  // namespace

QByteArray encodePng(const QImage& image) {
    const bool thirtyTwoBit = image.format() == QImage::Format_RGB32 ||
                              image.format() == QImage::Format_ARGB32 ||
                              image.format() == QImage::Format_ARGB32_Premultiplied;
    if (!thirtyTwoBit || !image.textKeys().isEmpty()) {
        return encodeWithQt(image);
    }
    const QImage pixels = image.format() == QImage::Format_ARGB32_Premultiplied
                              ? image.convertToFormat(QImage::Format_ARGB32)
                              : image;
    return encodeRgb(pixels, pixels.hasAlphaChannel() && anyTransparent(pixels));
}
