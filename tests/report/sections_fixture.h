#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "models/report_state.h"
#include "report/engine_fixture.h"
#include "report/report_composer.h"
#include "report/report_sections.h"
#include "support/fixtures.h"

// A composition of `state` (kept alive here) with its body height known, as section builders
// see it.
struct SectionsFixture {
    ReportState state;
    std::unique_ptr<ReportComposer> composer;

    SectionsFixture(ReportState s, ReportLang lang)
        : state(std::move(s)),
          composer(std::make_unique<ReportComposer>(testAssets(), state, lang)) {
        composer->measureFooter();
    }

    std::vector<ReportBlock> blocks() const { return buildReportBlocks(*composer); }
    FramePtr layout(const BoxPtr& box, qreal width = ReportComposer::bodyWidth) const {
        return box->layout(composer->layoutContext(), BoxConstraints::loose(width));
    }
};
