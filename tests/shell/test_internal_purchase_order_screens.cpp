// Start-up points the stock history's internal order and the order
// dialog's label printing at their screens.

#include "features/purchasing/internal_purchase_orders/internal_purchase_order_openers.h"
#include "features/reports/warehouse_history_openers.h"
#include "shell/purchasing/internal_purchase_order_screens.h"
#include "shell/startup/sale_neighbour_screens.h"
#include "test_registry.h"

#include <QTest>

class TestInternalPurchaseOrderScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startUpInstallsTheOpeners()
    {
        warehouseHistoryDocumentOpeners().openInternalPurchaseOrder = {};
        internalPurchaseOrderOpeners().printLabels = {};
        installSaleNeighbourScreens();
        QVERIFY(bool(warehouseHistoryDocumentOpeners().openInternalPurchaseOrder));
        QVERIFY(bool(internalPurchaseOrderOpeners().printLabels));
        removeSaleNeighbourScreens();
    }
};

ZADU_TEST(TestInternalPurchaseOrderScreens)
#include "test_internal_purchase_order_screens.moc"
