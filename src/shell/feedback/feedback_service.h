#pragma once
// The in-app feedback service: a text from the user, an optional
// screenshot and the session's metadata (e-mail, tenant, store, till,
// device, user) posted to the service's endpoint with the project id and
// API secret. Endpoint, project id and secret are settings
// ("feedback/endpoint", "feedback/projectId", "feedback/apiSecret"), never
// built in; the secret lives in the keychain (device/secret_settings.h), not
// in the preference file. Without all three, or without HTTPS, feedback is
// off and says so in the log. The secret travels in a header only, never in
// a log line.

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

struct FeedbackSettings {
    QUrl endpoint;
    QString projectId;
    QString apiSecret;

    static FeedbackSettings configured();
    bool isComplete() const;
};

struct FeedbackReport {
    QString text;
    QByteArray screenshotPng; // empty for none
    QHash<QString, QString> metadata;
};

class FeedbackService {
public:
    virtual ~FeedbackService() = default;
    virtual bool isAvailable() const = 0;
    // Throws when the service refuses or cannot be reached.
    virtual QCoro::Task<> send(FeedbackReport report) = 0;

    static FeedbackService &instance();
    // nullptr puts the configured HTTP service back.
    static void setInstance(std::unique_ptr<FeedbackService> service);
};

class HttpFeedbackService final : public FeedbackService {
public:
    explicit HttpFeedbackService(FeedbackSettings settings = FeedbackSettings::configured());
    ~HttpFeedbackService() override;

    bool isAvailable() const override { return m_available; }
    QCoro::Task<> send(FeedbackReport report) override;

private:
    FeedbackSettings m_settings;
    bool m_available;
    QNetworkAccessManager *m_network = nullptr;
};
