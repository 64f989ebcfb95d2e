#pragma once
// The errors the API objects raise beside ApiException and the transport's
// own: the device link can no longer be used because its device token could
// not be renewed.

#include "api/http/request_data.h"
#include "foundation/exceptions.h"

// "OnboardingRequiredException{cause: ..., request: GET https://...}".
class DeviceOnboardingRequiredException : public OnboardingRequiredException {
public:
    DeviceOnboardingRequiredException(QString cause, HttpRequestRecord request)
        : m_cause(std::move(cause))
        , m_request(std::move(request))
    {
    }
    const QString &cause() const { return m_cause; }
    const HttpRequestRecord &request() const { return m_request; }
    QString toString() const override
    {
        return QStringLiteral("OnboardingRequiredException{cause: ") + m_cause
            + QStringLiteral(", request: ") + m_request.toString() + u'}';
    }

private:
    QString m_cause;
    HttpRequestRecord m_request;
};
