/*
 * Shows one of four report lists as tick rows: the fixed catalogue entries, then the custom items,
 * then the row that adds one. The list given at construction selects two pointers to ReportState
 * members, and the later code works through them without asking which list it is. Clicks and
 * additions only edit the report; refresh() brings the rows into line with the report it is given.
 * Catalogue ticks are matched to entries by index, custom rows to items by uid.
 */
#include "ui/form/tick_list_section.h"

#include <QHash>
#include <QVBoxLayout>

#include "models/content.h"
#include "models/report_state.h"
#include "ui/form/add_item_row.h"
#include "ui/form/tick_row.h"

namespace {

// The order of the texts matters: a text's position is the index of its tick in the report.
QStringList catalogueTexts(TickListSection::List list) {
    switch (list) {
        case TickListSection::List::keyFindings:
            return QStringList(kKeyFindings.begin(), kKeyFindings.end());
        case TickListSection::List::focusAreas:
            return QStringList(kFocusAreas.begin(), kFocusAreas.end());
        case TickListSection::List::recommendations: {
            QStringList texts;
            for (const Recommendation& entry : kRecommendations) {
                // Title and text become one string, so the row shows both in its normal colour,
                // not the second part as a grey note.
                texts.append(entry.title + QStringLiteral(" — ") + entry.text);
            }
            return texts;
        }
        case TickListSection::List::benefits:
            break;
    }
    return QStringList(kBenefits.begin(), kBenefits.end());
}

}  // namespace

// withNotes_ must stay declared before addRow_, whose initialiser reads it.
TickListSection::TickListSection(const FormContext& context, List list, QWidget* parent)
    : FormSection(context, parent),
      withNotes_(list == List::recommendations),
      customColumn_(new QVBoxLayout),
      addRow_(new AddItemRow(withNotes_ ? QStringLiteral("Area") : QStringLiteral("Add your own…"),
                             withNotes_)) {
    switch (list) {
        case List::keyFindings:
            flags_ = &ReportState::keyFindings;
            items_ = &ReportState::customKeyFindings;
            break;
        case List::focusAreas:
            flags_ = &ReportState::focusAreas;
            items_ = &ReportState::customFocusAreas;
            break;
        case List::recommendations:
            flags_ = &ReportState::recommendations;
            items_ = &ReportState::customRecommendations;
            break;
        case List::benefits:
            flags_ = &ReportState::benefits;
            items_ = &ReportState::customBenefits;
            break;
    }
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    const QStringList texts = catalogueTexts(list);
    for (int i = 0; i < texts.size(); ++i) {
        addCatalogueRow(i, texts[i]);
        column->addWidget(catalogueRows_.last());
    }
    customColumn_->setContentsMargins(0, 0, 0, 0);
    customColumn_->setSpacing(2);
    // The custom rows have a layout of their own, so their positions count from 0 and match the
    // item indexes in matchItems().
    column->addLayout(customColumn_);
    column->addSpacing(9);
    column->addWidget(addRow_);
    connect(addRow_, &AddItemRow::submitted, this, &TickListSection::addItem);
}

void TickListSection::addCatalogueRow(int index, const QString& text) {
    auto* row = new TickRow;
    row->setText(text);
    const Flags flags = flags_;
    connect(row, &TickRow::clicked, this, [this, flags, index] {
        context().edit([flags, index](ReportState& report) {
            QVector<bool>& ticks = report.*flags;
            // A report may hold fewer ticks than the catalogue has entries; a click beyond them
            // changes nothing.
            if (index < ticks.size()) {
                ticks[index] = !ticks[index];
            }
        });
    });
    catalogueRows_.append(row);
}

void TickListSection::addItem(const QString& text, const QString& note) {
    if (text.isEmpty()) {
        return;
    }
    // Only the text is compared: "Sleep" blocks "sleep" even when the notes differ.
    const QString lower = text.toLower();
    const QVector<CustomItem>& items = context().report().*items_;
    const bool present = std::any_of(items.begin(), items.end(), [&lower](const CustomItem& item) {
        return item.text.toLower() == lower;
    });
    if (present) {
        return;
    }
    CustomItem item;
    item.text = text;
    item.note = note;
    // The item is captured by reference, so the edit has to run before this method returns.
    context().edit([this, &item](ReportState& report) { (report.*items_).append(item); });
}

void TickListSection::refresh(const ReportState& report) {
    const QVector<bool>& flags = report.*flags_;
    for (int i = 0; i < catalogueRows_.size(); ++i) {
        // value() gives false past the end, so entries without a stored tick show as unticked.
        catalogueRows_[i]->setTicked(flags.value(i));
    }
    const QVector<CustomItem>& items = report.*items_;
    // Must come first: afterwards there is exactly one row per item in the same order, which makes
    // items[i] below valid.
    matchItems(items);
    for (int i = 0; i < customRows_.size(); ++i) {
        customRows_[i]->refresh(items[i]);
    }
}

void TickListSection::matchItems(const QVector<CustomItem>& items) {
    // This form of std::equal compares the lengths too. A change to an item's text alone keeps the
    // uids equal and stops here, leaving the rows alone.
    const bool same = std::equal(items.begin(), items.end(), customRows_.begin(), customRows_.end(),
                                 [](const CustomItem& item, const CustomItemRow* row) {
                                     return item.uid == row->itemUid();
                                 });
    if (same) {
        return;
    }
    QHash<quint64, CustomItemRow*> kept;
    for (CustomItemRow* row : customRows_) {
        kept.insert(row->itemUid(), row);
    }
    QVector<CustomItemRow*> ordered;
    for (const CustomItem& item : items) {
        // take() also removes the row from the hash, so what is left after the loop are the rows
        // whose items are gone. An unknown uid gives null and gets a new row.
        CustomItemRow* row = kept.take(item.uid);
        if (!row) {
            row = new CustomItemRow(context(), items_, item, withNotes_);
        }
        ordered.append(row);
    }
    for (CustomItemRow* gone : kept) {
        customColumn_->removeWidget(gone);
        // deleteLater() keeps the row alive until the event loop runs again, so it is hidden to
        // vanish at once.
        gone->hide();
        gone->deleteLater();
    }
    // Moves only the rows that are not in place yet; the others keep their place, and with it
    // their focus and caret.
    for (int i = 0; i < ordered.size(); ++i) {
        // Null past the end, as for a new last row. Going from A, B, C to C, A, B moves only C:
        // once it is in front, A and B are already in place.
        QLayoutItem* at = customColumn_->itemAt(i);
        if (at && at->widget() == ordered[i]) {
            continue;
        }
        customColumn_->removeWidget(ordered[i]);
        customColumn_->insertWidget(i, ordered[i]);
    }
    customRows_ = ordered;
}
