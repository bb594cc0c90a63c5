#include "ui/library_column.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/tokens.h"

LibraryColumn::LibraryColumn(QWidget* parent)
    : QWidget(parent),
      title_(new QLabel(QStringLiteral("Reports"))),
      toggle_(new QPushButton),
      body_(new QWidget) {
    setObjectName(QStringLiteral("libraryColumn"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#libraryColumn { background: %1; border-left: 1px solid"
                                 " %2; }")
                      .arg(tokens::css(tokens::kCard), tokens::css(tokens::kDivider)));
    QFont font = title_->font();
    font.setWeight(QFont::DemiBold);
    font.setPixelSize(15);
    title_->setFont(font);
    toggle_->setProperty("variant", "text");
    toggle_->setCursor(Qt::PointingHandCursor);
    connect(toggle_, &QPushButton::clicked, this, &LibraryColumn::collapseToggled);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 8, 12);
    auto* head = new QHBoxLayout;
    head->addWidget(title_, 1);
    head->addWidget(toggle_);
    column->addLayout(head);
    column->addWidget(body_, 1);
    setPresentation(true, false);
}

void LibraryColumn::setPresentation(bool canHide, bool collapsed) {
    const bool rail = canHide && collapsed;
    title_->setVisible(!rail);
    body_->setVisible(!rail);
    toggle_->setVisible(canHide);
    toggle_->setText(rail ? QStringLiteral("«") : QStringLiteral("Hide reports"));
    toggle_->setToolTip(rail ? QStringLiteral("Show reports") : QString());
    if (canHide) {
        setFixedWidth(rail ? kCollapsedWidth : kExpandedWidth);
    } else {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
    }
}
