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
const ShortcutConfig kRemove = ShortcutsHelper::custom(Qt::Key_X, true);

struct Column {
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
bool showsSent(S s)
{
    return s == S::inTransit || s == S::arrived || s == S::complete;
}

QList<Column> columnsFor(S status)
{
    QList<Column> out;
    if (isNew(status))
        out << Column { QString(), std::nullopt, AppSizes::tableLeading() };
    out << Column { t().ordered(), std::nullopt, kQuantityWidth, Qt::AlignCenter };
    if (isPreparing(status))
        out << Column { t().isSentFrom(), std::nullopt, 340 }
            << Column { t().quantity(), std::nullopt, kQuantityWidth, Qt::AlignCenter };
    if (showsSent(status))
        out << Column { t().sent(), std::nullopt, kQuantityWidth, Qt::AlignCenter };
    out << Column { t().name(), 7, std::nullopt }
        << Column { t().sku(), 2, std::nullopt, Qt::AlignCenter };
    if (showsSent(status))
        out << Column { t().sentFromWarehouse(), 2, std::nullopt };
    if (status == S::complete)
        out << Column { t().orderItemReceiveWarehousePrefixLabelReceived(), 2, std::nullopt };
    if (showsSent(status))
        out << Column { t().costPrice(), 2, std::nullopt, Qt::AlignRight }
            << Column { t().total(), 2, std::nullopt, Qt::AlignRight };
    return out;
}

QWidget *textCell(const QString &text, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *label = kitText(text, TextStyleRole::bodyMedium, {}, 1);
    return new GlobalTableCellWidget(
        label, { .alignment = alignment | Qt::AlignVCenter, .insets = { 8, 0, 8, 0 } });
}

QString units(qint64 hundredths)
{
    return QString::number(hundredths / 100);
}

} // namespace

QStringList internalPurchaseOrderColumnHeaders(InternalPurchaseOrderStatusENUM status)
{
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
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setAccessibleName(t().products());
    m_scroll->setWidgetResizable(true);
    m_rowsHolder = new QWidget;
    m_rowsLayout = new QVBoxLayout(m_rowsHolder);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    m_rowsLayout->addStretch(1);
    m_scroll->setWidget(m_rowsHolder);
    m_column->addWidget(m_scroll, 1);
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
    m_hint->setVisible(false);
    // The bar's room is kept, so rows do not jump when it shows.
    auto *room = new QWidget(this);
    room->setFixedHeight(48);
    auto *roomLayout = new QVBoxLayout(room);
    // Raised off the window's bottom edge, 20 in from either side.
    roomLayout->setContentsMargins(20, 4, 20, 4);
    roomLayout->addWidget(m_hint);
    m_column->addWidget(room);
    connect(m_cubit, &CubitBase::stateChanged, this, [this] { rebuild(); });
    rebuild();
}

void InternalPurchaseOrderItemsTable::rebuild()
{
    const auto &s = m_cubit->state();
    if (!s.order.data)
        return;
    const S status = s.status();
    if (m_built == s.order.data && m_builtStatus == status && m_header)
        return;
    // The focus stays on the row of the same line; a line deleted from its
    // row hands it to the next line still shown, else to the previous one
    // (the add row's search, shown again meanwhile, takes it on showing).
    const QList<InternalPurchaseOrderItem> lines = s.items();
    const auto shown = [&lines](const QString &uid) {
        return std::any_of(
            lines.cbegin(), lines.cend(), [&uid](const InternalPurchaseOrderItem &l) {
                return l.internalPurchaseOrderItemUid == uid;
            });
    };
    QString had = std::exchange(m_deletedFromFocus, QString());
    QWidget *focus = QApplication::focusWidget();
    for (int i = 0; i < m_rows.size() && i < m_rowUids.size(); ++i) {
        if (focus && m_rows.at(i)->isAncestorOf(focus))
            had = m_rowUids.at(i);
    }
    QString focusedUid;
    if (const qsizetype at = m_rowUids.indexOf(had); at >= 0) {
        for (qsizetype next = at; next < m_rowUids.size() && focusedUid.isEmpty(); ++next)
            if (shown(m_rowUids.at(next)))
                focusedUid = m_rowUids.at(next);
        for (qsizetype previous = at - 1; previous >= 0 && focusedUid.isEmpty(); --previous)
            if (shown(m_rowUids.at(previous)))
                focusedUid = m_rowUids.at(previous);
    }
    m_built = s.order.data;
    const bool headerChanged = m_builtStatus != status || !m_header;
    m_builtStatus = status;
    if (headerChanged) {
        delete m_header;
        QList<GlobalTableCell> cells;
        for (const Column &c : columnsFor(status))
            cells << GlobalTableCell { .flex = c.flex,
                .width = c.width,
                .child = new GlobalTableHeaderTextWidget(c.header, c.alignment) };
        m_header = new GlobalTableHeaderWidget(cells);
        m_column->insertWidget(0, m_header);
    }
    for (GlobalTableRowWidget *row : std::as_const(m_rows)) {
        row->hide();
        row->deleteLater();
    }
    m_rows.clear();
    m_rowUids.clear();
    m_sendCells.clear();
    for (int i = 0; i < lines.size(); ++i) {
        auto *row = static_cast<GlobalTableRowWidget *>(buildRow(lines.at(i), i));
        m_rowsLayout->insertWidget(i, row);
        m_rows << row;
        m_rowUids << lines.at(i).internalPurchaseOrderItemUid;
    }
    if (m_focusedRow && *m_focusedRow >= m_rows.size())
        m_focusedRow.reset();
    if (!focusedUid.isEmpty()) {
        for (int i = 0; i < lines.size(); ++i) {
            if (lines.at(i).internalPurchaseOrderItemUid == focusedUid)
                focusRow(i);
        }
    }
}

QWidget *InternalPurchaseOrderItemsTable::buildRow(const InternalPurchaseOrderItem &line, int index)
{
    const auto &s = m_cubit->state();
    const S status = s.status();
    const QString uid = line.internalPurchaseOrderItemUid;
    QPointer<InternalPurchaseOrderOpenFormCubit> cubit(m_cubit);
    QPointer<InternalPurchaseOrderItemsTable> self(this);
    QList<GlobalTableCell> cells;
    const QList<Column> columns = columnsFor(status);
    int at = 0;
    const auto add = [&](QWidget *child) {
        const Column &c = columns.at(at++);
        cells << GlobalTableCell { .flex = c.flex, .width = c.width, .child = child };
    };
    if (isNew(status)) {
        add(new GlobalDeleteButtonCellWidget([self, uid] {
            if (self)
                self->deleteLine(uid);
        }));
    }
    const QString ordered = units(line.quantityOrdered);
    auto *orderedCell = new GlobalEditableTableCellWidget({ .value = ordered,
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
        .editable = isNew(status),
        .accessibleName = t().ordered() });
    orderedCell->setObjectName(QStringLiteral("orderedQuantityCell"));
    if (!isNew(status))
        orderedCell->setFocusPolicy(Qt::NoFocus);
    add(orderedCell);
    if (isPreparing(status)) {
        const QString shipFrom = s.getItemShipFromWarehouseUid(line);
        const QString productUid = line.product.productUid;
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
                    if (!cubit || !w)
                        return;
                    startFlow(cubit,
                        cubit->onUpdateItemSendQuantity(uid, { .warehouseUid = w->warehouseUid }));
                    if (self)
                        self->focusSendQuantity(uid);
                } });
        dropdown->setObjectName(QStringLiteral("shipFromWarehouseDropdown"));
        dropdown->setAccessibleName(t().isSentFrom());
        add(dropdown);
        if (line.product.serialNoRequired == SerialNoRequiredENUM::onReceive) {
            const auto repositories = m_cubit->repositories();
            auto *serials = new MultiSerialnumberInputTableCellWidget(
                { repositories.warehouses, repositories.stock },
                { .productUid = productUid,
                    .productName = line.product.productName,
                    .storeUid = s.fromStore.data ? s.fromStore.data->storeUid : QString(),
                    .warehouseUid = shipFrom,
                    .availabilityType = AvailabilityTypeENUM::deliver,
                    .serialnumbers = line.serialnumbers,
                    .onChanged = [cubit, uid](const QList<QString> &numbers) {
                        if (cubit)
                            startFlow(cubit,
                                cubit->onUpdateItemSendQuantity(uid,
                                    { .quantitySent = qint64(numbers.size()) * 100,
                                        .serialnumbers = numbers }));
                    } });
            serials->setObjectName(QStringLiteral("sendSerialnumbersCell"));
            m_sendCells.insert(uid, serials);
            add(serials);
        } else {
            const qint64 max = s.getMaxQuantityToSend(line);
            const QString sent = units(line.quantitySent);
            auto *send = new GlobalEditableTableCellWidget({ .value = sent,
                .onSubmitted =
                    [cubit, uid, sent](const QString &text) {
                        const auto whole = wholeQuantityOf(text);
                        if (cubit && whole && QString::number(*whole) != sent)
                            startFlow(cubit,
                                cubit->onUpdateItemSendQuantity(
                                    uid, { .quantitySent = *whole * 100 }));
                    },
                .validator =
                    [max](const QString &text) {
                        return ensureWholeQuantity(text, { .allowZero = true, .maxQuantity = max });
                    },
                .inputFormatters = { std::make_shared<NumberInputFormatter>() },
                .required = true,
                .keyboardType = Qt::ImhFormattedNumbersOnly,
                .editOnFocus = true,
                .accessibleName = t().quantity() });
            send->setObjectName(QStringLiteral("sendQuantityCell"));
            m_sendCells.insert(uid, send);
            add(send);
        }
    }
    if (showsSent(status)) {
        auto *sent = new GlobalFocusableTableCellWidget(
            kitText(units(line.quantitySent), TextStyleRole::bodyMedium, {}, 1), {});
        sent->setObjectName(QStringLiteral("quantitySentCell"));
        add(sent);
    }
    add(textCell(line.product.productName));
    add(textCell(line.product.productSku, Qt::AlignCenter));
    if (showsSent(status)) {
        const auto from = s.itemShipFromWarehouse(line);
        add(textCell(from ? from->name : QString()));
    }
    if (status == S::complete) {
        const auto to = s.itemReceiveToWarehouse(line);
        add(textCell(to ? to->name : QString()));
    }
    if (showsSent(status)) {
        add(textCell(toPrice(line.costPrice).displayable(), Qt::AlignRight));
        // The ordered quantity counts, in whole units.
        add(textCell(
            toPrice(line.costPrice * (line.quantityOrdered / 100)).displayable(), Qt::AlignRight));
    }
    KeypressArgs keys;
    keys.onArrowUp = [self, index]() {
        if (!self)
            return KeyResult::ignored;
        if (index == 0) {
            if (self->m_args.onLeaveToSearch)
                self->m_args.onLeaveToSearch();
            return KeyResult::handled;
        }
        self->focusRow(index - 1);
        return KeyResult::handled;
    };
    keys.onArrowDown = [self, index]() {
        if (!self)
            return KeyResult::ignored;
        if (index + 1 >= self->m_rows.size()) {
            if (self->m_args.onLeaveToSearch)
                self->m_args.onLeaveToSearch();
            return KeyResult::handled;
        }
        self->focusRow(index + 1);
        return KeyResult::handled;
    };
    auto *row = new GlobalTableRowWidget({ .canRequestFocus = s.canEditItems(),
        .cells = cells,
        .onFocusChange =
            [self, index](bool focused) {
                if (self)
                    self->onRowFocus(index, focused);
            },
        .keypressArgs = keys });
    row->setObjectName(QStringLiteral("internalPurchaseOrderRow"));
    row->setAccessibleName(line.product.productName);
    if (isNew(status)) {
        addKeyHandler(
            row, shortcutsHandler(ShortcutsHelper::createBindings({ kRemove.bind([self, uid] {
                if (self)
                    self->deleteLine(uid);
            }) })));
    }
    return row;
}

void InternalPurchaseOrderItemsTable::deleteLine(const QString &itemUid)
{
    const qsizetype at = m_rowUids.indexOf(itemUid);
    QWidget *focus = QApplication::focusWidget();
    if (at >= 0 && at < m_rows.size() && focus && m_rows.at(at)->isAncestorOf(focus))
        m_deletedFromFocus = itemUid;
    startFlow(m_cubit, m_cubit->onDeleteItem(itemUid));
}

void InternalPurchaseOrderItemsTable::onRowFocus(int index, bool focused)
{
    if (focused)
        m_focusedRow = index;
    else if (m_focusedRow == index)
        m_focusedRow.reset();
    const bool show = m_focusedRow.has_value() && isNew(m_cubit->state().status());
    m_hint->setVisible(show);
}

bool InternalPurchaseOrderItemsTable::focusRow(int index)
{
    if (index < 0 || index >= m_rows.size())
        return false;
    GlobalTableRowWidget *row = m_rows.at(index);
    // A row just built shows only from the event loop; the focus must land
    // on it now, before the row it replaces goes.
    if (!row->isVisible() && m_rowsHolder->isVisible())
        row->show();
    // A glide to the top under way brings the first row in itself.
    const bool gliding = m_toTop && m_toTop->state() == QAbstractAnimation::Running && index == 0;
    if (!gliding)
        m_scroll->ensureWidgetVisible(row, 0, 0);
    // The first cell that takes the focus; else the row itself.
    for (QWidget *child : row->findChildren<QWidget *>()) {
        if (child->focusPolicy() & Qt::TabFocus && child->isVisibleTo(row) && child->isEnabled()) {
            child->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    row->setFocus(Qt::TabFocusReason);
    return true;
}

bool InternalPurchaseOrderItemsTable::focusFirstRow()
{
    return focusRow(0);
}

void InternalPurchaseOrderItemsTable::scrollToTop()
{
    QScrollBar *bar = m_scroll->verticalScrollBar();
    if (!m_toTop) {
        m_toTop = new QPropertyAnimation(bar, "value", this);
        m_toTop->setDuration(150);
        m_toTop->setEasingCurve(QEasingCurve::InOutCubic);
        m_toTop->setEndValue(0);
    }
    if (bar->value() == 0)
        return;
    // Glides rather than jumps, so the eye follows the rows to the new line.
    m_toTop->stop();
    m_toTop->setStartValue(bar->value());
    KitAnimations::run(m_toTop);
}

void InternalPurchaseOrderItemsTable::focusSendQuantity(const QString &itemUid)
{
    QPointer<InternalPurchaseOrderItemsTable> self(this);
    // After the send reset is read back, the row is a new one.
    QTimer::singleShot(0, this, [self, itemUid] {
        if (!self)
            return;
        if (QWidget *cell = self->m_sendCells.value(itemUid))
            cell->setFocus(Qt::TabFocusReason);
    });
}
