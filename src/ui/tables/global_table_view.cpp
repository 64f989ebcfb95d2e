/*
 * Keeps row marks in a source model and shows that model through a sorting proxy in a table
 * painted by its own header and delegate. Marks are stored by source row, while the view, its
 * current index and the delegate count rows as the proxy orders them, so row numbers are mapped
 * where they cross over. A click on the mark box, Space or the mark-all shortcut changes the marks
 * in the source model, whose change signals lead back to a repaint. Column widths with a flex
 * share are worked out again whenever the source model, the shares, the minimums or the view's
 * size change.
 */
#include "ui/tables/global_table_view.h"

#include "device/app_sizes_scaler.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/tables/global_table.h"
#include "ui/theme/app_theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>

#include <cmath>

// --- GlobalMarkableTableModel

GlobalMarkableTableModel::GlobalMarkableTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    // The marks are kept in step through the model's own signals, so a subclass has to announce
    // its changes with the begin and end calls for inserting, removing and resetting rows.
    connect(this, &QAbstractItemModel::rowsInserted, this,
        [this](const QModelIndex &parent, int first, int last) {
            // The mark list may be shorter than the table, and a row past its end counts as
            // unmarked. An insertion beyond that end therefore needs no entry.
            if (parent.isValid() || size_t(first) > m_marks.size())
                return;
            // New rows start unmarked and push later marks down: marks 1, 1 with two rows inserted
            // at 1 become 1, 0, 0, 1. The count stays the same, so marksChanged is not emitted.
            m_marks.insert(m_marks.begin() + first, size_t(last - first + 1), 0);
        });
    connect(this, &QAbstractItemModel::rowsRemoved, this,
        [this](const QModelIndex &parent, int first, int last) {
            if (parent.isValid() || size_t(first) >= m_marks.size())
                return;
            // The end is clamped because the removed range can reach past a list that is shorter
            // than the table.
            const auto end = m_marks.begin() + std::min(size_t(last) + 1, m_marks.size());
            // Counted before the erase, while the entries still exist. With marks 1, 1, 0, 1 and
            // rows 1 to 3 removed, two marks go and the count drops from 3 to 1.
            m_markedCount -= int(std::count(m_marks.begin() + first, end, 1));
            m_marks.erase(m_marks.begin() + first, end);
            Q_EMIT marksChanged();
        });
    connect(this, &QAbstractItemModel::modelReset, this, [this] {
        m_marks.clear();
        m_markedCount = 0;
        Q_EMIT marksChanged();
    });
}

// Grows the list to the row count with unmarked entries and never shrinks it. It has to run before
// an entry is written by row number, since after a reset the list is empty although the table may
// have rows.
void GlobalMarkableTableModel::syncSize()
{
    const size_t rows = size_t(std::max(0, rowCount()));
    if (m_marks.size() < rows)
        m_marks.resize(rows, 0);
}

bool GlobalMarkableTableModel::isMarked(int row) const
{
    return row >= 0 && size_t(row) < m_marks.size() && m_marks[size_t(row)];
}

void GlobalMarkableTableModel::setMarked(int row, bool marked)
{
    // A call that would change nothing returns without a signal, which also keeps the count exact,
    // as it moves by one per real change. Only marking asks isMarkable: a mark already set can
    // still be taken off a row that may no longer be marked.
    if (row < 0 || row >= rowCount() || isMarked(row) == marked || (marked && !isMarkable(row)))
        return;
    syncSize();
    m_marks[size_t(row)] = marked ? 1 : 0;
    m_markedCount += marked ? 1 : -1;
    const QModelIndex cell = index(row, 0);
    Q_EMIT dataChanged(cell, cell, { Qt::CheckStateRole });
    Q_EMIT marksChanged();
}

void GlobalMarkableTableModel::toggleMarked(int row)
{
    setMarked(row, !isMarked(row));
}

// Sets the rows first to last, both included, and replaces the total count with what it counted in
// them. The range must therefore span the whole table, as it does in setAllMarked; a partial range
// would lose the marks outside it from the count. The caller emits the signals.
void GlobalMarkableTableModel::markRange(int first, int last, bool marked)
{
    syncSize();
    int count = 0;
    for (int row = first; row <= last; ++row) {
        const bool wanted = marked && isMarkable(row);
        m_marks[size_t(row)] = wanted ? 1 : 0;
        count += wanted ? 1 : 0;
    }
    m_markedCount = count;
}

void GlobalMarkableTableModel::setAllMarked(bool marked)
{
    const int rows = rowCount();
    if (rows == 0)
        return;
    markRange(0, rows - 1, marked);
    // One change for the whole column: a per-row signal would cost a
    // repaint request for each of a hundred thousand rows.
    Q_EMIT dataChanged(index(0, 0), index(rows - 1, 0), { Qt::CheckStateRole });
    Q_EMIT marksChanged();
}

// Compares the marks with the rows that may be marked, not with all rows. With 5 rows of which 3
// are markable, 2 marks lead to marking the rest; at 3 marks the next call clears them. Without
// the distinction, one unmarkable row would keep the clearing from ever happening.
void GlobalMarkableTableModel::toggleAllMarked()
{
    int markable = 0;
    for (int row = 0, rows = rowCount(); row < rows; ++row)
        markable += isMarkable(row) ? 1 : 0;
    setAllMarked(m_markedCount < markable);
}

// Source row numbers in ascending order, whatever order the table is sorted in.
QList<int> GlobalMarkableTableModel::markedRows() const
{
    QList<int> rows;
    for (size_t row = 0; row < m_marks.size(); ++row) {
        if (m_marks[row])
            rows << int(row);
    }
    return rows;
}

QVariant GlobalMarkableTableModel::data(const QModelIndex &index, int role) const
{
    // Answered here before the subclass is asked, so a check state that cellData gives for column
    // 0 is not used. A valid check state is also what makes the delegate draw a mark box.
    if (role == Qt::CheckStateRole && index.column() == 0 && !index.parent().isValid())
        return isMarked(index.row()) ? Qt::Checked : Qt::Unchecked;
    return cellData(index, role);
}

// --- header

GlobalTableHeaderView::GlobalTableHeaderView(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setSortIndicatorShown(true);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSectionResizeMode(QHeaderView::Interactive);
    // A click on the header sorts but leaves the keyboard focus where it was, so the arrow keys go
    // on working in the table.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize GlobalTableHeaderView::sizeHint() const
{
    return { QHeaderView::sizeHint().width(), 36 };
}

void GlobalTableHeaderView::paintEvent(QPaintEvent *event)
{
    {
        // This painter lives in its own block because the base class opens another one on the same
        // viewport, and a widget takes only one active painter at a time.
        QPainter painter(viewport());
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF r = viewport()->rect();
        const double radius = 6;
        QPainterPath band;
        // The shape is 6 taller than the viewport, so its lower rounded corners fall outside the
        // clip and only the top ones show round.
        band.addRoundedRect(r.adjusted(0, 0, 0, radius), radius, radius);
        painter.setClipRect(r);
        painter.fillPath(band, themeColors().tableHeaderBackgroundColor());
    }
    QHeaderView::paintEvent(event);
}

void GlobalTableHeaderView::paintSection(QPainter *painter, const QRect &rect, int logical) const
{
    if (!rect.isValid())
        return;
    painter->save();
    const TextStyle style = themeText().tableHeader(themeColors());
    painter->setFont(style.font());
    painter->setPen(style.color);
    // In a section from 0 to 99 the text runs from 8 to 91. When sorted, the arrow starts at 75
    // and the text ends at 71, so a long label is elided before it meets the arrow.
    QRect text = rect.adjusted(8, 0, -8, 0);
    if (isSortIndicatorShown() && sortIndicatorSection() == logical) {
        const QRect arrow(text.right() - 16, rect.center().y() - 8, 16, 16);
        paintKitIcon(*painter, arrow,
            sortIndicatorOrder() == Qt::AscendingOrder ? KitIcon::arrowUpward
                                                       : KitIcon::arrowDownward,
            style.color);
        text.setRight(arrow.left() - 4);
    }
    const QVariant alignment
        = model() ? model()->headerData(logical, orientation(), Qt::TextAlignmentRole) : QVariant();
    const Qt::Alignment align = alignment.isValid()
        ? Qt::Alignment(alignment.toInt())
        : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QString label = model()
        ? model()->headerData(logical, orientation(), Qt::DisplayRole).toString()
        : QString();
    painter->drawText(text, int(align | Qt::AlignVCenter) | Qt::TextSingleLine,
        painter->fontMetrics().elidedText(label, Qt::ElideRight, text.width()));
    painter->restore();
}

// --- the table view

namespace {

// Sorts by Qt::UserRole when the model gives it (numbers, dates), else by
// the shown text.
class TableSortProxy : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override
    {
        const QVariant a = left.data(Qt::UserRole);
        const QVariant b = right.data(Qt::UserRole);
        // The typed values count only when both cells have one; otherwise both are compared as
        // shown text. Values that cannot be ordered against each other give false both ways, which
        // the sort takes as equal.
        if (a.isValid() && b.isValid())
            return QVariant::compare(a, b) == QPartialOrdering::Less;
        return QString::localeAwareCompare(
                   left.data(Qt::DisplayRole).toString(), right.data(Qt::DisplayRole).toString())
            < 0;
    }
};

constexpr int kMarkBox = 18;

// Shared by the painting and the click test, so that the box seen and the box hit stay the same.
// The added 1 makes up for the centre being rounded down: in a cell from 0 to 39 the centre is 19
// and the box covers 11 to 28, with 11 free on both sides.
QRect markBoxRect(const QRect &cell)
{
    return { cell.left() + 8, cell.center().y() - kMarkBox / 2 + 1, kMarkBox, kMarkBox };
}

class TableCellDelegate : public QStyledItemDelegate {
public:
    explicit TableCellDelegate(GlobalTableView *view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override
    {
        const ColorTheme &colors = themeColors();
        // Both row numbers are the proxy's, so they compare directly. The tint depends on the view
        // having the focus, which is why gaining or losing it repaints the viewport.
        const bool focusedRow = m_view->hasFocus() && m_view->currentIndex().row() == index.row();
        const QVariant fill = index.data(Qt::BackgroundRole);
        QColor background = fill.isValid() ? fill.value<QColor>() : colors.tableRowBackground();
        painter->save();
        painter->fillRect(option.rect, background);
        const QVariant check = index.data(Qt::CheckStateRole);
        const bool marked = check.isValid() && check.toInt() == Qt::Checked;
        if (marked)
            painter->fillRect(option.rect, colors.focusedBackground());
        if (focusedRow) {
            QColor highlight = colors.primary;
            highlight.setAlphaF(0.2);
            painter->fillRect(option.rect, highlight);
        }
        // Drawn after the background and the tints, which fill the whole cell and would otherwise
        // cover the borders.
        paintTableCellFrame(*painter, option.rect, TableCellFrame {});

        QRect content = option.rect.adjusted(8, 0, -8, 0);
        if (check.isValid()) {
            const QRect box = markBoxRect(option.rect);
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(QPen(marked ? colors.primary : colors.onBackgroundMedium, 2));
            painter->setBrush(marked ? colors.primary : QColor(Qt::transparent));
            painter->drawRoundedRect(QRectF(box).adjusted(1, 1, -1, -1), 3, 3);
            if (marked)
                paintKitIcon(
                    *painter, box.adjusted(2, 2, -2, -2), KitIcon::check, colors.onPrimary);
            content.setLeft(box.right() + 8);
        }
        const TextStyle style
            = themeText().tableCell(themeColors(), std::nullopt, false, focusedRow);
        const QVariant foreground = index.data(Qt::ForegroundRole);
        painter->setPen(foreground.isValid() ? foreground.value<QColor>() : style.color);
        const QFont font = style.font();
        painter->setFont(font);
        const QVariant alignment = index.data(Qt::TextAlignmentRole);
        const Qt::Alignment horizontal = alignment.isValid()
            ? (Qt::Alignment(alignment.toInt()) & Qt::AlignHorizontal_Mask)
            : Qt::AlignLeft;
        const QStringList lines
            = elidedCellLines(index.data(Qt::DisplayRole).toString(), font, content.width(), 2);
        const int lineHeight = painter->fontMetrics().height();
        // Centres the block of lines: two lines of height 16 in a cell from 0 to 39 start at 19 -
        // 16 + 1 = 4 and end at 35.
        int y = content.center().y() - int(lines.size()) * lineHeight / 2 + 1;
        for (const QString &line : lines) {
            painter->drawText(QRect(content.left(), y, content.width(), lineHeight),
                int(horizontal | Qt::AlignVCenter) | Qt::TextSingleLine, line);
            y += lineHeight;
        }
        painter->restore();
    }

    bool editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
        const QModelIndex &index) override
    {
        // A click on the mark box marks the row, as Space does.
        if (event->type() != QEvent::MouseButtonRelease || index.column() != 0)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The box is widened by 4 on each side, so a near miss still marks. Returning false leaves
        // other clicks to the view's usual handling.
        if (mouse->button() != Qt::LeftButton || !index.data(Qt::CheckStateRole).isValid()
            || !markBoxRect(option.rect)
                    .adjusted(-4, -4, 4, 4)
                    .contains(mouse->position().toPoint()))
            return false;
        // The index belongs to the proxy while the marks belong to its source, so the row is
        // mapped before it is toggled. Using the proxy's row would mark the wrong line once the
        // table is sorted.
        auto *proxy = qobject_cast<QSortFilterProxyModel *>(m_view->model());
        auto *markable
            = proxy ? qobject_cast<GlobalMarkableTableModel *>(proxy->sourceModel()) : nullptr;
        if (!markable)
            return false;
        markable->toggleMarked(proxy->mapToSource(index).row());
        return true;
    }

private:
    GlobalTableView *m_view;
};

} // namespace

GlobalTableView::GlobalTableView(const QString &accessibleName, QWidget *parent)
    : QTableView(parent)
    , m_proxy(new TableSortProxy(this))
{
    setAccessibleName(accessibleName);
    setHorizontalHeader(new GlobalTableHeaderView(this));
    setItemDelegate(new TableCellDelegate(this));
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFocusPolicy(Qt::StrongFocus);
    verticalHeader()->hide();
    // Fixed, uniform heights: the view never asks the model for the size
    // of rows it does not show.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(true);
    // Changed values leave the rows where they stand until the next sort, so a line does not jump
    // away while it is being worked on.
    m_proxy->setDynamicSortFilter(false);
    // The view keeps this proxy for good and only the proxy's source changes. Its selection model
    // exists from here on, so the connection to it below must come after this line and lasts
    // across source models.
    QTableView::setModel(m_proxy);
    // A move of the row focus repaints the row it left and the one it
    // reached, each whole (weight and tint); the others stay as painted.
    // By now the view has scrolled to the new row, so both stand where the
    // viewport shows them.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, viewport(),
        [this](const QModelIndex &current, const QModelIndex &previous) {
            updateWholeRow(previous.row());
            updateWholeRow(current.row());
        });
    setSortingEnabled(true);
    // Enabling sorting sorts at once by the header's current section; column -1 brings back the
    // source model's own order until a header is clicked.
    sortByColumn(-1, Qt::AscendingOrder);
    applySizes();

    connect(&AppSizesScaler::instance(), &AppSizesScaler::factorChanged, this,
        &GlobalTableView::applySizes);
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        [this] { viewport()->update(); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        Q_EMIT rowActivated(m_proxy->mapToSource(index).row());
    });

    addKeyHandler(this, [this](const QKeyEvent &event) {
        // The keypad modifier is let through, as Qt sets it on keys of the numeric keypad. With
        // any other modifier the key is left to other handlers.
        if (keyEventKind(event) != KeyEventKind::down
            || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return KeyResult::ignored;
        if (isSpace(event)) {
            if (GlobalMarkableTableModel *model = markable(); model && currentSourceRow() >= 0)
                model->toggleMarked(currentSourceRow());
            // Space counts as handled even when the model has no marks or no row is current.
            return KeyResult::handled;
        }
        if (isEnterAny(event) && currentIndex().isValid()) {
            Q_EMIT rowActivated(currentSourceRow());
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
    addKeyHandler(this,
        shortcutsHandler(ShortcutsHelper::createBindings({
            ShortcutsHelper::defined().markAll.bind([this] {
                if (GlobalMarkableTableModel *model = markable())
                    model->toggleAllMarked();
            }),
        })));
}

void GlobalTableView::setSourceModel(QAbstractItemModel *model)
{
    m_proxy->setSourceModel(model);
    // Makes the first row current, so that Space and Enter have a row to act on straight away.
    if (model && model->rowCount() > 0 && !currentIndex().isValid())
        setCurrentIndex(m_proxy->index(0, 0));
    applyFlexWidths();
}

QAbstractItemModel *GlobalTableView::sourceModel() const
{
    return m_proxy->sourceModel();
}

GlobalMarkableTableModel *GlobalTableView::markable() const
{
    return qobject_cast<GlobalMarkableTableModel *>(m_proxy->sourceModel());
}

int GlobalTableView::currentSourceRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? m_proxy->mapToSource(current).row() : -1;
}

void GlobalTableView::setCurrentSourceRow(int row)
{
    if (!sourceModel())
        return;
    // A row that does not exist or that the proxy filters out maps to an invalid index, and the
    // current row then stays as it is.
    const QModelIndex index = m_proxy->mapFromSource(sourceModel()->index(row, 0));
    if (index.isValid()) {
        setCurrentIndex(index);
        scrollTo(index);
    }
}

void GlobalTableView::setColumnFlex(int column, int flex)
{
    if (m_flex.size() <= column)
        m_flex.resize(column + 1, 0);
    m_flex[column] = flex;
    // A stretched last section would take the remaining width whatever its computed share, so it
    // is switched off once a flex is set. Columns with flex 0 keep their own width.
    horizontalHeader()->setStretchLastSection(false);
    applyFlexWidths();
}

void GlobalTableView::applySizes()
{
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(int(std::lround(AppSizes::tableItemHeight())));
}

void GlobalTableView::setColumnMinimumWidth(int column, int width)
{
    if (m_minimumWidths.size() <= column)
        m_minimumWidths.resize(column + 1, 0);
    m_minimumWidths[column] = width;
    applyFlexWidths();
}

// Shares out the viewport width left by the columns without flex. For a width of 600, flexes 1, 2,
// 3 and a minimum of 150 on the first, the first pass gives 100, 200, 300 and pins the first
// column; the second divides 450 by 5 and gives 180 and 270. Each repeated pass has pinned at
// least one more column, so the loop ends. Minimums have no effect on columns without flex.
void GlobalTableView::applyFlexWidths()
{
    if (m_flex.isEmpty() || !model())
        return;
    const int columns = model()->columnCount();
    const auto flexOf = [this](int c) { return c < m_flex.size() ? m_flex[c] : 0; };
    const auto minimumOf
        = [this](int c) { return c < m_minimumWidths.size() ? m_minimumWidths[c] : 0; };
    // A column whose share falls short of its minimum keeps the minimum and
    // leaves the share; the others divide what is left, until none falls short.
    QList<bool> pinned(columns, false);
    QList<int> widths(columns, 0);
    for (bool changed = true; changed;) {
        changed = false;
        int fixed = 0;
        int flexTotal = 0;
        for (int c = 0; c < columns; ++c) {
            if (flexOf(c) <= 0)
                fixed += columnWidth(c);
            else if (pinned[c])
                fixed += minimumOf(c);
            else
                flexTotal += flexOf(c);
        }
        // No unpinned flex column is left to share the width, and the division below would be by
        // zero.
        if (flexTotal == 0)
            break;
        const int free = std::max(0, viewport()->width() - fixed);
        for (int c = 0; c < columns; ++c) {
            if (flexOf(c) <= 0 || pinned[c])
                continue;
            // Whole-number division rounds down, so a few pixels can stay unused: 100 over three
            // equal shares gives 33 each and leaves 1.
            widths[c] = free * flexOf(c) / flexTotal;
            if (widths[c] < minimumOf(c)) {
                pinned[c] = true;
                changed = true;
            }
        }
    }
    for (int c = 0; c < columns; ++c) {
        if (flexOf(c) > 0)
            setColumnWidth(c, pinned[c] ? minimumOf(c) : widths[c]);
    }
}

void GlobalTableView::updateWholeRow(int row)
{
    // Takes a proxy row. The row the focus left may be -1 when there was none, or may no longer
    // exist, and neither has a place to repaint.
    if (row < 0 || !model() || row >= model()->rowCount() || isRowHidden(row))
        return;
    viewport()->update(QRect(0, rowViewportPosition(row), viewport()->width(), rowHeight(row)));
}

void GlobalTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    // After the base class, so that the shares are taken from the viewport's new width.
    applyFlexWidths();
}

void GlobalTableView::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    // A table filled after its model was set may have no current row yet; taking the focus gives
    // it the first one.
    if (!currentIndex().isValid() && model() && model()->rowCount() > 0)
        setCurrentIndex(model()->index(0, 0));
    viewport()->update();
}

void GlobalTableView::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}
