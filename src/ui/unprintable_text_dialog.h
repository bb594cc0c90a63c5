#pragma once

#include <QVector>

#include "report/unprintable_field.h"
#include "ui/dialog_frame.h"

class QPushButton;

// Lists, before the PDF is written, the fields whose characters no face of the report has and
// that would print as empty boxes: "王小明 in Name". Accepted by "Export anyway"; "Go back &
// review" (the default) rejects it.
class UnprintableTextDialog : public DialogFrame {
    Q_OBJECT
public:
    UnprintableTextDialog(const QVector<UnprintableField>& fields, QWidget* parent);

    QPushButton* exportAnywayButton() const { return exportAnyway_; }
    QPushButton* reviewButton() const { return review_; }

private:
    QPushButton* exportAnyway_;
    QPushButton* review_;
};
