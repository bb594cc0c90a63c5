#pragma once

#include <QHash>
#include <QString>
#include <QVector>
#include <array>

#include "layout/box.h"
#include "layout/cross_align.h"
#include "layout/millimetres.h"
#include "layout/stack_box.h"
#include "models/custom_item.h"
#include "report/report_context.h"
#include "report/report_wording.h"

// What every section of the report shares: the composition it belongs to, the fixed texts of
// its language, and the small builders for headings, paragraphs and bulleted lists.
class SectionKit {
public:
    static constexpr qreal kBulletIndent = mm(6.5);
    static constexpr qreal kBulletGap = mm(1.8);  // between rows
    static constexpr qreal kColumnGap = mm(10);   // between list columns

    explicit SectionKit(const ReportContext& context);

    const ReportContext& context() const { return context_; }
    const ReportWording& wording() const { return wording_; }
    bool isArabic() const { return context_.isArabic(); }
    const ReportState& state() const { return context_.state(); }

    // Columns put their lines on the report's start side: the right edge in Arabic.
    CrossAlign startCross() const { return isArabic() ? CrossAlign::end : CrossAlign::start; }
    // Children given in reading order, laid out left to right: reversed in Arabic.
    std::vector<BoxPtr> inReadingOrder(std::vector<BoxPtr> children) const;
    // `child` placed at the start side of the full width, at its own width.
    BoxPtr atStart(BoxPtr child) const;
    // A StackBox child that sets the stack's size.
    static StackChild sizing(BoxPtr box);
    // A StackBox child at the start edge (left, right in Arabic), `top` below the stack's top;
    // with `bottom` it is stretched to that distance above the stack's bottom.
    StackChild onStartEdge(BoxPtr box, qreal top, std::optional<qreal> bottom = std::nullopt) const;

    BoxPtr heading(const QString& text) const;
    BoxPtr subheading(const QString& text) const;
    BoxPtr paragraph(const QString& text) const;
    BoxPtr paragraph(const QString& text, const TypeStyle& s, TextAlign align) const;
    // "None selected." in the empty-value style.
    BoxPtr noneSelected() const;

    // The ticked catalogue entries (in the report's language) followed by the checked custom
    // items (their Arabic text in the Arabic report when they have one).
    template <std::size_t N>
    QVector<QString> selectedItems(const QVector<bool>& ticks,
                                   const std::array<QString, N>& catalogue,
                                   const QHash<QString, QString>& arTable,
                                   const QVector<CustomItem>& custom) const {
        QVector<QString> items;
        for (std::size_t i = 0; i < N; ++i) {
            if (static_cast<int>(i) < ticks.size() && ticks[static_cast<int>(i)]) {
                items.append(context_.localized(catalogue[i], arTable));
            }
        }
        appendCustom(items, custom);
        return items;
    }

    // The note for an empty list, one column of bullets, or two above six items.
    BoxPtr selectionList(const QVector<QString>& items) const;
    BoxPtr bulletColumn(const QVector<QString>& items) const;
    BoxPtr twoColumnBullets(const QVector<QString>& items) const;
    BoxPtr bulletRow(const QString& text) const;

private:
    std::vector<BoxPtr> bulletRows(const QVector<QString>& items) const;
    void appendCustom(QVector<QString>& items, const QVector<CustomItem>& custom) const;

    const ReportContext& context_;
    const ReportWording& wording_;
};
