#pragma once

#include <QFuture>
#include <QHash>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "ui/library/library_selection.h"

class AppModel;
class LibraryEmptyState;
class LibraryListModel;
class LibraryListView;
class LibrarySelectionBar;
class QAction;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QToolButton;

// Every stored report, newest first and grouped by day: searched by name, opened in a tab with a
// click, ticked and deleted in batches. It listens only to what it shows: the library's entries,
// and which reports are open, active and unsaved; an edit of a report costs it nothing.
class LibraryPanel : public QWidget {
    Q_OBJECT
public:
    // Deletes stored reports; fails with AppError.
    using DeleteReports = std::function<QFuture<void>(const QSet<QString>&)>;

    explicit LibraryPanel(AppModel* model, QWidget* parent = nullptr);

    // Docked at the workspace's edge: the header offers "Hide reports".
    void setDocked(bool docked);
    // The deletion a confirmed delete runs; the model's deleteFromLibrary unless replaced.
    void setDeleteReports(DeleteReports deleteReports) {
        deleteReports_ = std::move(deleteReports);
    }

    const LibrarySelection& selection() const { return selection_; }
    LibraryListModel* listModel() const { return rows_; }
    LibraryListView* listView() const { return list_; }
    QLineEdit* searchBox() const { return search_; }
    QAction* clearSearchAction() const { return clearSearch_; }
    QLabel* countLabel() const { return count_; }
    QToolButton* selectButton() const { return select_; }
    QToolButton* hideButton() const { return hide_; }
    LibrarySelectionBar* selectionBar() const { return selectionBar_; }
    LibraryEmptyState* emptyState() const { return empty_; }
    // The page under the header: the busy spinner, the empty state or the list.
    QWidget* currentPage() const;

signals:
    void hideRequested();

private:
    QWidget* buildHeader();
    void buildSearch();
    // Reports were added or removed, or the library became ready: the list is laid out anew.
    void showEntries();
    // Stored reports were retitled or redated: their rows stay where they are when the search
    // still shows the same ones.
    void updateEntries();
    void onDocumentsChanged();
    void onDocumentChanged(const QString& id);
    void onQueryChanged(const QString& text);
    void onReportClicked(int row, Qt::KeyboardModifiers modifiers, bool onTickBox);
    void open(const QString& id);
    void showReportMenu(int row, const QPoint& globalPosition);
    void startFollowUp(const QString& id);
    void confirmDelete();
    void deleteTicked(const QStringList& ids);
    void cancelSelection();
    // Header, search box, page and selection bar follow the library, the query and the selection.
    void refreshChrome();
    // Ticks changed: the chrome and the painted rows.
    void refreshSelection();
    void scheduleMidnight();
    QDate today() const;

    AppModel* model_;
    LibrarySelection selection_;
    LibraryListModel* rows_;
    DeleteReports deleteReports_;
    bool docked_ = false;
    bool deleting_ = false;
    // Whether each open document was unsaved when the rows were last painted for it.
    QHash<QString, bool> unsavedShown_;
    // Day headings move on at midnight.
    QTimer midnight_;

    QLabel* count_;
    QToolButton* select_;
    QToolButton* hide_;
    QLineEdit* search_;
    QAction* clearSearch_;
    QStackedWidget* pages_;
    QWidget* busy_;
    LibraryEmptyState* empty_;
    LibraryListView* list_;
    LibrarySelectionBar* selectionBar_;
};
