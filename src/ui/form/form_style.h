#pragma once

#include <QString>

// The form's look in one style sheet, set on the form panel: inputs, cards, chips, pills, badges
// and the state outlines, keyed by object names and the "formInput", "required" and "variant"
// properties that FormFields and the sections set.
class FormStyle {
public:
    static QString sheet();
};
