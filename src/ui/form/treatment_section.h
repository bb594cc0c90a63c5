#pragma once

#include <QVector>

#include "ui/form/form_section.h"

class Pill;
class QLineEdit;
class QPushButton;

// "Treatment": the programme length (four standard lengths, a custom length, a stored length of
// another kind, and "Other number of sessions") and the initial training approach.
class TreatmentSection : public FormSection {
    Q_OBJECT
public:
    static const QStringList& standardLengths();

    explicit TreatmentSection(const FormContext& context, QWidget* parent = nullptr);

    void refresh(const ReportState& report) override;

    // The four standard lengths.
    const QVector<Pill*>& lengthPills() const { return lengthPills_; }
    // The custom length (`customSessions` when it is not a standard one).
    Pill* customLengthPill() const { return customPill_; }
    // A stored `sessions` that no other pill shows (from an imported report).
    Pill* storedLengthPill() const { return storedPill_; }
    QLineEdit* sessionsInput() const { return sessionsInput_; }
    QPushButton* setButton() const { return set_; }
    const QVector<Pill*>& approachPills() const { return approachPills_; }

private:
    QWidget* lengthPillsRow();
    QWidget* otherLengthRow();
    QWidget* approachPillsRow();
    Pill* lengthPill(const QString& text);
    void chooseLength(const QString& label);
    void setOtherLength();
    void removeCustomLength();

    QVector<Pill*> lengthPills_;
    Pill* customPill_ = nullptr;
    Pill* storedPill_ = nullptr;
    QLineEdit* sessionsInput_ = nullptr;
    QPushButton* set_ = nullptr;
    QVector<Pill*> approachPills_;
};
