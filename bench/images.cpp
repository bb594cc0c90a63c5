#include <benchmark/benchmark.h>

#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>

#include "services/image_picker.h"
#include "services/white_border.h"
#include "support/library_bench_data.h"

using namespace library_bench;

namespace {

// A 4000 x 3000 scan: a map in the middle, white margins of 400 and 300 pixels around it.
QImage scanWithWideMargins() {
    QImage scan(4000, 3000, QImage::Format_RGB32);
    scan.fill(Qt::white);
    // The picture is stretched to 3200 x 2400, which leaves 4000 - 400 - 3200 = 400 pixels on the
    // right as well. The painter is a temporary, so it has finished with the scan before the
    // return.
    QPainter(&scan).drawImage(QRect(400, 300, 3200, 2400), mapPicture(1600, 1200, 7));
    return scan;
}

void BM_TrimWhiteBorder(benchmark::State& state) {
    const QImage scan = scanWithWideMargins();
    for (auto _ : state) {
        const QImage trimmed = trimWhiteBorder(scan);
        benchmark::DoNotOptimize(trimmed.width());
    }
}
BENCHMARK(BM_TrimWhiteBorder)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// Answers every open dialog with one file, as a user picking it would.
class PickOneFile : public FileDialogs {
public:
    explicit PickOneFile(QString path) : path_(std::move(path)) {}
    std::optional<QString> saveLocation(const QString&, const std::optional<QString>&,
                                        const FileFilter&) override {
        return std::nullopt;
    }
    std::optional<QStringList> openFiles(const std::optional<QString>&,
                                         const FileFilter&) override {
        return QStringList{path_};
    }
    std::optional<QString> openFile(const std::optional<QString>&, const FileFilter&) override {
        return path_;
    }

private:
    QString path_;
};

// A photographed map: sensor noise over the picture, as in a real camera or scanner image.
QImage noisyPhoto(int w, int h) {
    QImage photo = mapPicture(w, h, 11);
    // A fixed seed gives the same noise in every run, so results stay comparable.
    QRandomGenerator random(5);
    for (int y = 0; y < h; ++y) {
        // Reading a line as QRgb needs 32-bit pixels, so mapPicture must return such a format.
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // The upper bound is exclusive: n runs from -12 to 12. One n shifts all three
            // channels, and the clamp keeps 250 + 12 at 255 instead of letting it wrap.
            const int n = random.bounded(-12, 13);
            const QRgb p = line[x];
            line[x] = qRgb(std::clamp(qRed(p) + n, 0, 255), std::clamp(qGreen(p) + n, 0, 255),
                           std::clamp(qBlue(p) + n, 0, 255));
        }
    }
    return photo;
}

void BM_PickJpegAsPngDataUrl(benchmark::State& state) {
    QTemporaryDir temp;
    const QString path = temp.path() + QStringLiteral("/photo.jpg");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(encode(noisyPhoto(3000, 2000), "JPEG", 90));
    // Closing flushes the JPEG to disk before the picker reads it.
    file.close();
    PickOneFile dialogs(path);
    // The settings live in the temporary folder, so a run leaves the user's own settings alone.
    DialogFolders folders(std::make_unique<QSettings>(temp.filePath(QStringLiteral("settings.ini")),
                                                      QSettings::IniFormat),
                          temp.path());
    ImagePicker picker(dialogs, folders);
    for (auto _ : state) {
        QFuture<std::optional<PickedImage>> picked = picker.pickImage(FileKind::mapImage);
        await(picked);
        // The width check ties the result to the 3000 x 2000 photo; an empty result stops at the
        // first test and is not dereferenced.
        if (!picked.result() || picked.result()->width != 3000) {
            state.SkipWithError("the image was not picked");
        }
    }
}
BENCHMARK(BM_PickJpegAsPngDataUrl)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
