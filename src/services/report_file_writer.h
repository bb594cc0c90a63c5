#pragma once

#include <QString>

#include "models/report_state.h"
#include "services/atomic_file.h"

// Synchronous, any thread. Replaces the file at `path` in one step (writeFileAtomically) with the
// report file of `state`: the bytes of state.toJsonBytes(), streamed to the disk as they are made
// so that megabytes of embedded images are not copied into one more buffer first.
void writeReportFile(const QString& path, const ReportState& state,
                     FileAccess access = FileAccess::usual);
