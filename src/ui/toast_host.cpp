/*
 * Connects a window to its toasts. showToast() finds the host through of() and calls show(), which
 * swaps the current card for a new one, while an event filter on the window keeps the card in
 * place on resize.
 */
#include "ui/toast_host.h"

#include <QEvent>
#include <QWidget>

#include "ui/eeg_trace.h"

ToastHost::ToastHost(QWidget* window, TimerSource timers)
    : QObject(window),
      window_(window),
      timers_(std::move(timers)),
      reducedMotion_(EegTrace::systemReducesMotion()) {
    setObjectName(QStringLiteral("toastHost"));
    window->installEventFilter(this);
}

void ToastHost::show(const QString& message, ToastKind kind, const ToastAction& action) {
    if (current_) {
        current_->remove();
    }
    // The window becomes the card's parent. current_ is a QPointer, so it turns null once the card
    // has deleted itself.
    current_ = new Toast(message, kind, !reducedMotion_, timers_, window_, action);
    current_->present();
}

ToastHost* ToastHost::of(const QWidget* context) {
    if (!context) {
        return nullptr;
    }
    // Climbs from the context through its parents and takes the nearest host, so a dialog without
    // its own uses that of its parent window.
    for (const QWidget* w = context; w; w = w->parentWidget()) {
        if (auto* host = w->findChild<ToastHost*>(QString(), Qt::FindDirectChildrenOnly)) {
            return host;
        }
    }
    return nullptr;
}

bool ToastHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize && current_) {
        // The window already has its new size when this event arrives.
        current_->place();
    }
    return QObject::eventFilter(watched, event);
}

void showToast(const QWidget* context, const QString& message, ToastKind kind,
               const ToastAction& action) {
    if (ToastHost* host = ToastHost::of(context)) {
        host->show(message, kind, action);
    }
}
