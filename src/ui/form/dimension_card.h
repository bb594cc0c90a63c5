#pragma once

#include <QFrame>

#include "ui/form/form_context.h"

class ArabicField;
class QLabel;
class QLineEdit;
class ScoreSlider;

// One dimension of the performance dashboard: its name, the score slider with the score out of
// ten and the tier label in the tier's colour, the EEG evidence and its Arabic twin; with a
// baseline, the earlier score and the change beside the name ("was 4 · +2").
class DimensionCard : public QFrame {
    Q_OBJECT
public:
    DimensionCard(const FormContext& context, int index, QWidget* parent = nullptr);

    void refresh(const ReportState& report);

    ScoreSlider* slider() const { return slider_; }
    QLabel* scoreLabel() const { return score_; }
    QLabel* tierLabel() const { return tier_; }
    QLabel* baselineLabel() const { return baseline_; }
    QLineEdit* evidenceInput() const { return evidence_; }
    ArabicField* arabicEvidence() const { return evidenceAr_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* nameRow();
    QWidget* scoreRow();
    // Makes the score column wide enough for the widest tier label in the label's font.
    void fitScoreColumn();
    void showScore(int score);
    void showBaseline(const ReportState& report);
    QString scoreStepKey() const;

    FormContext context_;
    int index_;
    ScoreSlider* slider_;
    QLabel* score_;
    QLabel* tier_;
    QLabel* baseline_;
    QWidget* scoreColumn_ = nullptr;
    QLineEdit* evidence_;
    ArabicField* evidenceAr_;
    int shownScore_ = -1;
    quint32 shownColor_ = 0;
};
