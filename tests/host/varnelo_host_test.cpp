// The program as the user runs it: started as a process of its own, ended by a signal.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {

// Logout, shutdown, kill and Ctrl+C end the program the way closing its window does: it writes
// what is unsaved and exits normally, instead of dying on the spot.
TEST(VarneloHost, TerminatingSignalsEndItNormally) {
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess varnelo;
        varnelo.setProcessEnvironment(environment);
        varnelo.start(QStringLiteral(VARNELO_PATH), QStringList());
        ASSERT_TRUE(varnelo.waitForStarted(10000));
        // The library's index appears once the workspace and its model are up.
        const QString index = home.filePath("Documents/QEEG Reports/Library/index.json");
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(index); }, 60000));
        ASSERT_EQ(::kill(pid_t(varnelo.processId()), signalNumber), 0);
        ASSERT_TRUE(varnelo.waitForFinished(30000));
        EXPECT_EQ(varnelo.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(varnelo.exitCode(), 0);
    }
}

}  // namespace
