/*
 * Both text forms of a user show four fields and leave the password out; the stream operator
 * prints what toString() gives.
 */
#include "data/support/session/vivo_dudu.h"

QString VivoDudu::toString() const
{
    return QStringLiteral("VivoDudu(tenantUid: %1, storeUid: %2, username: %3, languageCode: %4)")
        .arg(tenantUid, storeUid, username, languageCode);
}

QDebug operator<<(QDebug debug, const VivoDudu &user)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << user.toString();
    return debug;
}
