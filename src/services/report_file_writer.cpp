/*
 * Turns a report into ordered JSON and streams it as compact text through an atomic replacement of
 * the target file.
 */
#include "services/report_file_writer.h"

#include "models/json_io.h"
#include "services/atomic_file.h"

void writeReportFile(const QString& path, const ReportState& state, FileAccess access) {
    const nlohmann::ordered_json report = state.toJson();
    writeFileAtomically(
        path, [&report](QIODevice& out) { return writeCompactJson(out, report); }, access);
}
