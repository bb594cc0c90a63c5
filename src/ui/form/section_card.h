#pragma once

#include <QFrame>

#include "ui/form/section_header_count.h"

class QLabel;
class QVBoxLayout;

// One collapsible section of the form: a rounded card whose header shows the title, the
// completeness count and an arrow; a click anywhere on the header asks to open or close it. The
// panel decides what is open, so the card only shows it.
class SectionCard : public QFrame {
    Q_OBJECT
public:
    SectionCard(const QString& title, QWidget* body, QWidget* parent = nullptr);

    const QString& title() const { return title_; }
    QWidget* header() const { return header_; }
    QWidget* body() const { return body_; }
    QLabel* countLabel() const { return count_; }
    bool isOpen() const { return open_; }

    void setOpen(bool open);
    void setCount(const SectionHeaderCount& count);

signals:
    // The header was clicked: `open` is the opposite of the current state.
    void toggleRequested(bool open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString title_;
    QWidget* header_;
    QLabel* count_;
    QLabel* arrow_;
    QWidget* body_;
    SectionHeaderCount shownCount_;
    bool open_ = false;
};
