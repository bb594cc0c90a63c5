#pragma once

#include <QString>

// A field of the report that holds characters no face of the report has: the field as the form
// names it and those characters, each once, in the order they first appear.
struct UnprintableField {
    QString field;
    QString characters;

    bool operator==(const UnprintableField& o) const {
        return field == o.field && characters == o.characters;
    }
    bool operator!=(const UnprintableField& o) const { return !(*this == o); }
};
