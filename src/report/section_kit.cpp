#include "report/section_kit.h"

#include <algorithm>

#include "layout/align_box.h"
#include "layout/column.h"
#include "layout/padding_box.h"
#include "layout/stack_box.h"
#include "layout/two_column_list.h"
#include "report/diamond.h"
#include "report/hex_color.h"
#include "report/report_palette.h"

namespace {
constexpr qreal kDiamondTop = 4.818897637795276;     // 1.7 mm below the row's top
constexpr qreal kDiamondInset = 3.4015748031496065;  // 1.2 mm from the start edge
}  // namespace

SectionKit::SectionKit(const ReportPdf& pdf) : pdf_(pdf), txt_(Txt::of(pdf.ar())) {}

std::vector<BoxPtr> SectionKit::inReadingOrder(std::vector<BoxPtr> children) const {
    if (ar()) {
        std::reverse(children.begin(), children.end());
    }
    return children;
}

BoxPtr SectionKit::atStart(BoxPtr child) const {
    return std::make_shared<AlignBox>(ar() ? Qt::AlignRight : Qt::AlignLeft, std::move(child));
}

StackChild SectionKit::sizing(BoxPtr box) {
    StackChild child;
    child.box = std::move(box);
    return child;
}

StackChild SectionKit::onStartEdge(BoxPtr box, qreal top, std::optional<qreal> bottom) const {
    StackChild child = sizing(std::move(box));
    child.top = top;
    child.bottom = bottom;
    (ar() ? child.right : child.left) = 0.0;
    return child;
}

BoxPtr SectionKit::_h2(const QString& text) const {
    return ::text(text, pdf_.h2Sty, pdf_.startAlign(), pdf_.dir(), true);
}

BoxPtr SectionKit::_h3(const QString& text) const {
    return ::text(text, pdf_.h3Sty, pdf_.startAlign(), pdf_.dir(), true);
}

BoxPtr SectionKit::_p(const QString& text) const {
    return _p(text, pdf_.pSty, TextAlign::justify);
}

BoxPtr SectionKit::_p(const QString& text, const Sty& s, TextAlign align) const {
    return para(text, s, align, pdf_.dir());
}

BoxPtr SectionKit::noneSelected() const {
    return ::text(txt_.noneSelected, pdf_.emptySty, pdf_.startAlign(), pdf_.dir());
}

void SectionKit::appendCustom(QVector<QString>& items, const QVector<CustomItem>& custom) const {
    for (const CustomItem& item : custom) {
        if (!item.checked) {
            continue;
        }
        const QString arabic = item.textAr.trimmed();
        items.append(ar() && !arabic.isEmpty() ? arabic : item.text);
    }
}

BoxPtr SectionKit::_selList(const QVector<QString>& items) const {
    if (items.isEmpty()) {
        return noneSelected();
    }
    return items.size() > 6 ? _twoColBullets(items) : _bulletColumn(items);
}

std::vector<BoxPtr> SectionKit::bulletRows(const QVector<QString>& items) const {
    std::vector<BoxPtr> rows;
    for (const QString& item : items) {
        rows.push_back(_bulletRow(item));
    }
    return rows;
}

BoxPtr SectionKit::_bulletColumn(const QVector<QString>& items) const {
    return std::make_shared<Column>(bulletRows(items), startCross(), kBulletGap);
}

BoxPtr SectionKit::_twoColBullets(const QVector<QString>& items) const {
    return std::make_shared<TwoColumnList>(bulletRows(items), (ReportPdf::bodyW - kColumnGap) / 2,
                                           kColumnGap, kBulletGap, startCross(), ar());
}

BoxPtr SectionKit::_bulletRow(const QString& text) const {
    const EdgeInsets indent =
        ar() ? EdgeInsets::only(0, 0, kBulletIndent, 0) : EdgeInsets::only(kBulletIndent, 0, 0, 0);
    auto body = std::make_shared<PaddingBox>(
        indent, ::text(text, pdf_.pSty, pdf_.startAlign(), pdf_.dirFor(text)));
    StackChild bullet = onStartEdge(Diamond::box(hexColor(reportPalette::_violet)), kDiamondTop);
    (ar() ? bullet.right : bullet.left) = kDiamondInset;
    return std::make_shared<StackBox>(std::vector<StackChild>{sizing(body), bullet});
}
