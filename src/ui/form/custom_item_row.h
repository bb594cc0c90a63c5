#pragma once

#include <QWidget>

#include "models/custom_item.h"
#include "ui/form/form_context.h"

class ArabicField;
class QToolButton;
class TickRow;

// The row of one item the practitioner added to a tick list: its tick row with a remove button
// at the end and, indented below, its Arabic text (and, for a recommendation, the Arabic note
// beside it, 1 : 2). The row stays with its item by the item's identity, so adding or removing
// other items never hands this row's inputs to a neighbour.
class CustomItemRow : public QWidget {
    Q_OBJECT
public:
    using ItemList = QVector<CustomItem> ReportState::*;

    // `withNote`: the item has a note with its own Arabic input (recommendations).
    CustomItemRow(const FormContext& context, ItemList list, const CustomItem& item, bool withNote,
                  QWidget* parent = nullptr);

    quint64 itemUid() const { return uid_; }
    // Shows the item as stored.
    void refresh(const CustomItem& item);

    TickRow* tickRow() const { return tick_; }
    QToolButton* removeButton() const { return remove_; }
    ArabicField* arabicText() const { return textAr_; }
    // Null unless the row has a note.
    ArabicField* arabicNote() const { return noteAr_; }

private:
    // Changes this row's item in the report, when it is still there.
    void editItem(const std::function<void(CustomItem&)>& change) const;
    ArabicField* arabicField(const QString& part, const QString& hint, QString CustomItem::*source,
                             QString CustomItem::*target);
    QWidget* arabicInputs(bool withNote);

    FormContext context_;
    ItemList list_;
    quint64 uid_;
    TickRow* tick_;
    QToolButton* remove_;
    ArabicField* textAr_;
    ArabicField* noteAr_ = nullptr;
};
