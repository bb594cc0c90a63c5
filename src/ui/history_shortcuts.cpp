/*
 * Filters the events of the whole application and turns undo and redo keys into calls on the
 * model. A key comes first as a ShortcutOverride, which is accepted, and then as the KeyPress that
 * does the work.
 */
#include "ui/history_shortcuts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "app/app_model.h"

namespace {

bool isRedo(const QKeyEvent* key) {
    // The keypad flag is dropped so that the exact comparisons below still hold when it is set.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    return key->matches(QKeySequence::Redo) ||
           (key->key() == Qt::Key_Y && mods == Qt::ControlModifier) ||
           (key->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier));
}

}  // namespace

HistoryShortcuts::HistoryShortcuts(AppModel* model, QWidget* window)
    : QObject(window), model_(model), window_(window) {
    qApp->installEventFilter(this);
}

bool HistoryShortcuts::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    const bool override = event->type() == QEvent::ShortcutOverride;
    if (!press && !override) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // Key events also pass through QWindow objects, which the cast filters out. Other windows and
    // an open modal dialog keep their own keys.
    if (!widget || widget->window() != window_->window() || QApplication::activeModalWidget()) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool undo = key->matches(QKeySequence::Undo) && !isRedo(key);
    const bool redo = isRedo(key);
    if (!undo && !redo) {
        return false;
    }
    if (override) {
        event->accept();  // deliver the key press, which is taken below
        return true;
    }
    undo ? model_->undo() : model_->redo();
    return true;
}
