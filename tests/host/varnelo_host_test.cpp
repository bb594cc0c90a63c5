// The program as the user runs it: started as a process of its own, ended by a signal.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {

// A home of its own: the library, the settings and the runtime folder, where the running
// program listens for later starts, are all inside it.
class Home {
public:
    Home() {
        QDir(dir_.path()).mkdir(QStringLiteral("run"));
        QFile::setPermissions(dir_.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), dir_.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           dir_.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.filePath(QStringLiteral("run")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }

    // Starts the program with `files`.
    void start(QProcess& varnelo, const QStringList& files = {}) const {
        varnelo.setProcessEnvironment(environment());
        varnelo.start(QStringLiteral(VARNELO_PATH), files);
    }

    // The library's index appears once the workspace and its model are up.
    bool waitForLibrary() const {
        return QTest::qWaitFor([this] { return QFileInfo::exists(index()); }, 60000);
    }

    // Whether the library lists a report of `patient`; written 2.5 s after a report opens.
    bool waitForReportOf(const QString& patient) const {
        return QTest::qWaitFor(
            [&] {
                QFile file(index());
                return file.open(QIODevice::ReadOnly) &&
                       QString::fromUtf8(file.readAll()).contains(patient);
            },
            30000);
    }

    // A copy of the sample report, for patient `patient`.
    QString reportFile(const QString& patient) const {
        QFile sample(QStringLiteral(VARNELO_FIXTURES_DIR "/reports/complete.qeeg.json"));
        EXPECT_TRUE(sample.open(QIODevice::ReadOnly));
        QByteArray bytes = sample.readAll();
        bytes.replace("\"name\":\"Layla Haddad\"", "\"name\":\"" + patient.toUtf8() + '"');
        const QString path = dir_.filePath(patient + QStringLiteral(".qeeg.json"));
        QFile copy(path);
        EXPECT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(bytes);
        return path;
    }

private:
    QString index() const {
        return dir_.filePath(QStringLiteral("Documents/QEEG Reports/Library/index.json"));
    }

    QTemporaryDir dir_;
};

void endNormally(QProcess& varnelo) {
    ASSERT_EQ(::kill(pid_t(varnelo.processId()), SIGTERM), 0);
    ASSERT_TRUE(varnelo.waitForFinished(30000));
    EXPECT_EQ(varnelo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(varnelo.exitCode(), 0);
}

// Logout, shutdown, kill and Ctrl+C end the program the way closing its window does: it writes
// what is unsaved and exits normally, instead of dying on the spot.
TEST(VarneloHost, TerminatingSignalsEndItNormally) {
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        Home home;
        QProcess varnelo;
        home.start(varnelo);
        ASSERT_TRUE(varnelo.waitForStarted(10000));
        ASSERT_TRUE(home.waitForLibrary());
        ASSERT_EQ(::kill(pid_t(varnelo.processId()), signalNumber), 0);
        ASSERT_TRUE(varnelo.waitForFinished(30000));
        EXPECT_EQ(varnelo.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(varnelo.exitCode(), 0);
    }
}

// A double-clicked report file while the program runs: the new start hands the file to the
// running window, which opens it, and ends.
TEST(VarneloHost, ASecondStartOpensItsFileInTheRunningProgram) {
    Home home;
    QProcess first;
    home.start(first);
    ASSERT_TRUE(home.waitForLibrary());

    QProcess second;
    home.start(second, {home.reportFile(QStringLiteral("Omar Saleh"))});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(home.waitForReportOf(QStringLiteral("Omar Saleh")));
    EXPECT_EQ(first.state(), QProcess::Running);
    endNormally(first);
}

// A running program that does not answer (here: stopped) is asked to end, and ends the normal
// way, writing what it has unsaved; the new start then takes its place with its own file, and
// the library keeps the reports of both.
TEST(VarneloHost, AStoppedProgramEndsAndTheNextStartTakesItsPlace) {
    Home home;
    QProcess first;
    home.start(first, {home.reportFile(QStringLiteral("Omar Saleh"))});
    ASSERT_TRUE(home.waitForReportOf(QStringLiteral("Omar Saleh")));
    ASSERT_EQ(::kill(pid_t(first.processId()), SIGSTOP), 0);

    QProcess second;
    home.start(second, {home.reportFile(QStringLiteral("Nadia Karam"))});
    ASSERT_TRUE(first.waitForFinished(40000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_TRUE(home.waitForReportOf(QStringLiteral("Nadia Karam")));
    EXPECT_TRUE(home.waitForReportOf(QStringLiteral("Omar Saleh")));
    EXPECT_EQ(second.state(), QProcess::Running);
    endNormally(second);
}

}  // namespace
