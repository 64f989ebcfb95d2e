#pragma once
// The sale domain's installer of the registry (features/sale/sale_links.h):
// the sale page of the frame, the sale's own dialogs over an order and the
// touch mode's More and return dialogs, and for every neighbour whose
// domain has no screen yet the not-in-this-version notice under the
// entry's name. The root (screen_registry.h) calls it first, so the other
// domains' installers replace those notices.

class AppSessionHandle;

void installSaleScreens(const AppSessionHandle &session);
