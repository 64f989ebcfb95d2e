/*
 * Shows the supplier table and opens the supplier dialog for a row or for a new entry.
 * SuppliersCubit fetches the pages, the list layout draws them from the cubit's state, and a click
 * on a row runs editSupplier, which reloads the current page when the dialog reports a change.
 */
#include "features/purchasing/suppliers/suppliers_page.h"

#include "data/repository/supplier_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "features/paging/list_search_page_layout.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QVBoxLayout>

SuppliersCubit::SuppliersCubit(SupplierRepository &repository, QObject *parent)
    : PaginationSearchCubit(std::nullopt, parent)
    , m_repository(repository)
{
}

// Without a query of its own a fetch uses the one in the state, so turning a page keeps the
// search. An empty query that is given counts as given and replaces the old one. The tenant is
// read anew for each fetch.
QCoro::Task<SupplierListResponse> SuppliersCubit::fetchQuery(
    int pageNumber, std::optional<QString> query)
{
    return m_repository.listSuppliers(UserManager::instance().user().tenantUid, pageNumber,
        state().pageSize, QStringLiteral("name"), query.value_or(state().query));
}

namespace {

QWidget *supplierCellText(const QString &text)
{
    return new GlobalCellTextWidget(text);
}

} // namespace

// The repositories are held by reference and must outlive the page. The cubit is the page's child
// and goes with it.
SuppliersPage::SuppliersPage(SupplierPanelRepositories repositories, QWidget *parent)
    : QWidget(parent)
    , m_repositories(repositories)
    , m_cubit(new SuppliersCubit(repositories.suppliers, this))
{
    setObjectName(QStringLiteral("suppliersPage"));
    setAccessibleName(t().suppliers());
    ListSearchPageLayoutArgs args;
    args.autofocusFirstRow = false;
    args.search = { .enabled = true, .hintText = t().supplierSearchHintText() };
    args.insets = { 24, 24, 24, 24 };
    args.create = [repositories](QWidget *context) {
        return CreateOrUpdateSupplierModal::openCreate(context, repositories);
    };
    QList<GlobalTableCell> header;
    for (const QString &title :
        { t().name(), t().address(), t().postalPlace(), t().mobile(), t().externalId() })
        header << GlobalTableCell { .flex = 1, .child = new GlobalTableHeaderTextWidget(title) };
    args.header = new GlobalTableHeaderWidget(header);
    m_list = makeListSearchPageLayout(
        m_cubit, std::move(args),
        [](const Supplier &s) {
            // The cells must keep the number, order and flex of the header titles above, or the
            // columns no longer line up.
            return QList<GlobalTableCell> { { .flex = 1, .child = supplierCellText(s.name) },
                { .flex = 1, .child = supplierCellText(s.address) },
                { .flex = 1, .child = supplierCellText(s.city) },
                { .flex = 1, .child = supplierCellText(s.phone) },
                { .flex = 1, .child = supplierCellText(s.externalId) } };
        },
        [this](int row) { startFlow(this, editSupplier(row)); });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_list);
}

// Opens the dialog for a row of the loaded page. Nothing happens when no page is loaded or the row
// lies outside it: with 20 items, rows 0 to 19 are accepted.
QCoro::Task<> SuppliersPage::editSupplier(int row)
{
    const auto &list = m_cubit->state().itemList.data;
    if (!list || row < 0 || row >= list->items.size())
        co_return;
    QPointer<SuppliersPage> self(this);
    // openEdit takes the supplier by value, so the copy is made before the wait. The list
    // reference must not be used after it, as the state may have changed by then.
    auto edit = CreateOrUpdateSupplierModal::openEdit(this, m_repositories, list->items.at(row));
    const auto result = co_await std::move(edit);
    // The page may be gone once the dialog closes, hence the guarded pointer; a cancelled dialog
    // gives no result and causes no reload.
    if (self && result && result->refresh)
        startFlow(self->m_cubit, self->m_cubit->onRefreshCurrentPage());
}
