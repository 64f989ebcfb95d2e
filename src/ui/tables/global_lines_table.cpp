/*
 * Shows a list of lines as one view with painted cells, and lays at most one real editor widget
 * over it. The model holds the rows, the delegate paints each cell from the model's data and the
 * view's focus, hover and edited state, and the table joins header, view and editor and turns keys
 * and clicks into focus moves or callbacks. The focus has two parts: the view's current index
 * gives the row, and a separate optional column tells whether one cell or the whole line is
 * focused. New rows replace the old ones through setRows(), which finds editor and focus again by
 * row key, so keys have to be unique. Column count and widths come from the header, so setHeader()
 * has to run before setRows().
 */
#include "ui/tables/global_lines_table.h"

#include "device/app_sizes_scaler.h"
#include "ui/display/plain_tool_tip.h"
#include "ui/keys/key_events.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

using LineKind = GlobalLineCellKind;

constexpr int kLinesIconSide = 20;

// When no widget of the application has the focus, the focus widget remembered by the window
// counts, so a line keeps its highlight while another application is in front. With the focus in
// another window of this application the answer is no.
bool linesFocusIsWithin(const QWidget *widget)
{
    const QWidget *focus = QApplication::focusWidget();
    if (!focus && widget->window())
        focus = widget->window()->focusWidget();
    return focus && (focus == widget || widget->isAncestorOf(focus));
}

} // namespace

// Walks the focus chain, which is a ring, until it comes back to lines; null means that nothing
// else in the window takes Tab. A widget with a focus proxy is passed over, since it would only
// hand the focus on.
QWidget *linesTabNeighbourOutside(QWidget *lines, bool forward)
{
    for (QWidget *w = forward ? lines->nextInFocusChain() : lines->previousInFocusChain();
         w && w != lines; w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        // The children of lines stand in the same chain: without the first test a Tab meant to
        // leave could land in the open editor.
        if (lines->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisible()
            || !w->isEnabled() || w->focusProxy())
            continue;
        if (w->window() == lines->window())
            return w;
    }
    return nullptr;
}

// --- the model

bool AbstractGlobalLinesModel::isFocusable(const QModelIndex &index) const
{
    // A disabled cell takes no focus even when it is marked focusable. Key presses, clicks, Tab
    // moves and the hand cursor all ask here, so they agree on which cells respond.
    const GlobalLineCell cell = cellAt(index);
    return cell.focusable && cell.enabled;
}

GlobalLinesModel::GlobalLinesModel(QObject *parent)
    : AbstractGlobalLinesModel(parent)
{
}

// Picks the smallest change the view has to see. Equal rows do nothing; the same keys in the same
// order update in place; any other difference resets the model. With keys a, b, c and a new text
// in b, one dataChanged goes out for row 1; with keys a, c the whole model is reset.
void GlobalLinesModel::setRows(const QList<GlobalLineRow> &rows, int columns)
{
    if (rows == m_rows && columns == m_columns)
        return;
    bool sameRows = columns == m_columns && rows.size() == m_rows.size();
    for (qsizetype i = 0; sameRows && i < rows.size(); ++i)
        sameRows = rows.at(i).key == m_rows.at(i).key;
    if (sameRows) {
        // Only the lines that changed repaint.
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows.at(i) == m_rows.at(i))
                continue;
            // Stored before the signal, since its receivers read the new cell back from the model.
            m_rows[i] = rows.at(i);
            Q_EMIT dataChanged(index(int(i), 0), index(int(i), m_columns - 1));
        }
        return;
    }
    // A reset clears the view's current index, so the caller has to put the focused line back
    // afterwards, as GlobalLinesTableWidget::setRows() does.
    beginResetModel();
    m_rows = rows;
    m_columns = columns;
    endResetModel();
}

// The first match wins, so a second line with the same key would not be found. The result is -1
// when no line has the key, and callers test for it.
int GlobalLinesModel::rowOf(const QString &key) const
{
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).key == key)
            return int(i);
    return -1;
}

GlobalLineCell GlobalLinesModel::cellAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    // value() and not at(): a row may hold fewer cells than the table has columns, and a missing
    // one reads as a default cell.
    return m_rows.at(index.row()).cells.value(index.column());
}

int GlobalLinesModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent has no children, which Qt expects of a table model.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int GlobalLinesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant GlobalLinesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_columns)
        return {};
    const GlobalLineRow &row = m_rows.at(index.row());
    const GlobalLineCell cell = row.cells.value(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case Qt::AccessibleTextRole:
        return cell.accessibleName.isEmpty() ? cell.text : cell.accessibleName;
    case Qt::TextAlignmentRole:
        // Stored as an int because paintText() reads it back with toInt().
        return int(cell.alignment);
    case KeyRole:
        return row.key;
    case FocusableRole:
        return cell.focusable && cell.enabled;
    default:
        return {};
    }
}

QVariant GlobalLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A line reads as its row's name (the product), as its row widget did.
    if (orientation == Qt::Vertical && section >= 0 && section < m_rows.size()
        && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole))
        return m_rows.at(section).accessibleName;
    return QAbstractTableModel::headerData(section, orientation, role);
}

// --- the delegate

namespace {

// Draws from the GlobalLineCell and not through the widget style. It reads the view's focus, hover
// and edited index at paint time, so whoever changes one of these has to ask for the repaint.
class GlobalLinesDelegate final : public QStyledItemDelegate {
public:
    explicit GlobalLinesDelegate(GlobalLinesView *view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override
    {
        const ColorTheme &colors = themeColors();
        const GlobalLineCell cell = m_view->linesModel()->cellAt(index);
        const QRect rect = option.rect;
        // The row counts as focused while its editor has the focus too, but a cell gets its focus
        // frame only while the view itself has it. With an open editor the row stays tinted and
        // the frame is left to the editor.
        const bool rowFocus
            = m_view->hasFocusWithin() && m_view->currentIndex().row() == index.row();
        const bool cellFocus = rowFocus && m_view->hasFocus()
            && m_view->focusedColumn() == std::optional<int>(index.column());
        const bool edited = m_view->editedIndex() == index;
        painter->save();
        painter->fillRect(rect, colors.tableRowBackground());
        if (rowFocus) {
            QColor tint = colors.primary;
            tint.setAlphaF(0.2);
            painter->fillRect(rect, tint);
        }
        switch (cell.kind) {
        case LineKind::text:
        case LineKind::editor: {
            TableCellFrame frame;
            if (cellFocus) {
                QColor focus = colors.primary;
                focus.setAlphaF(0.5);
                frame.horizontalBorderColor = focus;
                frame.verticalBorderColor = focus;
                frame.borderWidth = 2;
            }
            paintTableCellFrame(*painter, rect, frame);
            // The editor lies over this cell, so its painted content is left out and cannot show
            // around it. The break leaves only the switch, so that the painter is still restored
            // below.
            if (edited)
                break;
            if (cell.icon)
                paintIcon(painter, iconBox(rect, cell), *cell.icon, colors.onBackgroundMedium);
            else
                paintText(painter, index, cell, rect.adjusted(cell.inset, 0, -cell.inset, 0));
            break;
        }
        case LineKind::dropdown:
            paintTableCellFrame(*painter, rect, {});
            if (!edited)
                paintFace(painter, index, rect, cellFocus);
            break;
        case LineKind::button:
            paintButton(painter, index, cell, rect, m_view->hovered() == index || cellFocus);
            break;
        }
        painter->restore();
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
        const QModelIndex &index) override
    {
        // A cut text reads whole as its tooltip.
        if (event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString text = index.data(Qt::DisplayRole).toString();
        const QStringList shown = m_view->shownLines(index);
        // Shown lines "Green" and "tea" join to "Green tea", the same as the text with its blanks
        // simplified: nothing is cut, and a tooltip left from another cell is hidden. A shortened
        // line makes the two differ, and the whole text shows.
        if (text.isEmpty() || shown.join(QLatin1Char(' ')) == text.simplified()) {
            QToolTip::hideText();
            return true;
        }
        QToolTip::showText(
            event->globalPos(), plainToolTipMarkup(text), view->viewport(), option.rect);
        return true;
    }

private:
    void paintText(QPainter *painter, const QModelIndex &index, const GlobalLineCell &cell,
        const QRect &content) const
    {
        // These are the same lines helpEvent() compares with the full text, so painting and
        // tooltip follow one rule for what is cut.
        const QStringList lines = m_view->shownLines(index, cell);
        if (lines.isEmpty())
            return;
        const TextStyle style = m_view->styleOf(index);
        painter->setFont(style.font());
        painter->setPen(style.color.isValid() ? style.color : themeColors().onBackground);
        const Qt::Alignment horizontal
            = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
        const int lineHeight = painter->fontMetrics().height();
        // Centres the block of lines: two lines of 16 in a height of 48 start 8 below the top.
        // When the lines are taller than the cell the offset is held at 0, so the first line stays
        // visible and the last ones run over.
        int y
            = content.top() + std::max(0, (content.height() - int(lines.size()) * lineHeight) / 2);
        for (const QString &line : lines) {
            painter->drawText(QRect(content.left(), y, content.width(), lineHeight),
                int(horizontal | Qt::AlignVCenter) | Qt::TextSingleLine, line);
            y += lineHeight;
        }
    }

    static QRect centredIconBox(const QRect &rect)
    {
        // QRect::center() rounds down, which the + 1 makes up for. In a cell 40 wide from x 0 the
        // centre is 19, and 19 - 10 + 1 puts the icon at 10 to 29 with 10 pixels free on either
        // side.
        return QRect(rect.center().x() - kLinesIconSide / 2 + 1,
            rect.center().y() - kLinesIconSide / 2 + 1, kLinesIconSide, kLinesIconSide);
    }

    // An icon centred, or at the start of a left-aligned cell.
    static QRect iconBox(const QRect &rect, const GlobalLineCell &cell)
    {
        if (!(cell.alignment & Qt::AlignLeft))
            return centredIconBox(rect);
        return QRect(rect.left() + cell.inset, rect.center().y() - kLinesIconSide / 2 + 1,
            kLinesIconSide, kLinesIconSide);
    }

    static void paintIcon(QPainter *painter, const QRect &box, KitIcon icon, const QColor &color)
    {
        paintKitIcon(*painter, box, icon, color);
    }

    // The dropdown's outlined face: its floating label over the top edge,
    // the chosen item, its trailing text and the chevron at the end.
    void paintFace(
        QPainter *painter, const QModelIndex &index, const QRect &rect, bool focused) const
    {
        const ColorTheme &colors = themeColors();
        const GlobalLineCell cell = m_view->linesModel()->cellAt(index);
        // The floating label stands across the face's top edge: the face
        // starts low enough that the label's upper half stays inside the
        // cell, clear of the line the row draws at its top.
        QRect face = rect.adjusted(2, 2, -2, -2);
        // With a label 14 high the face starts 2 + 7 = 9 below the cell's top, and the label,
        // drawn from face top - 7 + 1, starts at 3 and so stays inside the cell.
        if (!cell.faceLabel.isEmpty())
            face.setTop(rect.top() + 2 + QFontMetrics(themeText().labelSmall.font()).height() / 2);
        painter->setRenderHint(QPainter::Antialiasing);
        // A focused face has the field's focus outline.
        painter->setPen(focused ? QPen(colors.primary, 2) : QPen(colors.border, 1));
        painter->setBrush(colors.surface);
        // The half pixel puts the centre of a pen 1 wide on the middle of a pixel; on whole
        // coordinates antialiasing would spread the line over two.
        painter->drawRoundedRect(QRectF(face).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        const QRect chevron(face.right() - kLinesIconSide - 10,
            face.center().y() - kLinesIconSide / 2, kLinesIconSide, kLinesIconSide);
        paintKitIcon(*painter, chevron, KitIcon::expandMore, colors.onBackground);
        // The space is given out from the right: chevron, then detail, and the item's text takes
        // the rest. In a face from 0 to 199 the chevron starts at 169 and right is 161; a detail
        // 40 wide moves it to 113, and the text gets 113 - 12 = 101. On a very narrow face the
        // width is held at 0.
        int right = chevron.left() - 8;
        if (!cell.faceDetail.isEmpty()) {
            const TextStyle small = themeText().labelSmall;
            painter->setFont(small.font());
            painter->setPen(colors.onBackgroundMedium);
            const int width = painter->fontMetrics().horizontalAdvance(cell.faceDetail);
            painter->drawText(QRect(right - width, face.top(), width, face.height()),
                int(Qt::AlignRight | Qt::AlignVCenter) | Qt::TextSingleLine, cell.faceDetail);
            right -= width + 8;
        }
        QRect text(
            face.left() + 12, face.top(), std::max(0, right - face.left() - 12), face.height());
        if (!cell.faceLabel.isEmpty()) {
            const TextStyle small = themeText().labelSmall;
            QFont font = small.font();
            painter->setFont(font);
            const int width = painter->fontMetrics().horizontalAdvance(cell.faceLabel);
            const int height = painter->fontMetrics().height();
            const QRect label(face.left() + 12, face.top() - height / 2 + 1, width + 4, height);
            // Filled with the face's own colour to break the outline behind the label, so it has
            // to come after the rounded rectangle.
            painter->fillRect(label, colors.surface);
            painter->setPen(colors.onBackgroundMedium);
            painter->drawText(label, int(Qt::AlignCenter) | Qt::TextSingleLine, cell.faceLabel);
            // The item's text is centred in what is left below the label's lower half, so the two
            // do not overlap.
            text.setTop(face.top() + height / 2);
        }
        const TextStyle body = m_view->weightedFocusedLine() ? themeText().tableCell(colors)
                                                             : themeText().bodyMedium;
        QFont font = body.font();
        const QString shown
            = QFontMetrics(font).elidedText(cell.text, Qt::ElideRight, text.width());
        painter->setFont(font);
        painter->setPen(body.color.isValid() ? body.color : colors.onBackground);
        painter->drawText(text, int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine, shown);
    }

    void paintButton(QPainter *painter, const QModelIndex &index, const GlobalLineCell &cell,
        const QRect &rect, bool highlighted) const
    {
        const ColorTheme &colors = themeColors();
        TableCellFrame frame;
        if (highlighted) {
            // A highlighted destructive button is filled even when disabled, in a faint black in
            // place of red. A disabled button of the other sort gets no fill at all.
            if (cell.destructive)
                frame.color = cell.enabled
                    ? FixedColors::destructiveRed
                    : ColorUtils::withEmphasis(QColor(Qt::black), Emphasis::low);
            else if (cell.enabled)
                frame.color = colors.primary;
        }
        paintTableCellFrame(*painter, rect, frame);
        // The owner's painter goes first, over the finished frame and still at full opacity. When
        // it returns true the cell is done; when it returns false the cell's icon is drawn, or the
        // delete icon if the cell has none.
        if (const auto &symbol = m_view->symbolPainter();
            symbol && symbol(*painter, centredIconBox(rect), index, highlighted))
            return;
        painter->setOpacity(cell.enabled ? 1.0 : 0.5);
        paintIcon(painter, centredIconBox(rect), cell.icon.value_or(KitIcon::delete_),
            highlighted && cell.enabled ? colors.surface : colors.onBackgroundMedium);
    }

    GlobalLinesView *m_view;
};

} // namespace

// --- the view

GlobalLinesView::GlobalLinesView(
    AbstractGlobalLinesModel *model, const QString &accessibleName, QWidget *parent)
    : QTableView(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("linesView"));
    setAccessibleName(accessibleName);
    setModel(model);
    setItemDelegate(new GlobalLinesDelegate(this));
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    // Nothing is selected in this view: the focused line is the current index alone, which the
    // code here moves with NoUpdate.
    setSelectionMode(QAbstractItemView::NoSelection);
    // Editors are opened by the table through openEditor(), so neither a key nor a click may start
    // one from the delegate.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab is worked out in the table's moveCellFocus(), which knows the lines and the focusable
    // cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events come only while a button is held, and the hover state would
    // not follow the mouse.
    setMouseTracking(true);
    // The table calls scrollTo() itself where it moves the focus, so the view is not left to
    // scroll on its own.
    setAutoScroll(false);
    horizontalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // followHeader() may ask for a width down to 1; the style's larger minimum would push the
    // columns out of line with the header.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->hide();
    // Fixed, uniform heights: the view never measures the rows it does not
    // show, whatever the number of lines.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    applyRowHeight();
    connect(&AppSizesScaler::instance(), &AppSizesScaler::factorChanged, this,
        &GlobalLinesView::applyRowHeight);
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        [this] { viewport()->update(); });
    // The highlight covers the whole row, so both rows are repainted in full. The connection has
    // to come after setModel(), which gives the view this selection model.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current, const QModelIndex &previous) {
            updateRow(previous.row());
            updateRow(current.row());
        });
}

void GlobalLinesView::setScrollsSideways(bool sideways)
{
    setHorizontalScrollBarPolicy(sideways ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(
        sideways ? QAbstractItemView::ScrollPerPixel : QAbstractItemView::ScrollPerItem);
}

void GlobalLinesView::applyRowHeight()
{
    // Header sections are whole pixels, so a scaled height of 47.5 becomes 48 for every row.
    verticalHeader()->setDefaultSectionSize(int(std::lround(AppSizes::tableItemHeight())));
}

void GlobalLinesView::updateRow(int row)
{
    // Callers pass the row of an invalid index, -1, or one that went with the last change of rows;
    // both are ignored here.
    if (row < 0 || row >= m_model->rowCount())
        return;
    viewport()->update(0, rowViewportPosition(row), viewport()->width(), rowHeight(row));
}

// The column counts within the current row, and none means that the line itself is focused. Only
// the current row is repainted here; if the row changes as well, the currentRowChanged connection
// repaints the old and the new one.
void GlobalLinesView::setFocusedColumn(std::optional<int> column)
{
    if (column == m_focusedColumn)
        return;
    m_focusedColumn = column;
    updateRow(currentIndex().row());
}

// A column reaches from its header cell to the start of the next, so that spacing between header
// cells belongs to it. Cells at 0, 120 and 200 in a header 300 wide give 120, 80 and 100. A cell
// that is gone leaves its column's width as it was, and the column before it runs to the header's
// right edge. The x values are used as they are, so the cells have to be placed in the header's
// own coordinates.
void GlobalLinesView::followHeader(const QWidget *header, const QList<QPointer<QWidget>> &cells)
{
    const int count = int(cells.size());
    for (int i = 0; i < count; ++i) {
        const QWidget *cell = cells.at(i);
        if (!cell)
            continue;
        const QWidget *next = i + 1 < count ? cells.at(i + 1).data() : nullptr;
        const int right = next ? next->x() : header->width();
        const int width = std::max(1, right - cell->x());
        if (columnWidth(i) != width)
            setColumnWidth(i, width);
    }
}

void GlobalLinesView::styleAsFocusedLine(QWidget *editor)
{
    // Takes the style styleOf() gives a focused row when the weighting is on, so that the text
    // keeps its look when the editor covers the painted cell.
    const TextStyle style = themeText().tableCell(themeColors(), std::nullopt, false, true);
    editor->setFont(style.font());
    QPalette palette = editor->palette();
    // Both roles are set, since labels draw with WindowText and input fields with Text.
    palette.setColor(QPalette::WindowText, style.color);
    palette.setColor(QPalette::Text, style.color);
    editor->setPalette(palette);
}

// Both cells are repainted: the old one gets its painted content back, the new one drops it while
// the editor covers it.
void GlobalLinesView::setEditedIndex(const QModelIndex &index)
{
    if (index == m_edited)
        return;
    if (m_edited.isValid())
        update(m_edited);
    m_edited = index;
    if (index.isValid())
        update(index);
}

// The open editor is a child of the viewport, so the focus in it counts as well.
bool GlobalLinesView::hasFocusWithin() const
{
    return linesFocusIsWithin(this);
}

// With the weighting on, a line's font can change with the focus. Measuring in shownLines() and
// painting both come through here, so a text is cut for the font it is drawn in.
TextStyle GlobalLinesView::styleOf(const QModelIndex &index) const
{
    if (!m_weightedFocusedLine)
        return themeText().bodyMedium;
    const bool rowFocus = hasFocusWithin() && currentIndex().row() == index.row();
    return themeText().tableCell(themeColors(), std::nullopt, false, rowFocus);
}

QFont GlobalLinesView::fontOf(const QModelIndex &index) const
{
    return styleOf(index).font();
}

QStringList GlobalLinesView::shownLines(const QModelIndex &index) const
{
    return shownLines(index, m_model->cellAt(index));
}

QStringList GlobalLinesView::shownLines(const QModelIndex &index, const GlobalLineCell &cell) const
{
    // The inset counts on both sides: a column of 120 with an inset of 8 leaves 104 for the text.
    // A maxLines of 0 still gives one line.
    const int width = columnWidth(index.column()) - 2 * cell.inset;
    return elidedCellLines(cell.text, fontOf(index), width, std::max(1, cell.maxLines));
}

bool GlobalLinesView::viewportEvent(QEvent *event)
{
    // Once the mouse has left, no further move event arrives to clear the last hovered cell, so it
    // is done here.
    if (event->type() == QEvent::Leave && m_hovered.isValid()) {
        m_hovered = QPersistentModelIndex();
        viewport()->update();
    }
    return QTableView::viewportEvent(event);
}

void GlobalLinesView::mouseMoveEvent(QMouseEvent *event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at != m_hovered) {
        const QModelIndex was = m_hovered;
        m_hovered = at;
        if (was.isValid())
            update(was);
        if (at.isValid())
            update(at);
    }
    // An editor cell keeps the arrow cursor although a click opens it; the hand is for text,
    // button and dropdown cells that take the focus.
    const bool pressable
        = at.isValid() && m_model->isFocusable(at) && m_model->cellAt(at).kind != LineKind::editor;
    viewport()->setCursor(pressable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    event->accept();
}

void GlobalLinesView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    m_pressed = at;
    // Has to be read before the lines below move the focus; afterwards a pressed focusable cell
    // would look as if it had been focused all along.
    m_pressedWhereFocused = at.isValid() && hasFocus() && currentIndex() == at
        && m_focusedColumn == std::optional<int>(at.column());
    if (!at.isValid() || event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    // A click focuses the line, or the cell when it takes the focus.
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
    setFocusedColumn(m_model->isFocusable(at) ? std::optional<int>(at.column()) : std::nullopt);
    // Comes after the current index is set, since focusInEvent() makes row 0 current when there is
    // no current line yet.
    setFocus(Qt::MouseFocusReason);
    event->accept();
}

void GlobalLinesView::mouseReleaseEvent(QMouseEvent *event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    const bool same = at.isValid() && at == m_pressed;
    const bool wasFocused = same && m_pressedWhereFocused;
    // Cleared before the signals go out, as their receivers may open an editor or set new rows.
    m_pressed = QPersistentModelIndex();
    m_pressedWhereFocused = false;
    event->accept();
    if (same && event->button() == Qt::LeftButton) {
        // A click counts only when press and release meet the same cell. focusedCellClicked comes
        // on top of cellClicked, and only if the cell was already focused at the press.
        Q_EMIT cellClicked(at);
        if (wasFocused)
            Q_EMIT focusedCellClicked(at);
    }
}

// Qt sends this event in place of the second press. Without it the second release would find no
// pressed cell, and two quick clicks would count as one.
void GlobalLinesView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A second press, as the cells took it.
    mousePressEvent(event);
}

void GlobalLinesView::keyPressEvent(QKeyEvent *event)
{
    // The lines' own keys are the owner's; the view adds only the page
    // scrolling a scroll area of rows had. The rest goes on to the dialog.
    if (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp) {
        verticalScrollBar()->triggerAction(event->key() == Qt::Key_PageDown
                ? QAbstractSlider::SliderPageStepAdd
                : QAbstractSlider::SliderPageStepSub);
        event->accept();
        return;
    }
    // Not handed to QTableView, which would move the current cell with the arrow keys by itself
    // and bypass the table's focus rules.
    event->ignore();
}

void GlobalLinesView::focusInEvent(QFocusEvent *event)
{
    // No QAbstractItemView::focusInEvent: it would make a current cell of
    // its own choosing.
    QAbstractScrollArea::focusInEvent(event);
    // Tab from outside lands on the line, not on the cell focused last. The table's own moves
    // therefore call setFocus() with OtherFocusReason, or the column they have just set would be
    // lost here.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        setFocusedColumn(std::nullopt);
    if (!currentIndex().isValid() && m_model->rowCount() > 0)
        selectionModel()->setCurrentIndex(m_model->index(0, 0), QItemSelectionModel::NoUpdate);
    viewport()->update();
    Q_EMIT focusWithinChanged();
}

void GlobalLinesView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
    Q_EMIT focusWithinChanged();
}

// --- the table

GlobalLinesTableWidget::GlobalLinesTableWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The header leaves room for the lines' vertical scroll bar, so that
    // the columns stay in line.
    m_headerRow = new QHBoxLayout;
    m_headerRow->setContentsMargins(0, 0, 0, 0);
    m_headerRow->setSpacing(0);
    // Stands to the right of the header, since setHeader() inserts each header at position 0, in
    // front of it.
    m_gutter = new QWidget(this);
    m_gutter->hide();
    m_headerRow->addWidget(m_gutter);
    column->addLayout(m_headerRow);
    m_model = new GlobalLinesModel(this);
    m_view = new GlobalLinesView(m_model, m_args.accessibleName, this);
    m_view->setWeightedFocusedLine(m_args.weightedFocusedLine);
    column->addWidget(m_view, 1);
    connect(
        m_view->verticalScrollBar(), &QScrollBar::rangeChanged, m_gutter, [this](int, int maximum) {
            // The range's maximum is 0 while all lines fit; the gutter takes up room only when
            // there is something to scroll.
            m_gutter->setFixedWidth(m_view->verticalScrollBar()->sizeHint().width());
            m_gutter->setVisible(maximum > 0);
        });
    m_view->viewport()->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        // The focus back on the view itself (another cell, a line) ends the
        // editor; a menu or a dialog the editor opened keeps it.
        if (m_editor && now == m_view)
            closeEditor();
        const auto within
            = [this](QWidget *w) { return w && (w == m_view || m_view->isAncestorOf(w)); };
        if (within(old) || within(now)) {
            // Noted only while the focus is inside, so the row is still known after the focus has
            // gone elsewhere.
            if (within(now))
                m_lastFocusedRow = m_view->currentIndex().row();
            // Focus moving between the editor and a widget outside does not reach the view's own
            // focus events, yet it decides the line's highlight.
            m_view->viewport()->update();
            Q_EMIT focusChanged();
        }
    });
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current) {
            // A current row that changes while the focus is elsewhere, as on a reset of the rows,
            // is not a move of the focus.
            if (!m_view->hasFocusWithin())
                return;
            m_lastFocusedRow = current.row();
            Q_EMIT focusChanged();
        });
    connect(m_view, &GlobalLinesView::cellClicked, this,
        [this](const QModelIndex &index) { pressCell(index); });
    // The handler belongs to the view, so it goes through a guarded pointer that turns null with
    // this widget.
    QPointer<GlobalLinesTableWidget> self(this);
    addKeyHandler(m_view, [self](const QKeyEvent &event) {
        return self && self->onKey(event) ? KeyResult::handled : KeyResult::ignored;
    });
}

GlobalLinesTableWidget::~GlobalLinesTableWidget()
{
    // QWidget's own destructor moves the focus out of the children still
    // to go: that change must not reach this widget, already half gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void GlobalLinesTableWidget::setHeader(const QList<GlobalTableCell> &cells)
{
    if (m_header) {
        // deleteLater() acts only when control returns to the event loop; until then the old
        // header would stand beside the new one.
        m_header->hide();
        m_header->deleteLater();
    }
    auto *header = new GlobalTableHeaderWidget(cells);
    m_header = header;
    m_headerCells.clear();
    for (const GlobalTableCell &cell : cells) {
        m_headerCells << cell.child;
        // The cells are watched as well as the header, since a cell can move or change its width
        // while the header keeps its size.
        if (cell.child)
            cell.child->installEventFilter(this);
    }
    header->installEventFilter(this);
    m_headerRow->insertWidget(0, header, 1);
    // Only the widths follow at once; the model takes a new number of columns with the next
    // setRows().
    syncColumnWidths();
}

// The focus is found again by key and not by row number: with the focus on b in a, b, c, the new
// list x, a, b focuses row 2. Focused key, column and old rows have to be read first, because a
// reset of the model drops the current index. focusedBefore names the line to focus when the focus
// is not in the table; left empty, the focus is not touched.
void GlobalLinesTableWidget::setRows(const QList<GlobalLineRow> &rows, const QString &focusedBefore)
{
    const bool focusIn = m_view->hasFocusWithin();
    const QString focusedKey
        = focusIn ? m_model->keyAt(m_view->currentIndex().row()) : focusedBefore;
    const std::optional<int> column = focusedColumn();
    const bool editorFocused = m_editor && linesFocusIsWithin(m_editor);
    const QList<GlobalLineRow> before = m_model->rows();
    if (m_editor) {
        // An editor stays only over its own cell, unchanged: what is typed
        // in it survives a change elsewhere in the line (a name read late).
        const auto same = std::find_if(rows.cbegin(), rows.cend(),
            [this](const GlobalLineRow &r) { return r.key == m_editorKey; });
        // The model still holds the old rows here, so this number is valid for before as well.
        const int at = m_model->rowOf(m_editorKey);
        if (same == rows.cend() || at < 0
            || !(same->cells.value(m_editorColumn) == before.at(at).cells.value(m_editorColumn)))
            closeEditor();
    }
    m_model->setRows(rows, int(m_headerCells.size()));
    syncColumnWidths();
    if (m_editor) {
        // The line may stand in another row now, so the index is built anew from the key.
        m_view->setEditedIndex(m_model->index(m_model->rowOf(m_editorKey), m_editorColumn));
        placeEditor();
    }
    if (focusedKey.isEmpty())
        return;
    if (const int at = m_model->rowOf(focusedKey); at >= 0) {
        // An editor that kept its cell keeps the focus too; moving it to the line could close the
        // editor and drop what was typed.
        if (m_editor && editorFocused)
            return;
        if (column && m_model->isFocusable(m_model->index(at, *column)))
            focusCell(at, *column);
        else
            focusRow(at);
        return;
    }
    // A line gone from under the focus hands it on to the next line still
    // shown, else to the previous one.
    const auto was = std::find_if(before.cbegin(), before.cend(),
        [&focusedKey](const GlobalLineRow &r) { return r.key == focusedKey; });
    // With a, b, c, d and the focus on c, the new list a, b, d focuses d, and a, b focuses b. A
    // key that was not among the old lines leaves nothing to search forward, and the search
    // backward starts at the last old line.
    for (auto next = was; next != before.cend(); ++next)
        if (const int at = m_model->rowOf(next->key); at >= 0) {
            focusRow(at);
            return;
        }
    for (auto previous = was; previous != before.cbegin();)
        if (const int at = m_model->rowOf((--previous)->key); at >= 0) {
            focusRow(at);
            return;
        }
    // Reached when none of the old lines is left, even if the list now holds others; where the
    // focus goes is then up to the owner.
    if (m_args.onEmptied)
        m_args.onEmptied();
}

QString GlobalLinesTableWidget::textAt(int row, int column) const
{
    return m_model->index(row, column).data(Qt::DisplayRole).toString();
}

// The preferred column counts only if its cell takes the focus in this row; otherwise it is the
// first focusable cell from the left. None means that the line itself has to take the focus.
std::optional<int> GlobalLinesTableWidget::landingOf(int row) const
{
    if (m_args.landingColumn && m_model->isFocusable(m_model->index(row, *m_args.landingColumn)))
        return m_args.landingColumn;
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (m_model->isFocusable(m_model->index(row, c)))
            return c;
    return std::nullopt;
}

// Returns false for a row out of range, and when the landing cell opens on focus but no editor was
// made for it.
bool GlobalLinesTableWidget::focusRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return false;
    if (const auto landing = landingOf(row))
        return focusCell(row, *landing);
    return focusLine(row);
}

bool GlobalLinesTableWidget::focusLine(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return false;
    const QModelIndex index = m_model->index(row, 0);
    m_view->setFocusedColumn(std::nullopt);
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    // If the editor had the focus, this call already closes it through the focusChanged
    // connection; closeEditor() below covers an editor that was open without the focus.
    m_view->setFocus(Qt::OtherFocusReason);
    closeEditor();
    m_view->scrollTo(index);
    m_view->updateRow(row);
    return true;
}

// A cell with editOnFocus gets its editor at once, so for it the result tells whether an editor
// was made. A cell that takes no focus returns false and nothing moves.
bool GlobalLinesTableWidget::focusCell(int row, int column)
{
    const QModelIndex index = m_model->index(row, column);
    if (!m_model->isFocusable(index))
        return false;
    const GlobalLineCell cell = m_model->cellAt(index);
    if ((cell.kind == LineKind::editor || cell.kind == LineKind::dropdown) && cell.editOnFocus)
        return openEditor(index);
    m_view->setFocusedColumn(column);
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    // Not as Tab from outside, which lands on the line itself.
    m_view->setFocus(Qt::OtherFocusReason);
    closeEditor();
    m_view->scrollTo(index);
    m_view->updateRow(row);
    return true;
}

// The current index outlives the focus, so it counts only while the focus is inside; otherwise the
// result is -1.
int GlobalLinesTableWidget::focusedRow() const
{
    return m_view->hasFocusWithin() ? m_view->currentIndex().row() : -1;
}

std::optional<int> GlobalLinesTableWidget::focusedColumn() const
{
    // With the focus in the editor the view itself has none, so the column comes from the editor's
    // own record.
    if (m_editor && linesFocusIsWithin(m_editor))
        return m_editorColumn;
    return m_view->hasFocus() ? m_view->focusedColumn() : std::nullopt;
}

// Text and button cells go to onActivate. Editor and dropdown cells get their editor opened and
// focused first, and startEditing then receives that widget.
void GlobalLinesTableWidget::pressCell(const QModelIndex &index)
{
    if (!m_model->isFocusable(index))
        return;
    const LineKind kind = m_model->cellAt(index).kind;
    if (kind != LineKind::editor && kind != LineKind::dropdown) {
        if (m_args.onActivate)
            m_args.onActivate(index.row(), index.column());
        return;
    }
    // Kept as plain numbers, since editCell() runs the owner's createEditor and the index holds
    // only as long as the rows stay the same.
    const int row = index.row();
    const int column = index.column();
    if (QWidget *editor = editCell(row, column); editor && m_args.startEditing)
        m_args.startEditing(row, column, editor);
}

QWidget *GlobalLinesTableWidget::editCell(int row, int column)
{
    const QModelIndex index = m_model->index(row, column);
    const LineKind kind = m_model->cellAt(index).kind;
    if (!m_model->isFocusable(index) || (kind != LineKind::editor && kind != LineKind::dropdown))
        return nullptr;
    return openEditor(index) ? m_editor.data() : nullptr;
}

bool GlobalLinesTableWidget::openEditor(const QModelIndex &index)
{
    const QString key = m_model->keyAt(index.row());
    // A second call for the same key and column keeps the open editor with its typed text and only
    // places and focuses it again. For another cell the old editor is closed first, so it is gone
    // even when createEditor then returns null.
    if (!m_editor || m_editorKey != key || m_editorColumn != index.column()) {
        closeEditor();
        QWidget *editor
            = m_args.createEditor ? m_args.createEditor(index.row(), index.column()) : nullptr;
        if (!editor)
            return false;
        GlobalLinesView::styleAsFocusedLine(editor);
        m_editor = editor;
        m_editorKey = key;
        m_editorColumn = index.column();
        // As a child of the viewport the editor is clipped to the lines' area, and
        // hasFocusWithin() counts it. setParent() hides a widget, which is why show() follows once
        // it is placed.
        editor->setParent(m_view->viewport());
    }
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    m_view->setFocusedColumn(index.column());
    // Scrolled before placeEditor(), which takes the cell's rectangle as it stands on the screen
    // at that moment.
    m_view->scrollTo(index);
    m_view->setEditedIndex(index);
    placeEditor();
    m_editor->show();
    QWidget *target = m_editor;
    // An editor made of several widgets may not take Tab itself; then its first enabled child that
    // does gets the focus. If there is none, the focus is still asked for the editor.
    if (!(target->focusPolicy() & Qt::TabFocus) || target->focusProxy()) {
        for (QWidget *child : m_editor->findChildren<QWidget *>()) {
            if (child->focusPolicy() & Qt::TabFocus && child->isVisibleTo(m_editor)
                && child->isEnabled() && !child->focusProxy()) {
                target = child;
                break;
            }
        }
    }
    // With the Tab reason a line edit selects its whole text, so that typing replaces it.
    target->setFocus(Qt::TabFocusReason);
    m_lastFocusedRow = index.row();
    return true;
}

void GlobalLinesTableWidget::closeEditor()
{
    if (!m_editor)
        return;
    QWidget *editor = m_editor;
    // Cleared before the focus moves: setFocus() below raises focusChanged, whose handler calls
    // closeEditor() again, and that call has to find nothing left to close.
    m_editor = nullptr;
    m_editorColumn = -1;
    m_view->setEditedIndex({});
    // The focus back to the line before the editor goes, never to the
    // next widget in the chain.
    if (linesFocusIsWithin(editor))
        m_view->setFocus(Qt::OtherFocusReason);
    editor->hide();
    // Not deleted at once, since this can run from within the editor's own key or focus event.
    editor->deleteLater();
}

void GlobalLinesTableWidget::placeEditor()
{
    if (!m_editor)
        return;
    // Looked up by key each time, because the line may have moved. If the line is gone the index
    // is invalid and the editor stays where it is.
    const QModelIndex index = m_model->index(m_model->rowOf(m_editorKey), m_editorColumn);
    if (index.isValid())
        m_editor->setGeometry(m_view->visualRect(index));
}

void GlobalLinesTableWidget::syncColumnWidths()
{
    if (!m_header)
        return;
    m_view->followHeader(m_header, m_headerCells);
    placeEditor();
}

bool GlobalLinesTableWidget::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_view->viewport()) {
        // Only the editor is placed anew here; the column widths come from the header, which has
        // events of its own.
        if (type == QEvent::Resize)
            placeEditor();
    } else if (type == QEvent::Resize || type == QEvent::Move) {
        // A header cell laid out anew: the columns below follow it.
        syncColumnWidths();
    }
    return QWidget::eventFilter(watched, event);
}

bool GlobalLinesTableWidget::onKey(const QKeyEvent &event)
{
    // The keypad flag is dropped so that Enter and the arrows of the keypad count as plain keys.
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    const bool tab = isTab(event) && (mods == Qt::NoModifier || mods == Qt::ShiftModifier);
    // A held Tab moves the focus once: its repeats are swallowed, or Qt would use them to step on
    // through the window. Repeats of other keys and key releases are left to others.
    if (keyEventKind(event) != KeyEventKind::down)
        return tab && keyEventKind(event) == KeyEventKind::repeat;
    const int row = m_view->currentIndex().row();
    if (row < 0 || row >= m_model->rowCount())
        return false;
    // The owner is asked before the table's own keys, so it can take over even Tab and the arrows
    // for a line.
    if (m_args.onLineKey && m_args.onLineKey(row, event))
        return true;
    if (tab) {
        // Only a plain Key_Tab goes forward; Key_Backtab, or Key_Tab with Shift, goes back.
        moveCellFocus(event.key() == Qt::Key_Tab && mods == Qt::NoModifier);
        return true;
    }
    if ((isArrowUp(event) || isArrowDown(event)) && mods == Qt::NoModifier) {
        const bool up = isArrowUp(event);
        const int next = up ? row - 1 : row + 1;
        // Past the first or last line the owner decides through onLeave, told whether it was
        // upward. The key counts as handled even when there is no onLeave.
        if (next < 0 || next >= m_model->rowCount()) {
            if (m_args.onLeave)
                m_args.onLeave(up);
            // Left for somewhere else: the editor goes with it.
            if (!m_view->hasFocusWithin())
                closeEditor();
            return true;
        }
        focusRow(next);
        return true;
    }
    const std::optional<int> column = m_view->focusedColumn();
    // Enter and Space act on a focused cell only; while the focus is in an editor the view does
    // not have it, and the keys are left to the editor.
    if (!column || !m_view->hasFocus() || mods != Qt::NoModifier)
        return false;
    const QModelIndex index = m_model->index(row, *column);
    if (!m_model->isFocusable(index))
        return false;
    // Enter presses any cell; Space a text cell too, as a focusable cell took it.
    if (isEnterAny(event) || (isSpace(event) && m_model->cellAt(index).kind == LineKind::text)) {
        pressCell(index);
        return true;
    }
    return false;
}

void GlobalLinesTableWidget::moveCellFocus(bool forward)
{
    const int rows = m_model->rowCount();
    const int columns = m_model->columnCount();
    const int row = m_view->currentIndex().row();
    const auto leave = [this, forward] {
        // The focus moves out before closeEditor(), which would otherwise pull it back to the
        // view. With no neighbour to go to, that is what happens, and the focus stays on the line.
        if (QWidget *next = linesTabNeighbourOutside(m_view, forward))
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        closeEditor();
    };
    if (row < 0 || row >= rows) {
        leave();
        return;
    }
    // -1 stands for the line itself: forward then starts at column 0, and backward finds no cell
    // in this row and goes on to the one above.
    const int from = focusedColumn().value_or(-1);
    const auto focusable
        = [this](int r, int c) { return m_model->isFocusable(m_model->index(r, c)); };
    if (forward) {
        for (int c = from + 1; c < columns; ++c)
            if (focusable(row, c)) {
                focusCell(row, c);
                return;
            }
        for (int r = row + 1; r < rows; ++r) {
            // The next line is a stop even when none of its cells takes the focus; without
            // linesTakeFocus such a line is passed over.
            if (m_args.linesTakeFocus) {
                focusLine(r);
                return;
            }
            for (int c = 0; c < columns; ++c)
                if (focusable(r, c)) {
                    focusCell(r, c);
                    return;
                }
        }
        leave();
        return;
    }
    for (int c = from - 1; c >= 0; --c)
        if (focusable(row, c)) {
            focusCell(row, c);
            return;
        }
    // Back from the first focusable cell comes its own line, and only from there the row above.
    if (from >= 0 && m_args.linesTakeFocus) {
        focusLine(row);
        return;
    }
    for (int r = row - 1; r >= 0; --r) {
        for (int c = columns - 1; c >= 0; --c)
            if (focusable(r, c)) {
                focusCell(r, c);
                return;
            }
        // Reached only when no cell of this row takes the focus, so the line itself is the stop.
        if (m_args.linesTakeFocus) {
            focusLine(r);
            return;
        }
    }
    leave();
}
