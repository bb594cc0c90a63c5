#include "report/report_pdf.h"

#include <stdexcept>

#include "report/report_palette.h"

using namespace reportPalette;

ReportPdf::ReportPdf(PdfAssetsPtr assets, const ReportState& state, ReportLang lang)
    : assets_(std::move(assets)),
      state_(state),
      lang_(lang),
      pSty(sty(body(), _ink, 10.2)),
      ledeSty(sty(body(), _lede, 10.2)),
      h2Sty(sty(disp(), _violet, 14, disp(), 1.5, 0.14)),
      h3Sty(sty(disp(), _violet, 11.5, disp())),
      emptySty(sty(bodyItalic(), _emptyGrey, 10.2)),
      mctx_(std::make_unique<LayoutContext>()) {}

ReportPdf::~ReportPdf() = default;

const Face& ReportPdf::body() const {
    return ar() ? assets_->tajawalRegular : assets_->outfitRegular;
}

const Face& ReportPdf::bodyBold() const {
    return ar() ? assets_->tajawalBold : assets_->outfitBold;
}

const Face& ReportPdf::bodyItalic() const {
    return ar() ? assets_->tajawalRegular : assets_->outfitOblique;
}

const Face& ReportPdf::bodySemi() const {
    return ar() ? assets_->tajawalBold : assets_->outfitSemiBold;
}

const Face& ReportPdf::disp() const {
    return ar() ? assets_->tajawalBold : assets_->frauncesSemiBold;
}

QVector<Face> ReportPdf::_fb() const {
    return {assets_->outfitRegular, assets_->outfitBold, assets_->tajawalRegular,
            assets_->amiriRegular};
}

Sty ReportPdf::sty(const Face& face, const QColor& color, qreal size,
                   const std::optional<Face>& bold, qreal lh, qreal ls) const {
    return Sty{face, bold.value_or(bodyBold()), size, color, lh, ar() ? 0 : ls, _fb()};
}

QByteArray ReportPdf::build(const BlockBuilder& buildBlocks, std::optional<double> previewDpi) {
    if (built_) {
        throw std::logic_error("a ReportPdf composes one report");
    }
    built_ = true;
    _measureFooter();
    std::vector<Blk> blocks = buildBlocks(*this);
    _measureBlocks(blocks);
    std::vector<Page> pages = _paginate(blocks);
    _breathe(pages);
    return _print(pages, previewDpi);
}
