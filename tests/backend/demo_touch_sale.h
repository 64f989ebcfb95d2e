#pragma once
// What the touch sale finds at the demo tenant beside the catalogue and
// order book: the quick-sale tree's root (named by the touch-sale device
// variant's store) and orders waiting for a handling.

namespace standin {

class Backend;

inline constexpr const char *kDemoQuickSaleRoot = "demo-quicksale-root";
// Orders of the demo store waiting for a handling that has not started
// (two for "Hentes i butikk", one for "Montering"): the navigation bar's
// counts of the running stand-in.
void seedHandlingDemoOrders(Backend &backend);

} // namespace standin
