#include "api/devtools/api_spec_details.h"

#include <QFile>

#include <yaml-cpp/yaml.h>

#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void wrongShape(const std::string &what)
{
    throw std::runtime_error("API description: " + what);
}

bool isNumberOrWord(const std::string &text)
{
    // A plain scalar that YAML resolves to something other than a text.
    static const char *const kWords[] = { "true", "false", "True", "False", "TRUE", "FALSE", "null",
        "Null", "NULL", "~", ".inf", "-.inf", ".nan", ".Inf", ".NaN" };
    for (const char *word : kWords) {
        if (text == word)
            return true;
    }
    if (text.empty())
        return false;
    char *end = nullptr;
    std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

// A text, or absent (missing or null); throws for anything else.
std::optional<QString> optionalText(const YAML::Node &parent, const char *key)
{
    const YAML::Node node = parent[key];
    if (!node.IsDefined() || node.IsNull())
        return std::nullopt;
    if (!node.IsScalar())
        wrongShape(std::string(key) + " is not a text");
    const std::string &text = node.Scalar();
    // A quoted scalar (tag "!") is a text whatever it holds.
    if (node.Tag() != "!" && isNumberOrWord(text))
        wrongShape(std::string(key) + " is not a text");
    return QString::fromStdString(text);
}

void requireMapping(const YAML::Node &node, const std::string &what)
{
    if (!node.IsDefined() || !node.IsMap())
        wrongShape(what + " is not a mapping");
}

void optionalMapping(const YAML::Node &node, const std::string &what)
{
    if (node.IsDefined() && !node.IsNull() && !node.IsMap())
        wrongShape(what + " is not a mapping");
}

} // namespace

ApiSpecOperationDetails ApiSpecOperationDetails::fromOperation(
    const QString &pathTemplate, const QString &method, const YAML::Node &operation)
{
    optionalText(operation, "operationId");
    optionalText(operation, "description");
    const auto summary = optionalText(operation, "summary");
    const YAML::Node stoplight = operation["x-stoplight"];
    optionalMapping(stoplight, "x-stoplight");
    if (stoplight.IsDefined() && stoplight.IsMap())
        optionalText(stoplight, "id");
    return { pathTemplate, method, summary.value_or(QString()) };
}

QStringList pathSegments(const QUrl &uri)
{
    // Split before decoding, so an encoded "/" stays inside its segment; a
    // leading "/" opens the path, and "/" alone has no segments.
    const QString path = uri.path(QUrl::FullyEncoded);
    QStringList segments;
    if (!path.isEmpty() && path != u"/") {
        const QStringList encoded = path.split(u'/');
        for (qsizetype i = path.startsWith(u'/') ? 1 : 0; i < encoded.size(); ++i)
            segments.append(QUrl::fromPercentEncoding(encoded.at(i).toUtf8()));
    }
    return segments;
}

bool ApiSpecOperationDetails::matchesSegments(const QStringList &segments) const
{
    QStringList pieces = pathTemplate.split(u'/');
    if (!pieces.isEmpty() && pieces.constFirst().isEmpty())
        pieces.removeFirst();
    if (segments.size() != pieces.size())
        return false;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString &piece = pieces.at(i);
        if (piece.startsWith(u'{') && piece.endsWith(u'}'))
            continue;
        if (piece != segments.at(i))
            return false;
    }
    return true;
}

ApiSpecDetails ApiSpecDetails::fromYaml(const YAML::Node &document, const QString &baseUrl)
{
    const YAML::Node info = document["info"];
    requireMapping(info, "info");
    optionalText(info, "title");
    optionalText(info, "description");

    const YAML::Node servers = document["servers"];
    if (!servers.IsDefined() || !servers.IsSequence())
        wrongShape("servers is not a list");
    for (const YAML::Node &server : servers) {
        requireMapping(server, "a server");
        optionalText(server, "url");
        optionalText(server, "description");
    }

    const YAML::Node paths = document["paths"];
    requireMapping(paths, "paths");
    static const std::pair<const char *, const char *> kVerbs[] = { { "get", "GET" },
        { "post", "POST" }, { "put", "PUT" }, { "delete", "DELETE" }, { "patch", "PATCH" } };
    ApiSpecDetails details;
    details.baseUrl = baseUrl;
    for (const auto &entry : paths) {
        if (!entry.first.IsScalar())
            wrongShape("a path is not a text");
        const QString pathTemplate = QString::fromStdString(entry.first.Scalar());
        const YAML::Node &item = entry.second;
        if (!item.IsMap())
            continue;
        for (const auto &[key, method] : kVerbs) {
            const YAML::Node operation = item[key];
            optionalMapping(operation, pathTemplate.toStdString() + " " + key);
            if (operation.IsDefined() && operation.IsMap())
                details.operations.append(ApiSpecOperationDetails::fromOperation(
                    pathTemplate, QString::fromLatin1(method), operation));
        }
    }
    return details;
}

std::optional<ApiSpecOperationDetails> ApiSpecDetails::getApiSpecOperationFromHttpRequestDetails(
    const QString &method, const QUrl &url) const
{
    const QString text = url.toString();
    if (!text.startsWith(baseUrl))
        return std::nullopt;
    const QUrl rest(text.mid(baseUrl.size()), QUrl::TolerantMode);
    if (!rest.isValid() || rest.path(QUrl::FullyEncoded).size() > kMaxMatchedPathLength)
        return std::nullopt;
    // Split once for every operation; no template has this many segments.
    const QStringList segments = pathSegments(rest);
    if (segments.size() > kMaxMatchedSegments)
        return std::nullopt;
    for (const ApiSpecOperationDetails &operation : operations) {
        if (operation.method.compare(method, Qt::CaseInsensitive) == 0
            && operation.matchesSegments(segments))
            return operation;
    }
    return std::nullopt;
}

ApiSpecDetails parseApiSpecText(const QByteArray &yaml, const QString &baseUrl)
{
    YAML::Node document;
    try {
        document = YAML::Load(yaml.toStdString());
    } catch (const YAML::Exception &error) {
        throw std::runtime_error(std::string("API description: ") + error.what());
    }
    if (!document.IsMap())
        wrongShape("the document is not a mapping");
    try {
        return ApiSpecDetails::fromYaml(document, baseUrl);
    } catch (const YAML::Exception &error) {
        throw std::runtime_error(std::string("API description: ") + error.what());
    }
}

ApiSpecDetails parseApiSpecDetails(const QString &baseUrl)
{
    QFile file(QString::fromLatin1(kApiDescriptionAsset));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("API description: the asset is missing");
    return parseApiSpecText(file.readAll(), baseUrl);
}
