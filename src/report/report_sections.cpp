#include "report/report_sections.h"

#include "models/content_ar.h"
#include "report/band_block.h"
#include "report/conn_block.h"
#include "report/dash_card.h"
#include "report/hex_color.h"
#include "report/map_block.h"
#include "report/patient_block.h"
#include "report/rec_rows.h"
#include "report/report_palette.h"
#include "report/signature_block.h"
#include "report/summary_block.h"
#include "report/treatment_blocks.h"

namespace {

// Page-flow flags of a block.
enum Flag : unsigned {
    kNone = 0,
    kNewPage = 1,
    kKeepWithNext = 2,
    kStretch = 4,
    kSectionStart = 8,
    kPinBottom = 16,
    kFit = 32,
};

Blk blk(BoxPtr child, qreal before, qreal after, unsigned flags = kNone) {
    Blk b;
    b.child = std::move(child);
    b.before = before;
    b.after = after;
    b.newPage = flags & kNewPage;
    b.keepWithNext = flags & kKeepWithNext;
    b.stretch = flags & kStretch;
    b.sectionStart = flags & kSectionStart;
    b.pinBottom = flags & kPinBottom;
    b.fit = flags & kFit;
    return b;
}

constexpr qreal kH3After = mm(2);
constexpr qreal kH2After = mm(2.2);
constexpr qreal kParaAfter = mm(3);
constexpr qreal kHeadingRoom = mm(6);

}  // namespace

std::vector<Blk> buildReportBlocks(const ReportPdf& pdf) {
    return ReportSections(pdf)._buildBlocks();
}

std::vector<Blk> ReportSections::_buildBlocks() const {
    std::vector<Blk> blocks;
    blocks.push_back(blk(PatientBlock(kit_)._patientInfo(), 0, mm(6)));
    overview(blocks);
    brain(blocks);
    dashboard(blocks);
    recommendations(blocks);
    treatment(blocks);
    blocks.push_back(blk(SignatureBlock(kit_)._signature(), kHeadingRoom, 0, kPinBottom));
    return blocks;
}

void ReportSections::overview(std::vector<Blk>& blocks) const {
    const Txt& txt = kit_.txt();
    const ReportState& s = kit_.state();
    const Sty& lede = kit_.pdf().ledeSty;
    blocks.push_back(blk(kit_._h3(txt.overviewTitle), 0, kH3After, kKeepWithNext | kSectionStart));
    blocks.push_back(blk(kit_._p(txt.overviewText), 0, kParaAfter));
    blocks.push_back(
        blk(kit_._h3(txt.keyFindingsTitle), 0, kH3After, kKeepWithNext | kSectionStart));
    blocks.push_back(
        blk(kit_._p(txt.keyFindingsLede, lede, TextAlign::justify), 0, kParaAfter, kKeepWithNext));
    blocks.push_back(
        blk(kit_._selList(kit_._mixedList(s.kf, kKeyFindings, kKeyFindingsAr, s.customKF)), 0,
            kParaAfter));
    blocks.push_back(blk(kit_._h3(txt.focusTitle), 0, kH3After, kKeepWithNext | kSectionStart));
    blocks.push_back(
        blk(kit_._p(txt.focusLede, lede, TextAlign::justify), 0, kParaAfter, kKeepWithNext));
    blocks.push_back(
        blk(kit_._selList(kit_._mixedList(s.fa, kFocusAreas, kFocusAreasAr, s.customFA)), 0,
            kParaAfter));
}

void ReportSections::brain(std::vector<Blk>& blocks) const {
    const ReportState& s = kit_.state();
    const MapBlock maps(kit_);
    for (const MapSlot& slot : s.maps) {
        if (slot.img) {
            blocks.push_back(blk(maps._mapBlock(slot), 0, 0, kNewPage));
        }
    }
    blocks.push_back(blk(kit_._h2(kit_.txt().brainTitle), 0, kH2After, kNewPage | kKeepWithNext));
    const BandBlock bands(kit_);
    for (std::size_t i = 0; i < kBands.size(); ++i) {
        blocks.push_back(
            blk(bands._bandBlock(kBands[i], s.bands.value(static_cast<int>(i))), 0, mm(2.6)));
    }
    const ConnBlock links(kit_);
    for (const Connectivity& kind : kLinkKinds) {
        const bool first = kind.key == kLinkKinds.front().key;
        blocks.push_back(blk(links._connBlock(kind, s.links[kind.key]), 0, kParaAfter,
                             first ? kStretch : kNone));
    }
}

void ReportSections::dashboard(std::vector<Blk>& blocks) const {
    const ReportPdf& pdf = kit_.pdf();
    const Txt& txt = kit_.txt();
    const Sty ledeSty =
        pdf.sty(pdf.body(), hexColor(reportPalette::_faintGrey), 7.6, std::nullopt, 1.4);
    blocks.push_back(blk(kit_._h2(txt.dashTitle), 0, kH2After, kNewPage | kKeepWithNext));
    blocks.push_back(
        blk(kit_._p(txt.dashLede, ledeSty, pdf.startAlign()), -mm(1), mm(3.4), kKeepWithNext));
    blocks.push_back(blk(DashCard(kit_)._dashGrid(), 0, 0, kFit));
}

void ReportSections::recommendations(std::vector<Blk>& blocks) const {
    const Txt& txt = kit_.txt();
    const ReportState& s = kit_.state();
    blocks.push_back(blk(kit_._h2(txt.recsTitle), 0, kH2After, kNewPage | kKeepWithNext));
    blocks.push_back(blk(kit_._p(txt.recsLede, kit_.pdf().ledeSty, TextAlign::justify), 0,
                         kParaAfter, kKeepWithNext));
    const RecRows rows(kit_);
    const QVector<Recommendation> chosen = rows.chosen();
    if (chosen.isEmpty()) {
        blocks.push_back(blk(kit_.noneSelected(), 0, kParaAfter));
    }
    for (int i = 0; i < chosen.size(); ++i) {
        blocks.push_back(blk(rows._recRow(i, chosen[i].title, chosen[i].text), 0, 0));
    }

    blocks.push_back(blk(kit_._h3(txt.summaryTitle), kHeadingRoom, kH3After, kKeepWithNext));
    blocks.push_back(blk(SummaryBlock(kit_).build(), 0, kParaAfter));
    blocks.push_back(blk(kit_._h3(txt.benefitsTitle), kHeadingRoom, kH3After, kKeepWithNext));
    const QVector<QString> benefits = kit_._mixedList(s.bn, kBenefits, kBenefitsAr, s.customBN);
    // Benefits always print in two columns, even a single one.
    blocks.push_back(blk(benefits.isEmpty() ? kit_.noneSelected() : kit_._twoColBullets(benefits),
                         0, kParaAfter));
}

void ReportSections::treatment(std::vector<Blk>& blocks) const {
    const Txt& txt = kit_.txt();
    const TreatmentBlocks parts(kit_);
    blocks.push_back(blk(kit_._h2(txt.treatmentTitle), 0, kH2After, kNewPage | kKeepWithNext));
    blocks.push_back(blk(kit_._p(txt.treatmentText), 0, kParaAfter));
    blocks.push_back(blk(kit_._p(txt.programmeText), 0, kParaAfter, kKeepWithNext | kSectionStart));
    blocks.push_back(blk(parts._progPill(), 0, 0));
    blocks.push_back(blk(kit_._h3(txt.approachTitle), 0, kH3After, kKeepWithNext | kSectionStart));
    blocks.push_back(blk(kit_._p(txt.approachLede, kit_.pdf().ledeSty, TextAlign::justify), 0,
                         kParaAfter, kKeepWithNext));
    blocks.push_back(blk(parts.approachParagraph(), 0, kParaAfter));
    blocks.push_back(blk(kit_._p(txt.monitoringText), 0, kParaAfter, kSectionStart));
    blocks.push_back(blk(kit_._p(txt.learningText), 0, kParaAfter));
    blocks.push_back(blk(kit_._p(txt.finalNote), 0, kParaAfter, kSectionStart));
    blocks.push_back(blk(kit_._p(txt.disclaimer), 0, kParaAfter));
}
