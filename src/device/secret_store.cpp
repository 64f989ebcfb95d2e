/*
 * Reads, writes and deletes keychain items, each through a job of its own. An operation sets up
 * the job, awaits run() and only then looks at the job's error, which becomes a result, an empty
 * answer or a SecretStoreError.
 */
#include "device/secret_store.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

#include <memory>

namespace {

// The job resumes its waiter from inside its own finished signal, so it may
// only be deleted once control is back in the event loop.
struct LaterDeleter {
    void operator()(QKeychain::Job *job) const { job->deleteLater(); }
};
template <class Job> using JobPointer = std::unique_ptr<Job, LaterDeleter>;

// Starts the job and waits for it, whether it finishes at once or later.
QCoro::Task<> run(QKeychain::Job *job)
{
    // The caller's JobPointer owns the job and reads its error and text after it has finished, so
    // the job must not delete itself.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    // The flag is connected before start(), because a job that finishes inside start() has already
    // emitted its signal and waiting for it then would never end. The lambda shares ownership of
    // the flag, so it does not depend on this coroutine's frame.
    auto done = std::make_shared<bool>(false);
    QObject::connect(job, &QKeychain::Job::finished, job, [done] { *done = true; });
    job->start();
    if (!*done)
        co_await qCoro(job, &QKeychain::Job::finished);
}

SecretStoreError failure(const char *what, const QString &key, const QKeychain::Job &job)
{
    return SecretStoreError(QStringLiteral("Keychain %1 of %2 failed (%3): %4")
                                .arg(QLatin1StringView(what), key)
                                .arg(int(job.error()))
                                .arg(job.errorString()));
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service)
    : m_service(std::move(service))
{
}

// The key is taken by value: the coroutine keeps its own copy for the error message built after
// the wait.
QCoro::Task<std::optional<QString>> KeychainSecretStore::read(QString key)
{
    JobPointer<QKeychain::ReadPasswordJob> job(new QKeychain::ReadPasswordJob(m_service));
    job->setKey(key);
    co_await run(job.get());
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job->error() != QKeychain::NoError)
        throw failure("read", key, *job);
    co_return job->textData();
}

QCoro::Task<> KeychainSecretStore::write(QString key, QString value)
{
    JobPointer<QKeychain::WritePasswordJob> job(new QKeychain::WritePasswordJob(m_service));
    job->setKey(key);
    job->setTextData(value);
    co_await run(job.get());
    if (job->error() != QKeychain::NoError)
        throw failure("write", key, *job);
}

QCoro::Task<> KeychainSecretStore::remove(QString key)
{
    JobPointer<QKeychain::DeletePasswordJob> job(new QKeychain::DeletePasswordJob(m_service));
    job->setKey(key);
    co_await run(job.get());
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        throw failure("delete", key, *job);
}
