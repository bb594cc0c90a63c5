#pragma once

#include <QLineEdit>

// A read-only input showing a date as text, with a calendar mark at its end. A click (or Enter,
// or Space) asks for a date; typing is not possible.
class DateField : public QLineEdit {
    Q_OBJECT
public:
    explicit DateField(QWidget* parent = nullptr);

signals:
    void pickRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
