/*
 * Feeds and shows the searchable list of price lists, the paged prices within one list, and a
 * drop-down for picking a list. The two cubits turn a page number plus the search text and sort
 * order in their state into repository requests for the current tenant. The search view creates
 * the first cubit, hands it to the list view that drives it, and passes a tapped row to the
 * caller's callback. The drop-down bypasses the cubits and asks the repository directly.
 */
#include "features/products/pricelists/pricelist_search.h"

#include "data/repository/price_repository.h"
#include "data/support/dates/date_utils.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/display/rich_text_builder.h"
#include "ui/focus/form_helpers.h"
#include "ui/lists/order_list_bodies.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QWidget *text(const QString &value, bool heading = false)
{
    auto *label = new QLabel(value);
    // QLabel detects rich text by default, so a name such as "<b>A</b>" would lose its tags; plain
    // text shows it as typed.
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, heading ? TextStyleRole::labelLarge : TextStyleRole::bodyMedium);
    return label;
}

// A null pointer yields the header captions instead of a row's values. Building both here keeps
// their column order and flex identical, so a column added for one must be added for the other.
ListBodyColumns *pricelistColumns(const Pricelist *p)
{
    auto *columns = new ListBodyColumns;
    columns->add(p ? text(p->name) : text(t().name(), true), { .flex = 1 });
    columns->add(p ? text(toUserFacedTime(p->createdAt, { .includeDate = true }))
                   : text(t().dateCreated(), true),
        { .flex = 1 });
    return columns;
}

} // namespace

// Rows are identified by their uid, and sorting starts on the name.
PricelistInfinitePaginationCubit::PricelistInfinitePaginationCubit(PriceRepository &repository)
    : InfinitePaginationSearchCubit([](const Pricelist &p) { return p.pricelistUid; }, NoFilter {},
        QString(), QStringLiteral("name"))
    , m_repository(repository)
{
}

QCoro::Task<PricelistListResponse> PricelistInfinitePaginationCubit::fetchQuery(
    int pageNumber, std::optional<QString> query)
{
    // A query passed in wins over the stored text even when empty: with "summer" in the state and
    // "" passed, the search is empty and goes out as no search at all.
    const QString search = query.value_or(state().searchText);
    auto page = m_repository.listPricelists(shared_device::tenantUid(), pageNumber, kPageSize,
        search.isEmpty() ? std::nullopt : std::optional<QString>(search),
        state().sortBy && !state().sortBy->isEmpty() ? state().sortBy : std::nullopt);
    co_return co_await std::move(page);
}

// Bound to one price list for its lifetime; sorting starts on the creation time.
PricelistPriceInfinitePaginationCubit::PricelistPriceInfinitePaginationCubit(
    PriceRepository &repository, QString pricelistUid)
    : InfinitePaginationSearchCubit([](const PricelistPrice &p) { return p.priceUid; }, NoFilter {},
        QString(), QStringLiteral("createdAt"))
    , m_repository(repository)
    , m_pricelistUid(std::move(pricelistUid))
{
}

QCoro::Task<PricelistPriceListResponse> PricelistPriceInfinitePaginationCubit::fetchQuery(
    int pageNumber, std::optional<QString> query)
{
    // Unlike the price list request, an empty text or sort is passed on as it stands, not turned
    // into nullopt.
    PricelistPriceSearch search { query.value_or(state().searchText) };
    auto page = m_repository.searchPrices(
        pageNumber, std::move(search), m_pricelistUid, state().sortBy, shared_device::tenantUid());
    co_return co_await std::move(page);
}

PricelistSearchView::PricelistSearchView(
    PriceRepository &prices, PricelistSearchViewArgs args, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pricelistSearchView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    InfinitePaginationListViewArgs list;
    list.hintText = t().pricelistSearchHintText();
    list.foundText = &AppLocalizations::foundPricelists;
    list.autofocusSearch = true;
    list.actions = args.actions;
    list.extraShortcuts = args.shortcuts;
    auto owned = std::make_unique<PricelistInfinitePaginationCubit>(prices);
    // Taken before the move below, which leaves the unique_ptr empty.
    m_cubit = owned.get();
    auto onOpen = args.onOpen;
    m_list = makeInfinitePaginationListView(
        std::move(owned), std::move(list),
        [this, onOpen](const InfinitePaginationItemBuilderData<Pricelist> &row) {
            GlobalListItem::Args item;
            item.body = pricelistColumns(&row.item);
            item.forwardFocus = row.index == 0;
            // Copied because the tap handler outlives this builder call and its row reference.
            const Pricelist pricelist = row.item;
            QPointer<PricelistSearchView> self(this);
            // A tap does nothing once the view is gone or when no callback was given.
            item.onTap = [self, onOpen, pricelist] {
                if (self && onOpen)
                    onOpen(self, pricelist);
            };
            auto *out = new GlobalListItem(std::move(item));
            out->setAccessibleName(pricelist.name);
            return out;
        },
        [](bool, std::function<void()>) -> QWidget * {
            return new GlobalListHeaderWidget({ .columns = pricelistColumns(nullptr) });
        },
        this);
    column->addWidget(m_list);
}

void PricelistSearchView::refresh()
{
    m_list->refreshResults();
}

// The request holds the repository by reference, so the repository must outlive the drop-down's
// use of it.
FuturePricelistDropdownWidget::FuturePricelistDropdownWidget(
    PriceRepository &prices, Args args, QWidget *parent)
    : GlobalFutureDropDownButtonWidget(
        { .request = [&prices] { return prices.listPricelists(shared_device::tenantUid()); },
            .initialValueBuilder = [uid = args.initialPricelistUid](
                                       const QList<Pricelist> &all) -> std::optional<Pricelist> {
                if (!uid)
                    return std::nullopt;
                // The initial uid is resolved against the fetched lists: with A and B fetched and
                // C asked for, nothing is preselected.
                for (const Pricelist &p : all) {
                    if (p.pricelistUid == *uid)
                        return p;
                }
                return std::nullopt;
            },
            .itemLabel = [](const Pricelist &p) { return p.name; },
            .onChanged =
                [onChanged = args.onChanged](const std::optional<Pricelist> &p) {
                    // A cleared selection is not reported, so the callback always receives a real
                    // price list.
                    if (p && onChanged)
                        onChanged(*p);
                } },
        { .labelText = requiredFieldLabel(t().pricelist()).value_or(t().pricelist()),
            .searchHintText = t().pricelistSearchHintLabel() },
        parent)
{
    setObjectName(QStringLiteral("pricelistDropdown"));
    setAccessibleName(t().pricelist());
}
