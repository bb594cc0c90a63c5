#pragma once

#include <QLoggingCategory>

// The debug log of the report library ("varnelo.library"); the application model writes its
// "library save failed: " lines here too.
Q_DECLARE_LOGGING_CATEGORY(lcLibrary)
