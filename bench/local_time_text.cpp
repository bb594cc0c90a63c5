// The index's times as ISO text, both ways, by hand and by QDateTime: a library of 10,000
// reports writes 20,000 times on every change and reads them at every start.
#include "services/local_time_text.h"

#include <benchmark/benchmark.h>

#include <QVector>

namespace {

constexpr int kTimes = 20000;

// The clinic's zone, pinned so that the figures do not depend on the machine's: on a machine
// set to UTC every offset is 0, which Qt turns into UTC times, and both ways then spend their
// time converting those to local time.
void useClinicTimeZone() {
    qputenv("TZ", "Asia/Dubai");
}

// Created and updated times spread over a year, as the index holds them (fixed UTC offsets).
QVector<QDateTime> indexTimes() {
    useClinicTimeZone();
    QVector<QDateTime> times;
    const QDateTime start(QDate(2025, 6, 1), QTime(8, 0));
    for (int i = 0; i < kTimes; ++i) {
        times.append(withFixedOffset(start.addMSecs(qint64(i) * 1579123)));
    }
    return times;
}

QVector<QString> indexTexts() {
    QVector<QString> texts;
    for (const QDateTime& time : indexTimes()) {
        texts.append(localTimeText(time));
    }
    return texts;
}

void BM_WriteIndexTimes_ByHand(benchmark::State& state) {
    const QVector<QDateTime> times = indexTimes();
    for (auto _ : state) {
        for (const QDateTime& time : times) {
            benchmark::DoNotOptimize(localTimeUtf8(time));
        }
    }
}
BENCHMARK(BM_WriteIndexTimes_ByHand)->Unit(benchmark::kMillisecond);

void BM_WriteIndexTimes_QDateTime(benchmark::State& state) {
    const QVector<QDateTime> times = indexTimes();
    for (auto _ : state) {
        for (const QDateTime& time : times) {
            benchmark::DoNotOptimize(time.toString(u"yyyy-MM-dd'T'HH:mm:ss.zzz").toStdString());
        }
    }
}
BENCHMARK(BM_WriteIndexTimes_QDateTime)->Unit(benchmark::kMillisecond);

void BM_ReadIndexTimes_ByHand(benchmark::State& state) {
    const QVector<QString> texts = indexTexts();
    for (auto _ : state) {
        LocalTimeReader reader;
        for (const QString& text : texts) {
            benchmark::DoNotOptimize(reader.read(text));
        }
    }
}
BENCHMARK(BM_ReadIndexTimes_ByHand)->Unit(benchmark::kMillisecond);

// Without the fixed offset the by-hand reader gives, which makes sorting the index cheap.
void BM_ReadIndexTimes_QDateTime(benchmark::State& state) {
    const QVector<QString> texts = indexTexts();
    for (auto _ : state) {
        for (const QString& text : texts) {
            benchmark::DoNotOptimize(QDateTime::fromString(text, Qt::ISODateWithMs));
        }
    }
}
BENCHMARK(BM_ReadIndexTimes_QDateTime)->Unit(benchmark::kMillisecond);

}  // namespace
