#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>
#include <nlohmann/json.hpp>
#include <optional>

#include "services/local_time_text.h"

// One row of the library index. `id` and `created` never change; `title` and `updated` follow the
// latest write of the report.
struct LibraryEntry {
    QString id;
    // Never empty: "Untitled report" stands in for a blank title.
    QString title;
    // Local time (with its UTC offset pinned); the sort key of the library, newest first.
    QDateTime created;
    QDateTime updated;
    // The report's assessment and recording date ("yyyy-MM-dd") as last stored, to tell
    // reports of one patient apart; empty when not set (or stored before they were indexed).
    QString assessment;
    QString date;

    // {"id","title","created","updated"} with ISO-8601 local times, then "assessment" and
    // "date" when they are set.
    nlohmann::ordered_json toJson() const;
    // None unless the value is an object whose "id" is a string. Missing or blank titles become
    // "Untitled report"; unreadable times fall back to "created", then to `now`.
    static std::optional<LibraryEntry> fromJson(const nlohmann::ordered_json& value,
                                                const QDateTime& now, LocalTimeReader& times);

    bool operator==(const LibraryEntry& o) const {
        return id == o.id && title == o.title && created == o.created && updated == o.updated &&
               assessment == o.assessment && date == o.date;
    }
};

// Orders entries by `created`, newest first; equal times keep their order.
void sortNewestFirst(QVector<LibraryEntry>& entries);
