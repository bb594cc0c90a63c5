/*
 * Lays out a header, a search box, one of three pages and a selection bar, and turns clicks there
 * into calls on the application model. Library signals lead to showEntries or updateEntries, which
 * refill the row model and then call refreshChrome; the order matters, because refreshChrome reads
 * the visible count from the rows. Ticks live in one LibrarySelection shared with the row model,
 * and since nothing here is connected to it, a handler that changes ticks calls refreshSelection
 * itself. Opening, follow-ups and deletion run as futures whose failures come back as toasts.
 */
#include "ui/library/library_panel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_model.h"
#include "models/app_error.h"
#include "services/report_library.h"
#include "ui/library/delete_reports_dialog.h"
#include "ui/library/library_empty_state.h"
#include "ui/library/library_icons.h"
#include "ui/library/library_list_model.h"
#include "ui/library/library_list_view.h"
#include "ui/library/library_row_delegate.h"
#include "ui/library/library_selection_bar.h"
#include "ui/progress_ring.h"
#include "ui/toast_host.h"
#include "ui/tokens.h"

namespace {

// The search box appears once the list is longer than this.
constexpr int kEntriesWithoutSearch = 6;

QString panelStyleSheet() {
    QString sheet = QStringLiteral(R"(
QLabel#libraryTitle { font-weight: 600; font-size: 15px; color: @ink; }
QLabel#libraryCount { font-size: 13px; color: @mutedLight; }
QToolButton#selectReports, QToolButton#hideReports {
    background: transparent; border: none; border-radius: 8px; padding: 4px;
}
QToolButton#selectReports:hover, QToolButton#hideReports:hover { background: #EFEAFB; }
QLineEdit#librarySearch {
    background: @inputFill; border: 1.2px solid @divider; border-radius: 12px;
    padding: 6px 6px; font-size: 13px; color: @ink;
    selection-background-color: @accent; selection-color: white;
}
QLineEdit#librarySearch:focus { border: 2px solid @accent; }
QWidget#librarySelectionBar { background: @card; border-top: 1px solid @divider; }
QPushButton#deleteSelected {
    background: @error; color: white; border: none; font-weight: 600; padding: 7px 12px;
}
QPushButton#deleteSelected:hover { background: #E63B31; }
QPushButton#deleteSelected:disabled { background: #FFC7C3; }
)");
    // No token here is the beginning of another, so the order of replacement does not matter. A
    // token such as "@muted" would have to come after "@mutedLight", or it would eat the front of
    // the longer name.
    const std::pair<const char*, QRgb> colors[] = {
        {"@inputFill", tokens::kInputFill},
        {"@mutedLight", tokens::kMutedLight},
        {"@divider", tokens::kDivider},
        {"@accent", tokens::kAccent},
        {"@error", tokens::kError},
        {"@card", tokens::kCard},
        {"@ink", tokens::kInk},
    };
    for (const auto& [token, rgb] : colors) {
        sheet.replace(QLatin1String(token), tokens::css(rgb));
    }
    return sheet;
}

// The name must match a selector in panelStyleSheet, or the button keeps its default look. It is
// created without a parent and gets one when buildHeader adds it to the header's layout.
QToolButton* iconButton(const QString& name, const QString& tip, const QIcon& icon) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setIcon(icon);
    button->setIconSize(QSize(18, 18));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// An AppError gives its own message; for other exceptions the cast yields null and what() is read
// as UTF-8.
QString errorText(const std::exception& error) {
    if (const auto* appError = dynamic_cast<const AppError*>(&error)) {
        return appError->message();
    }
    return QString::fromUtf8(error.what());
}

}  // namespace

// The row model keeps a reference to selection_, which is declared before rows_ in the class and
// so is already constructed here.
LibraryPanel::LibraryPanel(AppModel* model, QWidget* parent)
    : QWidget(parent),
      model_(model),
      rows_(new LibraryListModel(*model, selection_, this)),
      deleteReports_([model](const QSet<QString>& ids) { return model->deleteFromLibrary(ids); }),
      count_(new QLabel),
      select_(iconButton(QStringLiteral("selectReports"), QStringLiteral("Select reports"),
                         LibraryIcons::select(QColor::fromRgba(tokens::kMuted)))),
      hide_(iconButton(QStringLiteral("hideReports"), QStringLiteral("Hide reports"),
                       LibraryIcons::hide(QColor::fromRgba(tokens::kMuted)))),
      search_(new QLineEdit),
      clearSearch_(nullptr),
      pages_(new QStackedWidget),
      busy_(new QWidget),
      empty_(new LibraryEmptyState),
      list_(new LibraryListView),
      selectionBar_(new LibrarySelectionBar) {
    setObjectName(QStringLiteral("libraryPanel"));
    setStyleSheet(panelStyleSheet());
    // Sets clearSearch_, which is null until then and which refreshChrome dereferences, so this
    // has to come before the first showEntries.
    buildSearch();

    auto* spinnerLayout = new QVBoxLayout(busy_);
    spinnerLayout->addWidget(new ProgressRing(22), 0, Qt::AlignCenter);
    list_->setModel(rows_);
    list_->setItemDelegate(new LibraryRowDelegate(list_));
    pages_->addWidget(busy_);
    pages_->addWidget(empty_);
    pages_->addWidget(list_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());
    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(12, 2, 12, 8);
    searchRow->addWidget(search_);
    column->addLayout(searchRow);
    column->addWidget(pages_, 1);
    column->addWidget(selectionBar_);

    connect(model_, &AppModel::libraryReady, this, &LibraryPanel::showEntries);
    connect(model_, &AppModel::libraryEntriesAdded, this, &LibraryPanel::showEntries);
    connect(model_, &AppModel::libraryEntriesRemoved, this, &LibraryPanel::showEntries);
    connect(model_, &AppModel::libraryEntriesChanged, this, &LibraryPanel::updateEntries);
    connect(model_, &AppModel::documentsChanged, this, &LibraryPanel::onDocumentsChanged);
    connect(model_, &AppModel::documentChanged, this, &LibraryPanel::onDocumentChanged);
    connect(search_, &QLineEdit::textChanged, this, &LibraryPanel::onQueryChanged);
    connect(list_, &LibraryListView::reportClicked, this, &LibraryPanel::onReportClicked);
    connect(list_, &LibraryListView::reportMenuRequested, this, &LibraryPanel::showReportMenu);
    connect(select_, &QToolButton::clicked, this, [this] {
        selection_.startSelecting();
        refreshSelection();
    });
    connect(hide_, &QToolButton::clicked, this, &LibraryPanel::hideRequested);
    connect(selectionBar_, &LibrarySelectionBar::cancelRequested, this,
            &LibraryPanel::cancelSelection);
    connect(selectionBar_, &LibrarySelectionBar::deleteRequested, this,
            &LibraryPanel::confirmDelete);

    midnight_.setSingleShot(true);
    connect(&midnight_, &QTimer::timeout, this, [this] {
        rows_->setToday(today());
        scheduleMidnight();
    });
    scheduleMidnight();
    // The model may already hold documents and entries announced before the connections above were
    // made, so both are read once by hand.
    onDocumentsChanged();
    showEntries();
}

QWidget* LibraryPanel::buildHeader() {
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 12, 8, 8);
    row->setSpacing(8);
    auto* title = new QLabel(QStringLiteral("Reports"));
    title->setObjectName(QStringLiteral("libraryTitle"));
    count_->setObjectName(QStringLiteral("libraryCount"));
    row->addWidget(title);
    row->addWidget(count_);
    row->addStretch();
    row->addWidget(select_);
    row->addWidget(hide_);
    return header;
}

// The clear action only empties the box; the resulting textChanged signal runs onQueryChanged, so
// clearing takes the same path as typing.
void LibraryPanel::buildSearch() {
    search_->setObjectName(QStringLiteral("librarySearch"));
    search_->setPlaceholderText(QStringLiteral("Search by name"));
    search_->addAction(LibraryIcons::search(QColor::fromRgba(tokens::kMutedLight)),
                       QLineEdit::LeadingPosition);
    clearSearch_ = search_->addAction(LibraryIcons::clear(QColor::fromRgba(tokens::kMuted)),
                                      QLineEdit::TrailingPosition);
    clearSearch_->setToolTip(QStringLiteral("Clear search"));
    connect(clearSearch_, &QAction::triggered, search_, &QLineEdit::clear);
}

QWidget* LibraryPanel::currentPage() const {
    return pages_->currentWidget();
}

// docked_ starts as false, so "Hide reports" stays hidden until this is called with true.
void LibraryPanel::setDocked(bool docked) {
    docked_ = docked;
    refreshChrome();
}

// The date comes from the model's clock, the same one that scheduleMidnight measures against, so
// labels and timer agree on when the day changes.
QDate LibraryPanel::today() const {
    return model_->clock().now().date();
}

// Arms the single-shot timer for the next change of day; its handler arms it again. At 23:59:30
// the wait is 30,000 + 1,000 = 31,000 ms. The upper bound is 24 hours and one second, so on a
// longer day, as when clocks go back, the timer fires early, sets the same date again and is armed
// for the rest.
void LibraryPanel::scheduleMidnight() {
    const QDateTime now = model_->clock().now();
    const QDateTime midnight(now.date().addDays(1), QTime(0, 0));
    // A second late, so that the clock reads the new day.
    midnight_.start(int(std::clamp<qint64>(now.msecsTo(midnight) + 1000, 1000, 86'401'000)));
}

void LibraryPanel::showEntries() {
    rows_->setEntries(model_->library().entries(), today());
    refreshChrome();
}

void LibraryPanel::updateEntries() {
    rows_->updateEntries(model_->library().entries(), today());
    refreshChrome();
}

void LibraryPanel::onDocumentsChanged() {
    // Starting from an empty map drops documents that have been closed. The repaint below is
    // unconditional, because which reports are open or active may have changed even when no
    // unsaved flag did.
    unsavedShown_.clear();
    for (const auto& doc : model_->docs()) {
        unsavedShown_.insert(doc->id, doc->dirty);
    }
    list_->viewport()->update();
}

// Typing a patient name retitles the open document on every keystroke; the list shows stored
// titles, so only a change of the unsaved flag needs a repaint.
void LibraryPanel::onDocumentChanged(const QString& id) {
    const auto doc = model_->findDoc(id);
    // A document that is no longer found counts as saved.
    const bool unsaved = doc && doc->dirty;
    const auto shown = unsavedShown_.constFind(id);
    if (shown != unsavedShown_.constEnd() && *shown == unsaved) {
        return;
    }
    unsavedShown_.insert(id, unsaved);
    list_->viewport()->update();
}

void LibraryPanel::onQueryChanged(const QString& text) {
    rows_->setQuery(text, today());
    // The old scroll offset belongs to the previous result, so a new query starts at its first
    // row.
    list_->scrollToTop();
    refreshChrome();
}

// The cases are tried in order. The tick box wins over any modifier; Shift extends from the
// anchor, even with Control held; a plain click opens the report only while no selection is
// active. Shift without an anchor is treated as if Shift were not held, so it opens or toggles
// like any other click.
void LibraryPanel::onReportClicked(int row, Qt::KeyboardModifiers modifiers, bool onTickBox) {
    const QString id = rows_->idAt(row);
    // Command on macOS arrives as Control, Control as Meta.
    const bool toggleKey = modifiers & (Qt::ControlModifier | Qt::MetaModifier);
    if (onTickBox) {
        selection_.toggle(id);
    } else if ((modifiers & Qt::ShiftModifier) && selection_.anchor()) {
        // The range runs over the visible ids in list order, so reports hidden by the search are
        // not part of what is passed.
        selection_.tickRange(*selection_.anchor(), id, rows_->visibleIds());
    } else if (!toggleKey && !selection_.isActive()) {
        // Opening changes no ticks, so it returns before refreshSelection.
        open(id);
        return;
    } else {
        selection_.toggle(id);
    }
    refreshSelection();
}

void LibraryPanel::open(const QString& id) {
    // The title is taken now, because the entry may be gone from the rows by the time a failure
    // arrives. An unknown id leaves the quotes in the message empty.
    const QString title = rows_->titleOf(id).value_or(QString());
    const auto fail = [this, title](const QString& message) {
        // Both values go into one arg call, which fills the places in a single pass; with chained
        // calls, a title containing "%2" would have the error text put into it.
        showToast(this, QStringLiteral("\"%1\" could not be opened: %2").arg(title, message),
                  ToastKind::error);
    };
    // With the panel as context, the handler runs in the panel's thread and is not called once the
    // panel is destroyed.
    model_->openFromLibrary(id).onFailed(
        this, [fail](const std::exception& error) { fail(errorText(error)); });
}

void LibraryPanel::showReportMenu(int row, const QPoint& globalPosition) {
    // The menu actions keep the id and not the row: popup returns at once, and rows may shift
    // while the menu is open.
    const QString id = rows_->idAt(row);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("libraryRowMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu->addAction(QStringLiteral("Open")), &QAction::triggered, this,
            [this, id] { open(id); });
    connect(menu->addAction(QStringLiteral("New follow-up report")), &QAction::triggered, this,
            [this, id] { startFollowUp(id); });
    menu->popup(globalPosition);
}

void LibraryPanel::startFollowUp(const QString& id) {
    const QString title = rows_->titleOf(id).value_or(QString());
    model_->newFollowUp(id).onFailed(this, [this, title](const std::exception& error) {
        showToast(this,
                  QStringLiteral("A follow-up of \"%1\" could not be started: %2")
                      .arg(title, errorText(error)),
                  ToastKind::error);
    });
}

// Takes a snapshot of the ticked ids, and that same list is deleted on acceptance, whatever is
// ticked later. Ticks survive a change of query, so it can include reports the search hides;
// titleOf finds those too. While a deletion is running, a further request is ignored.
void LibraryPanel::confirmDelete() {
    const QStringList ids = selection_.ids();
    if (ids.isEmpty() || deleting_) {
        return;
    }
    QStringList titles;
    for (const QString& id : ids) {
        if (const auto title = rows_->titleOf(id)) {
            titles.append(*title);
        }
    }
    // The count is passed separately because ids without a stored title are skipped above, so
    // there can be fewer titles than reports.
    auto* dialog = new DeleteReportsDialog(int(ids.size()), titles, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, ids] { deleteTicked(ids); });
    dialog->open();
}

void LibraryPanel::deleteTicked(const QStringList& ids) {
    // Set before refreshChrome, which hands the flag to the selection bar. Both outcomes below
    // must reset it, or confirmDelete would go on returning early.
    deleting_ = true;
    refreshChrome();
    const int count = int(ids.size());
    // A failed deletion skips the first handler and goes to onFailed, so a single outcome is
    // reported.
    deleteReports_(QSet<QString>(ids.cbegin(), ids.cend()))
        .then(this,
              [this, count] {
                  deleting_ = false;
                  selection_.clear();
                  refreshSelection();
                  showToast(this, count == 1 ? QStringLiteral("Report deleted")
                                             : QStringLiteral("%1 reports deleted").arg(count));
              })
        .onFailed(this, [this, ids](const std::exception& error) {
            deleting_ = false;
            // The reports that were deleted leave the selection; those still listed stay ticked.
            for (const QString& id : ids) {
                // A deletion can fail part way: if one of three ticked reports is gone from the
                // library, two stay ticked for another try. The check for a tick is needed because
                // toggle would otherwise tick an id that was unticked in the meantime.
                if (selection_.contains(id) && !model_->library().entry(id)) {
                    selection_.toggle(id);
                }
            }
            refreshSelection();
            showToast(this, QStringLiteral("Delete failed: ") + errorText(error), ToastKind::error);
        });
}

void LibraryPanel::cancelSelection() {
    selection_.clear();
    refreshSelection();
}

void LibraryPanel::refreshSelection() {
    refreshChrome();
    list_->viewport()->update();
}

// Derives the visibility of header buttons, search box, page and selection bar afresh from the
// current state, so it can be called after any change, provided the rows are up to date. The
// header shows the number of stored reports, not of matches. With 6 entries and no query the
// search box is hidden; with 7 it shows.
void LibraryPanel::refreshChrome() {
    const ReportLibrary& library = model_->library();
    const int entries = int(library.entries().size());
    const int visible = rows_->visibleCount();
    count_->setText(entries > 0 ? QString::number(entries) : QString());
    select_->setVisible(!selection_.isActive() && visible > 0);
    hide_->setVisible(docked_);
    // Kept while a search is in force, so that it can always be cleared.
    search_->setVisible(entries > kEntriesWithoutSearch || !search_->text().isEmpty());
    clearSearch_->setVisible(!search_->text().isEmpty());
    // Readiness is tested first, so a library still loading shows the spinner and not the empty
    // state.
    if (!library.isReady()) {
        pages_->setCurrentWidget(busy_);
    } else if (visible == 0) {
        // The empty state gets the query and whether the library has an error, so that it can tell
        // no matches, no reports and a failed load apart.
        empty_->showFor(search_->text().trimmed(), library.error().has_value());
        pages_->setCurrentWidget(empty_);
    } else {
        pages_->setCurrentWidget(list_);
    }
    selectionBar_->setVisible(selection_.isActive());
    selectionBar_->showCount(selection_.size(), deleting_);
}
