/*
 * Builds its cards once, one for each entry of kDimensions, and gives each card its loop index as
 * the link to its catalogue entry and its report entry. A refresh passes the same report to the
 * comparison and then to the cards, without rebuilding any widget.
 */
#include "ui/form/dashboard_section.h"

#include <QLabel>
#include <QVBoxLayout>

#include "models/content.h"
#include "ui/form/dimension_card.h"
#include "ui/form/form_fields.h"
#include "ui/form/progress_comparison.h"

DashboardSection::DashboardSection(const FormContext& context, QWidget* parent)
    : FormSection(context, parent), comparison_(new ProgressComparison(context)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(comparison_);
    column->addWidget(FormFields::note(
        QStringLiteral("Wording under each dimension changes automatically with the score.")));
    for (int i = 0; i < int(kDimensions.size()); ++i) {
        // The card reads report.dims at this index while it is being built, so the report must
        // already have that entry.
        cards_.append(new DimensionCard(context, i));
        column->addWidget(cards_.last());
    }
}

void DashboardSection::refresh(const ReportState& report) {
    comparison_->refresh(report);
    for (DimensionCard* card : cards_) {
        card->refresh(report);
    }
}
