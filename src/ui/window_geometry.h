#pragma once

#include <QSize>
#include <memory>

class QSettings;
class QWidget;

// Where the main window opens: where it was, and how large, when it was last closed, kept in the
// program's settings like the dialogs' folders. A place on a screen that is gone (a monitor
// unplugged since) is not reused: the window then opens centred on the primary screen.
class WindowGeometry {
public:
    // `settings` keeps the place between runs (tests give a file in a temporary folder).
    explicit WindowGeometry(std::unique_ptr<QSettings> settings);
    ~WindowGeometry();

    // Places `window` (not yet shown) where it was last closed; the first time, or when that
    // place is on no screen now, `size` (bounded by the screen) centred on the primary screen.
    void restore(QWidget& window, QSize size) const;
    // Keeps the place of `window`: its normal geometry, and whether it is maximised.
    void remember(const QWidget& window);

private:
    std::unique_ptr<QSettings> settings_;
};
