#pragma once
// A new campaign: names, stores (the device's own store to start with),
// type, what the discount is added to or the price list, an optional code
// and customer group, and the validity from a date and time to a date and
// time. The default validity (today 00:00 to the end of the day 30 days on)
// is taken from the clock when the dialog opens; every value goes out as
// the UTC instant of its local time. Nothing is sent without a type, nor
// without a price list for a price-list campaign.

#include "data/models/campaigns/campaign_model.h"
#include "data/models/customers/customer_model.h"
#include "data/models/parties/store_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>
#include <QDateTime>

#include <optional>

class CampaignRepository;
class CustomerGroupRepository;
class StoreRepository;

struct CampaignCreateFormData {
    QString name = {};
    QString displayName = {};
    std::optional<QDateTime> validFromDate = {};
    std::optional<QDateTime> validToDate = {};
    std::optional<CampaignTypeENUM> campaignType = {};
    std::optional<CampaignDiscountTypeENUM> discountType = {};
    std::optional<QString> pricelistUid = {};
    std::optional<QString> campaignCode = {};
    std::optional<QString> customerGroupUid = {};
    QList<QString> storeUids = {};

    bool operator==(const CampaignCreateFormData &) const = default;

    // The dates as given (the caller puts the UTC instants in); none
    // without a type.
    std::optional<CampaignCreate> toCampaignCreate() const;
};

struct CampaignCreateState {
    AsyncData<QList<Store>> storesData = {};
    AsyncData<QList<CustomerGroup>> customerGroupsData = {};
    CampaignCreateFormData formData = {};
    AsyncState<Campaign> createCampaignState = {};
    // Local times, taken when the dialog opened.
    QDateTime defaultValidFrom = {};
    QDateTime defaultValidTo = {};

    bool operator==(const CampaignCreateState &) const = default;

    QDateTime validFrom() const { return formData.validFromDate.value_or(defaultValidFrom); }
    QDateTime validTo() const { return formData.validToDate.value_or(defaultValidTo); }
    bool isPricelistMissing() const;
};

class CampaignCreateCubit final : public Cubit<CampaignCreateState> {
    Q_OBJECT
public:
    // onInit starts at once unless told otherwise (tests that hold answers).
    CampaignCreateCubit(CampaignRepository &campaigns, CustomerGroupRepository &customerGroups,
        StoreRepository &stores, bool startInit = true, QObject *parent = nullptr);

    // Today 00:00 and the end of the day 30 days after now, local.
    static QDateTime defaultValidFrom(const QDateTime &now);
    static QDateTime defaultValidTo(const QDateTime &now);

    QCoro::Task<> onInit();
    void onNameChanged(const QString &name);
    void onDisplayNameChanged(const QString &displayName);
    void onCampaignTypeChanged(CampaignTypeENUM type);
    void onDiscountTypeChanged(CampaignDiscountTypeENUM type);
    void onPricelistChanged(const QString &pricelistUid);
    void onCampaignCodeChanged(const QString &code);
    void onCustomerGroupChanged(std::optional<CustomerGroup> group);
    void onStoreUidsChanged(QList<QString> storeUids);
    void onValidFromDateChanged(QDate date);
    void onValidFromTimeOfDayChanged(QTime time);
    void onValidToDateChanged(QDate date);
    void onValidToTimeOfDayChanged(QTime time);
    QCoro::Task<> onSubmitted();

private:
    void editForm(const std::function<void(CampaignCreateFormData &)> &change);

    CampaignRepository &m_campaigns;
    CustomerGroupRepository &m_customerGroups;
    StoreRepository &m_stores;
};
