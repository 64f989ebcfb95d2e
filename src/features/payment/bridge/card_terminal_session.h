#pragma once
// What the card-terminal bridge needs of the signed-in session, which the
// shell owns: to hear when the session's till is known (after sign-in read
// the device information) and when it stops holding (sign-out, a switch of
// the device link). The bridge is built from the till's settings of that
// session only, so a new link or changed settings give a new bridge. The
// shell calls these on the one implementation it holds (PayexRepository);
// this layer never reaches up to the shell.

#include <QCoroTask>
#include <QString>

struct Till;

class CardTerminalSession {
public:
    virtual ~CardTerminalSession() = default;
    // Builds and connects the bridge when the till's terminal is the PayEx
    // one; a failure to connect leaves it built for the next reconnection.
    virtual QCoro::Task<void> sessionStarted(Till till, QString tenantUid) = 0;
    // Disconnects and drops the bridge. Never fails.
    virtual QCoro::Task<void> sessionEnded() = 0;
};
