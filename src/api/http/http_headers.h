#pragma once
// A header map whose names compare without regard to letter case, keeping
// the order and spelling in which names were first set.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <initializer_list>

class HttpHeaders {
public:
    using Entry = QPair<QString, QString>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Entry> entries);

    bool contains(const QString &name) const;
    // Empty when absent.
    QString value(const QString &name) const;
    // Replaces the value of an existing name (keeping its spelling), else adds it.
    void set(const QString &name, const QString &value);
    void remove(const QString &name);

    const QList<Entry> &entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }
    qsizetype size() const { return m_entries.size(); }

    bool operator==(const HttpHeaders &other) const = default;

private:
    QList<Entry> m_entries;
};
