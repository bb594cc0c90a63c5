/*
 * Chooses the faces and text styles of one report by its language and runs its composition from
 * blocks to PDF bytes. The shared styles go through typeStyle, which adds the bold partner and the
 * fallback faces. build measures the footer first, because the height left for the body depends on
 * it, then has the blocks built, measured, put on pages and spread out before printing.
 */
#include "report/report_pdf.h"

#include <stdexcept>

#include "report/report_palette.h"

using namespace reportPalette;

// The state is held by reference, so it must outlive this object.
ReportPdf::ReportPdf(PdfAssetsPtr assets, const ReportState& state, ReportLang lang)
    : assets_(std::move(assets)),
      state_(state),
      lang_(lang),
      paragraphStyle(typeStyle(body(), ink, 10.2)),
      ledeStyle(typeStyle(body(), lede, 10.2)),
      headingStyle(typeStyle(display(), violet, 14, display(), 1.5, 0.14)),
      subheadingStyle(typeStyle(display(), violet, 11.5, display())),
      emptyValueStyle(typeStyle(bodyItalic(), emptyGrey, 10.2)),
      layoutContext_(std::make_unique<LayoutContext>()) {}

ReportPdf::~ReportPdf() = default;

const Face& ReportPdf::body() const {
    return ar() ? assets_->tajawalRegular : assets_->outfitRegular;
}

const Face& ReportPdf::bodyBold() const {
    return ar() ? assets_->tajawalBold : assets_->outfitBold;
}

// The Arabic report uses its upright face here, so emptyValueStyle differs from paragraphStyle
// there by colour alone.
const Face& ReportPdf::bodyItalic() const {
    return ar() ? assets_->tajawalRegular : assets_->outfitOblique;
}

const Face& ReportPdf::bodySemiBold() const {
    return ar() ? assets_->tajawalBold : assets_->outfitSemiBold;
}

const Face& ReportPdf::display() const {
    return ar() ? assets_->tajawalBold : assets_->frauncesSemiBold;
}

QVector<Face> ReportPdf::fallbackFaces(const Face& face) const {
    return QVector<Face>{assets_->outfitRegular, assets_->outfitBold, assets_->tajawalRegular,
                         assets_->amiriRegular} +
           assets_->scriptFallbacks(face);
}

TypeStyle ReportPdf::typeStyle(const Face& face, const QColor& color, qreal size,
                               const std::optional<Face>& bold, qreal lineHeight,
                               qreal letterSpacing) const {
    return TypeStyle{face,
                     bold.value_or(bodyBold()),
                     size,
                     color,
                     lineHeight,
                     ar() ? 0 : letterSpacing,
                     fallbackFaces(face)};
}

QByteArray ReportPdf::build(const BlockBuilder& buildBlocks, std::optional<double> previewDpi) {
    if (built_) {
        throw std::logic_error("a ReportPdf composes one report");
    }
    // Set before the work starts, so a build that throws cannot be started again on the same
    // object either.
    built_ = true;
    measureFooter();
    // The pages hold pointers into this vector, so it must not grow or go away until printing is
    // done.
    std::vector<ReportBlock> blocks = buildBlocks(*this);
    measureBlocks(blocks);
    std::vector<Page> pages = paginate(blocks);
    breathe(pages);
    return printPages(pages, previewDpi);
}
