#pragma once

#include <QVector>

#include "ui/form/form_section.h"

class DimensionCard;

// "Performance Dashboard": a card per dimension, in catalogue order.
class DashboardSection : public FormSection {
    Q_OBJECT
public:
    explicit DashboardSection(const FormContext& context, QWidget* parent = nullptr);

    void refresh(const ReportState& report) override;

    const QVector<DimensionCard*>& cards() const { return cards_; }

private:
    QVector<DimensionCard*> cards_;
};
