// varnelo-render: composes a report file into the PDF the program would export, headless.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QHashSeed>
#include <cstdio>

#include "models/app_error.h"
#include "render_job.h"
#include "varnelo_version.h"

namespace {

int fail(const QString& message, int exitCode = 1) {
    std::fprintf(stderr, "%s\n", qPrintable(QString(message).replace('\n', ' ')));
    return exitCode;
}

// The exit code of a run refused for the paths it was given.
constexpr int kRefused = 2;

}  // namespace

int main(int argc, char* argv[]) {
    // Qt's PDF writer orders some objects by hash; a fixed seed gives the same bytes every run.
    QHashSeed::setDeterministicGlobalSeed();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // no display needed
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("varnelo-render");
    // Shares the program's settings folder, where the clinic profile is saved.
    QGuiApplication::setOrganizationName(QStringLiteral("Keldmere"));
    QGuiApplication::setApplicationVersion(QLatin1String(buildSettings::version));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Composes a QEEG report file (.qeeg.json) into the PDF that Varnelo exports.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption lang("lang", "Report language: en (default) or ar.", "en|ar", "en");
    const QCommandLineOption png("png", "Also write DIR/page-1.png, page-2.png, ...", "DIR");
    const QCommandLineOption dpi("dpi", "Resolution of the page images (default 144).", "N", "144");
    const QCommandLineOption normalized("normalized-json",
                                        "Also write the report as Varnelo stores it.", "FILE");
    const QCommandLineOption clinic(
        "clinic", "Compose with this clinic profile (default: the one saved in Varnelo).", "FILE");
    parser.addOptions({lang, png, dpi, normalized, clinic});
    parser.addPositionalArgument("INPUT", "The report file (.qeeg.json).");
    parser.addPositionalArgument("OUTPUT", "The PDF to write.");
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    if (args.size() != 2) {
        return fail("expected INPUT.qeeg.json and OUTPUT.pdf (see --help)");
    }
    const QString language = parser.value(lang);
    if (language != "en" && language != "ar") {
        return fail("--lang must be en or ar");
    }
    bool dpiOk = false;
    const int resolution = parser.value(dpi).toInt(&dpiOk);
    if (!dpiOk || resolution < 1 || resolution > 1200) {
        return fail("--dpi must be a whole number from 1 to 1200");
    }

    RenderJob job;
    job.input = args[0];
    job.output = args[1];
    job.lang = language == "ar" ? ReportLang::ar : ReportLang::en;
    job.pngDir = parser.value(png);
    job.dpi = resolution;
    job.normalizedJson = parser.value(normalized);
    job.clinicFile = parser.value(clinic);
    try {
        const QString warning = job.run();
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
