#pragma once

#include <QObject>
#include <QPointer>

#include "ui/toast.h"

// The place where a window shows toasts. It keeps at most one card on screen: a new toast
// replaces the visible one at once, even one still arriving or leaving.
class ToastHost : public QObject {
    Q_OBJECT
public:
    // The toasts' durations are timed by timers from `timers`.
    explicit ToastHost(QWidget* window, TimerSource timers = TimerSource());

    void show(const QString& message, ToastKind kind, const ToastAction& action = ToastAction());
    // Without motion, toasts appear and go at once. Starts as the system asks.
    void setReducedMotion(bool reduced) { reducedMotion_ = reduced; }
    bool reducesMotion() const { return reducedMotion_; }
    // The card on screen, arriving, resting or leaving; or null.
    Toast* current() const { return current_ && current_->isVisible() ? current_.data() : nullptr; }

    // The host of the window that holds `context`, or null when that window shows no toasts.
    static ToastHost* of(const QWidget* context);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    TimerSource timers_;
    QPointer<Toast> current_;
    bool reducedMotion_;
};

// Shows a transient message in the window of `context`; nothing happens when that window has no
// place for toasts.
void showToast(const QWidget* context, const QString& message, ToastKind kind = ToastKind::success,
               const ToastAction& action = ToastAction());
