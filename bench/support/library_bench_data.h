#pragma once

#include <QBuffer>
#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

#include "models/report_state.h"

// Inputs and helpers of the library and image benchmarks.
namespace library_bench {

// Runs the GUI event loop until `future` has finished: library futures finish on the GUI thread.
template <typename T>
void await(QFuture<T> future) {
    if (future.isFinished()) {
        return;
    }
    QEventLoop loop;
    QFutureWatcher<T> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    if (!future.isFinished()) {
        loop.exec();
    }
}

// A brain-map-like picture: coloured blobs with smooth gradients over a white head outline.
inline QImage mapPicture(int w, int h, quint32 seed) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator random(seed);
    for (int blob = 0; blob < 24; ++blob) {
        const QPointF centre(random.bounded(w), random.bounded(h));
        const qreal radius = 60 + random.bounded(260);
        QRadialGradient gradient(centre, radius);
        gradient.setColorAt(0, QColor::fromHsv(random.bounded(360), 220, 240));
        gradient.setColorAt(1, QColor::fromHsv(random.bounded(360), 180, 200, 0));
        painter.setBrush(gradient);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(centre, radius, radius);
    }
    painter.setPen(QPen(Qt::black, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(w * 0.1, h * 0.1, w * 0.8, h * 0.8));
    return image;
}

inline QByteArray encode(const QImage& image, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// A report carrying four 1600 x 1200 map images as PNG data URLs.
inline ReportState reportWithFourMaps() {
    ReportState state = ReportState::blank();
    state.name = QStringLiteral("Layla Haddad");
    for (int slot = 0; slot < 4; ++slot) {
        MapImage image;
        image.url = QStringLiteral("data:image/png;base64,") +
                    QString::fromLatin1(encode(mapPicture(1600, 1200, slot + 1), "PNG").toBase64());
        image.width = 1600;
        image.height = 1200;
        state.maps[slot].name = QStringLiteral("map%1.png").arg(slot + 1);
        state.maps[slot].image = image;
    }
    return state;
}

}  // namespace library_bench
