/*
 * Supplies the sections with headings, paragraphs and bulleted lists that follow the direction of
 * the report's language. Mirroring is done by hand: in Arabic, children are reversed and the start
 * edge becomes the right one. Lists run from selectionList through one or two columns down to
 * bulletRow, which places a diamond beside an indented paragraph.
 */
#include "report/section_kit.h"

#include <algorithm>

#include "layout/align_box.h"
#include "layout/column.h"
#include "layout/millimetres.h"
#include "layout/padding_box.h"
#include "layout/stack_box.h"
#include "layout/two_column_list.h"
#include "report/diamond.h"
#include "report/hex_color.h"
#include "report/report_palette.h"

namespace {
constexpr qreal kDiamondTop = mm(1.7);    // below the row's top
constexpr qreal kDiamondInset = mm(1.2);  // from the start edge
}  // namespace

// The kit keeps references to the context and the wording, and its copies share them, so the
// context must outlive every section built from it. The language is chosen once, here.
SectionKit::SectionKit(const ReportContext& context)
    : context_(context), wording_(ReportWording::of(context.isArabic())) {}

std::vector<BoxPtr> SectionKit::inReadingOrder(std::vector<BoxPtr> children) const {
    if (isArabic()) {
        std::reverse(children.begin(), children.end());
    }
    return children;
}

BoxPtr SectionKit::atStart(BoxPtr child) const {
    return std::make_shared<AlignBox>(isArabic() ? Qt::AlignRight : Qt::AlignLeft,
                                      std::move(child));
}

StackChild SectionKit::sizing(BoxPtr box) {
    StackChild child;
    child.box = std::move(box);
    return child;
}

// Sets one horizontal edge and leaves the opposite one unset, so the child is pinned to a side and
// not stretched across the stack.
StackChild SectionKit::onStartEdge(BoxPtr box, qreal top, std::optional<qreal> bottom) const {
    StackChild child = sizing(std::move(box));
    child.top = top;
    child.bottom = bottom;
    (isArabic() ? child.right : child.left) = 0.0;
    return child;
}

BoxPtr SectionKit::heading(const QString& text) const {
    return textParagraph(text, context_.headingStyle, context_.startAlign(), context_.direction(),
                         true);
}

BoxPtr SectionKit::subheading(const QString& text) const {
    return textParagraph(text, context_.subheadingStyle, context_.startAlign(),
                         context_.direction(), true);
}

BoxPtr SectionKit::paragraph(const QString& text) const {
    return paragraph(text, context_.paragraphStyle, TextAlign::justify);
}

BoxPtr SectionKit::paragraph(const QString& text, const TypeStyle& s, TextAlign align) const {
    return emphasisParagraph(text, s, align, context_.direction());
}

BoxPtr SectionKit::noneSelected() const {
    return textParagraph(wording_.noneSelected, context_.emptyValueStyle, context_.startAlign(),
                         context_.direction());
}

// Unchecked items are skipped. In the Arabic report an item whose Arabic text is blank falls back
// to its `text` and is not dropped.
void SectionKit::appendCustom(QVector<QString>& items, const QVector<CustomItem>& custom) const {
    for (const CustomItem& item : custom) {
        if (!item.checked) {
            continue;
        }
        const QString arabic = item.textAr.trimmed();
        items.append(isArabic() && !arabic.isEmpty() ? arabic : item.text);
    }
}

BoxPtr SectionKit::selectionList(const QVector<QString>& items) const {
    if (items.isEmpty()) {
        return noneSelected();
    }
    // Six items still form one column; the seventh switches to two.
    return items.size() > 6 ? twoColumnBullets(items) : bulletColumn(items);
}

std::vector<BoxPtr> SectionKit::bulletRows(const QVector<QString>& items) const {
    std::vector<BoxPtr> rows;
    for (const QString& item : items) {
        rows.push_back(bulletRow(item));
    }
    return rows;
}

BoxPtr SectionKit::bulletColumn(const QVector<QString>& items) const {
    return std::make_shared<Column>(bulletRows(items), startCross(), kBulletGap);
}

// The gap is taken off before halving, so two columns and the gap fill the body width exactly.
BoxPtr SectionKit::twoColumnBullets(const QVector<QString>& items) const {
    return std::make_shared<TwoColumnList>(bulletRows(items),
                                           (ReportContext::bodyWidth - kColumnGap) / 2, kColumnGap,
                                           kBulletGap, startCross(), isArabic());
}

// The indent reserves room for the diamond on the start side. Alignment follows the report, while
// direction follows the item's own text, as an Arabic report can contain untranslated items.
BoxPtr SectionKit::bulletRow(const QString& text) const {
    const EdgeInsets indent = isArabic() ? EdgeInsets::only(0, 0, kBulletIndent, 0)
                                         : EdgeInsets::only(kBulletIndent, 0, 0, 0);
    auto body = std::make_shared<PaddingBox>(
        indent, textParagraph(text, context_.paragraphStyle, context_.startAlign(),
                              context_.directionFor(text)));
    // onStartEdge puts the diamond at distance 0 from the edge; the next statement replaces that
    // with the inset on the same side.
    StackChild bullet = onStartEdge(Diamond::box(hexColor(reportPalette::violet)), kDiamondTop);
    (isArabic() ? bullet.right : bullet.left) = kDiamondInset;
    return std::make_shared<StackBox>(std::vector<StackChild>{sizing(body), bullet});
}
