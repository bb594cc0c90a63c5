#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <memory>

#include "services/timer_source.h"
#include "ui/eeg_trace_painter.h"

class QWindow;

// The animated EEG strip under the workspace title: a faint full trace with a bright comet
// running along it every 3.8 s, or the whole trace at full strength when the system asks for
// reduced motion.
//
// The strip stays cheap while the program sits open all day: it is opaque, so a frame repaints
// only the strip's changed area and nothing behind it; it draws at most as many frames as the
// display shows and never more than 30 a second; and it stops while its window is minimised,
// hidden or covered, or the application has been in the background for a while, taking up the
// loop where it left off when it comes back.
class EegTrace : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 30;
    static constexpr int kLoopMs = 3800;
    static constexpr int kMaxFramesPerSecond = 30;
    static constexpr std::chrono::milliseconds kBackgroundPause = std::chrono::minutes(1);

    // The pause in the background is timed by a timer from `timers`.
    explicit EegTrace(QWidget* parent = nullptr, const TimerSource& timers = TimerSource());

    // The animation value being drawn: 0..1, or -1 when animations are off.
    double phase() const { return phase_; }
    bool isAnimating() const { return frameTimer_.isActive(); }
    // Turns the animation off (static full trace) or back on.
    void setReducedMotion(bool reduced);
    // Milliseconds between two frames on the strip's screen.
    int frameIntervalMs() const;

    // True when the platform asks for less motion: the accessibility setting on macOS, the
    // VARNELO_REDUCE_MOTION environment variable elsewhere.
    static bool systemReducesMotion();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setPhase(double t);
    void nextFrame();
    void applicationStateChanged(Qt::ApplicationState state);
    void watchWindow();
    bool shouldRun() const;
    void startOrStop();

    EegTracePainter painter_;
    QTimer frameTimer_;
    std::unique_ptr<Timer> backgroundTimer_;
    QElapsedTimer clock_;
    QPointer<QWindow> window_;
    double phase_ = 0;
    // Where the loop stood when the clock was last started.
    double startPhase_ = 0;
    bool reducedMotion_ = false;
    bool shown_ = false;
    bool backgroundTooLong_ = false;
};
