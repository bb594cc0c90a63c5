// The form as the practitioner feels it: GUI-thread time from a tick, a pill or one slider step
// until the form shows it (the edit, the refresh of every section, and the layout and paint it
// asked for), and from "Add" on a list that already holds 50 items until the new row is shown.
// The complete sample report is open with every section open. The preview's debounce is set
// beyond the runs, so its compositions on worker threads do not share the two cores.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <memory>

#include "app/app_model.h"
#include "services/image_picker.h"
#include "services/report_files.h"
#include "services/translation_service.h"
#include "support/bench_assets.h"
#include "support/sample_report.h"
#include "ui/app_shell.h"
#include "ui/form/add_item_row.h"
#include "ui/form/calendar_date_picker.h"
#include "ui/form/dashboard_section.h"
#include "ui/form/dimension_card.h"
#include "ui/form/document_form.h"
#include "ui/form/form_panel.h"
#include "ui/form/pill.h"
#include "ui/form/score_slider.h"
#include "ui/form/section_card.h"
#include "ui/form/tick_list_section.h"
#include "ui/form/tick_row.h"
#include "ui/form/treatment_section.h"
#include "ui/native_file_dialogs.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kListLength = 50;

// The whole workspace on screen with the sample report's form, every section open.
struct FormWorkspace {
    QTemporaryDir folder;
    NativeFileDialogs dialogs;
    DialogFolders folders{
        std::make_unique<QSettings>(folder.filePath(QStringLiteral("settings.ini")),
                                    QSettings::IniFormat),
        folder.path()};
    ImagePicker images{dialogs, folders};
    CalendarDatePicker dates;
    TranslationService translator{QUrl(QStringLiteral("http://127.0.0.1:9"))};
    std::unique_ptr<AppModel> model =
        std::make_unique<AppModel>(benchAssets(), folder.path() + QStringLiteral("/QEEG Reports"),
                                   ModelTiming{600000, 600000});
    ReportFiles files{dialogs, folders, folder.path() + QStringLiteral("/QEEG Reports")};
    AppShell shell{model.get(), files, FormServices{&images, &dates, &translator}};

    FormWorkspace() {
        model->newReport(sampleReportWithLargeMaps());
        shell.resize(1400, 900);
        shell.show();
        shell.formPanel()->setAllOpen(true);
        settle();
    }
    ~FormWorkspace() {
        const QFuture<void> flushed = model->dispose();
        while (!flushed.isFinished()) {
            QEventLoop loop;
            QTimer::singleShot(50, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }

    DocumentForm* form() const { return shell.formPanel()->currentForm(); }
    template <typename Body>
    Body* body(const QString& title) const {
        return qobject_cast<Body*>(form()->card(title)->body());
    }
    // Lets layouts, paints and deferred deletions run until nothing is left to do.
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

// Times `act` with the layout and paint work it leaves behind; `between` runs untimed after.
template <typename Act, typename Between>
void measure(benchmark::State& state, Act act, Between between) {
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        act();
        QApplication::sendPostedEvents();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        between();
    }
}

void BM_TickARow(benchmark::State& state) {
    FormWorkspace workspace;
    TickRow* row =
        workspace.body<TickListSection>(QStringLiteral("Key Findings"))->catalogueRows()[2];
    measure(
        state, [row] { row->click(); }, [] {});
}
BENCHMARK(BM_TickARow)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ChooseAPill(benchmark::State& state) {
    FormWorkspace workspace;
    const QVector<Pill*>& pills =
        workspace.body<TreatmentSection>(QStringLiteral("Treatment"))->lengthPills();
    int next = 0;
    measure(
        state, [&] { pills[1 + (next++ % 2)]->click(); }, [] {});
}
BENCHMARK(BM_ChooseAPill)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OneSliderStep(benchmark::State& state) {
    FormWorkspace workspace;
    ScoreSlider* slider = workspace.body<DashboardSection>(QStringLiteral("Performance Dashboard"))
                              ->cards()[0]
                              ->slider();
    int step = 0;
    measure(
        state,
        [&] {
            slider->triggerAction(step++ % 2 ? QAbstractSlider::SliderSingleStepSub
                                             : QAbstractSlider::SliderSingleStepAdd);
        },
        [] {});
}
BENCHMARK(BM_OneSliderStep)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each run adds the 51st item and then takes it away again, untimed.
void BM_AddToAListOf50(benchmark::State& state) {
    FormWorkspace workspace;
    workspace.model->editActive([](ReportState& report) {
        while (report.customKeyFindings.size() < kListLength) {
            CustomItem item;
            item.text =
                QStringLiteral("Practitioner finding %1").arg(report.customKeyFindings.size());
            report.customKeyFindings.append(item);
        }
    });
    FormWorkspace::settle();
    AddItemRow* add = workspace.body<TickListSection>(QStringLiteral("Key Findings"))->addRow();
    int added = 0;
    measure(
        state,
        [&] {
            add->textInput()->setText(QStringLiteral("Added finding %1").arg(added++));
            add->addButton()->click();
        },
        [&] {
            workspace.model->editActive(
                [](ReportState& report) { report.customKeyFindings.removeLast(); });
            FormWorkspace::settle();
        });
}
BENCHMARK(BM_AddToAListOf50)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
