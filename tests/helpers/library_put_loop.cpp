// Stores two versions of one report into a library in an endless loop, so that a test can kill
// it at any moment of a write. Prints "ready" each time version 1 is stored.

#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>

#include "put_loop_reports.h"
#include "services/report_library.h"

namespace {

void putForever(ReportLibrary& library, int version, const QDateTime& created) {
    library.put(kPutLoopId, QStringLiteral("Crash"), putLoopReport(version), created)
        .then(&library, [&library, version, created] {
            if (version == 1) {
                std::printf("ready\n");
                std::fflush(stdout);
            }
            putForever(library, version == 1 ? 2 : 1, created);
        });
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: library_put_loop <reports folder>\n");
        return 2;
    }
    ReportLibrary library(QString::fromLocal8Bit(argv[1]));
    putForever(library, 1, QDateTime::currentDateTime());
    return app.exec();
}
