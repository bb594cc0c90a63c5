#pragma once

#include <QString>
#include <optional>

#include "models/item_uid.h"
#include "models/map_image.h"

// One brain-map position of the report: its printed label and the picked image, if any.
struct MapSlot {
    QString label;
    // File name of the picked image, "" when none.
    QString name;
    std::optional<MapImage> image;
    // Identity while the program runs; not stored, not compared.
    quint64 uid = newItemUid();

    bool operator==(const MapSlot& o) const {
        return label == o.label && name == o.name && image == o.image;
    }
    bool operator!=(const MapSlot& o) const { return !(*this == o); }
};
