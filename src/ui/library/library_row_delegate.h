#pragma once

#include <QStyledItemDelegate>

// Paints the rows of the library list: day headings, and report rows with their fill (ticked,
// current or hovered), tick box, title with the unsaved dot, time with the assessment and
// recording date, and "open" pill.
class LibraryRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kHeadingHeight = 30;
    static constexpr int kRowHeight = 52;

    using QStyledItemDelegate::QStyledItemDelegate;

    // Where a report row shows its tick box.
    static QRect tickBoxRect(const QRect& row);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void paintHeading(QPainter* painter, const QStyleOptionViewItem& option,
                      const QModelIndex& index) const;
    void paintReport(QPainter* painter, const QStyleOptionViewItem& option,
                     const QModelIndex& index) const;
};
