#pragma once

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// Small bridges between nlohmann::ordered_json and Qt used by the report readers and writers.

// Parses outside JSON (report files, rich summaries): none when the bytes are not JSON or nest
// deeper than any document of ours, so that no later recursive walk can exhaust the stack.
std::optional<nlohmann::ordered_json> readJson(const QByteArray& bytes);

// The member `key` of an object, or nullptr when value is no object or has no such member.
const nlohmann::ordered_json* jsonMember(const nlohmann::ordered_json& value, const char* key);

inline QString fromJsonString(const nlohmann::ordered_json& text) {
    return QString::fromStdString(text.get_ref<const std::string&>());
}

inline nlohmann::ordered_json toJsonString(const QString& text) {
    return text.toStdString();
}
