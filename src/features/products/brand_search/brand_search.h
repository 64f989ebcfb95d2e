#pragma once
// The tenant's brands as a paged, searchable list in which several can be
// ticked, 20 a page by name; brands the caller names as taken are listed
// without a box and cannot be ticked, also not by marking all.
//
//   const auto brands = co_await openBrandSearchSelectDialog(this, repository,
//       [] { return QList<BrandSearchColumn> { inclusionColumn }; }, title, takenUids);

#include "data/models/products/catalogue_reference_model.h"
#include "data/support/columns/list_column_config.h"
#include "data/support/search/base_filter.h"
#include "data/support/search/infinite_pagination_search_cubit.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

class BrandRepository;
class InfinitePaginationListView;

class BrandInfinitePaginationCubit final
    : public InfinitePaginationSearchCubit<Brand, BrandListResponse, NoFilter> {
    Q_OBJECT
public:
    explicit BrandInfinitePaginationCubit(BrandRepository &repository, QObject *parent = nullptr);

    // All loaded brands but the taken ones, or none when those are all marked.
    void onAllUntakenItemsSelectionToggled(const QList<QString> &takenUids);

protected:
    QCoro::Task<BrandListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;

private:
    BrandRepository &m_repository;
};

struct BrandSearchColumn {
    ListColumnConfig column = {};
    QString title = {};
    std::function<QWidget *(const Brand &)> cell = {};
};

class BrandSearchView final : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QList<QString> takenBrandUids = {};
        std::function<QList<BrandSearchColumn>()> extraColumns = {};
        // The buttons shown while brands are ticked; they get the ticked ones.
        std::function<QList<QWidget *>(BrandSearchView *)> selectionActions = {};
    };
    BrandSearchView(BrandRepository &repository, Args args, QWidget *parent = nullptr);

    BrandInfinitePaginationCubit *cubit() const { return m_cubit; }
    InfinitePaginationListView *list() const { return m_list; }

private:
    Args m_args;
    BrandInfinitePaginationCubit *m_cubit = nullptr;
    InfinitePaginationListView *m_list = nullptr;
};

// Confirm (and the activator with Enter) closes it with the ticked brands.
QCoro::Task<std::optional<QList<Brand>>> openBrandSearchSelectDialog(QWidget *context,
    BrandRepository &repository, std::function<QList<BrandSearchColumn>()> extraColumns,
    QString title, QList<QString> takenBrandUids);
