#pragma once

#include <vector>

#include "report/report_block.h"
#include "report/section_kit.h"

class ReportContext;

// What the report says and in which order: patient and overview, one page per brain map, band
// and connectivity findings, dashboard (and the progress since a baseline), recommendations with
// summary and benefits, treatment, and the sign-off. Each block carries its spacing and its
// page-flow flags.
class ReportSections {
public:
    explicit ReportSections(const ReportContext& context) : kit_(context) {}

    std::vector<ReportBlock> buildBlocks() const;

private:
    void overview(std::vector<ReportBlock>& blocks) const;
    void brain(std::vector<ReportBlock>& blocks) const;
    void dashboard(std::vector<ReportBlock>& blocks) const;
    void recommendations(std::vector<ReportBlock>& blocks) const;
    void treatment(std::vector<ReportBlock>& blocks) const;

    SectionKit kit_;
};

// The blocks of the report that `context` composes.
std::vector<ReportBlock> buildReportBlocks(const ReportContext& context);
