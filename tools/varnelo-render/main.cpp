// varnelo-render: composes a report file into the PDF the program would export, headless.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QHashSeed>
#include <cstdio>

#include "models/app_error.h"
#include "render_job.h"
#include "varnelo_version.h"

namespace {

// Line breaks become spaces so that a message stays on one line of stderr: "a\nb" is printed as "a
// b". The code is returned rather than passed to exit(), so main() unwinds normally.
int fail(const QString& message, int exitCode = 1) {
    std::fprintf(stderr, "%s\n",
                 qPrintable(QString(message).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    return exitCode;
}

// The exit code of a run refused for the paths it was given.
constexpr int kRefused = 2;

}  // namespace

int main(int argc, char* argv[]) {
    // Qt's PDF writer orders some objects by hash; a fixed seed gives the same bytes every run.
    QHashSeed::setDeterministicGlobalSeed();
    // Has to come before the application object, which picks its platform plugin while it is
    // constructed. A platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // no display needed
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("varnelo-render"));
    // Shares the program's settings folder, where the clinic profile is saved.
    QGuiApplication::setOrganizationName(QStringLiteral("Keldmere"));
    QGuiApplication::setApplicationVersion(QLatin1String(buildSettings::version));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Composes a QEEG report file (.qeeg.json) into the PDF that Varnelo exports."));
    parser.addHelpOption();
    parser.addVersionOption();
    // The default makes value() return "en" when the option is absent, so the check below needs no
    // case for a missing language. The --png, --normalized-json and --clinic options have no
    // default and give an empty string instead.
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  QStringLiteral("Report language: en (default) or ar."),
                                  QStringLiteral("en|ar"), QStringLiteral("en"));
    const QCommandLineOption png(QStringLiteral("png"),
                                 QStringLiteral("Also write DIR/page-1.png, page-2.png, ..."),
                                 QStringLiteral("DIR"));
    const QCommandLineOption dpi(QStringLiteral("dpi"),
                                 QStringLiteral("Resolution of the page images (default 144)."),
                                 QStringLiteral("N"), QStringLiteral("144"));
    const QCommandLineOption normalized(
        QStringLiteral("normalized-json"),
        QStringLiteral("Also write the report as Varnelo stores it."), QStringLiteral("FILE"));
    const QCommandLineOption clinic(
        QStringLiteral("clinic"),
        QStringLiteral("Compose with this clinic profile (default: the one saved in Varnelo)."),
        QStringLiteral("FILE"));
    parser.addOptions({lang, png, dpi, normalized, clinic});
    parser.addPositionalArgument(QStringLiteral("INPUT"),
                                 QStringLiteral("The report file (.qeeg.json)."));
    parser.addPositionalArgument(QStringLiteral("OUTPUT"), QStringLiteral("The PDF to write."));
    // Prints help or the version, or reports an unknown option, and ends the process itself in
    // those cases, so the code below sees only a parsed command line.
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    if (args.size() != 2) {
        return fail(QStringLiteral("expected INPUT.qeeg.json and OUTPUT.pdf (see --help)"));
    }
    const QString language = parser.value(lang);
    // Checked here because the job setup below turns anything other than "ar" into English, which
    // would hide a mistyped language.
    if (language != QStringLiteral("en") && language != QStringLiteral("ar")) {
        return fail(QStringLiteral("--lang must be en or ar"));
    }
    bool dpiOk = false;
    const int resolution = parser.value(dpi).toInt(&dpiOk);
    // Text such as "abc" or "144.5" fails the conversion, while 0 and 1201 convert but fall
    // outside the range.
    if (!dpiOk || resolution < 1 || resolution > 1200) {
        return fail(QStringLiteral("--dpi must be a whole number from 1 to 1200"));
    }

    RenderJob job;
    job.input = args[0];
    job.output = args[1];
    job.lang = language == QStringLiteral("ar") ? ReportLang::ar : ReportLang::en;
    // Stays empty without --png, which run() takes as no page images.
    job.pngDir = parser.value(png);
    job.dpi = resolution;
    job.normalizedJson = parser.value(normalized);
    job.clinicFile = parser.value(clinic);
    // RenderRefused derives from AppError, so its handler must stand first; after the AppError one
    // it would never be reached and a refused run would return 1 instead of 2.
    try {
        const QString warning = job.run();
        // A warning goes to stderr but leaves the exit code at 0, since the PDF has been written.
        if (!warning.isEmpty()) {
            std::fprintf(stderr, "%s\n", warning.toUtf8().constData());
        }
    } catch (const RenderRefused& e) {
        return fail(e.message(), kRefused);
    } catch (const AppError& e) {
        return fail(e.message());
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
    return 0;
}
