/*
 * Tests the customer, contact, address and messaging texts of the localisation catalogues.
 * customerTexts() packs two row builders, two lists of German getter names and some counts into
 * one TextDomain for the code that takes such a domain. One builder supplies keys with their
 * expected wording, the other calls catalogue methods itself and supplies finished strings next to
 * the expected ones. TestCustomerTexts adds checks that a plain comparison cannot express: the
 * shape of the phone example, the paragraphs of a question and the place of arguments inside a
 * sentence. For the last one, the data slot and the test slot both build the list from
 * methodCalls() and meet through an index, so that list must come out in the same order each time.
 */
#include "app_localizations.h"
#include "catalogues.h"
#include "test_registry.h"
#include "text_tables.h"

#include <functional>
#include <memory>
#include <optional>

namespace {
// Customer and notification getters that have a German text of their own.
const char *const germanOwnGetters[] = {
    "addCustomer",
    "address",
    "addresses",
    "changeCustomer",
    "companyName",
    "companyRegistryLookupNoResult",
    "contacts",
    "createContact",
    "createCustomer",
    "creatingContact",
    "creatingCustomer",
    "customer",
    "customerInfoDialogContactsContactExtensionsEmptyText",
    "customerInfoDialogContactsNoContactsCreated",
    "customerSearchHintText",
    "customerTypeCompany",
    "customerWasChanged",
    "customers",
    "editContact",
    "editCustomer",
    "editCustomerInfo",
    "email",
    "emailAddress",
    "invalidEmailAddress",
    "invalidPhoneNumber",
    "noCustomersFound",
    "orderItemCustomerRequiredDialogText",
    "orderItemCustomerRequiredDoYouWantToAddCustomerNow",
    "orderItemCustomerRequiredDoYouWantToEditCustomerNow",
    "orderItemCustomerRequiredWithInfoDialogText",
    "orderItemsCustomerRequiredDialogText",
    "orderItemsCustomerRequiredWithInfoDialogText",
    "postalCode",
    "postalPlace",
    "selectCustomer",
    "selectCustomerContact",
    "sendOfferToEmail",
    "sendToEmail",
    "updateCustomer",
    "updatingContact",
    "updatingCustomer",
};

// Getters of these screens that German shows in English.
const char *const germanEnglishGetters[] = {
    "createAndAddExternalCustomer",
    "customerAddedToOrder",
    "customerInfo",
    "customerNote",
    "customerOrders",
    "customerSearchDialogExternalSearchSwitch",
    "deviceNotConnectedToInternetExceptionMessage",
    "guestCustomer",
    "orderAddGuestCustomerButtonLabel",
    "orderAddGuestCustomerDialogTitle",
    "orderEditGuestCustomerDialogTitle",
    "orderGuestCustomerCreateCustomerProfileButtonLabel",
    "orderListItemNoCustomerPlaceholderText",
    "addPrimaryParentCustomer",
    "consents",
    "customerConsentDialogTimeoutText",
    "customerConsentDialogWaitingForCustomerText",
    "customerCreditBalanceLabel",
    "customerCreditLimitLabel",
    "customerTypeB2B",
    "customerTypePerson",
    "errorLoadingConsents",
    "primaryParentCustomer",
    "sendWelcomeMessage",
    "customerInfoDialogAddCustomerToCustomerGroupButtonLabel",
    "customerInfoDialogAddressDeletedBanner",
    "customerInfoDialogAddressNoAddressesText",
    "customerInfoDialogCustomerGroupsEmptyText",
    "customerInfoDialogDeleteCustomerAdminOnlyTooltip",
    "customerInfoDialogDeletionOfCustomerOnOpenOrderNotAllowedBannerText",
    "customerLastFiveOrdersLabel",
    "customerTotalOrdersLabel",
    "departmentChildrenCustomers",
    "loyaltyPointsAmountUsedOnThisOrder",
    "loyaltyPointsBalance",
    "loyaltyTab",
    "messages",
    "orderSearchHintTextCustomerView",
    "printCustomerBarcode",
    "contactInfo",
    "customerContact",
    "customerContactDropdownErrorText",
    "customerContactSearchHintText",
    "addCustomers",
    "createCustomerGroup",
    "customerGroup",
    "customerGroupCreatedSuccessBannerText",
    "customerGroupDeletedSuccessBannerText",
    "customerGroupNameFieldCustomerGroupWithSameNameAlreadyExistsHelperText",
    "customerGroupNameUpdatedSuccessBannerText",
    "customerGroupNoCustomersFoundText",
    "customerGroupUpdatedSuccessBannerText",
    "customerGroups",
    "customerGroupsErrorCouldNotBeLoaded",
    "searchCustomerGroups",
    "addressMissingPlaceholder",
    "addressWasUpdated",
    "clickToCopyTooltipMessage",
    "customerAddress",
    "customerAddressConfirmDeleteDialogText",
    "customerAddressCreatedBanner",
    "customerAddressUpdatedBanner",
    "editCustomerAddressDialogTitle",
    "longPressToCopyTooltipMessage",
    "manuallyEnterAddressOption",
    "phoneCountryNoResultsExample",
    "phoneCountryNoResultsInstruction1",
    "phoneCountryNoResultsInstruction2",
    "phoneCountryNoResultsInstruction3",
    "phoneCountryNoResultsTitle",
    "selectCustomerAddressTypeDialogFieldLabel",
    "selectCustomerAddressTypeDialogTitle",
    "streetAddress",
    "telephoneNumber",
    "orderCustomerAddressChangedAlsoUpdateCustomerText",
    "orderCustomerDialogAddressFillInFromCustomerAddress",
    "orderCustomerDialogCloseWithoutSaveDialogText",
    "orderCustomerDialogOrderUpdatedBanner",
    "orderHandlingOrderDeliveryCustomerRequiredForCentralWarehouseDeliveryDialogText",
    "productCustomerAgeRestrictionDialogTitle",
    "updatedCustomerDetailsOfCustomerOnActiveOpenOrderConfirmDialogText",
    "createEmail",
    "failedToSendNotificationSms",
    "message",
    "messageHistory",
    "notificationStateComplete",
    "notificationStateFailed",
    "notificationStateInProgress",
    "notificationStateNotStarted",
    "notify",
    "offerSendToEmailLabel",
    "orderHandlingNotifyCustomerButton",
    "recipient",
    "sendEmail",
    "sendSms",
    "sendingToEmailErrorText",
    "sms",
    "smsCount",
    "smsDialogRecipientMobileNumber",
    "smsExtensionNotConfigured",
    "smsSentSuccessfully",
    "smsTemplateNotAvailable",
};

// One call of a method with distinct marker arguments, so that the tests can
// see where each argument landed.
struct MethodCall {
    // Used only for the row tag, so a failing row shows which method it was.
    const char *name;
    // The arguments as they must appear in the text, in the order they must appear there. This
    // order is checked for each language, so a translation that turns two arguments around fails.
    QStringList markers;
    // Calls the method with the same values that markers holds. The two are written separately in
    // each entry and have to be changed together.
    std::function<QString(const AppLocalizations &)> call;
};

// The constants serve both as argument and as expected marker. None is contained in another, so
// counting one never picks up a second one, and the angle brackets make a marker stand out from
// the wording around it.
const QString kA = QStringLiteral("<A>");
const QString kB = QStringLiteral("<B>");
const QString kC = QStringLiteral("<C>");
const QString kD = QStringLiteral("<D>");

// Builds a fresh list on each call. The data slot calls it once and the test slot once for each
// row, so the entries must not depend on anything that changes between calls.
QList<MethodCall> methodCalls()
{
    using L = const AppLocalizations &;
    // The lambdas need no capture because the marker constants have static storage.
    // failedToSendNotifications takes a number, so its marker is the digits "4711"; a text that
    // grouped the digits, as in "4,711", would not contain the marker and would fail. A new entry
    // is picked up for each language without further changes, since the data slot loops over the
    // whole list.
    return {
        { "snackbarCustomerCreated", { kA }, [](L t) { return t.snackbarCustomerCreated(kA); } },
        { "snackbarCustomerUpdated", { kA }, [](L t) { return t.snackbarCustomerUpdated(kA); } },
        { "customerWasDeleted", { kA }, [](L t) { return t.customerWasDeleted(kA); } },
        { "customerDeleteWarningDialogText", { kA },
            [](L t) { return t.customerDeleteWarningDialogText(kA); } },
        { "customerInfoDialogChildCustomerRemovedBannerText", { kA },
            [](L t) { return t.customerInfoDialogChildCustomerRemovedBannerText(kA); } },
        { "customerInfoDialogChildCustomerTitleSuffix", { kA },
            [](L t) { return t.customerInfoDialogChildCustomerTitleSuffix(kA); } },
        { "customerInfoDialogContactsContactAddExtension", { kA },
            [](L t) { return t.customerInfoDialogContactsContactAddExtension(kA); } },
        { "customerInfoDialogCustomerWasAddedToCustomerGroupBannerText", { kA },
            [](L t) { return t.customerInfoDialogCustomerWasAddedToCustomerGroupBannerText(kA); } },
        { "customerInfoDialogCustomerWasRemovedFromCustomerGroupBannerText", { kA },
            [](L t) {
                return t.customerInfoDialogCustomerWasRemovedFromCustomerGroupBannerText(kA);
            } },
        { "contactDeleteWarning", { kA }, [](L t) { return t.contactDeleteWarning(kA); } },
        { "contactWasCreated", { kA }, [](L t) { return t.contactWasCreated(kA); } },
        { "contactWasUpdated", { kA }, [](L t) { return t.contactWasUpdated(kA); } },
        { "contactWasDeleted", { kA }, [](L t) { return t.contactWasDeleted(kA); } },
        { "productCustomerAgeRestrictionDialogContent", { kA },
            [](L t) { return t.productCustomerAgeRestrictionDialogContent(kA); } },
        { "failedToSendNotifications", { QStringLiteral("4711") },
            [](L t) { return t.failedToSendNotifications(4711); } },
        { "orderMessageHistoryDialogTitle", { kA },
            [](L t) { return t.orderMessageHistoryDialogTitle(kA); } },
        { "orderSentToEmailSuccessBannerText", { kA, kB },
            [](L t) { return t.orderSentToEmailSuccessBannerText(kA, kB); } },
        { "offerSentToEmailSuccessBannerText", { kA, kB },
            [](L t) { return t.offerSentToEmailSuccessBannerText(kA, kB); } },
        { "theOfferWasCreatedWithExpirationDateAndSentToEmail", { kA, kB },
            [](L t) { return t.theOfferWasCreatedWithExpirationDateAndSentToEmail(kA, kB); } },
        { "notificationTemplateOrderedProductsArrivedAtStore", { kA, kB, kC, kD },
            [](L t) {
                return t.notificationTemplateOrderedProductsArrivedAtStore(kA, kB, kC, kD);
            } },
    };
}

// Rows (language, key, expected).
void customerQuotedTexts()
{
    // Expected wording is compared as a whole, so punctuation and line breaks count: "Invalid
    // phone number." needs its full stop. Each key must occur once, because the row tag is made
    // from it and two equal tags could not be told apart in a test report.
    const struct {
        const char *key;
        const char *text;
    } english[] = {
        { "customerSearchHintText", "Search by name, email or phone number" },
        { "customerSearchDialogExternalSearchSwitch", "Search external" },
        { "createAndAddExternalCustomer", "Create and add from external customer" },
        { "guestCustomer", "Guest customer" },
        { "orderAddGuestCustomerButtonLabel", "Add guest customer to this order" },
        { "orderGuestCustomerCreateCustomerProfileButtonLabel", "Create customer profile" },
        { "orderListItemNoCustomerPlaceholderText", "No customer" },
        { "deviceNotConnectedToInternetExceptionMessage",
            "The device is not connected to the internet" },
        { "customerTypePerson", "Person" },
        { "customerTypeCompany", "Company" },
        { "customerTypeB2B", "Contract customer" },
        { "primaryParentCustomer", "Primary customer" },
        { "addPrimaryParentCustomer", "Add primary customer" },
        { "companyRegistryLookupNoResult", "Did not find the company" },
        { "customerCreditLimitLabel", "Credit limit" },
        { "customerCreditBalanceLabel", "Outstanding balance" },
        { "customerConsentDialogWaitingForCustomerText", "Waiting for customer" },
        { "customerConsentDialogTimeoutText", "The time has run out" },
        { "errorLoadingConsents", "Error loading consents" },
        { "sendWelcomeMessage", "Send welcome message" },
        { "creatingCustomer", "Createing customer" },
        { "customerWasChanged", "Customer was updated" },
        { "departmentChildrenCustomers", "Departments" },
        { "loyaltyTab", "Loyalty" },
        { "loyaltyPointsBalance", "Available balance" },
        { "loyaltyPointsAmountUsedOnThisOrder", "Loyalty amount used on this order" },
        { "customerInfoDialogDeleteCustomerAdminOnlyTooltip",
            "You do not have permission to delete customers" },
        { "customerInfoDialogDeletionOfCustomerOnOpenOrderNotAllowedBannerText",
            "Deletion of customer on open order is not allowed" },
        { "customerInfoDialogCustomerGroupsEmptyText", "The customer is not in a customer group" },
        { "customerInfoDialogContactsContactExtensionsEmptyText", "None added" },
        { "customerLastFiveOrdersLabel", "Last five orders" },
        { "customerTotalOrdersLabel", "Total orders" },
        { "orderSearchHintTextCustomerView", "Search by order number" },
        { "printCustomerBarcode", "Print barcode" },
        { "customerContactDropdownErrorText", "Unable to get contacts" },
        { "customerContactSearchHintText", "Search by name" },
        { "creatingContact", "Creating contact" },
        { "updatingContact", "Updating contact" },
        { "customerGroupNameFieldCustomerGroupWithSameNameAlreadyExistsHelperText",
            "Note: Another customer group with the same name already exists" },
        { "customerGroupsErrorCouldNotBeLoaded", "Could not load customer groups" },
        { "customerGroupNameUpdatedSuccessBannerText",
            "The name of the customer group was updated" },
        { "customerGroupCreatedSuccessBannerText", "The customer group was created" },
        { "customerGroupUpdatedSuccessBannerText", "The customer group was updated" },
        { "customerGroupDeletedSuccessBannerText", "The customer group was deleted" },
        { "email", "E-mail" },
        { "emailAddress", "E-mail address" },
        { "invalidEmailAddress", "Invalid E-mail address." },
        { "invalidPhoneNumber", "Invalid phone number." },
        { "postalPlace", "Town" },
        { "addressMissingPlaceholder", "Missing address" },
        { "customerAddressConfirmDeleteDialogText", "Sure you want to delete this address?" },
        { "customerAddressUpdatedBanner", "Address was updated" },
        { "addressWasUpdated", "Address was updated" },
        { "phoneCountryNoResultsTitle", "Can't find your country?" },
        { "phoneCountryNoResultsInstruction1", "Close this dialog" },
        { "phoneCountryNoResultsInstruction2", "and type the country code in" },
        { "phoneCountryNoResultsInstruction3", "the phone number field instead" },
        { "phoneCountryNoResultsExample", "(e.g., +44 0123456789)" },
        { "orderItemCustomerRequiredDialogText",
            "A customer is required on sale of this product." },
        { "orderItemsCustomerRequiredDialogText",
            "A customer is required on sale of products on this order." },
        { "orderItemCustomerRequiredWithInfoDialogText",
            "A customer with the following information is required on sale of this product:" },
        { "orderItemsCustomerRequiredWithInfoDialogText",
            "A customer with the following information is required on sale of products on this "
            "order:" },
        { "orderItemCustomerRequiredDoYouWantToAddCustomerNow",
            "Do you want to add a customer now?" },
        { "orderItemCustomerRequiredDoYouWantToEditCustomerNow",
            "Du you want to edit the customer now?" },
        { "orderHandlingOrderDeliveryCustomerRequiredForCentralWarehouseDeliveryDialogText",
            "Customer is required for central warehouse delivery." },
        { "productCustomerAgeRestrictionDialogTitle", "Age restriction on product" },
        { "orderCustomerDialogAddressFillInFromCustomerAddress", "Fill in from customer address" },
        { "orderCustomerAddressChangedAlsoUpdateCustomerText",
            "Do you want to update the customer with the new address?" },
        { "orderCustomerDialogCloseWithoutSaveDialogText", "Close without saving?" },
        { "updatedCustomerDetailsOfCustomerOnActiveOpenOrderConfirmDialogText",
            "You have an open order with the same customer.\n\n"
            "Do you want to update the customer address on the order as well?" },
        { "notificationStateNotStarted", "Not sent" },
        { "notificationStateInProgress", "In progress" },
        { "notificationStateComplete", "Sent" },
        { "notificationStateFailed", "Failed" },
        { "smsExtensionNotConfigured", "SMS extension is not activated" },
        { "smsTemplateNotAvailable", "SMS template not available" },
        { "smsDialogRecipientMobileNumber", "Recipient's mobile number" },
        { "smsCount", "SMS count" },
        { "failedToSendNotificationSms", "Failed to send SMS notification" },
        { "orderHandlingNotifyCustomerButton", "Notify customer" },
        { "sendingToEmailErrorText", "Sending failed" },
        { "offerSendToEmailLabel", "Send offer on email" },
        { "sendOfferToEmail", "Send offer by email" },
    };
    // The stream operators decide the column types. A plain C string such as "en" is stored as a
    // QString, so the key is wrapped in QByteArray to reach a byte array column; without the
    // wrapping the row would not fit its column. The columns themselves must have been added by
    // the caller before this function runs.
    for (const auto &row : english)
        QTest::addRow("customers: en %s", row.key)
            << "en" << QByteArray(row.key) << QString::fromUtf8(row.text);

    // This text is the same in each language, so one loop covers it. The key "sms" is left out of
    // the English table above, because the loop already yields the tag "customers: en sms".
    for (const char *language : allLanguages)
        QTest::addRow("customers: %s sms", language) << language << QByteArray("sms") << "SMS";

    // German keeps the English wording of the sale's no-connection text.
    QTest::newRow("customers: de deviceNotConnectedToInternetExceptionMessage")
        << "de" << QByteArray("deviceNotConnectedToInternetExceptionMessage")
        << "The device is not connected to the internet";
}

// Rows (actual, expected).
void customerMessages()
{
    // The methods run while the rows are being built, not in the test that compares them. Each row
    // stores the finished string, so the catalogue object may go away when this function returns.
    const AppLocalizationsEn en;
    QTest::newRow("customers: en customer created") << en.snackbarCustomerCreated(
        QStringLiteral("Kari Nordmann")) << "Customer Kari Nordmann was created";
    QTest::newRow("customers: en customer updated") << en.snackbarCustomerUpdated(
        QStringLiteral("Kari Nordmann")) << "Customer Kari Nordmann was updated";
    QTest::newRow("customers: en customer deleted")
        << en.customerWasDeleted(QStringLiteral("Ola AS")) << "The customer Ola AS was deleted";
    QTest::newRow("customers: en delete customer question") << en.customerDeleteWarningDialogText(
        QStringLiteral("Ola AS")) << "Are you sure that you want to delete the customer Ola AS?";
    QTest::newRow("customers: en department removed")
        << en.customerInfoDialogChildCustomerRemovedBannerText(QStringLiteral("Ola AS Bergen"))
        << "Ola AS Bergen was removed from the parent customer";
    QTest::newRow("customers: en part of parent") << en.customerInfoDialogChildCustomerTitleSuffix(
        QStringLiteral("Ola AS")) << "a part of Ola AS";
    QTest::newRow("customers: en add extension")
        << en.customerInfoDialogContactsContactAddExtension(QStringLiteral("EHF")) << "Add EHF";
    QTest::newRow("customers: en added to group")
        << en.customerInfoDialogCustomerWasAddedToCustomerGroupBannerText(QStringLiteral("VIP"))
        << "The customer was added to the customer group VIP";
    QTest::newRow("customers: en removed from group")
        << en.customerInfoDialogCustomerWasRemovedFromCustomerGroupBannerText(QStringLiteral("VIP"))
        << "The customer was removed from the customer group VIP";
    QTest::newRow("customers: en delete contact")
        << en.contactDeleteWarning(QStringLiteral("Per")) << "Delete contact Per?";
    QTest::newRow("customers: en contact created")
        << en.contactWasCreated(QStringLiteral("Per")) << "The contact Per was created";
    QTest::newRow("customers: en contact updated")
        << en.contactWasUpdated(QStringLiteral("Per")) << "The contact Per was updated";
    QTest::newRow("customers: en contact deleted")
        << en.contactWasDeleted(QStringLiteral("Per")) << "The contact Per was deleted";
    // A null QString is inserted as nothing. "The contact " and " was created" then meet, which
    // leaves two blanks in a row; the text is not tidied up.
    QTest::newRow("customers: en empty contact name keeps both blanks")
        << en.contactWasCreated(QString()) << "The contact  was created";
    // The age is passed as a string and inserted as it is, unlike the count in the next row, which
    // is an int.
    QTest::newRow("customers: en age restriction") << en.productCustomerAgeRestrictionDialogContent(
        QStringLiteral("18")) << "Customer is required to be at least 18 years old.";
    QTest::newRow("customers: en failed notifications")
        << en.failedToSendNotifications(3) << "Failed to send 3 notifications";
    // There is no singular form: 1 goes through the same sentence as 3 in the row above.
    QTest::newRow("customers: en one failed notification keeps the plural")
        << en.failedToSendNotifications(1) << "Failed to send 1 notifications";
    QTest::newRow("customers: en message history") << en.orderMessageHistoryDialogTitle(
        QStringLiteral("10042")) << "Message history for order 10042";
    QTest::newRow("customers: en order sent") << en.orderSentToEmailSuccessBannerText(
        QStringLiteral("10042"), QStringLiteral("kari@example.no"))
                                              << "Order 10042 was sent to kari@example.no";
    QTest::newRow("customers: en offer sent") << en.offerSentToEmailSuccessBannerText(
        QStringLiteral("10043"), QStringLiteral("kari@example.no"))
                                              << "Offer 10043 was sent to kari@example.no";
    // The date is a ready-made string. The method puts it into the sentence without formatting it,
    // so "31.12.2024" comes out unchanged in English too.
    QTest::newRow("customers: en offer created")
        << en.theOfferWasCreatedWithExpirationDateAndSentToEmail(
               QStringLiteral("31.12.2024"), QStringLiteral("kari@example.no"))
        << "The offer was created with an expiry date of 31.12.2024 and sent to kari@example.no";
    // The product list is the one argument that may span several lines. It is set off by an empty
    // line before and after it, while the name, the shop and the number stand inside sentences.
    // The line breaks around the list are spelled out in the expected text, and the one inside it
    // comes from the argument.
    QTest::newRow("customers: en products arrived")
        << en.notificationTemplateOrderedProductsArrivedAtStore(QStringLiteral("Kari Nordmann"),
               QStringLiteral("Sentrum"), QStringLiteral("- Drill\n- Bits"),
               QStringLiteral("+4791234567"))
        << "We have good news Kari Nordmann! The product(s) you ordered at Sentrum has arrived at "
           "the store!"
           "\n\n- Drill\n- Bits\n\n"
           "Please provide your mobile number +4791234567 and full name when you come to us. "
           "You can check our opening hours on our websites.";

    // The German rows cover what English cannot show: sentences that go on after the last
    // argument, and methods whose German result is the English sentence.
    const AppLocalizationsDe de;
    // section() with start 1 returns what follows the first "Ola AS", here " löschen möchten?"
    // with its leading blank. If the name were absent the result would be empty and the row would
    // fail, so the row also proves that the name was inserted.
    QTest::newRow("customers: de delete customer question ends after the name")
        << de.customerDeleteWarningDialogText(QStringLiteral("Ola AS"))
               .section(QStringLiteral("Ola AS"), 1)
        << " löschen möchten?";
    // English ends with the address, but German needs the verb "gesendet" after it. A method that
    // stopped at its last argument would pass in English and fail here.
    QTest::newRow("customers: de offer created has a closing piece")
        << de.theOfferWasCreatedWithExpirationDateAndSentToEmail(
               QStringLiteral("31.12.2024"), QStringLiteral("kari@example.no"))
        << "Das Angebot wurde mit einem Ablaufdatum von 31.12.2024 erstellt und an kari@example.no "
           "gesendet";
    QTest::newRow("customers: de failed notifications is English")
        << de.failedToSendNotifications(2) << "Failed to send 2 notifications";
    QTest::newRow("customers: de offer sent is English") << de.offerSentToEmailSuccessBannerText(
        QStringLiteral("7"), QStringLiteral("a@b.de")) << "Offer 7 was sent to a@b.de";
    // Both sides are computed, with the same four arguments. The row therefore holds whatever the
    // English wording is, as long as German gives the same one, and needs no edit when the English
    // text changes.
    QTest::newRow("customers: de products arrived is English")
        << de.notificationTemplateOrderedProductsArrivedAtStore(
               QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"))
        << en.notificationTemplateOrderedProductsArrivedAtStore(
               QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"));

    // Finnish rows check word order and endings: the count opens the sentence, and the age is
    // joined to its suffix by a hyphen. As above, section() cuts away everything up to and
    // including the argument.
    const AppLocalizationsFi fi;
    QTest::newRow("customers: fi failed notifications puts the count first")
        << fi.failedToSendNotifications(5) << "5 viestiä ei voitu lähettää";
    // The age and its suffix are one word: "18-vuotias".
    QTest::newRow("customers: fi age restriction closes with -vuotias")
        << fi.productCustomerAgeRestrictionDialogContent(QStringLiteral("18"))
               .section(QStringLiteral("18"), 1)
        << "-vuotias.";
}

} // namespace

// Stands outside the unnamed namespace so that other source files can call it. The builders and
// lists it refers to stay private to this one.
const TextDomain &customerTexts()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The values are matched by position. The two row builders have the same signature, so
    // swapping them would compile but send rows with three values to a table made for two, and the
    // other way round. The builders are only stored here; they add rows when they are called,
    // which must be while Qt Test is collecting data. In this domain the first count equals the
    // sum of the next two, 146 + 20 = 166.
    static const TextDomain domain {
        "customers",
        166,
        146,
        20,
        {},
        { "smsAlreadySentTo" },
        customerQuotedTexts,
        customerMessages,
        keysOf(germanOwnGetters),
        keysOf(germanEnglishGetters),
        GermanRest::Listed,
    };
    return domain;
}

// Holds the checks that look at the structure of a text instead of its exact wording, so they can
// run on languages whose wording is not quoted in the tables above.
class TestCustomerTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a test slot with its data slot by the suffix _data and runs the data slot
    // first. Both names must be changed together, or the test would run without its rows and
    // QFETCH would find nothing to fetch.
    void phoneCountryExample_data();
    void phoneCountryExample();
    void openOrderQuestionHasTwoParagraphs_data();
    void openOrderQuestionHasTwoParagraphs();
    void argumentsKeepTheirOrderAndNeverTouchAWord_data();
    void argumentsKeepTheirOrderAndNeverTouchAWord();
};

void TestCustomerTexts::phoneCountryExample_data()
{
    // Columns have to exist before the first row is added, and the values of a row are streamed in
    // the order of the columns.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("callingCode");
    QTest::newRow("da") << "da"
                        << "+45";
    // German expects +44 and not its own calling code, because phoneCountryNoResultsExample is one
    // of the getters that German shows in English. A German text for it would change this row and
    // move the key to the other list.
    QTest::newRow("de") << "de"
                        << "+44";
    QTest::newRow("en") << "en"
                        << "+44";
    QTest::newRow("fi") << "fi"
                        << "+358";
    QTest::newRow("nb") << "nb"
                        << "+47";
    // Both Norwegian catalogues share the calling code but get a row each, since each has to
    // supply its own example.
    QTest::newRow("nn") << "nn"
                        << "+47";
    QTest::newRow("sv") << "sv"
                        << "+46";
}

void TestCustomerTexts::phoneCountryExample()
{
    QFETCH(QString, language);
    QFETCH(QString, callingCode);
    const auto catalogue = catalogueFor(language);
    // In English this is "(e.g., +44 0123456789)". The pattern below splits it into "e.g.,", "+44"
    // and "0123456789". The first group allows no blank, so an abbreviation written with a blank
    // inside would not match.
    const QString example = catalogue->phoneCountryNoResultsExample();
    // "(" + for-example + " " + calling code + " " + a local number of 8 to 10 digits + ")"
    static const QRegularExpression shape(QStringLiteral("^\\((\\S+) (\\+\\d+) (\\d{8,10})\\)$"));
    const auto match = shape.match(example);
    // Prints the text on failure, since the row tag gives only the language. The check returns
    // from the test when it fails, so the group below is read only after a match.
    QVERIFY2(match.hasMatch(), qPrintable(example));
    // Group 2 includes the plus sign, which is why the expected values carry it too.
    QCOMPARE(match.captured(2), callingCode);
}

void TestCustomerTexts::openOrderQuestionHasTwoParagraphs_data()
{
    // One row for each language, so a broken translation is reported by its own name and does not
    // hide the others.
    QTest::addColumn<QString>("language");
    for (const char *language : allLanguages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestCustomerTexts::openOrderQuestionHasTwoParagraphs()
{
    QFETCH(QString, language);
    const auto catalogue = catalogueFor(language);
    const QString text
        = catalogue->updatedCustomerDetailsOfCustomerOnActiveOpenOrderConfirmDialogText();
    // Splitting keeps empty parts. "A\n\nB" gives two parts, and so does "A\n\n", with an empty
    // second one; that is why the size alone is not enough and the loop looks into each part.
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), 2);
    for (const QString &paragraph : paragraphs) {
        // Catches a separator at the start or end of the text, which leaves one paragraph empty.
        QVERIFY(!paragraph.trimmed().isEmpty());
        // Rules out a single line break inside a paragraph. It also catches three breaks in a row:
        // the split uses up two and the third stays at the start of the next part.
        QVERIFY(!paragraph.contains(u'\n'));
        // No blanks may stand at either edge, such as one left between the full stop and the line
        // break.
        QCOMPARE(paragraph, paragraph.trimmed());
    }
}

void TestCustomerTexts::argumentsKeepTheirOrderAndNeverTouchAWord_data()
{
    QTest::addColumn<QString>("language");
    // The row holds an index and not the MethodCall itself, because a type stored in a test table
    // must be known to Qt's meta type system, and int already is.
    QTest::addColumn<int>("method");
    // Kept in a const local so that the list is built once and not again for each language. Its 20
    // entries give 20 rows per language, with tags such as "en contactWasCreated".
    const auto calls = methodCalls();
    for (const char *language : allLanguages) {
        for (int i = 0; i < calls.size(); ++i)
            QTest::addRow("%s %s", language, calls[i].name) << QString::fromLatin1(language) << i;
    }
}

void TestCustomerTexts::argumentsKeepTheirOrderAndNeverTouchAWord()
{
    QFETCH(QString, language);
    QFETCH(int, method);
    const auto catalogue = catalogueFor(language);
    // The index comes from a separate call in the data slot. It finds the same entry because
    // methodCalls() returns a fixed list. The entry is copied, so it outlives the temporary list
    // it is taken from.
    const MethodCall call = methodCalls().at(method);
    const QString text = call.call(*catalogue);

    // Starts below the first valid index, so that a marker at position 0 still passes the order
    // check. Example with "Order <A> was sent to <B>": <A> is found at 6 and ends at 9, <B> is
    // found at 22 and ends at 25, which is the length of the text.
    qsizetype previous = -1;
    for (const QString &marker : call.markers) {
        // Exactly one hit means that the argument was neither dropped nor used twice. It also
        // ensures that indexOf() below finds something, so the position is never -1.
        QCOMPARE(text.count(marker), 1);
        const qsizetype at = text.indexOf(marker);
        // Positions must rise strictly from marker to marker. The text is printed because the row
        // tag does not show where the markers landed.
        QVERIFY2(at > previous, qPrintable(text));
        previous = at;
        // A text may open with its argument, as "<A> was removed from the parent customer" does;
        // then there is no character before it to look at.
        if (at > 0) {
            // Only a blank or a line break may come before an argument. The line break is needed
            // for the product list, which starts on a line of its own. A missing blank, as in
            // "customer<A>", fails, and so would an opening quote or bracket.
            const QChar before = text.at(at - 1);
            QVERIFY2(before == u' ' || before == u'\n', qPrintable(text));
        }
        const qsizetype end = at + marker.size();
        // The rule after an argument is looser than the one before it: punctuation may follow
        // directly, as in "<A>?" or the Finnish "<A>-vuotias", but a letter or digit may not. An
        // argument that ends the text has nothing after it, and reading at that index would be out
        // of range.
        if (end < text.size())
            QVERIFY2(!text.at(end).isLetterOrNumber(), qPrintable(text));
    }
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included here,
// after the class definition. Without the include the program would not link, because the
// meta-object code of the class would be compiled nowhere.
ZADU_TEST(TestCustomerTexts)
#include "test_texts_customers.moc"
