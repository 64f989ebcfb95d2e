/*
 * Shows an RMA order's lines as rows of painted cells and passes what the user changes in them to
 * the order's cubit. The constructor wires a GlobalLinesTableWidget to callbacks here:
 * createEditor builds the widget of a focused cell, activate handles the remove, note and SKU
 * cells, and onLineKey handles the row shortcuts. Changes go out as flows on the cubit and no row
 * is touched here; render() rebuilds the rows from m_items, the list given at construction. A row
 * number is thus an index into m_items, and a column number is a position in kRmaColumns. The
 * warehouse names arrive later than the lines, so the rows are rendered a second time once they
 * are there.
 */
#include "features/service/rma/rma_order_items_table.h"

#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/service/rma/rma_order_open_cubit.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_textarea_dialog.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/tables/global_editable_table_cell.h"
#include "ui/tables/global_lines_table.h"
#include "ui/tables/global_table.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/copy_buttons.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

using RmaColumn = RMAOrderLineColumn;

// The hint bar gets its price hint from the same constant that onLineKey tests, so the hint and
// the key stay in step.
const ShortcutConfig kRmaDelete = ShortcutsHelper::defined().delete_;
// The price key uses the binding defined for print, so on a focused line that key edits the price.
const ShortcutConfig kRmaPrice = ShortcutsHelper::defined().print;

// The columns in their order; a column's index is its position here.
const QList<RmaColumn> kRmaColumns { RmaColumn::remove, RmaColumn::quantity, RmaColumn::name,
    RmaColumn::sku, RmaColumn::note, RmaColumn::warehouse, RmaColumn::price, RmaColumn::total };

// The quantity is column 1, the price 6 and the total 7. The header cells in the constructor and
// the cells in rowOf are written out by hand, so a column added or moved here has to change in
// both of them too. A column missing from the list would give -1.
int rmaColumnIndex(RmaColumn column)
{
    return int(kRmaColumns.indexOf(column));
}

QWidget *rmaHeader(const QString &text)
{
    return new GlobalTableHeaderTextWidget(text, Qt::AlignCenter);
}

// The item is taken by value because the coroutine sleeps while the dialog is open, and a
// reference into the table's list might not outlive that wait.
QCoro::Task<> editNote(
    QPointer<QWidget> context, QPointer<RMAOrderOpenCubit> cubit, RMAOrderItem item)
{
    // The title tells adding from editing by whether a note is there already.
    const auto entered = co_await GlobalTextareaDialog::open(context,
        item.note.isEmpty() ? t().addNote() : t().editNote(), { .initialValue = item.note });
    // Only a dialog without a result stops here. A note emptied by the user is still a result and
    // is sent, which is how a note gets cleared.
    if (!entered || !cubit)
        co_return;
    co_await cubit->onUpdateRMAOrderItemNote(entered->text, item.rmaOrderItemUid);
}

// The store's warehouses once, for the names the lines show.
QCoro::Task<> readRmaLineWarehouses(
    QPointer<RMAOrderItemsTableWidget> table, WarehouseRepository *repository, QString storeUid)
{
    // The table may be closed before the list arrives, so its guarded pointer is tested after the
    // wait and not before.
    const WarehouseListResponse list = co_await storeWarehouseList(*repository, storeUid);
    if (table)
        table->setWarehouses(list.items);
}

} // namespace

// The rows are rendered once here without warehouse names, and the read that brings the names is
// started last, when the widget is fully built.
RMAOrderItemsTableWidget::RMAOrderItemsTableWidget(RMAOrderOpenCubit *cubit,
    QList<RMAOrderItem> items, QString storeUid, std::function<void()> focusMainAction,
    QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_items(std::move(items))
    , m_storeUid(std::move(storeUid))
    , m_focusMainAction(std::move(focusMainAction))
{
    setObjectName(QStringLiteral("rmaOrderItemsTable"));
    // The callbacks hold this guarded pointer instead of a bare this, so one that is called after
    // the table is gone does nothing.
    QPointer<RMAOrderItemsTableWidget> self(this);
    m_lines = new GlobalLinesTableWidget(
        { .accessibleName = t().products(),
            // Up and Down go to the quantity, as the rows' arrows did.
            .landingColumn = rmaColumnIndex(RmaColumn::quantity),
            .createEditor = [self](int row, int column) -> QWidget * {
                return self ? self->createEditor(row, column) : nullptr;
            },
            // Enter or a click on the quantity or the price edits it.
            .startEditing =
                [](int, int, QWidget *editor) {
                    // The cast gives null for the warehouse dropdown, so only the quantity and
                    // price cells enter edit mode.
                    if (auto *amount = qobject_cast<GlobalEditableAmountTableCellWidget *>(editor))
                        amount->enableEditMode();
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
                    // The flag is ignored: whichever way the focus leaves the lines, it goes to
                    // the main action.
                    if (self && self->m_focusMainAction)
                        self->m_focusMainAction();
                } },
        this);
    m_lines->setObjectName(QStringLiteral("rmaOrderLines"));
    const double leading = AppSizes::tableLeading();
    // Eight header cells in the order of kRmaColumns; the first has no text, as it stands above
    // the remove buttons.
    m_lines->setHeader({
        { .width = leading, .child = rmaHeader(QString()) },
        { .width = leading, .child = rmaHeader(t().ordered()) },
        { .flex = 7, .child = new GlobalTableHeaderTextWidget(t().name(), Qt::AlignLeft) },
        { .flex = 2, .child = rmaHeader(t().ourSku()) },
        { .width = 160, .child = rmaHeader(t().note()) },
        { .width = 160, .child = rmaHeader(t().warehouse()) },
        { .flex = 2, .child = rmaHeader(t().price()) },
        { .flex = 2, .child = rmaHeader(t().total()) },
    });
    m_hints = new QWidget;
    m_hints->setObjectName(QStringLiteral("rmaItemsHintBar"));
    auto *hints = new QHBoxLayout(m_hints);
    hints->setContentsMargins(12, 4, 12, 4);
    hints->setSpacing(24);
    hints->addWidget(GlobalShortcutHintTextWidget::destructive(t().removeProduct()));
    hints->addWidget(GlobalShortcutHintTextWidget::custom(kRmaPrice, t().changeCostprice()));
    hints->addStretch();
    // Hidden until onFocusChange finds a focused row.
    m_hints->setVisible(false);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The stretch gives spare height to the lines, so the hint bar keeps its own height at the
    // bottom.
    column->addWidget(m_lines, 1);
    column->addWidget(m_hints);
    connect(m_lines, &GlobalLinesTableWidget::focusChanged, this,
        &RMAOrderItemsTableWidget::onFocusChange);
    render();
    // Without a warehouse repository, or without lines to name a warehouse on, nothing is
    // requested.
    if (m_cubit && m_cubit->screens().warehouses && !m_items.isEmpty())
        startFlow(this, readRmaLineWarehouses(self, m_cubit->screens().warehouses, m_storeUid));
}

// Asks the cubit at each call, so the answer follows the order's status. It is false once the
// cubit is gone, which turns the table read-only.
bool RMAOrderItemsTableWidget::editable() const
{
    return m_cubit && m_cubit->state().canEditProducts();
}

void RMAOrderItemsTableWidget::setWarehouses(const QList<Warehouse> &warehouses)
{
    // Cleared first, so a warehouse that is not in the new list does not keep its old name.
    m_warehouseNames.clear();
    for (const Warehouse &w : warehouses)
        m_warehouseNames.insert(w.warehouseUid, w.name);
    // The names are copied into the cells as text by rowOf, so new ones show only after another
    // render.
    render();
}

void RMAOrderItemsTableWidget::render()
{
    // Read once for all rows, so one rendering cannot mix editable and locked lines.
    const bool canEdit = editable();
    QList<GlobalLineRow> rows;
    rows.reserve(m_items.size());
    for (const RMAOrderItem &item : std::as_const(m_items))
        rows << rowOf(item, canEdit);
    m_lines->setRows(rows);
}

// The cells must stay in the order of kRmaColumns, since the table reports a cell by position
// only. A warehouse whose name is not known yet gives an empty text. The edit icon on the note
// appears only where a note is missing and may be added.
GlobalLineRow RMAOrderItemsTableWidget::rowOf(const RMAOrderItem &item, bool canEdit) const
{
    using Kind = GlobalLineCellKind;
    // The leading space joins the name to the label before it, so a screen reader hears which
    // product a button or field belongs to.
    const QString name = u' ' + item.name;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    GlobalLineRow row { .key = item.rmaOrderItemUid, .accessibleName = item.name };
    row.cells = {
        { .kind = Kind::button,
            .focusable = true,
            .accessibleName = t().removeProduct() + name,
            .icon = KitIcon::delete_,
            .enabled = canEdit,
            .destructive = true },
        { .text = GlobalEditableAmountTableCellWidget::displayText(
              item.requestedQuantity, GlobalEditableAmountTableCellWidgetType::quantity),
            .kind = Kind::editor,
            .focusable = true,
            .accessibleName = t().ordered() + name,
            .alignment = Qt::AlignCenter,
            .editOnFocus = false },
        // Name and total sit in their cells without an inset, as their
        // focusable cells held them.
        { .text = item.name, .focusable = true, .maxLines = 2, .alignment = left, .inset = 0 },
        { .text = item.sku, .focusable = true, .maxLines = 2, .alignment = Qt::AlignCenter },
        { .text = item.note,
            .focusable = true,
            .accessibleName = t().note() + name,
            .icon
            = item.note.isEmpty() && canEdit ? std::optional<KitIcon>(KitIcon::edit) : std::nullopt,
            .maxLines = 2,
            .alignment = left },
        { .text = m_warehouseNames.value(item.warehouseUid),
            .kind = Kind::dropdown,
            .focusable = true,
            .accessibleName = t().warehouse() + name,
            .faceLabel = t().selectWarehouse() },
        { .text = GlobalEditableAmountTableCellWidget::displayText(
              item.requestedUnitPrice, GlobalEditableAmountTableCellWidgetType::amount),
            .kind = Kind::editor,
            .focusable = true,
            .accessibleName = t().price() + name,
            .alignment = Qt::AlignCenter,
            .editOnFocus = false },
        { .text = item.totalPrice().displayable(),
            .focusable = true,
            .alignment = Qt::AlignCenter,
            .inset = 0 },
    };
    return row;
}

// Builds the widget for the quantity, price or warehouse cell; null means the cell has none and
// stays painted. The callbacks keep the line's uid and guarded pointers, not a reference to the
// item.
QWidget *RMAOrderItemsTableWidget::createEditor(int row, int column)
{
    if (row < 0 || row >= m_items.size() || !m_cubit)
        return nullptr;
    const RMAOrderItem item = m_items.at(row);
    QPointer<RMAOrderOpenCubit> cubit = m_cubit;
    QPointer<RMAOrderItemsTableWidget> self(this);
    const QString uid = item.rmaOrderItemUid;
    const bool canEdit = editable();
    // A column outside the list gives the enum's zero value, remove, which has no editor, so the
    // result is null.
    switch (kRmaColumns.value(column)) {
    case RmaColumn::quantity: {
        auto *quantity = new GlobalEditableAmountTableCellWidget({ .value = item.requestedQuantity,
            .required = true,
            .onSubmitted =
                [cubit, uid](qint64 value) {
                    // Asked again at submission, because the order can stop being editable while
                    // the editor is open. The flow is started on the cubit, as the change belongs
                    // to the order and not to this cell.
                    if (cubit && cubit->state().canEditProducts())
                        startFlow(cubit, cubit->onUpdateRMAOrderItemRequestedQuantity(value, uid));
                },
            .onEditingComplete =
                [self, row] {
                    // Down as the arrow goes: the next row, or the main action.
                    if (!self)
                        return;
                    // With three rows, finishing row 1 goes on to row 2, and finishing row 2 goes
                    // to the main action.
                    if (row + 1 < self->rowCount())
                        self->m_lines->focusRow(row + 1);
                    else if (self->m_focusMainAction)
                        self->m_focusMainAction();
                },
            .editable = canEdit,
            .type = GlobalEditableAmountTableCellWidgetType::quantity,
            .accessibleName = t().ordered() + u' ' + item.name });
        quantity->setObjectName(QStringLiteral("rmaQuantityCell"));
        return quantity;
    }
    // Works as the quantity does, except that finishing moves the focus along the same row to the
    // total.
    case RmaColumn::price: {
        auto *price = new GlobalEditableAmountTableCellWidget({ .value = item.requestedUnitPrice,
            .required = true,
            .onSubmitted =
                [cubit, uid](qint64 value) {
                    if (cubit && cubit->state().canEditProducts())
                        startFlow(cubit, cubit->onUpdateRMAOrderItemUnitPrice(uid, value));
                },
            .onEditingComplete =
                [self, row] {
                    if (self)
                        self->focusCell(row, RmaColumn::total);
                },
            .editable = canEdit,
            .type = GlobalEditableAmountTableCellWidgetType::amount,
            .accessibleName = t().price() + u' ' + item.name });
        price->setObjectName(QStringLiteral("rmaPriceCell"));
        return price;
    }
    case RmaColumn::warehouse: {
        // The dropdown loads its choices from this repository, so without one there is no editor.
        if (!m_cubit->screens().warehouses)
            return nullptr;
        auto *warehouse = new FutureWarehouseDropdownWidget(*m_cubit->screens().warehouses,
            { .storeUid = m_storeUid,
                .selectedUid = item.warehouseUid,
                .onChanged = [cubit, uid, current = item.warehouseUid](
                                 const std::optional<Warehouse> &chosen) {
                    // Clearing the choice changes nothing.
                    if (cubit && chosen && chosen->warehouseUid != current)
                        startFlow(
                            cubit, cubit->onUpdateRMAOrderItemWarehouse(uid, chosen->warehouseUid));
                } });
        warehouse->setObjectName(QStringLiteral("rmaWarehouseDropdown"));
        warehouse->setAccessibleName(t().warehouse() + u' ' + item.name);
        return warehouse;
    }
    default:
        return nullptr;
    }
}

// Handles Enter or a click on cells that act at once. Cells with an editor fall to the default,
// since createEditor serves them.
void RMAOrderItemsTableWidget::activate(int row, int column)
{
    if (row < 0 || row >= m_items.size())
        return;
    const RMAOrderItem item = m_items.at(row);
    switch (kRmaColumns.value(column)) {
    case RmaColumn::remove:
        // The painted button shows the editability of the last render, so the cubit is asked again
        // before a line is deleted.
        if (m_cubit && m_cubit->state().canEditProducts())
            startFlow(m_cubit, m_cubit->onDeleteRMAOrderItem(item.rmaOrderItemUid));
        break;
    case RmaColumn::note:
        // Started on this widget, which is also the dialog's context, unlike the deletion, which
        // is started on the cubit.
        if (m_cubit && m_cubit->state().canEditProducts())
            startFlow(this, editNote(this, m_cubit, item));
        break;
    case RmaColumn::sku:
        // Copying changes nothing on the order, so it works in every status.
        GlobalClipboardCopyWithFeedbackWidget::copyWithFeedback(item.sku);
        break;
    default:
        break;
    }
}

// True tells the table that the key was used up.
bool RMAOrderItemsTableWidget::onLineKey(int row, const QKeyEvent &event)
{
    if (row < 0 || row >= m_items.size())
        return false;
    // The rows' keys, the editability read when pressed.
    if (kRmaDelete.activator().accepts(event)) {
        if (m_cubit && m_cubit->state().canEditProducts())
            startFlow(m_cubit, m_cubit->onDeleteRMAOrderItem(m_items.at(row).rmaOrderItemUid));
        // Also reached when the order is locked: the key then does nothing but still counts as
        // handled.
        return true;
    }
    if (kRmaPrice.activator().accepts(event)) {
        if (m_cubit && m_cubit->state().canEditProducts()) {
            // Focusing opens the editor without starting the edit, so edit mode is switched on
            // separately. The pointer is null when no price editor opened.
            if (GlobalEditableAmountTableCellWidget *price = focusPriceCell(row))
                price->enableEditMode();
        }
        return true;
    }
    return false;
}

void RMAOrderItemsTableWidget::onFocusChange()
{
    // Both hints are about changing a line, so a locked order does not show them even with a row
    // in focus.
    m_hints->setVisible(m_lines->focusedRow() >= 0 && editable());
}

int RMAOrderItemsTableWidget::focusedRow() const
{
    return m_lines->focusedRow();
}

bool RMAOrderItemsTableWidget::focusLine(int row)
{
    return m_lines->focusLine(row);
}

bool RMAOrderItemsTableWidget::focusCell(int row, RMAOrderLineColumn column)
{
    return m_lines->focusCell(row, rmaColumnIndex(column));
}

// The table has one open editor at a time. Asking for any other cell gives null, even if that cell
// could be edited.
GlobalEditableAmountTableCellWidget *RMAOrderItemsTableWidget::editorAt(
    int row, RMAOrderLineColumn column) const
{
    if (m_lines->editorRow() != row || m_lines->editorColumn() != rmaColumnIndex(column))
        return nullptr;
    return qobject_cast<GlobalEditableAmountTableCellWidget *>(m_lines->editor());
}

GlobalEditableAmountTableCellWidget *RMAOrderItemsTableWidget::quantityCell(int row) const
{
    return editorAt(row, RmaColumn::quantity);
}

GlobalEditableAmountTableCellWidget *RMAOrderItemsTableWidget::priceCell(int row) const
{
    return editorAt(row, RmaColumn::price);
}

// The cell has to be opened before the lookup, because quantityCell only finds an editor that is
// already open. Callers must expect null.
GlobalEditableAmountTableCellWidget *RMAOrderItemsTableWidget::focusQuantityCell(int row)
{
    m_lines->editCell(row, rmaColumnIndex(RmaColumn::quantity));
    return quantityCell(row);
}

GlobalEditableAmountTableCellWidget *RMAOrderItemsTableWidget::focusPriceCell(int row)
{
    m_lines->editCell(row, rmaColumnIndex(RmaColumn::price));
    return priceCell(row);
}

QString RMAOrderItemsTableWidget::textAt(int row, RMAOrderLineColumn column) const
{
    return m_lines->textAt(row, rmaColumnIndex(column));
}
