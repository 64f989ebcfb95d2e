#pragma once
// The backend's API description (an OpenAPI document in YAML, packaged with
// the application) read into its operations, and the match of a request to
// the operation that serves it. The request log names each answer by it.

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace YAML {
class Node;
}

// Where the description lives among the application's resources.
inline constexpr const char *kApiDescriptionAsset
    = ":/packages/vexadizeva_api/apispec/zadu-core.yaml";

struct ApiSpecOperationDetails {
    QString pathTemplate; // "/tenants/{tenantUid}/stores/{storeUid}/orders"
    QString method; // "GET", "POST", "PUT", "DELETE" or "PATCH"
    QString summary; // empty when the document gives none

    // Throws std::runtime_error when a field has the wrong kind.
    static ApiSpecOperationDetails fromOperation(
        const QString &pathTemplate, const QString &method, const YAML::Node &operation);

    // For a path already split and decoded (pathSegments): the same number
    // of segments; a "{...}" segment takes any one (also the empty one),
    // every other must be equal, letter case included.
    bool matchesSegments(const QStringList &segments) const;

    bool operator==(const ApiSpecOperationDetails &) const = default;
};

// A URL's path segments, split at "/" and then percent-decoded.
QStringList pathSegments(const QUrl &uri);

struct ApiSpecDetails {
    // Longer paths are matched to no operation: no template comes near, and
    // matching a hostile answer's 100,000-segment path must not stall the
    // window.
    static constexpr qsizetype kMaxMatchedPathLength = 4096;
    static constexpr qsizetype kMaxMatchedSegments = 64;

    // By path in document order, then get, post, put, delete, patch.
    QList<ApiSpecOperationDetails> operations;
    // What precedes the document's paths in a request URL.
    QString baseUrl;

    // The whole document or nothing: any part of the wrong shape throws
    // std::runtime_error.
    static ApiSpecDetails fromYaml(const YAML::Node &document, const QString &baseUrl);

    // The first operation of the verb (any letter case) whose template the
    // URL's path after the base URL fits; none for a URL of another base.
    std::optional<ApiSpecOperationDetails> getApiSpecOperationFromHttpRequestDetails(
        const QString &method, const QUrl &url) const;
};

// Parses a description given as YAML text. Throws std::runtime_error on a
// syntax error or a document of the wrong shape.
ApiSpecDetails parseApiSpecText(const QByteArray &yaml, const QString &baseUrl);

// Reads the packaged description (kApiDescriptionAsset). Throws
// std::runtime_error when it is missing or does not parse.
ApiSpecDetails parseApiSpecDetails(const QString &baseUrl);
