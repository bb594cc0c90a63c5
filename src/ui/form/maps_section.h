#pragma once

#include <QVector>

#include "ui/form/form_section.h"

class MapCard;
class QGridLayout;
class QPushButton;

// "Brain maps": one card per map slot, two per row, and "+ Add another map".
class MapsSection : public FormSection {
    Q_OBJECT
public:
    explicit MapsSection(const FormContext& context, QWidget* parent = nullptr);

    void refresh(const ReportState& report) override;

    const QVector<MapCard*>& cards() const { return cards_; }
    QPushButton* addButton() const { return add_; }

private:
    // Makes the cards match the report's slots: one per slot, in order, each kept by identity.
    void matchSlots(const QVector<MapSlot>& mapSlots);
    void removeSlot(quint64 uid);

    QGridLayout* grid_;
    QVector<MapCard*> cards_;
    QPushButton* add_;
};
