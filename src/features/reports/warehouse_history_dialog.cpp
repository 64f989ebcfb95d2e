/*
 * Leads from a store to one of its warehouses and on to that warehouse's stock log, as pages on a
 * stack inside one dialog. Choosing a row builds the next page with its own state holders; going
 * back closes those holders and drops the page. The log page draws its filter fields from the
 * history's state and sends each choice back to it. A row's document opens directly through
 * ReportLinks, or, for sales and internal orders, after the reference cubit has read it. The page
 * pointers double as the record of the level, so they are cleared as soon as a page is dropped.
 */
#include "features/reports/warehouse_history_dialog.h"

#include "data/support/dates/date_utils.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/paging/global_list_item.h"
#include "features/paging/list_search_page_layout.h"
#include "features/products/search/product_search_dialogs.h"
#include "features/reports/report_links.h"
#include "features/reports/reports_date_range_form_widget.h"
#include "features/reports/reports_select_store_widget.h"
#include "features/shared/warehouses/warehouse_dropdowns.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/scroll_areas.h"
#include "ui/display/small_displays.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/dropdowns/global_dropdown_button_without_items.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/focus/focus_helpers.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/touch/wrap_layout.h"
#include "ui/widgets/forms/themed_text.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

// Reports each link by name with whether it is set. A link added to ReportLinks needs a line here
// too, or a visitor will not see it.
void ReportLinks::forEachSlot(const ScreenSlotVisitor &visit) const
{
    visit(u"openOrder", bool(openOrder));
    visit(u"openServiceOrder", bool(openServiceOrder));
    visit(u"openPurchaseOrder", bool(openPurchaseOrder));
    visit(u"openRmaOrder", bool(openRmaOrder));
    visit(u"openInternalPurchaseOrder", bool(openInternalPurchaseOrder));
    visit(u"notAvailable", bool(notAvailable));
}

// The cells ------------------------------------------------------------------------

std::optional<WarehouseHistoryInventoryChange> inventoryChangeOf(const WarehouseHistoryItem &item)
{
    // A change in stock wins over the not-available amount, which is looked at only when the delta
    // is 0. In hundredths, a delta of 150 gives a plus sign and positive = true; -150 gets no sign
    // added here and positive = false. A delta of 0 with 200 not available gives a minus sign and
    // positive = false.
    if (item.quantityDelta != 0) {
        const bool positive = item.quantityDelta > 0;
        return WarehouseHistoryInventoryChange { (positive ? QStringLiteral("+") : QString())
                + toPrice(item.quantityDelta).displayableRaw(),
            positive };
    }
    if (item.quantityNotAvailable != 0)
        return WarehouseHistoryInventoryChange {
            QStringLiteral("-") + toPrice(item.quantityNotAvailable).displayableRaw(), false
        };
    // Neither amount: inventoryCell then shows the new quantity without brackets.
    return std::nullopt;
}

QString costCellText(const WarehouseHistoryItem &item)
{
    // The new cost comes first, then the change in brackets if there was one. In hundredths,
    // costNew 1250 with costDelta 50 shows the price for 12.50 and then the one for 0.50 with a
    // plus sign; with costDelta 0 the brackets are left out.
    QString text = toPrice(item.costNew).displayable();
    if (item.costDelta != 0)
        text += QStringLiteral(" ( ") + (item.costDelta >= 0 ? QStringLiteral("+") : QString())
            + toPrice(item.costDelta).displayable() + QStringLiteral(" )");
    return text;
}

QString referenceLabelText(const StockLogReference &reference)
{
    const QString name = label(reference.responseType);
    // The colon leads on to the reference text in the same cell; an unknown reference shows its
    // name alone.
    return reference.isUnknown() ? name : name + QStringLiteral(": ");
}

namespace {

QLabel *cellLabel(const QString &text, TextStyleRole role = TextStyleRole::bodyMedium)
{
    auto *label = new QLabel(text);
    // By default QLabel guesses whether a text is rich text; plain format shows markup characters
    // as they are.
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, role);
    return label;
}

QWidget *inventoryCell(const WarehouseHistoryItem &item)
{
    auto *cell = new QWidget;
    auto *column = new QVBoxLayout(cell);
    column->setContentsMargins(8, 0, 8, 0);
    column->setSpacing(2);
    column->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    line->addWidget(cellLabel(toPrice(item.quantityNew).displayableRaw()));
    // The change is split over three labels so that only the amount takes the colour, not the
    // brackets.
    if (const auto change = inventoryChangeOf(item)) {
        line->addWidget(cellLabel(QStringLiteral(" ( ")));
        QLabel *changed = cellLabel(change->text);
        changed->setObjectName(QStringLiteral("inventoryChange"));
        // Copied out because the colour function may be called after this block, when change no
        // longer exists.
        const bool positive = change->positive;
        setThemedTextColor(changed, [positive] {
            return positive ? FixedColors::successGreen : FixedColors::destructiveRed;
        });
        line->addWidget(changed);
        line->addWidget(cellLabel(QStringLiteral(" )")));
    }
    line->addStretch(1);
    column->addLayout(line);
    if (item.serialnumber && !item.serialnumber->isEmpty()) {
        auto *serial = new QHBoxLayout;
        serial->setContentsMargins(0, 0, 0, 0);
        serial->setSpacing(4);
        serial->addWidget(cellLabel(QStringLiteral("sn"), TextStyleRole::bodySmall));
        auto *number = new GlobalCellTextWidget(*item.serialnumber, 2);
        number->setObjectName(QStringLiteral("serialnumber"));
        serial->addWidget(number, 1);
        column->addLayout(serial);
    }
    return cell;
}

// Builds one of three forms after the bold kind: plain text for stocktaking, which has no document
// to open; a link for another reference with something to show; or the kind alone. onPressed is
// used only by the link, so Enter on a row has to find its own way to the document through
// openReferenceOfRow.
QWidget *referenceCell(const StockLogReference &reference, std::function<void()> onPressed)
{
    auto *cell = new QWidget;
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(0);
    QLabel *kind = cellLabel(referenceLabelText(reference));
    QFont bold = kind->font();
    bold.setBold(true);
    kind->setFont(bold);
    row->addWidget(kind);
    const QString shown = reference.toDisplayable();
    if (reference.responseType == StockLogReferenceResponseTypeENUM::stocktaking) {
        auto *name = new GlobalCellTextWidget(shown, 1);
        name->setObjectName(QStringLiteral("referenceText"));
        row->addWidget(name, 1);
    } else if (reference.hasVisibleReference()) {
        auto *link
            = new GlobalButtonText({ .label = shown, .compact = true }, std::move(onPressed));
        link->setObjectName(QStringLiteral("referenceLink"));
        // The row holds the focus; Enter on it opens the same document.
        link->setFocusPolicy(Qt::NoFocus);
        row->addWidget(link, 0);
        // The stretch takes the spare width, so the link stays as wide as its text and the empty
        // part of the cell is not clickable.
        row->addStretch(1);
    } else {
        row->addStretch(1);
    }
    return cell;
}

GlobalTableCell textCell(int flex, const QString &text)
{
    auto *cell = new QWidget;
    auto *row = new QHBoxLayout(cell);
    // The same side margins as in the inventory and reference cells, so that texts start on one
    // line down a column.
    row->setContentsMargins(8, 0, 8, 0);
    row->addWidget(new GlobalCellTextWidget(text, 2), 1);
    return { .flex = flex, .child = cell };
}

GlobalTableHeaderWidget *stockLogHeader()
{
    // The flex values and their order are repeated in the row builder of
    // WarehouseStockLogListWidget. Change both together, or the headings no longer stand over
    // their columns: product takes 230 of 900 parts in the header and must take the same in the
    // rows.
    auto title = [](int flex, const QString &text) {
        return GlobalTableCell { .flex = flex, .child = new GlobalTableHeaderTextWidget(text) };
    };
    return new GlobalTableHeaderWidget({ title(230, t().product()), title(100, t().type()),
        title(170, t().reference()), title(100, t().inventory()), title(100, t().costPrice()),
        title(100, t().date()), title(100, t().username()) });
}

// The ten known types, in the order the filter offers them.
QList<TransactionTypeENUM> offeredTransactionTypes()
{
    using T = TransactionTypeENUM;
    return { T::receive, T::delivery, T::move, T::return_, T::inventoryControl, T::internal,
        T::setStock, T::adjustStock, T::adjustCost, T::rmaOrder };
}

// A free coroutine with weak pointers, because the search can stay open while the page behind it
// goes away. The parameters are taken by value so that they live in the coroutine through the
// wait. The product repository is a plain pointer and must outlive the search.
QCoro::Task<> pickProductInto(
    QPointer<QWidget> context, ProductRepository *products, QPointer<WarehouseHistoryCubit> history)
{
    const auto product = co_await openProductOrVariantSearch(context, products, t().search());
    // A search that ends without a product leaves the filter as it was, and a history that has
    // gone in the meantime is not touched.
    if (product && history)
        co_await history->onProductChanged(*product);
}

// The fallback for a document whose own link is not set. If this link is not set either, the press
// does nothing.
void notAvailable(QWidget *context, const QString &title)
{
    const auto &openers = screenLinks<ReportLinks>();
    if (openers.notAvailable)
        openers.notAvailable(context, title);
}

// Reading the day in local time would shift it: a to-date of 14 March 23:59:59 UTC is already 15
// March in a zone one hour ahead, and the field would show the wrong day.
QDate dayOf(const QDateTime &boundary)
{
    // The filter's boundaries read the local day on a UTC clock.
    return boundary.toUTC().date();
}

} // namespace

// The warehouse list -------------------------------------------------------------

WarehouseHistorySelectWarehouseWidget::WarehouseHistorySelectWarehouseWidget(
    WarehousePaginationCubit *cubit, std::function<void()> onNavigateBack,
    std::function<void(const Warehouse &)> onWarehouseSelected, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
{
    setObjectName(QStringLiteral("warehouseHistorySelectWarehouse"));
    // The page takes over the cubit, whoever made it. The dialog's makeWarehouseList is called
    // with a null parent and relies on this.
    m_cubit->setParent(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    ListSearchPageLayoutArgs args;
    args.autofocusFirstRow = true;
    args.header = new GlobalTableHeaderWidget(
        { { .flex = 1, .child = new GlobalTableHeaderTextWidget(t().warehouse()) } });
    m_list = makeListSearchPageLayout(
        m_cubit, std::move(args),
        [](const Warehouse &warehouse) {
            return QList<GlobalTableCell> { textCell(1, warehouse.name) };
        },
        [cubit = m_cubit, onWarehouseSelected](int row) {
            // The row is looked up in the state at the moment of the tap, not when the row was
            // built, so the bounds are checked against the data held now.
            const auto &data = cubit->state().itemList.data;
            if (data && row >= 0 && row < data->items.size() && onWarehouseSelected)
                onWarehouseSelected(data->items.at(row));
        });
    column->addWidget(m_list, 1);
    addKeyHandler(this, [onNavigateBack](const QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress || event.key() != Qt::Key_Backspace
            || event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        if (onNavigateBack)
            onNavigateBack();
        // Handled even without a callback, so a plain Backspace goes no further. With a modifier
        // it is left to others.
        return KeyResult::handled;
    });
}

// The stock log page -----------------------------------------------------------

WarehouseStockLogListWidget::WarehouseStockLogListWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("warehouseStockLogList"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);

    m_filterRow = new QWidget;
    m_filterRow->setObjectName(QStringLiteral("warehouseHistoryFilters"));
    // Four fields and a button share a row that has little more than their
    // widths at 1280 in the partner look: where the dialog is narrower the
    // period goes on to a line of its own, rather than squeeze the fields
    // under each other.
    auto *filters = new WrapLayout(m_filterRow, 16, 12);
    filters->setContentsMargins(0, 0, 0, 0);
    m_column->addWidget(m_filterRow);
    m_column->addSpacing(20);

    // This refers into the state and may not outlast the next emit, so it is read only here and
    // the callbacks below capture the cubit instead.
    const WarehouseHistoryFilter &filter = m_args.history->filter();
    WarehouseHistoryCubit *history = m_args.history;
    // Made once and kept. renderFilters takes it out of the row and puts it back, so a day being
    // typed and its focus survive a change of type or product. It has no place in the layout until
    // the first renderFilters call below.
    m_period = new ReportsDateRangeFormWidget({
        .fromDate = dayOf(filter.fromDate),
        .toDate = dayOf(filter.toDate),
        .onFromDateChanged = [history](QDate day) { history->onFromDateChanged(day); },
        .onToDateChanged = [history](QDate day) { history->onToDateChanged(day); },
        .onArrowDown = [this] { focusTable(); },
        .onArrowLeft =
            [this] {
                if (m_productField)
                    m_productField->face()->setFocus(Qt::OtherFocusReason);
            },
        .onSubmitted = [history] { startFlow(history, history->onRefreshCurrentPage()); },
    });
    m_period->setObjectName(QStringLiteral("warehouseHistoryPeriod"));

    m_tableScope = new QWidget;
    m_tableScope->setObjectName(QStringLiteral("warehouseHistoryTable"));
    auto *scopeColumn = new QVBoxLayout(m_tableScope);
    scopeColumn->setContentsMargins(0, 0, 0, 0);
    ListSearchPageLayoutArgs tableArgs;
    tableArgs.header = stockLogHeader();
    // A type or product choice keeps the focus where the choice put it.
    tableArgs.reloadsKeepOutsideFocus = true;
    // The callbacks given to the table hold the page weakly and check it when a link is pressed.
    QPointer<WarehouseStockLogListWidget> self(this);
    m_table = makeListSearchPageLayout(
        history, std::move(tableArgs), [self](const WarehouseHistoryItem &item) {
            // Copied for the link, since a reload can replace the item while the old row can still
            // be pressed.
            const StockLogReference reference = item.referenceDetails;
            auto open = [self, reference] {
                if (self)
                    self->onReferencePressed(reference);
            };
            return QList<GlobalTableCell> { textCell(230, item.productName),
                textCell(100, label(item.transactionType)),
                { .flex = 170, .child = referenceCell(item.referenceDetails, open) },
                { .flex = 100, .child = inventoryCell(item) }, textCell(100, costCellText(item)),
                textCell(100, formatDateTime(item.createdAt)), textCell(100, item.tenantUserName) };
        });
    scopeColumn->addWidget(m_table, 1);
    m_column->addWidget(m_tableScope, 1);

    // The rows' own keys (page moves) come first; these are the page's.
    addKeyHandler(m_tableScope, [this](const QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress || event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        // The row is found from the focus, which may sit on the row itself or on a child of it. It
        // stays -1 when the focus is elsewhere in the table area, such as on a paging control.
        const QWidget *focus = window()->focusWidget();
        int row = -1;
        const auto rows = m_table->rows();
        for (int i = 0; i < rows.size(); ++i) {
            if (focus && (rows.at(i) == focus || rows.at(i)->isAncestorOf(focus)))
                row = i;
        }
        switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Without a focused row, Enter is passed on, so that a focused control can still use
            // it.
            if (row < 0)
                return KeyResult::ignored;
            openReferenceOfRow(row);
            return KeyResult::handled;
        case Qt::Key_Up:
            // Only the first row leaves the table upwards. From row 1 or below, the key is passed
            // on for the list to handle.
            if (row != 0)
                return KeyResult::ignored;
            focusPeriod();
            return KeyResult::handled;
        // The handler sits on the table's area, not on the page, so a Backspace that edits text in
        // the filter row does not go back.
        case Qt::Key_Backspace:
            if (m_args.onNavigateBack)
                m_args.onNavigateBack();
            return KeyResult::handled;
        default:
            return KeyResult::ignored;
        }
    });
    // The signal covers the whole application, so both ends of each move are tested. A move from
    // row to row gives true and true and reports nothing; only entering or leaving the table calls
    // onFocusChanged.
    connect(qApp, &QApplication::focusChanged, m_tableScope, [this](QWidget *old, QWidget *now) {
        const bool was = old && m_tableScope->isAncestorOf(old);
        const bool is = now && m_tableScope->isAncestorOf(now);
        if (was != is && m_args.onFocusChanged)
            m_args.onFocusChanged(is);
    });

    m_args.history->listen(this, [this](const auto &, const auto &) { renderFilters(); });
    m_args.references->listen(this,
        [this](const auto &, const WarehouseHistoryReferenceState &s) { onReferenceState(s); });
    // The first draw. m_shownFilter is still empty, so type and product both count as changed and
    // the row is built; the focus request below needs the field this creates.
    renderFilters();
    if (m_typeField)
        m_typeField->setFocus(Qt::OtherFocusReason);
}

// Runs on each state of the history, loading included, but rebuilds the fields only when type or
// product differ from what is shown. Rebuilding on each state would close an open dropdown and
// move the focus during a load.
void WarehouseStockLogListWidget::renderFilters()
{
    const WarehouseHistoryFilter filter = m_args.history->filter();
    // Done before the early return, so that a new to-date reaches its field even when the row is
    // not rebuilt.
    m_period->setToDate(dayOf(filter.toDate));
    const bool typeChanged
        = !m_shownFilter || m_shownFilter->transactionTypes != filter.transactionTypes;
    const bool productChanged = !m_shownFilter || m_shownFilter->product != filter.product;
    if (!typeChanged && !productChanged)
        return;
    m_shownFilter = filter;
    // The focus is noted before the old fields are hidden, because hiding a focused widget makes
    // Qt move the focus on.
    const QWidget *focus = window()->focusWidget();
    const bool focusInRow = focus && m_filterRow->isAncestorOf(focus);
    const bool typeHadFocus = focusInRow && m_typeField && m_typeField->isAncestorOf(focus);

    QLayout *row = m_filterRow->layout();
    // Taken out first, so that the loop below does not delete the period along with the other
    // fields.
    row->removeWidget(m_period);
    while (QLayoutItem *item = row->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            // Deleted later, not at once: a choice in one of these fields can lead here while its
            // own callback is still running. The old focus widget is also compared once more at
            // the end of this function.
            w->deleteLater();
        }
        // takeAt hands over the layout item, which does not own its widget, so both are disposed
        // of separately.
        delete item;
    }
    // Cleared because a field may not come back: with a product chosen there is no type field, and
    // without one there is no clear button. Other methods test these pointers before use.
    m_typeField = nullptr;
    m_productField = nullptr;
    m_productClear = nullptr;

    WarehouseHistoryCubit *history = m_args.history;
    QPointer<WarehouseStockLogListWidget> self(this);
    // A type and a product exclude each other. With a product set, the type field is left out,
    // since the product search cannot carry a type.
    if (!filter.hasProductFilter()) {
        auto *type = new GlobalDropDownButtonWidget<TransactionTypeENUM>(
            {
                .items = offeredTransactionTypes(),
                .itemLabel = [](TransactionTypeENUM value) { return label(value); },
                .value = filter.selectedTransactionType(),
                .onChanged =
                    [self, history](const std::optional<TransactionTypeENUM> &chosen) {
                        // The choice can rebuild the row, this dropdown included, so the next
                        // field is looked up afterwards through self rather than captured.
                        startFlow(history, history->onTransactionTypeChanged(chosen));
                        if (self && self->m_productField)
                            self->m_productField->face()->setFocus(Qt::OtherFocusReason);
                    },
            },
            {
                .labelText = t().allTransactions(),
                .searchHintText = t().transactionTypeSearchHintText(),
                .isSearchable = true,
                .width = 220,
                .variant = DropdownVariant::outlined,
            });
        type->setObjectName(QStringLiteral("warehouseHistoryType"));
        m_typeField = type;
        row->addWidget(type);
    }

    auto *product = new GlobalDropdownButtonWithoutItems<Product>({
        .value = filter.product,
        .labelText = t().selectProduct(),
        .itemLabel = [](const Product &p) { return p.name; },
        .itemTrailingBuilder = [self, history](const std::optional<Product> &chosen) -> QWidget * {
            // Without a product there is nothing to clear, so the field gets no button.
            if (!chosen)
                return nullptr;
            auto *clear = new GlobalButtonIcon(
                { .label = t().textAreaClearButton(), .icon = KitIcon::close, .compact = true },
                [history] { startFlow(history, history->onProductChanged(std::nullopt)); });
            clear->setObjectName(QStringLiteral("warehouseHistoryProductClear"));
            // The button is not a stop for the focus, so a click on it leaves the focus where it
            // was.
            clear->setFocusPolicy(Qt::NoFocus);
            if (self)
                self->m_productClear = clear;
            return clear;
        },
        .onTap =
            [self] {
                if (self)
                    self->pickProduct();
            },
    });
    product->setObjectName(QStringLiteral("warehouseHistoryProduct"));
    product->setFixedWidth(340);
    m_productField = product;
    // Left and Right walk along the row from type over product to period, and Down enters the
    // table. Left is handled even when the type field is missing, and Up is handled without
    // effect, so the focus does not wander off the row.
    addKeyHandler(product->face(), [self](const QKeyEvent &event) {
        if (!self || event.type() != QEvent::KeyPress || event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        switch (event.key()) {
        case Qt::Key_Left:
            if (self->m_typeField)
                self->m_typeField->setFocus(Qt::OtherFocusReason);
            return KeyResult::handled;
        case Qt::Key_Right:
            self->focusPeriod();
            return KeyResult::handled;
        case Qt::Key_Down:
            self->focusTable();
            return KeyResult::handled;
        case Qt::Key_Up:
            return KeyResult::handled;
        default:
            return KeyResult::ignored;
        }
    });
    // Product and period follow the type, if there is one, which gives the order the arrow keys
    // rely on.
    row->addWidget(product);
    row->addWidget(m_period);

    // The field that had the focus went with the old row: the new row
    // takes it in the same place.
    if (typeHadFocus && m_typeField)
        m_typeField->setFocus(Qt::OtherFocusReason);
    else if (focusInRow && !m_period->isAncestorOf(focus))
        m_productField->face()->setFocus(Qt::OtherFocusReason);
}

void WarehouseStockLogListWidget::pickProduct()
{
    startFlow(this,
        pickProductInto(QPointer<QWidget>(this), m_args.products,
            QPointer<WarehouseHistoryCubit>(m_args.history)));
}

// With no rows, the focus stays where it is rather than getting lost in an empty table.
void WarehouseStockLogListWidget::focusTable()
{
    const auto rows = m_table->rows();
    if (!rows.isEmpty())
        rows.first()->setFocus(Qt::OtherFocusReason);
}

void WarehouseStockLogListWidget::focusPeriod()
{
    if (m_period->fromDateField())
        m_period->fromDateField()->setFocus(Qt::OtherFocusReason);
}

void WarehouseStockLogListWidget::openReferenceOfRow(int row)
{
    // The index comes from the rows on screen, while the data comes from the state. The two can be
    // out of step around a reload, so a missing page or an index past its end opens nothing.
    const auto &data = m_args.history->state().itemList.data;
    if (!data || row < 0 || row >= data->items.size())
        return;
    onReferencePressed(data->items.at(row).referenceDetails);
}

// Both the link in a row and Enter on a row end here. Service orders, receivements and RMA orders
// need only uids from the reference and open at once. Sales and internal orders have to be read
// first: this only starts the read, and onReferenceState opens the result. A reference whose
// details for its kind are missing does nothing.
void WarehouseStockLogListWidget::onReferencePressed(const StockLogReference &reference)
{
    using K = StockLogReferenceResponseTypeENUM;
    const auto &openers = screenLinks<ReportLinks>();
    WarehouseHistoryReferenceCubit *references = m_args.references;
    switch (reference.responseType) {
    case K::serviceOrder:
        if (!reference.serviceOrder)
            return;
        if (openers.openServiceOrder)
            openers.openServiceOrder(
                this, reference.serviceOrder->serviceOrderUid, reference.serviceOrder->storeUid);
        else
            notAvailable(this, t().service());
        return;
    case K::receivement:
        if (!reference.receivement)
            return;
        if (openers.openPurchaseOrder)
            openers.openPurchaseOrder(
                this, reference.receivement->purchaseOrderUid, reference.receivement->storeUid);
        else
            notAvailable(this, t().purchase());
        return;
    case K::rmaOrder:
        if (!reference.rmaOrder)
            return;
        if (openers.openRmaOrder)
            openers.openRmaOrder(this, reference.rmaOrder->rmaOrderUid);
        else
            notAvailable(this, t().rmaOrder());
        return;
    case K::salesOrder:
        if (reference.salesOrder)
            startFlow(references, references->onFetchOrderReference(*reference.salesOrder));
        return;
    case K::internalPurchaseOrder:
        if (reference.internalPurchaseOrder)
            startFlow(references,
                references->onFetchInternalPurchaseOrderReference(
                    *reference.internalPurchaseOrder));
        return;
    // Nothing to open for these. Enter on such a row still counts as handled in the table's key
    // handler.
    case K::stocktaking:
    case K::unknown:
    case K::noReference:
        return;
    }
}

// Follows the read started by onReferencePressed: overlay while it runs, then a banner on failure
// or the document on success. The overlay is settled before the outcome is looked at, so it is
// gone by the time a banner or a document appears.
void WarehouseStockLogListWidget::onReferenceState(const WarehouseHistoryReferenceState &state)
{
    const auto &fetch = state.fetchReferenceState;
    // Counted: show only once per fetch, hide only what was shown.
    if (fetch.isInProgress() && !m_overlayShown) {
        m_overlayShown = true;
        GlobalLoadingOverlayWidget::of(this).show();
    } else if (!fetch.isInProgress() && m_overlayShown) {
        m_overlayShown = false;
        GlobalLoadingOverlayWidget::of(this).hide();
    }
    if (fetch.isError()) {
        // An error without a message, or with an empty one, gets the general text.
        GlobalBanner::showErrorBanner(
            fetch.error && !fetch.error->isEmpty() ? *fetch.error : t().somethingWentWrong());
        return;
    }
    // The idle state stops here, including the one that the reset at the end of this method emits,
    // so the reset does not open anything again.
    if (!fetch.isComplete() || !fetch.data)
        return;
    const auto &openers = screenLinks<ReportLinks>();
    if (const auto *order = std::get_if<FetchedOrderReference>(&*fetch.data)) {
        if (openers.openOrder)
            openers.openOrder(this, order->order);
        else
            notAvailable(this, t().salesOrder());
    } else if (const auto *internal
        = std::get_if<FetchedInternalPurchaseOrderReference>(&*fetch.data)) {
        if (openers.openInternalPurchaseOrder)
            openers.openInternalPurchaseOrder(
                this, internal->fromStore, internal->order, internal->toStore);
        else
            notAvailable(this, t().internalOrder());
    }
    // Last, because the order and the stores handed to the links are read from the fetched data.
    // Without the reset, a completed document would stay in the state.
    m_args.references->onResetFetchReferenceState();
}

// The dialog ------------------------------------------------------------------------

namespace {

// Runs before the dialog's base is built, and the callback it receives captures that dialog. So
// the callback may only be stored here, not called.
GlobalDialogArgs historyFrame(std::function<void()> onClose)
{
    GlobalDialogArgs args;
    args.title = t().warehouseHistory();
    args.fullWidth = true;
    args.fullHeight = true;
    args.contentPadding = { 20, 20, 20, 20 };
    args.closable = true;
    // The dialog passes navigateBack, so the close button goes up one level on the inner pages and
    // closes the dialog only on the store list.
    args.onClose = std::move(onClose);
    return args;
}

} // namespace

WarehouseStockLogListWidget::~WarehouseStockLogListWidget()
{
    // The table's focus is given up while the base class deletes it, after
    // this part (and the args the watch reads) is gone.
    disconnect(qApp, &QApplication::focusChanged, m_tableScope, nullptr);
}

WarehouseHistoryDialog::WarehouseHistoryDialog(
    WarehouseHistoryDialogContext context, QWidget *parent)
    : GlobalDialog(historyFrame([this] { navigateBack(); }), parent)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("warehouseHistoryDialog"));
    m_pages = new GlobalFadeTransitionStack;
    m_storeList = new ReportsSelectStoreWidget(
        m_context.stores, [this](const Store &store) { navigateToSelectWarehouse(store); });
    // The store page lives as long as the dialog, while the other two are built anew for each
    // choice. It gets no "go back" hint, as there is no level above it.
    m_storePage = makePage(false, trail(Page::stores), m_storeList);
    m_pages->addWidget(m_storePage);
    setContent(m_pages);
    // Escape takes the same way as the close button. Only the down event counts, so releasing the
    // key does not go back a second time.
    setDialogKeys([this](const QKeyEvent &event) {
        if (keyEventKind(event) != KeyEventKind::down || !isEscape(event))
            return KeyResult::ignored;
        navigateBack();
        return KeyResult::handled;
    });
    // Focus given to the dialog goes to the store list, its first page.
    setFocusProxy(m_storeList);
}

WarehouseHistoryDialog::Page WarehouseHistoryDialog::page() const
{
    // The deepest page is tested first, because the warehouse page stays set while the stock log
    // lies on top of it.
    if (m_stockLogPage)
        return Page::stockLog;
    if (m_warehousePage)
        return Page::warehouses;
    return Page::stores;
}

QWidget *WarehouseHistoryDialog::breadcrumbs() const
{
    // Each page carries its own trail, so only the page on top is searched, not the whole stack.
    QWidget *top = m_pages->currentWidget();
    return top ? top->findChild<GlobalBreadcrumbsWidget *>() : nullptr;
}

// The layout makes crumbs and content children of the page, so deleting the page deletes them too.
// The content takes the height left over.
QWidget *WarehouseHistoryDialog::makePage(bool withHint, QWidget *crumbs, QWidget *content)
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (withHint) {
        column->addWidget(GlobalShortcutHintTextWidget::goBack(), 0, Qt::AlignLeft);
        column->addSpacing(16);
    }
    column->addWidget(crumbs);
    column->addSpacing(12);
    column->addWidget(content, 1);
    return page;
}

// The levels above the page get a callback that goes back to them; the page's own entry, the last,
// gets none. The names are read now, so m_store and m_warehouse must be set before this is called.
QWidget *WarehouseHistoryDialog::trail(Page page)
{
    QList<GlobalBreadcrumbItem> items;
    if (page == Page::stores) {
        items << GlobalBreadcrumbItem { t().stores() };
    } else {
        items << GlobalBreadcrumbItem { t().stores(), [this] { popToSelectStore(); } };
        const QString store = m_store ? m_store->name : QString();
        if (page == Page::warehouses) {
            items << GlobalBreadcrumbItem { store };
        } else {
            items << GlobalBreadcrumbItem { store, [this] { popToSelectWarehouse(); } };
            items << GlobalBreadcrumbItem { m_warehouse ? m_warehouse->name : QString() };
        }
    }
    return new GlobalBreadcrumbsWidget(items);
}

void WarehouseHistoryDialog::navigateToSelectWarehouse(const Store &store)
{
    // Pages are dropped from the deepest up, which leaves only the store page before the new one
    // is pushed.
    dropStockLog();
    dropWarehouses();
    // Set before trail() below, which puts the store's name in the crumbs.
    m_store = store;
    WarehousePaginationCubit *list = m_context.makeWarehouseList
        ? m_context.makeWarehouseList(store.storeUid, nullptr)
        : new WarehousePaginationCubit(m_context.warehouses, store.storeUid);
    m_warehouseList = new WarehouseHistorySelectWarehouseWidget(
        list, [this] { navigateBack(); },
        [this](const Warehouse &warehouse) { navigateToStockLog(warehouse); });
    m_warehousePage = makePage(true, trail(Page::warehouses), m_warehouseList);
    m_pages->push(m_warehousePage);
    // Asked for after the push, when the page is the one on top.
    m_warehouseList->setFocus(Qt::OtherFocusReason);
}

void WarehouseHistoryDialog::navigateToStockLog(const Warehouse &warehouse)
{
    // Without a store there is no store uid to read the log with, and the code below dereferences
    // m_store.
    if (!m_store)
        return;
    // This also resets m_warehouse, so the new warehouse has to be stored after it.
    dropStockLog();
    m_warehouse = warehouse;
    // The page's state holders live as long as the page.
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    m_history = m_context.makeHistory
        ? m_context.makeHistory(m_store->storeUid, warehouse.warehouseUid, holder)
        : new WarehouseHistoryCubit(m_context.stock, m_store->storeUid, m_context.tenantUid,
            warehouse.warehouseUid, holder);
    m_references = new WarehouseHistoryReferenceCubit(
        { m_context.orders, m_context.stores, m_context.internalPurchases }, m_context.tenantUid,
        m_context.organizationUid, holder);
    m_stockLog = new WarehouseStockLogListWidget({
        .history = m_history,
        .references = m_references,
        .products = &m_context.products,
        .onNavigateBack = [this] { navigateBack(); },
    });
    column->addWidget(m_stockLog);
    m_stockLogPage = makePage(true, trail(Page::stockLog), holder);
    m_pages->push(m_stockLogPage);
    // The list asked for this focus in its constructor, when it was not yet in the dialog; it is
    // asked for again now that its page is on the stack.
    if (m_stockLog->transactionTypeField())
        m_stockLog->transactionTypeField()->setFocus(Qt::OtherFocusReason);
}

void WarehouseHistoryDialog::dropStockLog()
{
    if (!m_stockLogPage)
        return;
    // Closed right away rather than along with the page, whose deletion waits for the event loop.
    // The list and its listeners still exist until then.
    m_history->close();
    m_references->close();
    m_pages->removeWidget(m_stockLogPage);
    m_stockLogPage->hide();
    // Deleted later because the call can come from a key or a click inside this very page.
    m_stockLogPage->deleteLater();
    // From here on page() no longer reports the stock log. The pointers below referred to children
    // of the page and may not outlive it.
    m_stockLogPage = nullptr;
    m_stockLog = nullptr;
    m_history = nullptr;
    m_references = nullptr;
    m_warehouse.reset();
}

// To be called after dropStockLog, as the callers do: the log page lies above this one, and page()
// would go on reporting it. The list's cubit is closed first, for the same reason as the log's.
void WarehouseHistoryDialog::dropWarehouses()
{
    if (!m_warehousePage)
        return;
    m_warehouseList->cubit()->close();
    m_pages->removeWidget(m_warehousePage);
    m_warehousePage->hide();
    m_warehousePage->deleteLater();
    m_warehousePage = nullptr;
    m_warehouseList = nullptr;
}

// One level up from wherever the dialog is. The close button, Escape, and Backspace in the
// warehouse list and the log table all come through here.
void WarehouseHistoryDialog::navigateBack()
{
    switch (page()) {
    case Page::stockLog:
        popToSelectWarehouse();
        return;
    case Page::warehouses:
        popToSelectStore();
        return;
    case Page::stores:
        closeWithoutResult();
        return;
    }
}

// Reached from the warehouse page or, through the trail, straight from the stock log, hence both
// drops. Each does nothing when its page is not there.
void WarehouseHistoryDialog::popToSelectStore()
{
    dropStockLog();
    dropWarehouses();
    m_store.reset();
    // The store page was never taken off the stack, so its list comes back as it was left.
    m_pages->setCurrentWidget(m_storePage);
    m_storeList->setFocus(Qt::OtherFocusReason);
}

void WarehouseHistoryDialog::popToSelectWarehouse()
{
    dropStockLog();
    if (!m_warehousePage)
        return;
    m_pages->setCurrentWidget(m_warehousePage);
    // The row chosen before keeps its place; the focus goes back into the list.
    const auto rows = m_warehouseList->list()->rows();
    // With no rows, the page itself takes the focus, so that its Backspace handler can still be
    // reached.
    if (!rows.isEmpty())
        rows.first()->setFocus(Qt::OtherFocusReason);
    else
        m_warehouseList->setFocus(Qt::OtherFocusReason);
}

// The context is taken by value, so it lives in the coroutine until it is moved into the dialog.
// The state holders work on the repositories it names, which must outlive the dialog.
QCoro::Task<> WarehouseHistoryDialog::open(QWidget *parent, WarehouseHistoryDialogContext context)
{
    auto *dialog = new WarehouseHistoryDialog(std::move(context), parent);
    co_await GlobalDialog::showAndWait(dialog);
}
