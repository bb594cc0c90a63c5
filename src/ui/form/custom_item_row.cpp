/*
 * Ties a tick row and its Arabic inputs to one CustomItem by uid, not by position or pointer.
 * Clicks change the report through context_.edit(), and the Arabic fields get a reader and a
 * writer of their own; each of these looks the item up again when it runs. In the other direction,
 * refresh() copies a stored item into the widgets, so the row keeps no copy of the item's texts or
 * tick.
 */
#include "ui/form/custom_item_row.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "models/report_state.h"
#include "ui/form/arabic_field.h"
#include "ui/form/form_fields.h"
#include "ui/form/tick_row.h"

namespace {

const QString kAreaHint = QStringLiteral("المجال بالعربية (اختياري)");
const QString kNoteHint = QStringLiteral("التوصية بالعربية (اختياري)");

// Returns a const pointer for a const list and a writable one otherwise, or null when no item has
// the uid. The pointer is good only until the list changes, so callers use it at once and do not
// keep it.
template <typename Items>
auto findItem(Items& items, quint64 uid) -> decltype(&items[0]) {
    for (auto& item : items) {
        if (item.uid == uid) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace

CustomItemRow::CustomItemRow(const FormContext& context, ItemList list, const CustomItem& item,
                             bool withNote, QWidget* parent)
    : QWidget(parent),
      context_(context),
      list_(list),
      uid_(item.uid),
      tick_(new TickRow),
      remove_(FormFields::removeDot(QStringLiteral("Remove"))) {
    // Flips the stored value rather than reading the tick row, so the report decides what the new
    // state is.
    connect(tick_, &TickRow::clicked, this,
            [this] { editItem([](CustomItem& edited) { edited.checked = !edited.checked; }); });
    connect(remove_, &QToolButton::clicked, this, [this] {
        const quint64 uid = uid_;
        const ItemList itemList = list_;
        // The edit works on copies of the uid and the list, so it does not depend on this row
        // while the item is being removed.
        context_.edit([uid, itemList](ReportState& report) {
            QVector<CustomItem>& items = report.*itemList;
            // remove_if moves the kept items forward in their order and erase cuts off the rest;
            // if the item is already gone, nothing is erased.
            items.erase(
                std::remove_if(items.begin(), items.end(),
                               [uid](const CustomItem& candidate) { return candidate.uid == uid; }),
                items.end());
        });
    });
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(6);
    top->addWidget(tick_, 1);
    top->addWidget(remove_, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(top);
    // Must come before refresh(), which writes to textAr_ without a null check, and this call is
    // what creates it.
    column->addWidget(arabicInputs(withNote));
    refresh(item);
}

QWidget* CustomItemRow::arabicInputs(bool withNote) {
    auto* inputs = new QWidget;
    auto* row = new QHBoxLayout(inputs);
    row->setContentsMargins(27, 4, 24, 6);
    row->setSpacing(6);
    textAr_ =
        arabicField(QStringLiteral("textAr"), withNote ? kAreaHint : ArabicField::kDefaultHint,
                    &CustomItem::text, &CustomItem::textAr);
    // Without a note, noteAr_ keeps its null default, which refresh() tests for.
    if (!withNote) {
        row->addWidget(textAr_);
        return inputs;
    }
    noteAr_ =
        arabicField(QStringLiteral("noteAr"), kNoteHint, &CustomItem::note, &CustomItem::noteAr);
    row->addWidget(textAr_, 1);
    row->addWidget(noteAr_, 2);
    return inputs;
}

ArabicField* CustomItemRow::arabicField(const QString& part, const QString& hint,
                                        QString CustomItem::*source, QString CustomItem::*target) {
    const ItemList list = list_;
    const quint64 uid = uid_;
    // For uid 7 and part "textAr" the key is "custom-7-textAr", the same in each row built for
    // that item.
    const QString key = QStringLiteral("custom-%1-%2").arg(uid).arg(part);
    // Both callbacks capture values and not the row. If the item has been removed by the time they
    // run, the reader gives an empty string and the writer does nothing.
    return new ArabicField(
        context_, key, hint,
        [list, uid, source](const ReportState& report) {
            const CustomItem* item = findItem(report.*list, uid);
            return item ? item->*source : QString();
        },
        [list, uid, target](ReportState& report, const QString& text) {
            if (CustomItem* item = findItem(report.*list, uid)) {
                item->*target = text;
            }
        });
}

void CustomItemRow::editItem(const std::function<void(CustomItem&)>& change) const {
    const ItemList list = list_;
    const quint64 uid = uid_;
    // `change` is captured by reference, so this relies on edit() running the callback before it
    // returns.
    context_.edit([&change, list, uid](ReportState& report) {
        if (CustomItem* item = findItem(report.*list, uid)) {
            change(*item);
        }
    });
}

void CustomItemRow::refresh(const CustomItem& item) {
    tick_->setTicked(item.checked);
    tick_->setText(item.text, item.note);
    FormFields::showText(textAr_, item.textAr);
    if (noteAr_) {
        FormFields::showText(noteAr_, item.noteAr);
    }
}
