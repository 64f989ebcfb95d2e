// The purchasing installer points the stock history's internal order and the order
// dialog's label printing at their screens.

#include "features/purchasing/purchasing_links.h"
#include "features/reports/report_links.h"
#include "shell/app_session.h"
#include "shell/purchasing/internal_purchase_order_screens.h"
#include "shell/purchasing/purchasing_screens.h"
#include "shell/startup/screen_registry.h"
#include "test_registry.h"

#include <QTest>

// Empties two shared link slots, runs the purchasing installer with a default session handle and
// checks that both slots hold a callable again. The openers themselves are not called, so the
// screens behind them stay untested here.
class TestInternalPurchaseOrderScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startUpInstallsTheOpeners()
    {
        // Links left by an earlier installation would let the checks below pass, so both start
        // empty.
        screenLinks<ReportLinks>().openInternalPurchaseOrder = {};
        screenLinks<PurchasingLinks>().printInternalOrderLabels = {};
        installPurchasingScreens(AppSessionHandle());
        QVERIFY(bool(screenLinks<ReportLinks>().openInternalPurchaseOrder));
        QVERIFY(bool(screenLinks<PurchasingLinks>().printInternalOrderLabels));
        clearScreenRegistry();
    }
};

ZADU_TEST(TestInternalPurchaseOrderScreens)
#include "test_internal_purchase_order_screens.moc"
