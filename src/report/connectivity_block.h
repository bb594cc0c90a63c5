#pragma once

#include "models/band_state.h"
#include "models/content.h"
#include "report/section_kit.h"

// One connectivity kind: title, what it measures and the finding, set off by an accent rule on
// the start side.
class ConnectivityBlock {
public:
    explicit ConnectivityBlock(const SectionKit& kit) : kit_(kit) {}

    BoxPtr connectivityBlock(const Connectivity& kind, const BandState& finding) const;

private:
    SectionKit kit_;
};
