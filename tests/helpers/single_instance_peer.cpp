// Another program start, for the single-instance tests: `single_instance_peer FOLDER [FILE...]`
// starts through SingleInstance in FOLDER. It prints "handed over" or "blocked" and ends, or
// prints "primary" and then one "received <files joined by |>" line for each later start.
// SIGTERM ends it at once, or with --ignore-term not at all.

#include <QCoreApplication>
#include <csignal>
#include <cstdio>

#include "services/single_instance.h"

namespace {

void say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.removeAll(QStringLiteral("--ignore-term")) > 0) {
        std::signal(SIGTERM, SIG_IGN);
    }
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: single_instance_peer [--ignore-term] FOLDER [FILE...]\n");
        return 2;
    }
    SingleInstance instance(arguments.takeFirst(), SingleInstance::kAnswerTime,
                            std::chrono::milliseconds(1000));
    switch (instance.start(arguments)) {
        case SingleInstance::Start::handedOver:
            say(QStringLiteral("handed over"));
            return 0;
        case SingleInstance::Start::blocked:
            say(QStringLiteral("blocked"));
            return 3;
        case SingleInstance::Start::primary:
            break;
    }
    QObject::connect(&instance, &SingleInstance::filesReceived, [](const QStringList& files) {
        say(QStringLiteral("received ") + files.join(QLatin1Char('|')));
    });
    say(QStringLiteral("primary"));
    return QCoreApplication::exec();
}
