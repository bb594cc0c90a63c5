// The page frame: the clinic logo at the head of every page, contact block and page number at
// its foot.
#include "build_settings.h"
#include "layout/align_box.h"
#include "layout/decorated_box.h"
#include "layout/expanded.h"
#include "layout/image_box.h"
#include "layout/row.h"
#include "layout/sized_box.h"
#include "models/content_ar.h"
#include "report/report_palette.h"
#include "report/report_pdf.h"

namespace {

constexpr qreal kLogoW = 147.40157480314963;  // 52 mm
constexpr qreal kLogoH = 73.70078740157481;   // 26 mm
constexpr qreal kFooterRule = 0.5;
constexpr QRgb kFooterRuleColor = 0xD8D5CC;
constexpr qreal kFooterPadTop = 7.086614173228347;  // 2.5 mm
constexpr qreal kFooterGap = 22.67716535433071;     // 8 mm
// A line separator breaks the line but keeps both lines in one paragraph.
constexpr QChar kLineBreak(QChar::LineSeparator);

QString contactBlock(bool ar) {
    const QString name = QString::fromUtf8(buildSettings::clinicLegalName);
    const QString phone = QString::fromUtf8(buildSettings::clinicPhone);
    const QString email = QString::fromUtf8(buildSettings::clinicEmail);
    const QString web = QString::fromUtf8(buildSettings::clinicWeb);
    // U+202A opens the embedding and U+202C closes it; without the closing mark it would run on
    // over the e-mail and web address.
    if (ar) {
        // The phone number sits in a left-to-right embedding so that it reads left to right.
        return name + " · " + QString::fromUtf8(buildSettings::clinicAddressAr) + kLineBreak +
               QString::fromUtf8("هاتف: ") + QChar(0x202A) + phone + QChar(0x202C) +
               QString::fromUtf8(" · بريد إلكتروني: ") + email + QString::fromUtf8(" · الموقع: ") +
               web;
    }
    return name + " · " + QString::fromUtf8(buildSettings::clinicAddressEn) + kLineBreak +
           "P: " + phone + " · E: " + email + " · W: " + web;
}

}  // namespace

// measureFooter sets aside headH, 31 mm, for the header without measuring this box. The 26 mm logo
// leaves 5 mm of that, so a change to the logo's height has to be checked against headH.
BoxPtr ReportPdf::_header() const {
    return std::make_shared<SizedBox>(
        bodyW, std::nullopt,
        std::make_shared<AlignBox>(
            Qt::AlignHCenter,
            std::make_shared<ImageBox>(assets_->logo.frameImage(), kLogoW, kLogoH)));
}

// measureFooter lays this out once as page 1 of 1 and takes that height for every page, so the
// height must not depend on the page numbers.
BoxPtr ReportPdf::_footer(int page, int pages) const {
    const Sty footSty = sty(body(), reportPalette::_faintGrey, 6.8, std::nullopt, 1.45);
    // The contact block takes the width that the gap and the page label leave over.
    BoxPtr contact =
        std::make_shared<Expanded>(text(contactBlock(ar()), footSty, startAlign(), dir()));
    // The label is aligned to the side opposite startAlign(), so it ends at the outer edge of the
    // footer.
    BoxPtr label = ar() ? text(pageLabelAr(page, pages), footSty, TextAlign::left, dir())
                        : text(QString("Page %1 of %2").arg(page).arg(pages), footSty,
                               TextAlign::right, dir());
    std::vector<BoxPtr> items = {contact, hgap(kFooterGap), label};
    // The items are listed for a left-to-right page. Reversed, the label comes first and the
    // contact block last, which matches their alignments in the Arabic report.
    if (ar()) {
        std::reverse(items.begin(), items.end());
    }
    // Only the top side is set, which gives a single line above the footer; kFooterPadTop keeps
    // the text off it.
    Decoration rule;
    rule.top = BorderSide{kFooterRule, QColor(kFooterRuleColor)};
    return std::make_shared<SizedBox>(
        bodyW, std::nullopt,
        std::make_shared<DecoratedBox>(rule, EdgeInsets::only(0, kFooterPadTop, 0, 0),
                                       std::make_shared<Row>(std::move(items), CrossAlign::end)));
}
