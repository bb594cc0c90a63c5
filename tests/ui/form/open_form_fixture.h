#pragma once

#include <QLineEdit>
#include <QString>

#include "ui/form/form_fixture.h"

// The workspace with every form section open, for driving one section's widgets by its title.
class OpenFormFixture : public FormFixture {
public:
    OpenFormFixture();

    // Opens `report` in a new tab and shows its form.
    void show(const ReportState& report);
    // A sample report from the fixtures folder, e.g. "complete".
    static ReportState sample(const QString& name);

    template <typename Body>
    Body* body(const QString& title) const {
        return qobject_cast<Body*>(card(title)->body());
    }
    // The count in a section's header, e.g. "3/11" or "1 to fill".
    QString count(const QString& title) const;
};

// Types `text` into `input` and presses Enter there.
void typeAndEnter(QLineEdit* input, const QString& text);
