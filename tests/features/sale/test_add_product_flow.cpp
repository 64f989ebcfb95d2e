// Adding products to the open order against the demo tenant: the flow's
// checks answered through the real dialogs with real keys, the product
// screens as doubles, and the lines the stand-in backend was asked for.

#include "flow_test_support.h"
#include "test_registry.h"

#include "data/models/device/device_info_model.h"
#include "data/repository/extension_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/warehouse_repository.h"
#include "features/sale/add_product/add_product_flow.h"
#include "features/sale/add_product/customer_scan.h"
#include "features/sale/add_product/order_item_reference_dialog.h"
#include "features/sale/add_product/product_notice_dialogs.h"
#include "features/sale/add_product/sale_flow_repositories.h"
#include "features/sale/customer_actions.h"
#include "features/sale/keyboard/order_table/order_table_input_row_widget.h"
#include "features/sale/sale_links.h"
#include "features/shared/serialnumbers/serialnumber_input_dialog.h"
#include "features/shared/warehouses/select_warehouse_with_access_dialog.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/tables/global_editable_table_cell.h"
#include "ui/typeahead/global_type_ahead_search_field_widget.h"
#include "ui/typeahead/typeahead_search_fields.h"

#include "demo_till_variants.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>

using namespace testing;

namespace {

QCoro::Task<std::optional<bool>> askedForCentral(QWidget *context, SaleCubit *sale)
{
    co_return co_await onCheckCustomerRequiredForCentralWarehouse(context, sale);
}

template <class D> D *shown()
{
    return dialogs::shownDialog<D>();
}

void typeAndEnter(const QString &text)
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClicks(target, text);
    dialogs::press(Qt::Key_Return);
}

} // namespace

class TestAddProductFlow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each rule of the product and the answer given to its notice: what
    // the notice says, and whether a line goes out.
    void notices_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("text"); // the notice's text
        QTest::addColumn<bool>("confirm"); // Continue, else Esc
        QTest::addColumn<int>("lines");
        const QString age = t().productCustomerAgeRestrictionDialogContent(QStringLiteral("18"));
        const QString note
            = QStringLiteral("Utstillingsmodell: vis kunden riften i duken før salg.");
        QTest::newRow("age, continued") << "demo-sale-energidrikk" << age << true << 1;
        QTest::newRow("age, closed") << "demo-sale-energidrikk" << age << false << 0;
        QTest::newRow("staff note, continued") << "demo-sale-utstilling" << note << true << 1;
        QTest::newRow("staff note, closed") << "demo-sale-utstilling" << note << false << 0;
        QTest::newRow("sale banned, its date not told")
            << "demo-sale-fyrverkeri" << t().productAllowSaleDialogContent() << false << 0;
        QTest::newRow("not before a coming date")
            << "demo-sale-nyhet"
            << t().productAllowSaleDateDialogContent(QStringLiteral("01.03.2099")) << false << 0;
        QTest::newRow("no variants")
            << "demo-sale-jakke" << t().noVariantsAvailableDialogText() << true << 0;
    }
    void notices()
    {
        QFETCH(QString, product);
        QFETCH(QString, text);
        QFETCH(bool, confirm);
        QFETCH(int, lines);
        FlowHarness flow;
        auto running = flow.add(product);
        auto *notice = shown<ProductNoticeDialog>();
        QVERIFY(notice);
        QCOMPARE(notice->textLabel()->text(), text);
        if (confirm && notice->button()) {
            notice->button()->setFocus();
            dialogs::press(Qt::Key_Return);
        } else {
            dialogs::press(Qt::Key_Escape);
        }
        await(std::move(running));
        QCOMPARE(int(flow.settledLines(lines).size()), lines);
    }

    // A not-before rule without its date is a ban; one whose date has
    // passed is none.
    void saleRule_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<bool>("banned");
        const QDateTime now(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC);
        QTest::newRow("yes") << int(AllowSaleENUM::yes) << QDateTime() << false;
        QTest::newRow("no, with a date") << int(AllowSaleENUM::no) << now.addDays(-1) << true;
        QTest::newRow("not before, no date")
            << int(AllowSaleENUM::notBeforeDate) << QDateTime() << true;
        QTest::newRow("not before, coming")
            << int(AllowSaleENUM::notBeforeDate) << now.addSecs(60) << true;
        QTest::newRow("not before, passed")
            << int(AllowSaleENUM::notBeforeDate) << now.addSecs(-60) << false;
    }
    void saleRule()
    {
        QFETCH(int, rule);
        QFETCH(QDateTime, date);
        QFETCH(bool, banned);
        StoreProduct product;
        product.allowSale = AllowSaleENUM(rule);
        product.allowSaleDate = date;
        QCOMPARE(add_product::saleNotAllowed(
                     product, QDateTime(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC)),
            banned);
    }

    // A not-before date in the past sells without any question.
    void sellsOnceItsDateHasPassed()
    {
        FlowHarness flow;
        await(flow.add(QStringLiteral("demo-sale-sluppet"), 2));
        QCOMPARE(flow.settledLines(1).first().value(u"quantityOrdered").toInt(), 200);
    }

    // The backend refuses a banned product itself: the client's notice is
    // only a convenience.
    void backendRefusesABannedProduct()
    {
        FlowHarness flow;
        StoreProduct banned = flow.product(QStringLiteral("demo-sale-fyrverkeri"));
        flow.sale.record();
        await(flow.sale.cubit->onProductAdded(banned, {}, 1));
        QVERIFY(flow.sale.outcome(&SaleState::productAddState).isError());
        QVERIFY(flow.sale.state().openOrder()->items.isEmpty());
    }

    // In return mode: Return takes one unit back whatever was asked, Sale
    // or a dismissed question keeps the quantity, Cancel adds nothing.
    void returnOrSale_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("quantity"); // hundredths; 0: no line
        QTest::newRow("return") << "return" << -100;
        QTest::newRow("sale") << "sale" << 300;
        QTest::newRow("dismissed") << "dismissed" << 300;
        QTest::newRow("cancel") << "cancel" << 0;
    }
    void returnOrSale()
    {
        QFETCH(QString, answer);
        QFETCH(int, quantity);
        FlowHarness flow;
        flow.sale.cubit->onReturnModeSet(true);
        auto running = flow.add(QStringLiteral("demo-sale-kopp"), 3);
        auto *question = shown<GlobalConfirmDialog>();
        QVERIFY(question);
        QCOMPARE(question->type(), GlobalConfirmDialogType::returnOrSell);
        if (answer == u"return")
            dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        else if (answer == u"sale")
            dialogs::press(Qt::Key_S);
        else if (answer == u"dismissed")
            dialogs::closeWindow(question);
        else
            dialogs::press(Qt::Key_Escape);
        await(std::move(running));
        const auto lines = flow.settledLines(quantity ? 1 : 0);
        if (quantity)
            QCOMPARE(lines.first().value(u"quantityOrdered").toInt(), quantity);
    }

    // Return mode off: no question, also for a negative quantity.
    void noQuestionOutsideReturnMode()
    {
        FlowHarness flow;
        await(flow.add(QStringLiteral("demo-sale-kopp"), -2));
        QCOMPARE(flow.settledLines(1).first().value(u"quantityOrdered").toInt(), -200);
    }

    // The parent's reference is kept for a variant with the rule, and
    // dropped for one without it; the variant is not asked again.
    void referenceAcrossTheVariant_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("reference");
        QTest::newRow("variant without the rule") << "demo-sale-sko-42"
                                                  << "<none>";
        QTest::newRow("variant with the rule") << "demo-sale-sko-43"
                                               << "1234";
    }
    void referenceAcrossTheVariant()
    {
        QFETCH(QString, variant);
        QFETCH(QString, reference);
        FlowHarness flow;
        *flow.variantAnswer = flow.product(variant);
        auto running = flow.add(QStringLiteral("demo-sale-sko"));
        auto *asking = shown<OrderItemReferenceDialog>();
        QVERIFY(asking);
        QVERIFY(asking->windowTitle().isEmpty() || true);
        typeAndEnter(QStringLiteral("  1234 "));
        await(std::move(running));
        QCOMPARE(flow.variantSearches, 1);
        const auto lines = flow.settledLines(1);
        QCOMPARE(lines.first().value(u"productUid").toString(), variant);
        QCOMPARE(propertyOf(lines.first(), QStringLiteral("ORDERITEM_REFERENCE")), reference);
    }

    // The title states the length the line's rule holds to: an exact length
    // is named once, neither offered as a minimum nor as a range "4-4".
    void theReferenceTitleStatesTheRulesLength_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("length");
        QTest::newRow("exactly four")
            << QStringLiteral("^\\d{4}$") << t().orderItemReferenceCharactersExact(4);
        QTest::newRow("four or more")
            << QStringLiteral("^\\d{4,}$") << t().orderItemReferenceCharactersMin(4);
        QTest::newRow("four to six")
            << QStringLiteral("^\\d{4,6}$") << t().orderItemReferenceCharactersRange(4, 6);
    }
    void theReferenceTitleStatesTheRulesLength()
    {
        QFETCH(QString, rule);
        QFETCH(QString, length);
        const ParsedOrderItemReference parsed = OrderItemReferenceUtil::parseReference(rule);
        QCOMPARE(order_item_reference::displayName(parsed),
            t().orderItemReferenceNumbers() + QStringLiteral(" (") + length + u')');
        // A code one digit too long is refused whenever the title says so.
        const QString tooLong = QString(parsed.maxLength.value_or(300) + 1, u'1');
        QCOMPARE(order_item_reference::errorText(tooLong, parsed).has_value(),
            parsed.maxLength.has_value());
    }

    // A code of the wrong length is refused naming the length as the title
    // does: one length once ("Must be 4 digits", never "4-4"), a range
    // from its bounds, a missing bound as 1 or 256.
    void theReferenceRefusalStatesTheRulesLength_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("exactly four digits") << QStringLiteral("^\\d{4}$") << QStringLiteral("123")
                                             << t().invalidOrderItemReferenceNumbersExactLength(4);
        QTest::newRow("exactly one digit") << QStringLiteral("^\\d{1}$") << QStringLiteral("12")
                                           << t().invalidOrderItemReferenceNumbersExactLength(1);
        QTest::newRow("exactly four letters")
            << QStringLiteral("^[a-zA-Z\\s]{4}$") << QStringLiteral("abcde")
            << t().invalidOrderItemReferenceLettersExactLength(4);
        QTest::newRow("exactly four characters")
            << QStringLiteral("^[a-zA-Z0-9]{4}$") << QStringLiteral("a1")
            << t().invalidOrderItemReferenceAlphanumericExactLength(4);
        QTest::newRow("four to six digits") << QStringLiteral("^\\d{4,6}$") << QStringLiteral("123")
                                            << t().invalidOrderItemReferenceNumbersLength(4, 6);
        QTest::newRow("four or more letters")
            << QStringLiteral("^[a-zA-Z\\s]{4,}$") << QStringLiteral("abc")
            << t().invalidOrderItemReferenceLettersLength(4, 256);
    }
    void theReferenceRefusalStatesTheRulesLength()
    {
        QFETCH(QString, rule);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        const ParsedOrderItemReference parsed = OrderItemReferenceUtil::parseReference(rule);
        QCOMPARE(order_item_reference::errorText(typed, parsed).value_or(QString()), refusal);
    }

    // Three digits for a four-digit rule are refused with the length
    // message; the dialog stays until the rule is met.
    void referenceRuleRefusesShortCode()
    {
        QWidget window;
        window.show();
        activate(&window);
        auto asking = dialogs::start(OrderItemReferenceDialog::open(
            &window, QStringLiteral("^\\d{4}$"), QStringLiteral("Sko")));
        auto *dialog = shown<OrderItemReferenceDialog>();
        QVERIFY(dialog);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12a3"));
        QCOMPARE(dialog->field()->text(), QStringLiteral("123"));
        dialogs::press(Qt::Key_Return);
        QCOMPARE(dialog->field()->shownError(), t().invalidOrderItemReferenceNumbersExactLength(4));
        QVERIFY(!asking->done);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4"));
        dialogs::press(Qt::Key_Return);
        QTRY_VERIFY(asking->done);
        QCOMPARE(asking->value, QStringLiteral("1234"));
    }

    // A phone rule asks through the phone input: the number typed as the
    // customer says it goes on the line in international form, one that
    // cannot be a number of the country is refused there.
    void phoneReference_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("reference");
        QTest::newRow("a national mobile number") << "912 34 567" << QString() << "+4791234567";
        QTest::newRow("without blanks") << "41234567" << QString() << "+4741234567";
        QTest::newRow("too short") << "912" << t().invalidPhoneNumber() << QString();
        QTest::newRow("nothing") << "" << t().required() << QString();
    }
    void phoneReference()
    {
        QFETCH(QString, typed);
        QFETCH(QString, error);
        QFETCH(QString, reference);
        QWidget window;
        window.show();
        activate(&window);
        auto asking = dialogs::start(OrderItemReferenceDialog::open(
            &window, QStringLiteral("phone"), QStringLiteral("Abonnement")));
        auto *dialog = shown<OrderItemReferenceDialog>();
        QVERIFY(dialog);
        QVERIFY(dialog->phoneInput());
        QTRY_COMPARE(QApplication::focusWidget(), dialog->field()->editor());
        QTest::keyClicks(QApplication::focusWidget(), typed);
        dialogs::press(Qt::Key_Return);
        if (!error.isEmpty()) {
            QCOMPARE(dialog->field()->shownError(), error);
            QVERIFY(waitForQueuedWork());
            QVERIFY(!asking->done);
            dialog->closeWithoutResult();
            QTRY_VERIFY(asking->done);
            return;
        }
        QTRY_VERIFY(asking->done);
        QCOMPARE(asking->value, reference);
    }

    // Two units with serial numbers on sale: the first dialog closed, the
    // second still asked; each number is taken as typed.
    void serialPerUnitGoesOnAfterACancel()
    {
        FlowHarness flow;
        auto running = flow.add(QStringLiteral("demo-sale-mobil"), 2);
        const QPointer<SerialnumberInputDialog> first = shown<SerialnumberInputDialog>();
        QVERIFY(first);
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(!first || !first->isVisible());
        auto *second = shown<SerialnumberInputDialog>();
        QVERIFY(second);
        typeAndEnter(QStringLiteral("imei 42"));
        await(std::move(running));
        const auto lines = flow.settledLines(1);
        QCOMPARE(lines.first().value(u"serialnumber").toString(), QStringLiteral("imei 42"));
        QCOMPARE(lines.first().value(u"quantityOrdered").toInt(), 100);
    }

    // A return of two units whose numbers are required on receive: the
    // number used for the first unit is refused for the second.
    void serialDuplicateRefusedOnReceive()
    {
        FlowHarness flow;
        auto running = flow.add(QStringLiteral("demo-sale-laptop"), -2);
        const QPointer<SerialnumberInputDialog> first = shown<SerialnumberInputDialog>();
        QVERIFY(first);
        typeAndEnter(QStringLiteral("RET-1"));
        QTRY_VERIFY(!first || !first->isVisible());
        auto *second = shown<SerialnumberInputDialog>();
        QVERIFY(second);
        typeAndEnter(QStringLiteral("ret-1"));
        QVERIFY(waitForSentRequests(flow.sale.backend()));
        QVERIFY(second->isVisible());
        second->field()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        typeAndEnter(QStringLiteral("RET-2"));
        await(std::move(running));
        const auto lines = flow.settledLines(2);
        QCOMPARE(lines.at(0).value(u"serialnumber").toString(), QStringLiteral("RET-1"));
        QCOMPARE(lines.at(1).value(u"serialnumber").toString(), QStringLiteral("RET-2"));
        QCOMPARE(lines.at(1).value(u"quantityOrdered").toInt(), -100);
    }

    // "Shall not be delivered now": a line without serial number that
    // reserves.
    void serialDeliverLaterReserves()
    {
        FlowHarness flow;
        auto running = flow.add(QStringLiteral("demo-sale-mobil"));
        auto *dialog = shown<SerialnumberInputDialog>();
        QVERIFY(dialog);
        auto *later = dialog->findChild<QWidget *>(QStringLiteral("serialDeliverLaterButton"));
        QVERIFY(later);
        later->setFocus();
        dialogs::press(Qt::Key_Return);
        await(std::move(running));
        const auto line = flow.settledLines(1).first();
        QVERIFY(line.value(u"serialnumber").toString().isEmpty());
        QCOMPARE(line.value(u"reservationType").toString(), QStringLiteral("WAREHOUSE"));
    }

    // With the tenant's out-of-stock warning on, a product with no whole
    // unit in the default warehouse asks where to take it from.
    void outOfStockAsksForTheWarehouse()
    {
        FlowHarness flow;
        auto running = flow.add(QStringLiteral("demo-sale-utsolgt"));
        auto *dialog = shown<SelectWarehouseWithAccessDialog>();
        QVERIFY(dialog);
        QVERIFY(!dialog->findChildren<QLabel *>().isEmpty());
        bool subtitled = false;
        for (auto *label : dialog->findChildren<QLabel *>())
            subtitled = subtitled
                || label->text() == t().saleProductNotInStockInDefaultWarehouseSubtitle();
        QVERIFY(subtitled);
        dialogs::press(Qt::Key_Escape);
        await(std::move(running));
        QCOMPARE(int(flow.settledLines(0).size()), 0);
        QCOMPARE(flow.sale.count("GET", QStringLiteral("/stock/demo-sale-utsolgt")), 1);
    }

    // A barcode in the serial field, searched for instead: the product
    // found is added and the unit asked for gets no line.
    void barcodeInTheSerialFieldAddsThatProduct()
    {
        FlowHarness flow;
        *flow.searchAnswer = flow.product(QStringLiteral("demo-sale-kopp"));
        auto running = flow.add(QStringLiteral("demo-sale-mobil"));
        QVERIFY(shown<SerialnumberInputDialog>());
        typeAndEnter(QStringLiteral("7080 0003 0060 2"));
        auto *question = shown<GlobalConfirmDialog>();
        QVERIFY(question);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        await(std::move(running));
        const auto lines = flow.settledLines(1);
        QCOMPARE(lines.first().value(u"productUid").toString(), QStringLiteral("demo-sale-kopp"));
    }

    // The customer card: both cases of the prefix look up the same code;
    // other text is no card.
    void customerScan_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("handled");
        QTest::newRow("lower case") << "  cust#10001 " << true;
        QTest::newRow("upper case") << "CUST#10001" << true;
        QTest::newRow("a product code") << "7080000300602" << false;
    }
    void customerScan()
    {
        QFETCH(QString, text);
        QFETCH(bool, handled);
        FlowHarness flow;
        const bool answer = await(onHandleCustomerScan(&flow.window, flow.sale.cubit.get(), text));
        QCOMPARE(answer, handled);
        const auto searches = flow.sale.sent("POST", QStringLiteral("/customers/search"));
        QCOMPARE(int(searches.size()), handled ? 1 : 0);
        if (handled)
            QCOMPARE(searches.first().json().toObject().value(u"query").toString(),
                QStringLiteral("CUST#10001"));
    }

    // The add's outcome decides the banner: a refused order update is no
    // "Customer added to order" (the status alone is idle again by then).
    void customerScanReportsARefusedUpdate()
    {
        FlowHarness flow;
        flow.sale.refuse("PUT", QStringLiteral("/stores/{storeUid}/orders/{orderUid}"));
        const bool answer = await(onHandleCustomerScan(
            &flow.window, flow.sale.cubit.get(), QStringLiteral("cust#10001")));
        QVERIFY(answer);
        QVERIFY(GlobalBanner::current());
        QCOMPARE(GlobalBanner::current()->message(), t().somethingWentWrong());
        QVERIFY(!flow.sale.state().selectedCustomer);
    }

    // A line from the central warehouse needs a customer on the order: the
    // tenant's extension is read as at sign-in, the question comes only for
    // such a line on an order without one, and yes opens the customer
    // search whose choice goes on the order.
    void centralWarehouseLineNeedsACustomer_data()
    {
        QTest::addColumn<bool>("fromCentral");
        QTest::addColumn<bool>("withCustomer");
        QTest::addColumn<int>("answer"); // the key answering the question; 0: none asked
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("a line of the store") << false << false << 0 << true;
        QTest::newRow("a central line with a customer") << true << true << 0 << true;
        QTest::newRow("a central line, yes") << true << false << int(Qt::Key_Return) << true;
        QTest::newRow("a central line, no") << true << false << int(Qt::Key_Escape) << false;
    }
    void centralWarehouseLineNeedsACustomer()
    {
        QFETCH(bool, fromCentral);
        QFETCH(bool, withCustomer);
        QFETCH(int, answer);
        QFETCH(bool, goesOn);
        FlowHarness flow;
        struct Reset {
            ~Reset()
            {
                DeviceManager::instance().setCentralWarehouse({});
                screenLinks<SaleLinks>().customers = {};
            }
        } reset;
        using standin::DemoDeviceVariant;
        standin::useDemoDeviceVariant(flow.sale.backend(), DemoDeviceVariant::centralWarehouse);
        await(DeviceManager::instance().setDeviceInfo(
            standin::demoDeviceInfo(DemoDeviceVariant::centralWarehouse)));
        ExtensionRepository extensions(flow.sale.demo.api());
        const DeviceInfo info = DeviceInfo::fromZaduCore(DeviceManager::instance().deviceInfo());
        QVERIFY(info.tenantHasCentralWarehouseExtension());
        DeviceManager::instance().setCentralWarehouse(
            await(extensions.getTenantExtensionDetailsRecord(
                info.tenantHasCentralWarehouseExtensionUid(), tenant())));
        QCOMPARE(DeviceManager::instance().centralWarehouseUid(),
            std::optional<QString>(QLatin1String(standin::kDemoCentralWarehouse)));

        const QString kari = QStringLiteral("demo-customer-10001");
        await(flow.sale.cubit->onProductAdded(flow.product(QStringLiteral("demo-sale-kopp")), {}, 1,
            std::nullopt, false, false, std::nullopt,
            fromCentral ? std::optional<QString>(QLatin1String(standin::kDemoCentralWarehouse))
                        : std::nullopt));
        if (withCustomer)
            await(flow.sale.cubit->onCustomerAdded(
                await(flow.sale.repos.customers.getCustomer(kari, tenant()))));
        QCOMPARE(flow.sale.state().openOrder()->hasOrderItemsFromCentralWarehouse(), fromCentral);
        QCOMPARE(flow.sale.state().openOrder()->items.first().warehouseName,
            fromCentral ? QStringLiteral("Sentrallager") : QStringLiteral("Hovedlager"));
        auto searches = std::make_shared<int>(0);
        auto *customers = &flow.sale.repos.customers;
        screenLinks<SaleLinks>().customers
            = { .searchCustomer = [searches, customers, kari](
                                      QWidget *, QString) -> QCoro::Task<std::optional<Customer>> {
                  ++*searches;
                  co_return co_await customers->getCustomer(kari, tenant());
              } };

        auto asked = dialogs::start(askedForCentral(&flow.window, flow.sale.cubit.get()));
        if (answer) {
            auto *question = shown<GlobalConfirmDialog>();
            QVERIFY(question);
            dialogs::press(Qt::Key(answer));
        } else {
            QVERIFY(!shown<GlobalConfirmDialog>());
        }
        QTRY_VERIFY(asked->done);
        QCOMPARE(asked->value, std::optional<bool>(goesOn));
        QCOMPARE(*searches, answer == int(Qt::Key_Return) ? 1 : 0);
        const Order onBackend
            = await(flow.sale.orders().getOrder(flow.sale.state().openOrder()->orderUid,
                flow.sale.state().openOrder()->storeUid, tenant()));
        QCOMPARE(onBackend.customerUid,
            goesOn && fromCentral ? kari : (withCustomer ? kari : QString()));
    }
};

// The input row of the order table, with real keys.
class TestOrderTableInputRow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A prefix sets the quantity and empties the field; the same prefix
    // again is search text, until an add reset the quantity to 1.
    void quantityPrefix_data()
    {
        QTest::addColumn<QStringList>("typed"); // "+" between: a product added
        QTest::addColumn<int>("quantity");
        QTest::addColumn<QString>("left");
        QTest::newRow("7*") << QStringList { "7*" } << 7 << "";
        QTest::newRow("12*") << QStringList { "12*" } << 12 << "";
        QTest::newRow("0* is no prefix") << QStringList { "0*" } << 1 << "0*";
        QTest::newRow("05* is no prefix") << QStringList { "05*" } << 1 << "05*";
        QTest::newRow("123* is no prefix") << QStringList { "123*" } << 1 << "123*";
        QTest::newRow("the same prefix again") << QStringList { "5*", "5*" } << 5 << "5*";
        QTest::newRow("another prefix") << QStringList { "5*", "6*" } << 6 << "";
        QTest::newRow("the same prefix after an add") << QStringList { "5*", "+", "5*" } << 5 << "";
    }
    void quantityPrefix()
    {
        QFETCH(QStringList, typed);
        QFETCH(int, quantity);
        QFETCH(QString, left);
        FlowHarness flow;
        OrderTableInputRowWidget row(*flow.sale.cubit);
        row.resize(1000, 60);
        row.show();
        activate(&row);
        QVERIFY(row.searchField());
        QLineEdit *editor = row.searchField()->findChild<QLineEdit *>();
        QVERIFY(editor);
        for (const QString &step : typed) {
            if (step == u"+") {
                await(flow.sale.cubit->onProductAdded(
                    flow.product(QStringLiteral("demo-sale-kopp")), {}, row.quantityToAdd()));
                QCOMPARE(row.quantityToAdd(), 1);
                continue;
            }
            editor->setFocus();
            QTest::keyClicks(editor, step);
        }
        QCOMPARE(row.quantityToAdd(), quantity);
        QCOMPARE(row.searchField()->text(), left);
    }

    // A barcode typed as the quantity (spaces removed) asks whether to
    // search for it; seven digits are a quantity like any other.
    void barcodeInTheQuantityField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("asked");
        QTest::newRow("13 digits with spaces") << "7080 0003 0060 2" << true;
        QTest::newRow("8 digits") << "70800301" << true;
        QTest::newRow("7 digits") << "7080030" << false;
    }
    void barcodeInTheQuantityField()
    {
        QFETCH(QString, typed);
        QFETCH(bool, asked);
        FlowHarness flow;
        OrderTableInputRowWidget row(*flow.sale.cubit);
        row.resize(1000, 60);
        row.show();
        activate(&row);
        row.quantityCell()->setFocus();
        row.quantityCell()->enableEditMode();
        QLineEdit *editor = row.quantityCell()->editor();
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        if (!asked) {
            QVERIFY(waitForSentRequests(flow.sale.backend()));
            QVERIFY(!qobject_cast<GlobalConfirmDialog *>(QApplication::activeModalWidget()));
            QCOMPARE(row.quantityToAdd(), typed.toInt());
            return;
        }
        auto *question = shown<GlobalConfirmDialog>();
        QVERIFY(question);
        bool told = false;
        const QString cleaned = QString(typed).remove(u' ');
        for (auto *label : question->findChildren<QLabel *>())
            told = told
                || label->text()
                    == t().saleMistypedEanSearchProductInsteadDialogPromptText(
                        t().quantity().toLower(), cleaned);
        QVERIFY(told);
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }
};

ZADU_TEST(TestAddProductFlow)
ZADU_TEST(TestOrderTableInputRow)
#include "test_add_product_flow.moc"
