#include "features/payment/bridge/payex_config.h"

#include <QFile>
#include <QUrl>

namespace {

[[noreturn]] void refuse(const char *why)
{
    throw PayExConfigException(why);
}

// Where Debian and its kin keep the system's trust store as one file.
QString systemCaBundle()
{
    const QString bundle = QStringLiteral("/etc/ssl/certs/ca-certificates.crt");
    return QFile::exists(bundle) ? bundle : QString();
}

} // namespace

PayExConfig payExConfigFrom(const QString &commandQueue, const QString &tenantUid,
    const QString &terminalAddress, int terminalPort)
{
    const QString text = commandQueue.trimmed();
    if (text.isEmpty())
        refuse("The card-terminal command queue is not set");
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        refuse("The card-terminal command queue is not a valid URL");
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("amqps") && scheme != QLatin1String("amqp"))
        refuse("The card-terminal command queue must use the scheme amqps or amqp");
    if (url.userName().isEmpty() || url.host().isEmpty())
        refuse("The card-terminal command queue must name a user and a host");
    if (!url.path().startsWith(u'/'))
        refuse("The card-terminal command queue must name a virtual host");
    if (url.hasQuery() || url.hasFragment())
        refuse("The card-terminal command queue takes no query or fragment");

    PayExConfig config;
    config.tenantUid = tenantUid;
    config.terminalAddress = terminalAddress;
    config.terminalPort = terminalPort;
    config.brokerTls = scheme == QLatin1String("amqps");
    config.brokerHost = url.host(QUrl::FullyDecoded);
    config.brokerPort = url.port(config.brokerTls ? 5671 : 5672);
    config.brokerUserName = url.userName(QUrl::FullyDecoded);
    config.brokerPassword = url.password(QUrl::FullyDecoded);
    config.brokerVirtualHost = url.path(QUrl::FullyDecoded).mid(1);
    // The broker login takes C strings: a NUL would cut the field short.
    for (const QString *field :
        { &config.brokerUserName, &config.brokerPassword, &config.brokerVirtualHost }) {
        if (field->contains(QChar(u'\0')))
            refuse("The card-terminal command queue's user, password or virtual host holds a "
                   "NUL character");
    }
    if (config.brokerTls)
        config.brokerCaCertificates = systemCaBundle();
    return config;
}
