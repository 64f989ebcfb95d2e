/*
 * Declares two views of a user and the body that changes one. TenantUserResponseSchema is the full
 * view, with roles, store access and permissions nested by value; DeviceUserResponseSchema is a
 * short one for the device. Roles and permissions are kept apart: roles are enum values for the
 * tenant and for each store access, permissions are lists of names. Both views come in pages.
 */
#pragma once
// Tenant users with their store access and permissions, the users that may
// sign in on this device, and the change of the signed-in user's account.

#include "wire/core/paging.h"
#include "wire/core/secret_text.h"
#include "wire/parties/store_address_schemas.h"

namespace wire {

// Shared by the full and the short user view, so a new account type reaches both.
enum class TenantAccountTypeENUM { swaggerGeneratedUnknown, full, regular, support, integration };
WIRE_ENUM(TenantAccountTypeENUM, tenantAccountTypeENUM, WIRE_MEMBER(full, "FULL"),
    WIRE_MEMBER(regular, "REGULAR"), WIRE_MEMBER(support, "SUPPORT"),
    WIRE_MEMBER(integration, "INTEGRATION"))

enum class TenantUserStatusENUM { swaggerGeneratedUnknown, pendingInvite, active, inactive };
// The unknown value has no entry here, so code that switches on the status needs a branch for it
// besides these three.
WIRE_ENUM(TenantUserStatusENUM, tenantUserStatusENUM, WIRE_MEMBER(pendingInvite, "PENDING_INVITE"),
    WIRE_MEMBER(active, "ACTIVE"), WIRE_MEMBER(inactive, "INACTIVE"))

enum class TenantRoleENUM { swaggerGeneratedUnknown, access, admin, backoffice, blocked };
WIRE_ENUM(TenantRoleENUM, tenantRoleENUM, WIRE_MEMBER(access, "ACCESS"),
    WIRE_MEMBER(admin, "ADMIN"), WIRE_MEMBER(backoffice, "BACKOFFICE"),
    WIRE_MEMBER(blocked, "BLOCKED"))

enum class StoreRoleENUM { swaggerGeneratedUnknown, admin, backoffice, regular };
// Admin and backoffice also occur in TenantRoleENUM but with other numbers: admin is 1 here and 2
// there. Convert by name, never by casting.
WIRE_ENUM(StoreRoleENUM, storeRoleENUM, WIRE_MEMBER(admin, "ADMIN"),
    WIRE_MEMBER(backoffice, "BACKOFFICE"), WIRE_MEMBER(regular, "REGULAR"))

struct UserStoreAccessResponseSchema {
    DateTime createdAt;
    DateTime lastModifiedAt;
    QString storeAccessUid;
    QString storeUid;
    // The role in this one store; the role in the tenant is a separate member of the user.
    StoreRoleENUM storeRole = StoreRoleENUM::swaggerGeneratedUnknown;

    WIRE_RECORD(UserStoreAccessResponseSchema)
};

struct StorePermissionResponseSchema {
    BasicStoreResponseSchema store;
    // Apply to the store named beside them, so the same name can occur again under another store.
    QList<QString> permissions;

    WIRE_RECORD(StorePermissionResponseSchema)
};

struct BasicOrganizationResponseSchema {
    QString name;
    QString organizationUid;

    WIRE_RECORD(BasicOrganizationResponseSchema)
};

struct OrganizationPermissionResponseSchema {
    BasicOrganizationResponseSchema organization;
    QList<QString> permissions;

    WIRE_RECORD(OrganizationPermissionResponseSchema)
};

// Permission names are free texts; the client only tests whether there are
// any.
struct TenantUserPermissionResponseSchema {
    // An empty list here does not mean a user without permissions, since names can also stand
    // under a store or an organization. An entry in those lists is no proof either: its own list
    // of names may be empty.
    QList<QString> tenant;
    QList<StorePermissionResponseSchema> stores;
    QList<OrganizationPermissionResponseSchema> organizations;

    WIRE_RECORD(TenantUserPermissionResponseSchema)
};

struct TenantUserResponseSchema {
    TenantAccountTypeENUM accountType = TenantAccountTypeENUM::swaggerGeneratedUnknown;
    DateTime createdAt;
    // The one optional member of the answer: check that it is set before using it as the user's
    // store.
    std::optional<QString> defaultStoreUid;
    QString displayName;
    QString email;
    QString externalId;
    QString firstname;
    DateTime lastAccessed;
    DateTime lastModifiedAt;
    QString lastname;
    QString mobile;
    TenantUserStatusENUM status = TenantUserStatusENUM::swaggerGeneratedUnknown;
    // Each entry pairs one store with one role; a reader looks a store up by its storeUid and must
    // allow for no match.
    QList<UserStoreAccessResponseSchema> storeAccess;
    QString tenantUid;
    QString tenantName;
    TenantRoleENUM tenantRole = TenantRoleENUM::swaggerGeneratedUnknown;
    QString tenantUserUid;
    QString userCode;
    QString languageCode;
    TenantUserPermissionResponseSchema permissions;

    WIRE_RECORD(TenantUserResponseSchema)
};

WIRE_PAGED_LIST(TenantUserListResponse, TenantUserResponseSchema)

// The client fills one field per request: "password" for a password change,
// "languageCode" when the settings are saved. The rest is never sent.
struct TenantUserUpdateRequestSchema {
    // Held as Any, as are storeAccess and tenantRole, where the answer has typed members; the
    // compiler therefore does not check that a value put here fits.
    Any accountType;
    std::optional<QString> defaultStoreUid;
    std::optional<QString> displayName;
    std::optional<QString> email;
    std::optional<QString> externalId;
    std::optional<QString> firstname;
    std::optional<QString> lastname;
    std::optional<QString> mobile;
    // Left unset it differs from an empty text, so set it for a password change and not otherwise.
    std::optional<QString> password;
    Any storeAccess;
    Any tenantRole;
    std::optional<QString> userCode;
    std::optional<QString> languageCode;

    WIRE_REQUEST(TenantUserUpdateRequestSchema)
};
// Must stay as long as the body holds a password, so that its text form can be logged without it.
WIRE_MASKED_DEBUG(TenantUserUpdateRequestSchema)

struct DeviceUserResponseSchema {
    // All members here also exist in the full user, but roles, status, store access and
    // permissions are left out, so rights cannot be judged from this view.
    TenantAccountTypeENUM accountType = TenantAccountTypeENUM::swaggerGeneratedUnknown;
    QString displayName;
    QString firstname;
    DateTime lastAccessed;
    QString lastname;
    QString tenantUserUid;
    QString userCode;
    QString languageCode;

    WIRE_RECORD(DeviceUserResponseSchema)
};

WIRE_PAGED_LIST(DeviceUserListResponse, DeviceUserResponseSchema)

} // namespace wire
