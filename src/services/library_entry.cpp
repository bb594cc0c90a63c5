/*
 * Turns library rows into JSON objects and back, and sorts them. Reading is lenient: a row without
 * a text id is rejected, while other bad members get a fallback, so one damaged value does not
 * cost the whole entry. Times pass through the caller's LocalTimeReader, so the rows of a batch
 * can share its day cache.
 */
#include "services/library_entry.h"

#include <algorithm>

namespace {

const QString kUntitled = QStringLiteral("Untitled report");

QString jsonText(const nlohmann::ordered_json& value) {
    // get_ref throws when the value is no string, so callers check is_string() first.
    return QString::fromStdString(value.get_ref<const std::string&>());
}

// A text member, or "" when it is missing or no text.
QString textMember(const nlohmann::ordered_json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? jsonText(*it).trimmed() : QString();
}

// The member's value converted to text, as an ISO-8601 local time.
std::optional<QDateTime> timeMember(const nlohmann::ordered_json& object, const char* key,
                                    LocalTimeReader& times) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return std::nullopt;
    }
    // A value of another type is read through its JSON text: null becomes "null", which is no
    // date-time, so the result is none rather than an exception.
    const QString text = it->is_string() ? jsonText(*it) : QString::fromStdString(it->dump());
    return times.read(text);
}

}  // namespace

nlohmann::ordered_json LibraryEntry::toJson() const {
    nlohmann::ordered_json row{{"id", id.toStdString()},
                               {"title", title.toStdString()},
                               {"created", localTimeUtf8(created)},
                               {"updated", localTimeUtf8(updated)}};
    if (!assessment.isEmpty()) {
        row["assessment"] = assessment.toStdString();
    }
    if (!date.isEmpty()) {
        row["date"] = date.toStdString();
    }
    return row;
}

std::optional<LibraryEntry> LibraryEntry::fromJson(const nlohmann::ordered_json& value,
                                                   const QDateTime& now, LocalTimeReader& times) {
    if (!value.is_object()) {
        return std::nullopt;
    }
    const auto id = value.find("id");
    if (id == value.end() || !id->is_string()) {
        return std::nullopt;
    }
    LibraryEntry entry;
    entry.id = jsonText(*id);
    const auto title = value.find("title");
    entry.title =
        title != value.end() && title->is_string() ? jsonText(*title).trimmed() : QString();
    if (entry.title.isEmpty()) {
        entry.title = kUntitled;
    }
    const std::optional<QDateTime> created = timeMember(value, "created", times);
    entry.created = created.value_or(now);
    // Falls back to the value just settled for created, so created must be set first.
    entry.updated = timeMember(value, "updated", times).value_or(entry.created);
    entry.assessment = textMember(value, "assessment");
    entry.date = textMember(value, "date");
    return entry;
}

void sortNewestFirst(QVector<LibraryEntry>& entries) {
    QVector<std::pair<qint64, int>> keys;
    keys.reserve(entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        // The instant is computed once per entry instead of in every comparison. Created times
        // 100, 300, 300 give the keys (100,0), (300,1), (300,2), which sort to the positions 1, 2,
        // 0.
        keys.append({entries[i].created.toMSecsSinceEpoch(), i});
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    QVector<LibraryEntry> sorted;
    sorted.reserve(entries.size());
    for (const auto& key : keys) {
        // Each position occurs once in keys, so no entry is moved from twice.
        sorted.append(std::move(entries[key.second]));
    }
    entries = std::move(sorted);
}
