#pragma once

#include <QFrame>

#include "models/band_state.h"
#include "ui/form/form_context.h"

class ChoiceField;
class QLabel;
class RegionChips;
class StatusBadge;

// One finding of a report: a frequency band (by its kBands index) or a connectivity kind (by its
// kLinkKinds key).
struct FindingRef {
    int band = -1;
    QString linkKey;

    BandState& in(ReportState& report) const;
    const BandState& in(const ReportState& report) const;
    bool complete(const ReportState& report) const;
};

// One band or connectivity card: the header (band icon, name and range, or the kind's title)
// with its status badge, the level choice and the region chips; with a baseline, the earlier
// level in the header ("was Increased").
class FindingCard : public QFrame {
    Q_OBJECT
public:
    FindingCard(const FormContext& context, FindingRef finding, QWidget* parent = nullptr);

    void refresh(const ReportState& report);

    ChoiceField* levelChoice() const { return level_; }
    RegionChips* regionChips() const { return chips_; }
    StatusBadge* badge() const { return badge_; }
    QLabel* baselineLabel() const { return baseline_; }

private:
    QWidget* header() const;
    QStringList levels() const;

    FormContext context_;
    FindingRef finding_;
    ChoiceField* level_;
    RegionChips* chips_;
    StatusBadge* badge_;
    QLabel* baseline_;
};
