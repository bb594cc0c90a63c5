// Composing the complete report (four 1600 x 1200 maps, rich summary) and rasterising a page.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPdfDocument>

#include "pdf/build_report_pdf.h"
#include "pdf/pdf_assets.h"
#include "support/sample_report.h"

namespace {

const PdfAssetsPtr& assets() {
    static const PdfAssetsPtr loaded = PdfAssets::load();
    return loaded;
}

const ReportState& report() {
    static const ReportState state = sampleReportWithLargeMaps();
    return state;
}

void composeIn(benchmark::State& state, ReportLang lang) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(buildReportPdf(assets(), report(), lang));
    }
}

void BM_ComposeEnglish(benchmark::State& state) {
    composeIn(state, ReportLang::en);
}
void BM_ComposeArabic(benchmark::State& state) {
    composeIn(state, ReportLang::ar);
}

void BM_RasteriseFirstPage144Dpi(benchmark::State& state) {
    const QByteArray pdf = buildReportPdf(assets(), report(), ReportLang::en);
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(pdf);
        buffer.open(QIODevice::ReadOnly);
        QPdfDocument doc;
        doc.load(&buffer);
        const QSize size = (doc.pagePointSize(0) * 2).toSize();  // 144 dpi
        benchmark::DoNotOptimize(doc.render(0, size));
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
BENCHMARK(BM_RasteriseFirstPage144Dpi)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
