// The notification log and the gift cards of the demo tenant. Sent
// notifications join the log (newest first) and can be searched by type,
// store, customer, order, purchase order, creation time and text; numbers a
// test marks unreachable are refused. The gift cards cover every status
// the client labels; a PayEx card needs its security code "123".

#include "demo_notifications.h"

#include "demo_domains.h"
#include "demo_payment_input.h"

#include "wire/parties/extension_schemas.h"
#include "wire/parties/notification_schemas.h"
#include "wire/sales/receipt_schemas.h"

#include <QJsonObject>

#include <algorithm>

namespace standin {

namespace {

// Only the record goes into replies. The store is kept beside it so that matches() can filter on
// it.
struct LoggedNotification {
    wire::NotificationResponseSchema record;
    QString storeUid;
};

// Shared by the send and search handlers. Numbering of sent notifications starts at 100, clear of
// the seeded uids 1 to 5.
struct NotificationLog {
    QList<LoggedNotification> all;
    int next = 100;
};

wire::DateTime at(int year, int month, int day, int hour)
{
    return wire::DateTime::utc(QDate(year, month, day), QTime(hour, 0));
}

// Fills what the seeds have in common. Links to a customer, order or purchase order stay unset
// until the caller adds them to the returned entry.
LoggedNotification logged(const char *uid, wire::MessageTypeENUM type, const QString &recipient,
    const QString &subject, const QString &message, wire::NotificationStateENUM state,
    const wire::DateTime &createdAt, const char *store)
{
    LoggedNotification entry;
    entry.record.notificationUid = QString::fromLatin1(uid);
    entry.record.messageType = type;
    entry.record.recipient = recipient;
    entry.record.subject = subject;
    entry.record.message = message;
    entry.record.state = state;
    entry.record.createdAt = createdAt;
    entry.storeUid = QString::fromLatin1(store);
    return entry;
}

// The entries run newest first, one per day from 14 down to 10 December 2026, so a date bound can
// cut between any two. Customers 1 and 2 have two each, and the purchase order mail has no
// customer. Tests may count on these numbers, so a new seed can change search results.
QList<LoggedNotification> seededNotifications()
{
    using wire::MessageTypeENUM;
    using wire::NotificationStateENUM;
    QList<LoggedNotification> all;
    auto ready = logged("demo-notification-1", MessageTypeENUM::sms, QStringLiteral("+4791234567"),
        {}, QStringLiteral("Hei Kari! Ordren din er klar til henting."),
        NotificationStateENUM::complete, at(2026, 12, 14, 10), kDemoStore);
    ready.record.customerUid = QStringLiteral("demo-customer-1");
    ready.record.orderUid = QStringLiteral("demo-order-1");
    all << ready;
    auto confirmation = logged("demo-notification-2", MessageTypeENUM::email,
        QStringLiteral("kari@example.no"), QStringLiteral("Ordrebekreftelse"),
        QStringLiteral("<p>Takk for <b>bestillingen</b> &amp; velkommen tilbake!</p>"),
        NotificationStateENUM::complete, at(2026, 12, 13, 9), kDemoStore);
    confirmation.record.customerUid = QStringLiteral("demo-customer-1");
    confirmation.record.orderUid = QStringLiteral("demo-order-1");
    all << confirmation;
    auto failed = logged("demo-notification-3", MessageTypeENUM::sms, QStringLiteral("+4798765432"),
        {}, QStringLiteral("Varen du bestilte er kommet."), NotificationStateENUM::failed,
        at(2026, 12, 12, 15), "demo-store-bergen");
    failed.record.errorText = QStringLiteral("Mottakeren svarer ikke");
    failed.record.customerUid = QStringLiteral("demo-customer-2");
    all << failed;
    auto purchase = logged("demo-notification-4", MessageTypeENUM::email,
        QStringLiteral("ordre@leverandor.no"), QStringLiteral("Innkjøpsordre 1001"),
        QStringLiteral("Vedlagt finner dere innkjøpsordre 1001."), NotificationStateENUM::complete,
        at(2026, 12, 11, 8), kDemoStore);
    purchase.record.purchaseOrderUid = QStringLiteral("demo-purchase-order-1");
    all << purchase;
    auto welcome = logged("demo-notification-5", MessageTypeENUM::sms,
        QStringLiteral("+4741234567"), {}, QStringLiteral("Velkommen som kunde!"),
        NotificationStateENUM::complete, at(2026, 12, 10, 12), kDemoStore);
    welcome.record.customerUid = QStringLiteral("demo-customer-2");
    all << welcome;
    return all;
}

// The conditions add up: an entry must pass each one given, and an empty filter lets everything
// through. For the type and uid keys it is presence that counts, so an empty "storeUid" is still
// compared and finds none of the seeded entries.
bool matches(const LoggedNotification &entry, const QJsonObject &filter)
{
    const auto &r = entry.record;
    const auto text
        = [&filter](const char *key) { return filter.value(QLatin1String(key)).toString(); };
    if (filter.contains(u"messageType")
        && wire::messageTypeENUMFromJson(filter.value(u"messageType")) != r.messageType)
        return false;
    if (filter.contains(u"storeUid") && text("storeUid") != entry.storeUid)
        return false;
    if (filter.contains(u"customerUid") && text("customerUid") != r.customerUid)
        return false;
    if (filter.contains(u"orderUid") && text("orderUid") != r.orderUid)
        return false;
    if (filter.contains(u"purchaseOrderUid") && text("purchaseOrderUid") != r.purchaseOrderUid)
        return false;
    const QDateTime created = r.createdAt.toQDateTime();
    // Both bounds are inclusive: a "fromDateTime" of 2026-12-12 15:00 UTC still finds
    // demo-notification-3. A bound that parse() gives no value for is not applied.
    if (const auto from = wire::DateTime::parse(text("fromDateTime"));
        from && created < from->toQDateTime())
        return false;
    if (const auto to = wire::DateTime::parse(text("toDateTime"));
        to && created > to->toQDateTime())
        return false;
    // Looks in recipient and message but not in the subject: "vedlagt" finds demo-notification-4,
    // while "Ordrebekreftelse" finds nothing among the seeds. The message is searched as stored,
    // markup included. Unlike the uid keys, an empty query does not filter.
    const QString query = text("query");
    if (!query.isEmpty() && !r.recipient.contains(query, Qt::CaseInsensitive)
        && !r.message.contains(query, Qt::CaseInsensitive))
        return false;
    return true;
}

// Gift cards --------------------------------------------------------------------

struct DemoGiftcard {
    wire::GiftcardDetailsResponseSchema record;
    // The system a lookup must name in "extensionCode". This default is also what a lookup without
    // a code gets.
    wire::ExtensionCodeENUM system = wire::ExtensionCodeENUM::vexagiftcard;
    QString cvc; // required when set
};

// The balance is in hundredths, so 10000 is 100,00. "active" is derived from the status here, and
// the PUT handler keeps the two in step in the same way.
DemoGiftcard card(const char *number, qint64 balance, wire::GiftcardStatusENUM status,
    std::optional<wire::DateTime> validTo, const char *brand)
{
    // Static, so ids run on across calls: the first card made gets 501, and cards made up for
    // unlisted numbers draw from the same counter.
    static qint64 id = 500;
    DemoGiftcard c;
    c.record.cardId = ++id;
    c.record.cardNumber = QString::fromLatin1(number);
    c.record.balance = balance;
    c.record.status = status;
    c.record.active = status == wire::GiftcardStatusENUM::active;
    c.record.validTo = validTo;
    c.record.brandId = 7;
    c.record.brandName = QString::fromUtf8(brand);
    c.record.issuerName = QStringLiteral("Demo Retail AS");
    return c;
}

// The end times are the last second of the day in Norway, written in UTC: 22:59:59 in winter and
// 21:59:59 in summer time.
QList<DemoGiftcard> seededGiftcards()
{
    using wire::GiftcardStatusENUM;
    QList<DemoGiftcard> all;
    all << card(kDemoGiftcardActive, 150000, GiftcardStatusENUM::active,
        wire::DateTime::utc(QDate(2030, 12, 31), QTime(22, 59, 59)), "Demo Gavekort");
    // Expiry shows only in the past date; status and "active" still say the card is active.
    all << card(kDemoGiftcardExpired, 25000, GiftcardStatusENUM::active,
        wire::DateTime::utc(QDate(2024, 1, 31), QTime(22, 59, 59)), "Demo Gavekort");
    // This card has a date in year 1 and the blocked one below has none, so a client meets both
    // forms.
    all << card(kDemoGiftcardNotActivated, 50000, GiftcardStatusENUM::inactive,
        wire::DateTime::utc(QDate(1, 1, 1)), "Demo Gavekort");
    all << card(
        kDemoGiftcardBlocked, 10000, GiftcardStatusENUM::cleared, std::nullopt, "Demo Gavekort");
    all << card(kDemoGiftcardEmpty, 0, GiftcardStatusENUM::active,
        wire::DateTime::utc(QDate(2030, 6, 30), QTime(21, 59, 59)), "Demo Gavekort");
    DemoGiftcard payex = card(kDemoGiftcardPayEx, 80000, GiftcardStatusENUM::active,
        wire::DateTime::utc(QDate(2029, 3, 31), QTime(21, 59, 59)), "PayEx Gavekort");
    payex.system = wire::ExtensionCodeENUM::payexGiftcard;
    // "cvcRequired" tells the client to ask for a code, while cvc is what the GET handler compares
    // with, so the two must be set together.
    payex.cvc = QStringLiteral("123");
    payex.record.cvcRequired = true;
    all << payex;
    DemoGiftcard ostrel = card(kDemoGiftcardOstrel, 42000, GiftcardStatusENUM::active,
        wire::DateTime::utc(QDate(2028, 8, 31), QTime(21, 59, 59)), "Ostrel Senter");
    ostrel.system = wire::ExtensionCodeENUM::ostrel;
    // Shown data only: find() compares cardNumber, so this older number does not lead to the card.
    ostrel.record.legacyCardNumber = QStringLiteral("OS-778899");
    all << ostrel;
    return all;
}

} // namespace

// Each call seeds its own log and card list, which live on in the handlers that share them. Only
// the script is returned, so a test reaches the log and the cards through requests.
std::shared_ptr<NotificationScript> registerNotificationDemo(Backend &backend)
{
    auto script = std::make_shared<NotificationScript>();
    auto log = std::make_shared<NotificationLog>();
    log->all = seededNotifications();
    const QString root = backend.baseUrl().path();

    backend.route("POST", root + QStringLiteral("/tenants/{tenant}/stores/{store}/notifications"),
        [&backend, script, log](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const QJsonObject body = request.json().toObject();
            const QString recipient = body.value(u"recipient").toString();
            // Both refusals come before anything is stored, so a refused send uses up no number
            // and appears in neither the log nor script->sent.
            if (recipient.isEmpty())
                return Reply::error(
                    400, QStringLiteral("ErrBadRequest"), QStringLiteral("recipient is required"));
            if (script->unreachable.contains(recipient))
                return Reply::error(422, QStringLiteral("ErrNotificationRecipient"),
                    QStringLiteral("Mottakeren kan ikke nås"));
            LoggedNotification entry;
            auto &r = entry.record;
            // The first notification sent becomes demo-notification-100, the next 101.
            r.notificationUid = QStringLiteral("demo-notification-%1").arg(log->next++);
            r.messageType = wire::messageTypeENUMFromJson(body.value(u"messageType"));
            r.recipient = recipient;
            r.message = body.value(u"message").toString();
            r.subject = body.value(u"subject").toString();
            r.customerUid = body.value(u"customerUid").toString();
            r.orderUid = body.value(u"orderUid").toString();
            r.purchaseOrderUid = body.value(u"purchaseOrderUid").toString();
            r.receivementUid = body.value(u"receivementUid").toString();
            r.state = wire::NotificationStateENUM::complete;
            r.createdAt = wire::DateTime::fromQDateTime(QDateTime::currentDateTimeUtc());
            // The store comes from the path, not from the body. It must be set before the prepend,
            // which copies the entry.
            entry.storeUid = params.value(QStringLiteral("store"));
            log->all.prepend(entry);
            script->sent << body;
            return recordReply(r);
        });

    backend.route("POST", root + QStringLiteral("/tenants/{tenant}/notifications/search"),
        [&backend, log](const Request &request, const PathParams &) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const QJsonObject filter = request.json().toObject();
            QList<wire::NotificationResponseSchema> found;
            for (const LoggedNotification &entry : log->all) {
                if (matches(entry, filter))
                    found << entry.record;
            }
            // Filtering and sorting cover the whole log before pageOf() takes its page. The sort
            // is stable, so entries with equal times keep the log's order, where a later send
            // stands first.
            std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
                return a.createdAt.toQDateTime() > b.createdAt.toQDateTime();
            });
            return recordReply(pageOf<wire::NotificationListResponse>(found, request, 20));
        });

    auto cards = std::make_shared<QList<DemoGiftcard>>(seededGiftcards());
    const QString cardPath
        = root + QStringLiteral("/tenants/{tenant}/stores/{store}/giftcards/{number}");
    // Returns a pointer into the shared list, so what PUT writes through it shows in later
    // lookups. The list must not grow or shrink while such a pointer is in use; the handlers here
    // only change cards in place.
    const auto find = [cards](const QString &number) -> DemoGiftcard * {
        for (DemoGiftcard &c : *cards) {
            if (c.record.cardNumber == number)
                return &c;
        }
        return nullptr;
    };
    const auto notFound = [] {
        return Reply::error(
            404, QStringLiteral("ErrGiftcardNotFound"), QStringLiteral("Fant ikke gavekortet"));
    };
    backend.route("GET", cardPath,
        [&backend, find, notFound](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            DemoGiftcard *c = find(params.value(QStringLiteral("number")));
            const QString code = request.query.queryItemValue(QStringLiteral("extensionCode"));
            // No system named: the brand's own gift card.
            const auto system = code.isEmpty() ? wire::ExtensionCodeENUM::vexagiftcard
                                               : wire::extensionCodeENUMFromJson(QJsonValue(code));
            // Unlisted numbers are settled here, before the system and code checks, so
            // "extensionCode" and "cvc" have no effect on them.
            if (!c) {
                // Only the numbers of kDemoGiftcardUnknown's series are
                // refused; any other number is an active card of 100,00,
                // but for the payment demo's cards, which its route answers.
                const QString number = params.value(QStringLiteral("number"));
                if (isPaymentInputDemoCard(number)) {
                    Reply declined;
                    declined.status = 0;
                    return declined;
                }
                // A prefix test, so longer numbers that begin with the unknown card's number are
                // refused too.
                if (number.startsWith(QLatin1String(kDemoGiftcardUnknown)))
                    return notFound();
                // Made for this reply only and not added to the list, so a PUT to the same number
                // answers 404. card() takes a char pointer, hence the empty number that is
                // replaced right after.
                DemoGiftcard any = card(
                    "", 10000, wire::GiftcardStatusENUM::active, std::nullopt, "Demo Gavekort");
                any.record.cardNumber = number;
                return recordReply(any.record);
            }
            // A card asked for under the wrong system looks as if it did not exist. The PayEx card
            // without an "extensionCode" gets this 404 even when the code "123" is right, as the
            // system is checked first.
            if (c->system != system)
                return notFound();
            // A missing "cvc" reads as empty text and so gets the same 403 as a wrong one. Cards
            // with no code of their own skip the check.
            if (!c->cvc.isEmpty() && request.query.queryItemValue(QStringLiteral("cvc")) != c->cvc)
                return Reply::error(403, QStringLiteral("ErrGiftcardInvalidCvc"),
                    QStringLiteral("Feil sikkerhetskode"));
            return recordReply(c->record);
        });
    backend.route("PUT", cardPath,
        [&backend, find, notFound](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            DemoGiftcard *c = find(params.value(QStringLiteral("number")));
            if (!c)
                return notFound();
            // Only the keys present in the body change the card; the others keep their values. The
            // card is found by number alone, whatever its system.
            const QJsonObject body = request.json().toObject();
            // Stored as parse() returns it, so a text it gives no value for removes the end date.
            if (body.contains(u"validTo"))
                c->record.validTo = wire::DateTime::parse(body.value(u"validTo").toString());
            if (body.contains(u"note"))
                c->record.note = body.value(u"note").toString();
            // Status follows the flag, so the earlier status is lost: the blocked card, seeded as
            // cleared, becomes active on true and inactive on false. A value that is not a JSON
            // boolean counts as false.
            if (body.contains(u"active")) {
                const bool active = body.value(u"active").toBool();
                c->record.active = active;
                c->record.status = active ? wire::GiftcardStatusENUM::active
                                          : wire::GiftcardStatusENUM::inactive;
            }
            return recordReply(c->record);
        });
    return script;
}

} // namespace standin
