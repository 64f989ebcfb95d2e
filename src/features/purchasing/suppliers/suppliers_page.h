#pragma once
// The tenant's suppliers, a page at a time by name, searchable by name:
// name, address, town, telephone and external id side by side. A row
// opens the supplier panel, Create new (the activator with N) an empty one;
// the page reads its current page again after a save or a delete.
//
//   auto *page = new SuppliersPage({ suppliers, countries, currencies });

#include "data/models/purchasing/supplier_model.h"
#include "data/support/search/pagination_search_cubit.h"
#include "features/purchasing/suppliers/supplier_form_modal.h"

#include <QWidget>

class ListSearchPageLayoutWidget;
class SupplierRepository;

class SuppliersCubit final : public PaginationSearchCubit<SupplierListResponse> {
public:
    explicit SuppliersCubit(SupplierRepository &repository, QObject *parent = nullptr);

protected:
    QCoro::Task<SupplierListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;

private:
    SupplierRepository &m_repository;
};

class SuppliersPage final : public QWidget {
    Q_OBJECT
public:
    explicit SuppliersPage(SupplierPanelRepositories repositories, QWidget *parent = nullptr);

    SuppliersCubit *cubit() const { return m_cubit; }
    ListSearchPageLayoutWidget *list() const { return m_list; }

private:
    QCoro::Task<> editSupplier(int row);

    SupplierPanelRepositories m_repositories;
    SuppliersCubit *m_cubit;
    ListSearchPageLayoutWidget *m_list;
};
