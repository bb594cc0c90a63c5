#pragma once

#include <QByteArray>
#include <QString>

#include "models/report_state.h"

// The files under tests/fixtures. A fixture that cannot be read throws std::runtime_error naming
// its path, so a test fails at once instead of running on empty input.
QString fixturePath(const QString& relativePath);
QByteArray fixtureBytes(const QString& relativePath);
// The sample report tests/fixtures/reports/<fileName>.
ReportState fixtureReport(const QString& fileName);
