#include "ui/form/open_form_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>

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
    QFile file(QStringLiteral(VARNELO_FIXTURES_DIR "/reports/") + name +
               QStringLiteral(".qeeg.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no sample report " << name.toStdString();
        return ReportState::blank();
    }
    return ReportState::fromJsonBytes(file.readAll());
}

QString OpenFormFixture::count(const QString& title) const {
    return card(title)->countLabel()->text();
}

void typeAndEnter(QLineEdit* input, const QString& text) {
    FormFixture::type(input, text);
    QTest::keyClick(input, Qt::Key_Return);
}
