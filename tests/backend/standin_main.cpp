// standin-backend [--port N]: serves the demo tenant on 127.0.0.1 until stopped.
#include "demo_card_outcome.h"
#include "demo_program.h"
#include "demo_state_file.h"
#include "standin_backend.h"
#include "standin_card_terminal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

// What the demo terminal answers for a card payment ending so.
QByteArray terminalResponseCode(wire::SettlementStatusENUM end)
{
    switch (end) {
    case wire::SettlementStatusENUM::captured:
        return "00";
    case wire::SettlementStatusENUM::cancelledByUser:
        return "17";
    case wire::SettlementStatusENUM::denied:
        return "05";
    default:
        return "99";
    }
}

std::optional<wire::SettlementStatusENUM> cardEndNamed(const QString &name)
{
    using S = wire::SettlementStatusENUM;
    if (name == u"complete")
        return S::captured;
    if (name == u"cancelled")
        return S::cancelledByUser;
    if (name == u"denied")
        return S::denied;
    if (name == u"failed")
        return S::failed;
    if (name == u"terminated")
        return S::cancelledByMerchant;
    return std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1."),
        QStringLiteral("port"), QStringLiteral("8080"));
    parser.addOption(portOption);
    QCommandLineOption variantOption(QStringLiteral("device-variant"),
        QStringLiteral("The demo device's till: no-drawer, drawer, external-drawer, "
                       "store-reconciliation, till-link-removed, touch-sale, payex or "
                       "central-warehouse."),
        QStringLiteral("variant"), QStringLiteral("drawer"));
    parser.addOption(variantOption);
    QCommandLineOption queueOption(QStringLiteral("payex-command-queue"),
        QStringLiteral("The payex till's broker URL (the tests' node: "
                       "amqp://guest:guest@127.0.0.1:<ZADU_BROKER_PORT>/%2F)."),
        QStringLiteral("url"), QStringLiteral("amqp://guest:guest@127.0.0.1:5672/%2F"));
    parser.addOption(queueOption);
    QCommandLineOption terminalOption(QStringLiteral("payex-terminal-port"),
        QStringLiteral("The payex till's card terminal port on 127.0.0.1; the stand-in serves "
                       "a demo terminal there unless --external-terminal is given."),
        QStringLiteral("port"), QStringLiteral("0"));
    parser.addOption(terminalOption);
    QCommandLineOption externalTerminalOption(QStringLiteral("external-terminal"),
        QStringLiteral("A terminal of your own listens on --payex-terminal-port."));
    parser.addOption(externalTerminalOption);
    QCommandLineOption readsOption(QStringLiteral("card-reads"),
        QStringLiteral("Reads a card payment stays in progress."), QStringLiteral("reads"),
        QStringLiteral("2"));
    parser.addOption(readsOption);
    QCommandLineOption endOption(QStringLiteral("card-outcome"),
        QStringLiteral("How card payments end: complete, cancelled, denied, failed or terminated."),
        QStringLiteral("outcome"), QStringLiteral("complete"));
    parser.addOption(endOption);
    QCommandLineOption stateOption(QStringLiteral("state-dir"),
        QStringLiteral("Keep the signing key and the demo's state in this folder across "
                       "restarts; without it every start is a fresh demo."),
        QStringLiteral("folder"));
    parser.addOption(stateOption);
    QCommandLineOption resetOption(QStringLiteral("reset"),
        QStringLiteral(
            "Start again from the demo data (the signing key, and so the links, stay)."));
    parser.addOption(resetOption);
    QCommandLineOption pinForCreditOption(QStringLiteral("pin-for-credit"),
        QStringLiteral("The tenant asks for the user's PIN before a return."));
    parser.addOption(pinForCreditOption);
    parser.process(app);
    const auto cardEnd = cardEndNamed(parser.value(endOption));
    if (!cardEnd) {
        QTextStream(stderr) << "standin-backend: unknown card outcome " << parser.value(endOption)
                            << Qt::endl;
        return 1;
    }
    const auto variant = standin::demoDeviceVariantNamed(parser.value(variantOption));
    if (!variant) {
        QTextStream(stderr) << "standin-backend: unknown device variant "
                            << parser.value(variantOption) << Qt::endl;
        return 1;
    }

    const QString cardText = *cardEnd == wire::SettlementStatusENUM::captured
        ? QStringLiteral("Godkjent")
        : QStringLiteral("Avbrutt");
    // The terminal takes a second per read a payment stays in progress
    // without one, as a customer at it takes a moment.
    standin::DemoTerminal terminal(terminalResponseCode(*cardEnd), cardText,
        1000 * std::max(0, parser.value(readsOption).toInt()));
    standin::TerminalCommandQueue commands;
    bool commandsOpen = false;
    if (*variant == standin::DemoDeviceVariant::payex) {
        standin::DemoPayExTerminal settings;
        settings.commandQueue = parser.value(queueOption);
        settings.terminalPort = parser.value(terminalOption).toInt();
        if (!parser.isSet(externalTerminalOption)) {
            if (!terminal.listen(quint16(settings.terminalPort))) {
                QTextStream(stderr) << "standin-backend: cannot serve the demo terminal on port "
                                    << settings.terminalPort << Qt::endl;
                return 1;
            }
            settings.terminalPort = terminal.port();
        }
        standin::setDemoPayExTerminal(settings);
        QString why;
        commandsOpen
            = commands.open(QUrl(settings.commandQueue), QByteArrayLiteral("payex-messages"), &why);
        if (!commandsOpen)
            QTextStream(stderr) << "standin-backend: " << why
                                << "; card payments end as --card-outcome says, without the "
                                   "terminal"
                                << Qt::endl;
    }

    standin::Backend backend;
    const standin::ProgramDemo demo = standin::seedProgramDemo(backend,
        { .variant = *variant,
            .cardOutcome = { .readsInProgress = parser.value(readsOption).toInt(),
                .endState = *cardEnd == wire::SettlementStatusENUM::captured
                    ? wire::SettlementStateENUM::complete
                    : wire::SettlementStateENUM::terminated,
                .endStatus = *cardEnd,
                .message = *cardEnd == wire::SettlementStatusENUM::captured
                    ? QStringLiteral("Godkjent")
                    : QStringLiteral("Avbrutt") },
            .pinForCredit = parser.isSet(pinForCreditOption) });
    Q_UNUSED(demo);
    if (commandsOpen) {
        // Each new card payment goes to the till's terminal through the
        // broker and the client's bridge; its result comes back to the
        // card-terminal callback and ends the payment.
        standin::setDemoCardTerminalCommands(backend, [&commands](const QByteArray &command) {
            QString why;
            if (!commands.publish(command, &why))
                QTextStream(stderr) << "standin-backend: " << why << Qt::endl;
        });
    }
    if (parser.isSet(stateOption)) {
        const QString folder = parser.value(stateOption);
        QString why;
        const QByteArray secret = standin::stateFolderTokenSecret(folder, &why);
        if (secret.isEmpty()
            || (parser.isSet(resetOption) && !standin::resetDemoState(folder, &why))
            || !standin::restoreDemoState(backend, folder, &why)) {
            QTextStream(stderr) << "standin-backend: " << why << Qt::endl;
            return 1;
        }
        backend.setTokenSecret(secret);
        standin::keepDemoState(backend, folder);
        QTextStream(stdout) << "standin-backend: keeping the demo's state in " << folder
                            << " (--reset starts again from the demo data)" << Qt::endl;
    }
    QObject::connect(
        &backend, &standin::Backend::requestReceived, &app, [](const standin::Request &r) {
            QTextStream(stdout) << r.method << ' ' << r.path << Qt::endl;
        });
    if (backend.start(parser.value(portOption).toUShort()) == 0) {
        QTextStream(stderr) << "standin-backend: cannot listen on port " << parser.value(portOption)
                            << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << "standin-backend: serving " << backend.baseUrl().toString() << Qt::endl;
    if (terminal.port() != 0)
        QTextStream(stdout) << "standin-backend: the payex till's demo terminal is on port "
                            << terminal.port() << Qt::endl;
    if (commandsOpen)
        QTextStream(stdout) << "standin-backend: card payments go to the terminal through "
                            << "the broker's queue payex-messages" << Qt::endl;
    QTextStream(stdout) << "standin-backend: link a device with the backend address "
                        << QStringLiteral("http://127.0.0.1:%1").arg(backend.port())
                        << ", device code " << standin::Backend::kDemoDeviceCode
                        << ", user code 1001 and PIN 1234 (user 1002 has PIN 2345)" << Qt::endl;
    return app.exec();
}
