#pragma once

// The report composer: one ReportState and one language in, the laid-out A4 pages out.
//
// The content comes from one function of the sections module (report/report_sections.h):
//
//     std::vector<ReportBlock> buildReportBlocks(const ReportContext& context);
//
// ReportComposer::compose calls it exactly once per composition, after the footer has been
// measured, so bodyHeight() is known. The builder returns the blocks in reading order with their
// nine builder fields set; the composer measures, paginates, shrinks and fills them out, and
// places them on pages. composeReport (compose_report.h) wires both together; the pages are
// painted into a PDF (write_report_pdf.h) or straight into a preview image.
//
// Everything a composition creates lives in its ReportComposer; compositions on different
// threads share only the read-only PdfAssets.

#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "report/composed_report.h"
#include "report/report_block.h"
#include "report/report_context.h"

class ReportComposer : public ReportContext {
public:
    using BlockBuilder = std::function<std::vector<ReportBlock>(const ReportContext&)>;
    // The blocks of one page, in order; they point into the composition's block list.
    using Page = std::vector<ReportBlock*>;

    // With `textCache`, texts shaped by the document's earlier compositions are reused.
    ReportComposer(PdfAssetsPtr assets, const ReportState& state, ReportLang lang,
                   std::shared_ptr<TextLayoutCache> textCache = nullptr);
    ~ReportComposer();

    // Composes the report from the blocks `buildBlocks` returns. Runs once per composer.
    ComposedReport compose(const BlockBuilder& buildBlocks);

    // Layout engine, in the order build runs it.
    BoxPtr pageHeader() const;
    BoxPtr pageFooter(int page, int pages) const;
    std::vector<Page> paginate(std::vector<ReportBlock>& blocks);
    void reflow(Page& page) const;
    qreal pageBottom(const Page& page) const;
    void fitBlock(ReportBlock& block, qreal avail);
    void breathe(std::vector<Page>& pages);

    // For tests of the engine: sets bodyHeight as build does, from the footer's height.
    void measureFooter();

private:
    void measureBlocks(std::vector<ReportBlock>& blocks);
    void measureBlock(ReportBlock& block) const;
    // Moves a block that overflows its page to a new one, with the headings it keeps with.
    void moveToNewPage(ReportBlock& block, std::vector<Page>& pages) const;
    // Cuts a block taller than the body where its page ends; the rest becomes a new block that
    // starts the next page. None when nothing of it fits there or it cannot be cut.
    ReportBlock* continueOnNextPage(ReportBlock& block);
    ComposedReport laidOutPages(const std::vector<Page>& pages) const;
    FramePtr fitLayout(ReportBlock& block, qreal width);

    // Layouts of fit blocks by width: the shrinking tries the same widths again while pages are
    // filled out, and printing uses the one it settled on.
    std::map<std::pair<const ReportBlock*, qreal>, FramePtr> fitFrames_;
    // The continuations of blocks cut across pages; a deque keeps their addresses stable.
    std::deque<ReportBlock> continued_;
    bool built_ = false;
};
