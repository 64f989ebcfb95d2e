// The payment and settlement texts: quoted wording, the German fallback, the
// language forms that differ and how each message puts its arguments.

#include "app_localizations.h"
#include "l10n/localizations.h"
#include "test_registry.h"
#include "text_tables.h"

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {
// The languages that the loops below go through. One added here gets rows for the brand names, the
// language forms and the argument placement. languageForms would treat it as neither Finnish nor
// worded like English, so the rules there have to fit it.
const QStringList kLanguages = { u"da"_s, u"de"_s, u"en"_s, u"fi"_s, u"nb"_s, u"nn"_s, u"sv"_s };

using Call = std::function<QString(const AppLocalizations &)>;

// Maps a label such as "payWith(Vipps)" to the call it describes. paymentMessages and
// argumentPlacement look calls up by label, so a label has to match to the letter, blanks
// included; it is plain text and is not parsed. The table is built on first use and shared from
// then on.
const QHash<QString, Call> &calls()
{
    // Labels must be unique, because a QHash keeps only the last value given for a repeated key.
    // The lambdas take auto &, which turns into a const reference here since Call passes a const
    // AppLocalizations &.
    static const QHash<QString, Call> table = {
        { u"payWith(Vipps)"_s, [](auto &l) { return l.payWith(u"Vipps"_s); } },
        { u"payWith()"_s, [](auto &l) { return l.payWith(QString()); } },
        { u"refundWith(Vipps)"_s, [](auto &l) { return l.refundWith(u"Vipps"_s); } },
        { u"refundWith()"_s, [](auto &l) { return l.refundWith(QString()); } },
        { u"paymentCustomerTypeRequiredForPaymentMethodBannerText(Invoice, any)"_s,
            [](auto &l) {
                // The customer type comes from the same catalogue as the sentence, so the inserted
                // word follows the language even where the sentence does not: German puts
                // "Beliebig" into an English sentence.
                return l.paymentCustomerTypeRequiredForPaymentMethodBannerText(
                    u"Invoice"_s, l.paymentMethodCustomerTypeAny());
            } },
        { u"paymentCustomerTypeRequiredForPaymentMethodBannerText(<M>, <C>)"_s,
            [](auto &l) {
                // Markers instead of real words let argumentPlacement tell the two arguments apart
                // in any language without knowing the sentence around them.
                return l.paymentCustomerTypeRequiredForPaymentMethodBannerText(u"<M>"_s, u"<C>"_s);
            } },
        { u"paymentRequiredCustomerInfoMissingDialogText(Klarna, E-mail)"_s,
            [](auto &l) {
                return l.paymentRequiredCustomerInfoMissingDialogText(u"Klarna"_s, u"E-mail"_s);
            } },
        { u"paymentRequiredCustomerInfoMissingDialogText(Klarna, E-mail, Mobile)"_s,
            [](auto &l) {
                // The missing fields arrive as one string that is already joined. The method
                // inserts it whole and does not build the list itself.
                return l.paymentRequiredCustomerInfoMissingDialogText(
                    u"Klarna"_s, u"E-mail, Mobile"_s);
            } },
        { u"paymentRequiredCustomerInfoMissingDialogText(<M>, <F>)"_s,
            [](auto &l) {
                // The counterpart for placement checks: <M> stands for the payment method and <F>
                // for the list of fields.
                return l.paymentRequiredCustomerInfoMissingDialogText(u"<M>"_s, u"<F>"_s);
            } },
        { u"paymentDialogPayWithPrePaymentTitle(1 250,00)"_s,
            [](auto &l) { return l.paymentDialogPayWithPrePaymentTitle(u"1 250,00"_s); } },
        { u"giftcardDetailsDialogTitle(gift card / store credit)"_s,
            [](auto &l) {
                // Joins two labels of the same catalogue, so the argument follows the language.
                // The labels keep their capitals inside the sentence, giving "Gift card / Store
                // credit" in English.
                return l.giftcardDetailsDialogTitle(l.giftcard() + u" / "_s + l.storeCredit());
            } },
        { u"giftcardDetailsDialogTitle(<C>)"_s,
            [](auto &l) { return l.giftcardDetailsDialogTitle(u"<C>"_s); } },
    };
    return table;
}

// Getters whose German text is the English one; every other getter here has
// German of its own.
const char *const kGermanAsEnglish[] = { "paymentDialogSettlementCompletedDialogTitle",
    "paymentDialogStatusesViewConfirmButton", "paymentDialogStatusesViewHeading", "prePayment",
    "refundPrePayment", "usePrePayment", "cashPaymentExceedsNorwegianLimit", "currency",
    "orderSelectOtherPaymentMethodButtonLabel", "paymentDialogForeignCashGetCurrenciesErrorText",
    "paymentDialogMinimumPaymentAmountText", "paymentDialogSearchForCurrency",
    "paymentMethodAmountInputHelperTextPart1", "paymentMethodAmountInputHelperTextPart2",
    "paymentMethodAmountInputHelperTextPart3", "prePay", "refundAsVerb",
    "customerConsentDialogRecurringPaymentDescription",
    "paymentCustomerTypeRequiredForPaymentMethodAddCustomerPrompt",
    "paymentCustomerTypeRequiredForPaymentMethodChangeCustomerPrompt",
    "paymentDialogTwoInvoiceSelectedAndCustomerContactMissingTwoExtensionDialogText",
    "paymentDialogTwoInvoiceSelectedAndCustomerMissingTwoExtensionDialogText",
    "paymentGuestCustomerNotValidForSelectedPaymentMethodText",
    "paymentLoyaltyProgramNotEnrolledDialogText", "prePaymentCustomerRequirementMissingText",
    "payexErrorMessageConnectionFailed", "paymentDialogCloseWarningDialogText",
    "paymentDialogCloseWarningDialogTitle", "paymentDialogConfirmCancelDialogText",
    "paymentDialogOrderIsNotOpenBanner", "paymentDialogPaymentFailedText",
    "paymentDialogPaymentWasCancelledText",
    "paymentDialogSettlementInProgressPaymentLinkSentToCustomerEmailText",
    "paymentDialogSettlementInProgressPaymentLinkSentToCustomerMobileText",
    "paymentUnableToGetOrder", "settlementStatusWasCancelledByCustomer",
    "settlementStatusWasCancelledByMerchant", "settlementStatusWasCancelledbyForce",
    "settlementStatusWasDeleted", "settlementStatusWasDenied", "settlementStatusWasRejected",
    "invoiced", "paymentDialogInvoiceSettlementCompletedTitle",
    "paymentDialogSuccessCheckBalanceGiftcardAndStoreCreditButton",
    "paymentDialogSuccessCheckBalanceGiftcardButton",
    "paymentDialogSuccessCheckBalanceStoreCreditButton", "prePaymentWasCompletedText",
    "settlementDoesCustomerWantInvoiceText", "settlementInvoiceSentExternallyText",
    "additionalPrePayment", "paymentDialogPayWithPrePaymentSubtitle", "giftcardOstrelLabel",
    "giftcardPayExLabel", "giftcardZaduLabel",
    "paymentParamInputStoreCreditNotFoundValidationErrorText", "productTypeGiftcard",
    "productTypeGiftcardPayEx", "storeCredit", "changeOrderToVatFreeConfirmDialogText",
    "changeToVatFreeSale", "vatFreeSale" };
// The other half of the split; paymentTexts hands over both arrays. germanAsEnglish looks only at
// kGermanAsEnglish, so moving a key from there to here also drops the German row that
// paymentQuotedTexts derives from the English wording. For that reason paymentCompleted,
// refundCompleted and refund have German rows written out by hand.
const char *const kGermanOwn[] = { "paymentInProgress", "refundCompleted", "selectPaymentMethod",
    "pay", "paymentMethodCustomerTypeAny", "paymentMethodRequiresCustomerAnyDialogText",
    "paymentMethodRequiresCustomerCompanyDialogText",
    "paymentMethodRequiresCustomerPersonDialogText", "paymentMethodRequiresExclusiveUseDialogText",
    "completingPaymentText", "currencyChange", "paymentCompleted", "refunded",
    "settlementDoesCustomerWantReceiptText", "settlementRememberToSendGiftcardText",
    "thePartialPaymentWasSettled", "createGiftCardDialogReturnSwitch",
    "createGiftCardDialogUseExistingCardNumberSwitch", "giftcard", "giftcardNumber",
    "invalidGiftcardNumber", "noGiftcardFoundErrorText", "scanOrTypeGiftcardCodeHintText", "payNow",
    "refund", "refundNow", "toPay", "paymentRefusedTillClosedTitle", "paymentRefusedTillClosedText",
    "customerRequiredDialogTitle", "customerInfoMissingDialogTitle",
    "paymentForceCancelDialogTitle" };

// Decides in paymentQuotedTexts whether the English wording must hold for German as well. A key
// that is in neither array gives false and so gets no derived German row.
bool germanAsEnglish(const char *key)
{
    // Compares contents with qstrcmp, since equal literals in two arrays need not share an
    // address; comparing the pointers could miss a key that is listed.
    return std::find_if(std::begin(kGermanAsEnglish), std::end(kGermanAsEnglish),
               [key](const char *k) { return qstrcmp(k, key) == 0; })
        != std::end(kGermanAsEnglish);
}

// How a message ends in relation to its last argument: with end the marker closes the text, with
// middle something has to follow it. The value travels through the test table as an int and is
// cast back in argumentPlacement.
enum class Where { middle, end };

// Rows (language, key, expected).
void paymentQuotedTexts()
{
    // Only the English wording is written out, and the loop below reuses it for German where the
    // two are the same. Line breaks count as part of the text: paymentDialogCloseWarningDialogText
    // has to contain exactly the one \n shown.
    const std::pair<const char *, QString> english[] = {
        { "selectPaymentMethod", u"Choose payment method"_s },
        { "refundCompleted", u"Payment completed"_s },
        { "paymentDialogStatusesViewHeading", u"Status messages"_s },
        { "paymentDialogStatusesViewConfirmButton", u"Ignore and continue"_s },
        { "orderSelectOtherPaymentMethodButtonLabel", u"Other payment"_s },
        { "paymentMethodAmountInputHelperTextPart1", u"Write for example 10% +"_s },
        { "paymentMethodAmountInputHelperTextPart2", u"ENTER"_s },
        { "paymentMethodAmountInputHelperTextPart3",
            u"for automatic calculation of the percentage of the total amount."_s },
        { "paymentDialogMinimumPaymentAmountText", u"is required with minimum"_s },
        { "cashPaymentExceedsNorwegianLimit", u"Maximum allowed amount: 39.999"_s },
        { "paymentDialogForeignCashGetCurrenciesErrorText", u"Unable to get currencies"_s },
        { "paymentMethodRequiresCustomerAnyDialogText", u"Customer is required"_s },
        { "paymentMethodRequiresCustomerPersonDialogText", u"Person customer is required"_s },
        { "paymentMethodRequiresCustomerCompanyDialogText", u"Company customer is required"_s },
        { "paymentCustomerTypeRequiredForPaymentMethodAddCustomerPrompt",
            u"Du you want to add a customer now?"_s },
        { "paymentCustomerTypeRequiredForPaymentMethodChangeCustomerPrompt",
            u"Do you want to change customer?"_s },
        { "paymentMethodCustomerTypeAny", u"Any"_s },
        { "paymentGuestCustomerNotValidForSelectedPaymentMethodText",
            u"Guest customer is not valid for selected payment method"_s },
        { "paymentMethodRequiresExclusiveUseDialogText",
            u"Can only be used without other settlements"_s },
        { "paymentLoyaltyProgramNotEnrolledDialogText",
            u"The customer is not enrolled in the loyalty program. Loyalty points cannot be used as a payment method."_s },
        { "paymentDialogTwoInvoiceSelectedAndCustomerMissingTwoExtensionDialogText",
            u"Customer is missing TWO service. Do you want to add?"_s },
        { "paymentDialogTwoInvoiceSelectedAndCustomerContactMissingTwoExtensionDialogText",
            u"Contact is missing TWO service. Do you want to add?"_s },
        { "prePaymentCustomerRequirementMissingText",
            u"Customer is required to take pre-payment"_s },
        { "customerConsentDialogRecurringPaymentDescription",
            u"Products require recurring payment consent"_s },
        { "completingPaymentText", u"Processing payment..."_s },
        { "paymentDialogPaymentFailedText", u"Payment failed"_s },
        { "paymentDialogPaymentWasCancelledText", u"Payment was canceled"_s },
        { "settlementStatusWasCancelledByMerchant", u"Payment was cancelled by store"_s },
        { "settlementStatusWasCancelledByCustomer", u"Payment was cancelled by customer"_s },
        { "settlementStatusWasCancelledbyForce", u"Payment was force cancelled"_s },
        { "settlementStatusWasDeleted", u"Payment was deleted"_s },
        { "settlementStatusWasDenied", u"Payment was denied"_s },
        { "settlementStatusWasRejected", u"Payment was rejected"_s },
        { "paymentDialogConfirmCancelDialogText",
            u"The payment fails to cancel. Do you want to force canceling"_s },
        { "paymentDialogOrderIsNotOpenBanner", u"The order is not open and cannot be settled"_s },
        { "paymentUnableToGetOrder", u"Unable to get order"_s },
        { "payexErrorMessageConnectionFailed", u"PayEx terminal connection failed"_s },
        { "paymentDialogSettlementInProgressPaymentLinkSentToCustomerEmailText",
            u"Payment link sent to customer on email"_s },
        { "paymentDialogSettlementInProgressPaymentLinkSentToCustomerMobileText",
            u"Payment link sent to customer on SMS"_s },
        { "paymentDialogCloseWarningDialogTitle", u"Order is partially settled"_s },
        { "paymentDialogCloseWarningDialogText",
            u"You cannot close payment when the order is partially settled.\nComplete or remove payment."_s },
        { "settlementDoesCustomerWantReceiptText", u"Does the customer want a receipt?"_s },
        { "settlementDoesCustomerWantInvoiceText", u"Does the customer want the invoice?"_s },
        { "settlementInvoiceSentExternallyText", u"Invoice is sent via external system"_s },
        { "settlementRememberToSendGiftcardText", u"Remember to send the gift card!"_s },
        { "paymentDialogInvoiceSettlementCompletedTitle", u"Invoice created"_s },
        { "thePartialPaymentWasSettled", u"The payment was partially settled"_s },
        { "prePaymentWasCompletedText", u"Pre-payment was completed"_s },
        { "paymentCompleted", u"Payment completed"_s },
        { "refunded", u"Paid out"_s },
        { "currencyChange", u"Change currency"_s },
        { "paymentDialogSuccessCheckBalanceGiftcardButton", u"Check balance on gift card"_s },
        { "paymentDialogSuccessCheckBalanceStoreCreditButton", u"Check balance on store credit"_s },
        { "paymentDialogSuccessCheckBalanceGiftcardAndStoreCreditButton",
            u"Check balance on gift card or store credit"_s },
        { "additionalPrePayment", u"Add additional pre-payment"_s },
        { "paymentDialogPayWithPrePaymentSubtitle",
            u"The pre-payments must be settled before the rest of the order can be settled"_s },
        { "giftcardPayExLabel", u"PayEx"_s },
        { "giftcardZaduLabel", u"Zadu"_s },
        { "giftcardOstrelLabel", u"Ostrel"_s },
        { "scanOrTypeGiftcardCodeHintText", u"Scan or enter the card number"_s },
        { "invalidGiftcardNumber", u"Invalid card number. Try another one."_s },
        { "noGiftcardFoundErrorText",
            u"No gift cards found with the specified gift card number"_s },
        { "paymentParamInputStoreCreditNotFoundValidationErrorText",
            u"No store credit found with given number"_s },
        { "createGiftCardDialogReturnSwitch", u"Return card"_s },
        { "createGiftCardDialogUseExistingCardNumberSwitch", u"Enter card number"_s },
        { "productTypeGiftcard", u"Giftcard"_s },
        { "productTypeGiftcardPayEx", u"PayEx giftcard"_s },
        { "refund", u"Payment"_s },
        { "refundNow", u"Cash out now"_s },
        { "vatFreeSale", u"VAT Free Sale"_s },
        { "changeToVatFreeSale", u"Change to VAT Free"_s },
        { "changeOrderToVatFreeConfirmDialogText",
            u"Do you want to change the order to VAT Free?"_s },
    };
    // A key yields one or two rows. "paymentDialogStatusesViewHeading" is in kGermanAsEnglish, so
    // "Status messages" is expected for en and for de; "selectPaymentMethod" has German of its own
    // and gets the English row alone.
    for (const auto &[key, text] : english) {
        QTest::addRow("payment: en %s", key) << u"en"_s << QByteArray(key) << text;
        if (germanAsEnglish(key))
            QTest::addRow("payment: de %s", key) << u"de"_s << QByteArray(key) << text;
    }
    // Brand names and the key cap read the same everywhere.
    for (const auto &language : kLanguages) {
        // The first pair spells out its type so that the type of the braced list can be deduced;
        // the bare pairs after it are converted to that type.
        for (const auto &[key, text] :
            { std::pair<const char *, QString> { "giftcardPayExLabel", u"PayEx"_s },
                { "giftcardZaduLabel", u"Zadu"_s }, { "giftcardOstrelLabel", u"Ostrel"_s },
                { "paymentMethodAmountInputHelperTextPart2", u"ENTER"_s } })
            QTest::addRow("payment: %s %s", qPrintable(language), key)
                << language << QByteArray(key) << text;
    }
    // In German a payment and a payout end with the same words, "Zahlung abgeschlossen", as both
    // end with "Payment completed" in English. languageForms checks this equality by comparing the
    // two getters.
    QTest::newRow("payment: de paymentCompleted")
        << u"de"_s << QByteArray("paymentCompleted") << u"Zahlung abgeschlossen"_s;
    QTest::newRow("payment: de refundCompleted")
        << u"de"_s << QByteArray("refundCompleted") << u"Zahlung abgeschlossen"_s;
    // German follows the English here too, where the getter refund reads "Payment" and not a word
    // for giving money back.
    QTest::newRow("payment: de refund") << u"de"_s << QByteArray("refund") << u"Zahlung"_s;
}

// Rows (actual, expected).
void paymentMessages()
{
    // Runs one labelled call in one language and adds the outcome as a row. Taking a label instead
    // of a lambda lets the label name the row as well, so a failure shows which call it was.
    const auto row = [](const char *language, const char *call, const QString &expected) {
        // A label that is not in the table must not be dereferenced. The row then carries "no such
        // call: " and the label as its actual text, so the comparison fails with a readable
        // message instead of the program crashing.
        const auto found = calls().constFind(QString::fromLatin1(call));
        // The catalogue is looked up and used within one expression, so even a temporary stays
        // alive until the call has returned its string.
        const QString actual = found == calls().cend()
            ? QStringLiteral("no such call: ") + QLatin1StringView(call)
            : (*found)(*lookupAppLocalizations(QString::fromLatin1(language)));
        QTest::addRow("payment: %s %s", language, call) << actual << expected;
    };
    row("en", "payWith(Vipps)", u"Pay with Vipps"_s);
    // An empty argument removes nothing else: the blank before it stays, so the expected text ends
    // in a blank. Trimming the result or this string would break the row.
    row("en", "payWith()", u"Pay with "_s);
    row("en", "refundWith(Vipps)", u"Pay out with Vipps"_s);
    row("en", "refundWith()", u"Pay out with "_s);
    row("en", "paymentCustomerTypeRequiredForPaymentMethodBannerText(Invoice, any)",
        u"Payment method Invoice requires customer type Any"_s);
    // A mixed result by design of the lists: the sentence is English in German, while
    // paymentMethodCustomerTypeAny is in kGermanOwn and supplies "Beliebig".
    row("de", "paymentCustomerTypeRequiredForPaymentMethodBannerText(Invoice, any)",
        u"Payment method Invoice requires customer type Beliebig"_s);
    // The full stop after the fields, the empty line and the closing question all belong to the
    // message; only "Klarna" and "E-mail" are passed in.
    row("en", "paymentRequiredCustomerInfoMissingDialogText(Klarna, E-mail)",
        u"The following information is required on customer when paying with Klarna: E-mail.\n\n"
        u"Do you want to add this information now?"_s);
    // The literals are joined by the compiler, so the split between "E-mail, " and "Mobile" is
    // layout only. The two fields come out exactly as they went in, with no "and" put between
    // them.
    row("en", "paymentRequiredCustomerInfoMissingDialogText(Klarna, E-mail, Mobile)",
        u"The following information is required on customer when paying with Klarna: E-mail, "
        u"Mobile.\n\n"
        u"Do you want to add this information now?"_s);
    // The amount is passed as finished text, and its blank and comma come out untouched. The
    // message adds no currency and does no number formatting.
    row("en", "paymentDialogPayWithPrePaymentTitle(1 250,00)", u"Pay 1 250,00 with pre-payment"_s);
    row("de", "paymentDialogPayWithPrePaymentTitle(1 250,00)", u"Pay 1 250,00 with pre-payment"_s);
    // Both halves of the argument come from getters, so a change to giftcard or storeCredit in
    // English also breaks this row.
    row("en", "giftcardDetailsDialogTitle(gift card / store credit)",
        u"Check details for Gift card / Store credit"_s);
    // Finnish puts the card type before the last word, "tiedot". That is why it is exempt from the
    // end placement in argumentPlacement_data, and this row pins its full wording instead.
    row("fi", "giftcardDetailsDialogTitle(<C>)", u"Tarkista korttityypin <C> tiedot"_s);
}

} // namespace

// Works like deliveryTexts: one object, built on the first call and shared by reference until the
// program ends.
const TextDomain &paymentTexts()
{
    // The first braced list is empty here. The five keys in the second are also in kGermanOwn and
    // have no quoted row in paymentQuotedTexts, so a change to their wording does not show up in
    // the rows of this domain's two functions.
    static const TextDomain domain {
        "payment",
        96,
        90,
        6,
        {},
        { "paymentRefusedTillClosedTitle", "paymentRefusedTillClosedText",
            "customerRequiredDialogTitle", "customerInfoMissingDialogTitle",
            "paymentForceCancelDialogTitle" },
        paymentQuotedTexts,
        paymentMessages,
        keysOf(kGermanOwn),
        keysOf(kGermanAsEnglish),
        GermanRest::Listed,
    };
    return domain;
}

// Holds the checks that span the languages. Each test slot takes its rows from the slot of the
// same name ending in _data, so the two have to agree on column names and types; QFETCH looks a
// column up by its name at run time.
class TestPaymentTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void languageForms_data();
    void languageForms();
    void argumentPlacement_data();
    void argumentPlacement();
};

// The language is the only column, because what is expected of each language is decided inside
// languageForms.
void TestPaymentTexts::languageForms_data()
{
    QTest::addColumn<QString>("language");
    for (const auto &language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestPaymentTexts::languageForms()
{
    QFETCH(QString, language);
    const auto l = lookupAppLocalizations(language);
    // The two flags sort the languages into groups. The comparisons below use them as the expected
    // value, so a rule is checked both ways: the group must show the form and the others must not.
    const bool finnish = language == u"fi"_s;
    const bool englishWording = language == u"en"_s || language == u"de"_s;

    // Finnish joins the two sentences with a blank; the others break the line.
    const QString closeWarning = l->paymentDialogCloseWarningDialogText();
    // In English the break stands between "partially settled." and "Complete", which gives a count
    // of 1. A second line break in a translation fails just as a missing one does.
    QCOMPARE(closeWarning.count(u'\n'), finnish ? 0 : 1);
    if (finnish)
        QVERIFY2(closeWarning.contains(u". "_s), qPrintable(closeWarning));

    // Finnish names its own bonus scheme where English speaks of loyalty points, and the name must
    // not turn up in another language.
    QCOMPARE(
        l->paymentLoyaltyProgramNotEnrolledDialogText().contains(u"MyNORVO-bonusta"_s), finnish);

    // Only English and German call a payout "Payment completed".
    QCOMPARE(l->refundCompleted() == l->paymentCompleted(), englishWording);

    // Holds for every language in the table: the text asks about forcing the cancellation but
    // carries no question mark, as in the English "Do you want to force canceling". A translation
    // that adds one fails.
    QVERIFY(!l->paymentDialogConfirmCancelDialogText().contains(u'?'));
}

void TestPaymentTexts::argumentPlacement_data()
{
    // Every language keeps the English order of the arguments, and the last
    // argument where English has it, except Finnish in the gift card title.
    QTest::addColumn<QString>("language");
    // The label under which the call is found in calls().
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<int>("where");

    // One call with its placement rule for all languages. The first four fields are streamed into
    // the row, while except only decides which rows exist.
    struct Placement {
        const char *call;
        // Text that has to come earlier than marker. It is empty where the call inserts a single
        // argument, and the order check is then skipped.
        QString before;
        // May be longer than the argument. "<F>.\n\n" includes the full stop and the empty line,
        // so each language has to close the sentence and start a new paragraph right after the
        // fields.
        QString marker;
        Where where;
        // Languages left out for this call because they put the argument somewhere else.
        QStringList except;
    };
    const Placement placements[] = {
        { "payWith(Vipps)", {}, u"Vipps"_s, Where::end, {} },
        { "refundWith(Vipps)", {}, u"Vipps"_s, Where::end, {} },
        { "paymentCustomerTypeRequiredForPaymentMethodBannerText(<M>, <C>)", u"<M>"_s, u"<C>"_s,
            Where::end, {} },
        { "paymentRequiredCustomerInfoMissingDialogText(<M>, <F>)", u"<M>"_s, u"<F>.\n\n"_s,
            Where::middle, {} },
        { "paymentDialogPayWithPrePaymentTitle(1 250,00)", {}, u"1 250,00"_s, Where::middle, {} },
        { "giftcardDetailsDialogTitle(<C>)", {}, u"<C>"_s, Where::end, { u"fi"_s } },
    };
    // Six calls in seven languages make 42 pairs; leaving out Finnish for the gift card title
    // gives 41 rows.
    for (const auto &p : placements) {
        for (const auto &language : kLanguages) {
            if (!p.except.contains(language))
                QTest::addRow("%s %s", qPrintable(language), p.call)
                    << language << QString::fromLatin1(p.call) << p.before << p.marker
                    << int(p.where);
        }
    }
}

void TestPaymentTexts::argumentPlacement()
{
    QFETCH(QString, language);
    QFETCH(QString, call);
    QFETCH(QString, before);
    QFETCH(QString, marker);
    QFETCH(int, where);
    // Has to come before the lookup: value returns an empty std::function for an unknown label,
    // and calling that throws.
    QVERIFY2(calls().contains(call), qPrintable(call));
    const auto catalogue = lookupAppLocalizations(language);
    const QString text = calls().value(call)(*catalogue);
    const auto at = text.indexOf(marker);
    // A position above 0 rejects both a missing marker, which gives -1, and a text that begins
    // with it. A single hit also makes sure that the position compared below is the only one.
    QVERIFY2(at > 0 && text.count(marker) == 1, qPrintable(text));
    // With <M> and <C> the English banner reads "Payment method <M> requires customer type <C>":
    // <M> is at 15 and <C> at 42, so the order holds. A translation that swaps the two fails here
    // even though both arguments are present.
    if (!before.isEmpty())
        QVERIFY2(text.indexOf(before) >= 0 && text.indexOf(before) < at, qPrintable(text));
    // middle is tested only as "does not end with the marker". Together with the position above 0
    // this means that there is text on both sides, as in "Pay 1 250,00 with pre-payment".
    if (Where(where) == Where::end)
        QVERIFY2(text.endsWith(marker), qPrintable(text));
    else
        QVERIFY2(!text.endsWith(marker), qPrintable(text));
}

ZADU_TEST(TestPaymentTexts)
#include "test_texts_payment.moc"
