// Creating a purchase order against the demo tenant: the suppliers offered
// and chosen, the currency and rate each supplier brings, the addresses
// with their default flag, a store change, the auto order proposal, the
// request the stand-in receives, and one purchase order per user action
// (a second submit while one runs, a retry after the reservations failed to
// link).

#include "features/purchasing/create_purchase_order/create_purchase_order_cubit.h"
#include "features/purchasing/create_purchase_order/create_purchase_order_dialog.h"
#include "features/purchasing/widgets/currency_dropdown.h"
#include "held_answer.h"
#include "purchasing_test_support.h"
#include "requests_under_way.h"
#include "test_registry.h"

#include <QJsonArray>

using namespace testing;

namespace {

// One product wanted by a single order line, with each uid doubling as its supplier's name. An
// empty uid list leaves the product without suppliers. The order and line uids are fixed, so two
// products made here would point at the same order line.
PurchaseRequestProduct requested(const QString &productUid, QStringList supplierUids)
{
    PurchaseRequestProduct p;
    p.productUid = productUid;
    p.productName = productUid;
    p.totalQuantityOrdered = 200;
    for (const QString &uid : supplierUids)
        p.suppliers << PurchaseRequestSupplier { uid, uid };
    PurchaseRequestOrder order;
    order.orderUid = QStringLiteral("demo-order-requesting");
    order.items << PurchaseRequestOrderItem { QStringLiteral("demo-order-line-1"), 200, QString(),
        100 };
    p.orders << order;
    return p;
}

// Keeps the order of the list, so comparing the result checks the sorting as well as the choice.
QStringList supplierUids(const QList<Supplier> &suppliers)
{
    QStringList out;
    for (const auto &s : suppliers)
        out << s.supplierUid;
    return out;
}

// The rate is in hundredths: 1150 stands for 11.50.
CurrencyDetails currency(const QString &code, qint64 rate)
{
    CurrencyDetails c;
    c.currencyCode = code;
    c.exchangeRate = rate;
    return c;
}

} // namespace

// Test data columns travel through QVariant, which needs the type declared. The macro specializes
// a Qt template and so has to stand outside the anonymous namespace above.
Q_DECLARE_METATYPE(std::optional<int>)

class TestCreatePurchaseOrder : public QObject {
    Q_OBJECT

private:
    // The cubits the tests make use its repositories. They are locals of the test functions and so
    // are gone before cleanup() drops the harness.
    std::unique_ptr<PurchasingHarness> h;

    // Returns the cubit only once onInit() has ended, so a test can read the loaded suppliers and
    // addresses at once. Lines and requests go in through the constructor and have to be given
    // here.
    std::unique_ptr<CreatePurchaseOrderCubit> started(
        std::optional<QList<PurchaseOrderItemCreate>> items = std::nullopt,
        std::optional<QList<PurchaseRequestProduct>> requests = std::nullopt)
    {
        auto cubit = std::make_unique<CreatePurchaseOrderCubit>(
            h->repositories(), std::move(items), std::move(requests));
        await(cubit->onInit());
        return cubit;
    }
    // Counts what reached the backend, not what the cubit reports, and only for the demo store.
    QList<standin::Request> creates() const
    {
        return h->sent("POST", QStringLiteral("/stores/demo-store/purchase-orders"));
    }
    // The latest create's body. Without one it is an empty object, so that last() is never called
    // on an empty list.
    QJsonObject createdBody() const
    {
        const auto all = creates();
        return all.isEmpty() ? QJsonObject {} : PurchasingHarness::bodyOf(all.last());
    }
    // Searches the suppliers the cubit offers, so it needs a cubit that has finished loading. A
    // uid not among them gives a default Supplier without any error.
    Supplier supplierNamed(const CreatePurchaseOrderCubit &c, const QString &uid)
    {
        for (const auto &s : c.state().availableSuppliers)
            if (s.supplierUid == uid)
                return s;
        return {};
    }

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each data row too, so logged requests, overrides
    // and created orders do not pass from one row to the next.
    void init() { h = std::make_unique<PurchasingHarness>(); }
    void cleanup() { h.reset(); }

    void theStartLoadsStoreSuppliersAndDefaultAddresses()
    {
        auto c = started();
        const auto &s = c->state();
        QVERIFY(s.initState.isComplete());
        QCOMPARE(s.selectedStore->storeUid, DemoTenant::store());
        // The same seven that the "none named" row below lists by uid.
        QCOMPARE(s.availableSuppliers.size(), 7);
        QVERIFY(!s.selectedSupplier);
        // The address flagged default wins over the first one.
        QCOMPARE(
            s.selectedStoreAddress.value->storeAddressUid, QStringLiteral("demo-address-oslo"));
        QCOMPARE(s.selectedInvoiceAddress.value->storeAddressUid,
            QStringLiteral("demo-address-oslo-invoice"));
        // Nothing was typed yet: onInit() alone has filled in the delivery.
        QCOMPARE(s.deliveryInfo.name, QStringLiteral("Demo Store Oslo"));
        QCOMPARE(s.deliveryInfo.address, QStringLiteral("Karl Johans gate 1"));
    }

    // An empty `chosen` means no supplier is selected, as the test turns an unset selection into
    // an empty string.
    void theRequestsChooseTheSuppliers_data()
    {
        QTest::addColumn<QStringList>("named");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("one named: chosen at once")
            << QStringList { "demo-supplier-euro" } << QStringList { "demo-supplier-euro" }
            << "demo-supplier-euro";
        // Named as sek, nordic but offered as nordic, sek: the names only narrow the loaded list,
        // and the order they come in does not count.
        QTest::newRow("two named: offered in the list's order")
            << QStringList { "demo-supplier-sek", "demo-supplier-nordic" }
            << QStringList { "demo-supplier-nordic", "demo-supplier-sek" } << "";
        QTest::newRow("none named: every supplier")
            << QStringList {} // By name, as the supplier book lists them.
            << QStringList { "demo-supplier-euro", "demo-supplier-kaffe", "demo-supplier-nordic",
                   "demo-supplier-slash", "demo-supplier-1", "demo-supplier-sek",
                   "demo-supplier-noemail" }
            << "";
    }
    void theRequestsChooseTheSuppliers()
    {
        QFETCH(QStringList, named);
        QFETCH(QStringList, offered);
        QFETCH(QString, chosen);
        auto c
            = started(std::nullopt, QList { requested(QStringLiteral("demo-product-mat"), named) });
        QCOMPARE(supplierUids(c->state().availableSuppliers), offered);
        QCOMPARE(c->state().selectedSupplier ? c->state().selectedSupplier->supplierUid : QString(),
            chosen);
        // A supplier chosen by the cubit itself must bring its currency just as one chosen by hand
        // does: EUR at 1150, with the rate input showing.
        if (chosen == u"demo-supplier-euro") {
            QCOMPARE(c->state().selectedCurrency.value->currencyCode, QStringLiteral("EUR"));
            QCOMPARE(c->state().currencyExchangeRate, std::optional<qint64>(1150));
            QVERIFY(c->state().showCurrencyExchangeRateInput());
        }
    }

    // An empty `emptyCurrency` or `rateText` leaves that field alone. The words "empty" and
    // "clear" are commands to the test, needed because an empty string could not ask for an
    // emptied field. A null in the two sent columns means the key must be missing from the
    // request.
    void eachSupplierBringsItsCurrency_data()
    {
        QTest::addColumn<QString>("supplier");
        QTest::addColumn<QString>("emptyCurrency");
        QTest::addColumn<QString>("rateText");
        QTest::addColumn<QJsonValue>("currencySent");
        QTest::addColumn<QJsonValue>("rateSent");
        QTest::addColumn<bool>("created");
        QTest::newRow("a foreign currency") << "demo-supplier-euro"
                                            << ""
                                            << "" << QJsonValue("EUR") << QJsonValue(1150) << true;
        QTest::newRow("a typed rate with a comma")
            << "demo-supplier-euro"
            << ""
            << "11,75" << QJsonValue("EUR") << QJsonValue(1175) << true;
        // Either decimal mark is read into hundredths: "11,75" above becomes 1175, and "0.99" here
        // becomes 99.
        QTest::newRow("a typed rate with a point")
            << "demo-supplier-sek"
            << ""
            << "0.99" << QJsonValue("SEK") << QJsonValue(99) << true;
        QTest::newRow("the device's currency") << "demo-supplier-nordic"
                                               << ""
                                               << "" << QJsonValue() << QJsonValue() << true;
        QTest::newRow("no currency of its own") << "demo-supplier-kaffe"
                                                << ""
                                                << "" << QJsonValue() << QJsonValue() << true;
        // The supplier brings EUR at 1150 first. Picking the empty entry must take the rate out of
        // the request along with the currency.
        QTest::newRow("the empty currency entry") << "demo-supplier-euro"
                                                  << "empty"
                                                  << "" << QJsonValue() << QJsonValue() << true;
        // This row and the two after it are refused before anything is sent. The test returns
        // early for them, so their null columns are not compared.
        QTest::newRow("an emptied rate") << "demo-supplier-euro"
                                         << ""
                                         << "clear" << QJsonValue() << QJsonValue() << false;
        QTest::newRow("a rate of nought") << "demo-supplier-euro"
                                          << ""
                                          << "0" << QJsonValue() << QJsonValue() << false;
        QTest::newRow("an unreadable rate") << "demo-supplier-euro"
                                            << ""
                                            << "abc" << QJsonValue() << QJsonValue() << false;
    }
    void eachSupplierBringsItsCurrency()
    {
        QFETCH(QString, supplier);
        QFETCH(QString, emptyCurrency);
        QFETCH(QString, rateText);
        QFETCH(QJsonValue, currencySent);
        QFETCH(QJsonValue, rateSent);
        QFETCH(bool, created);
        auto c = started();
        // The supplier comes first because it brings the currency and rate that the next steps
        // change.
        c->onSupplierChanged(supplierNamed(*c, supplier));
        if (emptyCurrency == u"empty")
            c->onCurrencyChanged(std::nullopt);
        if (rateText == u"clear")
            c->onCurrencyExchangeRateChanged(QString());
        else if (!rateText.isEmpty())
            c->onCurrencyExchangeRateChanged(rateText);
        await(c->onSubmitted());
        QCOMPARE(creates().size(), created ? 1 : 0);
        // A refused rate leaves its error on the rate field, and no create has gone out.
        if (!created) {
            QVERIFY(c->state().exchangeRateError.has_value());
            QVERIFY(!c->state().purchaseOrderCreateState.isComplete());
            return;
        }
        const QJsonObject body = createdBody();
        // QJsonObject::value() gives Undefined for a missing key but Null for a key sent as null.
        // Comparing with Undefined therefore also fails on an explicit null in the body.
        QCOMPARE(body.value("currency"),
            currencySent.isNull() ? QJsonValue(QJsonValue::Undefined) : currencySent);
        QCOMPARE(body.value("exchangeRate"),
            rateSent.isNull() ? QJsonValue(QJsonValue::Undefined) : rateSent);
        QCOMPARE(body.value("supplierUid").toString(), supplier);
        QVERIFY(c->state().purchaseOrderCreateState.isComplete());
    }

    void aMissingSupplierIsRefusedWithItsMessage()
    {
        auto c = started();
        await(c->onSubmitted());
        QVERIFY(creates().isEmpty());
        QCOMPARE(c->state().supplierError, std::optional<QString>(t().fieldIsRequired()));
        // Idle rather than an error: the refusal belongs to the supplier field, and the create
        // itself never started.
        QVERIFY(c->state().purchaseOrderCreateState.isIdle());
    }

    void theAddressesAndTheProposalGoWithTheOrder()
    {
        // An empty list, not nullopt, which the check on "items" further down depends on.
        auto c = started(QList<PurchaseOrderItemCreate> {});
        c->onSupplierChanged(supplierNamed(*c, QStringLiteral("demo-supplier-nordic")));
        c->onToggleAutoOrderProposalChanged();
        // Only this flag is toggled within the proposal. honorTradeUnits is not touched, so the
        // true expected below is the value it starts with.
        c->onToggleCountReservedItemsChanged();
        await(c->onSubmitted());
        const QJsonObject body = createdBody();
        QCOMPARE(body.value("deliveryName").toString(), QStringLiteral("Demo Store Oslo"));
        QCOMPARE(body.value("invoiceAddress").toObject().value("companyName").toString(),
            QStringLiteral("Demo Retail AS"));
        // The whole object is compared, so an extra key in the proposal fails the test too.
        QCOMPARE(body.value("autoOrderProposal").toObject(),
            (QJsonObject { { "warehouseUid", "demo-warehouse" }, { "countReservedItems", true },
                { "honorTradeUnits", true } }));
        // An empty list of lines is no lines.
        QVERIFY(!body.contains("items"));
        // The request carried no lines, so these two come from the backend's answer.
        QCOMPARE(c->state().purchaseOrderCreateState.data->items.size(), 2);
    }

    void typingTheDeliveryAwayFromTheAddressGoesManual()
    {
        auto c = started();
        auto info = c->state().deliveryInfo;
        // Only the name differs from the filled-in delivery. That one edit has to drop the
        // selected address while the typed name stays.
        info.name = QStringLiteral("Bakrommet");
        c->onDeliveryInfoChanged(info);
        QVERIFY(!c->state().selectedStoreAddress.value);
        QCOMPARE(c->state().deliveryInfo.name, QStringLiteral("Bakrommet"));
    }

    void aStoreChangeResetsItsChoices_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("deliveryName");
        QTest::addColumn<int>("addresses");
        QTest::addColumn<QString>("proposalWarehouse");
        QTest::newRow("a store with addresses")
            << "demo-store-2"
            << "Demo Store Bergen" << 2 << "demo-warehouse-bergen";
        // With no address to choose from, the delivery still gets a name, and a new proposal gets
        // an empty warehouse uid.
        QTest::newRow("a store without addresses or warehouse") << "demo-store-empty"
                                                                << "Demo Store Empty" << 0 << "";
    }
    void aStoreChangeResetsItsChoices()
    {
        QFETCH(QString, store);
        QFETCH(QString, deliveryName);
        QFETCH(int, addresses);
        QFETCH(QString, proposalWarehouse);
        auto c = started();
        // Switched on before the store changes, as otherwise the check that the proposal is gone
        // would hold without any reset.
        c->onToggleAutoOrderProposalChanged();
        Store next = await(h->stores.getStoreDetails(store, DemoTenant::tenant()));
        await(c->onStoreChanged(next));
        const auto &s = c->state();
        QCOMPARE(s.selectedStore->storeUid, store);
        // Unlike at the start, no address is chosen after a store change, not even for Bergen with
        // its two.
        QVERIFY(!s.selectedStoreAddress.value);
        QVERIFY(!s.selectedInvoiceAddress.value);
        QVERIFY(!s.hasAutoOrderProposal());
        QCOMPARE(s.deliveryInfo.name, deliveryName);
        QCOMPARE(int(s.storeAddresses.data->size()), addresses);
        // Switching the proposal on again builds it for the new store, which shows in its
        // warehouse.
        c->onToggleAutoOrderProposalChanged();
        QCOMPARE(c->state().autoOrderProposal.value->warehouseUid, proposalWarehouse);
    }

    void aFailedStoreChangeKeepsThePreviousStore()
    {
        auto c = started();
        const auto before = c->state();
        Store next = await(
            h->stores.getStoreDetails(QStringLiteral("demo-store-2"), DemoTenant::tenant()));
        // Only the address list is refused. The store itself is already at hand, so this tests
        // that the cubit does not pair the new store with the old addresses.
        h->demo.refuse("GET", QStringLiteral("/tenants/{t}/stores/{s}/addresses"), 500,
            QStringLiteral("ErrInternal"), QStringLiteral("Adresser utilgjengelig"));
        await(c->onStoreChanged(next));
        QCOMPARE(c->state().selectedStore, before.selectedStore);
        QCOMPARE(c->state().storeAddresses, before.storeAddresses);
        QCOMPARE(c->state().selectedStoreAddress, before.selectedStoreAddress);
        QCOMPARE(c->state().storeChangeState.error,
            std::optional<QString>(QStringLiteral("Adresser utilgjengelig")));
        h->backend().clearOverrides();
        // The retry is given no store: the cubit has to remember the one whose change failed.
        await(c->onRetryStoreChange());
        QCOMPARE(c->state().selectedStore->storeUid, QStringLiteral("demo-store-2"));
    }

    void aFailedLinkIsRetriedWithoutASecondOrder()
    {
        auto c = started(std::nullopt,
            QList { requested(QStringLiteral("demo-product-mat"), { "demo-supplier-nordic" }) });
        QCOMPARE(c->state().selectedSupplier->supplierUid, QStringLiteral("demo-supplier-nordic"));
        // Fails a single time, so the first submit creates its order but cannot link it, and the
        // second submit finds the link working.
        h->backend().setOverride("POST",
            h->demo.path(QStringLiteral("/tenants/{t}/orders/reservations")),
            standin::Override { .status = 500, .times = 1 });
        await(c->onSubmitted());
        QCOMPARE(creates().size(), 1);
        // The order is kept although the submit as a whole ends in an error. The retry needs it to
        // go straight to linking.
        QVERIFY(c->state().createdOrder.has_value());
        QVERIFY(c->state().purchaseOrderCreateState.isError());
        await(c->onSubmitted());
        QCOMPARE(creates().size(), 1);
        // One failed link and one that worked, against a single create.
        QCOMPARE(h->sent("POST", QStringLiteral("/orders/reservations")).size(), 2);
        QVERIFY(c->state().purchaseOrderCreateState.isComplete());
        QCOMPARE(c->state().purchaseOrderCreateState.data->purchaseOrderUid,
            c->state().createdOrder->purchaseOrderUid);
    }

    void twoSubmitKeysGiveOneOrder()
    {
        auto *dialog = CreatePurchaseOrderDialog::build(h->window.get(), h->repositories());
        // The dialog may be deleted once it closes. The guard then turns null, where the plain
        // pointer would dangle.
        QPointer<CreatePurchaseOrderDialog> guard(dialog);
        // QDialog::open() shows the dialog and returns at once, so the test can go on and drive
        // it. The qualified call picks the base class's version.
        dialog->QDialog::open();
        QTRY_VERIFY(dialog->cubit()->state().initState.isComplete());
        dialog->cubit()->onSupplierChanged(
            supplierNamed(*dialog->cubit(), QStringLiteral("demo-supplier-nordic")));
        // The first order's answer waits while the second key comes.
        HeldAnswer create(h->backend(), "POST",
            h->demo.path(QStringLiteral("/tenants/{t}/stores/{s}/purchase-orders")));
        QApplication::setActiveWindow(dialog);
        // Found once before the first key, so both keys go to the same widget. If nothing has the
        // focus, the dialog takes them itself.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget()
                                                      : static_cast<QWidget *>(dialog);
        QTest::keyClick(target, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Return, Qt::ControlModifier);
        // Both keys have been pressed by now and the create is still unanswered, so the second one
        // fell while the first submit was running.
        QVERIFY(create.waitUntilHeld());
        create.release();
        // Deleted or merely hidden, either counts as closed.
        QVERIFY(waitUntil([&] { return !guard || !guard->isVisible(); }));
        // Waits before counting, so that a second create still on its way would be seen.
        QVERIFY(waitForSentRequests(h->backend()));
        QCOMPARE(creates().size(), 1);
        if (guard)
            guard->deleteLater();
    }

    // A supplier chosen by keys in its menu (typed into its search, or
    // walked to with the arrows) leaves the focus on the supplier's field,
    // so that Tab goes on to the field after it: the form is built again
    // for the supplier's currency, its store field loading its stores anew.
    void aSupplierChosenByKeysKeepsTheFocusOnItsField_data()
    {
        // Also picks the route: an empty text walks with the arrows instead of typing.
        QTest::addColumn<QString>("typed");
        QTest::newRow("typed into the search") << "nord";
        QTest::newRow("walked to with the arrows") << "";
    }
    void aSupplierChosenByKeysKeepsTheFocusOnItsField()
    {
        QFETCH(QString, typed);
        auto *dialog = CreatePurchaseOrderDialog::build(h->window.get(), h->repositories());
        QPointer<CreatePurchaseOrderDialog> guard(dialog);
        dialog->QDialog::open();
        QTRY_VERIFY(dialog->cubit()->state().initState.isComplete());
        QApplication::setActiveWindow(dialog);
        // Looks the field up by name on each call, because the form is built again during the test
        // and a kept pointer could dangle. No focus at all counts as not being in the field.
        const auto in = [dialog](const QString &name) {
            auto *widget = dialog->findChild<QWidget *>(name);
            return widget && widget->isAncestorOf(QApplication::focusWidget());
        };
        // The form's first loads have to end and the focus has to settle on the store field, or
        // the Tab below would start from somewhere else.
        waitForRequestsToEnd(h->backend());
        QTRY_VERIFY(in(QStringLiteral("storeDropdown")));
        // Asks for the focused widget at every key, since the focus moves from the form into the
        // menu and back.
        const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
        key(Qt::Key_Tab);
        QVERIFY(in(QStringLiteral("supplierDropdown")));
        key(Qt::Key_Return);
        QTRY_VERIFY(dialog->findChild<QWidget *>(QStringLiteral("dropdownMenu")));
        if (!typed.isEmpty()) {
            QTest::keyClicks(QApplication::focusWidget(), typed);
        } else {
            // Past the search row and the first two suppliers.
            key(Qt::Key_Down);
            key(Qt::Key_Down);
            // The suppliers stand by name as euro, kaffe, nordic, so the third press lands on
            // nordic, the one that "nord" finds as well.
            key(Qt::Key_Down);
        }
        key(Qt::Key_Return);
        const auto &state = dialog->cubit()->state();
        QTRY_VERIFY(state.selectedSupplier
            && state.selectedSupplier->supplierUid == u"demo-supplier-nordic");
        // The focus is judged only after the loads that follow the choice, since rebuilding the
        // form is what could lose it.
        waitForRequestsToEnd(h->backend());
        QVERIFY(!dialog->findChild<QWidget *>(QStringLiteral("dropdownMenu")));
        // On failure the message names the widget that has the focus instead.
        QVERIFY2(in(QStringLiteral("supplierDropdown")),
            qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                   : QStringLiteral("no focus")));
        if (guard)
            guard->deleteLater();
    }

    void theCurrencyPickerShowsItsEmptyEntry_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<std::optional<int>>("current");
        const std::optional<int> none;
        QTest::newRow("a code among them") << "EUR" << std::optional<int>(1);
        // A code missing from the list selects nothing, just like no code at all.
        QTest::newRow("a code not among them") << "USD" << none;
        QTest::newRow("no code") << "" << none;
        // SEK stands at 0 and at 2 with different rates. The code alone cannot tell them apart, so
        // the first one wins.
        QTest::newRow("the first of two alike") << "SEK" << std::optional<int>(0);
    }
    void theCurrencyPickerShowsItsEmptyEntry()
    {
        QFETCH(QString, code);
        QFETCH(std::optional<int>, current);
        std::optional<std::optional<CurrencyDetails>> chosen;
        const QList<CurrencyDetails> currencies { currency("SEK", 98), currency("EUR", 1150),
            currency("SEK", 99) };
        // The dropdown is made without a parent here, so the unique_ptr owns it and deletes it at
        // the end of the row.
        std::unique_ptr<GlobalDropDownButtonWidget<CurrencyDetails>> dropdown(
            currencyDropdown({ .currencies = currencies,
                .selectedCode = code.isEmpty() ? std::nullopt : std::optional<QString>(code),
                .emptyText = defaultCurrencyEntryText(),
                .onChanged = [&chosen](const std::optional<CurrencyDetails> &c) { chosen = c; } }));
        // The index counts the currencies alone: EUR is 1, and the empty entry is neither counted
        // nor among the labels below.
        QCOMPARE(dropdown->currentIndex(), current);
        QCOMPARE(dropdown->itemLabels(), (QStringList { "SEK", "EUR", "SEK" }));
        // The text of the empty entry serves as the hint, with the currency code in brackets
        // behind the label.
        QCOMPARE(dropdown->options().hintText,
            std::optional<QString>(t().supplierFormDefaultCurrencyLabelText() + " (NOK)"));
    }
};

// The class has Q_OBJECT inside a .cpp file, so its generated moc code has to be included after
// the class, as the last line does.
ZADU_TEST(TestCreatePurchaseOrder)
#include "test_create_purchase_order.moc"
