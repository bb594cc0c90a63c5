#pragma once

#include <QAbstractListModel>
#include <QDate>
#include <QHash>
#include <QStringList>
#include <QVector>
#include <optional>

#include "services/library_entry.h"

class AppModel;
class LibrarySelection;

// The rows of the library list: the stored reports that match the search, newest first, with a
// day heading before the first report of each day. A report row also says whether the report is
// open in a tab, active, unsaved and ticked, read from the application model and the selection
// when the row is painted, so that a change of those needs only a repaint.
class LibraryListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        // Qt::DisplayRole: the heading in capitals, or the report's title.
        HeadingRole = Qt::UserRole + 1,
        IdRole,
        TimeLabelRole,
        // The recording date and assessment, e.g. "16/12/2026 · Follow-up QEEG", or "".
        DetailsRole,
        OpenRole,
        CurrentRole,
        UnsavedRole,
        TickedRole,
        SelectionActiveRole,
    };

    LibraryListModel(const AppModel& model, const LibrarySelection& selection,
                     QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Takes the library's entries after reports were added or removed: the view lays the rows
    // out again at its current scroll position.
    void setEntries(const QVector<LibraryEntry>& entries, const QDate& today);
    // Takes the entries after stored reports changed their titles or dates. The rows keep their
    // places in the view unless the search now shows other reports.
    void updateEntries(const QVector<LibraryEntry>& entries, const QDate& today);
    // Shows the entries whose title contains `query` (trimmed, ignoring case, not accents).
    void setQuery(const QString& query, const QDate& today);
    // Day labels follow the new date.
    void setToday(const QDate& today);

    bool isHeading(int row) const { return rows_[row].heading >= 0; }
    // The report id of a report row.
    QString idAt(int row) const;
    // The report row of `id` among the visible rows, or -1.
    int rowOf(const QString& id) const;
    // The ids of the visible reports, in list order.
    QStringList visibleIds() const;
    int visibleCount() const { return visibleCount_; }
    // The title of the first stored entry with this id, visible or not.
    std::optional<QString> titleOf(const QString& id) const;

private:
    struct Row {
        int entry = -1;    // index into entries_ for a report row
        int heading = -1;  // index into headings_ for a heading row
    };

    void indexEntries();
    QVector<Row> buildRows(const QDate& today, QStringList& headings, int& visible) const;
    // Rows kept in place (repaint only) when they show the same reports as before in
    // `previous`; a new layout otherwise, and always without `previous`.
    void replaceRows(const QDate& today, const QVector<LibraryEntry>* previous);

    const AppModel& model_;
    const LibrarySelection& selection_;
    QVector<LibraryEntry> entries_;
    // Per entry: the title in lower case and the day of its creation, for filtering and headings.
    QVector<QString> lowerTitles_;
    QVector<QDate> days_;
    QString needle_;
    QVector<Row> rows_;
    QStringList headings_;
    int visibleCount_ = 0;
    // Built when first asked for after the rows change.
    mutable QHash<QString, int> rowById_;
};
