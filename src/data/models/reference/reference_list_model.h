#pragma once
// Reference lists: countries (addresses and phone prefixes), the tenant's
// currencies with their exchange rates, and the tenant's reasons.

#include "data/models/model_support.h"
#include "wire/catalogue/catalogue_reference_schemas.h"
#include "wire/sales/consent_reason_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <tuple>

struct Country {
    QString code;
    QString countryUid;
    QDateTime createdAt;
    QString currency; // the country's currency code
    QDateTime lastModifiedAt;
    QString name;
    QString phonePrefix;

    static Country fromZaduCore(const wire::CountrySchema &wire);

    auto props() const
    {
        return std::tie(code, countryUid, createdAt, currency, lastModifiedAt, name, phonePrefix);
    }
    bool operator==(const Country &) const = default;
    MODEL_HASH(Country)
};

MODEL_LIST_RESPONSE(CountryListResponse, Country, wire::CountryListResponse)

struct CurrencyDetails {
    QString currencyUid;
    QString currencyCode;
    qint64 exchangeRate = 0; // as the backend sends it
    // The last change as local time in ISO-8601, without a zone mark.
    QString lastModifiedAt;

    static CurrencyDetails fromZaduCore(const wire::CurrencyResponseSchema &wire);

    auto props() const { return std::tie(currencyUid, currencyCode, exchangeRate, lastModifiedAt); }
    bool operator==(const CurrencyDetails &) const = default;
    MODEL_HASH(CurrencyDetails)
};

// A currency with the text shown for it: the payment dialog's foreign
// cash names each tenant currency, the purchase-order pickers show codes.
struct CurrencyWithName {
    CurrencyDetails currency;
    QString name;

    auto props() const { return std::tie(currency, name); }
    bool operator==(const CurrencyWithName &) const = default;
    MODEL_HASH(CurrencyWithName)
};

struct CurrencyListResponse : BaseListResponse<CurrencyDetails> {
    // Throws std::invalid_argument for an answer without paging.
    static CurrencyListResponse fromZaduCore(const wire::CurrencyListResponse &wire);
    MODEL_IDENTITY_EQUALITY(CurrencyListResponse)
};

// A reason of one type (the list is asked for one type at a time).
struct Reason {
    QString code;
    QString description;

    static Reason fromZaduCore(const wire::ReasonResponseSchema &wire);

    auto props() const { return std::tie(code, description); }
    bool operator==(const Reason &) const = default;
    MODEL_HASH(Reason)
};

MODEL_LIST_RESPONSE(ReasonListResponse, Reason, wire::ReasonListResponse)

// The kinds of reasons asked for; the fallback goes out as the wire fallback.
enum class ReasonTypeENUM { unknown, discount, return_, rma };
ZADU_ENUM_NAMES(ReasonTypeENUM, "unknown", "discount", "$return", "rma")
wire::ReasonTypeENUM toZaduCore(ReasonTypeENUM value);
