// GUI-thread cost of the library panel over a library of 10,000 reports: a model notification
// that leaves the library alone (every keystroke in the form sends one), a keystroke in the search
// box, and a report saved into the library.
#include "ui/library/library_panel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include "app/app_model.h"
#include "services/library_folder.h"
#include "services/report_library.h"
#include "support/bench_assets.h"
#include "support/library_bench_data.h"
#include "ui/library/library_list_model.h"
#include "ui/library_column.h"

using library_bench::await;

namespace {

// The library as another copy of the program writes it: the views only read the model's.
ReportLibrary& libraryBehind(const AppModel& model) {
    return const_cast<ReportLibrary&>(model.library());
}

constexpr int kReports = 10000;

// Ten thousand stored reports, eight a day going back over three years, each with its file.
QString fillReportsFolder(const QString& reports) {
    const LibraryFolder folder(reports);
    folder.create();
    const QStringList first = {
        QStringLiteral("Layla"), QStringLiteral("Omar"),  QStringLiteral("Sara"),
        QStringLiteral("Yusuf"), QStringLiteral("Nadia"), QStringLiteral("Karim"),
        QStringLiteral("Hana"),  QStringLiteral("Tariq"), QStringLiteral("Mariam"),
        QStringLiteral("Adam"),  QStringLiteral("Zoë"),   QStringLiteral("Ann")};
    const QStringList last = {
        QStringLiteral("Haddad"), QStringLiteral("Khalil"), QStringLiteral("Mansour"),
        QStringLiteral("Rahman"), QStringLiteral("Farouk"), QStringLiteral("Aziz"),
        QStringLiteral("Saleh"),  QStringLiteral("Nasser"), QStringLiteral("Youssef"),
        QStringLiteral("Brooks"), QStringLiteral("Adams"),  QStringLiteral("Smith")};
    const QByteArray report = ReportState::blank().toJsonBytes();
    const QDateTime now = QDateTime::currentDateTime();
    QVector<LibraryEntry> entries;
    for (int i = 0; i < kReports; ++i) {
        const QString id = QStringLiteral("r%1").arg(i);
        const QString title = QStringLiteral("%1 %2 %3")
                                  .arg(first[i % first.size()], last[(i / 7) % last.size()])
                                  .arg(i);
        const QDateTime created = now.addSecs(-qint64(i) * 3 * 3600);
        entries.append(LibraryEntry{id, title, created, created, {}, {}});
        QFile file(folder.path() + QLatin1Char('/') + id + QStringLiteral(".qeeg.json"));
        file.open(QIODevice::WriteOnly);
        file.write(report);
    }
    folder.writeIndex(entries);
    return reports;
}

const QString& reportsFolder() {
    static QTemporaryDir dir;
    static const QString reports = fillReportsFolder(dir.path() + QStringLiteral("/QEEG Reports"));
    return reports;
}

// Times the panel from the library's notification until the list is painted again.
class NotificationTimer {
public:
    explicit NotificationTimer(AppModel& model) {
        // A saved report is either new or stored again.
        QObject::connect(&model, &AppModel::libraryEntriesAdded, [this] { timer_.start(); });
        QObject::connect(&model, &AppModel::libraryEntriesChanged, [this] { timer_.start(); });
    }
    double secondsSinceNotification() const { return timer_.nsecsElapsed() / 1e9; }

private:
    QElapsedTimer timer_;
};

// The library column as docked in the workspace, over the 10,000 reports, one of them open.
struct LibraryWorkspace {
    // Long delays keep previews and autosaves out of the measurements.
    AppModel model{benchAssets(), reportsFolder(), ModelTiming{600000, 600000}};
    // Connected before the column exists, so it starts before the panel's own slot runs.
    NotificationTimer notified{model};
    std::unique_ptr<LibraryColumn> column;
    QString openId;

    LibraryWorkspace() {
        while (!model.library().isReady()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        column = std::make_unique<LibraryColumn>(&model);
        column->resize(LibraryColumn::kExpandedWidth, 860);
        column->show();
        openId = model.library().entries()[3].id;
        await(model.openFromLibrary(openId));
        settle();
    }
    LibraryPanel* panel() const { return column->panel(); }
    static void settle() {
        QApplication::processEvents();
        QApplication::processEvents();
    }
};

void press(QWidget* input, Qt::Key key, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(input, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(input, &up);
}

// What one keystroke in the open report's patient name sends: the report edited, the document
// retitled. The panel shows stored titles, so it has nothing to redraw.
void BM_PanelOnFormKeystroke(benchmark::State& state) {
    LibraryWorkspace workspace;
    if (workspace.panel()->listModel()->rowCount() < kReports) {
        state.SkipWithError("the library is not listed");
    }
    for (auto _ : state) {
        emit workspace.model.reportEdited(workspace.openId);
        emit workspace.model.documentChanged(workspace.openId);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PanelOnFormKeystroke)->Unit(benchmark::kMicrosecond);

// One keystroke in the search box, alternately narrowing 10,000 titles to those with an "m" and
// widening back to all of them, until the list is laid out and painted.
void BM_PanelSearchKeystroke(benchmark::State& state) {
    LibraryWorkspace workspace;
    QLineEdit* search = workspace.panel()->searchBox();
    search->setFocus();
    bool typed = false;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (typed) {
            press(search, Qt::Key_Backspace, QString());
        } else {
            press(search, Qt::Key_M, QStringLiteral("m"));
        }
        LibraryWorkspace::settle();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        typed = !typed;
    }
}
BENCHMARK(BM_PanelSearchKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);

// An open report written again: its title changes in place.
void BM_PanelAfterReportSaved(benchmark::State& state) {
    LibraryWorkspace workspace;
    const ReportState report = ReportState::blank();
    int saved = 0;
    for (auto _ : state) {
        const QString title = QStringLiteral("Omar Khalil %1").arg(++saved);
        await(libraryBehind(workspace.model).put(workspace.openId, title, report, QDateTime()));
        LibraryWorkspace::settle();
        state.SetIterationTime(workspace.notified.secondsSinceNotification());
    }
}
BENCHMARK(BM_PanelAfterReportSaved)->UseManualTime()->Unit(benchmark::kMillisecond);

// A new report written for the first time: a row (and a heading) more at the top.
void BM_PanelAfterNewReportSaved(benchmark::State& state) {
    LibraryWorkspace workspace;
    const ReportState report = ReportState::blank();
    for (auto _ : state) {
        await(libraryBehind(workspace.model)
                  .put(newReportId(), QStringLiteral("New client"), report,
                       QDateTime::currentDateTime()));
        LibraryWorkspace::settle();
        state.SetIterationTime(workspace.notified.secondsSinceNotification());
    }
}
BENCHMARK(BM_PanelAfterNewReportSaved)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
