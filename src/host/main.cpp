#include <QApplication>
#include <QCommandLineParser>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>

#include "app/heap_tuning.h"
#include "pdf/pdf_assets.h"
#include "services/dialog_folders.h"
#include "services/reports_dir.h"
#include "services/single_instance.h"
#include "services/translation_service.h"
#include "ui/bootstrap.h"
#include "ui/native_file_dialogs.h"
#include "ui/termination_signals.h"
#include "ui/theme.h"
#include "ui/window_geometry.h"
#include "varnelo_version.h"

namespace {

// Lets the model write what is still unsaved before the process ends. The wait runs the event
// loop, because the writes report back through it.
void finishWrites(Bootstrap& bootstrap) {
    QFutureWatcher<void> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(bootstrap.shutdown());
    if (!watcher.isFinished()) {
        loop.exec();
    }
}

// The size of the window's first opening.
QSize initialSize() {
    const QSize wanted(1400, 900);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? wanted.boundedTo(screen->availableSize() * 0.94) : wanted;
}

// The report files named on the command line (as the file manager passes them), made absolute so
// that a running instance finds them from its own working folder.
QStringList reportFileArguments(const QApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes QEEG assessment reports."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QStringLiteral("Report files (.qeeg.json) to open."),
                                 QStringLiteral("[FILE...]"));
    parser.process(app);
    QStringList files;
    for (const QString& argument : parser.positionalArguments()) {
        files << QFileInfo(argument).absoluteFilePath();
    }
    return files;
}

void bringToFront(QWidget& window) {
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.raise();
    window.activateWindow();
}

}  // namespace

int main(int argc, char* argv[]) {
    HeapTuning::keepFreedMemoryForReuse();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnelo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Keldmere — Varnelo"));
    QApplication::setOrganizationName(QStringLiteral("Keldmere"));
    QApplication::setApplicationVersion(QLatin1String(buildSettings::version));
    QApplication::setDesktopFileName(QStringLiteral("com.keldmere.Varnelo"));
    const QStringList files = reportFileArguments(app);

    // One window per user: a later start hands its files to the running one and ends.
    SingleInstance instance(SingleInstance::userFolder());
    switch (instance.start(files)) {
        case SingleInstance::Start::handedOver:
            return 0;
        case SingleInstance::Start::blocked:
            QMessageBox::critical(nullptr, QStringLiteral("Varnelo"),
                                  QStringLiteral("Varnelo is already running but does not respond."
                                                 " End it, then start Varnelo again."));
            return 1;
        case SingleInstance::Start::primary:
            break;
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Theme::apply(app);

    NativeFileDialogs dialogs;
    // Remembered in the platform's settings store, under the organisation and program names.
    DialogFolders folders(std::make_unique<QSettings>(), DialogFolders::documentsFolder());
    Bootstrap window(&PdfAssets::load, reportsDirPath(), dialogs, folders,
                     TranslationService::configuredEndpoint());
    dialogs.setParent(&window);
    window.setWindowTitle(QStringLiteral("Keldmere — Varnelo"));
    window.setWindowIcon(QIcon(QStringLiteral(":/host/varnelo.png")));
    window.setMinimumSize(480, 520);
    WindowGeometry geometry(std::make_unique<QSettings>());
    geometry.restore(window, initialSize());
    window.show();
    window.openFiles(files);
    QObject::connect(&instance, &SingleInstance::filesReceived, &window,
                     [&window](const QStringList& received) {
                         window.openFiles(received);
                         bringToFront(window);
                     });

    // Closing the last window ends the event loop (Qt's default); so do logout, shutdown, kill
    // and Ctrl+C, which then leave through the same final write.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &app, &QCoreApplication::quit);
    const int result = app.exec();
    geometry.remember(window);
    finishWrites(window);
    return result;
}
