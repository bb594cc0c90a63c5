/*
 * Turns the report's state and wording into a flat list of blocks in the order they are printed.
 * buildReportBlocks runs ReportSections::buildBlocks, where each section appends to one shared
 * vector between the patient block and the signature. A section settles what a block holds, its
 * gaps and its page-flow flags; positions and page breaks are worked out later from these.
 * Headings and ledes are chained to their content by kKeepWithNext, so a block inserted into such
 * a chain needs the flag too.
 */
#include "report/report_sections.h"

#include "models/content_ar.h"
#include "report/band_block.h"
#include "report/connectivity_block.h"
#include "report/dashboard_card.h"
#include "report/hex_color.h"
#include "report/map_block.h"
#include "report/patient_block.h"
#include "report/progress_block.h"
#include "report/recommendation_rows.h"
#include "report/report_palette.h"
#include "report/signature_block.h"
#include "report/summary_block.h"
#include "report/treatment_blocks.h"

namespace {

// Page-flow flags of a block.
enum Flag : unsigned {
    // Each flag is a bit of its own, so they combine with |: kNewPage | kKeepWithNext is 3, and
    // block() reads both back out.
    kNone = 0,
    kNewPage = 1,
    kKeepWithNext = 2,
    kStretch = 4,
    kSectionStart = 8,
    kPinBottom = 16,
    kFit = 32,
};

// Sets only the builder's fields. The frame, height and y of a block are filled in when it is
// measured and placed.
ReportBlock block(BoxPtr child, qreal before, qreal after, unsigned flags = kNone) {
    ReportBlock b;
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

// Gaps below subheadings, headings and paragraphs, and the room above a heading that follows other
// content on its page.
constexpr qreal kH3After = mm(2);
constexpr qreal kH2After = mm(2.2);
constexpr qreal kParaAfter = mm(3);
constexpr qreal kHeadingRoom = mm(6);

}  // namespace

std::vector<ReportBlock> buildReportBlocks(const ReportContext& context) {
    return ReportSections(context).buildBlocks();
}

std::vector<ReportBlock> ReportSections::buildBlocks() const {
    std::vector<ReportBlock> blocks;
    blocks.push_back(block(PatientBlock(kit_).patientInfo(), 0, mm(6)));
    overview(blocks);
    brain(blocks);
    dashboard(blocks);
    recommendations(blocks);
    treatment(blocks);
    // Must stay the last block: pages are filled out by sinking a pinned block only when it is the
    // last on its page.
    blocks.push_back(block(SignatureBlock(kit_).signature(), kHeadingRoom, 0, kPinBottom));
    return blocks;
}

void ReportSections::overview(std::vector<ReportBlock>& blocks) const {
    const ReportWording& wording = kit_.wording();
    const ReportState& s = kit_.state();
    const TypeStyle& lede = kit_.context().ledeStyle;
    // kSectionStart does two things: it raises the gap above to at least 3 mm, and it marks the
    // spot as one where spare page height may go. Right after the patient block the gap is 6 mm,
    // as that block's own after gap is larger.
    blocks.push_back(
        block(kit_.subheading(wording.overviewTitle), 0, kH3After, kKeepWithNext | kSectionStart));
    blocks.push_back(block(kit_.paragraph(wording.overviewText), 0, kParaAfter));
    blocks.push_back(block(kit_.subheading(wording.keyFindingsTitle), 0, kH3After,
                           kKeepWithNext | kSectionStart));
    // The lede carries kKeepWithNext as well, so heading, lede and list move as one run; without
    // it the two could be left behind at the foot of a page.
    blocks.push_back(block(kit_.paragraph(wording.keyFindingsLede, lede, TextAlign::justify), 0,
                           kParaAfter, kKeepWithNext));
    blocks.push_back(block(kit_.selectionList(kit_.selectedItems(
                               s.keyFindings, kKeyFindings, kKeyFindingsAr, s.customKeyFindings)),
                           0, kParaAfter));
    blocks.push_back(
        block(kit_.subheading(wording.focusTitle), 0, kH3After, kKeepWithNext | kSectionStart));
    blocks.push_back(block(kit_.paragraph(wording.focusLede, lede, TextAlign::justify), 0,
                           kParaAfter, kKeepWithNext));
    blocks.push_back(block(kit_.selectionList(kit_.selectedItems(
                               s.focusAreas, kFocusAreas, kFocusAreasAr, s.customFocusAreas)),
                           0, kParaAfter));
}

void ReportSections::brain(std::vector<ReportBlock>& blocks) const {
    const ReportState& s = kit_.state();
    const MapBlock maps(kit_);
    for (const MapSlot& slot : s.maps) {
        // A slot without an image adds no block, and so no empty page. Each map that has one
        // starts its own page.
        if (slot.image) {
            blocks.push_back(block(maps.mapBlock(slot), 0, 0, kNewPage));
        }
    }
    // kNewPage also ends the page of the last map; without it the heading could land below that
    // map.
    blocks.push_back(
        block(kit_.heading(kit_.wording().brainTitle), 0, kH2After, kNewPage | kKeepWithNext));
    const BandBlock bands(kit_);
    // The position in kBands is also the key into the state's bands, so reordering kBands would
    // pair bands with the wrong entries.
    for (std::size_t i = 0; i < kBands.size(); ++i) {
        blocks.push_back(
            block(bands.bandBlock(kBands[i], s.bands.value(static_cast<int>(i))), 0, mm(2.6)));
    }
    const ConnectivityBlock links(kit_);
    for (const Connectivity& kind : kLinkKinds) {
        // Only the first kind may stretch, so spare height goes between the bands and the
        // connectivity group and the group itself stays evenly spaced.
        const bool first = kind.key == kLinkKinds.front().key;
        blocks.push_back(block(links.connectivityBlock(kind, s.links[kind.key]), 0, kParaAfter,
                               first ? kStretch : kNone));
    }
}

void ReportSections::dashboard(std::vector<ReportBlock>& blocks) const {
    const ReportContext& context = kit_.context();
    const ReportWording& wording = kit_.wording();
    const TypeStyle ledeStyle = context.typeStyle(
        context.body(), hexColor(reportPalette::faintGrey), 7.6, std::nullopt, 1.4);
    blocks.push_back(block(kit_.heading(wording.dashTitle), 0, kH2After, kNewPage | kKeepWithNext));
    // The negative gap pulls the lede towards the heading: 2.2 mm below the heading less 1 mm
    // leaves 1.2 mm.
    blocks.push_back(block(kit_.paragraph(wording.dashLede, ledeStyle, context.startAlign()),
                           -mm(1), mm(3.4), kKeepWithNext));
    // measureBlocks passes over a fit block. Its size is settled during pagination from the room
    // left under the heading and lede, and again once the page has been filled out.
    blocks.push_back(block(DashboardCard(kit_).gridBox(), 0, 0, kFit));
    // Without a baseline there is nothing to compare with, so the heading is left out together
    // with the box.
    if (kit_.state().baseline) {
        // Kept whole with its heading: a comparison read across a page break loses its point.
        const ProgressBlock progress(kit_);
        blocks.push_back(
            block(kit_.heading(progress.title()), kHeadingRoom, kH2After, kKeepWithNext));
        blocks.push_back(block(progress.box(), 0, kParaAfter));
    }
}

void ReportSections::recommendations(std::vector<ReportBlock>& blocks) const {
    const ReportWording& wording = kit_.wording();
    const ReportState& s = kit_.state();
    blocks.push_back(block(kit_.heading(wording.recsTitle), 0, kH2After, kNewPage | kKeepWithNext));
    blocks.push_back(
        block(kit_.paragraph(wording.recsLede, kit_.context().ledeStyle, TextAlign::justify), 0,
              kParaAfter, kKeepWithNext));
    const RecommendationRows rows(kit_);
    const QVector<Recommendation> chosen = rows.chosen();
    // The heading and lede print in any case, so an empty choice gets a line of its own below
    // them; the loop then adds nothing.
    if (chosen.isEmpty()) {
        blocks.push_back(block(kit_.noneSelected(), 0, kParaAfter));
    }
    // One block per row lets a long list break between rows. The rows add no gaps of their own
    // here.
    for (int i = 0; i < chosen.size(); ++i) {
        blocks.push_back(block(rows.rowBox(i, chosen[i].title, chosen[i].text), 0, 0));
    }

    // No kNewPage here, so the summary follows on the same page if it fits. The rows above have no
    // after gap, so the full 6 mm comes from kHeadingRoom.
    blocks.push_back(
        block(kit_.subheading(wording.summaryTitle), kHeadingRoom, kH3After, kKeepWithNext));
    blocks.push_back(block(SummaryBlock(kit_).build(), 0, kParaAfter));
    blocks.push_back(
        block(kit_.subheading(wording.benefitsTitle), kHeadingRoom, kH3After, kKeepWithNext));
    const QVector<QString> benefits =
        kit_.selectedItems(s.benefits, kBenefits, kBenefitsAr, s.customBenefits);
    // Benefits always print in two columns, even a single one.
    blocks.push_back(block(
        benefits.isEmpty() ? kit_.noneSelected() : kit_.twoColumnBullets(benefits), 0, kParaAfter));
}

void ReportSections::treatment(std::vector<ReportBlock>& blocks) const {
    const ReportWording& wording = kit_.wording();
    const TreatmentBlocks parts(kit_);
    blocks.push_back(
        block(kit_.heading(wording.treatmentTitle), 0, kH2After, kNewPage | kKeepWithNext));
    blocks.push_back(block(kit_.paragraph(wording.treatmentText), 0, kParaAfter));
    // This paragraph introduces the session count, so it acts like a heading: it keeps with the
    // pill, and spare height goes above it and not between the two.
    blocks.push_back(
        block(kit_.paragraph(wording.programmeText), 0, kParaAfter, kKeepWithNext | kSectionStart));
    // The zero gap below the pill is made up by the next subheading, whose section start raises
    // its own gap to 3 mm.
    blocks.push_back(block(parts.sessionCountPill(), 0, 0));
    blocks.push_back(
        block(kit_.subheading(wording.approachTitle), 0, kH3After, kKeepWithNext | kSectionStart));
    blocks.push_back(
        block(kit_.paragraph(wording.approachLede, kit_.context().ledeStyle, TextAlign::justify), 0,
              kParaAfter, kKeepWithNext));
    blocks.push_back(block(parts.approachParagraph(), 0, kParaAfter));
    // Section starts on plain paragraphs form pairs: monitoring with learning, then the final note
    // with the disclaimer. Spare height opens up above each pair and not inside it.
    blocks.push_back(block(kit_.paragraph(wording.monitoringText), 0, kParaAfter, kSectionStart));
    blocks.push_back(block(kit_.paragraph(wording.learningText), 0, kParaAfter));
    blocks.push_back(block(kit_.paragraph(wording.finalNote), 0, kParaAfter, kSectionStart));
    blocks.push_back(block(kit_.paragraph(wording.disclaimer), 0, kParaAfter));
}
