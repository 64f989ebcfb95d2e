#pragma once
// Field tables of records that carry credentials. The same codec as every
// other record (core/fields.h): the only difference is the text form, which
// is the masked JSON of secret_text.h. Include in a record's .cpp only.
//
//   WIRE_DEFINE_MASKED_RECORD(DeviceLinkResponseSchema,
//                             field<Required>(u"expires", &Self::expires), ...)

#include "wire/core/fields.h"
#include "wire/parties/secret_text.h"

#define WIRE_DEFINE_MASKED_COMMON(Name)                                                            \
    ::wire::Json Name::toJson(::wire::EncodeMode mode) const                                       \
    {                                                                                              \
        return ::wire::detail::encodeRecord(*this, Name##Fields::table, mode);                     \
    }                                                                                              \
    QString Name::toString() const                                                                 \
    {                                                                                              \
        return ::wire::maskedText(toJson(::wire::EncodeMode::Lenient));                            \
    }                                                                                              \
    bool Name::operator==(const Name &other) const                                                 \
    {                                                                                              \
        return ::wire::detail::equalRecords(*this, other, Name##Fields::table);                    \
    }                                                                                              \
    size_t Name::hash() const noexcept                                                             \
    {                                                                                              \
        static const size_t typeHash = ::wire::detail::typeHash(#Name);                            \
        return ::wire::detail::hashRecord(*this, Name##Fields::table, typeHash);                   \
    }

// An answer that carries credentials.
#define WIRE_DEFINE_MASKED_RECORD(Name, ...)                                                       \
    WIRE_FIELDS(Name, __VA_ARGS__)                                                                 \
    Name Name::fromJson(const QJsonObject &object)                                                 \
    {                                                                                              \
        return ::wire::detail::decodeRecord<Name>(object, Name##Fields::table);                    \
    }                                                                                              \
    WIRE_DEFINE_MASKED_COMMON(Name)

// A request that carries credentials.
#define WIRE_DEFINE_MASKED_REQUEST(Name, ...)                                                      \
    WIRE_FIELDS(Name, __VA_ARGS__)                                                                 \
    WIRE_DEFINE_MASKED_COMMON(Name)

// A paged list answer whose items carry credentials.
#define WIRE_DEFINE_MASKED_PAGED_LIST(Name)                                                        \
    WIRE_DEFINE_MASKED_RECORD(                                                                     \
        Name, field<List>(u"items", &Self::items), field<Required>(u"paging", &Self::paging))
