/*
 * Wraps QtKeychain's signal-based jobs in futures. Each call shares a promise with the job's
 * finished handler, starts the job and returns without waiting; the handler settles the promise
 * once the job ends. A failed read ends as an empty string, while a failed write puts an AppError
 * into the future.
 */
#include "services/system_key_store.h"

#include <qt6keychain/keychain.h>

#include <QPromise>
#include <memory>

#include "models/app_error.h"

namespace {

const QString kService = QStringLiteral("Varnelo");

}  // namespace

QFuture<QString> SystemKeyStore::read(const QString& name) {
    auto promise = std::make_shared<QPromise<QString>>();
    promise->start();
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(name);
    // The handler's copy of the shared pointer keeps the promise alive after this function has
    // returned.
    QObject::connect(job, &QKeychain::Job::finished, job, [promise, job] {
        // "No such entry" and a missing key store both mean: no secret.
        promise->addResult(job->error() == QKeychain::NoError ? job->textData() : QString());
        promise->finish();
    });
    job->start();
    return promise->future();
}

QFuture<void> SystemKeyStore::write(const QString& name, const QString& secret) {
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QKeychain::Job* job = nullptr;
    // An empty secret means removal, so no empty entry is stored.
    if (secret.isEmpty()) {
        job = new QKeychain::DeletePasswordJob(kService);
    } else {
        auto* writeJob = new QKeychain::WritePasswordJob(kService);
        writeJob->setTextData(secret);
        job = writeJob;
    }
    job->setInsecureFallback(false);
    job->setKey(name);
    QObject::connect(job, &QKeychain::Job::finished, job, [promise, job, secret] {
        // Deleting an entry that does not exist counts as success, since the wanted state already
        // holds.
        const bool removedNothing = secret.isEmpty() && job->error() == QKeychain::EntryNotFound;
        if (job->error() != QKeychain::NoError && !removedNothing) {
            promise->setException(
                AppError(QStringLiteral("The system's key store could not keep the key: ") +
                         job->errorString()));
        }
        promise->finish();
    });
    job->start();
    return promise->future();
}
