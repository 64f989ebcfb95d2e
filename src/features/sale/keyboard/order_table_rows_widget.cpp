/*
 * Shows the order lines as one tall column in which each line has a slot with a top and a height,
 * while row widgets exist mainly for the lines near the visible part. render() takes a sale state
 * and hands its lines to the model, whose signals shift the slots and reuse row widgets;
 * placeRows() then builds, measures, positions and drops rows. The focused row sets m_focusedLine,
 * on which the line shortcuts act and from which the hint line is made. A move by keys or by mouse
 * lives in m_move, is drawn as a bar between the rows and ends in storeMove().
 */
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
#include "ui/touch/wrap_layout.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>
#include <limits>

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
        // placeRows() sets the colour at each placing, so an unchanged one must not cost a
        // repaint.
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

// The uid is taken by value, so that it lives in the coroutine and not in the key binding's line,
// which may change while the dialog is open.
QCoro::Task<> openNeighbourOfLine(
    QPointer<QWidget> context, SaleNeighbour neighbour, QString orderItemUid)
{
    if (context)
        co_await openSaleNeighbourForLine(neighbour, context, std::move(orderItemUid));
}

// KeypadModifier is not among the flags tested, so arrow keys that carry it still count as plain
// keys.
bool anyModifierHeld(const QKeyEvent &event)
{
    return (event.modifiers()
               & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier))
        != Qt::NoModifier;
}

// The condition shared by the delivery, warehouse and purchase reservation keys and by their hints
// on a product line.
bool deliverableNotFreight(const SaleState &state, const OrderItem &item)
{
    return item.isDeliverable() && !state.orderItemIsFreight(item);
}

// The keys of the focused line: bound by lineShortcuts() and shown in the
// hint line from these same entries, so a hint never names another key.
namespace lineKeys {
using ShortcutsHelper::custom;
constexpr ShortcutConfig productSearch = custom(Qt::Key_N, true);
constexpr ShortcutConfig discount = custom(Qt::Key_R, true);
constexpr ShortcutConfig note = custom(Qt::Key_T, true);
constexpr ShortcutConfig delivery = custom(Qt::Key_L, true);
constexpr ShortcutConfig purchaseReservation = custom(Qt::Key_O, true);
constexpr ShortcutConfig warehouse = custom(Qt::Key_W, true);
constexpr ShortcutConfig productInfo = custom(Qt::Key_Return, false);
constexpr ShortcutConfig serialNumber = custom(Qt::Key_S, true);
constexpr ShortcutConfig remove = custom(Qt::Key_Delete, false);
constexpr ShortcutConfig reorder = custom(Qt::Key_M, true);
constexpr ShortcutConfig price = custom(Qt::Key_P, false);
constexpr ShortcutConfig addons = custom(Qt::Key_E, true);
} // namespace lineKeys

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
    , m_model(new OrderTableLinesModel(this))
{
    setObjectName(QStringLiteral("orderTableRows"));
    m_hint = new QWidget(this);
    m_hint->setObjectName(QStringLiteral("orderTableShortcutsHint"));
    // Hints 16 apart, going on to a next line 12 below where the table ends.
    auto *hintRun = new WrapLayout(m_hint, 16, 12);
    hintRun->setContentsMargins(8, 12, 8, 12);
    m_hint->hide();
    connectModel();
    m_shortcuts = lineShortcuts();
    addKeyHandler(this, [this, lineKeys = shortcutsHandler(m_shortcuts)](const QKeyEvent &event) {
        // A plain letter typed into a cell's editor is text, not a shortcut.
        const bool typing = qobject_cast<QLineEdit *>(QApplication::focusWidget())
            && !event.modifiers().testFlag(Qt::ControlModifier);
        // During a move neither digits nor line keys are looked at. Ctrl+M therefore reaches
        // onMoveKey(), which ends the move, instead of the reorder binding, which starts one.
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
    // Watching the whole application is what shows presses on the cells inside the rows and size
    // changes of the viewport. In return eventFilter() sees events of unrelated widgets and has to
    // let them through.
    qApp->installEventFilter(this);
    const QPointer<OrderTableRowsWidget> self(this);
    m_sale.listen(this, [self](const SaleState &previous, const SaleState &current) {
        // Acts on the step into the completed status and not on each state that still carries it;
        // otherwise later, unrelated changes would pull the focus back to the search.
        if (self && current.orderItemRemoveState.status != previous.orderItemRemoveState.status
            && current.orderItemRemoveState.isComplete())
            self->refocusProductSearch();
    });
}

// What the rows share besides their own line. render() compares it with m_rowsLook to tell whether
// rows that the model left alone need an update too.
OrderTableRowLook OrderTableRowsWidget::look() const
{
    OrderTableRowLook look;
    look.showMargins = m_showMargins;
    look.dragging = m_move.dragging;
    if (m_move.dragging && m_move.origin && *m_move.origin < m_lines.size())
        look.movedItemUid = m_lines.at(*m_move.origin).orderItem.orderItemUid;
    return look;
}

// Keeps m_slots in step with the model, one slot for each model row. A widget whose line is taken
// out is parked under the line's key and given back when a line with that key is put in, so a line
// that changes place can keep its widget together with the focus in it. What is still parked
// afterwards is discarded by render().
void OrderTableRowsWidget::connectModel()
{
    // Done before the removal, because keyOf() must still find the lines going out and the slots
    // still have the model's indices.
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
        [this](const QModelIndex &, int first, int last) {
            for (int i = first; i <= last; ++i) {
                if (OrderTableRowWidget *row = m_slots.at(i).row)
                    m_parked[m_model->keyOf(i)].append(row);
            }
            const int count = last - first + 1;
            m_slots.remove(first, count);
            // Removing 2 to 3 from the built indices 1, 2, 5 leaves 1, 3: the 2 goes out and the 5
            // moves down by two.
            m_built.removeIf([first, last](int i) { return i >= first && i <= last; });
            for (int &i : m_built) {
                if (i > last)
                    i -= count;
            }
            // The tops above the first changed line still hold. The minimum keeps an earlier index
            // that has not been counted yet.
            m_staleFrom = std::min(m_staleFrom, first);
        });
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
        [this](const QModelIndex &, int first, int last) {
            const int count = last - first + 1;
            m_slots.insert(first, count, Slot {});
            // The built indices move up before the loop below notes the reused rows; in the other
            // order an index just noted would be moved as well.
            for (int &i : m_built) {
                if (i >= first)
                    i += count;
            }
            m_staleFrom = std::min(m_staleFrom, first);
            for (int i = first; i <= last; ++i) {
                Slot &slot = m_slots[i];
                // A height to count with until the row is built and measured: the last one
                // measured for a line of the same shape, or else that of a plain table row.
                slot.height = m_shapeHeights.value(
                    shapeOf(m_model->line(i)), int(AppSizes::tableItemHeight()));
                const auto parked = m_parked.find(m_model->keyOf(i));
                if (parked != m_parked.end() && !parked->isEmpty()) {
                    slot.row = parked->takeFirst();
                    noteBuilt(i);
                    updateRow(i);
                }
            }
        });
    connect(m_model, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
            for (int i = topLeft.row(); i <= bottomRight.row(); ++i) {
                // A line without a widget needs nothing here, since buildRow() reads the current
                // line when its turn comes.
                if (m_slots.at(i).row)
                    updateRow(i);
            }
        });
}

void OrderTableRowsWidget::render(const SaleState &state)
{
    // The rows follow the lines and the rules the lines are asked; a state
    // whose lines are the very list shown (a status changed) and whose
    // marks and deliveries stayed changes no row.
    const std::shared_ptr<const SaleDerivedLines> derived = state.derivedOrderLines();
    QList<OrderLine> lines = derived ? derived->lines : QList<OrderLine> {};
    // QList shares its data, so an equal size and an equal data pointer mean the very same list
    // without comparing line by line. m_lines holds its share of the old data, so the address
    // cannot have been reused for another list.
    const bool sameRows = lines.size() == m_lines.size() && lines.constData() == m_lines.constData()
        && state.selectedOrderItemUids == m_state.selectedOrderItemUids
        && state.deliveries.data == m_state.deliveries.data
        && state.displayGrossProfit == m_showMargins;
    // State and lines are stored before setLines(), because the signals it sends run updateRow(),
    // which reads both members.
    m_state = state;
    m_lines = std::move(lines);
    if (sameRows && m_model->rowCount() == m_lines.size())
        return;
    const bool marginsChanged = m_showMargins != state.displayGrossProfit;
    m_showMargins = state.displayGrossProfit;
    // A move counts in the lines it started on: a change of them ends it.
    if (m_move.dragging && m_move.origin && *m_move.origin >= m_lines.size())
        m_move = {};
    // The remembered heights were measured with the other setting of the margins.
    if (marginsChanged)
        m_shapeHeights.clear();
    m_model->setLines(state, m_lines, derived.get());
    // Every row follows a changed look (margins shown, a move ended); the
    // model's own changes updated the rest.
    if (look() != m_rowsLook) {
        for (int i = 0; i < m_slots.size(); ++i) {
            if (m_slots.at(i).row)
                updateRow(i);
        }
    }
    m_rowsLook = look();
    QList<OrderTableRowWidget *> unused;
    for (const auto &rest : std::as_const(m_parked))
        unused << rest;
    m_parked.clear();
    // Asked before the rows are hidden, since hiding a widget takes the focus away from it and the
    // answer would be lost.
    const bool focusLeaves = std::any_of(unused.begin(), unused.end(),
        [](OrderTableRowWidget *row) { return row->hasFocusWithin(); });
    for (auto *row : std::as_const(unused)) {
        row->hide();
        row->deleteLater();
    }
    placeRows();
    // When the focused line has gone, the last line takes the focus. This comes after placeRows(),
    // so that the row has its place when the scroll area is asked to show it.
    if (focusLeaves && !m_slots.isEmpty())
        focusRow(lineCount() - 1);
    // Needed even if the focus stayed where it was: the focused line itself may have new contents,
    // and m_focusedLine is a copy.
    onFocusChanged();
}

// Has one entry per line, in order; the entry is null for a line that has no widget at the moment.
QList<OrderTableRowWidget *> OrderTableRowsWidget::rows() const
{
    QList<OrderTableRowWidget *> out;
    out.reserve(m_slots.size());
    for (const auto &slot : m_slots)
        out << slot.row.data();
    return out;
}

// Gives the widget of a line, building it if needed, or null for an index outside the lines. The
// pointer is good only for immediate use: a later placeRows() may drop a row that is out of sight
// and not held.
OrderTableRowWidget *OrderTableRowsWidget::row(int index)
{
    if (index < 0 || index >= m_slots.size())
        return nullptr;
    if (!m_slots.at(index).row) {
        buildRow(index);
        // Kept for its caller although out of sight, until it is placed
        // again without the focus.
        m_pinned = index;
        placeRows();
        m_pinned = -1;
    }
    return m_slots.at(index).row;
}

void OrderTableRowsWidget::focusRow(int index)
{
    OrderTableRowWidget *target = row(index);
    if (!target)
        return;
    // The focus comes before the scrolling. Scrolling moves this widget and so runs placeRows(),
    // which by then keeps the row because it has the focus; the pin set in row() is already gone.
    target->setFocus(Qt::OtherFocusReason);
    if (QScrollArea *area = scrollArea())
        area->ensureWidgetVisible(target, 0, 0);
}

// Makes the widget but gives it no place and does not show it; placeRows() does both. The slot
// must be empty, or its former widget would be left behind.
OrderTableRowWidget *OrderTableRowsWidget::buildRow(int index)
{
    auto *row = new OrderTableRowWidget(m_sale, m_state, m_lines.at(index), look(), this);
    addKeyHandler(row, [this, row](const QKeyEvent &event) { return onRowKey(row, event); });
    Slot &slot = m_slots[index];
    slot.row = row;
    slot.measured = false;
    noteBuilt(index);
    return row;
}

// Keeps m_built ascending and free of duplicates. placeRows() merges it with the range in sight
// and relies on both.
void OrderTableRowsWidget::noteBuilt(int index)
{
    const auto at = std::lower_bound(m_built.begin(), m_built.end(), index);
    if (at == m_built.end() || *at != index)
        m_built.insert(at, index);
}

// The slot must have a row. Only when the row rebuilt its cells can its height have changed, so
// otherwise the measured height stays.
void OrderTableRowsWidget::updateRow(int index)
{
    Slot &slot = m_slots[index];
    if (slot.row->update(m_state, m_lines.at(index), look()))
        slot.measured = false;
}

// Gives -1 for a row that no longer has a slot, such as one dropped but still waiting for its
// deletion.
int OrderTableRowsWidget::indexOfRow(const OrderTableRowWidget *row) const
{
    for (const int i : m_built) {
        if (m_slots.at(i).row == row)
            return i;
    }
    return -1;
}

int OrderTableRowsWidget::measuredHeight(OrderTableRowWidget *row) const
{
    // As the column's layout measured its rows: fixed to what the content
    // asks, at least a table row.
    const int asked
        = row->hasHeightForWidth() ? row->heightForWidth(width()) : row->sizeHint().height();
    // A row that asks for 38 but has a minimum height of 44 is counted as 44.
    return std::max(asked, row->minimumHeight());
}

// The key into m_shapeHeights. A line whose type has the number 0, with a serial number and no
// reference, gives "0s-".
QString OrderTableRowsWidget::shapeOf(const OrderLine &line) const
{
    // What changes a row's height besides wrapped texts: its kind and the
    // small lines under the name.
    const OrderItem &item = line.orderItem;
    return QString::number(int(line.lineType)) + (item.serialnumber.isEmpty() ? u'-' : u's')
        + (item.reference().isEmpty() ? u'-' : u'r');
}

// A scroll area keeps its widget inside a viewport, so the area is the parent's parent. Null when
// this widget stands anywhere else.
QScrollArea *OrderTableRowsWidget::scrollArea() const
{
    QWidget *port = parentWidget();
    auto *area = port ? qobject_cast<QScrollArea *>(port->parentWidget()) : nullptr;
    return area && area->viewport() == port ? area : nullptr;
}

// The part of this widget that can be seen, in its own coordinates. With 300 scrolled away y() is
// -300, so in a viewport 600 high the band runs from 300 to 899.
QRect OrderTableRowsWidget::band() const
{
    // Without a scroll area the band covers the whole column, so each line gets a widget. Half of
    // the largest int leaves room to add the rows built ahead without overflow.
    if (!scrollArea())
        return QRect(0, 0, std::max(width(), 1), std::numeric_limits<int>::max() / 2);
    // The scroll area moves this widget up by what is scrolled.
    return QRect(0, -y(), std::max(width(), 1), parentWidget()->height());
}

// Brings slots, widgets, bar, hint line and the least size into agreement. Each pass counts the
// tops from m_staleFrom on, finds the lines in sight, builds or drops widgets and measures the new
// ones; a height that differs from the counted one calls for another pass.
void OrderTableRowsWidget::placeRows()
{
    // Building, showing and resizing widgets send events that can lead back here. The inner call
    // returns at once, because the slots are only half counted then.
    if (m_placing)
        return;
    m_placing = true;
    // Texts wrap differently at another width, so the measured and the remembered heights are both
    // void. The slots keep their old heights to count with until they are measured again.
    if (width() != m_measuredWidth) {
        m_measuredWidth = width();
        m_shapeHeights.clear();
        for (auto &slot : m_slots)
            slot.measured = false;
        m_staleFrom = 0;
    }
    const QRect sight = band();
    // A row beyond either edge is built ahead, so that a step of the
    // arrows or the wheel finds it made.
    const int ahead = int(AppSizes::tableItemHeight());
    const int count = int(m_slots.size());
    // The move's bar stands among the rows and pushes down those after it:
    // while it shows, or showed until now, every row's top is counted anew.
    if (m_move.dragging || (m_bar && !m_bar->isHidden()))
        m_staleFrom = 0;
    bool barShown = false;
    int y = 0;
    // A row measured taller or lower than counted moves those below it,
    // which may bring others into sight: a few passes settle it.
    for (int pass = 0; pass < 4; ++pass) {
        bool moved = false;
        barShown = false;
        const auto placeBar = [this, &y, &barShown](QColor color) {
            if (!m_bar) {
                m_bar = new MoveBar(color);
                m_bar->setParent(this);
            }
            static_cast<MoveBar *>(m_bar)->setColor(color);
            m_bar->setGeometry(0, y, width(), m_bar->height());
            m_bar->show();
            m_bar->raise();
            y += m_bar->height();
            barShown = true;
        };
        // The tops above the first line put in, taken out or measured anew
        // still hold: a scan at the end of a long order counts one top.
        const int start = std::clamp(m_staleFrom, 0, count);
        // With m_staleFrom at 3 and slot 2 at top 88 with height 44, the count goes on at 132. The
        // bar leaves no trace in a slot's height, which is why a move has to count from 0.
        y = start > 0 ? m_slots.at(start - 1).top + m_slots.at(start - 1).height : 0;
        for (int i = start; i < count; ++i) {
            if (m_move.dragging && m_move.target == i)
                placeBar(m_lines.at(i).isReordable() ? kMayMove : kMayNotMove);
            Slot &slot = m_slots[i];
            slot.top = y;
            y += slot.height;
        }
        // A target equal to the number of lines means the place after the last one, which has no
        // line to refuse it.
        if (m_move.dragging && m_move.target == count)
            placeBar(kMayMove);
        // The tops are now counted to the end; a row measured below with another height lowers
        // this again.
        m_staleFrom = count;
        // Only the rows in sight and those built before are visited; the
        // tops rise with the index, so the ones in sight are found by halves.
        const int low = sight.top() - ahead;
        const int high = sight.bottom() + ahead;
        // If a table row is 44 high and the band runs from 300 to 899, low is 256 and high is 943.
        // Rows that end at 256 or above are passed over, and the range stops at the first row that
        // begins at 943 or below.
        const auto firstInSight = std::partition_point(m_slots.cbegin(), m_slots.cend(),
            [low](const Slot &slot) { return slot.top + slot.height <= low; });
        const auto endOfSight = std::partition_point(
            firstInSight, m_slots.cend(), [high](const Slot &slot) { return slot.top < high; });
        QList<int> visit;
        visit.reserve(m_built.size() + (endOfSight - firstInSight));
        {
            int next = int(firstInSight - m_slots.cbegin());
            const int stop = int(endOfSight - m_slots.cbegin());
            auto built = m_built.cbegin();
            // Merges the range in sight with the built rows, ascending and each index once. A
            // range of 3 to 5 with 1, 4 and 9 built gives 1, 3, 4, 5, 9. The order matters,
            // because the shift below adds up from top to bottom.
            while (next < stop || built != m_built.cend()) {
                int i;
                if (built == m_built.cend() || (next < stop && next < *built))
                    i = next++;
                else {
                    i = *built++;
                    if (i == next)
                        ++next;
                }
                visit.append(i);
            }
        }
        QList<int> kept;
        kept.reserve(visit.size());
        int shift = 0; // what the rows measured so far in this pass moved those after
        // The loop runs over a list of its own, because buildRow() changes m_built on the way.
        for (const int i : std::as_const(visit)) {
            Slot &slot = m_slots[i];
            slot.top += shift;
            const bool inSight = slot.top < high && slot.top + slot.height > low;
            // A row out of sight stays while it has the focus, is under a mouse press or is
            // pinned; dropping it would lose the focus or the cell being pressed.
            const bool held = slot.row
                && (slot.row->hasFocusWithin() || (m_press && m_press->first == i)
                    || m_pinned == i);
            if (inSight && !slot.row)
                buildRow(i);
            else if (!inSight && !held && slot.row) {
                OrderTableRowWidget *gone = slot.row;
                // Only the widget goes. The slot keeps its top and height, so the rows below do
                // not move when a row leaves the sight.
                slot.row = nullptr;
                gone->hide();
                gone->deleteLater();
            }
            if (slot.row) {
                kept.append(i);
                if (!slot.measured) {
                    const int height = measuredHeight(slot.row);
                    slot.measured = true;
                    // Serves as the first height of lines put in later with this shape; slots
                    // already there are not changed by it.
                    m_shapeHeights.insert(shapeOf(m_lines.at(i)), height);
                    if (height != slot.height) {
                        // A row 2 counted as 44 and measured as 60 gives a shift of 16 and sets
                        // m_staleFrom to 3: the visited rows after it move down by 16 at once, and
                        // the next pass counts the others.
                        shift += height - slot.height;
                        slot.height = height;
                        m_staleFrom = std::min(m_staleFrom, i + 1);
                        moved = true;
                    }
                }
                const QRect box(0, slot.top, width(), slot.height);
                if (slot.row->geometry() != box)
                    slot.row->setGeometry(box);
                if (slot.row->isHidden())
                    slot.row->show();
            }
        }
        m_built = std::move(kept);
        y += shift;
        if (!moved)
            break;
    }
    if (m_bar && !barShown)
        m_bar->hide();
    // Measured after the rows: building one may have changed the hints.
    const int hintHeight = m_hint->isHidden() ? 0
        : m_hint->hasHeightForWidth()         ? m_hint->heightForWidth(width())
                                              : m_hint->sizeHint().height();
    if (!m_hint->isHidden())
        m_hint->setGeometry(0, y, width(), hintHeight);
    // The rows' own least width holds for the column.
    if (!m_built.isEmpty()) {
        // The least width is only ever raised here, so scrolling between rows with different needs
        // does not make the column jump narrower.
        const int least = m_slots.at(m_built.front()).row->minimumSizeHint().width();
        if (least > minimumWidth())
            setMinimumWidth(least);
    }
    // Counts the lines without a widget too, so the column is as tall as if a row stood on each
    // line.
    setMinimumHeight(y + hintHeight);
    m_placing = false;
}

bool OrderTableRowsWidget::event(QEvent *event)
{
    // A row whose content asks another size now (restyled for touch, a
    // text changed) posts this: the rows built are measured again.
    if (event->type() == QEvent::LayoutRequest) {
        m_shapeHeights.clear();
        for (const int i : std::as_const(m_built))
            m_slots[i].measured = false;
        placeRows();
    }
    return QWidget::event(event);
}

// Scrolling moves this widget within the viewport, so this is where rows coming into sight get
// built.
void OrderTableRowsWidget::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    placeRows();
}

void OrderTableRowsWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeRows();
}

void OrderTableRowsWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeRows();
}

// Follows the focus and the contents of the focused line. It compares lines and not widgets, so a
// step between two cells of one row ends at the comparison and leaves the hints alone. When the
// focus leaves the rows, m_focusedLine becomes empty.
void OrderTableRowsWidget::onFocusChanged()
{
    std::optional<OrderLine> focused;
    for (const int i : std::as_const(m_built)) {
        const Slot &slot = m_slots.at(i);
        // Until a pass of placeRows() ends, m_built may still name a slot whose widget was just
        // dropped.
        if (!slot.row)
            continue;
        slot.row->refreshFocus();
        if (!focused && slot.row->hasFocusWithin())
            focused = slot.row->line();
    }
    if (focused == m_focusedLine)
        return;
    // Stored before the two calls below, since rebuildHint() reads it and listeners to the signal
    // should find the new line.
    m_focusedLine = focused;
    rebuildHint();
    Q_EMIT focusedLineChanged();
}

KeyResult OrderTableRowsWidget::onRowKey(OrderTableRowWidget *row, const QKeyEvent &event)
{
    if (anyModifierHeld(event))
        return KeyResult::ignored;
    const int index = indexOfRow(row);
    // During a move the arrows are not taken here, so that onMoveKey() can shift the target with
    // them.
    if (!m_move.dragging && wasArrowUpPressedDown(event)) {
        // Up from the first line leads to the product search, and so does a row that has no slot
        // any more, whose index is -1.
        if (index <= 0)
            refocusProductSearch();
        else
            focusRow(index - 1);
        return KeyResult::handled;
    }
    if (!m_move.dragging && wasArrowDownPressedDown(event)) {
        if (index + 1 >= lineCount()) {
            // Down from the last line goes to the actions for selected lines if one is enabled and
            // the callback answers true; without a callback, or with a false answer, it goes to
            // the product search.
            const bool toActions = m_state.isAnySelectedOrderItemActionEnabled() && m_focusSelected
                && m_focusSelected();
            if (!toActions)
                refocusProductSearch();
        } else
            focusRow(index + 1);
        return KeyResult::handled;
    }
    // On a line that cannot be selected Space stays unhandled and is left to other handlers.
    if (wasSpacePressedDown(event) && row->line().isSelectable() && !m_move.dragging) {
        m_sale.onOrderItemSelected(row->line());
        return KeyResult::handled;
    }
    return KeyResult::ignored;
}

ShortcutBindings OrderTableRowsWidget::lineShortcuts()
{
    const QPointer<QWidget> self(this);
    // Each acts on the focused line and does nothing without one.
    auto onLine = [this](std::function<void(const OrderLine &, const SaleState &)> action) {
        // The bindings are made once, in the constructor, so the line and the state are read when
        // the key is pressed. The action receives references to the members: after a step that
        // moves the focus, its line may be another one.
        return [this, action] {
            if (m_focusedLine)
                action(*m_focusedLine, m_state);
        };
    };
    return ShortcutsHelper::createBindings({
        lineKeys::productSearch.bind(
            onLine([this](const OrderLine &, const SaleState &) { refocusProductSearch(); })),
        lineKeys::discount.bind(onLine([self](const OrderLine &line, const SaleState &) {
            startFlow(self,
                openNeighbourOfLine(self, SaleNeighbour::discount, line.orderItem.orderItemUid));
        })),
        lineKeys::note.bind(onLine([self, this](const OrderLine &line, const SaleState &) {
            startFlow(self, onOpenOrderItemNoteDialog(self, &m_sale, line.orderItem));
        })),
        lineKeys::delivery.bind(onLine([self, this](const OrderLine &line, const SaleState &state) {
            if (deliverableNotFreight(state, line.orderItem))
                startFlow(self, onOpenDeliveries(self, &m_sale, line.orderItem.orderItemUid));
        })),
        lineKeys::purchaseReservation.bind(onLine([self, this](const OrderLine &line,
                                                      const SaleState &state) {
            if (deliverableNotFreight(state, line.orderItem))
                startFlow(self, onReserveOrderItemFromPurchaseOrder(self, &m_sale, line.orderItem));
        })),
        lineKeys::warehouse.bind(
            onLine([self, this](const OrderLine &line, const SaleState &state) {
                if (!deliverableNotFreight(state, line.orderItem))
                    return;
                // A line whose delivery has a provider method set opens the deliveries. Without a
                // method, or when no delivery is found, the warehouse selection opens instead.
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
        lineKeys::productInfo.bind(onLine([self](const OrderLine &line, const SaleState &) {
            if (line.lineType != OrderLineType::note)
                startFlow(
                    self, openSaleProductCard(self, line.orderItem.productUid, line.orderItem));
        })),
        lineKeys::serialNumber.bind(
            onLine([self, this](const OrderLine &line, const SaleState &state) {
                if (state.orderLineCanHaveSerialNumber(line))
                    startFlow(
                        self, onOpenOrderItemEditSerialNumberDialog(self, &m_sale, line.orderItem));
            })),
        lineKeys::remove.bind(onLine([this](const OrderLine &line, const SaleState &state) {
            if (state.orderItemIsFreight(line.orderItem) || line.isPackageComponent())
                return;
            startFlow(&m_sale, m_sale.onOrderItemDeleted(line.orderItem));
        })),
        lineKeys::reorder.bind(
            onLine([this](const OrderLine &, const SaleState &) { startMove(); })),
        lineKeys::price.bind(onLine([self, this](const OrderLine &line, const SaleState &) {
            startFlow(self, OrderItemChangePriceDialog::changePrice(self, &m_sale, line.orderItem));
        })),
        lineKeys::addons.bind(onLine([self, this](const OrderLine &line, const SaleState &) {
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
    // Services, freight services, insurances and parts of a package cannot be picked up, so the
    // key does nothing on them.
    if (item.isService() || item.isFreightService() || item.isInsurance()
        || m_focusedLine->isPackageComponent())
        return;
    // m_focusedLine is a copy without an index, so its place is found by uid. Origin and target
    // start out equal, which means that confirming without an arrow key stores nothing.
    for (int i = 0; i < m_lines.size(); ++i) {
        if (m_lines.at(i).orderItem.orderItemUid == item.orderItemUid) {
            setMove({ .dragging = true, .target = i, .origin = i });
            return;
        }
    }
}

// Steers a move that is under way. The target is the index of the line the moved one would go in
// front of, from 0 to the number of lines, counted in the order before the move.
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
        // Drops the move without storing it.
        setMove({});
        return KeyResult::handled;
    }
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        // Confirming where the line may not go is swallowed: the move stays under way and another
        // place can be chosen.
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
        // With 5 lines the target stops at 5, the place after the last one; upwards it stops at 0.
        next.target = std::min(int(m_lines.size()), m_move.target.value_or(0) + 1);
        setMove(next);
        return KeyResult::handled;
    }
    return KeyResult::ignored;
}

// The line that would be pushed down decides; the end of the list accepts without asking.
bool OrderTableRowsWidget::dropAccepted(int target) const
{
    return target >= m_lines.size() || m_lines.at(target).isReordable();
}

void OrderTableRowsWidget::finishMove()
{
    // The move is copied and cleared before it is stored, so that whatever storing sets off no
    // longer finds a move whose indices belong to the old order.
    const OrderTableMove ended = m_move;
    setMove({});
    if (ended.origin && ended.target && *ended.origin != *ended.target)
        storeMove(*ended.origin, *ended.target);
}

// Checks both ends itself, because a mouse drag may be released where the bar is red. Moves by key
// had their target checked in onMoveKey(). A target equal to the number of lines is valid and
// means the end.
void OrderTableRowsWidget::reorder(int from, int to)
{
    if (from < 0 || from >= m_lines.size() || !m_lines.at(from).isReordable())
        return;
    if (to < m_lines.size() && !m_lines.at(to).isReordable())
        return;
    storeMove(from, to);
}

// The upper half of a row means in front of it, the lower half in front of the next. With rows 44
// high, a y of 50 gives 1, a y of 70 gives 2, and a y below the middle of the last row gives the
// number of lines.
int OrderTableRowsWidget::dropTargetAt(const QPoint &point) const
{
    for (int i = 0; i < m_slots.size(); ++i) {
        const Slot &slot = m_slots.at(i);
        if (point.y() < slot.top + slot.height / 2)
            return i;
    }
    return lineCount();
}

bool OrderTableRowsWidget::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A viewport that changes only its height need not resize this widget, yet other rows come
    // into sight.
    if (type == QEvent::Resize && watched == parentWidget() && scrollArea()) {
        placeRows();
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // Global, because the event's own position is relative to whichever widget received it, and
    // that may change between press and release.
    const QPoint global = mouse->globalPosition().toPoint();
    if (type == QEvent::MouseButtonPress) {
        // An ignored press travels on to the parents: those of a row it came
        // from keep the press that the row took.
        if (!widget || widget == this || widget->isAncestorOf(this))
            return false;
        m_press.reset();
        // Another button, a move already under way or a press outside the rows starts no drag; the
        // earlier press has been forgotten by then.
        if (mouse->button() != Qt::LeftButton || m_move.dragging || !isAncestorOf(widget))
            return false;
        for (int i = 0; i < m_slots.size(); ++i) {
            OrderTableRowWidget *row = m_slots.at(i).row;
            if (row && (row == widget || row->isAncestorOf(widget))
                && m_lines.at(i).isReordable()) {
                // The press is only noted and goes on to the cell, which can still treat it as a
                // tap.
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
            // Once begun, the drag lasts until the release, even if the pointer comes back to
            // where it started.
            m_pointerDrag = true;
        }
        const int target = dropTargetAt(mapFromGlobal(global));
        setMove({ .dragging = true, .target = target, .origin = m_press->first });
        // Taken from the cell under the pointer, so that it does not react to a drag.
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

// Puts a changed move on the screen: rows, bar and hints follow together. An equal move returns at
// once, so a mouse moving within the same target costs no new layout.
void OrderTableRowsWidget::setMove(OrderTableMove move)
{
    if (move == m_move)
        return;
    m_move = std::move(move);
    for (int i = 0; i < m_slots.size(); ++i) {
        if (m_slots.at(i).row)
            updateRow(i);
    }
    // Noted here so that the next render() does not update the rows again for a look they already
    // have.
    m_rowsLook = look();
    // Called on its own, because rebuildHint() returns early when the hints stay the same, as they
    // do when only the target moves by a line, and the bar would then stay in its old place.
    placeRows();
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
    // If the focus is nowhere or still inside the table, the search did not take it; the digit
    // then goes on to the line keys.
    if (!search || isAncestorOf(search))
        return false;
    QKeyEvent digit(QEvent::KeyPress, event.key(), event.modifiers(), event.text());
    // Its own moment: the search tells a typed digit from a scan by it.
    digit.setTimestamp(event.timestamp());
    // Sent straight to the widget that has the focus now, as the event in hand was delivered to
    // the line. Answering true makes the key handler report it as handled, so the digit is not
    // used twice.
    QApplication::sendEvent(search, &digit);
    return true;
}

void OrderTableRowsWidget::refocusProductSearch()
{
    if (m_refocus)
        m_refocus();
}

// Fills the hint line with the keys for the focused line's type and state, or hides it without
// one. It places the rows again when the hints changed, because the hint line stands below the
// last row and counts towards the column's height.
void OrderTableRowsWidget::rebuildHint()
{
    auto *run = static_cast<WrapLayout *>(m_hint->layout());
    const auto clear = [this, run] {
        while (auto *item = run->takeAt(0)) {
            // takeAt() hands the item over to the caller, and deleting an item does not delete its
            // widget, so both are deleted.
            delete item->widget();
            delete item;
        }
        m_hintEntries.clear();
        m_hintShown.clear();
    };
    if (!m_focusedLine) {
        clear();
        m_hint->hide();
        // A hidden hint line counts as no height, so the column gives its space back.
        placeRows();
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
        entries.append({ lineKeys::delivery, text.delivery() });
        entries.append({ lineKeys::warehouse, text.warehouse() });
        entries.append({ lineKeys::purchaseReservation, text.purchaseReservationButtonLabel() });
    };
    switch (line.lineType) {
    case OrderLineType::product:
        // On a product line a move under way replaces the usual hints, because the key handler
        // does not ask the line keys then.
        if (m_move.dragging) {
            entries.append({ custom(Qt::Key_Up, false), text.reorderOrderLineHelperTextArrowUp() });
            entries.append(
                { custom(Qt::Key_Down, false), text.reorderOrderLineHelperTextArrowDown() });
            entries.append(
                { custom(Qt::Key_Return, false), text.reorderOrderLineHelperTextSpaceConfirm() });
            break;
        }
        entries.append({ ShortcutsHelper::defined().mark, text.mark() });
        entries.append({ lineKeys::reorder, text.toggleChangeOrderOfOrderLines() });
        entries.append({ lineKeys::price, text.price() });
        entries.append({ lineKeys::productInfo, productInfo });
        if (state.orderItemCanDelete(item))
            entries.append({ lineKeys::remove, text.delete_() });
        entries.append({ lineKeys::discount, text.discount() });
        if (deliverableNotFreight(state, item))
            deliveryHints();
        entries.append({ lineKeys::note, text.note() });
        if (item.isAddonAllowed())
            entries.append({ lineKeys::addons, text.addons() });
        if (state.orderLineCanHaveSerialNumber(line))
            entries.append({ lineKeys::serialNumber, text.serialnumber() });
        break;
    case OrderLineType::note:
        // A note's own row opens it on Enter.
        entries.append({ custom(Qt::Key_Return, false), text.editNote() });
        break;
    case OrderLineType::insurance:
        entries.append({ lineKeys::productInfo, text.productInfo() });
        entries.append({ lineKeys::discount, text.discount() });
        break;
    case OrderLineType::service:
    case OrderLineType::freightService:
        if (line.isSelectable())
            entries.append({ ShortcutsHelper::defined().mark, text.mark() });
        entries.append({ lineKeys::price, text.price() });
        entries.append({ lineKeys::productInfo, productInfo });
        if (state.orderItemCanDelete(item))
            entries.append({ lineKeys::remove, text.delete_() });
        entries.append({ lineKeys::discount, text.discount() });
        if (item.isDeliverable())
            deliveryHints();
        break;
    }
    // The arrows from line to line mostly land on lines of the same keys:
    // the hints shown stay.
    if (entries == m_hintShown && !m_hint->isHidden())
        return;
    clear();
    m_hintShown = entries;
    for (const auto &[config, description] : entries) {
        auto *hint = GlobalShortcutHintTextWidget::custom(config, description);
        run->addWidget(hint);
        m_hintEntries.append({ hint->label(), description });
    }
    // Shown before placing, since placeRows() gives a hidden hint line neither a height nor a
    // place.
    m_hint->show();
    placeRows();
}
