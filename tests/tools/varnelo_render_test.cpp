/*
 * Tests the command-line renderer from outside: each test starts the built program, then looks at
 * its exit code, its error output and the files it left. Most go through render(), which bounds
 * the run in time, and work in a temporary folder of their own. Successful runs are compared with
 * what the library code builds in this process, or with a second run. Refused runs are checked as
 * much for what they leave untouched as for what they say, with exit code 2 for clashing or
 * unsuitable files and 1 for a PDF that cannot be written.
 */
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

const QString kComplete = fixturePath(QStringLiteral("reports/complete.qeeg.json"));

struct ToolRun {
    // -1 stands for a run that timed out or crashed; it differs from the codes 0, 1 and 2 that
    // tests compare with.
    int exitCode = -1;
    QString stderrText;
};

ToolRun render(const QStringList& args, int timeoutMs = 120000) {
    QProcess process;
    process.start(QStringLiteral(VARNELO_RENDER_PATH), args);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Waits again after the kill so that the process is gone before the QProcess is destroyed.
        process.waitForFinished();
        return {-1, QStringLiteral("timed out")};
    }
    // After a crash exitCode() is not meaningful, so the exit status is looked at first.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

// A file that cannot be opened reads as empty, so a comparison with real content fails instead of
// stopping the test.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The error line, without the platform's own start-up notices.
QString lastLine(const QString& text) {
    // Splitting an empty text still gives one empty part, so last() has something to return and a
    // silent run yields an empty line.
    return text.trimmed().split(QLatin1Char('\n')).last();
}

TEST(VarneloRender, WritesTheSamePdfAsTheExportInBothLanguages) {
    QTemporaryDir dir;
    const ReportState state = fixtureReport(QStringLiteral("complete.qeeg.json"));
    // These assets serve only the expected PDF built in this process; the tool is a process of its
    // own and loads what it needs itself.
    const PdfAssetsPtr& assets = testAssets();
    for (const auto& [flag, lang] : {std::pair{QStringLiteral("en"), ReportLang::en},
                                     std::pair{QStringLiteral("ar"), ReportLang::ar}}) {
        const QString out = dir.filePath(QStringLiteral("report-") + flag + QStringLiteral(".pdf"));
        const ToolRun run = render({QStringLiteral("--lang"), flag, kComplete, out});
        // Stops the test at the first language that fails, since the comparisons below need a
        // written PDF.
        ASSERT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
        // Qt orders a few objects by hash, so compare what the documents hold.
        const QByteArray expected = buildReportPdf(assets, state, lang);
        const QByteArray written = readAll(out);
        // The flag is printed with a failure because both languages pass through the same checks.
        EXPECT_EQ(written.size(), expected.size()) << flag.toStdString();
        EXPECT_EQ(pdfProbe::text(written), pdfProbe::text(expected)) << flag.toStdString();
        EXPECT_EQ(pdfProbe::embeddedFonts(written), pdfProbe::embeddedFonts(expected));
        EXPECT_EQ(pdfProbe::info(written).value(QStringLiteral("Pages")),
                  pdfProbe::info(expected).value(QStringLiteral("Pages")));
    }
}

TEST(VarneloRender, WritesPageImagesAndTheNormalisedReport) {
    QTemporaryDir dir;
    const QString pngDir = dir.filePath(QStringLiteral("pages"));
    const QString json = dir.filePath(QStringLiteral("normal.qeeg.json"));
    const ToolRun run = render({QStringLiteral("--png"), pngDir, QStringLiteral("--dpi"),
                                QStringLiteral("36"), QStringLiteral("--normalized-json"), json,
                                kComplete, dir.filePath(QStringLiteral("out.pdf"))});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
    // Sorting by name puts page-10 before page-2, so the checks below rely on the number of
    // entries and on one exact name, not on the order.
    const QStringList pages =
        QDir(pngDir).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages.contains(QStringLiteral("page-1.png")));
    const QImage first(QDir(pngDir).filePath(QStringLiteral("page-1.png")));
    // An A4 page is about 595 by 842 points, and a point is 1/72 inch: at 36 dpi that makes 297
    // (cut from 297.5) by 421 pixels. The tolerance of 1 allows for either way of rounding.
    EXPECT_NEAR(first.width(), 595 * 36 / 72, 1);
    EXPECT_NEAR(first.height(), 842 * 36 / 72, 1);
    // A pixel just inside the corner lies in the margin, so it shows the paper; a page image left
    // transparent would fail here.
    EXPECT_EQ(first.pixelColor(2, 2), QColor(Qt::white)) << "pages are printed on white paper";
    // The normalised report has to match, byte for byte, what the report model writes after
    // reading the same sample.
    EXPECT_EQ(readAll(json), fixtureReport(QStringLiteral("complete.qeeg.json")).toJsonBytes());
}

// Both files come from separate runs of the tool, so equality is asked of the whole bytes here,
// unlike in the comparison with the PDF built in this process.
TEST(VarneloRender, WritesTheSameBytesEveryRun) {
    QTemporaryDir dir;
    ASSERT_EQ(render({kComplete, dir.filePath(QStringLiteral("a.pdf"))}).exitCode, 0);
    ASSERT_EQ(render({kComplete, dir.filePath(QStringLiteral("b.pdf"))}).exitCode, 0);
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("a.pdf"))),
              readAll(dir.filePath(QStringLiteral("b.pdf"))));
}

TEST(VarneloRender, FailuresLeaveNoOutputAndSayWhy) {
    QTemporaryDir dir;
    QFile notReport(dir.filePath(QStringLiteral("list.json")));
    ASSERT_TRUE(notReport.open(QIODevice::WriteOnly));
    notReport.write("[1, 2, 3]");
    notReport.close();
    struct Case {
        QStringList args;
        QString message;  // expected error line; empty: any
    };
    // Shared by the cases, so a file left by one of them would also fail those after it.
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    const Case cases[] = {
        {{notReport.fileName(), out}, QStringLiteral("not a QEEG report file")},
        {{dir.filePath(QStringLiteral("missing.qeeg.json")), out}, QStringLiteral("")},
        {{QStringLiteral("--lang"), QStringLiteral("fr"), kComplete, out},
         QStringLiteral("--lang must be en or ar")},
        {{QStringLiteral("--dpi"), QStringLiteral("zero"), kComplete, out}, QStringLiteral("")},
        {{kComplete}, QStringLiteral("")},
        {{kComplete, dir.filePath(QStringLiteral("no-such-folder/out.pdf"))}, QStringLiteral("")},
    };
    // An empty message in a case asks only that some error line is printed; the other cases must
    // match the last line exactly.
    for (const Case& c : cases) {
        const ToolRun run = render(c.args);
        EXPECT_NE(run.exitCode, 0) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(QFile::exists(out)) << c.args.join(QLatin1Char(' ')).toStdString();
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
    const QString input = dir.filePath(QStringLiteral("report.qeeg.json"));
    ASSERT_TRUE(QFile::copy(kComplete, input));
    // Taken before the first run, so that each case is compared with the untouched content.
    const QByteArray original = readAll(input);
    // The folder has to exist for the path "sub/../report.qeeg.json" to lead to the input.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("sub"))));
    ASSERT_TRUE(QFile::link(input, dir.filePath(QStringLiteral("link.pdf"))));
    const QString hardLink = dir.filePath(QStringLiteral("hard.pdf"));
    // QFile::link() makes a symbolic link on Unix, so the hard link needs the POSIX call.
    // Resolving paths does not reveal a hard link: both names are equally real, and only the
    // identity of the file tells that they are one.
    ASSERT_EQ(::link(QFile::encodeName(input).constData(), QFile::encodeName(hardLink).constData()),
              0);
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    const QString pages = dir.filePath(QStringLiteral("pages"));
    // Options come first, then the input, then the PDF. The first four cases set the PDF against
    // the input; the others set the JSON against the input and the PDF, the image folder against
    // the PDF and the input, and the image folder against the JSON.
    const QStringList cases[] = {
        {input, input},
        {input, dir.filePath(QStringLiteral("sub/../report.qeeg.json"))},
        {input, dir.filePath(QStringLiteral("link.pdf"))},
        {input, hardLink},
        {QStringLiteral("--normalized-json"), input, input, out},
        {QStringLiteral("--normalized-json"), out, input, out},
        {QStringLiteral("--png"), out, input, out},
        {QStringLiteral("--png"), input, input, out},
        {QStringLiteral("--png"), pages, QStringLiteral("--normalized-json"), pages, input, out},
    };
    for (const QStringList& args : cases) {
        const ToolRun run = render(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(lastLine(run.stderrText).contains(QStringLiteral("same file")))
            << run.stderrText.toStdString();
        // Checked apart from the exit code, because a run could report the clash after having
        // already truncated the input.
        EXPECT_EQ(readAll(input), original) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(QFile::exists(out)) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(QFile::exists(pages)) << args.join(QLatin1Char(' ')).toStdString();
    }
}

// Outputs are regular files (the page images a folder); an input is a regular file of a report's
// size. Anything else is refused at once, and left as it is.
TEST(VarneloRender, RefusesSpecialFilesAndOversizeInputs) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    // Opening a FIFO blocks until something opens its other end, so a tool that opened the path
    // before checking its type would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QFile huge(dir.filePath(QStringLiteral("huge.qeeg.json")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // One megabyte above the 512 MB limit named in the expected message.
    ASSERT_TRUE(huge.resize(513LL * 1024 * 1024));  // sparse: takes no room on the disk
    huge.close();
    const QString aFile = dir.filePath(QStringLiteral("file.txt"));
    // Creates an empty file; the temporary QFile closes it at the end of the statement.
    QFile(aFile).open(QIODevice::WriteOnly);
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    const struct {
        QStringList args;
        QString says;
    } cases[] = {
        {{kComplete, fifo}, QStringLiteral("not a regular file")},
        {{QStringLiteral("--normalized-json"), fifo, kComplete, out},
         QStringLiteral("not a regular file")},
        {{kComplete, dir.path()}, QStringLiteral("not a regular file")},
        {{QStringLiteral("--png"), aFile, kComplete, out}, QStringLiteral("not a folder")},
        {{fifo, out}, QStringLiteral("the input is not a regular file")},
        {{dir.path(), out}, QStringLiteral("the input is not a regular file")},
        {{huge.fileName(), out}, QStringLiteral("the input is larger than 512 MB")},
    };
    for (const auto& c : cases) {
        // The shorter limit makes a run that hangs on the FIFO fail after 30 seconds instead of
        // two minutes.
        const ToolRun run = render(c.args, 30000);
        EXPECT_EQ(run.exitCode, 2) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(lastLine(run.stderrText).contains(c.says)) << run.stderrText.toStdString();
        EXPECT_FALSE(QFile::exists(out)) << c.args.join(QLatin1Char(' ')).toStdString();
    }
    // Writing the output to a new file and renaming it over the path would put a regular file
    // here, which the exit code alone would not show.
    EXPECT_FALSE(QFileInfo(fifo).isFile()) << "the FIFO is still a FIFO";
}

// A PDF that cannot be written stops the run before any page image or normalised report is left.
TEST(VarneloRender, NoPageImagesOrJsonWhenThePdfCannotBeWritten) {
    QTemporaryDir dir;
    const QString pages = dir.filePath(QStringLiteral("pages"));
    const QString json = dir.filePath(QStringLiteral("normal.qeeg.json"));
    const ToolRun run = render({QStringLiteral("--png"), pages, QStringLiteral("--dpi"),
                                QStringLiteral("20"), QStringLiteral("--normalized-json"), json,
                                kComplete, dir.filePath(QStringLiteral("missing-folder/out.pdf"))});
    // Code 1, not 2: the arguments are acceptable in themselves, and the run fails when the PDF
    // cannot be written.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(QFile::exists(json));
    // The folder itself must be absent, not merely empty of images.
    EXPECT_FALSE(QFile::exists(pages));
}

TEST(VarneloRender, ExplainsItself) {
    QProcess process;
    process.start(QStringLiteral(VARNELO_RENDER_PATH), {QStringLiteral("--help")});
    process.waitForFinished(60000);
    const QString help = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(process.exitCode(), 0);
    for (const char* option : {"--lang", "--png", "--dpi", "--normalized-json"}) {
        EXPECT_TRUE(help.contains(QString::fromUtf8(option))) << option;
    }
}

// The version is the project's, the one the package and "About Varnelo" show.
TEST(VarneloRender, TellsItsVersion) {
    QProcess process;
    process.start(QStringLiteral(VARNELO_RENDER_PATH), {QStringLiteral("--version")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    // Compares the whole output, line end included, so an extra notice on standard output fails
    // the test as well.
    EXPECT_EQ(process.readAllStandardOutput(),
              QByteArray("varnelo-render ") + buildSettings::version + '\n');
}

// A character no face of the report has prints as an empty box: the tool says which and where
// on standard error and still writes the PDF.
TEST(VarneloRender, WarnsOfCharactersThatCannotBePrintedAndStillWritesThePdf) {
    QTemporaryDir dir;
    ReportState state = fixtureReport(QStringLiteral("complete.qeeg.json"));
    // One name in two scripts, Chinese and Thai, so a single run shows both a part that prints and
    // a part that is reported.
    state.name = QStringLiteral("王小明 สมชาย");
    const QString input = dir.filePath(QStringLiteral("thai.qeeg.json"));
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(state.toJsonBytes());
    file.close();
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    const ToolRun run = render({input, out});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
    // An exact match of the whole line: it names the characters and the field they stand in.
    EXPECT_EQ(lastLine(run.stderrText),
              QStringLiteral("These characters cannot be printed: สมชาย in Name"));
    EXPECT_TRUE(readAll(out).startsWith("%PDF-"));
    // The CJK name prints, so it is not listed.
    EXPECT_TRUE(pdfProbe::text(readAll(out)).contains(QStringLiteral("王小明")));

    // The counterpart with the unchanged sample: the warning must come from the characters, not
    // appear on each run. The whole error output is searched, not only its last line.
    const ToolRun clean = render({kComplete, dir.filePath(QStringLiteral("clean.pdf"))});
    ASSERT_EQ(clean.exitCode, 0);
    EXPECT_FALSE(clean.stderrText.contains(QStringLiteral("cannot be printed")));
}

}  // namespace
