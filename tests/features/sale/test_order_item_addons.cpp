// The add-ons of an order line: the state holder's choice rules as a table,
// and the dialog against the demo tenant worked with real keys. What was
// chosen goes on strictly in the order insurance, accessories, services; an
// accessory that needs a serial number asks for it, and closing that dialog
// leaves it out while the next one still goes on.

#include "flow_test_support.h"
#include "test_registry.h"

#include "../../ui/dialogs/dialog_driver.h"
#include "features/sale/addon_actions.h"
#include "features/sale/dialogs/addons/order_item_addons_dialog.h"
#include "features/shared/serialnumbers/serialnumber_input_dialog.h"
#include "l10n/localizations.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/touch/global_wrap_item.h"
#include "ui/widgets/global_button.h"

#include <QLabel>

using namespace testing;

namespace {

const QString kMobil = QStringLiteral("demo-sale-mobil");

OrderItemAddon addonOf(const QString &uid, ProductLinkTypeENUM type)
{
    OrderItemAddon a;
    a.productUid = uid;
    a.name = uid;
    a.productLinkType = type;
    return a;
}

QString focusedName()
{
    QWidget *focused = QApplication::focusWidget();
    return focused ? focused->accessibleName() : QString();
}

} // namespace

class TestOrderItemAddons : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void choices_data()
    {
        QTest::addColumn<bool>("lineInsured");
        QTest::addColumn<QStringList>("presses"); // product uids below "demo-sale-", in order
        QTest::addColumn<QString>("insurance");
        QTest::addColumn<QStringList>("accessories");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("insurancesOffered");
        QTest::newRow("an insurance chosen")
            << false << QStringList { "forsikring" } << "forsikring" << QStringList {} << 1 << 1;
        QTest::newRow("the chosen insurance again: none")
            << false << QStringList { "forsikring", "forsikring" } << "" << QStringList {} << 0
            << 1;
        QTest::newRow("an accessory twice is taken away")
            << false << QStringList { "deksel", "hodetelefoner", "deksel" } << ""
            << QStringList { "hodetelefoner" } << 1 << 1;
        QTest::newRow("accessories keep the order chosen, the service counts")
            << false << QStringList { "hodetelefoner", "deksel", "oppsett", "forsikring" }
            << "forsikring" << QStringList { "hodetelefoner", "deksel" } << 4 << 1;
        QTest::newRow("an insured line is offered no insurance")
            << true << QStringList { "deksel" } << "" << QStringList { "deksel" } << 1 << 0;
    }
    // The state holder over the demo phone's add-ons (an insurance, two
    // accessories, a service, and a spare part and an alternative that are
    // not offered).
    void choices()
    {
        QFETCH(bool, lineInsured);
        QFETCH(QStringList, presses);
        QFETCH(QString, insurance);
        QFETCH(QStringList, accessories);
        QFETCH(int, count);
        QFETCH(int, insurancesOffered);
        SaleHarness sale;
        await(sale.cubit->onCreateNewOrder(false, false));
        await(sale.cubit->onProductAdded(
            productNamed(kMobil), {}, 1, std::nullopt, false, false, QStringLiteral("SN-MOBIL-3")));
        const Order order = *sale.state().openOrder();
        OrderItem line = order.items.first();
        if (lineInsured) {
            OrderLinkType link;
            link.type = OrderLinkTypeResponseENUM::insured;
            line.orderLinks << link;
        }
        OrderItemAddonsCubit cubit(sale.repos.orders, line, order.orderUid, order.storeUid);
        await(cubit.onInit());
        const OrderItemAddonsState &state = cubit.state();
        QVERIFY(state.availableAddons.isComplete());
        QCOMPARE(int(state.availableAddons.data->size()), 6);
        QCOMPARE(int(state.availableInsurances().size()), insurancesOffered);
        QCOMPARE(int(state.availableAccessories().size()), 2);
        QCOMPARE(int(state.availableServices().size()), 1);
        for (const QString &press : presses) {
            for (const OrderItemAddon &offered : *state.availableAddons.data) {
                if (offered.productUid != QStringLiteral("demo-sale-") + press)
                    continue;
                if (offered.productLinkType == ProductLinkTypeENUM::insurance)
                    cubit.onInsuranceSelected(offered);
                else if (offered.productLinkType == ProductLinkTypeENUM::accessory)
                    cubit.onAccessorySelected(offered);
                else
                    cubit.onServiceSelected(offered);
            }
        }
        const OrderItemAddonsDialogResult result = cubit.state().selectionResult();
        QCOMPARE(result.insurance ? result.insurance->productUid.mid(10) : QString(), insurance);
        QStringList chosen;
        for (const auto &a : result.accessories)
            chosen << a.productUid.mid(10);
        QCOMPARE(chosen, accessories);
        QCOMPARE(cubit.state().selectedProductsCount(), count);
    }

    // Only other kinds of add-on offered: "None available" and Confirm has
    // the focus, answering an empty choice.
    void onlyOtherKindsMeanNoneAvailable()
    {
        OrderItemAddonsState state;
        state.availableAddons = AsyncData<QList<OrderItemAddon>>::complete(
            { addonOf("p1", ProductLinkTypeENUM::sparePart),
                addonOf("x1", ProductLinkTypeENUM::alternative) });
        QVERIFY(!state.hasAnyAvailableAddons());
    }

    // The whole road with real keys: the insurance tile, down to the
    // accessories (two, one needing a serial number), down to the service,
    // Confirm with the activator and Enter. The serial dialog is closed, so
    // that accessory stays out; the rest goes on in its order.
    void chosenAddonsGoOnInOrder()
    {
        FlowHarness flow;
        await(flow.sale.cubit->onProductAdded(
            flow.product(kMobil), {}, 1, std::nullopt, false, false, QStringLiteral("SN-MOBIL-1")));
        const auto items = flow.sale.state().openOrder()->items;
        QCOMPARE(items.size(), 1);
        QVERIFY(items.first().isAddonAllowed());
        flow.sale.backend().clearRequests();
        auto running = onAddAddons(&flow.window, flow.sale.cubit.get(), items.first());
        auto *dialog = dialogs::shownDialog<OrderItemAddonsDialog>();
        QVERIFY(dialog);
        QTRY_COMPARE(dialog->findChildren<GlobalWrapItem *>().size(), 4);
        QTRY_COMPARE(focusedName(), QStringLiteral("Skadeforsikring 2 år"));
        dialogs::press(Qt::Key_Return);
        dialogs::press(Qt::Key_Down);
        QTRY_COMPARE(focusedName(), QStringLiteral("Deksel X5"));
        dialogs::press(Qt::Key_Space);
        dialogs::press(Qt::Key_Right);
        QTRY_COMPARE(focusedName(), QStringLiteral("Trådløse hodetelefoner"));
        dialogs::press(Qt::Key_Right);
        QTRY_COMPARE(focusedName(), QStringLiteral("Trådløse hodetelefoner"));
        dialogs::press(Qt::Key_Left);
        QTRY_COMPARE(focusedName(), QStringLiteral("Deksel X5"));
        dialogs::press(Qt::Key_Right);
        QTRY_COMPARE(focusedName(), QStringLiteral("Trådløse hodetelefoner"));
        dialogs::press(Qt::Key_Return);
        dialogs::press(Qt::Key_Down);
        QTRY_COMPARE(focusedName(), QStringLiteral("Oppsett av telefon"));
        dialogs::press(Qt::Key_Return);
        auto *confirm
            = dialog->findChild<GlobalButtonBody *>(QStringLiteral("orderItemAddonsConfirm"));
        QTRY_COMPARE(confirm->label(), t().confirm() + QStringLiteral(" (4)"));
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        // The headphones ask for their serial number; closed, they stay out.
        auto *serial = dialogs::shownDialog<SerialnumberInputDialog>();
        QVERIFY(serial);
        dialogs::press(Qt::Key_Escape);
        await(std::move(running));
        const auto lines = flow.settledLines(3);
        QStringList added;
        for (const QJsonObject &line : lines)
            added << line.value(u"productUid").toString();
        QCOMPARE(added,
            (QStringList { QStringLiteral("demo-sale-forsikring"),
                QStringLiteral("demo-sale-deksel"), QStringLiteral("demo-sale-oppsett") }));
        const QString parent = items.first().orderItemUid;
        QCOMPARE(lines[0].value(u"orderItemLink").toObject().value(u"linkType").toString(),
            QStringLiteral("INSURANCE"));
        QCOMPARE(
            lines[0].value(u"orderItemLink").toObject().value(u"orderItemUid").toString(), parent);
        // An accessory stands alone; a service is linked to its line.
        QVERIFY(!lines[1].contains(u"orderItemLink"));
        QCOMPARE(lines[2].value(u"orderItemLink").toObject().value(u"linkType").toString(),
            QStringLiteral("SERVICE"));
    }

    // Up from Confirm goes to the last section; Esc answers nothing.
    void confirmUpAndEscape()
    {
        FlowHarness flow;
        await(flow.sale.cubit->onProductAdded(
            flow.product(kMobil), {}, 1, std::nullopt, false, false, QStringLiteral("SN-MOBIL-2")));
        const Order order = *flow.sale.state().openOrder();
        auto answer = dialogs::start(OrderItemAddonsDialog::open(
            &flow.window, flow.sale.repos.orders, order.items.first(), order));
        auto *dialog = dialogs::shownDialog<OrderItemAddonsDialog>();
        QVERIFY(dialog);
        QTRY_COMPARE(focusedName(), QStringLiteral("Skadeforsikring 2 år"));
        dialogs::press(Qt::Key_Down);
        dialogs::press(Qt::Key_Down);
        dialogs::press(Qt::Key_Down);
        auto *confirm
            = dialog->findChild<GlobalButtonBody *>(QStringLiteral("orderItemAddonsConfirm"));
        QTRY_VERIFY(confirm->hasFocus());
        dialogs::press(Qt::Key_Up);
        QTRY_COMPARE(focusedName(), QStringLiteral("Oppsett av telefon"));
        dialogs::press(Qt::Key_Up);
        dialogs::press(Qt::Key_Up);
        QTRY_COMPARE(focusedName(), QStringLiteral("Skadeforsikring 2 år"));
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
        QVERIFY(!answer->value);
    }

    // A line without add-ons: "None available", Confirm focused, an empty
    // choice. A failed read: the error panel, and Confirm still answers.
    void noneOrFailed_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("none offered") << false;
        QTest::newRow("the read fails") << true;
    }
    void noneOrFailed()
    {
        QFETCH(bool, fails);
        FlowHarness flow;
        await(flow.sale.cubit->onProductAdded(productNamed(kKopp), {}, 1));
        if (fails)
            flow.sale.refuse("GET",
                QStringLiteral("/stores/demo-store/orders/{orderUid}/items/{orderItemUid}/addons"));
        const Order order = *flow.sale.state().openOrder();
        auto answer = dialogs::start(OrderItemAddonsDialog::open(
            &flow.window, flow.sale.repos.orders, order.items.first(), order));
        auto *dialog = dialogs::shownDialog<OrderItemAddonsDialog>();
        QVERIFY(dialog);
        if (fails) {
            QTRY_VERIFY(
                dialog->findChild<GlobalErrorWidget *>(QStringLiteral("orderItemAddonsError")));
        } else {
            QTRY_VERIFY(dialog->findChild<QLabel *>(QStringLiteral("orderItemAddonsNone")));
            auto *confirm
                = dialog->findChild<GlobalButtonBody *>(QStringLiteral("orderItemAddonsConfirm"));
            QTRY_VERIFY(confirm->hasFocus());
        }
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value);
        QCOMPARE(*answer->value, OrderItemAddonsDialogResult {});
    }

    // On a return line an accessory whose serial numbers are required on
    // receive is asked for a number that comes back into the store (one
    // only required on sale is taken as typed, unchecked).
    void aReturnLineAsksForReceipt()
    {
        FlowHarness flow;
        OrderItem line;
        line.orderItemUid = QStringLiteral("parent");
        line.quantityOrdered = -100;
        OrderItemAddon headphones
            = addonOf(QStringLiteral("demo-sale-hodetelefoner"), ProductLinkTypeENUM::accessory);
        headphones.serialNoRequired = SerialNoRequiredENUM::onReceive;
        auto running
            = onAddAccessoryOrServiceAddon(&flow.window, flow.sale.cubit.get(), headphones, line);
        auto *serial = dialogs::shownDialog<SerialnumberInputDialog>();
        QVERIFY(serial);
        QTest::keyClicks(serial->field()->editor(), QStringLiteral("SN-RETUR-1"));
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        auto checks = [&flow] {
            return flow.sale.sent("GET", QStringLiteral("/serialnumbers/SN-RETUR-1"));
        };
        QTRY_VERIFY(!checks().isEmpty());
        QCOMPARE(checks().first().query.queryItemValue(QStringLiteral("availabilityType")),
            QStringLiteral("RECEIVE"));
        if (QApplication::activeModalWidget() == serial)
            dialogs::press(Qt::Key_Escape);
        await(std::move(running));
    }
};

ZADU_TEST(TestOrderItemAddons)
#include "test_order_item_addons.moc"
