#pragma once

#include "models/report_state.h"

// A report with every field set, Arabic twins and custom items included.
ReportState fullReportState();
