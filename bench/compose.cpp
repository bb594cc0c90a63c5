// Composing the complete report (four 1600 x 1200 maps, rich summary), writing it as a PDF, and
// turning pages into images: painted from the composed frames, or rasterised from the PDF.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QPdfDocument>

#include "report/build_report_pdf.h"
#include "report/compose_report.h"
#include "report/page_image.h"
#include "support/bench_assets.h"
#include "support/sample_report.h"

namespace {

const ReportState& report() {
    static const ReportState state = sampleReportWithLargeMaps();
    return state;
}

// Laid out from nothing: every text shaped, no PDF written.
void composeIn(benchmark::State& state, ReportLang lang) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(composeReport(benchAssets(), report(), lang));
    }
}

void BM_ComposeEnglish(benchmark::State& state) {
    composeIn(state, ReportLang::en);
}
void BM_ComposeArabic(benchmark::State& state) {
    composeIn(state, ReportLang::ar);
}

// The preview after a keystroke in the patient's name: composed with the texts of the earlier
// compositions at hand (no painting).
void BM_ComposeOneFieldEdit(benchmark::State& state) {
    const ReportLang lang = state.range(0) ? ReportLang::ar : ReportLang::en;
    auto cache = std::make_shared<TextLayoutCache>();
    ReportState edited = report();
    composeReport(benchAssets(), edited, lang, cache);
    int edit = 0;
    for (auto _ : state) {
        edited.name = QStringLiteral("Sample patient %1").arg(++edit);
        benchmark::DoNotOptimize(composeReport(benchAssets(), edited, lang, cache));
    }
}

qint64 residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// What the preview keeps for ten open complete reports (the composition and the shaped texts of
// each), as the growth of the process's resident memory, in the counter kept_MB.
void BM_KeptLayoutsOfTenReports(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<ReportState> reports(10, report());
        for (size_t i = 0; i < reports.size(); ++i) {
            reports[i].name = QStringLiteral("Patient %1").arg(i);
        }
        const qint64 before = residentBytes();
        std::vector<std::pair<std::shared_ptr<TextLayoutCache>, ComposedReport>> kept;
        for (const ReportState& r : reports) {
            auto cache = std::make_shared<TextLayoutCache>();
            kept.emplace_back(cache, composeReport(benchAssets(), r, ReportLang::en, cache));
        }
        state.counters["kept_MB"] = double(residentBytes() - before) / (1024 * 1024);
    }
}

// A follow-up of the complete report, three scores changed since, with the complete report as
// its baseline so that it prints the progress block, against the same follow-up without a
// baseline (argument 0). Both print the same dashboard, so the difference is the block alone.
void BM_ComposeWithBaseline(benchmark::State& state) {
    ReportState followUp = report();
    for (int i : {0, 2, 4}) {
        followUp.dims[i].score = (followUp.dims[i].score + 3) % 11;
    }
    if (state.range(0)) {
        followUp.baseline = ReportBaseline::of(QStringLiteral("earlier"), report());
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(composeReport(benchAssets(), followUp, ReportLang::en));
    }
}

// An export: composed and written as a PDF with its images in full.
void exportIn(benchmark::State& state, ReportLang lang) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(buildReportPdf(benchAssets(), report(), lang));
    }
}

void BM_ExportPdfEnglish(benchmark::State& state) {
    exportIn(state, ReportLang::en);
}
void BM_ExportPdfArabic(benchmark::State& state) {
    exportIn(state, ReportLang::ar);
}

// The same report with a patient name, findings, an evidence text and the signer in Greek,
// Cyrillic, Devanagari, Persian, Vietnamese, symbols and CJK: the faces beyond the report's own.
void BM_ComposeManyScripts(benchmark::State& state) {
    ReportState scripts = report();
    scripts.name = QStringLiteral("Анна Смирнова / प्रिया शर्मा / 王小明");
    scripts.nameAr = QStringLiteral("پریا گلچین");
    CustomItem finding;
    finding.text = QStringLiteral("Frontal θ/β ratio ≥ 3.2 (µV²); Nguyễn Thị Hương, さくら 김민준");
    finding.textAr = QStringLiteral("نسبة θ/β الجبهية ≥ 3.2 (µV²) · فرحانہ ڈوگر");
    scripts.customKeyFindings.append(finding);
    scripts.dims[0].evidence = QStringLiteral("Theta excess ≈ 2 SD at Fz, Cz; α/θ ↓ — Ελένη");
    scripts.signer = QStringLiteral("Dr Σοφία Νικολάου");
    const ReportLang lang = state.range(0) ? ReportLang::ar : ReportLang::en;
    for (auto _ : state) {
        benchmark::DoNotOptimize(buildReportPdf(benchAssets(), scripts, lang));
    }
}

// Start-up: reading, parsing and registering every face and image of the report.
void BM_LoadAssets(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(PdfAssets::load());
    }
}

// Page 0 is text and graphics; page 1 carries a map. The page read from the exported PDF and
// rasterised by Qt PDF, as the preview once showed every page.
void BM_RasterisePage144Dpi(benchmark::State& state) {
    const int page = int(state.range(0));
    const QByteArray pdf = buildReportPdf(benchAssets(), report(), ReportLang::en);
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(pdf);
        buffer.open(QIODevice::ReadOnly);
        QPdfDocument doc;
        doc.load(&buffer);
        const QSize size = (doc.pagePointSize(page) * 2).toSize();  // 144 dpi
        benchmark::DoNotOptimize(doc.render(page, size));
    }
}

// The same pages painted straight from the composed frames, as the preview shows them.
void BM_PaintPageFromFrames(benchmark::State& state) {
    const ComposedReport composed = composeReport(benchAssets(), report(), ReportLang::en);
    const LaidOutPage& page = composed.pages[size_t(state.range(0))];
    for (auto _ : state) {
        benchmark::DoNotOptimize(pageImage(page, 144));
    }
}

}  // namespace

BENCHMARK(BM_ComposeEnglish)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ComposeArabic)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ComposeOneFieldEdit)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ComposeWithBaseline)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_KeptLayoutsOfTenReports)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ExportPdfEnglish)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ExportPdfArabic)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ComposeManyScripts)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadAssets)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RasterisePage144Dpi)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PaintPageFromFrames)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
