/*
 * Fixes the wording of the purchasing and supplier screens, in the same way for plain texts and
 * for messages with arguments. Two functions append the rows, and purchasingTexts() passes them on
 * in a TextDomain; the columns must already exist when they run. English is quoted widely, while
 * other languages are quoted where plural or word order differs. The test class covers the rest of
 * the languages by putting markers into two-argument messages and comparing their positions, and
 * by checking the unit word after a quantity.
 */
#include "app_localizations.h"
#include "catalogues.h"
#include "test_registry.h"
#include "text_tables.h"

#include <memory>
#include <optional>

namespace {
// Markers that cannot occur in any literal piece, to locate the arguments.
const QString markerA = QStringLiteral("<A>");
// The two markers must differ from each other and neither may contain the other, because
// argumentOrder() finds and counts them separately.
const QString markerB = QStringLiteral("<B>");

// Rows (language, key, expected).
void purchasingQuotedTexts()
{
    // Long texts are split into adjacent literals, which the compiler joins without adding
    // anything. The blank at a break must therefore be inside one of the pieces, as in "purchases
    // " followed by "from".
    const struct {
        const char *key;
        const char *text;
    } english[] = {
        { "purchases", "Purchase orders" },
        { "customerPurchaseRequests", "Purchase requests" },
        { "purchaseOrdersSearchHintText", "Search for supplier or purchase number" },
        { "purchaseNumberAbbr", "Purchase no." },
        { "supplierReferenceNumberAbbr", "Supp. order nr." },
        { "hasConfirmedReceivementsDropdownLabel", "Confirmed purchase orders" },
        { "notConfirmedReceivements", "Not confirmed" },
        { "purchaseOrderStatusInTransit", "On the way" },
        { "purchaseOrderStatusCancelledBySupplier", "Canceled by supplier" },
        { "purchaseOrderTotalExcludingFreightLabel", "Total excl. freight" },
        { "purchaseOrderArchiveConfirmationDialogWarningText",
            "You cannot modify the purchase order after it has been archived" },
        { "purchaseOrderCompleteConfirmationDialogWarningText",
            "You cannot modify the purchase order after it has been completed" },
        { "suppliersSku", "Supl. item code" },
        { "changeSupplierSku", "Change supl. item code" },
        { "purchaseOrderItemDeleteWhenReceivementBannerText",
            "Cannot delete items with receivement" },
        { "purchaseOrderAddProductDialogPurchaseNotAllowedChip", "Purchase not allowed" },
        { "purchaseOrderAddProductFormDialogErrorProductWithCommissionAndOtherSupplier",
            "Product has commission against other supplier" },
        { "purchaseOrderPurchasePriceConfirmUpdateSupplierDialogText",
            "Do you also want to update the product's standard purchase price for future purchases "
            "from" },
        { "purchaseOrderSupplierProductPurchasePriceUpdatedBannerText",
            "Supplier purchase price was updated" },
        { "purchaseOrderAddProductOptionPasteFromSpreadheet", "From spreadsheet" },
        { "editFreightCost", "Change freight cost" },
        { "purchaseOrderContinueFreightCostRecalculationPromptDialogText",
            "You have made changes that can affect the calculated freight cost.\n\n"
            "Do you want to recalculate the freight?" },
        { "supplierSearchHintText", "Search by supplier name" },
        { "supplierOrderReference", "Supplier reference" },
        { "supplierConfirmationReferenceAbbr", "Supp. ref." },
        { "customerReservationsProductPurchaseOrdersColumnTooltip",
            "Existing purchase orders that contains this product" },
        { "purchaseOrderStockOnlyItemsNote",
            "Note that only Stock products will be added to purchase order." },
        { "purchaseOrderItemsMismatchError", "Order items and purchase order items do not match" },
        { "purchaseOrderExisting", "Reserve against existing purchase order" },
        { "purchaseReservationButtonLabel", "Order / reservation" },
        { "changeOfferToOrderForReservationHelpText",
            "Change offer to order to reserve products from a purchase order." },
        { "orderItemReserveFromPurchaseOrderAddCustomerPromptDialogText",
            "Do you want to add a customer to this order?" },
        { "saleOrderItemReservationTypeChangedToPurchaseOrderBannerText",
            "Product reserved on purchase order" },
        { "saleOrderItemReservationTypeChangedToRequestPurchaseOrderBannerText",
            "Product registered for purchase order later" },
        { "activePurchaseOrder", "Active purchase order" },
        { "activePurchaseOrders", "Active purchase orders" },
        { "purchaseOrderMagicPasteGuideExplanation",
            "A table with the following columns must be copied and pasted into the text-field." },
        { "purchaseOrderMagicPasteGuideExplanationNotice",
            "Only the values (marked with blue in the example below) is marked." },
        { "purchaseOrderMagicPasteGuideExplanationCostPriceMissingText",
            "NB: If the cost price is not set, the default cost price on the supplier-product will "
            "be used." },
        { "purchaseOrderMagicPasteGuideExampleTitle", "Example of a valid table:" },
        { "purchaseOrderMagicPasteGuideExampleRequiredFieldText", "* = must be filled in" },
        { "purchaseOrderMagicPasteTextInputHintText", "Paste table and press <ENTER>" },
        // Repeated by other keys, so their wording is fixed as well.
        { "purchaseOrderStatusSentToSupplier", "Sent to supplier" },
        { "purchaseOrderDeleteDialogText", "Delete purchase order" },
    };
    // The "purchasing: en" prefix and the key form the tag, so each key may appear only once in
    // the table if tags are to stay unique. The key is wrapped in QByteArray because a plain const
    // char * would be stored as QString.
    for (const auto &row : english)
        QTest::addRow("purchasing: en %s", row.key)
            << "en" << QByteArray(row.key) << QString::fromUtf8(row.text);
}

// Rows (actual, expected).
void purchasingMessages()
{
    // Norwegian and Swedish are needed only for the plural rows further down. All texts are
    // computed while the rows are added, so the catalogues need not outlive this function.
    const AppLocalizationsEn en;
    const AppLocalizationsDe de;
    const AppLocalizationsFi fi;
    const AppLocalizationsNb nb;
    const AppLocalizationsSv sv;
    // The order number is text, not a number, so it appears in the messages just as given, with no
    // digit grouping.
    const QString po = QStringLiteral("10042");

    QTest::newRow("purchasing: en message history") << en.purchaseOrderMessageHistoryDialogTitle(po)
                                                    << "Message history for purchase order 10042";
    QTest::newRow("purchasing: en archived")
        << en.purchaseOrderWasArchived(po) << "Purchase order 10042 was archived";
    QTest::newRow("purchasing: en deleted")
        << en.purchaseOrderWasDeleted(po) << "Purchase order 10042 was deleted";
    QTest::newRow("purchasing: en updated")
        << en.purchaseOrderWasUpdated(po) << "Purchase order 10042 was updated";
    // The status is inserted as finished text, so the caller has to pass the translated label and
    // not a code. "On the way" is the English text of purchaseOrderStatusInTransit in the table
    // above.
    QTest::newRow("purchasing: en status") << en.purchaseOrderStatusUpdated(
        po, QStringLiteral("On the way")) << "Purchase order 10042 was set to On the way";
    // The text carries no file extension, and the supplier name is inserted as it is, including
    // letters outside ASCII. That is why the expected value goes through fromUtf8().
    QTest::newRow("purchasing: en pdf file name") << en.downloadFileNamePurchaseOrderPdf(
        po, QStringLiteral("Elkjøp AS")) << QString::fromUtf8("Purchase order 10042 - Elkjøp AS");
    QTest::newRow("purchasing: en already added")
        << en.purchaseOrderItemAddAlreadyExistsConfirmDialogText(QStringLiteral("Cable"))
        << "Cable is already added. Do you want to edit the existing or add a new one?";
    // The quantity is text as well, so "2.5" keeps its decimal point, and the unit stays "pcs" for
    // a fraction.
    QTest::newRow("purchasing: en product added")
        << en.purchaseOrderProductAddedBannerText(QStringLiteral("2.5"), QStringLiteral("Cable"))
        << "2.5 pcs Cable was added";
    QTest::newRow("purchasing: en product edited")
        << en.purchaseOrderProductEditedBannerText(QStringLiteral("Cable")) << "Cable was updated";
    // The message only repeats the rejected value. 31 February does not exist, yet it has to
    // appear unchanged so that the user can find it in the pasted table.
    QTest::newRow("purchasing: en date format") << en.purchaseOrderMagicPasteInvalidDateFormatError(
        4, QStringLiteral("31.02.24")) << "Invalid date format in row 4: 31.02.24";
    // The list is shown in square brackets with a comma and a blank between the entries. The
    // brackets remain when the list is empty, as the row for no faulty field shows with "[]".
    QTest::newRow("purchasing: en two faulty fields")
        << en.purchaseOrderMagicPasteInvalidOrEmptyValuesInRowError(
               3, { QStringLiteral("Item code"), QStringLiteral("Quantity") })
        << "Invalid or empty values in row 3: [Item code, Quantity]";
    // The labels come from the catalogue but the expected text is literal, so this row also fixes
    // the English words for sku(), quantity() and price(). Changing one of those labels makes it
    // fail.
    QTest::newRow("purchasing: en three faulty fields, from the catalogue's own labels")
        << en.purchaseOrderMagicPasteInvalidOrEmptyValuesInRowError(
               7, { en.sku(), en.quantity(), en.price() })
        << "Invalid or empty values in row 7: [Item code, Quantity, Price]";
    QTest::newRow("purchasing: en no faulty field")
        << en.purchaseOrderMagicPasteInvalidOrEmptyValuesInRowError(1, {})
        << "Invalid or empty values in row 1: []";
    // Item code first, row number second, both in the call and in the English text. The Finnish
    // rows below make the same call but expect the row number first.
    QTest::newRow("purchasing: en no product")
        << en.purchaseOrderMagicPasteNoProductFoundWithSkuError(QStringLiteral("AB-1"), 12)
        << "No product found with sku AB-1 in row 12";
    QTest::newRow("purchasing: en commission")
        << en.purchaseOrderMagicPasteProductWithCommissionAndOtherSupplier(
               QStringLiteral("AB-1"), 12)
        << "Product with sku AB-1 in row 12 has commission against other supplier";
    // The percent sign belongs to the message, so the caller passes the bare figure: "2.5" becomes
    // "(2.5%)".
    QTest::newRow("purchasing: en freight percentage")
        << en.purchaseOrderFreightCostDialogUseFreightPercentageFromSupplier(QStringLiteral("2.5"))
        << "Use freight percentage from supplier (2.5%)";
    QTest::newRow("purchasing: en freight recalculated")
        << en.purchaseOrderFreightCostRecalculatedSuccessBannerText(QStringLiteral("kr 1 250,00"))
        << "The freight cost was recalculated to kr 1 250,00";
    QTest::newRow("purchasing: en sent to email")
        << en.purchaseOrderWasSentToEmail(po, QStringLiteral("orders@supplier.no"))
        << "Purchase order 10042 was sent to orders@supplier.no";
    QTest::newRow("purchasing: en supplier created")
        << en.supplierWasCreated(QStringLiteral("Acme")) << "Supplier Acme was created";
    QTest::newRow("purchasing: en supplier updated")
        << en.supplierWasUpdated(QStringLiteral("Acme")) << "Supplier Acme was updated";
    QTest::newRow("purchasing: en supplier deleted")
        << en.supplierWasDeleted(QStringLiteral("Acme")) << "Supplier Acme was deleted";
    // No singular wording: the bare count sits between the same pieces.
    for (int count : { 0, 1, 2 }) {
        // The count is in the tag because the loop adds the same message three times, and rows
        // need distinct tags.
        QTest::addRow("purchasing: en add failed %d", count)
            << en.purchaseOrderAddItemsFailedMessage(count)
            << QStringLiteral("Failed to add %1 items to purchase order").arg(count);
        QTest::addRow("purchasing: fi add failed %d", count)
            << fi.purchaseOrderAddItemsFailedMessage(count)
            << QString::number(count)
                + QString::fromUtf8(" tuotteen lisääminen ostotilaukseen epäonnistui");
    }
    // Norwegian has a real plural, "1 vare" against "2 varer", so both sides of the limit are
    // fixed, unlike in English and Finnish above.
    QTest::newRow("purchasing: nb one add failed") << nb.purchaseOrderAddItemsFailedMessage(
        1) << QString::fromUtf8("Kunne ikke legge til 1 vare i innkjøpsordren");
    QTest::newRow("purchasing: nb two adds failed") << nb.purchaseOrderAddItemsFailedMessage(
        2) << QString::fromUtf8("Kunne ikke legge til 2 varer i innkjøpsordren");
    QTest::newRow("purchasing: sv one add failed") << sv.purchaseOrderAddItemsFailedMessage(
        1) << QString::fromUtf8("Det gick inte att lägga till 1 artikel i inköpsordern");
    // A negative count is not rejected or made positive; the number is printed with its sign and
    // the same noun.
    QTest::newRow("purchasing: en add failed negative")
        << en.purchaseOrderAddItemsFailedMessage(-1) << "Failed to add -1 items to purchase order";

    // The expected value is put together from the Finnish labels, so only the sentence and the
    // list format are fixed here, not the words for the labels. The + operators bind tighter than
    // <<, so the pieces become one text before it is stored as the cell.
    QTest::newRow("purchasing: fi faulty fields")
        << fi.purchaseOrderMagicPasteInvalidOrEmptyValuesInRowError(3, { fi.sku(), fi.quantity() })
        << QString::fromUtf8("Rivillä 3 on virheellisiä tai tyhjiä arvoja: [") + fi.sku()
            + QStringLiteral(", ") + fi.quantity() + u']';
    QTest::newRow("purchasing: fi no product, row first")
        << fi.purchaseOrderMagicPasteNoProductFoundWithSkuError(QStringLiteral("AB-1"), 12)
        << QString::fromUtf8("Riviltä 12 ei löytynyt tuotetta AB-1");
    // The arguments are passed as item code and row, and the Finnish text turns them round:
    // "AB-1", 12 gives "Rivin 12 tuotteella AB-1". A translation that used the arguments in call
    // order would fail here.
    QTest::newRow("purchasing: fi commission, row first")
        << fi.purchaseOrderMagicPasteProductWithCommissionAndOtherSupplier(
               QStringLiteral("AB-1"), 12)
        << QString::fromUtf8("Rivin 12 tuotteella AB-1 on toisen toimittajan provisio");

    // German words the purchasing messages itself, the count by its plural.
    QTest::newRow("purchasing: de status")
        << de.purchaseOrderStatusUpdated(po, QStringLiteral("Unterwegs"))
        << QString::fromUtf8("Bestellung 10042 wurde auf Unterwegs gesetzt");
    QTest::newRow("purchasing: de no product")
        << de.purchaseOrderMagicPasteNoProductFoundWithSkuError(QStringLiteral("A"), 2)
        << QString::fromUtf8("Kein Produkt mit der Artikelnummer A in Zeile 2 gefunden");
    // German changes both noun and verb, "1 Zeile konnte" against "5 Zeilen konnten", so the two
    // forms are quoted in full. Exchanging just the noun would not be enough.
    QTest::newRow("purchasing: de one add failed") << de.purchaseOrderAddItemsFailedMessage(
        1) << QString::fromUtf8("1 Zeile konnte der Bestellung nicht hinzugefügt werden");
    QTest::newRow("purchasing: de adds failed") << de.purchaseOrderAddItemsFailedMessage(
        5) << QString::fromUtf8("5 Zeilen konnten der Bestellung nicht hinzugefügt werden");
}

} // namespace

// Returns one object that is created on the first call and lives until the program ends, so
// callers may keep the reference. The two row functions are handed over by name and are not run
// here.
const TextDomain &purchasingTexts()
{
    // The numbers depend on each other: 79 + 23 = 102. purchasingMessages() calls 20 different
    // message methods, and the three keys named in the braces are not among them, which together
    // makes 23. Adding a message means keeping these figures and the rows in step. Unlike the
    // products, no German keys are listed, and GermanRest::Own goes with the German sentences
    // quoted above.
    static const TextDomain domain {
        "purchasing",
        102,
        79,
        23,
        {},
        { "purchaseOrderMagicPasteRowsLeftOut", "purchaseOrderCompleteConfirmationText",
            "purchaseOrderArchiveConfirmationText" },
        purchasingQuotedTexts,
        purchasingMessages,
        {},
        {},
        GermanRest::Own,
    };
    return domain;
}

// Each test has a _data slot that QtTest runs first to fill the table; the names must match apart
// from that suffix. Both tests are written once and repeated by their rows, for every language.
class TestPurchasingTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void argumentOrder_data();
    void argumentOrder();
    void addedQuantityUnit_data();
    void addedQuantityUnit();
};

// Builds eight rows per language. Each row holds a finished message in which the first argument
// shows as markerA and the second as markerB, plus the order in which they must appear. A new
// message with two arguments needs only another row here.
void TestPurchasingTexts::argumentOrder_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("firstArgumentFirst");

    // Every language keeps the English order of the two arguments, except where
    // Finnish is stated to put the row number first.
    for (const char *language : allLanguages) {
        const auto t = catalogueFor(QString::fromLatin1(language));
        // The language codes are const char *, so == would compare addresses; qstrcmp() compares
        // the characters.
        const bool finnish = qstrcmp(language, "fi") == 0;
        QTest::addRow("%s status", language)
            << language << t->purchaseOrderStatusUpdated(markerA, markerB) << true;
        QTest::addRow("%s pdf", language)
            << language << t->downloadFileNamePurchaseOrderPdf(markerA, markerB) << true;
        QTest::addRow("%s added", language)
            << language << t->purchaseOrderProductAddedBannerText(markerA, markerB) << true;
        // The row number is an integer and cannot be a marker, so 90817 is passed and then
        // replaced by markerA in the text. This relies on the number being printed without
        // grouping: "90 817" would not be found, and argumentOrder() would fail for want of
        // markerA. replace() works on the returned temporary, and the row stores its own copy.
        QTest::addRow("%s date", language)
            << language
            << t->purchaseOrderMagicPasteInvalidDateFormatError(90817, markerB)
                   .replace(QStringLiteral("90817"), markerA)
            << true;
        // The list with the single entry "B" is printed as "[B]", and the brackets are replaced
        // along with it. English thus ends up as "Invalid or empty values in row <A>: <B>". A
        // language that printed the list without brackets would fail, because markerB would be
        // absent.
        QTest::addRow("%s faulty", language)
            << language
            << t->purchaseOrderMagicPasteInvalidOrEmptyValuesInRowError(
                    90817, { QStringLiteral("B") })
                   .replace(QStringLiteral("90817"), markerA)
                   .replace(QStringLiteral("[B]"), markerB)
            << true;
        // Here the item code is the first argument and the row number the second, so 90817 becomes
        // markerB and not markerA. Finnish gives "Riviltä <B> ei löytynyt tuotetta <A>", with
        // markerB at 8 and markerA at 33, hence the expected value false.
        QTest::addRow("%s no product", language)
            << language
            << t->purchaseOrderMagicPasteNoProductFoundWithSkuError(markerA, 90817)
                   .replace(QStringLiteral("90817"), markerB)
            << !finnish;
        QTest::addRow("%s commission", language)
            << language
            << t->purchaseOrderMagicPasteProductWithCommissionAndOtherSupplier(markerA, 90817)
                   .replace(QStringLiteral("90817"), markerB)
            << !finnish;
        QTest::addRow("%s sent", language)
            << language << t->purchaseOrderWasSentToEmail(markerA, markerB) << true;
    }
}

// Decides by position alone, so the translation may use any words around the arguments.
void TestPurchasingTexts::argumentOrder()
{
    QFETCH(QString, text);
    QFETCH(bool, firstArgumentFirst);
    const qsizetype a = text.indexOf(markerA);
    const qsizetype b = text.indexOf(markerB);
    // Both markers must be present before their positions are compared. indexOf() gives -1 for an
    // absent one, and -1 would count as standing first.
    QVERIFY2(a >= 0 && b >= 0, qPrintable(text));
    // An argument inserted twice would make the first position misleading, so exactly one
    // occurrence of each is required.
    QCOMPARE(text.count(markerA), 1);
    QCOMPARE(text.count(markerB), 1);
    // Comparing the two booleans covers both orders with one check: it fails if the second
    // argument comes first where it should not, and also if Finnish stops putting the row number
    // first.
    QVERIFY2((a < b) == firstArgumentFirst, qPrintable(text));
}

// Supplies the unit of each language with the blanks around it, since the test sets it directly
// between quantity and product. The German abbreviation includes its full stop.
void TestPurchasingTexts::addedQuantityUnit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("unitPiece");
    const struct {
        const char *language;
        const char *unitPiece;
    } rows[] = {
        { "da", " stk " },
        { "de", " Stk. " },
        { "en", " pcs " },
        { "fi", " kpl " },
        { "nb", " stk " },
        { "nn", " stk " },
        { "sv", " st " },
    };
    for (const auto &row : rows)
        QTest::newRow(row.language) << row.language << QString::fromUtf8(row.unitPiece);
}

// Checks that the message begins with quantity, unit and product name, in that order and with
// nothing before them.
void TestPurchasingTexts::addedQuantityUnit()
{
    QFETCH(QString, language);
    QFETCH(QString, unitPiece);
    const auto t = catalogueFor(language);
    // The quantity arrives as text already converted from hundredths; the unit
    // is the same for one piece and for a fraction.
    for (const char *quantity : { "1", "0.5", "12" }) {
        // For English and "0.5" the text must start with "0.5 pcs Kabel 2 m". Only the start is
        // compared, so the rest of the sentence may differ by language, as in "was added".
        const QString text = t->purchaseOrderProductAddedBannerText(
            QString::fromLatin1(quantity), QStringLiteral("Kabel 2 m"));
        QVERIFY2(text.startsWith(
                     QString::fromLatin1(quantity) + unitPiece + QStringLiteral("Kabel 2 m")),
            qPrintable(text));
    }
}

// As the Q_OBJECT class lives in this .cpp file, moc's output for it has to be included below the
// class; without it the meta-object functions would be undefined at link time.
ZADU_TEST(TestPurchasingTexts)
#include "test_texts_purchasing.moc"
