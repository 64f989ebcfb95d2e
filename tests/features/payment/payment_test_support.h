#pragma once
// A payment session against the demo store: the demo device with a user
// signed in at its till, open for the day, the order, receipt and customer
// repositories over the stand-in, orders made with real lines, and a
// session opened on one of them.

#include "data/models/orders/order_request_model.h"
#include "data/repository/customer_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/payment_session_repository.h"
#include "data/repository/receipt_repository.h"
#include "data/repository/repository_test_support.h"
#include "data/support/session/user_manager.h"
#include "demo_till_variants.h"
#include "demo_tills_state.h"
#include "l10n/localizations.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace testing {

struct PaymentHarness {
    DemoTenant demo;
    OrderRepository orders { demo.api() };
    ReceiptRepository receipts { demo.api() };
    CustomerRepository customers { demo.api() };
    std::unique_ptr<PaymentSessionRepository> session;

    PaymentHarness()
    {
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        standin::useDemoDeviceVariant(demo.backend(), standin::DemoDeviceVariant::drawer);
        standin::tills::openTheDeviceTill(demo.backend());
        await(DeviceManager::instance().setDeviceInfo(
            standin::demoDeviceInfo(standin::DemoDeviceVariant::drawer)));
        VivoDudu user;
        user.tenantUid = DemoTenant::tenant();
        user.storeUid = DemoTenant::store();
        user.username = QStringLiteral("1001");
        UserManager::instance().setUser(user);
    }
    ~PaymentHarness()
    {
        session.reset();
        UserManager::reset();
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    standin::Backend &backend() { return demo.backend(); }

    // An open order with a cup at 149,00 per piece for each quantity given.
    Order openOrder(QList<qint64> quantities = { 100 })
    {
        Order order = await(orders.createOrder(OrderCreate {}, store(), tenant()));
        for (qint64 quantity : quantities) {
            OrderItemCreate line;
            line.productUid = QStringLiteral("demo-order-product-kopp");
            line.quantityOrdered = quantity;
            order
                = await(orders.createOrderItem(std::move(line), order.orderUid, store(), tenant()));
        }
        return order;
    }

    PaymentSessionRepository &open(const Order &order, PaymentDialogOptions options = {})
    {
        session = std::make_unique<PaymentSessionRepository>(
            orders, receipts, customers, std::move(options), order.orderUid, order.storeUid);
        return *session;
    }

    OrderPaymentMethod method(const Order &order, const QString &storePaymentMethodUid)
    {
        const auto offered
            = await(orders.getAvailablePaymentMethodsForOrder(order.orderUid, store(), tenant()));
        for (const OrderPaymentMethod &each : offered.items) {
            if (each.storePaymentMethodUid == storePaymentMethodUid)
                return each;
        }
        return {};
    }

    // A cash settlement made at the till beside the session.
    Settlement payCash(const Order &order, qint64 amount)
    {
        OrderSettlementCreate create;
        create.amount = amount;
        create.storePaymentMethodUid = QStringLiteral("demo-payment-cash");
        return await(orders.createOrderSettlement(create, order.orderUid, store(), tenant()));
    }

    int requestsTo(const QByteArray &method, const QString &tail) const
    {
        return int(demo.d.backend.requests(method, demo.path(tail)).size());
    }
};

} // namespace testing
