// Measuring: every block is laid out once at the body width; the frame is kept for printing.
#include "report/report_pdf.h"

qreal ReportPdf::heightOf(const BoxPtr& box, qreal width) const {
    return box->layout(*layoutContext_, BoxConstraints::loose(width))->height();
}

void ReportPdf::measureFooter() {
    footH_ = heightOf(pageFooter(1, 1));
    bodyH_ = pageH - padTop - padBottom - headH - footH_;
}

void ReportPdf::measureBlocks(std::vector<ReportBlock>& blocks) {
    for (ReportBlock& block : blocks) {
        if (!block.fit) {
            measureBlock(block);
        }
    }
}

void ReportPdf::measureBlock(ReportBlock& block) const {
    block.frame = block.child->layout(*layoutContext_, BoxConstraints::tightWidth(bodyW));
    block.height = block.frame->height();
}
