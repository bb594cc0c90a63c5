// Arbitrary bytes into the report file reader: it must either read a report or refuse it with
// an AppError, and whatever it reads must write and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "models/app_error.h"
#include "models/report_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ReportState state;
    try {
        state = ReportState::fromJsonBytes(bytes);
    } catch (const AppError&) {
        return 0;
    }
    state.missingFields();
    state.chosenRecommendations();
    if (!(ReportState::fromJsonBytes(state.toJsonBytes()) == state)) {
        std::abort();
    }
    return 0;
}
