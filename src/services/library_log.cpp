/*
 * Defines the logging category behind the warnings about index writes and library files.
 */
#include "services/library_log.h"

Q_LOGGING_CATEGORY(lcLibrary, "varnelo.library")
