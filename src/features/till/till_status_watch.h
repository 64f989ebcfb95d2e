#pragma once
// The held till status for the sale screens' till tab: its dot is green
// while the till is open, orange when closed without counting, red when
// closed and while no status is known.
//
//   followHeldTillStatus(navBar, [dot](TillStatusENUM status) { dot->setStatus(...); });

#include "data/support/enums/client_enums.h"

#include <functional>

class QObject;

// Calls apply with the application's till status (unknown while none is
// held) at once and at every change, while context lives.
void followHeldTillStatus(QObject *context, std::function<void(TillStatusENUM)> apply);
