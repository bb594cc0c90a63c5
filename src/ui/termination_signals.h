#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGHUP and SIGINT (logout, shutdown, kill, Ctrl+C) into the Qt signal
// received() on the event loop, so that quitting by signal can take the same way out as closing
// the window. The handler only writes the signal's number to a pipe, which is safe in a signal
// handler; a socket notifier reads it on the event loop. A second signal, once the first has
// arrived, takes the default action and ends the process at once. One instance at a time; on
// platforms without these signals it never emits.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    // Restores the default handling.
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

signals:
    void received(int signalNumber);

private:
    void readPipe();

    int readEnd_ = -1;
    int writeEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};
