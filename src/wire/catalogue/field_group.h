#pragma once
// Field groups: a run of keys that several records carry in the same order
// with the same rules (the 67 keys of a product, inside the product, the
// store product and the add-on). The group is a plain struct holding the
// members, and each record that carries it derives from that struct, so its
// fields keep their names (storeProduct.name). The group has one table,
// written like a record's with `Self` naming the group; every record binds
// it to itself and puts its own leading fields in front:
//
//   inline const auto &productFieldGroupTable()
//   {
//       WIRE_FIELD_GROUP_TABLE(ProductFieldGroup,
//           field<Required>(u"allowAddon", &Self::allowAddon), ...)
//   }
//   WIRE_DEFINE_RECORD_WITH_GROUP(StoreProductResponseSchema, productFieldGroupTable(),
//       field<Required>(u"storeProductDetails", &Self::storeProductDetails))
//
// The records stay types of their own: they share the group, never each
// other, so none equals another even when their JSON objects match.
//
// Included only by the .cpp files of the records, like fields.h.

#include "wire/core/fields.h"

#include <tuple>

namespace wire::detail {

// A field of the group as a field of the record that derives from it.
template <class Record, class Group, class M, Presence P, Form F, class D>
Field<Record, M, P, F, D> boundToRecord(const Field<Group, M, P, F, D> &field)
{
    static_assert(std::is_base_of_v<Group, Record>, "the record must derive from the field group");
    return Field<Record, M, P, F, D> { field.key, static_cast<M Record::*>(field.member),
        field.defaultValue };
}

template <class Record, class Table> auto bindGroupTable(const Table &table)
{
    return std::apply(
        [](const auto &...fields) { return std::make_tuple(boundToRecord<Record>(fields)...); },
        table);
}

} // namespace wire::detail

// The body of an inline function returning the group's table once built.
#define WIRE_FIELD_GROUP_TABLE(Group, ...)                                                         \
    using Self = Group;                                                                            \
    using enum ::wire::Presence;                                                                   \
    using enum ::wire::Form;                                                                       \
    static const auto table = std::make_tuple(__VA_ARGS__);                                        \
    return table;

// An answer whose table is its own leading fields (possibly none), then the
// group's fields in the group's order.
#define WIRE_DEFINE_RECORD_WITH_GROUP(Name, groupTable, ...)                                       \
    namespace {                                                                                    \
    struct Name##Fields {                                                                          \
        using Self = Name;                                                                         \
        using enum ::wire::Presence;                                                               \
        using enum ::wire::Form;                                                                   \
        static inline const auto table = std::tuple_cat(                                           \
            std::make_tuple(__VA_ARGS__), ::wire::detail::bindGroupTable<Name>(groupTable));       \
    };                                                                                             \
    }                                                                                              \
    Name Name::fromJson(const QJsonObject &object)                                                 \
    {                                                                                              \
        return ::wire::detail::decodeRecord<Name>(object, Name##Fields::table);                    \
    }                                                                                              \
    WIRE_DEFINE_COMMON(Name)
