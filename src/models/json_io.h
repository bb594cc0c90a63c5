#pragma once

#include <QByteArray>
#include <QIODevice>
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

// The UTF-8 form of `text` as a JSON string. Data URLs of images run to megabytes of ASCII, which
// is narrowed in one pass instead of going through a QByteArray copy.
nlohmann::ordered_json toJsonString(const QString& text);

// Writes `value` to `out` exactly as value.dump(-1, ' ', false, error_handler_t::replace) would
// (compact, UTF-8, invalid UTF-8 replaced), without building the whole text in memory: strings
// that need no escaping go out as they are. False when a write was refused or cut short.
bool writeCompactJson(QIODevice& out, const nlohmann::ordered_json& value);
