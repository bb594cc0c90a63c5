#pragma once

#include <QVector>

#include "ui/form/form_section.h"

class DimensionCard;
class ProgressComparison;

// "Performance Dashboard": the comparison with an earlier report, then a card per dimension, in
// catalogue order.
class DashboardSection : public FormSection {
    Q_OBJECT
public:
    explicit DashboardSection(const FormContext& context, QWidget* parent = nullptr);

    void refresh(const ReportState& report) override;

    const QVector<DimensionCard*>& cards() const { return cards_; }
    ProgressComparison* comparison() const { return comparison_; }

private:
    ProgressComparison* comparison_;
    QVector<DimensionCard*> cards_;
};
