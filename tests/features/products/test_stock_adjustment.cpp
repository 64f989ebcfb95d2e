// Stock adjustments against the demo tenant: the body each action sends,
// the defaults from the loaded stock, the not-registered stock read, the
// cost-price right in the state holder, the dialog and the stand-in, one
// request per confirm, the cost field written as amounts are and the close
// confirmation with real keys.

#include "api/api_helper.h"
#include "data/repository/store_repository.h"
#include "data/support/serialnumbers/serialnumber_input_service.h"
#include "features/products/stock_adjustment/product_stock_adjustment_cubit.h"
#include "features/products/stock_adjustment/product_stock_adjustment_dialog.h"
#include "products_test_support.h"
#include "serialnumber_answerer.h"
#include "test_registry.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/widgets/global_button.h"
#include "wire/parties/tenant_user_schemas.h"

#include "ui/dialogs/global_confirm_dialog.h"
#include <QJsonArray>

#include <QLabel>
#include <QLineEdit>

using namespace testing;

namespace {

// These two uids choose between the plain and the serial-numbered case: product() picks the name
// by them, and eachActionSendsItsBody() decides by them whether a prompt for serial numbers is
// expected. They also end the stock paths that the tests look for.
const QString kAdjustHelmet = QStringLiteral("demo-product-hjelm");
const QString kAdjustGps = QStringLiteral("demo-product-gps");

// Builds a warehouse of the demo store with the deliver role. The access uid is derived from the
// warehouse uid: "demo-warehouse" becomes "demo-warehouse-access".
WarehouseAccess access(const QString &uid, const QString &name)
{
    WarehouseAccess a;
    a.role = WarehouseAccessRoleENUM::deliver;
    a.storeUid = DemoTenant::store();
    a.storeName = QStringLiteral("Demo");
    a.warehouseUid = uid;
    a.warehouseName = name;
    a.warehouseAccessUid = uid + QStringLiteral("-access");
    return a;
}
// The warehouse whose stock is read and changed in these tests.
WarehouseAccess mainWarehouse()
{
    return access(QStringLiteral("demo-warehouse"), QStringLiteral("Hovedlager"));
}
// Serves only as the target of a move.
WarehouseAccess backroom()
{
    return access(QStringLiteral("demo-warehouse-backroom"), QStringLiteral("Bakrom"));
}

// Puts the product together by hand instead of reading it from the backend, so that a test can
// choose the serial number rule. Without a second argument, no serial numbers are required.
Product product(const QString &uid, SerialNoRequiredENUM serial = SerialNoRequiredENUM::no)
{
    Product p;
    p.productUid = uid;
    p.name = uid == kAdjustGps ? QStringLiteral("Sykkelcomputer GPS")
                               : QStringLiteral("Sykkelhjelm Aero");
    p.serialNoRequired = serial;
    p.purchasePrice = 50000;
    return p;
}

// Searches the users fixture by user code and turns the entry into the app's own type. Each entry
// keeps its user one level down, under "tenantUser". An unknown code gives an empty optional.
std::optional<TenantUser> demoUser(const QString &code)
{
    const auto users = QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("users")))
                           .object()
                           .value(u"users")
                           .toArray();
    for (const auto &entry : users) {
        const QJsonObject user = entry.toObject().value(u"tenantUser").toObject();
        if (user.value(u"userCode").toString() == code)
            return TenantUser::fromZaduCore(wire::TenantUserResponseSchema::fromJson(user));
    }
    return std::nullopt;
}

} // namespace

// Checks stock adjustments at three levels. Most tests drive the state holder from cubit()
// directly, those about fields, keys and focus use a real dialog, and one sends requests straight
// through the stock repository. The usual order is to choose the warehouse, wait for its stock,
// choose the action and only then enter values, because a loaded warehouse clears the action and a
// chosen action presets the values. What was sent is read back through stockChanges(), which sees
// everything since the harness started or its requests were last cleared.
class TestStockAdjustment : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProductsHarness> h;
    std::unique_ptr<StoreRepository> stores;

    // Gives a state holder without a window. The right to set a cost is passed in directly, so a
    // test can take it away without needing a user who lacks it.
    std::unique_ptr<ProductStockAdjustmentCubit> cubit(Product p, bool canSetCostPrice = true)
    {
        return std::make_unique<ProductStockAdjustmentCubit>(std::move(p), h->stock,
            ProductsHarness::user(), ProductStockAdjustmentOptions { canSetCostPrice });
    }
    // Waits until the read has ended, whether well or with an error, so a test that needs the
    // stock has to check isComplete() itself. Idle is ruled out as well, because a read that has
    // not begun is not in progress either.
    static void waitForStock(ProductStockAdjustmentCubit &c)
    {
        QTRY_VERIFY(!c.state().productStock.isInProgress() && !c.state().productStock.isIdle());
    }
    // Keeps only the writes. Reading the stock uses a path with "/stock/" too, so the method has
    // to be checked as well, or each loaded warehouse would count as a change.
    QList<standin::Request> stockChanges() const
    {
        QList<standin::Request> out;
        for (const auto &r : h->backend().requests()) {
            if ((r.method == "PUT" || r.method == "POST") && r.path.contains(u"/stock/"))
                out << r;
        }
        return out;
    }
    // Builds the dialog by hand instead of through its static open(), so that the test gets the
    // pointer at once and can drive the state holder behind it. The warehouse is then set through
    // cubit() and not through the dropdown.
    ProductStockAdjustmentDialog *dialog(Product p, const QString &userCode)
    {
        const auto tenantUser = demoUser(userCode);
        // The right is worked out from the same user that the dialog receives, so the state holder
        // and the dialog cannot disagree about it.
        auto *c = new ProductStockAdjustmentCubit(std::move(p), h->stock, ProductsHarness::user(),
            { mayChangeCostPrice(tenantUser, DemoTenant::store()) });
        auto *d = new ProductStockAdjustmentDialog(
            c, { h->stock, h->warehouses, *stores }, tenantUser, h->window.get());
        // The base class has to be named because the dialog's own static open() hides
        // QDialog::open().
        d->QDialog::open();
        // Focus and key events need an active window, so the dialog is activated and waited for
        // before the test gets it.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(d);
        QT_WARNING_POP
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(d);
        return d;
    }

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<ProductsHarness>();
        stores = std::make_unique<StoreRepository>(h->demo.api());
        // The list of prompts is static and outlives a single test, so it is emptied here.
        // Otherwise the count of one prompt would include those of earlier rows.
        SerialnumberAnswerer::asked().clear();
    }
    void cleanup()
    {
        stores.reset();
        h.reset();
    }

    void eachActionSendsItsBody_data()
    {
        QTest::addColumn<QString>("productUid");
        QTest::addColumn<int>("type");
        // The marker has to be negative because 0 is a real value: a new level of 0 must be
        // entered and sent.
        QTest::addColumn<int>("quantity"); // -1: none typed
        QTest::addColumn<int>("cost"); // -1: none typed
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QByteArray>("body");
        using T = StockAdjustmentType;
        // Quantities are typed in pieces and sent in hundredths, and a withdrawal is negative: 3
        // becomes -300.
        QTest::newRow("withdrawal of 3")
            << kAdjustHelmet << int(T::adjustQuantity) << 3 << -1
            << QStringLiteral("/stock/demo-product-hjelm")
            << QByteArray(R"({"changeQuantity":-300,"reason":"Why","serialnumbers":[]})");
        // The cost is already in hundredths and goes out unchanged as 1250. The level of 0 must be
        // present in the body and not be dropped as if nothing had been entered.
        QTest::newRow("new level 0 with a cost")
            << kAdjustHelmet << int(T::setNewQuantity) << 0 << 1250
            << QStringLiteral("/stock/demo-product-hjelm")
            << QByteArray(R"({"averageCost":1250,"quantity":0,"reason":"Why","serialnumbers":[]})");
        // The body must have no quantity at all, so that a change of cost leaves the level alone.
        QTest::newRow("cost only")
            << kAdjustHelmet << int(T::setCostPrice) << -1 << 4990
            << QStringLiteral("/stock/demo-product-hjelm")
            << QByteArray(R"({"averageCost":4990,"reason":"Why","serialnumbers":[]})");
        // A move has its own path and its own body. The reason entered by the test is not part of
        // it, while the serial numbers and the target warehouse are.
        QTest::newRow("move of 2 serial-numbered")
            << kAdjustGps << int(T::moveBetweenWarehouses) << 2 << -1
            << QStringLiteral("/stock/demo-product-gps/move")
            << QByteArray(
                   R"({"quantity":200,"serialnumbers":["GPS-1001","GPS-1002"],"warehouseUid":"demo-warehouse-backroom"})");
    }
    void eachActionSendsItsBody()
    {
        QFETCH(QString, productUid);
        QFETCH(int, type);
        QFETCH(int, quantity);
        QFETCH(int, cost);
        QFETCH(QString, tail);
        QFETCH(QByteArray, body);
        const bool serial = productUid == kAdjustGps;
        // Answers the prompt for serial numbers that the submission raises, so it has to stay
        // alive until onSubmitted() has finished.
        SerialnumberAnswerer answerer({ QStringLiteral("GPS-1001"), QStringLiteral("GPS-1002") });
        auto c = cubit(product(
            productUid, serial ? SerialNoRequiredENUM::onReceive : SerialNoRequiredENUM::no));
        await(c->onWarehouseChanged(mainWarehouse()));
        waitForStock(*c);
        QVERIFY(c->state().productStock.isComplete());
        // Comes before the values, because choosing an action presets quantity and cost. Set
        // earlier, the typed values could be overwritten.
        c->onAdjustmentTypeChanged(StockAdjustmentType(type));
        if (quantity >= 0)
            c->onQuantityChanged(quantity);
        if (cost >= 0)
            c->onCostChanged(cost);
        c->onReasonChanged(QStringLiteral("Why"));
        // Set in every row, which also shows that the other actions leave the target out of their
        // bodies.
        c->onTargetWarehouseChanged(backroom());
        await(c->onSubmitted());
        QTRY_VERIFY(c->state().stockAdjustingState.isComplete());

        const auto sent = stockChanges();
        QCOMPARE(sent.size(), 1);
        QVERIFY2(sent.first().path.endsWith(tail), qPrintable(sent.first().path));
        // Both sides are compared as parsed objects, so the order of the keys does not matter, but
        // a missing or an extra key fails the test.
        QCOMPARE(ProductsHarness::bodyOf(sent.first()), QJsonDocument::fromJson(body).object());
        if (serial) {
            // One prompt must cover the whole quantity: 2 pieces are asked for as 200.
            QCOMPARE(SerialnumberAnswerer::asked().size(), 1);
            QCOMPARE(
                SerialnumberAnswerer::asked().first().expectedQuantity, std::optional<qint64>(200));
            QCOMPARE(SerialnumberAnswerer::asked().first().availabilityType,
                AvailabilityTypeENUM::deliver);
        }
    }

    void theDefaultsFollowTheLoadedStock()
    {
        auto c = cubit(product(kAdjustHelmet));
        // Before any warehouse: one piece to withdraw, nothing to preset for a new level.
        c->onAdjustmentTypeChanged(StockAdjustmentType::adjustQuantity);
        QCOMPARE(c->state().quantity, std::optional<qint64>(1));
        c->onAdjustmentTypeChanged(StockAdjustmentType::setNewQuantity);
        QCOMPARE(c->state().quantity, std::nullopt);
        QCOMPARE(c->state().newAverageCost, std::nullopt);

        await(c->onWarehouseChanged(mainWarehouse()));
        waitForStock(*c);
        // Loading a warehouse clears the action chosen before it, so it has to be chosen again to
        // get defaults from the new stock.
        QCOMPARE(c->state().adjustmentType, std::nullopt);
        c->onAdjustmentTypeChanged(StockAdjustmentType::setNewQuantity);
        const Stock stock = *c->state().productStock.data;
        // The stock is kept in hundredths while the field counts pieces, so a stock of 1200
        // presets 12. The average cost is taken over without conversion.
        QCOMPARE(c->state().quantity, std::optional<qint64>(stock.quantityStock / 100));
        QCOMPARE(c->state().newAverageCost, std::optional<qint64>(stock.averageCost));

        // The same warehouse again reads nothing.
        const auto reads = h->sent("GET", QStringLiteral("/stock/demo-product-hjelm")).size();
        await(c->onWarehouseChanged(mainWarehouse()));
        QCOMPARE(h->sent("GET", QStringLiteral("/stock/demo-product-hjelm")).size(), reads);
        // The action is still set, which shows that a repeated choice also skips the clearing that
        // goes with a new warehouse.
        QCOMPARE(c->state().adjustmentType, std::optional(StockAdjustmentType::setNewQuantity));
    }

    // Each row leaves out one thing that the request needs: the warehouse to change, or the
    // warehouse to move to.
    void aSubmissionThatCannotBeBuiltSendsNothingAndStaysIdle_data()
    {
        QTest::addColumn<bool>("withWarehouse");
        QTest::addColumn<int>("type");
        QTest::newRow("no source warehouse") << false << int(StockAdjustmentType::adjustQuantity);
        QTest::newRow("move without a target")
            << true << int(StockAdjustmentType::moveBetweenWarehouses);
    }
    void aSubmissionThatCannotBeBuiltSendsNothingAndStaysIdle()
    {
        QFETCH(bool, withWarehouse);
        QFETCH(int, type);
        auto c = cubit(product(kAdjustHelmet));
        if (withWarehouse) {
            await(c->onWarehouseChanged(mainWarehouse()));
            waitForStock(*c);
        }
        c->onAdjustmentTypeChanged(StockAdjustmentType(type));
        c->onReasonChanged(QStringLiteral("Why"));
        // The spy starts after the setup, so it sees only what the submission does.
        QSignalSpy changes(c.get(), &CubitBase::stateChanged);
        await(c->onSubmitted());
        // No change at all is stricter than being idle at the end: a short visit to in progress
        // would also be counted.
        QCOMPARE(changes.size(), 0);
        QVERIFY(c->state().stockAdjustingState.isIdle());
        QVERIFY(stockChanges().isEmpty());
    }

    void aSecondConfirmWhileTheFirstRunsSendsNothingAndAFailureIsNotResent()
    {
        auto c = cubit(product(kAdjustHelmet));
        await(c->onWarehouseChanged(mainWarehouse()));
        waitForStock(*c);
        c->onAdjustmentTypeChanged(StockAdjustmentType::adjustQuantity);
        c->onReasonChanged(QStringLiteral("Why"));
        // The reply is held back so that the first submission stays in progress as long as the
        // test needs. Its status of 500 makes the same request serve for the failure check
        // afterwards.
        auto held = heldUntilReleased();
        held.status = 500;
        h->backend().setOverride("PUT",
            h->demo.path(
                QStringLiteral("/tenants/{t}/stores/{s}/warehouses/{w}/stock/demo-product-hjelm")),
            held);
        // Not awaited here, since it cannot finish before the reply is released. The task is kept
        // and awaited after releaseHeld().
        auto first = c->onSubmitted();
        QTRY_VERIFY(c->state().stockAdjustingState.isInProgress());
        // Returns while the first request is still held, so the second confirm is dropped and not
        // queued behind the first.
        await(c->onSubmitted());
        QTRY_COMPARE(stockChanges().size(), 1);
        h->backend().releaseHeld();
        await(std::move(first));
        QTRY_VERIFY(c->state().stockAdjustingState.isError());
        // A retry would need a moment to go out. Waiting for the sent requests before the last
        // count gives it the chance to show up.
        QVERIFY(waitForSentRequests(h->backend()));
        QCOMPARE(stockChanges().size(), 1);
    }

    void withoutTheCostPriceRightNoCostIsSent()
    {
        // Fixes what the demo users stand for in the other tests: 1001 may change the cost price
        // and 1002 may not.
        QVERIFY(mayChangeCostPrice(demoUser(QStringLiteral("1001")), DemoTenant::store()));
        QVERIFY(!mayChangeCostPrice(demoUser(QStringLiteral("1002")), DemoTenant::store()));

        auto c = cubit(product(kAdjustHelmet), false);
        await(c->onWarehouseChanged(mainWarehouse()));
        waitForStock(*c);
        c->onAdjustmentTypeChanged(StockAdjustmentType::setCostPrice);
        c->onCostChanged(100);
        c->onReasonChanged(QStringLiteral("Why"));
        await(c->onSubmitted());
        // Without the right, setting the cost price leaves nothing to send, so no request goes out
        // at all.
        QVERIFY(stockChanges().isEmpty());

        c->onAdjustmentTypeChanged(StockAdjustmentType::setNewQuantity);
        c->onCostChanged(100);
        c->onReasonChanged(QStringLiteral("Why"));
        await(c->onSubmitted());
        QTRY_VERIFY(c->state().stockAdjustingState.isComplete());
        QCOMPARE(stockChanges().size(), 1);
        // A new level is still allowed and is sent, but the key for the cost must be absent, not
        // merely zero, although a cost of 100 was entered.
        QVERIFY(!ProductsHarness::bodyOf(stockChanges().first()).contains(u"averageCost"));
    }

    void theStandInRefusesACostFromAUserWithoutTheRight()
    {
        // From here on the requests carry the token of user 1002, who lacks the right.
        await(DeviceManager::instance().saveAccessToken(
            h->backend().mintAccessToken(QStringLiteral("1002"), 3600)));
        AdjustStockRequest withCost;
        withCost.averageCost = 100;
        withCost.reason = QStringLiteral("Why");
        const auto refused
            = failureOf(h->stock.setStockForProductOnWarehouse(withCost, kAdjustHelmet,
                DemoTenant::store(), DemoTenant::tenant(), QStringLiteral("demo-warehouse")));
        QVERIFY(refused);
        const auto *error = thrownAs<VadiVoruDovAviviruvi>(refused);
        QVERIFY(error);
        QCOMPARE(error->apiException().statusCode(), 403);

        // The same user withdraws one piece, -100 in hundredths, and succeeds. This shows that the
        // refusal above was about the cost and not about the user or the warehouse.
        AdjustStockRequest withdrawal;
        withdrawal.changeQuantity = -100;
        withdrawal.reason = QStringLiteral("Why");
        QVERIFY(!failureOf(h->stock.setStockForProductOnWarehouse(withdrawal, kAdjustHelmet,
            DemoTenant::store(), DemoTenant::tenant(), QStringLiteral("demo-warehouse"))));
    }

    void aWarehouseWithoutTheProductIsExplainedAndConfirmIsOff()
    {
        // Has to be in place before the warehouse is chosen, since that choice starts the read.
        h->demo.refuse("GET", QStringLiteral("/tenants/{t}/stores/{s}/warehouses/{w}/stock/{p}"),
            404, QStringLiteral("ErrWarehouseProductNotFound"), QStringLiteral("Not found"));
        auto *d = dialog(product(kAdjustHelmet), QStringLiteral("1001"));
        await(d->cubit()->onWarehouseChanged(mainWarehouse()));
        QTRY_VERIFY(d->cubit()->state().productStock.isError());
        auto *text = d->findChild<QLabel *>(QStringLiteral("stockAdjustmentStockError"));
        QTRY_VERIFY(text && text->isVisible());
        QCOMPARE(text->text(), t().stockWithdrawalProductNotFoundErrorText());
        QVERIFY(!d->findChild<GlobalButtonBody *>(QStringLiteral("stockAdjustmentConfirm"))
                     ->isEnabled());
        // Submits through the state holder, past the disabled button, to show that it also sends
        // nothing by itself when the stock could not be read.
        d->cubit()->onAdjustmentTypeChanged(StockAdjustmentType::adjustQuantity);
        d->cubit()->onReasonChanged(QStringLiteral("Why"));
        await(d->cubit()->onSubmitted());
        QVERIFY(stockChanges().isEmpty());
        d->closeWithoutResult();
    }

    // The prefill and the agreed price read like every amount field: "520,0"
    // and an English "12.5" stood beside "1 234,56" elsewhere.
    void theCostPrefillIsWrittenAsAmountsAre_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qint64>("hundredths");
        QTest::addColumn<QString>("text");
        QTest::newRow("nb whole") << QStringLiteral("nb") << qint64(52000)
                                  << QStringLiteral("520,00");
        QTest::newRow("nb tenths")
            << QStringLiteral("nb") << qint64(1250) << QStringLiteral("12,50");
        // English is written with a comma as well: the separator does not follow the language.
        QTest::newRow("en tenths")
            << QStringLiteral("en") << qint64(1250) << QStringLiteral("12,50");
        // Thousands are set apart: 123456 hundredths are 1234 whole and 56 hundredths.
        QTest::newRow("fi grouped")
            << QStringLiteral("fi") << qint64(123456) << QStringLiteral("1 234,56");
        // Small amounts are filled up with zeros: 5 hundredths become "0,05".
        QTest::newRow("de below one")
            << QStringLiteral("de") << qint64(5) << QStringLiteral("0,05");
    }
    void theCostPrefillIsWrittenAsAmountsAre()
    {
        QFETCH(QString, language);
        QFETCH(qint64, hundredths);
        QFETCH(QString, text);
        Localization::instance().setLanguageCode(language);
        const QString written = ProductStockAdjustmentDialog::costText(hundredths);
        // The language is put back before the checks, because a failed check leaves the function
        // at once and would hand the wrong language to the next test.
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        QCOMPARE(written, text);
        // The written text must also read back to the same number. Otherwise, saving an untouched
        // prefill would change the cost.
        QCOMPARE(parseStringToApiDecimalValueOrNull(written), std::optional<qint64>(hundredths));
    }

    // The field starts at 12,50; an edit to 12,55 and a typed 12,55 are
    // both 1255 hundredths.
    void anEditedOrTypedCostSavesItsHundredths_data()
    {
        QTest::addColumn<bool>("retype");
        QTest::addColumn<QString>("typed");
        QTest::newRow("prefill edited to 12,55") << false << QStringLiteral("5");
        QTest::newRow("typed with a comma") << true << QStringLiteral("12,55");
    }
    void anEditedOrTypedCostSavesItsHundredths()
    {
        QFETCH(bool, retype);
        QFETCH(QString, typed);
        // Stores a cost of 1250 first, so that the field is sure to open with "12,50" whatever the
        // fixture holds.
        AdjustStockRequest cost;
        cost.averageCost = 1250;
        cost.reason = QStringLiteral("setup");
        await(h->stock.setStockForProductOnWarehouse(cost, kAdjustHelmet, DemoTenant::store(),
            DemoTenant::tenant(), QStringLiteral("demo-warehouse")));
        // Setting up the cost was itself a stock change. It is cleared away so that the later
        // count of one covers only the dialog's request.
        h->backend().clearRequests();

        auto *d = dialog(product(kAdjustHelmet), QStringLiteral("1001"));
        await(d->cubit()->onWarehouseChanged(mainWarehouse()));
        QTRY_VERIFY(d->cubit()->state().productStock.isComplete());
        d->cubit()->onAdjustmentTypeChanged(StockAdjustmentType::setCostPrice);
        GlobalAmountTextFieldWidget *field = nullptr;
        // The cost field appears after the action has been chosen, so the lookup is repeated until
        // it is found.
        QTRY_VERIFY((field
            = d->findChild<GlobalAmountTextFieldWidget *>(QStringLiteral("stockAdjustmentCost"))));
        QCOMPARE(field->text(), QStringLiteral("12,50"));
        QLineEdit *line = field->field()->lineEdit();
        focusIn(line);
        QTRY_VERIFY(line->hasFocus());
        if (retype)
            line->selectAll();
        else {
            // Removes the last digit only: "12,50" becomes "12,5", and the typed "5" makes it
            // "12,55".
            QTest::keyClick(line, Qt::Key_End);
            QTest::keyClick(line, Qt::Key_Backspace);
        }
        QTest::keyClicks(line, typed);
        auto *reason
            = d->findChild<GlobalTextFieldWidget *>(QStringLiteral("stockAdjustmentReason"));
        focusIn(reason->lineEdit());
        QTest::keyClicks(reason->lineEdit(), QStringLiteral("Recount"));
        // Checked before submitting, after the focus has moved to the reason, so leaving the field
        // must not round or rewrite the value.
        QCOMPARE(d->cubit()->state().newAverageCost, std::optional<qint64>(1255));
        // The warehouse dropdown has to have its answer to pass the form check.
        auto *warehouse
            = d->findChild<FutureDropdownCore *>(QStringLiteral("stockAdjustmentWarehouse"));
        QTRY_VERIFY(warehouse->dropdownCore());
        QTest::keyClick(reason->lineEdit(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(stockChanges().size(), 1);
        QCOMPARE(
            ProductsHarness::bodyOf(stockChanges().first()).value(u"averageCost").toInt(), 1255);
    }

    // Enter in the reason field used to submit the adjustment: each field
    // moves the focus on, and only the activator with Enter submits.
    void enterMovesThroughTheFieldsAndOnlyTheActivatorSubmits()
    {
        auto *d = dialog(product(kAdjustHelmet), QStringLiteral("1001"));
        await(d->cubit()->onWarehouseChanged(mainWarehouse()));
        QTRY_VERIFY(d->cubit()->state().productStock.isComplete());
        d->cubit()->onAdjustmentTypeChanged(StockAdjustmentType::setCostPrice);
        GlobalAmountTextFieldWidget *cost = nullptr;
        QTRY_VERIFY((cost
            = d->findChild<GlobalAmountTextFieldWidget *>(QStringLiteral("stockAdjustmentCost"))));
        auto *warehouse
            = d->findChild<FutureDropdownCore *>(QStringLiteral("stockAdjustmentWarehouse"));
        QTRY_VERIFY(warehouse->dropdownCore());
        QLineEdit *line = cost->field()->lineEdit();
        focusIn(line);
        QTRY_VERIFY(line->hasFocus());
        line->selectAll();
        QTest::keyClicks(line, QStringLiteral("15"));
        // Plain Enter must lead from the cost to the reason, which the focus check below waits
        // for.
        QTest::keyClick(line, Qt::Key_Return);
        auto *reason
            = d->findChild<GlobalTextFieldWidget *>(QStringLiteral("stockAdjustmentReason"));
        QTRY_VERIFY(reason->lineEdit()->hasFocus());
        QTest::keyClicks(reason->lineEdit(), QStringLiteral("Recount"));
        QTest::keyClick(reason->lineEdit(), Qt::Key_Return);
        QTRY_VERIFY(!reason->lineEdit()->hasFocus());
        // Checked after the focus has left the reason field, when both plain Enter presses have
        // had their effect: nothing was sent and the dialog is still open.
        QVERIFY(stockChanges().isEmpty());
        QVERIFY(d->isVisible());
        // The key goes to whatever holds the focus now, so the activator has to work outside the
        // two text fields too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(stockChanges().size(), 1);
        QCOMPARE(ProductsHarness::bodyOf(stockChanges().first()).value(u"reason").toString(),
            QStringLiteral("Recount"));
    }

    void withoutTheRightTheCostIsShownReadOnly()
    {
        auto *d = dialog(product(kAdjustHelmet), QStringLiteral("1002"));
        QVERIFY(!d->cubit()->canSetCostPrice());
        await(d->cubit()->onWarehouseChanged(mainWarehouse()));
        QTRY_VERIFY(d->cubit()->state().productStock.isComplete());
        d->cubit()->onAdjustmentTypeChanged(StockAdjustmentType::setNewQuantity);
        GlobalAmountTextFieldWidget *field = nullptr;
        QTRY_VERIFY((field
            = d->findChild<GlobalAmountTextFieldWidget *>(QStringLiteral("stockAdjustmentCost"))));
        QVERIFY(field->field()->lineEdit()->isReadOnly());

        // Choosing the cost price in the action menu leaves no action chosen.
        auto *type = d->findChild<DropdownButtonCore *>(QStringLiteral("stockAdjustmentType"));
        // The pointer is kept for later: after the choice the test compares it with the dropdown
        // found then.
        type->setFocus();
        type->openMenu();
        // The menu has to exist before its items can be searched for the one that sets the cost
        // price.
        QTRY_VERIFY(type->menu());
        DropdownMenuItem *costItem = nullptr;
        for (auto *item : type->menu()->items()) {
            if (item->label() == t().stockSetNewCostPrice())
                costItem = item;
        }
        QVERIFY(costItem);
        QTest::mouseClick(costItem, Qt::LeftButton);
        // Without the right the choice is not kept, and the action chosen before it is cleared as
        // well. The cost field that belonged to that action then disappears.
        QTRY_COMPARE(d->cubit()->state().adjustmentType, std::nullopt);
        QTRY_VERIFY(
            !d->findChild<GlobalAmountTextFieldWidget *>(QStringLiteral("stockAdjustmentCost")));
        // The dropdown is looked up again because a new widget takes the place of the old one. The
        // old pointer is only compared here and no longer used to reach the widget.
        auto *shown = d->findChild<DropdownButtonCore *>(QStringLiteral("stockAdjustmentType"));
        QTRY_VERIFY(shown && shown != type);
        QCOMPARE(shown->currentIndex(), std::nullopt);
        d->closeWithoutResult();
    }

    void escapeAsksBeforeClosing()
    {
        // Here the dialog's own open() is used, because the test is about what its caller
        // receives. The answer is filled in when that coroutine ends, so done staying false shows
        // that the dialog is still waiting.
        auto answer = dialogs::start(
            ProductStockAdjustmentDialog::open(h->window.get(), product(kAdjustHelmet),
                { h->stock, h->warehouses, *stores }, demoUser(QStringLiteral("1001"))));
        auto *d = dialogs::shownDialog<ProductStockAdjustmentDialog>();
        QVERIFY(d);
        // Nothing has been entered yet, and Escape still asks before it closes.
        keyToDialog(d, Qt::Key_Escape);
        GlobalConfirmDialog *confirm = nullptr;
        QTRY_VERIFY((confirm = visibleDialog<GlobalConfirmDialog>()));
        // No: the dialog stays.
        keyToDialog(confirm, Qt::Key_Escape);
        QTRY_VERIFY(!visibleDialog<GlobalConfirmDialog>());
        QVERIFY(!answer->done);
        QVERIFY(d->isVisible());
        // The question ends when its await resumes, a turn of the event loop
        // after its window closed: Esc asks again from then on.
        const auto askAgain = [d] {
            keyToDialog(d, Qt::Key_Escape);
            return visibleDialog<GlobalConfirmDialog>();
        };
        // Each try presses Escape once more, until the question is there. A single press could
        // come too early and be lost.
        QTRY_VERIFY((confirm = askAgain()));
        QTest::mouseClick(confirm->confirmButton(), Qt::LeftButton);
        QTRY_VERIFY(answer->done);
        // Closing through the question gives the caller no result, so it cannot be taken for a
        // finished adjustment.
        QVERIFY(!answer->value);
    }
};

ZADU_TEST(TestStockAdjustment)
#include "test_stock_adjustment.moc"
