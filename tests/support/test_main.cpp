#include <gtest/gtest.h>

#include <QApplication>

// Every suite runs inside one QApplication so that fonts, timers, widgets and the event loop work
// as they do in the program; the offscreen platform keeps tests headless.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
