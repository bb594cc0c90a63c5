#pragma once

#include <QLabel>

// "n/1500" under a summary editor: the user-perceived characters of the stored summary, grey,
// orange from the warning threshold and red at the limit.
class SummaryCounter : public QLabel {
    Q_OBJECT
public:
    enum class Level { normal, warning, limit };
    static constexpr int kWarningFrom = 1350;

    explicit SummaryCounter(QWidget* parent = nullptr);

    // Counts the characters of `summary` and shows them.
    void showCount(const QString& summary);
    int count() const { return count_; }
    Level level() const { return level_; }

private:
    int count_ = -1;
    Level level_ = Level::normal;
};
