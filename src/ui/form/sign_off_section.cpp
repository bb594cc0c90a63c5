/*
 * Connects the signature, the signer's name and the role to the report, each of the two texts with
 * an Arabic field beside it. The constructor fills the text inputs from the report and binds them
 * so that typing edits it; refresh() carries later changes of the report back to the widgets.
 */
#include "ui/form/sign_off_section.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "models/report_state.h"
#include "ui/form/arabic_field.h"
#include "ui/form/form_fields.h"
#include "ui/form/signature_slot.h"

// Each Arabic field gets two functions: the first reads the main text it belongs to, the second
// stores the Arabic text in its own report field.
SignOffSection::SignOffSection(const FormContext& context, QWidget* parent)
    : FormSection(context, parent),
      signature_(new SignatureSlot(context)),
      signer_(FormFields::textInput()),
      role_(FormFields::textInput()),
      signerAr_(new ArabicField(
          context, QStringLiteral("signerAr"), QStringLiteral("الاسم بالعربية (اختياري)"),
          [](const ReportState& r) { return r.signer; },
          [](ReportState& r, const QString& text) { r.signerAr = text; })),
      roleAr_(new ArabicField(
          context, QStringLiteral("roleAr"), QStringLiteral("المسمى الوظيفي بالعربية (اختياري)"),
          [](const ReportState& r) { return r.role; },
          [](ReportState& r, const QString& text) { r.roleAr = text; })) {
    const ReportState& report = context.report();
    // The name and role are filled before bindText() connects them, so this first filling cannot
    // come back as an edit.
    signer_->setText(report.signer);
    role_->setText(report.role);
    signerAr_->setText(report.signerAr);
    roleAr_->setText(report.roleAr);
    context.bindText(signer_, [](ReportState& r, const QString& text) { r.signer = text; });
    context.bindText(role_, [](ReportState& r, const QString& text) { r.role = text; });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(FormFields::label(QStringLiteral("Signature image")));
    column->addWidget(signature_);
    column->addSpacing(14);
    column->addWidget(FormFields::label(QStringLiteral("Name under signature")));
    column->addWidget(signer_);
    column->addSpacing(4);
    column->addWidget(signerAr_);
    column->addWidget(FormFields::label(QStringLiteral("Role")));
    column->addWidget(role_);
    column->addSpacing(4);
    column->addWidget(roleAr_);
}

void SignOffSection::refresh(const ReportState& report) {
    signature_->refresh(report.signature);
    FormFields::showText(signer_, report.signer);
    FormFields::showText(role_, report.role);
    FormFields::showText(signerAr_, report.signerAr);
    FormFields::showText(roleAr_, report.roleAr);
    // A name made of spaces alone still counts as missing. The role and the Arabic texts are not
    // marked here.
    FormFields::setRequired(signer_, report.signer.trimmed().isEmpty());
}
