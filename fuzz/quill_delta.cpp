// Arbitrary bytes into the rich summary parser: it never fails, and every span it returns has
// text without a newline.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "models/rich_summary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const RichParagraph& paragraph : parseQuillDelta(text)) {
        for (const RichSpan& span : paragraph.spans) {
            if (span.text.isEmpty() || span.text.contains(QLatin1Char('\n'))) {
                std::abort();
            }
        }
    }
    richSummaryHasContent(text);
    return 0;
}
