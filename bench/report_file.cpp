// Reading and writing report files: the library reads every stored report on import and writes
// the active one on each autosave, so both must stay far below the 2.5 s autosave delay.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>

#include "models/report_state.h"
#include "models/rich_summary.h"

namespace {

// The sample report with four brain maps and a signature, as the tests use it.
QByteArray completeReportBytes() {
    QFile file(QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
               QStringLiteral("/../tests/fixtures/reports/complete.qeeg.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("complete.qeeg.json not found");
    }
    return file.readAll();
}

void BM_ReadCompleteReport(benchmark::State& state) {
    const QByteArray bytes = completeReportBytes();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReportState::fromJsonBytes(bytes));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadCompleteReport)->Unit(benchmark::kMicrosecond);

void BM_WriteCompleteReport(benchmark::State& state) {
    const ReportState report = ReportState::fromJsonBytes(completeReportBytes());
    for (auto _ : state) {
        benchmark::DoNotOptimize(report.toJsonBytes());
    }
}
BENCHMARK(BM_WriteCompleteReport)->Unit(benchmark::kMicrosecond);

void BM_ParseRichSummary(benchmark::State& state) {
    const ReportState report = ReportState::fromJsonBytes(completeReportBytes());
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseQuillDelta(*report.summaryRichAr));
    }
}
BENCHMARK(BM_ParseRichSummary)->Unit(benchmark::kMicrosecond);

}  // namespace
