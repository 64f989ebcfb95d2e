#pragma once
// The order delivery dialog's state holder against the demo tenant: an order
// made for delivering (two lines on no delivery, one on a delivery by the
// home method with a carry-in service), the tenant's three carrier methods,
// and the central and default delivery warehouses a test chooses.

#include "data/repository/timeslot_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/dates/date_utils.h"
#include "data/support/flows/start_flow.h"
#include "demo_delivery_options.h"
#include "demo_order_credit.h"
#include "demo_orders_book.h"
#include "features/orders/order_delivery/order_delivery_cubit.h"
#include "fixed_clock.h"
#include "orders_test_support.h"
#include "time_zone.h"

#include "wire/parties/extension_schemas.h"

namespace testing {

struct DeliveryHarness : OrdersHarness {
    WarehouseRepository warehouses { demo.api() };
    TimeslotRepository timeslots { demo.api() };
    standin::DeliveryDemoOrder seeded;
    // Before the clock: its local time is read in the zone.
    struct Zone {
        Zone() { pinTimeZone("Europe/Oslo"); }
    } zone;
    // A Wednesday; the order's delivery is on the Friday after it.
    static QDate today() { return QDate(2026, 3, 11); }
    static QDate deliveryDay() { return QDate(2026, 3, 13); }
    ScopedFixedClock clock { QDateTime(today(), QTime(10, 30)) };

    DeliveryHarness()
    {
        seeded = standin::seedDeliveryDemoOrder(backend(), deliveryDay());
        DeviceManager::instance().setCentralWarehouse({});
    }
    ~DeliveryHarness() { DeviceManager::instance().setCentralWarehouse({}); }

    OrderDeliveryRepositories repositories()
    {
        return { orders, deliveries, warehouses, timeslots };
    }
    Order order()
    {
        return await(orders.getOrder(seeded.orderUid, DemoTenant::store(), DemoTenant::tenant()));
    }
    std::unique_ptr<OrderDeliveryCubit> loaded(std::optional<QString> deliveryUid = std::nullopt,
        std::optional<QString> orderItemUid = std::nullopt)
    {
        auto cubit = std::make_unique<OrderDeliveryCubit>(
            order(), repositories(), std::move(deliveryUid), std::move(orderItemUid));
        const OrderDeliveryCubit *c = cubit.get();
        [&] {
            QTRY_VERIFY(!c->state().initStatus.isIdle() && !c->state().initStatus.isInProgress());
        }();
        return cubit;
    }
    // An existing delivery loads its timeslots after the loading: waited
    // for, so that a test counting requests counts only its own.
    static void timeslotsAnswered(const OrderDeliveryCubit &cubit)
    {
        QTRY_VERIFY(!cubit.state().providerTimeslots.isIdle()
            && !cubit.state().providerTimeslots.isInProgress()
            && !cubit.state().availableTimeslots.isIdle()
            && !cubit.state().availableTimeslots.isInProgress());
    }
    void setCentralWarehouse(const QString &uid)
    {
        wire::TenantExtensionResponseSchema extension;
        extension.active = true;
        wire::GeneralParameterResponseSchema parameter;
        parameter.key = QStringLiteral("CENTRAL_WAREHOUSE_WAREHOUSE_UID");
        parameter.value = uid;
        extension.tenantParameters << parameter;
        DeviceManager::instance().setCentralWarehouse(extension);
    }
    void setDefaultDeliveryWarehouse(const QString &uid)
    {
        QJsonObject info
            = QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info")))
                  .object();
        QJsonObject store = info.value(QStringLiteral("storeInfo")).toObject();
        store.insert(QStringLiteral("defaultDeliveryWarehouseUid"), uid);
        info.insert(QStringLiteral("storeInfo"), store);
        await(DeviceManager::instance().setDeviceInfo(
            wire::DeviceInfoResponseSchema::fromJson(info)));
    }
    wire::OrderResponseSchema &bookOrder()
    {
        return standin::demoOrderBook(backend())->order(seeded.orderUid);
    }
    QString pathOf(const QString &tail) const { return demo.path(tail); }
    // The requests after the loading, as "METHOD tail-after-the-order".
    QStringList sequenceSince(qsizetype from) const
    {
        QStringList out;
        const auto &all = demo.d.backend.requests();
        const QString marker = QStringLiteral("/orders/") + seeded.orderUid;
        for (qsizetype i = from; i < all.size(); ++i) {
            const QString path = all[i].path;
            const qsizetype at = path.indexOf(marker);
            out << QString::fromLatin1(all[i].method) + u' '
                    + (at < 0 ? path : path.mid(at + marker.size()));
        }
        return out;
    }
};

} // namespace testing
