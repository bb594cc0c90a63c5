/*
 * Composes the sign-off as a fixed-width column: a picture or an empty space, a gap, then the
 * signer's name and role under a rule. The size from printedSize determines the height of the
 * picture area in both cases, so the layout also works without an image.
 */
#include "report/signature_block.h"

#include <algorithm>

#include "layout/align_box.h"
#include "layout/column.h"
#include "layout/decorated_box.h"
#include "layout/image_box.h"
#include "layout/millimetres.h"
#include "layout/sized_box.h"
#include "pdf/pdf_image.h"
#include "report/hex_color.h"
#include "report/report_palette.h"

namespace {
constexpr QSize kUnknownSize(700, 174);
constexpr qreal kImageGap = mm(1.6);
constexpr qreal kRule = 0.75;
constexpr qreal kRuleGap = mm(1.8);
}  // namespace

// An empty size is replaced by the fallback, which also avoids dividing by zero. 700 by 174 pixels
// print 70 mm wide and 17.4 mm high. A square picture would be 70 mm high, so it is limited to 30
// by 30 mm.
QSizeF SignatureBlock::printedSize(QSize pixels) {
    const QSize size = pixels.isEmpty() ? kUnknownSize : pixels;
    const qreal natural = kWidth * size.height() / size.width();
    if (natural <= kMaxHeight) {
        return {kWidth, natural};
    }
    return {size.width() * kMaxHeight / size.height(), kMaxHeight};
}

BoxPtr SignatureBlock::signature() const {
    const ReportContext& context = kit_.context();
    const ReportState& s = kit_.state();
    const QByteArray& clinicDefault = context.assets().defaultSignature;
    // The report's own signature wins over the clinic's default; with neither, the image stays
    // null.
    const PdfImage image = s.signature               ? PdfImage::fromDataUrl(s.signature->url)
                           : clinicDefault.isEmpty() ? PdfImage()
                                                     : PdfImage::fromData(clinicDefault);
    // Without a picture (the clinic chose no default signature) the space stays free for a
    // signature by hand on the printout.
    const QSizeF size = printedSize(image.pixelSize());
    // The frame keeps the full width even for a narrower picture, which is then aligned to the
    // start side.
    auto frame = std::make_shared<SizedBox>(
        kWidth, size.height(),
        image.isNull()
            ? nullptr
            : std::make_shared<AlignBox>(
                  context.isArabic() ? Qt::AlignRight : Qt::AlignLeft,
                  std::make_shared<ImageBox>(image.frameImage(), size.width(), size.height())));

    const QString signerAr = s.signerAr.trimmed();
    const QString roleAr = s.roleAr.trimmed();
    // Name and role fall back independently, so an Arabic name can stand above a role that has no
    // translation.
    const QString signer = context.isArabic() && !signerAr.isEmpty() ? signerAr : s.signer;
    const QString role = context.isArabic() && !roleAr.isEmpty() ? roleAr : s.role;
    const TypeStyle signerStyle =
        context.typeStyle(context.body(), hexColor(reportPalette::ink), 9, std::nullopt, 1.4);
    Decoration rule;
    rule.top = BorderSide{kRule, hexColor(reportPalette::ink)};
    // The top padding includes the rule's thickness, so the text starts a full gap below the line.
    auto signerBox = std::make_shared<DecoratedBox>(
        rule, EdgeInsets::only(0, kRule + kRuleGap, 0, 0),
        textParagraph(signer + QChar(QChar::LineSeparator) + role, signerStyle,
                      context.startAlign(), context.directionFor(signer + QLatin1Char(' ') + role)),
        kWidth);

    auto column = std::make_shared<SizedBox>(
        kWidth, std::nullopt,
        std::make_shared<Column>(std::vector<BoxPtr>{frame, vgap(kImageGap), signerBox},
                                 kit_.startCross()));
    return kit_.atStart(column);
}
