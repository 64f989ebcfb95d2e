#pragma once
// The settings of the card-terminal bridge, built once from the till's three
// terminal settings. The command-queue setting is an AMQP URL
// ("amqps://user:password@host[:port]/virtual-host"), read as a URL: user,
// password and virtual host are percent-decoded, so a password may hold
// ":", "@" or "/" written as %3A, %40 and %2F; an explicit port is honoured,
// else 5671 for "amqps" and 5672 for "amqp". "amqps" verifies the broker's
// certificate chain and host name; plain "amqp" (what many stores' tills
// name, often a broker elsewhere on the store network) is accepted as it
// stands, and its set-up warns once that the queue is not encrypted.

#include <QString>

#include <stdexcept>

struct PayExConfig {
    QString tenantUid;
    QString terminalAddress; // a numeric IPv4 or IPv6 address
    int terminalPort = 0;
    QString brokerHost;
    QString brokerVirtualHost;
    int brokerPort = 0;
    QString brokerUserName;
    QString brokerPassword; // held in memory only, never logged
    QString queueName = QStringLiteral("payex-messages");
    bool brokerTls = true; // "amqps"; the certificate and host name are verified
    // The certificates the broker's chain is checked against; empty for the
    // system's trust store.
    QString brokerCaCertificates;
};

// A command-queue setting that cannot be read; what() says why, without the
// setting's text (it holds the password).
class PayExConfigException final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws PayExConfigException.
PayExConfig payExConfigFrom(const QString &commandQueue, const QString &tenantUid,
    const QString &terminalAddress, int terminalPort);
