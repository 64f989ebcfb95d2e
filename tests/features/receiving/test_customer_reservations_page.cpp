// The customer reservations page's actions against the demo tenant: the
// order-line actions do nothing without ticked lines, the product create
// opens the creation even with nothing ticked, and leaving the creation
// keeps the list, its page and its ticks.

#include "../purchasing/purchasing_test_support.h"
#include "features/purchasing/create_purchase_order/create_purchase_order_dialog.h"
#include "features/receiving/purchase_requests/customer_reservations_page.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"

#include <QApplication>

using namespace testing;

class TestCustomerReservationsPage : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PurchasingHarness> h;
    QPointer<PurchaseReceivementCustomerReservationsPage> page;

    template <class C> void waitLoaded(C *cubit)
    {
        QVERIFY(cubit);
        QTRY_VERIFY(cubit->state().status == PaginatedSearchStatus::success);
    }
    int requestListReads() const
    {
        int n = 0;
        for (const auto &r : h->demo.backend().requests())
            if (r.path.contains(QStringLiteral("/purchase-orders/requests")))
                ++n;
        return n;
    }

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<PurchasingHarness>();
        page = new PurchaseReceivementCustomerReservationsPage(h->repositories(), h->window.get());
        page->resize(1380, 880);
        page->show();
    }
    void cleanup()
    {
        delete page.data();
        h.reset();
    }

    void theOrderLineActionsNeedTickedLines_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("create") << false;
        QTest::newRow("add to an existing one") << true;
    }
    void theOrderLineActionsNeedTickedLines()
    {
        QFETCH(bool, existing);
        page->view()->onListModeChanged(PurchaseRequestsListMode::order);
        auto *cubit = page->view()->orderCubit();
        waitLoaded(cubit);
        h->demo.backend().clearRequests();
        const QPointer<PurchaseRequestsByOrderInfinitePaginationCubit> guarded(cubit);
        auto run = existing ? onAddSelectedOrderLinesToExistingPurchaseOrder(page, guarded)
                            : onCreatePurchaseOrderFromSelectedOrderLines(page, guarded);
        QVERIFY(waitForSentRequests(h->demo.backend()));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // The list's own reads may still come in; the action asks nothing.
        for (const auto &request : h->demo.backend().requests())
            QVERIFY2(request.method == "GET" && request.path.contains(u"purchase-requests"),
                qPrintable(request.method + u' ' + request.path));
        Q_UNUSED(run);
    }

    // Nothing ticked: the creation still opens; Esc leaves it and the list
    // is not read again, its ticks kept.
    void leavingTheCreationKeepsTheList()
    {
        auto *cubit = page->view()->productCubit();
        waitLoaded(cubit);
        auto run = onCreatePurchaseFromProducts(page, QPointer(cubit));
        auto *creation = dialogs::shownDialog<CreatePurchaseOrderDialog>();
        QVERIFY(creation);
        cubit->onItemSelectionToggled(cubit->state().result.items.first());
        const int reads = requestListReads();
        creation->closeWithoutResult();
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(waitForSentRequests(h->demo.backend()));
        QCOMPARE(requestListReads(), reads);
        QCOMPARE(cubit->state().selectedItems.size(), 1);
        Q_UNUSED(run);
    }
};

ZADU_TEST(TestCustomerReservationsPage)
#include "test_customer_reservations_page.moc"
