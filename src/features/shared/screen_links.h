#pragma once
// The one way a screen reaches a screen of another domain whose include
// would close a cycle between the domains (the order search opening an
// order at the till, the product card showing the purchase orders).
//
// Each domain that opens such screens declares one struct of slots, named
// after it with the suffix Links (`SaleLinks`, `OrderLinks`, ...), in
// `features/<domain>/<domain>_links.h`. The shell fills every slot at
// start-up through one installer per domain, all called from one root
// (shell/startup/screen_registry.h), and a start-up test fails on a slot
// left empty. A screen reads its domain's slot and calls a copy of it (the
// slot may be replaced while the screen it opened is up):
//
//   if (const auto open = screenLinks<SharedLinks>().openCustomerCard)
//       startFlow(this, open(this, customerUid));
//
// Every member of a Links struct is a std::function, and its
// forEachSlot(visit) names each one: visit(u"openCustomerCard", bool(...)).
// The registry test checks that the names cover the struct.

#include <QStringView>

#include <functional>

using ScreenSlotVisitor = std::function<void(QStringView name, bool filled)>;

// The process's one instance of a domain's slots; empty until the shell
// installs them.
template <class Links> Links &screenLinks()
{
    static Links links;
    return links;
}
