/*
 * Times the start of a report library over 10,000 files, with its index in place and with the
 * index deleted, and the storing of one report with four maps. Both start-up benchmarks share one
 * folder, built on first use and outside their timed loops. The benchmark that keeps the index is
 * registered first, so it runs before the other begins deleting it.
 */
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "services/report_library.h"
#include "support/library_bench_data.h"

using namespace library_bench;

namespace {

constexpr int kReports = 10000;

// A reports folder holding 10,000 small report files and, after a first start, their index.
class TenThousandReports {
public:
    TenThousandReports() {
        const QString library = temp_.path() + QStringLiteral("/Library");
        QDir().mkpath(library);
        // The files are written directly, not through a library, so the first start below has to
        // find them by itself.
        for (int i = 0; i < kReports; ++i) {
            ReportState state = ReportState::blank();
            state.name = QStringLiteral("Patient %1").arg(i);
            QFile file(library + QStringLiteral("/r%1.qeeg.json").arg(i));
            file.open(QIODevice::WriteOnly);
            file.write(state.toJsonBytes());
        }
        ReportLibrary first(temp_.path());
        await(first.init());
    }

    QString reports() const { return temp_.path(); }
    // Must name the file the library really uses; otherwise the rebuilding benchmark would delete
    // nothing and time an ordinary start.
    QString index() const { return temp_.path() + QStringLiteral("/Library/index.json"); }

private:
    QTemporaryDir temp_;
};

TenThousandReports& tenThousandReports() {
    // Built by the first caller and kept until the program exits, when the temporary folder is
    // removed.
    static TenThousandReports reports;
    return reports;
}

void BM_InitWithIndex(benchmark::State& state) {
    TenThousandReports& folder = tenThousandReports();
    for (auto _ : state) {
        ReportLibrary library(folder.reports());
        await(library.init());
        // A start that missed some reports would look fast, so the count is checked.
        if (library.entries().size() != kReports) {
            state.SkipWithError("wrong number of entries");
        }
    }
}
BENCHMARK(BM_InitWithIndex)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_InitRebuildingTheIndex(benchmark::State& state) {
    TenThousandReports& folder = tenThousandReports();
    for (auto _ : state) {
        // Deleting the index is preparation and stays untimed; the library's construction, init
        // and destruction are timed.
        state.PauseTiming();
        QFile::remove(folder.index());
        state.ResumeTiming();
        ReportLibrary library(folder.reports());
        await(library.init());
        if (library.entries().size() != kReports) {
            state.SkipWithError("wrong number of entries");
        }
    }
}
BENCHMARK(BM_InitRebuildingTheIndex)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_PutReportWithFourMaps(benchmark::State& state) {
    const ReportState report = reportWithFourMaps();
    QTemporaryDir temp;
    ReportLibrary library(temp.path());
    // Waiting here keeps the library's own start out of the measured puts.
    await(library.init());
    const QDateTime created = QDateTime::currentDateTime();
    for (auto _ : state) {
        // Each pass hands over the same arguments, so the runs differ in nothing that is passed
        // in.
        await(library.put(QStringLiteral("bench1"), QStringLiteral("Layla"), report, created));
    }
    // The size of the report as JSON, worked out after the loop, to set the time against the
    // amount of data.
    state.counters["bytes"] = report.toJsonBytes().size();
}
BENCHMARK(BM_PutReportWithFourMaps)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
