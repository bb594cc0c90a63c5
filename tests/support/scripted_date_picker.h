#pragma once

#include <QDate>
#include <QVector>
#include <optional>

#include "ui/form/date_picker.h"

// Answers the form's date picker from a script, in order, and records what each showing was
// asked for. An unscripted showing counts as cancelled.
class ScriptedDatePicker : public DatePicker {
public:
    struct Shown {
        QDate initial;
        QDate first;
        QDate last;
    };

    void pick(const QDate& date) { answers_.append(date); }
    void cancel() { answers_.append(std::nullopt); }
    const QVector<Shown>& shown() const { return shown_; }

    std::optional<QDate> pickDate(const QDate& initial, const QDate& first,
                                  const QDate& last) override {
        shown_.append({initial, first, last});
        return next_ < answers_.size() ? answers_[next_++] : std::nullopt;
    }

private:
    QVector<std::optional<QDate>> answers_;
    int next_ = 0;
    QVector<Shown> shown_;
};
