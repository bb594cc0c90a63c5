#pragma once

#include <QFuture>
#include <QString>

// Where secrets live (a translation server's API key): the system's key store in the program,
// a fake in tests. Never a file of the program and never a log line. Calls are made on the GUI
// thread; the futures finish there.
class KeyStore {
public:
    virtual ~KeyStore() = default;

    // The name of the clinic's translation server API key.
    static QString translationKeyName() { return QStringLiteral("translation-server-api-key"); }

    // The secret kept under `name`; "" when there is none.
    virtual QFuture<QString> read(const QString& name) = 0;
    // Keeps `secret` under `name`; an empty secret removes it. Fails with AppError.
    virtual QFuture<void> write(const QString& name, const QString& secret) = 0;
};
