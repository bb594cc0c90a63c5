// One running program per user, with real processes: this test process and helper processes that
// start through the same class, all in a temporary folder.
#include "services/single_instance.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "support/wait_until.h"

namespace {

using Start = SingleInstance::Start;

// Another start of the program (tests/helpers/single_instance_peer.cpp).
class Peer {
public:
    explicit Peer(const QStringList& arguments) {
        process_.start(QStringLiteral(SINGLE_INSTANCE_PEER_PATH), arguments);
    }
    ~Peer() {
        if (process_.state() != QProcess::NotRunning) {
            ::kill(pid_t(process_.processId()), SIGCONT);
            process_.kill();
            process_.waitForFinished();
        }
    }

    // The next line it prints, or "" when it ended without one.
    std::string nextLine() {
        waitUntil(
            [this] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; });
        return process_.readLine().trimmed().toStdString();
    }
    bool ended() {
        return waitUntil([this] { return process_.state() == QProcess::NotRunning; });
    }
    void signal(int number) { ::kill(pid_t(process_.processId()), number); }
    const QProcess& process() const { return process_; }

private:
    QProcess process_;
};

TEST(SingleInstance, ALaterStartHandsItsFilesToTheRunningOne) {
    QTemporaryDir folder;
    Peer running({folder.path()});
    ASSERT_EQ(running.nextLine(), "primary");

    SingleInstance later(folder.path());
    EXPECT_EQ(later.start({QStringLiteral("/reports/a.qeeg.json"),
                           QStringLiteral("/reports/b c.qeeg.json")}),
              Start::handedOver);
    EXPECT_EQ(running.nextLine(), "received /reports/a.qeeg.json|/reports/b c.qeeg.json");
    // Without files the running one is told all the same, so that it comes to the front.
    SingleInstance bare(folder.path());
    EXPECT_EQ(bare.start({}), Start::handedOver);
    EXPECT_EQ(running.nextLine(), "received");
}

TEST(SingleInstance, TheRunningOneReceivesWhatLaterStartsHandOver) {
    QTemporaryDir folder;
    SingleInstance running(folder.path());
    ASSERT_EQ(running.start({}), Start::primary);
    QSignalSpy received(&running, &SingleInstance::filesReceived);

    for (const QString& file :
         {QStringLiteral("/reports/a.qeeg.json"), QStringLiteral("/reports/b.qeeg.json")}) {
        Peer later({folder.path(), file});
        EXPECT_EQ(later.nextLine(), "handed over");
        ASSERT_TRUE(later.ended());
        EXPECT_EQ(later.process().exitCode(), 0);
    }
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0][0].toStringList(), QStringList{QStringLiteral("/reports/a.qeeg.json")});
    EXPECT_EQ(received[1][0].toStringList(), QStringList{QStringLiteral("/reports/b.qeeg.json")});
}

TEST(SingleInstance, AStoppedInstanceIsAskedToEndAndTheNextStartTakesOver) {
    QTemporaryDir folder;
    Peer stopped({folder.path()});
    ASSERT_EQ(stopped.nextLine(), "primary");
    stopped.signal(SIGSTOP);

    QElapsedTimer waited;
    waited.start();
    SingleInstance next(folder.path());
    EXPECT_EQ(next.start({QStringLiteral("/reports/a.qeeg.json")}), Start::primary);
    EXPECT_GE(waited.elapsed(), SingleInstance::kAnswerTime.count());
    // SIGTERM, delivered once SIGCONT woke it, ended the helper.
    ASSERT_TRUE(stopped.ended());
    EXPECT_EQ(stopped.process().exitStatus(), QProcess::CrashExit);

    QSignalSpy received(&next, &SingleInstance::filesReceived);
    Peer later({folder.path(), QStringLiteral("/reports/b.qeeg.json")});
    EXPECT_EQ(later.nextLine(), "handed over");
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0][0].toStringList(), QStringList{QStringLiteral("/reports/b.qeeg.json")});
}

TEST(SingleInstance, AnInstanceThatWillNotEndBlocksTheNextStartAndNeverGetsItsFiles) {
    QTemporaryDir folder;
    Peer stubborn({QStringLiteral("--ignore-term"), folder.path()});
    ASSERT_EQ(stubborn.nextLine(), "primary");
    stubborn.signal(SIGSTOP);

    SingleInstance next(folder.path(), SingleInstance::kAnswerTime, std::chrono::milliseconds(500));
    EXPECT_EQ(next.start({QStringLiteral("/reports/a.qeeg.json")}), Start::blocked);
    // Woken again, it answers; the file of the start that gave up on it never reached it, so
    // it cannot open that file behind the user's back.
    SingleInstance again(folder.path());
    EXPECT_EQ(again.start({QStringLiteral("/reports/b.qeeg.json")}), Start::handedOver);
    EXPECT_EQ(stubborn.nextLine(), "received /reports/b.qeeg.json");
}

TEST(SingleInstance, ACrashedInstanceLeavesNothingInTheWay) {
    QTemporaryDir folder;
    Peer crashed({folder.path()});
    ASSERT_EQ(crashed.nextLine(), "primary");
    crashed.signal(SIGKILL);
    ASSERT_TRUE(crashed.ended());

    SingleInstance next(folder.path());
    EXPECT_EQ(next.start({}), Start::primary);
    QSignalSpy received(&next, &SingleInstance::filesReceived);
    Peer later({folder.path(), QStringLiteral("/reports/a.qeeg.json")});
    EXPECT_EQ(later.nextLine(), "handed over");
    EXPECT_EQ(received.size(), 1);
}

}  // namespace
