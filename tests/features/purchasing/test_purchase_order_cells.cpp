// The small cells of the purchase order: the chips of the product search's
// rows (whole units on order, purchase not allowed) and the receipt-history
// cell of a line, pressable only with receipts, opening the history of its
// own line with real keys.

#include "data/models/products/store_product_model.h"
#include "data/support/flows/start_flow.h"
#include "features/purchasing/purchase_order_open/purchase_order_add_product_button.h"
#include "features/purchasing/purchase_order_open/purchase_order_dialog.h"
#include "features/purchasing/purchase_order_open/purchase_order_items_table.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/purchasing/purchasing_links.h"
#include "purchasing_test_support.h"
#include "test_registry.h"
#include "ui/tables/global_table.h"
#include "wait_until.h"

#include <memory>

using namespace testing;

namespace {

PurchaseOrderItem lineOf(const QString &productUid, qint64 quantityOrdered)
{
    PurchaseOrderItem item;
    item.purchaseOrderItemUid = productUid + QString::number(quantityOrdered);
    item.productUid = productUid;
    item.quantityOrdered = quantityOrdered;
    return item;
}

QStringList chipNames(const QList<QWidget *> &chips)
{
    QStringList out;
    for (QWidget *chip : chips) {
        out << chip->accessibleName();
        delete chip;
    }
    return out;
}

} // namespace

class TestPurchaseOrderCells : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PurchasingHarness> h;

    PurchaseOrderDialog *open(const QString &uid)
    {
        auto *dialog = PurchaseOrderDialog::build(
            h->window.get(), h->repositories(), uid, DemoTenant::store());
        startFlow(h->window.get(), shown(dialog));
        [&] { QTRY_VERIFY(dialog->isVisible()); }();
        [&] { QTRY_VERIFY(dialog->cubit()->state().purchaseOrder.isComplete()); }();
        [&] { QTRY_VERIFY(dialog->table()); }();
        QApplication::setActiveWindow(dialog);
        return dialog;
    }
    static QCoro::Task<> shown(PurchaseOrderDialog *dialog)
    {
        auto end = GlobalDialog::awaitResult<PurchaseOrderDialogResult>(dialog);
        co_await std::move(end);
    }
    static PurchaseOrderHistoryCellWidget *historyOf(
        PurchaseOrderDialog *dialog, const QString &name)
    {
        for (auto *cell : dialog->findChildren<PurchaseOrderHistoryCellWidget *>())
            if (cell->accessibleName() == QStringLiteral("History ") + name)
                return cell;
        return nullptr;
    }

private Q_SLOTS:
    void init() { h = std::make_unique<PurchasingHarness>(); }
    void cleanup()
    {
        screenLinks<PurchasingLinks>().openReceivementHistory = {};
        h.reset();
    }

    void theSearchRowsChips_data()
    {
        QTest::addColumn<QList<qint64>>("onOrder"); // the product's lines, hundredths
        QTest::addColumn<bool>("allowPurchase");
        QTest::addColumn<QStringList>("chips");
        QTest::newRow("not on the order") << QList<qint64> {} << true << QStringList {};
        QTest::newRow("less than a unit shows nothing")
            << QList<qint64> { 99 } << true << QStringList {};
        QTest::newRow("one and a half units read as one")
            << QList<qint64> { 150 } << true << QStringList { "1x on order" };
        QTest::newRow("two lines add up")
            << QList<qint64> { 100, 200 } << true << QStringList { "3x on order" };
        QTest::newRow("not to be purchased")
            << QList<qint64> {} << false << QStringList { "Purchase not allowed" };
        QTest::newRow("on order and no longer to be purchased")
            << QList<qint64> { 500 } << false
            << QStringList { "5x on order", "Purchase not allowed" };
    }
    void theSearchRowsChips()
    {
        QFETCH(QList<qint64>, onOrder);
        QFETCH(bool, allowPurchase);
        QFETCH(QStringList, chips);
        PurchaseOrder order;
        order.items << lineOf(QStringLiteral("other-product"), 900);
        for (qint64 quantity : onOrder)
            order.items << lineOf(QStringLiteral("the-product"), quantity);
        StoreProduct product;
        product.productUid = QStringLiteral("the-product");
        product.allowPurchase = allowPurchase;
        QCOMPARE(chipNames(purchaseOrderProductChips(order, product)), chips);
    }

    void theHistoryCellOpensItsLinesReceiptsOnly()
    {
        auto opened = std::make_shared<QStringList>();
        screenLinks<PurchasingLinks>().openReceivementHistory
            = [opened](QWidget *, const PurchaseOrder &,
                  const PurchaseOrderItem &item) -> QCoro::Task<> {
            *opened << item.productName;
            co_return;
        };
        auto *dialog = open(QStringLiteral("demo-po-partial"));
        auto *received = historyOf(dialog, QStringLiteral("Desk lamp"));
        auto *nothing = historyOf(dialog, QStringLiteral("Desk mat"));
        QVERIFY(received && nothing);
        QCOMPARE(received->receiptCount(), 1);
        QCOMPARE(nothing->receiptCount(), 0);
        QVERIFY(received->isPressable());
        QCOMPARE(received->focusPolicy(), Qt::StrongFocus);
        QVERIFY(!nothing->isPressable());
        QCOMPARE(nothing->focusPolicy(), Qt::NoFocus);

        received->setFocus();
        QTest::keyClick(received, Qt::Key_Return);
        QTRY_COMPARE(*opened, QStringList { QStringLiteral("Desk lamp") });
        QTest::keyClick(nothing, Qt::Key_Return);
        QTest::mouseClick(nothing, Qt::LeftButton);
        QVERIFY(waitForQueuedWork());
        QCOMPARE(opened->size(), 1);
    }
};

ZADU_TEST(TestPurchaseOrderCells)
#include "test_purchase_order_cells.moc"
