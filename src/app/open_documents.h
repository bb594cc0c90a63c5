#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

#include "app/report_doc.h"
#include "models/clinic_profile.h"
#include "models/report_state.h"
#include "services/clock.h"

class QUndoStack;

// The open documents, one per tab in tab order, the active one, and each one's undo history;
// never empty. Every change of a report passes through edit(), which records it as a step.
// Lives on the GUI thread.
class OpenDocuments : public QObject {
    Q_OBJECT

public:
    // A change of one report, applied in place.
    using ReportChange = std::function<void(ReportState&)>;
    // Steps each document's undo history keeps.
    static constexpr int kUndoSteps = 200;

    // Starts with one blank "Untitled report" document; `clock` gives creation times.
    explicit OpenDocuments(Clock clock, QObject* parent = nullptr);

    const QVector<std::shared_ptr<ReportDoc>>& docs() const { return docs_; }
    int active() const { return active_; }
    const std::shared_ptr<ReportDoc>& activeDoc() const { return docs_[active_]; }
    // The open document with this report id, or null.
    std::shared_ptr<ReportDoc> find(const QString& id) const;

    // Applies `change` to the open document with this id, records the step in its history, marks
    // it edited and retitles it, then emits reportEdited(id). Consecutive edits with the same
    // non-empty `mergeKey` are one step. Nothing when no such document is open or nothing changed.
    void edit(const QString& id, const ReportChange& change, const QString& mergeKey);

    // The active document has a step to undo, or to redo.
    bool canUndo() const;
    bool canRedo() const;
    // Takes back (or makes again) the last step of the active document, as an edit: it emits
    // reportEdited(id) like one.
    void undo();
    void redo();
    // The undo history of an open document (null before its first edit or when none is open).
    QUndoStack* history(const QString& id) const { return histories_.value(id); }

    // Makes the document at `index` active. False, and nothing happens, for the active index or
    // an index outside docs().
    bool switchTo(int index);

    // A new document: blank, or holding an imported or stored `state` (then edited but clean).
    std::shared_ptr<ReportDoc> create(std::optional<ReportState> state,
                                      std::optional<QString> id = std::nullopt,
                                      std::optional<QDateTime> createdAt = std::nullopt) const;
    // New blank documents take the signer and role of `profile` from now on; so do the open
    // ones never edited, which are blank (reportEdited for each, without marking it edited).
    void setSignOff(const ClinicProfile& profile);
    // Opens `doc` in a tab and makes it active. It takes the place of an active document that
    // was never edited; otherwise it is appended.
    void open(std::shared_ptr<ReportDoc> doc);
    // Closes the tab of `doc` when it is still open. The last tab closing leaves a new blank one.
    void close(const std::shared_ptr<ReportDoc>& doc);
    // Closes the tabs of the documents with these ids, the same way.
    void closeAll(const QSet<QString>& ids);

    // A library write of `doc` taken at `revision` succeeded: the document is clean unless it was
    // edited meanwhile.
    void markSaved(ReportDoc& doc, quint64 revision);

signals:
    // The open documents, their order or the active one.
    void documentsChanged();
    // The title or the unsaved flag of the open document with this id.
    void documentChanged(const QString& id);
    // The report of the open document with this id was edited (an edit, an undo or a redo).
    void reportEdited(const QString& id);
    // Whether the active document can undo or redo changed (an edit, an undo, a tab switch).
    void historyChanged();

private:
    void applyEdited(ReportDoc& doc);
    void restoreReport(const QString& id, const ReportState& report);
    void markEdited(ReportDoc& doc);
    void dropTab(int index);
    QUndoStack* historyOf(const QString& id);
    // After the open documents changed: drops the histories of closed ones and tells observers.
    void afterDocumentsChanged();

    Clock clock_;
    QVector<std::shared_ptr<ReportDoc>> docs_;
    int active_ = 0;
    // The undo history of each open document that has been edited, by id.
    QHash<QString, QUndoStack*> histories_;
    // The clinic profile whose signer new blank reports get; the build's until one is set.
    std::optional<ClinicProfile> signOff_;
};
