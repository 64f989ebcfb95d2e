/*
 * Reads the session and the device anew on each call, so ids follow a change of user; an empty
 * tenant or store of the user falls back to the device's, while the organisation is taken from the
 * device alone.
 */
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_context.h"

#include "data/support/session/user_manager.h"
#include "features/shared/device_context.h"

namespace internal_purchase_orders {

QString tenantUid()
{
    const QString user = UserManager::instance().user().tenantUid;
    return user.isEmpty() ? shared_device::tenantUid() : user;
}

QString organizationUid()
{
    return shared_device::store().organizationUid;
}

QString userStoreUid()
{
    const QString user = UserManager::instance().user().storeUid;
    return user.isEmpty() ? shared_device::store().storeUid : user;
}

} // namespace internal_purchase_orders
