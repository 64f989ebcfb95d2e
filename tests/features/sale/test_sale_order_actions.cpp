// The order actions at the till against the demo tenant: opening an order
// with and without one open (the replace question answered or dismissed),
// parking until a chosen date, and the change-price dialog's rules.

#include "sale_test_support.h"
#include "test_registry.h"
#include "time_zone.h"

#include "data/support/money/price.h"
#include "features/sale/dialogs/order_item_change_price_dialog.h"
#include "features/sale/dialogs/park_order_valid_until_dialog.h"
#include "features/sale/dialogs/replace_order_actions_dialog.h"
#include "features/sale/keyboard/open_sale_dialog.h"
#include "features/sale/keyboard/order_table/price_reduction_dialog.h"
#include "features/sale/sale_actions.h"
#include "l10n/localizations.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/lists/order_ticket_widgets.h"

#include <QApplication>
#include <QJsonObject>

using namespace testing;

namespace {

// An order parked at the demo store, for opening again.
Order parkedOrder(SaleHarness &sale, const QStringList &products)
{
    sale.openOrderWith(products);
    // Copied out before parking, because parking leaves no order open. The caller gets the order
    // as it stood before it was parked.
    const Order order = *sale.state().openOrder();
    await(sale.cubit->onOrderParked());
    return order;
}

} // namespace

// The actions open dialogs and return tasks that finish only when the dialog has been answered.
// The tests therefore start the action, keep its task, work the dialog with focus and key presses,
// and then await the task or poll the state.
class TestSaleOrderActions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The parking test expects a fixed UTC time for a local one, which holds only in a known
        // zone.
        pinTimeZone("Europe/Oslo");
        Localization::instance().setLanguageCode(QStringLiteral("en"));
    }
    // The localization is one shared instance, so a test run later in the same process would
    // otherwise get English texts.
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    // No order open: the sale dialog opens and the order loads into it.
    void openingWithoutAnOpenOrder()
    {
        SaleHarness sale;
        const Order parked = parkedOrder(sale, { kKaffe });
        QWidget window;
        window.resize(1200, 800);
        window.show();
        activate(&window);
        // The task is kept and not awaited here, since the test itself has to close the dialog
        // further down.
        auto opening = onOpenOrder(&window, sale.cubit.get(), parked, { .forceReturnMode = true });
        QTRY_VERIFY(qobject_cast<OpenSaleDialog *>(QApplication::activeModalWidget()));
        QVERIFY(dialogs::shownDialog<OpenSaleDialog>());
        QTRY_VERIFY(sale.state().hasOpenOrder());
        QCOMPARE(sale.state().openOrder()->orderUid, parked.orderUid);
        // Follows from forceReturnMode in the call above.
        QVERIFY(sale.state().returnMode);
        dialogs::shownDialog<OpenSaleDialog>()->closeWithoutResult();
    }

    void openingOverAnOpenOrder_data()
    {
        // The second column matters only when the question is answered, so a dismissed row with
        // deletion would add nothing.
        QTest::addColumn<bool>("dismissed");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("park the open one") << false << false;
        QTest::newRow("delete the open one") << false << true;
        QTest::newRow("question dismissed") << true << false;
    }
    // Another order open: the question; park or delete replaces it and the
    // order asked for shows in the sale dialog (the old one's end closed
    // the dialog opened for it), Esc changes nothing.
    void openingOverAnOpenOrder()
    {
        QFETCH(bool, dismissed);
        QFETCH(bool, deleted);
        SaleHarness sale;
        // The order to open is made and parked first. That leaves the sale empty, and the next
        // line can open a second order to stand in the way.
        const Order parked = parkedOrder(sale, { kKaffe });
        const Order open = sale.openOrderWith({ kKopp });
        QWidget window;
        window.resize(1200, 800);
        window.show();
        activate(&window);
        auto opening = onOpenOrder(&window, sale.cubit.get(), parked);
        auto *question = dialogs::shownDialog<ReplaceOrderActionsDialog>();
        QVERIFY(question);
        // Park comes first and delete last; the focus line below relies on these positions to pick
        // the answer.
        QCOMPARE(question->buttons().first()->action(), OrderActionENUM::park);
        QCOMPARE(question->buttons().last()->action(), OrderActionENUM::delete_);
        activate(question);
        (deleted ? question->buttons().last() : question->buttons().first())->setFocus();
        if (dismissed) {
            // The dialog may be deleted or just hidden when it closes. The pointer turns null in
            // the first case, and the check below accepts both.
            const QPointer<ReplaceOrderActionsDialog> shown(question);
            dialogs::press(Qt::Key_Escape);
            QTRY_VERIFY(!shown || !shown->isVisible());
            // With the question dismissed the action ends by itself, so here it can be awaited.
            await(std::move(opening));
            QCOMPARE(sale.state().openOrder()->orderUid, open.orderUid);
            QVERIFY(!dialogs::shownDialog<OpenSaleDialog>());
            return;
        }
        dialogs::press(Qt::Key_Return);
        // The open order is replaced in steps, and for a moment there may be none. hasOpenOrder()
        // comes first so that the uid is read only when there is an order.
        QTRY_VERIFY(
            sale.state().hasOpenOrder() && sale.state().openOrder()->orderUid == parked.orderUid);
        // The two answers leave different traces for the old order: a DELETE on the order itself,
        // or a PUT on its status.
        if (deleted)
            QCOMPARE(sale.count("DELETE", QStringLiteral("/orders/") + open.orderUid), 1);
        else
            QCOMPARE(sale.count("PUT",
                         QStringLiteral("/orders/") + open.orderUid + QStringLiteral("/status")),
                1);
        OpenSaleDialog *saleDialog = nullptr;
        // The macro evaluates the expression again until it is true, and the assignment leaves the
        // dialog found in saleDialog for the lines below.
        QTRY_VERIFY((saleDialog = dialogs::shownDialog<OpenSaleDialog>()));
        // Being shown is not enough: the dialog must also be the active modal one before it is
        // closed.
        QTRY_COMPARE(QApplication::activeModalWidget(), saleDialog);
        saleDialog->closeWithoutResult();
    }

    // The chosen day goes as 23:59:59 local time, in UTC.
    void parkUntilAChosenDay()
    {
        SaleHarness sale;
        const Order order = sale.openOrderWith({ kKaffe });
        QWidget window;
        window.resize(1000, 700);
        window.show();
        activate(&window);
        // Forgets the requests from opening the order, so exactly one PUT on it can be expected.
        sale.backend().clearRequests();
        auto parking = onParkOrConfirmOrder(&window, sale.cubit.get(), { .defaultDate = false });
        auto *question = dialogs::shownDialog<GlobalConfirmDialog>();
        QVERIFY(question);
        // The date part sits inside a general confirm dialog and is found by its type.
        auto *body = question->findChild<ParkOrderValidUntilBody *>();
        QVERIFY(body);
        body->setDate(QDate(2026, 12, 24));
        QVERIFY(body->information().contains(QStringLiteral("24.12.2026")));
        activate(question);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        await(std::move(parking));
        QVERIFY(!sale.state().hasOpenOrder());
        const auto changes = sale.sent("PUT", QStringLiteral("/orders/") + order.orderUid);
        QCOMPARE(changes.size(), 1);
        // Oslo is one hour ahead of UTC in December, so 23:59:59 on the 24th becomes 22:59:59 the
        // same day. A summer date would come out two hours earlier instead.
        QCOMPARE(changes.first().json().toObject().value(u"validUntil"_qs).toString(),
            QStringLiteral("2026-12-24T22:59:59.000Z"));
    }

    // Enter on a star factor fills in factor times the cost; a reduction
    // shows the reason section and is not sent without a reason.
    void changePrice()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        OrderItem item = sale.state().openOrder()->items.first();
        // The original price is what a new price is measured against; set equal to the current
        // one, a lower price counts as a reduction.
        item.originalItemPrice = item.itemPrice;
        item.itemCost = 8000;
        QWidget window;
        window.resize(1000, 700);
        window.show();
        activate(&window);
        auto changing = OrderItemChangePriceDialog::changePrice(&window, sale.cubit.get(), item);
        const QPointer<OrderItemChangePriceDialog> dialog
            = dialogs::shownDialog<OrderItemChangePriceDialog>();
        QVERIFY(dialog);
        activate(dialog);
        dialog->priceField()->editor()->setFocus();
        // The comma is the decimal sign: 8000 * 1.25 = 10000, which the check below formats the
        // same way as the field does.
        dialog->priceField()->setText(QStringLiteral("*1,25"));
        dialogs::press(Qt::Key_Return);
        QCOMPARE(dialog->priceField()->text(), Price::fromInt(10000).displayableRaw());
        // Below the original price: a reduction.
        dialog->priceField()->setText(QStringLiteral("1"));
        // The last digit is typed, so the change passes through the editor as it would at the
        // till. The field then reads 10, which is 1000 in the unit prices are stored in.
        QTest::keyClick(dialog->priceField()->editor(), Qt::Key_0);
        QVERIFY(dialog->isPriceReduction());
        QVERIFY(dialog->reductionSection()->isVisibleTo(dialog));
        sale.backend().clearRequests();
        dialog->submit();
        // Gives a wrongly sent request time to arrive before the next line counts none.
        QVERIFY(waitForSentRequests(sale.backend()));
        QCOMPARE(sale.sent("PUT", QStringLiteral("/items/") + item.orderItemUid).size(), 0);
        QCOMPARE(dialog->reductionSection()->reasonError(), std::optional(t().fieldIsRequired()));
        dialog->reductionSection()->chooseReason(QStringLiteral("DAMAGED"));
        dialog->submit();
        // A successful submit closes the dialog and may delete it, which is why it is held in a
        // QPointer.
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto posted = sale.sent("POST", QStringLiteral("/discounts"));
        QCOMPARE(posted.size(), 1);
        // The reduction goes out as a discount whose amount is the difference from the original
        // price, not the new price of 1000.
        QCOMPARE(posted.first().json().toObject().value(u"amount"_qs).toInteger(),
            item.originalItemPrice - 1000);
    }
};

ZADU_TEST(TestSaleOrderActions)
#include "test_sale_order_actions.moc"
