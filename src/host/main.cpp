#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTextStream(stderr) << "Varnelo: the workspace window is not built yet; use varnelo-render.\n";
    return 0;
}
