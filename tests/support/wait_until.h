#pragma once

#include <functional>

// Runs the event loop until `condition` holds; false when `timeoutMs` pass first.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 20000);
