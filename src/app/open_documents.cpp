/*
 * Holds the open tabs, the active index and one undo stack per report id. An edit goes through
 * edit(), which changes the state in place, records before and after on the stack and announces it
 * through applyEdited(); undo and redo come back through restoreReport() and take the same last
 * step. Changes to the tabs end in afterDocumentsChanged(), which drops histories of closed
 * reports before the signals go out. The revision counter links edits to saves: markSaved() clears
 * the unsaved flag only for the revision that was written.
 */
#include "app/open_documents.h"

#include <QUndoStack>
#include <algorithm>

#include "app/report_edit_command.h"

OpenDocuments::OpenDocuments(Clock clock, QObject* parent)
    : QObject(parent), clock_(std::move(clock)) {
    docs_.append(create(std::nullopt));
}

std::shared_ptr<ReportDoc> OpenDocuments::find(const QString& id) const {
    const auto found =
        std::find_if(docs_.begin(), docs_.end(), [&id](const auto& doc) { return doc->id == id; });
    return found == docs_.end() ? nullptr : *found;
}

void OpenDocuments::edit(const QString& id, const ReportChange& change, const QString& mergeKey) {
    const auto doc = find(id);
    if (!doc) {
        return;
    }
    ReportState before = doc->state;  // shares its texts and images with the document
    change(doc->state);
    // A change without effect stops here: no undo step, no new revision and no autosave.
    if (doc->state == before) {
        return;
    }
    // The command holds the id, not the document, so restoreReport() looks it up again and does
    // nothing if the tab has gone.
    historyOf(id)->push(new ReportEditCommand(
        [this](const QString& docId, const ReportState& report) { restoreReport(docId, report); },
        id, std::move(before), doc->state, mergeKey));
    applyEdited(*doc);
}

void OpenDocuments::applyEdited(ReportDoc& doc) {
    markEdited(doc);
    emit reportEdited(doc.id);
}

void OpenDocuments::restoreReport(const QString& id, const ReportState& report) {
    if (const auto doc = find(id)) {
        doc->state = report;
        applyEdited(*doc);
    }
}

bool OpenDocuments::canUndo() const {
    const QUndoStack* stack = history(activeDoc()->id);
    return stack && stack->canUndo();
}

bool OpenDocuments::canRedo() const {
    const QUndoStack* stack = history(activeDoc()->id);
    return stack && stack->canRedo();
}

void OpenDocuments::undo() {
    if (QUndoStack* stack = history(activeDoc()->id)) {
        stack->undo();
    }
}

void OpenDocuments::redo() {
    if (QUndoStack* stack = history(activeDoc()->id)) {
        stack->redo();
    }
}

QUndoStack* OpenDocuments::historyOf(const QString& id) {
    QUndoStack*& stack = histories_[id];
    if (!stack) {
        stack = new QUndoStack(this);
        stack->setUndoLimit(kUndoSteps);
        // Each stack reports only while its document is active, so an edit arriving for a
        // background tab does not announce a history change.
        const auto activeChanged = [this, id] {
            if (activeDoc()->id == id) {
                emit historyChanged();
            }
        };
        connect(stack, &QUndoStack::canUndoChanged, this, activeChanged);
        connect(stack, &QUndoStack::canRedoChanged, this, activeChanged);
    }
    return stack;
}

void OpenDocuments::afterDocumentsChanged() {
    for (auto it = histories_.begin(); it != histories_.end();) {
        if (find(it.key())) {
            ++it;
        } else {
            it.value()->deleteLater();  // it may be emitting a signal right now
            it = histories_.erase(it);
        }
    }
    emit documentsChanged();
    emit historyChanged();
}

void OpenDocuments::markEdited(ReportDoc& doc) {
    const bool wasDirty = doc.dirty;
    QString title = reportName(doc.state);
    const bool retitled = title != doc.title;
    doc.dirty = true;
    doc.everEdited = true;
    doc.title = std::move(title);
    // Counts undo and redo too, so going back to the saved text still leaves the document unsaved.
    ++doc.revision;
    // Further keystrokes in an already unsaved report emit nothing here unless they change its
    // title.
    if (retitled || !wasDirty) {
        emit documentChanged(doc.id);
    }
}

bool OpenDocuments::switchTo(int index) {
    if (index == active_ || index < 0 || index >= docs_.size()) {
        return false;
    }
    active_ = index;
    afterDocumentsChanged();
    return true;
}

std::shared_ptr<ReportDoc> OpenDocuments::create(std::optional<ReportState> state,
                                                 std::optional<QString> id,
                                                 std::optional<QDateTime> createdAt) const {
    const bool given = state.has_value();
    ReportState content = given ? std::move(*state) : ReportState::blank();
    if (!given && signOff_) {
        signOff_->signNewReport(content);
    }
    QString title = given ? reportName(content) : QStringLiteral("Untitled report");
    return std::make_shared<ReportDoc>(id ? *id : newReportId(), std::move(title),
                                       std::move(content), createdAt ? *createdAt : clock_.now(),
                                       given);
}

void OpenDocuments::setSignOff(const ClinicProfile& profile) {
    signOff_ = profile;
    for (const auto& doc : docs_) {
        if (!doc->everEdited) {
            // Changes the state without markEdited(), so a blank report stays untouched: it gains
            // no undo step and open() may still replace it.
            profile.signNewReport(doc->state);
            emit reportEdited(doc->id);
        }
    }
}

void OpenDocuments::open(std::shared_ptr<ReportDoc> doc) {
    if (!activeDoc()->everEdited) {
        docs_[active_] = std::move(doc);
    } else {
        docs_.append(std::move(doc));
        active_ = docs_.size() - 1;
    }
    afterDocumentsChanged();
}

void OpenDocuments::close(const std::shared_ptr<ReportDoc>& doc) {
    // Looked up by document, since its position may have shifted since the caller obtained it; one
    // already closed is ignored.
    const int index = docs_.indexOf(doc);
    if (index < 0) {
        return;
    }
    dropTab(index);
    afterDocumentsChanged();
}

void OpenDocuments::closeAll(const QSet<QString>& ids) {
    // Runs backwards so that a removal does not shift the indexes still to be visited. The blank
    // tab dropTab() adds can then appear only after index 0, when the loop is over.
    for (int index = docs_.size() - 1; index >= 0; --index) {
        if (ids.contains(docs_[index]->id)) {
            dropTab(index);
        }
    }
    afterDocumentsChanged();
}

void OpenDocuments::dropTab(int index) {
    docs_.removeAt(index);
    if (docs_.isEmpty()) {
        docs_.append(create(std::nullopt));
        active_ = 0;
    } else if (active_ >= docs_.size()) {
        active_ = docs_.size() - 1;
    } else if (index < active_) {
        --active_;
    }
}

void OpenDocuments::markSaved(ReportDoc& doc, quint64 revision) {
    if (doc.revision == revision && doc.dirty) {
        doc.dirty = false;
        emit documentChanged(doc.id);
    }
}
