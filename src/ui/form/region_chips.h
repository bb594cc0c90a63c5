#pragma once

#include <QVector>
#include <QWidget>

class QPushButton;

// The nine region chips of a band or connectivity card, wrapped onto as many lines as needed.
// A click asks to flip that region; the chips show the report's flags.
class RegionChips : public QWidget {
    Q_OBJECT
public:
    explicit RegionChips(QWidget* parent = nullptr);

    void setFlags(const QVector<bool>& flags);
    QPushButton* chip(int index) const { return chips_.value(index); }

signals:
    void flipRequested(int index);

private:
    QVector<QPushButton*> chips_;
};
