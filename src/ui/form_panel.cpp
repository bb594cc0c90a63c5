/*
 * Builds the editing column and holds the "All open" state that its reports bar and outside
 * listeners follow. A request from the bar goes through setAllOpen, which stores it, passes it
 * back to the bar and then announces it. The scrolled list starts empty and is reached through
 * sections().
 */
#include "ui/form_panel.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/reports_bar.h"
#include "ui/tokens.h"

FormPanel::FormPanel(AppModel* model, ReportFiles& files, std::function<void()> onExport,
                     QWidget* parent)
    : QWidget(parent),
      reportsBar_(new ReportsBar(model, files)),
      sections_(new QScrollArea),
      export_(new QPushButton(QStringLiteral("Save as PDF"))) {
    setObjectName(QStringLiteral("formPanel"));
    setAttribute(Qt::WA_StyledBackground);
    // The selector names this object, so the background does not spread to the child widgets. A
    // QWidget subclass paints such a background only with WA_StyledBackground.
    setStyleSheet(
        QStringLiteral("QWidget#formPanel { background: %1; }").arg(tokens::css(tokens::kWindow)));
    sections_->setWidgetResizable(true);
    sections_->setFrameShape(QFrame::NoFrame);
    sections_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("formSections"));
    sections_->setWidget(list);

    export_->setProperty("variant", "filled");
    export_->setCursor(Qt::PointingHandCursor);
    export_->setMinimumHeight(44);
    // onExport must hold a callable: an empty std::function would throw on the click.
    connect(export_, &QPushButton::clicked, this, [onExport = std::move(onExport)] { onExport(); });
    auto* caption = new QLabel(QStringLiteral("Choose English or Arabic when saving."));
    caption->setAlignment(Qt::AlignHCenter);
    caption->setStyleSheet(
        QStringLiteral("color: %1; font-size: 12px;").arg(tokens::css(tokens::kMutedLight)));

    auto* actionBar = new QWidget;
    actionBar->setObjectName(QStringLiteral("formActionBar"));
    actionBar->setAttribute(Qt::WA_StyledBackground);
    actionBar->setStyleSheet(QStringLiteral("QWidget#formActionBar { background: %1; border-top:"
                                            " 1px solid %2; }")
                                 .arg(tokens::css(tokens::kCard), tokens::css(tokens::kDivider)));
    auto* actions = new QVBoxLayout(actionBar);
    actions->setContentsMargins(22, 12, 22, 10);
    actions->setSpacing(6);
    actions->addWidget(export_);
    actions->addWidget(caption);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(reportsBar_);
    // The only stretch in the column, so the list takes all spare height while the bar and the
    // actions stay in view.
    column->addWidget(sections_, 1);
    column->addWidget(actionBar);

    connect(reportsBar_, &ReportsBar::allOpenRequested, this, &FormPanel::setAllOpen);
}

void FormPanel::setAllOpen(bool allOpen) {
    // Repeating the current value stops here, which also ends any echo from the bar or a listener.
    if (allOpen == allOpen_) {
        return;
    }
    allOpen_ = allOpen;
    reportsBar_->setAllOpen(allOpen);
    emit allOpenChanged(allOpen);
}
