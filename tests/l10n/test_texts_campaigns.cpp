/*
 * Supplies the "campaigns" entry for the tests that run over all domains, and adds tests of its
 * own for messages with arguments. campaignTexts() ties together the key counts, the German key
 * list and two functions that add rows. These functions write into the QTest table being built, so
 * they may run only from a data function that has declared its columns. The class at the end goes
 * through the languages and checks where arguments land in a text, not the full wording.
 */
#include "app_localizations.h"
#include "catalogues.h"
#include "test_registry.h"
#include "text_tables.h"

#include <memory>
#include <optional>

namespace {
// The keys of these screens with a German text of their own; German shows
// the English text for all the others.
const char *const germanOwnKeys[]
    = { "price", "newPrice", "priceBefore", "campaignEndedActivateAnywayQuestion" };

// Rows (language, key, expected).
void campaignQuotedTexts()
{
    // The texts are written out instead of being read from the catalogue, so a change of wording
    // in English fails here until the row is changed too. Neighbouring literals form one text,
    // without a line break between them.
    const struct {
        // Has to name a getter without arguments; messages go into campaignMessages().
        const char *key;
        const char *text;
    } english[] = {
        { "priceReductionDialogText", "You must select a reason to set a lower price" },
        { "priceFactorInstruction", "Write factor and press enter" },
        { "orderItemChangePriceDialogTitle", "Change price" },
        { "orderItemChangePriceDialogUpdatedBanner", "Price was set" },
        { "priceBefore", "Preliminary price" },
        { "pricelists", "Price-lists" },
        { "pricelist", "Price-list" },
        { "openPricelist", "Open price-list" },
        { "pricelistSearchHintLabel", "Search for price-list" },
        { "pricelistSearchHintText", "Search for name" },
        { "pricelistCreateDialogTitle", "Create pricelist" },
        { "pricelistCreateDialogPricelistWithSameExternalIdAlreadyExistsErrorText",
            "A price-list with the same external ID already exists" },
        { "pricelistCreateDialogPricelistWithSameNameAlreadyExistsHelperText",
            "Note: There is already a pricelist with the same name" },
        { "pricelistCreatedSuccessBannerText", "The pricelist was created" },
        { "pricelistNameUpdatedSuccessBannerText", "Price-list name was updated" },
        { "pricelistDeleteNotPossibleWarningBannerText",
            "A price-list with prices can not be deleted. Remove the prices in order to delete the "
            "price-list." },
        { "pricelistPriceSearchHintText", "Search for product name or sku" },
        { "pricelistNoProductsFoundText", "No products found" },
        { "pricelistPricesSavedSuccessBannerText", "Prices were saved" },
        { "pricelistPricesDeletedSuccessBannerText", "Prices were deleted" },
        { "pricelistProductAlreadyAddedWarningBannerText",
            "Product is already added to the price-list" },
        { "pricelistProductWithVariantsAllAddedChipLabel", "All variants already added" },
        { "pricelistSelectionSetFromDateLabel", "Set valid from" },
        { "pricelistSelectionSetPriceLabel", "Set price" },
        { "campaignStatusNewLabel", "Draft" },
        { "campaignStatusActiveLabel", "Active" },
        { "campaignStatusClosedLabel", "Closed" },
        { "campaignDiscountTypeOrderLabel", "Order discount" },
        { "campaignDiscountTypeQualifiedProductsLabel", "Qualified products" },
        { "campaignSearchFilterTimePeriodValidLabel", "Time period valid" },
        { "campaignCanBeCombinedWithOtherCampaignsText", "Can be combined" },
        { "campaignMaxUsageText", "Max usage" },
        { "campaignCodeOptionalHelperText",
            "Optional - leave empty if campaign doesn't need a code" },
        { "campaignNameInputHelperText", "Only displayed internally" },
        { "campaignDisplayNameInputHelperText", "Displayed on receipts and in marketing channels" },
        { "campaignStoreSelectionWarningText",
            "Select all stores where this campaign should be active. Any store not selected will "
            "be removed from "
            "the campaign." },
        { "campaignStoreSelectionOnlyCurrentOrganizationLabel",
            "Only show stores from current organization" },
        { "campaignMakeInactiveConfirmDialogText", "Set campaign as inactive" },
        { "campaignOpenPricelistHintText", "Open the price-list to view, edit and add prices" },
        { "campaignNoProductsAddedTitle", "No products added" },
        { "campaignNoProductsAddedSubtitle",
            "Start by including products that should be included in the campaign." },
        { "campaignTimePeriodUpdatedSuccessBannerText", "Time period for campaign was updated" },
        { "campaignSelectionUpdatedSuccessBannerText", "Selection was updated" },
        { "campaignDiscountAndRulesButtonLabel", "Discount and rules" },
        { "campaignDiscountAndRulesDiscountTypeDropdownLabel", "Is added to" },
        { "campaignDiscountAndRulesDiscountTypeWholeOrderLabel", "Entire order" },
        { "campaignDiscountAndRulesDiscountTypeAllQualifiedProductsLabel",
            "All qualified products" },
        { "campaignDiscountAndRulesDiscountTypeCheapestProductLabel", "Cheapest product" },
        { "campaignDiscountAndRulesCriteriaSectionTitle",
            "Criteria for discount to be given (per order)" },
        { "campaignDiscountAndRulesCriteriaMinimumOrderAmountCheckboxLabel",
            "Minimum order amount" },
        { "campaignDiscountAndRulesCriteriaMinimumNumberOfQualifiedProductsCheckboxLabel",
            "Minimum quantity of qualified products" },
        { "campaignDiscountAndRulesLimitationsSectionTitle", "Limitations (per order)" },
        { "campaignDiscountAndRulesLimitationsMaxUsageCheckboxLabel", "Maximum usage" },
        { "campaignDiscountAndRulesLimitationsCanBeCombinedWithOtherCampaignsCheckboxLabel",
            "Can be combined with other campaigns" },
        { "orderDiscountDialogActiveCampaignCodesLabel", "Active campaign codes" },
    };
    // The prefix keeps these rows apart from those of other domains in the shared table and names
    // the domain when a row fails.
    for (const auto &row : english)
        QTest::addRow("campaigns: en %s", row.key)
            << "en" << QByteArray(row.key) << QString::fromUtf8(row.text);
}

// Rows (actual, expected).
void campaignMessages()
{
    // German is called next to English because its messages in these screens are expected to read
    // the same.
    const AppLocalizationsEn en;
    const AppLocalizationsDe de;
    const QString summer = QStringLiteral("Summer sale 2025");

    // The status is itself a catalogue text, so this row also depends on the label "Active".
    QTest::newRow("campaigns: en status updated") << en.campaignStatusUpdatedSuccessBannerText(
        en.campaignStatusActiveLabel()) << "Status of campaign was updated to Active";
    QTest::newRow("campaigns: en campaign deleted")
        << en.campaignDeletedSuccessBannerText(summer) << "Campaign Summer sale 2025 was deleted";
    QTest::newRow("campaigns: en pricelist deleted") << en.pricelistDeletedSuccessBannerText(
        QStringLiteral("B2B")) << "The pricelist B2B was deleted";
    QTest::newRow("campaigns: en product added") << en.pricelistProductAddedSuccessBannerText(
        QStringLiteral("Drill 18V")) << "Drill 18V was added to the price-list";
    // The first argument is the number of variants already added, the second the number of
    // variants.
    QTest::newRow("campaigns: en chip")
        << en.pricelistProductWithVariantsAlreadyAddedChipLabel(1, 3) << "Already added (1 / 3)";
    // Small counts can't show whether digits are grouped. With a separator these two would read
    // 1,200 and 10,000.
    QTest::newRow("campaigns: en chip without thousands separator")
        << en.pricelistProductWithVariantsAlreadyAddedChipLabel(1200, 10000)
        << "Already added (1200 / 10000)";
    // The one language here that starts with the counts; variantChipCounts() makes the same
    // exception for "fi".
    QTest::newRow("campaigns: fi chip puts the counts first")
        << AppLocalizationsFi().pricelistProductWithVariantsAlreadyAddedChipLabel(1, 3)
        << QString::fromUtf8("(1 / 3) on jo lisätty");

    // German has no message of its own in these screens.
    QTest::newRow("campaigns: de status updated") << de.campaignStatusUpdatedSuccessBannerText(
        QStringLiteral("Closed")) << "Status of campaign was updated to Closed";
    // The disabled text has its words spelt out here, since no English row above quotes it.
    QTest::newRow("campaigns: de disabled") << de.campaignDiscountAndRulesEditDisabledLabelText(
        QStringLiteral("Active")) << "Can't be changed when campaign has status Active";
    // Expected is the English message with the same argument. The row fails as soon as German gets
    // words of its own; the words themselves are pinned by the English rows above.
    QTest::newRow("campaigns: de campaign deleted") << de.campaignDeletedSuccessBannerText(summer)
                                                    << en.campaignDeletedSuccessBannerText(summer);
    // The campaign name serves as a price-list name here, and as a product name below. Only the
    // insertion of the text matters.
    QTest::newRow("campaigns: de pricelist deleted") << de.pricelistDeletedSuccessBannerText(
        summer) << en.pricelistDeletedSuccessBannerText(summer);
    QTest::newRow("campaigns: de product added") << de.pricelistProductAddedSuccessBannerText(
        summer) << en.pricelistProductAddedSuccessBannerText(summer);
    QTest::newRow("campaigns: de chip")
        << de.pricelistProductWithVariantsAlreadyAddedChipLabel(2, 5) << "Already added (2 / 5)";
}

} // namespace

// The object is built at the first call and lives until the program ends, so references and
// pointers to it stay valid. Later calls return the same one.
const TextDomain &campaignTexts()
{
    // The numbers are keys, getters and methods, and must add up: 69 + 6 = 75.
    // "campaignEndedActivateAnywayQuestion" is in en.json but outside these totals. Because the
    // rest is set to English, a getter missing from germanOwnKeys must show the English text:
    // "price" is expected to differ, "pricelist" to be equal. A new German translation therefore
    // has to be entered in germanOwnKeys.
    static const TextDomain domain {
        "campaigns",
        75,
        69,
        6,
        {},
        { "campaignEndedActivateAnywayQuestion" },
        campaignQuotedTexts,
        campaignMessages,
        keysOf(germanOwnKeys),
        {},
        GermanRest::English,
    };
    return domain;
}

// Covers languages whose messages are not quoted above, by rules that hold without knowing the
// translation.
class TestCampaignTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void variantChipCounts_data();
    void variantChipCounts();
    void disabledTextNamesTheStatus_data();
    void disabledTextNamesTheStatus();
};

void TestCampaignTexts::variantChipCounts_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : allLanguages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Checks the place and order of the two counts, with Finnish apart because its counts come first.
void TestCampaignTexts::variantChipCounts()
{
    QFETCH(QString, language);
    const auto catalogue = catalogueFor(language);
    const QString chip = catalogue->pricelistProductWithVariantsAlreadyAddedChipLabel(1, 3);
    if (language == u"fi") {
        QVERIFY2(chip.startsWith(QStringLiteral("(1 / 3) ")), qPrintable(chip));
    } else {
        // A lead text, a blank and the counts in brackets at the end.
        QVERIFY2(chip.endsWith(QStringLiteral(" (1 / 3)")), qPrintable(chip));
        // The ending " (1 / 3)" is 8 characters long, so a longer chip has a lead text and
        // position size - 9 is its last character. In "Already added (1 / 3)", 21 characters, that
        // is index 12, the final "d". A blank there would mean two blanks before the bracket.
        QVERIFY2(chip.size() > 8 && chip.at(chip.size() - 9) != u' ', qPrintable(chip));
    }
    // Added count first, variant count second, whatever the values.
    const QString swapped = catalogue->pricelistProductWithVariantsAlreadyAddedChipLabel(3, 1);
    // A text that put the smaller number first would pass with 1 and 3, but not with 3 and 1.
    QVERIFY2(swapped.contains(QStringLiteral("(3 / 1)")), qPrintable(swapped));
    // The label for a fully added product must be distinguishable from a partly added one.
    QVERIFY(catalogue->pricelistProductWithVariantsAllAddedChipLabel() != chip);
}

void TestCampaignTexts::disabledTextNamesTheStatus_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("blanksBefore");
    // The Finnish text has two blanks before the status, the others one. Keeping them in a column
    // lets the test use one rule for all languages.
    for (const char *language : allLanguages)
        QTest::newRow(language) << QString::fromLatin1(language)
                                << (qstrcmp(language, "fi") == 0 ? QStringLiteral("  ")
                                                                 : QStringLiteral(" "));
}

void TestCampaignTexts::disabledTextNamesTheStatus()
{
    QFETCH(QString, language);
    QFETCH(QString, blanksBefore);
    const auto catalogue = catalogueFor(language);
    // The statuses are taken from the same catalogue, so the sentence is checked with the label
    // that belongs to its language.
    for (const QString &status :
        { catalogue->campaignStatusActiveLabel(), catalogue->campaignStatusClosedLabel() }) {
        const QString text = catalogue->campaignDiscountAndRulesEditDisabledLabelText(status);
        // The status closes the text, after exactly the stated blanks.
        QVERIFY2(text.endsWith(blanksBefore + status), qPrintable(text));
        // endsWith() alone would also accept extra blanks. Cutting off status and blanks must
        // leave a text that ends in something else: "... has status Active" loses 6 + 1 characters
        // and ends in "status".
        QVERIFY2(
            !text.chopped(status.size() + blanksBefore.size()).endsWith(u' '), qPrintable(text));

        // Here a single blank is expected before the status in Finnish too, so blanksBefore is not
        // used.
        const QString banner = catalogue->campaignStatusUpdatedSuccessBannerText(status);
        QVERIFY2(banner.endsWith(u' ' + status), qPrintable(banner));
    }
    const QString name = QStringLiteral("Black Week");
    // The name may stand anywhere in the sentence, depending on the language, but exactly once. A
    // placeholder left unfilled would give 0.
    QCOMPARE(catalogue->campaignDeletedSuccessBannerText(name).count(name), 1);
    QCOMPARE(catalogue->pricelistDeletedSuccessBannerText(name).count(name), 1);
    // Unlike the two above, this message has to open with the name in each language.
    QVERIFY(catalogue->pricelistProductAddedSuccessBannerText(name).startsWith(name));
}

ZADU_TEST(TestCampaignTexts)
#include "test_texts_campaigns.moc"
