/*
 * Warns that a report has gaps and lets the user export it regardless or return to the form. The
 * missing fields pass through groupBySection() and then missingList(), which turns the groups into
 * headings and marked rows inside a scroll area. The choice reaches the caller as the dialog's
 * result.
 */
#include "ui/unfinished_report_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/tokens.h"

namespace {

// Draws an amber triangle with an exclamation mark in logical units from 0 to 16; the pixmap
// itself has 16 * dpr pixels a side, so it stays sharp on dense screens.
QPixmap warningIcon(qreal dpr) {
    QPixmap pixmap(QSize(16, 16) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor amber = QColor::fromRgba(tokens::kWarning);
    p.setPen(QPen(amber, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(QPolygonF({{8, 2}, {14.5, 13.5}, {1.5, 13.5}}));
    p.drawLine(QPointF(8, 6.2), QPointF(8, 9.4));
    p.setPen(Qt::NoPen);
    p.setBrush(amber);
    p.drawEllipse(QPointF(8, 11.4), 0.85, 0.85);
    return pixmap;
}

// Returns a widget without a parent, which the scroll area takes over in setWidget(). With no
// groups it holds just the closing stretch.
QWidget* missingList(const QVector<QPair<QString, QStringList>>& groups, qreal dpr) {
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 8, 0);
    column->setSpacing(4);
    const QPixmap icon = warningIcon(dpr);
    for (const auto& [section, labels] : groups) {
        auto* heading = new QLabel(section);
        heading->setStyleSheet(QStringLiteral("color: %1; font-weight: 700; font-size: 12px;"
                                              " padding-top: 8px;")
                                   .arg(tokens::css(tokens::kAccent)));
        column->addWidget(heading);
        for (const QString& label : labels) {
            auto* row = new QHBoxLayout;
            row->setSpacing(8);
            auto* mark = new QLabel;
            mark->setPixmap(icon);
            mark->setFixedSize(16, 16);
            auto* text = new QLabel(label);
            text->setWordWrap(true);
            row->addWidget(mark, 0, Qt::AlignTop);
            row->addWidget(text, 1);
            column->addLayout(row);
        }
    }
    // Takes up spare height, so that short lists stay packed at the top.
    column->addStretch();
    return list;
}

}  // namespace

// Fields of one section need not be adjacent: (A, x), (B, y), (A, z) gives A with x and z, then B
// with y. A linear search over a vector keeps the order in which sections first appear, which a
// sorted map would lose.
QVector<QPair<QString, QStringList>> UnfinishedReportDialog::groupBySection(
    const QVector<MissingField>& missing) {
    QVector<QPair<QString, QStringList>> groups;
    for (const MissingField& field : missing) {
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const auto& group) { return group.first == field.section; });
        if (it == groups.end()) {
            groups.append({field.section, {}});
            // append() may move the elements, so the iterator is taken anew and points at the
            // group just added.
            it = groups.end() - 1;
        }
        it->second.append(field.label);
    }
    return groups;
}

UnfinishedReportDialog::UnfinishedReportDialog(const QVector<MissingField>& missing,
                                               QWidget* parent)
    : DialogFrame(QStringLiteral("The report is not finished yet"),
                  QStringLiteral("These parts still need input — they are marked in amber in "
                                 "the form:"),
                  parent),
      exportAnyway_(new QPushButton(QStringLiteral("Export anyway"))),
      // "&&" shows one ampersand instead of underlining the next letter as a shortcut.
      review_(new QPushButton(QStringLiteral("Go back && review"))) {
    setObjectName(QStringLiteral("unfinishedReportDialog"));
    auto* scroll = new QScrollArea;
    scroll->setWidget(missingList(groupBySection(missing), devicePixelRatioF()));
    scroll->setWidgetResizable(true);
    // The list sits on the card itself, not on a well of the window colour.
    scroll->widget()->setAutoFillBackground(false);
    // This and the line above must follow setWidget(), which switches the widget's background
    // filling on.
    scroll->viewport()->setAutoFillBackground(false);
    // The width is fixed and the labels wrap, so the list scrolls vertically only.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMaximumHeight(420);
    scroll->setFixedWidth(380);
    // A list whose size hint is 150 high gets a minimum of 150; one of 900 is held at 420, equal
    // to the maximum, and scrolls.
    scroll->setMinimumHeight(qMin(420, scroll->widget()->sizeHint().height()));
    content()->addWidget(scroll);

    exportAnyway_->setProperty("variant", QStringLiteral("text"));
    review_->setProperty("variant", QStringLiteral("filled"));
    // Enter goes back to the form, so exporting an incomplete report takes a deliberate choice.
    review_->setDefault(true);
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(exportAnyway_);
    actions->addWidget(review_);
    content()->addSpacing(6);
    content()->addLayout(actions);
    connect(exportAnyway_, &QPushButton::clicked, this, &QDialog::accept);
    connect(review_, &QPushButton::clicked, this, &QDialog::reject);
}
