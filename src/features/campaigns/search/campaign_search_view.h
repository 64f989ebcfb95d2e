#pragma once
// The campaigns page of the main menu: the searchable, filterable campaign
// list (seven columns), "Create new" (activator+N), which creates a
// campaign and opens its card, and rows that open the card; the list is
// searched again whenever a card or the creation closes. And the filter
// dialog over the list's search.
//
//   auto *page = new CampaignsPage(screens);

#include "data/models/campaigns/campaign_model.h"
#include "data/support/columns/list_column_config.h"
#include "features/campaigns/campaign_screens.h"

#include <QCoroTask>
#include <QWidget>

class CampaignInfinitePaginationCubit;
class GlobalFilterDialog;
class InfinitePaginationListView;

namespace CampaignColumns {
inline constexpr ListColumnConfig name { .flex = 2 };
inline constexpr ListColumnConfig displayName { .flex = 1 };
inline constexpr ListColumnConfig status = ListColumnConfig { .width = 130 }.centered();
inline constexpr ListColumnConfig campaignType = ListColumnConfig { .flex = 1 }.centered();
inline constexpr ListColumnConfig discountType = ListColumnConfig { .flex = 1 }.centered();
inline constexpr ListColumnConfig validFrom { .width = 130 };
inline constexpr ListColumnConfig validTo { .width = 130 };
inline constexpr ListColumnConfig type { .width = 140 };
} // namespace CampaignColumns

class CampaignSearchView final : public QWidget {
    Q_OBJECT
public:
    explicit CampaignSearchView(CampaignScreens screens, QWidget *parent = nullptr);

    CampaignInfinitePaginationCubit *cubit() const { return m_cubit; }
    InfinitePaginationListView *list() const { return m_list; }
    void refresh();

private:
    QCoro::Task<> runCreate();
    QCoro::Task<> runOpen(QString campaignUid);

    CampaignScreens m_screens;
    CampaignInfinitePaginationCubit *m_cubit = nullptr;
    InfinitePaginationListView *m_list = nullptr;
};

class CampaignsPage final : public QWidget {
    Q_OBJECT
public:
    explicit CampaignsPage(CampaignScreens screens, QWidget *parent = nullptr);
    CampaignSearchView *view() const { return m_view; }

private:
    CampaignSearchView *m_view;
};

class CampaignSearchFilterDialog final : public QObject {
    Q_OBJECT
public:
    // Not yet shown (the screens step and tests).
    static GlobalFilterDialog *build(QWidget *context, CampaignInfinitePaginationCubit *cubit);
    static QCoro::Task<> open(QWidget *context, CampaignInfinitePaginationCubit *cubit);
};
