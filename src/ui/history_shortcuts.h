#pragma once

#include <QObject>

class AppModel;
class QWidget;

// Undo and redo keys for the whole window: Ctrl+Z (Cmd+Z) undoes the active document's last
// edit; Ctrl+Shift+Z, Cmd+Shift+Z and Ctrl+Y redo. Text inputs keep no history of their own, so a
// field being typed in takes back through the document's history too and keeps its focus.
class HistoryShortcuts : public QObject {
    Q_OBJECT
public:
    // Watches the key presses of `window`'s widgets (installed on the application).
    HistoryShortcuts(AppModel* model, QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppModel* model_;
    QWidget* window_;
};
