#include "ui/form/document_form.h"

#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/form/dashboard_section.h"
#include "ui/form/findings_section.h"
#include "ui/form/form_section.h"
#include "ui/form/maps_section.h"
#include "ui/form/patient_section.h"
#include "ui/form/section_card.h"
#include "ui/form/section_header_count.h"
#include "ui/form/sign_off_section.h"
#include "ui/form/summary_section.h"
#include "ui/form/tick_list_section.h"
#include "ui/form/treatment_section.h"

namespace {

// Positions of the sections in SectionHeaderCount::sectionTitles().
// Room kept above a revealed section's card and below its end.
constexpr int kRevealMargin = 12;

enum SectionIndex {
    kPatientSection = 0,
    kKeyFindingsSection = 1,
    kFocusAreasSection = 2,
    kMapsSection = 3,
    kBandsSection = 4,
    kConnectivitySection = 5,
    kSummary = 8,
    kSignOff = 11,
    kDashboardSection = 6,
    kRecommendationsSection = 7,
    kBenefitsSection = 9,
    kTreatmentSection = 10,
};

}  // namespace

DocumentForm::DocumentForm(const FormContext& context, QWidget* parent)
    : QScrollArea(parent), context_(context), unprintable_(context.model()->assets()) {
    setObjectName(QStringLiteral("documentForm"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("formSections"));
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(22, 14, 22, 24);
    column->setSpacing(12);
    const QVector<QString>& titles = SectionHeaderCount::sectionTitles();
    for (int i = 0; i < titles.size(); ++i) {
        auto* card = new SectionCard(titles[i], makeBody(i));
        connect(card, &SectionCard::toggleRequested, this,
                [this, title = titles[i]](bool open) { emit toggleRequested(title, open); });
        cards_.append(card);
        column->addWidget(card);
    }
    column->addStretch(1);
    setWidget(list);
    refresh();
}

QWidget* DocumentForm::makeBody(int index) {
    FormSection* body = nullptr;
    switch (index) {
        case kPatientSection:
            body = new PatientSection(context_);
            break;
        case kMapsSection:
            body = new MapsSection(context_);
            break;
        case kBandsSection:
            body = new FindingsSection(context_, FindingsSection::Kind::bands);
            break;
        case kConnectivitySection:
            body = new FindingsSection(context_, FindingsSection::Kind::links);
            break;
        case kSummary:
            body = new SummarySection(context_);
            break;
        case kSignOff:
            body = new SignOffSection(context_);
            break;
        case kKeyFindingsSection:
            body = new TickListSection(context_, TickListSection::List::keyFindings);
            break;
        case kFocusAreasSection:
            body = new TickListSection(context_, TickListSection::List::focusAreas);
            break;
        case kDashboardSection:
            body = new DashboardSection(context_);
            break;
        case kRecommendationsSection:
            body = new TickListSection(context_, TickListSection::List::recommendations);
            break;
        case kBenefitsSection:
            body = new TickListSection(context_, TickListSection::List::benefits);
            break;
        case kTreatmentSection:
            body = new TreatmentSection(context_);
            break;
        default:
            return new QWidget;
    }
    bodies_.append(body);
    return body;
}

SectionCard* DocumentForm::card(const QString& title) const {
    for (SectionCard* card : cards_) {
        if (card->title() == title) {
            return card;
        }
    }
    return nullptr;
}

void DocumentForm::refresh() {
    const ReportState& report = context_.report();
    const QVector<SectionHeaderCount> counts = SectionHeaderCount::of(report);
    for (int i = 0; i < cards_.size(); ++i) {
        cards_[i]->setCount(counts[i]);
    }
    for (FormSection* body : bodies_) {
        body->refresh(report);
    }
    unprintable_.refresh(this);
}

void DocumentForm::showOpenSections(bool allOpen, const std::optional<QString>& openSection) {
    for (SectionCard* card : cards_) {
        card->setOpen(allOpen || card->title() == openSection);
    }
}

void DocumentForm::reveal(const QString& title) {
    SectionCard* target = card(title);
    if (!target) {
        return;
    }
    // Places the cards for the sections just opened and closed, so the header is in view at once;
    // the list grows to hold an opened body only once its layout has settled, so the body is
    // brought into view then.
    widget()->layout()->activate();
    scrollTo(target);
    QTimer::singleShot(0, target, [this, target] { scrollTo(target); });
}

void DocumentForm::scrollTo(const SectionCard* target) {
    QScrollBar* bar = verticalScrollBar();
    const int top = target->y() - kRevealMargin;
    const int bottom = target->geometry().bottom() + kRevealMargin;
    const int shown = std::max(bar->value(), bottom - viewport()->height());
    bar->setValue(std::min(shown, top));
}
