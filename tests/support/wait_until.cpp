/*
 * Hands the wait to Qt Test, which keeps processing events between checks of the condition.
 */
#include "support/wait_until.h"

#include <QTest>

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
    return QTest::qWaitFor(condition, timeoutMs);
}
