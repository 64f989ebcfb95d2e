#pragma once
// One renewal at a time per key: a caller that finds a renewal under way
// for the same key waits for it and shares its outcome instead of sending
// its own.

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

class RenewalLanded : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void landed();
};

class RenewalFlights {
public:
    // Runs start() unless a renewal for key is in flight; every caller gets
    // the value or the error of the one that ran.
    QCoro::Task<QString> join(QString key, std::function<QCoro::Task<QString>()> start);
    bool isInFlight(const QString &key) const { return m_flights.contains(key); }

private:
    struct Flight {
        RenewalLanded signal;
        bool done = false;
        QString value;
        std::exception_ptr error;
    };
    QHash<QString, std::shared_ptr<Flight>> m_flights;
};
