/*
 * Shows one icon and one message in place of an empty list. Both labels are blank until showFor
 * picks their content from the search and the folder's state.
 */
#include "ui/library/library_empty_state.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/library/library_icons.h"
#include "ui/tokens.h"

LibraryEmptyState::LibraryEmptyState(QWidget* parent)
    : QWidget(parent), icon_(new QLabel), text_(new QLabel) {
    setObjectName(QStringLiteral("libraryEmptyState"));
    icon_->setAlignment(Qt::AlignCenter);
    text_->setObjectName(QStringLiteral("libraryEmptyText"));
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);
    // The message repeats what the user typed, so markup in a search must stay literal.
    text_->setTextFormat(Qt::PlainText);
    text_->setStyleSheet(
        QStringLiteral("color: %1; font-size: 13px;").arg(tokens::css(tokens::kMuted)));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 0, 24, 0);
    column->setSpacing(10);
    // Stretches of 2 above and 3 below place the content a little higher than the middle.
    column->addStretch(2);
    column->addWidget(icon_);
    column->addWidget(text_);
    column->addStretch(3);
}

void LibraryEmptyState::showFor(const QString& query, bool folderFailed) {
    const QColor muted = QColor::fromRgba(tokens::kMutedLight);
    const QIcon icon =
        query.isEmpty() ? LibraryIcons::document(muted) : LibraryIcons::noMatch(muted);
    icon_->setPixmap(icon.pixmap(QSize(40, 40), devicePixelRatioF()));
    // A search takes precedence: with a query set, the no-match text appears even if the folder
    // failed.
    if (!query.isEmpty()) {
        text_->setText(QStringLiteral("No report matches \"%1\".").arg(query));
    } else if (folderFailed) {
        text_->setText(QStringLiteral("The reports folder could not be opened."));
    } else {
        text_->setText(QStringLiteral("Reports you create appear here automatically."));
    }
}
