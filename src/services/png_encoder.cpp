#include "services/png_encoder.h"

#include <png.h>

#include <QBuffer>
#include <QColorSpace>
#include <algorithm>
#include <csetjmp>
#include <vector>

namespace {

// Quality 80 is zlib level 1 in Qt's writer.
constexpr int kQtPngQuality = 80;
constexpr int kZlibLevel = 1;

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

void appendToBuffer(png_structp png, png_bytep data, png_size_t size) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

void noFlush(png_structp) {}

// The chunks before the pixels: size and colour type, resolution, colour profile.
void writeHeader(png_structp png, png_infop info, const QImage& image, bool alpha,
                 const QByteArray& profileName, const QByteArray& profile) {
    png_set_IHDR(png, info, image.width(), image.height(), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (image.dotsPerMeterX() > 0 || image.dotsPerMeterY() > 0) {
        png_set_pHYs(png, info, image.dotsPerMeterX(), image.dotsPerMeterY(), PNG_RESOLUTION_METER);
    }
    if (!profile.isEmpty()) {
        png_set_iCCP(png, info, profileName.constData(), PNG_COMPRESSION_TYPE_BASE,
                     reinterpret_cast<png_const_bytep>(profile.constData()),
                     static_cast<png_uint_32>(profile.size()));
    }
    png_write_info(png, info);
}

// libpng reports errors by a long jump back here; nothing in this frame needs destroying then.
bool writeWithLibpng(const QImage& image, bool alpha, const QByteArray& profileName,
                     const QByteArray& profile, std::vector<png_bytep>& rows, QByteArray& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, appendToBuffer, noFlush);
    png_set_compression_level(png, kZlibLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    writeHeader(png, info, image, alpha, profileName, profile);
    // QRgb in memory is B, G, R, A on little-endian machines and A, R, G, B on big-endian ones.
    if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        png_set_bgr(png);
    } else {
        png_set_swap_alpha(png);
    }
    if (!alpha) {
        png_set_filler(png, 0,
                       Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FILLER_AFTER : PNG_FILLER_BEFORE);
    }
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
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
    const bool alpha = pixels.hasAlphaChannel() && anyTransparent(pixels);
    QByteArray profileName;
    QByteArray profile;
    if (pixels.colorSpace().isValid()) {
        profileName = pixels.colorSpace().description().toLatin1();
        profileName = profileName.isEmpty() ? QByteArrayLiteral("Custom") : profileName;
        profile = pixels.colorSpace().iccProfile();
    }
    std::vector<png_bytep> rows(static_cast<size_t>(pixels.height()));
    for (int y = 0; y < pixels.height(); ++y) {
        rows[static_cast<size_t>(y)] = const_cast<png_bytep>(pixels.constScanLine(y));
    }
    QByteArray png;
    // Room for the unfiltered pixels up front: growing a buffer of megabytes step by step costs
    // copies and fresh pages; pages never written are never touched.
    png.reserve(qsizetype(pixels.width()) * pixels.height() * 4 + 64 * 1024);
    if (!writeWithLibpng(pixels, alpha, profileName, profile, rows, png)) {
        return encodeWithQt(image);
    }
    return png;
}
