/*
 * Checks the texts of the till, its reports, stock withdrawals and campaigns. tillQuotedTexts adds
 * rows of language, key and expected text, and tillMessages adds finished sentences beside the
 * expected ones. tillTexts joins them with two key lists that split German keys into those with
 * their own text and those that show English. TestTillTexts then compares withdrawals of different
 * sizes within one language, to show that the wording around the quantity does not change.
 */
#include "app_localizations.h"
#include "catalogues.h"
#include "test_registry.h"
#include "text_tables.h"

#include <memory>
#include <optional>

namespace {
// Keys of the till screens and reports that carry a German text of their own;
// every other key of these screens shows the English one in German.
const char *const germanOwnKeys[] = {
    "allTransactions",
    "countingHelpCount",
    "countingHelpLess",
    "countingHelpMore",
    "tillChangeUnverifiedText",
    "tillClosingNotMadeText",
    "tillOpeningNotMadeText",
    "tillWithdrawalNotMadeText",
    "amountToBankOrSafe",
    "cashControlReport",
    "closeTill",
    "confirmClosingOfTillWithAmount",
    "fetchingTillInfo",
    "openCashdrawer",
    "openTill",
    "reports",
    "searchOnSeller",
    "seller",
    "sellerReport",
    "stockWithdrawal",
    "stockWithdrawalProductNotFoundErrorText",
    "till",
    "tillWasClosed",
    "tillWasOpened",
    "tillWasAlreadyOpen",
    "transactionTypeAdjustCost",
    "transactionTypeAdjustStock",
    "transactionTypeDelivery",
    "transactionTypeInventoryControl",
    "transactionTypeMove",
    "transactionTypeReturn",
    "transactionTypeSearchHintText",
    "transactionTypeSetStock",
    "turnover",
    "visibilityReportLabel",
    "zReport",
};

// Keys whose German text is the English one. No key stands in both lists, so a key that gets a
// German translation has to move from this list to germanOwnKeys.
const char *const germanFallbackKeys[] = {
    "selectTill",
    "tillSearchHintText",
    "tillOpenDialogErrorDialogTitle",
    "tillDialogsErrorTillNotFoundTitle",
    "tillDialogsErrorTillNotFoundSubtitle",
    "tillDialogsErrorTillNotFoundSubtitleExtraOpenDialog",
    "tillDialogsErrorGeneralTitle",
    "tillCloseDialogCountedAmountFieldLabel",
    "tillCountHelpeTitle",
    "tillCashWithDrawalDialogTitle",
    "closeTillDialogConfirmClosingOfTill",
    "tillClosedCashReportDialogTitle",
    "tillClosedCashReportDifferenceAmountLabel",
    "tillClosedSuccessMessage",
    "tillStatusStoreDialogTitle",
    "sellers",
    "sellerReportDescriptionShort",
    "coins",
    "warehouseHistoryReportDescriptionShort",
    "campaignActivateButtonLabel",
    "invoicedTime",
};

// Rows (language, key, expected).
void tillQuotedTexts()
{
    // tillWasClosed and tillClosedSuccessMessage have the same English text but are not
    // interchangeable: the first has its own German text, the second falls back to English. Where
    // a sentence is split over several literals, the blank before the closing quote is the one
    // between two words.
    const struct {
        const char *key;
        const char *text;
    } english[] = {
        { "till", "Cash register" },
        { "tillSearchHintText", "Search by name / number" },
        { "fetchingTillInfo", "Loading checkout information" },
        { "tillOpenDialogErrorDialogTitle", "Till is not ready" },
        { "tillDialogsErrorTillNotFoundTitle", "The till has been disconnected from this device" },
        { "tillDialogsErrorTillNotFoundSubtitle",
            "You must connect to a till before you can make payments" },
        { "tillDialogsErrorTillNotFoundSubtitleExtraOpenDialog",
            "(if you have an open order, this will be parked)" },
        { "tillDialogsErrorTillNotFoundConnectButton", "Connect to till" },
        { "tillDialogsErrorGeneralTitle", "Unable to get till status" },
        { "tillStatusClosedNotCountedLabel", "Closed, not counted" },
        { "tillCloseDialogCountedAmountFieldLabel", "Counted amount" },
        { "tillStatusDialogOpenTillCashFloatAtOpening", "Change when opened" },
        { "openCashdrawer", "Open till drawer" },
        { "tillWasOpened", "The till was opened" },
        { "tillCountHelpeTitle", "Till count helper" },
        { "tillCountHelperOpen", "Open count helper" },
        { "useCountingHelpTooltip", "Use count helper" },
        { "tillCountExpectedAmount", "Expected amount" },
        { "tillCashWithDrawalDialogTitle", "Cash withdrawal / deposit" },
        { "amountToBankOrSafe", "Amount to bank/safe" },
        { "closeTillDialogConfirmClosingOfTill", "Confirm closing till" },
        { "confirmClosingOfTillWithAmount", "Confirm closing of checkout with amount" },
        { "tillClosedCashReportDialogTitle", "Till report" },
        { "tillClosedCashReportChangeAmountLabel", "Cash when opened" },
        { "tillClosedCashReportCashRevenueAmountLabel", "Cash revenue" },
        { "tillClosedCashReportWithdrawalAmountLabel", "Cash withdrawal" },
        { "tillClosedCashReportCountedAmountLabel", "Cash counted" },
        { "tillClosedCashReportDifferenceAmountLabel", "Difference" },
        { "tillClosedCashReportBankDepositAmountLabel", "Amount to bank/safe" },
        { "tillClosedSuccessMessage", "The till was closed" },
        { "tillWasClosed", "The till was closed" },
        { "tillStatusStoreDialogTitle", "Till statuses" },
        { "tillStatusStoreDialogButtonLabel", "Show tills" },
        { "tillStatusStoreDialogTotalInCashDrawerLabel", "Cash in drawer" },
        { "sellerReport", "Seller-report" },
        { "sellerReportDescriptionShort", "Statistics for sellers" },
        { "quickTotalsReportDescriptionShort", "Statistics for store" },
        { "warehouseHistoryReportDescriptionShort", "For product / transaction" },
        { "zReport", "Z Report" },
        { "sellers", "Sellers" },
        { "seller", "Seller" },
        { "searchOnSeller", "Search for seller" },
        { "transactionTypeSearchHintText", "Search by type" },
        { "stockWithdrawal", "Stock removal" },
        { "stockWithdrawalProductNotFoundErrorText",
            "No inventory registered at this warehouse. You must have registered inventory before "
            "you can "
            "run a stock withdrawal on this product." },
        { "campaignActivateButtonLabel", "Activate campaign" },
        { "campaignDeactivateButtonLabel", "Deactivate campaign" },
        { "campaignActivatedSuccessBannerText", "Campaign was activated" },
        { "campaignDiscountAndRulesActivateWithCampaignCodeCheckboxLabel",
            "Activate with campaign code" },
        { "noInternetConnectionDialogNoNetworkConnectedWarningText",
            "The device is not connected to a network" },
        { "messageReportDialogSearchHintText", "Search by recipient or message" },
        { "invoicedTime", "Inv. time" },
        { "visibilityReportLabel", "Set as Final Report message" },
        { "transactionTypeDelivery", "Delivered" },
        { "transactionTypeMove", "Moved" },
        { "transactionTypeReturn", "Returned" },
        { "transactionTypeInventoryControl", "Inventory control carried out" },
        { "transactionTypeSetStock", "Inventory set" },
        { "transactionTypeAdjustStock", "Inventory adjusted" },
        { "transactionTypeAdjustCost", "Cost adjusted" },
    };
    // The key gives each row its name, for example "till: en zReport", so a failure points
    // straight at the text concerned.
    for (const auto &row : english)
        QTest::addRow("till: en %s", row.key)
            << "en" << QByteArray(row.key) << QString::fromUtf8(row.text);

    // German keeps the English text for the close report's banner but has its own after closing.
    QTest::newRow("till: de tillClosedSuccessMessage")
        << "de" << QByteArray("tillClosedSuccessMessage") << "The till was closed";
}

// Rows (actual, expected).
void tillMessages()
{
    const AppLocalizationsEn en;
    // The amount is passed as formatted text and keeps its blank and decimal comma, even in an
    // English sentence.
    QTest::newRow("till: en withdrawal banner") << en.tillCashWithDrawalDialogSuccessBanner(
        QStringLiteral("1 250,00")) << "Cash withdrawal of 1 250,00 was registered";
    // There is no singular form: a quantity of 1 gives "1 pieces" and "were", just like the larger
    // ones.
    QTest::newRow("till: en one piece keeps the plural word") << en.productWasWithdrawnFromStock(
        1, QStringLiteral("Drill")) << "1 pieces of Drill were withdrawn from stock";
    // Zero has no wording of its own, such as "no pieces". The digit is written out like any other
    // quantity.
    QTest::newRow("till: en zero pieces") << en.productWasWithdrawnFromStock(
        0, QStringLiteral("Drill")) << "0 pieces of Drill were withdrawn from stock";
    // The quantity is a number, not a text, and is written without grouping: 1000, not "1 000".
    // The amount in the first row looks different because its caller formatted it.
    QTest::newRow("till: en thousand without separator") << en.productWasWithdrawnFromStock(
        1000, QStringLiteral("Drill")) << "1000 pieces of Drill were withdrawn from stock";

    // The piece word of every language stays the same for any quantity, and the
    // quantity always comes first.
    const struct {
        // The rows use a quantity of 1, the value at which a singular form would show if a
        // catalogue had one. English is left out, as it has its own rows above. The product name
        // is the same in all rows and must come out untranslated.
        const char *language;
        const char *expected;
    } withdrawn[] = {
        { "da", "1 stk Boremaskine blev taget ud af lageret" },
        { "de", "1 Stück von Boremaskine wurden aus dem Lager entnommen" },
        { "fi", "1 kpl tuotetta Boremaskine otettiin varastosta" },
        { "nb", "1 stk Boremaskine ble tatt ut av lageret" },
        { "nn", "1 stk Boremaskine vart tekne ut av lageret" },
        { "sv", "1 stycken av Boremaskine togs ut ur lagret" },
    };
    for (const auto &row : withdrawn) {
        // The catalogue is held in a local variable so that it stays alive while the row is filled
        // from it.
        const auto catalogue = catalogueFor(QString::fromLatin1(row.language));
        QTest::addRow("till: %s withdrawn from stock", row.language)
            << catalogue->productWasWithdrawnFromStock(1, QStringLiteral("Boremaskine"))
            << QString::fromUtf8(row.expected);
    }

    // German has no text of its own for the banner.
    const AppLocalizationsDe de;
    // The whole sentence falls back to English, and the amount is still inserted as it was passed.
    QTest::newRow("till: de withdrawal banner is English")
        << de.tillCashWithDrawalDialogSuccessBanner(QStringLiteral("300,00"))
        << "Cash withdrawal of 300,00 was registered";
}

} // namespace

const TextDomain &tillTexts()
{
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the reference. The entries go by position, and the two key lists stand next to each other:
    // the keys with German texts first, the fallback keys second. Swapping them would reverse what
    // is said about German. The first number is the sum of the next two, 79 = 74 + 5.
    static const TextDomain domain {
        "till",
        79,
        74,
        5,
        {},
        { "tillWasAlreadyOpen" },
        tillQuotedTexts,
        tillMessages,
        keysOf(germanOwnKeys),
        keysOf(germanFallbackKeys),
        GermanRest::Listed,
    };
    return domain;
}

// The slot ending in "_data" supplies the languages and its partner runs once for each. Qt Test
// pairs them by name.
class TestTillTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void withdrawalKeepsOneWordingForEveryQuantity_data();
    void withdrawalKeepsOneWordingForEveryQuantity();
};

void TestTillTexts::withdrawalKeepsOneWordingForEveryQuantity_data()
{
    // The name and type must match the QFETCH in the test, which looks the column up while
    // running.
    QTest::addColumn<QString>("language");
    for (const char *language : allLanguages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestTillTexts::withdrawalKeepsOneWordingForEveryQuantity()
{
    QFETCH(QString, language);
    const auto catalogue = catalogueFor(language);
    // The name holds blanks and a digit of its own, which must come through unchanged and must not
    // be taken for the quantity.
    const QString name = QStringLiteral("Cable 2 m");
    const QString one = catalogue->productWasWithdrawnFromStock(1, name);
    const QString two = catalogue->productWasWithdrawnFromStock(2, name);
    // Five digits are enough to bring out a thousands separator. A text starting "12 345" or
    // "12,345" would fail the check for "12345" below.
    const QString many = catalogue->productWasWithdrawnFromStock(12345, name);
    // The two checks on the start make sure that the quantity stands first and show how many
    // characters it takes. The cuts with mid below rely on that.
    QVERIFY(one.startsWith(u'1'));
    QVERIFY(many.startsWith(QStringLiteral("12345")));
    QVERIFY(one.contains(name));
    // Cuts the quantity off and compares the rest: one character for 1 and 2, five for 12345. In
    // English each leaves " pieces of Cable 2 m were withdrawn from stock". A singular form for 1
    // would make the first comparison fail.
    QCOMPARE(one.mid(1), two.mid(1));
    QCOMPARE(one.mid(1), many.mid(5));

    const QString banner
        = catalogue->tillCashWithDrawalDialogSuccessBanner(QStringLiteral("7 500,25"));
    // Exactly one match means that the amount is neither dropped nor repeated, and that its blank
    // and comma are kept in every language tested.
    QCOMPARE(banner.count(QStringLiteral("7 500,25")), 1);
}

// The moc output comes after the class because it refers to its full definition.
ZADU_TEST(TestTillTexts)
#include "test_texts_till.moc"
