/*
 * Draws the purchase requests as a paged list with tickable rows, by product or by sales order,
 * together with its filter dialog. The view holds one list at a time; changing the mode discards
 * that list and builds the other around a new cubit, which the list owns. Row builders turn cubit
 * items into cells, and taps go back to the cubit as selection toggles. Buttons and shortcuts for
 * the selection come from the caller through Args. The filter dialog writes to the cubit
 * immediately and follows its state while open.
 */
#include "features/receiving/purchase_requests/purchase_requests_search_view.h"

#include "data/models/orders/order_model.h"
#include "features/paging/backed_filter_sections.h"
#include "features/paging/filter_sections.h"
#include "features/paging/global_filter_dialog.h"
#include "features/paging/global_list_item.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/paging/painted_list_rows.h"
#include "features/receiving/column_title_width.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/display/global_chip_widget.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/status/max_lines_label.h"
#include "ui/theme/app_theme.h"
#include "ui/touch/wrap_layout.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/copy_buttons.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Headers and rows take their widths from these same constants, which keeps titles above their
// cells. A change here moves both.
constexpr ListColumnConfig kProduct = columnFlex(3).centeredLeft();
constexpr ListColumnConfig kSuppliers = columnFlex(3).centeredLeft();
constexpr ListColumnConfig kPurchaseOrders = columnFlex(4).centeredLeft();
constexpr ListColumnConfig kOrders = columnFlex(4).centeredLeft();
constexpr ListColumnConfig kOldest = columnWidth(160).centeredLeft();
constexpr int kLineIndent = 24;
constexpr ListColumnConfig kRequestNote = columnFlex(3).centered();
constexpr ListColumnConfig kLineSku = columnFlex(2).centeredLeft();
constexpr ListColumnConfig kHeaderOrder = columnFlex(6).centeredLeft();
constexpr ListColumnConfig kHeaderStore = columnFlex(3).centeredLeft();

// The narrow number columns grow to their titles.
ListColumnConfig orderCountColumn()
{
    return columnWidth(fittedColumnWidth(50, { t().orders() })).centered();
}

// Fitted to the titles of both lists, products in one and quantity in the other, so the column is
// equally wide in either mode. It is a function because the titles depend on the language at run
// time.
ListColumnConfig quantityColumn()
{
    return columnWidth(fittedColumnWidth(60, { t().products(), t().qty() })).centered();
}

// Plain text is forced because QLabel would otherwise guess the format and could render a name
// that contains markup. The line count merely switches word wrapping on above 1; it does not cut
// longer text.
QLabel *plain(const QString &text, TextStyleRole role = TextStyleRole::bodyMedium, int lines = 1)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, role);
    label->setWordWrap(lines > 1);
    return label;
}

// One line that ends in an ellipsis where its cell is too narrow, the
// whole text in its tooltip: names and counts in chips and captions.
QLabel *fitted(const QString &text, TextStyleRole role)
{
    auto *label = new MaxLinesLabel(text, 1);
    setTextStyle(label, role);
    label->setMinimumWidth(0);
    return label;
}

// Quantities are whole numbers of hundredths. 1200 gives 12, 250 gives 2.5 with one decimal
// because 250 % 10 is 0, and 1234 gives 12.34 with two. The decimal separator follows the locale.
QString numberText(qint64 hundredths)
{
    if (hundredths % 100 == 0)
        return QString::number(hundredths / 100);
    return QLocale().toString(double(hundredths) / 100.0, 'f', hundredths % 10 == 0 ? 1 : 2);
}

QString dateTimeText(const QDateTime &at)
{
    // Converted to the device's time zone first, so 22:30 UTC reads 00:30 of the next day at
    // UTC+2.
    return at.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

// Chips side by side, 8 apart both ways, going on to the next line where
// the cell ends.
QWidget *chips(const QList<QWidget *> &items)
{
    auto *box = new QWidget;
    auto *flow = new WrapLayout(box, 8);
    for (QWidget *item : items)
        flow->addWidget(item);
    return box;
}

QWidget *supplierChips(const QList<PurchaseRequestSupplier> &suppliers)
{
    QList<QWidget *> items;
    for (const PurchaseRequestSupplier &supplier : suppliers) {
        // The supplier's uid, not its name, is passed along for the colour, so the colour does not
        // hang on how the name is written.
        items << GlobalChipWidget::colorByNameHash(
            fitted(supplier.name, TextStyleRole::bodySmall), supplier.supplierUid, true);
    }
    return chips(items);
}

// An order number that copies itself to the clipboard when pressed, followed by the customer as a
// chip. With an empty customer name the chip is left out. The bottom margin of 8 separates these
// elements where a product's orders are stacked, as that column has no spacing of its own.
QWidget *orderNumberElement(const QString &orderNumber, const QString &customerName)
{
    auto *box = new QWidget;
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 8);
    line->setSpacing(4);
    auto *number = new GlobalButtonText({ .label = orderNumber }, [orderNumber] {
        GlobalClipboardCopyWithFeedbackWidget::copyWithFeedback(
            orderNumber, t().orderNumber() + u' ' + orderNumber + u' ' + t().copied().toLower());
    });
    // Keeps the button out of keyboard focus, so moving through the list does not stop at every
    // order number.
    number->setFocusPolicy(Qt::NoFocus);
    number->setToolTip(t().orderNumber());
    line->addWidget(number);
    if (!customerName.isEmpty()) {
        const ColorPair colors = stateColors(StatePair::neutral);
        line->addWidget(new GlobalChipWidget(fitted(customerName, TextStyleRole::bodySmall),
            { .dense = true,
                .fill = [colors] { return colors.background; },
                .textColor = [colors] { return colors.text; } }));
    }
    // Takes up the remaining width, so number and chip stay together at the left.
    line->addStretch(1);
    return box;
}

// One chip for each purchase order that can take reservations, showing how much of this product is
// still free on it. Orders that cannot are passed over, so the cell may be empty.
QWidget *purchaseOrderChips(const PurchaseRequestProductExtended &entry)
{
    QList<QWidget *> items;
    for (const PurchaseOrder &order : entry.purchaseOrders) {
        if (!order.isAvailableForReservation())
            continue;
        // In hundredths: 1250 ordered less 400 reserved leaves 850 free. The chip shows 8, since
        // the fraction is cut off rather than rounded and so never promises more than there is.
        const qint64 free = order.getQuantityOrderedOfItem(entry.product.productUid)
            - order.getQuantityReservedOfItem(entry.product.productUid);
        const qint64 whole = qint64(std::trunc(double(free) / 100.0));
        // Compared in hundredths before the fraction is cut. With 850 free, a request for 850 is
        // covered and one for 900 is not, although the chip reads 8 in both cases.
        const bool enough = free >= entry.product.totalQuantityOrdered;
        auto *content = new QWidget;
        auto *line = new QHBoxLayout(content);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(4);
        line->addWidget(plain(order.purchaseNumber, TextStyleRole::labelLarge));
        auto *available = new MaxLinesLabel(t().availableToReserve(int(whole)).toLower(), 2);
        setTextStyle(available, TextStyleRole::bodySmall);
        available->setMinimumWidth(0);
        line->addWidget(available, 1);
        const ColorPair colors = stateColors(enough ? StatePair::success : StatePair::error);
        auto *chip = new GlobalChipWidget(content,
            { .dense = true,
                .fill = [colors] { return colors.background; },
                .textColor = [colors] { return colors.text; } });
        // Held to a narrow cell, its text takes a second line: the chip
        // grows with it rather than keep one line's height.
        chip->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        // Name and property carry the outcome and the whole number shown, so both can be read from
        // the widget without parsing its text.
        chip->setObjectName(
            enough ? QStringLiteral("freeQuantityEnough") : QStringLiteral("freeQuantityShort"));
        chip->setProperty("freeQuantity", whole);
        items << chip;
    }
    return chips(items);
}

// The height a product's row is first given, before it is shown and
// measured at the list's width: its orders stand one under another, the
// chips beside them wrap by the width.
int productRowLines(const PurchaseRequestProductExtended &entry)
{
    // At least 1, so that a product without orders still gets a row height; three orders give 3.
    return int(std::max(qsizetype(1), entry.product.orders.size()));
}

// The cells are added in the order of productHeader, seven in each. A column added, moved or
// removed here needs the same change there.
QWidget *productBody(const PurchaseRequestProductExtended &entry)
{
    const PurchaseRequestProduct &product = entry.product;
    auto *cells = new ListBodyColumns;
    auto *name = new QWidget;
    auto *nameColumn = new QVBoxLayout(name);
    nameColumn->setContentsMargins(0, 0, 0, 0);
    nameColumn->setSpacing(4);
    nameColumn->addWidget(plain(product.productName, TextStyleRole::bodyMedium, 2));
    nameColumn->addWidget(plain(product.sku, TextStyleRole::labelLarge));
    cells->add(name, kProduct);
    cells->add(supplierChips(product.suppliers), kSuppliers);
    cells->add(purchaseOrderChips(entry), kPurchaseOrders);
    auto *orders = new QWidget;
    auto *ordersColumn = new QVBoxLayout(orders);
    ordersColumn->setContentsMargins(0, 0, 0, 0);
    ordersColumn->setSpacing(0);
    // One element per order, stacked, which is why productRowLines goes by the number of orders.
    for (const PurchaseRequestOrder &order : product.orders)
        ordersColumn->addWidget(orderNumberElement(order.orderNumber, order.customerDisplayName));
    cells->add(orders, kOrders);
    cells->add(plain(dateTimeText(product.oldestOrderCreatedAt)), kOldest);
    cells->add(plain(QString::number(product.orders.size())), orderCountColumn());
    cells->add(plain(numberText(product.totalQuantityOrdered)), quantityColumn());
    return cells;
}

QLabel *requestCaption(const QString &text)
{
    return fitted(text, TextStyleRole::labelLarge);
}

QWidget *productHeader()
{
    auto *columns = new ListBodyColumns;
    columns->add(requestCaption(t().product()), kProduct);
    columns->add(requestCaption(t().suppliers()), kSuppliers);
    QLabel *purchases = requestCaption(t().purchases());
    purchases->setToolTip(t().customerReservationsProductPurchaseOrdersColumnTooltip());
    columns->add(purchases, kPurchaseOrders);
    columns->add(
        requestCaption(t().orderNumber() + QStringLiteral(" / ") + t().customer()), kOrders);
    columns->add(requestCaption(t().oldestOrder()), kOldest);
    columns->add(requestCaption(t().orders()), orderCountColumn());
    columns->add(requestCaption(t().products()), quantityColumn());
    // The header asks for a box but hides it: the rows carry one, while select all is disabled in
    // these lists.
    return new GlobalListHeaderWidget(
        { .checkbox = true, .columns = columns, .checkboxHidden = true });
}

QWidget *orderHeader()
{
    auto *columns = new ListBodyColumns;
    // Over the lines, which stand indented under their order's heading.
    columns->setContentsMargins(kLineIndent, 0, 0, 0);
    columns->add(requestCaption(t().product()), kProduct);
    columns->add(requestCaption(t().sku()), kLineSku);
    columns->add(requestCaption(t().suppliers()), kSuppliers);
    columns->add(requestCaption(t().qty()), quantityColumn());
    columns->add(requestCaption(t().note()), kRequestNote);
    return new GlobalListHeaderWidget(
        { .checkbox = true, .columns = columns, .checkboxHidden = true });
}

// Five cells in the order of orderHeader, with the same column constants; the two have to change
// together.
QWidget *lineBody(const PurchaseRequestOrderLine &line)
{
    auto *cells = new ListBodyColumns;
    cells->add(plain(line.item.productName, TextStyleRole::bodyMedium, 2), kProduct);
    cells->add(fitted(line.item.sku, TextStyleRole::labelLarge), kLineSku);
    cells->add(supplierChips(line.item.suppliers), kSuppliers);
    cells->add(plain(numberText(line.item.quantityOrdered)), quantityColumn());
    // An empty note shows a dash, so the cell is visibly empty rather than looking unfinished.
    cells->add(plain(line.item.note.isEmpty() ? QStringLiteral("-") : line.item.note,
                   TextStyleRole::bodyMedium, 2),
        kRequestNote);
    return cells;
}

// Counts the loaded lines of the order against the ticked ones. With 3 lines loaded, 0 ticked
// gives unchecked, 2 partially checked and 3 checked. Lines on pages not yet fetched do not count.
Qt::CheckState orderCheckState(
    const PurchaseRequestsByOrderInfinitePaginationCubit *cubit, const QString &orderUid)
{
    int all = 0;
    int ticked = 0;
    for (const PurchaseRequestOrderLine &line : cubit->state().result.items) {
        if (line.orderGroup.orderUid != orderUid)
            continue;
        ++all;
        if (cubit->state().isItemSelected(line))
            ++ticked;
    }
    // Tested first so that an order without loaded lines, where both counts are 0, reads as
    // unchecked instead of checked.
    if (ticked == 0)
        return Qt::Unchecked;
    return ticked == all ? Qt::Checked : Qt::PartiallyChecked;
}

// A line starts its order (and carries the order's heading) when the line
// shown just above it belongs to another order.
template <class Lines> bool startsOrderAt(const Lines &shown, qsizetype at)
{
    // The first row, and any index outside the list, counts as a start, so the neighbour is looked
    // up just for valid positions. Lines of orders A, A, B start an order at 0 and 2.
    return at <= 0 || at >= shown.size()
        || shown.at(at - 1).orderGroup.orderUid != shown.at(at).orderGroup.orderUid;
}

// Of all loaded lines, or of the ticked ones when only those are shown.
bool startsOrder(const PurchaseRequestsByOrderInfinitePaginationCubit *cubit,
    const InfinitePaginationItemBuilderData<PurchaseRequestOrderLine> &row)
{
    const auto &state = cubit->state();
    const QList<PurchaseRequestOrderLine> shown
        = state.onlyDisplaySelectedItems ? state.selectedItems : state.result.items.toList();
    // Looks the row up by its order item uid in the list being shown. If it is not found, -1 goes
    // to startsOrderAt, which answers true, so the line gets a heading rather than none.
    qsizetype at = -1;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown.at(i).item.orderItemUid == row.item.item.orderItemUid) {
            at = i;
            break;
        }
    }
    return startsOrderAt(shown, at);
}

// The heading above an order's first line, itself a selectable item nested in that line's row.
// Tapping it or its box toggles all loaded lines of the order, while the row around it toggles its
// own line.
QWidget *orderHeaderRow(
    PurchaseRequestsByOrderInfinitePaginationCubit *cubit, const PurchaseRequestOrderGroup &group)
{
    auto *cells = new ListBodyColumns;
    cells->add(orderNumberElement(group.orderNumber, group.customerDisplayName), kHeaderOrder);
    cells->add(fitted(dateTimeText(group.createdAt), TextStyleRole::bodyMedium), kOldest);
    cells->add(fitted(group.storeName, TextStyleRole::bodyMedium), kHeaderStore);
    GlobalListItem::Args args;
    args.body = cells;
    const QPointer<PurchaseRequestsByOrderInfinitePaginationCubit> guarded(cubit);
    // Copied for the closure, which runs long after the group reference passed in here may have
    // gone.
    const QString orderUid = group.orderUid;
    auto toggle = [guarded, orderUid] {
        if (guarded)
            guarded->onOrderSelectionToggled(orderUid);
    };
    args.onTap = toggle;
    args.onSelect = toggle;
    args.selectable = true;
    // Computed once, when the heading is built; a later change of selection shows when the row is
    // built again.
    args.selection = orderCheckState(cubit, orderUid);
    args.backgroundColor = themeColors().backgroundAlt;
    // Whole even inside a row drawn from its picture: the picture shows the
    // header's shade and box.
    const ListItemFrameDeferral::Lifted whole;
    // Has to be constructed while the object declared just above is still in scope, since its
    // effect is bound to its lifetime.
    auto *item = new GlobalListItem(std::move(args));
    item->setObjectName(QStringLiteral("purchaseRequestOrderHeader"));
    item->setAccessibleName(t().order() + u' ' + group.orderNumber);
    // Keyboard focus stays with the row that contains this heading.
    item->setFocusPolicy(Qt::NoFocus);
    return item;
}

// Wraps a row body of either list in a selectable item. Tap and box do the same thing: they toggle
// the row's item in the cubit.
template <class C, class T>
GlobalListItem *tickRow(
    C *cubit, const InfinitePaginationItemBuilderData<T> &row, QWidget *body, const QString &name)
{
    GlobalListItem::Args args;
    args.body = body;
    const QPointer<C> guarded(cubit);
    // The closure keeps its own copy of the item, as the builder data is a reference valid for
    // this call.
    const T item = row.item;
    auto toggle = [guarded, item] {
        if (guarded)
            guarded->onItemSelectionToggled(item);
    };
    args.onTap = toggle;
    args.onSelect = toggle;
    args.selectable = true;
    args.selection = row.isSelected ? Qt::Checked : Qt::Unchecked;
    // The first row asks for focus, so the keyboard works in the list without a click.
    args.autofocus = row.index == 0;
    auto *widget = new GlobalListItem(std::move(args));
    widget->setAccessibleName(name);
    return widget;
}

} // namespace

QString label(PurchaseRequestsListMode mode)
{
    return mode == PurchaseRequestsListMode::product ? t().purchaseRequestsGroupedByProduct()
                                                     : t().purchaseRequestsGroupedByOrder();
}

PurchaseRequestsSearchView::PurchaseRequestsSearchView(PurchaseRepository &purchases,
    StoreRepository &stores, SupplierRepository &suppliers, Args args, QWidget *parent)
    : QWidget(parent)
    , m_purchases(purchases)
    , m_stores(stores)
    , m_suppliers(suppliers)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("purchaseRequestsSearchView"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(20, 20, 20, 20);
    // Last in the constructor: it needs the layout to place the list and the arguments for the
    // selection buttons and shortcuts.
    build();
}

InfinitePaginationListView *PurchaseRequestsSearchView::list() const
{
    return m_list.data();
}

// An empty choice or the current mode changes nothing. Without this test, picking the same mode
// again would throw away the loaded pages and the ticks.
void PurchaseRequestsSearchView::onListModeChanged(std::optional<PurchaseRequestsListMode> mode)
{
    if (!mode || *mode == m_mode)
        return;
    m_mode = *mode;
    build();
}

// Replaces the shown list by one for the current mode. The new list comes with a new cubit, so
// ticks and filter changes do not carry over from one mode to the other.
void PurchaseRequestsSearchView::build()
{
    if (m_list) {
        m_column->removeWidget(m_list);
        // Hidden at once but destroyed later from the event loop, so an event handler of the old
        // list that is still running can return first.
        m_list->hide();
        m_list->deleteLater();
    }
    // Both are cleared before building, and productList or orderList then sets its own; the
    // pointer of the other mode stays null.
    m_productCubit = nullptr;
    m_orderCubit = nullptr;
    m_list = m_mode == PurchaseRequestsListMode::product ? productList() : orderList();
    m_column->addWidget(m_list, 1);
}

// The dropdown for the list mode. It lives among the actions of the very list that a mode change
// replaces, which decides how the change is passed on.
QWidget *PurchaseRequestsSearchView::modeSwitch()
{
    const QList<PurchaseRequestsListMode> modes
        = { PurchaseRequestsListMode::product, PurchaseRequestsListMode::order };
    const QPointer<PurchaseRequestsSearchView> self(this);
    auto *dropdown = new GlobalDropDownButtonWidget<PurchaseRequestsListMode>(
        { .items = modes,
            .itemLabel = [](const PurchaseRequestsListMode &m) { return label(m); },
            .value = m_mode,
            .onChanged =
                [self](const std::optional<PurchaseRequestsListMode> &m) {
                    // The change is queued instead of made directly: build discards the list this
                    // dropdown sits in, so the dropdown's own handler should be finished first.
                    // The view is tested twice because it can go between posting and running the
                    // call.
                    if (self)
                        QMetaObject::invokeMethod(
                            self,
                            [self, m] {
                                if (self)
                                    self->onListModeChanged(m);
                            },
                            Qt::QueuedConnection);
                } },
        { .searchHintText = label(m_mode),
            .isRequired = true,
            // Room for the longest mode's name beside the arrow.
            .width = fittedColumnWidth(144,
                         { label(PurchaseRequestsListMode::product),
                             label(PurchaseRequestsListMode::order) })
                + 56 });
    dropdown->setObjectName(QStringLiteral("purchaseRequestsMode"));
    dropdown->setAccessibleName(label(m_mode));
    return dropdown;
}

// Builds the product list and its cubit. Closures that may outlast the view hold it weakly; those
// that work on the rows use the cubit directly, since the list owns it.
InfinitePaginationListView *PurchaseRequestsSearchView::productList()
{
    auto owned = std::make_unique<PurchaseRequestsInfinitePaginationCubit>(m_purchases);
    // Taken before ownership moves to the list further down; after that move the unique pointer is
    // empty.
    PurchaseRequestsInfinitePaginationCubit *cubit = owned.get();
    m_productCubit = cubit;
    const QPointer<PurchaseRequestsSearchView> self(this);
    InfinitePaginationListViewArgs args;
    args.hideSearchField = true;
    args.foundText = &AppLocalizations::foundProducts;
    args.disableSelectAll = true;
    args.onFilterPressed = [self, cubit] {
        if (self)
            startFlow(self,
                PurchaseRequestsFilterDialog::open(self, cubit, self->m_stores, self->m_suppliers));
    };
    // Once the view is gone an empty widget takes the dropdown's place, so the result has one
    // widget either way.
    args.actions = [self] { return QList<QWidget *> { self ? self->modeSwitch() : new QWidget }; };
    if (m_args.productActions)
        args.selectionActions = [self, cubit] {
            return self && self->m_args.productActions ? self->m_args.productActions(cubit)
                                                       : QList<QWidget *> {};
        };
    if (m_args.productShortcuts)
        args.extraShortcuts = m_args.productShortcuts(cubit);
    // Rows of equal number of orders share a kind, and with it a first height. An index outside
    // the loaded items answers 1, the same as the smallest product.
    args.rowKind = [cubit](int row) {
        const auto &items = cubit->state().result.items;
        return row >= 0 && row < items.size() ? productRowLines(items.at(row)) : 1;
    };
    // Its chips wrap at the cells' widths.
    args.rowFollowsWidth = [](int) { return true; };
    return makeInfinitePaginationListView(
        std::move(owned), std::move(args),
        [cubit](const InfinitePaginationItemBuilderData<PurchaseRequestProductExtended> &row) {
            return tickRow(cubit, row, productBody(row.item), row.item.product.productName);
        },
        [](bool, std::function<void()>) { return productHeader(); });
}

// The counterpart of productList for single order lines. Rows come in two forms, with and without
// the heading of their order.
InfinitePaginationListView *PurchaseRequestsSearchView::orderList()
{
    auto owned = std::make_unique<PurchaseRequestsByOrderInfinitePaginationCubit>(m_purchases);
    PurchaseRequestsByOrderInfinitePaginationCubit *cubit = owned.get();
    m_orderCubit = cubit;
    const QPointer<PurchaseRequestsSearchView> self(this);
    InfinitePaginationListViewArgs args;
    args.hideSearchField = true;
    args.foundText = &AppLocalizations::foundOrders;
    args.disableSelectAll = true;
    args.onFilterPressed = [self, cubit] {
        if (self)
            startFlow(self,
                PurchaseRequestsFilterDialog::open(self, cubit, self->m_stores, self->m_suppliers));
    };
    args.actions = [self] { return QList<QWidget *> { self ? self->modeSwitch() : new QWidget }; };
    if (m_args.orderActions)
        args.selectionActions = [self, cubit] {
            return self && self->m_args.orderActions ? self->m_args.orderActions(cubit)
                                                     : QList<QWidget *> {};
        };
    if (m_args.orderShortcuts)
        args.extraShortcuts = m_args.orderShortcuts(cubit);
    // A line that starts its order carries the order's heading.
    args.rowKind
        = [cubit](int row) { return startsOrderAt(cubit->state().result.items, row) ? 1 : 0; };
    // The supplier chips of a line wrap with the cell's width, so its height depends on the width
    // too.
    args.rowFollowsWidth = [](int) { return true; };
    return makeInfinitePaginationListView(
        std::move(owned), std::move(args),
        [cubit](const InfinitePaginationItemBuilderData<PurchaseRequestOrderLine> &row) {
            auto *body = new QWidget;
            auto *column = new QVBoxLayout(body);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(4);
            // The heading is part of the first line's row, not a row of its own, so the rows still
            // correspond one to one to the cubit's lines.
            if (startsOrder(cubit, row))
                column->addWidget(orderHeaderRow(cubit, row.item.orderGroup));
            auto *indented = new QWidget;
            auto *line = new QHBoxLayout(indented);
            // Indents the line under its heading by the same 24 the column titles are moved by.
            line->setContentsMargins(kLineIndent, 0, 0, 0);
            line->addWidget(lineBody(row.item));
            column->addWidget(indented);
            return tickRow(cubit, row, body, row.item.item.productName);
        },
        [](bool, std::function<void()>) { return orderHeader(); });
}

// Filter ----------------------------------------------------------------------

template <class C>
QCoro::Task<> PurchaseRequestsFilterDialog::open(
    QWidget *context, C *cubit, StoreRepository &stores, SupplierRepository &suppliers)
{
    // Gives the starting values while the dialog is built and is not used after the wait below.
    // Closures that run later read the cubit's state afresh.
    const PurchaseRequestsFilter &filter = cubit->state().filter;
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    const QPointer<C> guarded(cubit);
    // Ticking a store toggles it in the cubit's filter straight away, while onAll replaces the
    // whole list of stores by the uids it is given. If the cubit is gone, nothing counts as
    // selected and changes are dropped.
    auto *storeList = new StoreFilterListItem(stores,
        { .count = int(filter.storeUids.value.size()),
            .defaultStoreUid = shared_device::store().storeUid,
            .onAll =
                [guarded](const QStringList &uids) {
                    if (guarded)
                        guarded->onStoreFilterChanged(uids);
                },
            .isSelected =
                [guarded](const FilterChoice &c) {
                    return guarded && guarded->state().filter.storeUids.value.contains(c.key);
                },
            .onToggle =
                [guarded](const FilterChoice &c) {
                    if (guarded)
                        guarded->onToggleStoreFilter(c.key);
                } });
    storeList->setObjectName(QStringLiteral("storeSection"));
    // The section is the context object, so Qt ends the connection when either it or the cubit is
    // destroyed. Both raw pointers are therefore alive whenever this runs. It also brings the
    // count up to date after a reset.
    QObject::connect(cubit, &CubitBase::stateChanged, storeList, [storeList, cubit] {
        storeList->refresh(int(cubit->state().filter.storeUids.value.size()));
    });
    column->addWidget(storeList);
    // Works like the store section, except that no default is passed: the initial filter has no
    // suppliers in it.
    auto *supplierList = new SupplierFilterListItem(suppliers,
        { .count = int(filter.supplierUids.value.size()),
            .onAll =
                [guarded](const QStringList &uids) {
                    if (guarded)
                        guarded->onSupplierFilterChanged(uids);
                },
            .isSelected =
                [guarded](const FilterChoice &c) {
                    return guarded && guarded->state().filter.supplierUids.value.contains(c.key);
                },
            .onToggle =
                [guarded](const FilterChoice &c) {
                    if (guarded)
                        guarded->onToggleSupplierFilter(c.key);
                } });
    supplierList->setObjectName(QStringLiteral("supplierSection"));
    QObject::connect(cubit, &CubitBase::stateChanged, supplierList, [supplierList, cubit] {
        supplierList->refresh(int(cubit->state().filter.supplierUids.value.size()));
    });
    column->addWidget(supplierList);
    if (filter.orderStates.show) {
        QList<QWidget *> boxes;
        // One box for each valid order state. Pressing it ignores the new tick value and toggles
        // the state in the filter; the box takes its tick from there.
        for (const OrderOrderStateENUM state : OrderOrderStateENUMs::validValues()) {
            boxes << FilterSections::followingBox(
                cubit, label(state),
                [cubit, state] { return cubit->state().filter.orderStates.value.contains(state); },
                [guarded, state](bool) {
                    if (guarded)
                        guarded->onOrderStateFilterPressed(state);
                });
        }
        column->addWidget(FilterSections::boxGroup(
            t().orderStatus(), QStringLiteral("orderStateSection"), boxes));
    }
    column->addStretch(1);
    // Submitting has nothing left to do, as each change has already reached the cubit. For the
    // same reason closing the dialog does not undo anything; going back takes the reset.
    auto *dialog = new GlobalFilterDialog({ .count = cubit->state().totalCount,
                                              .onSubmit = [] {},
                                              .onReset =
                                                  [guarded] {
                                                      if (guarded)
                                                          guarded->onFilterReset();
                                                  },
                                              .content = content },
        context);
    dialog->setObjectName(QStringLiteral("purchaseRequestsFilterDialog"));
    dialog->setAccessibleName(t().filter());
    // Every change of filter loads the list anew, so the number of hits in the dialog is kept in
    // step with the cubit's total.
    QObject::connect(cubit, &CubitBase::stateChanged, dialog,
        [dialog, cubit] { dialog->setCount(cubit->state().totalCount); });
    co_await GlobalFilterDialog::open(dialog);
}

// The template's body stands in this source file, so callers elsewhere link against these two
// instantiations. A further cubit type would need one of its own.
template QCoro::Task<> PurchaseRequestsFilterDialog::open<PurchaseRequestsInfinitePaginationCubit>(
    QWidget *, PurchaseRequestsInfinitePaginationCubit *, StoreRepository &, SupplierRepository &);
template QCoro::Task<>
PurchaseRequestsFilterDialog::open<PurchaseRequestsByOrderInfinitePaginationCubit>(QWidget *,
    PurchaseRequestsByOrderInfinitePaginationCubit *, StoreRepository &, SupplierRepository &);
