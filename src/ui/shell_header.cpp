/*
 * Lays out a title row above the trace strip and styles its parts from the colour tokens. The
 * title takes the spare width, while the pill and the two buttons keep their own size. The about
 * button is handled here by opening a dialog; the settings button is only built, and its click and
 * visibility are left to users of settingsButton. Each resize decides again whether the pill
 * shows.
 */
#include "ui/shell_header.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/about_dialog.h"
#include "ui/eeg_trace.h"
#include "ui/elided_label.h"
#include "ui/tokens.h"

ShellHeader::ShellHeader(QWidget* parent)
    : QWidget(parent),
      title_(new ElidedLabel),
      pill_(new QLabel(QStringLiteral("Fill in, attach maps, save as PDF"))),
      about_(new QToolButton),
      settings_(new QToolButton),
      trace_(new EegTrace) {
    setObjectName(QStringLiteral("shellHeader"));
    title_->setFullText(QStringLiteral("Varnelo"));
    QFont titleFont = title_->font();
    titleFont.setPixelSize(22);
    titleFont.setWeight(QFont::DemiBold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
    title_->setFont(titleFont);
    title_->setStyleSheet(QStringLiteral("color: %1;").arg(tokens::css(tokens::kInk)));

    pill_->setStyleSheet(QStringLiteral("color: %1; background: #ECE7FB; border-radius: 12px;"
                                        " padding: 4px 12px; font-size: 12px; font-weight: 500;")
                             .arg(tokens::css(tokens::kAccent)));

    about_->setText(QStringLiteral("i"));
    about_->setToolTip(QStringLiteral("About Varnelo"));
    // The visible text is a lone "i", so a screen reader needs this name.
    about_->setAccessibleName(QStringLiteral("About Varnelo"));
    about_->setCursor(Qt::PointingHandCursor);
    about_->setFocusPolicy(Qt::NoFocus);
    about_->setFixedSize(24, 24);
    // The 12 px radius is half the fixed 24 px side, which makes the button a circle. The settings
    // button has the same height and radius, so its ends are half circles.
    about_->setStyleSheet(
        QStringLiteral("QToolButton { color: %1; border: 1.2px solid %2; border-radius: 12px;"
                       " font-size: 13px; font-weight: 600; background: transparent; }"
                       " QToolButton:hover { background: #ECE7FB; }")
            .arg(tokens::css(tokens::kMuted), tokens::css(tokens::kDivider)));
    connect(about_, &QToolButton::clicked, this, [this] {
        // The window is looked up at the click, because the header may not have been placed in one
        // yet during construction. open returns at once, so the dialog must live on the heap and
        // delete itself when closed.
        auto* dialog = new AboutDialog(window());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });

    settings_->setText(QStringLiteral("Clinic settings"));
    settings_->setObjectName(QStringLiteral("clinicSettingsButton"));
    // NativeText writes the keys the way the platform does, such as "Ctrl+,". This is tooltip text
    // only and registers no shortcut.
    settings_->setToolTip(
        QStringLiteral("Clinic settings (%1)")
            .arg(QKeySequence(Qt::CTRL | Qt::Key_Comma).toString(QKeySequence::NativeText)));
    settings_->setCursor(Qt::PointingHandCursor);
    settings_->setFocusPolicy(Qt::NoFocus);
    settings_->setFixedHeight(24);
    settings_->setStyleSheet(
        QStringLiteral("QToolButton { color: %1; border: 1.2px solid %2; border-radius: 12px;"
                       " font-size: 12px; font-weight: 500; padding: 0 10px;"
                       " background: transparent; } QToolButton:hover { background: #ECE7FB; }")
            .arg(tokens::css(tokens::kMuted), tokens::css(tokens::kDivider)));
    // An explicit hide lasts when the header itself is shown; the button appears only after a call
    // that makes it visible.
    settings_->hide();

    auto* row = new QHBoxLayout;
    row->setContentsMargins(22, 12, 18, 0);
    row->addWidget(title_, 1);
    row->addWidget(pill_, 0, Qt::AlignVCenter);
    row->addSpacing(10);
    row->addWidget(settings_, 0, Qt::AlignVCenter);
    row->addSpacing(8);
    row->addWidget(about_, 0, Qt::AlignVCenter);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addLayout(row);
    column->addWidget(trace_);
}

void ShellHeader::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // At 560 px the pill shows, at 559 px it is hidden. A hidden widget takes no room in the
    // layout, so the title gains its width.
    pill_->setVisible(event->size().width() >= kPillMinWidth);
}
