#pragma once
// The clock of the client's exchanges under the test's hand while it lives:
// no silence limit or deadline passes on its own. advance() moves the time
// of the exchanges under way on, all of them or those of one request, and
// each limit passed on the way ends its exchange as the time passing would
// (the abort comes on the next turn of the event loop).
//
//     ManualExchangeClock clock;
//     ... start what sends the request, the stand-in holds its answer ...
//     clock.advance(HttpClientWithMiddleware::kSilenceLimit, "POST", u"/v2/orders"_qs);

#include "api/http/exchange_clock.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <optional>

namespace testing {

class ManualExchangeClock {
public:
    ManualExchangeClock() { ExchangeClock::setInstance(std::make_unique<Installed>(this)); }
    ~ManualExchangeClock()
    {
        ExchangeClock::setInstance({});
        for (auto *watch : std::as_const(m_live))
            watch->m_clock = nullptr;
    }
    ManualExchangeClock(const ManualExchangeClock &) = delete;
    ManualExchangeClock &operator=(const ManualExchangeClock &) = delete;

    // The exchanges under way with that verb whose path ends in the pattern
    // (the stand-in's route syntax); an empty verb or pattern matches any.
    qsizetype underWay(const QByteArray &verb = {}, const QString &pathPattern = {}) const
    {
        return std::count_if(m_live.cbegin(), m_live.cend(),
            [&](const Manual *w) { return w->matches(verb, pathPattern); });
    }
    // Moves the time of the matching exchanges under way on by `by`, waking
    // each whose wake-up falls within it.
    void advance(
        std::chrono::milliseconds by, const QByteArray &verb = {}, const QString &pathPattern = {})
    {
        const QList<Manual *> moved = [&] {
            QList<Manual *> matching;
            for (auto *watch : std::as_const(m_live)) {
                if (watch->matches(verb, pathPattern))
                    matching << watch;
            }
            return matching;
        }();
        for (auto *watch : moved)
            watch->m_elapsed += by;
        // A wake-up may set the next one, within the same step.
        for (auto *watch : moved) {
            while (
                m_live.contains(watch) && watch->m_wakeAt && *watch->m_wakeAt <= watch->m_elapsed) {
                watch->m_wakeAt.reset();
                watch->m_wake();
            }
        }
    }

private:
    class Manual final : public ExchangeClock::Watch {
    public:
        Manual(
            ManualExchangeClock *clock, QByteArray verb, QString path, std::function<void()> wake)
            : m_clock(clock)
            , m_verb(std::move(verb))
            , m_path(std::move(path))
            , m_wake(std::move(wake))
        {
            m_clock->m_live << this;
        }
        ~Manual() override
        {
            if (m_clock)
                m_clock->m_live.removeAll(this);
        }
        std::chrono::milliseconds elapsed() const override { return m_elapsed; }
        void wakeAt(std::chrono::milliseconds at) override { m_wakeAt = at; }

        bool matches(const QByteArray &verb, const QString &pattern) const
        {
            if (!verb.isEmpty() && verb != m_verb)
                return false;
            if (pattern.isEmpty())
                return true;
            QString expression = QRegularExpression::escape(pattern);
            expression.replace(
                QRegularExpression(QStringLiteral(R"(\\\{[^}]*\\\})")), QStringLiteral("[^/]+"));
            return QRegularExpression(expression + u'$').match(m_path).hasMatch();
        }

        ManualExchangeClock *m_clock;
        QByteArray m_verb;
        QString m_path;
        std::function<void()> m_wake;
        std::chrono::milliseconds m_elapsed {};
        std::optional<std::chrono::milliseconds> m_wakeAt;
    };

    class Installed final : public ExchangeClock {
    public:
        explicit Installed(ManualExchangeClock *clock)
            : m_clock(clock)
        {
        }
        std::unique_ptr<Watch> start(
            const QString &verb, const QUrl &url, std::function<void()> wake) override
        {
            return std::make_unique<Manual>(m_clock, verb.toLatin1(), url.path(), std::move(wake));
        }

    private:
        ManualExchangeClock *m_clock;
    };

    QList<Manual *> m_live;
};

} // namespace testing
