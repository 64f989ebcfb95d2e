#pragma once
// Whom internal purchase order requests are made for: the signed-in user's
// tenant (the device's before anyone signs in) and the organisation of the
// device's store, whichever of the two stores the device belongs to.

#include <QString>

namespace internal_purchase_orders {

QString tenantUid();
QString organizationUid();
// The store of the signed-in user, recorded as the creating store.
QString userStoreUid();

} // namespace internal_purchase_orders
