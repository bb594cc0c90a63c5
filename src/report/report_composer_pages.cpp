// The finished pages as data: the measured frames at their places, with the page header and
// footer. Nothing is laid out again except the footers, which differ only in their page numbers.
#include <QPageSize>

#include "layout/scaled_block.h"
#include "report/report_composer.h"

namespace {

// The paper as the PDF gives it, in whole points (the layout's A4 is a fraction wider and taller):
// a preview painted on it has the size of the exported page rasterised.
const QSizeF kPaperSize = QPageSize(QPageSize::A4).sizePoints();

QString signerOf(const ReportState& state, bool ar) {
    const QString signerAr = state.signerAr.trimmed();
    return ar && !signerAr.isEmpty() ? signerAr : state.signer.trimmed();
}

}  // namespace

ComposedReport ReportComposer::laidOutPages(const std::vector<Page>& pages) const {
    ComposedReport report;
    report.title = QString::fromUtf8("QEEG Report — ") + reportName(state());
    report.author = signerOf(state(), isArabic());
    const FramePtr header = pageHeader()->layout(*layoutContext_, BoxConstraints::loose(bodyWidth));
    const int count = int(pages.size());
    for (int i = 0; i < count; ++i) {
        LaidOutPage& page = report.pages.emplace_back();
        page.size = kPaperSize;
        page.frames.push_back({header, QPointF(paddingSide, paddingTop)});
        for (const ReportBlock* b : pages[i]) {
            const FramePtr frame =
                b->fit ? ScaledBlock::wrap(fitFrames_.at({b, b->layoutW}), b->scale, bodyWidth)
                       : b->frame;
            page.frames.push_back({frame, QPointF(paddingSide, paddingTop + headerHeight + b->y)});
        }
        const FramePtr footer =
            pageFooter(i + 1, count)->layout(*layoutContext_, BoxConstraints::loose(bodyWidth));
        page.frames.push_back(
            {footer, QPointF(paddingSide, pageHeight - paddingBottom - footerHeight_)});
    }
    return report;
}
