#include "wire/parties/tenant_user_schemas.h"

#include "wire/parties/secret_record.h"

namespace wire {

WIRE_DEFINE_RECORD(UserStoreAccessResponseSchema, field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"storeAccessUid", &Self::storeAccessUid),
    field<Required>(u"storeUid", &Self::storeUid), field<Fallback>(u"storeRole", &Self::storeRole))

WIRE_DEFINE_RECORD(StorePermissionResponseSchema, field<Required>(u"store", &Self::store),
    field<List>(u"permissions", &Self::permissions))

WIRE_DEFINE_RECORD(BasicOrganizationResponseSchema, field<Required>(u"name", &Self::name),
    field<Required>(u"organizationUid", &Self::organizationUid))

WIRE_DEFINE_RECORD(OrganizationPermissionResponseSchema,
    field<Required>(u"organization", &Self::organization),
    field<List>(u"permissions", &Self::permissions))

WIRE_DEFINE_RECORD(TenantUserPermissionResponseSchema, field<List>(u"tenant", &Self::tenant),
    field<List>(u"stores", &Self::stores), field<List>(u"organizations", &Self::organizations))

WIRE_DEFINE_RECORD(TenantUserResponseSchema, field<Fallback>(u"accountType", &Self::accountType),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Optional>(u"defaultStoreUid", &Self::defaultStoreUid),
    field<Required>(u"displayName", &Self::displayName), field<Required>(u"email", &Self::email),
    field<Required>(u"externalId", &Self::externalId),
    field<Required>(u"firstname", &Self::firstname),
    field<Required>(u"lastAccessed", &Self::lastAccessed),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"lastname", &Self::lastname), field<Required>(u"mobile", &Self::mobile),
    field<Fallback>(u"status", &Self::status), field<List>(u"storeAccess", &Self::storeAccess),
    field<Required>(u"tenantUid", &Self::tenantUid),
    field<Required>(u"tenantName", &Self::tenantName),
    field<Fallback>(u"tenantRole", &Self::tenantRole),
    field<Required>(u"tenantUserUid", &Self::tenantUserUid),
    field<Required>(u"userCode", &Self::userCode),
    field<Required>(u"languageCode", &Self::languageCode),
    field<Required>(u"permissions", &Self::permissions))

WIRE_DEFINE_PAGED_LIST(TenantUserListResponse)

WIRE_DEFINE_MASKED_REQUEST(TenantUserUpdateRequestSchema,
    field<Null>(u"accountType", &Self::accountType),
    field<Null>(u"defaultStoreUid", &Self::defaultStoreUid),
    field<Null>(u"displayName", &Self::displayName), field<Null>(u"email", &Self::email),
    field<Null>(u"externalId", &Self::externalId), field<Null>(u"firstname", &Self::firstname),
    field<Null>(u"lastname", &Self::lastname), field<Null>(u"mobile", &Self::mobile),
    field<Optional>(u"password", &Self::password), field<Null>(u"storeAccess", &Self::storeAccess),
    field<Null>(u"tenantRole", &Self::tenantRole), field<Null>(u"userCode", &Self::userCode),
    field<Optional>(u"languageCode", &Self::languageCode))

WIRE_DEFINE_RECORD(DeviceUserResponseSchema, field<Fallback>(u"accountType", &Self::accountType),
    field<Required>(u"displayName", &Self::displayName),
    field<Required>(u"firstname", &Self::firstname),
    field<Required>(u"lastAccessed", &Self::lastAccessed),
    field<Required>(u"lastname", &Self::lastname),
    field<Required>(u"tenantUserUid", &Self::tenantUserUid),
    field<Required>(u"userCode", &Self::userCode),
    field<Required>(u"languageCode", &Self::languageCode))

WIRE_DEFINE_PAGED_LIST(DeviceUserListResponse)

} // namespace wire
