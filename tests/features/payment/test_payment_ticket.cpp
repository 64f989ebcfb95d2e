// The ticket on the left of the payment dialog, drawn from an order at
// hand: the paid row of a refund, an unlinked payment without remaining and
// change, a cancelled payment struck through in red, foreign cash in whole
// units, an invoice's open balance unless invoices are sent by another
// system, and the change row in each language's word for change.

#include "features/payment/dialog/payment_dialog.h"
#include "l10n/localizations.h"
#include "manual_payment_timer.h"
#include "payment_test_support.h"
#include "test_registry.h"

#include <QLabel>
#include <QScopeGuard>
#include <QTest>

using namespace testing;

namespace {

// The red of a payment that did not go through, as the ticket's markup
// writes it (0xD5110F).
const QString kLossRed = QStringLiteral("rgba(213,17,15,");

// Builds one payment line for a ticket. Amounts are in hundredths, so 59800 is shown as "598", and
// a refund passes a negative amount. A state left out means a completed payment.
Settlement ticketSettlement(const QString &name, qint64 amount, SettlementCodeENUM code,
    SettlementStateENUM state = SettlementStateENUM::complete)
{
    // The counter lasts as long as the test process and is shared by all calls, so uids stay
    // distinct across test functions too. A test must not rely on a particular number.
    static int serial = 0;
    Settlement s;
    s.settlementUid = QStringLiteral("ticket-settlement-%1").arg(++serial);
    s.settlementName = name;
    s.amount = amount;
    s.settlementCode = code;
    s.state = state;
    // The status follows from the state: terminated gives cancelledByUser, any other state gives
    // captured. A test that needs another pair has to set the status on the returned settlement.
    s.status = state == SettlementStateENUM::terminated ? SettlementStatusENUM::cancelledByUser
                                                        : SettlementStatusENUM::captured;
    // The serial also sets the minute, so the first settlement is made at 10:01 and the second at
    // 10:02. The remainder keeps the minute valid for QTime; the sixtieth starts again at 10:00.
    s.createdAt = QDateTime(QDate(2027, 1, 12), QTime(10, serial % 60));
    return s;
}

// What a test varies about the ticket; with nothing given it is a plain order of 598,00 without
// payments. Designated initializers must name the fields in their declared order, so moving a
// field breaks callers.
struct TicketCase {
    qint64 total = 59800;
    QList<Settlement> settlements;
    OrderTypeENUM type = OrderTypeENUM::order;
    std::optional<Settlement> invoiceToPay = {};
};

// Works the totals out from the settlements, so the two cannot disagree. For the cancelled card of
// 20000 and the foreign cash of 14000 on a total of 59800, paid is 14000 and remaining is 45800.
PaymentData ticketData(const TicketCase &c)
{
    Order order;
    order.orderUid = QStringLiteral("ticket-order");
    order.storeUid = QString::fromLatin1(standin::kDemoStore);
    order.orderNumber = QStringLiteral("100231");
    order.type = c.type;
    order.orderState = OrderOrderStateENUM::open;
    order.orderTotals.grandTotal = c.total;
    qint64 paid = 0;
    // A settlement in another state stays on the order and can be drawn, but its amount must not
    // count as paid.
    for (const Settlement &s : c.settlements) {
        if (s.state == SettlementStateENUM::complete)
            paid += s.amount;
    }
    order.settlements = c.settlements;
    order.settlementTotals.totals = paid;
    // Remaining goes below zero when too much was paid: 60000 against 59800 leaves -200, which is
    // the case behind the change row test.
    order.settlementTotals.remaining = c.total - paid;
    order.settlementTotals.remainingRounded = c.total - paid;
    // Equality is tested before zero, so a refund of -59800 paid out with -59800 is complete, and
    // so is a total of zero without payments.
    order.settleState = paid == c.total ? OrderSettleStateENUM::complete
        : paid == 0                     ? OrderSettleStateENUM::notStarted
                                        : OrderSettleStateENUM::inProgress;
    PaymentDialogOptions options;
    if (c.invoiceToPay)
        options.settlement = c.invoiceToPay;
    // The method list is empty but present, so the data holds both an order and payment methods,
    // as it does after a session's load.
    return PaymentData(options).copyWith(
        { .order = order, .paymentMethods = OrderPaymentMethodListResponse {} });
}

// Reads the accessible name, which spares the tests the label's markup. A widget that was not
// found gives an empty string, so comparing it with an expected text fails without dereferencing
// null.
QString shownText(QWidget *w)
{
    return w ? w->accessibleName() : QString();
}

// Returns the label's raw rich text, for checks of colour and strike-through that the plain text
// cannot show. Null, or a widget that is not a QLabel, gives an empty string, which contains none
// of the markup looked for.
QString markupOf(QWidget *w)
{
    auto *label = qobject_cast<QLabel *>(w);
    return label ? label->text() : QString();
}

} // namespace

// Each test builds the dialog straight from ticketData and looks widgets up by object name,
// without showing the dialog or waiting. A name changed in the dialog has to be changed here too,
// above all where a widget is expected to be absent.
class TestPaymentTicket : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theTicketShowsWhatWasPaid()
    {
        // The harness and the timers come first because the dialogs are given pointers and a
        // factory from them; locals are destroyed in reverse order, so the dialogs go first.
        PaymentHarness h;
        ManualPaymentTimers timers;
        using C = SettlementCodeENUM;
        const PaymentDialogRepositories repositories { .orders = &h.orders,
            .receipts = &h.receipts,
            .customers = &h.customers,
            .timers = timers.factory() };

        // A refund: paid out, the negative amount.
        {
            // Paid equals the total at -59800, so nothing remains. The label has to change from
            // paid to refunded while the amount keeps its minus sign.
            PaymentDialog dialog(repositories,
                ticketData({ .total = -59800,
                    .settlements
                    = { ticketSettlement(QStringLiteral("Kontant"), -59800, C::cash) } }));
            QCOMPARE(
                shownText(dialog.findChild<QWidget *>(QStringLiteral("paymentTicketPaidLabel"))),
                t().refunded());
            QCOMPARE(shownText(dialog.findChild<QWidget *>(QStringLiteral("paymentTicketPaid"))),
                QStringLiteral("-598"));
        }
        // An unlinked payment: paid, but no remaining and no change rows.
        {
            // The amounts are those of an ordinary order paid in full, which does show a remaining
            // row with "0" (see the "nothing left" case below). The type alone makes the
            // difference here.
            PaymentDialog dialog(repositories,
                ticketData({ .settlements
                    = { ticketSettlement(QStringLiteral("Kontant"), 59800, C::cash) },
                    .type = OrderTypeENUM::payment }));
            QCOMPARE(
                shownText(dialog.findChild<QWidget *>(QStringLiteral("paymentTicketPaidLabel"))),
                t().paid());
            QVERIFY(!dialog.findChild<QWidget *>(QStringLiteral("paymentTicketRemaining")));
            QVERIFY(!dialog.findChild<QWidget *>(QStringLiteral("paymentTicketChange")));
        }
        // A cancelled card struck through in red on a red avatar; foreign
        // cash in whole units with its code before the kroner.
        {
            Settlement foreign = ticketSettlement(QStringLiteral("Valuta"), 14000, C::foreignCash);
            // 123456 is 1 234,56 in the foreign currency, and the ticket is expected to show 1
            // 234: the decimals are dropped, as rounding would give 1 235.
            foreign.currency
                = { .amount = 123456, .code = QStringLiteral("EUR"), .exchangeRate = 1134 };
            PaymentDialog dialog(repositories,
                ticketData({ .settlements = { ticketSettlement(QStringLiteral("Bankkort"), 20000,
                                                  C::payexCard, SettlementStateENUM::terminated),
                                 foreign } }));
            const auto rows
                = dialog.findChildren<QWidget *>(QStringLiteral("paymentTicketSettlement"));
            QCOMPARE(rows.size(), 2);
            QWidget *card = nullptr;
            // The order of the rows is not under test, so the card's row is found by its name.
            for (QWidget *row : rows) {
                if (shownText(
                        row->findChild<QWidget *>(QStringLiteral("paymentTicketSettlementName")))
                    == u"Bankkort")
                    card = row;
            }
            QVERIFY(card);
            const QString cardName = markupOf(
                card->findChild<QWidget *>(QStringLiteral("paymentTicketSettlementName")));
            QVERIFY2(cardName.contains(u"line-through") && cardName.contains(kLossRed),
                qPrintable(cardName));
            QVERIFY(markupOf(
                card->findChild<QWidget *>(QStringLiteral("paymentTicketSettlementAmount")))
                        .contains(u"line-through"));
            // The avatar has a red of its own: #c20a0a, where the text's 213,17,15 is #d5110f.
            // That is why kLossRed is not used here.
            QVERIFY(card->findChild<QWidget *>(QStringLiteral("paymentTicketSettlementAvatar"))
                        ->styleSheet()
                        .contains(u"#c20a0a"));
            // Searching the card's row first and the whole dialog next shows that the foreign
            // amount belongs to the other row.
            QVERIFY(!card->findChild<QWidget *>(QStringLiteral("paymentTicketForeignAmount")));
            QCOMPARE(shownText(
                         dialog.findChild<QWidget *>(QStringLiteral("paymentTicketForeignAmount"))),
                QStringLiteral("(1 234 EUR)"));
        }
    }

    // Amounts are the till's: a whole amount without decimals, any other
    // with both, thousands apart.
    void amountsShowDecimalsOnlyWhenThereAreAny_data()
    {
        // Qt Test checks each value against its column's type, so the literals in the rows need
        // the qint64 cast.
        QTest::addColumn<qint64>("paid");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("shownPaid");
        QTest::addColumn<QString>("shownRemaining");
        QTest::newRow("whole amounts") << qint64(120000) << qint64(250000)
                                       << QStringLiteral("1 200") << QStringLiteral("1 300");
        // 123506 less 123456 leaves 50, which tests an amount below one whole unit: the zero
        // before the comma has to be there.
        QTest::newRow("with decimals") << qint64(123456) << qint64(123506)
                                       << QStringLiteral("1 234,56") << QStringLiteral("0,50");
        QTest::newRow("nothing left")
            << qint64(59800) << qint64(59800) << QStringLiteral("598") << QStringLiteral("0");
    }
    // The one cash settlement is all that was paid, so shownPaid is expected twice: in the paid
    // row and in the settlement's own row.
    void amountsShowDecimalsOnlyWhenThereAreAny()
    {
        QFETCH(qint64, paid);
        QFETCH(qint64, total);
        QFETCH(QString, shownPaid);
        QFETCH(QString, shownRemaining);
        PaymentHarness h;
        ManualPaymentTimers timers;
        PaymentDialog dialog({ .orders = &h.orders,
                                 .receipts = &h.receipts,
                                 .customers = &h.customers,
                                 .timers = timers.factory() },
            ticketData({ .total = total,
                .settlements = { ticketSettlement(
                    QStringLiteral("Kontant"), paid, SettlementCodeENUM::cash) } }));
        QCOMPARE(
            shownText(dialog.findChild<QWidget *>(QStringLiteral("paymentTicketPaid"))), shownPaid);
        QCOMPARE(shownText(dialog.findChild<QWidget *>(QStringLiteral("paymentTicketRemaining"))),
            shownRemaining);
        QCOMPARE(
            shownText(dialog.findChild<QWidget *>(QStringLiteral("paymentTicketSettlementAmount"))),
            shownPaid);
    }

    // An invoice being paid shows its open balance beside its amount,
    // unless the tenant sends invoices by another system.
    void anInvoicesOpenBalance_data()
    {
        QTest::addColumn<bool>("sentExternally");
        QTest::newRow("invoices sent by hand") << false;
        QTest::newRow("invoices sent by another system") << true;
    }
    void anInvoicesOpenBalance()
    {
        QFETCH(bool, sentExternally);
        PaymentHarness h;
        ManualPaymentTimers timers;
        // The setting has to be in place before the dialog is built. It starts from the complete
        // demo device info and changes a single flag.
        if (sentExternally) {
            wire::DeviceInfoResponseSchema info
                = standin::demoDeviceInfo(standin::DemoDeviceVariant::drawer);
            info.tenantInfo.settings.sendInvoicesExternally = true;
            await(DeviceManager::instance().setDeviceInfo(info));
        }
        Settlement invoice
            = ticketSettlement(QStringLiteral("Faktura"), 59800, SettlementCodeENUM::invoice);
        // Set before the invoice is copied into the case below, or the copies would lack it. 59800
        // less 20000 leaves the 39800 shown as "398".
        invoice.paymentAmount = 20000;
        PaymentDialog dialog({ .orders = &h.orders,
                                 .receipts = &h.receipts,
                                 .customers = &h.customers,
                                 .timers = timers.factory() },
            ticketData({ .settlements = { invoice }, .invoiceToPay = invoice }));
        QWidget *balance
            = dialog.findChild<QWidget *>(QStringLiteral("paymentTicketSettlementBalance"));
        // One comparison serves both cases: the balance must exist when invoices are sent by hand
        // and be absent otherwise, where the null pointer also skips the checks below.
        QCOMPARE(balance != nullptr, !sentExternally);
        if (balance) {
            QCOMPARE(shownText(balance), QStringLiteral("398"));
            QVERIFY(markupOf(balance).contains(kLossRed));
        }
    }

    // The change handed back is the receipt's word for it, not the menus'
    // word for going back ("Zurück", "Takaisin").
    void theChangeRowNamesTheChange_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("da") << "da" << QStringLiteral("Byttepenge");
        QTest::newRow("de") << "de" << QStringLiteral("Rückgeld");
        QTest::newRow("en") << "en" << QStringLiteral("Back");
        QTest::newRow("fi") << "fi" << QStringLiteral("Vaihtoraha");
        QTest::newRow("nb") << "nb" << QStringLiteral("Tilbake");
        QTest::newRow("nn") << "nn" << QStringLiteral("Tilbake");
        QTest::newRow("sv") << "sv" << QStringLiteral("Tillbaka");
    }
    void theChangeRowNamesTheChange()
    {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        PaymentHarness h;
        ManualPaymentTimers timers;
        Localization::instance().setLanguageCode(language);
        // The localization is one instance for the whole process and a failed QCOMPARE returns
        // early, so a guard puts English back on each way out. Declared before the dialog, it runs
        // after the dialog is destroyed.
        const auto english
            = qScopeGuard([] { Localization::instance().setLanguageCode(QStringLiteral("en")); });
        // 60000 paid on the default total of 59800 is 200 too much, which gives the ticket change
        // to name.
        PaymentDialog dialog({ .orders = &h.orders,
                                 .receipts = &h.receipts,
                                 .customers = &h.customers,
                                 .timers = timers.factory() },
            ticketData({ .settlements = { ticketSettlement(
                             QStringLiteral("Kontant"), 60000, SettlementCodeENUM::cash) } }));
        QCOMPARE(shownText(dialog.findChild<QWidget *>(QStringLiteral("paymentTicketChangeLabel"))),
            expected);
    }
};

ZADU_TEST(TestPaymentTicket)
#include "test_payment_ticket.moc"
