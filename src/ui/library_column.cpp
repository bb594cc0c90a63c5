/*
 * Holds the full panel and the rail in one layout and shows exactly one of them. Clicks in either
 * only emit collapseToggled(); nothing changes until the owner answers with setPresentation().
 */
#include "ui/library_column.h"

#include <QVBoxLayout>

#include "ui/library/library_panel.h"
#include "ui/library/library_rail.h"
#include "ui/tokens.h"

LibraryColumn::LibraryColumn(AppModel* model, QWidget* parent)
    : QWidget(parent), panel_(new LibraryPanel(model)), rail_(new LibraryRail(model)) {
    setObjectName(QStringLiteral("libraryColumn"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#libraryColumn { background: %1; border-left: 1px solid"
                                 " %2; }")
                      .arg(tokens::css(tokens::kCard), tokens::css(tokens::kDivider)));
    connect(panel_, &LibraryPanel::hideRequested, this, &LibraryColumn::collapseToggled);
    connect(rail_, &LibraryRail::clicked, this, &LibraryColumn::collapseToggled);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 0, 0, 0);  // clear of the border line
    column->setSpacing(0);
    column->addWidget(panel_);
    column->addWidget(rail_);
    setPresentation(true, false);
}

void LibraryColumn::setPresentation(bool canHide, bool collapsed) {
    // A collapsed flag has no effect while hiding is not allowed, so the column cannot end up as a
    // rail there.
    const bool rail = canHide && collapsed;
    panel_->setDocked(canHide);
    panel_->setVisible(!rail);
    rail_->setVisible(rail);
    if (canHide) {
        setFixedWidth(rail ? kCollapsedWidth : kExpandedWidth);
    } else {
        // setFixedWidth() sets both the minimum and the maximum, so both must be released before
        // the column can stretch.
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
    }
}
