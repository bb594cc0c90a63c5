#pragma once

#include <QVector>

#include "ui/form/custom_item_row.h"
#include "ui/form/form_section.h"

class AddItemRow;
class QVBoxLayout;
class TickRow;

// A section that ticks catalogue entries and the practitioner's own items: "Key Findings",
// "Primary Areas of Focus", "Personalised Recommendations" or "Potential Benefits". One row per
// catalogue entry, one per custom item, and the row that adds an item.
class TickListSection : public FormSection {
    Q_OBJECT
public:
    enum class List { keyFindings, focusAreas, recommendations, benefits };

    TickListSection(const FormContext& context, List list, QWidget* parent = nullptr);

    void refresh(const ReportState& report) override;

    const QVector<TickRow*>& catalogueRows() const { return catalogueRows_; }
    const QVector<CustomItemRow*>& customRows() const { return customRows_; }
    AddItemRow* addRow() const { return addRow_; }

private:
    using Flags = QVector<bool> ReportState::*;

    void addCatalogueRow(int index, const QString& text);
    // Appends the item unless its text is empty or already in the list (ignoring case).
    void addItem(const QString& text, const QString& note);
    // Makes the custom rows match the items: one per item, in order, each kept by identity.
    void matchItems(const QVector<CustomItem>& items);

    Flags flags_;
    CustomItemRow::ItemList items_;
    bool withNotes_;
    QVector<TickRow*> catalogueRows_;
    QVBoxLayout* customColumn_;
    QVector<CustomItemRow*> customRows_;
    AddItemRow* addRow_;
};
