#include "ui/language_toggle.h"

#include <QHBoxLayout>
#include <QPushButton>

LanguageToggle::LanguageToggle(QWidget* parent)
    : QWidget(parent),
      english_(new QPushButton(QStringLiteral("English"))),
      arabic_(new QPushButton(QStringLiteral("العربية"))) {
    setObjectName(QStringLiteral("languageToggle"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("QWidget#languageToggle { background: #ECE7FB;"
                       " border-radius: 11px; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    for (QPushButton* button : {english_, arabic_}) {
        button->setProperty("variant", "segment");
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        row->addWidget(button);
    }
    // A click never unchecks a segment by itself; the model's language decides what is lit.
    connect(english_, &QPushButton::clicked, this, [this] {
        setLanguage(ReportLang::en);
        emit languageChosen(ReportLang::en);
    });
    connect(arabic_, &QPushButton::clicked, this, [this] {
        setLanguage(ReportLang::ar);
        emit languageChosen(ReportLang::ar);
    });
    setLanguage(ReportLang::en);
}

void LanguageToggle::setLanguage(ReportLang lang) {
    english_->setChecked(lang == ReportLang::en);
    arabic_->setChecked(lang == ReportLang::ar);
}

QPushButton* LanguageToggle::button(ReportLang lang) const {
    return lang == ReportLang::en ? english_ : arabic_;
}
