#pragma once

#include <gtest/gtest.h>

#include <QFuture>
#include <QString>
#include <QTest>

#include "models/app_error.h"

// What a finished translation gave: its text, or the message of its error.
struct TranslationOutcome {
    QString text;
    QString error;
};

// Waits on the event loop for `future` (at most 5 s) and tells what it gave.
inline TranslationOutcome awaitTranslation(QFuture<QString> future) {
    if (!QTest::qWaitFor([&] { return future.isFinished(); }, 5000)) {
        ADD_FAILURE() << "the translation did not finish";
        return {};
    }
    try {
        return {future.result(), QString()};
    } catch (const AppError& error) {
        return {QString(), error.message()};
    }
}
