// Composing reports whose texts are very long: the time must grow linearly with their length.
// The argument is the number of characters; compare 10k, 100k and 1M.
#include <benchmark/benchmark.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "report/build_report_pdf.h"
#include "support/bench_assets.h"

namespace {

// Words of two to nine letters, as a name or a summary typed at length would have.
QString words(qsizetype length) {
    QString text;
    text.reserve(length + 10);
    for (int i = 0; text.size() < length; ++i) {
        text += QString(2 + i % 8, QChar(u'a' + i % 26)) + u' ';
    }
    text.truncate(length);
    return text;
}

// A Quill Delta whose runs alternate between plain and bold, `length` characters in all.
QString formattedRuns(qsizetype length) {
    QJsonArray ops;
    qsizetype written = 0;
    for (int i = 0; written < length; ++i) {
        const QString run = QStringLiteral("w%1 ").arg(i);
        QJsonObject op{{QStringLiteral("insert"), run}};
        if (i % 2) {
            op.insert(QStringLiteral("attributes"), QJsonObject{{QStringLiteral("bold"), true}});
        }
        ops.append(op);
        written += run.size();
    }
    ops.append(QJsonObject{{QStringLiteral("insert"), QStringLiteral("\n")}});
    return QString::fromUtf8(QJsonDocument(ops).toJson(QJsonDocument::Compact));
}

void compose(benchmark::State& state, const ReportState& report) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(buildReportPdf(benchAssets(), report, ReportLang::en));
    }
    state.SetComplexityN(state.range(0));
}

void BM_ComposeLongPatientName(benchmark::State& state) {
    ReportState report = ReportState::blank();
    report.name = words(state.range(0));
    compose(state, report);
}

void BM_ComposeLongFormattedSummary(benchmark::State& state) {
    ReportState report = ReportState::blank();
    report.summaryRich = formattedRuns(state.range(0));
    compose(state, report);
}

}  // namespace

BENCHMARK(BM_ComposeLongPatientName)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_ComposeLongFormattedSummary)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
