/*
 * Ties the tenant user, permission and device user records to their wire fields, along with the
 * body that changes an account. Enum members of the answers go by Fallback and lists by List. The
 * update body alone uses the masked macro, as it can carry a password.
 */
#include "wire/parties/tenant_user_schemas.h"

#include "wire/parties/secret_record.h"

namespace wire {

// The permission records build on each other: a user's permissions hold lists of store and
// organization permissions, and each of those holds a Required owner and a List of names, so an
// entry names its owner even if it grants nothing.
WIRE_DEFINE_RECORD(UserStoreAccessResponseSchema, (Required, createdAt), (Required, lastModifiedAt),
    (Required, storeAccessUid), (Required, storeUid), (Fallback, storeRole))

WIRE_DEFINE_RECORD(StorePermissionResponseSchema, (Required, store), (List, permissions))

WIRE_DEFINE_RECORD(BasicOrganizationResponseSchema, (Required, name), (Required, organizationUid))

WIRE_DEFINE_RECORD(
    OrganizationPermissionResponseSchema, (Required, organization), (List, permissions))

WIRE_DEFINE_RECORD(
    TenantUserPermissionResponseSchema, (List, tenant), (List, stores), (List, organizations))

WIRE_DEFINE_RECORD(TenantUserResponseSchema, (Fallback, accountType), (Required, createdAt),
    (Optional, defaultStoreUid), (Required, displayName), (Required, email), (Required, externalId),
    (Required, firstname), (Required, lastAccessed), (Required, lastModifiedAt),
    (Required, lastname), (Required, mobile), (Fallback, status), (List, storeAccess),
    (Required, tenantUid), (Required, tenantName), (Fallback, tenantRole),
    (Required, tenantUserUid), (Required, userCode), (Required, languageCode),
    (Required, permissions))

WIRE_DEFINE_PAGED_LIST(TenantUserListResponse)

WIRE_DEFINE_MASKED_REQUEST(TenantUserUpdateRequestSchema, (Null, accountType),
    (Null, defaultStoreUid), (Null, displayName), (Null, email), (Null, externalId),
    (Null, firstname), (Null, lastname), (Null, mobile), (Optional, password), (Null, storeAccess),
    (Null, tenantRole), (Null, userCode), (Optional, languageCode))

WIRE_DEFINE_RECORD(DeviceUserResponseSchema, (Fallback, accountType), (Required, displayName),
    (Required, firstname), (Required, lastAccessed), (Required, lastname),
    (Required, tenantUserUid), (Required, userCode), (Required, languageCode))

WIRE_DEFINE_PAGED_LIST(DeviceUserListResponse)

} // namespace wire
