#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <nlohmann/json.hpp>

#include "helpers/put_loop_reports.h"
#include "library_test_files.h"
#include "services/report_library.h"
#include "support/await_future.h"

using namespace library_test;

namespace {

// A process killed at any moment of a put leaves the old or the new report, never a broken one,
// and an index that still reads.
TEST(LibraryCrash, AKilledPutLeavesTheOldOrTheNewReport) {
    QTemporaryDir temp;
    const QString library = temp.path() + "/Library";
    const QString temporary = library + "/" + kPutLoopId + ".qeeg.json.tmp";
    const QVector<ReportState> versions = {putLoopReport(1), putLoopReport(2)};
    QRandomGenerator random(20260315);
    QVector<int> seen(2, 0);
    int killedMidWrite = 0;
    constexpr int kKills = 30;

    for (int kill = 0; kill < kKills; ++kill) {
        QProcess loop;
        loop.start(LIBRARY_PUT_LOOP_PATH, {temp.path()});
        ASSERT_TRUE(loop.waitForStarted(5000));
        // "ready": the first version is stored, so there is an old report to lose.
        ASSERT_TRUE(loop.waitForReadyRead(10000)) << "the put loop did not start";
        // Half the kills land at a random moment of the put cycle (encoding, writing, renaming,
        // the index); the other half aim at the file write itself, once its temporary file exists.
        if (kill % 2 == 0) {
            QThread::msleep(random.bounded(0, 150));
        } else {
            QElapsedTimer waiting;
            waiting.start();
            while (!QFileInfo::exists(temporary) && waiting.elapsed() < 3000) {
                QThread::usleep(200);
            }
            QThread::usleep(random.bounded(0, 8000));
        }
        loop.kill();  // SIGKILL: no clean-up of any kind
        ASSERT_TRUE(loop.waitForFinished(5000));

        if (QFileInfo::exists(temporary)) {
            ++killedMidWrite;
        }
        const QByteArray stored = readBytes(library + "/" + kPutLoopId + ".qeeg.json");
        const ReportState state = ReportState::fromJsonBytes(stored);
        const int version = versions.indexOf(state);
        ASSERT_GE(version, 0) << "kill " << kill << " left a report of no version";
        ++seen[version];
        const auto index = nlohmann::json::parse(readBytes(library + "/index.json").toStdString());
        ASSERT_TRUE(index.is_array());
        ASSERT_EQ(index.size(), 1u);
    }
    RecordProperty("kills", kKills);
    RecordProperty("killedMidWrite", killedMidWrite);
    std::printf("%d kills, %d during a report write; versions left: %d/%d\n", kKills,
                killedMidWrite, seen[0], seen[1]);
    EXPECT_GT(killedMidWrite, 0) << "no kill landed while a report file was being written";
}

}  // namespace
