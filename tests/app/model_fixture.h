#pragma once

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <algorithm>
#include <memory>

#include "app/app_model.h"
#include "app/library_change_count.h"
#include "models/report_state.h"
#include "services/report_library.h"
#include "support/await_future.h"
#include "support/fake_timers.h"
#include "support/fixtures.h"
#include "support/log_capture.h"
#include "support/run_until_idle.h"
#include "support/test_assets.h"
#include "support/wait_until.h"

// The complete sample report with its first map enlarged to the 1600 x 1200 pixels clinics
// export, more than a preview raster shows.
inline ReportState reportWithLargeMap() {
    ReportState state = fixtureReport(QStringLiteral("complete.qeeg.json"));
    const QImage map = QImage::fromData(state.maps[0].image->bytes())
                           .scaled(1600, 1200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    map.save(&buffer, "PNG");
    state.maps[0].image = MapImage{
        QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()), 1600, 1200};
    return state;
}

inline ReportState namedReport(const QString& name) {
    ReportState state = ReportState::blank();
    state.name = name;
    return state;
}

// Watches a model from outside, as the views do: counts render starts and ends (edges of
// rendering()) and keeps every published list of pages.
class ModelProbe : public QObject {
public:
    explicit ModelProbe(AppModel& model) : model_(model), wasRendering_(model.rendering()) {
        connect(&model, &AppModel::pagesChanged, this, &ModelProbe::_observe);
    }

    int renderStarts = 0;
    int renderEnds = 0;
    // Every distinct pages() the model published, in order.
    QVector<QVector<std::optional<PreviewPage>>> published;

    // Waits until `count` renders in all have ended (rendering() is false again).
    bool waitRenderEnds(int count, int timeoutMs = 30000) {
        return waitUntil([&] { return renderEnds >= count && !model_.rendering(); }, timeoutMs);
    }

private:
    void _observe() {
        if (model_.rendering() && !wasRendering_) {
            ++renderStarts;
        } else if (!model_.rendering() && wasRendering_) {
            ++renderEnds;
        }
        wasRendering_ = model_.rendering();
        if (published.isEmpty() || !samePages(published.last(), model_.pages())) {
            published.append(model_.pages());
        }
    }

    static bool samePages(const QVector<std::optional<PreviewPage>>& a,
                          const QVector<std::optional<PreviewPage>>& b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (int i = 0; i < a.size(); ++i) {
            if (a[i].has_value() != b[i].has_value() ||
                (a[i] && a[i]->image.cacheKey() != b[i]->image.cacheKey())) {
                return false;
            }
        }
        return true;
    }

    AppModel& model_;
    bool wasRendering_;
};

// A model on a fresh reports folder, with the library ready, on the test's time: its delays run
// only when the test moves `timers` on.
class ModelTest : public testing::Test {
protected:
    QString reportsFolder() const { return temp_.path() + QStringLiteral("/QEEG Reports"); }
    QString reportFile(const QString& id) const {
        return reportsFolder() + QStringLiteral("/Library/") + id + QStringLiteral(".qeeg.json");
    }
    bool stored(const QString& id) const { return QFile::exists(reportFile(id)); }
    ReportState storedReport(const QString& id) const {
        QFile file(reportFile(id));
        file.open(QIODevice::ReadOnly);
        return ReportState::fromJsonBytes(file.readAll());
    }

    // With the program's own delays, and the test's time on its clock.
    std::unique_ptr<AppModel> makeModel() {
        auto model = std::make_unique<AppModel>(testAssets(), reportsFolder(), ModelTiming(),
                                                timers.clock(), timers.source());
        const ReportLibrary& library = model->library();
        EXPECT_TRUE(waitUntil([&] { return library.isReady(); }));
        return model;
    }

    // Moves time on by `ms`, then lets what fell due on the way finish, library writes included.
    void passTime(int ms) {
        timers.advance(ms);
        runUntilIdle();
    }
    // Lets the preview's debounce pass: a scheduled render starts.
    void passDebounce() { timers.advance(ModelTiming().renderDebounceMs); }

    // Counts library writes and removals from now on.
    std::unique_ptr<LibraryChangeCount> spyLibrary(AppModel& model) {
        return std::make_unique<LibraryChangeCount>(model.library());
    }

    // Library writes still running on the pool must end before the folder goes.
    void TearDown() override { QThreadPool::globalInstance()->waitForDone(); }

    QTemporaryDir temp_;
    FakeTimers timers;
};
