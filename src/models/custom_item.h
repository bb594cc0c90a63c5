#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include "models/item_uid.h"

// An entry the practitioner added to one of the catalogue lists. For recommendations `text` is
// the title and `note` the body.
struct CustomItem {
    QString text;
    QString note;
    bool checked = true;
    QString textAr;
    QString noteAr;
    // Identity while the program runs; not stored, not compared.
    quint64 uid = newItemUid();

    // Throws AppError when a text member holds something other than text.
    static CustomItem fromJson(const nlohmann::ordered_json& object);
    nlohmann::ordered_json toJson() const;

    bool operator==(const CustomItem& o) const {
        return text == o.text && note == o.note && checked == o.checked && textAr == o.textAr &&
               noteAr == o.noteAr;
    }
    bool operator!=(const CustomItem& o) const { return !(*this == o); }
};
