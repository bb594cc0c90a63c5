#pragma once

#include "models/map_slot.h"
#include "report/section_kit.h"

// One brain-map page: the map's title over the image, as large as the body allows but never
// more than 2.5 times its natural size at 96 pixels per inch.
class MapBlock {
public:
    explicit MapBlock(const SectionKit& kit) : kit_(kit) {}

    // For a slot that holds an image.
    BoxPtr mapBlock(const MapSlot& slot) const;

private:
    SectionKit kit_;
};
