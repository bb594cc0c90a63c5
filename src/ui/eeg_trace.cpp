#include "ui/eeg_trace.h"

#include <QDir>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "ui/tokens.h"

EegTrace::EegTrace(QWidget* parent, const TimerSource& timers)
    : QWidget(parent),
      painter_(QColor::fromRgba(tokens::kWindow)),
      backgroundTimer_(timers.singleShot(int(kBackgroundPause.count()), [this] {
          backgroundTooLong_ = true;
          startOrStop();
      })) {
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The strip paints every pixel itself, so a frame never repaints what lies behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&frameTimer_, &QTimer::timeout, this, &EegTrace::nextFrame);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            &EegTrace::applicationStateChanged);
    applicationStateChanged(QGuiApplication::applicationState());
    setReducedMotion(systemReducesMotion());
}

void EegTrace::setReducedMotion(bool reduced) {
    reducedMotion_ = reduced;
    if (reduced) {
        frameTimer_.stop();
        setPhase(-1);
    } else if (phase_ < 0) {
        setPhase(0);
    }
    startOrStop();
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

int EegTrace::frameIntervalMs() const {
    const QScreen* display = screen();
    const double refresh = display && display->refreshRate() > 0 ? display->refreshRate() : 60;
    const double framesPerSecond = std::min<double>(kMaxFramesPerSecond, refresh);
    return int(std::ceil(1000 / framesPerSecond));
}

bool EegTrace::shouldRun() const {
    const bool onScreen = shown_ && window_ && window_->isExposed() &&
                          !(window_->windowStates() & Qt::WindowMinimized);
    return !reducedMotion_ && onScreen && !backgroundTooLong_;
}

void EegTrace::startOrStop() {
    const bool run = shouldRun();
    if (run == frameTimer_.isActive()) {
        return;
    }
    if (run) {
        // The loop goes on from the value last drawn.
        startPhase_ = std::max(phase_, 0.0);
        clock_.start();
        frameTimer_.start(frameIntervalMs());
    } else {
        frameTimer_.stop();
    }
}

// The animation values fall on a fixed grid of frames per loop, so that the painter draws each
// frame once and copies it every loop after.
void EegTrace::nextFrame() {
    const double loops = startPhase_ + double(clock_.elapsed()) / kLoopMs;
    const int framesPerLoop =
        std::max(1, int(std::lround(double(kLoopMs) / frameTimer_.interval())));
    const long long frame = std::llround(loops * framesPerLoop);
    setPhase(double(frame % framesPerLoop) / framesPerLoop);
}

void EegTrace::setPhase(double t) {
    if (t == phase_) {
        return;
    }
    const QRegion changed = painter_.changedArea(size(), phase_, t);
    phase_ = t;
    update(changed);
}

void EegTrace::applicationStateChanged(Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) {
        backgroundTimer_->stop();
        backgroundTooLong_ = false;
        startOrStop();
    } else if (!backgroundTooLong_ && !backgroundTimer_->isActive()) {
        backgroundTimer_->start();
    }
}

void EegTrace::watchWindow() {
    QWindow* current = window()->windowHandle();
    if (current == window_) {
        return;
    }
    if (window_) {
        window_->removeEventFilter(this);
    }
    window_ = current;
    if (window_) {
        window_->installEventFilter(this);
    }
}

void EegTrace::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    shown_ = true;
    watchWindow();
    startOrStop();
}

// Minimising the window hides its widgets too (a spontaneous hide event).
void EegTrace::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    shown_ = false;
    startOrStop();
}

// A window that is fully covered, or on a screen that is off, is no longer exposed.
bool EegTrace::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_.data() &&
        (event->type() == QEvent::Expose || event->type() == QEvent::WindowStateChange)) {
        startOrStop();
    }
    return QWidget::eventFilter(watched, event);
}

void EegTrace::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter_.paint(painter, size(), devicePixelRatioF(), phase_, event->region());
}
