#include <gtest/gtest.h>

#include <QFile>

#include "ui/library/library_fixture.h"
#include "ui/tokens.h"

namespace {

constexpr QRgb kPillFill = 0xFFEFEAFB;

// Counts the times a widget paints itself.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

TEST(LibraryOpen, RowsShowOpenCurrentAndUnsavedReports) {
    LibraryFixture f;
    const QStringList ids = f.storeAll({QStringLiteral("Amal Haddad"), QStringLiteral("Badr Aziz"),
                                        QStringLiteral("Celine Noor")});
    f.click(ids[0]);
    ASSERT_TRUE(waitUntil([&] { return f.model->activeDoc().id == ids[0]; }));
    f.click(ids[1]);
    ASSERT_TRUE(waitUntil([&] { return f.model->activeDoc().id == ids[1]; }));

    const struct {
        QString id;
        bool open;
        bool current;
    } cases[] = {{ids[0], true, false}, {ids[1], true, true}, {ids[2], false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(f.rowData(c.id, LibraryListModel::OpenRole).toBool(), c.open);
        EXPECT_EQ(f.rowData(c.id, LibraryListModel::CurrentRole).toBool(), c.current);
        EXPECT_FALSE(f.rowData(c.id, LibraryListModel::UnsavedRole).toBool());
        const QImage row = f.rowImage(c.id);
        EXPECT_EQ(LibraryFixture::paints(row, kPillFill), c.open) << "open pill";
        EXPECT_FALSE(LibraryFixture::paints(row, tokens::kSecondAccent)) << "unsaved dot";
    }
    // The current row is tinted; the other open one is not.
    const QRgb currentFill = f.rowImage(ids[1]).pixel(8, LibraryRowDelegate::kRowHeight / 2);
    const QRgb plainFill = f.rowImage(ids[0]).pixel(8, LibraryRowDelegate::kRowHeight / 2);
    EXPECT_NE(currentFill, plainFill);
    EXPECT_LT(qGreen(currentFill), qGreen(plainFill));

    // An edit marks the open report unsaved: a violet dot after its title.
    f.model->editActive([](ReportState& state) { state.name = QStringLiteral("Badr Aziz Jr"); });
    QApplication::processEvents();
    EXPECT_TRUE(f.rowData(ids[1], LibraryListModel::UnsavedRole).toBool());
    EXPECT_TRUE(LibraryFixture::paints(f.rowImage(ids[1]), tokens::kSecondAccent));
    EXPECT_FALSE(LibraryFixture::paints(f.rowImage(ids[0]), tokens::kSecondAccent));
}

TEST(LibraryOpen, RepaintsWhenAReportBecomesUnsavedButNotForEachKeystroke) {
    LibraryFixture f;
    const QString id = f.store(QStringLiteral("Amal"), LibraryFixture::now());
    f.click(id);
    ASSERT_TRUE(waitUntil([&] { return f.model->activeDoc().id == id; }));
    QApplication::processEvents();
    PaintCounter paints(f.list()->viewport());

    f.model->editActive([](ReportState& state) { state.name = QStringLiteral("Amal H"); });
    QApplication::processEvents();
    EXPECT_GT(paints.count, 0);

    paints.count = 0;
    for (const char* name : {"Amal Ha", "Amal Had", "Amal Hadd"}) {
        f.model->editActive([name](ReportState& state) { state.name = QString::fromUtf8(name); });
        QApplication::processEvents();
    }
    EXPECT_EQ(paints.count, 0);
}

TEST(LibraryOpen, ClickingAnOpenReportSwitchesToItsTab) {
    LibraryFixture f;
    const QStringList ids = f.storeAll({QStringLiteral("Amal"), QStringLiteral("Badr")});
    f.click(ids[0]);
    ASSERT_TRUE(waitUntil([&] { return f.model->activeDoc().id == ids[0]; }));
    f.click(ids[1]);
    ASSERT_TRUE(waitUntil([&] { return f.model->activeDoc().id == ids[1]; }));
    ASSERT_EQ(f.model->docs().size(), 2);

    f.click(ids[0]);
    ASSERT_TRUE(waitUntil([&] { return f.model->activeDoc().id == ids[0]; }));
    EXPECT_EQ(f.model->docs().size(), 2);
    EXPECT_TRUE(f.rowData(ids[0], LibraryListModel::CurrentRole).toBool());
    EXPECT_FALSE(f.rowData(ids[1], LibraryListModel::CurrentRole).toBool());
}

TEST(LibraryOpen, AnUnreadableReportShowsAnErrorToast) {
    LibraryFixture f;
    const QString id = f.store(QStringLiteral("Broken <b>file</b>"), LibraryFixture::now());
    QFile file(f.fileOf(id));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{\"patient\": ");
    file.close();
    const QString before = f.model->activeDoc().id;

    f.click(id);
    ASSERT_TRUE(waitUntil([&] { return f.toast() != nullptr; }));
    EXPECT_EQ(f.toast()->kind(), ToastKind::error);
    EXPECT_TRUE(f.toast()->message().startsWith("\"Broken <b>file</b>\" could not be opened: "))
        << f.toast()->message().toStdString();
    EXPECT_GT(f.toast()->message().size(),
              QStringLiteral("\"Broken <b>file</b>\" could not be opened: ").size());
    EXPECT_EQ(f.model->docs().size(), 1);
    EXPECT_EQ(f.model->activeDoc().id, before);
    EXPECT_EQ(f.model->library().entries().size(), 1);
}

}  // namespace
