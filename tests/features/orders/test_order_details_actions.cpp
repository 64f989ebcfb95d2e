// The order details' action column: which buttons an order offers, in
// order, enabled or not and marked for the first focus, by its settle,
// delivery and order state, type, receipts and invoice settlements, the
// device's printers, the tenant's extensions and settings, the view mode
// and whether the till has the order open.

#include "data/repository/auth_repository.h"
#include "data/repository/notification_repository.h"
#include "data/repository/reasons_repository.h"
#include "data/repository/receipt_repository.h"
#include "data/repository/warehouse_repository.h"
#include "demo_customer_extras.h"
#include "features/orders/order_credit/order_credit_dialog.h"
#include "features/orders/order_details_open/order_details_actions.h"
#include "features/orders/order_details_open/order_details_open_cubit.h"
#include "features/orders/order_details_open/order_details_open_dialog.h"
#include "features/orders/order_links.h"
#include "features/sale/sale_test_support.h"
#include "features/shared/exchange_note/exchange_note_print_dialog.h"
#include "orders_test_support.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dialogs/global_confirm_dialog.h"

using namespace testing;

namespace {

// Checks which actions the order details offer and what some of them lead to. The column is tested
// as a function: orders built by hand go into orderDetailsActions, and describe turns the result
// into a short string to compare with the row's. The flows that need a till run inside Till, which
// joins the order screens and a sale cubit over one demo backend and publishes itself through the
// global order links while it lives. There, dialogs stack on the details and are closed from the
// top down.
OrderItem line(const QString &uid, qint64 ordered, qint64 delivered, const QString &receipt = {})
{
    OrderItem item;
    item.orderItemUid = uid;
    item.productType = ProductTypeENUM::stock;
    item.quantityOrdered = ordered;
    item.quantityDelivered = delivered;
    item.orderReceiptUid = receipt;
    return item;
}

// The balance is amount less paid, so invoice(50000, 20000, 1) owes 30000 after one payment. The
// uid comes from the amount alone, here invoice-50000, so invoices in one order need different
// amounts to be told apart.
Settlement invoice(qint64 amount, qint64 paid, qint64 payments)
{
    Settlement s;
    s.settlementUid = QStringLiteral("invoice-") + QString::number(amount);
    s.settlementCode = SettlementCodeENUM::invoice;
    s.state = SettlementStateENUM::complete;
    s.amount = amount;
    s.paymentAmount = paid;
    s.paymentCount = payments;
    return s;
}

// The base for the other orders: nothing settled or delivered, and one line on no receipt. Rows
// change a copy of it.
Order parked()
{
    Order o;
    o.orderUid = QStringLiteral("o-1");
    o.type = OrderTypeENUM::order;
    o.orderState = OrderOrderStateENUM::parked;
    o.settleState = OrderSettleStateENUM::notStarted;
    o.deliveryState = OrderDeliveryStateENUM::notStarted;
    o.items = { line(QStringLiteral("l-1"), 100, 0) };
    return o;
}

// A parked order carried on to settled, with its line on receipt r-1. The delivered quantity
// follows the delivery state, 100 of 100 when complete and 0 otherwise, so state and lines agree.
Order settled(OrderDeliveryStateENUM delivery = OrderDeliveryStateENUM::notStarted)
{
    Order o = parked();
    o.orderState = OrderOrderStateENUM::complete;
    o.settleState = OrderSettleStateENUM::complete;
    o.deliveryState = delivery;
    o.items = { line(QStringLiteral("l-1"), 100,
        delivery == OrderDeliveryStateENUM::complete ? 100 : 0, QStringLiteral("r-1")) };
    return o;
}

// "open*" marked for the focus, "open-" disabled.
QString describe(const OrderDetailsActionList &list)
{
    // An action missing here would come out as an empty name, so a new action needs an entry
    // before a row can expect it.
    static const QMap<OrderDetailsAction, QString> names {
        { OrderDetailsAction::open, QStringLiteral("open") },
        { OrderDetailsAction::deliverOut, QStringLiteral("deliver") },
        { OrderDetailsAction::printOrDownload, QStringLiteral("print") },
        { OrderDetailsAction::pickupLabel, QStringLiteral("pickup") },
        { OrderDetailsAction::giftcard, QStringLiteral("giftcard") },
        { OrderDetailsAction::sendSms, QStringLiteral("sms") },
        { OrderDetailsAction::messageHistory, QStringLiteral("messages") },
        { OrderDetailsAction::returnOrExchange, QStringLiteral("return") },
        { OrderDetailsAction::receipts, QStringLiteral("receipts") },
        { OrderDetailsAction::exchangeNote, QStringLiteral("note") },
        { OrderDetailsAction::payInvoice, QStringLiteral("pay") },
        { OrderDetailsAction::registerPayment, QStringLiteral("register") },
        { OrderDetailsAction::showPayments, QStringLiteral("payments") },
    };
    const auto one = [](const OrderDetailsActionButton &b) {
        QString text = names.value(b.action);
        // These two labels end in a count. section takes what follows the first parenthesis and
        // chopped drops the closing one: "(2)" gives "2)" and then "2". The label must therefore
        // end with the parenthesis.
        if (b.action == OrderDetailsAction::receipts
            || b.action == OrderDetailsAction::showPayments)
            text += QStringLiteral("(") + b.text.section(u'(', 1).chopped(1) + QStringLiteral(")");
        if (!b.enabled)
            text += u'-';
        if (b.autofocus)
            text += u'*';
        return text;
    };
    QStringList out;
    for (const auto &b : list.buttons)
        out << one(b);
    // The invoice buttons are a list of their own, set off by a bar that is left out when there
    // are none.
    if (!list.invoice.isEmpty()) {
        out << QStringLiteral("|");
        for (const auto &b : list.invoice)
            out << one(b);
    }
    if (list.ehfSection)
        out << QStringLiteral("ehf");
    return out.join(u' ');
}

// Rows fill this by position: Device { {}, true, true } means no extensions, printers present and
// invoices sent externally. Swapping the two flags would still compile and change what the rows
// test.
struct Device {
    QStringList extensions;
    bool printers = true;
    bool invoicesExternally = false;
};

} // namespace

// QtTest takes a type as a data column once it is declared a metatype. The macros have to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Order)
Q_DECLARE_METATYPE(Device)
Q_DECLARE_METATYPE(Settlement)

class TestOrderDetailsActions : public QObject {
    Q_OBJECT

private:
    // The order screens and the till over one demo tenant.
    struct Till {
        // Declared first because members below are built from its demo API, and so destroyed last.
        // The cubit likewise comes after the sale repositories and the printer it is made from.
        OrdersHarness h;
        SaleRepositories sale { h.demo.api() };
        FakeOrderPdfPrinter printer;
        std::unique_ptr<SaleCubit> cubit = sale.makeCubit(printer);
        WarehouseRepository warehouses { h.demo.api() };
        ReasonsRepository reasons { h.demo.api() };
        AuthRepository auth { *h.demo.clients->deviceApi };
        NotificationRepository notifications { h.demo.api() };
        ReceiptRepository receipts { h.demo.api() };

        Till()
        {
            // The links are global, and their lambdas capture this and hand out pointers to
            // members. They hold just while this Till lives, so there can be one at a time and it
            // must not be moved.
            screenLinks<OrderLinks>() = { .sale = [this] { return cubit.get(); },
                .repositories = [this]() -> OrderFollowUpRepositories {
                    return { &warehouses, &reasons, &auth, &notifications, &receipts };
                } };
        }
        // Clears the links, so a later test doesn't reach into a destroyed Till.
        ~Till() { screenLinks<OrderLinks>() = {}; }

        OrderRepositories repositories() { return h.repositories(); }
        // Makes a new order at the till with one product. It is returned as a copy, so its uid can
        // still be compared after the till has let the order go.
        Order openAtTill()
        {
            await(cubit->onCreateNewOrder(false, false));
            StoreProduct product;
            product.productUid = kKaffe;
            await(cubit->onProductAdded(product, {}, 1));
            return *cubit->state().openOrder();
        }
        OrderDetailsOpenDialog *details(std::shared_ptr<dialogs::Answer<bool>> &answer)
        {
            const Order settled = await(h.orders.getOrder(
                QStringLiteral("search-settled-1"), DemoTenant::store(), DemoTenant::tenant()));
            answer = dialogs::start(
                OrderDetailsOpenDialog::open(h.window.get(), settled, repositories()));
            auto *dialog = dialogs::shownDialog<OrderDetailsOpenDialog>();
            // On failure QTRY_VERIFY leaves with a bare return, which doesn't compile in a
            // function that returns a value. The lambda gives it a void function to leave.
            [&] { QTRY_VERIFY(dialog->cubit()->state().orderData.isComplete()); }();
            return dialog;
        }
    };

private Q_SLOTS:
    // The tests look for English labels such as "Open", so the language is set before each run.
    void init() { Localization::instance().setLanguageCode(QStringLiteral("en")); }

    // The till's open order goes first: parked, confirmed or deleted.
    void theCreditDialogOpensOnceTheTillsOrderIsGone_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("parkFails");
        QTest::addColumn<bool>("creditOpens");
        QTest::newRow("park") << "park" << false << true;
        QTest::newRow("delete") << "delete" << false << true;
        QTest::newRow("cancel") << "cancel" << false << false;
        // Presses the same key as the first row, but the backend refuses the status change, so it
        // must end like the cancel.
        QTest::newRow("the park fails") << "park" << true << false;
    }
    void theCreditDialogOpensOnceTheTillsOrderIsGone()
    {
        QFETCH(QString, choice);
        QFETCH(bool, parkFails);
        QFETCH(bool, creditOpens);
        Till till;
        const Order open = till.openAtTill();
        std::shared_ptr<dialogs::Answer<bool>> details;
        auto *dialog = till.details(details);
        QVERIFY(dialog);
        // Put in after the till's order exists and limited to the status path, so making that
        // order is unaffected.
        if (parkFails)
            till.h.backend().setOverride("PUT",
                till.h.demo.path(QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/status")),
                { .status = 500 });
        // Held, not awaited: the procedure waits on the dialogs that the test answers further
        // down.
        auto procedure
            = onOpenOrderCreditProcedure(dialog, dialog->cubit()->state().orderData.data->order);
        Q_UNUSED(procedure);
        auto *question = dialogs::shownDialog<GlobalConfirmDialog>();
        QVERIFY(question);
        QCOMPARE(question->type(), GlobalConfirmDialogType::parkOrder);
        if (choice == u"park") {
            pressInDialog(Qt::Key_Return, Qt::ControlModifier);
        } else if (choice == u"cancel") {
            pressInDialog(Qt::Key_Escape);
        } else {
            // Deleting is on the extra button and asks once more. Both questions are of the same
            // class, so the first must be gone before the lookup or it could be taken for the
            // second.
            QTest::mouseClick(question->extraButton(), Qt::LeftButton);
            // The modal widget is waited for, then taken once: shownDialog
            // itself waits up to seconds, which a retrying check multiplies.
            QTRY_VERIFY(QApplication::activeModalWidget() != question);
            auto *sure = dialogs::shownDialog<GlobalConfirmDialog>();
            QVERIFY(sure);
            pressInDialog(Qt::Key_Return, Qt::ControlModifier);
        }
        if (creditOpens) {
            // The credit dialog follows the till's answer, not the key.
            QTRY_VERIFY(dynamic_cast<OrderCreditDialog *>(QApplication::activeModalWidget()));
            auto *credit = dynamic_cast<OrderCreditDialog *>(dialogs::shownDialog<QDialog>());
            QVERIFY(credit);
            // The till may end with no order or another one; what matters is that the one opened
            // at the start is gone.
            QVERIFY(!till.cubit->state().openOrder()
                || till.cubit->state().openOrder()->orderUid != open.orderUid);
            credit->closeWithoutResult();
        } else {
            // Lets outstanding requests end first, so a credit dialog opened on the answer to the
            // failed park would be seen.
            QVERIFY(waitForSentRequests(till.h.backend()));
            QVERIFY(!dynamic_cast<OrderCreditDialog *>(QApplication::activeModalWidget()));
            // The till still holds its order.
            QVERIFY(till.cubit->state().openOrder());
            QCOMPARE(till.cubit->state().openOrder()->orderUid, open.orderUid);
        }
        // The details stayed open underneath and must be the modal window again before Escape is
        // pressed, or the key could reach another dialog.
        QTRY_COMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(dialog));
        pressInDialog(Qt::Key_Escape);
        QTRY_VERIFY(details->done);
    }

    // Exchange note opens the notes for the order's lines over the details.
    void theExchangeNoteOpensTheNotesOfTheOrder()
    {
        Till till;
        std::shared_ptr<dialogs::Answer<bool>> details;
        auto *dialog = till.details(details);
        QVERIFY(dialog);
        QWidget *button = nullptr;
        // The search is retried until a visible button has the name, as the column may not be
        // built the moment the order has loaded.
        QTRY_VERIFY([&] {
            for (auto *w : dialog->findChildren<QWidget *>()) {
                if (w->accessibleName() == t().exchangeNote() && w->isVisible())
                    button = w;
            }
            return button != nullptr;
        }());
        QTest::mouseClick(button, Qt::LeftButton);
        auto *notes = dialogs::shownDialog<ExchangeNotePrintDialog>();
        QVERIFY(notes);
        QVERIFY(!notes->printButtons().isEmpty());
        pressInDialog(Qt::Key_Escape);
        QTRY_COMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(dialog));
        pressInDialog(Qt::Key_Escape);
        QTRY_VERIFY(details->done);
    }

    // Open follows the till while the details show.
    void openFollowsTheTill()
    {
        Till till;
        const Order open = till.openAtTill();
        // Parked first, so that the till doesn't hold this order when the details open and Open
        // starts out enabled.
        await(till.cubit->onOrderParked());
        // Read back from the backend, since the copy in open was taken before the order was
        // parked.
        const Order parkedOrder = await(
            till.h.orders.getOrder(open.orderUid, DemoTenant::store(), DemoTenant::tenant()));
        auto answer = dialogs::start(
            OrderDetailsOpenDialog::open(till.h.window.get(), parkedOrder, till.repositories()));
        auto *dialog = dialogs::shownDialog<OrderDetailsOpenDialog>();
        QVERIFY(dialog);
        // Searches afresh on every call, so a button that was replaced when the column changed
        // isn't reused.
        const auto openButton = [dialog] {
            QWidget *found = nullptr;
            for (auto *w : dialog->findChildren<QWidget *>()) {
                if (w->accessibleName() == u"Open" && w->isVisible())
                    found = w;
            }
            return found;
        };
        QTRY_VERIFY(openButton());
        QVERIFY(openButton()->isEnabled());
        // The till opens the order behind the dialog and the test asks for no reload; the button
        // must stay visible and turn disabled.
        await(till.cubit->onOpenOrder(parkedOrder.orderUid, parkedOrder.storeUid));
        QTRY_VERIFY(openButton() && !openButton()->isEnabled());
        pressInDialog(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
    }

    // A row spells out the whole column in describe's notation, so a button that is added, dropped
    // or moved fails it.
    void theColumnFollowsTheOrder_data()
    {
        QTest::addColumn<Order>("order");
        QTest::addColumn<Device>("device");
        QTest::addColumn<bool>("viewMode");
        QTest::addColumn<bool>("openAtTill");
        QTest::addColumn<QString>("expected");

        QTest::newRow("parked") << parked() << Device {} << false << false
                                << "open* print pickup messages";
        // View mode, an order open at the till and a canceled order each disable Open, yet it
        // keeps its place and its focus mark.
        QTest::newRow("view mode")
            << parked() << Device {} << true << false << "open-* print pickup messages";
        QTest::newRow("open at the till")
            << parked() << Device {} << false << true << "open-* print pickup messages";
        Order canceled = parked();
        canceled.orderState = OrderOrderStateENUM::canceled;
        QTest::newRow("canceled") << canceled << Device {} << false << false
                                  << "open-* print pickup messages";
        // Two receipt uids give receipts(2), and the SMS extension brings in sms. The second line
        // is neither reserved nor delivered, so one deliverable line is enough for deliver.
        Order onReceipt = parked();
        onReceipt.items = { line(QStringLiteral("l-1"), 100, 0, QStringLiteral("r-1")),
            line(QStringLiteral("l-2"), 100, 0, QStringLiteral("r-2")) };
        // Deliverable: its goods are reserved.
        onReceipt.items[0].quantityReserved = 100;
        QTest::newRow("a deliverable line on a receipt")
            << onReceipt << Device { { QStringLiteral("SMS") } } << false << false
            << "open* deliver print pickup sms messages receipts(2)";
        // With nothing left to deliver, deliver is absent, pickup is disabled, and print carries a
        // focus mark along with open.
        Order allDelivered = parked();
        allDelivered.deliveryState = OrderDeliveryStateENUM::complete;
        allDelivered.items = { line(QStringLiteral("l-1"), 100, 100) };
        QTest::newRow("delivered, not settled")
            << allDelivered << Device {} << false << false << "open* print* pickup- messages";
        QTest::newRow("no printers")
            << parked() << Device { {}, false } << false << false << "open* print pickup- messages";
        Order offer = parked();
        offer.type = OrderTypeENUM::offer;
        QTest::newRow("offer") << offer << Device {} << false << false << "open* print messages";

        // Once settled, open gives way to deliver, and return, receipts and note appear.
        QTest::newRow("settled, not delivered")
            << settled() << Device {} << false << false
            << "deliver* print pickup messages return receipts(1) note";
        QTest::newRow("settled, delivered")
            << settled(OrderDeliveryStateENUM::complete) << Device {} << false << false
            << "print* pickup- messages return receipts(1) note";
        // View mode disables return but leaves deliver enabled, so it doesn't switch off the whole
        // column.
        QTest::newRow("settled, view mode")
            << settled() << Device {} << true << false
            << "deliver* print pickup messages return- receipts(1) note";
        Order payment = settled(OrderDeliveryStateENUM::complete);
        payment.type = OrderTypeENUM::payment;
        payment.items = {};
        QTest::newRow("payment order without receipts")
            << payment << Device { {}, false } << false << false << "print* messages receipts(0)";
        // The first invoice owes 30000 and the second nothing; one balance is enough to enable pay
        // and register. The payments are counted over both, 1 + 2 = 3.
        Order owing = settled();
        owing.settlements = { invoice(50000, 20000, 1), invoice(30000, 30000, 2) };
        QTest::newRow("an invoice with a balance")
            << owing << Device {} << false << false
            << "deliver* print pickup messages return receipts(1) note | pay register payments(3)";
        // With no balance and no payments, the invoice buttons keep their places but are disabled.
        Order paid = settled();
        paid.settlements = { invoice(30000, 30000, 0) };
        QTest::newRow("invoices paid, no payments registered")
            << paid << Device {} << false << false
            << "deliver* print pickup messages return receipts(1) note | pay- register- "
               "payments(0)-";
        // The same order as in the balance row, but register and payments are now absent, not
        // disabled, while pay remains.
        QTest::newRow("invoices sent externally")
            << owing << Device { {}, true, true } << false << false
            << "deliver* print pickup messages return receipts(1) note | pay";
    }

    void theColumnFollowsTheOrder()
    {
        QFETCH(Order, order);
        QFETCH(Device, device);
        QFETCH(bool, viewMode);
        QFETCH(bool, openAtTill);
        QFETCH(QString, expected);
        // The device session the column reads its printers and extensions from.
        OrdersHarness h;
        standin::TenantProfileScript profile;
        profile.extensions = device.extensions;
        if (device.invoicesExternally)
            profile.settings = { { QStringLiteral("sendInvoicesExternally"), true } };
        QJsonObject info = profile.deviceInfo();
        if (!device.printers)
            info.insert(QStringLiteral("printers"), QJsonArray {});
        // The device manager is a singleton, so this must finish before the column is worked out.
        // Setting it for every row keeps one row's device from reaching the next.
        await(DeviceManager::instance().setDeviceInfo(
            wire::DeviceInfoResponseSchema::fromJson(info)));
        OrderDetailsOpenState state;
        state.orderData = AsyncData<OrderDetailsOpenData>::complete({ order, std::nullopt });
        QCOMPARE(describe(orderDetailsActions(order, state, { viewMode, openAtTill })), expected);
    }

    // Pay invoice and Register payment take the one with a balance; Show
    // payments asks between all of them.
    void theInvoiceSettlementChosen_data()
    {
        QTest::addColumn<QList<Settlement>>("settlements");
        QTest::addColumn<bool>("onlyUnpaid");
        QTest::addColumn<QString>("chosen"); // "ask" when a choice is offered, "" for none
        const Settlement owing = invoice(50000, 20000, 1);
        const Settlement paid = invoice(30000, 30000, 2);
        // card and pending come from invoice() but must not be offered: one has another settlement
        // code, the other isn't complete.
        Settlement card = invoice(10000, 0, 0);
        card.settlementCode = SettlementCodeENUM::cash;
        Settlement pending = invoice(20000, 0, 0);
        pending.state = SettlementStateENUM::inProgress;
        QTest::newRow("none") << QList<Settlement> { card, pending } << false << "";
        QTest::newRow("one") << QList<Settlement> { owing, card } << false << owing.settlementUid;
        QTest::newRow("two") << QList<Settlement> { owing, paid } << false << "ask";
        // The same pair that asks in the row above. owing has 30000 left and paid has 0, so the
        // filter leaves one and there is nothing to ask.
        QTest::newRow("only the unpaid of two")
            << QList<Settlement> { owing, paid } << true << owing.settlementUid;
        QTest::newRow("none unpaid") << QList<Settlement> { paid } << true << "";
    }

    void theInvoiceSettlementChosen()
    {
        QFETCH(QList<Settlement>, settlements);
        QFETCH(bool, onlyUnpaid);
        QFETCH(QString, chosen);
        QWidget window;
        window.resize(900, 700);
        window.show();
        Order order = settled();
        order.settlements = settlements;
        // Started, not awaited, as the rows that ask need their dialog answered first. Without a
        // dialog the choice must be done by the time start returns.
        auto choice = dialogs::start(selectInvoiceSettlement(&window, order, onlyUnpaid));
        if (chosen == u"ask") {
            auto *dialog = dialogs::shownDialog<QDialog>();
            QVERIFY(dialog);
            QCOMPARE(dialog->objectName(), QStringLiteral("selectInvoiceSettlementDialog"));
            // Enter on the first row takes it.
            pressInDialog(Qt::Key_Return);
            QTRY_VERIFY(choice->done);
            QVERIFY(choice->value.has_value());
            // The first row has to be the order's first settlement, so the dialog must keep their
            // sequence.
            QCOMPARE(choice->value->settlementUid, settlements.first().settlementUid);
            return;
        }
        // Without a choice to make, no dialog and an answer at once.
        QVERIFY(choice->done);
        QCOMPARE(choice->value ? choice->value->settlementUid : QString(), chosen);
    }
};

ZADU_TEST(TestOrderDetailsActions)
#include "test_order_details_actions.moc"
