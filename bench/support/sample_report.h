#pragma once

#include <QByteArray>

#include "models/report_state.h"

// The complete sample report (every section filled, rich summaries, a signature) with its four
// brain maps replaced by generated 1600 x 1200 PNG maps, the size clinics export.
ReportState sampleReportWithLargeMaps();

// A brain-map-like 1600 x 1200 PNG: a head outline over smooth colour fields and electrodes.
// `seed` varies the fields, so the four maps differ.
QByteArray brainMapPng(int seed);
