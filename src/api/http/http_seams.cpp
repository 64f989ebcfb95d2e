#include "api/http/renewal_flights.h"
#include "api/http/request_log.h"
#include "api/http/token_session.h"
#include "foundation/replaceable.h"

#include <QCoroSignal>

namespace {

class SilentRequestLog final : public RequestLog {
public:
    bool isRecording() const override { return false; }
    void addRequest(const RequestData &) override { }
    void addResponse(const ResponseData &) override { }
};

using CurrentLog = ReplaceableInstance<RequestLog, SilentRequestLog>;

// Before the shell installs its session: nobody is signed in, so a silent
// re-sign-in has nobody to sign in, and failures have nobody to sign out.
class NoUserSession final : public TokenSession {
public:
    UserCredentials signedInUser() const override { return {}; }
    void deviceTokenRefreshFailed() override { }
    void accessTokenRefreshFailed() override { }
};

using CurrentSession = ReplaceableInstance<TokenSession, NoUserSession>;

} // namespace

RequestLog &RequestLog::instance()
{
    return CurrentLog::get();
}

void RequestLog::setInstance(std::unique_ptr<RequestLog> log)
{
    CurrentLog::set(std::move(log));
}

TokenSession &TokenSession::instance()
{
    return CurrentSession::get();
}

void TokenSession::setInstance(std::unique_ptr<TokenSession> session)
{
    CurrentSession::set(std::move(session));
}

QCoro::Task<QString> RenewalFlights::join(QString key, std::function<QCoro::Task<QString>()> start)
{
    if (const auto running = m_flights.value(key)) {
        if (!running->done)
            co_await qCoro(&running->signal, &RenewalLanded::landed);
        if (running->error)
            std::rethrow_exception(running->error);
        // Copies: co_return of the shared value would move it away from
        // the joiners that read it after.
        co_return QString(running->value);
    }
    auto flight = std::make_shared<Flight>();
    m_flights.insert(key, flight);
    try {
        flight->value = co_await start();
    } catch (...) {
        flight->error = std::current_exception();
    }
    flight->done = true;
    m_flights.remove(key);
    Q_EMIT flight->signal.landed();
    if (flight->error)
        std::rethrow_exception(flight->error);
    co_return QString(flight->value);
}
