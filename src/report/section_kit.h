#pragma once

#include <QHash>
#include <QString>
#include <QVector>
#include <array>

#include "layout/box.h"
#include "layout/cross_align.h"
#include "layout/stack_box.h"
#include "models/custom_item.h"
#include "report/report_pdf.h"
#include "report/txt.h"

// Millimetres in points: the report's design is drawn in millimetres.
constexpr qreal mm(qreal v) {
    return v * 72.0 / 25.4;
}

// What every section of the report shares: the composition it belongs to, the fixed texts of
// its language, and the small builders for headings, paragraphs and bulleted lists.
class SectionKit {
public:
    static constexpr qreal kBulletIndent = 18.425196850393704;  // 6.5 mm
    static constexpr qreal kBulletGap = 5.10236220472441;       // 1.8 mm between rows
    static constexpr qreal kColumnGap = 28.34645669291339;      // 10 mm between list columns

    explicit SectionKit(const ReportPdf& pdf);

    const ReportPdf& pdf() const { return pdf_; }
    const Txt& txt() const { return txt_; }
    bool ar() const { return pdf_.ar(); }
    const ReportState& state() const { return pdf_.state(); }

    // Columns put their lines on the report's start side: the right edge in Arabic.
    CrossAlign startCross() const { return ar() ? CrossAlign::end : CrossAlign::start; }
    // Children given in reading order, laid out left to right: reversed in Arabic.
    std::vector<BoxPtr> inReadingOrder(std::vector<BoxPtr> children) const;
    // `child` placed at the start side of the full width, at its own width.
    BoxPtr atStart(BoxPtr child) const;
    // A StackBox child that sets the stack's size.
    static StackChild sizing(BoxPtr box);
    // A StackBox child at the start edge (left, right in Arabic), `top` below the stack's top;
    // with `bottom` it is stretched to that distance above the stack's bottom.
    StackChild onStartEdge(BoxPtr box, qreal top, std::optional<qreal> bottom = std::nullopt) const;

    BoxPtr _h2(const QString& text) const;
    BoxPtr _h3(const QString& text) const;
    BoxPtr _p(const QString& text) const;
    BoxPtr _p(const QString& text, const Sty& s, TextAlign align) const;
    // "None selected." in the empty-value style.
    BoxPtr noneSelected() const;

    // The ticked catalogue entries (in the report's language) followed by the checked custom
    // items (their Arabic text in the Arabic report when they have one).
    template <std::size_t N>
    QVector<QString> _mixedList(const QVector<bool>& ticks, const std::array<QString, N>& catalogue,
                                const QHash<QString, QString>& arTable,
                                const QVector<CustomItem>& custom) const {
        QVector<QString> items;
        for (std::size_t i = 0; i < N; ++i) {
            if (static_cast<int>(i) < ticks.size() && ticks[static_cast<int>(i)]) {
                items.append(pdf_.tr(catalogue[i], arTable));
            }
        }
        appendCustom(items, custom);
        return items;
    }

    // The note for an empty list, one column of bullets, or two above six items.
    BoxPtr _selList(const QVector<QString>& items) const;
    BoxPtr _bulletColumn(const QVector<QString>& items) const;
    BoxPtr _twoColBullets(const QVector<QString>& items) const;
    BoxPtr _bulletRow(const QString& text) const;

private:
    std::vector<BoxPtr> bulletRows(const QVector<QString>& items) const;
    void appendCustom(QVector<QString>& items, const QVector<CustomItem>& custom) const;

    const ReportPdf& pdf_;
    const Txt& txt_;
};
