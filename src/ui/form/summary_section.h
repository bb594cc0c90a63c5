#pragma once

#include "ui/form/form_section.h"

class ProgressRing;
class QFrame;
class QPushButton;
class SummaryCounter;
class SummaryEditor;
class SummaryToolbar;

// "Summary": the English and Arabic rich-text editors, each with its formatting bar and
// character counter, and "Translate from English", which fills the Arabic editor.
class SummarySection : public FormSection {
    Q_OBJECT
public:
    // The translation of the summary, tracked like the Arabic fields' keys.
    static inline const QString kTranslationKey = QStringLiteral("summaryAr-auto");

    explicit SummarySection(const FormContext& context, QWidget* parent = nullptr);

    void refresh(const ReportState& report) override;

    SummaryEditor* englishEditor() const { return english_; }
    SummaryEditor* arabicEditor() const { return arabic_; }
    SummaryToolbar* englishToolbar() const { return englishToolbar_; }
    SummaryToolbar* arabicToolbar() const { return arabicToolbar_; }
    SummaryCounter* englishCounter() const { return englishCounter_; }
    SummaryCounter* arabicCounter() const { return arabicCounter_; }
    // The box around the English editor, which carries the required outline.
    QFrame* englishBox() const { return englishBox_; }
    QPushButton* translateButton() const { return translate_; }
    ProgressRing* progressRing() const { return ring_; }

    // Translates the English summary into the Arabic editor, as "Translate from English" does.
    void translate();

private:
    QWidget* translationRow();
    void showProgress();

    SummaryEditor* english_;
    SummaryEditor* arabic_;
    SummaryToolbar* englishToolbar_;
    SummaryToolbar* arabicToolbar_;
    SummaryCounter* englishCounter_;
    SummaryCounter* arabicCounter_;
    QFrame* englishBox_;
    QPushButton* translate_;
    ProgressRing* ring_;
};
