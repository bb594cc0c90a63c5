/*
 * Starts the program's top-level widget with a scripted asset loader and follows it to either a
 * failure screen or an open workspace. The loader's outcome picks the path: an exception leaves a
 * message with no model or shell, while returned assets bring up both. Start-up completes through
 * the event loop, so the tests construct the widget first and then wait on a condition before
 * checking results.
 */
#include "ui/bootstrap.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFutureWatcher>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "models/app_error.h"
#include "support/scripted_file_dialogs.h"
#include "support/temporary_dialog_folders.h"
#include "support/test_assets.h"
#include "support/wait_until.h"
#include "ui/shell_fixture.h"

namespace {

TEST(Bootstrap, AssetsThatFailToLoadShowTheFailureScreen) {
    QTemporaryDir dir;
    ScriptedFileDialogs dialogs;
    const auto folders = temporaryDialogFolders(dir.path());
    // The lambda spells out its return type because a body that only throws would be deduced as
    // void.
    Bootstrap start(
        []() -> PdfAssetsPtr {
            throw AppError(QStringLiteral("font Outfit-Regular.ttf is missing"));
        },
        dir.path(), dialogs, *folders, QUrl(QStringLiteral("http://127.0.0.1:9")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return start.failed(); }, 5000));
    EXPECT_EQ(start.failureText()->text(),
              QStringLiteral("Failed to start: font Outfit-Regular.ttf is missing"));
    EXPECT_EQ(start.model(), nullptr);
    EXPECT_EQ(start.shell(), nullptr);
}

TEST(Bootstrap, LoadedAssetsOpenTheWorkspace) {
    QTemporaryDir dir;
    ScriptedFileDialogs dialogs;
    const auto folders = temporaryDialogFolders(dir.path());
    Bootstrap start([] { return testAssets(); }, dir.path(), dialogs, *folders,
                    QUrl(QStringLiteral("http://127.0.0.1:9")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return start.shell() != nullptr; }, 10000));
    EXPECT_FALSE(start.failed());
    EXPECT_EQ(start.currentWidget(), static_cast<QWidget*>(start.shell()));
    ASSERT_NE(start.model(), nullptr);
    EXPECT_EQ(start.model()->docs().size(), 1);
    EXPECT_EQ(start.model()->activeDoc().title, QStringLiteral("Untitled report"));
    start.model()->editActive([](ReportState& state) { state.name = QStringLiteral("Ada"); });
    // Quitting writes the unsaved report into the library.
    QFutureWatcher<void> watcher;
    // The watcher lets the wait keep running the event loop until the future finishes, rather than
    // blocking this thread on it.
    watcher.setFuture(start.shutdown());
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.isFinished(); }, 10000));
    EXPECT_FALSE(start.model()->activeDoc().dirty);
}

TEST(Bootstrap, FilesNamedBeforeTheWorkspaceIsUpOpenOnceItIs) {
    QTemporaryDir dir;
    ScriptedFileDialogs dialogs;
    const auto folders = temporaryDialogFolders(dir.path());
    ReportState ada = ReportState::blank();
    ada.name = QStringLiteral("Ada");
    QFile file(dir.filePath(QStringLiteral("ada.qeeg.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ada.toJsonBytes());
    // Closing flushes the bytes, so the whole report is on disk before start-up can read it.
    file.close();

    Bootstrap start([] { return testAssets(); }, dir.path(), dialogs, *folders,
                    QUrl(QStringLiteral("http://127.0.0.1:9")));
    // The assets load on a worker; the workspace comes only once the event loop runs.
    start.openFiles({file.fileName()});
    EXPECT_EQ(start.shell(), nullptr);
    ASSERT_TRUE(waitUntil([&] {
        // The model is tested first because polling begins while it is still null.
        return start.model() && start.model()->activeDoc().title == QStringLiteral("Ada");
    }));
    // One document means the named file took the blank report's place instead of opening beside
    // it.
    EXPECT_EQ(start.model()->docs().size(), 1);
}

}  // namespace
