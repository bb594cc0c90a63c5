#pragma once

#include <QString>

#include "report/section_kit.h"

// The treatment section's own blocks: the programme-length pill and the initial approach.
class TreatmentBlocks {
public:
    explicit TreatmentBlocks(const SectionKit& kit) : kit_(kit) {}

    // "—" when empty; in Arabic the first number in the text as an Arabic session count.
    QString sessionsLabel() const;
    // The session count in a violet capsule at the start side.
    BoxPtr sessionCountPill() const;
    // "**Name:** text" of the chosen approach, or a bold dash when none is chosen.
    BoxPtr approachParagraph() const;

private:
    SectionKit kit_;
};
