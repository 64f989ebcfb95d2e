#pragma once
// The error-reporting service's client: each report is posted as a JSON
// event { message, stackTrace, environment, tags } whose tags say where it
// happened (link, device, tenant, store, till, user). The endpoint is a
// setting; without one, or when it would send the report in the clear to
// another machine, reports stay in the log. Reports of a backend on
// "localhost" are dropped, and no report carries a secret: texts are
// scrubbed by the shared masking rule and the device identifier (the
// device's refresh credential) travels as its digest only.

#include "foundation/error_reporter.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;

// The tags in their order: key, value.
using ErrorReportTags = QList<QPair<QString, QString>>;

// The signed-in tenant user, as the reports name it.
struct ReportedTenantUser {
    QString uid;
    QString displayName;
    QString email;
};
void setReportedTenantUser(std::optional<ReportedTenantUser> user);

class HttpErrorReporter final : public ErrorReporter {
public:
    // The setting's endpoint ("errorReporting/endpoint" in the preference
    // store), or none.
    static QUrl configuredEndpoint();
    // What the process knows of the session when the report is made: the
    // link's address and version as stored, then the device's, tenant's,
    // store's, till's and user's facts, "null" where their source is absent
    // and "empty" for an empty value.
    static ErrorReportTags sessionTags();
    // Whether a report made now is dropped: the current link's backend
    // address contains "localhost".
    static bool dropsReportsNow();
    // The event a report becomes.
    static QJsonObject event(const QString &description, const QString &stackTrace,
        const ErrorReportTags &tags, const QString &environment);

    explicit HttpErrorReporter(QUrl endpoint, std::function<ErrorReportTags()> tags = sessionTags);
    ~HttpErrorReporter() override;

    void captureException(const QString &description, const QString &stackTrace) override;
    // Whether reports leave the process: an https endpoint, or http to this
    // machine.
    bool isSending() const { return m_sending; }
    const QUrl &endpoint() const { return m_endpoint; }

private:
    QUrl m_endpoint;
    bool m_sending;
    std::function<ErrorReportTags()> m_tags;
    QNetworkAccessManager *m_network = nullptr;
};
