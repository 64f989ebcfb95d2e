#include "foundation/request_exceptions.h"

InvalidPathIdException::InvalidPathIdException(const QString &id)
    : AppException(id.isEmpty() ? QStringLiteral("A path id may not be empty")
                                : QStringLiteral("A path id may not be \"%1\"").arg(id))
{
}

InsecureEnvironmentAddressException::InsecureEnvironmentAddressException(const QString &address)
    : AppException(QStringLiteral("The environment address must use https: ") + address)
{
}
