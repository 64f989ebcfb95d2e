/*
 * Checks the wording of the receipt, invoice, gift card and payment texts in the language
 * catalogues. Control takes two paths. receiptTexts() hands out a TextDomain holding two row
 * functions, which add rows of fixed texts to the Qt Test table being filled; the test class
 * instead asks the catalogues directly and checks rules that hold across languages. The row
 * functions declare no columns, so their caller must add them first, in the order noted above each
 * function. The only object kept between calls is the constant domain.
 */
#include "app_localizations.h"
#include "catalogues.h"
#include "test_registry.h"
#include "text_tables.h"

#include <memory>
#include <optional>

namespace {
// Getters of the receipt, invoice and extension screens with a German text of
// their own; the rest of these screens shows English in German.
const char *const receiptsGermanOwnKeys[] = {
    "activate",
    "activated",
    "customerInfoDialogContactsContactInfoRequiredToActivate",
    "customerInfoDialogDetailsReadyToPayWithTwoInvoice",
    "customerInfoDialogDetailsTwoInvoiceNotReadyToPayTip",
    "customerInfoDialogExtensionsCustomerInfoRequiredToActivate",
    "invoice",
    "invoiceDate",
    "payment",
    "printReceipt",
    "printingReceiptText",
    "receiptWasSentToPrinter",
    "removePayment",
    "selectInvoice",
    "sendGiftcard",
    "sendReceipt",
    "sendingGiftcardText",
    "twoInvoice",
    "vatNumber",
    "voucherNumber",
};

// Keys for which German shows the English text. No key stands in both lists, and close relatives
// can be on different sides: printingReceiptText has German wording, while printingInvoiceText is
// listed here. When a text gets translated, its key has to move to the list above.
const char *const germanFallbackKeys[] = {
    "receipt",
    "receipts",
    "printInvoice",
    "printGiftcard",
    "printingInvoiceText",
    "printingGiftcardText",
    "invoiceWasSentToPrinter",
    "giftcardWasSentToPrinter",
    "sendInvoice",
    "sendingReceiptToEmailErrorText",
    "orderReceiptEmailNotEqualUpdateCustomerConfirmDialogText",
    "payments",
    "paymentStatus",
    "invoicePayments",
    "registerPayment",
    "invoiceAmount",
    "ehfInvoice",
    "ehfActive",
    "twoInvoiceActivateOnContactSuccessBanner",
    "invoiceAddress",
};

// Rows (language, key, expected).
void receiptQuotedTexts()
{
    // The array takes its length from its rows, and the loop under it turns each into a test row,
    // so a new pair needs no other change. The keys are plain strings, so the compiler won't
    // notice when one no longer matches a getter.
    const struct {
        const char *key;
        const char *text;
    } english[] = {
        { "printGiftcard", "Print giftcard" },
        { "printingReceiptText", "Sending receipt to printer" },
        { "printingInvoiceText", "Sending invoice to printer" },
        { "printingGiftcardText", "Printing giftcard" },
        { "receiptWasSentToPrinter", "The receipt was sent to printer" },
        { "invoiceWasSentToPrinter", "Invoice was sent to printer" },
        { "giftcardWasSentToPrinter", "The giftcard was sent to the printer" },
        { "sendGiftcard", "Send gift cards" },
        { "sendingGiftcardText", "Sending gift cards..." },
        { "sendingReceiptToEmailErrorText",
            "Couldn\u2019t send the receipt via email. Check the email address and try again. "
            "Reach out to "
            "support if the issue persists." },
        { "orderReceiptEmailNotEqualUpdateCustomerConfirmDialogText",
            "The email address is not the same as on the order\n\nDo you want to update the "
            "customer?" },
        { "orderSearchFilterDialogTitlePayment", "Payment state" },
        { "orderSearchFilterPaymentLabelText", "Payment" },
        { "paymentRefunded", "Refunded" },
        { "removePayment", "Remove payment" },
        { "receiptNumber", "Receipt number" },
        { "paymentStatus", "Payment status" },
        { "payment", "Payment" },
        { "invoicePayments", "Invoice payments" },
        { "selectInvoice", "Select invoice" },
        { "orderSettledDialogInvoicePayButtonLabel", "Pay invoice" },
        { "orderSettledDialogManualPaymentButtonLabel", "Register payment" },
        { "registerPayment", "Register payment" },
        { "invoiceAmount", "Invoice amount" },
        { "invoiceDate", "Invoice date" },
        { "voucherNumber", "Document number" },
        { "ehfInvoice", "EHF-invoice" },
        { "ehfInvoiceResendButtonLabel", "Resend" },
        { "ehfInvoiceSendCompleteSuccessBannerText", "EHF invoice was sent" },
        { "ehfActive", "EHF Active" },
        { "ehfNotActive", "EHF Not Active" },
        { "ehfAddress", "EHF address" },
        { "twoInvoiceActivateOnContactStatusDialogTitle", "Waiting on activation" },
        { "twoInvoiceActivateOnContactStatusDialogSmsSent", "Activation link is sent on SMS" },
        { "twoInvoiceActivateOnContactSuccessBanner", "TWO invoice was activated on the contact" },
        { "twoInvoiceActivateOnContactPollErrorBanner",
            "Unable to get status for TWO invoice activation" },
        { "customerInfoDialogDetailsReadyToPayWithTwoInvoice", "Ready to pay with TWO Invoice" },
        { "customerInfoDialogDetailsTwoInvoiceNotReadyToPayTip",
            "Add the extension on a contact to pay with TWO Invoice" },
        { "activated", "Activated" },
        { "customerInfoDialogExtensionsCustomerInfoRequiredToActivate",
            "Customer is missing email-address or VAT number which is required to activate this "
            "extension. "
            "Do you want to add it now?" },
        { "customerInfoDialogContactsContactInfoRequiredToActivate",
            "Contact is missing email-address or mobile which is required to activate this "
            "extension. "
            "Do you want to add it now?" },
        { "vatNumber", "Organization Number" },
        { "sameAsDeliveryAddressInvoiceAddressOption", "Same as delivery address" },
    };
    // Qt Test matches the type of each streamed value to its column, hence the explicit QByteArray
    // for the key and QString for the text. A bare literal such as "en" is streamed as a QString.
    // fromUtf8() is needed for characters outside ASCII, such as the curly apostrophe in the email
    // error.
    for (const auto &row : english)
        QTest::addRow("receipts: en %s", row.key)
            << "en" << QByteArray(row.key) << QString::fromUtf8(row.text);

    // The Two extension keeps its name in every language.
    for (const char *language : { "en", "da", "nb", "nn", "sv" })
        QTest::addRow("receipts: %s twoInvoice", language)
            << language << QByteArray("twoInvoice") << "TWO Invoice";
    // Finnish translates the second word, so it can't share the loop's expected text. German isn't
    // in the loop either; its key stands in receiptsGermanOwnKeys.
    QTest::newRow("receipts: fi twoInvoice") << "fi" << QByteArray("twoInvoice") << "TWO-lasku";

    // Each country's own name for the organisation number.
    const struct {
        // English is left out because its vatNumber row, "Organization Number", comes from the
        // large table above; a second one would give two rows the same name.
        const char *language;
        const char *text;
    } vatNumbers[] = {
        { "da", "CVR-nummer" },
        { "de", "Org-Nummer" },
        { "fi", "Y-tunnus" },
        { "nb", "Organisasjonsnummer" },
        { "nn", "Organisasjonsnummer" },
        { "sv", "Organisationsnummer" },
    };
    for (const auto &row : vatNumbers)
        QTest::addRow("receipts: %s vatNumber", row.language)
            << row.language << QByteArray("vatNumber") << QString::fromUtf8(row.text);
}

// Rows (actual, expected).
void receiptMessages()
{
    // The actual texts are computed while the table is being filled, not when a row runs. The
    // expected texts spell this address out, so changing it means changing them too.
    const QString email = QStringLiteral("kari@example.no");
    const AppLocalizationsEn en;
    QTest::newRow("receipts: en receipt sent")
        << en.theReceiptWasSentTo(email) << "The receipt was sent to kari@example.no";
    QTest::newRow("receipts: en invoice sent")
        << en.theInvoiceWasSentTo(email) << "The invoice was sent to kari@example.no";
    QTest::newRow("receipts: en gift card sent")
        << en.theGiftcardWasSentTo(email) << "The gift card was sent to kari@example.no";
    // Zero, one and two are where plural forms would part. The words stay the same for all three,
    // and only the number in the brackets changes.
    QTest::newRow("receipts: en no payments")
        << en.orderShowPaymentsButtonLabelText(0) << "Show payments (0)";
    QTest::newRow("receipts: en one payment")
        << en.orderShowPaymentsButtonLabelText(1) << "Show payments (1)";
    QTest::newRow("receipts: en two payments")
        << en.orderShowPaymentsButtonLabelText(2) << "Show payments (2)";
    // The amount arrives as finished text and goes in untouched: the blank and the decimal comma
    // in "12 499,00" come from the argument, not from the catalogue.
    QTest::newRow("receipts: en payment registered")
        << en.orderPaymentRegistrationSuccessBannerText(
               QStringLiteral("12 499,00"), QStringLiteral("NOK"))
        << "Payment of invoice 12 499,00 NOK was registered";
    // The name comes from the catalogue's own twoInvoice(), so this row and the next also fail if
    // that getter changes.
    QTest::newRow("receipts: en activate extension")
        << en.customerInfoDialogExtensionsActivateExtensionDialogText(en.twoInvoice())
        << "Do you want to activate TWO Invoice for this customer?";
    QTest::newRow("receipts: en extension activated")
        << en.customerInfoDialogExtensionsExtensionActivatedBannerText(en.twoInvoice())
        << "TWO Invoice was activated";

    // German puts the address inside the sentence, except for the invoice, which stays English.
    const AppLocalizationsDe de;
    QTest::newRow("receipts: de receipt sent")
        << de.theReceiptWasSentTo(email) << "Die Quittung wurde an kari@example.no gesendet.";
    QTest::newRow("receipts: de gift card sent") << de.theGiftcardWasSentTo(
        email) << "Die Geschenkkarte wurde an kari@example.no geschickt.";
    // Translating this sentence means changing more than this row:
    // methodCompositionInEveryLanguage() expects the address at its very end in German too.
    QTest::newRow("receipts: de invoice sent is English")
        << de.theInvoiceWasSentTo(email) << "The invoice was sent to kari@example.no";
    QTest::newRow("receipts: de payments button is English")
        << de.orderShowPaymentsButtonLabelText(3) << "Show payments (3)";
    QTest::newRow("receipts: de payment registered is English")
        << de.orderPaymentRegistrationSuccessBannerText(
               QStringLiteral("100,00"), QStringLiteral("EUR"))
        << "Payment of invoice 100,00 EUR was registered";
}

} // namespace

const TextDomain &receiptTexts()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The values are matched to the fields by position, so their order counts.
    static const TextDomain domain {
        "receipts",
        63,
        56,
        7,
        {},
        { "printOnReceiptPrinter", "sendingReceiptText", "sendingInvoiceText" },
        receiptQuotedTexts,
        receiptMessages,
        keysOf(receiptsGermanOwnKeys),
        keysOf(germanFallbackKeys),
        GermanRest::Listed,
    };
    return domain;
}

// Qt Test calls a slot ending in _data before its namesake to fill the table. The two names must
// match exactly, or the rows never reach the test.
class TestReceiptTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void swedishReadyToPaySpeaksOfTwoInvoices();
    void methodCompositionInEveryLanguage_data();
    void methodCompositionInEveryLanguage();
};

// Holds translations that word the name TWO as a number. The Swedish text says "två fakturor",
// although twoInvoice itself stays "TWO Invoice" in Swedish.
void TestReceiptTexts::swedishReadyToPaySpeaksOfTwoInvoices()
{
    const AppLocalizationsSv sv;
    QVERIFY2(sv.customerInfoDialogDetailsReadyToPayWithTwoInvoice().contains(
                 QStringLiteral("två fakturor")),
        qPrintable(sv.customerInfoDialogDetailsReadyToPayWithTwoInvoice()));
    const AppLocalizationsFi fi;
    // "KAKSI" is Finnish for two. The poll error banner has it and the success banner doesn't, so
    // the two can't be aligned without changing this test. contains() minds the case here, so
    // "kaksi" would not count.
    QVERIFY(fi.twoInvoiceActivateOnContactPollErrorBanner().contains(QStringLiteral("KAKSI")));
    QVERIFY(!fi.twoInvoiceActivateOnContactSuccessBanner().contains(QStringLiteral("KAKSI")));
}

void TestReceiptTexts::methodCompositionInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    // Each code is both row name and value, so a failure names its language. A language added to
    // allLanguages is checked with no change here.
    for (const char *language : allLanguages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestReceiptTexts::methodCompositionInEveryLanguage()
{
    QFETCH(QString, language);
    const auto catalogue = catalogueFor(language);
    const QString email = QStringLiteral("post@butikk.no");

    if (language != u"de") {
        QVERIFY(catalogue->theReceiptWasSentTo(email).endsWith(email));
        QVERIFY(catalogue->theGiftcardWasSentTo(email).endsWith(email));
    }
    QVERIFY(catalogue->theInvoiceWasSentTo(email).endsWith(email));

    // The count stands bare between the brackets, with no singular or plural wording.
    const QString none = catalogue->orderShowPaymentsButtonLabelText(0);
    const QString one = catalogue->orderShowPaymentsButtonLabelText(1);
    const QString two = catalogue->orderShowPaymentsButtonLabelText(2);
    QVERIFY2(none.endsWith(QStringLiteral("(0)")), qPrintable(none));
    // chopped(3) drops the bracketed count, three characters for a one-digit number: "Show
    // payments (1)" leaves "Show payments ", which must equal the zero text cut the same way. A
    // count of 10 would need a cut of four.
    QCOMPARE(one.chopped(3), none.chopped(3));
    QCOMPARE(two.chopped(3), none.chopped(3));
    QVERIFY(two.endsWith(QStringLiteral("(2)")));

    // Amount then exactly one blank then the currency code, in every language.
    const QString registered = catalogue->orderPaymentRegistrationSuccessBannerText(
        QStringLiteral("1 000,50"), QStringLiteral("SEK"));
    QCOMPARE(registered.count(QStringLiteral("1 000,50 SEK")), 1);
    // The amount holds just single blanks, so a double one could come only from the catalogue's
    // sentence.
    QVERIFY(!registered.contains(QStringLiteral("  ")));

    const QString extension = QStringLiteral("Ext");
    // The name has to open this banner, whereas the question checked next may put it anywhere, but
    // exactly once.
    QVERIFY(
        catalogue->customerInfoDialogExtensionsExtensionActivatedBannerText(extension).startsWith(
            extension));
    QCOMPARE(catalogue->customerInfoDialogExtensionsActivateExtensionDialogText(extension).count(
                 extension),
        1);
}

// The class has Q_OBJECT inside a .cpp file, so the moc output must be included here, after the
// class definition; without it the meta-object code would be missing at link time.
ZADU_TEST(TestReceiptTexts)
#include "test_texts_receipts.moc"
