/*
 * Keeps a two-column grid of cards in step with the report's list of map slots. The add and remove
 * buttons change the report alone; cards are made, moved or dropped when refresh next compares
 * them with the slots by uid.
 */
#include "ui/form/maps_section.h"

#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "models/report_state.h"
#include "ui/form/form_fields.h"
#include "ui/form/map_card.h"

MapsSection::MapsSection(const FormContext& formContext, QWidget* parent)
    : FormSection(formContext, parent),
      grid_(new QGridLayout),
      add_(new QPushButton(QStringLiteral("+ Add another map"))) {
    grid_->setSpacing(10);
    grid_->setColumnStretch(0, 1);
    grid_->setColumnStretch(1, 1);
    add_->setProperty("variant", QStringLiteral("outlined"));
    add_->setCursor(Qt::PointingHandCursor);
    connect(add_, &QPushButton::clicked, this,
            [this] { context().edit([](ReportState& report) { report.maps.append(MapSlot{}); }); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(FormFields::note(
        QStringLiteral("One page per map. The label prints above the image. Neurolink bitmaps are "
                       "accepted and converted automatically.")));
    column->addLayout(grid_);
    column->addWidget(add_);
}

void MapsSection::refresh(const ReportState& report) {
    // Must come first: it gives cards_ the length and order of report.maps, so one index serves
    // both in the loop.
    matchSlots(report.maps);
    for (int i = 0; i < cards_.size(); ++i) {
        cards_[i]->refresh(report.maps[i], i);
    }
}

void MapsSection::matchSlots(const QVector<MapSlot>& mapSlots) {
    // Compares lengths as well as uids, so an added or removed slot is noticed; when all match,
    // the grid is left alone.
    const bool same = std::equal(
        mapSlots.begin(), mapSlots.end(), cards_.begin(), cards_.end(),
        [](const MapSlot& slot, const MapCard* card) { return slot.uid == card->slotUid(); });
    if (same) {
        return;
    }
    QHash<quint64, MapCard*> kept;
    for (MapCard* card : cards_) {
        grid_->removeWidget(card);
        kept.insert(card->slotUid(), card);
    }
    QVector<MapCard*> ordered;
    for (const MapSlot& slot : mapSlots) {
        MapCard* card = kept.take(slot.uid);
        if (!card) {
            card = new MapCard(context(), slot);
            connect(card, &MapCard::removeRequested, this, &MapsSection::removeSlot);
        }
        // Cards fill the rows from the left: the third has index 2 and goes to row 1, column 0.
        grid_->addWidget(card, int(ordered.size()) / 2, int(ordered.size()) % 2);
        ordered.append(card);
    }
    // take() has removed the cards still in use, so those left here have no slot. Deletion waits
    // for the event loop, because the removal may have begun in the card's own button click;
    // hiding covers the time until then.
    for (MapCard* gone : kept) {
        gone->hide();
        gone->deleteLater();
    }
    cards_ = ordered;
}

void MapsSection::removeSlot(quint64 uid) {
    context().edit([uid](ReportState& report) {
        report.maps.erase(std::remove_if(report.maps.begin(), report.maps.end(),
                                         [uid](const MapSlot& slot) { return slot.uid == uid; }),
                          report.maps.end());
    });
}
