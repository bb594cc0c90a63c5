#pragma once

#include <vector>

#include "report/blk.h"
#include "report/section_kit.h"

class ReportPdf;

// What the report says and in which order: patient and overview, one page per brain map, band
// and connectivity findings, dashboard, recommendations with summary and benefits, treatment, and
// the sign-off. Each block carries its spacing and its page-flow flags.
class ReportSections {
public:
    explicit ReportSections(const ReportPdf& pdf) : kit_(pdf) {}

    std::vector<Blk> _buildBlocks() const;

private:
    void overview(std::vector<Blk>& blocks) const;
    void brain(std::vector<Blk>& blocks) const;
    void dashboard(std::vector<Blk>& blocks) const;
    void recommendations(std::vector<Blk>& blocks) const;
    void treatment(std::vector<Blk>& blocks) const;

    SectionKit kit_;
};

// The blocks of the report that `pdf` composes.
std::vector<Blk> buildReportBlocks(const ReportPdf& pdf);
