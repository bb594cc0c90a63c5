#pragma once

#include <QObject>

// The preview's zoom: fit-to-width or a chosen factor, with the bounds the canvas last
// published. 1 means an A4 page 793.7 logical pixels wide (210 mm at 96 dpi).
class ZoomState : public QObject {
    Q_OBJECT
public:
    static constexpr double kPageWidth = 793.7007866666667;
    static constexpr double kMinZoom = 0.3;
    static constexpr double kStep = 0.1;

    explicit ZoomState(QObject* parent = nullptr) : QObject(parent) {}

    bool fitMode() const { return fitMode_; }
    double zoom() const { return zoom_; }
    double fitZoom() const { return fitZoom_; }
    double maxZoom() const { return maxZoom_; }
    // The zoom the page is drawn at: the fit zoom in fit mode, else the chosen one.
    double displayed() const { return fitMode_ ? fitZoom_ : zoom_; }
    double upperBound() const;
    // Whole percent of the displayed zoom, e.g. "70%".
    QString percentText() const;

    void setFit();
    // Leaves fit mode (starting from the fit zoom) and moves by `step`, within the bounds.
    void stepBy(double step);
    void setFromSlider(double value);
    // The canvas's fit zoom and canvas-filling ratio for its current width. Returns whether
    // anything needs to change; `publish` then applies it.
    bool boundsDiffer(double fit, double ratio) const;
    void publish(double fit, double ratio);

signals:
    void changed();

private:
    double clampToBounds(double value) const;

    bool fitMode_ = true;
    double zoom_ = 1;
    double maxZoom_ = 1;
    double fitZoom_ = 1;
};
