#pragma once

#include <QString>
#include <QUndoCommand>
#include <functional>

#include "models/report_state.h"

// One step of a document's undo history: the report before and after an edit. Copies of a report
// share their texts and images with the document (implicit sharing), so a step costs little more
// than what the edit changed. Consecutive edits with the same merge key (keystrokes in one field,
// the moves of one slider drag) become one step.
class ReportEditCommand : public QUndoCommand {
public:
    // Puts a report back into its document, as an edit that is not recorded again.
    using Restore = std::function<void(const QString& docId, const ReportState& report)>;

    ReportEditCommand(Restore restore, QString docId, ReportState before, ReportState after,
                      QString mergeKey);

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override;
    void redo() override;

private:
    Restore restore_;
    QString docId_;
    ReportState before_;
    ReportState after_;
    QString mergeKey_;
    // The edit was applied before the step was recorded; the first redo() is the push.
    bool pushed_ = false;
};
