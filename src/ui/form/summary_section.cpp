/*
 * Stacks the English and Arabic summary editors, each with its toolbar and counter, and puts the
 * translation row between them. Typed text goes from an editor into the report by itself; refresh
 * brings the report back to the editors, the counters and the required mark. A translation starts
 * from the stored English text and enters through the Arabic editor, so it is saved the same way
 * as typing. Button and ring share one place in the row and follow the translation tracker.
 */
#include "ui/form/summary_section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "models/report_state.h"
#include "ui/form/arabic_field.h"
#include "ui/form/field_translation.h"
#include "ui/form/form_fields.h"
#include "ui/form/summary_counter.h"
#include "ui/form/summary_editor.h"
#include "ui/form/summary_toolbar.h"
#include "ui/form/translation_tracker.h"
#include "ui/progress_ring.h"
#include "ui/tokens.h"
#include "ui/wrapping_label.h"

namespace {

constexpr int kEnglishHeight = 320;
constexpr int kArabicHeight = 240;

// The rounded box of fixed height in which an editor scrolls.
QFrame* editorBox(SummaryEditor* editor, int height) {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("summaryEditorBox"));
    box->setFixedHeight(height);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(editor);
    return box;
}

// Without a caption a stretch fills its place, which keeps the counter at the end of the row. The
// counter is aligned to the top so that it stays level with the first line when a caption wraps.
QWidget* counterRow(const QString& caption, SummaryCounter* counter) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(10);
    if (caption.isEmpty()) {
        layout->addStretch(1);
    } else {
        auto* text = new WrappingLabel(caption);
        text->setObjectName(QStringLiteral("summaryCaption"));
        layout->addWidget(text, 1);
    }
    layout->addWidget(counter, 0, Qt::AlignTop);
    return row;
}

}  // namespace

SummarySection::SummarySection(const FormContext& context, QWidget* parent)
    : FormSection(context, parent),
      english_(new SummaryEditor(context, SummaryEditor::Language::english)),
      arabic_(new SummaryEditor(context, SummaryEditor::Language::arabic)),
      englishToolbar_(new SummaryToolbar(english_)),
      arabicToolbar_(new SummaryToolbar(arabic_)),
      englishCounter_(new SummaryCounter),
      arabicCounter_(new SummaryCounter),
      englishBox_(editorBox(english_, kEnglishHeight)),
      translate_(new QPushButton(QStringLiteral("Translate from English"))),
      ring_(new ProgressRing(14)) {
    ring_->setColour(tokens::kSecondAccent);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(englishToolbar_);
    column->addWidget(englishBox_);
    column->addWidget(counterRow(
        QStringLiteral("Formatting prints exactly as shown in the preview."), englishCounter_));
    column->addSpacing(6);
    column->addWidget(translationRow());
    column->addWidget(arabicToolbar_);
    column->addWidget(editorBox(arabic_, kArabicHeight));
    column->addWidget(counterRow(QString(), arabicCounter_));

    connect(translate_, &QPushButton::clicked, this, &SummarySection::translate);
    // showProgress also reads translationOff(), so the button is checked again when the clinic
    // profile changes.
    connect(context.model(), &AppModel::clinicProfileChanged, this, &SummarySection::showProgress);
    connect(&context.translating(), &TranslationTracker::changed, this, [this](const QString& key) {
        // The tracker reports other keys too; only the summary's own concerns this row.
        if (key == kTranslationKey) {
            showProgress();
        }
    });
    // Must come after the layout is built: the button and the ring have a parent by now, and
    // making a parentless widget visible would open it as a window of its own.
    showProgress();
}

QWidget* SummarySection::translationRow() {
    auto* mark = new QLabel(QStringLiteral("Aع"));
    mark->setObjectName(QStringLiteral("translationMark"));
    auto* note = new WrappingLabel(QStringLiteral(
        "Arabic version (optional) — used when exporting the Arabic report; if left empty, the "
        "English summary above is used."));
    note->setObjectName(QStringLiteral("formNote"));
    translate_->setObjectName(QStringLiteral("translateSummary"));
    translate_->setIcon(ArabicField::sparkleIcon());
    translate_->setIconSize(QSize(15, 15));
    translate_->setCursor(Qt::PointingHandCursor);

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(mark, 0, Qt::AlignTop);
    layout->addWidget(note, 1);
    layout->addWidget(translate_, 0, Qt::AlignVCenter);
    layout->addWidget(ring_, 0, Qt::AlignVCenter);
    return row;
}

void SummarySection::translate() {
    // The editor goes with its document's form; a result for a closed document is dropped. For
    // a background document the editor takes it and writes it back into that document.
    const QPointer<SummaryEditor> editor(arabic_);
    // Sends the plain English summary, not the Delta, so bold, colour and other formatting do not
    // carry over to the Arabic text.
    FieldTranslation::start(context(), translate_, kTranslationKey, context().report().summary,
                            [editor](const QString& arabic) {
                                if (editor) {
                                    // Replaces the whole Arabic summary, including text typed
                                    // while the translation ran, as one undo step.
                                    editor->replaceText(arabic);
                                }
                            });
}

// While a translation runs only the ring shows; otherwise the ring is hidden and the button shows
// unless translation is off, in which case both are hidden.
void SummarySection::showProgress() {
    const bool running = context().translating().contains(kTranslationKey);
    translate_->setVisible(!running && !context().translationOff());
    ring_->setVisible(running);
}

// Safe to call after every edit: an editor whose last written text equals the report's returns
// early, so typing does not reload the document or move the caret. The counters take the report's
// plain text, not the editor's content.
void SummarySection::refresh(const ReportState& report) {
    english_->showStored(report);
    arabic_->showStored(report);
    englishCounter_->showCount(report.summary);
    arabicCounter_->showCount(report.summaryAr);
    // A summary of spaces or line breaks alone still counts as missing. Only the English box is
    // marked, as the Arabic version is optional.
    FormFields::setRequired(englishBox_, report.summary.trimmed().isEmpty());
}
