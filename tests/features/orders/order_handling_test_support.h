#pragma once
// The order handling state holder and dialog against the demo tenant: the
// pickup and mounting handling types as the stand-in defines them, orders
// carrying the pickup handling, the device's printers and SMS extension as
// a test wants them, and the requests a completion sends.

#include "data/repository/notification_repository.h"
#include "data/repository/order_handling_repository.h"
#include "data/repository/template_repository.h"
#include "data/repository/warehouse_repository.h"
#include "demo_order_handlings.h"
#include "demo_orders_book.h"
#include "features/orders/order_handling_open/order_handling_open_cubit.h"
#include "orders_test_support.h"

#include <QJsonArray>

namespace testing {

struct OrderHandlingHarness : OrdersHarness {
    OrderHandlingRepository orderHandlings { demo.api() };
    TemplateRepository templates { demo.api() };
    NotificationRepository notifications { demo.api() };
    WarehouseRepository warehouses { demo.api() };

    OrderHandlingOpenCubitRepositories cubitRepositories()
    {
        return { orders, orderHandlings, stock, templates, notifications, deliveries };
    }

    // "demo-handling-pickup" (template, serial numbers) or "demo-handling-mount"
    // (no template, prints its pickup labels by itself).
    static Handling handlingType(const QString &uid)
    {
        for (const auto &wire : standin::OrderBook::handlings()) {
            if (wire.handlingUid == uid)
                return Handling::fromZaduCore(wire);
        }
        return {};
    }
    static Handling pickup() { return handlingType(QStringLiteral("demo-handling-pickup")); }
    static Handling mount() { return handlingType(QStringLiteral("demo-handling-mount")); }

    // The device keeps the printers of these types ("RECEIPT", "LABEL") and,
    // when asked, gets the tenant's SMS extension.
    void useDevice(const QStringList &printerTypes, bool smsExtension = false)
    {
        QJsonObject info
            = QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info")))
                  .object();
        QJsonArray printers;
        for (const QJsonValue &printer : info.value(u"printers").toArray()) {
            if (printerTypes.contains(printer.toObject().value(u"type").toString()))
                printers << printer;
        }
        info.insert(QStringLiteral("printers"), printers);
        if (smsExtension) {
            QJsonObject tenant = info.value(u"tenantInfo").toObject();
            QJsonArray extensions = tenant.value(u"extensions").toArray();
            extensions << QJsonObject { { QStringLiteral("active"), true },
                { QStringLiteral("extensionCode"), QStringLiteral("SMS") },
                { QStringLiteral("name"), QStringLiteral("SMS") },
                { QStringLiteral("tenantExtensionUid"), QStringLiteral("demo-extension-sms") } };
            tenant.insert(QStringLiteral("extensions"), extensions);
            info.insert(QStringLiteral("tenantInfo"), tenant);
        }
        await(DeviceManager::instance().setDeviceInfo(
            wire::DeviceInfoResponseSchema::fromJson(info)));
    }

    std::unique_ptr<OrderHandlingOpenCubit> loaded(
        const standin::HandlingDemoOrder &order, const Handling &handling = pickup())
    {
        auto cubit = std::make_unique<OrderHandlingOpenCubit>(cubitRepositories(), handling,
            order.orderHandlingUid, order.orderUid, DemoTenant::store());
        const OrderHandlingOpenCubit *c = cubit.get();
        [&] { QTRY_VERIFY(!c->state().initStatus.isInProgress()); }();
        return cubit;
    }

    // The requests from `from` on, as "METHOD tail" with the tail after the
    // order's path (or the store's, or the tenant's, for the others).
    QStringList requestsSince(qsizetype from, const QString &orderUid) const
    {
        const QString tenantRoot = QStringLiteral("/tenants/demo-tenant");
        const QString storeRoot = tenantRoot + QStringLiteral("/stores/demo-store");
        const QString orderRoot = storeRoot + QStringLiteral("/orders/") + orderUid;
        QStringList out;
        const auto &all = demo.d.backend.requests();
        for (qsizetype i = from; i < all.size(); ++i) {
            QString path = all[i].path.mid(all[i].path.indexOf(tenantRoot));
            for (const QString &root : { orderRoot, storeRoot, tenantRoot }) {
                if (path.startsWith(root)) {
                    path = path.mid(root.size());
                    break;
                }
            }
            out << QString::fromLatin1(all[i].method) + u' ' + (path.isEmpty() ? u"/"_qs : path);
        }
        return out;
    }
};

} // namespace testing
