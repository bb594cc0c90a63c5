/*
 * Compares encodePng with Qt's own PNG writer. Test pictures are drawn as gradients, encoded,
 * decoded again by Qt and compared by pixels and metadata, because two valid PNG files of one
 * picture may differ in their compressed bytes. For the common 32-bit formats the raw header is
 * checked as well, so that the stored colour type is known and not only what the decoder made of
 * it.
 */
#include "services/png_encoder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColorSpace>
#include <QPainter>
#include <QRadialGradient>

namespace {

// The alpha applies at the gradient's centre and rises to opaque at its outer stop, so a value
// below 255 gives many different alpha levels in one picture. Drawing is done in ARGB32 and
// converted at the end, since QPainter cannot paint on formats such as Indexed8.
QImage gradientPicture(int w, int h, QImage::Format format, int alpha) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QRadialGradient gradient(QPointF(w / 3.0, h / 2.0), w / 1.5);
    gradient.setColorAt(0, QColor(250, 20, 90, alpha));
    gradient.setColorAt(1, QColor(10, 200, 240, 255));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    return image.convertToFormat(format);
}

QByteArray qtPng(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return png;
}

QImage decoded(const QByteArray& png) {
    QImage image;
    EXPECT_TRUE(image.loadFromData(png, "PNG"));
    return image;
}

// IHDR follows the 8-byte signature and the chunk's length and type.
struct Header {
    int bitDepth;
    int colourType;
    int interlace;
};

Header headerOf(const QByteArray& png) {
    EXPECT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(png.mid(12, 4), "IHDR");
    // Width and height take bytes 16 to 23, so bit depth is at 24 and colour type at 25.
    // Compression and filter method follow, which puts interlace at 28.
    return {png[24], png[25], png[28]};
}

// Colour types of the PNG standard: 2 is RGB without alpha, 6 is RGB with alpha.
constexpr int kRgb = 2;
constexpr int kRgba = 6;

TEST(EncodePng, DecodesToThePixelsOfQtsWriterAsPlainEightBitRgbOrRgba) {
    struct Case {
        const char* label;
        QImage image;
        int colourType;
    };
    QImage withProfile = gradientPicture(64, 48, QImage::Format_RGB32, 255);
    withProfile.setColorSpace(QColorSpace::DisplayP3);
    // The two axes get different values so that swapping them would show.
    withProfile.setDotsPerMeterX(11811);
    withProfile.setDotsPerMeterY(5906);
    const std::vector<Case> cases = {
        {"opaque RGB32", gradientPicture(301, 203, QImage::Format_RGB32, 255), kRgb},
        {"opaque ARGB32 is written without alpha",
         gradientPicture(300, 200, QImage::Format_ARGB32, 255), kRgb},
        {"transparent ARGB32", gradientPicture(300, 200, QImage::Format_ARGB32, 0), kRgba},
        {"half transparent premultiplied",
         gradientPicture(33, 17, QImage::Format_ARGB32_Premultiplied, 128), kRgba},
        {"one pixel", gradientPicture(1, 1, QImage::Format_RGB32, 255), kRgb},
        {"resolution and colour profile", withProfile, kRgb},
    };
    // An ARGB32 picture whose pixels are all opaque must come out as RGB, so the colour type
    // depends on the pixels and not just on the image format.
    for (const Case& c : cases) {
        const QByteArray png = encodePng(c.image);
        const Header header = headerOf(png);
        EXPECT_EQ(header.bitDepth, 8) << c.label;
        EXPECT_EQ(header.colourType, c.colourType) << c.label;
        EXPECT_EQ(header.interlace, 0) << c.label;

        const QImage ours = decoded(png);
        const QImage qts = decoded(qtPng(c.image));
        EXPECT_EQ(ours.size(), c.image.size()) << c.label;
        // Both sides are brought to one format first, because QImage equality would otherwise also
        // depend on the format the decoder chose.
        EXPECT_EQ(ours.convertToFormat(QImage::Format_ARGB32),
                  qts.convertToFormat(QImage::Format_ARGB32))
            << c.label;
        EXPECT_EQ(ours.colorSpace(), qts.colorSpace()) << c.label;
        EXPECT_EQ(ours.dotsPerMeterX(), qts.dotsPerMeterX()) << c.label;
        EXPECT_EQ(ours.dotsPerMeterY(), qts.dotsPerMeterY()) << c.label;
    }
}

// Covers greyscale, palette and text-carrying images. They are compared with the source itself,
// and no header is checked, so the encoder is free to choose how it stores them.
TEST(EncodePng, OtherFormatsKeepTheirPixelsToo) {
    QImage grey = gradientPicture(50, 40, QImage::Format_Grayscale8, 255);
    QImage indexed = gradientPicture(50, 40, QImage::Format_Indexed8, 255);
    QImage described = gradientPicture(50, 40, QImage::Format_RGB32, 255);
    described.setText(QStringLiteral("Description"), QStringLiteral("left hemisphere"));
    for (const QImage& image : {grey, indexed, described}) {
        const QImage back = decoded(encodePng(image));
        EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32),
                  image.convertToFormat(QImage::Format_ARGB32))
            << image.format();
        // Images without a description give an empty string on both sides; only the third case
        // carries real text.
        EXPECT_EQ(back.text(QStringLiteral("Description")),
                  image.text(QStringLiteral("Description")));
    }
}

}  // namespace
