#pragma once
// How the stand-in writes each record an operation of the client's table
// answers with, and how a test reads one back. The registry itself is
// generated from the table at build time (tools/api_gen).

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>

namespace standin {

struct RecordEntry {
    QByteArray (*sample)();
    QString (*decode)(const QJsonObject &);
};

template <class Record> RecordEntry entryOf()
{
    return { [] { return Record {}.toJson().toText(); },
        [](const QJsonObject &o) { return Record::fromJson(o).toString(); } };
}

// Record name -> entry, for every record the table names as an answer.
const QHash<QString, RecordEntry> &coreApiRecords();

} // namespace standin
