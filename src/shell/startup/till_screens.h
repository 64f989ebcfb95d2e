#pragma once
// The till screens' links beyond their folder (features/till/till_links.h):
// the device-linking page and the sale's park-or-confirm of its open
// order; and the sale's till tab, which opens the till status dialog.
// Installed after the sale's neighbours, so the till tab no longer shows
// the not-in-this-version notice.

class AppSessionHandle;

void installTillScreens(const AppSessionHandle &session);
