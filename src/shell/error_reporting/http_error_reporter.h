#pragma once
// The error-reporting service's client: each report is posted as JSON with
// the tags that say where it happened (environment, tenant, store, till,
// user). The endpoint is a setting; without one, or when it would send the
// report in the clear to another machine, reports stay in the log.

#include "foundation/error_reporter.h"

#include <QHash>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

using ErrorReportTags = QHash<QString, QString>;

class HttpErrorReporter final : public ErrorReporter {
public:
    // The setting's endpoint ("errorReporting/endpoint" in the preference
    // store), or none.
    static QUrl configuredEndpoint();
    // What the process knows of the session when the report is made.
    static ErrorReportTags sessionTags();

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
