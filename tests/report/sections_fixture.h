#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "models/report_state.h"
#include "report/engine_fixture.h"
#include "report/report_pdf.h"
#include "report/report_sections.h"
#include "support/fixtures.h"

// A composition of `state` (kept alive here) with its body height known, as section builders
// see it.
struct SectionsFixture {
    ReportState state;
    std::unique_ptr<ReportPdf> pdf;

    SectionsFixture(ReportState s, ReportLang lang)
        : state(std::move(s)), pdf(std::make_unique<ReportPdf>(testAssets(), state, lang)) {
        pdf->measureFooter();
    }

    std::vector<ReportBlock> blocks() const { return buildReportBlocks(*pdf); }
    FramePtr layout(const BoxPtr& box, qreal width = ReportPdf::bodyW) const {
        return box->layout(pdf->layoutContext(), BoxConstraints::loose(width));
    }
};
