#include "features/receiving/goods_receipt/purchase_order_receivement_lines_view.h"

#include "device/app_sizes_scaler.h"
#include "features/paging/global_list_item.h"
#include "features/paging/painted_list_rows.h"
#include "features/shared/items_action/global_items_action_dialog_widgets.h"
#include "ui/display/plain_tool_tip.h"
#include "ui/focus/focus_moves.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace {
// Before the view knows how many lines it shows.
constexpr int kReceiptPicturesKept = 24;
} // namespace

PurchaseOrderReceivementLinesModel::PurchaseOrderReceivementLinesModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void PurchaseOrderReceivementLinesModel::setLines(
    const QList<PurchaseOrderReceivementActionItem> &lines)
{
    const bool sameRows = lines.size() == m_lines.size()
        && std::equal(lines.cbegin(), lines.cend(), m_lines.cbegin(),
            [](const auto &a, const auto &b) { return a.itemUid() == b.itemUid(); });
    if (!sameRows) {
        beginResetModel();
        m_lines = lines;
        m_rowOfUid.clear();
        for (int i = 0; i < m_lines.size(); ++i)
            m_rowOfUid.insert(m_lines.at(i).itemUid(), i);
        endResetModel();
        return;
    }
    QList<int> changed;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i) == m_lines.at(i))
            continue;
        m_lines[i] = lines.at(i);
        changed << i;
    }
    if (changed.isEmpty())
        return;
    for (const int row : std::as_const(changed))
        Q_EMIT dataChanged(index(row), index(row));
    Q_EMIT linesChanged(changed);
}

int PurchaseOrderReceivementLinesModel::rowOf(const QString &itemUid) const
{
    return m_rowOfUid.value(itemUid, -1);
}

bool PurchaseOrderReceivementLinesModel::isFocusable(int row) const
{
    if (row < 0 || row >= m_lines.size())
        return false;
    const auto &line = m_lines.at(row);
    return !line.isFinished() && !line.isPackageParent();
}

int PurchaseOrderReceivementLinesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant PurchaseOrderReceivementLinesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const auto &line = m_lines.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return line.item.productName;
    case LineUidRole:
        return line.itemUid();
    default:
        return {};
    }
}

// Draws each line from its picture; the live row stands over its own.
class PurchaseOrderReceivementLinesView::Delegate final : public QStyledItemDelegate {
public:
    explicit Delegate(PurchaseOrderReceivementLinesView *view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return { option.rect.width(), m_view->rowHeight() + m_view->m_builders.spacing };
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override
    {
        if (m_view->m_live && m_view->m_live->isVisible()
            && m_view->m_model->rowOf(m_view->m_liveUid) == index.row())
            return;
        const QRect target = pictureRect(option.rect);
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap picture = m_view->painted().picture(index.row(), target.size(), false, ratio);
        if (!picture.isNull())
            painter->drawPixmap(target.topLeft(), picture);
    }

    // Where a line's row stands in its cell: as the rows stood in a column
    // (2 px over the first, the spacing between them, 8 px to the right).
    QRect pictureRect(const QRect &cell) const
    {
        return cell.adjusted(0, 2, -8, 2 - m_view->m_builders.spacing);
    }

private:
    PurchaseOrderReceivementLinesView *m_view;
};

PurchaseOrderReceivementLinesView::PurchaseOrderReceivementLinesView(
    PurchaseOrderReceivementLinesModel *model, Builders builders, QWidget *parent)
    : QListView(parent)
    , m_model(model)
    , m_builders(std::move(builders))
{
    setObjectName(QStringLiteral("itemsActionRows"));
    setModel(model);
    auto *delegate = new Delegate(this);
    setItemDelegate(delegate);
    // The pictures kept: about a screen of lines (set once the view knows
    // its height), so that a repaint of the screen draws from them.
    m_painted = std::make_unique<PaintedListRows>(
        this,
        [this](int row) -> GlobalListItem * {
            if (row < 0 || row >= m_model->lines().size())
                return nullptr;
            return m_builders.picture(m_model->lines().at(row));
        },
        kReceiptPicturesKept);
    m_painted->setOnChanged([this] { viewport()->update(); });
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this, [this] {
        m_painted->forgetFrames();
        m_rowHeight = -1;
        m_rowHeightLine.reset();
        scheduleDelayedItemsLayout();
        placeLiveRow(true);
    });
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setSpacing(0);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    connect(model, &PurchaseOrderReceivementLinesModel::linesChanged, this,
        &PurchaseOrderReceivementLinesView::onLinesChanged);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this,
        [this] { m_linesBefore = m_model->lines(); });
    connect(
        model, &QAbstractItemModel::modelReset, this, &PurchaseOrderReceivementLinesView::onReset);
    // Up and down walk the lines that take the keyboard, from the line
    // itself (a field of the line keeps its own arrows); past either end
    // the focus goes on that way (to the hide toggle, to the actions).
    addKeyHandler(this, [this](const QKeyEvent &event) {
        if (event.type() == QEvent::KeyPress
            && (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab))
            return onTabKey(event) ? KeyResult::handled : KeyResult::ignored;
        if (event.type() != QEvent::KeyPress || event.modifiers() != Qt::NoModifier
            || (event.key() != Qt::Key_Up && event.key() != Qt::Key_Down))
            return KeyResult::ignored;
        QWidget *from = QApplication::focusWidget();
        if (!m_live || from != m_live->listItem())
            return KeyResult::ignored;
        const bool down = event.key() == Qt::Key_Down;
        if (!focusLineNextTo(m_liveUid, down))
            moveFocusInDirection(from, down ? FocusDirection::down : FocusDirection::up);
        return KeyResult::handled;
    });
}

PurchaseOrderReceivementLinesView::~PurchaseOrderReceivementLinesView() = default;

QList<QWidget *> PurchaseOrderReceivementLinesView::tabStopsOfLiveRow() const
{
    QList<QWidget *> stops;
    if (!m_live)
        return stops;
    QWidget *first = m_live->listItem();
    stops << first;
    for (QWidget *w = first->nextInFocusChain(); w && w != first; w = w->nextInFocusChain()) {
        if (!m_live->isAncestorOf(w))
            break;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(m_live) && w->isEnabled()
            && !w->focusProxy())
            stops << w;
    }
    return stops;
}

bool PurchaseOrderReceivementLinesView::onTabKey(const QKeyEvent &event)
{
    // Tab goes over the cells of the line and on to the next line, as it
    // went over rows of widgets; past the last line it leaves the lines.
    QWidget *focused = QApplication::focusWidget();
    if (!m_live || !focused || !(focused == m_live || m_live->isAncestorOf(focused)))
        return false;
    const bool back = event.key() == Qt::Key_Backtab
        || (event.modifiers() & Qt::ShiftModifier) == Qt::ShiftModifier;
    const QList<QWidget *> stops = tabStopsOfLiveRow();
    if (stops.isEmpty())
        return false;
    if (!back && focused == stops.last()) {
        return focusLineNextTo(m_liveUid, true);
    }
    if (back && focused == stops.first()) {
        if (!focusLineNextTo(m_liveUid, false))
            return false;
        const QList<QWidget *> before = tabStopsOfLiveRow();
        if (!before.isEmpty())
            before.last()->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

PaintedListRows &PurchaseOrderReceivementLinesView::painted() const
{
    return *m_painted;
}

int PurchaseOrderReceivementLinesView::rowHeight() const
{
    if (m_rowHeight > 0 && !m_rowHeightAsked)
        return m_rowHeight;
    // Every line has the height of the first: measured once, not asked of
    // a row of widgets at every layout.
    const int width = std::max(200, viewport()->width() - 8);
    const double scale = AppSizesScaler::instance().factor();
    std::optional<Row> first;
    if (!m_model->lines().isEmpty())
        first = m_model->lines().first();
    m_rowHeightAsked = false;
    if (m_rowHeight > 0 && width == m_rowHeightWidth && scale == m_rowHeightScale
        && first == m_rowHeightLine)
        return m_rowHeight;
    int height = 72;
    std::optional<int> worked;
    if (first && m_builders.height)
        worked = m_builders.height(*first, width);
    if (worked) {
        height = *worked;
    } else if (first) {
        // A row of widgets costs more than the whole rest of a layout.
        std::unique_ptr<GlobalListItem> probe(m_builders.picture(*first));
        if (probe) {
            height = probe->hasHeightForWidth() ? probe->heightForWidth(width)
                                                : probe->sizeHint().height();
        }
    }
    m_rowHeight = std::max(24, height);
    m_rowHeightWidth = width;
    m_rowHeightScale = scale;
    m_rowHeightLine = std::move(first);
    return m_rowHeight;
}

QString PurchaseOrderReceivementLinesView::currentLineUid() const
{
    const QModelIndex current = currentIndex();
    return current.isValid()
        ? current.data(PurchaseOrderReceivementLinesModel::LineUidRole).toString()
        : QString();
}

bool PurchaseOrderReceivementLinesView::focusLine(const QString &itemUid, bool focus)
{
    const int row = m_model->rowOf(itemUid);
    if (!m_model->isFocusable(row))
        return false;
    setCurrentIndex(m_model->index(row));
    if (focus && m_live)
        m_live->listItem()->setFocus(Qt::OtherFocusReason);
    return true;
}

bool PurchaseOrderReceivementLinesView::focusLineNextTo(const QString &itemUid, bool forward)
{
    const int from = m_model->rowOf(itemUid);
    if (from < 0)
        return false;
    for (int row = from + (forward ? 1 : -1); row >= 0 && row < m_model->rowCount();
         row += forward ? 1 : -1) {
        if (!m_model->isFocusable(row))
            continue;
        setCurrentIndex(m_model->index(row));
        if (m_live)
            m_live->listItem()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

void PurchaseOrderReceivementLinesView::focusFirstLine()
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->isFocusable(row)) {
            focusLine(m_model->lines().at(row).itemUid());
            return;
        }
    }
}

void PurchaseOrderReceivementLinesView::currentChanged(
    const QModelIndex &current, const QModelIndex &previous)
{
    QListView::currentChanged(current, previous);
    placeLiveRow(false);
    if (current.isValid())
        scrollTo(current);
}

void PurchaseOrderReceivementLinesView::onLinesChanged(const QList<int> &rows)
{
    for (const int row : rows)
        m_painted->forget(row);
    const int live = m_model->rowOf(m_liveUid);
    placeLiveRow(live >= 0 && m_model->lines().at(live) != m_liveLine);
    viewport()->update();
}

void PurchaseOrderReceivementLinesView::onReset()
{
    // A sort or a hidden line moves the lines: a line that only moved keeps
    // its picture, one that changed is drawn again.
    const QList<Row> before = std::exchange(m_linesBefore, {});
    m_painted->renumber([this, &before](int row) {
        if (row < 0 || row >= before.size())
            return -1;
        const int to = m_model->rowOf(before.at(row).itemUid());
        return to >= 0 && m_model->lines().at(to) == before.at(row) ? to : -1;
    });
    m_rowHeightAsked = true;
    // The line that had the focus keeps it where it went; a line that
    // left hands it to the first line that takes it.
    int row = m_model->rowOf(m_liveUid);
    if (!m_model->isFocusable(row)) {
        row = -1;
        for (int i = 0; i < m_model->rowCount() && row < 0; ++i)
            if (m_model->isFocusable(i))
                row = i;
    }
    if (row >= 0) {
        const QSignalBlocker quiet(selectionModel());
        setCurrentIndex(m_model->index(row));
    }
    const int live = m_model->rowOf(m_liveUid);
    placeLiveRow(live < 0 || m_model->lines().at(live) != m_liveLine || live != row);
    if (currentIndex().isValid())
        scrollTo(currentIndex());
}

void PurchaseOrderReceivementLinesView::placeLiveRow(bool rebuild)
{
    const QModelIndex current = currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    const bool wanted = m_model->isFocusable(row);
    const QString uid = wanted ? m_model->lines().at(row).itemUid() : QString();
    if (!rebuild && m_live && uid == m_liveUid) {
        fitLiveRow();
        return;
    }
    // Another line moves into the same row of widgets where it can: none
    // is made at a key. Not while a field of the row holds the focus (the
    // field would let it go showing the next line).
    QWidget *focus = QApplication::focusWidget();
    if (wanted && !rebuild && m_live && m_builders.refill && uid != m_liveUid
        && (focus == m_live->listItem() || !m_live->isAncestorOf(focus))
        && m_builders.refill(m_live, m_model->lines().at(row))) {
        m_liveUid = uid;
        m_liveLine = m_model->lines().at(row);
        m_live->setProperty("lineUid", uid);
        fitLiveRow();
        viewport()->update();
        return;
    }
    const QPointer<GlobalItemsActionDialogActionItemWidget> former = m_live;
    const bool focusedBefore = former && former->isAncestorOf(QApplication::focusWidget());
    m_live = nullptr;
    m_liveUid = uid;
    if (wanted) {
        m_liveLine = m_model->lines().at(row);
        m_live = m_builders.live(m_liveLine);
        m_live->setParent(viewport());
        fitLiveRow();
        // Shown, it attaches to its line's focus node: a rebuilt row of the
        // same line takes over the focus its predecessor holds.
        m_live->show();
        if (focusedBefore && former && former->isAncestorOf(QApplication::focusWidget()))
            m_live->listItem()->setFocus(Qt::OtherFocusReason);
    }
    if (former) {
        if (former->isAncestorOf(QApplication::focusWidget()))
            setFocus(Qt::OtherFocusReason);
        former->hide();
        // Later: the key press that marked the line may still be on its way
        // through the former row.
        former->deleteLater();
        // Its picture stays: the row shows nothing the lines do not hold,
        // and a changed line has had its picture forgotten already.
    }
    if (m_live)
        m_live->setProperty("lineUid", uid);
    viewport()->update();
}

void PurchaseOrderReceivementLinesView::fitLiveRow()
{
    if (!m_live)
        return;
    const int row = m_model->rowOf(m_liveUid);
    if (row < 0)
        return;
    const QRect cell = visualRect(m_model->index(row));
    const QRect place = static_cast<Delegate *>(itemDelegate())->pictureRect(cell);
    if (place.isValid())
        m_live->setGeometry(place);
    m_live->raise();
}

void PurchaseOrderReceivementLinesView::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    // The list itself holds the keyboard only on its way to a line.
    if (!currentIndex().isValid() || !m_model->isFocusable(currentIndex().row())) {
        focusFirstLine();
        return;
    }
    if (m_live && m_live->isVisible())
        m_live->listItem()->setFocus(event->reason());
}

void PurchaseOrderReceivementLinesView::mousePressEvent(QMouseEvent *event)
{
    // Presses on the live row reach its widgets themselves.
    const QModelIndex index = indexAt(event->position().toPoint());
    m_pressedRow = index.isValid() && event->button() == Qt::LeftButton ? index.row() : -1;
    event->accept();
}

void PurchaseOrderReceivementLinesView::mouseReleaseEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    const int pressed = m_pressedRow;
    m_pressedRow = -1;
    event->accept();
    if (!index.isValid() || index.row() != pressed || event->button() != Qt::LeftButton)
        return;
    if (!focusLine(m_model->lines().at(index.row()).itemUid()) || !m_live)
        return;
    // The press lands on what it was aimed at: a field takes the focus, the
    // box marks, a button acts.
    const QPoint inRow = m_live->listItem()->mapFrom(viewport(), event->position().toPoint());
    for (QWidget *hit = m_live->listItem()->childAt(inRow); hit && hit != m_live->listItem();
         hit = hit->parentWidget()) {
        if (hit->focusPolicy() & Qt::ClickFocus) {
            hit->setFocus(Qt::MouseFocusReason);
            return;
        }
    }
    m_live->listItem()->pressAt(inRow);
}

bool PurchaseOrderReceivementLinesView::viewportEvent(QEvent *event)
{
    // The lines are pictures: their tooltips come from a row made for the
    // line under the pointer.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        QString tip;
        if (index.isValid()) {
            std::unique_ptr<GlobalListItem> row(
                m_builders.picture(m_model->lines().at(index.row())));
            if (row) {
                const QRect place
                    = static_cast<Delegate *>(itemDelegate())->pictureRect(visualRect(index));
                row->setAttribute(Qt::WA_DontShowOnScreen);
                row->resize(place.size());
                row->show();
                for (QWidget *hit = row->childAt(help->pos() - place.topLeft()); hit;
                     hit = hit->parentWidget()) {
                    if (!hit->toolTip().isEmpty()) {
                        tip = hit->toolTip();
                        break;
                    }
                }
            }
        }
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(
                help->globalPos(), plainToolTipMarkup(tip), viewport(), visualRect(index));
        return true;
    }
    return QListView::viewportEvent(event);
}

void PurchaseOrderReceivementLinesView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    m_rowHeightAsked = true;
    scheduleDelayedItemsLayout();
    fitLiveRow();
}

void PurchaseOrderReceivementLinesView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    fitLiveRow();
}

void PurchaseOrderReceivementLinesView::updateGeometries()
{
    QListView::updateGeometries();
    // A line is drawn from its data cheaply: the pictures kept are those
    // of a screen of lines and one more at either edge, each a line's
    // width of pixels, not two screens.
    if (viewport()->height() > 0 && m_model->rowCount() > 0) {
        const int cell = std::max(1, rowHeight() + m_builders.spacing);
        m_painted->setPicturesKept(viewport()->height() / cell + 3);
    }
    fitLiveRow();
}
