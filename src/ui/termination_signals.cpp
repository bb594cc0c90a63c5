/*
 * Turns Unix termination signals into a Qt signal by way of a pipe. The handler writes the signal
 * number as one byte, the notifier wakes the event loop, and readPipe emits received from ordinary
 * code, where slots may use objects freely. On other platforms the class does nothing.
 */
#include "ui/termination_signals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#endif

#ifdef Q_OS_UNIX
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The handler can reach no object; the write end of the pipe is all it needs.
volatile sig_atomic_t pipeWriteEnd = -1;

void onSignal(int signalNumber) {
    // write may change errno, which the interrupted code could be about to read.
    const int savedErrno = errno;
    const char byte = char(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(pipeWriteEnd, &byte, 1);
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    int ends[2];
    if (::pipe(ends) != 0) {
        return;
    }
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    // Non-blocking ends keep the handler from hanging on a full pipe and let the loop in readPipe
    // stop at an empty one.
    for (int end : ends) {
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
    }
    // Set before the handlers are installed, so the first signal already finds the pipe.
    pipeWriteEnd = writeEnd_;
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND restores the default action after one delivery, so a second signal of the same
    // kind ends the process even if the event loop is stuck.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int signalNumber : kSignals) {
        ::sigaction(signalNumber, &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals() {
    if (readEnd_ < 0) {
        return;
    }
    // The handlers go first, then the notifier, then the descriptors, so nothing uses a closed
    // pipe.
    for (int signalNumber : kSignals) {
        ::signal(signalNumber, SIG_DFL);
    }
    pipeWriteEnd = -1;
    delete notifier_;
    ::close(readEnd_);
    ::close(writeEnd_);
}

void TerminationSignals::readPipe() {
    char byte = 0;
    while (::read(readEnd_, &byte, 1) == 1) {
        emit received(int(byte));
    }
}
#else
TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {}
TerminationSignals::~TerminationSignals() = default;
void TerminationSignals::readPipe() {}
#endif
