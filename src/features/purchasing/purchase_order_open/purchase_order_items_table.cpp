#include "features/purchasing/purchase_order_open/purchase_order_items_table.h"

#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "data/support/orders/sort_order_calculator.h"
#include "features/purchasing/purchase_order_open/purchase_order_date_dialogs.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/purchasing/purchasing_links.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/keys/shortcuts.h"
#include "ui/tables/global_editable_table_cell.h"
#include "ui/tables/global_table.h"
#include "ui/tables/global_table_cells.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Amount = GlobalEditableAmountTableCellWidgetType;

const ShortcutConfig kMove = ShortcutsHelper::custom(Qt::Key_M, true);
const ShortcutConfig kSupplierSku = ShortcutsHelper::custom(Qt::Key_L, true);
const ShortcutConfig kCostPrice = ShortcutsHelper::custom(Qt::Key_P, true);
const ShortcutConfig kDeliveryDate = ShortcutsHelper::custom(Qt::Key_E, true);

double scaled(double width)
{
    return width * ThemeController::instance().touchFactor();
}

struct Columns {
    bool details = false;
    bool notNew = false;
    bool active = true;
};

QString amountText(qint64 hundredths)
{
    return toPrice(hundredths).displayable();
}

QWidget *textCell(const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    return new GlobalTableCellWidget(
        new GlobalCellTextWidget(text), { .alignment = alignment, .insets = { 8, 0, 8, 0 } });
}

// A flex column never gets narrower than this: a narrow dialog scrolls the
// lines sideways rather than cut names and amounts to a letter or two.
void keepReadable(const QList<GlobalTableCell> &cells)
{
    for (const GlobalTableCell &cell : cells)
        if (cell.flex && cell.child)
            cell.child->setMinimumWidth(int(scaled(*cell.flex >= 7 ? 180 : 120)));
}

bool isChild(const PurchaseOrderItem &item)
{
    return item.hasPackageParentLink();
}

QCoro::Task<> openReceiptHistory(
    QPointer<QWidget> context, PurchaseOrder order, PurchaseOrderItem item)
{
    const auto &open = screenLinks<PurchasingLinks>().openReceivementHistory;
    if (!open) {
        GlobalBanner::showInfoBanner(t().pageNotInThisVersionText());
        co_return;
    }
    co_await open(context, order, item);
}

} // namespace

PurchaseOrderHistoryCellWidget::PurchaseOrderHistoryCellWidget(
    int receiptCount, bool enabled, std::function<void()> onOpen, QWidget *parent)
    : GlobalTableIconCellWidget(t().history(), std::move(onOpen), 1, parent)
    , m_count(receiptCount)
    , m_enabled(enabled)
{
    if (!isPressable()) {
        setFocusPolicy(Qt::NoFocus);
        unsetCursor();
    }
}

QColor PurchaseOrderHistoryCellWidget::highlightFill() const
{
    return isPressable() ? themeColors().primary : QColor(Qt::transparent);
}

void PurchaseOrderHistoryCellWidget::paintSymbol(
    QPainter &painter, const QRect &box, const QColor &color)
{
    const ColorTheme &colors = themeColors();
    paintKitIcon(painter, box, KitIcon::history,
        isHighlighted() && isPressable() ? color
            : isPressable()              ? colors.primary
                                         : colors.muted);
    if (m_count <= 0)
        return;
    // The count in a small round badge over the icon's upper right corner.
    const QString text = QString::number(m_count);
    QFont font = painter.font();
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    const int side = std::max(14, QFontMetrics(font).horizontalAdvance(text) + 6);
    const QRect badge(box.right() - side / 2, box.top() - side / 2 + 2, side, 14);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isPressable() ? colors.primary : colors.muted);
    painter.drawRoundedRect(badge, 7, 7);
    painter.setPen(colors.surface);
    painter.drawText(badge, Qt::AlignCenter, text);
}

std::optional<qint64> PurchaseOrderItemsTableWidget::sortOrderAt(
    const QList<PurchaseOrderItem> &items, int index)
{
    return SortOrderCalculator::calculate(
        items, index, [](const PurchaseOrderItem &i) { return i.sortOrder; });
}

PurchaseOrderItemsTableWidget::~PurchaseOrderItemsTableWidget()
{
    // QWidget's own destructor moves the focus out of the children still
    // to go: that change must not reach this widget, already half gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

PurchaseOrderItemsTableWidget::PurchaseOrderItemsTableWidget(
    PurchaseOrderOpenCubit *cubit, bool active, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_active(active)
{
    setObjectName(active ? QStringLiteral("purchaseOrderActiveItemsTable")
                         : QStringLiteral("purchaseOrderFinishedItemsTable"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The header scrolls sideways with the rows, and leaves room for their
    // vertical scroll bar so that the columns stay in line.
    auto *headerRow = new QHBoxLayout;
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(0);
    m_headerScroll = new QScrollArea(this);
    m_headerScroll->setObjectName(QStringLiteral("purchaseOrderItemsHeaderArea"));
    m_headerScroll->setAccessibleName(t().purchaseOrder());
    m_headerScroll->setWidgetResizable(true);
    m_headerScroll->setFrameShape(QFrame::NoFrame);
    m_headerScroll->setFocusPolicy(Qt::NoFocus);
    m_headerScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_headerScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_headerScroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    headerRow->addWidget(m_headerScroll, 1);
    auto *gutter = new QWidget(this);
    headerRow->addWidget(gutter);
    column->addLayout(headerRow);
    m_scroll = new QScrollArea(this);
    m_scroll->setAccessibleName(t().purchaseOrder());
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_rowsHost = new QWidget;
    m_rows = new QVBoxLayout(m_rowsHost);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    m_scroll->setWidget(m_rowsHost);
    column->addWidget(m_scroll, 1);
    connect(m_scroll->horizontalScrollBar(), &QScrollBar::valueChanged,
        m_headerScroll->horizontalScrollBar(), &QScrollBar::setValue);
    gutter->hide();
    connect(m_scroll->verticalScrollBar(), &QScrollBar::rangeChanged, gutter,
        [this, gutter](int, int maximum) {
            gutter->setFixedWidth(m_scroll->verticalScrollBar()->sizeHint().width());
            gutter->setVisible(maximum > 0);
        });
    m_hints = new QWidget(this);
    m_hints->setObjectName(QStringLiteral("purchaseOrderLineHints"));
    m_hints->setFixedHeight(48);
    m_hintsRow = new QHBoxLayout(m_hints);
    m_hintsRow->setContentsMargins(8, 0, 8, 0);
    m_hintsRow->setSpacing(16);
    column->addWidget(m_hints);
    m_hints->hide();
    connect(m_cubit, &CubitBase::stateChanged, this, [this] {
        const auto &now = m_cubit->state();
        // Leaving the default sorting ends a move under way.
        if (m_moving && !now.isDragAndDropEnabled()) {
            const QString uid = m_movingUid;
            m_moving = false;
            m_target.reset();
            m_start.reset();
            render();
            focusRow(uid);
            return;
        }
        render();
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && m_rowsHost->isAncestorOf(now)) {
            for (const auto &row : m_rowWidgets)
                if (row && (row == now || row->isAncestorOf(now)))
                    m_lastFocusedUid = row->property("lineUid").toString();
        } else if (!m_moving) {
            m_lastFocusedUid.clear();
        }
        renderHints();
    });
    render();
}

void PurchaseOrderItemsTableWidget::render()
{
    const auto &s = m_cubit->state();
    if (!s.purchaseOrder.data)
        return;
    m_items = s.items();
    const bool manual = s.isDragAndDropEnabled();
    // The header holds the sorting button, whose popover may be open: it is
    // built again only when its columns change, never for a new sorting.
    const QString headerKey = QStringList { QString::number(s.showDetailedAmounts),
        QString::number(s.purchaseOrder.data->status != PurchaseOrderStatusENUM::new_),
        s.isCurrencyDefault() ? QString() : s.currencyCode() }
                                  .join(QLatin1Char('/'));
    const bool columnsChanged = headerKey != m_builtHeaderKey || !m_header;
    if (columnsChanged) {
        if (QWidget *old = m_headerScroll->takeWidget()) {
            old->hide();
            old->deleteLater();
        }
        m_header = header();
        m_headerScroll->setWidget(m_header);
        m_headerScroll->setFixedHeight(m_header->sizeHint().height());
        m_headerScroll->horizontalScrollBar()->setValue(m_scroll->horizontalScrollBar()->value());
        m_builtHeaderKey = headerKey;
    }
    if (columnsChanged || m_items != m_builtItems || manual != m_builtManual) {
        const QString had = focusedUid();
        const QString keep = had.isEmpty() ? QString() : lineInPlaceOf(had);
        if (columnsChanged || !reorderRows(manual))
            renderRows();
        m_builtItems = m_items;
        m_builtManual = manual;
        if (!keep.isEmpty())
            focusRow(keep);
        else if (!had.isEmpty() && m_onEmptied)
            m_onEmptied();
    }
    placeMarker();
    renderHints();
}

QWidget *PurchaseOrderItemsTableWidget::header() const
{
    const auto &s = m_cubit->state();
    const Columns c { s.showDetailedAmounts,
        s.purchaseOrder.data->status != PurchaseOrderStatusENUM::new_, m_active };
    QList<GlobalTableCell> cells;
    const auto head = [](const QString &text, Qt::Alignment a = Qt::AlignLeft) {
        return GlobalTableHeaderCellWidget::text(text, a);
    };
    if (c.active) {
        auto *sort = new PurchaseOrderItemSortButtonWidget(m_cubit);
        cells << GlobalTableCell { .width = scaled(56), .child = sort };
        cells << GlobalTableCell { .width = scaled(70),
            .child = GlobalTableHeaderCellWidget::empty() };
    }
    cells << GlobalTableCell { .width = scaled(70), .child = head(t().ordered(), Qt::AlignCenter) };
    cells << GlobalTableCell { .flex = 7, .child = head(t().name()) };
    cells << GlobalTableCell { .flex = 2, .child = head(t().ourSku()) };
    cells << GlobalTableCell { .flex = 2, .child = head(t().suppliersSku()) };
    QString price = t().purchasePrice();
    if (!s.isCurrencyDefault())
        price += QStringLiteral(" (") + s.currencyCode() + QStringLiteral(")");
    cells << GlobalTableCell { .flex = 2, .child = head(price, Qt::AlignRight) };
    if (c.details) {
        cells << GlobalTableCell { .flex = 2, .child = head(t().total(), Qt::AlignRight) };
        cells << GlobalTableCell { .width = 70, .child = head(t().discount(), Qt::AlignRight) };
        cells << GlobalTableCell { .flex = 2, .child = head(t().freightCost(), Qt::AlignRight) };
    }
    cells << GlobalTableCell { .flex = 2, .child = head(t().total(), Qt::AlignRight) };
    cells << GlobalTableCell { .width = scaled(70), .child = head(t().note(), Qt::AlignCenter) };
    cells << GlobalTableCell { .width = 120, .child = head(t().estimatedDeliveryDate()) };
    if (c.notNew || !c.active) {
        cells << GlobalTableCell { .width = scaled(70),
            .child = head(t().received(), Qt::AlignCenter) };
        cells << GlobalTableCell { .width = scaled(70),
            .child = head(t().history(), Qt::AlignCenter) };
    }
    keepReadable(cells);
    auto *h = new GlobalTableHeaderWidget(cells);
    h->setObjectName(QStringLiteral("purchaseOrderItemsHeader"));
    return h;
}

GlobalTableRowWidget *PurchaseOrderItemsTableWidget::makeRow(
    const PurchaseOrderItem &item, int index)
{
    Q_UNUSED(index)
    const auto &s = m_cubit->state();
    const bool child = isChild(item);
    const bool package = item.isPackageProduct();
    const bool editable = m_active && !m_moving;
    const Columns c { s.showDetailedAmounts,
        s.purchaseOrder.data->status != PurchaseOrderStatusENUM::new_, m_active };
    QPointer<PurchaseOrderOpenCubit> cubit(m_cubit);
    const QString uid = item.purchaseOrderItemUid;
    QList<GlobalTableCell> cells;
    if (c.active) {
        auto *handle = textCell(child ? QString() : QStringLiteral("≡"), Qt::AlignCenter);
        handle->setEnabled(s.isDragAndDropEnabled() && !child);
        handle->setObjectName(QStringLiteral("dragHandle"));
        cells << GlobalTableCell { .width = scaled(56), .child = handle };
        QPointer<PurchaseOrderItemsTableWidget> self(this);
        auto *remove = new GlobalDeleteButtonCellWidget(
            [self, item] {
                if (self)
                    self->askDelete(item);
            },
            child || !s.canDeleteItem(item));
        remove->setObjectName(QStringLiteral("deleteLine"));
        remove->setAccessibleName(t().removeProduct() + QStringLiteral(" ") + item.productName);
        cells << GlobalTableCell { .width = scaled(70), .child = remove };
    }
    const qint64 received = item.quantityReceived;
    if (editable && !child) {
        auto *quantity = new GlobalEditableAmountTableCellWidget({ .value = item.quantityOrdered,
            .required = true,
            .onSubmitted =
                [cubit, uid, received](qint64 value) {
                    // The order cannot ask for less than has come in.
                    if (!cubit || value <= 0 || value < received)
                        return;
                    startFlow(cubit, cubit->updateItem(uid, { .quantityOrdered = value }));
                },
            .type = Amount::quantity,
            .accessibleName = t().ordered() + QStringLiteral(" ") + item.productName,
            // What came in, in whole units, is the least the order can ask for.
            .minQuantity = received > 0 ? std::optional<qint64>(received / 100) : std::nullopt });
        quantity->setObjectName(QStringLiteral("quantityCell"));
        cells << GlobalTableCell { .width = scaled(70), .child = quantity };
    } else {
        cells << GlobalTableCell { .width = scaled(70),
            .child = textCell(GlobalEditableAmountTableCellWidget::displayText(
                                  item.quantityOrdered, Amount::quantity),
                Qt::AlignCenter) };
    }
    cells << GlobalTableCell { .flex = 7, .child = textCell(item.productName) };
    cells << GlobalTableCell { .flex = 2, .child = textCell(item.productSku) };
    if (editable) {
        auto *sku = new GlobalEditableTableCellWidget({ .value = item.supplierSku,
            .onSubmitted =
                [cubit, uid](const QString &text) {
                    if (cubit)
                        startFlow(cubit, cubit->updateItem(uid, { .supplierSku = text }));
                },
            .alignment = Qt::AlignLeft | Qt::AlignVCenter,
            .accessibleName = t().suppliersSku() + QStringLiteral(" ") + item.productName });
        sku->setObjectName(QStringLiteral("supplierSkuCell"));
        cells << GlobalTableCell { .flex = 2, .child = sku };
    } else {
        cells << GlobalTableCell { .flex = 2, .child = textCell(item.supplierSku) };
    }
    if (editable && !package) {
        auto *price = new GlobalEditableAmountTableCellWidget(
            { .alignment = Qt::AlignRight | Qt::AlignVCenter,
                .value = item.unitPrice,
                .allowZero = true,
                .onSubmitted =
                    [cubit, uid](qint64 value) {
                        if (cubit)
                            startFlow(cubit, cubit->updateItem(uid, { .unitPrice = value }));
                    },
                .accessibleName = t().purchasePrice() + QStringLiteral(" ") + item.productName });
        price->setObjectName(QStringLiteral("priceCell"));
        cells << GlobalTableCell { .flex = 2, .child = price };
    } else {
        cells << GlobalTableCell { .flex = 2,
            .child = textCell(package ? QString() : amountText(item.unitPrice),
                Qt::AlignRight | Qt::AlignVCenter) };
    }
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    if (c.details) {
        cells << GlobalTableCell { .flex = 2,
            .child = textCell(
                amountText(item.totalCostBeforeFreightAndDiscount().asIntApiValue()), right) };
        cells << GlobalTableCell { .width = 70,
            .child = textCell(amountText(item.totalDiscountAmount().asIntApiValue()), right) };
        cells << GlobalTableCell { .flex = 2,
            .child = textCell(amountText(item.totalFreightAmount().asIntApiValue()), right) };
    }
    cells << GlobalTableCell { .flex = 2,
        .child = textCell(amountText(item.totalLinePrice), right) };
    cells << GlobalTableCell { .width = scaled(70),
        .child = textCell(item.note.isEmpty() ? QStringLiteral("-") : item.note, Qt::AlignCenter) };
    cells << GlobalTableCell { .width = 120,
        .child = textCell(
            item.expectedDeliveryDate ? formatDate(*item.expectedDeliveryDate) : QString()) };
    if (c.notNew || !c.active) {
        cells << GlobalTableCell { .width = scaled(70),
            .child
            = textCell(GlobalEditableAmountTableCellWidget::displayText(received, Amount::quantity),
                Qt::AlignCenter) };
        QPointer<PurchaseOrderOpenCubit> owner(m_cubit);
        QPointer<PurchaseOrderItemsTableWidget> where(this);
        auto *history = new PurchaseOrderHistoryCellWidget(
            int(item.receivedReceivementUids().size()), !m_active || editable,
            [owner, where, item] {
                if (owner && where && owner->state().purchaseOrder.data)
                    startFlow(where,
                        openReceiptHistory(where.data(), *owner->state().purchaseOrder.data, item));
            });
        history->setObjectName(QStringLiteral("historyCell"));
        history->setAccessibleName(t().history() + QStringLiteral(" ") + item.productName);
        cells << GlobalTableCell { .width = scaled(70), .child = history };
    }
    keepReadable(cells);
    QPointer<PurchaseOrderItemsTableWidget> self(this);
    GlobalTableRowWidget::Args args;
    args.cells = cells;
    args.color = child ? std::optional<QColor>(themeColors().backgroundLight) : std::nullopt;
    auto *row = new GlobalTableRowWidget(std::move(args));
    row->setProperty("lineUid", uid);
    row->setObjectName(QStringLiteral("PurchaseOrderRow-") + uid);
    row->setAccessibleName(item.productName);
    addKeyHandler(row, [self, item](const QKeyEvent &event) {
        if (!self)
            return KeyResult::ignored;
        return self->onRowKey(item, event) ? KeyResult::handled : KeyResult::ignored;
    });
    return row;
}

void PurchaseOrderItemsTableWidget::renderRows()
{
    m_marker = nullptr;
    while (QLayoutItem *entry = m_rows->takeAt(0)) {
        if (QWidget *w = entry->widget()) {
            // Hidden at once: a row left showing until it is deleted keeps
            // the focus given to its successor from landing.
            w->hide();
            w->deleteLater();
        }
        delete entry;
    }
    m_rowWidgets.clear();
    for (int i = 0; i < m_items.size(); ++i) {
        GlobalTableRowWidget *row = makeRow(m_items.at(i), i);
        m_rows->addWidget(row);
        m_rowWidgets << row;
    }
    m_rows->addStretch(1);
}

bool PurchaseOrderItemsTableWidget::reorderRows(bool manual)
{
    // A new sorting shows the same lines in another order: the rows built
    // for them are laid out again, not made afresh (a thousand rows of
    // editable cells take far longer to build than to move).
    if (m_moving || m_rowWidgets.size() != m_builtItems.size()
        || m_items.size() != m_builtItems.size())
        return false;
    QHash<QString, int> built;
    built.reserve(m_builtItems.size());
    for (int i = 0; i < m_builtItems.size(); ++i)
        built.insert(m_builtItems.at(i).purchaseOrderItemUid, i);
    QList<QPointer<GlobalTableRowWidget>> ordered;
    ordered.reserve(m_items.size());
    for (const PurchaseOrderItem &item : std::as_const(m_items)) {
        const auto at = built.constFind(item.purchaseOrderItemUid);
        if (at == built.cend() || m_builtItems.at(*at) != item || !m_rowWidgets.at(*at))
            return false;
        ordered << m_rowWidgets.at(*at);
    }
    if (m_marker) {
        m_rows->removeWidget(m_marker);
        m_marker->deleteLater();
        m_marker = nullptr;
    }
    while (QLayoutItem *entry = m_rows->takeAt(0))
        delete entry; // the rows stay, children of the host
    for (int i = 0; i < ordered.size(); ++i) {
        GlobalTableRowWidget *row = ordered.at(i);
        m_rows->addWidget(row);
        if (auto *handle = row->findChild<QWidget *>(QStringLiteral("dragHandle")))
            handle->setEnabled(manual && !isChild(m_items.at(i)));
        if (i > 0)
            QWidget::setTabOrder(ordered.at(i - 1), row);
    }
    m_rows->addStretch(1);
    m_rowWidgets = std::move(ordered);
    return true;
}

void PurchaseOrderItemsTableWidget::placeMarker()
{
    if (m_marker) {
        m_rows->removeWidget(m_marker);
        m_marker->deleteLater();
        m_marker = nullptr;
    }
    if (!m_moving || !m_target)
        return;
    const int at = *m_target;
    m_markerRefused = at < m_items.size() && isChild(m_items.at(at));
    m_marker = new QFrame(m_rowsHost);
    m_marker->setObjectName(at >= m_items.size() ? QStringLiteral("last-item-drag-line")
                                                 : QStringLiteral("item-drag-line"));
    m_marker->setFixedHeight(2);
    m_marker->setAutoFillBackground(true);
    QPalette palette = m_marker->palette();
    palette.setColor(QPalette::Window,
        m_markerRefused ? FixedColors::destructiveRed : FixedColors::successGreen);
    m_marker->setPalette(palette);
    m_rows->insertWidget(std::min<int>(at, int(m_items.size())), m_marker);
    if (at < m_rowWidgets.size() && m_rowWidgets.at(at))
        m_scroll->ensureWidgetVisible(m_rowWidgets.at(at));
}

QString PurchaseOrderItemsTableWidget::focusedUid() const
{
    return m_lastFocusedUid;
}

QString PurchaseOrderItemsTableWidget::lineInPlaceOf(const QString &uid) const
{
    const auto shown = [this](const QString &candidate) {
        return std::any_of(
            m_items.cbegin(), m_items.cend(), [&candidate](const PurchaseOrderItem &i) {
                return i.purchaseOrderItemUid == candidate;
            });
    };
    if (shown(uid))
        return uid;
    // A line gone from under the focus (deleted, with its components) hands
    // it on to the next line still shown, else to the previous one.
    const auto at = std::find_if(m_builtItems.cbegin(), m_builtItems.cend(),
        [&uid](const PurchaseOrderItem &i) { return i.purchaseOrderItemUid == uid; });
    if (at == m_builtItems.cend())
        return {};
    for (auto next = at + 1; next != m_builtItems.cend(); ++next)
        if (shown(next->purchaseOrderItemUid))
            return next->purchaseOrderItemUid;
    for (auto previous = at; previous != m_builtItems.cbegin();)
        if (shown((--previous)->purchaseOrderItemUid))
            return previous->purchaseOrderItemUid;
    return {};
}

void PurchaseOrderItemsTableWidget::renderHints()
{
    // Gone at once: the bar never shows (nor reads out) the last line's keys
    // beside the new ones.
    while (QLayoutItem *entry = m_hintsRow->takeAt(0)) {
        delete entry->widget();
        delete entry;
    }
    std::optional<PurchaseOrderItem> focused;
    for (const PurchaseOrderItem &item : m_items)
        if (item.purchaseOrderItemUid == (m_moving ? m_movingUid : m_lastFocusedUid))
            focused = item;
    if (!m_active || !focused) {
        m_hints->hide();
        return;
    }
    const auto hint = [this](const ShortcutConfig &config, const QString &text) {
        auto *w = GlobalShortcutHintTextWidget::custom(config, text);
        w->setAccessibleName(text);
        m_hintsRow->addWidget(w);
    };
    if (m_moving) {
        hint(ShortcutsHelper::custom(Qt::Key_Up, false), t().reorderOrderLineHelperTextArrowUp());
        hint(ShortcutsHelper::custom(Qt::Key_Down, false),
            t().reorderOrderLineHelperTextArrowDown());
        hint(ShortcutsHelper::custom(Qt::Key_Return, false),
            t().reorderOrderLineHelperTextSpaceConfirm());
    } else {
        const bool child = isChild(*focused);
        const bool package = focused->isPackageProduct();
        if (!child)
            hint(ShortcutsHelper::defined().delete_, t().removeProduct());
        hint(kSupplierSku, t().changeSupplierSku());
        if (!package)
            hint(kCostPrice, t().changeCostprice());
        if (!package && !child)
            hint(kDeliveryDate, t().changeEstimatedDeliveryDate());
        if (m_cubit->state().isDragAndDropEnabled() && !child)
            hint(kMove, t().toggleChangeOrderOfOrderLines());
    }
    m_hintsRow->addStretch(1);
    m_hints->show();
}

bool PurchaseOrderItemsTableWidget::onRowKey(const PurchaseOrderItem &item, const QKeyEvent &event)
{
    if (keyEventKind(event) != KeyEventKind::down)
        return false;
    const int count = int(m_items.size());
    if (m_moving) {
        if (kMove.activator().accepts(event)) {
            cancelMove();
            return true;
        }
        if (isEnterAny(event) && event.modifiers() == Qt::NoModifier) {
            if (m_target && *m_target < count && isChild(m_items.at(*m_target)))
                return true;
            finishMove();
            return true;
        }
        if (isArrowUp(event)) {
            m_target = std::max(0, m_target.value_or(0) - 1);
            placeMarker();
            return true;
        }
        if (isArrowDown(event)) {
            m_target = std::min(count, m_target.value_or(0) + 1);
            placeMarker();
            return true;
        }
        return true;
    }
    if (!m_active)
        return false;
    const bool child = isChild(item);
    if (kMove.activator().accepts(event)) {
        if (m_cubit->state().isDragAndDropEnabled() && !child)
            startMove(item);
        return true;
    }
    if (ShortcutsHelper::defined().delete_.activator().accepts(event)) {
        // The key deletes without asking; the button asks.
        if (!child && m_cubit->state().canDeleteItem(item))
            startFlow(m_cubit, m_cubit->onDeleteItem(item.purchaseOrderItemUid));
        return true;
    }
    GlobalTableRowWidget *row = rowOf(item.purchaseOrderItemUid);
    if (kSupplierSku.activator().accepts(event)) {
        if (auto *cell = row
                ? row->findChild<GlobalEditableTableCellWidget *>(QStringLiteral("supplierSkuCell"))
                : nullptr)
            cell->enableEditMode();
        return true;
    }
    if (kCostPrice.activator().accepts(event)) {
        if (auto *cell = row
                ? row->findChild<GlobalEditableAmountTableCellWidget *>(QStringLiteral("priceCell"))
                : nullptr)
            cell->enableEditMode();
        return true;
    }
    if (kDeliveryDate.activator().accepts(event)) {
        if (!child && !item.isPackageProduct())
            openDateDialog(item);
        return true;
    }
    if ((isArrowUp(event) || isArrowDown(event)) && event.modifiers() == Qt::NoModifier) {
        const int at = int(std::find_if(m_items.cbegin(), m_items.cend(),
                               [&item](const PurchaseOrderItem &i) {
                                   return i.purchaseOrderItemUid == item.purchaseOrderItemUid;
                               })
            - m_items.cbegin());
        const int next = isArrowUp(event) ? at - 1 : at + 1;
        if (next < 0 || next >= count) {
            if (m_onLeave)
                m_onLeave();
            return true;
        }
        focusRow(m_items.at(next).purchaseOrderItemUid);
        return true;
    }
    return false;
}

void PurchaseOrderItemsTableWidget::startMove(const PurchaseOrderItem &item)
{
    if (m_moving)
        return;
    const auto it
        = std::find_if(m_items.cbegin(), m_items.cend(), [&item](const PurchaseOrderItem &i) {
              return i.purchaseOrderItemUid == item.purchaseOrderItemUid;
          });
    if (it == m_items.cend())
        return;
    m_moving = true;
    m_movingUid = item.purchaseOrderItemUid;
    m_start = int(it - m_items.cbegin());
    m_target = m_start;
    // The rows turn read-only while a line moves.
    renderRows();
    focusRow(m_movingUid);
    placeMarker();
    renderHints();
}

void PurchaseOrderItemsTableWidget::finishMove()
{
    const auto start = m_start;
    const auto target = m_target;
    const QString uid = m_movingUid;
    m_moving = false;
    m_start.reset();
    m_target.reset();
    const QList<PurchaseOrderItem> items = m_items;
    renderRows();
    placeMarker();
    if (start && target && *start != *target && *start < items.size() && *target <= items.size()) {
        if (const auto sortOrder = sortOrderAt(items, *target))
            startFlow(m_cubit, m_cubit->onUpdateItemSortOrder(items.at(*start), *sortOrder));
    }
    focusRow(uid);
    renderHints();
}

void PurchaseOrderItemsTableWidget::cancelMove()
{
    const QString uid = m_movingUid;
    m_moving = false;
    m_start.reset();
    m_target.reset();
    renderRows();
    placeMarker();
    focusRow(uid);
    renderHints();
}

GlobalTableRowWidget *PurchaseOrderItemsTableWidget::rowOf(const QString &uid) const
{
    for (const auto &row : m_rowWidgets)
        if (row && row->property("lineUid").toString() == uid)
            return row;
    return nullptr;
}

void PurchaseOrderItemsTableWidget::focusRow(const QString &uid)
{
    if (GlobalTableRowWidget *row = rowOf(uid)) {
        m_lastFocusedUid = uid;
        // A row just built shows only from the event loop; the focus must
        // land on it now, before the row it replaces goes.
        if (!row->isVisible() && m_rowsHost->isVisible())
            row->show();
        row->setFocus(Qt::OtherFocusReason);
        m_scroll->ensureWidgetVisible(row);
    }
}

void PurchaseOrderItemsTableWidget::focusFirstRow()
{
    m_scroll->verticalScrollBar()->setValue(0);
    if (!m_items.isEmpty())
        focusRow(m_items.first().purchaseOrderItemUid);
}

namespace {

QCoro::Task<> confirmDelete(QPointer<PurchaseOrderItemsTableWidget> table,
    QPointer<PurchaseOrderOpenCubit> cubit, PurchaseOrderItem item)
{
    auto ask = GlobalConfirmDialog::open(table, GlobalConfirmDialogType::delete_,
        { .bodyText = t().purchaseOrderItemDeleteConfirmDialogText() });
    const auto sure = co_await std::move(ask);
    if (sure.value_or(false) && cubit)
        co_await cubit->onDeleteItem(item.purchaseOrderItemUid);
}

QCoro::Task<> dateLine(QPointer<PurchaseOrderItemsTableWidget> table,
    QPointer<PurchaseOrderOpenCubit> cubit, PurchaseOrderItem item)
{
    if (!table || !cubit)
        co_return;
    std::optional<QDate> start = item.expectedDeliveryDate
        ? std::optional<QDate>(item.expectedDeliveryDate->toLocalTime().date())
        : cubit->state().lastSetExpectedDeliveryDate;
    auto open = ChangeExpectedDeliveryDateDialog::open(table, start);
    const auto chosen = co_await std::move(open);
    if (!chosen || !chosen->date || !cubit)
        co_return;
    // The line's own date and, when asked, every line's start together.
    auto own = cubit->onNewUpdateItemExpectedDeliveryDate(*chosen->date, item.purchaseOrderItemUid);
    if (chosen->allLines) {
        auto all = cubit->changeExpectedDeliveryDateOnAllPurchaseOrderLines(*chosen->date);
        co_await std::move(all);
    }
    co_await std::move(own);
}

} // namespace

void PurchaseOrderItemsTableWidget::askDelete(const PurchaseOrderItem &item)
{
    startFlow(this, confirmDelete(this, m_cubit, item));
}

void PurchaseOrderItemsTableWidget::openDateDialog(const PurchaseOrderItem &item)
{
    startFlow(this, dateLine(this, m_cubit, item));
}
