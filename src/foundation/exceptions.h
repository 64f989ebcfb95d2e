#pragma once
// The failures that cross layers: the API raises ApiException for an answer
// outside 2xx, the connectivity guard NoInternetConnectionException, and the
// repositories turn API failures into the client exceptions below. Screens
// never show these directly but the text exceptionMessage() makes of them.

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>

// Base of the project's own exceptions: a message and a text form.
class AppException : public std::exception {
public:
    explicit AppException(QString message);
    const QString &message() const { return m_message; }
    // The text form, as a log line or error report shows it.
    virtual QString toString() const;
    // An answer that came but could not be read (not JSON, or not the
    // record asked for): the user is told so, never the decoder's words.
    virtual bool isUnreadableAnswer() const { return false; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

// The backend's own error record: {"code": ..., "message": ...}.
struct ApiError {
    QString code;
    QString message;
    bool operator==(const ApiError &) const = default;

    // None unless the body is a JSON object with text "code" and "message".
    static std::optional<ApiError> fromBody(const QByteArray &body);
};

class ApiException : public AppException {
public:
    ApiException(int statusCode, QByteArray body);
    int statusCode() const { return m_statusCode; }
    const QByteArray &body() const { return m_body; }
    // Decoded from the body on every read.
    std::optional<ApiError> apiError() const { return ApiError::fromBody(m_body); }
    QString toString() const override;

private:
    int m_statusCode;
    QByteArray m_body;
};

class NoInternetConnectionException : public AppException {
public:
    NoInternetConnectionException();

protected:
    explicit NoInternetConnectionException(QString message);
};

// The device is online but the backend did not answer (refused, reset or
// timed out): a network failure all the same, though not the device's own
// connection, so the user is told that the service is out of reach.
class BackendNoAnswerException : public NoInternetConnectionException {
public:
    BackendNoAnswerException();
};

// Every failed backend call, as the repositories report it. Its text form:
// "VadiVoruDovAviviruvi:\n  errorCode: <code>\n  errorMessage: <message>\n",
// a missing value printed as null.
class VadiVoruDovAviviruvi : public AppException {
public:
    explicit VadiVoruDovAviviruvi(ApiException apiException);
    const ApiException &apiException() const { return m_apiException; }
    std::optional<QString> errorCode() const;
    std::optional<QString> errorMessage() const;
    QString toString() const override;

private:
    ApiException m_apiException;
};

// The backend rejected the device token. The program throws copies of the
// one constant instance.
class InvalidDeviceTokenException : public AppException {
public:
    InvalidDeviceTokenException();
    static const InvalidDeviceTokenException &instance();
};

class OnboardingRequiredException : public AppException {
public:
    OnboardingRequiredException();
};

// True for the no-connection exception and for errors whose text names a
// socket, handshake, host lookup or connection failure.
bool isNetworkFailureError(const std::exception &error);
