// Pickup labels against the demo tenant: the rows of the lines still to be
// collected, the two print bodies in the device's store, the focus moves
// between the two buttons, and Esc ignored while a print runs.

#include "data/repository/warehouse_repository.h"
#include "features/orders/order_pickup_label/order_pickup_label_dialog.h"
#include "orders_test_support.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"

using namespace testing;

namespace {

OrderItem pickupLine(const QString &uid, qint64 ordered, qint64 delivered, qint64 credited = 0)
{
    OrderItem item;
    item.orderItemUid = uid;
    item.name = uid;
    item.quantityOrdered = ordered;
    item.quantityDelivered = delivered;
    item.quantityCredited = credited;
    return item;
}

} // namespace

class TestOrderPickupLabels : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<OrdersHarness> h;
    std::unique_ptr<WarehouseRepository> warehouses;
    Order order;

    QList<standin::Request> prints() const
    {
        return h->sent(
            "POST", QStringLiteral("/orders/") + order.orderUid + QStringLiteral("/print"));
    }

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<OrdersHarness>();
        warehouses = std::make_unique<WarehouseRepository>(h->demo.api());
        // An order of another store: the labels print where the device is.
        order = await(h->orders.getOrder(QStringLiteral("search-other-store-1"),
            QStringLiteral("demo-store-bergen"), DemoTenant::tenant()));
        order.items = { pickupLine(QStringLiteral("waiting"), 200, 0),
            pickupLine(QStringLiteral("half"), 200, 100),
            pickupLine(QStringLiteral("handed out"), 100, 100),
            pickupLine(QStringLiteral("rest credited"), 300, 200, 100) };
    }
    void cleanup()
    {
        warehouses.reset();
        h.reset();
    }

    void onlyLinesStillToBeCollectedAreListed()
    {
        OrderPickupLabelCubit cubit(order, h->orders);
        QVERIFY(cubit.state().initStatus.isComplete());
        QStringList uids;
        for (const auto &row : cubit.state().allItems)
            uids << row.itemUid();
        QCOMPARE(uids, (QStringList { "waiting", "half" }));
        // Toggling twice leaves a row unchosen.
        await(cubit.onItemSelectionToggled(QStringLiteral("half")));
        await(cubit.onItemSelectionToggled(QStringLiteral("half")));
        QVERIFY(!cubit.state().isAnySelected());
    }

    void theTwoPrintBodies()
    {
        OrderPickupLabelCubit cubit(order, h->orders);
        await(cubit.onPrintPickupLabelForOrder());
        QVERIFY(cubit.state().printState.isComplete());
        await(cubit.onItemSelectionToggledAll());
        await(cubit.onSubmitted());
        const auto sent = prints();
        QCOMPARE(sent.size(), 2);
        for (const auto &r : sent)
            QVERIFY(r.path.contains(
                QStringLiteral("/stores/") + DemoTenant::store() + QStringLiteral("/")));
        // No printer is named: the key is left out and the backend chooses.
        QCOMPARE(OrdersHarness::bodyOf(sent[0]), (QJsonObject { { "type", "PICKUP" } }));
        QCOMPARE(OrdersHarness::bodyOf(sent[1]),
            (QJsonObject {
                { "type", "PICKUP" }, { "orderItemUids", QJsonArray { "waiting", "half" } } }));
    }

    void theFocusFollowsTheChoiceAndEscWaitsForThePrint()
    {
        auto done = dialogs::start(
            [](QWidget *context, Order o,
                OrderPickupLabelRepositories r) -> QCoro::Task<std::optional<bool>> {
                co_await OrderPickupLabelDialog::open(context, std::move(o), r);
                co_return true;
            }(h->window.get(), order, { h->orders, *warehouses, h->stock }));
        auto *dialog = dynamic_cast<OrderPickupLabelDialog *>(dialogs::shownDialog<QDialog>());
        QVERIFY(dialog);
        auto *forOrder
            = dialog->findChild<QWidget *>(QStringLiteral("printPickupLabelForOrderButton"));
        auto *chosen
            = dialog->findChild<QWidget *>(QStringLiteral("printPickupLabelsForItemsButton"));
        QVERIFY(forOrder && chosen);
        QVERIFY(!chosen->isVisible());
        // The activator with A chooses every row: the focus goes to the chosen-lines print.
        pressInDialog(Qt::Key_A, Qt::ControlModifier);
        QTRY_VERIFY(chosen->isVisible());
        QTRY_VERIFY(chosen->hasFocus());
        QCOMPARE(chosen->accessibleName(), QStringLiteral("Print (2) pickup labels"));
        pressInDialog(Qt::Key_A, Qt::ControlModifier);
        QTRY_VERIFY(forOrder->hasFocus());
        QVERIFY(!chosen->isVisible());
        // Activator+Enter with no row chosen sends nothing.
        pressInDialog(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(prints().isEmpty());
        h->backend().setOverride("POST",
            h->demo.path(QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/print")),
            { .held = true });
        QTest::mouseClick(forOrder, Qt::LeftButton);
        QTRY_COMPARE(prints().size(), 1);
        pressInDialog(Qt::Key_Escape);
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(!done->done);
        h->backend().releaseHeld();
        // A printed label closes the dialog.
        QTRY_VERIFY(done->done);
    }
};

ZADU_TEST(TestOrderPickupLabels)
#include "test_order_pickup_labels.moc"
