#pragma once

#include "models/band_state.h"
#include "models/content.h"
#include "report/section_kit.h"

// One frequency band: its icon beside the band's name, roles and the practitioner's finding.
class BandBlock {
public:
    static constexpr qreal kIconSize = 42.51968503937008;  // 15 mm

    explicit BandBlock(const SectionKit& kit) : kit_(kit) {}

    BoxPtr _bandBlock(const Band& band, const BandState& finding) const;

private:
    SectionKit kit_;
};
