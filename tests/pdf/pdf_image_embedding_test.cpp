// Report images go into the PDF as their own streams (see PdfImageSlots): what a viewer shows
// must be the picture, right way up, with its transparency, whatever the file format.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtEndian>
#include <chrono>
#include <functional>
#include <future>

#include "layout/frame_painter.h"
#include "layout/plain_text_layer.h"
#include "pdf/pdf_image_slots.h"
#include "pdf/pdf_text_layer.h"
#include "pdf/point_pages.h"
#include "pdf/screen_image_drawer.h"
#include "report/build_report_pdf.h"
#include "report/engine_fixture.h"
#include "support/pdf_page_raster.h"
#include "support/pdf_probe.h"

namespace {

// 40 x 24 pixels in four coloured quadrants, so that a turned or mirrored image shows.
QImage quadrants(QImage::Format format) {
    QImage image(40, 24, QImage::Format_ARGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 20, 12, QColor(220, 30, 30));
    p.fillRect(20, 0, 20, 12, QColor(30, 160, 40));
    p.fillRect(0, 12, 20, 12, QColor(30, 60, 220));
    p.fillRect(20, 12, 20, 12, QColor(240, 200, 20));
    p.end();
    return image.convertToFormat(format);
}

QByteArray encoded(const QImage& image, const char* format) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(95);
    writer.write(image);
    return buffer.data();
}

// A JPEG whose Exif block says "turn 90 degrees clockwise to show".
QByteArray turnedJpeg() {
    const QByteArray jpeg = encoded(quadrants(QImage::Format_RGB32), "jpeg");
    const QByteArray exif = QByteArray::fromHex(
        "FFE10022"                  // APP1, 34 bytes
        "457869660000"              // "Exif\0\0"
        "4D4D002A00000008"          // big-endian TIFF header, first directory at 8
        "0001"                      // one entry
        "011200030000000100060000"  // Orientation, SHORT, 1 value: 6
        "00000000");                // no next directory
    return jpeg.left(2) + exif + jpeg.mid(2);
}

QImage halfTransparent() {
    QImage image = quadrants(QImage::Format_ARGB32);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 20; ++x) {
            image.setPixelColor(x, y, QColor(220, 30, 30, 100));
        }
    }
    return image;
}

// What a viewer shows: the image as Qt reads it, over white paper.
QImage expectedOnPaper(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    QImage paper(image.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(0, 0, image);
    return paper;
}

struct Composed {
    QByteArray pdf;
    QRectF rect;  // where the image is, in points
    FramePtr frame;
};

// A frame with `data` drawn `times` times (in the same place) at four points per pixel.
Composed framed(const QByteArray& data, int times = 1) {
    const PdfImage image = PdfImage::fromData(data);
    const QSize px = image.pixelSize();
    const QRectF rect(20, 30, 4.0 * px.width(), 4.0 * px.height());
    auto frame = std::make_shared<Frame>(QSizeF(300, 400));
    for (int i = 0; i < times; ++i) {
        frame->add(ImageItem{image.frameImage(), rect});
    }
    return {{}, rect, frame};
}

// One A6 page with the frame of framed(data, times), through the report's painter.
Composed compose(const QByteArray& data, int times = 1) {
    Composed composed = framed(data, times);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    PdfImageSlots images;
    {
        QPdfWriter writer(&buffer);
        pointPages::setUp(writer, QPageSize::A6);
        QPainter painter(&writer);
        PdfTextLayer noText;
        FramePainter(painter, images, noText).paint(*composed.frame, QPointF(0, 0));
    }
    PdfEdits edits;
    images.splice(buffer.data(), edits);
    composed.pdf = edits.applyTo(buffer.data());
    return composed;
}

int distance(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

struct Kind {
    const char* name;
    std::function<QByteArray()> file;
    bool keptAsItIs;  // the file's own compressed data is in the PDF
};

class EmbeddedImage : public testing::TestWithParam<Kind> {};

constexpr qreal kZoom = 2;

// The centre of each quadrant of the picture shows as in `want` on `page`, a raster at kZoom.
void expectPicture(const QImage& page, const QRectF& rect, const QImage& want) {
    ASSERT_FALSE(page.isNull());
    for (const QPointF rel :
         {QPointF(0.25, 0.25), QPointF(0.75, 0.25), QPointF(0.25, 0.75), QPointF(0.75, 0.75)}) {
        const QColor expected =
            want.pixelColor(int(rel.x() * want.width()), int(rel.y() * want.height()));
        const QPointF at =
            rect.topLeft() + QPointF(rel.x() * rect.width(), rel.y() * rect.height());
        const QColor got = page.pixelColor((at * kZoom).toPoint());
        EXPECT_LT(distance(expected, got), 30)
            << "at " << rel.x() << "," << rel.y() << ": want " << expected.name().toStdString()
            << ", got " << got.name().toStdString();
    }
}

TEST_P(EmbeddedImage, ShowsThePictureAsQtReadsIt) {
    const QByteArray data = GetParam().file();
    const QImage want = expectedOnPaper(data);
    ASSERT_FALSE(want.isNull());
    EXPECT_EQ(PdfImage::fromData(data).pixelSize(), want.size());
    const Composed composed = compose(data);
    expectPicture(rasterisePdfPage(composed.pdf, 0, kZoom), composed.rect, want);
}

// The preview paints frames straight onto its page images, without a PDF.
TEST_P(EmbeddedImage, ThePreviewPaintsThePictureAsQtReadsIt) {
    const QByteArray data = GetParam().file();
    const Composed composed = framed(data);
    QImage page((composed.frame->size() * kZoom).toSize(), QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.scale(kZoom, kZoom);
        ScreenImageDrawer images;
        PlainTextLayer noText;
        FramePainter(painter, images, noText).paint(*composed.frame, QPointF(0, 0));
    }
    expectPicture(page, composed.rect, expectedOnPaper(data));
}

TEST_P(EmbeddedImage, EmbedsTheFileItselfWhenAPdfCanReadIt) {
    const QByteArray data = GetParam().file();
    const QByteArray pdf = compose(data).pdf;
    // A slice of the compressed pixels (past the headers) appears verbatim only when kept.
    const QByteArray slice = data.mid(data.size() / 2, 64);
    EXPECT_EQ(pdf.contains(slice), GetParam().keptAsItIs);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, EmbeddedImage,
    testing::Values(
        Kind{"PngRgb", [] { return encoded(quadrants(QImage::Format_RGB32), "png"); }, true},
        Kind{"PngGrey", [] { return encoded(quadrants(QImage::Format_Grayscale8), "png"); }, true},
        Kind{"PngPalette",
             [] {
                 return encoded(quadrants(QImage::Format_RGB32)
                                    .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither),
                                "png");
             },
             true},
        Kind{"PngTransparent", [] { return encoded(halfTransparent(), "png"); }, false},
        Kind{"Png16Bit", [] { return encoded(quadrants(QImage::Format_RGBX64), "png"); }, false},
        Kind{"JpegRgb", [] { return encoded(quadrants(QImage::Format_RGB32), "jpeg"); }, true},
        Kind{"JpegGrey", [] { return encoded(quadrants(QImage::Format_Grayscale8), "jpeg"); },
             true},
        Kind{"JpegTurnedByExif", turnedJpeg, false},
        Kind{"Bmp", [] { return encoded(quadrants(QImage::Format_RGB32), "bmp"); }, false},
        Kind{"Tiff", [] { return encoded(quadrants(QImage::Format_RGB32), "tiff"); }, false}),
    [](const testing::TestParamInfo<Kind>& testInfo) { return std::string(testInfo.param.name); });

TEST(EmbeddedImages, AnImageDrawnTwiceIsEmbeddedOnce) {
    const QByteArray png = encoded(quadrants(QImage::Format_RGB32), "png");
    EXPECT_EQ(compose(png, 3).pdf.count("/Subtype /Image"), 1);
}

TEST(EmbeddedImages, ScreenCopiesHaveTheSizeAskedForAndAreDecodedOnce) {
    const PdfImage image = PdfImage::fromData(encoded(quadrants(QImage::Format_RGB32), "png"));
    for (const QSize size : {QSize(20, 12), QSize(40, 24), QSize(80, 6)}) {
        EXPECT_EQ(image.pixelsAt(size).size(), size);
    }
    EXPECT_EQ(image.pixelsAt({20, 12}).cacheKey(), image.pixelsAt({20, 12}).cacheKey());
    EXPECT_TRUE(image.pixelsAt({0, 12}).isNull());
    EXPECT_TRUE(PdfImage().pixelsAt({20, 12}).isNull());
}

TEST(EmbeddedImages, UndecodableDataIsANullImage) {
    const QByteArray png = encoded(quadrants(QImage::Format_RGB32), "png");
    for (const QByteArray& data :
         {QByteArray(), QByteArray("not an image"), png.left(png.size() / 2)}) {
        EXPECT_TRUE(PdfImage::fromData(data).isNull()) << data.size();
    }
}

// An RGB PNG of `size` holding `pixels` (each row led by its filter type), every chunk intact.
QByteArray pngHolding(QSize size, const QByteArray& pixels) {
    const auto chunk = [](const QByteArray& type, const QByteArray& body) {
        QByteArray out(4, '\0');
        qToBigEndian<quint32>(quint32(body.size()), out.data());
        const QByteArray typed = type + body;
        QByteArray crc(4, '\0');
        qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()),
                                            uInt(typed.size()))),
                              crc.data());
        return out + typed + crc;
    };
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(size.width()), header.data());
    qToBigEndian<quint32>(quint32(size.height()), header.data() + 4);
    header[8] = 8;  // bits per channel
    header[9] = 2;  // RGB
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
           chunk("IDAT", qCompress(pixels).mid(4)) + chunk("IEND", {});
}

// A PNG whose header claims `size` over a few bytes of pixel data.
QByteArray pngClaiming(QSize size) {
    return pngHolding(size, QByteArray(64, '\0'));
}

// A PNG whose rows name a filter type that does not exist.
QByteArray pngWithUnknownFilter() {
    constexpr int side = 16;
    QByteArray pixels;
    for (int y = 0; y < side; ++y) {
        pixels += '\x09' + QByteArray(3 * side, '\x40');
    }
    return pngHolding({side, side}, pixels);
}

// A JPEG whose frame header claims `size`.
QByteArray jpegClaiming(QSize size) {
    QByteArray jpeg = encoded(quadrants(QImage::Format_RGB32), "jpeg");
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    qToBigEndian<quint16>(quint16(size.height()), jpeg.data() + frame + 5);
    qToBigEndian<quint16>(quint16(size.width()), jpeg.data() + frame + 7);
    return jpeg;
}

// A JPEG cut in the middle of its scan data, end marker restored: decoders fill the rest with
// grey and carry on.
QByteArray jpegWithCutScan() {
    QImage noise(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            noise.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x + 3 * y) % 256));
        }
    }
    const QByteArray jpeg = encoded(noise, "jpeg");
    const qsizetype scan = jpeg.indexOf("\xFF\xDA");
    return jpeg.left(scan + (jpeg.size() - scan) / 2) + QByteArray("\xFF\xD9", 2);
}

TEST(EmbeddedImages, ImagesBeyondThePickersLimitsOrWithCorruptDataAreNull) {
    const struct {
        const char* what;
        QByteArray data;
    } cases[] = {
        {"PNG claiming 100000 x 100000", pngClaiming({100000, 100000})},
        {"PNG whose pixel data ends early", pngClaiming({64, 64})},
        {"PNG with an unknown row filter", pngWithUnknownFilter()},
        {"JPEG claiming 60000 x 60000", jpegClaiming({60000, 60000})},
        {"JPEG with a cut scan", jpegWithCutScan()},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(PdfImage::fromData(c.data).isNull()) << c.what;
    }
    EXPECT_FALSE(PdfImage::fromData(encoded(quadrants(QImage::Format_RGB32), "jpeg")).isNull());
}

QByteArray svgWithImage(const QString& href) {
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" "
               "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"40\" height=\"24\">"
               "<rect width=\"40\" height=\"24\" fill=\"#1e3cdc\"/>"
               "<image x=\"0\" y=\"0\" width=\"40\" height=\"24\" xlink:href=\"%1\"/></svg>")
        .arg(href)
        .toUtf8();
}

// An SVG map may hold pictures of its own, but never pulls a file from the disk into a report.
TEST(EmbeddedImages, SvgImagesLoadNothingOutsideTheirOwnData) {
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("secret.png"));
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(encoded(quadrants(QImage::Format_RGB32), "png"));
    file.close();
    for (const QString& href :
         {picture, QStringLiteral("file://") + picture, QStringLiteral("secret.png")}) {
        EXPECT_TRUE(PdfImage::fromData(svgWithImage(href)).isNull()) << href.toStdString();
    }
    const QString inlined =
        QStringLiteral("data:image/png;base64,") +
        QString::fromLatin1(encoded(quadrants(QImage::Format_RGB32), "png").toBase64());
    EXPECT_EQ(PdfImage::fromData(svgWithImage(inlined)).pixelSize(), QSize(40, 24));
}

TEST(EmbeddedImages, AnSvgPointingAtAFifoDoesNotWait) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    auto decoded = std::async(std::launch::async,
                              [&] { return PdfImage::fromData(svgWithImage(fifo)).isNull(); });
    const bool finished = decoded.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    if (!finished) {
        QFile writer(fifo);  // lets a reader stuck on the FIFO see its end
        writer.open(QIODevice::WriteOnly);
    }
    ASSERT_TRUE(finished) << "decoding waited on the FIFO";
    EXPECT_TRUE(decoded.get());
}

QString lastWarning;
void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg) {
        lastWarning = message;
    }
}

// A map that cannot go into the PDF leaves its page with the title and without the picture.
TEST(EmbeddedImages, AMapThatCannotBeEmbeddedKeepsItsTitleAndIsLeftOut) {
    ReportState state = ReportState::blank();
    state.maps.resize(1);
    state.maps[0].label = QStringLiteral("Delta Relief Plot");
    state.maps[0].image =
        MapImage{QStringLiteral("data:image/png;base64,") +
                     QString::fromLatin1(pngClaiming({100000, 100000}).toBase64()),
                 100000, 100000};
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    const QByteArray pdf = buildReportPdf(testAssets(), state, ReportLang::en);
    qInstallMessageHandler(previous);
    ReportState withoutMap = ReportState::blank();
    const QByteArray plain = buildReportPdf(testAssets(), withoutMap, ReportLang::en);
    EXPECT_TRUE(pdfProbe::text(pdf).contains(QStringLiteral("Delta Relief Plot")));
    EXPECT_EQ(pdf.count("/Subtype /Image"), plain.count("/Subtype /Image"));
    EXPECT_TRUE(lastWarning.contains(QStringLiteral("image left out of the report")))
        << lastWarning.toStdString();
}

}  // namespace
