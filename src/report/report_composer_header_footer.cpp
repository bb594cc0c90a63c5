// The page's header and footer: the clinic logo at the head of every page, contact block and
// page number at its foot.
#include "layout/align_box.h"
#include "layout/decorated_box.h"
#include "layout/expanded.h"
#include "layout/image_box.h"
#include "layout/millimetres.h"
#include "layout/row.h"
#include "layout/sized_box.h"
#include "models/content_ar.h"
#include "report/report_composer.h"
#include "report/report_palette.h"

namespace {

constexpr qreal kLogoW = mm(52);
constexpr qreal kLogoH = mm(26);
constexpr qreal kFooterRule = 0.5;
constexpr QRgb kFooterRuleColor = 0xD8D5CC;
constexpr qreal kFooterPadTop = mm(2.5);
constexpr qreal kFooterGap = mm(8);
constexpr QChar kLineBreak(QChar::LineSeparator);

// Two lines: name and address, then phone, e-mail and web. The line separator breaks the line
// inside a single paragraph.
QString contactBlock(const ClinicProfile& clinic, bool ar) {
    if (ar) {
        // The phone number sits in a left-to-right embedding so that it reads left to right.
        return clinic.legalName + QStringLiteral(" · ") + clinic.addressAr + kLineBreak +
               QString::fromUtf8("هاتف: ") + QChar(0x202A) + clinic.phone + QChar(0x202C) +
               QString::fromUtf8(" · بريد إلكتروني: ") + clinic.email +
               QString::fromUtf8(" · الموقع: ") + clinic.web;
    }
    return clinic.legalName + QStringLiteral(" · ") + clinic.addressEn + kLineBreak +
           QStringLiteral("P: ") + clinic.phone + QStringLiteral(" · E: ") + clinic.email +
           QStringLiteral(" · W: ") + clinic.web;
}

}  // namespace

// The logo box is 26 mm high within the 31 mm of `headerHeight`, which leaves 5 mm above the body.
// The body's position comes from `headerHeight`, not from this box, so a taller logo would run
// into the text.
BoxPtr ReportComposer::pageHeader() const {
    // A clinic without a logo gets an empty header; the body still starts below it.
    if (assets().logo.isNull()) {
        return std::make_shared<SizedBox>(bodyWidth, kLogoH);
    }
    return std::make_shared<SizedBox>(
        bodyWidth, std::nullopt,
        std::make_shared<AlignBox>(
            Qt::AlignHCenter,
            std::make_shared<ImageBox>(assets().logo.frameImage(), kLogoW, kLogoH)));
}

// `measureFooter` lays this out once as page 1 of 1 and reserves that height on every page. The
// height must therefore not depend on the page numbers.
BoxPtr ReportComposer::pageFooter(int page, int pages) const {
    const TypeStyle footStyle =
        typeStyle(body(), reportPalette::faintGrey, 6.8, std::nullopt, 1.45);
    BoxPtr contact = std::make_shared<Expanded>(textParagraph(
        contactBlock(assets().clinic, isArabic()), footStyle, startAlign(), direction()));
    // The label is aligned to the outer edge of the page: right in a left-to-right report, left in
    // the Arabic one, where it ends up on the left.
    BoxPtr label = isArabic() ? textParagraph(pageLabelAr(page, pages), footStyle, TextAlign::left,
                                              direction())
                              : textParagraph(QStringLiteral("Page %1 of %2").arg(page).arg(pages),
                                              footStyle, TextAlign::right, direction());
    std::vector<BoxPtr> items = {contact, hgap(kFooterGap), label};
    // The items are listed with the contact block first. Reversing them puts it on the right and
    // the page label on the left, with the gap still between them.
    if (isArabic()) {
        std::reverse(items.begin(), items.end());
    }
    Decoration rule;
    rule.top = BorderSide{kFooterRule, QColor(kFooterRuleColor)};
    // `CrossAlign::end` sets the one-line label level with the bottom of the taller contact block.
    return std::make_shared<SizedBox>(
        bodyWidth, std::nullopt,
        std::make_shared<DecoratedBox>(rule, EdgeInsets::only(0, kFooterPadTop, 0, 0),
                                       std::make_shared<Row>(std::move(items), CrossAlign::end)));
}
