#include <QApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QLocale>
#include <QScreen>
#include <QSettings>

#include "app/heap_tuning.h"
#include "pdf/pdf_assets.h"
#include "services/dialog_folders.h"
#include "services/reports_dir.h"
#include "services/translation_service.h"
#include "ui/bootstrap.h"
#include "ui/native_file_dialogs.h"
#include "ui/termination_signals.h"
#include "ui/theme.h"
#include "ui/window_geometry.h"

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

}  // namespace

int main(int argc, char* argv[]) {
    HeapTuning::keepFreedMemoryForReuse();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnelo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Keldmere — Varnelo"));
    QApplication::setOrganizationName(QStringLiteral("Keldmere"));
    QApplication::setDesktopFileName(QStringLiteral("varnelo"));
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

    // Closing the last window ends the event loop (Qt's default); so do logout, shutdown, kill
    // and Ctrl+C, which then leave through the same final write.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &app, &QCoreApplication::quit);
    const int result = app.exec();
    geometry.remember(window);
    finishWrites(window);
    return result;
}
