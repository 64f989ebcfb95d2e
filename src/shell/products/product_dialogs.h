#pragma once
// The product screens as the rest of the client reaches them: the
// type-ahead fields' product search (the sale filter), the variants of a
// configurable product, the product card and the package contents over
// the process's repositories. Installed at start-up.
//
// For the sale's neighbour dialogs:
//   openSaleStoreProductSearchDialog(repositories, context, text)  the product or none
//   ProductInfoDialog::open(context, uid, productRepositories(repositories), options)
//   ProductPackageSlotsDialog::open(context, product, productRepositories(repositories))

#include "features/products/product_repositories.h"
#include "shell/app_session.h"
#include "ui/typeahead/typeahead_dialogs.h"

class AppRepositories;

ProductRepositories productRepositories(AppRepositories &repositories);

// The sale's product search with the sale filter; a configurable product
// comes back as it is.
QCoro::Task<std::optional<ChosenStoreProduct>> openSaleStoreProductSearchDialog(
    AppRepositories *repositories, QWidget *context, QString initialSearch);
// Its variants in this store, over the filter the parent was picked with
// when it was the last pick of the sale's search (else a fresh sale filter).
QCoro::Task<std::optional<ChosenStoreProduct>> openSaleVariantSearchDialog(
    AppRepositories *repositories, QWidget *context, StoreProduct parent,
    std::optional<StoreProductSearch> foundWith);

class ShellTypeaheadDialogs final : public TypeaheadDialogs {
public:
    ShellTypeaheadDialogs(AppRepositories &repositories, AppSessionHandle session);

    // The sale's customer-card scan, onto the session's open order.
    QCoro::Task<bool> onHandleCustomerScan(QWidget *context, QString text) override;
    QCoro::Task<std::optional<ChosenStoreProduct>> openStoreProductSearchDialog(
        QWidget *context, QString initialSearch) override;
    QCoro::Task<std::optional<Customer>> onOpenSelectCustomerDialog(
        QWidget *context, QString initialSearch) override;

private:
    AppRepositories &m_repositories;
    AppSessionHandle m_session;
};

void installProductScreens(AppRepositories &repositories, const AppSessionHandle &session);
