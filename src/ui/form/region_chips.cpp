/*
 * Builds one checkable button for each entry of kRegions and passes clicks on as indexes into that
 * list.
 */
#include "ui/form/region_chips.h"

#include <QPushButton>

#include "models/content.h"
#include "ui/flow_layout.h"

RegionChips::RegionChips(QWidget* parent) : QWidget(parent) {
    auto* flow = new FlowLayout(this, 5);
    for (int i = 0; i < int(kRegions.size()); ++i) {
        auto* chip = new QPushButton(kRegions[i].title);
        chip->setProperty("variant", QStringLiteral("chip"));
        chip->setCheckable(true);
        chip->setCursor(Qt::PointingHandCursor);
        // The report holds the flag: a click only asks, and setFlags shows the answer.
        connect(chip, &QPushButton::clicked, this, [this, i, chip] {
            // The click has already toggled the button, so this turns it back; setChecked() does
            // not emit clicked.
            chip->setChecked(!chip->isChecked());
            emit flipRequested(i);
        });
        flow->addWidget(chip);
        chips_.append(chip);
    }
}

void RegionChips::setFlags(const QVector<bool>& flags) {
    for (int i = 0; i < chips_.size(); ++i) {
        // value() gives false past the end, so a short list unchecks the remaining chips.
        chips_[i]->setChecked(flags.value(i));
    }
}
