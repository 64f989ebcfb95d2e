#include "api/http/http_headers.h"
#include "api/http/http_method.h"

#include <array>

namespace {
constexpr std::array<const char *, 6> kVerbs = { "HEAD", "GET", "POST", "PUT", "PATCH", "DELETE" };
}

Method methodFromString(const QString &verb)
{
    for (size_t i = 0; i < kVerbs.size(); ++i) {
        if (verb == QLatin1StringView(kVerbs[i]))
            return Method(i);
    }
    return Method::GET;
}

QString methodName(Method method)
{
    return QString::fromLatin1(kVerbs[size_t(method)]);
}

HttpHeaders::HttpHeaders(std::initializer_list<Entry> entries)
{
    for (const auto &[name, value] : entries)
        set(name, value);
}

bool HttpHeaders::contains(const QString &name) const
{
    for (const auto &entry : m_entries) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString HttpHeaders::value(const QString &name) const
{
    for (const auto &entry : m_entries) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return entry.second;
    }
    return {};
}

void HttpHeaders::set(const QString &name, const QString &value)
{
    for (auto &entry : m_entries) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) {
            entry.second = value;
            return;
        }
    }
    m_entries.append({ name, value });
}

void HttpHeaders::remove(const QString &name)
{
    m_entries.removeIf(
        [&](const Entry &e) { return e.first.compare(name, Qt::CaseInsensitive) == 0; });
}
