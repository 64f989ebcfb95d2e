#pragma once
// What a wire record's header needs: the value types its fields hold and the
// declarations of its operations. A record is a plain struct whose members
// are its fields in declaration order, ending in WIRE_RECORD (an answer:
// decoded and encoded) or WIRE_REQUEST (sent only: encoded, no decoder).
// The field table and the generated operations live in the record's .cpp
// (see fields.h and README.md).

#include "wire/core/date_time.h"
#include "wire/core/enums.h"
#include "wire/core/errors.h"
#include "wire/core/json.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace wire {

// A field of the kind "any": the value as it stands, null when absent.
using Any = QJsonValue;

// The body as it is sent: encoded strictly (a list of enum members that holds
// the fallback fails here, before sending), then stripped of null values.
template <class Record> Json requestBody(const Record &record)
{
    return omitNullValues(record.toJson(EncodeMode::Strict));
}

} // namespace wire

// Answers: fromJson, toJson (lenient by default, so a decoded answer can
// always be encoded again), ==, hash and the text form.
#define WIRE_RECORD(Name)                                                                          \
    static Name fromJson(const QJsonObject &object);                                               \
    ::wire::Json toJson(::wire::EncodeMode mode = ::wire::EncodeMode::Lenient) const;              \
    QString toString() const;                                                                      \
    bool operator==(const Name &other) const;                                                      \
    size_t hash() const noexcept;                                                                  \
    friend size_t qHash(const Name &record, size_t seed = 0) noexcept                              \
    {                                                                                              \
        return record.hash() ^ seed;                                                               \
    }

// Requests: as WIRE_RECORD without fromJson; toJson is strict by default.
#define WIRE_REQUEST(Name)                                                                         \
    ::wire::Json toJson(::wire::EncodeMode mode = ::wire::EncodeMode::Strict) const;               \
    QString toString() const;                                                                      \
    bool operator==(const Name &other) const;                                                      \
    size_t hash() const noexcept;                                                                  \
    friend size_t qHash(const Name &record, size_t seed = 0) noexcept                              \
    {                                                                                              \
        return record.hash() ^ seed;                                                               \
    }

// A field group: a run of fields that several records carry (see fields.h).
// The group's codec is found through the records that derive from it.
#define WIRE_FIELD_GROUP(Group)                                                                    \
    friend void wireReadGroup(Group &record, const QJsonObject &object);                           \
    friend void wireWriteGroup(                                                                    \
        const Group &self, ::wire::JsonObject &out, ::wire::EncodeMode mode);                      \
    friend bool wireSameGroup(const Group &self, const Group &other);                              \
    friend size_t wireHashGroup(const Group &self) noexcept;
