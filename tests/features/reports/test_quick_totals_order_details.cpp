// The order at the bottom of the quick totals: laid out as an invoice when
// it was paid by invoice (with the due date of its last readable
// "DUE_DATE"), as an order with its settled time otherwise, and its line
// quantities in whole units, truncated toward zero.

#include "test_registry.h"

#include "features/reports/order_details_report_widget.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "time_zone.h"
#include "ui/tables/global_table_view.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

// Builds orders by hand, gives them to the report widget and reads back the label texts and the
// table model, with no backend involved. paidWith and orderPaidWith make the input, while heading
// and shows search the finished widget without knowing its layout. The expected labels and dates
// come from the same translations and formatDate as the rest of the program, so the language and
// the time zone are set before any row is built.
Q_DECLARE_METATYPE(Order)

namespace {

const QDateTime kCreated(QDate(2026, 3, 2), QTime(10, 15));

// Each due date becomes a DUE_DATE parameter of its own, in the order given, which the row with
// two dates depends on. Without dates the settlement has no parameters.
Settlement paidWith(SettlementCodeENUM code, QStringList dueDates = {})
{
    Settlement s;
    s.settlementCode = code;
    s.state = SettlementStateENUM::complete;
    s.amount = 29800;
    for (const QString &due : dueDates) {
        SettlementParameterResponse parameter;
        parameter.key = QStringLiteral("DUE_DATE");
        parameter.value = due;
        s.parameters << parameter;
    }
    return s;
}

// Without settledAt the order counts as not settled, whatever settlements it is given.
Order orderPaidWith(QList<Settlement> settlements, std::optional<QDateTime> settledAt = {})
{
    Order order;
    order.orderUid = QStringLiteral("details-order");
    order.orderNumber = QStringLiteral("100452");
    order.createdAtRaw = kCreated;
    order.settledAt = settledAt;
    order.settlements = std::move(settlements);
    return order;
}

// The labels of the heading, in their order, each with the text beside it.
QStringList heading(const QuickTotalsOrderDetailsReportWidget &widget)
{
    // findChildren lists children in the order they were added, so the result also checks the
    // order of the labels. The closing colon is what tells a label from a value, and it stays in
    // the text.
    QStringList out;
    for (QWidget *child : widget.findChildren<QWidget *>()) {
        if (auto *label = qobject_cast<QLabel *>(child); label && label->text().endsWith(u':'))
            out << label->text();
    }
    return out;
}

// Looks for the whole text, not a part of it, in labels and in buttons, where the accessible name
// counts too. A caller need not know which kind of widget carries a value.
bool shows(const QuickTotalsOrderDetailsReportWidget &widget, const QString &text)
{
    for (QWidget *child : widget.findChildren<QWidget *>()) {
        if (auto *label = qobject_cast<QLabel *>(child); label && label->text() == text)
            return true;
        if (auto *button = qobject_cast<QAbstractButton *>(child);
            button && (button->text() == text || button->accessibleName() == text))
            return true;
    }
    return false;
}

} // namespace

class TestQuickTotalsOrderDetails : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before the data functions, which already use the translations and formatDate for their
    // expected values.
    void initTestCase()
    {
        pinTimeZone("Europe/Oslo");
        Localization::instance().setLanguageCode(QStringLiteral("en"));
    }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void theHeadingFollowsHowTheOrderWasPaid_data()
    {
        // An Order can be a column because it is declared as a metatype above.
        QTest::addColumn<Order>("order");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("dueDate"); // as shown; empty for none
        // Turns the plain translations into the form heading() returns, each with its colon.
        const auto withColon = [](const QStringList &texts) {
            QStringList out;
            for (const QString &text : texts)
                out << text + u':';
            return out;
        };
        // The expected date passes through formatDate as well, so the row checks which date is
        // shown and not how it is written. Midnight UTC is 01:00 on the same day in Oslo.
        QTest::newRow("an invoice with its due date")
            << orderPaidWith({ paidWith(
                   SettlementCodeENUM::invoice, { QStringLiteral("2026-03-16T00:00:00.000Z") }) })
            << withColon({ t().invoice(), t().invoiceDate(), t().dueDate() })
            << formatDate(QDateTime::fromString(
                   QStringLiteral("2026-03-16T00:00:00.000Z"), Qt::ISODateWithMs));
        // Both dates are readable, so this row fails if the first one, 16 March, is taken instead
        // of 1 April.
        QTest::newRow("the last of two due dates")
            << orderPaidWith({ paidWith(SettlementCodeENUM::invoice,
                   { QStringLiteral("2026-03-16T00:00:00Z"),
                       QStringLiteral("2026-04-01T00:00:00Z") }) })
            << withColon({ t().invoice(), t().invoiceDate(), t().dueDate() })
            << formatDate(
                   QDateTime::fromString(QStringLiteral("2026-04-01T00:00:00Z"), Qt::ISODate));
        // The text is no date, so the due date label is left out altogether and the order is still
        // laid out as an invoice.
        QTest::newRow("an invoice whose due date does not read")
            << orderPaidWith({ paidWith(SettlementCodeENUM::invoice, { QStringLiteral("snart") }) })
            << withColon({ t().invoice(), t().invoiceDate() }) << QString();
        QTest::newRow("a cash order with its settled time")
            << orderPaidWith({ paidWith(SettlementCodeENUM::cash) },
                   QDateTime(QDate(2026, 3, 3), QTime(9, 0)))
            << withColon({ t().order(), t().created(), t().paid() }) << QString();
        // Neither settled nor paid by invoice, so the paid label is missing too.
        QTest::newRow("an unsettled order")
            << orderPaidWith({}) << withColon({ t().order(), t().created() }) << QString();
    }
    void theHeadingFollowsHowTheOrderWasPaid()
    {
        QFETCH(Order, order);
        QFETCH(QStringList, labels);
        QFETCH(QString, dueDate);
        QuickTotalsOrderDetailsReportWidget widget({ .order = order });
        QCOMPARE(heading(widget), labels);
        QVERIFY(shows(widget, order.orderNumber));
        QVERIFY(shows(widget, formatDate(kCreated)));
        // An empty text marks a row without a due date. The list of labels has then already shown
        // that none is there.
        if (!dueDate.isEmpty())
            QVERIFY2(shows(widget, dueDate), qPrintable(dueDate));
    }

    // Quantities are held in hundredths, so 150 is one and a half. The negative row tells
    // truncation from rounding down: -250 has to give -2, where rounding down would give -3.
    void quantitiesInWholeUnits_data()
    {
        QTest::addColumn<qint64>("ordered");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one and a half") << qint64(150) << QStringLiteral("1");
        QTest::newRow("two") << qint64(200) << QStringLiteral("2");
        QTest::newRow("a return of two and a half") << qint64(-250) << QStringLiteral("-2");
        QTest::newRow("less than one") << qint64(50) << QStringLiteral("0");
    }
    void quantitiesInWholeUnits()
    {
        QFETCH(qint64, ordered);
        QFETCH(QString, shown);
        Order order = orderPaidWith({});
        OrderItem line;
        line.orderItemUid = QStringLiteral("l1");
        line.name = QStringLiteral("Kaffekopp");
        line.quantityOrdered = ordered;
        order.items << line;
        QuickTotalsOrderDetailsReportWidget widget({ .order = order });
        QAbstractItemModel *lines = widget.lines()->sourceModel();
        QCOMPARE(lines->rowCount(), 1);
        // The header is checked first, so a moved column is reported as such and not as a wrong
        // quantity.
        QCOMPARE(lines->headerData(6, Qt::Horizontal).toString(), t().quantity());
        QCOMPARE(lines->index(0, 6).data().toString(), shown);
        QCOMPARE(lines->index(0, 0).data().toString(), QStringLiteral("Kaffekopp"));
    }
};

ZADU_TEST(TestQuickTotalsOrderDetails)
#include "test_quick_totals_order_details.moc"
