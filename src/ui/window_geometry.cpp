/*
 * Keeps a window's place between runs under two settings keys, one for the rectangle and one for
 * the maximised flag. `remember` writes both; `restore` reads them and reuses the rectangle if its
 * centre lies in the available area of a connected screen, shrunk and moved to fit there.
 * Otherwise the caller's size is centred on the primary screen.
 */
#include "ui/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kMaximisedKey = QStringLiteral("window/maximised");

// The screen that shows the middle of `area`, or null.
QScreen* screenShowing(const QRect& area) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().contains(area.center())) {
            return screen;
        }
    }
    return nullptr;
}

// `area` within `bounds`: no larger, and moved inside.
QRect within(QRect area, const QRect& bounds) {
    area.setSize(area.size().boundedTo(bounds.size()));
    // QRect's right() is left + width - 1, hence the + 1: bounds from 0 to 1919 and a width of 800
    // let left run from 0 to 1120. The size is bounded first, since a wider area would put the
    // upper limit below the lower one, which std::clamp does not allow.
    area.moveLeft(std::clamp(area.left(), bounds.left(), bounds.right() + 1 - area.width()));
    area.moveTop(std::clamp(area.top(), bounds.top(), bounds.bottom() + 1 - area.height()));
    return area;
}

}  // namespace

WindowGeometry::WindowGeometry(std::unique_ptr<QSettings> settings)
    : settings_(std::move(settings)) {}

// Defined here, where QSettings is a complete type, as the unique_ptr needs to delete it.
WindowGeometry::~WindowGeometry() = default;

void WindowGeometry::restore(QWidget& window, QSize size) const {
    const QRect stored = settings_->value(kGeometryKey).toRect();
    if (QScreen* screen = stored.isValid() ? screenShowing(stored) : nullptr) {
        window.setGeometry(within(stored, screen->availableGeometry()));
        if (settings_->value(kMaximisedKey).toBool()) {
            window.setWindowState(window.windowState() | Qt::WindowMaximized);
        }
        return;
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) {
        window.resize(size);
        return;
    }
    const QRect bounds = primary->availableGeometry();
    QRect centred(QPoint(), size.boundedTo(bounds.size()));
    centred.moveCenter(bounds.center());
    window.setGeometry(centred);
}

void WindowGeometry::remember(const QWidget& window) {
    const bool maximised = window.isMaximized();
    // The geometry of a maximised window is the enlarged one; the normal geometry is what
    // un-maximising goes back to.
    settings_->setValue(kGeometryKey, maximised ? window.normalGeometry() : window.geometry());
    settings_->setValue(kMaximisedKey, maximised);
    settings_->sync();
}
