#pragma once
// The demo tenant's campaigns in the stand-in backend.

#include "demo_domains.h"

#include "wire/catalogue/campaign_schemas.h"

#include <QJsonObject>

#include <memory>
#include <optional>

namespace standin {

// The demo tenant's campaigns (every status, both types, selections of
// every kind, one bound to the price list "demo-pricelist-1", one without
// selections). Registering anew replaces them with a fresh copy whose
// handle a test keeps.
struct CampaignDemo {
    QList<wire::CampaignResponseSchema> campaigns;
    // Answers every search with the first page, whatever page is asked for.
    bool ignorePageKeys = false;

    CampaignDemo();
    void seed();
    wire::CampaignResponseSchema *find(const QString &uid);
    QList<wire::CampaignResponseSchema> matching(const QJsonObject &searchBody) const;
    wire::CampaignResponseSchema created(const QJsonObject &body);
    // The refusal when the change breaks a rule; the campaign is then untouched.
    std::optional<Reply> update(wire::CampaignResponseSchema &campaign, const QJsonObject &body);
    void applySelection(
        wire::CampaignResponseSchema &campaign, const QJsonObject &change, bool add) const;
    static bool statusChangeAllowed(wire::CampaignStatusENUM from, wire::CampaignStatusENUM to);
    static void setStores(wire::CampaignResponseSchema &campaign, const QList<QString> &uids);

private:
    struct Data;
    std::shared_ptr<Data> m_data;
};
std::shared_ptr<CampaignDemo> registerCampaignDemo(Backend &backend);
// The device information without the campaign extension, for the menu's
// unavailable entry.
void takeAwayCampaignExtension(Backend &backend);

} // namespace standin
