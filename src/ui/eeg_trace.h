#pragma once

#include <QVariantAnimation>
#include <QWidget>

// The animated EEG strip under the workspace title: a faint full trace with a bright comet
// running along it every 3.8 s, or the whole trace at full strength when the system asks for
// reduced motion.
class EegTrace : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 30;
    static constexpr int kLoopMs = 3800;

    explicit EegTrace(QWidget* parent = nullptr);

    // The animation value being drawn: 0..1, or -1 when animations are off.
    double phase() const { return phase_; }
    bool isAnimating() const;
    // Turns the animation off (static full trace) or back on.
    void setReducedMotion(bool reduced);

    // True when the platform asks for less motion: the accessibility setting on macOS, the
    // VARNELO_REDUCE_MOTION environment variable elsewhere.
    static bool systemReducesMotion();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setPhase(double t);

    QVariantAnimation animation_;
    double phase_ = 0;
};
