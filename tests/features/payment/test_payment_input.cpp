// The input step's state holder: the amounts it suggests and allows over
// methods and gift card states, the lookup rules of each card method
// against the demo's cards (with a stale answer dropped), the amount typed,
// and the currencies for foreign cash with their two readings.

#include "data/repository/config_repository.h"
#include "data/repository/currency_repository.h"
#include "data/repository/giftcard_repository.h"
#include "data/support/validators/form_validator.h"
#include "demo_payment_input.h"
#include "features/payment/dialog/payment_pages.h"
#include "features/payment/input/payment_amount_input_widget.h"
#include "features/payment/input/payment_foreign_cash_input.h"
#include "features/payment/input/payment_input_cubit.h"
#include "payment_test_support.h"
#include "test_registry.h"

#include <QTest>

using namespace testing;

// The derived values table holds whole input states and the lookup table holds method codes, so
// both types must be known to Qt's meta type system.
Q_DECLARE_METATYPE(PaymentMethodCodeENUM)
Q_DECLARE_METATYPE(PaymentInputState)

namespace {

// The key decides what a parameter means, and the name simply repeats it. Parameters are required
// unless a caller says otherwise, as for the payex CVC.
PaymentMethodParameter param(
    const char *key, TenantPaymentMethodParameterTypeENUM type, bool required = true)
{
    PaymentMethodParameter p;
    p.key = QString::fromLatin1(key);
    p.name = p.key;
    p.type = type;
    p.required = required;
    return p;
}

// Builds a method without the backend, with the parameters its code calls for. Tests that need
// another setting, such as cashback, change the returned copy.
OrderPaymentMethod methodOf(PaymentMethodCodeENUM code)
{
    OrderPaymentMethod method;
    method.paymentCode = code;
    method.name = QStringLiteral("M");
    // Makes the input suggest what remains; one row below switches it to none to show the
    // difference.
    method.amountInput = TenantPaymentMethodAmountInputENUM::autofillRemaining;
    using T = TenantPaymentMethodParameterTypeENUM;
    switch (code) {
    case PaymentMethodCodeENUM::vexagiftcard:
    case PaymentMethodCodeENUM::storeCredit:
    case PaymentMethodCodeENUM::ostrel:
        method.parameters = { param("REFERENCE", T::modulus10) };
        break;
    case PaymentMethodCodeENUM::payexGiftcard:
        // The CVC starts out optional, because only the card found tells whether it is needed. Its
        // place after the number matters to the test that reads the parameters by index.
        method.parameters = { param("REFERENCE", T::modulus10), param("CVC", T::text, false) };
        break;
    // Cash, loyalty points and the like get no parameters, so they need no lookup before they can
    // be submitted.
    default:
        break;
    }
    return method;
}

// Payment data for an order that owes the given amount; a negative amount makes it a refund.
PaymentData dataWith(qint64 remaining, qint64 loyalty = 0, PaymentDialogOptions options = {})
{
    Order order;
    order.orderUid = QStringLiteral("o");
    order.settlementTotals.remaining = remaining;
    // The rounded and unrounded remainders and the total are equal, so the rows do not depend on
    // which of them a calculation reads.
    order.settlementTotals.remainingRounded = remaining;
    order.orderTotals.grandTotal = remaining;
    return PaymentData(std::move(options))
        .copyWith({ .loyaltyPointsBalanceOnOrder = loyalty, .order = order });
}

// Only the balance matters to the derived values; the number is the same for every card.
GiftcardDetails cardOf(qint64 balance)
{
    GiftcardDetails card;
    card.cardNumber = QStringLiteral("6001000000000303");
    card.balance = balance;
    return card;
}

} // namespace

class TestPaymentInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The suggested amount and the cap are separate values. They agree in many rows but part for
    // refunds, cashback and methods without an amount input, so both are listed.
    void derivedValues_data()
    {
        QTest::addColumn<PaymentInputState>("state");
        QTest::addColumn<qint64>("initial");
        QTest::addColumn<bool>("hasMax");
        QTest::addColumn<qint64>("max");
        QTest::addColumn<bool>("canSubmit");
        QTest::addColumn<bool>("showsParameters");
        using Code = PaymentMethodCodeENUM;
        const auto state = [](Code code, qint64 remaining, qint64 loyalty = 0) {
            return PaymentInputState { .paymentData = dataWith(remaining, loyalty),
                .paymentMethod = methodOf(code) };
        };
        QTest::newRow("cash: the remainder, capped by it")
            << state(Code::cash, 100000) << qint64(100000) << true << qint64(100000) << true
            << false;
        // The smaller of balance and remainder wins: 20000 points against 50000 owed give 20000
        // for both values. The next row turns it round, and 80000 points are cut to the 50000
        // owed.
        QTest::newRow("loyalty balance below the remainder")
            << state(Code::loyaltyPoints, 50000, 20000) << qint64(20000) << true << qint64(20000)
            << true << false;
        QTest::newRow("loyalty balance above the remainder")
            << state(Code::loyaltyPoints, 50000, 80000) << qint64(50000) << true << qint64(50000)
            << true << false;
        // On a refund the two values differ even in sign: the suggestion is the positive balance
        // of 20000, while the cap stays the negative remainder of -30000.
        QTest::newRow("loyalty refund suggests the balance used")
            << state(Code::loyaltyPoints, -30000, 20000) << qint64(20000) << true << qint64(-30000)
            << true << false;
        // With the amount input set to none the suggestion is 0, yet the cap is still the
        // remainder and the state can be submitted.
        auto none = state(Code::cash, 100000);
        none.paymentMethod.amountInput = TenantPaymentMethodAmountInputENUM::none;
        QTest::newRow("amount input none suggests 0")
            << none << qint64(0) << true << qint64(100000) << true << false;
        // Before a card is known the amounts fall back to the remainder as for cash, but
        // submitting is held back until the lookup has completed.
        QTest::newRow("gift card before a lookup: not payable")
            << state(Code::vexagiftcard, 100000) << qint64(100000) << true << qint64(100000)
            << false << true;
        // A known card caps the payment by its balance: 30000 on the card against 100000 owed
        // gives 30000.
        auto small = state(Code::vexagiftcard, 100000);
        small.giftcardDetails = AsyncData<GiftcardDetails>::complete(cardOf(30000));
        QTest::newRow("card balance below the remainder")
            << small << qint64(30000) << true << qint64(30000) << true << true;
        auto large = state(Code::vexagiftcard, 100000);
        large.giftcardDetails = AsyncData<GiftcardDetails>::complete(cardOf(500000));
        QTest::newRow("card balance above the remainder")
            << large << qint64(100000) << true << qint64(100000) << true << true;
        // Cashback lets the payment exceed what is owed: the suggestion stays at the 10000
        // remaining, but the cap rises to the card's 80000.
        auto cashback = state(Code::vexagiftcard, 10000);
        cashback.paymentMethod.allowCashback = true;
        cashback.giftcardDetails = AsyncData<GiftcardDetails>::complete(cardOf(80000));
        QTest::newRow("cashback without a settlement: the card balance")
            << cashback << qint64(10000) << true << qint64(80000) << true << true;
        // A settlement in the dialog's options overrules both the remainder and the card: with
        // 10000 owed and 80000 on the card, its 25000 is suggested and is also the cap.
        PaymentDialogOptions invoice;
        Settlement settlement;
        settlement.amount = 25000;
        invoice.settlement = settlement;
        // Copied from the cashback state, so the settlement is the only thing that differs between
        // the two rows.
        auto withSettlement = cashback;
        withSettlement.paymentData = dataWith(10000, 0, invoice);
        QTest::newRow("cashback with a settlement: its balance")
            << withSettlement << qint64(25000) << true << qint64(25000) << true << true;
        // The sign of the remainder decides whether store credit asks for its card. At -5000 money
        // goes out, no parameters show and it can be submitted at once; at 5000 in the next row
        // the card has to be looked up first.
        QTest::newRow("store credit refund: no card asked")
            << state(Code::storeCredit, -5000) << qint64(-5000) << true << qint64(-5000) << true
            << false;
        QTest::newRow("store credit payment needs its card")
            << state(Code::storeCredit, 5000) << qint64(5000) << true << qint64(5000) << false
            << true;
    }
    void derivedValues()
    {
        QFETCH(PaymentInputState, state);
        QFETCH(qint64, initial);
        QFETCH(bool, hasMax);
        QFETCH(qint64, max);
        QFETCH(bool, canSubmit);
        QFETCH(bool, showsParameters);
        QCOMPARE(state.initialAmountToSettleValue(), initial);
        QCOMPARE(state.hasMaxAmountToSettle(), hasMax);
        QCOMPARE(state.maxRemainingAmountToSettle(), max);
        QCOMPARE(state.canSubmit(), canSubmit);
        QCOMPARE(state.showPaymentMethodParametersInput(), showsParameters);
    }

    // Amounts are in hundredths, while the expected column is the text shown, so 61728 reads as
    // 617,28.
    void percentage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("remaining");
        QTest::addColumn<bool>("rounds");
        QTest::addColumn<QString>("expected"); // empty: no amount, the text stays
        QTest::newRow("half of 1 234,56") << "50%" << qint64(123456) << false << "617,28";
        // The exact half is 617,50, and with rounding on the result goes to the whole 618.
        QTest::newRow("half of 1 235, rounding up") << "50%" << qint64(123500) << true << "618";
        QTest::newRow("33%") << "33%" << qint64(100000) << false << "330";
        // 33,3 as a double times 1000 lies below 333 00: exact arithmetic needed.
        QTest::newRow("33,3% exactly") << "33,3%" << qint64(100000) << false << "333";
        // As a double, 0.29 times 100 is slightly below 29 and truncates to 28. The right result
        // is 29000 of 10000000, shown as 290.
        QTest::newRow("a decimal a float truncates")
            << "0,29%" << qint64(10000000) << false << "290";
        QTest::newRow("100%") << "100%" << qint64(100000) << false << "1 000";
        // More than the whole remainder gives no amount at all, rather than one cut down to 100%.
        QTest::newRow("150% changes nothing") << "150%" << qint64(100000) << false << "";
        // The typed minus and the negative remainder must not be multiplied into a plus, nor be
        // written twice: 10% of 500,00 comes out as -50.
        QTest::newRow("refund: one minus") << "-10%" << qint64(-50000) << false << "-50";
    }
    void percentage()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, remaining);
        QFETCH(bool, rounds);
        QFETCH(QString, expected);
        const auto amount = percentageAmountOf(typed, remaining, rounds);
        // Returns early because there is no amount to dereference in the comparison below.
        if (expected.isEmpty()) {
            QVERIFY(!amount);
            return;
        }
        QVERIFY(amount);
        QCOMPARE(Price::fromInt(*amount).displayableRaw(), expected);
    }

    // Rates are in hundredths of the store's currency for one foreign unit. The suggestion is
    // rounded to the nearest hundredth, while the largest number of whole units is rounded up so
    // that notes can cover the remainder.
    void foreignConversion_data()
    {
        QTest::addColumn<qint64>("remaining");
        QTest::addColumn<qint64>("rate");
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<qint64>("maxUnits");
        // 1000 / 11,50 is 86,956, suggested as 86,96. 86 units would bring in only 989,00, so 87
        // are allowed, worth 1000,50.
        QTest::newRow("1 000,00 at 11,50")
            << qint64(100000) << qint64(1150) << "86,96" << qint64(87);
        // An even division: both values are 25, and rounding up must not add a unit.
        QTest::newRow("250,00 at 10,00") << qint64(25000) << qint64(1000) << "25" << qint64(25);
        QTest::newRow("100,00 at 11,50") << qint64(10000) << qint64(1150) << "8,70" << qint64(9);
        // A rate below 1 gives more foreign units than local ones: 1000 / 0,98 is 1020,408, so
        // 1021 whole units.
        QTest::newRow("1 000,00 at 0,98")
            << qint64(100000) << qint64(98) << "1 020,41" << qint64(1021);
    }
    void foreignConversion()
    {
        QFETCH(qint64, remaining);
        QFETCH(qint64, rate);
        QFETCH(QString, suggested);
        QFETCH(qint64, maxUnits);
        QCOMPARE(Price::fromInt(foreignAmountOf(remaining, rate)).displayableRaw(), suggested);
        QCOMPARE(foreignMaxUnitsOf(remaining, rate), maxUnits);
    }

    // Against the stand-in: which edits start a lookup, and what it finds.
    void lookupRules_data()
    {
        // The edits are applied in order, since for payex the outcome depends on which of the two
        // fields is filled last.
        QTest::addColumn<PaymentMethodCodeENUM>("code");
        QTest::addColumn<QStringList>("edits"); // key=text, in order
        QTest::addColumn<int>("lookups");
        QTest::addColumn<int>("status"); // AsyncStatus at the end
        using Code = PaymentMethodCodeENUM;
        const int idle = int(AsyncStatus::idle);
        const int complete = int(AsyncStatus::complete);
        const int error = int(AsyncStatus::error);
        // The number must have exactly 16 digits: one fewer, or one more as in the next row,
        // starts no request.
        QTest::newRow("15 digits")
            << Code::vexagiftcard << QStringList { "REFERENCE=600100000000030" } << 0 << idle;
        QTest::newRow("17 digits")
            << Code::vexagiftcard << QStringList { "REFERENCE=60010000000003031" } << 0 << idle;
        // The valid number below with its last digit raised by one. It has the right length but
        // fails the modulus 10 check, so the backend is never asked.
        QTest::newRow("16 digits failing the check")
            << Code::vexagiftcard << QStringList { "REFERENCE=6001000000000304" } << 0 << idle;
        QTest::newRow("a valid gift card")
            << Code::vexagiftcard << QStringList { "REFERENCE=6001000000000303" } << 1 << complete;
        // Passes the modulus 10 check, so the request is made and its failure shows as an error
        // rather than as idle.
        QTest::newRow("a valid number of no card")
            << Code::vexagiftcard << QStringList { "REFERENCE=6001999000000009" } << 1 << error;
        QTest::newRow("store credit")
            << Code::storeCredit << QStringList { "REFERENCE=6001000000000501" } << 1 << complete;
        // The number alone starts nothing, nor do one or two digits of the CVC. The third digit
        // completes the pair, hence one lookup over four edits.
        QTest::newRow("payex number before its CVC")
            << Code::payexGiftcard
            << QStringList { "REFERENCE=7013000000000026", "CVC=1", "CVC=12", "CVC=123" } << 1
            << complete;
        QTest::newRow("payex CVC before the number")
            << Code::payexGiftcard << QStringList { "CVC=123", "REFERENCE=7013000000000026" } << 1
            << complete;
        // The fourth digit makes the CVC invalid again. The card found at three digits is dropped
        // and no new request is sent, so the count stays at 1 while the status returns to idle.
        QTest::newRow("payex CVC of 4 clears")
            << Code::payexGiftcard
            << QStringList { "REFERENCE=7013000000000026", "CVC=123", "CVC=1234" } << 1 << idle;
        // The number would pass the same check as a gift card's, yet typing it must not start a
        // lookup for this method.
        QTest::newRow("ostrel waits for the balance check")
            << Code::ostrel << QStringList { "REFERENCE=8000000000000029" } << 0 << idle;
    }
    void lookupRules()
    {
        QFETCH(PaymentMethodCodeENUM, code);
        QFETCH(QStringList, edits);
        QFETCH(int, lookups);
        QFETCH(int, status);
        PaymentHarness h;
        GiftcardRepository cards(h.demo.api());
        const Order order = h.openOrder({ 100 });
        PaymentSessionRepository &session = h.open(order);
        await(session.loadData());
        // Only the gift card repository is handed over; these methods have no use for the others.
        PaymentInputCubit input(session, { .giftcards = &cards }, methodOf(code));
        for (const QString &edit : edits) {
            const QString key = edit.section(u'=', 0, 0);
            // The parameter is looked up afresh for every edit, because an answer can replace it:
            // the CVC may turn from optional to required. Leaving the loop right after the edit
            // avoids going on through a list that has just changed.
            for (const auto &[parameter, text] : input.state().paramKeyInputs) {
                if (parameter.key == key) {
                    await(input.onPaymentParameterChanged(parameter, edit.section(u'=', 1)));
                    break;
                }
            }
        }
        // Counted from the backend's own log, narrowed to gift card requests so that those made by
        // the harness and the session do not count.
        int asked = 0;
        for (const auto &request : h.backend().requests()) {
            if (request.method == "GET" && request.path.contains(QLatin1String("/giftcards/")))
                ++asked;
        }
        QCOMPARE(asked, lookups);
        QCOMPARE(int(input.state().giftcardDetails.status), status);
        // Without a card the amount has to be the remainder, also after a card was found and then
        // cleared.
        if (status == int(AsyncStatus::idle))
            QCOMPARE(input.state().amountToSettle, input.state().remainingAmountToSettle());
    }

    void aCardFoundSetsTheCapAndTheCvcFlag()
    {
        PaymentHarness h;
        GiftcardRepository cards(h.demo.api());
        // More than the card holds, so the card's 800,00 becomes the limit and not the order.
        const Order order = h.openOrder({ 1000 }); // 1 490,00
        PaymentSessionRepository &session = h.open(order);
        await(session.loadData());
        PaymentInputCubit input(
            session, { .giftcards = &cards }, methodOf(PaymentMethodCodeENUM::payexGiftcard));
        const auto number = input.state().paramKeyInputs[0].first;
        const auto cvc = input.state().paramKeyInputs[1].first;
        QVERIFY(!cvc.required);
        // The CVC goes in first, so the lookup starts with the number and is finished when the
        // second await returns.
        await(input.onPaymentParameterChanged(cvc, QStringLiteral("123")));
        await(input.onPaymentParameterChanged(
            number, QString::fromLatin1(standin::kDemoInputPayexGiftcard)));
        QVERIFY(input.state().giftcardDetails.isComplete());
        // The smaller of 149000 owed and 80000 on the card, taken over as the amount without
        // anything being typed.
        QCOMPARE(input.state().amountToSettle, qint64(80000));
        QCOMPARE(input.state().maxRemainingAmountToSettle(), qint64(80000));
        // The card wants its CVC: the parameter is now required, in its place.
        QCOMPARE(input.state().paramKeyInputs[1].first.key, QStringLiteral("CVC"));
        // The flag is read from the new state, as the copy taken before the lookup still says
        // optional.
        QVERIFY(input.state().paramKeyInputs[1].first.required);
        // Changing the flag must not lose the text already entered for the parameter.
        QCOMPARE(input.state().paramKeyInputs[1].second, QStringLiteral("123"));
    }

    void aStaleLookupAnswerIsDropped()
    {
        PaymentHarness h;
        GiftcardRepository cards(h.demo.api());
        const Order order = h.openOrder({ 1000 });
        PaymentSessionRepository &session = h.open(order);
        await(session.loadData());
        PaymentInputCubit input(
            session, { .giftcards = &cards }, methodOf(PaymentMethodCodeENUM::vexagiftcard));
        const auto number = input.state().paramKeyInputs[0].first;
        // The answer for the first number waits until the second is in.
        standin::Override hold;
        // Held for a single request and set on the first number's path only, so the second lookup
        // is answered at once and overtakes it.
        hold.held = true;
        hold.times = 1;
        h.backend().setOverride("GET",
            h.demo.path(QStringLiteral("/tenants/demo-tenant/stores/demo-store/giftcards/")
                + QString::fromLatin1(standin::kDemoInputGiftcardLarge)),
            hold);
        // Not awaited: the answer is held, so waiting here would never end.
        auto first = input.onPaymentParameterChanged(
            number, QString::fromLatin1(standin::kDemoInputGiftcardLarge));
        // Waits until the first request has reached the backend. Without this the second could be
        // sent first, and the test would no longer cover a late answer.
        QTRY_COMPARE(h.backend().requests().last().path.endsWith(
                         QLatin1String(standin::kDemoInputGiftcardLarge)),
            true);
        await(input.onPaymentParameterChanged(
            number, QString::fromLatin1(standin::kDemoInputGiftcard)));
        // The second card is already in place before the first answer is let go.
        QCOMPARE(input.state().giftcardDetails.data->balance, qint64(30000));
        h.backend().releaseHeld();
        // The late answer has to be fully handled before the checks below, or they would pass
        // merely because it had not arrived yet.
        await(std::move(first));
        QCOMPARE(input.state().giftcardDetails.data->cardNumber,
            QString::fromLatin1(standin::kDemoInputGiftcard));
        // The amount is checked too, since a late answer could leave the card alone and still
        // change what is to be paid.
        QCOMPARE(input.state().amountToSettle, qint64(30000));
    }

    void amountTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("amount");
        // Typed amounts are read into hundredths, so 12,50 is 1250. The grouped row drops the
        // space and fills up the single decimal: 1 234,5 becomes 123450.
        QTest::newRow("12,50") << "12,50" << qint64(1250);
        QTest::newRow("grouped") << "1 234,5" << qint64(123450);
        // An unfinished entry is not an amount of 0; the last one that could be read stays.
        QTest::newRow("a lone minus keeps the amount") << "-" << qint64(777);
        QTest::newRow("empty keeps the amount") << "" << qint64(777);
    }
    void amountTyped()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, amount);
        PaymentHarness h;
        const Order order = h.openOrder({ 100 });
        PaymentSessionRepository &session = h.open(order);
        await(session.loadData());
        PaymentInputCubit input(session, {}, methodOf(PaymentMethodCodeENUM::cash));
        // Sets a known 777 first, which is neither 0 nor the remainder, so a kept amount cannot be
        // mistaken for a reset.
        input.onAmountInputChanged(QStringLiteral("7,77"));
        input.onAmountInputChanged(typed);
        QCOMPARE(input.state().amountToSettle, amount);
    }

    void currencies()
    {
        PaymentHarness h;
        CurrencyRepository currencies(h.demo.api());
        ConfigRepository config(h.demo.api());
        const Order order = h.openOrder({ 100 });
        PaymentSessionRepository &session = h.open(order);
        await(session.loadData());
        OrderPaymentMethod method = methodOf(PaymentMethodCodeENUM::foreignCash);
        method.parameters = { param("CURRENCY_CODE", TenantPaymentMethodParameterTypeENUM::text) };
        standin::Override fail;
        fail.status = 500;
        // Fails once only, so the same request succeeds when it is repeated. The override has to
        // be in place before the cubit is built, because building it already starts the first
        // fetch.
        fail.times = 1;
        h.backend().setOverride(
            "GET", h.demo.path(QStringLiteral("/tenants/demo-tenant/currencies")), fail);
        PaymentInputCubit input(
            session, { .currencies = &currencies, .config = &config }, std::move(method));
        // Nothing was called on the cubit, so there is no task to await and the failure is polled
        // for.
        QTRY_VERIFY(input.state().currenciesWithName.isError());
        QVERIFY(!input.state().currenciesWithName.error->isEmpty());
        // The retry starts from the error state and has to replace it with the list.
        await(input.onGetCurrencies());
        QVERIFY(input.state().currenciesWithName.isComplete());
        const QList<CurrencyWithName> list = *input.state().currenciesWithName.data;
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[1].name, QStringLiteral("EUR"));
        // The rate comes in hundredths, 11,50 for one euro, the same unit the conversion functions
        // take.
        QCOMPARE(list[1].currency.exchangeRate, qint64(1150));
    }

    void answersAfterCloseChangeNothing()
    {
        PaymentHarness h;
        GiftcardRepository cards(h.demo.api());
        const Order order = h.openOrder({ 100 });
        PaymentSessionRepository &session = h.open(order);
        await(session.loadData());
        PaymentInputCubit input(
            session, { .giftcards = &cards }, methodOf(PaymentMethodCodeENUM::vexagiftcard));
        standin::Override hold;
        hold.held = true;
        h.backend().setOverride("GET",
            h.demo.path(QStringLiteral("/tenants/demo-tenant/stores/demo-store/giftcards/{n}")),
            hold);
        auto lookup = input.onPaymentParameterChanged(input.state().paramKeyInputs[0].first,
            QString::fromLatin1(standin::kDemoInputGiftcard));
        // The state turns to in progress within the call itself, before any answer can arrive.
        QVERIFY(input.state().giftcardDetails.isInProgress());
        // The request must be on its way before the close; otherwise the test would cover a lookup
        // that was never sent.
        QTRY_VERIFY(h.backend().requests().last().path.contains(QLatin1String("/giftcards/")));
        input.close();
        h.backend().releaseHeld();
        // Lets the lookup run to its end after the close, so the state below is what remains once
        // the answer has been handled.
        await(std::move(lookup));
        // Still in progress, although a valid card was returned: a closed cubit takes no further
        // state.
        QVERIFY(input.state().giftcardDetails.isInProgress());
    }

    // The bound itself is allowed in both directions, and 150,01, one hundredth beyond it, is the
    // first amount refused.
    void theAmountFieldsLargestAmount_data()
    {
        QTest::addColumn<bool>("payout");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        // 150,00 may be paid, or paid out.
        QTest::newRow("a payment below the bound") << false << "100" << false;
        QTest::newRow("a payment at the bound") << false << "150" << false;
        QTest::newRow("a payment above the bound") << false << "150,01" << true;
        QTest::newRow("a payout below the bound") << true << "-100" << false;
        QTest::newRow("a payout at the bound") << true << "-150" << false;
        // The size is compared, not the signed value: as a plain number -150,01 is below 150 and
        // would be let through.
        QTest::newRow("a payout above the bound") << true << "-150,01" << true;
    }
    void theAmountFieldsLargestAmount()
    {
        QFETCH(bool, payout);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        // The largest amount is positive for a payout too; only the remainder carries the minus.
        PaymentAmountInputWidget field({ .maxAmount = [] { return std::optional<qint64>(15000); },
            .isPayout = payout,
            .remaining = payout ? -15000 : 15000 });
        field.setTextAndNotify(typed);
        QCOMPARE(field.error().has_value(), refused);
    }
};

// The moc file is included at the end because the test class, with its Q_OBJECT, is defined in
// this source file and not in a header.
ZADU_TEST(TestPaymentInput)
#include "test_payment_input.moc"
