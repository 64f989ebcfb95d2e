#pragma once
// Every backend request goes through one of these: an HTTP client that runs
// an ordered list of middlewares around each exchange. It does not judge
// status codes (the API objects do, with checkResponse); it turns transport
// failures into NoInternetConnectionException and anything else that goes
// wrong while the answer is read into ClientException. All instances share
// one QNetworkAccessManager, created on the first send, with TLS
// verification as Qt does it (on). An exchange that stays silent (not a
// byte either way) for the silence limit, or that is still under way at the
// deadline of its kind, ends as a transport failure: a backend or a road to
// it that accepts the connection and never answers, or answers a byte now
// and then, would otherwise keep the screen waiting for good, and the checks
// for a lost answer would never start. Both limits are measured on the
// ExchangeClock.

#include "api/http/middleware_contract.h"
#include "api/http/request_data.h"

#include <QCoroTask>

#include <chrono>
#include <memory>
#include <vector>

class QNetworkAccessManager;

using MiddlewareList = std::vector<std::shared_ptr<MiddlewareContract>>;

class HttpClientWithMiddleware : public std::enable_shared_from_this<HttpClientWithMiddleware> {
public:
    static std::shared_ptr<HttpClientWithMiddleware> build(MiddlewareList middlewares);

    QCoro::Task<HttpResponse> get(QUrl url, HttpHeaders headers = {});
    QCoro::Task<HttpResponse> post(QUrl url, HttpHeaders headers = {}, HttpBody body = {});
    QCoro::Task<HttpResponse> put(QUrl url, HttpBody body = {}, HttpHeaders headers = {});
    QCoro::Task<HttpResponse> del(QUrl url, HttpHeaders headers = {});
    // Sends no caller headers.
    QCoro::Task<HttpResponse> head(QUrl url);

    const MiddlewareList &middlewares() const { return m_middlewares; }

    // The shared transport.
    static QNetworkAccessManager &network();
    // Drops the shared transport and its open connections, for tests.
    static void resetNetwork();

    // A working day's backend answers well within it; a report the backend
    // computes for long still sends its headers first.
    static constexpr std::chrono::milliseconds kSilenceLimit { 30'000 };
    // The longest an exchange may take from its send to its answer's last
    // byte, however steadily the bytes come: a JSON answer at its bound on
    // a slow store line, a PDF or an upload (a request with a raw body) of
    // tens of megabytes.
    static constexpr std::chrono::milliseconds kJsonDeadline { 120'000 };
    static constexpr std::chrono::milliseconds kPdfDeadline { 600'000 };
    static constexpr std::chrono::milliseconds kUploadDeadline { 600'000 };
    // The deadline of an exchange with these request headers and body.
    static std::chrono::milliseconds deadline(
        const HttpHeaders &requestHeaders, const HttpBody &body);

    // How many times one call may repair and resend a request after a
    // device-token refresh answer.
    static constexpr int kMaxRefreshRepeats = 1;

    // The most an answer may hold, by kind, counted as it arrives: past it
    // the exchange is aborted and ResponseTooLargeException raised. A PDF
    // asked for (Accept: application/pdf) may come as base64 inside JSON,
    // so its bound is the viewer's 50 MiB document bound, base64-sized.
    static constexpr qint64 kMaxJsonAnswerBytes = 32LL * 1024 * 1024;
    static constexpr qint64 kMaxPdfAnswerBytes = 72LL * 1024 * 1024;
    static constexpr qint64 kMaxImageAnswerBytes = 20LL * 1024 * 1024;
    // How far Qt reads ahead of the answer taken so far.
    static constexpr qint64 kAnswerReadAheadBytes = 256LL * 1024;
    // The bound for an answer to a request with these headers whose own
    // Content-Type is given (empty before the answer's headers are in).
    static qint64 answerLimit(const HttpHeaders &requestHeaders, const QString &contentType);

private:
    explicit HttpClientWithMiddleware(MiddlewareList middlewares)
        : m_middlewares(std::move(middlewares))
    {
    }
    QCoro::Task<HttpResponse> sendUnstreamed(QString verb, QUrl url, HttpHeaders headers,
        HttpBody body, int repeatsLeft, QString deviceLink = {});

    MiddlewareList m_middlewares;
};
