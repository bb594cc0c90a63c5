#pragma once

#include "ui/form/form_section.h"

class ArabicField;
class ChoiceField;
class DateField;
class QLineEdit;

// "Patient information": the patient's name (with its Arabic twin), age, gender, handedness and
// eyes on the left; the recording date and the kind of assessment on the right.
class PatientSection : public FormSection {
    Q_OBJECT
public:
    explicit PatientSection(const FormContext& context, QWidget* parent = nullptr);

    void refresh(const ReportState& report) override;

    QLineEdit* nameInput() const { return name_; }
    ArabicField* arabicNameInput() const { return nameAr_; }
    QLineEdit* ageInput() const { return age_; }
    ChoiceField* genderChoice() const { return gender_; }
    ChoiceField* handChoice() const { return hand_; }
    ChoiceField* eyesChoice() const { return eyes_; }
    DateField* dateInput() const { return date_; }
    ChoiceField* assessmentChoice() const { return assess_; }

private:
    QWidget* patientColumn();
    QWidget* recordingColumn();
    ChoiceField* choice(const QStringList& options, QString ReportState::*field);
    void pickDate();

    QLineEdit* name_;
    ArabicField* nameAr_;
    QLineEdit* age_;
    ChoiceField* gender_;
    ChoiceField* hand_;
    ChoiceField* eyes_;
    DateField* date_;
    ChoiceField* assess_;
};
