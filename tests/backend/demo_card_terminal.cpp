/*
 * Plays the backend's side of a card terminal. A callback route takes the terminal's messages,
 * keeps them in a script the caller holds, and turns a transaction result into the end of a
 * settlement in the demo order book. The same kind of message can be built here, so a test can
 * post what a terminal would send. The route looks up the order book at each result, and without
 * one the result changes nothing.
 */
#include "demo_card_outcome.h"
#include "demo_domains.h"
#include "demo_order_credit.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace standin {

namespace {

// Shared by the message builder and the route, so a built result is recognised when it is posted
// back.
const QString kTransactionResult = QStringLiteral("transaction_result");

// A terminal's result ends the settlement it names; anything else about
// it (an unknown uid, one cancelled at the till meanwhile) changes nothing.
void applyTerminalResult(const Backend &backend, const QJsonObject &data)
{
    const auto book = demoOrderBook(backend);
    if (!book)
        return;
    const QString code = data.value(QLatin1String("response_code")).toString();
    using State = wire::SettlementStateENUM;
    using Status = wire::SettlementStatusENUM;
    // An unknown or missing code keeps these start values and so ends as failed. Code "05" changes
    // only the status, and the state stays terminated.
    State state = State::terminated;
    Status status = Status::failed;
    if (code == u"00") {
        state = State::complete;
        status = Status::captured;
    } else if (code == u"17") {
        status = Status::cancelledByUser;
    } else if (code == u"05") {
        status = Status::denied;
    }
    // The customer-facing text falls back on the state, so a result without one still shows how
    // the payment ended.
    QString text = data.value(QLatin1String("ecr_text")).toString();
    if (text.isEmpty())
        text = state == State::complete ? QStringLiteral("Godkjent") : QStringLiteral("Avbrutt");
    // "echo_data" carries the settlement uid, where demoTerminalResult() puts it.
    book->terminalResult(data.value(QLatin1String("echo_data")).toString(), state, status, text);
}

} // namespace

QByteArray demoTerminalResult(
    const QString &settlementUid, const QByteArray &responseCode, const QString &text)
{
    const QJsonObject message { { QStringLiteral("message_type"), kTransactionResult },
        { QStringLiteral("version"), 1 },
        { QStringLiteral("data"),
            QJsonObject { { QStringLiteral("echo_data"), settlementUid },
                { QStringLiteral("response_code"), QString::fromLatin1(responseCode) },
                { QStringLiteral("ecr_text"), text } } },
        { QStringLiteral("receipt"), QJsonValue::Null },
        { QStringLiteral("receipt_strings"), QJsonValue::Null } };
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

std::shared_ptr<CardTerminalScript> registerCardTerminalDemo(Backend &backend)
{
    auto script = std::make_shared<CardTerminalScript>();
    const QString path
        = backend.baseUrl().path() + QStringLiteral("/tenants/{tenant}/callbacks/payex");
    backend.route("POST", path, [&backend, script](const Request &r, const PathParams &p) {
        if (auto refused = backend.rejectUnlessUser(r))
            return *refused;
        if (p.value(QStringLiteral("tenant")) != QLatin1String(kDemoTenant))
            return Reply::error(
                404, QStringLiteral("ErrTenantNotFound"), QStringLiteral("Unknown tenant"));
        const QJsonObject message = r.json().toObject();
        // Recorded before its type is looked at, so messages that get no special treatment can be
        // read by a test too.
        script->received << message;
        const QString type = message.value(QLatin1String("message_type")).toString();
        if (type == kTransactionResult)
            applyTerminalResult(backend, message.value(QLatin1String("data")).toObject());
        // Looked up at each request, so replies added to the script after registration count. A
        // scripted reply does not stop a result from being applied.
        if (const auto reply = script->replies.constFind(type); reply != script->replies.cend()) {
            Reply answer;
            answer.body = *reply;
            return answer;
        }
        // Nothing for the terminal.
        return Reply::json(QJsonObject {
            { QStringLiteral("message_type"), QString() }, { QStringLiteral("version"), 1 } });
    });
    return script;
}

} // namespace standin
