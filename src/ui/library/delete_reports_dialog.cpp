/*
 * Builds the confirmation for deleting reports: a scrolling body of titles and a warning above two
 * buttons. The dialog deletes nothing itself; its result, accepted or rejected, tells the caller
 * what was chosen.
 */
#include "ui/library/delete_reports_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/tokens.h"

namespace {

QLabel* line(const QString& text, QRgb color) {
    auto* label = new QLabel(text);
    // Report titles are shown as typed; with automatic detection a title containing tags could be
    // drawn as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 14px;").arg(tokens::css(color)));
    return label;
}

QWidget* bodyOf(int count, const QStringList& titles) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 6, 0);
    column->setSpacing(4);
    // Ten titles give eight lines and "…and 2 more"; eight or fewer give no such line. The
    // remainder is counted from the titles, while `count` decides the wording.
    const int named = qMin(int(titles.size()), DeleteReportsDialog::kNamedTitles);
    for (int i = 0; i < named; ++i) {
        column->addWidget(line(QStringLiteral("• ") + titles[i], tokens::kInk));
    }
    if (titles.size() > named) {
        column->addWidget(
            line(QStringLiteral("…and %1 more").arg(titles.size() - named), tokens::kMutedLight));
    }
    column->addSpacing(8);
    column->addWidget(line(count == 1 ? QStringLiteral("It will be removed from this computer. "
                                                       "This cannot be undone.")
                                      : QStringLiteral("They will be removed from this "
                                                       "computer. This cannot be undone."),
                           tokens::kMuted));
    column->addStretch();
    return body;
}

QString titleFor(int count) {
    return count == 1 ? QStringLiteral("Delete this report?")
                      : QStringLiteral("Delete %1 reports?").arg(count);
}

}  // namespace

DeleteReportsDialog::DeleteReportsDialog(int count, const QStringList& titles, QWidget* parent)
    : DialogFrame(titleFor(count), QString(), parent),
      body_(bodyOf(count, titles)),
      keep_(new QPushButton(QStringLiteral("Keep"))),
      delete_(new QPushButton(count == 1 ? QStringLiteral("Delete")
                                         : QStringLiteral("Delete %1").arg(count))) {
    setObjectName(QStringLiteral("deleteReportsDialog"));
    auto* scroll = new QScrollArea;
    scroll->setWidget(body_);
    scroll->setWidgetResizable(true);
    // Must come after setWidget, which turns the widget's background filling on. Both the body and
    // the viewport are cleared so that the dialog's own background shows through.
    body_->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedWidth(360);
    scroll->setMaximumHeight(300);
    // 12 pixels narrower than the scroll area, since horizontal scrolling is off and wider text
    // would be cut.
    body_->setFixedWidth(360 - 12);
    // A body 120 high gives a minimum of 120, so a short list is not squeezed. One of 500 gives
    // 300, equal to the maximum, and the rest scrolls.
    scroll->setMinimumHeight(qMin(300, body_->sizeHint().height()));
    content()->addWidget(scroll);

    keep_->setProperty("variant", QStringLiteral("text"));
    // Enter activates the default button, so a hasty key press keeps the reports.
    keep_->setDefault(true);
    delete_->setObjectName(QStringLiteral("confirmDelete"));
    delete_->setCursor(Qt::PointingHandCursor);
    delete_->setStyleSheet(QStringLiteral("QPushButton#confirmDelete { background: %1; color: "
                                          "white; border: none; font-weight: 600; padding: 10px "
                                          "18px; } QPushButton#confirmDelete:hover { background: "
                                          "#E63B31; }")
                               .arg(tokens::css(tokens::kError)));
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(keep_);
    actions->addWidget(delete_);
    content()->addSpacing(6);
    content()->addLayout(actions);
    connect(keep_, &QPushButton::clicked, this, &QDialog::reject);
    connect(delete_, &QPushButton::clicked, this, &QDialog::accept);
}

QStringList DeleteReportsDialog::lines() const {
    QStringList texts;
    // The labels were added to the body in reading order, and findChildren returns children in
    // that order.
    for (const QLabel* label : body_->findChildren<QLabel*>()) {
        texts.append(label->text());
    }
    return texts;
}
