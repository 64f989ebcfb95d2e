/*
 * Shows brands page by page in a searchable list and lets the user mark several, except those the
 * caller names as taken. The cubit fetches the pages and holds the selection; the view builds rows
 * and header around it and gives its ownership to the list, keeping a plain pointer. Rows, header
 * checkbox and mark-all shortcut all change the selection through the cubit, and the dialog reads
 * it back from there to close with the chosen brands. The taken uids are copied when the view is
 * built, so later changes to the caller's list have no effect.
 */
#include "features/products/brand_search/brand_search.h"

#include "data/repository/brand_repository.h"
#include "data/support/dates/date_utils.h"
#include "features/paging/global_list_item.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/display/rich_text_builder.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/lists/list_header_title.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/widgets/global_button.h"

#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>

BrandInfinitePaginationCubit::BrandInfinitePaginationCubit(
    BrandRepository &repository, QObject *parent)
    : InfinitePaginationSearchCubit([](const Brand &b) { return b.brandUid; }, NoFilter {},
        QString(), QStringLiteral("name"), parent)
    , m_repository(repository)
{
}

QCoro::Task<BrandListResponse> BrandInfinitePaginationCubit::fetchQuery(
    int pageNumber, std::optional<QString> query)
{
    // A query passed in wins over the search text in the state. Empty text leaves the name unset,
    // so the repository gets no name at all instead of an empty one.
    const QString text = query.value_or(state().searchText);
    std::optional<QString> name;
    if (!text.isEmpty())
        name = text;
    auto read
        = m_repository.listBrands(name, pageNumber, state().sortBy, shared_device::tenantUid());
    co_return co_await std::move(read);
}

void BrandInfinitePaginationCubit::onAllUntakenItemsSelectionToggled(
    const QList<QString> &takenUids)
{
    // Works on the items loaded so far. With A, B and C loaded and B taken, the markable ones are
    // A and C: if only A is selected, the call selects A and C, and the next call clears both.
    // With nothing markable, both outcomes are an empty list.
    QList<Brand> markable;
    for (const Brand &b : state().result.items) {
        if (!takenUids.contains(b.brandUid))
            markable << b;
    }
    const bool allMarked = !markable.isEmpty()
        && std::all_of(markable.cbegin(), markable.cend(),
            [this](const Brand &b) { return state().isItemSelected(b); });
    emitState(state().copyWithSelectedItems(allMarked ? QList<Brand> {} : markable));
}

BrandSearchView::BrandSearchView(BrandRepository &repository, Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("brandSearchView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto owned = std::make_unique<BrandInfinitePaginationCubit>(repository);
    // The plain pointer must be taken before the unique_ptr is moved into the list below;
    // afterwards owned is empty. The lambdas capture this pointer and rely on the list keeping the
    // cubit alive.
    m_cubit = owned.get();
    auto *cubit = m_cubit;
    const QList<QString> taken = m_args.takenBrandUids;
    InfinitePaginationListViewArgs list;
    list.hintText = t().brandsSearchHintLabel();
    list.autofocusSearch = true;
    // The list's own mark-all would tick taken brands too.
    list.disableSelectAll = true;
    list.extraShortcuts = { ShortcutsHelper::defined().markAll.bind(
        [cubit, taken] { cubit->onAllUntakenItemsSelectionToggled(taken); }) };
    if (m_args.selectionActions) {
        auto actions = m_args.selectionActions;
        list.selectionActions = [this, actions] { return actions(this); };
    }
    // The factory is called once, so the rows and the header use the same columns.
    const auto extra = m_args.extraColumns ? m_args.extraColumns() : QList<BrandSearchColumn> {};
    m_list = makeInfinitePaginationListView(
        std::move(owned), std::move(list),
        [cubit, taken, extra](const InfinitePaginationItemBuilderData<Brand> &row) {
            auto *body = new ListBodyColumns;
            body->add(kitText(row.item.name, TextStyleRole::bodyMedium, {}, 2), { .flex = 1 });
            body->add(kitText(toUserFacedTime(row.item.createdAt, { .includeDate = true }),
                          TextStyleRole::bodyMedium, {}, 1),
                { .flex = 1 });
            for (const auto &c : extra)
                body->add(c.cell(row.item), c.column);
            const bool locked = taken.contains(row.item.brandUid);
            // Copied because the toggle outlives this builder call, while row is only borrowed for
            // it.
            const Brand brand = row.item;
            // A tap on a taken brand does nothing. The row still gets this handler, so the check
            // has to sit inside it.
            auto toggle = [cubit, brand, locked] {
                if (!locked)
                    cubit->onItemSelectionToggled(brand);
            };
            GlobalListItem::Args args;
            args.body = body;
            args.onTap = toggle;
            args.forwardFocus = row.index == 0;
            args.selectable = !locked;
            args.selectionLocked = locked;
            // A locked row gets neither a check state nor a select handler, so a taken brand is
            // not shown as one of the current picks.
            if (!locked) {
                args.selection = row.isSelected ? Qt::Checked : Qt::Unchecked;
                args.onSelect = toggle;
            }
            auto *item = new GlobalListItem(std::move(args));
            item->setAccessibleName(row.item.name);
            return item;
        },
        [cubit, taken, extra](bool allSelected, std::function<void()>) {
            auto *titles = new ListBodyColumns;
            const auto heading = [](const QString &v) { return listHeaderTitle(v); };
            // Titles follow the order and flex of the cells in the row builder, the extra columns
            // last; a change to one side needs the same change on the other or the columns no
            // longer line up.
            titles->add(heading(t().name()), { .flex = 1 });
            titles->add(heading(t().dateCreated()), { .flex = 1 });
            for (const auto &c : extra)
                titles->add(heading(c.title), c.column);
            // The list's own select-all callback is left unnamed and unused; the checkbox goes
            // through the cubit so that taken brands stay out.
            return new GlobalListHeaderWidget({ .checkbox = true,
                .columns = titles,
                .onSelectAll = [cubit, taken] { cubit->onAllUntakenItemsSelectionToggled(taken); },
                .selectAllValue = allSelected });
        },
        this);
    column->addWidget(m_list);
}

namespace {

class BrandSearchSelectDialog final : public GlobalDialog {
public:
    BrandSearchSelectDialog(BrandRepository &repository,
        std::function<QList<BrandSearchColumn>()> extraColumns, QString title, QList<QString> taken,
        QWidget *parent)
        : GlobalDialog({ .title = title, .fullHeight = true, .fullWidth = true }, parent)
    {
        setObjectName(QStringLiteral("brandSearchSelectDialog"));
        setAccessibleName(title);
        // The callbacks below may run after the dialog or view is gone; the guarded pointers turn
        // null then, and the callbacks do nothing.
        QPointer<BrandSearchSelectDialog> self(this);
        auto *view = new BrandSearchView(repository,
            { .takenBrandUids = std::move(taken),
                .extraColumns = std::move(extraColumns),
                .selectionActions = [self](BrandSearchView *v) {
                    QPointer<BrandSearchView> where(v);
                    auto *confirm = GlobalButtonPrimary::submit([self, where] {
                        if (self && where)
                            self->closeWith(where->cubit()->state().selectedItems);
                    });
                    confirm->setObjectName(QStringLiteral("brandSearchConfirm"));
                    return QList<QWidget *> { confirm };
                } });
        QPointer<BrandSearchView> viewRef(view);
        setContent(new GlobalFormShortcuts(view, { .onSubmit = [self, viewRef] {
            // Submitting by keyboard with nothing selected leaves the dialog open.
            if (self && viewRef && !viewRef->cubit()->state().selectedItems.isEmpty())
                self->closeWith(viewRef->cubit()->state().selectedItems);
        } }));
    }
};

} // namespace

// The repository is held by reference across the wait, so it must outlive the dialog. The other
// arguments are taken by value and moved on into it.
QCoro::Task<std::optional<QList<Brand>>> openBrandSearchSelectDialog(QWidget *context,
    BrandRepository &repository, std::function<QList<BrandSearchColumn>()> extraColumns,
    QString title, QList<QString> takenBrandUids)
{
    auto *dialog = new BrandSearchSelectDialog(
        repository, std::move(extraColumns), std::move(title), std::move(takenBrandUids), context);
    // The result type has to match the selectedItems list that the dialog passes to closeWith.
    co_return co_await GlobalDialog::awaitResult<QList<Brand>>(dialog);
}
