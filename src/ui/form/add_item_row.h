#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

// The row under a tick list that adds the practitioner's own item: one input ("Add your own…"),
// or for recommendations an "Area" and a "Recommendation" input (1 : 3), then "Add". Enter in
// either input does what "Add" does. Submitting clears the inputs whatever the list then does
// with the texts.
class AddItemRow : public QWidget {
    Q_OBJECT
public:
    // `withNote`: the row has the second input for the item's note.
    AddItemRow(const QString& hint, bool withNote, QWidget* parent = nullptr);

    QLineEdit* textInput() const { return text_; }
    // Null unless the row has a note.
    QLineEdit* noteInput() const { return note_; }
    QPushButton* addButton() const { return add_; }

signals:
    // The trimmed texts of the inputs, which are empty again by now.
    void submitted(const QString& text, const QString& note);

private:
    void submit();

    QLineEdit* text_;
    QLineEdit* note_ = nullptr;
    QPushButton* add_;
};
