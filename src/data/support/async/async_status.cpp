/*
 * Gives an AsyncStatus its qualified name as text.
 */
#include "data/support/async/async_status.h"

QString toString(AsyncStatus status)
{
    switch (status) {
    case AsyncStatus::idle:
        return QStringLiteral("AsyncStatus.idle");
    case AsyncStatus::inProgress:
        return QStringLiteral("AsyncStatus.inProgress");
    case AsyncStatus::error:
        return QStringLiteral("AsyncStatus.error");
    case AsyncStatus::complete:
        return QStringLiteral("AsyncStatus.complete");
    }
    // Reached only by a value outside the enumerators, such as an integer 7 cast to AsyncStatus;
    // the answer is then a null QString.
    return {};
}
