#pragma once
// The dialogs over the open order that the sale reaches through its
// neighbour table (the discounts, ...), over the session's sale and
// repositories. Installed after the not-in-this-version notices, in their
// place.

class AppSessionHandle;

void installSaleOrderDialogScreens(const AppSessionHandle &session);
