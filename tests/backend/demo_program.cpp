#include "demo_program.h"

#include "demo_card_outcome.h"
#include "demo_deliveries.h"
#include "demo_domains.h"
#include "demo_notifications.h"
#include "demo_order_credit.h"
#include "demo_order_handlings.h"
#include "demo_order_lists.h"
#include "demo_payment_input.h"
#include "demo_touch_sale.h"
#include "standin_backend.h"

#include <QJsonObject>

namespace standin {

ProgramDemo seedProgramDemo(Backend &backend, const ProgramDemoOptions &options)
{
    ProgramDemo demo;
    setOrderListsDemoSeeded(true);
    registerDemoTenant(backend);
    seedDeliveriesDemo(backend);
    // A newcomer's client also finds sent messages and gift cards; the tests
    // register these themselves, over the table's sample answers.
    demo.notifications = registerNotificationDemo(backend);
    // Picking: the pickup handling in each state, and customer orders.
    for (const char *state : { "NOT_STARTED", "IN_PROGRESS", "COMPLETE" })
        seedHandlingDemoOrder(backend, { .state = QString::fromLatin1(state) });
    seedCustomerOrdersDemo(backend);
    seedPrePaidDemoOrder(backend);
    useDemoDeviceVariant(backend, options.variant);
    if (options.pinForCredit) {
        orderCreditSettings(backend).pinRequiredForCredit = true;
        const DemoDeviceVariant variant = options.variant;
        // Newer than the variant's device route, so it wins.
        backend.route("GET", QStringLiteral("/v2/device"),
            [&backend, variant](const Request &r, const PathParams &) {
                if (auto rejected = backend.rejectUnlessDevice(r))
                    return *rejected;
                QJsonObject info = demoDeviceInfoJson(variant);
                QJsonObject tenant = info.value(QStringLiteral("tenantInfo")).toObject();
                QJsonObject settings = tenant.value(QStringLiteral("appSettings")).toObject();
                settings.insert(QStringLiteral("requirePinCodeForCredit"), true);
                tenant.insert(QStringLiteral("appSettings"), settings);
                info.insert(QStringLiteral("tenantInfo"), tenant);
                return Reply::json(info);
            });
    }
    seedHandlingDemoOrders(backend);
    setDemoCardOutcome(backend, options.cardOutcome);
    if (const auto book = demoOrderBook(backend)) {
        book->grantPaidLineActionsToEveryOrder();
        // Every customer an order names can be opened.
        for (const auto &order : book->orders())
            addDemoCustomerFromOrder(backend, order.customerUid, order.customerAddress);
    }
    // Returns: beside the sold orders above, one with a line credited
    // already and one the backend does not let be credited (after the
    // grant, which would let it).
    seedCreditDemoOrders(backend);
    return demo;
}

} // namespace standin
