/*
 * Presents the library's entries as a flat list in which day headings are rows of their own.
 * Entries, search text and day feed buildRows, and replaceRows then decides between a repaint and
 * a full reset. Rows hold indexes into entries_ and headings_, so these must change together.
 * Open, current, unsaved and ticked states are read live from the model and the selection, and a
 * change there needs its own repaint.
 */
#include "ui/library/library_list_model.h"

#include <algorithm>

#include "app/app_model.h"
#include "models/recording_label.h"
#include "ui/library/library_dates.h"
#include "ui/library/library_selection.h"

LibraryListModel::LibraryListModel(const AppModel& model, const LibrarySelection& selection,
                                   QObject* parent)
    : QAbstractListModel(parent), model_(model), selection_(selection) {}

int LibraryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant LibraryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) {
        return {};
    }
    const Row& row = rows_[index.row()];
    // A row is either a heading or an entry, and the unused index is -1. Past this block row.entry
    // is a valid index.
    if (row.heading >= 0) {
        switch (role) {
            case Qt::DisplayRole:
                return headings_[row.heading];
            case HeadingRole:
                return true;
            default:
                return {};
        }
    }
    const LibraryEntry& entry = entries_[row.entry];
    switch (role) {
        case Qt::DisplayRole:
            return entry.title;
        case HeadingRole:
            return false;
        case IdRole:
            return entry.id;
        case TimeLabelRole:
            return LibraryDates::timeLabel(entry.created.time());
        case DetailsRole:
            return RecordingLabel::dateAndAssessment(entry.date, entry.assessment);
        case OpenRole:
            return model_.findDoc(entry.id) != nullptr;
        case CurrentRole:
            return model_.activeDoc().id == entry.id;
        case UnsavedRole: {
            const auto doc = model_.findDoc(entry.id);
            return doc && doc->dirty;
        }
        case TickedRole:
            return selection_.contains(entry.id);
        case SelectionActiveRole:
            return selection_.isActive();
        default:
            return {};
    }
}

void LibraryListModel::setEntries(const QVector<LibraryEntry>& entries, const QDate& today) {
    entries_ = entries;
    // Must run before replaceRows, since buildRows reads the lowered titles and days by entry
    // index.
    indexEntries();
    // Without a previous list to compare with, the model always resets.
    replaceRows(today, nullptr);
}

void LibraryListModel::updateEntries(const QVector<LibraryEntry>& entries, const QDate& today) {
    // Taken before the assignment, because rows_ still holds indexes into the old list and
    // replaceRows looks up their ids there.
    const QVector<LibraryEntry> previous = entries_;
    // Implicitly shared: the copy costs nothing and stays valid while the library changes its own.
    entries_ = entries;
    indexEntries();
    replaceRows(today, &previous);
}

void LibraryListModel::setQuery(const QString& query, const QDate& today) {
    // " Anna " and "anna" give the same needle, so added spaces or a change of case cause no
    // reset.
    const QString needle = query.trimmed().toLower();
    if (needle == needle_) {
        return;
    }
    needle_ = needle;
    replaceRows(today, nullptr);
}

void LibraryListModel::setToday(const QDate& today) {
    // The entries are unchanged, so they serve as their own previous list. When "Today" merely
    // becomes "Yesterday" the rows are repainted; if a group splits, the model resets.
    replaceRows(today, &entries_);
}

QString LibraryListModel::idAt(int row) const {
    // `row` must be in range; there is no check. A heading gives an empty id.
    const Row& r = rows_[row];
    return r.entry >= 0 ? entries_[r.entry].id : QString();
}

int LibraryListModel::rowOf(const QString& id) const {
    // The map is built on the first lookup after a reset, so resets without lookups do not pay for
    // it.
    if (rowById_.isEmpty() && visibleCount_ > 0) {
        rowById_.reserve(visibleCount_);
        // Goes from the bottom up, so for a repeated id the topmost row is inserted last and
        // stays.
        for (int row = int(rows_.size()) - 1; row >= 0; --row) {
            if (rows_[row].entry >= 0) {
                rowById_.insert(entries_[rows_[row].entry].id, row);  // the first one wins
            }
        }
    }
    return rowById_.value(id, -1);
}

QStringList LibraryListModel::visibleIds() const {
    QStringList ids;
    ids.reserve(visibleCount_);
    for (const Row& row : rows_) {
        if (row.entry >= 0) {
            ids.append(entries_[row.entry].id);
        }
    }
    return ids;
}

std::optional<QString> LibraryListModel::titleOf(const QString& id) const {
    // Searches every entry, including those the current query hides.
    for (const LibraryEntry& entry : entries_) {
        if (entry.id == id) {
            return entry.title;
        }
    }
    return std::nullopt;
}

void LibraryListModel::indexEntries() {
    const int count = int(entries_.size());
    lowerTitles_.resize(count);
    days_.resize(count);
    for (int i = 0; i < count; ++i) {
        lowerTitles_[i] = entries_[i].title.toLower();
        days_[i] = entries_[i].created.date();
    }
}

QVector<LibraryListModel::Row> LibraryListModel::buildRows(const QDate& today,
                                                           QStringList& headings,
                                                           int& visible) const {
    QVector<Row> rows;
    rows.reserve(needle_.isEmpty() ? entries_.size() + 64 : 256);
    QDate lastDay;
    QString lastLabel;
    visible = 0;
    for (int i = 0; i < entries_.size(); ++i) {
        if (!needle_.isEmpty() && !lowerTitles_[i].contains(needle_)) {
            continue;
        }
        // Days of one label are adjacent (newest first), so labels change only with the day.
        if (days_[i] != lastDay || visible == 0) {
            // Two different days can share a label: today and a later date are both "Today" and
            // get one heading. The check for the first visible entry gives it a heading even when
            // its date is null and so equals the initial lastDay.
            lastDay = days_[i];
            const QString label = LibraryDates::dayLabel(lastDay, today);
            if (label != lastLabel || visible == 0) {
                lastLabel = label;
                headings.append(label.toUpper());
                rows.append(Row{-1, int(headings.size()) - 1});
            }
        }
        rows.append(Row{i, -1});
        ++visible;
    }
    return rows;
}

void LibraryListModel::replaceRows(const QDate& today, const QVector<LibraryEntry>* previous) {
    QStringList headings;
    int visible = 0;
    QVector<Row> rows = buildRows(today, headings, visible);
    const auto sameRow = [&](const Row& now, const Row& before) {
        // A heading matches a heading whatever its words; a heading against an entry means the
        // layout has changed.
        if (now.entry < 0 || before.entry < 0) {
            return now.entry == before.entry;
        }
        // Ids are compared, not indexes: a new report hidden by the query shifts the indexes while
        // the visible rows stay the same.
        return entries_[now.entry].id == (*previous)[before.entry].id;
    };
    const bool sameShape = previous && rows.size() == rows_.size() &&
                           std::equal(rows.cbegin(), rows.cend(), rows_.cbegin(), sameRow);
    // rowById_ and visibleCount_ remain valid here, as each row keeps its id. The new rows are
    // still stored, since their indexes may have moved.
    if (sameShape) {
        // Titles, times or heading words changed in place: a repaint, no new layout.
        rows_ = std::move(rows);
        headings_ = std::move(headings);
        if (!rows_.isEmpty()) {
            emit dataChanged(index(0), index(int(rows_.size()) - 1));
        }
        return;
    }
    beginResetModel();
    rows_ = std::move(rows);
    headings_ = std::move(headings);
    visibleCount_ = visible;
    // Emptied so that the next rowOf rebuilds it from the new rows.
    rowById_.clear();
    endResetModel();
}
