#include <benchmark/benchmark.h>

#include <QString>

#include "services/translation_glossary.h"
#include "services/translation_response.h"
#include "services/translation_terminology.h"

namespace {

// A catalogue text as a user types it: the lookup the translate button makes before any request.
void BM_CuratedLookup(benchmark::State& state) {
    const QString typed =
        QStringLiteral("  Reduce distractions and build consistent focus habits ");
    curatedTranslation(typed);  // builds the glossary outside the timed loop
    for (auto _ : state) {
        benchmark::DoNotOptimize(curatedTranslation(typed));
    }
}
BENCHMARK(BM_CuratedLookup);

// A machine translation of the longest text one request may carry.
QString longArabic() {
    const QString sentence =
        QStringLiteral("أظهر تحليل الاتصال ارتفاع البيتا العالية في المناطق الأمامية. ");
    QString text;
    while (text.size() + sentence.size() <= 5000) {
        text += sentence;
    }
    return text;
}

void BM_HouseTerminologyOnLongestText(benchmark::State& state) {
    const QString text = longArabic();
    for (auto _ : state) {
        benchmark::DoNotOptimize(applyHouseTerminology(text));
    }
}
BENCHMARK(BM_HouseTerminologyOnLongestText);

void BM_ParseAnswerOfLongestText(benchmark::State& state) {
    const QString sentence = QStringLiteral("ارتفاع بيتا المرتفعة في المناطق الجبهية. ");
    QString body = QStringLiteral("[[");
    for (int i = 0; i < 120; ++i) {
        body +=
            QStringLiteral(R"(["%1","Elevated high beta in the frontal regions. ",null,null,10],)")
                .arg(sentence);
    }
    body += QStringLiteral(R"(["."]],null,"en"])");
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseGoogleResponse(body));
    }
}
BENCHMARK(BM_ParseAnswerOfLongestText);

}  // namespace
