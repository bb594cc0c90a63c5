// Measuring: every block is laid out once at the body width; the frame is kept for printing.
#include "report/report_pdf.h"

qreal ReportPdf::_measure(const BoxPtr& box, qreal width) const {
    return box->layout(*mctx_, BoxConstraints::loose(width))->height();
}

void ReportPdf::_measureFooter() {
    footH_ = _measure(_footer(1, 1));
    bodyH_ = pageH - padTop - padBottom - headH - footH_;
}

void ReportPdf::_measureBlocks(std::vector<Blk>& blocks) {
    for (Blk& block : blocks) {
        if (!block.fit) {
            _measureBlock(block);
        }
    }
}

void ReportPdf::_measureBlock(Blk& block) const {
    block.frame = block.child->layout(*mctx_, BoxConstraints::tightWidth(bodyW));
    block.height = block.frame->height();
}
