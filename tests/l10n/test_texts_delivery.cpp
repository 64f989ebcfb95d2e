/*
 * Pins down how the delivery and order handling texts read, mostly in English and German, with
 * some checks across the other languages. deliveryTexts bundles the key lists with two functions
 * that append rows to a Qt Test table, so those functions run only once such a table is being
 * filled and its columns exist. TestDeliveryTexts adds checks that a single quoted string can't
 * express: the word forms after a count and the characters around an inserted argument. A data row
 * there reaches its call through a position in deliveryMethodCalls, so that list links the two
 * steps.
 */
#include "app_localizations.h"
#include "catalogues.h"
#include "test_registry.h"
#include "text_tables.h"

#include <functional>
#include <memory>
#include <optional>

namespace {
// Delivery and handling getters that have a German text of their own.
const char *const deliveryGermanOwnGetters[] = {
    "changeEstimatedDeliveryDate",
    "createNewDelivery",
    "deliveries",
    "delivery",
    "deliveryAddress",
    "deliveryDate",
    "deliveryDeleteConfirmationText",
    "deliveryDeleted",
    "deliveryFrom",
    "deliveryMethod",
    "deliveryMethodSearchHintText",
    "deliveryOptionDeliverLaterOrReserve",
    "deliveryOptionDeliverNow",
    "deliveryOptionDeliveryToAddress",
    "deliveryStateInTransit",
    "deliveryStateNotDelivered",
    "deliveryUpdated",
    "enterAddress",
    "estimatedDeliveryDate",
    "externalDeliveryReference",
    "isDelivered",
    "newDelivery",
    "orderDeliveryChangingToDeliverNowDeleteExistingDeliveryWarning",
    "orderDeliveryChangingToDeliverNowWarning",
    "orderDeliveryUseSameWarehouseCheckbox",
    "orderHandling",
    "orderHandlingOpenOnlySomeMarkedMessage",
    "orderHandlingOpenSetToInProgress",
    "orderHandlingOpenSetToNew",
    "orderHandlingOrderDeliveryDeliveredItems",
    "orderHandlingOrderDeliveryOrderItemDelivered",
    "orderNote",
    "printPickupNote",
    "printShippingLabel",
    "productsOnDelivery",
    "searchForCustomer",
    "selectDeliveryMethod",
    "selectExistingDeliveryOrCreateNew",
    "selectTimeslot",
    "selectWarehouseWithAccessDialogDeliverNowCheckboxLabel",
    "soldNotDelivered",
    "toAddress",
};

// Getters of these screens that German shows in English.
const char *const deliveryGermanEnglishGetters[] = {
    "addAddress",
    "canBeDelivered",
    "canNotBeDelivered",
    "chooseHandling",
    "deliver",
    "deliveredOut",
    "deliveryAddressWasUpdatedSuccessText",
    "deliveryChangeDeliveryAddressButtonLabel",
    "deliveryChangeDeliveryDateButtonLabel",
    "deliveryChangeDeliveryMethodButtonLabel",
    "deliveryChangeDeliveryStatusButtonLabel",
    "deliveryDeleteButtonLabel",
    "deliveryOptionDeliverLater",
    "deliveryOptionDeliverNone",
    "deliveryPackingListSentToPrinterSuccessText",
    "deliveryPackingListsSentToPrinterSuccessText",
    "deliveryPrintPackingListButtonLabel",
    "deliverySearchLabelText",
    "deliveryStateStarted",
    "deliveryWasDeletedSuccessText",
    "noDeliveryMethod",
    "noDeliveryProvider",
    "noHandling",
    "noTimeslotsAvailable",
    "orderDeliveryCreateSuccess",
    "orderDeliveryDialogFindDeliveryOptionButton",
    "orderDeliveryDialogFindDeliveryOptionButtonNoCustomerTooltip",
    "orderDeliveryDialogFindDeliveryOptionButtonNoSelectedItemsTooltip",
    "orderDeliveryDialogFindDeliveryOptionButtonNotAllCentralWarehouseTooltip",
    "orderDeliveryOptionsLookupDialogDeliveryMethodOptionsHeader",
    "orderDeliveryOptionsLookupDialogNoResultsText",
    "orderDeliveryOptionsLookupDialogTitle",
    "orderDeliveryOptionsLookupDialogUnknownDeliveryOptionText",
    "orderDeliveryStateComplete",
    "orderDeliveryStateInProgress",
    "orderDeliveryStateNotStarted",
    "orderDeliveryUnallowedIsNotDeliverable",
    "orderDeliveryUnallowedIsOnOtherDelivery",
    "orderDeliveryUpdateSuccess",
    "orderHandlingOpenCompleteSucessBanner",
    "orderHandlingOrderDeliveryWarehouseChangesSavedText",
    "orderHandlingStatus",
    "orderHandlingUpdatedSuccessBannerText",
    "orderItemDeliveryWarehousePrefixLabelDelivered",
    "orderItemDeliveryWarehousePrefixLabelLater",
    "orderItemDeliveryWarehousePrefixLabelNow",
    "orderItemDeliveryWarehousePrefixLabelPartial",
    "orderSearchFilterDialogTitleDelivery",
    "orderSearchFilterDialogTitleHandling",
    "pickupLabel",
    "pickupLabelPlural",
    "productAllowDeliveryDialogContent",
    "readyToBeDeliveredOut",
    "serialNumberInputDialogDeliverLaterButton",
    "setCustomerAddressAsDeliveryAddressDialogDeliveryAddressUpdatedBannerText",
    "setCustomerAddressAsDeliveryAddressDialogSubtitle",
    "setCustomerAddressAsDeliveryAddressDialogTitle",
    "setEstimatedDeliveryDate",
    "showAvailableTimeslots",
    "timeslot",
    "trackingNumber",
};

// One message method together with an argument it is tried with. The fields must agree: marker has
// to be the text that the argument inside call turns into, or argumentNeverTouchesAWord finds no
// match and fails.
struct DeliveryMethodCall {
    // Used only to label the data row, so nothing compares it with the method that call really
    // runs.
    const char *name;
    // The argument as it should appear in the finished text. For the counting method that is the
    // decimal form of the number passed, "4711" for 4711.
    QString marker;
    // Takes the catalogue as a parameter, so the same entry can be run against one language after
    // another.
    std::function<QString(const AppLocalizations &)> call;
};

// Angle brackets are neither letters nor digits and are unlikely in real wording, so a hit for
// this string is the argument itself. The lambdas below reach it without a capture because it has
// namespace scope.
const QString kDeliveryA = QStringLiteral("<A>");

// Builds a new list on each call. argumentNeverTouchesAWord_data and argumentNeverTouchesAWord
// both call it and share only an index, so the order has to come out the same each time; a fixed
// list gives that. A method added here is tried in each language with no further change.
QList<DeliveryMethodCall> deliveryMethodCalls()
{
    using L = const AppLocalizations &;
    // Five entries insert a string and use the shared marker. The counting method takes a number,
    // and 4711 is large enough to show a thousands separator: "4,711" or "4 711" does not contain
    // "4711", so the marker count would be 0 instead of 1.
    return {
        { "deliveryChangedStatusSuccessText", kDeliveryA,
            [](L t) { return t.deliveryChangedStatusSuccessText(kDeliveryA); } },
        { "deliveryDateWasChangedSuccessText", kDeliveryA,
            [](L t) { return t.deliveryDateWasChangedSuccessText(kDeliveryA); } },
        { "deliveryMethodWasChangedSuccessText", kDeliveryA,
            [](L t) { return t.deliveryMethodWasChangedSuccessText(kDeliveryA); } },
        { "orderDeliveryOptionsLookupDialogLoadingText", kDeliveryA,
            [](L t) { return t.orderDeliveryOptionsLookupDialogLoadingText(kDeliveryA); } },
        { "orderHandlingOrderDeliverySubmissionSuccessfulText", QStringLiteral("4711"),
            [](L t) { return t.orderHandlingOrderDeliverySubmissionSuccessfulText(4711); } },
        { "productAllowDeliveryDateDialogContent", kDeliveryA,
            [](L t) { return t.productAllowDeliveryDateDialogContent(kDeliveryA); } },
    };
}

// Rows (language, key, expected).
void deliveryQuotedTexts()
{
    // The expected strings are exact, down to punctuation and the blank that closes "No available
    // timeslots ". Some keys share one wording, such as
    // orderDeliveryDialogFindDeliveryOptionButton and orderDeliveryOptionsLookupDialogTitle with
    // "Find delivery"; a row per key shows which of them changed.
    const struct {
        // A getter name held as text. Renaming the getter still compiles, so this string has to be
        // changed by hand along with it.
        const char *key;
        const char *text;
    } english[] = {
        { "orderDeliveryDialogFindDeliveryOptionButton", "Find delivery" },
        { "orderDeliveryDialogFindDeliveryOptionButtonNoCustomerTooltip",
            "You must add an address" },
        { "orderDeliveryDialogFindDeliveryOptionButtonNoSelectedItemsTooltip",
            "You must select at least one item" },
        { "orderDeliveryDialogFindDeliveryOptionButtonNotAllCentralWarehouseTooltip",
            "All or none of the selected items must be from the central warehouse" },
        { "orderDeliveryUnallowedIsNotDeliverable", "Is not deliverable" },
        { "orderDeliveryUnallowedIsOnOtherDelivery", "Is on another delivery" },
        { "orderDeliveryUseSameWarehouseCheckbox", "Override warehouse" },
        { "selectExistingDeliveryOrCreateNew",
            "Choose an existing delivery - or create a new one" },
        { "searchForCustomer", "Look up customer" },
        { "enterAddress", "Enter address" },
        { "deliveryOptionDeliverLaterOrReserve", "Deliver later / reserve" },
        { "productsOnDelivery", "Goods on delivery" },
        { "toAddress", "To address" },
        { "externalDeliveryReference", "External delivery reference" },
        { "noDeliveryProvider", "No delivery provider" },
        { "noDeliveryMethod", "No delivery method" },
        { "orderDeliveryCreateSuccess", "Delivery created" },
        { "orderDeliveryUpdateSuccess", "Delivery updated" },
        { "deliveryDeleted", "The delivery was deleted" },
        { "deliveryUpdated", "The delivery was updated" },
        { "orderDeliveryOptionsLookupDialogTitle", "Find delivery" },
        { "orderDeliveryOptionsLookupDialogDeliveryMethodOptionsHeader", "Option" },
        { "orderDeliveryOptionsLookupDialogNoResultsText",
            "No delivery methods found for the combination of time period, products and services" },
        { "orderDeliveryOptionsLookupDialogUnknownDeliveryOptionText", "Unknown delivery option" },
        { "noTimeslotsAvailable", "No available timeslots " },
        { "showAvailableTimeslots", "See available times" },
        { "estimatedDeliveryDate", "Est. delivery date" },
        { "changeEstimatedDeliveryDate", "Change est. delivery date" },
        { "setEstimatedDeliveryDate", "Set estimated delivery date" },
        { "deliveredOut", "Delivered" },
        { "deliveryOptionDeliverNow", "Deliver now" },
        { "deliveryOptionDeliverLater", "Deliver later" },
        { "deliveryOptionDeliverNone", "No delivery" },
        { "orderItemDeliveryWarehousePrefixLabelDelivered", "Delivered from" },
        { "orderItemDeliveryWarehousePrefixLabelNow", "To be delivered now from" },
        { "orderItemDeliveryWarehousePrefixLabelLater", "Reserved from" },
        { "orderItemDeliveryWarehousePrefixLabelPartial", "Partially delivered from" },
        { "isDelivered", "Deliver" },
        { "orderDeliveryChangingToDeliverNowWarning", "Changing to deliver now. Are you sure?" },
        { "orderDeliveryChangingToDeliverNowDeleteExistingDeliveryWarning",
            "Changing to delivery now. This will also delete the existing delivery. Are you "
            "sure?" },
        { "productAllowDeliveryDialogContent", "Product not allowed to be delivered out." },
        { "selectWarehouseWithAccessDialogDeliverNowCheckboxLabel", "Deliver now" },
        { "serialNumberInputDialogDeliverLaterButton", "Shall not be delivered now" },
        { "deliveryFrom", "Delivered from" },
        { "canBeDelivered", "Can be delivered" },
        { "canNotBeDelivered", "Can not be delivered" },
        { "readyToBeDeliveredOut", "Ready to be delivered out" },
        { "soldNotDelivered", "Sold, not delivered" },
        { "delivered", "Delivered" },
        { "deliveryStateNotDelivered", "Not delivered" },
        { "deliveryStateStarted", "Started" },
        { "deliveryStateInTransit", "In transit" },
        { "deliverySearchLabelText", "Search for customer" },
        { "deliveryPackingListSentToPrinterSuccessText", "Packing list was sent to printer" },
        { "deliveryPackingListsSentToPrinterSuccessText", "Packing list(s) was sent to printer" },
        { "deliveryWasDeletedSuccessText", "The delivery was deleted" },
        { "deliveryAddressWasUpdatedSuccessText", "The delivery address was updated" },
        { "setCustomerAddressAsDeliveryAddressDialogTitle", "Update delivery address" },
        { "setCustomerAddressAsDeliveryAddressDialogSubtitle",
            "Do you want to update the delivery address on the deliveries to the customer's "
            "address?" },
        { "setCustomerAddressAsDeliveryAddressDialogDeliveryAddressUpdatedBannerText",
            "Delivery address was updated" },
        { "orderDeliveryStateNotStarted", "Not delivered" },
        { "orderDeliveryStateInProgress", "Partially delivered" },
        { "orderDeliveryStateComplete", "Delivered" },
        { "orderSearchFilterDialogTitleDelivery", "Delivery state" },
        { "orderSearchFilterDialogTitleHandling", "Handling state" },
        { "deliver", "Deliver" },
        { "orderHandlingOrderDeliveryDeliveredItems", "Delivered items" },
        { "orderHandlingOrderDeliveryOrderItemDelivered", "Delivered" },
        { "orderHandlingOrderDeliveryWarehouseChangesSavedText", "Warehouse changes saved" },
        { "orderHandlingOpenOnlySomeMarkedMessage", "Mark all items to be able to complete" },
        { "orderHandlingOpenSetToNew", "Set to new" },
        { "orderHandlingOpenSetToInProgress", "Set to in progress" },
        { "orderHandlingOpenCompleteSucessBanner", "Order handling was completed" },
        { "orderHandlingUpdatedSuccessBannerText", "Order handling updated" },
        { "chooseHandling", "Choose handling" },
        { "noHandling", "No handling" },
        { "printPickupNote", "Print pickup note" },
        { "printShippingLabel", "Print shipping label" },
        { "pickupLabel", "Pickup label" },
        { "pickupLabelPlural", "Pickup labels" },
    };
    // The key is wrapped in QByteArray because Qt Test stores a streamed const char * as a
    // QString, which would not fit a QByteArray column. The plain "en" relies on just that
    // conversion for the language column.
    for (const auto &row : english)
        QTest::addRow("delivery: en %s", row.key)
            << "en" << QByteArray(row.key) << QString::fromUtf8(row.text);

    // The delivery options lookup's title in every language.
    const struct {
        // English is absent because its title is already in the table above. German expects the
        // English "Find delivery", in line with the key's place in deliveryGermanEnglishGetters.
        // Bokmål and Nynorsk agree on "Finn levering" but are separate catalogues and so have
        // separate rows.
        const char *language;
        const char *text;
    } lookupTitle[] = {
        { "da", "Find levering" },
        { "de", "Find delivery" },
        { "fi", "Etsi toimitus" },
        { "nb", "Finn levering" },
        { "nn", "Finn levering" },
        { "sv", "Hitta leverans" },
    };
    // These rows test one and the same key, so the language goes into the row name to keep the
    // names distinct.
    for (const auto &row : lookupTitle)
        QTest::addRow("delivery: %s orderDeliveryOptionsLookupDialogTitle", row.language)
            << row.language << QByteArray("orderDeliveryOptionsLookupDialogTitle")
            << QString::fromUtf8(row.text);

    // This label has German of its own, and its key is in deliveryGermanOwnGetters. The similar
    // label deliveryStateDelivered stays "Delivered" in German, as deliveredStateInGerman checks,
    // so one can't stand in for the other.
    QTest::newRow("delivery: de orderHandlingOrderDeliveryOrderItemDelivered")
        << "de" << QByteArray("orderHandlingOrderDeliveryOrderItemDelivered") << "Geliefert";
}

// Rows (actual, expected).
void deliveryMessages()
{
    // The methods run while the table is being filled and each row keeps the resulting string, so
    // this local catalogue may go away when the function returns.
    const AppLocalizationsEn en;
    QTest::newRow("delivery: en status changed") << en.deliveryChangedStatusSuccessText(
        QStringLiteral("In transit")) << "Delivery status changed to In transit";
    // The date goes in as finished text and comes out unchanged. The message does no date
    // formatting, so the caller picks the format.
    QTest::newRow("delivery: en date changed") << en.deliveryDateWasChangedSuccessText(
        QStringLiteral("05.03.2025")) << "Delivery date changed to 05.03.2025";
    QTest::newRow("delivery: en method changed") << en.deliveryMethodWasChangedSuccessText(
        QStringLiteral("Home delivery")) << "Delivery method changed to Home delivery";
    QTest::newRow("delivery: en fetching options")
        << en.orderDeliveryOptionsLookupDialogLoadingText(QStringLiteral("Central warehouse"))
        << "Fetching delivery options from Central warehouse";
    // The sentence ends after the argument: the full stop behind 2025 belongs to the message, not
    // to the date passed in.
    QTest::newRow("delivery: en not before date")
        << en.productAllowDeliveryDateDialogContent(QStringLiteral("01.06.2025"))
        << "Product not allowed to be delivered out before 01.06.2025.";
    QTest::newRow("delivery: en three delivered")
        << en.orderHandlingOrderDeliverySubmissionSuccessfulText(3) << "3 products was delivered";
    QTest::newRow("delivery: en one delivered keeps the plural")
        << en.orderHandlingOrderDeliverySubmissionSuccessfulText(1) << "1 products was delivered";
    QTest::newRow("delivery: en none delivered")
        << en.orderHandlingOrderDeliverySubmissionSuccessfulText(0) << "0 products was delivered";
    // Grouped digits such as "1,200" would fail here. The 4711 marker in deliveryMethodCalls
    // depends on the same rule, since it is searched for as one run of digits.
    QTest::newRow("delivery: en thousand without separator")
        << en.orderHandlingOrderDeliverySubmissionSuccessfulText(1200)
        << "1200 products was delivered";

    // German translates only the delivered count; the card's banners stay English.
    const AppLocalizationsDe de;
    // 3 takes the plural "Produkte wurden"; the singular "1 Produkt wurde" is covered by
    // deliveredCountComesFirst.
    QTest::newRow("delivery: de delivered count has its own wording")
        << de.orderHandlingOrderDeliverySubmissionSuccessfulText(3)
        << "3 Produkte wurden geliefert";
    QTest::newRow("delivery: de status changed is English") << de.deliveryChangedStatusSuccessText(
        QStringLiteral("Started")) << "Delivery status changed to Started";
    // Same argument and same expected text as the English row above, which shows that German falls
    // back to the very same words.
    QTest::newRow("delivery: de date changed is English") << de.deliveryDateWasChangedSuccessText(
        QStringLiteral("05.03.2025")) << "Delivery date changed to 05.03.2025";
    QTest::newRow("delivery: de not before date is English")
        << de.productAllowDeliveryDateDialogContent(QStringLiteral("01.06.2025"))
        << "Product not allowed to be delivered out before 01.06.2025.";
}

} // namespace

// Hands out one shared object by reference. It is built on the first call and lives until the
// program ends, so a caller may keep the reference.
const TextDomain &deliveryTexts()
{
    // The two row functions are passed as pointers and do not run here. The keys in the first
    // braced list stand in neither German array; deliveryStateDelivered is one of them, and
    // deliveredStateInGerman checks its German text. In the second braced list, orderNote and
    // deliveryDeleteConfirmationText are also in deliveryGermanOwnGetters. A key whose German text
    // stops or starts being the English one has to move between the two German arrays.
    static const TextDomain domain {
        "delivery",
        113,
        107,
        6,
        { "deliveryChipStateInTransit", "deliveryOptionDeliverPartial", "deliveryStateDelivered",
            "deliveryStateNew", "orderItemDeliveryWarehousePrefixLabelNone" },
        { "deliveryOfOrder", "orderNote", "deliveryDeleteConfirmationText" },
        deliveryQuotedTexts,
        deliveryMessages,
        keysOf(deliveryGermanOwnGetters),
        keysOf(deliveryGermanEnglishGetters),
        GermanRest::Listed,
    };
    return domain;
}

class TestDeliveryTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void deliveredStateInGerman();
    void deliveredCountComesFirst_data();
    void deliveredCountComesFirst();
    void argumentNeverTouchesAWord_data();
    void argumentNeverTouchesAWord();
};

void TestDeliveryTexts::deliveredStateInGerman()
{
    // Of the two "Delivered" state labels German translates exactly one.
    const AppLocalizationsDe de;
    QCOMPARE(de.delivered(), QStringLiteral("Geliefert"));
    // This label is read by name, and the name may not be found, so the result is tested before it
    // is dereferenced. QVERIFY2 leaves the function on failure and keeps the dereference from
    // being reached.
    const auto stateLabel = getterText(de, "deliveryStateDelivered");
    QVERIFY2(stateLabel, "deliveryStateDelivered is not in the catalogue");
    QCOMPARE(*stateLabel, QStringLiteral("Delivered"));
}

void TestDeliveryTexts::deliveredCountComesFirst_data()
{
    // English keeps one wording for every count; the other languages word one
    // product apart ("1 produkt ble levert", not "1 produkter").
    QTest::addColumn<QString>("language");
    // Whole sentences, not just the noun, because the rest can change with the count too: Nynorsk
    // has "1 produkt vart levert" but "2 produkt vart leverte", where only the ending of the last
    // word differs.
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("two");
    const struct {
        const char *language;
        const char *one;
        // Must begin with the single digit 2, since the test cuts off exactly one character and
        // reuses the rest for other counts.
        const char *two;
    } rows[] = {
        { "en", "1 products was delivered", "2 products was delivered" },
        { "da", "1 produkt blev leveret", "2 produkter blev leveret" },
        { "de", "1 Produkt wurde geliefert", "2 Produkte wurden geliefert" },
        { "fi", "1 tuote toimitettiin", "2 tuotetta toimitettiin" },
        { "nb", "1 produkt ble levert", "2 produkter ble levert" },
        { "nn", "1 produkt vart levert", "2 produkt vart leverte" },
        { "sv", "1 produkt levererades", "2 produkter levererades" },
    };
    for (const auto &row : rows)
        QTest::newRow(row.language) << QString::fromLatin1(row.language)
                                    << QString::fromUtf8(row.one) << QString::fromUtf8(row.two);
}

// Two expected sentences cover four counts: 1 and 2 are compared directly, while 0 and -4 are
// derived from the sentence for 2.
void TestDeliveryTexts::deliveredCountComesFirst()
{
    QFETCH(QString, language);
    QFETCH(QString, one);
    QFETCH(QString, two);
    const auto catalogue = catalogueFor(language);
    QCOMPARE(catalogue->orderHandlingOrderDeliverySubmissionSuccessfulText(1), one);
    QCOMPARE(catalogue->orderHandlingOrderDeliverySubmissionSuccessfulText(2), two);
    // Every count but one takes the wording of two, the count in front.
    const QString zero = catalogue->orderHandlingOrderDeliverySubmissionSuccessfulText(0);
    // A negative count would expose a rule such as "below two is singular": -4 has to use the
    // plural wording, just as 0 does.
    const QString negative = catalogue->orderHandlingOrderDeliverySubmissionSuccessfulText(-4);
    // mid(1) drops the leading 2, so in German "2 Produkte wurden geliefert" gives "0 Produkte
    // wurden geliefert".
    QCOMPARE(zero, u'0' + two.mid(1));
    QCOMPARE(negative, QStringLiteral("-4") + two.mid(1));
}

void TestDeliveryTexts::argumentNeverTouchesAWord_data()
{
    QTest::addColumn<QString>("language");
    // An index into deliveryMethodCalls, with which the test function finds the same entry again.
    QTest::addColumn<int>("method");
    const auto calls = deliveryMethodCalls();
    // One row per pair of language and method, so a failure names both and one bad text does not
    // hide the others.
    for (const char *language : allLanguages) {
        for (int i = 0; i < calls.size(); ++i)
            QTest::addRow("%s %s", language, calls[i].name) << QString::fromLatin1(language) << i;
    }
}

// Checks the gaps around the argument without needing the wording, so it also covers languages
// whose full sentence is not quoted here.
void TestDeliveryTexts::argumentNeverTouchesAWord()
{
    QFETCH(QString, language);
    QFETCH(int, method);
    const auto catalogue = catalogueFor(language);
    // Copied on purpose: at returns a reference into a temporary list that is gone after this
    // statement, so a reference here would dangle.
    const DeliveryMethodCall call = deliveryMethodCalls().at(method);
    const QString text = call.call(*catalogue);
    // Exactly one hit rules out a dropped or doubled argument, and it means that the position
    // found next cannot be -1.
    QCOMPARE(text.count(call.marker), 1);
    const qsizetype at = text.indexOf(call.marker);
    // A text may start with its argument, as in "4711 products was delivered", where at is 0 and
    // there is no earlier character to read. Otherwise that character has to be a blank; an
    // opening quote or bracket fails too.
    if (at > 0)
        QVERIFY2(text.at(at - 1) == u' ', qPrintable(text));
    const qsizetype end = at + call.marker.size();
    // Punctuation may follow directly, so this side is looser than the left: "before <A>." passes,
    // "<A>x" fails. In "Delivery status changed to <A>" the marker starts at 27 and end is 30, the
    // length of the text, so nothing is left to check.
    if (end < text.size())
        QVERIFY2(!text.at(end).isLetterOrNumber(), qPrintable(text));
}

ZADU_TEST(TestDeliveryTexts)
#include "test_texts_delivery.moc"
