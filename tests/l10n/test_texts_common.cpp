/*
 * Supplies the "common" entry for the tests that run over all domains: labels and messages shared
 * by many screens. English wording is quoted key by key, while a few texts are listed for several
 * languages because they differ in form, not just in words. German is checked only for the keys in
 * the two lists, one for labels shown in English and one for labels with a German text. A separate
 * test makes sure that the reserve message keeps the same words for different counts.
 */
#include "app_localizations.h"
#include "catalogues.h"
#include "test_registry.h"
#include "text_tables.h"

#include <memory>
#include <optional>

namespace {
// Shared labels that German shows in English.
const char *const germanEnglishKeys[] = {
    "accountId",
    "activeSubsidies",
    "addWork",
    "all",
    "alreadyAdded",
    "alternatives",
    "and",
    "archive",
    "available",
    "blocked",
    "by",
    "canBeCredited",
    "cancel2",
    "cancelled",
    "cardNumber",
    "changeName",
    "checkBalance",
    "closeAsNew",
    "closeAsOngoing",
    "closeCalendar",
    "closeWithoutSaving",
    "comment",
    "components",
    "configurable",
    "content",
    "contributionMarginAbbr",
    "copied",
    "cvc",
    "deleteSelected",
    "deprecated",
    "download",
    "dpack",
    "editReason",
    "eta",
    "etd",
    "exclude",
    "excluded",
    "expired",
    "externalReference",
    "filter",
    "found",
    "from",
    "fromAndIncluding",
    "get",
    "history",
    "include",
    "included",
    "inclusion",
    "info",
    "isSentFrom",
    "lastClosedByDisplayName",
    "lastOpenedByDisplayName",
    "ledgerNumber",
    "mark",
    "markAll",
    "more",
    "multiple",
    "name",
    "noPrinterAvailable",
    "noReference",
    "noneAvailable",
    "noneFound",
    "noneSelected",
    "notStarted",
    "notes",
    "number",
    "onlyReserved",
    "onlyShowMarked",
    "open",
    "openAsVerb",
    "otherLocations",
    "ourReference",
    "outstanding",
    "packingList",
    "paidIn",
    "prePaid",
    "printOrDownload",
    "printPdf",
    "properties",
    "reason",
    "reference",
    "remaining",
    "reset",
    "resetSearch",
    "scan",
    "search",
    "selected",
    "sending",
    "sent",
    "settled",
    "settledBy",
    "showMore",
    "size",
    "skip",
    "sorting",
    "status",
    "subject",
    "subsidies",
    "subsidyName",
    "textAreaClearButton",
    "uid",
    "unknown",
    "updatingCard",
    "use",
    "validFrom",
    "visible",
    "with",
};

// A sample of the shared labels with a German text of their own.
const char *const commonGermanOwnKeys[] = {
    "cancel",
    "close",
    "delete",
    "save",
    "yes",
    "no",
    "none",
    "new",
    "to",
    "outOf",
    "total",
    "inTotal",
    "revenue",
    "pcs",
    "piecesAbbr",
    "qty",
    "page",
    "loadingText",
    "complete",
};

// Rows (language, key, expected).
void commonQuotedTexts()
{
    // The wording often can't be told from the key: "closedBy" reads "Shut down",
    // "lastClosedByDisplayName" reads "Closed by" and "none" reads "No". Case counts as well,
    // since "pcs" shows "Pcs" but "piecesAbbr" shows "pcs". Some keys, such as "new" and "all",
    // are also sources in the alias table, so a change of their English text has to be made in
    // both tables.
    const struct {
        const char *key;
        const char *text;
    } english[] = {
        { "choose", "Select" },
        { "goBack", "Return" },
        { "show", "View" },
        { "done", "Finished" },
        { "cancel", "Cancel" },
        { "cancel2", "Cancel" },
        { "force", "Force" },
        { "textAreaClearButton", "Clear" },
        { "printShortageNote", "Print missing items note" },
        { "printOrDownload", "Print / download" },
        { "none", "No" },
        { "toChange", "To change" },
        { "toEditOrRemove", "To edit / remove" },
        { "onlyShowMarked", "Only show marked" },
        { "isCreditedAgainst", "Credited against" },
        { "isHandedOver", "Delivered" },
        { "isSentFrom", "Sent from" },
        { "prePaid", "Pre-paid" },
        { "paidIn", "Paid in" },
        { "notSpecified", "Not specified" },
        { "closedBy", "Shut down" },
        { "lastClosedByDisplayName", "Closed by" },
        { "lastOpenedByDisplayName", "Opened by" },
        { "eventualReference", "Reference" },
        { "extradition", "Delivery" },
        { "eta", "Expected arrival" },
        { "etd", "Expected dispatch" },
        { "otherLocations", "Warehouses other locations" },
        { "ledgerNumber", "Ledger account number" },
        { "lastModified", "Last changed" },
        { "lastname", "Surname" },
        { "mobile", "Telephone" },
        { "myStats", "My statistics" },
        { "inTotal", "Total" },
        { "total", "Total" },
        { "revenue", "Profit" },
        { "dg", "CM" },
        { "contributionMarginAbbr", "cm" },
        { "validTo", "Valid until" },
        { "accountId", "Account ID" },
        { "pcs", "Pcs" },
        { "piecesAbbr", "pcs" },
        { "qty", "Qty" },
        { "dpack", "D-pack" },
        { "and", "and" },
        { "by", "by" },
        { "outOf", "Of" },
        { "fromAndIncluding", "From and including" },
        { "addedANote", "Added a note" },
        { "changedStatusFrom", "Changed status from" },
        { "listFetchMoreTip", "Scroll down to load more results" },
        { "listNoMoreResultsTip", "No more results" },
        { "loadingText", "Load..." },
        { "fetchingGeneralText", "Loading" },
        { "countrySearchHintText", "Search by country" },
        { "reasonSearchHintText", "Search for reason" },
        { "visibilitySearchHintText", "Search by visibility" },
        { "blankEmptyDropdownValueText", "Blank" },
        // Other screens show these under keys of their own, in these words.
        { "with", "With" },
        { "new", "New" },
        { "unknown", "Unknown" },
        { "all", "All" },
        { "alreadyAdded", "Already added" },
        { "complete", "Complete" },
        { "openAsVerb", "Open" },
        { "to", "To" },
    };
    // The rows carry the language with them, so English rows and those for other languages below
    // share one table and one test.
    for (const auto &row : english)
        QTest::addRow("common: en %s", row.key)
            << "en" << QByteArray(row.key) << QString::fromUtf8(row.text);

    // The back text of confirm dialogs and menu levels, in every language.
    const struct {
        // Must be a code that catalogueFor() knows, as the test looks up the catalogue by it.
        const char *language;
        const char *text;
    } back[] = { { "da", "Tilbage" }, { "de", "Zurück" }, { "en", "Back" }, { "fi", "Takaisin" },
        { "nb", "Tilbake" }, { "nn", "Tilbake" }, { "sv", "Tillbaka" } };
    // Codes are plain ASCII, but texts such as "Zurück" are UTF-8 and would come out garbled
    // through fromLatin1().
    for (const auto &row : back)
        QTest::addRow("common: %s back", row.language) << QString::fromLatin1(
            row.language) << QByteArray("back") << QString::fromUtf8(row.text);

    // Codes and abbreviations that no language translates.
    for (const char *language : allLanguages) {
        // Looping over allLanguages instead of a list means that a language added there gets these
        // rows too.
        const QString code = QString::fromLatin1(language);
        QTest::addRow("common: %s cvc", language) << code << QByteArray("cvc") << "CVC";
        QTest::addRow("common: %s info", language) << code << QByteArray("info") << "Info";
        // Swedish writes the abbreviation in capitals, the other languages only its first letter.
        // The comparison is exact, so the difference has to be stated.
        QTest::addRow("common: %s uid", language)
            << code << QByteArray("uid")
            << (code == u"sv" ? QStringLiteral("UID") : QStringLiteral("Uid"));
    }
}

// Rows (actual, expected).
void commonMessages()
{
    // Each language gets two cases: the smallest, page 1 of 1, and one with a total above 999,
    // where a thousands separator would show. Finnish joins the numbers with a bare slash, so no
    // common pattern could replace the full texts.
    const struct {
        const char *language;
        const char *onePage;
        const char *manyPages;
    } pages[] = {
        { "da", "Viser side 1 af 1", "Viser side 12 af 1500" },
        { "de", "Seite 1 von 1", "Seite 12 von 1500" },
        { "en", "Showing page 1 of 1", "Showing page 12 of 1500" },
        { "fi", "Sivu 1/1", "Sivu 12/1500" },
        { "nb", "Viser side 1 av 1", "Viser side 12 av 1500" },
        { "nn", "Viser side 1 av 1", "Viser side 12 av 1500" },
        { "sv", "Visar sida 1 av 1", "Visar sida 12 av 1500" },
    };
    for (const auto &row : pages) {
        const auto catalogue = catalogueFor(QString::fromLatin1(row.language));
        // Current page first, total second. With 1 and 1 a swap would go unnoticed; the row for 12
        // of 1500 brings it out.
        QTest::addRow("common: %s one page", row.language)
            << catalogue->showingPageOf(1, 1) << QString::fromUtf8(row.onePage);
        QTest::addRow("common: %s page of many, no grouping", row.language)
            << catalogue->showingPageOf(12, 1500) << QString::fromUtf8(row.manyPages);
    }

    // Finnish shows no count at all, and German shows the English text.
    const struct {
        const char *language;
        const char *text;
    } reserve[] = {
        { "da", "Tilgængelig at reservere (0)" },
        { "de", "Available to reserve (0)" },
        { "en", "Available to reserve (0)" },
        { "fi", "Varattavissa" },
        { "nb", "Tilgjengelig å reservere (0)" },
        { "nn", "Tilgjengeleg å reservere (0)" },
        { "sv", "Tillgänglig att reservera (0)" },
    };
    // Zero is passed because it has to appear as "(0)" like any other number, not be left out.
    for (const auto &row : reserve) {
        const auto catalogue = catalogueFor(QString::fromLatin1(row.language));
        QTest::addRow("common: %s available to reserve", row.language)
            << catalogue->availableToReserve(0) << QString::fromUtf8(row.text);
    }

    // Two keys that stand outside the domain's totals but have a text in each of these languages,
    // German included.
    const struct {
        const char *language;
        // Only the number is an argument. The unit belongs to the translation, as the Finnish "Mt"
        // beside "MB" shows.
        const char *tooLarge;
        const char *copy;
    } clientAdded[] = {
        { "da", "Dokumentet er større end 50 MB og kan ikke vises.", "Kopiér" },
        { "de", "Das Dokument ist größer als 50 MB und kann nicht angezeigt werden.", "Kopieren" },
        { "en", "The document is larger than 50 MB and cannot be shown.", "Copy" },
        { "fi", "Asiakirja on suurempi kuin 50 Mt, eikä sitä voi näyttää.", "Kopioi" },
        { "nb", "Dokumentet er større enn 50 MB og kan ikke vises.", "Kopier" },
        { "nn", "Dokumentet er større enn 50 MB og kan ikkje visast.", "Kopier" },
        { "sv", "Dokumentet är större än 50 MB och kan inte visas.", "Kopiera" },
    };
    // The limit of 50 is passed in by the caller, so the expected texts must change along with
    // this argument.
    for (const auto &row : clientAdded) {
        const auto catalogue = catalogueFor(QString::fromLatin1(row.language));
        QTest::addRow("common: %s document too large", row.language)
            << catalogue->pdfDocumentTooLarge(50) << QString::fromUtf8(row.tooLarge);
        QTest::addRow("common: %s copy", row.language)
            << catalogue->copy() << QString::fromUtf8(row.copy);
    }

    const AppLocalizationsEn en;
    // The number is inserted as it is: -3 is neither raised to 0 nor stripped of its sign.
    QTest::newRow("common: en negative count keeps its sign")
        << en.availableToReserve(-3) << "Available to reserve (-3)";
    // 12500 must not turn into 12,500.
    QTest::newRow("common: en large count without grouping")
        << en.availableToReserve(12500) << "Available to reserve (12500)";
    const AppLocalizationsFi fi;
    // The argument has no effect here, so -3 gives the same text as the 0 in the table above.
    QTest::newRow("common: fi ignores the count") << fi.availableToReserve(-3) << "Varattavissa";
}

} // namespace

// Built once at the first call and returned by reference from then on, as in the other domains'
// functions of this kind.
const TextDomain &commonTexts()
{
    // 208 getters and 2 methods make 210 keys. The long list names keys that en.json holds beyond
    // these totals. A further key in en.json must either join that list or raise the numbers: a
    // plain label left out of both would give 209 getters against 208. With Listed, a label in
    // neither German list, such as "mobile", is not compared with English at all. A label that
    // gets a German translation has to leave germanEnglishKeys, where it is expected to equal the
    // English text.
    static const TextDomain domain {
        "common",
        210,
        208,
        2,
        {},
        { "invalidPathIdExceptionMessage", "visibleNote", "back", "copy", "pdfDocumentTooLarge",
            "foundDeliveries", "foundCustomers", "foundCustomerGroups", "foundProducts",
            "foundOrders", "foundPricelists", "foundCampaigns", "foundInternalOrders",
            "hideDeliveredItems", "hideCreditedItems", "hideReceivedItems", "notifyCustomersCount",
            "selectedCount", "dayCount", "deliveryCount", "internalPurchaseOrderDialogTitleText",
            "addressFromLabel", "addressToLabel", "countingHelpBanknotes", "printPickupLabels",
            "receiveFromConfirmedDeliveries", "quantityInStock", "activePurchaseOrderCount",
            "deliveryToAddressWord", "receivedToWarehouseWord", "smsToRecipientWord",
            "statusChangedToWord", "deliveredFromWarehouseWord", "changeCustomerToText",
            "printPickupLabel", "reservationQuantityInStock", "timeslotFromTime",
            "timeslotFromToTime" },
        commonQuotedTexts,
        commonMessages,
        keysOf(commonGermanOwnKeys),
        keysOf(germanEnglishKeys),
        GermanRest::Listed,
    };
    return domain;
}

// The quoted rows fix the reserve message for single counts; this class compares it across counts
// within each language.
class TestCommonTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reserveCountHasNoPluralForm_data();
    void reserveCountHasNoPluralForm();
};

void TestCommonTexts::reserveCountHasNoPluralForm_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : allLanguages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestCommonTexts::reserveCountHasNoPluralForm()
{
    QFETCH(QString, language);
    const auto catalogue = catalogueFor(language);
    // Takes the number out so that the words around it can be compared: for 7, "Available to
    // reserve (7)" becomes "Available to reserve ()". Finnish has no number to remove and stays
    // whole.
    const auto withoutCount = [&](int count) {
        QString text = catalogue->availableToReserve(count);
        // remove() changes the string in place and drops each occurrence of the digits, hence the
        // local copy that isn't const.
        return text.remove(QString::number(count));
    };
    // The text for 0 is the yardstick. 1 would bring out a singular form, 2 and 7 different plural
    // forms; a message with such forms would leave different words behind.
    QCOMPARE(withoutCount(1), withoutCount(0));
    QCOMPARE(withoutCount(2), withoutCount(0));
    QCOMPARE(withoutCount(7), withoutCount(0));
}

ZADU_TEST(TestCommonTexts)
#include "test_texts_common.moc"
