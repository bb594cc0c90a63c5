/*
 * Offers programme lengths and training approaches as pills, plus a field for another number of
 * sessions. Choices are written to the report through context().edit(), and refresh() sets the
 * pills from a report. Lengths are stored and compared as label text, so a pill is selected when
 * its label equals the stored one. Two extra pills cover lengths outside the standard four: one
 * for the custom length, one for a current length that is neither standard nor custom.
 */
#include "ui/form/treatment_section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "models/content.h"
#include "models/report_state.h"
#include "ui/flow_layout.h"
#include "ui/form/form_fields.h"
#include "ui/form/pill.h"

namespace {

// Both limits are inclusive.
constexpr int kFewestSessions = 1;
constexpr int kMostSessions = 200;

}  // namespace

// The first entry is also the length that removeCustomLength() falls back to.
const QStringList& TreatmentSection::standardLengths() {
    static const QStringList lengths{QStringLiteral("15 Sessions"), QStringLiteral("20 Sessions"),
                                     QStringLiteral("30 Sessions"), QStringLiteral("40 Sessions")};
    return lengths;
}

TreatmentSection::TreatmentSection(const FormContext& context, QWidget* parent)
    : FormSection(context, parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(FormFields::label(QStringLiteral("Programme length")));
    column->addWidget(lengthPillsRow());
    column->addSpacing(8);
    column->addWidget(otherLengthRow());
    column->addSpacing(14);
    column->addWidget(FormFields::label(QStringLiteral("Initial training approach")));
    column->addWidget(approachPillsRow());
}

QWidget* TreatmentSection::lengthPillsRow() {
    auto* row = new QWidget;
    auto* flow = new FlowLayout(row, 6);
    for (const QString& length : standardLengths()) {
        lengthPills_.append(lengthPill(length));
        flow->addWidget(lengthPills_.last());
    }
    // Both start without a label and hidden; refresh() fills and shows them when the report calls
    // for it.
    customPill_ = lengthPill(QString());
    storedPill_ = lengthPill(QString());
    for (Pill* extra : {customPill_, storedPill_}) {
        extra->setRemovable(true);
        extra->hide();
        connect(extra, &Pill::removeRequested, this, &TreatmentSection::removeCustomLength);
        flow->addWidget(extra);
    }
    return row;
}

Pill* TreatmentSection::lengthPill(const QString& text) {
    auto* pill = new Pill(text);
    // Reads the label at the time of the click, because refresh() changes the labels of the two
    // extra pills.
    connect(pill, &Pill::clicked, this, [this, pill] { chooseLength(pill->label()); });
    return pill;
}

QWidget* TreatmentSection::otherLengthRow() {
    sessionsInput_ = FormFields::textInput(QStringLiteral("Other number of sessions"));
    sessionsInput_->setProperty("compact", true);
    // Accepts an empty field as well as digits; setOtherLength() checks the range.
    sessionsInput_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*")), sessionsInput_));
    sessionsInput_->setInputMethodHints(Qt::ImhDigitsOnly);
    set_ = static_cast<QPushButton*>(FormFields::smallButton(QStringLiteral("Set")));
    connect(sessionsInput_, &QLineEdit::returnPressed, this, &TreatmentSection::setOtherLength);
    connect(set_, &QPushButton::clicked, this, &TreatmentSection::setOtherLength);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(sessionsInput_, 1);
    layout->addWidget(set_);
    return row;
}

QWidget* TreatmentSection::approachPillsRow() {
    auto* row = new QWidget;
    auto* flow = new FlowLayout(row, 6);
    for (int i = 0; i < int(kApproaches.size()); ++i) {
        auto* pill = new Pill(kApproaches[i].name);
        // The approach is stored as its index in kApproaches, which refresh() compares with the
        // pill's position.
        connect(pill, &Pill::clicked, this,
                [this, i] { context().edit([i](ReportState& report) { report.approach = i; }); });
        approachPills_.append(pill);
        flow->addWidget(pill);
    }
    return row;
}

// Leaves customSessions alone, so the custom pill stays on offer after a standard length is
// chosen.
void TreatmentSection::chooseLength(const QString& label) {
    context().edit([&label](ReportState& report) { report.sessions = label; });
}

void TreatmentSection::setOtherLength() {
    bool number = false;
    // The conversion fails for an empty field and for a number too large for int, such as
    // 99999999999.
    const int sessions = sessionsInput_->text().toInt(&number, 10);
    // The field is emptied even when the entry is then rejected.
    sessionsInput_->clear();
    if (!number || sessions < kFewestSessions || sessions > kMostSessions) {
        return;
    }
    const QString label = sessionLabelEn(sessions);
    // A label such as "20 Sessions" selects the standard pill and drops any earlier custom length.
    // Any other label becomes both the custom and the current length.
    const bool standard = standardLengths().contains(label);
    context().edit([&label, standard](ReportState& report) {
        report.customSessions = standard ? std::nullopt : std::optional<QString>(label);
        report.sessions = label;
    });
}

// Serves both extra pills. Whichever is removed, the custom length is cleared and the current one
// becomes "15 Sessions".
void TreatmentSection::removeCustomLength() {
    context().edit([](ReportState& report) {
        report.customSessions.reset();
        report.sessions = standardLengths().first();
    });
}

void TreatmentSection::refresh(const ReportState& report) {
    for (Pill* pill : lengthPills_) {
        pill->setSelected(report.sessions == pill->label());
    }
    const QString custom = report.customSessions.value_or(QString());
    // With custom "25 Sessions" and current "20 Sessions", the custom pill shows unselected. With
    // current "25 Sessions" it is selected, and the stored pill stays hidden to avoid showing the
    // length twice. With current "35 Sessions" both show, and the stored one is selected.
    const bool showCustom = !custom.isEmpty() && !standardLengths().contains(custom);
    const bool showStored = !report.sessions.isEmpty() &&
                            !standardLengths().contains(report.sessions) &&
                            !(showCustom && report.sessions == custom);
    customPill_->setLabel(custom);
    customPill_->setSelected(showCustom && report.sessions == custom);
    customPill_->setVisible(showCustom);
    storedPill_->setLabel(report.sessions);
    storedPill_->setSelected(showStored);
    storedPill_->setVisible(showStored);
    for (int i = 0; i < approachPills_.size(); ++i) {
        // An index that matches no pill leaves them all unselected.
        approachPills_[i]->setSelected(report.approach == i);
    }
}
