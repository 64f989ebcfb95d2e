// The sale's reactions held back where reacting to every state would stack
// dialogs: one payment dialog per settlement that runs, one remaining-lines
// prompt at a time; and when the payment methods are read again.

#include "sale_test_support.h"
#include "test_registry.h"

#include "features/sale/sale_cubit_listener.h"
#include "features/sale/sale_links.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dialogs/global_confirm_dialog.h"

#include <QApplication>
#include <QCoroTimer>

using namespace testing;

namespace {

// The sale state holder whose states a test sets outright.
class StagedSaleCubit final : public SaleCubit {
public:
    using SaleCubit::SaleCubit;
    void stage(SaleStateChange change) { emitState(state().copyWith(std::move(change))); }
};

struct StagedSale {
    DemoTenant demo;
    SaleRepositories repos { demo.api() };
    FakeOrderPdfPrinter printer;
    StagedSaleCubit cubit { repos.products, repos.orders, repos.purchases, repos.receipts,
        repos.customers, repos.deliveries, repos.handlings, repos.orderHandlings, printer };
};

Order orderSettling(const QString &uid, qint64 grandTotal = 10000)
{
    Order order;
    order.orderUid = uid;
    order.orderNumber = QStringLiteral("77");
    order.type = OrderTypeENUM::order;
    order.settleState = OrderSettleStateENUM::inProgress;
    order.orderTotals.grandTotal = grandTotal;
    return order;
}

// The payment neighbour, held open until the test lets it go.
struct HeldPayment {
    int opened = 0;
    bool release = false;
    HeldPayment()
    {
        screenLinks<SaleLinks>().neighbour(SaleNeighbour::payment)
            = [this](QWidget *) { return hold(this); };
    }
    ~HeldPayment() { screenLinks<SaleLinks>().neighbour(SaleNeighbour::payment) = {}; }
    static QCoro::Task<bool> hold(HeldPayment *self)
    {
        ++self->opened;
        while (!self->release)
            co_await QCoro::sleepFor(std::chrono::milliseconds(10));
        self->release = false;
        co_return false;
    }
};

} // namespace

class TestSaleCubitListener : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    // A settlement that stays in progress opens the payment once, however
    // many states follow; never a second one while it is open; again only
    // after it closed and a fresh load still shows the settlement running.
    void paymentOpensOncePerSettlement()
    {
        StagedSale sale;
        HeldPayment payment;
        QWidget screen;
        screen.show();
        SaleCubitListener listener(sale.cubit, &screen, {});
        sale.cubit.stage({ .order = AsyncData<Order>::complete(orderSettling("o1")) });
        QTRY_COMPARE(payment.opened, 1);
        for (int i = 0; i < 5; ++i)
            sale.cubit.stage({ .returnMode = i % 2 == 0 });
        QVERIFY(waitForQueuedWork());
        QCOMPARE(payment.opened, 1);
        QVERIFY(listener.isPaymentDialogOpen());
        // A fresh load while it is open does not stack a second one.
        Order again = orderSettling("o1");
        again.orderNumber = QStringLiteral("78");
        sale.cubit.stage({ .order = AsyncData<Order>::complete(again) });
        QVERIFY(waitForQueuedWork());
        QCOMPARE(payment.opened, 1);
        payment.release = true;
        QTRY_VERIFY(!listener.isPaymentDialogOpen());
        // Closed; states repeating the same order open nothing.
        sale.cubit.stage({ .returnMode = false });
        sale.cubit.stage({ .returnMode = true });
        QVERIFY(waitForQueuedWork());
        QCOMPARE(payment.opened, 1);
        // A fresh load still settling opens it again.
        Order fresh = orderSettling("o1");
        fresh.orderNumber = QStringLiteral("79");
        sale.cubit.stage({ .order = AsyncData<Order>::complete(fresh) });
        QTRY_COMPARE(payment.opened, 2);
        payment.release = true;
        QTRY_VERIFY(!listener.isPaymentDialogOpen());
    }

    // Line updates that each ask for the remaining-lines prompt (as the
    // batch's own updates do) open one prompt, not one inside another.
    void oneRemainingLinesPrompt()
    {
        StagedSale sale;
        QWidget screen;
        screen.resize(800, 600);
        screen.show();
        SaleCubitListener listener(sale.cubit, &screen, {});
        Order order;
        order.orderUid = QStringLiteral("o2");
        OrderItem waiting;
        waiting.orderItemUid = QStringLiteral("i1");
        waiting.productType = ProductTypeENUM::stock;
        waiting.quantityReserved = 100;
        order.items = { waiting };
        sale.cubit.stage({ .order = AsyncData<Order>::complete(order) });
        QVERIFY(!sale.cubit.state().deliverableItemsNotRequestedPurchaseOrder().isEmpty());
        const auto requested
            = AsyncState<OrderLineUpdateResultData>::complete(OrderLineUpdateResultData {
                .orderItem = waiting, .reservationChangedToRequestPurchaseOrder = true });
        for (int i = 0; i < 3; ++i) {
            sale.cubit.stage({ .orderItemUpdateState = requested });
            sale.cubit.stage({ .returnMode = i % 2 == 0 });
        }
        QTRY_VERIFY(listener.isRemainingLinesPromptOpen());
        QCOMPARE(screen.findChildren<GlobalConfirmDialog *>().size(), 1);
        // While the batch runs, its own updates ask nothing.
        auto *prompt = screen.findChildren<GlobalConfirmDialog *>().first();
        prompt->closeWithoutResult();
        QTRY_VERIFY(!listener.isRemainingLinesPromptOpen());
        sale.cubit.stage({ .batchUpdateReservationTypeOnItemsToRequestPurchaseState
            = AsyncState<>::inProgress() });
        sale.cubit.stage({ .orderItemUpdateState = requested,
            .batchUpdateReservationTypeOnItemsToRequestPurchaseState
            = AsyncState<>::inProgress() });
        QVERIFY(waitForQueuedWork());
        QVERIFY(!listener.isRemainingLinesPromptOpen());
    }

    // The batch's end says every line was marked only when none was
    // refused; a refusal left on the line status keeps its own message.
    void theBatchsEndNamesARefusedLine_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("every line marked") << false;
        QTest::newRow("one line refused") << true;
    }
    void theBatchsEndNamesARefusedLine()
    {
        QFETCH(bool, refused);
        StagedSale sale;
        QWidget screen;
        screen.resize(800, 600);
        screen.show();
        GlobalBanner::init(&screen);
        SaleCubitListener listener(sale.cubit, &screen, {});
        sale.cubit.stage({ .batchUpdateReservationTypeOnItemsToRequestPurchaseState
            = AsyncState<>::inProgress() });
        SaleStateChange end { .batchUpdateReservationTypeOnItemsToRequestPurchaseState
            = AsyncState<>::complete() };
        if (refused)
            end.orderItemUpdateState
                = AsyncState<OrderLineUpdateResultData>::failed(QStringLiteral("Not allowed now"));
        sale.cubit.stage(std::move(end));
        QTRY_VERIFY(GlobalBanner::current());
        QCOMPARE(
            GlobalBanner::current()->type(), refused ? BannerType::error : BannerType::success);
        QCOMPARE(GlobalBanner::current()->message(),
            refused ? QStringLiteral("Not allowed now")
                    : t().saleProductsRegisteredToBeOrderedLaterSuccessBannerText());
        GlobalBanner::clearBanner();
    }

    void paymentMethods_data()
    {
        QTest::addColumn<qint64>("before"); // -1: no order before
        QTest::addColumn<qint64>("after");
        QTest::addColumn<bool>("needed");
        QTest::newRow("the first order") << qint64(-1) << qint64(500) << true;
        QTest::newRow("total stays positive") << qint64(500) << qint64(900) << false;
        QTest::newRow("total becomes positive") << qint64(0) << qint64(900) << true;
        QTest::newRow("total becomes negative") << qint64(100) << qint64(-100) << true;
        QTest::newRow("total stays zero, order changed") << qint64(0) << qint64(0) << true;
    }
    void paymentMethods()
    {
        QFETCH(qint64, before);
        QFETCH(qint64, after);
        QFETCH(bool, needed);
        SaleState previous;
        if (before != -1) {
            Order order = orderSettling("o3", before);
            order.orderNumber = QStringLiteral("1");
            previous.order = AsyncData<Order>::complete(order);
        }
        Order order = orderSettling("o3", after);
        order.orderNumber = QStringLiteral("2");
        SaleState current;
        current.order = AsyncData<Order>::complete(order);
        QCOMPARE(SaleCubitListener::paymentMethodsNeeded(previous, current), needed);
        QVERIFY(!SaleCubitListener::paymentMethodsNeeded(current, current));
    }
};

ZADU_TEST(TestSaleCubitListener)
#include "test_sale_cubit_listener.moc"
