/*
 * Shows the state it is handed and passes button clicks on as signals; it neither holds the
 * selection nor deletes anything. The owner has to call showCount() whenever the number of ticks
 * or the deletion state changes.
 */
#include "ui/library/library_selection_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/library/library_icons.h"
#include "ui/tokens.h"

LibrarySelectionBar::LibrarySelectionBar(QWidget* parent)
    : QWidget(parent),
      count_(new QLabel),
      cancel_(new QPushButton(QStringLiteral("Cancel"))),
      delete_(new QPushButton(QStringLiteral("Delete"))) {
    setObjectName(QStringLiteral("librarySelectionBar"));
    setAttribute(Qt::WA_StyledBackground);
    count_->setObjectName(QStringLiteral("selectionCount"));
    cancel_->setProperty("variant", QStringLiteral("text"));
    cancel_->setCursor(Qt::PointingHandCursor);
    delete_->setObjectName(QStringLiteral("deleteSelected"));
    delete_->setIcon(LibraryIcons::bin(Qt::white));
    delete_->setCursor(Qt::PointingHandCursor);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 10, 8);
    row->setSpacing(6);
    // The children were created without a parent; the layout makes the bar their owner. The
    // stretch gives the label the spare width and pushes the buttons to the right.
    row->addWidget(count_, 1);
    row->addWidget(cancel_);
    row->addWidget(delete_);
    connect(cancel_, &QPushButton::clicked, this, &LibrarySelectionBar::cancelRequested);
    connect(delete_, &QPushButton::clicked, this, &LibrarySelectionBar::deleteRequested);
    showCount(0, false);
}

void LibrarySelectionBar::showCount(int ticked, bool deleting) {
    count_->setText(ticked == 0 ? QStringLiteral("Tick to delete")
                                : QStringLiteral("%1 selected").arg(ticked));
    count_->setStyleSheet(QStringLiteral("color: %1;")
                              .arg(tokens::css(ticked == 0 ? tokens::kMutedLight : tokens::kInk)));
    // Disabled during a deletion, so a second request cannot be sent from here.
    delete_->setEnabled(ticked > 0 && !deleting);
}
