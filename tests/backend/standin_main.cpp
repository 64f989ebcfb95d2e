// standin-backend [--port N]: serves the demo tenant on 127.0.0.1 until stopped.
#include "demo_order_lists.h"
#include "demo_deliveries.h"
#include "demo_domains.h"
#include "demo_touch_sale.h"
#include "demo_notifications.h"
#include "demo_order_handlings.h"
#include "demo_payment_input.h"
#include "demo_till_variants.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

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
                       "store-reconciliation, till-link-removed, touch-sale or central-warehouse."),
        QStringLiteral("variant"), QStringLiteral("no-drawer"));
    parser.addOption(variantOption);
    parser.process(app);
    const auto variant = standin::demoDeviceVariantNamed(parser.value(variantOption));
    if (!variant) {
        QTextStream(stderr) << "standin-backend: unknown device variant "
                            << parser.value(variantOption) << Qt::endl;
        return 1;
    }

    standin::Backend backend;
    standin::setOrderListsDemoSeeded(true);
    standin::registerDemoTenant(backend);
    standin::seedDeliveriesDemo(backend);
    // A newcomer's client also finds sent messages and gift cards; the tests
    // register these themselves, over the table's sample answers.
    const auto notifications = standin::registerNotificationDemo(backend);
    Q_UNUSED(notifications);
    // Picking: the pickup handling in each state, and customer orders.
    for (const char *state : { "NOT_STARTED", "IN_PROGRESS", "COMPLETE" })
        standin::seedHandlingDemoOrder(backend, { .state = QString::fromLatin1(state) });
    standin::seedCustomerOrdersDemo(backend);
    standin::seedPrePaidDemoOrder(backend);
    standin::useDemoDeviceVariant(backend, *variant);
    standin::seedHandlingDemoOrders(backend);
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
    QTextStream(stdout) << "standin-backend: link a device with the backend address "
                        << QStringLiteral("http://127.0.0.1:%1").arg(backend.port())
                        << ", device code " << standin::Backend::kDemoDeviceCode
                        << ", user code 1001 and PIN 1234 (user 1002 has PIN 2345)" << Qt::endl;
    return app.exec();
}
