#pragma once

#include "ui/dialog_frame.h"

class QPushButton;

// Asked before the first text leaves the computer for a translation service: says which service
// receives what. Accepted by "Send"; "Don't send" or closing rejects it and nothing is sent.
class TranslationConsentDialog : public DialogFrame {
    Q_OBJECT
public:
    // `service` names the receiver, e.g. "the public web translation service
    // (translate.googleapis.com)"; `text` is what would be sent, shown so nobody has to guess.
    TranslationConsentDialog(const QString& service, const QString& text, QWidget* parent);

    QPushButton* sendButton() const { return send_; }
    QPushButton* refuseButton() const { return refuse_; }

private:
    QPushButton* send_;
    QPushButton* refuse_;
};
