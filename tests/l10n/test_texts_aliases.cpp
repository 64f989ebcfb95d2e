/*
 * Checks keys that repeat the text of another key, from two sides: against the source key in each
 * language, and against a fixed wording in English. The rows of aliasRows are crossed with the
 * languages, and sourceIn() picks the key to compare with for each pair. Two pairs are left out of
 * that cross product and are held by other tests here. A last test does the same for a message
 * that takes a supplier name and so does not fit the table.
 */
#include "app_localizations.h"
#include "catalogues.h"
#include "test_registry.h"

#include <memory>
#include <optional>

namespace {

// One alias with its usual source and the languages that deviate. The cost column, for example,
// shows the text of "costPrice" except in German and English, where it shows "cost". The language
// codes have to be spelt as in allLanguages, or the exception is never found and the usual source
// applies.
struct AliasRow {
    const char *alias;
    const char *english; // the wording the alias shows in English
    const char *source; // the key whose text it shows
    // Languages that take another key's text: "de:cost en:cost". "de:=en"
    // means German shows the English text of the source key.
    const char *exceptions;
};

// Keys that repeat another key's text, with the languages that repeat a
// different key.
const AliasRow aliasRows[] = {
    { "infoDialogRetryButtonLabel", "Try again", "retry", "" },
    { "orderActionCloseAsConfirmedLabel", "Save and close", "saveAndClose", "" },
    { "rmaOrderStatusSentToSupplierLabel", "Sent to supplier", "purchaseOrderStatusSentToSupplier",
        "" },
    { "withPrefixLabel", "With", "with", "" },
    { "orderTableCostColumnLabel", "Cost", "costPrice", "de:cost en:cost" },
    { "orderTableProfitColumnLabel", "Profit", "revenue", "" },
    { "purchaseOrderReservationShowOrderButton", "Show order", "showOrderButton", "" },
    { "paymentCompletedPrintGiftcardButton", "Print giftcard", "printGiftcard", "" },
    { "orderDeliveryOptionsLookupDeliveryMethodLabel", "Delivery method", "deliveryMethod", "" },
    { "servicesSectionTitle", "Services", "extensions", "de:services en:services" },
    { "orderItemChangePriceDialogAmountLabel", "Amount", "amount", "fi:total" },
    { "deliveryInfoNoReceivingLabel", "No receiving", "deliveryOptionReceiveNone", "" },
    { "orderSettleStateUnknown", "Unknown", "unknown", "" },
    { "orderStateNew", "New", "new", "" },
    { "orderStateUnknown", "Unknown", "unknown", "" },
    { "paymentMethodCustomerTypeCompany", "Company", "customerTypeCompany", "" },
    { "paymentMethodCustomerTypePerson", "Person", "customerTypePerson", "" },
    { "pricelistProductAlreadyAddedLabel", "Already added", "alreadyAdded", "" },
    { "productTypePackage", "Package product", "packageProduct", "" },
    { "discountDialogDiscountSavedBanner", "Discount was updated",
        "discountDialogDiscountUpdatedBanner", "" },
    { "purchaseOrderFilterToStoreLabel", "To store", "toStore", "" },
    { "purchaseOrderReservationsActionNotifyCustomer", "Notify customer",
        "orderHandlingNotifyCustomerButton", "" },
    { "purchaseOrderReservationsActionPrintLabels", "Print labels", "printLabel",
        "de:printLabels en:printLabels sv:printLabels" },
    { "purchaseOrderReservationsActionReadyToBeDeliveredOut", "Ready to be delivered out",
        "readyToBeDeliveredOut", "" },
    { "purchaseOrderStatusReceived", "Received", "received", "" },
    { "paymentTicketRemainingAmountLabel", "Remaining amount", "remainingAmount", "" },
    { "rmaOrderCreateEmailToSupplierLabel", "Create email to supplier",
        "receivementCreateEmailToSupplierLabel", "" },
    { "serviceOrderSelectProductDialogTitle", "Select product", "selectProduct", "" },
    { "paymentProcessingPaymentFailedText", "Payment failed", "paymentDialogPaymentFailedText",
        "" },
    { "smsNotificationMessageLabel", "Message", "message", "" },
    { "productInfoTabSpareParts", "Spare parts", "productGroupScopeServiceLabel", "" },
    { "countingHelpDialogCountedAmountLabel", "Counted amount",
        "tillCloseDialogCountedAmountFieldLabel", "" },
    { "tillStatusDialogCashWithdrawalButtonLabel", "Cash withdrawal / deposit",
        "tillCashWithDrawalDialogTitle", "" },
    { "tillStatusOpen", "Open", "orderStateOpen",
        "de:openAsVerb en:openAsVerb fi:open nn:openAsVerb" },
    { "navBarCustomersButtonLabel", "Customers", "customers", "" },
    { "navBarCustomersMenuLabel", "Customers", "customers", "" },
    { "navBarTillLabel", "Till", "till", "de:to" },
    { "transactionTypeReceived", "Received", "received", "fi:receivement" },
    { "campaignDiscountTypeCheapestProduct", "Cheapest product",
        "campaignDiscountAndRulesDiscountTypeCheapestProductLabel", "" },
    { "campaignSearchHintText", "Search for name", "pricelistSearchHintText",
        "fi:serviceOrderAddWorkHourlyRateSearchHintText" },
    { "navBarConfirmedOrdersLabel", "Confirmed", "orderStateConfirmed",
        "fi:reorderOrderLineHelperTextSpaceConfirm" },
    { "purchaseOrderFilterConfirmedLabel", "Confirmed", "orderStateConfirmed",
        "fi:reorderOrderLineHelperTextSpaceConfirm" },
    { "purchaseOrderMoreMenuDeleteLabel", "Delete purchase order", "purchaseOrderDeleteDialogText",
        "" },
    { "orderHandlingStateComplete", "Complete", "rmaOrderCompleteStatusLabel",
        "de:complete en:complete fi:complete sv:orderStateCompleted" },
    { "orderHandlingStateInProgress", "Ongoing", "orderSettleStateInProgress", "" },
    { "orderHandlingStateNew", "New", "new", "" },
    { "internalPurchaseOrderStatusInTransit", "In transit", "deliveryStateInTransit",
        "de:purchaseOrderStatusInTransit fi:purchaseOrderStatusInTransit "
        "sv:purchaseOrderStatusInTransit" },
    { "internalPurchaseOrderStatusNew", "New", "new", "" },
    { "serviceHoursInvoicedLabel", "Invoiced", "invoiced", "" },
    { "loginPageDeviceUsersAllSectionTitle", "All", "all", "" },
    { "giftcardNotActivatedLabel", "Not activated", "mainMenuExtensionNotActiveText", "" },
    // Delivery states and order-line labels.
    { "deliveryOptionDeliverPartial", "Partially delivered", "orderDeliveryStateInProgress", "" },
    { "orderItemDeliveryWarehousePrefixLabelNone", "No delivery", "deliveryOptionDeliverNone", "" },
    { "deliveryStateNew", "New", "new", "de:=en" },
    { "deliveryStateDelivered", "Delivered", "delivered", "de:=en" },
    { "deliveryChipStateInTransit", "In transit", "deliveryStateInTransit", "de:=en" },
};

// The source key of an alias in one language, or "=en" for the source's
// English text.
QByteArray sourceIn(const AliasRow &row, const QByteArray &language)
{
    // Entries are separated by one blank. Literals that continue on the next line are joined
    // directly, so each part but the last needs its trailing blank. An empty string splits into
    // one empty entry, which matches no language.
    const auto exceptions = QByteArray(row.exceptions).split(' ');
    for (const QByteArray &exception : exceptions) {
        // The colon belongs to the match, and mid() then drops code and colon: for "de", "de:cost"
        // gives "cost" and "de:=en" gives "=en". The first matching entry wins.
        if (exception.startsWith(language + ':'))
            return exception.mid(language.size() + 1);
    }
    return row.source;
}

} // namespace

// QTest pairs a test with the function of the same name plus "_data" and runs it once per row, so
// both names have to change together.
class TestAliasTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aliasShowsItsSourceText_data();
    void aliasShowsItsSourceText();
    void englishWording_data();
    void englishWording();
    void danishRetryIsTheToolkitWording();
    void onlyFromSupplierFollowsItsSource_data();
    void onlyFromSupplierFollowsItsSource();
};

void TestAliasTexts::aliasShowsItsSourceText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("alias");
    QTest::addColumn<QByteArray>("source");

    for (const auto &row : aliasRows) {
        for (const char *language : allLanguages) {
            // Resolved while the rows are built, so the test itself sees either a plain key or a
            // marker such as "=en".
            const QByteArray source = sourceIn(row, language);
            if (qstrcmp(row.alias, "infoDialogRetryButtonLabel") == 0
                && qstrcmp(language, "da") == 0)
                continue; // the toolkit's own wording, checked on its own
            if (qstrcmp(row.alias, "navBarTillLabel") == 0 && qstrcmp(language, "en") == 0)
                continue; // English "to" reads "To"; the bar keeps "Till" (englishWording)
            // QTest stores a bare char pointer as a QString, which suits the language column. The
            // alias needs the explicit QByteArray because its column has that type.
            QTest::addRow("%s %s", language, row.alias)
                << language << QByteArray(row.alias) << source;
        }
    }
}

// Takes one of two ways: a plain source key is read from the same catalogue as the alias, while a
// source with a leading "=" is read from the catalogue named after that sign.
void TestAliasTexts::aliasShowsItsSourceText()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, alias);
    QFETCH(QByteArray, source);
    const auto catalogue = catalogueFor(language);
    const auto text = getterText(*catalogue, alias);
    QVERIFY2(text, alias.constData());
    if (source.startsWith('=')) {
        // Cutting the sign off "=en" leaves the language code "en".
        const auto english = catalogueFor(QString::fromLatin1(source.mid(1)));
        // The marker has replaced the source key in the row, so the key is looked up again by
        // alias. For "deliveryStateNew" in German this gives "new", and the expected text is the
        // English "New". The first match counts, so an alias may stand in the table only once.
        const QByteArray of = [&] {
            for (const auto &row : aliasRows) {
                if (alias == row.alias)
                    return QByteArray(row.source);
            }
            return QByteArray();
        }();
        const auto expected = getterText(*english, of);
        QVERIFY2(expected, of.constData());
        QCOMPARE(*text, *expected);
        // Only meaningful where the language's own text of the source differs.
        QVERIFY2(*getterText(*catalogue, of) != *expected, of.constData());
        // The marker is no key, so the look-up below must not be reached with it.
        return;
    }
    // The usual case, within one language: the Finnish "orderItemChangePriceDialogAmountLabel" is
    // compared with the Finnish "total".
    const auto expected = getterText(*catalogue, source);
    QVERIFY2(expected, source.constData());
    QCOMPARE(*text, *expected);
}

// Comparing alias and source alone would still pass if both texts changed together. These rows pin
// the English words, and they also cover the English "navBarTillLabel", which the cross product
// leaves out.
void TestAliasTexts::englishWording_data()
{
    QTest::addColumn<QByteArray>("alias");
    QTest::addColumn<QString>("expected");
    for (const auto &row : aliasRows)
        QTest::newRow(row.alias) << QByteArray(row.alias) << QString::fromUtf8(row.english);
}

void TestAliasTexts::englishWording()
{
    QFETCH(QByteArray, alias);
    QFETCH(QString, expected);
    const AppLocalizationsEn en;
    const auto text = getterText(en, alias);
    QVERIFY2(text, alias.constData());
    QCOMPARE(*text, expected);
}

// Holds the Danish pair that the cross product skips. The English and Norwegian lines show that
// the same alias does follow "retry" elsewhere.
void TestAliasTexts::danishRetryIsTheToolkitWording()
{
    const AppLocalizationsDa da;
    QCOMPARE(da.infoDialogRetryButtonLabel(), QString::fromUtf8("Prøv igen"));
    QCOMPARE(AppLocalizationsEn().infoDialogRetryButtonLabel(), AppLocalizationsEn().retry());
    QCOMPARE(AppLocalizationsNb().infoDialogRetryButtonLabel(), AppLocalizationsNb().retry());
}

void TestAliasTexts::onlyFromSupplierFollowsItsSource_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : allLanguages)
        QTest::newRow(language) << language;
}

// Both keys are messages with an argument, so they are called directly instead of being read by
// name through getterText().
void TestAliasTexts::onlyFromSupplierFollowsItsSource()
{
    QFETCH(QString, language);
    const auto t = catalogueFor(language);
    // The null string covers a missing supplier name: both messages must then still agree,
    // whatever they show.
    for (const QString &supplier : { QStringLiteral("Acme AS"), QString() }) {
        QCOMPARE(t->productSearchOnlyFromSupplierSwitchLabel(supplier),
            t->productFilterOnlyFromSupplierSwitchLabel(supplier));
    }
    // Agreement of the two messages says nothing about their words, so one language is compared
    // with a literal text.
    if (language == u"en")
        QCOMPARE(t->productSearchOnlyFromSupplierSwitchLabel(QStringLiteral("Acme AS")),
            "Only from Acme AS");
}

ZADU_TEST(TestAliasTexts)
#include "test_texts_aliases.moc"
