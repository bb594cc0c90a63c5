#pragma once

#include "services/key_store.h"

// The platform's key store through QtKeychain: the macOS keychain, the Windows credential store,
// the Secret Service of a Linux desktop. Without one, reading gives "" and writing fails; the
// secret is never written anywhere else instead.
class SystemKeyStore : public KeyStore {
public:
    QFuture<QString> read(const QString& name) override;
    QFuture<void> write(const QString& name, const QString& secret) override;
};
