#pragma once
// A member of staff: the tenant user with roles, store access and
// permissions, and the change of the signed-in user's own account.

#include "data/models/model_support.h"
#include "data/models/parties/party_enums.h"
#include "wire/parties/tenant_user_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

struct TenantUserStoreAccess {
    QDateTime createdAt;
    QDateTime lastModifiedAt;
    QString storeAccessUid;
    QString storeUid;
    StoreRoleENUM storeRole = StoreRoleENUM::unknown;

    static TenantUserStoreAccess fromZaduCore(const wire::UserStoreAccessResponseSchema &wire);

    auto props() const
    {
        return std::tie(createdAt, lastModifiedAt, storeAccessUid, storeUid, storeRole);
    }
    bool operator==(const TenantUserStoreAccess &) const = default;
    MODEL_HASH(TenantUserStoreAccess)
};

struct BasicStore {
    QString name;
    QString storeUid;
    QString organizationUid;

    static BasicStore fromZaduCore(const wire::BasicStoreResponseSchema &wire);

    auto props() const { return std::tie(name, storeUid, organizationUid); }
    bool operator==(const BasicStore &) const = default;
    MODEL_HASH(BasicStore)
};

struct StorePermission {
    BasicStore store;
    QList<QString> permissions;

    static StorePermission fromZaduCore(const wire::StorePermissionResponseSchema &wire);

    auto props() const { return std::tie(store, permissions); }
    bool operator==(const StorePermission &) const = default;
    MODEL_HASH(StorePermission)
};

struct BasicOrganization {
    QString name;
    QString organizationUid;

    static BasicOrganization fromZaduCore(const wire::BasicOrganizationResponseSchema &wire);

    auto props() const { return std::tie(name, organizationUid); }
    bool operator==(const BasicOrganization &) const = default;
    MODEL_HASH(BasicOrganization)
};

struct OrganizationPermission {
    BasicOrganization organization;
    QList<QString> permissions;

    static OrganizationPermission fromZaduCore(
        const wire::OrganizationPermissionResponseSchema &wire);

    auto props() const { return std::tie(organization, permissions); }
    bool operator==(const OrganizationPermission &) const = default;
    MODEL_HASH(OrganizationPermission)
};

struct TenantUserPermission {
    QList<QString> tenant; // permissions at tenant level
    QList<StorePermission> stores;
    QList<OrganizationPermission> organizations;

    static TenantUserPermission fromZaduCore(const wire::TenantUserPermissionResponseSchema &wire);

    // Some permission at tenant level, or a store or organization entry with
    // a permission.
    bool hasAnyPermissions() const;

    auto props() const { return std::tie(tenant, stores, organizations); }
    bool operator==(const TenantUserPermission &) const = default;
    MODEL_HASH(TenantUserPermission)
};

struct TenantUser {
    QDateTime createdAt;
    std::optional<QString> defaultStoreUid;
    QString displayName;
    QString email;
    QString externalId;
    QString firstname;
    QDateTime lastAccessed;
    QDateTime lastModifiedAt;
    QString lastname;
    QString mobile;
    QString tenantUid;
    QString tenantUserUid;
    QString userCode;
    QString languageCode;
    TenantRoleENUM tenantRole = TenantRoleENUM::unknown;
    TenantUserStatusENUM status = TenantUserStatusENUM::unknown;
    TenantAccountTypeENUM accountType = TenantAccountTypeENUM::unknown;
    QList<TenantUserStoreAccess> storeAccess;
    TenantUserPermission permissions;

    static TenantUser fromZaduCore(const wire::TenantUserResponseSchema &wire);

    // First and last name when that is not blank; else the display name when
    // not empty; else the user code.
    QString nameDisplayable() const;
    // An admin access to the given store (the store the device is linked to).
    bool isStoreManager(const QString &storeUid) const;

    auto props() const
    {
        return std::tie(createdAt, defaultStoreUid, displayName, email, externalId, firstname,
            lastAccessed, lastModifiedAt, lastname, mobile, tenantUid, tenantUserUid, userCode,
            languageCode, tenantRole, status, accountType, storeAccess, permissions);
    }
    bool operator==(const TenantUser &) const = default;
    MODEL_HASH(TenantUser)
};

MODEL_LIST_RESPONSE(TenantUserListResponse, TenantUser, wire::TenantUserListResponse)

// The signed-in user's rules over an optional tenant user.
bool hasTenantUserPermissions(const std::optional<TenantUser> &tenantUser);
bool isStoreManager(const std::optional<TenantUser> &tenantUser, const QString &storeUid);

// The own-account change: a password change sets only the password, a
// language change only the language.
struct TenantUserUpdate {
    std::optional<QString> password;
    std::optional<QString> languageCode;

    wire::TenantUserUpdateRequestSchema toZaduCore() const;

    auto props() const { return std::tie(password, languageCode); }
    bool operator==(const TenantUserUpdate &) const = default;
    MODEL_HASH(TenantUserUpdate)
};
