// The demo tenant's customer register: private customers and companies of
// a Norwegian store, the companies' contact persons and everyone's
// addresses. Customers are created, read, changed, deleted and searched by
// name, phone, e-mail or customer card ("CUST#" and the customer number).

#include "demo_customer_extras.h"
#include "demo_domains.h"

#include "wire/parties/customer_contact_schemas.h"
#include "wire/parties/customer_schemas.h"
#include "wire/parties/customer_search_schemas.h"
#include "wire/sales/consent_reason_schemas.h"
#include "wire/sales/order_schemas.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <memory>

namespace standin {

namespace {

// The state behind the customer routes. The handlers share one Register through a shared_ptr, so a
// change made by one route shows in the next read by another. Groups start empty, as the fixture
// loader fills in customers only.
struct Register {
    QList<wire::CustomerResponseSchema> customers;
    QList<wire::CustomerGroupResponseSchema> groups;
    int nextGroup = 1;
    // Contacts whose Two invoice sign-up confirms after this many more reads.
    QHash<QString, int> pendingActivations;
    // The number gives a created customer both its uid and its card number: the first is
    // "demo-customer-20001" with loyaltyId "20001".
    int nextCustomer = 20001;
    // Fixture contacts and addresses draw on these counters too, so those created later carry on
    // after the seeded ones and do not repeat a uid.
    int nextContact = 1;
    int nextAddress = 1;

    // Returns a pointer into the list, or null for an unknown uid. The pointer holds until
    // customers is next appended to, removed from or replaced, so handlers look the customer up
    // again for each request.
    wire::CustomerResponseSchema *find(const QString &uid)
    {
        for (auto &c : customers) {
            if (c.customerUid == uid)
                return &c;
        }
        return nullptr;
    }
};

wire::DateTime now()
{
    return wire::DateTime::fromQDateTime(QDateTime::currentDateTimeUtc());
}

// Trimming drops the joining space when one name is missing: "Kari" and "" give "Kari", and two
// empty names give an empty string.
QString personName(const QString &first, const QString &last)
{
    return QStringList { first, last }.join(u' ').trimmed();
}

// Any type other than person shows the company name, even when first and last names are filled in.
// Has to run after the names and the type are set.
void refreshDisplayName(wire::CustomerResponseSchema &c)
{
    c.displayName = c.customerType == wire::CustomerTypeENUM::person
        ? personName(c.firstname, c.lastname)
        : c.companyName;
}

// Any string replaces the current value, the empty one included, which is how a field is cleared.
// A missing key, null or a number leaves the field as it was.
QString textOf(const QJsonObject &body, QStringView key, const QString &current)
{
    const QJsonValue value = body.value(key);
    return value.isString() ? value.toString() : current;
}

// The keys a create or update body carries; the others stay as they are.
void applyCustomerBody(wire::CustomerResponseSchema &c, const QJsonObject &body)
{
    c.address = textOf(body, u"address", c.address);
    c.city = textOf(body, u"city", c.city);
    c.companyName = textOf(body, u"companyName", c.companyName);
    c.countryCode = textOf(body, u"countryCode", c.countryCode);
    c.email = textOf(body, u"email", c.email);
    c.externalId = textOf(body, u"externalId", c.externalId);
    c.firstname = textOf(body, u"firstname", c.firstname);
    c.lastname = textOf(body, u"lastname", c.lastname);
    c.mobile = textOf(body, u"mobile", c.mobile);
    c.postalCode = textOf(body, u"postalCode", c.postalCode);
    c.vatNumber = textOf(body, u"vatNumber", c.vatNumber);
    c.pricelistUid = textOf(body, u"pricelistUid", c.pricelistUid);
    c.origin = textOf(body, u"origin", c.origin);
    c.loyaltyId = textOf(body, u"loyaltyId", c.loyaltyId);
    c.internalNote = textOf(body, u"internalNote", c.internalNote);
    c.customerParentUid = textOf(body, u"customerParentUid", c.customerParentUid);
    // The same rule as textOf, written out because ledgerNumber is optional: without a string in
    // the body it stays unset and does not become an empty number.
    if (body.value(u"ledgerNumber").isString())
        c.ledgerNumber = body.value(u"ledgerNumber").toString();
    if (body.contains(u"customerType"))
        c.customerType = wire::customerTypeENUMFromJson(body.value(u"customerType"));
    // A "credit" without a limit leaves the stored limit as it is.
    if (body.value(u"credit").toObject().contains(u"limit"))
        c.credit.limit = qint64(body.value(u"credit").toObject().value(u"limit").toDouble());
    // A present value that is no number, null included, reads as 0. refuseCreditTermsChange
    // converts limit and terms in the same way, so what it compares is what would be stored here.
    if (body.contains(u"paymentTerms"))
        c.paymentTerms = qint64(body.value(u"paymentTerms").toDouble());
    if (body.contains(u"ehfEnabled"))
        c.ehfEnabled = body.value(u"ehfEnabled").toBool();
    // The array replaces the whole membership: an empty one takes the customer out of its groups,
    // while a missing key or another kind of value changes nothing.
    if (body.value(u"customerGroupUids").isArray()) {
        c.customerGroupUids.clear();
        for (const auto &v : body.value(u"customerGroupUids").toArray())
            c.customerGroupUids.append(v.toString());
    }
    // Last, because it reads the names and type set above. The display name is derived, so a
    // "displayName" in the body has no effect. The time stamp moves even when no field changed.
    refreshDisplayName(c);
    c.lastModifiedAt = now();
}

// Sets the contact's own time stamp and leaves its uid, role and extensions alone. The customer's
// lastModifiedAt is left to the caller.
void applyContactBody(wire::CustomerContactResponseSchema &contact, const QJsonObject &body)
{
    contact.firstname = textOf(body, u"firstname", contact.firstname);
    contact.lastname = textOf(body, u"lastname", contact.lastname);
    contact.email = textOf(body, u"email", contact.email);
    contact.mobile = textOf(body, u"mobile", contact.mobile);
    contact.displayName = personName(contact.firstname, contact.lastname);
    contact.lastModifiedAt = now();
}

// The type changes only when the body names one, so an edit of the street alone keeps a delivery
// address a delivery address. The number is read from "phone", not from "mobile" as for customers
// and contacts.
void applyAddressBody(wire::CustomerAddressResponseSchema &address, const QJsonObject &body)
{
    address.address = textOf(body, u"address", address.address);
    address.city = textOf(body, u"city", address.city);
    address.companyName = textOf(body, u"companyName", address.companyName);
    address.firstname = textOf(body, u"firstname", address.firstname);
    address.lastname = textOf(body, u"lastname", address.lastname);
    address.countryCode = textOf(body, u"countryCode", address.countryCode);
    address.email = textOf(body, u"email", address.email);
    address.phone = textOf(body, u"phone", address.phone);
    address.postalCode = textOf(body, u"postalCode", address.postalCode);
    if (body.contains(u"type"))
        address.type = wire::customerAddressTypeENUMFromJson(body.value(u"type"));
    // A company name wins over the person's name here. Customers go by their type instead, as an
    // address has no person or company type to go by.
    address.displayName = address.companyName.isEmpty()
        ? personName(address.firstname, address.lastname)
        : address.companyName;
}

// Builds the register from the fixture through the same functions the routes use, so seeded and
// created records follow the same rules. Data that does not parse as a JSON object gives an empty
// register.
std::shared_ptr<Register> loadRegister()
{
    auto r = std::make_shared<Register>();
    const QJsonObject data
        = QJsonDocument::fromJson(Backend::fixture(QStringLiteral("demo_customers"))).object();
    // One fixed moment for the seeded records, so they look the same on every run.
    const wire::DateTime created = wire::DateTime::utc(QDate(2024, 2, 1), QTime(9, 30));
    for (const auto &v : data.value(u"customers").toArray()) {
        const QJsonObject o = v.toObject();
        wire::CustomerResponseSchema c;
        c.customerUid = o.value(u"customerUid").toString();
        c.createdAt = created;
        applyCustomerBody(c, o);
        // After applyCustomerBody, which stamps the current time; set before it, the fixed date
        // would be lost.
        c.lastModifiedAt = created;
        // Also after the body, so seeded customers get this origin whatever the fixture says. The
        // create route sets it before the body, and there a request can name its own.
        c.origin = QStringLiteral("POS");
        for (const auto &contactValue : o.value(u"contacts").toArray()) {
            wire::CustomerContactResponseSchema contact;
            contact.customerContactUid = QStringLiteral("demo-contact-%1").arg(r->nextContact++);
            contact.createdAt = created;
            contact.role = wire::CustomerContactRoleENUM::purchaser;
            applyContactBody(contact, contactValue.toObject());
            // Put back to the fixed date for the same reason as the customer's: applyContactBody
            // has just stamped the current time.
            contact.lastModifiedAt = created;
            c.contacts.append(contact);
        }
        // Each seeded customer gets one address, read from the customer's own JSON object, whose
        // street, city and name keys are the same.
        wire::CustomerAddressResponseSchema delivery;
        delivery.customerAddressUid = QStringLiteral("demo-address-%1").arg(r->nextAddress++);
        applyAddressBody(delivery, o);
        // The customer object carries its number as "mobile", a key applyAddressBody does not
        // read, so the number is copied over from the finished customer.
        delivery.phone = c.mobile;
        delivery.type = wire::CustomerAddressTypeENUM::deliveryAddress;
        c.addresses.append(delivery);
        r->customers.append(c);
    }
    return r;
}

// Credit limit and payment terms are the tenant administrator's: any other
// user's request that sets or changes them is refused, one that repeats the
// stored values passes.
std::optional<Reply> refuseCreditTermsChange(const Backend &backend, const Request &request,
    const QJsonObject &body, const wire::CustomerResponseSchema *stored)
{
    if (backend.tenantRoleOf(request) == QLatin1StringView("ADMIN"))
        return std::nullopt;
    // A missing "credit" gives an empty object and counts as no change. On a create nothing is
    // stored and both values compare with 0, so an explicit limit of 0 passes and 50000 is
    // refused. On an update with 50000 stored, 50000 passes and 60000 gets a 403. Callers must ask
    // before they apply the body, or the comparison would be with the new values.
    const QJsonObject credit = body.value(u"credit").toObject();
    const qint64 storedLimit = stored ? stored->credit.limit : 0;
    const qint64 storedTerms = stored ? stored->paymentTerms : 0;
    const bool limitChanged
        = credit.contains(u"limit") && qint64(credit.value(u"limit").toDouble()) != storedLimit;
    const bool termsChanged = body.contains(u"paymentTerms")
        && qint64(body.value(u"paymentTerms").toDouble()) != storedTerms;
    if (!limitChanged && !termsChanged)
        return std::nullopt;
    return Reply::error(403, QStringLiteral("ErrForbidden"),
        QStringLiteral("Only a tenant administrator may change credit limit or payment terms"));
}

Reply customerNotFound()
{
    return Reply::error(
        404, QStringLiteral("ErrCustomerNotFound"), QStringLiteral("Customer not found"));
}

// Also a 404, but with its own code, so a client can tell a missing contact from a missing
// customer.
Reply contactNotFound()
{
    return Reply::error(404, QStringLiteral("ErrCustomerContactNotFound"),
        QStringLiteral("Customer contact not found"));
}

Reply addressNotFound()
{
    return Reply::error(404, QStringLiteral("ErrCustomerAddressNotFound"),
        QStringLiteral("Customer address not found"));
}

// Drops spaces, plus signs and other punctuation: "+47 912 34 501" becomes "4791234501".
QString digitsOf(const QString &text)
{
    QString digits;
    for (const QChar ch : text) {
        if (ch.isDigit())
            digits += ch;
    }
    return digits;
}

// An exact match is a customer card ("CUST#" and the customer number), the
// customer number, uid, mobile or e-mail itself. Otherwise every word of the
// query must be found in the names, the e-mail or (as digits) the phone.
bool matches(const wire::CustomerResponseSchema &c, const QString &query, bool exact)
{
    const QString q = query.trimmed();
    if (exact) {
        // The card prefix is compared without regard to case, so "cust#10001" finds loyaltyId
        // 10001. The mobile number must be spelled as stored: the looser match on digits belongs
        // to the other branch.
        return q.compare(QStringLiteral("CUST#") + c.loyaltyId, Qt::CaseInsensitive) == 0
            || q == c.loyaltyId || q == c.customerUid || q == c.mobile
            || q.compare(c.email, Qt::CaseInsensitive) == 0
            || (!c.vatNumber.isEmpty() && q == c.vatNumber);
    }
    const QString mobileDigits = digitsOf(c.mobile);
    const QStringList words = q.split(u' ', Qt::SkipEmptyParts);
    // Every word has to match, but each may match in a different field: "kari 912" needs the name
    // in one and the digits in another. A query without words matches every customer.
    return std::all_of(words.cbegin(), words.cend(), [&](const QString &word) {
        const QString digits = digitsOf(word);
        // A word counts as a number when it has at least three digits and nothing else but a
        // leading plus: "+47912" has 5 digits in 6 characters and qualifies. It is then looked for
        // in the mobile and card number only, not in the names. "12" is too short and "A123" has a
        // letter, so both are searched as text.
        if (digits.size() >= 3 && digits.size() == word.size() - (word.startsWith(u'+') ? 1 : 0))
            return mobileDigits.contains(digits) || c.loyaltyId.contains(digits);
        return c.displayName.contains(word, Qt::CaseInsensitive)
            || c.firstname.contains(word, Qt::CaseInsensitive)
            || c.lastname.contains(word, Qt::CaseInsensitive)
            || c.companyName.contains(word, Qt::CaseInsensitive)
            || c.email.contains(word, Qt::CaseInsensitive);
    });
}

// The handlers capture the register by shared_ptr and so keep it alive for as long as their routes
// exist. Each starts with the user check, before it reads or changes anything.
void registerCustomers(Backend &backend, const std::shared_ptr<Register> &r, const QString &root)
{
    const QString customers = root + QStringLiteral("/tenants/{tenant}/customers");
    const QString customer = customers + QStringLiteral("/{customer}");

    backend.route("POST", customers, [&backend, r](const Request &request, const PathParams &) {
        if (auto refusal = backend.rejectUnlessUser(request))
            return *refusal;
        const QJsonObject body = request.json().toObject();
        // Checked before a number is drawn, as is the type below, so a refused request uses up no
        // customer number and stores nothing.
        if (auto refusal = refuseCreditTermsChange(backend, request, body, nullptr))
            return *refusal;
        wire::CustomerResponseSchema c;
        // Parsed ahead of the rest because the type decides how the display name is formed: a
        // missing or unknown one is answered with 400 and does not reach the register.
        c.customerType = wire::customerTypeENUMFromJson(body.value(u"customerType"));
        if (c.customerType == wire::CustomerTypeENUM::swaggerGeneratedUnknown)
            return Reply::error(
                400, QStringLiteral("ErrBadRequest"), QStringLiteral("customerType is required"));
        const int number = r->nextCustomer++;
        // Uid, card number and origin are defaults set before the body is applied. The body can
        // replace loyaltyId and origin, but not the uid, which applyCustomerBody does not touch.
        c.customerUid = QStringLiteral("demo-customer-%1").arg(number);
        c.loyaltyId = QString::number(number);
        c.createdAt = now();
        c.origin = QStringLiteral("POS");
        applyCustomerBody(c, body);
        r->customers.append(c);
        return recordReply(c);
    });

    backend.route("GET", customer, [&backend, r](const Request &request, const PathParams &params) {
        if (auto refusal = backend.rejectUnlessUser(request))
            return *refusal;
        const auto *c = r->find(params.value(QStringLiteral("customer")));
        return c ? recordReply(*c) : customerNotFound();
    });

    backend.route("PUT", customer, [&backend, r](const Request &request, const PathParams &params) {
        if (auto refusal = backend.rejectUnlessUser(request))
            return *refusal;
        auto *c = r->find(params.value(QStringLiteral("customer")));
        if (!c)
            return customerNotFound();
        const QJsonObject body = request.json().toObject();
        // Needs the customer as stored, so it stands between the lookup and the change. A user who
        // is no administrator can send back the whole record with its old limit and terms and
        // still edit the other fields.
        if (auto refusal = refuseCreditTermsChange(backend, request, body, c))
            return *refusal;
        applyCustomerBody(*c, body);
        return recordReply(*c);
    });

    // A consent given or withdrawn: the customer's answer for that consent
    // type becomes it; every change is kept in the order received.
    backend.route("POST", customer + QStringLiteral("/consents/{consent}"),
        [&backend, r](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            // A customer outside the register gets its answer all the same.
            auto *c = r->find(params.value(QStringLiteral("customer")));
            const QJsonObject body = request.json().toObject();
            wire::CustomerConsentStatusSchema status;
            status.consentUid = params.value(QStringLiteral("consent"));
            status.name = demoConsentName(status.consentUid);
            status.status = body.value(u"status").toBool();
            status.source = body.value(u"source").toString();
            status.createdAt = now();
            if (c) {
                // Removing the old answer first keeps at most one per consent type, with the
                // latest at the end of the list. The name comes from demoConsentName, not from the
                // request.
                c->consents.removeIf(
                    [&status](const auto &each) { return each.consentUid == status.consentUid; });
                c->consents.append(status);
            }
            return recordReply(status);
        });

    backend.route(
        "DELETE", customer, [&backend, r](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            // Deleting a customer is the tenant administrator's.
            if (backend.tenantRoleOf(request) != QLatin1StringView("ADMIN"))
                return Reply::error(403, QStringLiteral("ErrForbidden"),
                    QStringLiteral("Only a tenant administrator may delete customers"));
            const QString uid = params.value(QStringLiteral("customer"));
            // The count tells whether the uid existed, so deleting the same customer twice gives
            // 204 and then 404. Contacts and addresses are part of the record and go with it;
            // group membership does too, as it is kept on the customer.
            const auto removed = r->customers.removeIf(
                [&uid](const wire::CustomerResponseSchema &c) { return c.customerUid == uid; });
            return removed > 0 ? Reply::empty(204) : customerNotFound();
        });

    // After the customer routes: this literal segment wins over an id.
    backend.route("POST", customers + QStringLiteral("/search"),
        [&backend, r](const Request &request, const PathParams &) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const QJsonObject body = request.json().toObject();
            const QString query = body.value(u"query").toString();
            const bool exact = body.value(u"exactMatch").toBool();
            // Types are compared by their wire names, and an empty list lets every type through.
            // The type and parent filters also apply to an exact search.
            QStringList types;
            for (const auto &v : body.value(u"customerTypes").toArray())
                types.append(v.toString());
            const QString parent = body.value(u"customerParentUid").toString();
            QList<wire::CustomerResponseSchema> found;
            for (const auto &c : r->customers) {
                if (!types.isEmpty()
                    && !types.contains(wire::wireString(c.customerType).value_or(QString())))
                    continue;
                if (!parent.isEmpty() && c.customerParentUid != parent)
                    continue;
                // An ordinary search without text skips matching and lists everyone the filters
                // let through. An exact one is matched even with an empty query.
                if ((exact || !query.trimmed().isEmpty()) && !matches(c, query, exact))
                    continue;
                found.append(c);
            }
            // Sorts copies, so the register keeps its own order. Being stable, it leaves customers
            // with equal display names in register order, and a later page does not shuffle them.
            std::stable_sort(found.begin(), found.end(),
                [](const wire::CustomerResponseSchema &a, const wire::CustomerResponseSchema &b) {
                    return a.displayName.localeAwareCompare(b.displayName) < 0;
                });
            return recordReply(pageOf<wire::CustomerListResponse>(found, request, 20));
        });
}

// Contacts live inside their customer, so each route finds the customer first and answers 404 for
// it before it looks at the contact.
void registerContacts(Backend &backend, const std::shared_ptr<Register> &r, const QString &root)
{
    const QString contacts
        = root + QStringLiteral("/tenants/{tenant}/customers/{customer}/contacts");
    const QString contact = contacts + QStringLiteral("/{contact}");
    // Hands back a pointer into the customer's own list, valid until that list changes, or null
    // when this customer has no such contact. A contact of another customer is therefore not
    // found.
    const auto findContact = [](wire::CustomerResponseSchema &c,
                                 const QString &uid) -> wire::CustomerContactResponseSchema * {
        for (auto &contact : c.contacts) {
            if (contact.customerContactUid == uid)
                return &contact;
        }
        return nullptr;
    };

    backend.route("GET", contacts, [&backend, r](const Request &request, const PathParams &params) {
        if (auto refusal = backend.rejectUnlessUser(request))
            return *refusal;
        const auto *c = r->find(params.value(QStringLiteral("customer")));
        if (!c)
            return customerNotFound();
        // Passes the number of contacts where the other lists pass 20, and at least 1, so a
        // customer without contacts does not pass 0.
        return recordReply(pageOf<wire::CustomerContactListResponse>(
            c->contacts, request, std::max<int>(1, int(c->contacts.size()))));
    });

    backend.route(
        "POST", contacts, [&backend, r](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            auto *c = r->find(params.value(QStringLiteral("customer")));
            if (!c)
                return customerNotFound();
            wire::CustomerContactResponseSchema created;
            created.customerContactUid = QStringLiteral("demo-contact-%1").arg(r->nextContact++);
            created.createdAt = now();
            // A contact added here starts without a role, while the seeded ones are purchasers.
            // The body cannot change it, as applyContactBody does not read a role.
            created.role = wire::CustomerContactRoleENUM::none;
            applyContactBody(created, request.json().toObject());
            c->contacts.append(created);
            // Adding a contact also counts as a change of the customer. Taken from createdAt, so
            // the two stamps are identical.
            c->lastModifiedAt = created.createdAt;
            return recordReply(created);
        });

    backend.route("GET", contact,
        [&backend, r, findContact](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            auto *c = r->find(params.value(QStringLiteral("customer")));
            if (!c)
                return customerNotFound();
            auto *found = findContact(*c, params.value(QStringLiteral("contact")));
            if (!found)
                return contactNotFound();
            // Each read of this one contact counts a pending sign-up down; listing the contacts
            // does not. With 1 pending, this read brings it to 0 and the reply already carries the
            // extension. With 3, two reads come back without it and the third has it. Erasing the
            // entry ends the count, so later reads do not add the extension again.
            auto pending = r->pendingActivations.find(found->customerContactUid);
            if (pending != r->pendingActivations.end() && --pending.value() <= 0) {
                r->pendingActivations.erase(pending);
                wire::CustomerContactExtensionResponseSchema two;
                two.extensionCode = wire::CustomerExtensionCodeENUM::twoInvoice;
                found->extensions.append(two);
            }
            return recordReply(*found);
        });

    backend.route("PUT", contact,
        [&backend, r, findContact](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            auto *c = r->find(params.value(QStringLiteral("customer")));
            if (!c)
                return customerNotFound();
            auto *found = findContact(*c, params.value(QStringLiteral("contact")));
            if (!found)
                return contactNotFound();
            // Changes the contact's own fields and stamp; a pending sign-up goes on counting, as
            // it is kept by uid outside the contact.
            applyContactBody(*found, request.json().toObject());
            return recordReply(*found);
        });

    // The Two invoice sign-up of a contact: the extension shows on the
    // contact after as many reads as the backend's "contactActivationReads"
    // property says (1 when unset), as if the contact confirmed meanwhile.
    backend.route("POST", contact + QStringLiteral("/extensions/TWO_INVOICE"),
        [&backend, r, findContact](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            auto *c = r->find(params.value(QStringLiteral("customer")));
            if (!c)
                return customerNotFound();
            auto *found = findContact(*c, params.value(QStringLiteral("contact")));
            if (!found)
                return contactNotFound();
            // Read at sign-up, so changing the property later does not affect a count already
            // running. A value of 0 or less, like 1, confirms on the first read. Signing up again
            // while a count is pending starts it over, as insert replaces the entry.
            const QVariant reads = backend.property("contactActivationReads");
            r->pendingActivations.insert(
                found->customerContactUid, reads.isValid() ? reads.toInt() : 1);
            return recordReply(*found);
        });

    backend.route(
        "DELETE", contact, [&backend, r](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            auto *c = r->find(params.value(QStringLiteral("customer")));
            if (!c)
                return customerNotFound();
            const QString uid = params.value(QStringLiteral("contact"));
            // Removes from this customer's list only, so a contact uid under the wrong customer
            // gives 404 and the contact stays where it is.
            const auto removed = c->contacts.removeIf(
                [&uid](const auto &contact) { return contact.customerContactUid == uid; });
            return removed > 0 ? Reply::empty(204) : contactNotFound();
        });
}

// Addresses are found through their customer, as contacts are. There is no route to read them
// alone: they come with the customer record. Changing them leaves the customer's lastModifiedAt as
// it was.
void registerAddresses(Backend &backend, const std::shared_ptr<Register> &r, const QString &root)
{
    const QString addresses
        = root + QStringLiteral("/tenants/{tenant}/customers/{customer}/addresses");
    const QString address = addresses + QStringLiteral("/{address}");

    backend.route(
        "POST", addresses, [&backend, r](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            auto *c = r->find(params.value(QStringLiteral("customer")));
            if (!c)
                return customerNotFound();
            wire::CustomerAddressResponseSchema created;
            // The uid comes from the counter the fixture's delivery addresses used, and
            // applyAddressBody does not touch it, so a body cannot choose its own.
            created.customerAddressUid = QStringLiteral("demo-address-%1").arg(r->nextAddress++);
            applyAddressBody(created, request.json().toObject());
            c->addresses.append(created);
            return recordReply(created);
        });

    backend.route("PUT", address, [&backend, r](const Request &request, const PathParams &params) {
        if (auto refusal = backend.rejectUnlessUser(request))
            return *refusal;
        auto *c = r->find(params.value(QStringLiteral("customer")));
        if (!c)
            return customerNotFound();
        // The loop variable is a reference, so the edit lands in the register itself and the reply
        // shows the stored address.
        for (auto &a : c->addresses) {
            if (a.customerAddressUid == params.value(QStringLiteral("address"))) {
                applyAddressBody(a, request.json().toObject());
                return recordReply(a);
            }
        }
        return addressNotFound();
    });

    backend.route(
        "DELETE", address, [&backend, r](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            auto *c = r->find(params.value(QStringLiteral("customer")));
            if (!c)
                return customerNotFound();
            const QString uid = params.value(QStringLiteral("address"));
            // The count separates a removed address (204) from one this customer does not have
            // (404).
            const auto removed = c->addresses.removeIf(
                [&uid](const auto &a) { return a.customerAddressUid == uid; });
            return removed > 0 ? Reply::empty(204) : addressNotFound();
        });
}

// A group outside the demo's list answers as the operation table's sample
// did: a record with its uid.
Reply bareGroup(const QString &uid)
{
    wire::CustomerGroupResponseSchema g;
    g.customerGroupUid = uid;
    return recordReply(g);
}

// Customer groups: a group's members are the customers whose
// customerGroupUids hold it, so both stay in step.
void registerCustomerGroups(
    Backend &backend, const std::shared_ptr<Register> &r, const QString &root)
{
    const QString groups = root + QStringLiteral("/tenants/{tenant}/customer-groups");
    const QString group = groups + QStringLiteral("/{group}");
    // Captures the shared register by value, so handlers that copy this lambda keep the register
    // alive without naming it. The pointer returned holds until the group list changes.
    const auto findGroup = [r](const QString &uid) -> wire::CustomerGroupResponseSchema * {
        for (auto &g : r->groups) {
            if (g.customerGroupUid == uid)
                return &g;
        }
        return nullptr;
    };

    backend.route("GET", groups, [&backend, r](const Request &request, const PathParams &) {
        if (auto refusal = backend.rejectUnlessUser(request))
            return *refusal;
        // Sorts a copy; the register keeps the groups in the order they were created.
        QList<wire::CustomerGroupResponseSchema> sorted = r->groups;
        // Anything but exactly "DESC", a missing parameter included, sorts ascending.
        const bool desc = request.query.queryItemValue(QStringLiteral("sortDirection")) == u"DESC";
        std::stable_sort(sorted.begin(), sorted.end(), [desc](const auto &a, const auto &b) {
            const int order = a.name.localeAwareCompare(b.name);
            // Both directions use a strict comparison. Negating the ascending test would call two
            // equal names less than each other, which std::stable_sort does not allow.
            return desc ? order > 0 : order < 0;
        });
        return recordReply(pageOf<wire::CustomerGroupListResponse>(sorted, request, 20));
    });

    backend.route("POST", groups, [&backend, r](const Request &request, const PathParams &) {
        if (auto refusal = backend.rejectUnlessUser(request))
            return *refusal;
        wire::CustomerGroupResponseSchema created;
        // The first group is "demo-group-1". A body without a name gives a group with an empty
        // one, and the same name may be used twice.
        created.customerGroupUid = QStringLiteral("demo-group-%1").arg(r->nextGroup++);
        created.name = request.json().toObject().value(u"name").toString();
        created.createdAt = now();
        created.lastModifiedAt = created.createdAt;
        r->groups.append(created);
        return recordReply(created);
    });

    backend.route(
        "GET", group, [&backend, findGroup](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const auto *g = findGroup(params.value(QStringLiteral("group")));
            return g ? recordReply(*g) : bareGroup(params.value(QStringLiteral("group")));
        });

    backend.route(
        "PUT", group, [&backend, findGroup](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            auto *g = findGroup(params.value(QStringLiteral("group")));
            // An unknown group is answered but not stored, so the name sent for it is not kept and
            // the group list does not grow.
            if (!g)
                return bareGroup(params.value(QStringLiteral("group")));
            g->name = textOf(request.json().toObject(), u"name", g->name);
            g->lastModifiedAt = now();
            return recordReply(*g);
        });

    backend.route("DELETE", group, [&backend, r](const Request &request, const PathParams &params) {
        if (auto refusal = backend.rejectUnlessUser(request))
            return *refusal;
        const QString uid = params.value(QStringLiteral("group"));
        // Membership is stored on the customers, so the uid must be taken off them as well;
        // otherwise the member list of a deleted group would still return them. The answer is 204
        // whether or not the group existed.
        r->groups.removeIf([&uid](const auto &g) { return g.customerGroupUid == uid; });
        for (auto &c : r->customers)
            c.customerGroupUids.removeAll(uid);
        return Reply::empty(204);
    });

    backend.route("GET", group + QStringLiteral("/customers"),
        [&backend, r](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const QString uid = params.value(QStringLiteral("group"));
            QList<wire::CustomerResponseSchema> members;
            // Goes by the customers alone and does not look for the group, so an unknown uid gives
            // an empty list, not a 404.
            for (const auto &c : r->customers) {
                if (c.customerGroupUids.contains(uid))
                    members.append(c);
            }
            std::stable_sort(members.begin(), members.end(), [](const auto &a, const auto &b) {
                return a.displayName.localeAwareCompare(b.displayName) < 0;
            });
            return recordReply(pageOf<wire::CustomerListResponse>(members, request, 20));
        });

    backend.route("PUT", group + QStringLiteral("/customers"),
        [&backend, r](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const QString uid = params.value(QStringLiteral("group"));
            const QJsonObject body = request.json().toObject();
            // Additions come before removals, so a customer named in both lists ends up outside
            // the group. Uids not in the register are skipped, and the contains test keeps a
            // repeated addition from entering the group twice.
            for (const auto &v : body.value(u"addCustomerUids").toArray()) {
                auto *c = r->find(v.toString());
                if (c && !c->customerGroupUids.contains(uid))
                    c->customerGroupUids.append(uid);
            }
            for (const auto &v : body.value(u"removeCustomerUids").toArray()) {
                if (auto *c = r->find(v.toString()))
                    c->customerGroupUids.removeAll(uid);
            }
            return Reply::empty(204);
        });
}

// The customer card's read: the customer with its ledger number in the
// store's accounting.
void registerCustomerCard(Backend &backend, const std::shared_ptr<Register> &r, const QString &root)
{
    backend.route("GET",
        root
            + QStringLiteral(
                "/tenants/{tenant}/stores/{store}/accountingConfigs/customers/{customer}/full"),
        [&backend, r](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const auto *c = r->find(params.value(QStringLiteral("customer")));
            wire::AccountingConfigsFullCustomerResponseSchema full;
            // A customer outside the register gets a bare record, as the
            // operation table's sample answer was.
            if (c) {
                // Copies the whole customer. The ledger number is taken from the customer itself,
                // so it is the same for any store in the path, and empty when none is set.
                full.customer = *c;
                full.accounting.ledgerNumber = c->ledgerNumber.value_or(QString());
            } else {
                full.customer.customerUid = params.value(QStringLiteral("customer"));
            }
            return recordReply(full);
        });

    // The Two invoice extension of a company in a store: kept on the
    // customer, which the answer carries.
    backend.route("POST",
        root + QStringLiteral("/tenants/{tenant}/customers/{customer}/extensions/TWO_INVOICE"),
        [&backend, r](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            auto *c = r->find(params.value(QStringLiteral("customer")));
            if (!c)
                return customerNotFound();
            // The store must be named, but it is only checked and not kept with the extension.
            if (request.json().toObject().value(u"storeUid").toString().isEmpty())
                return Reply::error(
                    400, QStringLiteral("ErrStoreRequired"), QStringLiteral("A store is required"));
            // Makes the request repeatable: a company that already has the extension gets its
            // record back with no second entry and an unchanged time stamp.
            const bool held = std::any_of(c->extensions.cbegin(), c->extensions.cend(),
                [](const wire::CustomerExtensionResponseSchema &e) {
                    return e.extensionCode == wire::CustomerExtensionCodeENUM::twoInvoice;
                });
            if (!held) {
                wire::CustomerExtensionResponseSchema two;
                two.extensionCode = wire::CustomerExtensionCodeENUM::twoInvoice;
                // Derived from the customer's uid, so it is predictable: "demo-customer-20001"
                // gets "two-demo-customer-20001".
                two.organizationUid = QStringLiteral("two-") + c->customerUid;
                c->extensions.append(two);
                c->lastModifiedAt = now();
            }
            return recordReply(*c);
        });

    // The membership card goes to the printer the backend chooses; the
    // request itself is the record of it.
    backend.route("POST", root + QStringLiteral("/tenants/{tenant}/customers/{customer}/print"),
        [&backend, r](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            if (!r->find(params.value(QStringLiteral("customer"))))
                return customerNotFound();
            return Reply::empty(204);
        });
}

// The loyalty programme's balance: Kari Nordmann (10001) is the member with
// points to spend, every other customer of the register has none yet.
void registerLoyaltyPoints(
    Backend &backend, const std::shared_ptr<Register> &r, const QString &root)
{
    backend.route("GET",
        root + QStringLiteral("/tenants/{tenant}/customers/{customer}/loyalty/points"),
        [&backend, r](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const auto *c = r->find(params.value(QStringLiteral("customer")));
            // A bare 404 without an error body, unlike the other customer routes, which answer
            // through customerNotFound.
            if (!c)
                return Reply::empty(404);
            wire::CustomerLoyaltyPointResponseSchema points;
            points.customerUid = c->customerUid;
            points.currency = QStringLiteral("NOK");
            // The member is recognised by card number, not uid. Amounts are in hundredths: 125050
            // is 1250.50, of which 20000, or 200.00, is marked as expiring.
            if (c->loyaltyId == QLatin1StringView(kDemoLoyaltyMemberId)) {
                points.balance = 125050;
                points.expiringBalance = 20000;
            }
            return recordReply(points);
        });
}

} // namespace

namespace {

// Lets the functions below, which get only a backend, find its register. The pointers are weak, so
// the routes alone decide how long a register lives; locking gives null for a backend without one.
QHash<const Backend *, std::weak_ptr<Register>> &registersByBackend()
{
    static QHash<const Backend *, std::weak_ptr<Register>> registers;
    return registers;
}

} // namespace

// Puts a customer known only from an order into the register, so the customer routes can find it.
// Returns false and changes nothing when the backend has no register, the uid is empty or the
// customer is already there: an order does not overwrite a registered customer.
bool addDemoCustomerFromOrder(
    Backend &backend, const QString &customerUid, const wire::OrderAddressResponseSchema &address)
{
    const auto r = registersByBackend().value(&backend).lock();
    if (!r || customerUid.isEmpty() || r->find(customerUid))
        return false;
    wire::CustomerResponseSchema c;
    c.customerUid = customerUid;
    c.createdAt = wire::DateTime::utc(QDate(2024, 2, 1), QTime(9, 30));
    c.lastModifiedAt = c.createdAt;
    c.origin = QStringLiteral("POS");
    // The uid is the order's, so the counter supplies the card number only. It still moves on, and
    // the next created customer gets a number of its own.
    c.loyaltyId = QString::number(r->nextCustomer++);
    // Goes through the same function as a request body, so the display name follows the same rule.
    // The type is judged by the company name: with one it is a COMPANY, without one a PERSON.
    applyCustomerBody(c,
        QJsonObject { { QStringLiteral("customerType"),
                          address.companyName.isEmpty() ? QStringLiteral("PERSON")
                                                        : QStringLiteral("COMPANY") },
            { QStringLiteral("firstname"), address.firstname },
            { QStringLiteral("lastname"), address.lastname },
            { QStringLiteral("companyName"), address.companyName },
            { QStringLiteral("mobile"), address.mobile },
            { QStringLiteral("email"), address.email },
            { QStringLiteral("address"), address.address },
            { QStringLiteral("postalCode"), address.postalCode },
            { QStringLiteral("city"), address.city } });
    // An address with no names leaves the derived display name empty, and the address's own then
    // stands in. This has to follow applyCustomerBody, which would overwrite it; a later update of
    // the customer derives the name again.
    if (c.displayName.isEmpty())
        c.displayName = address.displayName;
    r->customers.append(c);
    return true;
}

// Captures the customers and the three counters that number customers, contacts and addresses.
// Groups and pending sign-ups are not part of it. Without a register the result is an empty
// object, which restoreDemoCustomers turns down.
QJsonObject demoCustomersSnapshot(const Backend &backend)
{
    const auto r = registersByBackend().value(&backend).lock();
    if (!r)
        return {};
    QJsonArray customers;
    for (const auto &c : r->customers)
        customers << c.toJson().toQJsonValue();
    return { { QStringLiteral("customers"), customers },
        { QStringLiteral("nextCustomer"), r->nextCustomer },
        { QStringLiteral("nextContact"), r->nextContact },
        { QStringLiteral("nextAddress"), r->nextAddress } };
}

// Takes over a snapshot completely or not at all: on false the register is as it was. Groups and
// pending sign-ups are left as they are, since a snapshot does not hold them.
bool restoreDemoCustomers(const Backend &backend, const QJsonObject &snapshot)
{
    const auto r = registersByBackend().value(&backend).lock();
    if (!r || !snapshot.value(QStringLiteral("customers")).isArray())
        return false;
    // Parsed into a separate list first, so a bad record halfway through does not leave the
    // register with only some of its customers.
    QList<wire::CustomerResponseSchema> customers;
    try {
        for (const QJsonValue &value : snapshot.value(QStringLiteral("customers")).toArray())
            customers << wire::CustomerResponseSchema::fromJson(value.toObject());
    } catch (const std::exception &) {
        return false;
    }
    // Replaces the whole list, so customers added since the snapshot are gone and pointers from an
    // earlier find no longer hold.
    r->customers = std::move(customers);
    // The counters go back together with the list, so uids handed out next follow on from the
    // restored records. A counter missing from the snapshot keeps its present value.
    r->nextCustomer = snapshot.value(QStringLiteral("nextCustomer")).toInt(r->nextCustomer);
    r->nextContact = snapshot.value(QStringLiteral("nextContact")).toInt(r->nextContact);
    r->nextAddress = snapshot.value(QStringLiteral("nextAddress")).toInt(r->nextAddress);
    return true;
}

// Loads a fresh register and hands the same one to each group of routes. Called again for the same
// backend, it starts over from the fixture, and the snapshot functions then work on the new
// register.
void registerCustomerDemo(Backend &backend)
{
    const auto customers = loadRegister();
    registersByBackend().insert(&backend, customers);
    // Drops the entry when the backend goes, as a later backend could be created at the same
    // address. By the time destroyed is emitted the Backend part is already gone, so the pointer
    // serves as a lookup key and must not be dereferenced.
    QObject::connect(
        &backend, &QObject::destroyed, [key = &backend] { registersByBackend().remove(key); });
    // Routes are registered with the path of the backend's base URL in front, so they fit wherever
    // that URL is rooted.
    const QString root = backend.baseUrl().path();
    registerCustomers(backend, customers, root);
    registerContacts(backend, customers, root);
    registerAddresses(backend, customers, root);
    registerCustomerCard(backend, customers, root);
    registerLoyaltyPoints(backend, customers, root);
    registerCustomerGroups(backend, customers, root);
}

} // namespace standin
