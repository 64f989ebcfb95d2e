/*
 * Checks the texts around receiving goods, internal orders and supplier returns, along with some
 * customer and payment dialogs. receivementTexts() bundles two row functions, one giving fixed
 * texts to be looked up by key, the other messages whose actual text is built on the spot; both
 * fill a table whose columns the caller has already declared. The test class covers what fixed
 * rows can't: it walks the domain's JSON file to find the return texts and compares wording
 * between languages. That walk reads the source tree at run time.
 */
#include "app_localizations.h"
#include "catalogues.h"
#include "test_paths.h"
#include "test_registry.h"
#include "text_tables.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>
#include <optional>

namespace {
// Reads the English text file of this domain. A file that can't be opened, or that doesn't hold
// valid JSON, gives an empty object and no error of its own; finnishSaysSupplierReturnForRma()
// notices this through its minimum count.
QJsonObject domainTemplate()
{
    // PROJECT_SOURCE_DIR has to be a string literal, because it is joined to the rest of the path
    // at compile time inside QStringLiteral.
    QFile file(QStringLiteral(PROJECT_SOURCE_DIR "/src/l10n/texts/receivement/en.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// German words these texts itself, but for the internal order's file name,
// which keeps the English pieces, and one word both languages share.
const char *const germanAsEnglishKeys[] = {
    "downloadFileNameInternalPurchaseOrderPdf",
    "information",
};

// Rows (language, key, expected).
void receivementQuotedTexts()
{
    // The wording is held character for character, so hyphens count: "RMA order created" and
    // "RMA-order deleted" are each kept as they stand. Rewording a text in the catalogue means
    // changing its row here as well.
    const struct {
        const char *key;
        const char *text;
    } english[] = {
        { "receivement", "Receivement" },
        { "directReceive", "Direct receivement" },
        { "confirmedReceivementsButtonLabel", "Confirmed deliveries" },
        { "confirmedReceivementsReceiveTitle", "Receive from confirmed deliveries" },
        { "purchaseOrderReceivementRegisteredSuccessLabel",
            "Goods receipt or partial-receipt registered" },
        { "purchaseOrderReceivementSetAsFullyReceivedCheckboxLabel",
            "The purchase order is fully received" },
        { "receivementSendEmailToSupplierIncludePDFLabel",
            "Include PDF of goods receipt as attachment" },
        { "deliveryOptionReceiveNow", "Received now" },
        { "deliveryOptionReceiveLater", "Received later" },
        { "deliveryOptionReceivePartial", "Partially received" },
        { "deliveryOptionReceiveNone", "No receiving" },
        { "orderItemReceiveWarehousePrefixLabelReceived", "Received to" },
        { "orderItemReceiveWarehousePrefixLabelNow", "Received now to" },
        { "orderItemReceiveWarehousePrefixLabelLater", "Received later to" },
        { "orderItemReceiveWarehousePrefixLabelPartial", "Partially received" },
        { "orderItemReceivementArrivedLabel", "Arrived" },
        { "orderItemReceivementExpectedDispatchLabel", "Confirmed dispatch" },
        { "orderItemPurchaseOrderExpectedDeliveryDateLabel", "Unconfirmed" },
        { "purchaseOrderReservationHasUnhandledReservationsInformation",
            "Received items have reservations. Mark to handle" },
        { "purchaseOrderReservationSalesOrderHasOtherReservationsWarning",
            "Has other reservations" },
        { "purchaseOrderReservationNotifyCustomerActionSuccessLabel", "Customer(s) was notified" },
        { "purchaseOrderReservationPrintPickupLabelsActionSuccessLabel", "Labels were printed" },
        { "purchaseOrderReservationSetAsReadyToBeDeliveredOutActionSuccessLabel",
            "Items were set as ready to be delivered out" },
        { "noMobileNumbersFoundForConnectedReservations",
            "No mobile numbers found for connected reservations" },
        { "purchaseOrderReservationsAllowedAfterButton", "Reservations allowed date" },
        { "purchaseOrderReservationsAllowedAfterDialogTitle", "Allow reservations after date" },
        { "purchaseOrderReservationsAllowedAfterLabel", "Reservations allowed after" },
        { "internalPurchaseOrderActionDialogConfirmFromStoreLabel", "Confirm request" },
        { "internalPurchaseOrderActionDialogReceiveItemsToWarehouseLabel",
            "Register items in to stock" },
        { "internalPurchaseOrderCancelDialogBodyText",
            "Are you sure you want to cancel the order?" },
        { "internalPurchaseOrderProgressStepTextWaitingForConfirmation",
            "Waiting for confirmation" },
        { "internalPurchaseOrderProgressStepTextConfirmQuantitySent", "Confirm quantity sent" },
        { "internalPurchaseOrderProgressStepTextWaitingForDelivery", "Waiting on delivery" },
        { "internalPurchaseOrderProgressStepTextControlDelivery", "Control delivery" },
        { "internalPurchaseOrderStatusPreparingForShipmentEnumLabel", "Preparing for shipment" },
        { "receiveToWarehouse", "Receive to stock" },
        { "rmaNumber", "RMA-number" },
        { "rmaReason", "RMA-reason" },
        { "suppliersReference", "Supplier's reference" },
        { "rmaOrderCreatedSuccessText", "RMA order created" },
        { "rmaOrderDeletedSuccessBannerText", "RMA-order deleted" },
        { "rmaOrderProductAlreadyAddedPromptLabel",
            "Product is already added. Do you want to edit the existing product or add it again?" },
        { "rmaOrderWaitingForApprovalAdditionalText", "Prepare return" },
        { "rmaOrderSendToApprovalActionLabel", "Send for approval" },
        { "rmaOrderSetAsDeclinedActionLabel", "Set RMA as declined" },
        { "rmaOrderAdjustStockActionLabel", "Take product(s) out from stock" },
        { "rmaOrderSendEmailToSupplierIncludePDFCheckboxLabel",
            "Include PDF av RMA-order as attachment" },
        { "transactionTypeRmaOrder", "RMA stock withdrawal" },
        { "customerFormAlreadyExistingCompanyCustomersFoundDialogTitle",
            "The following customer(s) already exist with the VAT number" },
        { "customerFormAlreadyExistingPersonCustomersFoundDialogTitle",
            "The following customer(s) already exist with the phone number" },
        { "contactAddressFormActivateTwoInvoiceCheckbox",
            "Send TWO invoice activation link on SMS" },
        { "twoInvoiceActivateOnContactStatusDialogWaitingForConfirmation",
            "Waiting for confirmation from TWO" },
        { "offerPaymentConfirmationText",
            "Take payment for the offer? The offer is converted into an order" },
        { "paymentDialogSettlementInProgressWaitingForPaymentConfirmationFromCustomerText",
            "Waiting for payment confirmation from customer" },
        { "unlinkedIncomingPaymentButton", "Unlinked payment" },
        { "unlinkedIncomingPaymentButtonSubtitle", "Not linked to an invoice" },
        { "internalNeuter", "Internal" },
        { "visibilityInternalLabel", "Internal note" },
        { "transactionTypeInternal", "Internal activity" },
        { "orderDeliveryUnallowedIsFreightItem", "Is a freight item" },
        { "pricelistUnsavedChangesConfirmationDialogTitle",
            "The price-list has unsaved changes. Do you want to save before closing?" },
        { "loginPageGettingInformation", "Loading information..." },
        { "german", "German" },
        // Repeated by other keys, so their wording is fixed as well.
        { "received", "Received" },
        { "receivementCreateEmailToSupplierLabel", "Create email to supplier" },
        { "internalPurchaseOrderActionDialogReadyForConfirmationLabel", "Ready for confirmation" },
        { "internalPurchaseOrderActionDialogReadyToSendLabel", "Ready to send" },
    };
    // The row name joins domain, language and key, as in "receivement: en rmaNumber", so a failure
    // points straight to the text. A key should therefore stand in the table only once.
    for (const auto &row : english)
        QTest::addRow("receivement: en %s", row.key)
            << "en" << QByteArray(row.key) << QString::fromUtf8(row.text);

    // German words the two duplicate titles itself (they once stood in
    // English in the German file).
    QTest::newRow("receivement: de company title")
        << "de" << QByteArray("customerFormAlreadyExistingCompanyCustomersFoundDialogTitle")
        << "Folgende Kunden gibt es bereits mit dieser USt-IdNr.";
    QTest::newRow("receivement: de person title")
        << "de" << QByteArray("customerFormAlreadyExistingPersonCustomersFoundDialogTitle")
        << "Folgende Kunden gibt es bereits mit dieser Telefonnummer";
    // Finnish says supplier return, "toimittajapalautus", in place of RMA. These two rows fix
    // whole texts; finnishSaysSupplierReturnForRma() checks the others for the term alone.
    QTest::newRow("receivement: fi create rma") << "fi" << QByteArray("createRmaButtonLabel")
                                                << QString::fromUtf8("Luo toimittajapalautus");
    QTest::newRow("receivement: fi rma created") << "fi" << QByteArray("rmaOrderCreatedSuccessText")
                                                 << QString::fromUtf8("Toimittajapalautus luotu");
}

// Rows (actual, expected).
void receivementMessages()
{
    // Finnish stands beside English here for a single row, the one where an inserted word takes a
    // case ending.
    const AppLocalizationsEn en;
    const AppLocalizationsFi fi;
    const QString mail = QStringLiteral("rma@supplier.se");

    QTest::newRow("receivement: en receipt mailed")
        << en.sendReceivementToEmailSuccessBannerText(mail) << "Email was sent to rma@supplier.se";
    // The quantities go in as text, so the message neither rounds nor formats them. Two different
    // values make a swap visible: 3.5 belongs to the reserved side and 2 to the received side.
    QTest::newRow("receivement: en not enough received")
        << en.purchaseOrderReservationItemNotEnoughToSetAsReadyToBeDeliveredOutWarning(
               QStringLiteral("3.5"), QStringLiteral("2"))
        << "Total reserved quantity 3.5 is more than total received quantity 2";
    QTest::newRow("receivement: en internal status")
        << en.internalPurchaseOrderStatusWasChanged(QStringLiteral("17"), QStringLiteral("Arrived"))
        << "Status on order 17 was changed to Arrived";
    // The ending is joined on with a colon, so a status name can go in unbent: "Saapunut" becomes
    // "Saapunut:ksi".
    QTest::newRow("receivement: fi internal status ends with the case ending")
        << fi.internalPurchaseOrderStatusWasChanged(
               QStringLiteral("17"), QStringLiteral("Saapunut"))
        << QString::fromUtf8("Tilauksen 17 tila muuttui Saapunut:ksi");
    QTest::newRow("receivement: en internal deleted")
        << en.internalPurchaseOrderWasDeleted(QStringLiteral("17")) << "Order 17 was deleted";
    QTest::newRow("receivement: en only from")
        << en.productFilterOnlyFromSupplierSwitchLabel(QStringLiteral("Acme")) << "Only from Acme";
    QTest::newRow("receivement: en rma saved")
        << en.rmaOrderSavedSuccessBannerText(QStringLiteral("R-9")) << "RMA-order R-9 saved";
    QTest::newRow("receivement: en rma printed") << en.rmaOrderPrintSuccessBannerText(
        QStringLiteral("R-9")) << "RMA-order R-9 sent to print";
    // Both arguments are strings, so the compiler can't catch a swap of order number and address;
    // this row does.
    QTest::newRow("receivement: en rma mailed") << en.rmaOrderEmailSentSuccessBannerText(
        QStringLiteral("R-9"), mail) << "RMA-order R-9 sent to rma@supplier.se";
    // The caller wraps the status label in double quotes; they stay visible.
    QTest::newRow("receivement: en rma status keeps the quotes")
        << en.rmaOrderStatusUpdatedSuccessBannerText(QStringLiteral("\"Waiting for approval\""))
        << "Status updated to \"Waiting for approval\"";
    QTest::newRow("receivement: en remove child")
        << en.customerInfoDialogChildCustomerRemoveConfirmationDialogText(
               QStringLiteral("Oslo dept."))
        << "Remove Oslo dept. from this parent customer?";
    QTest::newRow("receivement: en remove from group")
        << en.customerInfoDialogRemoveCustomerFromCustomerGroupConfirmationDialogText(
               QStringLiteral("VIP"))
        << "Remove customer from VIP";
    // The getter gives "Receivement" with a capital. The caller lowers it to fit inside the
    // sentence, since the message inserts its subject as given.
    QTest::newRow("receivement: en close receivement")
        << en.dialogCloseConfirmationText(en.receivement().toLower()) << "Close receivement?";
    // The subject brings its own article: the message adds only "Delete" and the question mark, so
    // passing "image" would give "Delete image?".
    QTest::newRow("receivement: en delete image")
        << en.dialogDeleteConfirmationText(QStringLiteral("the image")) << "Delete the image?";
    // An empty subject gets no special handling. The blank that stood before it stays, which gives
    // "Close ?" and not "Close?".
    QTest::newRow("receivement: en empty subject keeps both pieces")
        << en.dialogCloseConfirmationText(QString()) << "Close ?";
    QTest::newRow("receivement: en internal pdf") << en.downloadFileNameInternalPurchaseOrderPdf(
        QStringLiteral("17"), QStringLiteral("North"), QStringLiteral("South"))
                                                  << "Order 17 from North to South";

    // The update banner names the order's number in every language.
    for (const char *language : allLanguages) {
        // Going through the languages while the table is filled gives each one its own rows
        // without an expected sentence for each. The results are turned into text because the
        // other rows of this table hold strings too.
        const auto t = catalogueFor(QString::fromLatin1(language));
        const QString updated = t->internalPurchaseOrderWasUpdated(QStringLiteral("4711"));
        // A count of 1 means that the number is neither dropped nor repeated.
        QTest::addRow("receivement: %s internal updated names the number", language)
            << QString::number(updated.count(QStringLiteral("4711"))) << "1";
        // The comparison gives a bool, which number() writes as "1" when the texts differ and "0"
        // when they are equal. Both calls get the same order number, so only the wording can make
        // the difference.
        QTest::addRow("receivement: %s internal updated differs from deleted", language)
            << QString::number(
                   updated != t->internalPurchaseOrderWasDeleted(QStringLiteral("4711")))
            << "1";
        // The label with its quotes is three characters, so right(4) also takes the blank before
        // it. A full stop after the label, or a missing blank, makes the row fail.
        const QString status = t->rmaOrderStatusUpdatedSuccessBannerText(QStringLiteral("\"X\""));
        QTest::addRow("receivement: %s rma status ends with the quoted label", language)
            << status.right(4) << " \"X\"";
    }
}

} // namespace

// The way in to the row functions above, which other files can't name because they sit in the
// unnamed namespace.
const TextDomain &receivementTexts()
{
    // Being local to the function, the domain is built when first asked for and doesn't depend on
    // the order in which globals of different files are set up. German words most of these texts
    // itself, so just the exceptions are listed, together with GermanRest::Own.
    static const TextDomain domain {
        "receivement",
        140,
        125,
        15,
        { "internalPurchaseOrderConfirmReadyForConfirmationDialogTitle",
            "internalPurchaseOrderConfirmSetInTransitDialogTitle" },
        { "customerFormAlreadyExistingCustomersFoundDialogHeading" },
        receivementQuotedTexts,
        receivementMessages,
        {},
        keysOf(germanAsEnglishKeys),
        GermanRest::Own,
    };
    return domain;
}

// Two of the tests take their rows from the _data slot of the same name and run once for each row;
// the Finnish and German ones have no table and run once.
class TestReceivementTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void finnishSaysSupplierReturnForRma();
    void duplicateCustomerTitlesNameTheNationalNumber_data();
    void duplicateCustomerTitlesNameTheNationalNumber();
    void internalOrderFileName_data();
    void internalOrderFileName();
    void germanWordsItsMessages();
};

// Norwegian is the yardstick: wherever its text contains RMA, the Finnish text for the same key
// must avoid RMA and use the Finnish term. New return texts in the JSON file are thus covered
// without being listed here.
void TestReceivementTexts::finnishSaysSupplierReturnForRma()
{
    // Where the other languages say RMA, Finnish speaks of a supplier return.
    const QJsonObject keys = domainTemplate();
    const AppLocalizationsFi fi;
    const AppLocalizationsNb nb;
    int rmaTexts = 0;
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        // Entries whose value is a JSON object are passed over; the others are looked up by key
        // alone, with no arguments.
        if (it.value().isObject())
            continue;
        const QByteArray key = it.key().toLatin1();
        // The result is dereferenced at once, so each key that gets this far must name a getter
        // that getterText() can find in both catalogues.
        if (!getterText(nb, key)->contains(u"RMA"))
            continue;
        ++rmaTexts;
        const QString finnish = *getterText(fi, key);
        QVERIFY2(!finnish.contains(u"RMA"), key.constData());
        // The first letter is left out so that the word matches with a capital at the start of a
        // text and in lower case inside it. The final s is left out because it changes when the
        // word is inflected, as in "toimittajapalautuksen".
        QVERIFY2(finnish.contains(u"oimittajapalautu"), key.constData());
    }
    // Guards against an empty pass. With no keys read, or with no RMA in the Norwegian texts, the
    // loop would check nothing and rmaTexts would stay 0.
    QVERIFY(rmaTexts >= 15);
    // These messages take arguments, so they are called by hand. The check is stricter than in the
    // loop: the number follows the term directly, so the capitalised basic form is required,
    // "Toimittajapalautus 7".
    for (const QString &text : { fi.rmaOrderSavedSuccessBannerText(QStringLiteral("7")),
             fi.rmaOrderPrintSuccessBannerText(QStringLiteral("7")),
             fi.rmaOrderEmailSentSuccessBannerText(QStringLiteral("7"), QStringLiteral("a@b.fi")) })
        QVERIFY2(
            !text.contains(u"RMA") && text.contains(u"Toimittajapalautus 7"), qPrintable(text));
}

// English and German have no row. The English company title says "VAT number", which the test
// forbids, and receivementQuotedTexts() already fixes both titles in these two languages.
void TestReceivementTexts::duplicateCustomerTitlesNameTheNationalNumber_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("companyNumber");
    QTest::addColumn<QString>("personNumber");
    QTest::newRow("da") << "da"
                        << "CVR-nummeret"
                        << "";
    // The words are given as they are inflected in the sentence, not as in a dictionary:
    // "Y-tunnus" would not be found inside "Y-tunnuksella", nor "organisationsnummer" inside
    // "organisationsnumret".
    QTest::newRow("fi") << "fi"
                        << "Y-tunnuksella"
                        << "";
    QTest::newRow("nb") << "nb"
                        << "organisasjonsnummeret"
                        << "mobilnummeret";
    QTest::newRow("nn") << "nn"
                        << "organisasjonsnummeret"
                        << "mobilnummeret";
    QTest::newRow("sv") << "sv"
                        << "organisationsnumret"
                        << "mobilnumret";
}

void TestReceivementTexts::duplicateCustomerTitlesNameTheNationalNumber()
{
    QFETCH(QString, language);
    QFETCH(QString, companyNumber);
    QFETCH(QString, personNumber);
    const auto t = catalogueFor(language);
    const QString company = t->customerFormAlreadyExistingCompanyCustomersFoundDialogTitle();
    const QString person = t->customerFormAlreadyExistingPersonCustomersFoundDialogTitle();
    QVERIFY2(company.contains(companyNumber), qPrintable(company));
    QVERIFY2(!company.contains(u"VAT"), qPrintable(company));
    // An empty personNumber asks for no particular word in the person title. The title is still
    // compared with the company title below.
    if (!personNumber.isEmpty())
        QVERIFY2(person.contains(personNumber), qPrintable(person));
    // Catches one title being used under both keys, which the word checks alone could miss.
    QVERIFY(company != person);
}

// The two places have different names so that a swap of sender and receiver shows. The German row
// is the English sentence, in line with germanAsEnglishKeys.
void TestReceivementTexts::internalOrderFileName_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("da") << "da"
                        << "Bestilling 17 fra North til South";
    QTest::newRow("de") << "de"
                        << "Order 17 from North to South";
    QTest::newRow("en") << "en"
                        << "Order 17 from North to South";
    // Finnish sets an arrow between the names where the others use words for from and to, so the
    // names need no case endings.
    QTest::newRow("fi") << "fi" << QString::fromUtf8("Tilaus 17 North ➔ South");
    QTest::newRow("nb") << "nb"
                        << "Bestilling 17 fra North til South";
    QTest::newRow("nn") << "nn" << QString::fromUtf8("Bestilling 17 frå North til South");
    QTest::newRow("sv") << "sv" << QString::fromUtf8("Beställning 17 från North till South");
}

void TestReceivementTexts::internalOrderFileName()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);
    const auto t = catalogueFor(language);
    // Without extension: the caller appends ".pdf".
    QCOMPARE(t->downloadFileNameInternalPurchaseOrderPdf(
                 QStringLiteral("17"), QStringLiteral("North"), QStringLiteral("South")),
        expected);
}

// Compares German with English instead of fixing German sentences, so rewording either language
// doesn't break the test as long as the two still differ.
void TestReceivementTexts::germanWordsItsMessages()
{
    const AppLocalizationsDe de;
    const AppLocalizationsEn en;
    // The same value fills each place, so a difference can come only from the words around it.
    // Swapped arguments go unnoticed here; internalOrderFileName() is what checks their order.
    const QString x = QStringLiteral("x");
    QVERIFY(de.dialogCloseConfirmationText(x) != en.dialogCloseConfirmationText(x));
    QVERIFY(de.rmaOrderSavedSuccessBannerText(x) != en.rmaOrderSavedSuccessBannerText(x));
    // If German gets a file name of its own, this line, the "de" row in
    // internalOrderFileName_data() and the entry in germanAsEnglishKeys have to change together.
    QCOMPARE(de.downloadFileNameInternalPurchaseOrderPdf(x, x, x),
        en.downloadFileNameInternalPurchaseOrderPdf(x, x, x));
}

// The .moc include has to come after the class, since the generated code refers to its full
// definition.
ZADU_TEST(TestReceivementTexts)
#include "test_texts_receivement.moc"
