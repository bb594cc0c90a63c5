#include "ui/eeg_trace.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QSettings>

#include "ui/eeg_trace_geometry.h"
#include "ui/tokens.h"

EegTrace::EegTrace(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    animation_.setDuration(kLoopMs);
    animation_.setLoopCount(-1);
    connect(&animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setPhase(value.toDouble()); });
    setReducedMotion(systemReducesMotion());
}

bool EegTrace::isAnimating() const {
    return animation_.state() == QAbstractAnimation::Running;
}

void EegTrace::setReducedMotion(bool reduced) {
    if (reduced) {
        animation_.stop();
        setPhase(-1);
    } else if (!isAnimating()) {
        phase_ = 0;
        animation_.start();
    }
}

bool EegTrace::systemReducesMotion() {
#ifdef Q_OS_MACOS
    // The accessibility pane's "Reduce motion" lives in the universal-access preferences.
    const QSettings access(
        QDir::homePath() + QStringLiteral("/Library/Preferences/com.apple.universalaccess.plist"),
        QSettings::NativeFormat);
    if (access.value(QStringLiteral("reduceMotion"), false).toBool()) {
        return true;
    }
#endif
    const QByteArray flag = qgetenv("VARNELO_REDUCE_MOTION");
    return !flag.isEmpty() && flag != "0";
}

void EegTrace::setPhase(double t) {
    if (t == phase_) {
        return;
    }
    phase_ = t;
    update();
}

void EegTrace::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const EegTraceGeometry trace(size());

    auto stroke = [&](const QPainterPath& path, double opacity) {
        QLinearGradient gradient(0, 0, width(), 0);
        const QRgb stops[] = {tokens::kCoral, tokens::kSecondAccent, tokens::kAccent};
        for (int i = 0; i < 3; ++i) {
            QColor color = QColor::fromRgba(stops[i]);
            color.setAlphaF(float(opacity));
            gradient.setColorAt(i / 2.0, color);
        }
        painter.setPen(QPen(QBrush(gradient), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    };

    if (phase_ < 0) {
        stroke(trace.fullPath(), 1);
        return;
    }
    stroke(trace.fullPath(), 0.18);
    for (const TraceSpan& span : EegTraceGeometry::cometSpans(phase_, trace.length())) {
        if (span.end > span.start) {
            stroke(trace.subPath(span.start, span.end), span.opacity);
        }
    }
}
