/*
 * Keeps the demo backend's state in a folder across restarts: one JSON file for the data, and
 * beside it the secret that signs tokens. At start, restoreDemoState puts the file's parts over
 * the seeded ones, so the demo domains must be registered before it. keepDemoState then rewrites
 * the whole file after changing requests and on quitting; called before the restore, it could
 * overwrite the kept state with the seeded one. resetDemoState removes the data file.
 */
#include "demo_state_file.h"

#include "demo_domains.h"
#include "demo_order_credit.h"
#include "demo_orders_book.h"
#include "demo_service_orders.h"
#include "demo_tills_state.h"
#include "standin_backend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QPointer>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTimer>

namespace standin {

namespace {

// Has to stay a multiple of four, since the secret is filled in 32-bit words: 32 / 4 = 8 of them.
constexpr qsizetype kTokenSecretBytes = 32;
// A kept state grows with the day's orders; a file far past any day's is
// not one of ours.
constexpr qint64 kStateFileCap = 256LL * 1024 * 1024;
// Compared for equality when read, so raising it makes files written before unreadable. A file
// without a version reads as 0 and is refused too.
constexpr int kStateVersion = 1;

QString stateFilePath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("demo-state.json"));
}

bool makeFolder(const QString &folder, QString *why)
{
    // mkpath also makes missing parent folders and succeeds when the folder is already there.
    if (QDir().mkpath(folder))
        return true;
    if (why)
        *why = QStringLiteral("cannot make the state folder %1").arg(folder);
    return false;
}

// The keys here are the ones restoreDemoState looks up; a change to one has to be made in both.
// Orders and tills are left out when the backend has none.
QJsonObject stateOf(const Backend &backend)
{
    QJsonObject state { { QStringLiteral("version"), kStateVersion } };
    if (const auto book = demoOrderBook(backend))
        state.insert(QStringLiteral("orders"), book->snapshot());
    if (const auto tills = tills::tillStateOf(backend))
        state.insert(QStringLiteral("tills"), tills::tillsSnapshot(*tills));
    state.insert(QStringLiteral("customers"), demoCustomersSnapshot(backend));
    state.insert(QStringLiteral("stock"), demoStockSnapshot(backend));
    state.insert(QStringLiteral("purchaseOrders"), demoPurchaseOrdersSnapshot(backend));
    state.insert(QStringLiteral("serviceOrders"), demoServiceOrdersSnapshot(backend));
    QJsonObject languages;
    for (auto it = backend.userLanguages().cbegin(); it != backend.userLanguages().cend(); ++it)
        languages.insert(it.key(), it.value());
    state.insert(QStringLiteral("languages"), languages);
    return state;
}

bool writeState(const Backend &backend, const QString &folder)
{
    // QSaveFile writes to a temporary file and puts it in place on commit, so a crash halfway
    // leaves the earlier state whole. A failed write makes commit return false, which is why write
    // itself goes unchecked.
    QSaveFile file(stateFilePath(folder));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(stateOf(backend)).toJson(QJsonDocument::Compact));
    return file.commit();
}

} // namespace

// Gives back the kept secret, or makes one on the first run, so tokens signed before a restart
// still verify. An empty result means failure, with the reason in why unless that is null.
QByteArray stateFolderTokenSecret(const QString &folder, QString *why)
{
    if (!makeFolder(folder, why))
        return {};
    const QString path = QDir(folder).filePath(QStringLiteral("token-secret"));
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            if (why)
                *why = QStringLiteral("cannot read %1").arg(path);
            return {};
        }
        // One byte more than needed is read to notice a longer file: 33 bytes fail the size test,
        // where reading 32 would pass a cut-off key. A file of the wrong size is reported, not
        // replaced.
        const QByteArray secret = file.read(kTokenSecretBytes + 1);
        if (secret.size() == kTokenSecretBytes)
            return secret;
        if (why)
            *why = QStringLiteral("%1 is not a signing key of ours").arg(path);
        return {};
    }
    QByteArray secret(kTokenSecretBytes, Qt::Uninitialized);
    // The system generator draws on the operating system's randomness, as a signing key needs; a
    // seeded generator could be predicted.
    QRandomGenerator::system()->fillRange(
        reinterpret_cast<quint32 *>(secret.data()), kTokenSecretBytes / sizeof(quint32));
    QFile made(path);
    // Only the owner reads the key (with it anyone mints tokens): the file
    // is made with those rights, never widened first.
    if (!made.open(QIODevice::WriteOnly | QIODevice::NewOnly,
            QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || made.write(secret) != secret.size() || !made.flush()) {
        made.remove();
        if (why)
            *why = QStringLiteral("cannot write %1").arg(path);
        return {};
    }
    return secret;
}

bool restoreDemoState(Backend &backend, const QString &folder, QString *why)
{
    QFile file(stateFilePath(folder));
    // No file is the normal first start: the seeded state stays and this counts as success.
    if (!file.exists())
        return true;
    const auto fail = [why, &file](const QString &what) {
        if (why)
            *why = QStringLiteral("%1: %2").arg(file.fileName(), what);
        return false;
    };
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot be read"));
    // Checked before reading, so an oversized file is not loaded into memory.
    if (file.size() > kStateFileCap)
        return fail(QStringLiteral("too large to be a kept state"));
    QJsonParseError error;
    // JSON that is not an object gives an empty one, whose version reads as 0, so the test below
    // refuses it as well.
    const QJsonObject state = QJsonDocument::fromJson(file.read(kStateFileCap), &error).object();
    if (error.error != QJsonParseError::NoError
        || state.value(QStringLiteral("version")).toInt() != kStateVersion)
        return fail(QStringLiteral("not a kept state of this stand-in"));
    // Everything or nothing: each part is checked before it replaces the seeded one.
    const auto book = demoOrderBook(backend);
    if (book) {
        // The orders are first read into a throwaway book, so a broken part is found while the
        // live book is untouched.
        OrderBook trial;
        if (!trial.restore(state.value(QStringLiteral("orders")).toObject()))
            return fail(QStringLiteral("its orders cannot be read"));
    }
    const auto tillState = tills::tillStateOf(backend);
    if (tillState) {
        tills::TillDemoState trial;
        if (!tills::restoreTills(trial, state.value(QStringLiteral("tills")).toObject()))
            return fail(QStringLiteral("its tills cannot be read"));
    }
    // Reached after both trials have passed, so bad tills cannot leave the orders already
    // replaced.
    if (book)
        book->restore(state.value(QStringLiteral("orders")).toObject());
    if (tillState)
        tills::restoreTills(*tillState, state.value(QStringLiteral("tills")).toObject());
    restoreDemoCustomers(backend, state.value(QStringLiteral("customers")).toObject());
    restoreDemoStock(backend, state.value(QStringLiteral("stock")).toObject());
    restoreDemoPurchaseOrders(backend, state.value(QStringLiteral("purchaseOrders")).toObject());
    restoreDemoServiceOrders(backend, state.value(QStringLiteral("serviceOrders")).toObject());
    const QJsonObject languages = state.value(QStringLiteral("languages")).toObject();
    // Laid over the present languages: a user the file does not name keeps the one set.
    for (auto it = languages.begin(); it != languages.end(); ++it)
        backend.setUserLanguage(it.key(), it.value().toString());
    return true;
}

void keepDemoState(Backend &backend, const QString &folder)
{
    if (!makeFolder(folder, nullptr))
        return;
    // Shared by the request handler and the timer's callback; true while a write is queued. Three
    // POSTs in one burst queue one write, which sees the changes of all three.
    auto pending = std::make_shared<bool>(false);
    const QPointer<Backend> guard(&backend);
    // The handler of a request runs right after its signal: a write queued
    // now sees what it changed. A burst of requests is written once.
    QObject::connect(&backend, &Backend::requestReceived, &backend,
        [guard, folder, pending](const Request &request) {
            // GET requests are taken not to change the state and cause no write.
            if (request.method == "GET" || *pending)
                return;
            *pending = true;
            // A zero timer fires once control is back in the event loop, after the request's
            // handler has run; writing here directly would save the state from before the change.
            QTimer::singleShot(0, guard, [guard, folder, pending] {
                *pending = false;
                if (guard && !writeState(*guard, folder))
                    qWarning(
                        "standin-backend: cannot keep the demo state in %s", qPrintable(folder));
            });
        });
    // Catches a change whose queued write has not run when the program ends. It needs the
    // application object to exist when keepDemoState is called.
    if (auto *app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, &backend, [guard, folder] {
            if (guard)
                writeState(*guard, folder);
        });
}

bool resetDemoState(const QString &folder, QString *why)
{
    QFile file(stateFilePath(folder));
    // A file that is not there counts as reset. The token secret stays, so tokens already handed
    // out keep their signing key.
    if (!file.exists() || file.remove())
        return true;
    if (why)
        *why = QStringLiteral("cannot remove %1").arg(file.fileName());
    return false;
}

} // namespace standin
