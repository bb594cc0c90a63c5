/*
 * Edits one dimension of the report, found by index_ in both kDimensions and report.dims. Slider
 * moves and typed evidence go into the report through context_, and refresh() brings the stored
 * values back into the widgets. The constructor fills in the two evidence texts only; score, tier
 * and baseline wait for the first refresh(). The width of the score column is settled later still,
 * when the card is shown and its fonts are known.
 */
#include "ui/form/dimension_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "models/content.h"
#include "models/report_state.h"
#include "report/change_mark.h"
#include "ui/form/arabic_field.h"
#include "ui/form/form_fields.h"
#include "ui/form/score_slider.h"

namespace {

// The least width of the score column; fitScoreColumn() may raise it but does not go below it.
constexpr int kScoreColumnWidth = 84;

}  // namespace

DimensionCard::DimensionCard(const FormContext& context, int index, QWidget* parent)
    : QFrame(parent),
      context_(context),
      index_(index),
      slider_(new ScoreSlider),
      score_(new QLabel),
      tier_(new QLabel),
      baseline_(new QLabel),
      evidence_(FormFields::textInput(QStringLiteral("EEG evidence (optional)"))),
      evidenceAr_(new ArabicField(
          context, QStringLiteral("evidAr%1").arg(index),
          QStringLiteral("دلائل التخطيط بالعربية (اختياري)"),
          [index](const ReportState& report) { return report.dims[index].evidence; },
          [index](ReportState& report, const QString& text) {
              report.dims[index].evidenceAr = text;
          })) {
    setObjectName(QStringLiteral("innerCard"));
    evidence_->setProperty("compact", true);
    context_.bindText(evidence_, [index = index_](ReportState& report, const QString& text) {
        report.dims[index].evidence = text;
    });
    // valueChanged also fires when code calls setValue(), not just for the user's moves, which is
    // why refresh() has to block the slider's signals.
    connect(slider_, &QSlider::valueChanged, this, [this](int score) {
        context_.edit([this, score](ReportState& report) { report.dims[index_].score = score; },
                      scoreStepKey());
    });
    const DimState& dim = context.report().dims[index];
    evidence_->setText(dim.evidence);
    // setText() leaves the cursor at the end, which would scroll a long text out of view at its
    // start.
    evidence_->setCursorPosition(0);
    evidenceAr_->setText(dim.evidenceAr);
    evidenceAr_->setCursorPosition(0);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(6);
    column->addWidget(nameRow());
    column->addWidget(scoreRow());
    column->addWidget(evidence_);
    column->addWidget(evidenceAr_);
}

QWidget* DimensionCard::nameRow() {
    auto* name = new QLabel(kDimensions[index_].name);
    name->setObjectName(QStringLiteral("dimensionName"));
    baseline_->setObjectName(QStringLiteral("baselineScore"));
    baseline_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(name, 1);
    layout->addWidget(baseline_);
    return row;
}

QWidget* DimensionCard::scoreRow() {
    score_->setObjectName(QStringLiteral("dimensionScore"));
    score_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tier_->setObjectName(QStringLiteral("tierLabel"));
    tier_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Kept as a member because fitScoreColumn() widens it later; the slider takes the rest of the
    // row through its stretch of 1.
    scoreColumn_ = new QWidget;
    scoreColumn_->setMinimumWidth(kScoreColumnWidth);
    auto* stack = new QVBoxLayout(scoreColumn_);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(score_);
    stack->addWidget(tier_);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(slider_, 1);
    layout->addWidget(scoreColumn_);
    return row;
}

QString DimensionCard::scoreStepKey() const {
    // The moves of one press-and-drag are one undo step; each key press is a step of its own.
    if (!slider_->inGesture()) {
        return QString();
    }
    // The slider's address keeps the cards apart and the gesture number keeps two drags of one
    // slider apart. A drag from 4 to 7 sends several edits under one key, and the next drag gets a
    // new one.
    return QStringLiteral("score-%1-%2").arg(quintptr(slider_)).arg(slider_->gestureNumber());
}

void DimensionCard::refresh(const ReportState& report) {
    const DimState& dim = report.dims[index_];
    const int score = dim.score;
    {
        // Showing the stored score is no edit.
        const QSignalBlocker quiet(slider_);
        slider_->setValue(score);
    }
    showScore(score);
    showBaseline(report);
    FormFields::showText(evidence_, dim.evidence);
    FormFields::showText(evidenceAr_, dim.evidenceAr);
}

void DimensionCard::showScore(int score) {
    // Skips the label work when the score is already on show, as refresh() also runs for reports
    // where only other values differ.
    if (score == shownScore_) {
        return;
    }
    shownScore_ = score;
    score_->setText(QStringLiteral("%1/10").arg(score));
    const BandMeta& tier = tierMeta(tierForScore(score));
    tier_->setText(tier.label);
    // Several scores can share a tier, so the palette is touched only when the colour really
    // changes.
    if (tier.color != shownColor_) {
        shownColor_ = tier.color;
        QPalette palette = tier_->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgb(tier.color));
        tier_->setPalette(palette);
    }
}

void DimensionCard::showBaseline(const ReportState& report) {
    // Hiding comes first, so a report without a baseline leaves no old comparison on screen.
    baseline_->setVisible(report.baseline.has_value());
    if (!report.baseline) {
        return;
    }
    // value() falls back to 0 when the baseline has no score for this index, instead of failing.
    const int then = report.baseline->scores.value(index_);
    const int change = report.dims[index_].score - then;
    // With 6 then and 6 now the label reads "was 6 · no change"; with 4 then and 6 now, ChangeMark
    // words the difference of 2.
    const QString changeText =
        change == 0 ? QStringLiteral("no change") : ChangeMark(change).signedText();
    baseline_->setText(QStringLiteral("was %1 · %2").arg(then).arg(changeText));
}

void DimensionCard::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    fitScoreColumn();
}

// Makes the column wide enough for the longest tier label and not just the current one, so the
// slider keeps its length when the tier changes.
void DimensionCard::fitScoreColumn() {
    // The form's style sheet sets the label's font once the card is in the form: measure then.
    tier_->ensurePolished();
    int widest = kScoreColumnWidth;
    for (const BandMeta& tier : kTierMeta) {
        // The 2 extra pixels leave some room beside the text: a label 90 px wide asks for 92,
        // while one of 70 leaves the column at 84.
        widest = std::max(widest, tier_->fontMetrics().horizontalAdvance(tier.label) + 2);
    }
    scoreColumn_->setMinimumWidth(widest);
}
