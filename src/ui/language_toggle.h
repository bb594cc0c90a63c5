#pragma once

#include <QWidget>

#include "models/report_lang.h"

class SelectableButton;

// Two segments, "English" and "العربية"; the current language is highlighted and a click asks
// for the other.
class LanguageToggle : public QWidget {
    Q_OBJECT
public:
    explicit LanguageToggle(QWidget* parent = nullptr);

    void setLanguage(ReportLang lang);
    SelectableButton* button(ReportLang lang) const;

signals:
    void languageChosen(ReportLang lang);

private:
    SelectableButton* english_;
    SelectableButton* arabic_;
};
