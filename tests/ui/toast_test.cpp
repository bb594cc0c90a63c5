/*
 * Checks the life of a toast: it slides in, rests for a time that depends on its kind, and leaves
 * by itself, by a swipe or because a newer one replaces it. Two clocks are at work. The resting
 * time runs on FakeTimers and passes only through advance(), while the slide runs in real time and
 * is waited for with the event loop. Tests that are not about motion may switch on reduced motion,
 * which makes a toast appear and vanish without a wait.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

#include "support/fake_timers.h"
#include "support/run_until_idle.h"
#include "ui/toast_host.h"

using namespace Qt::StringLiterals;

namespace {

class ToastTest : public testing::Test {
protected:
    ToastTest() : host(new ToastHost(&window, timers.source())) {
        // Set explicitly, so that the reduced motion setting of the machine does not change the
        // results.
        host->setReducedMotion(false);
        window.resize(900, 600);
        window.show();
    }
    int visibleToasts() const {
        int count = 0;
        // Counts visible cards and not just the host's current one, so a leaving card that still
        // shows is found too.
        for (auto* toast : window.findChildren<Toast*>()) {
            count += toast->isVisible() ? 1 : 0;
        }
        return count;
    }

    // Runs the event loop until the card on screen has finished arriving.
    Toast* arrived() const {
        Toast* toast = host->current();
        // Null stands for no toast as well as for one still moving after two seconds. The resting
        // time does not run out during this wait, as the fake timers stand still.
        return toast && QTest::qWaitFor([&] { return !toast->isMoving(); }, 2000) ? toast : nullptr;
    }
    // A positive distance drags downwards. The points are in the toast's own coordinates.
    void swipe(Toast* toast, int distance) {
        QTest::mousePress(toast, Qt::LeftButton, {}, QPoint(20, 10));
        QTest::mouseMove(toast, QPoint(20, 10 + distance));
        QTest::mouseRelease(toast, Qt::LeftButton, {}, QPoint(20, 10 + distance));
    }

    // The order of these members matters: the constructor hands the timers and the window to the
    // host, so both must exist before it. The window owns the host as its parent and deletes it,
    // while the timers, declared first, outlive both.
    FakeTimers timers;
    QWidget window;
    ToastHost* host;
};

TEST_F(ToastTest, TheNewestReplacesTheOneOnScreen) {
    QWidget* child = new QWidget(&window);
    // The toast is asked for through a plain child widget, so the host has to be found from inside
    // the window.
    showToast(child, u"Could not save"_s, ToastKind::error);
    showToast(child, u"Saved report.pdf"_s);
    EXPECT_EQ(visibleToasts(), 1);
    ASSERT_NE(host->current(), nullptr);
    EXPECT_EQ(host->current()->kind(), ToastKind::success);
    EXPECT_EQ(host->current()->message(), u"Saved report.pdf"_s);
}

TEST_F(ToastTest, WithoutAPlaceNothingIsShown) {
    QWidget elsewhere;
    // A widget in a window without a host, and then no widget at all: both calls must drop the
    // message quietly and must not reach this window's host.
    showToast(&elsewhere, u"lost"_s);
    showToast(nullptr, u"lost"_s);
    EXPECT_EQ(host->current(), nullptr);
}

TEST_F(ToastTest, EachKindLeavesByItselfAfterItsOwnTime) {
    const std::pair<ToastKind, int> kinds[] = {
        {ToastKind::success, 3200}, {ToastKind::info, 1200}, {ToastKind::error, 6000}};
    host->setReducedMotion(true);  // gone at once when it leaves
    for (const auto& [kind, duration] : kinds) {
        EXPECT_EQ(Toast::durationMs(kind), duration);
        showToast(&window, u"Saved"_s, kind);
        Toast* toast = host->current();
        ASSERT_NE(toast, nullptr);
        // Stops one millisecond short: a success toast is still there at 3199 ms and gone at 3200.
        timers.advance(duration - 1);
        runUntilIdle();
        EXPECT_EQ(host->current(), toast) << "left early after " << duration - 1 << " ms";
        timers.advance(1);
        EXPECT_EQ(host->current(), nullptr) << "still shown after " << duration << " ms";
        EXPECT_EQ(visibleToasts(), 0);
    }
}

TEST_F(ToastTest, LongMessagesWrapInsideTheCard) {
    showToast(&window, u"PDF export failed: "_s + u"very long reason "_s.repeated(30),
              ToastKind::error);
    Toast* toast = arrived();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->width(), Toast::kMaxWidth);
    // QRect::bottom() is the last row inside the rectangle, one less than y plus height, hence the
    // + 1.
    EXPECT_EQ(toast->geometry().bottom() + 1, window.height() - Toast::kBottomMargin);
    EXPECT_GT(toast->height(), 60);
    // On a narrow window the card keeps 16 px from each side.
    window.resize(400, 600);
    QApplication::processEvents();
    EXPECT_EQ(toast->geometry().left(), Toast::kSideMargin);
    EXPECT_EQ(toast->width(), 400 - 2 * Toast::kSideMargin);
}

TEST_F(ToastTest, ItSlidesUpAndFadesInWhenShown) {
    showToast(&window, u"Saved"_s);
    Toast* toast = host->current();
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->isMoving());
    EXPECT_LT(toast->opacity(), 1.0);
    // A larger y is further down, so the card starts below its resting place.
    EXPECT_GT(toast->y(), toast->restingGeometry().y());
    ASSERT_EQ(arrived(), toast);
    EXPECT_EQ(toast->opacity(), 1.0);
    EXPECT_EQ(toast->geometry(), toast->restingGeometry());
}

TEST_F(ToastTest, OnlyOneIsVisibleWhileCardsMove) {
    showToast(&window, u"Could not save"_s, ToastKind::error);
    Toast* arriving = host->current();
    ASSERT_TRUE(arriving && arriving->isMoving());
    showToast(&window, u"Saved report.pdf"_s);
    // The one still arriving is gone at once, not faded out over the newcomer.
    EXPECT_FALSE(arriving->isVisible());
    EXPECT_EQ(visibleToasts(), 1);

    Toast* leaving = arrived();
    ASSERT_NE(leaving, nullptr);
    // Puts the card into its leaving slide, so the next toast arrives while the old one is still
    // moving.
    swipe(leaving, 50);
    ASSERT_TRUE(leaving->isLeaving() && leaving->isMoving());
    showToast(&window, u"Building the PDF…"_s, ToastKind::info);
    EXPECT_FALSE(leaving->isVisible());
    EXPECT_EQ(visibleToasts(), 1);
    EXPECT_EQ(host->current()->kind(), ToastKind::info);
}

TEST_F(ToastTest, ItLeavesAfterItsDurationWithASlideDown) {
    showToast(&window, u"Building the PDF…"_s, ToastKind::info);
    // The card may be deleted once it has left, so it is held by a QPointer that the waits below
    // can test.
    QPointer<Toast> toast = arrived();
    ASSERT_NE(toast, nullptr);
    const int duration = Toast::durationMs(ToastKind::info);
    timers.advance(duration - 1);
    runUntilIdle();
    ASSERT_TRUE(toast);
    EXPECT_FALSE(toast->isLeaving());

    QElapsedTimer motion;
    // Started before the timer fires, so the measured time covers the whole slide and cannot come
    // out shorter than it.
    motion.start();
    // This last millisecond only starts the departure. The slide itself takes real time, so the
    // host still has the card for a while.
    timers.advance(1);
    ASSERT_TRUE(toast && toast->isLeaving());
    // On its way down it is still on screen, below its resting place and fading.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return toast && toast->y() > toast->restingGeometry().y(); }, 2000));
    EXPECT_TRUE(toast->isVisible());
    EXPECT_LT(toast->opacity(), 1.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return host->current() == nullptr; }, 2000));
    EXPECT_GE(motion.elapsed(), Toast::kMotionMs);
}

TEST_F(ToastTest, SwipingDownSendsItAway) {
    showToast(&window, u"Saved"_s);
    Toast* toast = arrived();
    ASSERT_NE(toast, nullptr);
    // A short drag snaps back.
    swipe(toast, 4);
    EXPECT_EQ(host->current(), toast);
    EXPECT_FALSE(toast->isLeaving());
    EXPECT_EQ(toast->geometry(), toast->restingGeometry());
    swipe(toast, 50);
    EXPECT_TRUE(toast->isLeaving());
    EXPECT_TRUE(QTest::qWaitFor([&] { return host->current() == nullptr; }, 2000));
}

TEST_F(ToastTest, WithReducedMotionNothingMoves) {
    host->setReducedMotion(true);
    showToast(&window, u"Saved"_s);
    Toast* toast = host->current();
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(toast->isMoving());
    EXPECT_EQ(toast->opacity(), 1.0);
    EXPECT_EQ(toast->geometry(), toast->restingGeometry());
    swipe(toast, 50);
    EXPECT_FALSE(toast->isVisible());
    // No event loop runs after the swipe, so the card has to be gone by the time the release
    // returns.
    EXPECT_EQ(host->current(), nullptr);
}

TEST(ToastHost, FollowsTheSystemsReducedMotion) {
    QWidget window;
    for (const QByteArray& flag : {QByteArray("1"), QByteArray("0")}) {
        qputenv("VARNELO_REDUCE_MOTION", flag);
        // Each value gets a new host, so the check also holds if the setting is read just once, on
        // construction.
        EXPECT_EQ(ToastHost(&window).reducesMotion(), flag == "1") << flag.constData();
    }
    // The environment belongs to the whole process, so the variable is removed for the tests that
    // run later.
    qunsetenv("VARNELO_REDUCE_MOTION");
}

}  // namespace
