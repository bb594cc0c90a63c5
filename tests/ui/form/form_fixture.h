#pragma once

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "ui/form/document_form.h"
#include "ui/form/form_panel.h"
#include "ui/form/section_card.h"
#include "ui/shell_fixture.h"

// A workspace on the offscreen screen with helpers to reach the active document's form.
class FormFixture : public ShellFixture {
public:
    FormFixture() : ShellFixture(1400, 900) {}

    FormPanel* panel() const { return shell->formPanel(); }
    DocumentForm* form() const { return panel()->currentForm(); }
    template <typename Section>
    Section* section() const {
        return form()->section<Section>();
    }
    SectionCard* card(const QString& title) const { return form()->card(title); }

    // Opens a section the way a user does: a click on its header (when it is closed).
    void open(const QString& title) {
        SectionCard* target = card(title);
        if (!target->isOpen()) {
            QTest::mouseClick(target->header(), Qt::LeftButton, {}, QPoint(20, 10));
        }
        QApplication::processEvents();
    }

    // Types into an input as a user does: focus, then keystrokes.
    static void type(QWidget* input, const QString& text) {
        input->setFocus();
        QTest::keyClicks(input, text);
    }

    // A picture file of `width` x `height` pixels with no white border, for the image picker.
    QString pictureFile(const QString& name, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(0x4b, 0x11, 0x73));
        const QString file = path(name);
        image.save(file, "PNG");
        return file;
    }

    const ReportState& report() const { return model->state(); }
};
