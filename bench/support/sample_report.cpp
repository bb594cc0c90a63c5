/*
 * Takes a stored report from the test fixtures and gives each of its map slots a picture drawn
 * here. The slot index is the seed: brainMapPng paints from it with colours from jet and encodes
 * the result, which then goes into the report as a base64 data URL. No random numbers are
 * involved, so a seed always gives the same drawing.
 */
#include "support/sample_report.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace {

QString fixturePath() {
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
           QStringLiteral("/../../tests/fixtures/reports/complete.qeeg.json");
}

// Runs from dark blue over green to dark red, each channel a clipped ramp around its centre. At t
// = 0.5, 4t is 2, so green is full and red and blue are 0.5.
QColor jet(qreal t) {
    t = qBound<qreal>(0, t, 1);
    const auto channel = [&](qreal centre) {
        return qBound<qreal>(0, 1.5 - qAbs(4 * t - centre), 1);
    };
    return QColor::fromRgbF(float(channel(3)), float(channel(2)), float(channel(1)));
}

}  // namespace

QByteArray brainMapPng(int seed) {
    QImage image(1600, 1200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF head(300, 120, 960, 960);
    QPainterPath clip;
    clip.addEllipse(head);
    p.setClipPath(clip);
    p.fillRect(head, jet(0.45));
    for (int i = 0; i < 6; ++i) {
        const qreal angle = (seed * 1.7 + i) * 1.1;
        const QPointF centre = head.center() + QPointF(qCos(angle), qSin(angle)) * (120 + 50 * i);
        QRadialGradient blob(centre, 220 + 30 * ((seed + i) % 3));
        blob.setColorAt(0, jet((i + seed) % 2 ? 0.95 : 0.05));
        // The rim has the background's colour at zero alpha, so a blob fades out without a visible
        // edge.
        QColor edge = jet(0.45);
        edge.setAlpha(0);
        blob.setColorAt(1, edge);
        p.fillRect(head, blob);
    }
    // The 10-pixel outline straddles the clip path, which would cut off its outer half.
    p.setClipping(false);
    p.setPen(QPen(QColor(40, 40, 40), 10));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(head);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(40, 40, 40), 4));
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col) {
            const QPointF at(head.left() + 180 + col * 150, head.top() + 180 + row * 150);
            // The grid is centred on the head. Its corners lie about 424 from the centre, just
            // inside 430, so all 25 electrodes are drawn.
            if (QLineF(at, head.center()).length() < 430) {
                p.drawEllipse(at, 16, 16);
            }
        }
    }
    for (int i = 0; i < 10; ++i) {
        p.fillRect(QRectF(1380, 200 + i * 80, 70, 80), jet(1 - i / 9.0));
    }
    p.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

ReportState sampleReportWithLargeMaps() {
    QFile file(fixturePath());
    file.open(QIODevice::ReadOnly);
    ReportState state = ReportState::fromJsonBytes(file.readAll());
    for (int i = 0; i < state.maps.size(); ++i) {
        MapImage image;
        image.url = QStringLiteral("data:image/png;base64,") +
                    QString::fromLatin1(brainMapPng(i).toBase64());
        // Must match the size of the image painted in brainMapPng.
        image.width = 1600;
        image.height = 1200;
        state.maps[i].image = image;
    }
    return state;
}
