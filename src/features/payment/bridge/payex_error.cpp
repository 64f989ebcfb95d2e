#include "features/payment/bridge/payex_error.h"

#include "foundation/error_reporter.h"

QString payExErrorTypeText(PayExErrorType type)
{
    switch (type) {
    case PayExErrorType::fatal:
        return QStringLiteral("PayExErrorType.fatal");
    case PayExErrorType::warning:
        return QStringLiteral("PayExErrorType.warning");
    case PayExErrorType::notice:
        return QStringLiteral("PayExErrorType.notice");
    }
    return QStringLiteral("PayExErrorType.warning");
}

QString PayExError::toString() const
{
    return QStringLiteral("PayExError: %1 | PayExErrorType: %2 | Data: %3 | StackTrace: %4")
        .arg(message, payExErrorTypeText(type), data.value_or(QStringLiteral("null")),
            stackTrace.value_or(QStringLiteral("null")));
}

PayExError makePayExError(
    PayExErrorType type, const char *message, std::optional<QString> data, bool withStackTrace)
{
    PayExError error;
    error.type = type;
    error.message = QString::fromLatin1(message);
    error.data = std::move(data);
    if (withStackTrace)
        error.stackTrace = currentStackTrace();
    return error;
}

PayExConnectException::PayExConnectException(PayExError error)
    : std::runtime_error(error.toString().toStdString())
    , m_error(std::move(error))
{
}
