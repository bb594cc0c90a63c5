// Measuring: every block is laid out once at the body width; the frame is kept for printing.
#include "report/report_composer.h"

void ReportComposer::measureFooter() {
    footerHeight_ = heightOf(pageFooter(1, 1));
    bodyHeight_ = pageHeight - paddingTop - paddingBottom - headerHeight - footerHeight_;
}

void ReportComposer::measureBlocks(std::vector<ReportBlock>& blocks) {
    for (ReportBlock& block : blocks) {
        if (!block.fit) {
            measureBlock(block);
        }
    }
}

void ReportComposer::measureBlock(ReportBlock& block) const {
    block.frame = block.child->layout(*layoutContext_, BoxConstraints::tightWidth(bodyWidth));
    block.height = block.frame->height();
}
