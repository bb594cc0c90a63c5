#pragma once

#include "layout/millimetres.h"
#include "models/band_state.h"
#include "models/content.h"
#include "report/section_kit.h"

// One frequency band: its icon beside the band's name, roles and the practitioner's finding.
class BandBlock {
public:
    static constexpr qreal kIconSize = mm(15);

    explicit BandBlock(const SectionKit& kit) : kit_(kit) {}

    BoxPtr bandBlock(const Band& band, const BandState& finding) const;

private:
    SectionKit kit_;
};
