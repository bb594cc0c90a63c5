#pragma once

#include <QComboBox>
#include <QStringList>

// A drop-down choice among fixed options. A stored value that is not one of them shows as no
// choice, with the hint and the required outline, and stays in the report until the user picks.
// The mouse wheel changes the choice only while the field has focus, so scrolling the form never
// changes a report by accident.
class ChoiceField : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceField(const QStringList& options,
                         const QString& hint = QStringLiteral("Select…"),
                         QWidget* parent = nullptr);

    // Shows `value` when it is one of the options, else the hint with the required outline.
    void setValue(const QString& value);

signals:
    // The user picked an entry.
    void chosen(const QString& value);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
