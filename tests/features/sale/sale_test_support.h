#pragma once
// The sale state holder over the real repositories against the demo tenant:
// a device whose information the test can shape (the till's last order, the
// tenant's parking lifespan), and helpers that drive the stand-in backend.

#include "data/repository/customer_repository.h"
#include "data/repository/delivery_repository.h"
#include "data/repository/handling_repository.h"
#include "data/repository/order_handling_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/receipt_repository.h"
#include "data/repository/repository_test_support.h"
#include "fake_order_pdf_printer.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "requests_under_way.h"
#include "sent_requests.h"
#include "wait_until.h"

#include <QApplication>
#include <QCoreApplication>
#include <QJsonObject>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace testing {

// The repositories the sale state holder is made with, over one API.
struct SaleRepositories {
    explicit SaleRepositories(CoreApi &api)
        : products(api)
        , orders(api)
        , purchases(api)
        , receipts(api)
        , customers(api)
        , deliveries(api)
        , handlings(api)
        , orderHandlings(api)
    {
    }
    ProductRepository products;
    OrderRepository orders;
    PurchaseRepository purchases;
    ReceiptRepository receipts;
    CustomerRepository customers;
    DeliveryRepository deliveries;
    HandlingRepository handlings;
    OrderHandlingRepository orderHandlings;

    std::unique_ptr<SaleCubit> makeCubit(OrderPdfPrinter &printer)
    {
        return std::make_unique<SaleCubit>(products, orders, purchases, receipts, customers,
            deliveries, handlings, orderHandlings, printer);
    }
};

struct SaleHarness : SentRequests<SaleHarness> {
    DemoTenant demo;
    SaleRepositories repos { demo.api() };
    FakeOrderPdfPrinter printer;
    std::unique_ptr<SaleCubit> cubit;

    // The device information of the demo device, changed by `shape` first.
    explicit SaleHarness(std::function<void(QJsonObject &)> shape = {})
    {
        setDeviceInfo(std::move(shape));
        cubit = repos.makeCubit(printer);
    }

    static void setDeviceInfo(std::function<void(QJsonObject &)> shape)
    {
        QJsonObject info
            = QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info")))
                  .object();
        if (shape)
            shape(info);
        await(DeviceManager::instance().setDeviceInfo(
            wire::DeviceInfoResponseSchema::fromJson(info)));
    }

    const SaleState &state() const { return cubit->state(); }

    // Operation statuses last one emitted state (a points read after an
    // operation already sets its status back to idle), so tests read the
    // outcome from the states recorded since record().
    void record()
    {
        if (!recording)
            recording = cubit->listen(&recorder,
                [this](const SaleState &, const SaleState &now) { recorded.push_back(now); });
        recorded.clear();
    }
    // The last value other than idle that the field took in the recorded
    // states; idle when it took none.
    template <class Field> Field outcome(Field SaleState::*field) const
    {
        for (auto it = recorded.crbegin(); it != recorded.crend(); ++it) {
            if (!((*it).*field).isIdle())
                return (*it).*field;
        }
        return Field {};
    }
    std::vector<SaleState> recorded;
    QObject recorder;
    QMetaObject::Connection recording;
    standin::Backend &backend() { return demo.backend(); }
    OrderRepository &orders() { return repos.orders; }

    int count(const QByteArray &method, const QString &tail) const
    {
        return int(sent(method, tail).size());
    }

    // An open order at the till with one line per product uid.
    Order openOrderWith(const QStringList &productUids)
    {
        await(cubit->onCreateNewOrder(false, false));
        for (const auto &uid : productUids) {
            StoreProduct product;
            product.productUid = uid;
            await(cubit->onProductAdded(product, {}, 1));
        }
        return *state().openOrder();
    }

    struct OrderOnDelivery {
        Order order;
        QString deliveryUid;
    };
    // An open order whose lines (kaffe, then kopp, then kaffe again) all sit
    // on one delivery, loaded into the sale; the requests so far forgotten.
    OrderOnDelivery orderWithDelivery(int lines)
    {
        static const QStringList products = { QStringLiteral("demo-order-product-kaffe"),
            QStringLiteral("demo-order-product-kopp") };
        const Order created = openOrderWith({});
        const QString tenant = QString::fromLatin1(standin::kDemoTenant);
        const auto delivery = await(repos.orders.createOrderDelivery(
            OrderDeliveryCreate {}, created.orderUid, created.storeUid, tenant));
        for (int i = 0; i < lines; ++i) {
            OrderItemCreate line;
            line.productUid = products[i % 2];
            line.quantityOrdered = 100;
            line.deliveryUid = delivery.deliveryUid;
            await(repos.orders.createOrderItem(line, created.orderUid, created.storeUid, tenant));
        }
        await(cubit->onRefreshOrder());
        backend().clearRequests();
        return { *state().openOrder(), delivery.deliveryUid };
    }

    // The backend refuses requests of this method at the pattern below the
    // demo tenant ("/stores/demo-store/orders/{orderUid}/status") and carries
    // out nothing of them, as the real one refuses.
    void refuse(const QByteArray &method, const QString &pattern,
        const QString &message = QStringLiteral("Ikke tillatt nå"))
    {
        backend().route(method, demo.path(QStringLiteral("/tenants/demo-tenant") + pattern),
            [message](const standin::Request &, const standin::PathParams &) {
                return standin::Reply::error(400, QStringLiteral("ErrNotAllowed"), message);
            });
    }
    void hold(const QByteArray &method, const QString &pattern, int times = 1)
    {
        backend().setOverride(method, demo.path(QStringLiteral("/tenants/demo-tenant") + pattern),
            heldUntilReleased(times));
    }
};

inline StoreProduct productNamed(const QString &uid)
{
    StoreProduct product;
    product.productUid = uid;
    return product;
}

inline const QString kKaffe = QStringLiteral("demo-order-product-kaffe");
inline const QString kKopp = QStringLiteral("demo-order-product-kopp");

// Makes the widget's window the active one, as a click on it would.
inline void activate(QWidget *widget)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(widget->window());
    QT_WARNING_POP
}

} // namespace testing
