#pragma once
// What the PIN confirmation of the sale screens takes from the session: the
// signed-in user's name (the tenant user's display name, else the user
// code) and "Change user", the user sign-out of the window.

// The session's installer of the registry: SharedLinks' signedInUserName
// and changeUser.
class AppSessionHandle;

void installSessionScreens(const AppSessionHandle &session);
