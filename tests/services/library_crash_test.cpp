#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>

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

// Whether process `pid` holds a file of `folder` open for writing, also one that has no name
// yet. Read from /proc, so always false on systems without it.
bool writingInto(qint64 pid, const QString& folder) {
    const QString process = QStringLiteral("/proc/%1").arg(pid);
    const QStringList fds = QDir(process + QStringLiteral("/fd"))
                                .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& fd : fds) {
        if (!QFileInfo(process + QStringLiteral("/fd/") + fd)
                 .symLinkTarget()
                 .startsWith(folder + QStringLiteral("/"))) {
            continue;
        }
        QFile info(process + QStringLiteral("/fdinfo/") + fd);
        if (!info.open(QIODevice::ReadOnly)) {
            continue;
        }
        for (const QByteArray& line : info.readAll().split('\n')) {
            bool octal = false;
            const int flags =
                line.startsWith("flags:") ? line.mid(6).trimmed().toInt(&octal, 8) : 0;
            if (octal && (flags & O_ACCMODE) != O_RDONLY) {
                return true;
            }
        }
    }
    return false;
}

// Stops process `pid` and waits until it stands still, so that what it was doing can be seen.
void stop(qint64 pid) {
    ::kill(pid_t(pid), SIGSTOP);
    QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
    for (int wait = 0; wait < 1000 && status.open(QIODevice::ReadOnly); ++wait) {
        const QByteArray stat = status.readAll();
        status.close();
        const qsizetype end = stat.lastIndexOf(')');
        if (end < 0 || stat.mid(end + 2, 1) == "T") {
            return;
        }
        QThread::usleep(100);
    }
}

// A process killed at any moment of a put leaves the old or the new report, never a broken one,
// and an index that still reads.
TEST(LibraryCrash, AKilledPutLeavesTheOldOrTheNewReport) {
    QTemporaryDir temp;
    const QString library = temp.path() + QStringLiteral("/Library");
    const QVector<ReportState> versions = {putLoopReport(1), putLoopReport(2)};
    QRandomGenerator random(20260315);
    QVector<int> seen(2, 0);
    int killedMidWrite = 0;
    constexpr int kKills = 30;

    for (int kill = 0; kill < kKills; ++kill) {
        QProcess loop;
        loop.start(QStringLiteral(LIBRARY_PUT_LOOP_PATH), {temp.path()});
        ASSERT_TRUE(loop.waitForStarted(5000));
        // "ready": the first version is stored, so there is an old report to lose.
        ASSERT_TRUE(loop.waitForReadyRead(10000)) << "the put loop did not start";
        // Half the kills land at a random moment of the put cycle (encoding, writing, renaming,
        // the index); the other half aim at a file write itself, once it has begun.
        if (kill % 2 == 0) {
            QThread::msleep(random.bounded(0, 150));
        } else {
            QElapsedTimer waiting;
            waiting.start();
            while (!writingInto(loop.processId(), library) && waiting.elapsed() < 3000) {
                QThread::usleep(200);
            }
            QThread::usleep(random.bounded(0, 8000));
        }
        stop(loop.processId());
        if (writingInto(loop.processId(), library)) {
            ++killedMidWrite;
        }
        loop.kill();  // SIGKILL: no clean-up of any kind
        ASSERT_TRUE(loop.waitForFinished(5000));

        const QByteArray stored =
            readBytes(library + QStringLiteral("/") + kPutLoopId + QStringLiteral(".qeeg.json"));
        const ReportState state = ReportState::fromJsonBytes(stored);
        const int version = versions.indexOf(state);
        ASSERT_GE(version, 0) << "kill " << kill << " left a report of no version";
        ++seen[version];
        const auto index =
            nlohmann::json::parse(readBytes(library + QStringLiteral("/index.json")).toStdString());
        ASSERT_TRUE(index.is_array());
        ASSERT_EQ(index.size(), 1u);
    }
    RecordProperty("kills", kKills);
    RecordProperty("killedMidWrite", killedMidWrite);
    std::printf("%d kills, %d during a file write; versions left: %d/%d\n", kKills, killedMidWrite,
                seen[0], seen[1]);
    if (QFileInfo::exists(QStringLiteral("/proc/self/fdinfo"))) {
        EXPECT_GT(killedMidWrite, 0) << "no kill landed while a library file was being written";
    }
}

}  // namespace
