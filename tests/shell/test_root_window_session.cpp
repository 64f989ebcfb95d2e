// The registry's slots outlive the root window (a dialog left behind, a
// timer, anything that keeps a slot): they read the root's session while
// the window is up, and nothing once it went with its state holders.

#include "features/orders/order_links.h"
#include "features/sale/sale_links.h"
#include "features/till/till_links.h"
#include "signed_in_root.h"
#include "test_registry.h"

#include <QTest>

#include <functional>
#include <memory>

using namespace testing;

class TestRootWindowSession : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        root = std::make_unique<SignedInRoot>();
        root->storeLinkToTheStandIn(sandbox);
        root->start(sandbox);
        root->signIn();
        // The frame makes the sale and the till at its first sign-in.
        QTRY_VERIFY(root->window->session().sale && root->window->session().till);
    }
    void cleanup() { root.reset(); }

    void aSlotReadsTheSessionOnlyWhileTheRootWindowLives_data()
    {
        QTest::addColumn<QString>("slot");
        for (const char *slot : { "OrderLinks.sale", "OrderLinks.repositories", "TillLinks.till" })
            QTest::newRow(slot) << QString::fromLatin1(slot);
    }
    void aSlotReadsTheSessionOnlyWhileTheRootWindowLives()
    {
        QFETCH(QString, slot);
        const std::function<bool()> findsTheSession = sessionReader(slot);
        QVERIFY(findsTheSession);
        QVERIFY(findsTheSession());
        root->window.reset();
        QVERIFY(!findsTheSession());
    }

    // Asked for from a window the root left behind, a screen of the sale
    // opens nothing and answers at once.
    void aScreenAskedForAfterTheRootWindowWentOpensNothing_data()
    {
        QTest::addColumn<int>("neighbour");
        for (const SaleNeighbour each : { SaleNeighbour::payment, SaleNeighbour::prePayment,
                 SaleNeighbour::more, SaleNeighbour::returnExchange, SaleNeighbour::discount,
                 SaleNeighbour::orderCustomer, SaleNeighbour::createOffer,
                 SaleNeighbour::deliveries, SaleNeighbour::orderSearchParked })
            QTest::addRow("%d %s", int(each), qPrintable(saleNeighbourTitle(each))) << int(each);
    }
    void aScreenAskedForAfterTheRootWindowWentOpensNothing()
    {
        QFETCH(int, neighbour);
        root->window.reset();
        QWidget leftBehind;
        leftBehind.show();
        const auto open = screenLinks<SaleLinks>().neighbour(SaleNeighbour(neighbour));
        QVERIFY(open);
        QCoro::Task<bool> opening = open(&leftBehind);
        QVERIFY(opening.isReady());
        QCOMPARE(await(std::move(opening)), false);
    }

private:
    // Whether the slot named finds a part of the session.
    static std::function<bool()> sessionReader(const QString &slot)
    {
        if (slot == u"OrderLinks.sale")
            return [] { return screenLinks<OrderLinks>().sale() != nullptr; };
        if (slot == u"OrderLinks.repositories")
            return [] { return screenLinks<OrderLinks>().repositories().warehouses != nullptr; };
        if (slot == u"TillLinks.till")
            return [] { return screenLinks<TillLinks>().till() != nullptr; };
        return {};
    }

    StorageSandbox sandbox;
    std::unique_ptr<SignedInRoot> root;
};

ZADU_TEST(TestRootWindowSession)
#include "test_root_window_session.moc"
