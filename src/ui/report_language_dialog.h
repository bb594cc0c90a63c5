#pragma once

#include <optional>

#include "models/report_lang.h"
#include "ui/dialog_frame.h"

class QPushButton;

// Asks in which language to export the PDF. Accepted with a choice; closing it rejects.
class ReportLanguageDialog : public DialogFrame {
    Q_OBJECT
public:
    explicit ReportLanguageDialog(QWidget* parent);

    std::optional<ReportLang> choice() const { return choice_; }
    QPushButton* button(ReportLang lang) const;

private:
    void choose(ReportLang lang);

    QPushButton* english_;
    QPushButton* arabic_;
    std::optional<ReportLang> choice_;
};
