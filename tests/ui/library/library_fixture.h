#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "services/report_library.h"
#include "support/await_future.h"
#include "support/library_behind_model.h"
#include "ui/library/library_list_model.h"
#include "ui/library/library_list_view.h"
#include "ui/library/library_panel.h"
#include "ui/library/library_row_delegate.h"
#include "ui/library_column.h"
#include "ui/shell_fixture.h"

// A workspace whose clock stands still on Wednesday 11 March 2026 at 10:00, with helpers that
// store reports in its real library and drive the library panel as a user does.
class LibraryFixture : public ShellFixture {
public:
    static QDateTime now() { return QDateTime(QDate(2026, 3, 11), QTime(10, 0)); }

    explicit LibraryFixture(int width = 1400)
        : ShellFixture(width, 900, QUrl(QStringLiteral("http://127.0.0.1:9")),
                       Clock([] { return now(); })) {
        waitUntil([this] { return model->library().isReady(); });
    }

    LibraryPanel* panel() const { return shell->libraryColumn()->panel(); }
    LibraryListModel* rows() const { return panel()->listModel(); }
    LibraryListView* list() const { return panel()->listView(); }

    // Stores a report titled `title` (its patient name) created at `created`; gives its id.
    QString store(const QString& title, const QDateTime& created) {
        ReportState state = ReportState::blank();
        state.name = title;
        const QString id = newReportId();
        awaitFuture(libraryBehind(*model).put(id, title, state, created));
        QApplication::processEvents();
        return id;
    }
    // Stores reports with these titles, the first the newest, an hour apart from `newest` back.
    QStringList storeAll(const QStringList& titles, const QDateTime& newest = now().addSecs(-60)) {
        QStringList ids;
        for (int i = 0; i < titles.size(); ++i) {
            ids.append(store(titles[i], newest.addSecs(-3600 * i)));
        }
        return ids;
    }
    QString fileOf(const QString& id) const {
        return reportsFolder() + QStringLiteral("/Library/") + id + QStringLiteral(".qeeg.json");
    }

    // Every row of the list as shown: headings and titles.
    QStringList shownRows() const {
        QStringList shown;
        for (int row = 0; row < rows()->rowCount(); ++row) {
            shown.append(rows()->index(row).data().toString());
        }
        return shown;
    }
    QVariant rowData(const QString& id, int role) const {
        return rows()->index(rows()->rowOf(id)).data(role);
    }

    // The row of `id` brought into view; its rectangle in the list's viewport.
    QRect rowRect(const QString& id) const {
        const QModelIndex index = rows()->index(rows()->rowOf(id));
        list()->scrollTo(index);
        QApplication::processEvents();
        return list()->visualRect(index);
    }
    void click(const QString& id, Qt::KeyboardModifiers modifiers = {}) {
        const QRect rect = rowRect(id);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers,
                          QPoint(rect.center().x() + 20, rect.center().y()));
        QApplication::processEvents();
    }
    void clickTickBox(const QString& id) {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          LibraryRowDelegate::tickBoxRect(rowRect(id)).center());
        QApplication::processEvents();
    }
    void search(const QString& text) {
        QLineEdit* box = panel()->searchBox();
        box->setFocus();
        box->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(box, text);
        }
        QApplication::processEvents();
    }
    // The row as painted now.
    QImage rowImage(const QString& id) const {
        const QRect rect = rowRect(id);
        list()->viewport()->repaint();
        return list()->viewport()->grab(rect).toImage();
    }
    static bool paints(const QImage& image, QRgb color) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if ((image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) {
                    return true;
                }
            }
        }
        return false;
    }
};
