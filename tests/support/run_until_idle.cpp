#include "support/run_until_idle.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QThreadPool>

namespace {

// Counts the events the application delivers on the GUI thread while it lives.
class EventCounter : public QObject {
public:
    EventCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~EventCounter() override { QCoreApplication::instance()->removeEventFilter(this); }

    int delivered = 0;

protected:
    bool eventFilter(QObject*, QEvent*) override {
        ++delivered;
        return false;
    }
};

}  // namespace

void runUntilIdle() {
    // Animations and blinking carets deliver timer events now and then, so a pass that delivers
    // nothing comes soon; only a program that keeps posting events reaches the bound.
    constexpr int kMaxPasses = 200;
    QThreadPool* workers = QThreadPool::globalInstance();
    EventCounter counter;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        workers->waitForDone();
        counter.delivered = 0;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (counter.delivered == 0 && workers->activeThreadCount() == 0) {
            return;
        }
    }
    ADD_FAILURE() << "the event loop never ran dry: something keeps posting events";
}
