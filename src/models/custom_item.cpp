/*
 * Converts a custom list item to and from its stored JSON object. Reading goes through one helper
 * that tolerates missing members, which lets the writer leave empty texts out.
 */
#include "models/custom_item.h"

#include "models/app_error.h"
#include "models/json_io.h"

namespace {

using Json = nlohmann::ordered_json;

// Absent and null both read as an empty string; any other non-text value throws, naming the key.
QString readText(const Json& item, const char* key) {
    const Json* value = jsonMember(item, key);
    if (value == nullptr || value->is_null()) {
        return {};
    }
    if (!value->is_string()) {
        throw AppError(
            QStringLiteral("a custom item's \"%1\" is not text").arg(QString::fromUtf8(key)));
    }
    return fromJsonString(*value);
}

}  // namespace

CustomItem CustomItem::fromJson(const Json& object) {
    CustomItem item;
    item.text = readText(object, "text");
    item.note = readText(object, "note");
    // Only an explicit false unchecks: items from before the tick existed stay chosen.
    const Json* checked = jsonMember(object, "checked");
    // A missing or non-boolean value therefore counts as checked.
    item.checked = !(checked != nullptr && checked->is_boolean() && !checked->get<bool>());
    item.textAr = readText(object, "textAr");
    item.noteAr = readText(object, "noteAr");
    return item;
}

Json CustomItem::toJson() const {
    Json item = Json::object();
    item["text"] = toJsonString(text);
    if (!note.isEmpty()) {
        item["note"] = toJsonString(note);
    }
    // Written even when true, unlike the optional texts around it, which read back as empty when
    // omitted.
    item["checked"] = checked;
    if (!textAr.isEmpty()) {
        item["textAr"] = toJsonString(textAr);
    }
    if (!noteAr.isEmpty()) {
        item["noteAr"] = toJsonString(noteAr);
    }
    return item;
}
