#include "ui/termination_signals.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <csignal>

#include "services/report_library.h"
#include "support/await_future.h"
#include "support/scripted_file_dialogs.h"
#include "support/temporary_dialog_folders.h"
#include "support/test_assets.h"
#include "ui/bootstrap.h"
#include "ui/shell_fixture.h"

namespace {

// Each signal arrives as received() on the event loop, in the order raised.
TEST(TerminationSignals, ArriveOnTheEventLoop) {
    TerminationSignals termination;
    std::vector<int> received;
    QObject::connect(&termination, &TerminationSignals::received,
                     [&](int number) { received.push_back(number); });
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        ASSERT_EQ(std::raise(number), 0);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !received.empty() && received.back() == number; }, 5000))
            << number;
    }
    EXPECT_EQ(received, (std::vector<int>{SIGTERM, SIGHUP, SIGINT}));
}

// A terminating signal ends the event loop as closing the window does, and what follows it
// writes the unsaved report.
TEST(TerminationSignals, QuittingBySignalWritesTheUnsavedReport) {
    QTemporaryDir dir;
    ScriptedFileDialogs dialogs;
    const auto folders = temporaryDialogFolders(dir.path());
    Bootstrap start([] { return testAssets(); }, dir.path(), dialogs, *folders,
                    QUrl(QStringLiteral("http://127.0.0.1:9")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return start.model() != nullptr; }, 10000));
    start.model()->editActive(
        [](ReportState& state) { state.name = QStringLiteral("Ada Signal"); });
    const QString id = start.model()->activeDoc().id;

    // As main() does: the signal ends the event loop, then the model writes what is unsaved.
    TerminationSignals termination;
    QEventLoop loop;
    bool received = false;
    QObject::connect(&termination, &TerminationSignals::received, &loop, [&] {
        received = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    ASSERT_EQ(std::raise(SIGTERM), 0);
    loop.exec();
    ASSERT_TRUE(received);
    awaitFuture(start.shutdown());

    ReportLibrary stored(dir.path());
    awaitFuture(stored.init());
    ASSERT_TRUE(stored.entry(id).has_value());
    EXPECT_EQ(awaitFuture(stored.read(id)).name, QStringLiteral("Ada Signal"));
}

}  // namespace
