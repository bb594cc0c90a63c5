/*
 * Each step holds the whole report on both sides of an edit; undo() and redo() pass one of them to
 * `restore_`.
 */
#include "app/report_edit_command.h"

#include <QHash>

ReportEditCommand::ReportEditCommand(Restore restore, QString docId, ReportState before,
                                     ReportState after, QString mergeKey)
    : restore_(std::move(restore)),
      docId_(std::move(docId)),
      before_(std::move(before)),
      after_(std::move(after)),
      mergeKey_(std::move(mergeKey)) {}

int ReportEditCommand::id() const {
    // QUndoStack merges only commands of equal, non-negative id; mergeWith checks the key itself.
    return mergeKey_.isEmpty() ? -1 : int(qHash(mergeKey_) & 0x7fffffff);
}

bool ReportEditCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const ReportEditCommand*>(other);
    if (next->mergeKey_ != mergeKey_ || next->docId_ != docId_) {
        return false;
    }
    // `before_` stays, so after edits from A to B and B to C, one undo returns to A.
    after_ = next->after_;
    return true;
}

void ReportEditCommand::undo() {
    restore_(docId_, before_);
}

void ReportEditCommand::redo() {
    if (!pushed_) {
        // QUndoStack::push() calls redo() at once, when the document already holds `after_`.
        pushed_ = true;
        return;
    }
    restore_(docId_, after_);
}
