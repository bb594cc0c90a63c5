#include "services/library_entry.h"

#include "services/local_time_text.h"

namespace {

const QString kUntitled = QStringLiteral("Untitled report");

QString jsonText(const nlohmann::ordered_json& value) {
    return QString::fromStdString(value.get_ref<const std::string&>());
}

// The member's value converted to text, as an ISO-8601 local time.
std::optional<QDateTime> timeMember(const nlohmann::ordered_json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return std::nullopt;
    }
    const QString text = it->is_string() ? jsonText(*it) : QString::fromStdString(it->dump());
    return parseLocalTime(text);
}

}  // namespace

nlohmann::ordered_json LibraryEntry::toJson() const {
    return nlohmann::ordered_json{{"id", id.toStdString()},
                                  {"title", title.toStdString()},
                                  {"created", localTimeText(created).toStdString()},
                                  {"updated", localTimeText(updated).toStdString()}};
}

std::optional<LibraryEntry> LibraryEntry::fromJson(const nlohmann::ordered_json& value,
                                                   const QDateTime& now) {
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
    const std::optional<QDateTime> created = timeMember(value, "created");
    entry.created = created.value_or(now);
    entry.updated = timeMember(value, "updated").value_or(entry.created);
    return entry;
}
