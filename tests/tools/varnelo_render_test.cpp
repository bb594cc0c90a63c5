#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "models/report_state.h"
#include "report/build_report_pdf.h"
#include "support/fixtures.h"
#include "support/pdf_probe.h"
#include "support/test_assets.h"
#include "varnelo_version.h"

namespace {

const QString kComplete = fixturePath("reports/complete.qeeg.json");

struct ToolRun {
    int exitCode = -1;
    QString stderrText;
};

ToolRun render(const QStringList& args, int timeoutMs = 120000) {
    QProcess process;
    process.start(QStringLiteral(VARNELO_RENDER_PATH), args);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {-1, QStringLiteral("timed out")};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The error line, without the platform's own start-up notices.
QString lastLine(const QString& text) {
    return text.trimmed().split('\n').last();
}

TEST(VarneloRender, WritesTheSamePdfAsTheExportInBothLanguages) {
    QTemporaryDir dir;
    const ReportState state = fixtureReport("complete.qeeg.json");
    const PdfAssetsPtr& assets = testAssets();
    for (const auto& [flag, lang] :
         {std::pair{QString("en"), ReportLang::en}, std::pair{QString("ar"), ReportLang::ar}}) {
        const QString out = dir.filePath("report-" + flag + ".pdf");
        const ToolRun run = render({"--lang", flag, kComplete, out});
        ASSERT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
        // Qt orders a few objects by hash, so compare what the documents hold.
        const QByteArray expected = buildReportPdf(assets, state, lang);
        const QByteArray written = readAll(out);
        EXPECT_EQ(written.size(), expected.size()) << flag.toStdString();
        EXPECT_EQ(pdfProbe::text(written), pdfProbe::text(expected)) << flag.toStdString();
        EXPECT_EQ(pdfProbe::embeddedFonts(written), pdfProbe::embeddedFonts(expected));
        EXPECT_EQ(pdfProbe::info(written).value("Pages"), pdfProbe::info(expected).value("Pages"));
    }
}

TEST(VarneloRender, WritesPageImagesAndTheNormalisedReport) {
    QTemporaryDir dir;
    const QString pngDir = dir.filePath("pages");
    const QString json = dir.filePath("normal.qeeg.json");
    const ToolRun run = render({"--png", pngDir, "--dpi", "36", "--normalized-json", json,
                                kComplete, dir.filePath("out.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
    const QStringList pages = QDir(pngDir).entryList({"page-*.png"}, QDir::Files, QDir::Name);
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages.contains("page-1.png"));
    const QImage first(QDir(pngDir).filePath("page-1.png"));
    EXPECT_NEAR(first.width(), 595 * 36 / 72, 1);
    EXPECT_NEAR(first.height(), 842 * 36 / 72, 1);
    EXPECT_EQ(first.pixelColor(2, 2), QColor(Qt::white)) << "pages are printed on white paper";
    EXPECT_EQ(readAll(json), fixtureReport("complete.qeeg.json").toJsonBytes());
}

TEST(VarneloRender, WritesTheSameBytesEveryRun) {
    QTemporaryDir dir;
    ASSERT_EQ(render({kComplete, dir.filePath("a.pdf")}).exitCode, 0);
    ASSERT_EQ(render({kComplete, dir.filePath("b.pdf")}).exitCode, 0);
    EXPECT_EQ(readAll(dir.filePath("a.pdf")), readAll(dir.filePath("b.pdf")));
}

TEST(VarneloRender, FailuresLeaveNoOutputAndSayWhy) {
    QTemporaryDir dir;
    QFile notReport(dir.filePath("list.json"));
    ASSERT_TRUE(notReport.open(QIODevice::WriteOnly));
    notReport.write("[1, 2, 3]");
    notReport.close();
    struct Case {
        QStringList args;
        QString message;  // expected error line; empty: any
    };
    const QString out = dir.filePath("out.pdf");
    const Case cases[] = {
        {{notReport.fileName(), out}, "not a QEEG report file"},
        {{dir.filePath("missing.qeeg.json"), out}, ""},
        {{"--lang", "fr", kComplete, out}, "--lang must be en or ar"},
        {{"--dpi", "zero", kComplete, out}, ""},
        {{kComplete}, ""},
        {{kComplete, dir.filePath("no-such-folder/out.pdf")}, ""},
    };
    for (const Case& c : cases) {
        const ToolRun run = render(c.args);
        EXPECT_NE(run.exitCode, 0) << c.args.join(' ').toStdString();
        EXPECT_FALSE(QFile::exists(out)) << c.args.join(' ').toStdString();
        EXPECT_FALSE(lastLine(run.stderrText).isEmpty());
        if (!c.message.isEmpty()) {
            EXPECT_EQ(lastLine(run.stderrText), c.message);
        }
    }
}

// The tool never destroys what it was given: two names for one file (the same path spelt
// differently, a symbolic or hard link) are refused before anything is written.
TEST(VarneloRender, RefusesToWriteOverItsInputOrAnotherOutput) {
    QTemporaryDir dir;
    const QString input = dir.filePath("report.qeeg.json");
    ASSERT_TRUE(QFile::copy(kComplete, input));
    const QByteArray original = readAll(input);
    ASSERT_TRUE(QDir().mkpath(dir.filePath("sub")));
    ASSERT_TRUE(QFile::link(input, dir.filePath("link.pdf")));
    const QString hardLink = dir.filePath("hard.pdf");
    ASSERT_EQ(::link(QFile::encodeName(input).constData(), QFile::encodeName(hardLink).constData()),
              0);
    const QString out = dir.filePath("out.pdf");
    const QString pages = dir.filePath("pages");
    const QStringList cases[] = {
        {input, input},
        {input, dir.filePath("sub/../report.qeeg.json")},
        {input, dir.filePath("link.pdf")},
        {input, hardLink},
        {"--normalized-json", input, input, out},
        {"--normalized-json", out, input, out},
        {"--png", out, input, out},
        {"--png", input, input, out},
        {"--png", pages, "--normalized-json", pages, input, out},
    };
    for (const QStringList& args : cases) {
        const ToolRun run = render(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(lastLine(run.stderrText).contains("same file")) << run.stderrText.toStdString();
        EXPECT_EQ(readAll(input), original) << args.join(' ').toStdString();
        EXPECT_FALSE(QFile::exists(out)) << args.join(' ').toStdString();
        EXPECT_FALSE(QFile::exists(pages)) << args.join(' ').toStdString();
    }
}

// Outputs are regular files (the page images a folder); an input is a regular file of a report's
// size. Anything else is refused at once, and left as it is.
TEST(VarneloRender, RefusesSpecialFilesAndOversizeInputs) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QFile huge(dir.filePath("huge.qeeg.json"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(513LL * 1024 * 1024));  // sparse: takes no room on the disk
    huge.close();
    const QString aFile = dir.filePath("file.txt");
    QFile(aFile).open(QIODevice::WriteOnly);
    const QString out = dir.filePath("out.pdf");
    const struct {
        QStringList args;
        QString says;
    } cases[] = {
        {{kComplete, fifo}, "not a regular file"},
        {{"--normalized-json", fifo, kComplete, out}, "not a regular file"},
        {{kComplete, dir.path()}, "not a regular file"},
        {{"--png", aFile, kComplete, out}, "not a folder"},
        {{fifo, out}, "the input is not a regular file"},
        {{dir.path(), out}, "the input is not a regular file"},
        {{huge.fileName(), out}, "the input is larger than 512 MB"},
    };
    for (const auto& c : cases) {
        const ToolRun run = render(c.args, 30000);
        EXPECT_EQ(run.exitCode, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(lastLine(run.stderrText).contains(c.says)) << run.stderrText.toStdString();
        EXPECT_FALSE(QFile::exists(out)) << c.args.join(' ').toStdString();
    }
    EXPECT_FALSE(QFileInfo(fifo).isFile()) << "the FIFO is still a FIFO";
}

// A PDF that cannot be written stops the run before any page image or normalised report is left.
TEST(VarneloRender, NoPageImagesOrJsonWhenThePdfCannotBeWritten) {
    QTemporaryDir dir;
    const QString pages = dir.filePath("pages");
    const QString json = dir.filePath("normal.qeeg.json");
    const ToolRun run = render({"--png", pages, "--dpi", "20", "--normalized-json", json, kComplete,
                                dir.filePath("missing-folder/out.pdf")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(QFile::exists(json));
    EXPECT_FALSE(QFile::exists(pages));
}

TEST(VarneloRender, ExplainsItself) {
    QProcess process;
    process.start(QStringLiteral(VARNELO_RENDER_PATH), {"--help"});
    process.waitForFinished(60000);
    const QString help = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(process.exitCode(), 0);
    for (const char* option : {"--lang", "--png", "--dpi", "--normalized-json"}) {
        EXPECT_TRUE(help.contains(option)) << option;
    }
}

// The version is the project's, the one the package and "About Varnelo" show.
TEST(VarneloRender, TellsItsVersion) {
    QProcess process;
    process.start(QStringLiteral(VARNELO_RENDER_PATH), {QStringLiteral("--version")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardOutput(),
              QByteArray("varnelo-render ") + buildSettings::version + '\n');
}

// A character no face of the report has prints as an empty box: the tool says which and where
// on standard error and still writes the PDF.
TEST(VarneloRender, WarnsOfCharactersThatCannotBePrintedAndStillWritesThePdf) {
    QTemporaryDir dir;
    ReportState state = fixtureReport("complete.qeeg.json");
    state.name = QStringLiteral("王小明 สมชาย");
    const QString input = dir.filePath("thai.qeeg.json");
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(state.toJsonBytes());
    file.close();
    const QString out = dir.filePath("out.pdf");
    const ToolRun run = render({input, out});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
    EXPECT_EQ(lastLine(run.stderrText),
              QStringLiteral("These characters cannot be printed: สมชาย in Name"));
    EXPECT_TRUE(readAll(out).startsWith("%PDF-"));
    // The CJK name prints, so it is not listed.
    EXPECT_TRUE(pdfProbe::text(readAll(out)).contains(QStringLiteral("王小明")));

    const ToolRun clean = render({kComplete, dir.filePath("clean.pdf")});
    ASSERT_EQ(clean.exitCode, 0);
    EXPECT_FALSE(clean.stderrText.contains(QStringLiteral("cannot be printed")));
}

}  // namespace
