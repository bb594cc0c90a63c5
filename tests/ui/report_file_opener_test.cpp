/*
 * Opens report files from a temporary folder through ReportFileOpener and checks the tabs, the
 * toasts and the files afterwards. The helpers write the input and read the tab titles, while
 * ToastMoments records which documents were open when a toast came up. That record is what proves
 * the order, since the final state alone would look the same if the error had come last.
 */
#include "ui/report_file_opener.h"

#include <gtest/gtest.h>

#include <QFile>

#include "ui/document_tab.h"
#include "ui/document_tabs.h"
#include "ui/elided_label.h"
#include "ui/shell_fixture.h"

namespace {

// A failed ASSERT leaves only this helper and not the calling test. The bytes reach the disk when
// `file` closes at the end of the scope.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray reportOf(const QString& name) {
    ReportState state = ReportState::blank();
    state.name = name;
    return state.toJsonBytes();
}

QStringList tabTitles(const ShellFixture& f) {
    QStringList titles;
    for (DocumentTab* tab : f.shell->documentTabs()->tabs()) {
        // The full text is compared because the label may show a shortened title in a narrow tab.
        titles << tab->title()->fullText();
    }
    return titles;
}

// The titles of the open documents at the moment each toast appeared.
class ToastMoments : public QObject {
public:
    explicit ToastMoments(const ShellFixture& f) : f_(f) { f.shell->installEventFilter(this); }

    QVector<QStringList> moments;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // When ChildAdded is sent the child may not be fully constructed, so the cast to Toast
        // could fail. By ChildPolished its type is complete.
        if (event->type() == QEvent::ChildPolished &&
            qobject_cast<Toast*>(static_cast<QChildEvent*>(event)->child())) {
            QStringList titles;
            for (const std::shared_ptr<const ReportDoc>& doc : f_.model->docs()) {
                titles << doc->title;
            }
            moments << titles;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const ShellFixture& f_;
};

TEST(ReportFileOpener, OpensTheFilesInOrderAndShowsTheErrorOfTheOneThatFails) {
    ShellFixture f;
    writeFile(f.path(QStringLiteral("ada.qeeg.json")), reportOf(QStringLiteral("Ada")));
    // This is valid JSON but an array, so it gets past the parser and fails as "not a QEEG report
    // file".
    writeFile(f.path(QStringLiteral("broken.qeeg.json")), QByteArrayLiteral("[1, 2]"));
    writeFile(f.path(QStringLiteral("ben.qeeg.json")), reportOf(QStringLiteral("Ben")));
    const QByteArray benBytes = reportOf(QStringLiteral("Ben"));
    ToastMoments toasts(f);

    ReportFileOpener opener(f.model.get(), *f.files, f.shell.get());
    opener.open({f.path(QStringLiteral("ada.qeeg.json")),
                 f.path(QStringLiteral("broken.qeeg.json")),
                 f.path(QStringLiteral("ben.qeeg.json"))});
    ASSERT_TRUE(waitUntil(
        [&] { return tabTitles(f).size() == 2 && tabTitles(f).last() == QStringLiteral("Ben"); }));

    // Ada replaced the untouched blank report; the broken file's toast came before Ben opened.
    EXPECT_EQ(tabTitles(f), QStringList({QStringLiteral("Ada"), QStringLiteral("Ben")}));
    ASSERT_EQ(toasts.moments.size(), 1);
    // Ada alone is listed, so the opener dealt with the broken file before it went on to Ben.
    EXPECT_EQ(toasts.moments[0], QStringList{QStringLiteral("Ada")});
    ASSERT_NE(f.toast(), nullptr);
    EXPECT_EQ(f.toast()->kind(), ToastKind::error);
    EXPECT_EQ(f.toast()->message(),
              QStringLiteral("That file could not be opened: not a QEEG report file"));
    // Opening reads the files and never writes them back.
    QFile ben(f.path(QStringLiteral("ben.qeeg.json")));
    ASSERT_TRUE(ben.open(QIODevice::ReadOnly));
    EXPECT_EQ(ben.readAll(), benBytes);
}

TEST(ReportFileOpener, AMissingFileIsReportedLikeAnImportedOne) {
    ShellFixture f;
    ReportFileOpener opener(f.model.get(), *f.files, f.shell.get());
    opener.open({f.path(QStringLiteral("gone.qeeg.json"))});
    ASSERT_TRUE(waitUntil([&] { return f.toast() != nullptr; }));
    EXPECT_EQ(f.toast()->kind(), ToastKind::error);
    EXPECT_TRUE(f.toast()->message().startsWith(
        QStringLiteral("That file could not be opened: Cannot open file")))
        << f.toast()->message().toStdString();
    // The one document is the blank report the fixture started with.
    EXPECT_EQ(f.model->docs().size(), 1);
}

}  // namespace
