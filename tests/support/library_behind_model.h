#pragma once

#include "app/app_model.h"

// The model's report library as another copy of the program sees its folder. The program's own
// views only read it; tests store and read reports in it directly to set up what they check.
inline ReportLibrary& libraryBehind(const AppModel& model) {
    return const_cast<ReportLibrary&>(model.library());
}
