#pragma once
// How the whole client treats blank texts, number texts, initials, HTML
// snippets and lists. A null QString stands for "no text".

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace StringX {

// Nothing, or empty after trimming white space.
bool isNullOrEmpty(const QString &text);
bool isNullOrEmpty(const std::optional<QString> &text);
QString ifNullOrEmptyPlaceholder(const std::optional<QString> &text, const QString &placeholder);
// The text untrimmed, or the placeholder when it is blank.
QString ifEmptyPlaceholder(const QString &text, const QString &placeholder);
template <class F>
auto mapIfNotNullOrEmpty(const std::optional<QString> &text, F function)
    -> std::optional<std::invoke_result_t<F, const QString &>>
{
    if (isNullOrEmpty(text))
        return std::nullopt;
    return function(*text);
}
// Trimmed and lower case, for comparisons; "" for nothing.
QString normalized(const std::optional<QString> &text);
QString capitalize(const QString &text); // oSLO -> Oslo
qint64 toInt(const QString &text); // 0 when it does not read
double toDouble(const QString &text); // "," read as "."; 0 when it does not read
std::optional<double> tryToDouble(const QString &text);
bool isNumeric(const QString &text);
QString trimAll(const QString &text); // every white-space character removed
bool isEanNumberFormat(const QString &text); // 8, 12 or 13 digits
// Up to two upper-case initials of the words' letters a to z; "?" for none.
QString getInitials(const QString &text);
QString appendIf(const QString &text, bool flag, const QString &other);
QString appendColonIf(const QString &text, bool flag);
// Tags removed, then the common entities replaced ("&amp;" first).
QString removeHtmlTags(const QString &text);

} // namespace StringX

namespace ListX {

template <class T> bool isNullOrEmpty(const std::optional<QList<T>> &list)
{
    return !list || list->isEmpty();
}

template <class T> std::optional<QList<T>> nullIfEmpty(const std::optional<QList<T>> &list)
{
    if (isNullOrEmpty(list))
        return std::nullopt;
    return list;
}

// Appends the present elements of other, in order.
template <class T> void addNonNulls(QList<T> &list, const QList<std::optional<T>> &other)
{
    for (const auto &element : other) {
        if (element)
            list.append(*element);
    }
}

} // namespace ListX

// A store name as the application bar shows it: without the tenant's name
// and a blank in front.
QString formatStoreName(const QString &storeName);
// The first half (rounded up) masked with "*": 12345 -> ***45.
QString obfuscateString(const QString &text);
// The warehouse name for the device's own store; otherwise "Store - Warehouse"
// with the store name taken out of a warehouse name that starts with it.
QString selectWarehouseItemLabel(
    const QString &warehouseName, const QString &warehouseStoreUid, const QString &storeName);
