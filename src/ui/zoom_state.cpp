/*
 * Holds the chosen zoom, the fit zoom and the upper limit, and emits `changed` when a setter
 * alters what is shown. `publish` brings new limits in; the other setters choose within them.
 */
#include "ui/zoom_state.h"

#include <QString>
#include <algorithm>
#include <cmath>

double ZoomState::upperBound() const {
    // The floor of 0.35 stays above kMinZoom, so the range given to std::clamp is never reversed.
    return std::max(maxZoom_, 0.35);
}

double ZoomState::clampToBounds(double value) const {
    return std::clamp(value, kMinZoom, upperBound());
}

QString ZoomState::percentText() const {
    return QString::number(std::lround(displayed() * 100)) + QLatin1Char('%');
}

void ZoomState::setFit() {
    if (fitMode_) {
        return;
    }
    fitMode_ = true;
    emit changed();
}

void ZoomState::stepBy(double step) {
    if (fitMode_) {
        fitMode_ = false;
        zoom_ = fitZoom_;
    }
    zoom_ = clampToBounds(zoom_ + step);
    emit changed();
}

void ZoomState::setFromSlider(double value) {
    fitMode_ = false;
    zoom_ = clampToBounds(value);
    emit changed();
}

bool ZoomState::boundsDiffer(double fit, double ratio) const {
    // Differences under 0.001 are ignored: a fit zoom going from 0.7 to 0.7004 signals nothing.
    return std::abs(fit - fitZoom_) >= 0.001 || std::abs(ratio - maxZoom_) >= 0.001 ||
           zoom_ > ratio + 0.001;
}

void ZoomState::publish(double fit, double ratio) {
    if (!boundsDiffer(fit, ratio)) {
        return;
    }
    fitZoom_ = fit;
    maxZoom_ = ratio;
    zoom_ = std::clamp(zoom_, kMinZoom, std::max(ratio, 0.35));
    emit changed();
}
