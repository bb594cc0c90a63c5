#include "ui/form/date_picker_dialog.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "ui/tokens.h"

namespace {

// QCalendarWidget names the parts of its header; these names are how a style sheet reaches them.
const QString kPreviousMonth = QStringLiteral("qt_calendar_prevmonth");
const QString kNextMonth = QStringLiteral("qt_calendar_nextmonth");
const QString kMonthButton = QStringLiteral("qt_calendar_monthbutton");
const QString kYearButton = QStringLiteral("qt_calendar_yearbutton");

QString calendarStyleSheet() {
    QString sheet = QStringLiteral(R"(
QCalendarWidget QWidget#qt_calendar_navigationbar { background: @card; }
QCalendarWidget QToolButton {
    background: transparent; border: none; border-radius: 8px; color: @ink;
    font-size: 15px; font-weight: 600; padding: 4px 8px; margin: 0 1px;
}
QCalendarWidget QToolButton:hover { background: #EFEAFB; color: @accent; }
QCalendarWidget QToolButton#qt_calendar_prevmonth,
QCalendarWidget QToolButton#qt_calendar_nextmonth { padding: 4px; }
QCalendarWidget QToolButton::menu-indicator { image: none; width: 0; }
QCalendarWidget QSpinBox {
    background: @inputFill; border: 1.2px solid @accent; border-radius: 8px; color: @ink;
    font-size: 15px; font-weight: 600; padding: 2px 6px;
    selection-background-color: @accent; selection-color: white;
}
QCalendarWidget QAbstractItemView {
    background: @card; color: @ink; font-size: 13px; outline: none; border: none;
    selection-background-color: @accent; selection-color: white;
}
QCalendarWidget QAbstractItemView:disabled { color: @mutedLight; }
)");
    const std::pair<const char*, QRgb> colors[] = {
        {"@card", tokens::kCard},
        {"@ink", tokens::kInk},
        {"@accent", tokens::kAccent},
        {"@inputFill", tokens::kInputFill},
        {"@mutedLight", tokens::kMutedLight},
    };
    for (const auto& [token, rgb] : colors) {
        sheet.replace(QLatin1String(token), tokens::css(rgb));
    }
    return sheet;
}

// A thin chevron pointing left (`back`) or right, in the muted ink.
QIcon chevron(bool back) {
    QPixmap pixmap(QSize(36, 36));
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(QColor::fromRgba(tokens::kMuted), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal tip = back ? 6.5 : 11.5;
    const qreal tail = back ? 11.5 : 6.5;
    painter.drawPolyline(QPolygonF({{tail, 4}, {tip, 9}, {tail, 14}}));
    return QIcon(pixmap);
}

}  // namespace

DatePickerDialog::DatePickerDialog(const QDate& initial, const QDate& first, const QDate& last,
                                   QWidget* parent)
    : DialogFrame(QStringLiteral("Select date"), QString(), parent),
      calendar_(new QCalendarWidget),
      select_(new QPushButton(QStringLiteral("Select"))) {
    setObjectName(QStringLiteral("datePicker"));
    calendar_->setDateRange(first, last);
    calendar_->setSelectedDate(std::clamp(initial, first, last));
    calendar_->setGridVisible(false);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    calendar_->setMinimumSize(330, 250);
    styleCalendar();

    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    select_->setProperty("variant", QStringLiteral("filled"));
    select_->setDefault(true);
    for (QPushButton* button : {cancel, select_}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumWidth(96);
    }
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(select_);
    content()->addWidget(calendar_);
    content()->addSpacing(4);
    content()->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(select_, &QPushButton::clicked, this, &QDialog::accept);
    // A double click or Return on a day picks it.
    connect(calendar_, &QCalendarWidget::activated, this, &QDialog::accept);
}

void DatePickerDialog::showEvent(QShowEvent* event) {
    DialogFrame::showEvent(event);
    // The keyboard starts on the days, whatever button the dialog would make the default.
    calendar_->setFocus();
}

QDate DatePickerDialog::selectedDate() const {
    return calendar_->selectedDate();
}

QToolButton* DatePickerDialog::monthButton() const {
    return calendar_->findChild<QToolButton*>(kMonthButton);
}

QToolButton* DatePickerDialog::yearButton() const {
    return calendar_->findChild<QToolButton*>(kYearButton);
}

// Out of the box the header is drawn in the palette's highlight colours, which the program's
// style sheet turns into white text on a white card, with the platform's stock arrows beside it.
void DatePickerDialog::styleCalendar() {
    calendar_->setStyleSheet(calendarStyleSheet());
    for (const auto& [name, back] :
         {std::pair(kPreviousMonth, true), std::pair(kNextMonth, false)}) {
        if (auto* arrow = calendar_->findChild<QToolButton*>(name)) {
            arrow->setIcon(chevron(back));
            arrow->setIconSize(QSize(18, 18));
            arrow->setCursor(Qt::PointingHandCursor);
        }
    }
    for (QToolButton* button : {monthButton(), yearButton()}) {
        if (button) {
            button->setCursor(Qt::PointingHandCursor);
        }
    }
    QTextCharFormat dayNames;
    dayNames.setForeground(QColor::fromRgba(tokens::kMutedLight));
    dayNames.setFontWeight(QFont::DemiBold);
    calendar_->setHeaderTextFormat(dayNames);
    // Weekends are days like any other in a clinic's calendar: ink, not the stock red. Every
    // day gets the same format, as the day names take it over too.
    QTextCharFormat day;
    day.setForeground(QColor::fromRgba(tokens::kInk));
    for (int weekday = Qt::Monday; weekday <= Qt::Sunday; ++weekday) {
        calendar_->setWeekdayTextFormat(Qt::DayOfWeek(weekday), day);
    }
}
