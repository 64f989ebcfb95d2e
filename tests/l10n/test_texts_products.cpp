/*
 * Fixes the wording of the product, stock and label screens: exact English texts, a few texts
 * shared between languages, and messages built from arguments. Two functions append data rows for
 * these, and productTexts() passes them on by name in a TextDomain, together with counts and the
 * German keys listed here. Neither function declares columns, so a caller must have added matching
 * ones before it runs them. The test class then checks what those rows leave open in other
 * languages: the order of the pieces, the unit words, and how a field name is joined to the
 * sentence around it.
 */
#include "app_localizations.h"
#include "catalogues.h"
#include "test_registry.h"
#include "text_tables.h"

#include <memory>
#include <optional>

namespace {
// The only keys of the product, stock and label screens with a German text of
// their own; German shows the English text for all the others.
const char *const productsGermanOwnKeys[] = {
    "accessories",
    "addProduct",
    "brand",
    "changeCostprice",
    "cost",
    "costPrice",
    "fetchingWarehouse",
    "fromWarehouse",
    "image",
    "inStock",
    "inventory",
    "media",
    "noImagesFound",
    "noInsurancesFoundOnThisProductText",
    "noProductMediaFound",
    "noProductsFound",
    "ourSku",
    "packageSlip",
    "product",
    "productGroup",
    "productGroups",
    "productInfo",
    "productSearchHintText",
    "productSerialnumberPrompt",
    "products",
    "productsSold",
    "removeProduct",
    "saveAndClose",
    "selectWarehouse",
    "serialnumberAlreadyExistsOnWarehouse",
    "serialnumberControlledProduct",
    "serialnumberValidationErrorNotFoundOnWarehouse",
    "sku",
    "storeProductSearchFilterLabelTextExactMatch",
    "totalCost",
    "visibilityPublicLabel",
    "warehouse",
    "warehouseHistory",
    "warehouseSearchHintText",
};

// Rows (language, key, expected).
void productQuotedTexts()
{
    // Each text is written exactly as it must read, end punctuation included: noImagesFound closes
    // with a full stop while noProductMediaFound has none. A key may also stand in the German list
    // above, as sku does; that list concerns German, these rows only English.
    const struct {
        const char *key;
        const char *text;
    } english[] = {
        { "productSearchHintText", "Search by product code, product name, EAN" },
        { "touchModeProductSearchHintText", "Search on name, sku og gtin" },
        { "touchModeProductSearchAddExactMatch", "Add when exact match" },
        { "noProducts", "No products" },
        { "noVariantsAvailableDialogText", "No variants available for this product." },
        { "barcodePrinterNotConfigured", "Label printer not configured" },
        { "label", "Label" },
        { "stockButtonLabelProductList", "Inventory" },
        { "storeProductSearchFilterLabelTextBrands", "Brand(s)" },
        { "storeProductSearchFilterLabelTextProductGroups", "Product group(s)" },
        { "storeProductSearchFilterLabelTextExactMatch", "Require search term to match exactly" },
        { "storeProductSearchFilterLabelTextHasSoaAmounts",
            "Show only products with active subsidies" },
        { "storeProductSearchFilterLabelTextHideVariants", "Don't show variant products" },
        { "storeProductSearchFilterLabelTextProductGroupScopes", "Product Group Type" },
        { "productGroupScopeSaleLabel", "Standard" },
        { "storeProductSearchFilterErrorCouldNotGetBrands", "Unable to get brands" },
        { "storeProductSearchFilterErrorCouldNotGetProductGroups", "Unable to get product groups" },
        { "allWarehousesWithStockFilterLabelText", "All warehouses" },
        { "brandsSearchHintLabel", "Search for brand" },
        { "sku", "Item code" },
        { "ourSku", "Our product code" },
        { "manufacturerSku", "Manufacturer SKU" },
        { "productInfoStockTabLabel", "Stock" },
        { "noAccessoriesFoundOnThisProductText", "No accessories found for this product." },
        { "noAlternativesFoundOnThisProductText", "No alternatives found for this product." },
        { "noInsurancesFoundOnThisProductText", "No insurances found for this product." },
        { "noSparePartsFoundOnThisProductText", "No spare parts found for this product." },
        { "noSubsidiesForProductText", "No subsidies connected to this product" },
        { "noProductMediaFound", "No product media found" },
        { "noImagesFound", "No pictures found." },
        { "noPropertiesOnProduct", "No properties added on product" },
        { "noProductDetailsAvailable", "No product details available" },
        { "productTypeStock", "Stock" },
        { "productTypeNoStock", "No stock" },
        { "productTypeNonPhysical", "Non-physical" },
        { "productTypeConfigurable", "Configurable" },
        { "productTypePackageDynamic", "Dynamic package product" },
        { "addons", "Extras" },
        { "addAddonsDialogTitle", "Add addons" },
        { "labelPrintDialogPrinterDropdownLabel", "Select printer" },
        { "labelENUMBarcodeNameSku", "Barcode, name, sku" },
        { "labelENUMBarcodeNameSkuPrice", "Barcode, name, sku, price" },
        { "labelPrintDialogLabelPrintedBanner", "Label was sent to printer" },
        { "labelPrintDialogLabelsPrintedBanner", "Labels was sent to printer" },
        { "noLabelPrinterConnected", "No label printer connected" },
        { "stockAdjustment", "Inventory management" },
        { "chooseStockAdjustmentType", "Choose action" },
        { "stockSetNewQuantity", "Set new stock quantity" },
        { "stockSetNewCostPrice", "Set new cost price" },
        { "stockMoveBetweenWarehouses", "Inventory transfer" },
        { "reasonForStockAdjustment", "Reason for stock adjustment" },
        { "reasonForCostPriceChange", "Reason for cost price change" },
        { "warehouse", "Storage" },
        { "warehouseSearchHintText", "Search for stock" },
        { "selectWarehouseDialogNoWarehousesWithStockHelperText",
            "No warehouses with stock. Remove \"Deliver now\" to reserve for later." },
        { "warehouseHistory", "Stock history" },
        { "fetchingWarehouse", "Loading inventory" },
        { "inventory", "Inventory" },
        { "stockTaking", "Stock taking" },
        { "notEnoughInStock", "Not enough in stock" },
        { "serialnumberControlledProduct", "Serial number controlled item" },
        { "serialnumberAlreadyExistsOnWarehouse", "The serial number is already in stock" },
        { "serialnumberValidationErrorNotFoundOnWarehouse",
            "The serial number does not exist in this warehouse" },
        { "productAllowSaleDialogContent", "Product is not allowed to be sold." },
        { "saleProductNotInStockInDefaultWarehouseSubtitle",
            "Product not in stock in the default warehouse." },
        { "saleMarkProductToBeOrderedLaterDialogPrompt", "Mark product to be ordered later?" },
        { "saleMarkRestOfProductsToBeOrderedLaterDialogPrompt",
            "Mark the rest of the products on the order to be ordered later as well?" },
        { "saleProductsRegisteredToBeOrderedLaterSuccessBannerText",
            "Products registered to be ordered later" },
        { "quickSaleViewErrorQuickSaleCategoryMissingOnStore",
            "Category for quick sale / PLU is not set for this store" },
        { "touchQuickSaleCategoryViewError", "Get favorites failed" },
        { "returnShortcutDialogTextfieldLabel", "Scan / write order number" },
        { "orderItemCreditLinkLabel", "Credited against" },
        { "countReservedItemsCheckboxLabel", "Calculate max quantity based on available stock" },
        { "suggestQuantityBasedOnMaxMinStockCheckboxLabel",
            "Suggest products and quantity based on max/min stock" },
        { "packageSlip", "Packing slip" },
        { "setDateForAllProducts", "Set for all products" },
        { "defaultLabel", "Default" },
        { "imagesUploadedBannerSuccessText", "Image(s) was uploaded" },
        { "theImage", "The image" },
        { "defaultFilePickerLabelText", "Drop files here or click to choose" },
        { "orderSearchFilterOnlyShowUnpaidToggleLabelText", "Unpaid invoices" },
        { "onboardingSelectionAddOnboardingLabelText", "Add store/account" },
        { "onboardingLinkDeviceConnectToOtherServerLabelText", "Connect to another server" },
        { "orderCreditSelectWarehouseAndReasonSectionUnableToGetReasonsError",
            "Unable to get reasons" },
        { "noteWasUpdatedSuccessLabel", "Note updated" },
        { "visibilityPublicLabel", "Message to customer" },
        // Texts that other keys repeat, so their wording is fixed as well.
        { "selectProduct", "Select product" },
        { "packageProduct", "Package product" },
        { "saveAndClose", "Save and close" },
        { "cost", "Cost" },
        { "printLabels", "Print labels" },
    };
    // The key is part of the row tag, so a failing row names the text to look at.
    // QByteArray(row.key) is needed because QTest stores a bare const char * cell as QString, and
    // the key column would then get a value of another type.
    for (const auto &row : english)
        QTest::addRow("products: en %s", row.key)
            << "en" << QByteArray(row.key) << QString::fromUtf8(row.text);

    // Codes and label sizes read the same in every language.
    const struct {
        // A text belongs here only if no language translates it, since each row is repeated for
        // every entry of allLanguages. A key that gains a translation has to move to rows of its
        // own.
        const char *key;
        const char *text;
    } everywhere[] = {
        { "ean", "EAN" },
        { "gtin", "GTIN" },
        { "labelSizeENUM36x20", "36 x 20" },
        { "labelSizeENUM40x27", "40 x 27" },
        { "labelSizeENUM40x50", "40 x 50" },
        { "labelSizeENUM51x25", "51 x 25" },
    };
    // The tag carries both language and key, which keeps it unique across the two loops, for
    // example "products: nb ean". None of these six keys is in the English table, so the English
    // tags do not collide either.
    for (const auto &row : everywhere) {
        for (const char *language : allLanguages)
            QTest::addRow("products: %s %s", language, row.key)
                << language << QByteArray(row.key) << row.text;
    }

    // Danish and German are left out. ownWordsBesideEnglish() asserts that the Danish word differs
    // from the English one, and German has "media" among its own keys.
    for (const char *language : { "en", "fi", "nb", "nn", "sv" })
        QTest::addRow("products: %s media", language) << language << QByteArray("media") << "Media";
    // Finnish is left out because its word differs, which ownWordsBesideEnglish() checks. The
    // English value is also in the table above; the tag "sale scope" keeps the two rows apart.
    for (const char *language : { "da", "de", "en", "nb", "nn", "sv" })
        QTest::addRow("products: %s sale scope", language)
            << language << QByteArray("productGroupScopeSaleLabel") << "Standard";
}

// Rows (actual, expected).
void productMessages()
{
    // The messages are evaluated while the rows are being built, and each row keeps the finished
    // text. The catalogues may therefore be locals that end with this function, long before the
    // rows are compared.
    const AppLocalizationsEn en;
    const AppLocalizationsDe de;
    const AppLocalizationsFi fi;
    const QString drill = QStringLiteral("Drill 18V");

    // The unit does not follow the number: 1 gives "1 pcs", just as 12000 gives "12000 pcs". The
    // price is passed as finished text and must come out unchanged, decimal comma included.
    QTest::newRow("products: en quantity changed, one piece keeps pcs")
        << en.productStockQuantityWasChanged(1, drill, QStringLiteral("499,00"))
        << "Stock level of Drill 18V is changed to 1 pcs, with cost price 499,00";
    // The quantity is a number and the price is text, so their digits behave differently: 12000
    // stays ungrouped, while "1 200,00" keeps the blank the caller put in.
    QTest::newRow("products: en quantity without thousands separator")
        << en.productStockQuantityWasChanged(12000, drill, QStringLiteral("1 200,00"))
        << "Stock level of Drill 18V is changed to 12000 pcs, with cost price 1 200,00";
    QTest::newRow("products: en negative quantity")
        << en.productStockQuantityWasChanged(-3, drill, QStringLiteral("0,00"))
        << "Stock level of Drill 18V is changed to -3 pcs, with cost price 0,00";
    // Price and product are both QString, so swapping them would still compile. Only the text
    // reveals it: swapped, the sentence would read "Cost price of 350,50 is changed to Drill 18V".
    // The quantity message takes the product before the price.
    QTest::newRow("products: en cost price takes the price first, shows it last")
        << en.productStockCostPriceWasChanged(QStringLiteral("350,50"), drill)
        << "Cost price of Drill 18V is changed to 350,50";
    // The last two arguments are the source and then the target warehouse. They are of the same
    // type as well, so this row is what notices a swap in the English text.
    QTest::newRow("products: en moved") << en.productStockWasMovedBetweenWarehouses(
        2, drill, QStringLiteral("Main"), QStringLiteral("Back room"))
                                        << "2 x Drill 18V moved from Main to Back room";
    QTest::newRow("products: en serial number")
        << en.productSerialnumberPrompt(drill) << "Please enter the serial number of Drill 18V";
    QTest::newRow("products: de serial number") << de.productSerialnumberPrompt(
        drill) << "Bitte geben Sie die Seriennummer von Drill 18V ein.";
    QTest::newRow("products: fi serial number") << fi.productSerialnumberPrompt(
        drill) << QString::fromUtf8("Syötä tuotteen Drill 18V sarjanumero");
    // For these four languages only the end of the prompt is fixed; the words before the product
    // name may change without touching this test. English, German and Finnish are compared in full
    // above.
    for (const char *language : { "da", "nb", "nn", "sv" }) {
        const auto catalogue = catalogueFor(QString::fromLatin1(language));
        const QString prompt = catalogue->productSerialnumberPrompt(drill);
        // One character more than the name is taken, to include the blank in front of it. "Drill
        // 18V" has 9 characters, so the last 10 must equal " Drill 18V"; a full stop after the
        // name would fail.
        QTest::addRow("products: %s serial number ends with the product", language)
            << prompt.right(drill.size() + 1) << " " + drill;
    }
    QTest::newRow("products: en sale date") << en.productAllowSaleDateDialogContent(
        QStringLiteral("01.09.2025")) << "Product is not allowed to be sold before 01.09.2025.";
    QTest::newRow("products: en mistyped barcode")
        << en.saleMistypedEanSearchProductInsteadDialogPromptText(
               QStringLiteral("customer"), QStringLiteral("7040001234567"))
        << "Oops, it looks like you are trying to scan a barcode in the customer field "
           "(7040001234567).\n\n"
           "Should we search for that barcode instead?";
    // The name is inserted between "the " and " field" without trimming, so an empty name leaves
    // two blanks in a row. The expected text spells out both, and tidying them away here would
    // make the row fail.
    QTest::newRow("products: en mistyped barcode, empty field name keeps both blanks")
        << en.saleMistypedEanSearchProductInsteadDialogPromptText(QString(), QStringLiteral("123"))
        << "Oops, it looks like you are trying to scan a barcode in the  field (123).\n\n"
           "Should we search for that barcode instead?";
    QTest::newRow("products: en reference") << en.orderItemReferenceDialogenterReferenceForProduct(
        QStringLiteral("imei")) << "Enter imei for order item";

    // German has a message of its own only for the serial number prompt.
    QTest::newRow("products: de quantity changed is English")
        << de.productStockQuantityWasChanged(4, drill, QStringLiteral("10,00"))
        << en.productStockQuantityWasChanged(4, drill, QStringLiteral("10,00"));
    QTest::newRow("products: de cost price is English")
        << de.productStockCostPriceWasChanged(QStringLiteral("10,00"), drill)
        << en.productStockCostPriceWasChanged(QStringLiteral("10,00"), drill);
    QTest::newRow("products: de moved is English")
        << de.productStockWasMovedBetweenWarehouses(
               1, drill, QStringLiteral("A"), QStringLiteral("B"))
        << en.productStockWasMovedBetweenWarehouses(
               1, drill, QStringLiteral("A"), QStringLiteral("B"));
    QTest::newRow("products: de sale date is English")
        << de.productAllowSaleDateDialogContent(QStringLiteral("1.1.2026"))
        << en.productAllowSaleDateDialogContent(QStringLiteral("1.1.2026"));
    QTest::newRow("products: de mistyped barcode is English")
        << de.saleMistypedEanSearchProductInsteadDialogPromptText(
               QStringLiteral("x"), QStringLiteral("y"))
        << en.saleMistypedEanSearchProductInsteadDialogPromptText(
               QStringLiteral("x"), QStringLiteral("y"));
    QTest::newRow("products: de reference is English")
        << de.orderItemReferenceDialogenterReferenceForProduct(QStringLiteral("imei"))
        << en.orderItemReferenceDialogenterReferenceForProduct(QStringLiteral("imei"));
}

} // namespace

// Every call returns the same object, so the reference stays valid until the program ends. The
// object is built on the first call, which spares callers in other source files any dependence on
// the order in which globals are initialised. The row functions are only named here; no row is
// added by calling this.
const TextDomain &productTexts()
{
    // The numbers have to move together when texts are added: 143 + 7 = 150, and productMessages()
    // calls seven different message methods. The key list goes with GermanRest::English, in line
    // with the comment at the list: the keys in it have German words, the rest show English.
    static const TextDomain domain {
        "products",
        150,
        143,
        7,
        {},
        {},
        productQuotedTexts,
        productMessages,
        keysOf(productsGermanOwnKeys),
        {},
        GermanRest::English,
    };
    return domain;
}

// QtTest runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row; ownWordsBesideEnglish() has no such partner and
// runs once. Renaming one of a pair without the other would leave the test without its rows.
class TestProductTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stockBannersKeepTheirPieces_data();
    void stockBannersKeepTheirPieces();
    void mistypedBarcodePromptJoinsFieldName_data();
    void mistypedBarcodePromptJoinsFieldName();
    void ownWordsBesideEnglish();
};

// Supplies one row per language with the text that must stand between quantity and price. The
// blanks at both ends belong to the piece, because the test joins it directly to the number and
// the price. German carries the English piece, as its stock messages are the English ones.
void TestProductTexts::stockBannersKeepTheirPieces_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("unitPiece");
    const struct {
        const char *language;
        const char *unitPiece;
    } rows[] = {
        { "da", " stk, med kostpris " },
        { "de", " pcs, with cost price " },
        { "en", " pcs, with cost price " },
        { "fi", " kpl, hankintahinnalla " },
        { "nb", " stk, med kostpris " },
        { "nn", " stk, med kostpris " },
        { "sv", " st, med kostnadspris " },
    };
    for (const auto &row : rows)
        QTest::newRow(row.language) << row.language << QString::fromUtf8(row.unitPiece);
}

// Checks the three stock messages of one language by position, not by whole sentence, so the words
// around the arguments stay free. A failed check leaves the function at once, so the remaining
// quantities of that language are not tried.
void TestProductTexts::stockBannersKeepTheirPieces()
{
    QFETCH(QString, language);
    QFETCH(QString, unitPiece);
    const auto catalogue = catalogueFor(language);
    const QString item = QStringLiteral("Kabel 2 m");
    const QString price = QStringLiteral("12,50");

    // Product name first, then the quantity with its unit, then the price; the
    // unit never changes with the quantity.
    for (int quantity : { 0, 1, 2, 250 }) {
        // For English and quantity 2 the tail is "2 pcs, with cost price 12,50", 28 characters
        // long, and the whole text has 67. The tail thus starts at 39 and the product name at 15,
        // which satisfies the order check.
        const QString changed = catalogue->productStockQuantityWasChanged(quantity, item, price);
        const QString tail = QString::number(quantity) + unitPiece + price;
        QVERIFY2(changed.endsWith(tail), qPrintable(changed));
        QVERIFY2(changed.indexOf(item) >= 0 && changed.indexOf(item) < changed.size() - tail.size(),
            qPrintable(changed));
    }

    // The arguments go in as price, then product, but the text must show the product first. In
    // English the name is at 14 and the price at 38. A text without the price fails too, because
    // indexOf() then gives -1.
    const QString costChanged = catalogue->productStockCostPriceWasChanged(price, item);
    QVERIFY2(
        costChanged.indexOf(item) >= 0 && costChanged.indexOf(item) < costChanged.indexOf(price),
        qPrintable(costChanged));

    const QString from = QStringLiteral("Hovedlager");
    const QString to = QStringLiteral("Butikk");
    QString wordingForOne;
    for (int quantity : { 0, 1, 2 }) {
        const QString moved
            = catalogue->productStockWasMovedBetweenWarehouses(quantity, item, from, to);
        // The search for the warehouses starts behind this head, so nothing in the quantity or
        // product name can be taken for one of them. With "2 x Kabel 2 m" it starts at 13; in
        // English the source follows at 25 and the target at 39.
        const QString head = QString::number(quantity) + QStringLiteral(" x ") + item;
        QVERIFY2(moved.startsWith(head), qPrintable(moved));
        QVERIFY2(
            moved.indexOf(from, head.size()) < moved.indexOf(to, head.size()), qPrintable(moved));
        // mid(1) cuts off the quantity, which works because 1 and 2 have one digit each. What is
        // left must be identical, so no language may have a singular form here. The loop has to
        // reach 1 before 2, or there would be nothing to compare with; 0 gets only the checks
        // above.
        if (quantity == 1)
            wordingForOne = moved.mid(1);
        else if (quantity == 2)
            QCOMPARE(moved.mid(1), wordingForOne);
    }
}

// Supplies what stands between the field name and the opening bracket. Finnish and both Norwegian
// forms attach a word with a hyphen, English adds a separate word, and Danish and Swedish have
// only the blank, since their word comes before the name. German has no row: productMessages()
// already compares it with English.
void TestProductTexts::mistypedBarcodePromptJoinsFieldName_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("joint");
    const struct {
        const char *language;
        const char *joint;
    } rows[] = {
        { "da", " (" },
        { "en", " field (" },
        { "fi", "-kenttään (" },
        { "nb", "-feltet (" },
        { "nn", "-feltet (" },
        { "sv", " (" },
    };
    for (const auto &row : rows)
        QTest::newRow(row.language) << row.language << QString::fromUtf8(row.joint);
}

// Checks that the field name is joined correctly, that the scanned code follows in brackets, and
// that a question closes the prompt.
void TestProductTexts::mistypedBarcodePromptJoinsFieldName()
{
    QFETCH(QString, language);
    QFETCH(QString, joint);
    const auto catalogue = catalogueFor(language);
    const QString field = QStringLiteral("notat");
    const QString scanned = QStringLiteral("7040001234567");
    const QString prompt
        = catalogue->saleMistypedEanSearchProductInsteadDialogPromptText(field, scanned);

    // For English this becomes "notat field (7040001234567)." followed by a blank line. Searching
    // for it as one piece proves that nothing else has slipped in between name, joint and code.
    const QString middle = field + joint + scanned + QStringLiteral(").\n\n");
    QVERIFY2(prompt.contains(middle), qPrintable(prompt));
    // The name may not be repeated, which also makes the later indexOf(field) unambiguous. The
    // scanned code cannot add a hit, as it consists of digits.
    QCOMPARE(prompt.count(field), 1);
    // A question follows the blank line.
    const QString question = prompt.mid(prompt.indexOf(middle) + middle.size());
    QVERIFY2(question.endsWith(u'?') && !question.contains(u'\n'), qPrintable(prompt));
    // In these two languages the joint is a mere blank and bracket, so the word for the field has
    // to be checked in front of the name instead. Everything left of the name must end with that
    // word and one blank.
    if (language == u"da" || language == u"sv")
        QVERIFY2(prompt.left(prompt.indexOf(field))
                     .endsWith(language == u"da" ? QStringLiteral("feltet ")
                                                 : QString::fromUtf8("fältet ")),
            qPrintable(prompt));
}

// Completes the rows of productQuotedTexts() that list the languages sharing a word: the languages
// tested here must not share it. Only the difference is asserted, so their own wording can change
// freely.
void TestProductTexts::ownWordsBesideEnglish()
{
    const AppLocalizationsEn en;
    // Finnish is the one language with its own word for the standard scope.
    QVERIFY(AppLocalizationsFi().productGroupScopeSaleLabel() != en.productGroupScopeSaleLabel());
    QVERIFY(AppLocalizationsDa().media() != en.media());
}

// The include that follows is required because the Q_OBJECT class is defined in a .cpp file: moc
// writes its meta-object code to that .moc file, and it has to be compiled after the class
// definition.
ZADU_TEST(TestProductTexts)
#include "test_texts_products.moc"
