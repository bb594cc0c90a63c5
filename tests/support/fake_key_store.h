#pragma once

#include <QFuture>
#include <QHash>

#include "services/key_store.h"

// A key store in memory: what the program kept, readable by the test.
class FakeKeyStore : public KeyStore {
public:
    QFuture<QString> read(const QString& name) override {
        return QtFuture::makeReadyFuture(secrets.value(name));
    }
    QFuture<void> write(const QString& name, const QString& secret) override {
        if (secret.isEmpty()) {
            secrets.remove(name);
        } else {
            secrets.insert(name, secret);
        }
        return QtFuture::makeReadyFuture();
    }

    QHash<QString, QString> secrets;
};
