#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "ui/toast_host.h"

namespace {

class ToastTest : public testing::Test {
protected:
    ToastTest() : host(new ToastHost(&window)) {
        window.resize(900, 600);
        window.show();
    }
    int visibleToasts() const {
        int count = 0;
        for (auto* toast : window.findChildren<Toast*>()) {
            count += toast->isVisible() ? 1 : 0;
        }
        return count;
    }

    QWidget window;
    ToastHost* host;
};

TEST_F(ToastTest, TheNewestReplacesTheOneOnScreen) {
    QWidget* child = new QWidget(&window);
    showToast(child, "Could not save", ToastKind::error);
    showToast(child, "Saved report.pdf");
    EXPECT_EQ(visibleToasts(), 1);
    ASSERT_NE(host->current(), nullptr);
    EXPECT_EQ(host->current()->kind(), ToastKind::success);
    EXPECT_EQ(host->current()->message(), "Saved report.pdf");
}

TEST_F(ToastTest, WithoutAPlaceNothingIsShown) {
    QWidget elsewhere;
    showToast(&elsewhere, "lost");
    showToast(nullptr, "lost");
    EXPECT_EQ(host->current(), nullptr);
}

TEST_F(ToastTest, KindsLastTheirOwnTime) {
    EXPECT_EQ(Toast::durationMs(ToastKind::success), 3200);
    EXPECT_EQ(Toast::durationMs(ToastKind::info), 1200);
    EXPECT_EQ(Toast::durationMs(ToastKind::error), 6000);
    showToast(&window, "Building the PDF…", ToastKind::info);
    EXPECT_EQ(visibleToasts(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return host->current() == nullptr; }, 2000));
    EXPECT_EQ(visibleToasts(), 0);
}

TEST_F(ToastTest, LongMessagesWrapInsideTheCard) {
    showToast(&window, QString("PDF export failed: ") + QString("very long reason ").repeated(30),
              ToastKind::error);
    Toast* toast = host->current();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->width(), Toast::kMaxWidth);
    EXPECT_EQ(toast->geometry().bottom() + 1, window.height() - Toast::kBottomMargin);
    EXPECT_GT(toast->height(), 60);
    // On a narrow window the card keeps 16 px from each side.
    window.resize(400, 600);
    QApplication::processEvents();
    EXPECT_EQ(toast->geometry().left(), Toast::kSideMargin);
    EXPECT_EQ(toast->width(), 400 - 2 * Toast::kSideMargin);
}

TEST_F(ToastTest, SwipingDownSendsItAway) {
    showToast(&window, "Saved");
    Toast* toast = host->current();
    ASSERT_NE(toast, nullptr);
    // A short drag snaps back.
    QTest::mousePress(toast, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseMove(toast, QPoint(20, 14));
    QTest::mouseRelease(toast, Qt::LeftButton, {}, QPoint(20, 14));
    EXPECT_EQ(host->current(), toast);
    QTest::mousePress(toast, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseMove(toast, QPoint(20, 60));
    QTest::mouseRelease(toast, Qt::LeftButton, {}, QPoint(20, 60));
    EXPECT_FALSE(toast->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(host->current(), nullptr);
}

}  // namespace
