#pragma once

#include <memory>
#include <vector>

#include "layout/sized_box.h"
#include "models/report_state.h"
#include "report/report_block.h"
#include "report/report_composer.h"
#include "support/test_assets.h"

// A composition with its footer measured, ready for the engine's phases.
struct EngineFixture {
    ReportState state = ReportState::blank();
    std::unique_ptr<ReportComposer> composer;

    explicit EngineFixture(ReportLang lang = ReportLang::en)
        : composer(std::make_unique<ReportComposer>(testAssets(), state, lang)) {
        composer->measureFooter();
    }
};

// A block of a fixed height, measured as the engine measures blocks.
inline ReportBlock fixedBlock(const ReportContext& context, qreal height, qreal before = 0,
                              qreal after = 0) {
    ReportBlock b;
    b.child = std::make_shared<SizedBox>(std::nullopt, height);
    b.before = before;
    b.after = after;
    b.height = context.heightOf(b.child);
    return b;
}
