#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "support/local_http_server.h"
#include "ui/form/document_form.h"
#include "ui/form/form_panel.h"
#include "ui/form/section_card.h"
#include "ui/form/summary_toolbar.h"
#include "ui/shell_fixture.h"

// A workspace with every form section open and the translation service on a loopback server.
class SummaryFormTest : public testing::Test {
protected:
    SummaryFormTest() : shell(1400, 900, server.baseUrl()) {
        shell.shell->formPanel()->setAllOpen(true);
        shell.shell->activateWindow();
        QApplication::processEvents();
    }

    DocumentForm* form() const { return shell.shell->formPanel()->currentForm(); }
    template <typename Section>
    Section* section() const {
        return form()->section<Section>();
    }
    const ReportState& report() const { return shell.model->state(); }
    QString activeId() const { return shell.model->activeDoc().id; }
    // Opens a new tab holding `state` (as an imported report is opened).
    void open(const ReportState& state) {
        shell.model->newReport(state);
        QApplication::processEvents();
    }

    // Pastes `text` through the clipboard with the paste shortcut.
    static void paste(QWidget* input, const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    }
    // Enters `text` as an input method commits it: the way Arabic reaches an input.
    static void commit(QWidget* input, const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(input, &event);
    }
    static void selectAll(QWidget* input) {
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
    }
    static void clear(QWidget* input) {
        selectAll(input);
        QTest::keyClick(input, Qt::Key_Delete);
    }

    // Chooses an entry of a summary toolbar's font colour menu with the mouse.
    static void chooseColour(SummaryToolbar* toolbar, const QString& entry) {
        QMenu* menu = toolbar->colourMenu();
        QTimer::singleShot(0, menu, [menu, entry] {
            if (!QTest::qWaitFor([menu] { return menu->isVisible(); })) {
                ADD_FAILURE() << "the colour menu did not open";
                return;
            }
            for (QAction* action : menu->actions()) {
                if (action->text() == entry) {
                    QTest::mouseClick(menu, Qt::LeftButton, {},
                                      menu->actionGeometry(action).center());
                }
            }
        });
        QTest::mouseClick(toolbar->colourButton(), Qt::LeftButton);
        QApplication::processEvents();
    }

    // A reply of the translation endpoint carrying `arabic` as its one segment.
    static LocalHttpServer::Reply translation(const QString& arabic,
                                              std::chrono::milliseconds delay = {}) {
        return {200,
                QByteArray("[[[\"") + arabic.toUtf8() + "\",\"source\",null,null,10]],null,\"en\"]",
                delay};
    }

    LocalHttpServer server;
    ShellFixture shell;
};
