#pragma once
// The two paged searches of price lists: the tenant's price lists by name
// (20 a page, sorted by name) with the list the price lists page shows, and
// the prices of one price list by product name or item code (20 a page,
// newest first), whose rows the editor builds. And the price-list dropdown,
// which loads the price lists once and shows a failed load with a retry.
//
//   auto *view = new PricelistSearchView(prices, { .onOpen = [](auto *, const Pricelist &p) {} });

#include "data/models/pricelists/pricelist_model.h"
#include "data/support/search/base_filter.h"
#include "data/support/search/infinite_pagination_search_cubit.h"
#include "ui/dropdowns/global_future_drop_down_button_widget.h"
#include "ui/keys/shortcuts.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class InfinitePaginationListView;
class PriceRepository;

class PricelistInfinitePaginationCubit final
    : public InfinitePaginationSearchCubit<Pricelist, PricelistListResponse, NoFilter> {
public:
    static constexpr int kPageSize = 20;
    explicit PricelistInfinitePaginationCubit(PriceRepository &repository);

protected:
    QCoro::Task<PricelistListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;

private:
    PriceRepository &m_repository;
};

class PricelistPriceInfinitePaginationCubit final
    : public InfinitePaginationSearchCubit<PricelistPrice, PricelistPriceListResponse, NoFilter> {
public:
    PricelistPriceInfinitePaginationCubit(PriceRepository &repository, QString pricelistUid);

protected:
    QCoro::Task<PricelistPriceListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;

private:
    PriceRepository &m_repository;
    QString m_pricelistUid;
};

struct PricelistSearchViewArgs {
    std::function<QList<QWidget *>()> actions = {};
    QList<ShortcutBinding> shortcuts = {};
    std::function<void(QWidget *context, const Pricelist &pricelist)> onOpen = {};
};

// Name and creation time; a row opens on press.
class PricelistSearchView final : public QWidget {
    Q_OBJECT
public:
    PricelistSearchView(
        PriceRepository &prices, PricelistSearchViewArgs args, QWidget *parent = nullptr);
    InfinitePaginationListView *list() const { return m_list; }
    PricelistInfinitePaginationCubit *cubit() const { return m_cubit; }
    void refresh();

private:
    InfinitePaginationListView *m_list = nullptr;
    PricelistInfinitePaginationCubit *m_cubit = nullptr;
};

// The price lists of the tenant (the backend's first page) to choose one
// from; a failed load shows its message with a retry in the field's place.
class FuturePricelistDropdownWidget final
    : public GlobalFutureDropDownButtonWidget<Pricelist, PricelistListResponse> {
public:
    struct Args {
        std::function<void(const Pricelist &)> onChanged = {};
        std::optional<QString> initialPricelistUid = std::nullopt;
    };
    FuturePricelistDropdownWidget(PriceRepository &prices, Args args, QWidget *parent = nullptr);
};
