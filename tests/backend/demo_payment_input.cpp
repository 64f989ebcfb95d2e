// The demo store's payment methods that ask for input (gift cards of both
// kinds, store credit, foreign cash, an invoice with a due date, a payment
// link to a mobile number), its gift cards and store credits, and their
// settlements. A gift card or store credit settlement above the card's
// balance, a foreign cash settlement of zero or less or without a currency
// code, and a settlement without a required parameter are refused, as the
// backend does. Every other settlement is the order book's own.

#include "demo_payment_input.h"
#include "demo_domains.h"
#include "demo_order_credit.h"
#include "demo_orders_book.h"

#include "wire/catalogue/catalogue_reference_schemas.h"
#include "wire/sales/payment_schemas.h"
#include "wire/sales/receipt_schemas.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace standin {

namespace {

using ParameterType = wire::TenantPaymentMethodParameterTypeENUM;

// What a method tells the client and what its settlement must bring: the same parameters go out in
// the payment method list and are checked by settleInput. An order's settlement finds its method
// by uid, a receipt's by settlementCode.
struct InputMethod {
    const char *uid;
    const char *name;
    wire::PaymentMethodCodeENUM code;
    const char *settlementCode;
    QList<wire::AvailablePaymentMethodParametersResponseSchema> parameters;
    bool requireCustomer = false;
};

// Key is plain Latin-1, while name and description are read as UTF-8 because they hold Norwegian
// letters.
wire::AvailablePaymentMethodParametersResponseSchema parameter(const char *key, const char *name,
    ParameterType type, bool required, const char *description = "")
{
    wire::AvailablePaymentMethodParametersResponseSchema p;
    p.key = QString::fromLatin1(key);
    p.name = QString::fromUtf8(name);
    p.description = QString::fromUtf8(description);
    p.keyType = type;
    p.required = required;
    return p;
}

QList<InputMethod> inputMethods()
{
    using Code = wire::PaymentMethodCodeENUM;
    return {
        { kDemoPaymentGiftcard, "Gavekort", Code::vexagiftcard, "VEXAGIFTCARD",
            { parameter("REFERENCE", "Kortnummer", ParameterType::modulus10, true) } },
        { kDemoPaymentStoreCredit, "Tilgodelapp", Code::storeCredit, "STORE_CREDIT",
            { parameter("REFERENCE", "Kortnummer", ParameterType::modulus10, true) } },
        { kDemoPaymentPayexGiftcard, "PayEx gavekort", Code::payexGiftcard, "PAYEX_GIFTCARD",
            { parameter("REFERENCE", "Kortnummer", ParameterType::modulus10, true),
                parameter("CVC", "CVC", ParameterType::text, false) } },
        { kDemoPaymentForeignCash, "Utenlandsk valuta", Code::foreignCash, "FOREIGN_CASH",
            { parameter("CURRENCY_CODE", "Valuta", ParameterType::text, true) } },
        { kDemoPaymentInvoiceDue, "Faktura med forfall", Code::invoice, "INVOICE",
            { parameter("DUE_DATE", "Forfallsdato", ParameterType::date, true),
                parameter("OUR_REFERENCE", "Vår referanse", ParameterType::text, false,
                    "Står på fakturaen") },
            true },
        { kDemoPaymentLink, "Betalingslenke", Code::dinteroPaymentLink, "DINTERO_PAYMENT_LINK",
            { parameter("MOBILE", "Mobilnummer", ParameterType::mobile, true) } },
    };
}

// Null means that the uid is no entry method, and settle then leaves the payment to the order
// book. The pointer goes into a static list that is built once and not changed, so it stays valid
// while the program runs.
const InputMethod *inputMethod(const QString &uid)
{
    static const QList<InputMethod> all = inputMethods();
    for (const InputMethod &method : all) {
        if (uid == QLatin1String(method.uid))
            return &method;
    }
    return nullptr;
}

// The balance in the record is the live one: settleInput lowers it, and the gift card lookup
// answers with it.
struct DemoCard {
    wire::GiftcardDetailsResponseSchema record;
    QString kind; // the extension code asked for; empty for store credit
    QString cvc;
};

DemoCard demoCard(
    const char *number, qint64 balance, const char *kind, const char *brand, const char *cvc = "")
{
    DemoCard c;
    // Shared by all calls, so card ids run on from 901, also when a second backend makes its own
    // cards.
    static qint64 id = 900;
    c.record.cardId = ++id;
    c.record.cardNumber = QString::fromLatin1(number);
    c.record.balance = balance;
    c.record.status = wire::GiftcardStatusENUM::active;
    c.record.active = true;
    // 22:59:59 UTC is 23:59:59 in Norway in winter, so the card lasts through the local day.
    c.record.validTo = wire::DateTime::utc(QDate(2030, 12, 31), QTime(22, 59, 59));
    c.record.brandName = QString::fromUtf8(brand);
    c.record.issuerName = QStringLiteral("Demo Retail AS");
    c.kind = QString::fromLatin1(kind);
    c.cvc = QString::fromLatin1(cvc);
    // Follows from the cvc: a card made without one does not ask for it, and the lookup then skips
    // the check.
    c.record.cvcRequired = !c.cvc.isEmpty();
    return c;
}

// One backend's cards, shared by its routes. The pointer from find goes into the list, so it must
// not be kept across a change that adds or removes cards.
struct CardBook {
    QList<DemoCard> cards;
    DemoCard *find(const QString &number)
    {
        for (DemoCard &c : cards) {
            if (c.record.cardNumber == number)
                return &c;
        }
        return nullptr;
    }
};

QHash<const Backend *, std::shared_ptr<CardBook>> &cardBooks()
{
    static QHash<const Backend *, std::shared_ptr<CardBook>> all;
    return all;
}

Reply refused(const QString &code, const QString &message)
{
    return Reply::error(400, code, message);
}

// A key given twice keeps its last value. A body without parameters gives an empty hash, and a
// value that is not a JSON string becomes an empty string, which settleInput counts as missing
// when the parameter is required.
QHash<QString, QString> parametersOf(const QJsonObject &body)
{
    QHash<QString, QString> out;
    for (const QJsonValue &value : body.value(QStringLiteral("parameters")).toArray()) {
        const QJsonObject p = value.toObject();
        out.insert(
            p.value(QStringLiteral("key")).toString(), p.value(QStringLiteral("value")).toString());
    }
    return out;
}

// An entry method's payment: its parameters and card are checked, then one
// of the book's own methods makes it (`make`, given the body for that
// method) and it is named as the entry method.
Reply settleInput(const InputMethod &method, CardBook &cards, QJsonObject body,
    wire::OrderResponseSchema &order,
    const std::function<wire::SettlementResponseSchema(const QJsonObject &)> &make)
{
    // The order here matters: the checks come first, then the book makes the settlement, and the
    // card is charged last. A refusal thus leaves both the order and the card as they were. The
    // body is this function's own copy, so its changes do not reach the caller.
    const QHash<QString, QString> given = parametersOf(body);
    for (const auto &p : method.parameters) {
        // Trimming is for this test only: blanks alone count as missing, but the lookups below
        // compare the value as it was given.
        if (p.required && given.value(p.key).trimmed().isEmpty())
            return refused(
                QStringLiteral("ErrMissingParameter"), QStringLiteral("Mangler ") + p.name);
    }
    const qint64 amount = body.value(QStringLiteral("amount")).toInteger();
    DemoCard *card = nullptr;
    // The method of the book that makes the settlement. Gift cards, store credit, the invoice with
    // a due date and the payment link go through the invoice method; foreign cash changes this to
    // cash below.
    QString stand = QStringLiteral("demo-payment-invoice");
    if (method.code == wire::PaymentMethodCodeENUM::foreignCash) {
        if (amount <= 0)
            return refused(
                QStringLiteral("ErrInvalidAmount"), QStringLiteral("Beløpet må være større enn 0"));
        const QString code = given.value(QStringLiteral("CURRENCY_CODE"));
        // Stays 0 when no listed currency has the code, and the payment is then refused. The rate
        // is for 100 units: an amount of 1000 at a rate of 1150 is kept as 1000 * 1150 / 100 =
        // 11500, and the integer division drops a remainder.
        qint64 rate = 0;
        for (const auto &currency : demoCurrencies()) {
            if (currency.currencyCode == code)
                rate = currency.exchangeRate;
        }
        if (rate == 0)
            return refused(QStringLiteral("ErrInvalidCurrency"), QStringLiteral("Ukjent valuta"));
        // The order is kept in kroner: the foreign amount at its rate.
        body.insert(QStringLiteral("amount"), QJsonValue(amount * rate / 100));
        stand = QStringLiteral("demo-payment-cash");
    } else if (method.code == wire::PaymentMethodCodeENUM::vexagiftcard
        || method.code == wire::PaymentMethodCodeENUM::storeCredit
        || method.code == wire::PaymentMethodCodeENUM::payexGiftcard) {
        // Points into the shared card book, so that the charge at the end reaches the card that
        // later lookups and payments see.
        card = cards.find(given.value(QStringLiteral("REFERENCE")));
        if (!card)
            return Reply::error(
                404, QStringLiteral("ErrGiftcardNotFound"), QStringLiteral("Fant ikke gavekortet"));
        // The whole balance may be used: a card with 30000 pays 30000 but not 30001.
        if (amount > card->record.balance)
            return refused(QStringLiteral("ErrInsufficientBalance"),
                QStringLiteral("Beløpet er større enn saldoen"));
    }
    body.insert(QStringLiteral("storePaymentMethodUid"), stand);
    // May throw OrderBookError, which the callers turn into an error reply. Nothing has been taken
    // from the card at this point.
    wire::SettlementResponseSchema made = make(body);
    // The book has named the settlement after its own method. From here it takes the entry
    // method's code, name and uid, and carries no ledger type or number.
    made.settlementCode = QString::fromLatin1(method.settlementCode);
    made.settlementName = QString::fromUtf8(method.name);
    made.storePaymentMethodUid = QString::fromLatin1(method.uid);
    made.ledgerType.reset();
    made.ledgerNumber.reset();
    // The renaming above was done on a copy. The order's own settlement is replaced by it, or
    // later reads of the order would show the book's method instead of the one the cashier chose.
    for (auto &each : order.settlements) {
        if (each.settlementUid == made.settlementUid)
            each = made;
    }
    // Charged with the amount on the settlement the book made, not the one asked for, and only
    // once it exists.
    if (card)
        card->record.balance -= made.amount;
    return recordReply(made);
}

// Pays on an order. The user is checked before the book is looked up, and everything that may
// throw OrderBookError stays inside the try, so that an unknown order or a refused payment becomes
// an error record with the book's own status.
Reply settle(Backend &backend, CardBook &cards, const Request &request, const PathParams &params)
{
    if (auto refusal = backend.rejectUnlessUser(request))
        return *refusal;
    const auto book = demoOrderBook(backend);
    if (!book)
        return Reply::error(503, QStringLiteral("ErrUnavailable"), QStringLiteral("No book"));
    QJsonObject body = request.json().toObject();
    const QString uid = body.value(QStringLiteral("storePaymentMethodUid")).toString();
    try {
        auto &order = book->order(
            params.value(QStringLiteral("orderUid")), params.value(QStringLiteral("storeUid")));
        const InputMethod *method = inputMethod(uid);
        // Any uid that is not an entry method's, an empty or unknown one included, goes to the
        // book with the body untouched, and the book decides.
        if (!method)
            return recordReply(book->createSettlement(order, body));
        // The lambda holds book and order by reference, which works because settleInput calls it
        // before returning and does not keep it.
        return settleInput(
            *method, cards, body, order, [&book, &order](const QJsonObject &standing) {
                return book->createSettlement(order, standing);
            });
    } catch (const OrderBookError &error) {
        return Reply::error(error.status, error.code, error.message);
    }
}

// A receipt's payment (marked lines) names its method by settlement code:
// the entry methods that every order offers are paid on a receipt too.
Reply settleReceipt(
    Backend &backend, CardBook &cards, const Request &request, const PathParams &params)
{
    if (auto refusal = backend.rejectUnlessUser(request))
        return *refusal;
    const auto book = demoOrderBook(backend);
    if (!book)
        return Reply::error(503, QStringLiteral("ErrUnavailable"), QStringLiteral("No book"));
    const QJsonObject body = request.json().toObject();
    const QString receiptUid = params.value(QStringLiteral("receiptUid"));
    const QString storeUid = params.value(QStringLiteral("storeUid"));
    const QString code = body.value(QStringLiteral("settlementCode")).toString();
    try {
        // A local copy that has to outlive the iterators ownMethod returns, since both the test
        // below and the lambda given to settleInput look into it.
        const auto own = book->paymentMethods().items;
        const auto ownMethod = [&own](const auto &matches) {
            return std::find_if(own.cbegin(), own.cend(), matches);
        };
        // Kept in a variable for the same reason: entry points into this list and is used until
        // settleInput returns.
        const auto methods = inputMethods();
        const auto entry
            = std::find_if(methods.cbegin(), methods.cend(), [&code](const InputMethod &each) {
                  return code == QLatin1String(each.settlementCode);
              });
        // The book's methods come first. A code that both sides have is paid as the book's own,
        // without the entry method's parameters.
        const bool bookHasIt
            = ownMethod([&code](const auto &m) { return m.settlementCode == code; }) != own.cend();
        // A code that neither side knows also goes to the book, which gives the answer for it.
        if (bookHasIt || entry == methods.cend())
            return recordReply(book->createReceiptSettlement(receiptUid, storeUid, body));
        // A receipt's settlements are settlements of its order, so settleInput needs that order to
        // find the new settlement and rename it.
        auto &order = book->order(book->receipt(receiptUid, storeUid).orderUid, storeUid);
        // settleInput names the book's method by uid, but a receipt settlement is made by
        // settlement code, so the lambda translates. For FOREIGN_CASH, settleInput sets
        // demo-payment-cash, and the code of the book's method with that uid replaces FOREIGN_CASH
        // in the body.
        return settleInput(*entry, cards, body, order, [&](const QJsonObject &standing) {
            const QString stand
                = standing.value(QStringLiteral("storePaymentMethodUid")).toString();
            const auto standsFor
                = ownMethod([&stand](const auto &m) { return m.storePaymentMethodUid == stand; });
            QJsonObject asOwn = standing;
            // An empty code when the book has no method with that uid; the entry method's code
            // must not stay, as the book does not list it.
            asOwn.insert(QStringLiteral("settlementCode"),
                standsFor == own.cend() ? QString() : standsFor->settlementCode);
            return book->createReceiptSettlement(receiptUid, storeUid, asOwn);
        });
    } catch (const OrderBookError &error) {
        return Reply::error(error.status, error.code, error.message);
    }
}

// Keyed by the backend's address, so several backends in one program keep their scripts apart. The
// entry goes when its backend is destroyed.
QHash<const Backend *, std::shared_ptr<ConsentScripts>> &consentsByBackend()
{
    static QHash<const Backend *, std::shared_ptr<ConsentScripts>> all;
    return all;
}

QHash<const Backend *, std::shared_ptr<QList<QJsonObject>>> &notesByBackend()
{
    static QHash<const Backend *, std::shared_ptr<QList<QJsonObject>>> all;
    return all;
}

} // namespace

// Call registerPaymentInputDemo for the backend first: without an entry there is a null pointer to
// dereference. The reference is to the object the consent routes read, so a script set here counts
// from the next request. Do not use it after the backend is gone.
ConsentScripts &consentScripts(const Backend &backend)
{
    return *consentsByBackend().value(&backend);
}

// Has the same precondition as consentScripts. Holds the bodies of the accepted exchange notes,
// for orders and receipts together, in the order they were printed.
QList<QJsonObject> &printedExchangeNotes(const Backend &backend)
{
    return *notesByBackend().value(&backend);
}

// Makes an order with two lines and 20000 paid ahead in cash, then confirms it. Does nothing when
// the backend has no order book. Each call makes another order.
void seedPrePaidDemoOrder(Backend &backend)
{
    const auto book = demoOrderBook(backend);
    if (!book)
        return;
    try {
        auto &order = book->createOrder(QStringLiteral("demo-store"),
            QJsonObject { { QStringLiteral("customerUid"), QStringLiteral("demo-customer-10001") },
                { QStringLiteral("customerAddress"),
                    QJsonObject { { QStringLiteral("firstname"), QStringLiteral("Kari") },
                        { QStringLiteral("lastname"), QStringLiteral("Nordmann") },
                        { QStringLiteral("mobile"), QStringLiteral("+4791234567") },
                        { QStringLiteral("email"), QStringLiteral("kari.nordmann@example.no") },
                        { QStringLiteral("countryCode"), QStringLiteral("NO") } } },
                { QStringLiteral("note"), QStringLiteral("Forskudd betalt, hentes lørdag") } });
        for (const char *product : { "demo-order-product-kanne", "demo-order-product-kopp" })
            book->addItem(order,
                QJsonObject { { QStringLiteral("productUid"), QString::fromLatin1(product) },
                    { QStringLiteral("quantityOrdered"), 100 } });
        // If the book refuses this step, the order stays with its lines, but without the
        // pre-payment and unconfirmed, since the exception skips the status change too.
        book->createPrePayment(order,
            QJsonObject {
                { QStringLiteral("storePaymentMethodUid"), QStringLiteral("demo-payment-cash") },
                { QStringLiteral("amount"), 20000 } });
        book->changeStatus(
            order, QJsonObject { { QStringLiteral("status"), QStringLiteral("CONFIRMED") } });
    } catch (const OrderBookError &) {
        // The demo goes on without it.
    }
}

// Also true for kDemoInputUnknownCard, which registerPaymentInputDemo puts in no card book: it is
// a known demo number whose lookup is meant to end in a 404.
bool isPaymentInputDemoCard(const QString &number)
{
    for (const char *known : { kDemoInputGiftcard, kDemoInputGiftcardLarge, kDemoInputStoreCredit,
             kDemoInputPayexGiftcard, kDemoInputOstrelCard, kDemoInputUnknownCard }) {
        if (number == QLatin1String(known))
            return true;
    }
    return false;
}

// Sets up the state first and then the routes that use it. The routes hold cards, consents and
// notes as shared pointers, so these live as long as the routes do. The order book is looked up at
// each request instead, so it need not exist yet when this runs.
void registerPaymentInputDemo(Backend &backend)
{
    auto consents = std::make_shared<ConsentScripts>();
    consentsByBackend().insert(&backend, consents);
    auto notes = std::make_shared<QList<QJsonObject>>();
    notesByBackend().insert(&backend, notes);
    // The address serves only as a key here and is not dereferenced, as the backend is already
    // being destroyed when the signal comes.
    QObject::connect(&backend, &QObject::destroyed, [key = &backend] {
        consentsByBackend().remove(key);
        notesByBackend().remove(key);
    });
    auto cards = std::make_shared<CardBook>();
    // The third argument is the extension code the lookup asks for: empty for store credit, and
    // other than VEXAGIFTCARD for cards of another system. Only the PayEx card has a cvc.
    cards->cards << demoCard(kDemoInputGiftcard, 30000, "VEXAGIFTCARD", "Demo Gavekort")
                 << demoCard(kDemoInputGiftcardLarge, 500000, "VEXAGIFTCARD", "Demo Gavekort")
                 << demoCard(kDemoInputStoreCredit, 80000, "", "Tilgodelapp")
                 << demoCard(
                        kDemoInputPayexGiftcard, 80000, "PAYEX_GIFTCARD", "PayEx Gavekort", "123")
                 << demoCard(kDemoInputOstrelCard, 42000, "OSTREL", "Ostrel Senter");
    cardBooks().insert(&backend, cards);
    QObject::connect(&backend, &QObject::destroyed, [key = &backend] { cardBooks().remove(key); });
    const QString root = backend.baseUrl().path();
    const QString store = root + QStringLiteral("/tenants/{tenantUid}/stores/{storeUid}");
    const QString order = store + QStringLiteral("/orders/{orderUid}");

    backend.route("GET", order + QStringLiteral("/payment-methods"),
        [&backend](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const auto book = demoOrderBook(backend);
            if (!book)
                return Reply::error(
                    503, QStringLiteral("ErrUnavailable"), QStringLiteral("No book"));
            try {
                // The result is not used: the call is there for its exception, so that an unknown
                // order gets the book's 404 instead of a list.
                book->order(params.value(QStringLiteral("orderUid")),
                    params.value(QStringLiteral("storeUid")));
            } catch (const OrderBookError &error) {
                return Reply::error(error.status, error.code, error.message);
            }
            // A list of its own, so the entry methods added below go into this answer and not into
            // the book.
            wire::OrderPaymentMethodListResponse list = book->paymentMethods();
            // Entry methods are numbered on from the count of the book's methods: after 5 of
            // those, the first one gets position 6.
            qint64 position = list.items.size();
            for (const InputMethod &method : inputMethods()) {
                wire::OrderPaymentMethodResponseSchema answer;
                answer.name = QString::fromUtf8(method.name);
                answer.description = answer.name;
                answer.receiptText = answer.name;
                answer.paymentCode = method.code;
                answer.storePaymentMethodUid = QString::fromLatin1(method.uid);
                answer.settlementCode = QString::fromLatin1(method.settlementCode);
                answer.visibility = wire::PaymentMethodVisibilityENUM::listed;
                answer.position = ++position;
                answer.amountInput = wire::TenantPaymentMethodAmountInputENUM::autofillRemaining;
                answer.parameters = method.parameters;
                answer.requirements.requireCustomer = method.requireCustomer;
                answer.requirements.requireCustomerType = wire::PaymentMethodCustomerTypeENUM::any;
                list.items << answer;
            }
            return recordReply(list);
        });
    backend.route("POST", order + QStringLiteral("/settlements"),
        [&backend, cards](const Request &request, const PathParams &params) {
            return settle(backend, *cards, request, params);
        });
    backend.route("POST", store + QStringLiteral("/receipts/{receiptUid}/settlements"),
        [&backend, cards](const Request &request, const PathParams &params) {
            return settleReceipt(backend, *cards, request, params);
        });
    backend.route("POST", order + QStringLiteral("/consents"),
        [&backend, consents](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            // An order without a script is answered with 204 as well; only scripted orders count
            // how often consent was asked for.
            auto found = consents->byOrder.find(params.value(QStringLiteral("orderUid")));
            if (found != consents->byOrder.end())
                ++found->asks;
            return Reply::empty(204);
        });
    backend.route("GET", order + QStringLiteral("/consents"),
        [&backend, consents](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            QJsonArray items;
            auto found = consents->byOrder.find(params.value(QStringLiteral("orderUid")));
            if (found != consents->byOrder.end()) {
                ConsentScript &script = *found;
                // Compared before this read is counted. With acceptAfterReads 2 the first two
                // reads say PENDING and the third has the decision; 0 decides at the first read,
                // and a negative value leaves it pending for good.
                const bool decided
                    = script.acceptAfterReads >= 0 && script.reads >= script.acceptAfterReads;
                ++script.reads;
                // An empty answer still counts as a read, and looks the same as that of an order
                // without a script.
                if (!script.emptyAnswer) {
                    for (const QString &uid : script.orderItemUids) {
                        items << QJsonObject { { QStringLiteral("orderItemUid"), uid },
                            { QStringLiteral("sku"), QStringLiteral("ABO-1") },
                            { QStringLiteral("type"), QStringLiteral("SUBSCRIPTION") },
                            { QStringLiteral("status"),
                                !decided            ? QStringLiteral("PENDING")
                                    : script.reject ? QStringLiteral("REJECT")
                                                    : QStringLiteral("ACCEPT") } };
                    }
                }
            }
            return Reply::json(QJsonObject { { QStringLiteral("items"), items } });
        });
    // One handler for the print routes of orders and receipts. Only exchange notes are checked and
    // kept; any other type is answered with 204 and leaves no trace.
    const auto printNote = [&backend, notes](const Request &request) {
        if (auto refusal = backend.rejectUnlessUser(request))
            return *refusal;
        const QJsonObject body = request.json().toObject();
        if (body.value(QStringLiteral("type")).toString() == u"EXCHANGENOTE") {
            // The backend takes the day only, as year-month-day.
            static const QRegularExpression dateOnly(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
            // A missing date fails as well, and so does one with a time, such as
            // 2027-01-31T00:00:00. A refused note is not added to the list.
            if (!dateOnly.match(body.value(QStringLiteral("exchangenoteValidUntil")).toString())
                     .hasMatch())
                return Reply::error(400, QStringLiteral("ErrInvalidDate"),
                    QStringLiteral("Ugyldig dato for byttelapp"));
            *notes << body;
        }
        return Reply::empty(204);
    };
    backend.route("POST", order + QStringLiteral("/print"),
        [printNote](const Request &request, const PathParams &) { return printNote(request); });
    backend.route("POST", store + QStringLiteral("/receipts/{receiptUid}/print"),
        [printNote](const Request &request, const PathParams &) { return printNote(request); });
    backend.route("GET", store + QStringLiteral("/giftcards/{number}"),
        [&backend, cards](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            DemoCard *card = cards->find(params.value(QStringLiteral("number")));
            const QString kind = request.query.queryItemValue(QStringLiteral("extensionCode"));
            // Without a card system the backend takes its own gift cards and
            // store credit.
            const bool ownSystem = kind.isEmpty() && card && card->kind == u"VEXAGIFTCARD";
            // A card is found only under its own system, and a wrong system gets the same answer
            // as an unknown number. Without an extension code, store credit matches through its
            // empty kind and VEXAGIFTCARD through ownSystem, while the PayEx and Ostrel cards need
            // their codes.
            if (!card || (card->kind != kind && !ownSystem))
                return Reply::error(404, QStringLiteral("ErrGiftcardNotFound"),
                    QStringLiteral("Fant ikke gavekortet"));
            // Reached only once the card is found, so a wrong or missing cvc gives 403 rather than
            // 404. A cvc sent for a card that has none is ignored.
            if (!card->cvc.isEmpty()
                && request.query.queryItemValue(QStringLiteral("cvc")) != card->cvc)
                return Reply::error(403, QStringLiteral("ErrGiftcardInvalidCvc"),
                    QStringLiteral("Feil sikkerhetskode"));
            // Shows the balance as earlier settlements on this backend have left it.
            return recordReply(card->record);
        });
}

} // namespace standin
