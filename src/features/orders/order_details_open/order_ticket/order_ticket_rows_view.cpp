#include "features/orders/order_details_open/order_ticket/order_ticket_rows_view.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Rows kept built, for the rows only their widgets draw: a screen of a
// tall window of them.
constexpr std::size_t kBuiltTicketRows = 24;

// A widget never shown gets no resize events: each layout, from the row
// down, lays out its widget as a resize would, so that its parts stand
// where they will be drawn and pressed.
void layOutUnshown(QWidget *row)
{
    if (QLayout *layout = row->layout())
        layout->setGeometry(row->rect());
    for (QWidget *part : row->findChildren<QWidget *>())
        if (QLayout *layout = part->layout())
            layout->setGeometry(part->rect());
}

class TicketRowDelegate final : public QAbstractItemDelegate {
public:
    explicit TicketRowDelegate(OrderTicketRowsView *view)
        : QAbstractItemDelegate(view)
        , m_view(view)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override
    {
        m_view->paintRow(painter, option.rect, index.row());
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const int width = m_view->viewport()->width();
        // Before it is shown the view has no width of its own yet: a row
        // measured at a made-up width would be built for nothing.
        if (!m_view->isVisible())
            return { width, 1 };
        return { width, m_view->rowHeight(index.row(), width) };
    }

private:
    OrderTicketRowsView *m_view;
};

} // namespace

OrderTicketRowsModel::OrderTicketRowsModel(
    int count, std::function<QString(int row)> text, QObject *parent)
    : QAbstractListModel(parent)
    , m_count(count)
    , m_text(std::move(text))
{
}

int OrderTicketRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant OrderTicketRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_count || !m_text)
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_text(index.row());
    return {};
}

OrderTicketRowsView::OrderTicketRowsView(OrderTicketRowSource source, QWidget *parent)
    : QListView(parent)
    , m_source(std::move(source))
    , m_model(new OrderTicketRowsModel(m_source.count, m_source.text, this))
{
    setModel(m_model);
    setItemDelegate(new TicketRowDelegate(this));
    setFrameShape(QFrame::NoFrame);
    // The ticket scrolls as a whole in its page; the view is as tall as its rows.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAutoScroll(false);
    setMouseTracking(true);
    setFocusPolicy(m_source.count > 0 ? Qt::StrongFocus : Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The ticket's paper shows between and behind the rows, as it did
    // behind widget rows.
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
}

OrderTicketRowsView::~OrderTicketRowsView()
{
    m_built.clear();
}

QWidget *OrderTicketRowsView::builtRow(int row, int width, bool forMeasure) const
{
    auto it = std::find_if(
        m_built.begin(), m_built.end(), [row](const Built &b) { return b.row == row; });
    if (it != m_built.end()) {
        if (!forMeasure)
            it->measuring = false;
        if (it != m_built.begin())
            m_built.splice(m_built.begin(), m_built, it);
    } else {
        auto *self = const_cast<OrderTicketRowsView *>(this);
        std::unique_ptr<QWidget> widget(m_source.build(row));
        widget->setParent(self->viewport());
        // Not the list's own base colour, which its children would inherit.
        widget->setBackgroundRole(QPalette::Window);
        widget->hide();
        m_built.push_front({ row, std::move(widget), forMeasure });
        // The oldest go, but never the row shown in place.
        while (m_built.size() > kBuiltTicketRows) {
            auto last = std::prev(m_built.end());
            if (last->row == m_shown)
                m_built.splice(m_built.begin(), m_built, last);
            else
                m_built.erase(last);
        }
    }
    QWidget *widget = m_built.front().widget.get();
    const int height = widget->heightForWidth(width);
    if (widget->size() != QSize(width, height)) {
        widget->resize(width, height);
        layOutUnshown(widget);
    }
    return widget;
}

QWidget *OrderTicketRowsView::rowWidget(int row) const
{
    if (row < 0 || row >= m_source.count)
        return nullptr;
    return builtRow(row, std::max(viewport()->width(), 1));
}

const OrderTicketRowsView::Shape &OrderTicketRowsView::shapeOf(
    int row, int width, bool withSlots) const
{
    // A window being resized asks at many widths: keep the last few.
    if (!m_measured.contains(width) && m_measured.size() >= 8)
        m_measured.clear();
    Measured &measured = m_measured[width];
    if (measured.rowShapes.isEmpty())
        measured.rowShapes.fill(-1, m_source.count);
    int &index = measured.rowShapes[row];
    if (index < 0) {
        const QString key = m_source.shape ? m_source.shape(row, width) : QString::number(row);
        auto kept = measured.byKey.constFind(key);
        if (kept == measured.byKey.constEnd()) {
            Shape shape;
            shape.key = key;
            if (const auto known = m_heightsByKey.constFind(key);
                m_source.shapeHoldsAtAnyWidth && known != m_heightsByKey.constEnd())
                shape.height = *known;
            else
                measureShape(row, width, shape);
            measured.shapes << shape;
            kept = measured.byKey.insert(key, int(measured.shapes.size() - 1));
        }
        index = *kept;
    }
    Shape &shape = measured.shapes[index];
    if (withSlots && !shape.measured)
        measureShape(row, width, shape);
    return shape;
}

void OrderTicketRowsView::measureShape(int row, int width, Shape &shape) const
{
    // One row of the shape is measured in a widget kept among the built
    // rows until the rows are painted: the page lays the ticket out at a
    // width or more before the view has its own, and the same row measured
    // again at the width it is painted at is laid out again, not built and
    // polished anew. The rows of the shape are drawn from their data, so
    // the widget goes after the paint. The row shown in place keeps its
    // geometry: it is measured in a widget of its own.
    std::unique_ptr<QWidget> own;
    QWidget *widget = nullptr;
    if (row != m_shown) {
        widget = builtRow(row, width, true);
    } else {
        own.reset(m_source.build(row));
        own->setParent(const_cast<OrderTicketRowsView *>(this)->viewport());
        own->setBackgroundRole(QPalette::Window);
        own->hide();
        widget = own.get();
    }
    shape.height = std::max(1, widget->heightForWidth(width));
    shape.measured = true;
    if (m_source.shapeHoldsAtAnyWidth)
        m_heightsByKey.insert(shape.key, shape.height);
    if (m_source.slots) {
        if (widget->size() != QSize(width, shape.height)) {
            widget->resize(width, shape.height);
            layOutUnshown(widget);
        }
        shape.slots = m_source.slots(widget);
    }
}

int OrderTicketRowsView::rowHeight(int row, int width) const
{
    if (row < 0 || row >= m_source.count)
        return 0;
    return shapeOf(row, width).height;
}

int OrderTicketRowsView::heightForWidth(int width) const
{
    if (m_source.count == 0)
        return 0;
    // Asked for again and again as the page lays out: the sum is kept.
    if (const auto known = m_measured.constFind(width);
        known != m_measured.constEnd() && known->total >= 0)
        return known->total;
    int total = 0;
    for (int row = 0; row < m_source.count; ++row)
        total += rowHeight(row, width);
    m_measured[width].total = total;
    return total;
}

QSize OrderTicketRowsView::sizeHint() const
{
    const int width = std::max(viewport()->width(), 1);
    return { width, heightForWidth(width) };
}

QSize OrderTicketRowsView::minimumSizeHint() const
{
    return { 0, 0 };
}

bool OrderTicketRowsView::paintRow(QPainter *painter, const QRect &rect, int row) const
{
    if (m_source.paint && row >= 0 && row < m_source.count) {
        const Shape &shape = shapeOf(row, rect.width(), true);
        painter->save();
        const bool drawn = m_source.paint(*painter, rect, row, shape.slots);
        painter->restore();
        if (drawn)
            return true;
    }
    QWidget *widget = builtRow(row, rect.width());
    painter->save();
    // A row that fills its own background (the alternate lines) fills it
    // here; one that does not lets the ticket's paper show.
    if (widget->autoFillBackground())
        painter->fillRect(rect, widget->palette().color(QPalette::Window));
    // The painter of the viewport draws the row widget as if it were shown there.
    widget->render(
        painter, painter->deviceTransform().map(rect.topLeft()), QRegion(), QWidget::DrawChildren);
    painter->restore();
    return false;
}

void OrderTicketRowsView::forgetRows()
{
    // The keys stay with the ticket: what had them in a row that goes
    // hands them to the view, which shows its current row in place again.
    QWidget *focused = QApplication::focusWidget();
    const bool keysInRow
        = focused && focused != this && focused != viewport() && isAncestorOf(focused);
    m_shown = -1;
    m_pressed = nullptr;
    m_built.clear();
    m_measured.clear();
    m_heightsByKey.clear();
    scheduleDelayedItemsLayout();
    updateGeometry();
    viewport()->update();
    if (keysInRow)
        setFocus(Qt::OtherFocusReason);
    if (hasFocus() && currentIndex().isValid())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (hasFocus() && currentIndex().isValid() && m_shown < 0)
                    showRow(currentIndex().row());
            },
            Qt::QueuedConnection);
}

void OrderTicketRowsView::place(int row)
{
    if (row < 0 || row >= m_source.count)
        return;
    const QRect rect = visualRect(m_model->index(row, 0));
    QWidget *widget = builtRow(row, rect.width() > 0 ? rect.width() : viewport()->width());
    if (rect.isValid())
        widget->setGeometry(rect);
    widget->show();
}

QWidget *OrderTicketRowsView::showRow(int row)
{
    if (row < 0 || row >= m_source.count)
        return nullptr;
    if (m_shown != row) {
        for (const Built &b : m_built) {
            if (b.row == m_shown)
                b.widget->hide();
        }
        m_shown = row;
    }
    executeDelayedItemsLayout();
    place(row);
    return m_built.front().widget.get();
}

void OrderTicketRowsView::showEvent(QShowEvent *event)
{
    QListView::showEvent(event);
    scheduleDelayedItemsLayout();
    updateGeometry();
}

void OrderTicketRowsView::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    // What was built only to measure a shape is not kept past the paint
    // that needed the measures: the rows were drawn from their data.
    m_built.remove_if([this](const Built &b) { return b.measuring && b.row != m_shown; });
}

void OrderTicketRowsView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    updateGeometry();
    if (m_shown >= 0)
        QMetaObject::invokeMethod(
            this, [this] { place(m_shown); }, Qt::QueuedConnection);
}

bool OrderTicketRowsView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        const auto *move = static_cast<QMouseEvent *>(event);
        const QModelIndex index = indexAt(move->position().toPoint());
        if (index.isValid() && index.row() != m_shown)
            showRow(index.row());
    }
    return QListView::viewportEvent(event);
}

void OrderTicketRowsView::mousePressEvent(QMouseEvent *event)
{
    // A press that reached the view fell on a row not yet shown in place:
    // show it and hand the press to the widget under the pointer there.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && index.row() != m_shown) {
        QWidget *widget = showRow(index.row());
        const QPoint at = widget->mapFrom(viewport(), event->position().toPoint());
        QWidget *target = widget->childAt(at);
        if (!target)
            target = widget;
        QMouseEvent forwarded(event->type(), target->mapFrom(widget, at), event->globalPosition(),
            event->button(), event->buttons(), event->modifiers());
        m_pressed = target;
        QCoreApplication::sendEvent(target, &forwarded);
    }
    QListView::mousePressEvent(event);
}

void OrderTicketRowsView::mouseReleaseEvent(QMouseEvent *event)
{
    if (QWidget *target = m_pressed.data()) {
        m_pressed = nullptr;
        QMouseEvent forwarded(event->type(),
            target->mapFrom(viewport(), event->position().toPoint()), event->globalPosition(),
            event->button(), event->buttons(), event->modifiers());
        QCoreApplication::sendEvent(target, &forwarded);
    }
    QListView::mouseReleaseEvent(event);
}

void OrderTicketRowsView::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    if (!currentIndex().isValid() && m_source.count > 0)
        setCurrentIndex(m_model->index(m_shown >= 0 ? m_shown : 0, 0));
}

void OrderTicketRowsView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QListView::currentChanged(current, previous);
    if (!current.isValid())
        return;
    QWidget *widget = showRow(current.row());
    // The page scrolls to the row the keys moved to.
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
            scroll->ensureWidgetVisible(widget, 0, 0);
            break;
        }
    }
}
