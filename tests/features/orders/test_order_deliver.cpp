// Delivering reserved lines out against the demo tenant: the picks, one
// delivery for the lines on none, the delivered count, warehouse moves in
// row order, and a retry after the backend failed the third delivery that
// delivers every pick once into the one delivery made.

#include "contrast.h"
#include "data/repository/warehouse_repository.h"
#include "demo_order_deliver_out.h"
#include "demo_order_handlings.h"
#include "features/orders/order_deliver/order_deliver_cubit.h"
#include "features/orders/order_deliver/order_deliver_dialog.h"
#include "features/paging/global_list_item.h"
#include "look_for_test.h"
#include "orders_test_support.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/icons/kit_fonts.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/kit_icon_button.h"
#include "unallowed_lines_check.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

using namespace testing;

// The tests pick lines on an OrderDeliverCubit, submit, and compare its state with the requests
// recorded and the order read back. Delivering takes two kinds of request: one that makes a
// delivery for the order, and one for each line that puts a quantity into a delivery. Much of what
// is checked here is how many of each are sent. The dialog is opened only for the explanation of a
// line that can't be delivered.
class TestOrderDeliver : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<OrdersHarness> h;
    standin::DeliverOutDemoOrder demo;

    // Waits for loading to end, whether it succeeded or not, so a test that depends on a good load
    // checks isComplete() itself. The lambda is there because QTRY_VERIFY returns without a value.
    std::unique_ptr<OrderDeliverCubit> loaded()
    {
        auto cubit = std::make_unique<OrderDeliverCubit>(
            demo.orderUid, DemoTenant::store(), std::nullopt, h->orders, h->stock);
        const OrderDeliverCubit *c = cubit.get();
        [&] { QTRY_VERIFY(!c->state().initStatus.isInProgress()); }();
        return cubit;
    }
    // Requests that put one line into a delivery. Making a delivery for the order also ends in
    // "/deliveries", so the "/items/" part of the path tells the two apart. Failed requests are
    // included.
    QList<standin::Request> lineDeliveries() const
    {
        QList<standin::Request> out;
        for (const auto &r : h->backend().requests()) {
            if (r.method == "POST" && r.path.contains(QStringLiteral("/items/"))
                && r.path.endsWith(QStringLiteral("/deliveries")))
                out << r;
        }
        return out;
    }
    // Here the order's uid stands directly before "/deliveries", with no line between them: these
    // requests make a delivery and do not fill one.
    QList<standin::Request> deliveriesMade() const
    {
        return h->sent(
            "POST", QStringLiteral("/orders/") + demo.orderUid + QStringLiteral("/deliveries"));
    }
    // Read afresh from the backend, so that it can be held against what the cubit believes.
    Order backendOrder()
    {
        return await(h->orders.getOrder(demo.orderUid, DemoTenant::store(), DemoTenant::tenant()));
    }

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<OrdersHarness>();
        demo = standin::seedDeliverOutDemoOrder(h->backend());
    }
    void cleanup() { h.reset(); }

    void theRowsFollowTheLines()
    {
        auto cubit = loaded();
        QVERIFY(cubit->state().initStatus.isComplete());
        const auto &s = cubit->state();
        QVERIFY(s.getItem(demo.first)->isAllowed());
        QVERIFY(!s.getItem(demo.unpaid)->isAllowed());
        QVERIFY(s.getItem(demo.delivered)->isFinished());
        // Finished lines start hidden.
        QVERIFY(s.hideFinishedItems);
        QVERIFY(!s.visibleItems().contains(*s.getItem(demo.delivered)));
        await(cubit->onItemSelectionToggled(demo.second));
        // The toggle takes the whole quantity left on the line, 150 hundredths or one and a half
        // units.
        QCOMPARE(cubit->state().getItem(demo.second)->inputDetails.quantity, qint64(150));
        await(cubit->onItemSelectionToggled(demo.unpaid));
        // Toggling a line that isn't allowed is ignored without an error, and the row stays
        // unpicked.
        QVERIFY(!cubit->state().getItem(demo.unpaid)->isSelected());
    }

    // The demo's settled orders are paid: their lines are on a receipt and
    // can be delivered out (they showed "paid: No" on every line, and
    // nothing could be marked).
    void theDemosSettledOrderCanBeDeliveredOut()
    {
        const auto seeded = standin::seedHandlingDemoOrder(h->backend());
        // Built by hand because loaded() is tied to the order from init(), and this test seeds a
        // second order in the same backend.
        auto cubit = std::make_unique<OrderDeliverCubit>(
            seeded.orderUid, DemoTenant::store(), std::nullopt, h->orders, h->stock);
        QTRY_VERIFY(!cubit->state().initStatus.isInProgress());
        const auto &s = cubit->state();
        QVERIFY(s.initStatus.isComplete());
        for (const QString &line : { seeded.plain, seeded.serialKept }) {
            // getItem() is checked before it is dereferenced, and the uid is printed so that a
            // failure tells which of the two lines it was.
            QVERIFY2(s.getItem(line), qPrintable(line));
            QVERIFY(!s.getItem(line)->item.orderReceiptUid.isEmpty());
            QVERIFY2(s.getItem(line)->isAllowed(), qPrintable(line));
        }
        await(cubit->onItemSelectionToggled(seeded.plain));
        QVERIFY(cubit->state().getItem(seeded.plain)->isSelected());
    }

    // The information button of a line that cannot be delivered opened by
    // mouse only: Space, Enter, and Tab then Enter did nothing.
    void anUndeliverableLineSaysWhyByKeys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::newRow("Space on its row") << QList<int> { Qt::Key_Space };
        QTest::newRow("Enter on its row") << QList<int> { Qt::Key_Return };
        QTest::newRow("Tab to its button, then Enter")
            << QList<int> { Qt::Key_Tab, Qt::Key_Return };
    }
    void anUndeliverableLineSaysWhyByKeys()
    {
        QFETCH(QList<int>, keys);
        WarehouseRepository warehouses { h->demo.api() };
        auto answer = dialogs::start(OrderDeliverDialog::open(
            h->window.get(), backendOrder(), { h->orders, warehouses, h->stock }));
        auto *dialog = dynamic_cast<OrderDeliverDialog *>(dialogs::shownDialog<QDialog>());
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->phase() == GlobalItemsActionDialogFrame::Phase::content);
        const OrderItem unpaid = dialog->cubit()->state().getItem(demo.unpaid)->item;
        KitIconButton *info = nullptr;
        QTRY_VERIFY(info = [&]() -> KitIconButton * {
            for (auto *button : dialog->findChildren<KitIconButton *>()) {
                if (button->isVisible()
                    && button->accessibleName() == t().canNotBeDelivered() + u' ' + unpaid.name)
                    return button;
            }
            return nullptr;
        }());
        // Without an active window there is no focus widget, and the key presses would have
        // nowhere to go.
        QApplication::setActiveWindow(dialog);
        QTRY_VERIFY(QApplication::focusWidget());
        // Down the rows to the line's own.
        const auto onItsRow = [info] {
            QWidget *at = QApplication::focusWidget();
            return at && qobject_cast<GlobalListItem *>(at) && at->isAncestorOf(info);
        };
        // The limit of 12 presses ends the search when the row can't be reached; the check after
        // the loop then fails instead of the test hanging.
        for (int i = 0; i < 12 && !onItsRow(); ++i)
            dialogs::press(Qt::Key_Down);
        QVERIFY(onItsRow());
        for (int key : keys) {
            if (key == Qt::Key_Tab) {
                dialogs::press(Qt::Key_Tab);
                // The focus has to be on the button before Enter is sent. Otherwise Enter could
                // act on the row, which opens the same list, and the Tab case would prove nothing.
                QTRY_COMPARE(QApplication::focusWidget(), info);
            } else {
                dialogs::press(Qt::Key(key));
            }
        }
        QDialog *why = nullptr;
        QTRY_VERIFY((why = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            && why->objectName() == u"unallowedDeliverItemsDialog"_qs);
        // Nothing was marked on the way.
        QVERIFY(!dialog->cubit()->state().isAnySelected());
        QApplication::setActiveWindow(why);
        dialogs::press(Qt::Key_Escape);
        QTRY_COMPARE(QApplication::activeModalWidget(), dialog);
        dialog->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    // The info button of a line that cannot be delivered did nothing, so
    // nobody said why no line could be marked; its list's column titles
    // then drew in the label style's white on the dialog's light ground.
    void anUndeliverableLineSaysWhyFromItsInfoButton_data() { testing::addLookRows(); }
    void anUndeliverableLineSaysWhyFromItsInfoButton()
    {
        QFETCH(DizevaThemeSetting, look);
        loadKitFonts();
        const testing::LookForTest shown(look);
        WarehouseRepository warehouses { h->demo.api() };
        auto answer = dialogs::start(OrderDeliverDialog::open(
            h->window.get(), backendOrder(), { h->orders, warehouses, h->stock }));
        auto *dialog = dynamic_cast<OrderDeliverDialog *>(dialogs::shownDialog<QDialog>());
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->phase() == GlobalItemsActionDialogFrame::Phase::content);
        const OrderItem unpaid = dialog->cubit()->state().getItem(demo.unpaid)->item;
        KitIconButton *info = nullptr;
        // Searched again on each try until the button is there and visible. The product's name in
        // the accessible name singles out the unpaid line.
        QTRY_VERIFY(info = [&]() -> KitIconButton * {
            for (auto *button : dialog->findChildren<KitIconButton *>()) {
                if (button->isVisible()
                    && button->accessibleName() == t().canNotBeDelivered() + u' ' + unpaid.name)
                    return button;
            }
            return nullptr;
        }());
        QTest::mouseClick(info, Qt::LeftButton);
        QDialog *why = nullptr;
        QTRY_VERIFY((why = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            && why->objectName() == u"unallowedDeliverItemsDialog"_qs);
        QCOMPARE(why->windowTitle(), t().canNotBeDelivered());
        auto *line = why->findChild<QWidget *>(u"unallowedDeliverLine"_qs);
        QVERIFY(line);
        QStringList cells;
        for (auto *label : line->findChildren<QLabel *>())
            cells << label->text();
        // The two "no" cells answer different columns: the line is not paid, and it can't be
        // delivered.
        QCOMPARE(cells, (QStringList { unpaid.sku, unpaid.name, t().no(), t().no() }));
        // Each column is titled above the lines, readable and in its order.
        verifyColumnTitlesRead(
            why, line, { t().sku(), t().description(), t().paid(), t().canBeDelivered() });
        // The helper can't end the test from inside, so its failure is picked up here.
        if (QTest::currentTestFailed())
            return;
        dialogs::shownDialog<QDialog>();
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activeModalWidget() == dialog);
        dialogs::shownDialog<QDialog>();
        dialogs::press(Qt::Key_Escape);
        // The first Escape closed the list and this second one closes the deliver dialog, which
        // ends the task that opened it.
        QTRY_VERIFY(answer->done);
    }

    void linesOnNoDeliveryShareOneNewDelivery()
    {
        auto cubit = loaded();
        // Two of these lines are on no delivery yet; the third already belongs to one.
        for (const QString &uid : { demo.first, demo.second, demo.inDelivery })
            await(cubit->onItemSelectionToggled(uid));
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().deliverySubmissionState.isComplete());
        // 2 + 1.5 + 1 units: 4 whole units.
        QCOMPARE(*cubit->state().deliverySubmissionState.data, qint64(4));
        // One delivery is made for the two lines that had none. Both carry its uid, while the
        // third line goes into the delivery it was already on.
        QCOMPARE(deliveriesMade().size(), 1);
        const auto sent = lineDeliveries();
        QCOMPARE(sent.size(), 3);
        const QString made = OrdersHarness::bodyOf(sent[0]).value("deliveryUid").toString();
        QVERIFY(!made.isEmpty());
        QCOMPARE(OrdersHarness::bodyOf(sent[1]).value("deliveryUid").toString(), made);
        QCOMPARE(OrdersHarness::bodyOf(sent[2]).value("deliveryUid").toString(),
            QStringLiteral("demo-delivery-kept"));
        QCOMPARE(OrdersHarness::bodyOf(sent[1]).value("quantityDelivered").toInt(), 150);
    }

    void aRetryAfterTheThirdDeliveryFailedDeliversEachPickOnce()
    {
        auto cubit = loaded();
        for (const QString &uid : { demo.first, demo.second, demo.third })
            await(cubit->onItemSelectionToggled(uid));
        // after = 2 lets two lines through and times = 1 fails the next, so the third line fails
        // once and succeeds on the retry.
        h->backend().setOverride("POST",
            h->demo.path(QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/items/{i}/deliveries")),
            { .status = 500, .times = 1, .after = 2 });
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().deliverySubmissionState.isError());
        // The lines delivered before the failure are no longer picked.
        QCOMPARE(cubit->state().selectedItems().size(), 1);
        QCOMPARE(cubit->state().selectedItems().first().itemUid(), demo.third);
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().deliverySubmissionState.isComplete());
        // Still one after two submissions: the retry puts the third line into the delivery made by
        // the first attempt.
        QCOMPARE(deliveriesMade().size(), 1);
        const Order order = backendOrder();
        for (const OrderItem &line : order.items) {
            if (line.orderItemUid == demo.first || line.orderItemUid == demo.second
                || line.orderItemUid == demo.third)
                QCOMPARE(line.quantityDelivered, line.quantityOrdered);
        }
        // Four requests: two, the failed third, and the third again.
        QCOMPARE(lineDeliveries().size(), 4);
    }

    void warehouseMovesGoInRowOrderAndAreNotRepeated()
    {
        auto cubit = loaded();
        // The lower row is changed first on purpose: if the moves were sent in the order of the
        // changes, the comparison of the two requests below would fail.
        await(cubit->onItemChanged(demo.second,
            { std::nullopt, std::nullopt,
                WarehouseInfo { QStringLiteral("Bak"), QStringLiteral("w-back") } }));
        await(cubit->onItemChanged(demo.first,
            { std::nullopt, std::nullopt,
                WarehouseInfo { QStringLiteral("Bak"), QStringLiteral("w-back") } }));
        // A changed warehouse counts as a selection for isAnySelected(), but selectedItems() lists
        // picks with a quantity. With no quantity given, the first is true and the second is
        // empty.
        QVERIFY(cubit->state().isAnySelected());
        QVERIFY(cubit->state().selectedItems().isEmpty());
        await(cubit->onSaveWarehouseChanges());
        QVERIFY(cubit->state().saveWarehouseChangesState.isComplete());
        const auto moves = h->sent("POST", QStringLiteral("/orders/reservations"));
        QCOMPARE(moves.size(), 2);
        // Each request moves a single line, so the first entry of "orders" tells which one it was.
        const auto lineOf = [](const standin::Request &r) {
            return OrdersHarness::bodyOf(r)
                .value("orders")
                .toArray()
                .first()
                .toObject()
                .value("orderItemUid")
                .toString();
        };
        QCOMPARE(lineOf(moves[0]), demo.first);
        QCOMPARE(lineOf(moves[1]), demo.second);
        QCOMPARE(OrdersHarness::bodyOf(moves[0]).value("reservationType").toString(),
            QStringLiteral("WAREHOUSE"));
        // Saved: nothing differs any more, a second save moves nothing.
        QVERIFY(!cubit->state().isAnySelected());
        await(cubit->onSaveWarehouseChanges());
        QCOMPARE(h->sent("POST", QStringLiteral("/orders/reservations")).size(), 2);
    }
};

ZADU_TEST(TestOrderDeliver)
#include "test_order_deliver.moc"
