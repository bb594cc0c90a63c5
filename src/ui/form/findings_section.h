#pragma once

#include <QVector>

#include "ui/form/form_section.h"

class FindingCard;

// "Understanding Your Brain" (one card per band) or "Connectivity, Asymmetry & Phase Lag" (one
// card per connectivity kind).
class FindingsSection : public FormSection {
    Q_OBJECT
public:
    enum class Kind { bands, links };

    FindingsSection(const FormContext& context, Kind kind, QWidget* parent = nullptr);

    void refresh(const ReportState& report) override;

    const QVector<FindingCard*>& cards() const { return cards_; }

private:
    QVector<FindingCard*> cards_;
};
