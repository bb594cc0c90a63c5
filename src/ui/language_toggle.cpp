/*
 * Shows the report language as two segments of which one is lit. A click lights its segment first
 * and then emits languageChosen, so a listener already sees the new state.
 */
#include "ui/language_toggle.h"

#include <QHBoxLayout>

#include "ui/selectable_button.h"

LanguageToggle::LanguageToggle(QWidget* parent)
    : QWidget(parent),
      english_(new SelectableButton(QStringLiteral("English"))),
      arabic_(new SelectableButton(QStringLiteral("العربية"))) {
    setObjectName(QStringLiteral("languageToggle"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("QWidget#languageToggle { background: #ECE7FB;"
                       " border-radius: 11px; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    for (SelectableButton* button : {english_, arabic_}) {
        button->setProperty("variant", QStringLiteral("segment"));
        // Without focus on click, a field being typed in keeps its cursor while the language
        // changes.
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        row->addWidget(button);
    }
    // A click never unchecks a segment by itself; the model's language decides what is lit.
    connect(english_, &SelectableButton::clicked, this, [this] {
        setLanguage(ReportLang::en);
        emit languageChosen(ReportLang::en);
    });
    connect(arabic_, &SelectableButton::clicked, this, [this] {
        setLanguage(ReportLang::ar);
        emit languageChosen(ReportLang::ar);
    });
    setLanguage(ReportLang::en);
}

// Sets both segments, so the one just clicked cannot stay lit beside the other or go dark. It does
// not emit languageChosen, so calling it to follow the model starts no loop.
void LanguageToggle::setLanguage(ReportLang lang) {
    english_->setChecked(lang == ReportLang::en);
    arabic_->setChecked(lang == ReportLang::ar);
}

SelectableButton* LanguageToggle::button(ReportLang lang) const {
    return lang == ReportLang::en ? english_ : arabic_;
}
