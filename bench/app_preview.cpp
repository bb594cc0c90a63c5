// The live preview as the user feels it: an edit until the page in view shows it, a tab switch
// until its first page shows, and how long the window's event loop can stall while every page
// of a report is composed and rasterised.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFuture>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <memory>

#include "app/app_model.h"
#include "support/bench_assets.h"
#include "support/sample_report.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs the event loop until `done` holds, looking again whenever the model announces a change.
// The GUI thread sleeps in between, as it does in the program: polling it on a short timer would
// keep a core busy that the preview's worker needs on a two-core machine.
template <typename Predicate>
void waitUntil(const AppModel& model, Predicate done) {
    while (!done()) {
        QEventLoop loop;
        QObject::connect(&model, &AppModel::pagesChanged, &loop, &QEventLoop::quit);
        QTimer::singleShot(100, &loop, &QEventLoop::quit);  // for futures, which do not announce
        loop.exec();
    }
}

QVector<qint64> imageKeys(const AppModel& model) {
    QVector<qint64> keys;
    for (const auto& page : model.pages()) {
        keys.append(page ? page->image.cacheKey() : 0);
    }
    return keys;
}

// A model in a temporary reports folder with the sample report open and fully rendered.
struct Workspace {
    QTemporaryDir folder;
    // A long autosave delay keeps library writes out of the measurements.
    std::unique_ptr<AppModel> model = std::make_unique<AppModel>(
        benchAssets(), folder.path() + QStringLiteral("/QEEG Reports"), ModelTiming{120, 600000});

    Workspace() {
        model->newReport(sampleReportWithLargeMaps());
        settle();
    }
    ~Workspace() {
        const QFuture<void> flushed = model->dispose();
        waitUntil(*model, [&] { return flushed.isFinished(); });
    }

    void settle() const {
        waitUntil(*model, [&] { return !model->rendering(); });
    }

    // Runs the loop until a page image other than those in `before` is published; the time it
    // took from `start`.
    double secondsToFirstPublish(const QVector<qint64>& before, Clock::time_point start) const {
        waitUntil(*model, [&] { return imageKeys(*model) != before; });
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
};

void BM_EditToPageInView(benchmark::State& state) {
    Workspace workspace;
    AppModel& model = *workspace.model;
    model.setVisiblePage(1);
    int edit = 0;
    for (auto _ : state) {
        const QVector<qint64> before = imageKeys(model);
        const auto start = Clock::now();
        const QString name = QStringLiteral("Sample patient %1").arg(++edit);
        model.editActive([&name](ReportState& report) { report.name = name; });
        state.SetIterationTime(workspace.secondsToFirstPublish(before, start));
        state.PauseTiming();
        workspace.settle();
        state.ResumeTiming();
    }
}
// Times are wall-clock; the CPU column is the whole process's CPU time over the same span (the
// workers' composing and rasterising included), which a busy machine inflates less.
BENCHMARK(BM_EditToPageInView)
    ->UseManualTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_SwitchToFirstPage(benchmark::State& state) {
    Workspace workspace;
    AppModel& model = *workspace.model;
    model.newReport(sampleReportWithLargeMaps());
    workspace.settle();
    for (auto _ : state) {
        const QVector<qint64> before = imageKeys(model);
        const auto start = Clock::now();
        model.switchTo(1 - model.active());
        state.SetIterationTime(workspace.secondsToFirstPublish(before, start));
        state.PauseTiming();
        workspace.settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SwitchToFirstPage)
    ->UseManualTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// Each repetition is one full render (all pages); its time is the longest gap between the ticks
// of a 1 ms timer on the GUI thread meanwhile.
void BM_LongestStallDuringFullRender(benchmark::State& state) {
    Workspace workspace;
    AppModel& model = *workspace.model;
    for (auto _ : state) {
        QElapsedTimer sinceTick;
        qint64 longestNs = 0;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longestNs = std::max(longestNs, sinceTick.nsecsElapsed());
            sinceTick.restart();
        });
        ticker.start(1);
        sinceTick.start();
        model.setPreviewLang(model.previewLang() == ReportLang::en ? ReportLang::ar
                                                                   : ReportLang::en);
        workspace.settle();
        ticker.stop();
        state.SetIterationTime(static_cast<double>(longestNs) / 1e9);
    }
}
BENCHMARK(BM_LongestStallDuringFullRender)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
