#include "features/sale/keyboard/order_table_rows_widget.h"

#include "data/support/flows/start_flow.h"
#include "features/sale/add_product/sale_serialnumbers.h"
#include "features/sale/addon_actions.h"
#include "features/sale/dialogs/order_item_change_price_dialog.h"
#include "features/sale/order_line_actions.h"
#include "features/sale/order_line_moves.h"
#include "features/sale/purchase_order_reservation.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "features/sale/sale_neighbour_line.h"
#include "l10n/localizations.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The 2-high bar above the line the moved one would go in front of: green
// where it may go, red where it may not.
class MoveBar final : public QWidget {
public:
    explicit MoveBar(QColor color)
        : m_color(color)
    {
        setFixedHeight(2);
        setObjectName(QStringLiteral("orderTableMoveBar"));
    }
    QColor color() const { return m_color; }
    void setColor(QColor color)
    {
        if (color == m_color)
            return;
        m_color = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_color); }

private:
    QColor m_color;
};

const QColor kMayMove = QColor::fromRgba(0xFF089F3FU);
const QColor kMayNotMove = QColor::fromRgba(0xFFD5110FU);

QCoro::Task<> openNeighbourOfLine(
    QPointer<QWidget> context, SaleNeighbour neighbour, QString orderItemUid)
{
    if (context)
        co_await openSaleNeighbourForLine(neighbour, context, std::move(orderItemUid));
}

bool anyModifierHeld(const QKeyEvent &event)
{
    return (event.modifiers()
               & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier))
        != Qt::NoModifier;
}

// A row stays with its line while the line keeps its id and its kind.
QString rowKeyOf(const OrderLine &line)
{
    return line.uniqueId() + QLatin1Char('/') + QString::number(int(line.lineType));
}

bool deliverableNotFreight(const SaleState &state, const OrderItem &item)
{
    return item.isDeliverable() && !state.orderItemIsFreight(item);
}

} // namespace

OrderTableRowsWidget::~OrderTableRowsWidget()
{
    // QWidget's own destructor moves the focus out of the children still
    // to go: that change must not reach this widget, already half gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

OrderTableRowsWidget::OrderTableRowsWidget(SaleCubit &sale, QWidget *parent)
    : QWidget(parent)
    , m_sale(sale)
    , m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("orderTableRows"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_hint = new QWidget(this);
    m_hint->setObjectName(QStringLiteral("orderTableShortcutsHint"));
    auto *hintRun = new QHBoxLayout(m_hint);
    hintRun->setContentsMargins(8, 12, 8, 12);
    hintRun->setSpacing(16);
    m_hint->hide();
    m_column->addWidget(m_hint);
    m_column->addStretch();
    m_shortcuts = lineShortcuts();
    addKeyHandler(this, [this, lineKeys = shortcutsHandler(m_shortcuts)](const QKeyEvent &event) {
        // A plain letter typed into a cell's editor is text, not a shortcut.
        const bool typing = qobject_cast<QLineEdit *>(QApplication::focusWidget())
            && !event.modifiers().testFlag(Qt::ControlModifier);
        if (!m_move.dragging && !typing) {
            if (forwardScanDigit(event))
                return KeyResult::handled;
            const KeyResult result = lineKeys(event);
            if (result != KeyResult::ignored)
                return result;
        }
        return onMoveKey(event);
    });
    connect(qApp, &QApplication::focusChanged, this, [this] { onFocusChanged(); });
    qApp->installEventFilter(this);
    const QPointer<OrderTableRowsWidget> self(this);
    m_sale.listen(this, [self](const SaleState &previous, const SaleState &current) {
        if (self && current.orderItemRemoveState.status != previous.orderItemRemoveState.status
            && current.orderItemRemoveState.isComplete())
            self->refocusProductSearch();
    });
}

OrderTableRowLook OrderTableRowsWidget::look() const
{
    OrderTableRowLook look;
    look.showMargins = m_showMargins;
    look.dragging = m_move.dragging;
    if (m_move.dragging && m_move.origin && *m_move.origin < m_lines.size())
        look.movedItemUid = m_lines.at(*m_move.origin).orderItem.orderItemUid;
    return look;
}

void OrderTableRowsWidget::render(const SaleState &state)
{
    m_state = state;
    m_lines = state.getOrderLines();
    m_showMargins = state.displayGrossProfit;
    // A move counts in the lines it started on: a change of them ends it.
    if (m_move.dragging && m_move.origin && *m_move.origin >= m_lines.size())
        m_move = {};
    rebuildRows();
}

void OrderTableRowsWidget::rebuildRows()
{
    // The rows kept are found by their line's key in one pass: a scan on a
    // long order touches each row once, not once per line.
    QHash<QString, QList<OrderTableRowWidget *>> byKey;
    byKey.reserve(m_rows.size());
    for (auto *row : std::as_const(m_rows))
        byKey[rowKeyOf(row->line())].append(row);
    QList<OrderTableRowWidget *> kept;
    kept.reserve(m_lines.size());
    const OrderTableRowLook rowLook = look();
    for (const auto &line : std::as_const(m_lines)) {
        OrderTableRowWidget *row = nullptr;
        const auto found = byKey.find(rowKeyOf(line));
        if (found != byKey.end() && !found->isEmpty())
            row = found->takeFirst();
        if (row) {
            row->update(m_state, line, rowLook);
        } else {
            row = new OrderTableRowWidget(m_sale, m_state, line, rowLook, this);
            addKeyHandler(
                row, [this, row](const QKeyEvent &event) { return onRowKey(row, event); });
        }
        kept << row;
    }
    QList<OrderTableRowWidget *> unused;
    for (const auto &rest : std::as_const(byKey))
        unused << rest;
    const bool focusLeaves = std::any_of(unused.begin(), unused.end(),
        [](OrderTableRowWidget *row) { return row->hasFocusWithin(); });
    m_rows = kept;
    placeBars();
    for (auto *row : std::as_const(unused)) {
        row->hide();
        row->deleteLater();
    }
    if (focusLeaves && !m_rows.isEmpty())
        m_rows.last()->setFocus(Qt::OtherFocusReason);
    onFocusChanged();
}

void OrderTableRowsWidget::placeBars()
{
    // What the column should hold, top to bottom: the rows with the move's
    // bar in front of its target, then the hint line; a stretch below.
    QList<QWidget *> wanted;
    wanted.reserve(m_rows.size() + 2);
    QWidget *bar = nullptr;
    const auto barOf = [this, &bar](QColor color) {
        if (!m_bar) {
            m_bar = new MoveBar(color);
            m_bar->setParent(this);
        }
        static_cast<MoveBar *>(m_bar)->setColor(color);
        bar = m_bar;
        return m_bar;
    };
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_move.dragging && m_move.target == i)
            wanted << barOf(m_lines.at(i).isReordable() ? kMayMove : kMayNotMove);
        wanted << m_rows.at(i);
    }
    if (m_move.dragging && m_move.target == m_rows.size())
        wanted << barOf(kMayMove);
    wanted << m_hint;

    // Only the stretch between the first and the last difference is laid
    // out again: a line added at the end or changed in place leaves the
    // other rows where they are.
    QList<QWidget *> placed;
    placed.reserve(m_column->count());
    for (int i = 0; i < m_column->count(); ++i) {
        if (QWidget *widget = m_column->itemAt(i)->widget())
            placed << widget;
    }
    qsizetype head = 0;
    while (head < placed.size() && head < wanted.size() && placed.at(head) == wanted.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < placed.size() - head && tail < wanted.size() - head
        && placed.at(placed.size() - 1 - tail) == wanted.at(wanted.size() - 1 - tail))
        ++tail;
    if (head == placed.size() && head == wanted.size() && m_column->count() == placed.size() + 1)
        return;
    if (m_column->count() != placed.size() + 1) {
        // Not the shape this function leaves: lay the whole column out.
        head = tail = 0;
        while (m_column->count() > 0)
            delete m_column->takeAt(0);
        placed.clear();
    } else {
        for (qsizetype i = placed.size() - tail - 1; i >= head; --i)
            delete m_column->takeAt(int(i));
    }
    for (qsizetype i = head; i < wanted.size() - tail; ++i)
        m_column->insertWidget(int(i), wanted.at(i));
    if (m_column->count() == wanted.size())
        m_column->addStretch();
    for (qsizetype i = head; i < wanted.size() - tail; ++i) {
        if (wanted.at(i) != m_hint)
            wanted.at(i)->show();
    }
    if (m_bar && !bar)
        m_bar->hide();
}

void OrderTableRowsWidget::onFocusChanged()
{
    std::optional<OrderLine> focused;
    for (auto *row : std::as_const(m_rows)) {
        row->refreshFocus();
        if (!focused && row->hasFocusWithin())
            focused = row->line();
    }
    if (focused == m_focusedLine)
        return;
    m_focusedLine = focused;
    rebuildHint();
    Q_EMIT focusedLineChanged();
}

KeyResult OrderTableRowsWidget::onRowKey(OrderTableRowWidget *row, const QKeyEvent &event)
{
    if (anyModifierHeld(event))
        return KeyResult::ignored;
    const int index = int(m_rows.indexOf(row));
    if (!m_move.dragging && wasArrowUpPressedDown(event)) {
        if (index <= 0)
            refocusProductSearch();
        else
            m_rows.at(index - 1)->setFocus(Qt::OtherFocusReason);
        return KeyResult::handled;
    }
    if (!m_move.dragging && wasArrowDownPressedDown(event)) {
        if (index + 1 >= m_rows.size()) {
            const bool toActions = m_state.isAnySelectedOrderItemActionEnabled() && m_focusSelected
                && m_focusSelected();
            if (!toActions)
                refocusProductSearch();
        } else
            m_rows.at(index + 1)->setFocus(Qt::OtherFocusReason);
        return KeyResult::handled;
    }
    if (wasSpacePressedDown(event) && row->line().isSelectable() && !m_move.dragging) {
        m_sale.onOrderItemSelected(row->line());
        return KeyResult::handled;
    }
    return KeyResult::ignored;
}

ShortcutBindings OrderTableRowsWidget::lineShortcuts()
{
    using ShortcutsHelper::custom;
    const QPointer<QWidget> self(this);
    // Each acts on the focused line and does nothing without one.
    auto onLine = [this](std::function<void(const OrderLine &, const SaleState &)> action) {
        return [this, action] {
            if (m_focusedLine)
                action(*m_focusedLine, m_state);
        };
    };
    return ShortcutsHelper::createBindings({
        custom(Qt::Key_N, true).bind(onLine([this](const OrderLine &, const SaleState &) {
            refocusProductSearch();
        })),
        custom(Qt::Key_R, true).bind(onLine([self](const OrderLine &line, const SaleState &) {
            startFlow(self,
                openNeighbourOfLine(self, SaleNeighbour::discount, line.orderItem.orderItemUid));
        })),
        custom(Qt::Key_T, true).bind(onLine([self, this](const OrderLine &line, const SaleState &) {
            startFlow(self, onOpenOrderItemNoteDialog(self, &m_sale, line.orderItem));
        })),
        custom(Qt::Key_L, true)
            .bind(onLine([self, this](const OrderLine &line, const SaleState &state) {
                if (deliverableNotFreight(state, line.orderItem))
                    startFlow(self, onOpenDeliveries(self, &m_sale, line.orderItem.orderItemUid));
            })),
        custom(Qt::Key_O, true)
            .bind(onLine([self, this](const OrderLine &line, const SaleState &state) {
                if (deliverableNotFreight(state, line.orderItem))
                    startFlow(
                        self, onReserveOrderItemFromPurchaseOrder(self, &m_sale, line.orderItem));
            })),
        custom(Qt::Key_W, true)
            .bind(onLine([self, this](const OrderLine &line, const SaleState &state) {
                if (!deliverableNotFreight(state, line.orderItem))
                    return;
                const auto delivery = state.getDelivery(line.orderItem.deliveryUid);
                const bool hasMethod
                    = delivery && !delivery->delivery.shipping.deliveryProviderMethodUid.isEmpty();
                if (hasMethod)
                    startFlow(self, onOpenDeliveries(self, &m_sale, line.orderItem.orderItemUid));
                else
                    startFlow(self,
                        onOpenOrderItemSelectWarehouseDialog(
                            self, &m_sale, !line.orderItem.isReserved(), line.orderItem));
            })),
        // Enter on a line that is not a note: the product's card in sale
        // context, its add-ons going on as add-ons of this line.
        custom(Qt::Key_Return, false).bind(onLine([self](const OrderLine &line, const SaleState &) {
            if (line.lineType != OrderLineType::note)
                startFlow(
                    self, openSaleProductCard(self, line.orderItem.productUid, line.orderItem));
        })),
        custom(Qt::Key_S, true)
            .bind(onLine([self, this](const OrderLine &line, const SaleState &state) {
                if (state.orderLineCanHaveSerialNumber(line))
                    startFlow(
                        self, onOpenOrderItemEditSerialNumberDialog(self, &m_sale, line.orderItem));
            })),
        custom(Qt::Key_Delete, false)
            .bind(onLine([this](const OrderLine &line, const SaleState &state) {
                if (state.orderItemIsFreight(line.orderItem) || line.isPackageComponent())
                    return;
                startFlow(&m_sale, m_sale.onOrderItemDeleted(line.orderItem));
            })),
        custom(Qt::Key_M, true).bind(onLine([this](const OrderLine &, const SaleState &) {
            startMove();
        })),
        custom(Qt::Key_P, false)
            .bind(onLine([self, this](const OrderLine &line, const SaleState &) {
                startFlow(
                    self, OrderItemChangePriceDialog::changePrice(self, &m_sale, line.orderItem));
            })),
        custom(Qt::Key_E, true).bind(onLine([self, this](const OrderLine &line, const SaleState &) {
            const OrderItem &item = line.orderItem;
            if (item.isService() || item.isFreightService() || item.isInsurance())
                return;
            startFlow(self, onAddAddons(self, &m_sale, item));
        })),
    });
}

void OrderTableRowsWidget::startMove()
{
    if (!m_focusedLine || m_move.dragging)
        return;
    const OrderItem &item = m_focusedLine->orderItem;
    if (item.isService() || item.isFreightService() || item.isInsurance()
        || m_focusedLine->isPackageComponent())
        return;
    for (int i = 0; i < m_lines.size(); ++i) {
        if (m_lines.at(i).orderItem.orderItemUid == item.orderItemUid) {
            setMove({ .dragging = true, .target = i, .origin = i });
            return;
        }
    }
}

KeyResult OrderTableRowsWidget::onMoveKey(const QKeyEvent &event)
{
    if (!m_focusedLine)
        return KeyResult::ignored;
    // Only a move under way takes the keys: a line that cannot be moved
    // lets Esc and the other order keys go on to the sale.
    if (!m_move.dragging)
        return KeyResult::ignored;
    const bool activator = event.modifiers().testFlag(Qt::ControlModifier);
    const bool press = keyEventKind(event) == KeyEventKind::down;
    if (!press)
        return KeyResult::ignored;
    if (event.key() == Qt::Key_M && activator) {
        setMove({});
        return KeyResult::handled;
    }
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        if (m_move.target && !dropAccepted(*m_move.target))
            return KeyResult::handled;
        finishMove();
        return KeyResult::handled;
    }
    if (event.key() == Qt::Key_Up && !activator) {
        OrderTableMove next = m_move;
        next.target = std::max(0, m_move.target.value_or(0) - 1);
        setMove(next);
        return KeyResult::handled;
    }
    if (event.key() == Qt::Key_Down && !activator) {
        OrderTableMove next = m_move;
        next.target = std::min(int(m_lines.size()), m_move.target.value_or(0) + 1);
        setMove(next);
        return KeyResult::handled;
    }
    return KeyResult::ignored;
}

bool OrderTableRowsWidget::dropAccepted(int target) const
{
    return target >= m_lines.size() || m_lines.at(target).isReordable();
}

void OrderTableRowsWidget::finishMove()
{
    const OrderTableMove ended = m_move;
    setMove({});
    if (ended.origin && ended.target && *ended.origin != *ended.target)
        storeMove(*ended.origin, *ended.target);
}

void OrderTableRowsWidget::reorder(int from, int to)
{
    if (from < 0 || from >= m_lines.size() || !m_lines.at(from).isReordable())
        return;
    if (to < m_lines.size() && !m_lines.at(to).isReordable())
        return;
    storeMove(from, to);
}

int OrderTableRowsWidget::dropTargetAt(const QPoint &point) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        const QRect box = m_rows.at(i)->geometry();
        if (point.y() < box.center().y())
            return i;
    }
    return int(m_rows.size());
}

bool OrderTableRowsWidget::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint global = mouse->globalPosition().toPoint();
    if (type == QEvent::MouseButtonPress) {
        // An ignored press travels on to the parents: those of a row it came
        // from keep the press that the row took.
        if (!widget || widget == this || widget->isAncestorOf(this))
            return false;
        m_press.reset();
        if (mouse->button() != Qt::LeftButton || m_move.dragging || !isAncestorOf(widget))
            return false;
        for (int i = 0; i < m_rows.size(); ++i) {
            OrderTableRowWidget *row = m_rows.at(i);
            if ((row == widget || row->isAncestorOf(widget)) && m_lines.at(i).isReordable()) {
                m_press = std::pair { i, global };
                break;
            }
        }
        return false;
    }
    if (type == QEvent::MouseMove) {
        if (!m_press || !(mouse->buttons() & Qt::LeftButton))
            return false;
        if (!m_pointerDrag) {
            // A short slip of the hand is still a tap on the cell.
            if ((global - m_press->second).manhattanLength() < QApplication::startDragDistance())
                return false;
            m_pointerDrag = true;
        }
        const int target = dropTargetAt(mapFromGlobal(global));
        setMove({ .dragging = true, .target = target, .origin = m_press->first });
        return true;
    }
    // The release ends a pointer drag; it is not a tap on the cell under it.
    const bool wasDragging = m_pointerDrag;
    const auto press = m_press;
    m_press.reset();
    m_pointerDrag = false;
    if (!wasDragging || !press)
        return false;
    // The line goes where the bar showed it during the drag.
    const int target = m_move.target.value_or(press->first);
    setMove({});
    if (target != press->first)
        reorder(press->first, target);
    return true;
}

void OrderTableRowsWidget::storeMove(int origin, int target)
{
    storeOrderLineMove(m_sale, m_lines, origin, target);
}

void OrderTableRowsWidget::setMove(OrderTableMove move)
{
    if (move == m_move)
        return;
    m_move = std::move(move);
    const auto rowLook = look();
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows.at(i)->update(m_state, m_lines.at(i), rowLook);
    placeBars();
    rebuildHint();
}

bool OrderTableRowsWidget::forwardScanDigit(const QKeyEvent &event)
{
    // No line key is a digit: a digit on a line is the start of a scan or
    // a typed code, and it belongs to the product search, as do the rest
    // of it and its Enter.
    if (keyEventKind(event) != KeyEventKind::down || event.text().size() != 1
        || !event.text().front().isDigit()
        || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    refocusProductSearch();
    QWidget *search = QApplication::focusWidget();
    if (!search || isAncestorOf(search))
        return false;
    QKeyEvent digit(QEvent::KeyPress, event.key(), event.modifiers(), event.text());
    QApplication::sendEvent(search, &digit);
    return true;
}

void OrderTableRowsWidget::refocusProductSearch()
{
    if (m_refocus)
        m_refocus();
}

void OrderTableRowsWidget::rebuildHint()
{
    auto *run = static_cast<QHBoxLayout *>(m_hint->layout());
    while (auto *item = run->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_hintEntries.clear();
    if (!m_focusedLine) {
        m_hint->hide();
        return;
    }
    using ShortcutsHelper::custom;
    const auto &text = t();
    const OrderLine &line = *m_focusedLine;
    const OrderItem &item = line.orderItem;
    const SaleState &state = m_state;
    QList<std::pair<ShortcutConfig, QString>> entries;
    const QString productInfo = text.productInfo() + QStringLiteral(" / ") + text.accessories();
    auto deliveryHints = [&] {
        entries.append({ custom(Qt::Key_L, true), text.delivery() });
        entries.append({ custom(Qt::Key_W, true), text.warehouse() });
        entries.append({ custom(Qt::Key_O, true), text.purchaseReservationButtonLabel() });
    };
    switch (line.lineType) {
    case OrderLineType::product:
        if (m_move.dragging) {
            entries.append({ custom(Qt::Key_Up, false), text.reorderOrderLineHelperTextArrowUp() });
            entries.append(
                { custom(Qt::Key_Down, false), text.reorderOrderLineHelperTextArrowDown() });
            entries.append(
                { custom(Qt::Key_Return, false), text.reorderOrderLineHelperTextSpaceConfirm() });
            break;
        }
        entries.append({ ShortcutsHelper::defined().mark, text.mark() });
        entries.append({ custom(Qt::Key_M, true), text.toggleChangeOrderOfOrderLines() });
        entries.append({ custom(Qt::Key_P, false), text.price() });
        entries.append({ custom(Qt::Key_Return, false), productInfo });
        if (state.orderItemCanDelete(item))
            entries.append({ custom(Qt::Key_Delete, false), text.delete_() });
        entries.append({ custom(Qt::Key_R, true), text.discount() });
        if (deliverableNotFreight(state, item))
            deliveryHints();
        entries.append({ custom(Qt::Key_T, true), text.note() });
        if (item.isAddonAllowed())
            entries.append({ custom(Qt::Key_E, true), text.addons() });
        if (state.orderLineCanHaveSerialNumber(line))
            entries.append({ custom(Qt::Key_S, true), text.serialnumber() });
        break;
    case OrderLineType::note:
        entries.append({ custom(Qt::Key_Return, false), text.editNote() });
        break;
    case OrderLineType::insurance:
        entries.append({ custom(Qt::Key_Return, false), text.productInfo() });
        entries.append({ custom(Qt::Key_R, true), text.discount() });
        break;
    case OrderLineType::service:
    case OrderLineType::freightService:
        if (line.isSelectable())
            entries.append({ ShortcutsHelper::defined().mark, text.mark() });
        entries.append({ custom(Qt::Key_P, false), text.price() });
        entries.append({ custom(Qt::Key_Return, false), productInfo });
        if (state.orderItemCanDelete(item))
            entries.append({ custom(Qt::Key_Delete, false), text.delete_() });
        entries.append({ custom(Qt::Key_R, true), text.discount() });
        if (item.isDeliverable())
            deliveryHints();
        break;
    }
    for (const auto &[config, description] : entries) {
        auto *hint = GlobalShortcutHintTextWidget::custom(config, description);
        run->addWidget(hint);
        m_hintEntries.append({ hint->label(), description });
    }
    run->addStretch();
    m_hint->show();
}
