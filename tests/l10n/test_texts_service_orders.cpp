/*
 * Checks the workshop service texts of the app's translations with Qt Test. One function adds rows
 * of language, key and expected text, another calls messages that take arguments and puts each
 * result beside the sentence it should give. serviceOrderTexts passes both functions on, uncalled,
 * inside a TextDomain, so whoever runs them must have set up a table with fitting columns first.
 * The test class works apart from that table and looks at the two event log suffixes in one
 * language after another.
 */
#include "app_localizations.h"
#include "catalogues.h"
#include "test_registry.h"
#include "text_tables.h"

#include <memory>
#include <optional>

namespace {
// Rows (language, key, expected).
void serviceOrderQuotedTexts()
{
    // The two report suffixes start with a blank that belongs to the text, so it must survive any
    // tidying of this list. Without it the English log line would read "Kariadded a report".
    const struct {
        const char *key;
        const char *text;
    } english[] = {
        { "service", "Service" },
        { "serviceNumberAbbr", "Serviceno." },
        { "serviceOrdersSearchHintText", "Search by title, customer or order number" },
        { "serviceDeleteWarning", "Are you sure that you want to delete the service?" },
        { "serviceOrderDeletedBanner", "Service was deleted" },
        { "serviceWasCreated", "Service was created" },
        { "serviceOrderFilterCreatedByStoresTitle", "Created by store" },
        { "serviceOrderFilterErrorCouldNotGetServiceTypes", "Unable to get service types" },
        { "serviceOrderFilterErrorCouldNotGetStores", "Unable to get stores" },
        { "serviceOrderDetailsCancelButton", "Cancel service" },
        { "serviceOrderDetailsDetailsListNotSet", "No set" },
        { "serviceOrderDetailsDialogUpdatedBanner", "Service details was updated" },
        { "serviceOrderDetailsEstimatedPrice", "Estimated price" },
        { "serviceOrderDetailsEstimatedReadyDate", "Estimated ready" },
        { "serviceOrderDetailsNeededReadyDate", "Has to be ready" },
        { "serviceOrderDetailsMaxPrice", "Maximum price" },
        { "serviceOrderDetailsIsWarranty", "Warranty" },
        { "serviceOrderDetailsRequiresPriceEstimate", "Requires price estimate" },
        { "serviceOrderOpenAssignToMe", "Assign to me" },
        { "serviceOrderOpenServiceWasUpdated", "Service was updated" },
        { "serviceOrderPrintedBanner", "Service order printed" },
        { "registeredServiceInStore", "Registered service in store" },
        { "serviceOrderEventAddedReportSuffix", " added a report" },
        { "serviceOrderEventAddedFinalReportSuffix", " added a final report" },
        { "serviceOrderEventTypeDropdownLabel", "Select type" },
        { "serviceOrderEventfinalReportCheckboxLabel", "Mark this message as final report" },
        { "serviceOrderOpenCreateEventNotificationsHeader", "Send message to customer" },
        { "serviceOrderProductsSectionTitle", "Products / parts" },
        { "serviceOrderProductsSectionNoneAddedText", "No products are added" },
        { "serviceOrderItemAddedBanner", "Product was added" },
        { "serviceOrderChangeProductSelectOrderDialogTitle", "Select order" },
        { "serviceOrderChangeProductDialogChangeProductSameOrder", "Select from the same order" },
        { "serviceOrderChangeProductDialogChangeProductOtherOrder", "Select from another order" },
        { "serviceOrderChangeProductDialogRMAOrderTextStart",
            "This service order is connected to RMA order" },
        { "serviceOrderChangeProductDialogRMAOrderTextEnd",
            "Delete the RMA order to change the product." },
        { "serviceOrderWorkSectionTitle", "Work / hours" },
        { "serviceOrderWorkSectionNoneAddedText", "No work is added" },
        { "serviceOrderAddWorkDateFieldLabel", "Date of completed work" },
        { "serviceOrderAddWorkUsedHourAmountFieldLabel", "Time used" },
        { "serviceOrderAddWorkInvoiceHouramountFieldLabel", "Time to invoice" },
        { "serviceOrderAddWorkHourlyRateDropdownLabel", "Select work rate" },
        { "serviceOrderAddWorkHourlyRateSearchHintText", "Search on name" },
        { "serviceOrderAddWorkHourlyRatesEmptyErrorTitle", "No work rates found" },
        { "serviceOrderAddWorkHourlyRatesEmptyErrorSubtitle",
            "Create work rates in Zadu Admin to continue" },
        { "serviceOrderAddWorkBannerAdded", "Work was added" },
        { "serviceOrderAddWorkBannerUpdated", "Work was updated" },
        { "hours", "Hours" },
        { "noServicesFoundOnThisProductText", "No services found for this product." },
        { "orderDeliveryUnallowedIsService", "Is a service" },
        { "orderDeliveryUnallowedIsFreightService", "Is a freight service" },
        { "productGroupScopeServiceLabel", "Spare parts" },
    };
    // Qt Test stores a plain C string as a QString, which suits the language, while the key needs
    // the QByteArray wrapper to keep its own type. The texts are read as UTF-8 so that letters
    // outside ASCII may be added to the list.
    for (const auto &row : english)
        QTest::addRow("service_orders: en %s", row.key)
            << "en" << QByteArray(row.key) << QString::fromUtf8(row.text);

    // The service of a workshop, not a service rendered: German keeps the
    // word, Finnish says repair and upkeep as its service pages do.
    const struct {
        // English is left out because the list above already holds its "service" row. Adding it
        // here would produce the tag "service_orders: en service" a second time.
        const char *language;
        const char *text;
    } service[] = {
        { "da", "Service" },
        { "de", "Service" },
        { "fi", "Huolto" },
        { "nb", "Service" },
        { "nn", "Service" },
        { "sv", "Service" },
    };
    for (const auto &row : service)
        QTest::addRow("service_orders: %s service", row.language) << QString::fromLatin1(
            row.language) << QByteArray("service") << QString::fromUtf8(row.text);
}

// Rows (actual, expected).
void serviceOrderMessages()
{
    // The order number is passed as text, so it reaches the file name without digit grouping:
    // "1042", not "1,042".
    const QString number = QStringLiteral("1042");
    const QString store = QStringLiteral("Oslo City");

    // The saved report keeps one name in every language but Finnish.
    for (const char *language : allLanguages) {
        const auto catalogue = catalogueFor(QString::fromLatin1(language));
        // qstrcmp compares the characters and gives 0 when they are equal. A plain == on the two
        // pointers would compare addresses instead.
        const QString expected = qstrcmp(language, "fi") == 0
            ? QStringLiteral("Huolto 1042 - Oslo City")
            : QStringLiteral("Service 1042 - Oslo City");
        QTest::addRow("service_orders: %s report file name", language)
            << catalogue->serviceOrderDownloadPdfFilename(number, store) << expected;
    }

    // The downloaded banner is fed with the result of the file name message. "Service 1042 - Oslo
    // City" goes in without an extension and the banner itself appends ".pdf", so a caller that
    // passes a name with the extension would show it twice.
    const AppLocalizationsEn en;
    QTest::newRow("service_orders: en downloaded banner adds the extension")
        << en.serviceOrderDownloadedBanner(en.serviceOrderDownloadPdfFilename(number, store))
        << "Service 1042 - Oslo City.pdf was downloaded";
    // An empty name leaves the sentence as it is, with the blank before the name still at its end.
    // That blank is part of the expected text here.
    QTest::newRow("service_orders: en status without a name")
        << en.serviceOrderStatusUpdatedBanner(QString()) << "Service was set to status ";
    QTest::newRow("service_orders: en status") << en.serviceOrderStatusUpdatedBanner(
        QStringLiteral("Waiting for parts")) << "Service was set to status Waiting for parts";
    QTest::newRow("service_orders: en type without a name")
        << en.serviceOrderChangeTypeDialogUpdatedBanner(QStringLiteral("?"))
        << "Service type was changed to ?";
    QTest::newRow("service_orders: en linked order line") << en.serviceOrderItemUpdatedBanner(
        QStringLiteral("Bosch drill 18 V")) << "Product was changed to Bosch drill 18 V";

    // German words the banners itself; the file name keeps "Service " in front.
    const AppLocalizationsDe de;
    // The German file name equals the English one, so the two languages differ only in the words
    // after ".pdf".
    QTest::newRow("service_orders: de downloaded banner")
        << de.serviceOrderDownloadedBanner(de.serviceOrderDownloadPdfFilename(number, store))
        << "Service 1042 - Oslo City.pdf wurde heruntergeladen";
    QTest::newRow("service_orders: de status banner") << de.serviceOrderStatusUpdatedBanner(
        QStringLiteral("Fertig")) << "Der Serviceauftrag hat jetzt den Status Fertig";

    // The name is taken as it stands, also where the sentence puts it first.
    const AppLocalizationsFi fi;
    // The name is written out here and not built by serviceOrderDownloadPdfFilename, so this row
    // depends on the banner alone.
    QTest::newRow("service_orders: fi downloaded banner") << fi.serviceOrderDownloadedBanner(
        QStringLiteral("Huolto 5 - Turku")) << "Huolto 5 - Turku.pdf ladattiin";
    const AppLocalizationsSv sv;
    // The "ä" takes two bytes in UTF-8. Read as Latin-1 it would become two wrong characters and
    // the comparison would fail.
    QTest::newRow("service_orders: sv type changed")
        << sv.serviceOrderChangeTypeDialogUpdatedBanner(QStringLiteral("Garanti"))
        << QString::fromUtf8("Servicetyp ändrades till Garanti");
}

} // namespace

const TextDomain &serviceOrderTexts()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The entries are matched by position, which means a value added or dropped in the
    // middle shifts the ones after it. The first number here is the sum of the next two, 72 = 67 +
    // 5.
    static const TextDomain domain {
        "service_orders",
        72,
        67,
        5,
        {},
        { "serviceOrderEventStatusChanged", "serviceOrderEventRegistered",
            "serviceOrderEventAddedNote" },
        serviceOrderQuotedTexts,
        serviceOrderMessages,
        {},
        {},
        GermanRest::Listed,
    };
    return domain;
}

// Qt Test finds the private slots by name and runs the test once for each row that the slot with
// the same name plus "_data" adds. Renaming one of the pair without the other breaks that link.
class TestServiceOrderTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eventLogSuffixesJoinTheCreatorsName_data();
    void eventLogSuffixesJoinTheCreatorsName();
};

void TestServiceOrderTexts::eventLogSuffixesJoinTheCreatorsName_data()
{
    // QFETCH looks the column up by this name and type while the test runs, so a mismatch shows up
    // at run time and not when compiling.
    QTest::addColumn<QString>("language");
    for (const char *language : allLanguages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The event log writes the creator's name straight before these texts, so each
// brings exactly one blank of its own.
void TestServiceOrderTexts::eventLogSuffixesJoinTheCreatorsName()
{
    QFETCH(QString, language);
    const auto catalogue = catalogueFor(language);
    // The braces form a list whose strings live until the loop ends, so the reference to each
    // suffix stays valid.
    for (const QString &suffix : { catalogue->serviceOrderEventAddedReportSuffix(),
             catalogue->serviceOrderEventAddedFinalReportSuffix() }) {
        // This has to come first: a failed check leaves the test function, which keeps at(0) and
        // at(1) below from reading past a text that is too short.
        QVERIFY2(suffix.size() > 1, qPrintable(suffix));
        // Compares with the ordinary blank, so a no-break space in front fails here although
        // isSpace would accept it.
        QCOMPARE(suffix.at(0), QChar(u' '));
        // For " added a report" position 0 is the blank and position 1 the "a". A second blank, a
        // tab or a line break at position 1 fails.
        QVERIFY2(!suffix.at(1).isSpace(), qPrintable(suffix));
        QVERIFY2(!suffix.back().isSpace(), qPrintable(suffix));
    }
    // The log tells a final report from an ordinary one by this text, so a translation that
    // repeats the same words for both is refused.
    QVERIFY(catalogue->serviceOrderEventAddedReportSuffix()
        != catalogue->serviceOrderEventAddedFinalReportSuffix());
}

// Q_OBJECT is used in a .cpp file, so moc's output is included at the end of that same file, after
// the class it describes. Without it the class would lack its meta-object code when linking.
ZADU_TEST(TestServiceOrderTexts)
#include "test_texts_service_orders.moc"
