#pragma once
// The ten seconds after the signed-in user typed the password (to sign in,
// to confirm a PIN, or to change it) in which it counts as just typed, so
// that a sale started at once does not ask for it again. UserManager opens
// and stops it; the PIN confirmation only asks.

#include <QtGlobal>

namespace PasswordWindow {
inline constexpr qint64 kWindowMs = 10000;
bool isOpen();
} // namespace PasswordWindow
