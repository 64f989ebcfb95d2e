/*
 * Sends caught errors as JSON to a configured endpoint, with tags that tell which device, tenant,
 * till and user they came from. The constructor decides once whether the endpoint may be used;
 * captureException() then masks and logs each error, and posts it only if sending is on and the
 * environment is not a local one. The user comes from a process-wide value that
 * setReportedTenantUser() replaces, read anew each time sessionTags() runs.
 */
#include "shell/error_reporting/http_error_reporter.h"

#include "device/api_config.h"
#include "device/build_info.h"
#include "device/device_manager.h"
#include "foundation/secret_masking.h"

#include <QDebug>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>

Q_LOGGING_CATEGORY(lcHttpErrorReporter, "zadu.shell.errorreports", QtInfoMsg)

namespace {

std::optional<ReportedTenantUser> &reportedTenantUser()
{
    static std::optional<ReportedTenantUser> user;
    return user;
}

// Keeps a missing value apart from one that is there but blank: nullopt becomes "null" and an
// empty string "empty".
QString tagValue(const std::optional<QString> &value)
{
    if (!value)
        return QStringLiteral("null");
    return value->isEmpty() ? QStringLiteral("empty") : *value;
}

} // namespace

void setReportedTenantUser(std::optional<ReportedTenantUser> user)
{
    reportedTenantUser() = std::move(user);
}

QUrl HttpErrorReporter::configuredEndpoint()
{
    const QString text
        = openStageSettings()->value(QStringLiteral("errorReporting/endpoint")).toString();
    // Strict parsing refuses malformed text, where Qt's default mode would try to repair it.
    return text.isEmpty() ? QUrl() : QUrl(text, QUrl::StrictMode);
}

bool HttpErrorReporter::dropsReportsNow()
{
    // Asked again for each report, because the device can be linked while the program runs. Until
    // it is initialized there is no URL to judge, and nothing is dropped on this ground.
    auto &device = DeviceManager::instance();
    return device.isInitialized()
        && device.environmentUrl().contains(QLatin1StringView("localhost"));
}

ErrorReportTags HttpErrorReporter::sessionTags()
{
    ErrorReportTags tags;
    auto &device = DeviceManager::instance();
    const bool linked = device.isInitialized();
    // These two tags skip tagValue(), so without a linked device they are plain empty strings and
    // not "null".
    tags.append({ QStringLiteral("environmentUrl"), linked ? device.environmentUrl() : QString() });
    tags.append(
        { QStringLiteral("environmentVersion"), linked ? device.environmentVersion() : QString() });

    using Value = std::optional<QString>;
    const bool known = linked && device.hasDeviceInfo();
    // Runs the reader only when the device information is there; otherwise each tag built through
    // it becomes "null".
    const auto fact = [&](auto read) -> Value {
        if (!known)
            return std::nullopt;
        return read(device.deviceInfo());
    };
    // The identifier goes out as a digest. An empty one is passed on as empty, so the tag reads
    // "empty" and not the digest of nothing.
    tags.append({ QStringLiteral("deviceIdentifier"), tagValue(fact([](const auto &i) {
                     return i.deviceIdentifier.isEmpty()
                         ? QString()
                         : deviceIdentifierDigest(i.deviceIdentifier);
                 })) });
    tags.append({ QStringLiteral("tenantName"),
        tagValue(fact([](const auto &i) { return i.tenantInfo.name; })) });
    tags.append({ QStringLiteral("tenantUid"),
        tagValue(fact([](const auto &i) { return i.tenantInfo.tenantUid; })) });
    tags.append({ QStringLiteral("storeName"),
        tagValue(fact([](const auto &i) { return i.storeInfo.name; })) });
    tags.append({ QStringLiteral("storeUid"),
        tagValue(fact([](const auto &i) { return i.storeInfo.storeUid; })) });
    tags.append({ QStringLiteral("tillName"),
        tagValue(fact([](const auto &i) { return i.tillInfo.name; })) });
    tags.append({ QStringLiteral("tillUid"),
        tagValue(fact([](const auto &i) { return i.tillInfo.tillUid; })) });
    tags.append({ QStringLiteral("tillNumber"),
        tagValue(fact([](const auto &i) { return QString::number(i.tillInfo.tillNumber); })) });

    // Without the device information the user counts as absent too.
    const auto &user = reportedTenantUser();
    // The argument picks the field to read, so one check covers the three user tags.
    const auto userFact = [&](QString ReportedTenantUser::*member) -> Value {
        if (!known || !user)
            return std::nullopt;
        return (*user).*member;
    };
    tags.append({ QStringLiteral("tenantUserUid"), tagValue(userFact(&ReportedTenantUser::uid)) });
    tags.append(
        { QStringLiteral("tenantUserName"), tagValue(userFact(&ReportedTenantUser::displayName)) });
    tags.append(
        { QStringLiteral("tenantUserEmail"), tagValue(userFact(&ReportedTenantUser::email)) });
    return tags;
}

QJsonObject HttpErrorReporter::event(const QString &description, const QString &stackTrace,
    const ErrorReportTags &tags, const QString &environment)
{
    QJsonObject tagObject;
    // deviceIdentifier is exempt by name because sessionTags() fills it with a digest; any other
    // tags function must not put the raw identifier there. Its value still passes through the text
    // masking. If a key comes twice, the later value stands.
    for (const auto &[key, value] : tags) {
        // A tag named like a secret never carries its value.
        tagObject.insert(key,
            isSecretName(key) && key != QLatin1StringView("deviceIdentifier")
                ? secretMask.toString()
                : maskSecretsInText(value));
    }
    return QJsonObject { { QStringLiteral("message"), maskSecretsInText(description) },
        { QStringLiteral("stackTrace"), maskSecretsInText(stackTrace) },
        { QStringLiteral("environment"), environment }, { QStringLiteral("tags"), tagObject } };
}

// m_sending is worked out from m_endpoint, the parameter having been moved from, so m_endpoint
// must be declared before it in the class.
HttpErrorReporter::HttpErrorReporter(QUrl endpoint, std::function<ErrorReportTags()> tags)
    : m_endpoint(std::move(endpoint))
    , m_sending(ApiConfig::isSecureEnvironmentUrl(m_endpoint.toString()))
    , m_tags(std::move(tags))
{
    if (m_endpoint.isEmpty())
        qCInfo(lcHttpErrorReporter).noquote() << "Error reporting is off: no endpoint is set";
    else if (!m_sending)
        qCWarning(lcHttpErrorReporter).noquote()
            << "Error reports stay in the log: the endpoint is not https";
    // Stays null when nothing is sent, which is why the destructor tests it; captureException()
    // reaches it only past its own check of m_sending.
    if (m_sending)
        m_network = new QNetworkAccessManager;
}

HttpErrorReporter::~HttpErrorReporter()
{
    // The manager has no parent, so it is released here. Deletion waits for the event loop, so the
    // reporter may go away while one of the manager's signals is being handled.
    if (m_network)
        m_network->deleteLater();
}

void HttpErrorReporter::captureException(const QString &text, const QString &stackTrace)
{
    // Reports leave the machine: no secret goes with them.
    const QString description = maskSecretsInText(text);
    // Logged before the checks below, so an error that is not sent still leaves a trace.
    qCWarning(lcHttpErrorReporter).noquote() << "Reported error:" << description;
    if (!m_sending || dropsReportsNow())
        return;
    auto &device = DeviceManager::instance();
    const QString environment = device.isInitialized() ? device.environmentName() : QString();
    // The tags are gathered only for a report that will be sent, and describe the session at that
    // moment. Without a tags function the report has an empty tag object.
    const QJsonObject report
        = event(description, stackTrace, m_tags ? m_tags() : ErrorReportTags(), environment);
    QNetworkRequest request(m_endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // A report must never carry anything to a host it was not meant for.
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply
        = m_network->post(request, QJsonDocument(report).toJson(QJsonDocument::Compact));
    // The handler uses nothing but the reply, so it does not depend on the reporter still being
    // there. A failed delivery is logged and not tried again; deleteLater() is needed because
    // finished replies would otherwise pile up until the manager goes.
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply] {
        if (reply->error() != QNetworkReply::NoError)
            qCWarning(lcHttpErrorReporter).noquote()
                << "The error report was not delivered:" << reply->errorString();
        reply->deleteLater();
    });
}
