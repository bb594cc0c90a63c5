/*
 * Shows an English and an Arabic button side by side. A click on either stores its language and
 * accepts the dialog, after which the caller reads choice.
 */
#include "ui/report_language_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>

ReportLanguageDialog::ReportLanguageDialog(QWidget* parent)
    : DialogFrame(QStringLiteral("Report language"),
                  QStringLiteral("Choose the language for the exported PDF.\nThe form always "
                                 "stays in English."),
                  parent),
      english_(new QPushButton(QStringLiteral("English"))),
      arabic_(new QPushButton(QStringLiteral("العربية"))) {
    setObjectName(QStringLiteral("reportLanguageDialog"));
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    for (QPushButton* button : {english_, arabic_}) {
        button->setProperty("variant", QStringLiteral("filled"));
        button->setMinimumWidth(140);
        row->addWidget(button, 1);
    }
    content()->addSpacing(6);
    content()->addLayout(row);
    connect(english_, &QPushButton::clicked, this, [this] { choose(ReportLang::en); });
    connect(arabic_, &QPushButton::clicked, this, [this] { choose(ReportLang::ar); });
}

QPushButton* ReportLanguageDialog::button(ReportLang lang) const {
    // A value other than en gives the Arabic button.
    return lang == ReportLang::en ? english_ : arabic_;
}

void ReportLanguageDialog::choose(ReportLang lang) {
    // Stored before accept, which closes the dialog and emits its signals, so a slot run by them
    // already finds the choice set.
    choice_ = lang;
    accept();
}
