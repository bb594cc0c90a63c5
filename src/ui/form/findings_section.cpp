/*
 * Stacks one FindingCard per band or per connectivity kind, in the order of the content tables,
 * and passes each refresh on to them. The kind matters only during construction; afterwards the
 * cards are treated alike.
 */
#include "ui/form/findings_section.h"

#include <QVBoxLayout>

#include "models/content.h"
#include "ui/form/finding_card.h"

FindingsSection::FindingsSection(const FormContext& formContext, Kind kind, QWidget* parent)
    : FormSection(formContext, parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    if (kind == Kind::bands) {
        for (int i = 0; i < int(kBands.size()); ++i) {
            cards_.append(new FindingCard(formContext, FindingRef{i, {}}));
        }
    } else {
        for (const Connectivity& link : kLinkKinds) {
            // The index -1 marks the reference as a link, so the card goes by the key.
            cards_.append(new FindingCard(formContext, FindingRef{-1, link.key}));
        }
    }
    for (FindingCard* card : cards_) {
        column->addWidget(card);
    }
}

void FindingsSection::refresh(const ReportState& report) {
    for (FindingCard* card : cards_) {
        card->refresh(report);
    }
}
