#pragma once
// What the customer screens need beside the register itself: the external
// customer registry (hits without a uid of ours, with their origin), the
// company registry (looked up by VAT number and country: one hit, two hits
// or none), the tenant's consent types, its message templates (with or
// without the welcome e-mail and SMS), and the ledger number of a customer
// in each store's accounting. Its tenant profile switches the tenant
// settings and extensions the device information reports.

#include "standin_backend.h"

#include <QHash>
#include <QJsonObject>
#include <QStringList>

#include <memory>
#include <optional>

namespace standin {

// Consent types of the demo tenant.
inline constexpr const char *kDemoConsentNewsletter = "demo-consent-newsletter";
inline constexpr const char *kDemoConsentSms = "demo-consent-sms";
inline constexpr const char *kDemoConsentProfiling = "demo-consent-profiling";
QString demoConsentName(const QString &consentUid);

// Company registry: "923609016" (NO) has one company, "914778271" (NO) two.
inline constexpr const char *kRegistryOneHit = "923609016";
inline constexpr const char *kRegistryTwoHits = "914778271";

struct CustomerExtrasScript {
    bool welcomeEmailTemplate = true;
    bool welcomeSmsTemplate = true;
    // The goods receipt's message to the customers waiting for the goods;
    // none leaves the template out.
    std::optional<QString> deliveryConfirmationSmsTemplate = QStringLiteral(
        "Hi! Your goods for order {{.OrderNumber}} are expected at {{.StoreName}} on "
        "{{.ReceivementConfirmedETA}}. We will let you know when they can be picked up.");
    // Ledger numbers by "<store>|<customer>".
    QHash<QString, QString> ledgerNumbers;
    // Loyalty balances in hundredths by customer uid; others have 123456.
    QHash<QString, qint64> loyaltyBalances;
};
// Registers the routes anew (the newest route wins) and hands back its script.
std::shared_ptr<CustomerExtrasScript> registerCustomerExtrasDemo(Backend &backend);

// The device information's tenant settings and extensions, over the demo
// fixture: extensions by their wire code ("SMS", "EHF", "B2B",
// "COMPANY_REGISTRY", "EXTERNAL_CUSTOMER_SEARCH"), and keys that replace
// those of the tenant's settings and app settings.
struct TenantProfileScript {
    QStringList extensions;
    // The extensions the device's store offers (its "availableExtensions").
    QStringList storeExtensions;
    QJsonObject settings;
    QJsonObject appSettings;

    QJsonObject deviceInfo() const;
};
// Serves GET /device from the script (the newest route wins).
std::shared_ptr<TenantProfileScript> registerTenantProfileDemo(Backend &backend);

} // namespace standin
