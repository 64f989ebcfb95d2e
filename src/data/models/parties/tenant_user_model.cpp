/*
 * Converts staff records, derives a user's display name and access rules, and turns the user's own
 * account change into a wire request. Permissions are converted at tenant, store and organization
 * level and kept apart. The rules read the converted model alone and come in two layers: members
 * for a user at hand, and free functions that take an optional user and answer false when there is
 * none.
 */
#include "data/models/parties/tenant_user_model.h"

using models::anyOf;
using models::fromWire;
using models::fromZaduCoreList;

TenantUserStoreAccess TenantUserStoreAccess::fromZaduCore(
    const wire::UserStoreAccessResponseSchema &wire)
{
    // Filled by position: the two timestamps and the two uids could each be swapped without a
    // compile error, and isStoreManager relies on storeUid being the store's.
    return { fromWire(wire.createdAt), fromWire(wire.lastModifiedAt), wire.storeAccessUid,
        wire.storeUid, fromWireEnum<StoreRoleENUM>(wire.storeRole) };
}

BasicStore BasicStore::fromZaduCore(const wire::BasicStoreResponseSchema &wire)
{
    return { wire.name, wire.storeUid, wire.organizationUid };
}

StorePermission StorePermission::fromZaduCore(const wire::StorePermissionResponseSchema &wire)
{
    return { BasicStore::fromZaduCore(wire.store), wire.permissions };
}

BasicOrganization BasicOrganization::fromZaduCore(const wire::BasicOrganizationResponseSchema &wire)
{
    return { wire.name, wire.organizationUid };
}

OrganizationPermission OrganizationPermission::fromZaduCore(
    const wire::OrganizationPermissionResponseSchema &wire)
{
    return { BasicOrganization::fromZaduCore(wire.organization), wire.permissions };
}

TenantUserPermission TenantUserPermission::fromZaduCore(
    const wire::TenantUserPermissionResponseSchema &wire)
{
    return { wire.tenant, fromZaduCoreList<StorePermission>(wire.stores),
        fromZaduCoreList<OrganizationPermission>(wire.organizations) };
}

bool TenantUserPermission::hasAnyPermissions() const
{
    // A listed store or organization does not count by itself. With no tenant permissions, store A
    // without any and store B with one, A is passed over and B makes the result true; with A alone
    // it is false.
    return !tenant.isEmpty()
        || anyOf(stores, [](const StorePermission &p) { return !p.permissions.isEmpty(); })
        || anyOf(organizations,
            [](const OrganizationPermission &p) { return !p.permissions.isEmpty(); });
}

TenantUser TenantUser::fromZaduCore(const wire::TenantUserResponseSchema &wire)
{
    return {
        .createdAt = fromWire(wire.createdAt),
        .defaultStoreUid = wire.defaultStoreUid,
        .displayName = wire.displayName,
        .email = wire.email,
        .externalId = wire.externalId,
        .firstname = wire.firstname,
        .lastAccessed = fromWire(wire.lastAccessed),
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
        .lastname = wire.lastname,
        .mobile = wire.mobile,
        .tenantUid = wire.tenantUid,
        .tenantUserUid = wire.tenantUserUid,
        .userCode = wire.userCode,
        .languageCode = wire.languageCode,
        .tenantRole = fromWireEnum<TenantRoleENUM>(wire.tenantRole),
        .status = fromWireEnum<TenantUserStatusENUM>(wire.status),
        .accountType = fromWireEnum<TenantAccountTypeENUM>(wire.accountType),
        .storeAccess = fromZaduCoreList<TenantUserStoreAccess>(wire.storeAccess),
        .permissions = TenantUserPermission::fromZaduCore(wire.permissions),
    };
}

QString TenantUser::nameDisplayable() const
{
    // The blank between the names is trimmed only for the test, not in the
    // result.
    const QString fullName = firstname + u' ' + lastname;
    // With both names empty, fullName is a single blank, which trims to nothing and leads on to
    // the display name. One name is enough to return here.
    if (!fullName.trimmed().isEmpty())
        return fullName;
    if (!displayName.isEmpty())
        return displayName;
    // The last resort is returned unchecked, so the result is empty when the user code is empty
    // too.
    return userCode;
}

bool TenantUser::isStoreManager(const QString &storeUid) const
{
    // Store and role must match in the same entry: admin at store A and regular at store B makes
    // the user manager of A, not of B. The tenant role is not consulted, so a tenant admin without
    // such an entry gives false.
    return anyOf(storeAccess, [&storeUid](const TenantUserStoreAccess &access) {
        return access.storeUid == storeUid && access.storeRole == StoreRoleENUM::admin;
    });
}

bool hasTenantUserPermissions(const std::optional<TenantUser> &tenantUser)
{
    // The left side is tested first, so the optional is dereferenced only when it holds a user.
    return tenantUser && tenantUser->permissions.hasAnyPermissions();
}

bool isStoreManager(const std::optional<TenantUser> &tenantUser, const QString &storeUid)
{
    return tenantUser && tenantUser->isStoreManager(storeUid);
}

wire::TenantUserUpdateRequestSchema TenantUserUpdate::toZaduCore() const
{
    // Both optionals are handed on as they are, with no check that either is set.
    wire::TenantUserUpdateRequestSchema out;
    out.password = password;
    out.languageCode = languageCode;
    return out;
}
