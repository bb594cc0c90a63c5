#pragma once

#include <QFrame>
#include <QStringList>

#include "ui/form/form_context.h"

class ArabicField;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The card comparing a report with an earlier assessment of the same client: "Compare with an
// earlier report…" lists the library's reports of the same patient, newest recording first, and
// takes the chosen one as the baseline (marking reports recorded after this one); "Clear
// comparison"; the baseline named when its report is no longer listed; and the progress notes
// with their Arabic twin.
class ProgressComparison : public QFrame {
    Q_OBJECT
public:
    static inline const QString kChooserHint = QStringLiteral("Compare with an earlier report…");

    explicit ProgressComparison(const FormContext& context, QWidget* parent = nullptr);

    void refresh(const ReportState& report);

    QComboBox* chooser() const { return chooser_; }
    QLabel* baselineLabel() const { return baseline_; }
    QPushButton* clearButton() const { return clear_; }
    QLineEdit* notesInput() const { return notes_; }
    ArabicField* arabicNotes() const { return notesAr_; }

private:
    void fillChooser(const ReportState& report);
    void choose(int index);
    // One comparison at a time: a report chosen while one is read waits for it, and only the
    // last one chosen meanwhile is taken, so stepping through the list ends on the last step.
    void compareWith(const QString& earlierId);
    void compared();
    void refreshWhileOpen();
    static QString describe(const QString& assessment, const QString& date, bool newer);

    FormContext context_;
    QComboBox* chooser_;
    QLabel* baseline_;
    QPushButton* clear_;
    QWidget* notesPart_;
    QLineEdit* notes_;
    ArabicField* notesAr_;
    bool comparing_ = false;
    QString queued_;
    // The entries the chooser lists now, so it is refilled only when they change.
    QStringList listed_;
};
