/*
 * Words the messages of refused requests and oversized answers.
 */
#include "foundation/request_exceptions.h"

// An empty id has its own wording, as quoting it would show nothing between the quotes.
InvalidPathIdException::InvalidPathIdException(const QString &id)
    : AppException(id.isEmpty() ? QStringLiteral("A path id may not be empty")
                                : QStringLiteral("A path id may not be \"%1\"").arg(id))
{
}

InsecureEnvironmentAddressException::InsecureEnvironmentAddressException(const QString &address)
    : AppException(QStringLiteral("The environment address is refused: ") + address)
{
}

// The limit is kept as a number too, so callers need not parse the message.
ResponseTooLargeException::ResponseTooLargeException(qint64 limitBytes)
    : AppException(QStringLiteral("The answer is larger than %1 bytes").arg(limitBytes))
    , m_limitBytes(limitBytes)
{
}
