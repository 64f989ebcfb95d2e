// The counting help's rules: the first counts from the device or from an
// earlier count (duplicates merged), the typed count, the total and the
// cash details, the expected amount, and the dialog worked with real keys
// (Tab from the last coin to the first note, minus at 0, the closing
// summary only while the till is open, a device without denominations).

#include "test_registry.h"
#include "till_test_support.h"

#include "features/till/counting_help.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/widgets/global_button.h"

#include <QLabel>

using namespace testing;

// Checks the counting rules on two levels: CountingHelpCubit, parseCountText and
// expectedCashAmount are called directly with built values, while CountingHelpDialog is opened
// over a TillHarness and worked through focus, clicks and keys. The table-driven tests carry whole
// lists in their rows, which is why the list types are declared as metatypes here. Amounts are
// whole minor units, so 100000 is shown as 1 000,00. In the dialog tests the till and device are
// set up first, then the till is fetched, and then the dialog is opened.
Q_DECLARE_METATYPE(QList<CurrencyDenomination>)
Q_DECLARE_METATYPE(QList<CashDetail>)

namespace {

using Material = CurrencyDenominationMaterialENUM;

CurrencyDenomination denomination(qint64 value, Material material)
{
    return { QStringLiteral("NOK"), value, material };
}

// The amount is derived from the other two numbers, so detail(2000, Material::coin, 3) carries
// 6000 and an expected row cannot contradict itself.
CashDetail detail(qint64 value, Material material, qint64 pieces)
{
    return { QStringLiteral("NOK"), value, material, pieces, value * pieces };
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. The class has no fields, so each test builds its own cubit or harness.
class TestCountingHelp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstCounts_data()
    {
        QTest::addColumn<QList<CurrencyDenomination>>("device");
        QTest::addColumn<QList<CashDetail>>("earlier");
        QTest::addColumn<DenominationCounts>("coins");
        QTest::addColumn<DenominationCounts>("notes");
        // The 1000 coin stands after the 5000 note on purpose: the split by material must keep the
        // order within each group.
        const QList<CurrencyDenomination> nok { denomination(100, Material::coin),
            denomination(500, Material::coin), denomination(5000, Material::note),
            denomination(1000, Material::coin), denomination(10000, Material::note) };
        QTest::newRow("device, in the order sent, all at 0")
            << nok << QList<CashDetail> {}
            << DenominationCounts { { 100, 0 }, { 500, 0 }, { 1000, 0 } }
            << DenominationCounts { { 5000, 0 }, { 10000, 0 } };
        QTest::newRow("a device value listed twice keeps its first place")
            << QList<CurrencyDenomination> { denomination(500, Material::coin),
                   denomination(100, Material::coin), denomination(500, Material::coin) }
            << QList<CashDetail> {} << DenominationCounts { { 500, 0 }, { 100, 0 } }
            << DenominationCounts {};
        // An earlier count replaces the device's list and is not merged with it: 500, 1000 and
        // 10000 are absent from the result, while 2000, unknown to the device, stays.
        QTest::newRow("earlier count, also values the device no longer has")
            << nok
            << QList<CashDetail> { detail(2000, Material::coin, 3), detail(5000, Material::note, 2),
                   detail(100, Material::coin, 7) }
            << DenominationCounts { { 2000, 3 }, { 100, 7 } } << DenominationCounts { { 5000, 2 } };
        // The later count overwrites the earlier one and is not added to it: 100 ends at 9, not
        // 10, and stays ahead of 500.
        QTest::newRow("earlier duplicate: first place, last count")
            << nok
            << QList<CashDetail> { detail(100, Material::coin, 1), detail(500, Material::coin, 4),
                   detail(100, Material::coin, 9) }
            << DenominationCounts { { 100, 9 }, { 500, 4 } } << DenominationCounts {};
        QTest::newRow("no denominations at all")
            << QList<CurrencyDenomination> {} << QList<CashDetail> {} << DenominationCounts {}
            << DenominationCounts {};
    }
    void firstCounts()
    {
        QFETCH(QList<CurrencyDenomination>, device);
        QFETCH(QList<CashDetail>, earlier);
        QFETCH(DenominationCounts, coins);
        QFETCH(DenominationCounts, notes);
        DeviceInfo info;
        info.currencyDenominations = device;
        CountingHelpCubit cubit(earlier, info);
        QCOMPARE(cubit.state().coinCounts, coins);
        QCOMPARE(cubit.state().noteCounts, notes);
    }

    void totalsAndDetails()
    {
        DeviceInfo info;
        info.currencyDenominations = { denomination(100, Material::coin),
            denomination(2000, Material::coin), denomination(50000, Material::note) };
        CountingHelpCubit cubit({}, info);
        cubit.onQuantityCountedChanged(Material::coin, 2000, 3);
        cubit.onQuantityCountedChanged(Material::note, 50000, 2);
        cubit.onQuantityCountedChanged(Material::coin, 2000, -1); // ignored
        cubit.onQuantityCountedChanged(Material::coin, 200, 4); // a new value goes last
        // 3 x 2000 + 2 x 50000 + 4 x 200 = 106800. Had the -1 replaced the 3, the sum would be
        // 98800.
        QCOMPARE(cubit.state().totalValueOfCounted(), 6000 + 100000 + 800);
        // Coins come before notes whatever the order of the calls, so 200, entered after the note,
        // is last among the coins only. The uncounted 100 is kept with 0 pieces.
        const QList<CashDetail> expected { detail(100, Material::coin, 0),
            detail(2000, Material::coin, 3), detail(200, Material::coin, 4),
            detail(50000, Material::note, 2) };
        QCOMPARE(cubit.cashDetails(), expected);
    }

    void typedCounts_data()
    {
        QTest::addColumn<QString>("text");
        // An empty optional means the text was refused, which keeps bad input apart from a real
        // count of 0.
        QTest::addColumn<std::optional<qint64>>("count");
        QTest::newRow("empty is 0") << "" << std::optional<qint64>(0);
        QTest::newRow("plain") << "12" << std::optional<qint64>(12);
        QTest::newRow("grouped as the field writes it") << "1 000" << std::optional<qint64>(1000);
        QTest::newRow("grouped with a no-break space")
            << QStringLiteral("2\u00a0500") << std::optional<qint64>(2500);
        QTest::newRow("a decimal part is no count") << "2,5" << std::optional<qint64>();
        QTest::newRow("a whole number with decimals is no count either")
            << "2,0" << std::optional<qint64>();
        QTest::newRow("negative") << "-1" << std::optional<qint64>();
        QTest::newRow("letters") << "1x" << std::optional<qint64>();
    }
    void typedCounts()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<qint64>, count);
        QCOMPARE(parseCountText(text), count);
    }

    void expectedAmount_data()
    {
        QTest::addColumn<std::optional<qint64>>("withdrawal");
        QTest::addColumn<qint64>("expected");
        // 100000 change + 50000 cash revenue - 20000 withdrawn = 130000. A missing withdrawal
        // takes nothing off.
        QTest::newRow("with a withdrawal") << std::optional<qint64>(20000) << qint64(130000);
        QTest::newRow("without one") << std::optional<qint64>() << qint64(150000);
    }
    void expectedAmount()
    {
        QFETCH(std::optional<qint64>, withdrawal);
        QFETCH(qint64, expected);
        TillCashReport report;
        report.changeAmount = 100000;
        report.cashRevenueAmount = 50000;
        report.withdrawalAmount = withdrawal;
        QCOMPARE(expectedCashAmount(report), expected);
    }

    void theDialogCountsByKeysAndShowsTheDifferenceWhileClosing()
    {
        TillHarness h;
        // The till has to be open at the backend before the fetch, because the dialog takes its
        // expected amount from the report the cubit has read.
        h.openAtBackend(100000);
        h.fetch();
        // The dialog's result is not awaited here, as it arrives only after the keys below; answer
        // collects it.
        auto answer = dialogs::start(CountingHelpDialog::open(h.window.get(), h.cubit.get(), {}));
        auto *dialog = dialogs::shownDialog<CountingHelpDialog>();
        QVERIFY(dialog);
        // Nothing counted yet: expected 1 000,00, difference -1 000,00 in red.
        QCOMPARE(dialog->expectedLabel()->text(), QStringLiteral("1 000,00"));
        QCOMPARE(dialog->differenceLabel()->text(), QStringLiteral("-1 000,00"));
        QVERIFY(dialog->differenceLabel()->styleSheet().contains(u"color"));

        auto *firstCoin = dialog->countField(Material::coin, 100);
        // Minus at 0 stays at 0.
        auto *less = findByAccessibleName<GlobalButtonBody>(dialog, t().countingHelpLess(u"1"_qs));
        QVERIFY(less);
        less->click();
        QCOMPARE(firstCoin->text(), QStringLiteral("0"));
        // The state is checked as well as the text, so a -1 hidden behind a field showing 0 would
        // be caught.
        QCOMPARE(dialog->cubit()->state().coinCounts.first().second, 0);

        // The last coin's Tab goes to the first note across the rule.
        auto *lastCoin = dialog->countField(Material::coin, 2000);
        lastCoin->editor()->setFocus();
        dialogs::press(Qt::Key_Tab);
        QVERIFY(dialog->countField(Material::note, 5000)->editor()->hasFocus());
        // The keys go to whichever widget has the focus, so this relies on the check above. 20
        // notes of 5000 make 100000, exactly the expected amount, and the difference loses its
        // colour.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20"));
        QCOMPARE(dialog->countedLabel()->text(), QStringLiteral("1 000,00"));
        QCOMPARE(dialog->differenceLabel()->text(), QStringLiteral("0,00"));
        QVERIFY(!dialog->differenceLabel()->styleSheet().contains(u"color"));

        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value);
        QCOMPARE(answer->value->totalAmount, 100000);
        // Only one denomination was counted, yet the answer lists all nine, those at 0 included.
        QCOMPARE(answer->value->cashDetails.size(), 9);
    }

    void openingShowsNoSummaryAndADeviceWithoutDenominationsCannotSubmit()
    {
        TillHarness h;
        QJsonObject info = standin::demoDeviceInfoJson(standin::DemoDeviceVariant::drawer);
        // Inserting under an existing key replaces its value, so the rest of the demo device stays
        // as it was.
        info.insert(QStringLiteral("currencyDenominations"), QJsonArray());
        await(DeviceManager::instance().setDeviceInfo(
            wire::DeviceInfoResponseSchema::fromJson(info)));
        h.fetch(); // closed: counting for an opening
        auto answer = dialogs::start(CountingHelpDialog::open(h.window.get(), h.cubit.get(), {}));
        auto *dialog = dialogs::shownDialog<CountingHelpDialog>();
        QVERIFY(dialog);
        // While the till is closed the label is a null pointer, not a hidden widget.
        QVERIFY(!dialog->expectedLabel());
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        // Queued work must run first, or a submit still on its way would go unnoticed by the next
        // check.
        QVERIFY(waitForQueuedWork());
        QVERIFY(!answer->done);
        QVERIFY(dialog->submitButton()->hasFocus());
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
        // Escape finishes the dialog without a value, which tells cancelling from a submitted
        // count.
        QVERIFY(!answer->value);
    }
};

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// below it.
ZADU_TEST(TestCountingHelp)
#include "test_counting_help.moc"
