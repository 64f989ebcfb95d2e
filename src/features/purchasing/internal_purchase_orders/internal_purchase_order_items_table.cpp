/*
 * Shows the lines of an order in a table whose columns depend on the status. columnsFor decides
 * the columns; rebuild turns the cubit's state into rows through rowOf, and createEditor makes the
 * matching input widget when a cell is to be edited. Edits do not touch the rows: they go to the
 * cubit as flows, and the changed state comes back through rebuild. m_columns and m_items must
 * match what the table shows, because rows and columns arrive as plain indexes. Quantities are
 * held in hundredths and shown and typed in whole units.
 */
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_items_table.h"

#include "data/support/flows/start_flow.h"
#include "data/support/input_formatters/input_formatters.h"
#include "data/support/money/price.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_add_product_row.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_open_cubit.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_quantity.h"
#include "features/shared/serialnumbers/multi_serialnumber_input_dialog.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/display/animations.h"
#include "ui/display/rich_text_builder.h"
#include "ui/dropdowns/domain_dropdowns.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/keys/keypress_args.h"
#include "ui/keys/shortcuts.h"
#include "ui/tables/global_editable_table_cell.h"
#include "ui/tables/global_table.h"
#include "ui/tables/global_table_cells.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QApplication>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

using S = InternalPurchaseOrderStatusENUM;

constexpr int kQuantityWidth = kInternalPurchaseOrderQuantityWidth;
// Used both for testing the key and for the hint bar, so the hint cannot name a different key from
// the one that works.
const ShortcutConfig kRemove = ShortcutsHelper::custom(Qt::Key_X, true);

using IpoColumn = InternalPurchaseOrderLineColumn;

// A column has either a flex, its share of the free width, or a fixed width, and the other is left
// empty.
struct Column {
    IpoColumn id;
    QString header;
    std::optional<int> flex;
    std::optional<double> width;
    Qt::Alignment alignment = Qt::AlignLeft;
};

bool isNew(S s)
{
    return s == S::new_;
}
bool isPreparing(S s)
{
    return s == S::preparingForShipment;
}
// The statuses after dispatch, in which the sent quantity, the source warehouse and the prices are
// shown. readyForConfirmation and cancelled are in none of the three groups and get just the
// ordered quantity, name and SKU.
bool showsSent(S s)
{
    return s == S::inTransit || s == S::arrived || s == S::complete;
}

QList<Column> columnsFor(S status)
{
    // The order of the appends is the order on screen. preparingForShipment gives ordered,
    // shipFrom, send, name, sku; complete gives ordered, sent, name, sku, sentFrom, receivedTo,
    // costPrice, total. A column added here also needs its case in rowOf, and one in createEditor
    // if it can be edited.
    QList<Column> out;
    if (isNew(status))
        out << Column { IpoColumn::remove, QString(), std::nullopt, AppSizes::tableLeading() };
    out << Column { IpoColumn::ordered, t().ordered(), std::nullopt, kQuantityWidth,
        Qt::AlignCenter };
    if (isPreparing(status))
        out << Column { IpoColumn::shipFrom, t().isSentFrom(), std::nullopt, 340 }
            << Column { IpoColumn::send, t().quantity(), std::nullopt, kQuantityWidth,
                   Qt::AlignCenter };
    if (showsSent(status))
        out << Column { IpoColumn::sent, t().sent(), std::nullopt, kQuantityWidth,
            Qt::AlignCenter };
    // The warehouse columns' titles are two long words in Finnish
    // ("Lähetetty varastosta"): they take a share the name can spare.
    const bool warehouses = showsSent(status);
    out << Column { IpoColumn::name, t().name(), warehouses ? 5 : 7, std::nullopt }
        << Column { IpoColumn::sku, t().sku(), 2, std::nullopt, Qt::AlignCenter };
    if (showsSent(status))
        out << Column { IpoColumn::sentFrom, t().sentFromWarehouse(), 3, std::nullopt };
    if (status == S::complete)
        out << Column { IpoColumn::receivedTo, t().orderItemReceiveWarehousePrefixLabelReceived(),
            3, std::nullopt };
    if (showsSent(status))
        out << Column { IpoColumn::costPrice, t().costPrice(), 2, std::nullopt, Qt::AlignRight }
            << Column { IpoColumn::total, t().total(), 2, std::nullopt, Qt::AlignRight };
    return out;
}

QString units(qint64 hundredths)
{
    // Integer division: 300 becomes "3", and 250 becomes "2", as a part of a unit is dropped.
    return QString::number(hundredths / 100);
}

} // namespace

QStringList internalPurchaseOrderColumnHeaders(InternalPurchaseOrderStatusENUM status)
{
    // Takes the titles from the same list that the table is built from; the remove column
    // contributes an empty string.
    QStringList out;
    for (const Column &c : columnsFor(status))
        out << c.header;
    return out;
}

InternalPurchaseOrderItemsTable::InternalPurchaseOrderItemsTable(
    InternalPurchaseOrderOpenFormCubit *cubit, Args args, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("internalPurchaseOrderItemsTable"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The callbacks below are kept by the lines widget and can be called late, so they go through
    // a guarded pointer instead of this.
    QPointer<InternalPurchaseOrderItemsTable> self(this);
    m_lines = new GlobalLinesTableWidget(
        { .accessibleName = t().products(),
            // A line takes the focus itself only while its lines may change.
            .linesTakeFocus = m_cubit->state().canEditItems(),
            // The texts are labels of their own, not in the row's weight.
            .weightedFocusedLine = false,
            .createEditor = [self](int row, int column) -> QWidget * {
                return self ? self->createEditor(row, column) : nullptr;
            },
            // Enter or a click on the warehouse opens its menu; on the
            // serial numbers, their dialog.
            .startEditing =
                [](int, int, QWidget *editor) {
                    // The quantity cells match neither cast and need nothing here, as they are
                    // created with editOnFocus set.
                    if (auto *dropdown = qobject_cast<DropdownButtonCore *>(editor))
                        dropdown->openMenu();
                    else if (auto *serials
                        = qobject_cast<MultiSerialnumberInputTableCellWidget *>(editor))
                        startFlow(serials, serials->activate());
                },
            .onActivate =
                [self](int row, int column) {
                    if (self)
                        self->activate(row, column);
                },
            .onLineKey
            = [self](
                  int row, const QKeyEvent &event) { return self && self->onLineKey(row, event); },
            .onLeave =
                [self](bool) {
                    if (self && self->m_args.onLeaveToSearch)
                        self->m_args.onLeaveToSearch();
                } },
        this);
    m_lines->setObjectName(QStringLiteral("internalPurchaseOrderLines"));
    column->addWidget(m_lines, 1);
    auto *hint = new QFrame(this);
    hint->setObjectName(QStringLiteral("removeProductHintBar"));
    hint->setProperty("role", QStringLiteral("shortcutHintBar"));
    auto *shadow = new QGraphicsDropShadowEffect(hint);
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 3);
    shadow->setColor(QColor(0, 0, 0, 60));
    hint->setGraphicsEffect(shadow);
    m_hint = hint;
    auto *hintRow = new QHBoxLayout(m_hint);
    hintRow->setContentsMargins(16, 0, 16, 0);
    hintRow->addWidget(GlobalShortcutHintTextWidget::custom(kRemove, t().removeProduct()));
    hintRow->addStretch(1);
    // No row has the focus yet; showHint decides from here on.
    m_hint->setVisible(false);
    // The bar's room is kept, so rows do not jump when it shows.
    auto *room = new QWidget(this);
    room->setFixedHeight(48);
    auto *roomLayout = new QVBoxLayout(room);
    // Raised off the window's bottom edge, 20 in from either side.
    roomLayout->setContentsMargins(20, 4, 20, 4);
    roomLayout->addWidget(m_hint);
    column->addWidget(room);
    connect(m_lines, &GlobalLinesTableWidget::focusChanged, this,
        &InternalPurchaseOrderItemsTable::showHint);
    // Connected before the first fill, and rebuild itself sorts out the changes that do not
    // concern the table.
    connect(m_cubit, &CubitBase::stateChanged, this, [this] { rebuild(); });
    rebuild();
}

QList<GlobalTableCell> InternalPurchaseOrderItemsTable::headerCells(S status) const
{
    QList<GlobalTableCell> cells;
    // Makes new header widgets at every call, which is why rebuild asks for them only when the
    // status has changed.
    for (const Column &c : columnsFor(status))
        cells << GlobalTableCell { .flex = c.flex,
            .width = c.width,
            .child = new GlobalTableHeaderTextWidget(c.header, c.alignment) };
    return cells;
}

void InternalPurchaseOrderItemsTable::rebuild()
{
    const auto &s = m_cubit->state();
    // While there is no order the table keeps what it shows; the dialog replaces the whole body in
    // that case.
    if (!s.order.data)
        return;
    // The cubit also reports changes that alter no line, such as the start and end of a download.
    // The comparison below ends those early, so that the rows are not set again under an open
    // editor. Warehouses or stock that arrive after the order do pass, and fill in the names and
    // counts.
    const S status = s.status();
    // The warehouses and the stock show in the ship-from cells.
    if (m_built == s.order.data && m_builtStatus == status && m_headerBuilt
        && m_builtWarehouses == s.fromStoreWarehouses.data
        && m_builtStock == s.productStockInfo.data)
        return;
    m_built = s.order.data;
    m_builtWarehouses = s.fromStoreWarehouses.data;
    m_builtStock = s.productStockInfo.data;
    // Must be worked out before m_builtStatus is overwritten on the next line, or a change would
    // never be seen.
    const bool headerChanged = m_builtStatus != status || !m_headerBuilt;
    m_builtStatus = status;
    if (headerChanged) {
        // An open editor belongs to a column index of the old set: index 1 is ordered while the
        // order is new but shipFrom while it is being prepared. It is closed before the columns
        // change their meaning.
        m_lines->closeEditor();
        m_columns.clear();
        for (const Column &c : columnsFor(status))
            m_columns << c.id;
        m_lines->setHeader(headerCells(status));
        m_headerBuilt = true;
    }
    // Kept in the same order as the rows handed to the table, so the row index given to
    // createEditor, activate and onLineKey finds its line here.
    m_items = s.items();
    QList<GlobalLineRow> rows;
    rows.reserve(m_items.size());
    for (const InternalPurchaseOrderItem &line : std::as_const(m_items))
        rows << rowOf(line);
    // A line deleted from its row hands the focus to the line in its place,
    // even when the add row's search, shown again meanwhile, took it.
    m_lines->setRows(rows, std::exchange(m_deletedFromFocus, QString()));
    // focusChanged tells only of a moved focus, but the hint also depends on the status, so it is
    // checked again after the rows are set.
    showHint();
}

GlobalLineRow InternalPurchaseOrderItemsTable::rowOf(const InternalPurchaseOrderItem &line) const
{
    const auto &s = m_cubit->state();
    const S status = s.status();
    // The item's uid is the key of the row, by which deleteLine and focusSendQuantity find the
    // line again after rows have moved.
    GlobalLineRow row { .key = line.internalPurchaseOrderItemUid,
        .accessibleName = line.product.productName };
    const auto text = [](const QString &value, Qt::Alignment alignment = Qt::AlignLeft) {
        return GlobalLineCell { .text = value, .alignment = alignment | Qt::AlignVCenter };
    };
    // Adds one cell per column in the order of m_columns, so a cell's position always agrees with
    // the header above it.
    for (const IpoColumn column : m_columns) {
        switch (column) {
        case IpoColumn::remove:
            // Drawn as a button without an editor; pressing it arrives in activate.
            row.cells << GlobalLineCell { .kind = GlobalLineCellKind::button,
                .focusable = true,
                .accessibleName = t().removeProduct(),
                .icon = KitIcon::delete_,
                .destructive = true };
            break;
        case IpoColumn::ordered:
            // The cell is marked as an editor in every status, but it can be focused only while
            // the order is new, and createEditor refuses it in the others.
            row.cells << GlobalLineCell { .text = units(line.quantityOrdered),
                .kind = GlobalLineCellKind::editor,
                .focusable = isNew(status),
                .accessibleName = t().ordered(),
                .alignment = Qt::AlignCenter };
            break;
        case IpoColumn::shipFrom: {
            // The cubit's state decides which warehouse applies to the line; here the uid is only
            // matched to a name. If the warehouses are not read yet, or none has this uid, the
            // name stays empty and the stock is left out with it.
            const QString shipFrom = s.getItemShipFromWarehouseUid(line);
            QString name;
            for (const Warehouse &w : s.fromStoreWarehouses.data.value_or(QList<Warehouse> {}))
                if (w.warehouseUid == shipFrom)
                    name = w.name;
            // The chosen warehouse's stock of the product at the face's end.
            const QString stock = name.isEmpty()
                ? QString()
                : t().quantityInStock(
                    formatCount(s.getQuantityAvailable(shipFrom, line.product.productUid)));
            // Does not open on focus, so moving through the row with the keys passes over the cell
            // without a menu popping up.
            row.cells << GlobalLineCell { .text = name,
                .kind = GlobalLineCellKind::dropdown,
                .focusable = true,
                .accessibleName = t().isSentFrom(),
                .editOnFocus = false,
                .faceDetail = stock };
            break;
        }
        case IpoColumn::send:
            // A product that requires serial numbers on receipt is counted by its numbers and not
            // by a typed quantity. Three numbers show as "#3"; with none, an edit icon marks the
            // cell as waiting for input.
            if (line.product.serialNoRequired == SerialNoRequiredENUM::onReceive) {
                const bool none = line.serialnumbers.isEmpty();
                row.cells << GlobalLineCell { .text
                    = none ? QString() : u'#' + QString::number(line.serialnumbers.size()),
                    .kind = GlobalLineCellKind::editor,
                    .focusable = true,
                    .accessibleName = t().serialnumber(),
                    .icon = none ? std::optional<KitIcon>(KitIcon::edit) : std::nullopt,
                    .alignment = Qt::AlignCenter,
                    .editOnFocus = false };
            } else {
                row.cells << GlobalLineCell { .text = units(line.quantitySent),
                    .kind = GlobalLineCellKind::editor,
                    .focusable = true,
                    .accessibleName = t().quantity(),
                    .alignment = Qt::AlignCenter };
            }
            break;
        case IpoColumn::sent:
            // Can be focused but has no editor, so the keyboard can reach the line although
            // nothing in it may change.
            row.cells << GlobalLineCell {
                .text = units(line.quantitySent), .focusable = true, .alignment = Qt::AlignCenter
            };
            break;
        case IpoColumn::name:
            row.cells << text(line.product.productName);
            break;
        case IpoColumn::sku:
            row.cells << text(line.product.productSku, Qt::AlignCenter);
            break;
        case IpoColumn::sentFrom: {
            // A line without a known warehouse gives an empty cell.
            const auto from = s.itemShipFromWarehouse(line);
            row.cells << text(from ? from->name : QString());
            break;
        }
        case IpoColumn::receivedTo: {
            const auto to = s.itemReceiveToWarehouse(line);
            row.cells << text(to ? to->name : QString());
            break;
        }
        case IpoColumn::costPrice:
            row.cells << text(toPrice(line.costPrice).displayable(), Qt::AlignRight);
            break;
        // A cost price of 1250 with 300 ordered gives 1250 * 3 = 3750. The division comes first,
        // so an ordered 250 counts as 2 units, the same number that the ordered column shows.
        case IpoColumn::total:
            // The ordered quantity counts, in whole units.
            row.cells << text(toPrice(line.costPrice * (line.quantityOrdered / 100)).displayable(),
                Qt::AlignRight);
            break;
        }
    }
    return row;
}

QWidget *InternalPurchaseOrderItemsTable::createEditor(int row, int column)
{
    // The indexes come from the table widget, so they are checked against both lists before use.
    if (row < 0 || row >= m_items.size() || column < 0 || column >= m_columns.size())
        return nullptr;
    // A copy, because rebuild replaces m_items while the editor may still be open. The handlers
    // below keep the uid and not the row, which can belong to another line by the time they run.
    const InternalPurchaseOrderItem line = m_items.at(row);
    const auto &s = m_cubit->state();
    const S status = s.status();
    const QString uid = line.internalPurchaseOrderItemUid;
    QPointer<InternalPurchaseOrderOpenFormCubit> cubit(m_cubit);
    QPointer<InternalPurchaseOrderItemsTable> self(this);
    switch (m_columns.at(column)) {
    case IpoColumn::ordered: {
        if (!isNew(status))
            return nullptr;
        // The text the editor starts with, kept for comparison: leaving the cell with "3"
        // unchanged sends nothing, while "5" is sent as 500. Text that gives no whole number is
        // dropped as well.
        const QString ordered = units(line.quantityOrdered);
        auto *cell = new GlobalEditableTableCellWidget({ .value = ordered,
            .onSubmitted =
                [cubit, uid, ordered](const QString &text) {
                    const auto whole = wholeQuantityOf(text);
                    if (cubit && whole && QString::number(*whole) != ordered)
                        startFlow(cubit, cubit->updateItem(uid, *whole * 100));
                },
            .validator = [](const QString &text) { return ensureWholeQuantity(text, {}); },
            .inputFormatters = { std::make_shared<NumberInputFormatter>() },
            .required = true,
            .keyboardType = Qt::ImhFormattedNumbersOnly,
            .editOnFocus = true,
            .accessibleName = t().ordered(),
            .refusesScans = true });
        cell->setObjectName(QStringLiteral("orderedQuantityCell"));
        return cell;
    }
    case IpoColumn::shipFrom: {
        if (!isPreparing(status))
            return nullptr;
        // An empty uid means that no warehouse is chosen yet, which the dropdown gets as no
        // selection.
        const QString shipFrom = s.getItemShipFromWarehouseUid(line);
        const QString productUid = line.product.productUid;
        // Reads the stock from the cubit when a menu entry is built, so the entry shows the
        // current figure and not the one from when the editor was made. If the cubit is gone, it
        // shows 0.
        const auto stockOf = [cubit, productUid](const Warehouse &w) -> QWidget * {
            const qint64 n
                = cubit ? cubit->state().getQuantityAvailable(w.warehouseUid, productUid) : 0;
            return kitText(t().quantityInStock(formatCount(n)), TextStyleRole::bodySmall, {}, 1);
        };
        auto *dropdown = warehouseDropdown(
            { .warehouses = s.fromStoreWarehouses.data.value_or(QList<Warehouse> {}),
                .selectedUid = shipFrom.isEmpty() ? std::nullopt : std::optional<QString>(shipFrom),
                .itemTrailingBuilder = stockOf,
                .onChanged = [cubit, self, uid](const std::optional<Warehouse> &w) {
                    // A cleared selection is not passed on, so the line keeps the warehouse it
                    // has.
                    if (!cubit || !w)
                        return;
                    // Only the warehouse is filled in, with the quantity and serial numbers left
                    // unset in the update. The focus then moves on to the quantity, which is the
                    // next thing to enter for the line.
                    startFlow(cubit,
                        cubit->onUpdateItemSendQuantity(uid, { .warehouseUid = w->warehouseUid }));
                    if (self)
                        self->focusSendQuantity(uid);
                } });
        dropdown->setObjectName(QStringLiteral("shipFromWarehouseDropdown"));
        dropdown->setAccessibleName(t().isSentFrom());
        return dropdown;
    }
    case IpoColumn::send: {
        if (!isPreparing(status))
            return nullptr;
        const QString shipFrom = s.getItemShipFromWarehouseUid(line);
        // The same test as in rowOf, and the two must stay alike, so that the cell's face and its
        // editor are of the same sort.
        if (line.product.serialNoRequired == SerialNoRequiredENUM::onReceive) {
            const auto repositories = m_cubit->repositories();
            auto *serials = new MultiSerialnumberInputTableCellWidget(
                { repositories.warehouses, repositories.stock },
                { .productUid = line.product.productUid,
                    .productName = line.product.productName,
                    .storeUid = s.fromStore.data ? s.fromStore.data->storeUid : QString(),
                    .warehouseUid = shipFrom,
                    .availabilityType = AvailabilityTypeENUM::deliver,
                    .serialnumbers = line.serialnumbers,
                    .onChanged = [cubit, uid](const QList<QString> &numbers) {
                        // The quantity follows from the list, so both go in one update and cannot
                        // drift apart: three numbers send 300 together with the numbers
                        // themselves, and an emptied list sends 0.
                        if (cubit)
                            startFlow(cubit,
                                cubit->onUpdateItemSendQuantity(uid,
                                    { .quantitySent = qint64(numbers.size()) * 100,
                                        .serialnumbers = numbers }));
                    } });
            serials->setObjectName(QStringLiteral("sendSerialnumbersCell"));
            return serials;
        }
        // Worked out once, when the editor is made, and held by the validator until it closes.
        // Zero is accepted as well, so a line can be left out of the shipment.
        const qint64 max = s.getMaxQuantityToSend(line);
        const QString sent = units(line.quantitySent);
        auto *send = new GlobalEditableTableCellWidget({ .value = sent,
            .onSubmitted =
                [cubit, uid, sent](const QString &text) {
                    const auto whole = wholeQuantityOf(text);
                    // As with the ordered quantity, only a whole number that differs from the
                    // shown one is sent, in hundredths.
                    if (cubit && whole && QString::number(*whole) != sent)
                        startFlow(cubit,
                            cubit->onUpdateItemSendQuantity(uid, { .quantitySent = *whole * 100 }));
                },
            .validator =
                [max](const QString &text) {
                    return ensureWholeQuantity(text, { .allowZero = true, .maxQuantity = max });
                },
            .inputFormatters = { std::make_shared<NumberInputFormatter>() },
            .required = true,
            .keyboardType = Qt::ImhFormattedNumbersOnly,
            .editOnFocus = true,
            .accessibleName = t().quantity(),
            .refusesScans = true });
        send->setObjectName(QStringLiteral("sendQuantityCell"));
        return send;
    }
    default:
        // The remaining columns are read-only or, like remove, a button, and have no editor in any
        // status.
        return nullptr;
    }
}

void InternalPurchaseOrderItemsTable::activate(int row, int column)
{
    if (row < 0 || row >= m_items.size() || column < 0 || column >= m_columns.size())
        return;
    // The other columns need no action here, as their cells open through createEditor and
    // startEditing.
    if (m_columns.at(column) == IpoColumn::remove)
        deleteLine(m_items.at(row).internalPurchaseOrderItemUid);
}

bool InternalPurchaseOrderItemsTable::onLineKey(int row, const QKeyEvent &event)
{
    // Lines can be removed by key only while the order is new. Returning false leaves the key to
    // whoever handles it next; true, further down, ends its handling.
    if (row < 0 || row >= m_items.size() || !isNew(m_cubit->state().status()))
        return false;
    if (!kRemove.activator().accepts(event))
        return false;
    deleteLine(m_items.at(row).internalPurchaseOrderItemUid);
    return true;
}

void InternalPurchaseOrderItemsTable::deleteLine(const QString &itemUid)
{
    // Noted before the deletion starts, because afterwards the row can no longer be looked up. It
    // is set only when the deleted line has the focus; removing a different line leaves the focus
    // where it is. The next rebuild that sets rows uses the uid and clears it.
    const int at = m_lines->rowOf(itemUid);
    if (at >= 0 && at == m_lines->focusedRow())
        m_deletedFromFocus = itemUid;
    startFlow(m_cubit, m_cubit->onDeleteItem(itemUid));
}

void InternalPurchaseOrderItemsTable::showHint()
{
    // Shown under the same status condition that onLineKey checks, so the bar never offers a key
    // that would be ignored.
    m_hint->setVisible(m_lines->focusedRow() >= 0 && isNew(m_cubit->state().status()));
}

int InternalPurchaseOrderItemsTable::rowCount() const
{
    return m_lines->rowCount();
}

QString InternalPurchaseOrderItemsTable::lineNameAt(int row) const
{
    // As a screen reader reads the row.
    return m_lines->model()->headerData(row, Qt::Vertical, Qt::AccessibleTextRole).toString();
}

int InternalPurchaseOrderItemsTable::focusedRow() const
{
    return m_lines->focusedRow();
}

int InternalPurchaseOrderItemsTable::columnOf(InternalPurchaseOrderLineColumn column) const
{
    // Gives -1 for a column that the current status does not show.
    return int(m_columns.indexOf(column));
}

QWidget *InternalPurchaseOrderItemsTable::editor() const
{
    return m_lines->editor();
}

bool InternalPurchaseOrderItemsTable::focusRow(int index)
{
    return m_lines->focusRow(index);
}

bool InternalPurchaseOrderItemsTable::focusCell(int index, InternalPurchaseOrderLineColumn column)
{
    return m_lines->focusCell(index, columnOf(column));
}

bool InternalPurchaseOrderItemsTable::focusFirstRow()
{
    // The result tells the dialog whether a row took the focus; if not, it looks for another
    // place.
    return focusRow(0);
}

void InternalPurchaseOrderItemsTable::scrollToTop()
{
    QScrollBar *bar = m_lines->view()->verticalScrollBar();
    // Created at the first call and used again after that. The end value never changes; the start
    // value is set for each run.
    if (!m_toTop) {
        m_toTop = new QPropertyAnimation(bar, "value", this);
        m_toTop->setDuration(150);
        m_toTop->setEasingCurve(QEasingCurve::InOutCubic);
        m_toTop->setEndValue(0);
    }
    // Already at the top, so there is nothing to animate.
    if (bar->value() == 0)
        return;
    // Glides rather than jumps, so the eye follows the rows to the new line.
    m_toTop->stop();
    // Starts from where the bar stands now. A call in the middle of a run, with the bar at 200 on
    // its way from 400, goes on from 200 and does not jump back.
    m_toTop->setStartValue(bar->value());
    KitAnimations::run(m_toTop);
}

void InternalPurchaseOrderItemsTable::focusSendQuantity(const QString &itemUid)
{
    QPointer<InternalPurchaseOrderItemsTable> self(this);
    // Out of the dropdown's own change first; the cell follows its line
    // when the change is read back.
    QTimer::singleShot(0, this, [self, itemUid] {
        // The row is looked up when the timer fires and not when the warehouse was chosen, since a
        // rebuild in between may have moved the line.
        if (self)
            self->focusCell(self->m_lines->rowOf(itemUid), IpoColumn::send);
    });
}
