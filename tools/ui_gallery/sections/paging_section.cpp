// The paged search lists: the infinite-scroll list over 10,000 made-up
// orders (the stand-in's long order list, served here from memory so the
// gallery needs no backend) with two rows marked; list rows in their fills
// with the header and a sorted column; and the filter dialog with a
// collapsed and an expanded section.

#include "gallery_sections.h"

#include "data/support/search/infinite_pagination_search_cubit.h"
#include "features/paging/backed_filter_sections.h"
#include "features/paging/date_range_filter_list_item.h"
#include "features/paging/filter_sections.h"
#include "features/paging/global_filter_dialog.h"
#include "features/paging/global_list_item.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/paging/list_search_page_layout.h"
#include "features/paging/single_pick_filter_sections.h"
#include "foundation/exceptions.h"
#include "gallery_demo_orders.h"
#include "l10n/localizations.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/tables/global_table.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_checkbox_widget.h"
#include "ui/widgets/global_button.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Builds the paging pages of the gallery: two searchable lists, sample rows, and filter dialogs
// and sections. The lists run the real cubits and views, with fetchQuery overridden to make orders
// by number in memory, so page arithmetic and totals behave as with a server. The rows and filter
// sections are set up by hand, which means that counts, ticks and expanded states are given
// separately and have to be kept in agreement. Widgets are returned without a parent, for the
// caller to place.
constexpr int kOrders = 10000;

// The same list as the stand-in's, answered at once from memory.
class GalleryOrderSearchCubit final
    : public InfinitePaginationSearchCubit<Order, OrderListResponse, GalleryOrderFilter> {
public:
    // The function given to the base tells orders apart by their uid. Two Order objects with the
    // same uid therefore count as the same entry, which the marking in pagedList relies on.
    GalleryOrderSearchCubit()
        : InfinitePaginationSearchCubit([](const Order &o) { return o.orderUid; }, {})
    {
    }

protected:
    // Pages count from 1 while orders count from 0: with a page size of 50, page 3 covers orders
    // 100 to 149. The upper bound is cut at kOrders, and a page past the end runs the loop zero
    // times and comes back empty. The search text is ignored, so typing does not narrow the list.
    QCoro::Task<OrderListResponse> fetchQuery(int pageNumber, std::optional<QString>) override
    {
        OrderListResponse page;
        const int size = state().pageSize;
        for (int n = (pageNumber - 1) * size; n < std::min(kOrders, pageNumber * size); ++n)
            page.items << galleryOrder(n);
        // The total is the full number of orders, not the number on this page; it tells the list
        // how much there is beyond what has been fetched.
        page.paging = { kOrders, size, pageNumber };
        co_return page;
    }
};

QWidget *pagedList()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(24, 24, 24, 24);
    // The view takes over the cubit through the unique_ptr, so the plain pointer has to be fetched
    // before the move. It is used afterwards by the rows' callback and by the two marks below, and
    // must not be used once the view is gone.
    auto owned = std::make_unique<GalleryOrderSearchCubit>();
    auto *cubit = owned.get();
    auto *view = makeInfinitePaginationListView(std::move(owned),
        { .onFilterPressed = [] {},
            .foundText = &AppLocalizations::foundOrders,
            .itemShortcutHints = { { ShortcutsHelper::defined().choose, t().openAsVerb() },
                { ShortcutsHelper::defined().print, t().print() } },
            .selectionActions =
                [] {
                    return QList<QWidget *> { GlobalButtonSecondary::withShortcutHint(
                        t().print(), [] {}, ShortcutsHelper::defined().print) };
                } },
        galleryOrderRows([cubit](const Order &order) { cubit->onItemSelectionToggled(order); }), {},
        page);
    // Marks the second and fourth orders, as numbering starts at 0. The orders are made anew here
    // and matched by uid, so the rows need not have been fetched yet. The call toggles, so
    // repeating it for the same order would take the mark away.
    cubit->onItemSelectionToggled(galleryOrder(1));
    cubit->onItemSelectionToggled(galleryOrder(3));
    view->setMinimumSize(1240, 640);
    column->addWidget(view);
    return page;
}

// Puts the same two columns into whatever arguments the caller gives, replacing any body already
// set there. The widths, a share of 2 and a fixed 140, repeat those of the header in rows(), and
// the two must be changed together for the columns to line up.
GlobalListItem *sampleRow(const QString &title, GlobalListItem::Args args)
{
    auto *columns = new ListBodyColumns;
    auto *name = new QLabel(title);
    // Keeps Qt from guessing at rich text, so a title with angle brackets is shown as written.
    name->setTextFormat(Qt::PlainText);
    columns->add(name, columnFlex(2));
    auto *number = new QLabel(QStringLiteral("100231"));
    columns->add(number, columnWidth(140));
    args.body = columns;
    if (!args.onTap)
        args.onTap = [] {};
    return new GlobalListItem(std::move(args));
}

QWidget *rows()
{
    auto *page = new QWidget;
    page->setMinimumWidth(1100);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(8);
    auto *headerColumns = new ListBodyColumns;
    headerColumns->add(new GlobalHeaderSortWidget(
                           t().customer(), [] {}, HeaderSortStateENUM::ascending),
        columnFlex(2));
    headerColumns->add(new GlobalHeaderSortWidget(
                           t().orderNumber(), [] {}, HeaderSortStateENUM::none),
        columnWidth(140));
    // The header and the first three rows share these two actions, so the space they take is the
    // same from header to row.
    const QList<GlobalListItemAction> actions
        = { GlobalListItemAction::add([] {}), GlobalListItemAction::delete_([] {}) };
    column->addWidget(new GlobalListHeaderWidget(
        { .checkbox = true, .columns = headerColumns, .actions = actions }));
    column->addWidget(sampleRow(QStringLiteral("Plain row, two actions"),
        { .actions = actions, .selection = Qt::Unchecked, .selectable = true }));
    // The mark and the fill are separate arguments: the checked state does not bring the colour
    // with it here, so a marked row is given both.
    column->addWidget(sampleRow(QStringLiteral("Marked row"),
        { .actions = actions,
            .selection = Qt::Checked,
            .selectable = true,
            .selectedColor = listItemSelectedColor() }));
    column->addWidget(sampleRow(QStringLiteral("Warning row"),
        { .actions = actions, .warningColor = themeColors().backgroundLight, .warning = true }));
    // Greyed, ticked and locked at once, with a print action in place of the shared two.
    column->addWidget(sampleRow(QStringLiteral("Greyed row without a tap action, locked mark"),
        { .onTap = {},
            .actions = { GlobalListItemAction::print([] {}, true) },
            .greyed = true,
            .selection = Qt::Checked,
            .selectable = true,
            .selectionLocked = true }));
    auto *details = new QLabel(QStringLiteral("Expanded content under the row"));
    details->setContentsMargins(16, 8, 16, 8);
    // The row is given its expanded state and the content to go with it. The toggle handler is
    // empty, so no state is changed from here when the arrow is pressed.
    column->addWidget(sampleRow(QStringLiteral("Expandable row with a forward arrow"),
        { .forwardArrow = true,
            .expandable = true,
            .expanded = true,
            .onExpandToggle = [] {},
            .expandedContent = details }));
    // Takes up the height left over, so the rows keep their own height at the top instead of being
    // spread out.
    column->addStretch();
    return page;
}

QWidget *pagingFilterDialog()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    // Returns a function, because the panel list supplies the icon and the toggle when it builds
    // the header. Title and count are captured by value, as that happens after this call has
    // returned. The last argument is left unnamed and unused.
    auto header = [](const QString &title, int count) {
        return [title, count](QWidget *icon, std::function<void()> toggle, bool) -> QWidget * {
            return new GlobalFilterListItem(
                { .title = title, .count = count, .trailing = icon, .onTap = toggle });
        };
    };
    // Two of the three boxes are ticked, which is the 2 given to the section's header below.
    // Nothing derives one from the other, so a changed tick needs a changed count.
    auto *choices = new GlobalFilterCheckboxColumnWidget(t().orderStatus(),
        { new GlobalCheckboxWidget({ .label = t().all(), .value = false }),
            new GlobalCheckboxWidget({ .label = t().orderStateConfirmed(), .value = true }),
            new GlobalCheckboxWidget({ .label = t().orderStateCompleted(), .value = true }) },
        4);
    QList<GlobalExpansionPanel> panels;
    panels << GlobalExpansionPanel { header(t().stores(), 0),
        new QLabel(QStringLiteral("Demo store")), false };
    // The last value is the expanded state: this panel starts open and the one for the stores
    // starts closed.
    panels << GlobalExpansionPanel { header(t().orderStatus(), 2), choices, true };
    column->addWidget(new GlobalExpansionPanelList(panels, [](int, bool) {}));
    column->addStretch();
    // The count is a fixed figure for display; it is not worked out from the ticked boxes.
    auto *dialog = new GlobalFilterDialog({ .count = 128, .onReset = [] {}, .content = content });
    dialog->setMinimumHeight(560);
    return dialog;
}

// A page-numbered search over 95 made-up orders, answered from memory.
class GalleryPageSearchCubit final : public PaginationSearchCubit<OrderListResponse> {
public:
    GalleryPageSearchCubit(QObject *parent)
        : PaginationSearchCubit(std::nullopt, parent)
    {
    }

protected:
    // Uses the same arithmetic as the endless list, with 95 orders so that the last page can be a
    // short one: at a page size of 50, page 2 holds orders 50 to 94, which is 45 rows. The 95
    // stands both in the loop's bound and in the reported total, and the two must agree or the
    // page count will not fit the rows.
    QCoro::Task<OrderListResponse> fetchQuery(int pageNumber, std::optional<QString>) override
    {
        OrderListResponse page;
        const int size = state().pageSize;
        for (int n = (pageNumber - 1) * size; n < std::min(95, pageNumber * size); ++n)
            page.items << galleryOrder(n);
        page.paging = { 95, size, pageNumber };
        co_return page;
    }
};

QWidget *pageList()
{
    auto *page = new QWidget;
    page->setMinimumSize(900, 620);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    // Parented to the page, since the layout is handed a plain pointer; the cubit is then deleted
    // along with the page.
    auto *cubit = new GalleryPageSearchCubit(page);
    // The column sizes, a share of 2 and a fixed 140, are given again for the cells below. Keep
    // both places alike, or headings and cells drift apart.
    auto *header = new GlobalTableHeaderWidget(
        { { .flex = 2, .child = GlobalTableHeaderCellWidget::text(t().customer()) },
            { .width = 140, .child = GlobalTableHeaderCellWidget::text(t().orderNumber()) } });
    auto *layout = makeListSearchPageLayout(cubit,
        { .header = header,
            .create = [](QWidget *) -> QCoro::Task<std::optional<ListSearchPageLayoutModalResult>> {
                // An empty result stands for a creation that was given up, so the button can be
                // pressed without a dialog or a new order.
                co_return std::nullopt;
            },
            .search = { .enabled = true, .hintText = t().search() },
            .insets = QMargins(20, 30, 20, 30) },
        [](const Order &o) {
            return QList<GlobalTableCell> {
                { .flex = 2, .child = new GlobalCellTextWidget(o.customerAddress.displayName) },
                { .width = 140, .child = new GlobalCellTextWidget(o.orderNumber) }
            };
        });
    column->addWidget(layout);
    return page;
}

QWidget *choiceSections()
{
    auto *page = new QWidget;
    page->setMinimumWidth(400);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(24, 24, 24, 24);
    const QList<FilterChoice> stores = { { QStringLiteral("s1"), QStringLiteral("Demo store") },
        { QStringLiteral("s2"), QStringLiteral("Oslo City") },
        { QStringLiteral("s3"), QStringLiteral("Bergen Storsenter") } };
    // The count is given by hand and matches the one choice, s2, that isSelected accepts.
    auto *section = new ExpansionListFilterItem({ .title = t().stores(),
        .count = 1,
        .choices = stores,
        .isSelected = [](const FilterChoice &c) { return c.key == u"s2"; } });
    column->addWidget(section);
    section->setExpanded(true); // as after a click on its header
    // The counterpart without a selection: the count is 0 and isSelected refuses each choice.
    column->addWidget(new ExpansionListFilterItem({ .title = t().sellers(),
        .count = 0,
        .choices = { { QStringLiteral("u1"), QStringLiteral("Kari Nordmann") } },
        .isSelected = [](const FilterChoice &) { return false; } }));
    column->addStretch();
    return page;
}

// A coroutine that never waits, so its answer is there without any request being made.
QCoro::Task<LoadedFilterChoices> memoryStores()
{
    LoadedFilterChoices loaded;
    loaded.choices = { { QStringLiteral("s1"), QStringLiteral("Demo Store Oslo") },
        { QStringLiteral("s2"), QStringLiteral("Demo Store Bergen") },
        { QStringLiteral("s3"), QStringLiteral("Demo Store Trondheim") } };
    // Must follow the assignment of the choices, as first() may not be called on an empty list.
    loaded.defaultChoice = loaded.choices.first();
    co_return loaded;
}

QCoro::Task<LoadedFilterChoices> unreachableSuppliers()
{
    throw NoInternetConnectionException();
    // Not reached, but it is what makes this function a coroutine. The exception is then kept in
    // the task and comes out where the task is awaited, in the filter item. Without this line the
    // throw would go straight to the caller and the page would not be built.
    co_return {};
}

// The period, a loaded store section with "All" ticked (its ticks faint),
// a failed supplier section, one customer chosen and no product yet.
QWidget *periodAndPickSections()
{
    auto *page = new QWidget;
    page->setMinimumWidth(400);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(24, 24, 24, 24);
    // A custom range of fixed days, 4 to 10 January 2027, from the start of the first to the end
    // of the last. It shows the same period whatever day the gallery is opened.
    column->addWidget(new DateRangeFilterListItem({ .title = t().deliveryDate(),
        .options = DateRangeIntervalTypes::currentAndPastDates(),
        .value = DateRange { DateRangeIntervalTypeENUM::custom,
            startOfDate(QDateTime(QDate(2027, 1, 4), QTime(0, 0))),
            endOfDate(QDateTime(QDate(2027, 1, 10), QTime(0, 0))) } }));
    // With allOverride the section stands for all stores, which is why the count is 0 although
    // isSelected still accepts s2.
    auto *stores = new BackedFilterListItem(memoryStores(),
        { .title = t().stores(),
            .count = 0,
            .isSelected = [](const FilterChoice &c) { return c.key == u"s2"; },
            .allOverride = true });
    column->addWidget(stores);
    // The inner section comes from the loaded choices, so it is expanded from the loaded signal
    // and checked for null first. Passing stores as the context drops the connection when the
    // widget is destroyed.
    QObject::connect(stores, &BackedFilterListItem::loaded, stores, [stores] {
        if (stores->section())
            stores->section()->setExpanded(true);
    });
    // The task given here ends in an exception, which brings the section to its failed state.
    column->addWidget(
        new BackedFilterListItem(unreachableSuppliers(), { .title = t().suppliers() }));
    Customer customer;
    customer.customerUid = QStringLiteral("c1");
    customer.displayName = QStringLiteral("Kari Nordmann");
    column->addWidget(new SingleCustomerFilterListItem(
        { .count = 1, .title = t().customer(), .selected = customer }));
    // No product is given, so the section shows its unchosen form; the one after it shows the same
    // section with a product and a count of 1.
    column->addWidget(new SingleProductFilterListItem({ .count = 0, .title = t().product() }));
    Product product;
    product.productUid = QStringLiteral("p1");
    product.name = QStringLiteral("Ullsokker 3-pakk, grå, str. 40-42");
    column->addWidget(new SingleProductFilterListItem(
        { .count = 1, .title = t().product(), .selected = product }));
    column->addStretch();
    return page;
}

} // namespace

// The page functions are listed, not called, so a page costs nothing until it is opened.
QList<GallerySection> pagingGallerySections()
{
    return {
        { QStringLiteral("paged-list"), QStringLiteral("Paged search list"), pagedList },
        { QStringLiteral("list-rows"), QStringLiteral("List rows and header"), rows },
        { QStringLiteral("filter-dialog"), QStringLiteral("Filter dialog"), pagingFilterDialog },
        { QStringLiteral("filter-sections"), QStringLiteral("Filter choice sections"),
            choiceSections },
        { QStringLiteral("filter-period-and-picks"),
            QStringLiteral("Filter period, backed and single-pick sections"),
            periodAndPickSections },
        { QStringLiteral("page-list"), QStringLiteral("Page-numbered list"), pageList },
    };
}
