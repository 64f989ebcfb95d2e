// A sample answer for every record an operation of the client's table
// decodes: the record with its defaults, as the client's own encoder writes it.

#include "core_api_routes.h"

#include "core_api_records.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace standin {

QByteArray sampleAnswer(const QString &record)
{
    const auto &samples = coreApiRecords();
    const auto it = samples.find(record);
    if (it == samples.end())
        return QByteArray();
    // A default list envelope writes its paging as null; a real answer has one.
    QJsonObject object = QJsonDocument::fromJson(it.value().sample()).object();
    if (object.contains(u"paging"_qs) && object.value(u"paging"_qs).isNull())
        object.insert(u"paging"_qs,
            QJsonObject {
                { u"pageNumber"_qs, 1 }, { u"pageSize"_qs, 20 }, { u"totalCount"_qs, 0 } });
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString decodedSample(const QString &record)
{
    const auto it = coreApiRecords().find(record);
    if (it == coreApiRecords().end())
        return QString();
    return it.value().decode(QJsonDocument::fromJson(sampleAnswer(record)).object());
}

} // namespace standin
