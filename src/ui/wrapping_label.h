#pragma once

#include <QLabel>
#include <QVarLengthArray>

// A word-wrapped label that remembers its height for the last widths it was laid out at. QLabel
// lays its text out again for every height it is asked for, and one layout pass over the form
// asks each of its many wrapped texts several times, at alternating widths.
class WrappingLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappingLabel(const QString& text = QString(), QWidget* parent = nullptr);

    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Measured {
        int width;
        int height;
    };
    static constexpr int kRemembered = 4;

    // The text the heights were measured for; another text starts afresh.
    mutable QString measuredText_;
    mutable QVarLengthArray<Measured, kRemembered> heights_;
};
