// Composing the complete report (four 1600 x 1200 maps, rich summary), writing it as a PDF, and
// turning pages into images: painted from the composed frames, or rasterised from the PDF.
#include <benchmark/benchmark.h>

#include <QBuffer>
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
