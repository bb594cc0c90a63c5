#include "support/run_until_idle.h"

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
    // Animations and blinking carets deliver timer events all the time; the bound ends the run
    // once everything posted has had many passes.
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
}
