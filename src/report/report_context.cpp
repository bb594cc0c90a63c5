/*
 * Supplies the faces, type styles and measuring that one composition shares. The face accessors
 * pick by report language, `typeStyle` joins a face with its bold partner and fallbacks, and the
 * constructor builds the shared styles through them, so those styles are fixed in the report's
 * language from the start.
 */
#include "report/report_context.h"

#include "report/report_palette.h"

using namespace reportPalette;

// `state` is kept by reference and must outlive the context.
ReportContext::ReportContext(PdfAssetsPtr assets, const ReportState& state, ReportLang lang,
                             std::shared_ptr<TextLayoutCache> textCache)
    : assets_(std::move(assets)),
      state_(state),
      lang_(lang),
      paragraphStyle(typeStyle(body(), ink, 10.2)),
      ledeStyle(typeStyle(body(), lede, 10.2)),
      headingStyle(typeStyle(display(), violet, 14, display(), 1.5, 0.14)),
      subheadingStyle(typeStyle(display(), violet, 11.5, display())),
      emptyValueStyle(typeStyle(bodyItalic(), emptyGrey, 10.2)),
      layoutContext_(std::make_unique<LayoutContext>(std::move(textCache))) {}

ReportContext::~ReportContext() = default;

const Face& ReportContext::body() const {
    return isArabic() ? assets_->tajawalRegular : assets_->outfitRegular;
}

const Face& ReportContext::bodyBold() const {
    return isArabic() ? assets_->tajawalBold : assets_->outfitBold;
}

// The Arabic report uses the upright regular face here, so italics do not stand out in it.
const Face& ReportContext::bodyItalic() const {
    return isArabic() ? assets_->tajawalRegular : assets_->outfitOblique;
}

const Face& ReportContext::bodySemiBold() const {
    return isArabic() ? assets_->tajawalBold : assets_->outfitSemiBold;
}

const Face& ReportContext::display() const {
    return isArabic() ? assets_->tajawalBold : assets_->frauncesSemiBold;
}

// The list holds Latin and Arabic faces whatever the report's language, so that names or terms in
// the other script still find their letters.
QVector<Face> ReportContext::fallbackFaces(const Face& face) const {
    return QVector<Face>{assets_->outfitRegular, assets_->outfitBold, assets_->tajawalRegular,
                         assets_->amiriRegular} +
           assets_->scriptFallbacks(face);
}

TypeStyle ReportContext::typeStyle(const Face& face, const QColor& color, qreal size,
                                   const std::optional<Face>& bold, qreal lineHeight,
                                   qreal letterSpacing) const {
    return TypeStyle{face,
                     bold.value_or(bodyBold()),
                     size,
                     color,
                     lineHeight,
                     isArabic() ? 0 : letterSpacing,
                     fallbackFaces(face)};
}

// The width is an upper limit, and the frame is dropped once its height has been read.
qreal ReportContext::heightOf(const BoxPtr& box, qreal width) const {
    return box->layout(*layoutContext_, BoxConstraints::loose(width))->height();
}
