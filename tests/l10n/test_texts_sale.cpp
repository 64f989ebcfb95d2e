// The sale and order texts: quoted wording, the German fallback and how each
// message puts its arguments in every language.

#include "app_localizations.h"
#include "l10n/localizations.h"
#include "test_registry.h"
#include "text_tables.h"

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {
// argumentPlacement_data() crosses this list with its placement table, so a language added here
// gets a row for each placement that does not exclude it. It would also have to go into kDashed or
// kHyphened there. In neither, it would be expected to write a range both as 7-93 and as 7–93.
const QStringList kSaleLanguages
    = { u"da"_s, u"de"_s, u"en"_s, u"fi"_s, u"nb"_s, u"nn"_s, u"sv"_s };

using Call = std::function<QString(const AppLocalizations &)>;

// Calls by label; the markers make an argument easy to find in the result.
const QHash<QString, Call> &saleCalls()
{
    // The label is only a lookup key and is never parsed: the arguments that count are the ones
    // written inside the lambda, so label and lambda have to be changed together. Quantities go in
    // as strings and reference lengths as ints. QHash keeps one value per key, so a repeated label
    // would silently replace the earlier call. The same method may appear under several labels, as
    // orderItemReferenceCharactersRange does with three pairs of bounds.
    static const QHash<QString, Call> table = {
        { u"deleteOrderDialogText(#1001)"_s,
            [](auto &l) { return l.deleteOrderDialogText(u"#1001"_s); } },
        { u"orderReplaceDialogBody(#1001)"_s,
            [](auto &l) { return l.orderReplaceDialogBody(u"#1001"_s); } },
        { u"orderParkValidUntil(31.12.2024)"_s,
            [](auto &l) { return l.orderParkValidUntil(u"31.12.2024"_s); } },
        { u"orderParkValidUntil()"_s, [](auto &l) { return l.orderParkValidUntil(QString()); } },
        { u"orderParked(#1001)"_s, [](auto &l) { return l.orderParked(u"#1001"_s); } },
        { u"orderConfirmed(#1001)"_s, [](auto &l) { return l.orderConfirmed(u"#1001"_s); } },
        { u"orderDeleted(#1001)"_s, [](auto &l) { return l.orderDeleted(u"#1001"_s); } },
        { u"theOfferWasCreatedWithExpirationDate(01.02.2025)"_s,
            [](auto &l) { return l.theOfferWasCreatedWithExpirationDate(u"01.02.2025"_s); } },
        { u"offerValidUntilDateUpdatedBannerText(01.02.2025 14:30)"_s,
            [](auto &l) { return l.offerValidUntilDateUpdatedBannerText(u"01.02.2025 14:30"_s); } },
        { u"getOrderByOrderNumberErrorText(#1001)"_s,
            [](auto &l) { return l.getOrderByOrderNumberErrorText(u"#1001"_s); } },
        { u"downloadFileNameOrderPdf(#1001)"_s,
            [](auto &l) { return l.downloadFileNameOrderPdf(u"#1001"_s); } },
        { u"quantityMustBeAtLeast(2)"_s, [](auto &l) { return l.quantityMustBeAtLeast(u"2"_s); } },
        { u"quantityMustBeAtMost(10)"_s, [](auto &l) { return l.quantityMustBeAtMost(u"10"_s); } },
        { u"orderItemReferenceCharactersMin(5)"_s,
            [](auto &l) { return l.orderItemReferenceCharactersMin(5); } },
        { u"orderItemReferenceCharactersMax(256)"_s,
            [](auto &l) { return l.orderItemReferenceCharactersMax(256); } },
        { u"orderItemReferenceCharactersRange(1, 256)"_s,
            [](auto &l) { return l.orderItemReferenceCharactersRange(1, 256); } },
        { u"orderItemReferenceCharactersRange(-3, 12000)"_s,
            [](auto &l) { return l.orderItemReferenceCharactersRange(-3, 12000); } },
        { u"orderItemReferenceCharactersRange(7, 93)"_s,
            [](auto &l) { return l.orderItemReferenceCharactersRange(7, 93); } },
        { u"invalidOrderItemReferenceAlphanumericLength(7, 93)"_s,
            [](auto &l) { return l.invalidOrderItemReferenceAlphanumericLength(7, 93); } },
        { u"invalidOrderItemReferenceLettersLength(7, 93)"_s,
            [](auto &l) { return l.invalidOrderItemReferenceLettersLength(7, 93); } },
        { u"invalidOrderItemReferenceNumbersLength(7, 93)"_s,
            [](auto &l) { return l.invalidOrderItemReferenceNumbersLength(7, 93); } },
        { u"invalidOrderItemReferenceNumbersLength(4, 4)"_s,
            [](auto &l) { return l.invalidOrderItemReferenceNumbersLength(4, 4); } },
    };
    // Callers get a reference to the one static table, built on first use. That is what lets
    // saleMessages() compare an iterator from one saleCalls() call with cend() from another.
    return table;
}

// Getters whose German text is the English one; every other getter here has
// German of its own.
const char *const kSaleGermanAsEnglish[] = { "confirmOrder", "creditedItems",
    "discountDialogDiscountUpdatedBanner", "discountType", "exchangeNote",
    "exchangeNoteWasSentToPrinter", "exchangeRate", "fixedDiscountRate",
    "invalidOrderItemReferenceAlphanumeric", "invalidOrderItemReferenceLetters",
    "invalidOrderItemReferenceNumbers", "item", "line", "noSerialNumbersFound", "offer",
    "oldestOrder", "onOrder", "openOrderOnCreditDialogText", "openOrderOnLogoutDialogText",
    "orderItemChangeQuantityDialogQuantityFieldErrorText",
    "orderItemChangeQuantityDialogRemovedBanner", "orderItemChangeQuantityDialogTitle",
    "orderItemChangeQuantityDialogUpdatedBanner", "orderItemReferenceAlphanumeric",
    "orderItemReferenceLetters", "orderItemReferenceLettersOnly", "orderItemReferenceNumbers",
    "orderItemReferenceNumbersOnly", "orderItemsMissingSerialnumberDialogText",
    "orderOpenAlreadyOpenOrderDialogTextError", "orderOpenAlreadyOpenOrderDialogTextStart",
    "orderOrderState", "orderSearchNoResultsFoundTip", "orderSearchNoResultsFoundWithFilterTip",
    "orderSettleStateComplete", "orderSettleStateInProgress", "orderSettleStateNotStarted",
    "orderStateCanceled", "orderStateCompleted", "orderStateConfirmed", "orderStateOpen",
    "orderStateParked", "orderStatus", "orders", "otherItemsOnOrder", "parkForLaterWithUntilDate",
    "parked", "quantityReserved", "reorderOrderLineHelperTextArrowDown",
    "reorderOrderLineHelperTextArrowUp", "reorderOrderLineHelperTextSpaceConfirm",
    "returnOrExchange", "returnShortcutDialogButtonCreateEmpty", "returnShortcutDialogButtonSearch",
    "returnShortcutDialogTitle", "saleDashboardStatisticsIntervalText", "salesOrder",
    "showOrderButton", "toggleChangeOrderOfOrderLines", "touchMode",
    "touchModeConfirmedOrdersDialogTitle", "touchModeNavBarButtonConfirmedOrders",
    "touchModeNavBarButtonParkedOrders", "touchModeNavBarButtonSettledOrders",
    "touchModeParkedOrdersDialogTitle", "touchModeSettledOrdersDialogTitle" };
// Keys whose German differs from the English. A key from here that is also quoted in
// saleQuotedTexts(), such as quantity, gets an English row there but no German one from the loop.
// Moving a key between the two lists therefore changes which German rows exist, as well as what
// saleTexts() passes on.
const char *const kSaleGermanOwn[] = { "park", "parkForLater", "changeToOffer", "changeToOrder",
    "removeFromOrder", "orderReplaceDialogTitle", "orderOpenAlreadyOpenOrderDialogTextEnd",
    "changedFromOfferToOrder", "theOrderWasSettled", "createOffer", "doYouWantToShareTheOffer",
    "setExpirationDateForOffer", "quantity", "selectOrderLine", "selectOrderLines",
    "orderLineSearchHintText", "serialnumber", "serialnumberInputHintText",
    "serialnumberValidationErrorDuplicate", "serialnumberValidationErrorMismatch",
    "theSerialnumberIsAlreadyAdded", "theSerialnumberMustBeUnique", "discount", "discountAmount",
    "discountReason", "discountGiven", "totalDiscount", "returnn", "returnReason",
    "orderCreditDialogConfirmButton", "order", "offers", "sale", "quickTotals", "orderNumber",
    "orderSearchHintText", "inOrder", "ordered", "quantityOrdered" };

// Rows (language, key, expected).
void saleQuotedTexts()
{
    // The expected wording is typed out in full instead of being read from a catalogue, so
    // rewording a text means editing it here too. Some entries differ from what the key suggests:
    // offers reads "Offer" in the singular, and orderOrderState and orderStatus share "Order
    // status".
    const std::pair<const char *, QString> english[] = {
        { "confirmOrder", u"Set as confirmed"_s },
        { "parkForLaterWithUntilDate", u"Park with given date"_s },
        { "orderReplaceDialogTitle", u"Active order open"_s },
        { "openOrderOnLogoutDialogText", u"Park or delete order before you log out"_s },
        { "openOrderOnCreditDialogText", u"Park or delete open order before you create credit"_s },
        { "orderOpenAlreadyOpenOrderDialogTextStart", u"Order is already open!"_s },
        { "orderOpenAlreadyOpenOrderDialogTextEnd", u"Are you sure that you want to take over?"_s },
        { "orderOpenAlreadyOpenOrderDialogTextError", u"Unable to get which till"_s },
        { "changedFromOfferToOrder", u"Changed from offer to order"_s },
        { "theOrderWasSettled", u"The order was settled"_s },
        { "doYouWantToShareTheOffer", u"Do you want to share the offer?"_s },
        { "orderLineSearchHintText", u"Search by order line"_s },
        { "orderItemChangeQuantityDialogQuantityFieldErrorText", u"Invalid quantity"_s },
        { "orderItemChangeQuantityDialogUpdatedBanner", u"Quantity was changed"_s },
        { "orderItemChangeQuantityDialogRemovedBanner", u"The item was removed"_s },
        { "toggleChangeOrderOfOrderLines", u"Reorder"_s },
        { "reorderOrderLineHelperTextArrowUp", u"Move up"_s },
        { "reorderOrderLineHelperTextArrowDown", u"Move down"_s },
        { "reorderOrderLineHelperTextSpaceConfirm", u"Confirm"_s },
        { "invalidOrderItemReferenceAlphanumeric", u"Must contain only letters and numbers"_s },
        { "invalidOrderItemReferenceLetters", u"Must contain only letters"_s },
        { "invalidOrderItemReferenceNumbers", u"Must contain only numbers"_s },
        { "serialnumberInputHintText", u"Type or scan the serial number"_s },
        { "serialnumberValidationErrorDuplicate", u"The serial number is already in use"_s },
        { "serialnumberValidationErrorMismatch", u"Wrong serial number"_s },
        { "theSerialnumberIsAlreadyAdded", u"The serial number has already been added"_s },
        { "theSerialnumberMustBeUnique", u"The serial number must be unique"_s },
        { "orderItemsMissingSerialnumberDialogText", u"Some items are missing serial number"_s },
        { "discountDialogDiscountUpdatedBanner", u"Discount was updated"_s },
        { "returnn", u"Return"_s },
        { "returnOrExchange", u"Return / Exchange"_s },
        { "returnShortcutDialogTitle", u"Create return / exchange"_s },
        { "returnShortcutDialogButtonSearch", u"Search for order"_s },
        { "returnShortcutDialogButtonCreateEmpty", u"Create empty return"_s },
        { "orderCreditDialogConfirmButton", u"Create return"_s },
        { "exchangeNoteWasSentToPrinter", u"The exchange note was sent to printer"_s },
        { "offers", u"Offer"_s },
        { "orderStateCompleted", u"Complete"_s },
        { "orderSettleStateNotStarted", u"Unpaid"_s },
        { "orderSettleStateInProgress", u"Ongoing"_s },
        { "orderSettleStateComplete", u"Paid"_s },
        { "orderOrderState", u"Order status"_s },
        { "orderStatus", u"Order status"_s },
        { "touchMode", u"Touch"_s },
        { "touchModeNavBarButtonParkedOrders", u"Parked"_s },
        { "touchModeNavBarButtonConfirmedOrders", u"Confirmed"_s },
        { "touchModeNavBarButtonSettledOrders", u"Settled"_s },
        { "saleDashboardStatisticsIntervalText", u"Shows statistics for"_s },
        { "orderSearchHintText", u"Search by order number, name, telephone number"_s },
        { "orderSearchNoResultsFoundTip", u"No orders found"_s },
        { "orderSearchNoResultsFoundWithFilterTip",
            u"No orders found. Try a different search term or change the filter."_s },
        { "otherItemsOnOrder", u"Other items not delivered on this order"_s },
        { "inOrder", u"In order"_s },
        { "returnReason", u"Return reason"_s },
        { "quantity", u"Quantity"_s },
    };
    // Each entry gives an English row, and a second row for German when its key is in
    // kSaleGermanAsEnglish. For example, confirmOrder is listed there, so "Set as confirmed" is
    // expected for both en and de, while parkForLater would get no German row from this loop. The
    // three columns must already exist when this runs, because addRow() only fills columns and
    // does not declare them.
    for (const auto &[key, text] : english) {
        QTest::addRow("sale: en %s", key) << u"en"_s << QByteArray(key) << text;
        // German shows the English text for these.
        if (std::find_if(std::begin(kSaleGermanAsEnglish), std::end(kSaleGermanAsEnglish),
                [key](const char *k) { return qstrcmp(k, key) == 0; })
            != std::end(kSaleGermanAsEnglish))
            QTest::addRow("sale: de %s", key) << u"de"_s << QByteArray(key) << text;
    }
    for (const char *language : { "da", "de", "nb" })
        QTest::addRow("sale: %s touchMode", language)
            << QString::fromLatin1(language) << QByteArray("touchMode") << u"Touch"_s;
}

// Rows (actual, expected).
void saleMessages()
{
    // The message is produced here, while the rows are being built, and the row carries the
    // finished text next to the expected one. Language and label are both part of the row name, so
    // a pair should be used only once.
    const auto row = [](const char *language, const char *call, const QString &expected) {
        const auto found = saleCalls().constFind(QString::fromLatin1(call));
        // An unknown label must not reach the dereference of the end iterator. It becomes a row
        // whose actual text is "no such call: " and the label, which matches none of the expected
        // texts and so points straight at the misspelt entry.
        const QString actual = found == saleCalls().cend()
            ? QStringLiteral("no such call: ") + QLatin1StringView(call)
            : (*found)(*lookupAppLocalizations(QString::fromLatin1(language)));
        QTest::addRow("sale: %s %s", language, call) << actual << expected;
    };
    row("en", "deleteOrderDialogText(#1001)", u"Delete order #1001?"_s);
    row("da", "deleteOrderDialogText(#1001)", u"Slet ordre #1001?"_s);
    // German has no wording of its own for this message, so the row pins the English sentence for
    // de. The other de rows below that repeat an English text work the same way; once such a
    // message is translated, its row has to change with it.
    row("de", "deleteOrderDialogText(#1001)", u"Delete order #1001?"_s);
    row("en", "orderReplaceDialogBody(#1001)",
        u"Active order #1001 must be parked or deleted before you can open a new one."_s);
    // The dash and the apostrophe in this text are the typographic characters, and a plain hyphen
    // or a straight quote would not match. The adjacent literals are joined at compile time, so
    // the _s on the last piece covers the whole sentence and each piece has to carry its own
    // blanks.
    row("en", "orderParkValidUntil(31.12.2024)",
        u"The order is valid through 31.12.2024 – after this, it will be automatically deleted. "
        u"Change the date or "
        u"convert the order to a quote if you don’t want it to be deleted."_s);
    // No date chosen yet: nothing is dropped, so two blanks meet.
    row("en", "orderParkValidUntil()",
        u"The order is valid through  – after this, it will be automatically deleted. Change the "
        u"date or "
        u"convert the order to a quote if you don’t want it to be deleted."_s);
    row("de", "orderParkValidUntil()",
        u"The order is valid through  – after this, it will be automatically deleted. Change the "
        u"date or "
        u"convert the order to a quote if you don’t want it to be deleted."_s);
    row("en", "orderParked(#1001)", u"Order #1001 was parked"_s);
    row("en", "orderConfirmed(#1001)", u"Order #1001 is set as confirmed"_s);
    row("de", "orderConfirmed(#1001)", u"Order #1001 is set as confirmed"_s);
    row("en", "orderDeleted(#1001)", u"Order #1001 was deleted"_s);
    row("en", "theOfferWasCreatedWithExpirationDate(01.02.2025)",
        u"Offer was created with expiration date 01.02.2025"_s);
    // The German sentence goes on after the date with "erstellt". This is why
    // argumentPlacement_data() leaves de out of the row that wants the date at the end of the
    // text.
    row("de", "theOfferWasCreatedWithExpirationDate(01.02.2025)",
        u"Angebot wurde mit Ablaufdatum 01.02.2025 erstellt"_s);
    row("en", "offerValidUntilDateUpdatedBannerText(01.02.2025 14:30)",
        u"Expiration date was changed to 01.02.2025 14:30"_s);
    row("de", "offerValidUntilDateUpdatedBannerText(01.02.2025 14:30)",
        u"Expiration date was changed to 01.02.2025 14:30"_s);
    row("en", "getOrderByOrderNumberErrorText(#1001)", u"Unable to get order #1001"_s);
    row("de", "getOrderByOrderNumberErrorText(#1001)", u"Unable to get order #1001"_s);
    // Finnish puts the number in the middle, before "ei löytynyt", while the other languages
    // pinned here end with it. The placement table excludes fi for this call for that reason.
    row("fi", "getOrderByOrderNumberErrorText(#1001)", u"Tilausta #1001 ei löytynyt"_s);
    row("da", "getOrderByOrderNumberErrorText(#1001)", u"Fandt ikke ordre #1001"_s);
    row("nb", "getOrderByOrderNumberErrorText(#1001)", u"Fant ikke ordre #1001"_s);
    row("nn", "getOrderByOrderNumberErrorText(#1001)", u"Fann ikkje ordre #1001"_s);
    row("sv", "getOrderByOrderNumberErrorText(#1001)", u"Hittade inte order #1001"_s);
    row("en", "downloadFileNameOrderPdf(#1001)", u"Order #1001"_s);
    row("de", "downloadFileNameOrderPdf(#1001)", u"Order #1001"_s);
    row("nb", "downloadFileNameOrderPdf(#1001)", u"Ordre #1001"_s);
    row("sv", "downloadFileNameOrderPdf(#1001)", u"Order #1001"_s);
    row("fi", "downloadFileNameOrderPdf(#1001)", u"Tilaus #1001"_s);
    row("en", "quantityMustBeAtLeast(2)", u"Quantity must be at least 2"_s);
    // Here the verb follows the number, as it does in the German text for the upper limit. Both
    // calls exclude de in the placement table, because "2 betragen." does not end with the marker
    // 2.
    row("de", "quantityMustBeAtLeast(2)", u"Die Menge muss mindestens 2 betragen."_s);
    row("fi", "quantityMustBeAtLeast(2)", u"Vähimmäismäärä 2"_s);
    row("en", "quantityMustBeAtMost(10)", u"Quantity can be max 10"_s);
    row("de", "quantityMustBeAtMost(10)", u"Die Menge darf höchstens 10 betragen."_s);
    row("fi", "quantityMustBeAtMost(10)", u"Enimmäismäärä 10"_s);
    row("en", "orderItemReferenceCharactersMin(5)", u"5+ characters"_s);
    row("de", "orderItemReferenceCharactersMin(5)", u"5+ characters"_s);
    row("en", "orderItemReferenceCharactersMax(256)", u"Up to 256 characters"_s);
    row("en", "orderItemReferenceCharactersRange(1, 256)", u"1-256 characters"_s);
    // Plain digits: a sign for negatives, no grouping.
    row("en", "orderItemReferenceCharactersRange(-3, 12000)", u"-3-12000 characters"_s);
    row("en", "invalidOrderItemReferenceAlphanumericLength(7, 93)", u"Must be 7-93 characters"_s);
    row("en", "invalidOrderItemReferenceLettersLength(7, 93)", u"Must be 7-93 letters"_s);
    // Equal bounds are not folded into a single number: 4 and 4 still read as "4-4". The German
    // row after it expects the same.
    row("en", "invalidOrderItemReferenceNumbersLength(4, 4)", u"Must be 4-4 digits"_s);
    row("de", "invalidOrderItemReferenceNumbersLength(4, 4)", u"Must be 4-4 digits"_s);
}

} // namespace

// Gives access to everything this domain checks. It has external linkage, unlike the row builders
// and tables above, which are private to this source file and can be reached from outside only
// through the object returned here. The object is a function-local static, so the reference stays
// valid after the call.
const TextDomain &saleTexts()
{
    // The initializers are positional, so their order has to follow the members of TextDomain. The
    // two German lists hold 39 and 66 keys, which makes 105, the second number here, and 105 + 20
    // gives the first, 125. Adding or removing a key in either list shifts that sum.
    // saleQuotedTexts and saleMessages are passed as functions and not called here, so no rows are
    // added while the domain is being built.
    static const TextDomain domain {
        "sale",
        125,
        105,
        20,
        {},
        { "orderItemReferenceCharactersExact", "deleteOrderNumber",
            "orderItemReferenceEmailAddress", "invalidOrderItemReferenceAlphanumericExactLength",
            "invalidOrderItemReferenceLettersExactLength",
            "invalidOrderItemReferenceNumbersExactLength" },
        saleQuotedTexts,
        saleMessages,
        keysOf(kSaleGermanOwn),
        keysOf(kSaleGermanAsEnglish),
        GermanRest::Listed,
    };
    return domain;
}

// Qt Test pairs the two slots by name: argumentPlacement_data() fills the table, then
// argumentPlacement() runs once per row. Renaming one without the other breaks the pair. This
// class checks only where an argument stands; the exact wording is left to the rows of
// saleQuotedTexts() and saleMessages().
class TestSaleTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void argumentPlacement_data();
    void argumentPlacement();
};

namespace {
// Position of the marker in the finished text. It travels through the data table as an int, a type
// QTest columns accept without any registration, and argumentPlacement() casts it back.
enum class SaleWhere { start, middle, end };
}

void TestSaleTexts::argumentPlacement_data()
{
    // Every language keeps the English order of fixed text and arguments, except
    // where a language's own form is pinned by the methods() rows.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<int>("where");

    // The call must be a label from saleCalls(), spelled exactly the same, and the marker must
    // occur once in the finished text. A language in except gets no row at all for that entry; it
    // is not checked for the opposite.
    struct Placement {
        const char *call;
        QString marker;
        SaleWhere where;
        QStringList except;
    };
    // These two lists split kSaleLanguages without overlap. Each serves as the except list for the
    // other spelling: the 7-93 entries skip kDashed and the 7–93 entries skip kHyphened. Danish is
    // thus checked only for the en dash and English only for the hyphen, so every language is
    // tested once per range call.
    const QStringList kDashed { u"da"_s, u"fi"_s, u"nb"_s, u"nn"_s, u"sv"_s };
    const QStringList kHyphened { u"de"_s, u"en"_s };
    // A marker may include fixed characters next to the argument. With "5+" the plus sign has to
    // follow the number directly, and with "7-93" the lower bound has to come first and the right
    // separator has to stand between the two.
    const Placement placements[] = {
        { "deleteOrderDialogText(#1001)", u"#1001"_s, SaleWhere::middle, {} },
        { "orderReplaceDialogBody(#1001)", u"#1001"_s, SaleWhere::middle, {} },
        { "orderParkValidUntil(31.12.2024)", u"31.12.2024"_s, SaleWhere::middle, {} },
        { "orderParked(#1001)", u"#1001"_s, SaleWhere::middle, {} },
        { "orderConfirmed(#1001)", u"#1001"_s, SaleWhere::middle, {} },
        { "orderDeleted(#1001)", u"#1001"_s, SaleWhere::middle, {} },
        { "theOfferWasCreatedWithExpirationDate(01.02.2025)", u"01.02.2025"_s, SaleWhere::end,
            { u"de"_s } },
        { "offerValidUntilDateUpdatedBannerText(01.02.2025 14:30)", u"01.02.2025 14:30"_s,
            SaleWhere::end, {} },
        { "getOrderByOrderNumberErrorText(#1001)", u"#1001"_s, SaleWhere::end, { u"fi"_s } },
        { "downloadFileNameOrderPdf(#1001)", u"#1001"_s, SaleWhere::end, {} },
        { "quantityMustBeAtLeast(2)", u"2"_s, SaleWhere::end, { u"de"_s } },
        { "quantityMustBeAtMost(10)", u"10"_s, SaleWhere::end, { u"de"_s } },
        { "orderItemReferenceCharactersMin(5)", u"5+"_s, SaleWhere::start, {} },
        { "orderItemReferenceCharactersMax(256)", u"256"_s, SaleWhere::middle, {} },
        // A range reads with a hyphen in English (and German, which shows
        // it), with an en dash in the Nordic languages and Finnish.
        { "orderItemReferenceCharactersRange(7, 93)", u"7-93"_s, SaleWhere::start, kDashed },
        { "invalidOrderItemReferenceAlphanumericLength(7, 93)", u"7-93"_s, SaleWhere::middle,
            kDashed },
        { "invalidOrderItemReferenceLettersLength(7, 93)", u"7-93"_s, SaleWhere::middle, kDashed },
        { "invalidOrderItemReferenceNumbersLength(7, 93)", u"7-93"_s, SaleWhere::middle, kDashed },
        { "orderItemReferenceCharactersRange(7, 93)", u"7–93"_s, SaleWhere::start, kHyphened },
        { "invalidOrderItemReferenceAlphanumericLength(7, 93)", u"7–93"_s, SaleWhere::middle,
            kHyphened },
        { "invalidOrderItemReferenceLettersLength(7, 93)", u"7–93"_s, SaleWhere::middle,
            kHyphened },
        { "invalidOrderItemReferenceNumbersLength(7, 93)", u"7–93"_s, SaleWhere::middle,
            kHyphened },
    };
    for (const auto &p : placements) {
        for (const auto &language : kSaleLanguages) {
            // The range calls appear twice in the table, yet their row names stay unique, because
            // the two except lists never let the same language through for both entries.
            if (!p.except.contains(language))
                QTest::addRow("%s %s", qPrintable(language), p.call)
                    << language << QString::fromLatin1(p.call) << p.marker << int(p.where);
        }
    }
}

void TestSaleTexts::argumentPlacement()
{
    // The names and types fetched here have to match the columns declared in
    // argumentPlacement_data().
    QFETCH(QString, language);
    QFETCH(QString, call);
    QFETCH(QString, marker);
    QFETCH(int, where);
    // QVERIFY2 leaves the function on failure. Without this check, value() would return an empty
    // std::function for an unknown label, and calling that throws std::bad_function_call.
    QVERIFY2(saleCalls().contains(call), qPrintable(call));
    const auto catalogue = lookupAppLocalizations(language);
    const QString text = saleCalls().value(call)(*catalogue);
    // Exactly one occurrence is required so that the start and end tests below speak about the
    // argument itself. An argument that was dropped gives 0 and one inserted twice gives 2, and
    // both fail here with the text as the message.
    QVERIFY2(text.count(marker) == 1, qPrintable(text));
    switch (SaleWhere(where)) {
    case SaleWhere::start:
        // The size comparison demands fixed text besides the argument: "7-93 characters" passes, a
        // bare "7-93" does not.
        QVERIFY2(text.startsWith(marker) && text.size() > marker.size(), qPrintable(text));
        break;
    case SaleWhere::middle:
        // Text is needed on both sides. "Delete order #1001?" passes because the question mark
        // follows the number, while "Order #1001" would fail since it ends with the marker.
        QVERIFY2(!text.startsWith(marker) && !text.endsWith(marker), qPrintable(text));
        break;
    case SaleWhere::end:
        // Nothing may follow the argument, not even a full stop. "Quantity can be max 10" passes,
        // and "10." at the end would fail.
        QVERIFY2(text.endsWith(marker) && text.size() > marker.size(), qPrintable(text));
        break;
    }
}

// The moc include after this line is needed because a class with Q_OBJECT is defined in this
// source file. The generated code refers to TestSaleTexts, so it has to come after the class
// definition.
ZADU_TEST(TestSaleTexts)
#include "test_texts_sale.moc"
