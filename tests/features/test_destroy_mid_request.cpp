// A state holder or a dialog of each domain freed while the stand-in holds
// the answer to its request, then the answer released: the late answer
// touches nothing of what is gone. Under the sanitizer build
// (scripts/test --sanitize) any such touch ends the class with its report;
// in the plain build the rows prove that the late answer arrives and
// nothing is left running.

#include "data/repository/auth_repository.h"
#include "data/repository/internal_purchase_repository.h"
#include "data/repository/reasons_repository.h"
#include "data/support/flows/start_flow.h"
#include "deliveries/deliveries_test_support.h"
#include "demo_order_credit.h"
#include "features/deliveries/delivery_open/delivery_open_cubit.h"
#include "features/deliveries/delivery_open/delivery_open_dialog.h"
#include "features/orders/order_credit/order_credit_cubit.h"
#include "features/orders/order_credit/order_credit_dialog.h"
#include "features/reports/warehouse_history_cubit.h"
#include "features/sale/dialogs/discount/discount_cubit.h"
#include "features/shared/stores/store_selection.h"
#include "requests_under_way.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"

#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

using namespace testing;

namespace {

struct MidRequestHarness : DeliveriesHarness {
    WarehouseRepository returnWarehouses { demo.api() };
    ReasonsRepository reasons { demo.api() };
    AuthRepository auth { *demo.clients->deviceApi };
    InternalPurchaseRepository internalPurchases { demo.api() };
    standin::CreditDemoOrders credit = standin::seedCreditDemoOrders(backend());
    // Read before any answer is held.
    Order creditOrder
        = await(orders.getOrder(credit.osloOrderUid, DemoTenant::store(), DemoTenant::tenant()));

    // The requests of a method whose path the route pattern matches.
    qsizetype seen(const QByteArray &method, const QString &pattern) const
    {
        QString expression = QRegularExpression::escape(demo.path(pattern));
        expression.replace(
            QRegularExpression(QStringLiteral("\\\\\\{[^}]*\\\\\\}")), QStringLiteral("[^/]+"));
        const QRegularExpression route(QRegularExpression::anchoredPattern(expression));
        qsizetype count = 0;
        for (const auto &r : demo.d.backend.requests())
            count += r.method == method && route.match(r.path).hasMatch() ? 1 : 0;
        return count;
    }
};

// One row: the request the stand-in holds (method and route pattern), and
// what starts it and is freed while it waits.
struct MidRequestCase {
    QByteArray method;
    QString pattern;
    std::function<std::unique_ptr<QObject>(MidRequestHarness &)> start;
};

template <class D> std::unique_ptr<QObject> shownDialogOwned()
{
    return std::unique_ptr<QObject>(dialogs::shownDialog<D>());
}

const QList<QPair<const char *, MidRequestCase>> &midRequestCases()
{
    static const QList<QPair<const char *, MidRequestCase>> cases {
        { "orders: the credit's holder",
            { "GET", QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}"),
                [](MidRequestHarness &h) -> std::unique_ptr<QObject> {
                    return std::make_unique<OrderCreditCubit>(h.credit.osloOrderUid,
                        DemoTenant::store(), h.orders, h.returnWarehouses, h.reasons);
                } } },
        { "orders: the credit dialog",
            { "GET", QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}"),
                [](MidRequestHarness &h) -> std::unique_ptr<QObject> {
                    dialogs::start(OrderCreditDialog::open(h.window.get(), h.creditOrder,
                        { h.orders, h.returnWarehouses, h.stock, h.reasons, h.auth }));
                    return shownDialogOwned<QDialog>(); // a template dialog: found as a dialog
                } } },
        { "deliveries: the delivery's holder",
            { "GET", QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/deliveries/{d}"),
                [](MidRequestHarness &h) -> std::unique_ptr<QObject> {
                    const auto u = h.update(1);
                    return std::make_unique<DeliveryOpenCubit>(
                        h.deliveries, u.deliveryUid, h.orders, u.orderUid, h.stores, u.storeUid);
                } } },
        { "deliveries: the delivery dialog",
            { "GET", QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/deliveries/{d}"),
                [](MidRequestHarness &h) -> std::unique_ptr<QObject> {
                    const auto u = h.update(1);
                    dialogs::start(DeliveryOpenDialog::open(
                        h.window.get(), u.deliveryUid, u.orderUid, u.storeUid, h.services()));
                    return shownDialogOwned<DeliveryOpenDialog>();
                } } },
        { "reports: the stock history's document",
            { "GET", QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}"),
                [](MidRequestHarness &h) -> std::unique_ptr<QObject> {
                    auto cubit = std::make_unique<WarehouseHistoryReferenceCubit>(
                        WarehouseHistoryReferenceCubit::Repositories {
                            h.orders, h.stores, h.internalPurchases },
                        DemoTenant::tenant(), QString());
                    StockLogSalesOrderReference reference;
                    reference.orderUid = h.credit.osloOrderUid;
                    reference.storeUid = DemoTenant::store();
                    startFlow(cubit.get(), cubit->onFetchOrderReference(reference));
                    return cubit;
                } } },
        { "sale: the discount's holder",
            { "POST", QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/discounts"),
                [](MidRequestHarness &h) -> std::unique_ptr<QObject> {
                    auto cubit = std::make_unique<DiscountCubit>(h.creditOrder, h.orders,
                        std::nullopt, QList<DeviceReason> {}, DemoTenant::tenant());
                    startFlow(cubit.get(), cubit->onCampaignCodeDiscountActivated(u"SPRING"_qs));
                    return cubit;
                } } },
        { "shared: the store selection",
            { "GET", QStringLiteral("/tenants/{t}/stores"),
                [](MidRequestHarness &h) -> std::unique_ptr<QObject> {
                    auto view = std::make_unique<StoreSelectionView>(
                        h.stores, StoreSelectionView::Args {}, h.window.get());
                    startFlow(view.get(), view->reloadAllStores());
                    return view;
                } } },
    };
    return cases;
}

} // namespace

class TestDestroyMidRequest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aLateAnswerTouchesNothingFreed_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < midRequestCases().size(); ++i)
            QTest::newRow(midRequestCases().at(i).first) << i;
    }
    void aLateAnswerTouchesNothingFreed()
    {
        QFETCH(int, row);
        const MidRequestCase &c = midRequestCases().at(row).second;
        MidRequestHarness h;
        const qsizetype before = h.seen(c.method, c.pattern);
        h.backend().setOverride(c.method, h.demo.path(c.pattern), { .held = true });
        std::unique_ptr<QObject> running = c.start(h);
        QVERIFY(running);
        QTRY_VERIFY(h.seen(c.method, c.pattern) > before);
        QVERIFY(requestsUnderWay() > 0);

        running.reset();
        h.backend().releaseHeld();
        h.backend().clearOverrides();
        // The answer arrives at the client, which has nobody left to give it to.
        QTRY_COMPARE(requestsUnderWay(), qsizetype(0));
        waitForRequestsToEnd(h.backend());
        QCOMPARE(requestsUnderWay(), qsizetype(0));
    }
};

ZADU_TEST(TestDestroyMidRequest)
#include "test_destroy_mid_request.moc"
