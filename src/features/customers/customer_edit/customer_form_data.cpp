/*
 * Converts customers, order addresses, edited addresses and search text into form data, and form
 * data into create and update requests. A from function fills a fresh object, copyWith returns a
 * changed copy and leaves the original as it was, and the two request functions share one helper
 * that blanks what does not fit the customer type. Equality compares a fixed list of fields. A new
 * field therefore has to be added in several places here: the sources that know it, copyWith, the
 * requests and the comparison.
 */
#include "features/customers/customer_edit/customer_form_data.h"

#include "data/models/orders/order_address_model.h"
#include "features/shared/address/address_form_data.h"
#include "features/shared/device_context.h"

#include <tuple>

namespace {

// The standard integer reading: white space around, an optional sign, then
// decimal digits, or hexadecimal ones after "0x", within 64 bits.
bool readsAsWholeNumber(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool negative = false;
    // One sign at most is removed, and before the prefix test, so "-0x10" is read as hexadecimal.
    // A sign or a "0x" with nothing after it fails the second empty test.
    if (t.startsWith(u'+') || t.startsWith(u'-')) {
        negative = t.startsWith(u'-');
        t = t.mid(1);
    }
    int base = 10;
    if (t.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t = t.mid(2);
    }
    if (t.isEmpty())
        return false;
    // Checked by hand because toULongLong itself accepts a leading plus and white space: "++5" or
    // "+ 5" would otherwise pass once the first sign is gone.
    for (const QChar ch : t) {
        const bool digit = base == 10 ? (ch >= u'0' && ch <= u'9')
                                      : ((ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f')
                                          || (ch >= u'A' && ch <= u'F'));
        if (!digit)
            return false;
    }
    bool ok = false;
    const qulonglong magnitude = t.toULongLong(&ok, base);
    if (!ok)
        return false;
    // The signed 64-bit range reaches one further below zero: 9223372036854775808 is accepted with
    // a minus and refused without one. Digits beyond even the unsigned range have already failed
    // the conversion.
    const qulonglong limit = negative ? 9223372036854775808ULL : 9223372036854775807ULL;
    return magnitude <= limit;
}

QString orEmpty(const std::optional<QString> &text)
{
    return text.value_or(QString());
}

// The fields an order address and the address form share with the form.
template <typename Address> void copyAddressFields(CustomerFormData &f, const Address &a)
{
    f.address = a.address;
    f.city = a.city;
    f.companyName = a.companyName;
    f.countryCode = a.countryCode;
    f.email = a.email;
    f.firstname = a.firstname;
    f.lastname = a.lastname;
    f.mobile = a.mobile;
    f.postalCode = a.postalCode;
    f.vatNumber = a.vatNumber;
}

} // namespace

// The order decides: an @ anywhere makes it an e-mail address, then a whole number makes it a
// mobile number, and the rest is a name. "+4712345678" gives mobile, "one two" gives name.
CustomerFormPrefill::Type CustomerFormPrefill::type() const
{
    if (prefill.contains(u'@'))
        return Type::email;
    if (readsAsWholeNumber(prefill))
        return Type::mobile;
    return Type::name;
}

// The ledger number, the consents for a create and the two welcome choices are not filled from the
// customer; they keep their defaults.
CustomerFormData CustomerFormData::fromCustomer(const Customer &c)
{
    CustomerFormData f;
    f.customerUid = c.customerUid;
    f.customerType = c.customerType;
    f.address = c.address;
    f.city = c.city;
    f.companyName = c.companyName;
    f.countryCode = c.countryCode;
    f.email = c.email;
    f.externalId = c.externalId;
    f.firstname = c.firstname;
    f.lastname = c.lastname;
    f.mobile = c.mobile;
    f.postalCode = c.postalCode;
    f.vatNumber = c.vatNumber;
    f.pricelistUid = c.pricelistUid;
    f.origin = c.origin;
    f.creditLimit = c.credit.limit;
    // Carried in the form data and compared, but written to neither request.
    f.creditBalance = c.credit.balance;
    f.paymentTerms = c.paymentTerms;
    f.internalNote = c.internalNote;
    f.ehf = c.ehf;
    f.isExternal = c.isExternal();
    f.consentStatuses = c.consents;
    f.customerGroupUids = c.customerGroupUids;
    f.customerParentUid = c.customerParentUid;
    return f;
}

CustomerFormData CustomerFormData::fromPrefill(const CustomerFormPrefill &prefill)
{
    const DeviceInfo info = shared_device::info();
    CustomerFormData f;
    const QString text = prefill.prefill;
    // Empty text would count as a name and set the first name to an empty string; skipping it
    // leaves the field unset.
    if (!text.isEmpty()) {
        switch (prefill.type()) {
        case CustomerFormPrefill::Type::email:
            f.email = text;
            break;
        case CustomerFormPrefill::Type::mobile:
            f.mobile = text;
            break;
        case CustomerFormPrefill::Type::name: {
            // The last word becomes the surname and the rest the first name: "one two three" gives
            // first name "one two" and surname "three". A single word is a first name.
            QStringList parts = text.trimmed().split(u' ');
            if (parts.size() == 1) {
                f.firstname = parts.first();
            } else {
                f.lastname = parts.takeLast();
                f.firstname = parts.join(u' ');
            }
            break;
        }
        }
    }
    f.customerType = CustomerTypeENUM::person;
    f.countryCode = info.tenant.countryCode;
    const QString group = info.tenant.appSettings.defaultCustomerGroupUid;
    // Without a default group the list stays unset, which the comparison and an update tell apart
    // from an empty list.
    if (!group.isEmpty())
        f.customerGroupUids = QList<QString> { group };
    f.sendWelcomeEmail = info.tenant.appSettings.autoSendWelcomeMail;
    f.sendWelcomeSms = info.tenant.appSettings.autoSendWelcomeSms;
    return f;
}

CustomerFormData CustomerFormData::fromOrderAddress(const OrderAddress &a)
{
    CustomerFormData f;
    // An order address has no customer type of its own, so the company name decides it.
    f.customerType = a.companyName.isEmpty() ? CustomerTypeENUM::person : CustomerTypeENUM::company;
    copyAddressFields(f, a);
    // Holds only until the first change: copyWith clears it. The comparison ignores it, so
    // clearing it does not make the form differ.
    f.isFromOrderAddress = true;
    return f;
}

CustomerFormData CustomerFormData::fromAddressFormData(const QString &customerParentUid,
    CustomerTypeENUM customerType, const QString &customerUid, const AddressFormData &a)
{
    CustomerFormData f;
    f.customerType = customerType;
    const bool companyOrB2B
        = customerType == CustomerTypeENUM::company || customerType == CustomerTypeENUM::b2b;
    // The type follows the company name, because the requests drop a person's company name and
    // everyone else's first name and surname. A person given a company name becomes a company; a
    // company or b2b customer without one becomes a person; b2b with a name stays b2b.
    if (customerType == CustomerTypeENUM::person && a.hasCompanyName())
        f.customerType = CustomerTypeENUM::company;
    else if (companyOrB2B && !a.hasCompanyName())
        f.customerType = CustomerTypeENUM::person;
    copyAddressFields(f, a);
    f.customerUid = customerUid;
    f.customerParentUid = customerParentUid;
    return f;
}

CustomerFormData CustomerFormData::copyWith(const CustomerFormChange &c) const
{
    CustomerFormData f = *this;
    // An unset value leaves the field alone, while a set but empty one overwrites it, so emptying
    // a text box counts as a change. A field missing from the list below would lose its edits
    // silently.
    const auto take = [](auto &field, const auto &value) {
        if (value)
            field = *value;
    };
    take(f.address, c.address);
    take(f.city, c.city);
    take(f.companyName, c.companyName);
    take(f.countryCode, c.countryCode);
    take(f.createConsents, c.createConsents);
    take(f.creditLimit, c.creditLimit);
    take(f.customerGroupUids, c.customerGroupUids);
    take(f.customerParentUid, c.customerParentUid);
    take(f.customerType, c.customerType);
    take(f.ehf, c.ehf);
    take(f.email, c.email);
    take(f.firstname, c.firstname);
    take(f.internalNote, c.internalNote);
    take(f.lastname, c.lastname);
    take(f.ledgerNumber, c.ledgerNumber);
    take(f.mobile, c.mobile);
    take(f.paymentTerms, c.paymentTerms);
    take(f.postalCode, c.postalCode);
    take(f.sendWelcomeEmail, c.sendWelcomeEmail);
    take(f.sendWelcomeSms, c.sendWelcomeSms);
    take(f.vatNumber, c.vatNumber);
    f.isFromOrderAddress = false;
    return f;
}

namespace {

// The fields a create and an update carry alike; a person has no company
// name, VAT number or EHF, a company no first name or surname, and only a
// company can be a department of another.
template <class Request> void copyCommonFields(const CustomerFormData &f, Request &r)
{
    // Every type other than person is handled like a company here, b2b included. Only the parent
    // uid at the end asks for the company type itself.
    const bool person = f.customerType == CustomerTypeENUM::person;
    r.customerType = f.customerType;
    r.address = orEmpty(f.address);
    r.city = orEmpty(f.city);
    r.countryCode = orEmpty(f.countryCode);
    r.email = orEmpty(f.email);
    r.mobile = orEmpty(f.mobile);
    r.postalCode = orEmpty(f.postalCode);
    r.pricelistUid = f.pricelistUid;
    // The form keeps what was typed for the other type: switch a company to person and its name
    // stays in the form data but is sent empty, so switching back brings it back.
    r.companyName = person ? QString() : orEmpty(f.companyName);
    r.vatNumber = person ? QString() : orEmpty(f.vatNumber);
    r.firstname = person ? orEmpty(f.firstname) : QString();
    r.lastname = person ? orEmpty(f.lastname) : QString();
    if (!person)
        r.ehf = f.ehf;
    r.customerParentUid
        = f.customerType == CustomerTypeENUM::company ? f.customerParentUid : QString();
}

} // namespace

// Unset values become plain ones here: no external id is empty text, no groups an empty list, no
// credit limit 0. Payment terms, internal note and ledger number are not part of this request.
CustomerCreate CustomerFormData::toCustomerCreate() const
{
    CustomerCreate r;
    copyCommonFields(*this, r);
    r.externalId = orEmpty(externalId);
    r.customerGroupUids = customerGroupUids.value_or(QList<QString> {});
    r.creditLimit = creditLimit.value_or(0);
    r.consents = createConsents;
    return r;
}

// Unlike in a create, these values are passed on as they are, so an unset credit limit is not
// turned into 0 nor unset groups into an empty list. The ledger number is not included here
// either.
CustomerUpdate CustomerFormData::toCustomerUpdate() const
{
    CustomerUpdate r;
    copyCommonFields(*this, r);
    r.externalId = externalId;
    r.customerGroupUids = customerGroupUids;
    r.creditLimit = creditLimit;
    r.paymentTerms = paymentTerms;
    r.internalNote = internalNote;
    return r;
}

bool CustomerFormData::operator==(const CustomerFormData &o) const
{
    // std::tie only refers to the fields, so nothing is copied to compare. A field left out of
    // this list can change without the two forms counting as different.
    const auto fields = [](const CustomerFormData &f) {
        return std::tie(f.customerUid, f.customerType, f.address, f.city, f.companyName,
            f.countryCode, f.email, f.externalId, f.firstname, f.lastname, f.mobile, f.postalCode,
            f.vatNumber, f.ledgerNumber, f.pricelistUid, f.origin, f.creditLimit, f.creditBalance,
            f.paymentTerms, f.internalNote, f.ehf, f.isExternal, f.createConsents,
            f.consentStatuses, f.customerGroupUids, f.sendWelcomeEmail, f.sendWelcomeSms,
            f.customerParentUid);
    };
    return fields(*this) == fields(o);
}
