#pragma once
// The short lists the filter dialogs offer as choices: the tenant's
// suppliers (sorted by name on "sortBy=name", else in the order they were
// added) and its users (by display name), paged as the backend pages them.
// Registered by the tests that need them, over the table's sample answers.

#include "standin_backend.h"

#include <QList>
#include <QString>

namespace standin {

struct DemoNamed {
    QString uid;
    QString name;
};

// In the order they were added.
const QList<DemoNamed> &demoSuppliers();
// Sorted by display name; "Zoe Seller" ("demo-user-zoe") is the one the
// tests sign in as, last by name.
const QList<DemoNamed> &demoTenantUsers();

void registerFilterListDemo(Backend &backend);

} // namespace standin
