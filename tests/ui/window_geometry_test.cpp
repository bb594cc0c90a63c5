/*
 * Saves a window's place through one store and restores it through another, covering a normal
 * place, a missing or off-screen one and one larger than the screen. The stores share nothing but
 * the settings file in the test's temporary folder.
 */
#include "ui/window_geometry.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

class WindowGeometryTest : public testing::Test {
protected:
    // A store over the settings file of this test, as the program's next run would open it.
    WindowGeometry store() const {
        // Each call opens its own QSettings, which writes pending changes when it is destroyed.
        return WindowGeometry(std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")),
                                                          QSettings::IniFormat));
    }
    static QRect screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Every test gets a fresh folder, so it starts without remembered geometry.
    QTemporaryDir dir;
};

TEST_F(WindowGeometryTest, TheWindowOpensWhereItWasClosed) {
    const QRect place(screen().topLeft() + QPoint(40, 30), QSize(420, 360));
    {
        QWidget closed;
        closed.setGeometry(place);
        closed.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&closed));
        store().remember(closed);
    }
    QWidget next;
    store().restore(next, QSize(700, 500));
    EXPECT_EQ(next.geometry(), place);
    EXPECT_FALSE(next.windowState().testFlag(Qt::WindowMaximized));
}

TEST_F(WindowGeometryTest, WithoutAPlaceOnAScreenItOpensCentred) {
    const QSize size(300, 200);
    QRect centred(QPoint(), size);
    centred.moveCenter(screen().center());
    // The first run, and a place on a screen that is no longer there.
    for (const bool remembered : {false, true}) {
        if (remembered) {
            QWidget elsewhere;
            // Starts 5000 pixels beyond the right edge, so no part of it touches the primary
            // screen.
            elsewhere.setGeometry(QRect(screen().right() + 5000, 100, 420, 360));
            store().remember(elsewhere);
        }
        QWidget next;
        store().restore(next, size);
        EXPECT_EQ(next.geometry(), centred) << remembered;
    }
}

TEST_F(WindowGeometryTest, AWindowLargerThanTheScreenIsBroughtInside) {
    QWidget wide;
    // On an 800 by 600 screen this is 1200 by 900 from (10, 10); the restored window must fill
    // exactly the available 800 by 600.
    wide.setGeometry(QRect(screen().topLeft() + QPoint(10, 10), screen().size() + QSize(400, 300)));
    store().remember(wide);
    QWidget next;
    store().restore(next, QSize(300, 200));
    EXPECT_EQ(next.geometry(), screen());
}

}  // namespace
