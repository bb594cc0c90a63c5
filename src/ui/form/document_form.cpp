/*
 * Builds the scrolling list of section cards for one document and keeps it in step with the
 * report. The constructor walks the section titles in order and takes the body for each title from
 * a factory table, so cards, bodies and header counts share one order. A header click is passed on
 * as a signal; the owner answers by setting which cards are open and may then ask for one to be
 * scrolled into view.
 */
#include "ui/form/document_form.h"

#include <QHash>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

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

// Room kept above a revealed section's card and below its end.
constexpr int kRevealMargin = 12;

using SectionFactory = std::function<FormSection*(const FormContext&)>;

// The body of each section, by its title in SectionHeaderCount::sectionTitles().
const QHash<QString, SectionFactory>& sectionFactories() {
    using List = TickListSection::List;
    using Kind = FindingsSection::Kind;
    // Built on the first call and shared by later forms. The keys must match the section titles
    // exactly: a title missing here would give an empty std::function, and calling that throws
    // std::bad_function_call.
    static const QHash<QString, SectionFactory> factories = {
        {QStringLiteral("Patient information"),
         [](const FormContext& c) { return new PatientSection(c); }},
        {QStringLiteral("Key Findings"),
         [](const FormContext& c) { return new TickListSection(c, List::keyFindings); }},
        {QStringLiteral("Primary Areas of Focus"),
         [](const FormContext& c) { return new TickListSection(c, List::focusAreas); }},
        {QStringLiteral("Brain maps"), [](const FormContext& c) { return new MapsSection(c); }},
        {QStringLiteral("Understanding Your Brain"),
         [](const FormContext& c) { return new FindingsSection(c, Kind::bands); }},
        {QStringLiteral("Connectivity, Asymmetry & Phase Lag"),
         [](const FormContext& c) { return new FindingsSection(c, Kind::links); }},
        {QStringLiteral("Performance Dashboard"),
         [](const FormContext& c) { return new DashboardSection(c); }},
        {QStringLiteral("Personalised Recommendations"),
         [](const FormContext& c) { return new TickListSection(c, List::recommendations); }},
        {QStringLiteral("Summary"), [](const FormContext& c) { return new SummarySection(c); }},
        {QStringLiteral("Potential Benefits"),
         [](const FormContext& c) { return new TickListSection(c, List::benefits); }},
        {QStringLiteral("Treatment"), [](const FormContext& c) { return new TreatmentSection(c); }},
        {QStringLiteral("Sign-off"), [](const FormContext& c) { return new SignOffSection(c); }},
    };
    return factories;
}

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
        auto* card = new SectionCard(titles[i], makeBody(titles[i]));
        // The title is captured by value because the click comes long after the loop has ended.
        // The signal only asks; showOpenSections() sets the cards once the panel has decided.
        connect(card, &SectionCard::toggleRequested, this,
                [this, title = titles[i]](bool open) { emit toggleRequested(title, open); });
        cards_.append(card);
        column->addWidget(card);
    }
    // The stretch takes the spare height, so a few closed cards stay together at the top.
    column->addStretch(1);
    setWidget(list);
    // Needs the cards and bodies in place, so it comes last.
    refresh();
}

// Creates the body for a title and notes it in bodies_, the list that refresh() and section() go
// through.
FormSection* DocumentForm::makeBody(const QString& title) {
    FormSection* body = sectionFactories().value(title)(context_);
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
        // Counts are matched to cards by position, so SectionHeaderCount::of() has to return one
        // entry per title in the order of sectionTitles().
        cards_[i]->setCount(counts[i]);
    }
    for (FormSection* body : bodies_) {
        body->refresh(report);
    }
    // Comes after the bodies, so it meets inputs that have already been refreshed.
    unprintable_.refresh(this);
}

void DocumentForm::showOpenSections(bool allOpen, const std::optional<QString>& openSection) {
    for (SectionCard* card : cards_) {
        // An empty optional equals no title, so without an open section and with allOpen false
        // this closes every card.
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
    // The card is the timer's context object: if it is destroyed before the event loop gets here,
    // the call is dropped.
    QTimer::singleShot(0, target, [this, target] { scrollTo(target); });
}

void DocumentForm::scrollTo(const SectionCard* target) {
    QScrollBar* bar = verticalScrollBar();
    const int top = target->y() - kRevealMargin;
    const int bottom = target->geometry().bottom() + kRevealMargin;
    // Scrolls down just far enough for the card's end. With a viewport 500 high, the bar at 0 and
    // a card at y 400 that is 300 high, top is 388 and bottom 711, so the bar goes to 211.
    const int shown = std::max(bar->value(), bottom - viewport()->height());
    // The header wins when the card does not fit: were that card 800 high, its end would ask for
    // 711, but the bar stops at 388. The same limit scrolls back up to a card that lies above the
    // view.
    bar->setValue(std::min(shown, top));
}
