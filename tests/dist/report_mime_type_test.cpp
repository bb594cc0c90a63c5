// The report file type as the desktop sees it: the package's shared-MIME-info file installed into
// a data folder of its own, compiled by update-mime-database as on installation, and read by
// Qt's MIME database from there.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QString kReportType = QStringLiteral("application/x-varnelo-report");

QByteArray fixture(const QString& name) {
    QFile file(QStringLiteral(VARNELO_FIXTURES_DIR "/reports/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

struct Sample {
    const char* fileName;
    QByteArray bytes;
    bool isReport;
};

TEST(ReportMimeType, ClaimsReportsByNameOrFirstKeysAndNoOtherJson) {
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("mime/packages")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VARNELO_DIST_DIR "/linux/varnelo-mime.xml"),
                            data.filePath(QStringLiteral("mime/packages/varnelo.xml"))));
    const QByteArray systemDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS",
            data.path().toUtf8() + ':' +
                (systemDirs.isEmpty() ? "/usr/local/share:/usr/share" : systemDirs));
    QProcess update;
    update.start(QStringLiteral("update-mime-database"), {data.filePath(QStringLiteral("mime"))});
    ASSERT_TRUE(update.waitForFinished(60000)) << "update-mime-database is missing: scripts/deps";
    ASSERT_EQ(update.exitCode(), 0);
    EXPECT_EQ(update.readAllStandardError().toStdString(), "");

    const QMimeDatabase mimes;
    const QMimeType report = mimes.mimeTypeForName(kReportType);
    ASSERT_TRUE(report.isValid());
    EXPECT_TRUE(report.inherits(QStringLiteral("application/json")));
    EXPECT_EQ(report.comment(), QStringLiteral("QEEG assessment report"));

    const QByteArray blank = fixture(QStringLiteral("blank.qeeg.json"));
    const QByteArray complete = fixture(QStringLiteral("complete.qeeg.json"));
    const Sample samples[] = {
        {"blank.qeeg.json", blank, true},
        {"complete.qeeg.json", complete, true},
        // A name that says nothing: the content decides.
        {"complete", complete, true},
        {"notes", R"({"title": "not a report"})", false},
        // The format version alone is not enough: a report names the patient next.
        {"versioned", R"({"v":1,"title":"not a report"})", false},
        {"notes.json", R"({"title": "not a report"})", false},
    };
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.fileName);
        const QString path = data.filePath(QLatin1String(sample.fileName));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sample.bytes);
        file.close();
        EXPECT_EQ(mimes.mimeTypeForFile(path).name() == kReportType, sample.isReport)
            << mimes.mimeTypeForFile(path).name().toStdString();
        // By content alone, without the name.
        EXPECT_EQ(mimes.mimeTypeForData(sample.bytes).name() == kReportType, sample.isReport);
    }
}

}  // namespace
