/*
 * Posts user feedback as JSON to a configured endpoint, through one process-wide service made on
 * first use. The HTTP service reads its settings once, when it is built, and decides there whether
 * it is available; changed settings count only for a new instance. Sending masks secrets in the
 * text and the metadata, awaits the reply and throws on failure, so a normal return means a 2xx
 * answer.
 */
#include "shell/feedback/feedback_service.h"

#include "data/support/session/user_manager.h"
#include "device/api_config.h"
#include "device/build_info.h"
#include "device/device_manager.h"
#include "device/secret_settings.h"
#include "foundation/secret_masking.h"

#include <QCoroNetworkReply>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSettings>

#include <stdexcept>

Q_LOGGING_CATEGORY(lcFeedback, "zadu.shell.feedback", QtInfoMsg)

namespace {

std::unique_ptr<FeedbackService> &current()
{
    static std::unique_ptr<FeedbackService> service;
    return service;
}

} // namespace

FeedbackSettings FeedbackSettings::configured()
{
    const auto settings = openStageSettings();
    return { QUrl(
                 settings->value(QStringLiteral("feedback/endpoint")).toString(), QUrl::StrictMode),
        settings->value(QStringLiteral("feedback/projectId")).toString(),
        SecretSettings::instance()
            .value(QString::fromLatin1(SecretSettings::kFeedbackApiSecret))
            .value_or(QString()) };
}

bool FeedbackSettings::isComplete() const
{
    return !endpoint.isEmpty() && !projectId.isEmpty() && !apiSecret.isEmpty();
}

// The reference is good only until setInstance() replaces the service, so fetch it anew for each
// use.
FeedbackService &FeedbackService::instance()
{
    if (!current())
        current() = std::make_unique<HttpFeedbackService>();
    return *current();
}

void FeedbackService::setInstance(std::unique_ptr<FeedbackService> service)
{
    current() = std::move(service);
}

// m_available is computed from m_settings, as the parameter has been moved from by then;
// m_settings must stay declared before it.
HttpFeedbackService::HttpFeedbackService(FeedbackSettings settings)
    : m_settings(std::move(settings))
    , m_available(m_settings.isComplete()
          && ApiConfig::isSecureEnvironmentUrl(m_settings.endpoint.toString()))
{
    if (!m_settings.isComplete())
        qCInfo(lcFeedback).noquote()
            << "Feedback is off: its endpoint, project id or secret is not set";
    else if (!m_available)
        qCWarning(lcFeedback).noquote() << "Feedback is off: its endpoint is not https";
    if (m_available)
        m_network = new QNetworkAccessManager;
}

HttpFeedbackService::~HttpFeedbackService()
{
    if (m_network)
        m_network->deleteLater();
}

QCoro::Task<> HttpFeedbackService::send(FeedbackReport report)
{
    // The exception is kept in the task and reaches the caller at its co_await, not at the call.
    if (!m_available)
        throw std::runtime_error("Feedback is off");
    QJsonObject metadata;
    for (auto it = report.metadata.constBegin(); it != report.metadata.constEnd(); ++it)
        metadata.insert(it.key(), maskSecretsInText(it.value()));
    QJsonObject body { { QStringLiteral("projectId"), m_settings.projectId },
        { QStringLiteral("text"), maskSecretsInText(report.text) },
        { QStringLiteral("metadata"), metadata } };
    if (!report.screenshotPng.isEmpty())
        body.insert(
            QStringLiteral("screenshot"), QString::fromLatin1(report.screenshotPng.toBase64()));
    QNetworkRequest request(m_settings.endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("X-Api-Secret", m_settings.apiSecret.toUtf8());
    // The secret goes to the configured host and nowhere else.
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // A reply is a child of its manager and can be deleted with it while the coroutine is
    // suspended. The QPointer then turns null; nothing after the await reads a member of the
    // service.
    QPointer<QNetworkReply> reply
        = m_network->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    co_await qCoro(reply.get()).waitForFinished();
    if (!reply)
        throw std::runtime_error("The feedback was not sent");
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An unfollowed redirect can finish without a network error, so the status counts too: a 302
    // fails status >= 300. Without an HTTP answer the attribute converts to 0 and fails status <
    // 200.
    if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300)
        throw std::runtime_error(
            "The feedback was not delivered: " + reply->errorString().toStdString());
}
