#pragma once
// The settings dialog's update button: one check at once. The user hears of
// the newer version the way the hourly check tells of it, that there is
// none, or that no check could be made (none is configured for this build,
// or the feed could not be read).

#include <QCoroTask>

class UpdateChecker;

// The process's checker when none is given.
QCoro::Task<> checkForUpdatesNow(UpdateChecker *checker = nullptr);
