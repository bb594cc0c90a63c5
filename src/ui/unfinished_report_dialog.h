#pragma once

#include <QVector>

#include "models/missing_field.h"
#include "ui/dialog_frame.h"

class QPushButton;

// Lists what a report still lacks before it is exported, grouped by form section. Accepted by
// "Export anyway"; "Go back & review" (the default) rejects it.
class UnfinishedReportDialog : public DialogFrame {
    Q_OBJECT
public:
    UnfinishedReportDialog(const QVector<MissingField>& missing, QWidget* parent);

    // Sections in order of first appearance, each with its labels in list order.
    static QVector<QPair<QString, QStringList>> groupBySection(
        const QVector<MissingField>& missing);

    QPushButton* exportAnywayButton() const { return exportAnyway_; }
    QPushButton* reviewButton() const { return review_; }

private:
    QPushButton* exportAnyway_;
    QPushButton* review_;
};
