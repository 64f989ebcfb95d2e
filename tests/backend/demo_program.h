#pragma once
// The demo tenant as the running stand-in serves it to a newcomer: every
// demo of the tests' own seeding at once, the device in the variant asked
// for, and the sold orders with the actions a backend gives them. Tests that
// want the program's whole store day start from here too.
//
//   standin::Backend backend;
//   const auto demo = standin::seedProgramDemo(backend, {});

#include "demo_orders_book.h"
#include "demo_till_variants.h"

#include <memory>

namespace standin {

class Backend;
struct NotificationScript;

struct ProgramDemoOptions {
    DemoDeviceVariant variant = DemoDeviceVariant::noDrawer;
    OrderBook::CardOutcome cardOutcome;
    // The tenant asks for the user's PIN before a return, and the backend
    // refuses a credit line without a sign-in just made.
    bool pinForCredit = false;
};

// What the demo keeps alive for as long as the backend serves it.
struct ProgramDemo {
    std::shared_ptr<NotificationScript> notifications;
};

ProgramDemo seedProgramDemo(Backend &backend, const ProgramDemoOptions &options);

} // namespace standin
