/*
 * Opens all sections of the form up front and loads reports into it, so tests can reach a
 * section's widgets by title.
 */
#include "ui/form/open_form_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "support/fixtures.h"

OpenFormFixture::OpenFormFixture() {
    panel()->setAllOpen(true);
    QApplication::processEvents();
}

void OpenFormFixture::show(const ReportState& report) {
    model->newReport(report);
    QApplication::processEvents();
    QApplication::processEvents();
}

ReportState OpenFormFixture::sample(const QString& name) {
    // The suffix is added here: "complete" loads "complete.qeeg.json".
    return fixtureReport(name + QStringLiteral(".qeeg.json"));
}

QString OpenFormFixture::count(const QString& title) const {
    return card(title)->countLabel()->text();
}

void typeAndEnter(QLineEdit* input, const QString& text) {
    FormFixture::type(input, text);
    QTest::keyClick(input, Qt::Key_Return);
}
