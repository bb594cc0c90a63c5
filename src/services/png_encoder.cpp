/*
 * Encodes an image as PNG in memory by one of two routes. encodePng() sends 32-bit images without
 * text to libpng and everything else to Qt's writer. On the libpng route premultiplied pixels are
 * converted first, then a scan of the alpha values decides between RGB and RGBA. encodeRgb() owns
 * the colour profile and the output buffer, and writeWithLibpng() fills that buffer through a
 * callback, returning false on an error, which encodeRgb() turns into an AppError.
 */
#include "services/png_encoder.h"

#include <png.h>

#include <QBuffer>
#include <QColorSpace>
#include <csetjmp>

#include "models/app_error.h"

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

// ANDs the alpha values of a row together, which leaves 0xFF only when every pixel in it is
// opaque: 0xFF & 0x80 gives 0x80. The scan ends at the first row with another result. It reads
// four bytes per pixel, so the image must be in a 32-bit format.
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

// A profile name is 1 to 79 printable Latin-1 characters.
QByteArray profileName(const QColorSpace& space) {
    QByteArray name;
    for (const QChar c : space.description()) {
        const ushort u = c.unicode();
        if ((u >= 32 && u <= 126) || (u >= 161 && u <= 255)) {
            name += char(u);
        }
    }
    // The name may not begin or end with a space or hold two in a row. The second trim removes a
    // space that the cut at 79 characters may leave at the end.
    name = name.simplified().left(79).trimmed();
    return name.isEmpty() ? QByteArrayLiteral("Custom") : name;
}

// The pointer libpng hands back is the QByteArray registered with png_set_write_fn.
void appendToBuffer(png_structp png, png_bytep data, size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

// A null flush function would make libpng fall back to its own, which treats the output pointer as
// a FILE.
void flushNothing(png_structp) {}

void ignoreWarning(png_structp, png_const_charp) {}

// Held by encodeRgb() rather than by writeWithLibpng(), so its byte arrays are destroyed normally
// even after a libpng error.
struct Profile {
    QByteArray name;
    QByteArray data;
};

// libpng reports errors by a jump back to its setjmp; only plain data lives in this frame, so
// the jump skips no destructor.
bool writeWithLibpng(const QImage& image, bool alpha, const Profile* profile, QByteArray& out) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // The jump target must be set before the calls below, since each may report an error. Such an
    // error returns here with a nonzero value, and the structures are freed. The same branch
    // handles a failed creation, as png_destroy_write_struct accepts null pointers.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, appendToBuffer, flushNothing);
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, kZlibLevel);
    if (profile) {
        // A profile libpng disputes is left out with a warning, as Qt's writer does.
        png_set_benign_errors(png, 1);
        png_set_iCCP(png, info, profile->name.constData(), PNG_COMPRESSION_TYPE_BASE,
                     reinterpret_cast<png_const_bytep>(profile->data.constData()),
                     png_uint_32(profile->data.size()));
    }
    if (image.dotsPerMeterX() > 0 || image.dotsPerMeterY() > 0) {
        png_set_pHYs(png, info, png_uint_32(image.dotsPerMeterX()),
                     png_uint_32(image.dotsPerMeterY()), PNG_RESOLUTION_METER);
    }
    // The pixel layout is set up after the header is written because png_set_filler checks the
    // colour type that libpng takes over at that point.
    png_write_info(png, info);
    // A QRgb is 0xAARRGGBB in the machine's byte order.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(png);
    // The pixel 0xFF102030 lies in memory as 30 20 10 FF. The BGR swap turns its colours into 10
    // 20 30, and the alpha or unused byte follows them.
    const int fillerPosition = PNG_FILLER_AFTER;
#else
    // Here the same pixel lies as FF 10 20 30, with the alpha or unused byte in front.
    png_set_swap_alpha(png);
    const int fillerPosition = PNG_FILLER_BEFORE;
#endif
    if (!alpha) {
        // Rows still hold four bytes per pixel, and libpng drops the fourth when writing RGB.
        png_set_filler(png, 0, fillerPosition);
    }
    for (int y = 0; y < image.height(); ++y) {
        png_write_row(png, image.constScanLine(y));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

QByteArray encodeRgb(const QImage& image, bool alpha) {
    Profile profile;
    if (image.colorSpace().isValid()) {
        profile = {profileName(image.colorSpace()), image.colorSpace().iccProfile()};
    }
    QByteArray png;
    // Room for the unfiltered pixels up front: growing a buffer of megabytes step by step costs
    // copies and fresh pages; pages never written are never touched.
    png.reserve(qsizetype(image.width()) * image.height() * 4 + 64 * 1024);
    if (!writeWithLibpng(image, alpha, profile.data.isEmpty() ? nullptr : &profile, png)) {
        throw AppError(QStringLiteral("the image could not be encoded as PNG"));
    }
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
    // PNG stores colours not multiplied by alpha: the premultiplied pixel 0x80800000 has to be
    // written as 0x80FF0000.
    const QImage pixels = image.format() == QImage::Format_ARGB32_Premultiplied
                              ? image.convertToFormat(QImage::Format_ARGB32)
                              : image;
    // Format_RGB32 has no alpha channel, so its fourth byte is not examined and the image is
    // written as RGB.
    return encodeRgb(pixels, pixels.hasAlphaChannel() && anyTransparent(pixels));
}
