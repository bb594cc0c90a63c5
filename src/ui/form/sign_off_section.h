#pragma once

#include "ui/form/form_section.h"

class ArabicField;
class QLineEdit;
class SignatureSlot;

// "Sign-off": the signature image, the name under it (required) and the role, each name with
// its Arabic twin.
class SignOffSection : public FormSection {
    Q_OBJECT
public:
    explicit SignOffSection(const FormContext& context, QWidget* parent = nullptr);

    void refresh(const ReportState& report) override;

    SignatureSlot* signatureSlot() const { return signature_; }
    QLineEdit* signerInput() const { return signer_; }
    QLineEdit* roleInput() const { return role_; }
    ArabicField* signerArabic() const { return signerAr_; }
    ArabicField* roleArabic() const { return roleAr_; }

private:
    SignatureSlot* signature_;
    QLineEdit* signer_;
    QLineEdit* role_;
    ArabicField* signerAr_;
    ArabicField* roleAr_;
};
