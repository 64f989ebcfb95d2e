#pragma once
// The sales records use the shared record support (data/models/model_support.h):
// props with their hash, date-time crossing, member-by-name enum conversion
// and list answers equal only to themselves. This adds the few helpers only
// the sales requests need.

#include "data/models/model_support.h"

#include <QList>
#include <QString>

#include <optional>

namespace sales {

using namespace models;
using models::mapList;

// Null stays null; otherwise each element through the converter, in order.
template <class Out, class In, class F>
std::optional<QList<Out>> mapList(const std::optional<QList<In>> &values, F convert)
{
    if (!values)
        return std::nullopt;
    return models::mapList<Out>(*values, convert);
}

namespace detail {
inline QString textOf(const QString &text)
{
    return text;
}
inline QString textOf(const std::optional<QString> &text)
{
    return text.value_or(QString());
}
} // namespace detail

} // namespace sales
