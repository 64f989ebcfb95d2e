#include "features/paging/infinite_pagination_list_view_body.h"

#include "features/paging/global_list_item.h"
#include "features/paging/paging_controller.h"
#include "features/paging/painted_list_rows.h"
#include "l10n/localizations.h"
#include "ui/display/plain_tool_tip.h"
#include "ui/display/scroll_areas.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/lists/stand_in_place.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_count_bubble_widget.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleHints>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The row widgets in memory at once: the current row and the few that were
// last asked for by a key, a press or a caller.
constexpr int kKeptRows = 8;
// Rows from the end at which the next page is asked for.
constexpr int kNearEnd = 5;
constexpr int kRowGap = 6;
// The pictures of the rows near the screen are made once the list has been
// still this long (not between the frames of a scroll), in slices of at most
// about this much time, so that a key or a frame waits no longer.
constexpr int kPrepareAfterMs = 60;
constexpr int kPrepareSliceMs = 8;

// A row widget's children keep their own focus policy here while the row
// is out of the focus chain.
constexpr const char *kOwnFocusPolicy = "pagedRowOwnFocusPolicy";

void setFieldsFocusable(QWidget *row, bool focusable)
{
    const QList<QWidget *> children = row->findChildren<QWidget *>();
    // Every policy is read before any is set: a widget's policy passes on
    // to its focus proxy (a field's editor), which would be read as its own.
    for (auto *child : children) {
        if (!child->property(kOwnFocusPolicy).isValid())
            child->setProperty(kOwnFocusPolicy, int(child->focusPolicy()));
    }
    for (auto *child : children) {
        child->setFocusPolicy(
            focusable ? Qt::FocusPolicy(child->property(kOwnFocusPolicy).toInt()) : Qt::NoFocus);
    }
}

// Rows made by one builder have one structure: the child indices from the
// row down to a field name the same field in every row.
QList<int> pathFrom(const QWidget *row, const QWidget *widget)
{
    QList<int> path;
    for (const QWidget *w = widget; w && w != row; w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        if (!parent)
            return {};
        path.prepend(int(parent->children().indexOf(const_cast<QWidget *>(w))));
    }
    return path;
}

QWidget *atPath(QWidget *row, const QList<int> &path)
{
    QObject *at = row;
    for (const int i : path) {
        const QObjectList &children = at->children();
        if (i < 0 || i >= children.size())
            return nullptr;
        at = children.at(i);
    }
    return qobject_cast<QWidget *>(at);
}
} // namespace

// Draws each row from a picture made of its data over a shared frame
// (PaintedListRows): no row widget lives for the rows drawn, only for the
// row that takes keys or presses.
class PagedRowsView::Delegate final : public QStyledItemDelegate {
public:
    explicit Delegate(PagedRowsView *view)
        : QStyledItemDelegate(view)
        , m_view(view)
        , m_painted(view, [view](int row) { return view->m_source.buildRow(row, false); })
    {
        m_painted.setOnChanged([view] { view->viewport()->update(); });
        // The rows scrolled into view are drawn from one row refilled.
        if (view->m_source.refillRow)
            m_painted.setRefill(view->m_source.refillRow);
        view->installEventFilter(this);
        connect(&ThemeController::instance(), &ThemeController::themeChanged, this, [this] {
            m_painted.forgetFrames();
            m_view->viewport()->update();
        });
    }
    PaintedListRows &painted() { return m_painted; }

    // The rows of a kind are of one height: it is measured once, not asked
    // of a row widget at every layout.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (m_view->followsWidth(index.row())) {
            const auto measured = m_view->m_measured.constFind(index.row());
            if (measured != m_view->m_measured.cend())
                return { option.rect.width(), *measured + kRowGap };
        }
        const int kind = m_view->rowKind(index.row());
        auto height = m_view->m_rowHeights.constFind(kind);
        if (height == m_view->m_rowHeights.cend()) {
            auto *row = m_view->rowWidget(index.row());
            if (!row)
                return { option.rect.width(), 72 + kRowGap };
            height = m_view->m_rowHeights.insert(kind,
                m_view->followsWidth(index.row()) ? m_view->heightAtWidth(row)
                                                  : row->sizeHint().height());
        }
        return { option.rect.width(), *height + kRowGap };
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override
    {
        const QRect target = option.rect.adjusted(0, 0, 0, -kRowGap);
        if (m_view->followsWidth(index.row()))
            m_view->measureShownRow(index.row(), target.height());
        const bool focused = m_view->hasFocus() && m_view->currentIndex() == index;
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap picture = m_painted.picture(index.row(), target.size(), focused, ratio);
        if (!picture.isNull())
            painter->drawPixmap(target.topLeft(), picture);
        // The next page is wanted as soon as a row near the end is drawn.
        if (index.row() >= m_view->model()->rowCount() - kNearEnd)
            QMetaObject::invokeMethod(
                m_view, [view = m_view] { view->checkNearEnd(); }, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A new style sheet (touch mode, another look) lays the frames out
        // anew. Not inside the change: the style sheet's repolish walks a
        // list of every widget it made first, the drawing hosts among them,
        // and a host deleted under that walk crashed the touch switch.
        if (watched == m_view
            && (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange
                || event->type() == QEvent::FontChange))
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_painted.forgetFrames();
                    m_view->viewport()->update();
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    PagedRowsView *m_view;
    mutable PaintedListRows m_painted;
};

PagedRowsView::PagedRowsView(PagedListBodySource source, QWidget *parent)
    : QListView(parent)
    , m_source(std::move(source))
{
    setModel(m_source.model);
    setItemDelegate(new Delegate(this));
    m_standIns = new QWidget(this);
    m_standIns->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_standIns->setGeometry(-30000, 0, 4000, 4000);
    setUniformItemSizes(!m_source.rowKind && !m_source.rowFollowsWidth);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFrameShape(QFrame::NoFrame);
    setSpacing(0);
    viewport()->setAutoFillBackground(false);
    setAccessibleName(t().search());
    connect(m_source.model, &QAbstractItemModel::modelAboutToBeReset, this,
        [this] { keepFocusedRowOverReset(); });
    connect(m_source.model, &QAbstractItemModel::modelReset, this, [this] {
        dropRowWidgets();
        restoreFocusedRow();
        // An empty list without an error asks for its first rows at once.
        QMetaObject::invokeMethod(
            this, [this] { checkNearEnd(); }, Qt::QueuedConnection);
    });
    connect(m_source.model, &PagingModelBase::statusChanged, this, [this] {
        if (!m_source.model->status().isLoading)
            restoreFocusedRow();
    });
    // Rows measured at or after a change stand for other rows now.
    connect(m_source.model, &QAbstractItemModel::rowsInserted, this,
        [this](const QModelIndex &, int first) { forgetMeasuredFrom(first); });
    connect(m_source.model, &QAbstractItemModel::rowsRemoved, this,
        [this](const QModelIndex &, int first) { forgetMeasuredFrom(first); });
    connect(m_source.model, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex &from) { forgetMeasuredFrom(from.row()); });
    connect(m_source.model, &QAbstractItemModel::rowsInserted, this, [this] {
        restoreFocusedRow();
        QMetaObject::invokeMethod(
            this, [this] { checkNearEnd(); }, Qt::QueuedConnection);
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { checkNearEnd(); });
    m_prepare = new QTimer(this);
    m_prepare->setSingleShot(true);
    connect(m_prepare, &QTimer::timeout, this, [this] { prepareNearRows(); });
    m_hold = new QTimer(this);
    m_hold->setSingleShot(true);
    connect(m_hold, &QTimer::timeout, this, [this] {
        auto *row = rowWidget(m_holdRow);
        m_heldLong = row && row->copyOnLongPress();
    });
    addKeyHandler(this, [this](const QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress)
            return KeyResult::ignored;
        const QModelIndex current = currentIndex();
        if (!current.isValid())
            return KeyResult::ignored;
        if (event.key() == Qt::Key_Up && event.modifiers() == Qt::NoModifier && current.row() == 0
            && m_onArrowUpFromFirstRow) {
            m_onArrowUpFromFirstRow();
            return KeyResult::handled;
        }
        if (m_live && m_live->isAncestorOf(QApplication::focusWidget())
            && event.modifiers() == Qt::NoModifier
            && (event.key() == Qt::Key_Up || event.key() == Qt::Key_Down)) {
            moveCurrentRow(event.key() == Qt::Key_Up ? -1 : 1);
            return KeyResult::handled;
        }
        // The arrows walk the rows one by one; a row's own handling would
        // pass the focus on to the next control (the filter button).
        if (event.modifiers() == Qt::NoModifier
            && (event.key() == Qt::Key_Up || event.key() == Qt::Key_Down)
            && moveCurrentRow(event.key() == Qt::Key_Up ? -1 : 1))
            return KeyResult::handled;
        // The activator held down alone is no row's key: the row is made
        // for the key it goes with.
        switch (event.key()) {
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Shift:
        case Qt::Key_Alt:
            return KeyResult::ignored;
        default:
            break;
        }
        auto *row = rowWidget(current.row());
        if (!row)
            return KeyResult::ignored;
        if (row->handleKey(event)) {
            static_cast<Delegate *>(itemDelegate())->painted().forget(current.row());
            viewport()->update();
            return KeyResult::handled;
        }
        if ((event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
            && event.modifiers() == Qt::NoModifier && !event.isAutoRepeat()) {
            // A row that hands its focus to its first action is worked as
            // that action would be with the focus on it; its own press is
            // for the pointer.
            if (GlobalButtonBody *primary = row->forwardedFocusTarget()) {
                primary->click();
            } else if (row->args().onTap) {
                row->args().onTap();
            }
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
}

PagedRowsView::~PagedRowsView()
{
    dropRowWidgets();
}

GlobalListItem *PagedRowsView::rowWidget(int row)
{
    if (row < 0 || row >= model()->rowCount())
        return nullptr;
    if (auto *kept = m_rows.value(row))
        return kept;
    auto *made = m_source.buildRow(row, false);
    if (!made)
        return nullptr;
    // Laid out as a shown widget, out of sight and out of the focus chain:
    // the keys and presses reach it through the list, which draws the row
    // from its own picture.
    made->setParent(m_standIns);
    // The fields' own policies first: the row's own policy passes on to its
    // focus proxy (a field of the row) and would be taken for the field's.
    setFieldsFocusable(made, false);
    made->setFocusPolicy(Qt::NoFocus);
    // Every row has the height measured on the first one of its kind, or
    // its own where it follows the width.
    const auto height = m_rowHeights.constFind(rowKind(row));
    const auto own = m_measured.constFind(row);
    made->resize(viewport()->width(),
        own != m_measured.cend()            ? *own
            : height != m_rowHeights.cend() ? *height
                                            : made->sizeHint().height());
    // What opens beside a part of it (its More menu) stands beside the
    // row's picture, and gives the focus back to the list.
    // The row it stands for now: a refilled live row moves on to others.
    StandInPlace::set(made, this, [this, made]() -> std::optional<QPoint> {
        const int at = m_rows.key(made, -1);
        if (made->parentWidget() != m_standIns || at < 0 || at >= model()->rowCount())
            return std::nullopt; // the live row stands in place itself
        const QRect place = visualRect(model()->index(at, 0));
        if (!place.isValid())
            return std::nullopt;
        return viewport()->mapTo(this, place.topLeft());
    });
    // A stand-in that asks for the focus as it shows (the first row of a
    // list) would take it from the list, and the list's keys with it.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    made->show();
    if (focused && QApplication::focusWidget() != focused
        && made->isAncestorOf(QApplication::focusWidget()))
        focused->setFocus(Qt::OtherFocusReason);
    m_rows.insert(row, made);
    m_rowOrder << row;
    while (m_rowOrder.size() > kKeptRows) {
        const int oldest = m_rowOrder.takeFirst();
        if (oldest == currentIndex().row() || oldest == m_liveRow) {
            m_rowOrder << oldest;
            continue;
        }
        delete m_rows.take(oldest);
    }
    return made;
}

void PagedRowsView::dropRowWidgets()
{
    const auto path = focusPathInLiveRow();
    if (path)
        setFocus(Qt::OtherFocusReason); // held here while the row is made again
    m_live = nullptr;
    m_liveRow = -1;
    qDeleteAll(m_rows);
    m_rows.clear();
    m_rowOrder.clear();
    static_cast<Delegate *>(itemDelegate())->painted().forgetAll();
    m_rowHeights.clear();
    // Rows made again may be of other heights (a mark shows a group's
    // heading); the rows shown are measured again as they are drawn.
    m_measured.clear();
    if (m_source.editableRows)
        QMetaObject::invokeMethod(
            this, [this, path] { placeLiveRow(path); }, Qt::QueuedConnection);
}

int PagedRowsView::heightAtWidth(GlobalListItem *row) const
{
    const int width = viewport()->width() > 0 ? viewport()->width() : row->sizeHint().width();
    return row->hasHeightForWidth() ? row->heightForWidth(width) : row->sizeHint().height();
}

void PagedRowsView::measureShownRow(int row, int laidOut)
{
    if (viewport()->width() <= 0 || m_measured.contains(row))
        return;
    GlobalListItem *widget = rowWidget(row);
    if (!widget)
        return;
    if (widget->width() != viewport()->width())
        widget->resize(viewport()->width(), widget->height());
    const int height = heightAtWidth(widget);
    m_measured.insert(row, height);
    if (widget->height() != height)
        widget->resize(widget->width(), height);
    if (height == laidOut || m_relayoutAsked)
        return;
    // Laid out once more after this paint: every row shown with a new
    // height moves the rows below it together.
    m_relayoutAsked = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_relayoutAsked = false;
            scheduleDelayedItemsLayout();
        },
        Qt::QueuedConnection);
}

void PagedRowsView::forgetMeasuredFrom(int first)
{
    for (auto at = m_measured.begin(); at != m_measured.end();) {
        if (at.key() >= first)
            at = m_measured.erase(at);
        else
            ++at;
    }
}

GlobalListItem *PagedRowsView::liveRow() const
{
    return m_live;
}

void PagedRowsView::keepFocusedRowOverReset()
{
    // The window's focus, not the application's: a dialog over the list
    // holds the keyboard while it saves and the list is asked again.
    QWidget *focus = window() ? window()->focusWidget() : nullptr;
    const bool focusedHere = focus && (focus == this || isAncestorOf(focus));
    if (focusedHere && currentIndex().isValid())
        m_rowToRefocus = currentIndex().row();
    else if (!focusedHere)
        m_rowToRefocus.reset();
}

void PagedRowsView::restoreFocusedRow()
{
    if (!m_rowToRefocus)
        return;
    const int rows = model()->rowCount();
    const bool loading = m_source.model->status().isLoading;
    if (rows <= *m_rowToRefocus && (loading || rows == 0))
        return; // its page is still to come
    const int row = std::min(*m_rowToRefocus, rows - 1);
    m_rowToRefocus.reset();
    QWidget *focus = window() ? window()->focusWidget() : nullptr;
    if (focus && focus != this && !isAncestorOf(focus))
        return; // the user went on meanwhile
    setCurrentIndex(model()->index(row, 0));
    setFocus(Qt::OtherFocusReason);
}

void PagedRowsView::takeFocusAtFirstRow()
{
    setFocus(Qt::OtherFocusReason);
    if (model()->rowCount() > 0) {
        setCurrentIndex(model()->index(0, 0));
        return;
    }
    m_rowToRefocus = 0;
}

bool PagedRowsView::moveCurrentRow(int delta)
{
    const int from = currentIndex().isValid() ? currentIndex().row() : 0;
    const int to = currentIndex().isValid() ? from + delta : 0;
    if (to < 0 || to >= model()->rowCount())
        return false;
    setCurrentIndex(model()->index(to, 0));
    return true;
}

std::optional<QList<int>> PagedRowsView::focusPathInLiveRow() const
{
    QWidget *focused = QApplication::focusWidget();
    if (!m_live || !focused || !m_live->isAncestorOf(focused))
        return std::nullopt;
    return pathFrom(m_live, focused);
}

void PagedRowsView::placeLiveRow(std::optional<QList<int>> focusPath)
{
    if (!m_source.editableRows)
        return;
    const QModelIndex current = currentIndex();
    if (current.isValid() && refillLiveRow(current.row(), focusPath))
        return;
    GlobalListItem *next = current.isValid() ? rowWidget(current.row()) : nullptr;
    const QPointer<GlobalListItem> former = m_live;
    const int formerRow = m_liveRow;
    m_live = next;
    m_liveRow = next ? current.row() : -1;
    m_liveLook = next && m_source.rowLook ? m_source.rowLook(m_liveRow) : QString();
    if (next && next->parentWidget() != viewport()) {
        next->setParent(viewport());
        setFieldsFocusable(next, true);
        next->show();
    }
    fitLiveRow();
    if (next && next->isVisible()) {
        QWidget *target = focusPath ? atPath(next, *focusPath) : nullptr;
        if (target && target->isVisible() && target->isEnabled())
            target->setFocus(Qt::OtherFocusReason);
        else if (hasFocus() || (former && former->isAncestorOf(QApplication::focusWidget())))
            next->setFocus(Qt::OtherFocusReason);
    }
    if (former && former != next) {
        if (former->isAncestorOf(QApplication::focusWidget()))
            setFocus(Qt::OtherFocusReason);
        setFieldsFocusable(former, false);
        former->setParent(m_standIns);
        former->show();
        // Its picture shows what was typed into it.
        static_cast<Delegate *>(itemDelegate())->painted().forget(formerRow);
    }
    viewport()->update();
}

bool PagedRowsView::refillLiveRow(int row, const std::optional<QList<int>> &focusPath)
{
    // A row kept with input of its own is shown as it is; only the live
    // row itself moves on, and only while no kept widget stands for the row.
    if (!m_source.refillRow || !m_live || m_liveRow < 0 || row == m_liveRow
        || m_rows.value(m_liveRow) != m_live || m_rows.contains(row))
        return false;
    const int formerRow = m_liveRow;
    GlobalListItem *live = m_live;
    // The field holding the focus lets it go first, as it would to the
    // next row's field: what it takes on leaving lands on its own row.
    const bool focused = live->isAncestorOf(QApplication::focusWidget());
    if (focused)
        setFocus(Qt::OtherFocusReason);
    const bool lookChanged = !m_source.rowLook || m_source.rowLook(formerRow) != m_liveLook;
    // Declined, the row is made as before; the focus held here goes on to it.
    if (!m_source.refillRow(live, row))
        return false;
    m_rows.remove(formerRow);
    m_rows.insert(row, live);
    m_rowOrder.removeOne(formerRow);
    m_rowOrder << row;
    m_liveRow = row;
    m_liveLook = m_source.rowLook ? m_source.rowLook(row) : QString();
    fitLiveRow();
    if (live->isVisible()) {
        QWidget *target = focusPath ? atPath(live, *focusPath) : nullptr;
        if (target && target->isVisible() && target->isEnabled())
            target->setFocus(Qt::OtherFocusReason);
        else if (focused || hasFocus())
            live->setFocus(Qt::OtherFocusReason);
    }
    // Its picture shows what was typed into it, if anything was.
    if (lookChanged)
        static_cast<Delegate *>(itemDelegate())->painted().forget(formerRow);
    viewport()->update();
    return true;
}

void PagedRowsView::fitLiveRow()
{
    if (!m_live || m_liveRow < 0 || m_liveRow >= model()->rowCount())
        return;
    const QRect place = visualRect(model()->index(m_liveRow, 0)).adjusted(0, 0, 0, -kRowGap);
    if (place.isValid())
        m_live->setGeometry(place);
    m_live->raise();
}

void PagedRowsView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    fitLiveRow();
}

void PagedRowsView::updateGeometries()
{
    QListView::updateGeometries();
    fitLiveRow();
}

void PagedRowsView::checkNearEnd()
{
    auto *paging = m_source.model;
    if (!paging->canFetchMore({}))
        return;
    const int count = paging->rowCount();
    int last = count - 1;
    const QModelIndex bottom = indexAt(QPoint(4, viewport()->height() - 2));
    if (bottom.isValid())
        last = bottom.row();
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    if (count == 0 || std::max(last, current) >= count - kNearEnd)
        paging->fetchMore({});
}

void PagedRowsView::mousePressEvent(QMouseEvent *event)
{
    QListView::mousePressEvent(event);
    m_heldLong = false;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && event->button() == Qt::LeftButton) {
        m_holdRow = index.row();
        m_hold->start(QGuiApplication::styleHints()->mousePressAndHoldInterval());
    }
}

void PagedRowsView::mouseReleaseEvent(QMouseEvent *event)
{
    m_hold->stop();
    const QModelIndex index = indexAt(event->position().toPoint());
    QListView::mouseReleaseEvent(event);
    if (!index.isValid() || event->button() != Qt::LeftButton)
        return;
    if (m_heldLong) {
        m_heldLong = false;
        setCurrentIndex(index);
        return;
    }
    setCurrentIndex(index);
    const QPoint inRow = event->position().toPoint() - visualRect(index).topLeft();
    if (m_live && m_liveRow == index.row()) {
        // The first click on a drawn row lands on its field there, if any.
        for (QWidget *hit = m_live->childAt(inRow); hit && hit != m_live;
             hit = hit->parentWidget()) {
            if (hit->focusPolicy() & Qt::ClickFocus) {
                hit->setFocus(Qt::MouseFocusReason);
                return;
            }
        }
    }
    if (auto *row = rowWidget(index.row()))
        row->pressAt(inRow);
    static_cast<Delegate *>(itemDelegate())->painted().forget(index.row());
    viewport()->update();
}

bool PagedRowsView::viewportEvent(QEvent *event)
{
    // The rows are pictures of their stand-ins: their tooltips come from here.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        auto *row = index.isValid() ? rowWidget(index.row()) : nullptr;
        if (row && !row->toolTip().isEmpty())
            QToolTip::showText(help->globalPos(), plainToolTipMarkup(row->toolTip()), viewport(),
                visualRect(index));
        else
            QToolTip::hideText();
        return true;
    }
    if (event->type() == QEvent::Paint)
        m_prepare->start(kPrepareAfterMs);
    return QListView::viewportEvent(event);
}

bool PagedRowsView::isPreparing() const
{
    return m_prepare->isActive();
}

void PagedRowsView::prepareNearRows()
{
    if (makeNearRowsSlice())
        Q_EMIT nearRowsPrepared();
    else
        m_prepare->start(0);
}

bool PagedRowsView::makeNearRowsSlice()
{
    QAbstractItemModel *rows = model();
    if (!rows || !isVisible() || rows->rowCount() == 0)
        return true;
    const QModelIndex top = indexAt(QPoint(1, 1));
    if (!top.isValid())
        return true;
    const int count = rows->rowCount();
    const QModelIndex bottom = indexAt(QPoint(1, viewport()->height() - 2));
    const int first = top.row();
    const int last = bottom.isValid() ? bottom.row() : count - 1;
    const int shown = last - first + 1;
    PaintedListRows &painted = static_cast<Delegate *>(itemDelegate())->painted();
    // The pictures kept hold the screen shown and those made beside it, or
    // the ones made would push out the ones in view.
    const int reach = std::min(shown, (painted.picturesKept() - shown) / 2);
    const qreal ratio = viewport()->devicePixelRatioF();
    QElapsedTimer spent;
    spent.start();
    // Nearest first, and below before above: lists are read downwards.
    for (int step = 1; step <= reach; ++step) {
        for (const int row : { last + step, first - step }) {
            if (row < 0 || row >= count)
                continue;
            const QModelIndex index = rows->index(row, 0);
            const QSize size = visualRect(index).adjusted(0, 0, 0, -kRowGap).size();
            // Measured before it is reached, so a scroll to it does not
            // find it at another height.
            if (followsWidth(row))
                measureShownRow(row, size.height());
            const bool focused = hasFocus() && currentIndex() == index;
            if (size.isEmpty() || painted.holds(row, size, focused, ratio))
                continue;
            painted.picture(row, size, focused, ratio);
            if (spent.elapsed() >= kPrepareSliceMs)
                return false;
        }
    }
    return true;
}

void PagedRowsView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    const auto path = focusPathInLiveRow();
    QListView::currentChanged(current, previous);
    placeLiveRow(path);
    viewport()->update();
    checkNearEnd();
}

void PagedRowsView::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    if (!currentIndex().isValid() && model()->rowCount() > 0)
        setCurrentIndex(model()->index(0, 0));
    // Rows with fields are worked in their fields.
    if (m_live && m_live->isVisible() && event->reason() != Qt::OtherFocusReason)
        m_live->setFocus(event->reason());
    viewport()->update();
}

void PagedRowsView::focusOutEvent(QFocusEvent *event)
{
    QListView::focusOutEvent(event);
    viewport()->update();
}

void PagedRowsView::resizeEvent(QResizeEvent *event)
{
    // A new width may wrap the rows' texts anew.
    m_rowHeights.clear();
    const bool newWidth = event->size().width() != event->oldSize().width();
    if (newWidth)
        m_measured.clear();
    QListView::resizeEvent(event);
    // The list lays its rows out again only when told: rows that follow the
    // width take their heights at the new one.
    if (newWidth && m_source.rowFollowsWidth)
        scheduleDelayedItemsLayout();
    // The rows kept out of sight take the new width too: one made while the
    // list was narrow would keep its cells squeezed over each other.
    for (GlobalListItem *row : std::as_const(m_rows))
        if (row && row->width() != viewport()->width())
            row->resize(viewport()->width(), row->height());
    checkNearEnd();
}

InfinitePaginationListViewBody::InfinitePaginationListViewBody(
    PagedListBodySource source, Args args, QWidget *parent)
    : QWidget(parent)
    , m_source(std::move(source))
    , m_args(std::move(args))
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget;
    outer->addWidget(m_stack);

    m_initial = new QLabel(m_args.initialText);
    m_initial->setAlignment(Qt::AlignCenter);
    m_initial->setTextFormat(Qt::PlainText);
    m_stack->addWidget(m_initial);
    m_working = new GlobalWorkingWidget(t().loadingText());
    m_stack->addWidget(m_working);

    m_listPage = new QWidget;
    auto *listColumn = new QVBoxLayout(m_listPage);
    listColumn->setContentsMargins(2, 2, 2, 2);
    listColumn->setSpacing(8);
    m_headerSlot = new QVBoxLayout;
    m_headerSlot->setContentsMargins(0, 0, 0, 0);
    listColumn->addLayout(m_headerSlot);
    m_rows = new PagedRowsView(m_source);
    m_rows->setOnArrowUpFromFirstRow(m_args.onArrowUpFromFirstRow);
    listColumn->addWidget(m_rows, 1);

    m_loadingMore = new QWidget;
    auto *loadingRow = new QHBoxLayout(m_loadingMore);
    loadingRow->addStretch();
    loadingRow->addWidget(new GlobalWorkingIndicatorWidget(50));
    loadingRow->addStretch();
    listColumn->addWidget(m_loadingMore);

    m_failure = new QWidget;
    auto *failureRow = new QHBoxLayout(m_failure);
    m_failureText = new QLabel;
    m_failureText->setTextFormat(Qt::PlainText);
    m_failureText->setWordWrap(true);
    failureRow->addWidget(m_failureText, 1);
    m_retry = new GlobalButtonSecondary({ .label = t().retry(), .icon = KitIcon::refresh }, [this] {
        if (m_source.retry)
            m_source.retry();
    });
    failureRow->addWidget(m_retry);
    listColumn->addWidget(m_failure);

    m_noResults = new QWidget;
    auto *noResultsColumn = new QVBoxLayout(m_noResults);
    noResultsColumn->setAlignment(Qt::AlignHCenter);
    auto *noResultsText = new QLabel(
        m_args.noResultsText.isEmpty() ? t().listNoMoreResultsTip() : m_args.noResultsText);
    noResultsText->setTextFormat(Qt::PlainText);
    noResultsText->setAlignment(Qt::AlignCenter);
    noResultsColumn->addSpacing(16);
    noResultsColumn->addWidget(noResultsText, 0, Qt::AlignHCenter);
    if (m_args.onFilterPressed) {
        m_filterCount = new GlobalCountBubbleWidget(0);
        m_filterButton
            = GlobalButtonSecondary::withShortcutHint(t().filter(), m_args.onFilterPressed,
                ShortcutsHelper::defined().filter, { .suffixWidget = m_filterCount });
        noResultsColumn->addSpacing(16);
        noResultsColumn->addWidget(m_filterButton, 0, Qt::AlignHCenter);
    }
    listColumn->addWidget(m_noResults);
    m_stack->addWidget(m_listPage);

    auto *markedContent = new QWidget;
    m_markedRows = new QVBoxLayout(markedContent);
    m_markedRows->setContentsMargins(0, 0, 0, 0);
    m_markedRows->setSpacing(kRowGap);
    m_markedPage
        = new GlobalSingleChildScrollViewWidget(markedContent, { .padding = QMargins(2, 2, 2, 2) });
    m_stack->addWidget(m_markedPage);

    connect(m_source.model, &PagingModelBase::statusChanged, this, [this] { render(); });
    connect(m_source.model, &QAbstractItemModel::modelReset, this, [this] { render(); });
    connect(m_source.model, &QAbstractItemModel::rowsInserted, this, [this] { render(); });
    if (m_source.stateHolder)
        connect(m_source.stateHolder, &CubitBase::stateChanged, this, [this] { render(); });
    render();
}

QWidget *InfinitePaginationListViewBody::retryButton() const
{
    return m_retry;
}

void InfinitePaginationListViewBody::render()
{
    using Status = PaginatedSearchStatus;
    const Status status = m_source.status();
    if (status == Status::initial) {
        m_stack->setCurrentWidget(m_initial);
        return;
    }
    if (status == Status::firstPageSearching) {
        m_stack->setCurrentWidget(m_working);
        return;
    }
    if (status == Status::success && m_source.onlyDisplaySelectedItems()) {
        while (auto *item = m_markedRows->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        for (int i = 0; i < m_source.selectedCount(); ++i) {
            if (auto *row = m_source.buildRow(i, true))
                m_markedRows->addWidget(row);
        }
        m_markedRows->addStretch();
        m_stack->setCurrentWidget(m_markedPage);
        return;
    }
    // The header only over rows.
    const bool wantHeader = m_source.buildHeader && m_source.resultHasItems();
    // A header made anew lays the whole screen out again: a page fetched
    // or a row marked keeps one that shows the same.
    const QString headerLook
        = wantHeader && m_source.headerLook ? m_source.headerLook() : QString();
    if (m_header && (!wantHeader || !m_source.headerLook || headerLook != m_headerLook)) {
        delete m_header;
        m_header = nullptr;
    }
    if (wantHeader && !m_header) {
        m_header = m_source.buildHeader();
        m_headerLook = headerLook;
        if (m_header)
            m_headerSlot->addWidget(m_header);
    }
    const auto &paging = m_source.model->status();
    const bool empty = m_source.model->rowCount() == 0;
    m_loadingMore->setVisible(paging.isLoading);
    m_failure->setVisible(!paging.error.isEmpty());
    m_failureText->setText(paging.error);
    m_noResults->setVisible(
        empty && !paging.isLoading && paging.error.isEmpty() && m_source.model->hasPages());
    if (m_filterButton) {
        m_filterButton->setVisible(m_source.hasShownFilter());
        m_filterCount->setCount(m_source.activeFilterCount());
    }
    // New pages draw their own rows; the rows in memory go only when their
    // marks may have changed.
    const QString marks = m_source.marksSignature();
    if (marks != m_marks) {
        m_marks = marks;
        m_rows->dropRowWidgets();
    }
    m_rows->viewport()->update();
    m_stack->setCurrentWidget(m_listPage);
}
