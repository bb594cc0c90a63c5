#include "ui/form/open_form_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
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

void typeAnyText(QWidget* input, const QString& text) {
    input->setFocus();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(input, &press);
        QApplication::sendEvent(input, &release);
    }
}

void typeAndEnter(QLineEdit* input, const QString& text) {
    FormFixture::type(input, text);
    QTest::keyClick(input, Qt::Key_Return);
}
