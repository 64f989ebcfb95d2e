// The RMA order's product search against the demo tenant: rows of products
// the order already requests carry their whole units "on order", and the
// only-from-supplier switch sets and clears the search's supplier filter.

#include "features/products/search/store_product_search_cubit.h"
#include "features/products/search/store_product_search_view.h"
#include "features/service/rma/rma_order_add_product.h"
#include "features/service/rma/rma_order_open_cubit.h"
#include "features/service/rma/rma_order_open_dialog.h"
#include "l10n/localizations.h"
#include "painted_list.h"
#include "rma_test_support.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/touch/global_touch_switch_widget.h"

#include <QAbstractButton>
#include <QApplication>

using namespace testing;

namespace {

// The coroutine frame owns screens and uid, as both come in by value, so they outlive the
// suspension while the dialog is open. The result is true however the dialog was closed; the test
// looks at the done flag alone.
QCoro::Task<std::optional<bool>> runOrder(QWidget *context, RmaScreens screens, QString uid)
{
    co_await RmaOrderOpenDialog::open(context, std::move(screens), std::move(uid));
    co_return true;
}

// Both pointers are guarded, because the window and the order's cubit can go away while this
// coroutine is suspended.
QCoro::Task<std::optional<bool>> runSearch(
    QPointer<QWidget> context, QPointer<RMAOrderOpenCubit> order)
{
    co_await openRMAOrderProductSearch(context, order);
    co_return true;
}

} // namespace

class TestRmaProductSearch : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RmaHarness> h;

private Q_SLOTS:
    // Qt Test runs init before a test function and cleanup after it, so the order line added below
    // starts from a new harness.
    void init() { h = std::make_unique<RmaHarness>(); }
    void cleanup() { h.reset(); }

    void rowsMarkWhatIsOnOrderAndTheSwitchFiltersBySupplier()
    {
        // Three of a product the search lists on its first page.
        RMAOrderItemCreate line;
        // Quantities are in hundredths: 300 is three whole units, which the loop below turns back
        // into 3 with a division by 100.
        line.requestedQuantity = 300;
        line.requestedUnitPrice = 1000;
        line.productUid = QStringLiteral("demo-paste-a");
        // Awaited before the dialog opens, so that the order the dialog reads already holds the
        // new line.
        await(h->rmaOrders.createRMAOrderItem(
            line, QString::fromLatin1(standin::kDemoRmaNew), DemoTenant::tenant()));
        // The flow runs on beside the test; its handle is kept to wait for its end at the bottom.
        auto order = dialogs::start(
            runOrder(h->window.get(), h->rma(), QString::fromLatin1(standin::kDemoRmaNew)));
        const QPointer<RmaOrderOpenDialog> rmaDialog(dialogs::shownDialog<RmaOrderOpenDialog>());
        QVERIFY(rmaDialog);
        QTRY_VERIFY(rmaDialog->cubit()->state().data.isComplete());
        const QPointer<RMAOrderOpenCubit> cubit(rmaDialog->cubit());
        // A copy taken after the load has finished. The expected chip texts and the supplier are
        // worked out from it, not from the live state.
        const RMAOrder rma = cubit->state().rmaOrder();

        auto search = dialogs::start(runSearch(rmaDialog.data(), cubit));
        // The order dialog can be the active modal widget too, so the wait also asks for the
        // search view inside it.
        QTRY_VERIFY(QApplication::activeModalWidget()
            && QApplication::activeModalWidget()->findChild<StoreProductSearchView *>());
        QWidget *searchDialog = QApplication::activeModalWidget();
        auto *view = searchDialog->findChild<StoreProductSearchView *>();
        QTRY_VERIFY(view->cubit()->state().status == PaginatedSearchStatus::success);

        // Every row's chip names the order's requested whole units of its
        // product, and some rows are of products the order requests.
        PagedRowsView *list = nullptr;
        // The assignment sits inside the condition because QTRY_VERIFY evaluates it again on each
        // poll, so a list that appears late is still found. The null check comes first and guards
        // the row count.
        QTRY_VERIFY((list = painted::listIn(searchDialog)) && painted::rowCount(list) > 0);
        bool pasteMarked = false;
        for (int row = 0; row < painted::rowCount(list); ++row) {
            auto *chip
                = list->rowWidget(row)->findChild<QWidget *>(QStringLiteral("rmaOnOrderChip"));
            QVERIFY(chip);
            const QString uid = chip->property("productUid").toString();
            // Integer division drops a part unit: 300 gives 3, and 250 would give 2.
            const qint64 units = rma.getQuantityRequestedOfItem(uid) / 100;
            // A product that is not in the order expects an empty name, not "0x". With three
            // requested the text is "3x " and the lowercased wording.
            const QString expected = rma.getItem(uid)
                ? QString::number(units) + QStringLiteral("x ") + t().onOrder().toLower()
                : QString();
            QCOMPARE(chip->accessibleName(), expected);
            // Without this flag the loop would also pass if all rows were unmarked.
            pasteMarked = pasteMarked || (uid == u"demo-paste-a" && !expected.isEmpty());
        }
        // The line added above is among them, whatever else of the order's
        // goods the first page lists.
        QVERIFY(pasteMarked);

        auto *toggle = searchDialog->findChild<GlobalTouchSwitchWidget *>(
            QStringLiteral("rmaOnlyFromSupplier"));
        QVERIFY(toggle);
        QVERIFY(!toggle->value());
        QTest::mouseClick(toggle->toggle(), Qt::LeftButton);
        // value_or turns an unset filter into an empty string, so that the two sides can be
        // compared as plain strings.
        QTRY_COMPARE(view->cubit()->state().filter.supplierUid.value.value.value_or(QString()),
            rma.supplierUid);
        QTRY_VERIFY(toggle->value()
            || searchDialog
                   ->findChild<GlobalTouchSwitchWidget *>(QStringLiteral("rmaOnlyFromSupplier"))
                   ->value());
        // Looked up again, so that the second click goes to the switch that is in the dialog now.
        toggle = searchDialog->findChild<GlobalTouchSwitchWidget *>(
            QStringLiteral("rmaOnlyFromSupplier"));
        QTest::mouseClick(toggle->toggle(), Qt::LeftButton);
        // Switching off has to leave the filter without a value; an empty string in it would fail
        // here.
        QTRY_VERIFY(!view->cubit()->state().filter.supplierUid.value.value.has_value());

        // The search lies on top of the order dialog, so it is closed first and its flow is waited
        // for before the one below it.
        if (auto *dialog = qobject_cast<GlobalDialog *>(searchDialog))
            dialog->closeWithoutResult();
        QTRY_VERIFY(search->done);
        if (rmaDialog)
            rmaDialog->closeWithoutResult();
        // Both flows have ended before cleanup destroys the harness whose repositories and window
        // they use.
        QTRY_VERIFY(order->done);
    }
};

ZADU_TEST(TestRmaProductSearch)
#include "test_rma_product_search.moc"
