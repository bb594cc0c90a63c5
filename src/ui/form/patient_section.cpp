/*
 * Builds the patient and recording columns and joins their inputs to fields of the report. Text
 * inputs write back through a binding, the choice fields through their chosen signal and the date
 * through a picker dialog. Refresh goes the other way: it brings the stored values into the inputs
 * and marks the missing ones. The constructor creates the inputs by way of the two column
 * builders, so they exist before refresh can be called.
 */
#include "ui/form/patient_section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "models/report_state.h"
#include "ui/form/arabic_field.h"
#include "ui/form/choice_field.h"
#include "ui/form/date_field.h"
#include "ui/form/date_picker.h"
#include "ui/form/form_fields.h"

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

QVBoxLayout* columnLayout(QWidget* column, const QString& heading) {
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FormFields::columnHeading(heading));
    return layout;
}

}  // namespace

PatientSection::PatientSection(const FormContext& formContext, QWidget* parent)
    : FormSection(formContext, parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(18);
    // Equal stretch shares the width evenly, and the top alignment keeps the shorter column from
    // being centred beside the taller one.
    row->addWidget(patientColumn(), 1, Qt::AlignTop);
    row->addWidget(recordingColumn(), 1, Qt::AlignTop);
}

QWidget* PatientSection::patientColumn() {
    const ReportState& report = context().report();
    auto* column = new QWidget;
    QVBoxLayout* layout = columnLayout(column, QStringLiteral("Patient information"));

    name_ = FormFields::textInput();
    name_->setText(report.name);
    context().bindText(name_, [](ReportState& r, const QString& text) { r.name = text; });
    nameAr_ = new ArabicField(
        context(), QStringLiteral("nameAr"), QStringLiteral("الاسم بالعربية (اختياري)"),
        [](const ReportState& r) { return r.name; },
        [](ReportState& r, const QString& text) { r.nameAr = text; });
    nameAr_->setText(report.nameAr);
    age_ = FormFields::textInput();
    // The pattern allows digits only, and its * also accepts an empty text, so the age can be
    // cleared. It limits typing, not setText, so a stored age with other characters is still
    // shown. The input owns the validator.
    age_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), age_));
    age_->setInputMethodHints(Qt::ImhDigitsOnly);
    age_->setText(report.age);
    context().bindText(age_, [](ReportState& r, const QString& text) { r.age = text; });
    // The choice fields are made without a value; the stored one comes with the first refresh.
    gender_ = choice({QStringLiteral("Female"), QStringLiteral("Male")}, &ReportState::gender);
    hand_ =
        choice({QStringLiteral("Right"), QStringLiteral("Left"), QStringLiteral("Ambidextrous")},
               &ReportState::handedness);
    eyes_ = choice(
        {QStringLiteral("Closed"), QStringLiteral("Open"), QStringLiteral("Closed and Open")},
        &ReportState::eyes);

    layout->addWidget(FormFields::label(QStringLiteral("Name")));
    layout->addWidget(name_);
    layout->addSpacing(4);
    layout->addWidget(nameAr_);
    layout->addWidget(FormFields::label(QStringLiteral("Age")));
    layout->addWidget(age_);
    layout->addWidget(FormFields::label(QStringLiteral("Gender")));
    layout->addWidget(gender_);
    layout->addWidget(FormFields::label(QStringLiteral("Handedness")));
    layout->addWidget(hand_);
    layout->addWidget(FormFields::label(QStringLiteral("Eyes")));
    layout->addWidget(eyes_);
    return column;
}

QWidget* PatientSection::recordingColumn() {
    auto* column = new QWidget;
    QVBoxLayout* layout = columnLayout(column, QStringLiteral("Recording information"));
    date_ = new DateField;
    date_->setText(context().report().date);
    connect(date_, &DateField::pickRequested, this, &PatientSection::pickDate);
    assess_ = choice({QStringLiteral("Initial QEEG"), QStringLiteral("Follow-up QEEG"),
                      QStringLiteral("Final QEEG")},
                     &ReportState::assessment);
    layout->addWidget(FormFields::label(QStringLiteral("Date")));
    layout->addWidget(date_);
    layout->addWidget(FormFields::label(QStringLiteral("Assessment")));
    layout->addWidget(assess_);
    return column;
}

// The member pointer lets one function serve all four choices: with &ReportState::gender, a chosen
// value is stored in gender. The value is captured by reference, so edit must use it before
// returning.
ChoiceField* PatientSection::choice(const QStringList& options, QString ReportState::*field) {
    auto* choice = new ChoiceField(options);
    connect(choice, &ChoiceField::chosen, this, [this, field](const QString& value) {
        context().edit([field, &value](ReportState& r) { r.*field = value; });
    });
    return choice;
}

void PatientSection::pickDate() {
    const QDate today = context().model()->clock().now().date();
    // Text that is empty or not in this format, such as 5 March 2024, gives an invalid date, and
    // the dialog then starts from today.
    const QDate stored = QDate::fromString(context().report().date.trimmed(), kDateFormat);
    const QDate first(2000, 1, 1);
    // With today in 2025, the range runs from 2000-01-01 to 2027-01-01.
    const QDate last(today.year() + 2, 1, 1);
    const auto picked =
        context().services().dates->pickDate(stored.isValid() ? stored : today, first, last);
    if (!picked) {
        return;
    }
    // Written in the same format that is parsed above, so the next pick can start from this date.
    const QString text = picked->toString(kDateFormat);
    date_->setText(text);
    context().edit([&text](ReportState& r) { r.date = text; });
}

void PatientSection::refresh(const ReportState& report) {
    FormFields::showText(name_, report.name);
    FormFields::showText(nameAr_, report.nameAr);
    FormFields::showText(age_, report.age);
    FormFields::showText(date_, report.date);
    // Trimmed, so spaces alone count as missing. Name, age and date are marked this way; the
    // choices are not.
    FormFields::setRequired(name_, report.name.trimmed().isEmpty());
    FormFields::setRequired(age_, report.age.trimmed().isEmpty());
    FormFields::setRequired(date_, report.date.trimmed().isEmpty());
    gender_->setValue(report.gender);
    hand_->setValue(report.handedness);
    eyes_->setValue(report.eyes);
    assess_->setValue(report.assessment);
}
