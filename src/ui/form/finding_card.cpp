/*
 * Shows and edits one finding of the report, whether it is a frequency band or a connectivity
 * kind. FindingRef hides the difference: a band index of zero or more selects the band, otherwise
 * the link key counts. User choices go through the context's edit path into the report, and
 * refresh() brings the report's state back into the level, chips, badge and baseline label.
 */
#include "ui/form/finding_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "models/content.h"
#include "models/report_state.h"
#include "ui/form/band_icon_widget.h"
#include "ui/form/choice_field.h"
#include "ui/form/region_chips.h"
#include "ui/form/status_badge.h"

// The reference points into the report passed in, so it must not be kept beyond that report; each
// edit looks the finding up afresh.
BandState& FindingRef::in(ReportState& report) const {
    return band >= 0 ? report.bands[band] : report.links[linkKey];
}

const BandState& FindingRef::in(const ReportState& report) const {
    return band >= 0 ? report.bands[band] : report.links[linkKey];
}

bool FindingRef::complete(const ReportState& report) const {
    return band >= 0 ? report.bandComplete(band) : report.linkComplete(linkKey);
}

// levels() runs in the initializer list and reads finding_, so finding_ has to stay declared
// before level_ in the class.
FindingCard::FindingCard(const FormContext& context, FindingRef finding, QWidget* parent)
    : QFrame(parent),
      context_(context),
      finding_(std::move(finding)),
      level_(new ChoiceField(levels(), QStringLiteral("Select level…"))),
      chips_(new RegionChips),
      badge_(new StatusBadge),
      baseline_(new QLabel) {
    setObjectName(QStringLiteral("innerCard"));
    connect(level_, &ChoiceField::chosen, this, [this](const QString& value) {
        // The value is captured by reference, which relies on edit() running the change before it
        // returns.
        context_.edit([this, &value](ReportState& report) { finding_.in(report).level = value; });
    });
    connect(chips_, &RegionChips::flipRequested, this, [this](int index) {
        context_.edit([this, index](ReportState& report) {
            QVector<bool>& regions = finding_.in(report).regions;
            // A chip index beyond the stored regions changes nothing instead of reaching outside
            // the vector.
            if (index < regions.size()) {
                regions[index] = !regions[index];
            }
        });
    });
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    baseline_->setObjectName(QStringLiteral("baselineLevel"));
    // The header takes the spare width, which pushes the baseline text and badge to the right
    // edge.
    top->addWidget(header(), 1);
    top->addWidget(baseline_, 0, Qt::AlignVCenter);
    top->addWidget(badge_, 0, Qt::AlignVCenter);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 12);
    column->setSpacing(8);
    column->addLayout(top);
    column->addWidget(level_);
    column->addWidget(chips_);
}

QWidget* FindingCard::header() const {
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    if (finding_.band >= 0) {
        const Band& band = kBands[finding_.band];
        auto* title = new QLabel(band.name);
        title->setObjectName(QStringLiteral("cardTitle"));
        auto* range = new QLabel(QStringLiteral("(") + band.range + QStringLiteral(")"));
        range->setObjectName(QStringLiteral("cardCaption"));
        row->addWidget(new BandIconWidget(band));
        row->addWidget(title);
        row->addWidget(range);
    } else {
        const auto kind =
            std::find_if(kLinkKinds.begin(), kLinkKinds.end(),
                         [this](const Connectivity& c) { return c.key == finding_.linkKey; });
        // The match is used directly, so linkKey must be one of the keys in kLinkKinds, as it is
        // for the cards that FindingsSection creates.
        auto* title = new QLabel(kind->title);
        title->setObjectName(QStringLiteral("cardTitle"));
        row->addWidget(title);
    }
    row->addStretch(1);
    return header;
}

// Picks the choices for the level field: one common list for bands, a list of its own for each
// connectivity kind. An unknown key gives an empty list.
QStringList FindingCard::levels() const {
    if (finding_.band >= 0) {
        return QStringList(kBandLevels.begin(), kBandLevels.end());
    }
    for (const Connectivity& kind : kLinkKinds) {
        if (kind.key == finding_.linkKey) {
            return QStringList(kind.options.begin(), kind.options.end());
        }
    }
    return {};
}

void FindingCard::refresh(const ReportState& report) {
    const BandState& finding = finding_.in(report);
    level_->setValue(finding.level);
    chips_->setFlags(finding.regions);
    StatusBadge::State state = StatusBadge::State::complete;
    if (!finding_.complete(report)) {
        // The badge names the next step: an incomplete finding without a level asks for the level,
        // and one that already has a level, say "Increased", asks for regions.
        state = finding.level.isEmpty() ? StatusBadge::State::selectLevel
                                        : StatusBadge::State::selectRegions;
    }
    badge_->setState(state);
    baseline_->setVisible(report.baseline.has_value());
    if (report.baseline) {
        // value() returns a default entry when the baseline has no band at this index, and an
        // empty level reads "was not set".
        const QString earlier = finding_.band >= 0
                                    ? report.baseline->bands.value(finding_.band).level
                                    : report.baseline->links[finding_.linkKey].level;
        baseline_->setText(QStringLiteral("was ") +
                           (earlier.isEmpty() ? QStringLiteral("not set") : earlier));
    }
}
