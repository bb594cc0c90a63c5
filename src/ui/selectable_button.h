#pragma once

#include <QPushButton>

// A checkable button (a segment, tab, pill or chip) whose text is semibold while checked and
// regular otherwise, and which is always as wide as the wider of the two: checking it never
// clips its text (the alef that ends an Arabic label included) nor shifts its neighbours.
//
// Use it where a checkable QPushButton would go and give it its look with the "variant"
// property of the theme's style sheet. Keep font weights out of the style sheet's :checked
// rules: Qt measures a button with its own font, so the button sets the weight itself.
class SelectableButton : public QPushButton {
    Q_OBJECT
public:
    explicit SelectableButton(const QString& text, QWidget* parent = nullptr);

    // QPushButton's minimum size hint follows this one.
    QSize sizeHint() const override;

private:
    void applyWeight(bool checked);
};
