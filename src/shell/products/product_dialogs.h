#pragma once
// The product screens as the rest of the client reaches them: the
// type-ahead fields' product search (the sale filter, then the variants of
// a configurable product), the product card and the package contents over
// the process's repositories. Installed at start-up.
//
// For the sale's neighbour dialogs:
//   openSaleStoreProductSearchDialog(repositories, context, text)  the product or none
//   ProductInfoDialog::open(context, uid, productRepositories(repositories), options)
//   ProductPackageSlotsDialog::open(context, product, productRepositories(repositories))

#include "features/products/product_repositories.h"
#include "ui/typeahead/typeahead_dialogs.h"

class AppRepositories;

ProductRepositories productRepositories(AppRepositories &repositories);

// The sale's product search: the sale filter, and for a configurable
// product its variants over the filter it was picked with.
QCoro::Task<std::optional<ChosenStoreProduct>> openSaleStoreProductSearchDialog(
    AppRepositories *repositories, QWidget *context, QString initialSearch);

class ShellTypeaheadDialogs final : public TypeaheadDialogs {
public:
    explicit ShellTypeaheadDialogs(AppRepositories &repositories);

    // Until the customer screens are built: nothing attached, none chosen.
    QCoro::Task<bool> onHandleCustomerScan(QWidget *context, QString text) override;
    QCoro::Task<std::optional<ChosenStoreProduct>> openStoreProductSearchDialog(
        QWidget *context, QString initialSearch) override;
    QCoro::Task<std::optional<Customer>> onOpenSelectCustomerDialog(
        QWidget *context, QString initialSearch) override;

private:
    AppRepositories &m_repositories;
};

void installProductDialogs(AppRepositories &repositories);
