// A sale line reserved on incoming goods from the keyboard sale, end to
// end against the demo tenant: activator+O on the focused line, the
// customer question left unanswered, the existing-order choice, the open
// purchase-order line picked with Enter, and the reservation reaching the
// backend with that line.

#include "../sale/sale_test_support.h"
#include "features/sale/sale_links.h"
#include "test_registry.h"

#include "data/models/purchasing/purchase_order_request_model.h"
#include "features/receiving/reservations/purchase_order_reservation_type_dialogs.h"
#include "features/sale/keyboard/open_sale_dialog.h"
#include "features/sale/keyboard/open_sale_view.h"
#include "features/sale/keyboard/order_table_rows_widget.h"
#include "features/sale/purchase_order_reservation.h"
#include "l10n/localizations.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/global_list_tile_widget.h"

#include <QApplication>
#include <QJsonObject>

#include <algorithm>

using namespace testing;

namespace {

QCoro::Task<std::optional<PurchaseOrderSelectionResult>> chooseOnPurchaseOrder(
    QWidget *context, OrderItem item, QString storeUid, PurchaseRepository *purchases)
{
    co_return co_await SelectPurchaseOrderReservationTypeDialog::open(
        context, std::move(item), std::move(storeUid), *purchases);
}

} // namespace

class TestSaleLineReservation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    void cleanup() { screenLinks<SaleLinks>().reserveFromPurchaseOrder = {}; }

    void activatorOReservesTheLineOnTheChosenPurchaseOrderLine()
    {
        SaleHarness sale;
        PurchaseRepository *purchases = &sale.repos.purchases;
        screenLinks<SaleLinks>().reserveFromPurchaseOrder = [purchases](QWidget *context,
                                                                OrderItem item, QString storeUid) {
            return chooseOnPurchaseOrder(context, std::move(item), std::move(storeUid), purchases);
        };
        // Only an order sent to its supplier takes reservations.
        PurchaseOrderUpdate sent;
        sent.status = PurchaseOrderStatusENUM::sentToSupplier;
        await(purchases->updatePurchaseOrder(QStringLiteral("demo-po-1"), sent,
            QString::fromLatin1(standin::kDemoStore), QString::fromLatin1(standin::kDemoTenant)));
        // A line reserved from the store's stock, as a scanned product in
        // stock is: only a line that holds goods is moved to a purchase order.
        sale.openOrderWith({});
        StoreProduct coffee;
        coffee.productUid = kKaffe;
        await(sale.cubit->onProductAdded(coffee, {}, 1, std::nullopt, false, true));
        const OrderItem line = sale.state().openOrder()->items.first();

        QWidget window;
        window.resize(1400, 800);
        window.show();
        activate(&window);
        auto showing = OpenSaleDialog::open(&window, sale.cubit.get());
        const QPointer<OpenSaleDialog> dialog(dialogs::shownDialog<OpenSaleDialog>());
        QVERIFY(dialog);
        activate(dialog);
        dialog->view()->rows()->rows().at(0)->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(dialog->view()->rows()->focusedLine());
        sale.backend().clearRequests();

        dialogs::press(Qt::Key_O, Qt::ControlModifier);
        // The new order has no customer: the question is left without one.
        QVERIFY(!sale.state().openOrder()->hasCustomer());
        auto *question = dialogs::shownDialog<GlobalConfirmDialog>();
        QVERIFY(question);
        dialogs::press(Qt::Key_Escape);

        // The type dialog, its purchase-order lines read once: the existing
        // order's tile, then demo-po-1's coffee line.
        QTRY_VERIFY(QApplication::activeModalWidget()
            && QApplication::activeModalWidget()->findChild<GlobalListTileWidget *>(
                QStringLiteral("purchaseOrderExistingTile")));
        QWidget *type = QApplication::activeModalWidget();
        auto *existing
            = type->findChild<GlobalListTileWidget *>(QStringLiteral("purchaseOrderExistingTile"));
        QTRY_VERIFY(existing->isEnabled() && existing->hasFocus());
        QTest::keyClick(existing, Qt::Key_Return);
        QTRY_VERIFY(QApplication::activeModalWidget()
            && QApplication::activeModalWidget()->objectName() == u"purchaseOrderSelectionDialog");
        QTRY_VERIFY(QApplication::focusWidget()
            && !QApplication::focusWidget()->property("purchaseOrderItemUid").toString().isEmpty());
        const QString chosen
            = QApplication::focusWidget()->property("purchaseOrderItemUid").toString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        QTRY_COMPARE(sale.state().openOrder()->items.first().reservationType,
            SalesReservationTypeENUM::purchaseorder);
        const auto updates = sale.sent("PUT", QStringLiteral("/items/") + line.orderItemUid);
        QCOMPARE(updates.size(), 1);
        QCOMPARE(
            updates.first().json().toObject().value(u"purchaseOrderItemUid").toString(), chosen);
        const PurchaseOrder po = await(sale.repos.purchases.getPurchaseOrder(
            QStringLiteral("demo-po-1"), QString::fromLatin1(standin::kDemoStore),
            QString::fromLatin1(standin::kDemoTenant)));
        QVERIFY(std::any_of(
            po.items.cbegin(), po.items.cend(), [&chosen](const PurchaseOrderItem &item) {
                return item.purchaseOrderItemUid == chosen;
            }));
        if (dialog)
            dialog->closeWithoutResult();
    }
};

ZADU_TEST(TestSaleLineReservation)
#include "test_sale_line_reservation.moc"
