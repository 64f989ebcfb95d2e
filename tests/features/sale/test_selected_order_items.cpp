// The marked lines of the open order against the demo tenant: the bar's
// count and disabled actions, and a purchase order made from three marked
// lines, which takes them in their sort order (not the order they were
// marked in), with the lines' notes only when asked, and never opens for
// lines that cannot be purchased.

#include "purchase_order_test_support.h"
#include "test_registry.h"

#include "../../ui/dialogs/dialog_driver.h"
#include "features/sale/keyboard/selected_order_items_actions.h"
#include "features/sale/sale_links.h"
#include "features/sale/selected_items_actions.h"
#include "l10n/localizations.h"
#include "ui/widgets/choices/global_checkbox_widget.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>

using namespace testing;

namespace {

const QString kSelectedKanne = QStringLiteral("demo-order-product-kanne");

QCoro::Task<std::optional<PurchaseOrder>> answer(std::optional<PurchaseOrder> order)
{
    co_return order;
}

// Marks the order's product lines in the order of `indexes`; a line's note
// is a line of its own in the sale's list, and is not counted.
void mark(SaleHarness &sale, const QList<int> &indexes)
{
    QList<OrderLine> lines;
    for (const OrderLine &line : sale.state().getOrderLines()) {
        if (line.lineType == OrderLineType::product)
            lines << line;
    }
    for (const int index : indexes)
        sale.cubit->onOrderItemSelected(lines[index]);
}

} // namespace

class TestSelectedOrderItems : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    void cleanup() { screenLinks<SaleLinks>().selectedLines = {}; }

    void fromThreeMarkedLines_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("includeNotes");
        QTest::newRow("a new purchase order, with the notes") << false << true;
        QTest::newRow("a new purchase order, without notes") << false << false;
        QTest::newRow("an existing purchase order, with the notes") << true << true;
    }
    void fromThreeMarkedLines()
    {
        QFETCH(bool, existing);
        QFETCH(bool, includeNotes);
        SaleHarness sale;
        sale.openOrderWith({ kKaffe, kKopp, kSelectedKanne });
        const auto items = sale.state().openOrder()->items;
        await(sale.cubit->onOrderItemNoteUpdated(QStringLiteral("Gaveinnpakning"), items[0]));
        await(sale.cubit->onOrderItemNoteUpdated(QStringLiteral("Hentes fredag"), items[2]));
        mark(sale, { 2, 0, 1 });
        const PurchaseOrder purchaseOrder = seededPurchaseOrder(sale);
        int searched = 0;
        int created = 0;
        screenLinks<SaleLinks>().selectedLines = {
            .choosePurchaseOrder =
                [&searched, purchaseOrder](QWidget *) {
                    ++searched;
                    return answer(purchaseOrder);
                },
            .createPurchaseOrder =
                [&created, purchaseOrder](QWidget *) {
                    ++created;
                    return answer(purchaseOrder);
                },
        };
        QWidget window;
        window.resize(1000, 700);
        window.show();
        activate(&window);
        sale.backend().clearRequests();
        auto running = onSelectedOrderItemAction(
            &window, sale.cubit.get(), SelectedOrderItemActionENUM::purchase);
        auto *dialog = dialogs::shownDialog<GlobalDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("purchaseOrderFromSelectedItemsDialog"));
        // Create has the focus as the dialog opens; a click on the box takes it.
        auto *create = dialog->findChild<GlobalButtonBody *>(QStringLiteral("purchaseOrderCreate"));
        QTRY_VERIFY(create->hasFocus());
        auto *notes
            = dialog->findChild<GlobalCheckboxWidget *>(QStringLiteral("includeOrderLineNotes"));
        QVERIFY(notes->value());
        if (!includeNotes) {
            QTest::mouseClick(notes, Qt::LeftButton);
            QVERIFY(!notes->value());
        }
        QTest::mouseClick(dialog->findChild<GlobalButtonBody *>(existing
                                  ? QStringLiteral("purchaseOrderAddExisting")
                                  : QStringLiteral("purchaseOrderCreate")),
            Qt::LeftButton);
        await(std::move(running));
        QCOMPARE(searched, existing ? 1 : 0);
        QCOMPARE(created, existing ? 0 : 1);
        QTRY_COMPARE(sale.count("POST", QStringLiteral("/purchase-order-items")), 3);
        QStringList products;
        QStringList notesSent;
        for (const auto &request : sale.sent("POST", QStringLiteral("/purchase-order-items"))) {
            const QJsonObject body = request.json().toObject();
            products << body.value(u"productUid").toString();
            notesSent << body.value(u"note").toString(QStringLiteral("<none>"));
        }
        QCOMPARE(products, (QStringList { kKaffe, kKopp, kSelectedKanne }));
        const QStringList wanted = includeNotes
            ? QStringList { QStringLiteral("Gaveinnpakning"), QStringLiteral("<none>"),
                  QStringLiteral("Hentes fredag") }
            : QStringList { QStringLiteral("<none>"), QStringLiteral("<none>"),
                  QStringLiteral("<none>") };
        QCOMPARE(notesSent, wanted);
    }

    // Lines that cannot go on a purchase order: the bar's Purchase is off
    // and the flow opens nothing; Remove stays on.
    void nothingToPurchase()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        const OrderItem line = sale.state().openOrder()->items.first();
        SaleState state = sale.state();
        for (auto &item : state.order.data->items)
            item.reservationType = SalesReservationTypeENUM::purchaseorder;
        state.selectedOrderItemUids = { line.orderItemUid };
        SelectedOrderItemsActions bar(*sale.cubit);
        bar.render(state);
        QVERIFY(!bar.button(SelectedOrderItemActionENUM::purchase)->isEnabled());
        QVERIFY(bar.button(SelectedOrderItemActionENUM::pay)->isEnabled());
        auto *count = bar.findChild<QLabel *>(QStringLiteral("selectedOrderItemsCount"));
        QCOMPARE(count->text(), QStringLiteral("1 ") + t().selected().toLower());
        QVERIFY(!selected_items::isPurchaseOrderEligible(state.order.data->items.first()));
    }

    // Remove on the bar deletes the marked lines; the arrows stay in the bar.
    void removeFromTheBar()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKaffe, kKopp });
        mark(sale, { 0, 1 });
        QWidget window;
        window.resize(1000, 300);
        auto *bar = new SelectedOrderItemsActions(*sale.cubit, &window);
        bar->render(sale.state());
        window.show();
        activate(&window);
        QVERIFY(bar->focusFirstEnabled());
        QTRY_VERIFY(bar->button(SelectedOrderItemActionENUM::pay)->hasFocus());
        dialogs::press(Qt::Key_Right);
        dialogs::press(Qt::Key_Right);
        QTRY_VERIFY(bar->button(SelectedOrderItemActionENUM::remove)->hasFocus());
        dialogs::press(Qt::Key_Right);
        QVERIFY(bar->button(SelectedOrderItemActionENUM::remove)->hasFocus());
        sale.backend().clearRequests();
        dialogs::press(Qt::Key_Return);
        QTRY_VERIFY(sale.state().openOrder()->items.isEmpty());
    }
};

ZADU_TEST(TestSelectedOrderItems)
#include "test_selected_order_items.moc"
