// GUI-thread cost of the form: one keystroke in the patient name, a switch between two open
// documents, and the first showing of a newly opened document's form. The complete sample report
// with every section open, as a practitioner sees it with "All open" on.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include "app/app_model.h"
#include "services/image_picker.h"
#include "services/report_files.h"
#include "services/translation_service.h"
#include "support/bench_assets.h"
#include "support/sample_report.h"
#include "ui/form/date_picker.h"
#include "ui/form/document_form.h"
#include "ui/form/form_panel.h"
#include "ui/form/patient_section.h"

namespace {

// Dialogs that are never answered: the benchmarks do not pick files or dates.
class NoDialogs : public FileDialogs, public DatePicker {
public:
    std::optional<QString> saveLocation(const QString&, const std::optional<QString>&,
                                        const FileFilter&) override {
        return std::nullopt;
    }
    std::optional<QStringList> openFiles(const std::optional<QString>&,
                                         const FileFilter&) override {
        return std::nullopt;
    }
    std::optional<QString> openFile(const std::optional<QString>&, const FileFilter&) override {
        return std::nullopt;
    }
    std::optional<QDate> pickDate(const QDate&, const QDate&, const QDate&) override {
        return std::nullopt;
    }
};

struct FormWorkspace {
    QTemporaryDir folder;
    NoDialogs dialogs;
    DialogFolders folders{
        std::make_unique<QSettings>(folder.filePath(QStringLiteral("settings.ini")),
                                    QSettings::IniFormat),
        folder.path()};
    ImagePicker images{dialogs, folders};
    TranslationService translator{QUrl(QStringLiteral("http://127.0.0.1:9"))};
    // Long delays keep previews and library writes out of the measurements.
    AppModel model{benchAssets(), folder.path() + QStringLiteral("/QEEG Reports"),
                   ModelTiming{600000, 600000}};
    ReportFiles files{dialogs, folders, folder.path()};
    FormPanel panel{&model, files, FormServices{&images, &dialogs, &translator}, [] {}};

    FormWorkspace() {
        panel.resize(430, 900);
        panel.setAllOpen(true);
        panel.show();
        model.newReport(sampleReportWithLargeMaps());
        QApplication::processEvents();
    }
};

void typeKey(QWidget* input, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(input, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(input, &release);
}

void BM_FormKeystrokeInPatientName(benchmark::State& state) {
    FormWorkspace workspace;
    QLineEdit* name = workspace.panel.currentForm()->section<PatientSection>()->nameInput();
    name->setFocus();
    name->end(false);
    for (auto _ : state) {
        typeKey(name, QStringLiteral("a"));  // the edit, the counts, the outlines: all in here
    }
}
BENCHMARK(BM_FormKeystrokeInPatientName)->Unit(benchmark::kMicrosecond);

void BM_FormSwitchBetweenDocuments(benchmark::State& state) {
    FormWorkspace workspace;
    workspace.model.newReport(sampleReportWithLargeMaps());
    QApplication::processEvents();
    int next = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        workspace.model.switchTo(next);
        QApplication::processEvents();  // laid out and painted
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        next = 1 - next;
    }
}
BENCHMARK(BM_FormSwitchBetweenDocuments)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FormFirstShowingOfANewDocument(benchmark::State& state) {
    FormWorkspace workspace;
    const ReportState report = sampleReportWithLargeMaps();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        workspace.model.newReport(report);
        QApplication::processEvents();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        state.PauseTiming();
        workspace.model.closeReport(workspace.model.active());
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FormFirstShowingOfANewDocument)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

void BM_FormUndoAndRedoOfOneStep(benchmark::State& state) {
    FormWorkspace workspace;
    QLineEdit* name = workspace.panel.currentForm()->section<PatientSection>()->nameInput();
    name->setFocus();
    typeKey(name, QStringLiteral("a"));
    bool undo = true;
    for (auto _ : state) {
        undo ? workspace.model.undo() : workspace.model.redo();  // the form follows at once
        undo = !undo;
    }
}
BENCHMARK(BM_FormUndoAndRedoOfOneStep)->Unit(benchmark::kMicrosecond);

// Heap held by 200 undo steps of typing (each keystroke its own step) in the complete report
// with its four 1600 x 1200 maps, beyond the report itself.
void BM_HistoryMemoryOf200TypingSteps(benchmark::State& state) {
    for (auto _ : state) {
        FormWorkspace workspace;
        const std::size_t before = mallinfo2().uordblks;
        for (int i = 0; i < AppModel::kUndoSteps; ++i) {
            workspace.model.editActive(
                [i](ReportState& report) { report.name += QChar(u'a' + i % 26); });
        }
        // Signed: a run that frees more than it keeps must not wrap around.
        state.counters["MB"] = (double(mallinfo2().uordblks) - double(before)) / (1024 * 1024);
    }
}
BENCHMARK(BM_HistoryMemoryOf200TypingSteps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
