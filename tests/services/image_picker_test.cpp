/*
 * Checks how a picked picture becomes a PNG data URL: read by content, turned as its EXIF data
 * says, trimmed on request, or refused with a reason. Helpers draw a test picture, encode it in
 * memory and, for the hard cases, patch its bytes by hand. The fixture writes such bytes to a
 * temporary folder, scripts the dialog to pick that file and waits for the picker's future. Tests
 * then compare size, name, URL and decoded pixels, or the message of the AppError.
 */
#include "services/image_picker.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include "library_test_files.h"
#include "models/app_error.h"
#include "support/await_future.h"
#include "support/scripted_file_dialogs.h"
#include "support/temporary_dialog_folders.h"

using namespace library_test;

namespace {

// The red square sits in one corner of the blue area, so the picture has no symmetry that could
// hide a flip or a turn. At 300 x 200 the blue area is 150 x 100, starting at (75, 50).
QImage drawing(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(w / 4, h / 4, w / 2, h / 2), QColor(30, 60, 200));
    painter.fillRect(QRect(w / 4, h / 4, 10, 10), Qt::red);
    return image;
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // EXPECT and not ASSERT, which can be used only in functions that return void.
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

QImage fromDataUrl(const QString& url) {
    const QString prefix = QStringLiteral("data:image/png;base64,");
    EXPECT_TRUE(url.startsWith(prefix));
    QImage image;
    EXPECT_TRUE(
        image.loadFromData(QByteArray::fromBase64(url.mid(prefix.size()).toLatin1()), "PNG"));
    return image;
}

// The CRC-32 that PNG chunks carry, worked out bit by bit. It is needed because a changed header
// with its old checksum would be rejected as damaged before its size was considered.
quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // The cast keeps bytes from 0x80 up from being sign-extended into the upper bits where
        // char is signed.
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            // Subtracting the low bit from zero gives all ones or all zeros, so the polynomial is
            // applied exactly when the bit shifted out is 1.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// A valid PNG whose header announces a huge canvas: a decompression bomb's calling card.
QByteArray pngClaiming(quint32 w, quint32 h) {
    QByteArray png = encoded(drawing(8, 8), "PNG");
    // The 8-byte signature and the header chunk's 4-byte length and 4-byte type come first, which
    // puts the width at 16 and the height at 20, both big-endian.
    qToBigEndian(w, png.data() + 16);
    qToBigEndian(h, png.data() + 20);
    // The checksum covers the type and the 13 data bytes, 17 in all from offset 12, and is stored
    // right after them at 29. It must be computed after both sizes are in place.
    qToBigEndian(crc32(png.mid(12, 17)), png.data() + 29);
    return png;
}

// A JPEG carrying an EXIF orientation of 6: shown turned a quarter clockwise.
QByteArray jpegTurnedClockwise(const QImage& image) {
    const QByteArray jpeg = encoded(image, "JPEG");
    // Lengths are given explicitly because the data contains zero bytes, at which a plain C string
    // would end.
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    tiff += QByteArray("\x01\0", 2);                               // one entry
    tiff += QByteArray("\x12\x01\x03\0\x01\0\0\0\x06\0\0\0", 12);  // orientation = 6
    tiff += QByteArray(4, '\0');                                   // no further IFD
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    // The length field counts its own two bytes: the payload is 6 + 8 + 2 + 12 + 4 = 32 bytes, so
    // 34 is stored, high byte first.
    segment += char((payload.size() + 2) >> 8);
    segment += char((payload.size() + 2) & 0xFF);
    // The segment goes directly behind the two-byte start marker; everything else in the JPEG
    // stays as encoded.
    return jpeg.left(2) + segment + payload + jpeg.mid(2);
}

class ImagePickerTest : public testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = temp_.path() + QStringLiteral("/") + name;
        writeBytes(path, bytes);
        return path;
    }
    // Scripts the answer first and then opens the dialog, so each call shows one dialog. A refused
    // picture surfaces as an exception here, so tests of refusals use awaitError instead.
    std::optional<PickedImage> pick(const QString& path, bool trim = false) {
        dialogs_.pick(path);
        return awaitFuture(picker_.pickImage(FileKind::mapImage, trim));
    }

    QTemporaryDir temp_;
    ScriptedFileDialogs dialogs_;
    std::unique_ptr<DialogFolders> folders_ = temporaryDialogFolders(temp_.path());
    // Declared last because it is built from the dialogs and folders above, which must exist
    // before it and outlive it.
    ImagePicker picker_{dialogs_, *folders_};
};

TEST_F(ImagePickerTest, APickedJpegComesBackAsAPngDataUrlOfTheSameSize) {
    const auto picked = pick(write(QStringLiteral("map.jpg"), encoded(drawing(300, 200), "JPEG")));
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->width, 300);
    EXPECT_EQ(picked->height, 200);
    EXPECT_EQ(picked->name, QStringLiteral("map.jpg"));
    EXPECT_EQ(fromDataUrl(picked->url).size(), QSize(300, 200));
    // ASSERT, as the lines below index the first entry.
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].kind, QStringLiteral("open file"));
    EXPECT_EQ(dialogs_.shown()[0].startFolder, temp_.path() + QStringLiteral("/Documents"));
    EXPECT_EQ(dialogs_.shown()[0].filter.toQtFilter(),
              QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp)"));
}

// Base64 ends differently for each remainder of the length divided by 3: no padding for 0, two
// signs for 1, one for 2. PNG length cannot be chosen directly, so the width grows from 40 until
// all three remainders have turned up.
TEST_F(ImagePickerTest, TheUrlIsStandardBase64OfAPngWithTheSamePixels) {
    const QString prefix = QStringLiteral("data:image/png;base64,");
    QSet<qsizetype> endings;
    for (int w = 40; w < 60 && endings.size() < 3; ++w) {
        const QImage source = drawing(w, 30);
        const auto picked = pick(write(QStringLiteral("map.bmp"), encoded(source, "BMP")));
        ASSERT_TRUE(picked.has_value());
        const QByteArray text = picked->url.mid(prefix.size()).toLatin1();
        // Strict decoding, since the default mode skips invalid characters and would hide them.
        const auto decoded =
            QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
        ASSERT_TRUE(decoded) << w;
        const QByteArray& png = decoded.decoded;
        endings.insert(png.size() % 3);
        // Encoding the bytes again must give the same text, which also pins down the padding.
        EXPECT_EQ(prefix + QString::fromLatin1(png.toBase64()), picked->url) << w;
        EXPECT_TRUE(png.startsWith("\x89PNG"));
        EXPECT_EQ(fromDataUrl(picked->url), source) << w;
    }
    // The loop also stops at width 60, so this makes sure that no remainder went untested.
    EXPECT_EQ(endings.size(), 3) << "no PNG of every length modulo 3";
}

TEST_F(ImagePickerTest, FormatsAreRecognisedByContentNotByName) {
    const QImage image = drawing(64, 48);
    // Qt writes no GIF: a one-pixel GIF by hand.
    const QByteArray gif =
        QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7");
    const QList<std::tuple<const char*, QByteArray, QSize>> files = {
        {"PNG", encoded(image, "PNG"), {64, 48}},   {"JPEG", encoded(image, "JPEG"), {64, 48}},
        {"BMP", encoded(image, "BMP"), {64, 48}},   {"TIFF", encoded(image, "TIFF"), {64, 48}},
        {"WEBP", encoded(image, "WEBP"), {64, 48}}, {"GIF", gif, {1, 1}},
    };
    for (const auto& [format, bytes, size] : files) {
        // Every file gets the same .png name, so nothing but the bytes can tell the formats apart.
        const auto picked = pick(write(QStringLiteral("misnamed.png"), bytes));
        ASSERT_TRUE(picked.has_value()) << format;
        EXPECT_EQ(QSize(picked->width, picked->height), size) << format;
    }
    // Pixels are compared for BMP alone because JPEG may alter them. The decoded PNG may come back
    // in another pixel format, hence the conversion before comparing.
    const QImage lossless =
        fromDataUrl(pick(write(QStringLiteral("x.bmp"), encoded(image, "BMP")))->url);
    EXPECT_EQ(lossless.convertToFormat(QImage::Format_RGB32), image);
}

TEST_F(ImagePickerTest, TheStoredOrientationIsApplied) {
    const auto picked =
        pick(write(QStringLiteral("turned.jpg"), jpegTurnedClockwise(drawing(300, 200))));
    ASSERT_TRUE(picked.has_value());
    // A quarter turn swaps the sides: 300 x 200 becomes 200 x 300.
    EXPECT_EQ(QSize(picked->width, picked->height), QSize(200, 300));
}

TEST_F(ImagePickerTest, MapsAreTrimmedOnRequestOnly) {
    QImage scan(800, 600, QImage::Format_RGB32);
    scan.fill(Qt::white);
    // A QRect made from two points includes both, so the black area is 601 x 421. The trimmed size
    // of 617 x 437 is 16 more each way: some white is kept around the content. The unnamed painter
    // is gone at the end of this statement, before the image is encoded.
    QPainter(&scan).fillRect(QRect(QPoint(100, 80), QPoint(700, 500)), Qt::black);
    const QString path = write(QStringLiteral("scan.png"), encoded(scan, "PNG"));
    EXPECT_EQ(QSize(pick(path, true)->width, pick(path, true)->height), QSize(617, 437));
    EXPECT_EQ(QSize(pick(path)->width, pick(path)->height), QSize(800, 600));
}

// A JPEG whose scan data is damaged in the middle, its end marker intact: a decoder fills the
// hole with grey, PDF viewers refuse the file.
QByteArray jpegWithDamagedScan() {
    QByteArray jpeg = encoded(drawing(300, 200), "JPEG");
    const qsizetype scan = jpeg.indexOf("\xFF\xDA");
    // Starts 40 bytes after the scan marker to get past the scan's header, and writes 50 two-byte
    // markers, cycling through the eight restart codes. The scan data must reach beyond 140 bytes,
    // or the end marker would be hit.
    for (qsizetype at = scan + 40; at < scan + 140; at += 2) {
        jpeg[at] = char(0xFF);
        jpeg[at + 1] = char(0xD0 + (at / 2) % 8);  // restart markers where none belong
    }
    return jpeg;
}

TEST_F(ImagePickerTest, WhatAReportCannotPrintIsRefusedWithTheReason) {
    const QByteArray png = encoded(drawing(300, 200), "PNG");
    const QByteArray jpeg = encoded(drawing(300, 200), "JPEG");
    const QString notPicture = QStringLiteral("not a PNG, JPEG, BMP, GIF, TIFF or WebP picture");
    const QString damaged = QStringLiteral("the picture is damaged or incomplete");
    // Text, nothing and SVG are not recognized as pictures; cut or corrupted files are recognized
    // but called damaged. The two huge ones hold pixel data for 8 x 8, so getting the size message
    // and not the damage one shows that the size is judged first. 100000 x 100000 is 10 billion
    // pixels, a product that does not fit in 32 bits.
    const QList<std::tuple<const char*, QByteArray, QString>> refused = {
        {"text", "just some text", notPicture},
        {"empty", "", notPicture},
        {"svg", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>", notPicture},
        {"truncated png", png.left(png.size() / 2), damaged},
        {"truncated jpeg", jpeg.left(jpeg.size() / 2), damaged},
        {"jpeg with damaged scan data", jpegWithDamagedScan(), damaged},
        {"png header only", png.left(40), damaged},
        {"bomb 100000 x 100000", pngClaiming(100000, 100000),
         QStringLiteral("the picture has 100000 × 100000 pixels, more than a report takes")},
        {"bomb 9000 x 9000", pngClaiming(9000, 9000),
         QStringLiteral("the picture has 9000 × 9000 pixels, more than a report takes")},
    };
    for (const auto& [what, bytes, reason] : refused) {
        dialogs_.pick(write(QStringLiteral("bad.png"), bytes));
        EXPECT_EQ(awaitError<AppError>(picker_.pickImage(FileKind::mapImage)), reason) << what;
    }
}

TEST_F(ImagePickerTest, CancelGivesNothingAndAnUnreadableFileIsAnError) {
    dialogs_.cancel();
    // Cancelling is a normal outcome with an empty result, not an error.
    EXPECT_EQ(awaitFuture(picker_.pickImage(FileKind::signatureImage)), std::nullopt);
    dialogs_.pick(temp_.path() + QStringLiteral("/absent.png"));
    // Only the beginning is compared, leaving the rest of the message free to vary.
    EXPECT_TRUE(awaitError<AppError>(picker_.pickImage(FileKind::signatureImage))
                    .startsWith(QStringLiteral("Cannot open file")));
}

}  // namespace
