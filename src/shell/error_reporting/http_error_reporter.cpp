#include "shell/error_reporting/http_error_reporter.h"

#include "data/support/session/user_manager.h"
#include "device/api_config.h"
#include "device/device_manager.h"
#include "foundation/secret_masking.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>

QUrl HttpErrorReporter::configuredEndpoint()
{
    const QString text = QSettings().value(QStringLiteral("errorReporting/endpoint")).toString();
    return text.isEmpty() ? QUrl() : QUrl(text, QUrl::StrictMode);
}

ErrorReportTags HttpErrorReporter::sessionTags()
{
    ErrorReportTags tags;
    auto &device = DeviceManager::instance();
    if (device.isInitialized() && device.hasOnboardingData()) {
        const auto linking = device.currentOnboardingData();
        tags.insert(QStringLiteral("environment"), device.environmentName());
        tags.insert(QStringLiteral("tenant"), linking.tenantName);
        tags.insert(QStringLiteral("store"), linking.storeName);
        tags.insert(QStringLiteral("till"), linking.tillName);
    }
    tags.insert(QStringLiteral("user"), UserManager::instance().user().username);
    return tags;
}

HttpErrorReporter::HttpErrorReporter(QUrl endpoint, std::function<ErrorReportTags()> tags)
    : m_endpoint(std::move(endpoint))
    , m_sending(ApiConfig::isSecureEnvironmentUrl(m_endpoint.toString()))
    , m_tags(std::move(tags))
{
    if (!m_endpoint.isEmpty() && !m_sending)
        qWarning().noquote() << "Error reports stay in the log: the endpoint is not https";
    if (m_sending)
        m_network = new QNetworkAccessManager;
}

HttpErrorReporter::~HttpErrorReporter()
{
    if (m_network)
        m_network->deleteLater();
}

void HttpErrorReporter::captureException(const QString &text, const QString &stackTrace)
{
    // Reports leave the machine: no secret goes with them.
    const QString description = maskSecretsInText(text);
    qWarning().noquote() << "Reported error:" << description;
    if (!m_sending)
        return;
    QJsonObject tags;
    const ErrorReportTags values = m_tags ? m_tags() : ErrorReportTags();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        tags.insert(it.key(), it.value());
    const QJsonObject report { { QStringLiteral("message"), description },
        { QStringLiteral("stackTrace"), stackTrace }, { QStringLiteral("tags"), tags } };
    QNetworkRequest request(m_endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // A report must never carry anything to a host it was not meant for.
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply
        = m_network->post(request, QJsonDocument(report).toJson(QJsonDocument::Compact));
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply] {
        if (reply->error() != QNetworkReply::NoError)
            qWarning().noquote() << "The error report was not delivered:" << reply->errorString();
        reply->deleteLater();
    });
}
