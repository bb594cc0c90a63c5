#pragma once

#include <QString>

// One piece of input a complete report still lacks: the form section and what is missing there.
struct MissingField {
    QString section;
    QString label;

    bool operator==(const MissingField& o) const {
        return section == o.section && label == o.label;
    }
    bool operator!=(const MissingField& o) const { return !(*this == o); }
};
