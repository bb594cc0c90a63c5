/*
 * Stacks an optional title over a centred image and scales the image to the space that remains.
 * The title is measured first, because its height decides how tall the image may be.
 */
#include "report/map_block.h"

#include <algorithm>

#include "layout/align_box.h"
#include "layout/column.h"
#include "layout/image_box.h"
#include "layout/millimetres.h"
#include "layout/sized_box.h"
#include "models/content_ar.h"
#include "pdf/pdf_image.h"
#include "report/hex_color.h"
#include "report/report_palette.h"

namespace {
constexpr qreal kMaxEnlargement = 2.5;
constexpr qreal kDefaultHeight = mm(205);  // when the pixel height is unknown
constexpr qreal kBottomRoom = mm(3);
constexpr qreal kTitleGap = mm(4);
}  // namespace

BoxPtr MapBlock::mapBlock(const MapSlot& slot) const {
    const ReportContext& context = kit_.context();
    const MapImage& img = *slot.image;
    const QString title = context.localized(slot.label.trimmed(), kMapLabelsAr);
    // A pixel counts as 72/96 of a point, so 800 pixels make 600 points. An unknown width becomes
    // the body width, which then holds s to at most 1.
    const qreal w0 = img.width < 1 ? ReportContext::bodyWidth : img.width * 72.0 / 96.0;
    const qreal h0 = img.height < 1 ? kDefaultHeight : img.height * 72.0 / 96.0;
    qreal room = context.bodyHeight() - kBottomRoom;

    std::vector<BoxPtr> items;
    if (!title.isEmpty()) {
        const TypeStyle titleStyle = context.typeStyle(
            context.display(), hexColor(reportPalette::violet), 11.5, context.display());
        items.push_back(textParagraph(title, titleStyle, context.startAlign(),
                                      context.directionFor(title), true));
        items.push_back(vgap(kTitleGap));
        // The gap is measured along with the title. The items are copied into this temporary
        // column because the real one still needs them.
        room -= context.heightOf(std::make_shared<Column>(items));
    }
    // One factor for both sides keeps the proportions; the tightest of the three limits wins.
    const qreal s = std::min({ReportContext::bodyWidth / w0, room / h0, kMaxEnlargement});
    // The PDF writer scales the image on the page; its pixels are embedded as they are.
    auto image =
        std::make_shared<ImageBox>(PdfImage::fromDataUrl(img.url).frameImage(), w0 * s, h0 * s);
    items.push_back(
        std::make_shared<SizedBox>(ReportContext::bodyWidth, std::nullopt,
                                   std::make_shared<AlignBox>(Qt::AlignHCenter, image)));
    return std::make_shared<Column>(std::move(items), kit_.startCross());
}
