/*
 * Shows a purchase order's lines as a table with keyboard and pointer handling, and sends the
 * user's changes to the cubit. State flows one way: a change in the cubit runs render(), which
 * rebuilds the header if its columns differ, hands the lines to the model and lets the view draw
 * them. Edits, deletions, dates and moves start flows on the cubit and show up only when its next
 * state is rendered. Lines are remembered by uid, not by row, so that focus, the open editor and a
 * move survive a refresh that renumbers them.
 */
#include "features/purchasing/purchase_order_open/purchase_order_items_table.h"

#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "data/support/orders/sort_order_calculator.h"
#include "device/app_sizes_scaler.h"
#include "features/purchasing/purchase_order_open/purchase_order_date_dialogs.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/purchasing/purchasing_links.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/plain_tool_tip.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/keys/shortcuts.h"
#include "ui/tables/global_editable_table_cell.h"
#include "ui/tables/global_table.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

// The lines' model, delegate and view (purchase_order_lines_view.h) live in
// this file beside their one user.

namespace {

using LineColumn = PurchaseOrderLineColumn;
using CellKind = PurchaseOrderLineCellKind;
using LineAmount = GlobalEditableAmountTableCellWidgetType;

QString lineAmountText(qint64 hundredths)
{
    return toPrice(hundredths).displayable();
}

// A component line of a package, linked to its parent line. Its ordered quantity cannot be edited
// and its remove button is dimmed, while its supplier code stays editable.
bool isPackageChild(const PurchaseOrderItem &item)
{
    return item.hasPackageParentLink();
}

// The inset of a cell's text, as the kit's text and editable cells keep.
constexpr int kLineCellInset = 8;
// The receipt-history symbol: the icon with the number of receipts in a
// small round badge, in the primary colour while it can be pressed.
void paintReceiptHistorySymbol(QPainter &painter, const QRect &box, const QColor &highlightedColor,
    int receiptCount, bool pressable, bool highlighted)
{
    const ColorTheme &colors = themeColors();
    // The highlight colour applies only to a symbol that can be pressed. One that cannot stays
    // muted even on a highlighted line.
    paintKitIcon(painter, box, KitIcon::history,
        highlighted && pressable ? highlightedColor
            : pressable          ? colors.primary
                                 : colors.muted);
    if (receiptCount <= 0)
        return;
    // The count in a small round badge over the icon's upper right corner.
    const QString text = QString::number(receiptCount);
    QFont font = painter.font();
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    // The badge grows with its text but is never narrower than it is high: a text 6 wide gives 12
    // and is raised to 14, a full circle with corners of 7, while a text 12 wide gives a pill of
    // 18.
    const int side = std::max(14, QFontMetrics(font).horizontalAdvance(text) + 6);
    const QRect badge(box.right() - side / 2, box.top() - side / 2 + 2, side, 14);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pressable ? colors.primary : colors.muted);
    painter.drawRoundedRect(badge, 7, 7);
    painter.setPen(colors.surface);
    painter.drawText(badge, Qt::AlignCenter, text);
}

// The history cell's symbol; the delete cell keeps the view's icon.
bool paintLineSymbol(const PurchaseOrderLinesModel &model, QPainter &painter, const QRect &box,
    const QModelIndex &index, bool highlighted)
{
    // False tells the view that nothing was painted here, so that it draws the cell's own icon.
    if (model.kindOf(index) != CellKind::history)
        return false;
    paintReceiptHistorySymbol(painter, box, themeColors().surface,
        index.data(PurchaseOrderLinesModel::ReceiptCountRole).toInt(), model.isFocusable(index),
        highlighted);
    return true;
}

} // namespace

// --- the model

PurchaseOrderLinesModel::PurchaseOrderLinesModel(QObject *parent)
    : AbstractGlobalLinesModel(parent)
{
}

// Takes the new lines in one of three ways: nothing at all when they are equal, a repaint when the
// same lines stand in the same rows, and a full reset otherwise. A reset drops the view's current
// index, so the table puts the focus back itself afterwards.
void PurchaseOrderLinesModel::setLines(const QList<PurchaseOrderItem> &lines,
    const QList<bool> &deletable, const PurchaseOrderLinesShape &shape)
{
    if (lines == m_lines && deletable == m_deletable && shape == m_shape)
        return;
    bool sameRows = shape.columns == m_shape.columns && lines.size() == m_lines.size();
    // Compared place by place, so two lines that only swapped rows count as different and cause a
    // reset. A changed quantity or price on the same line does not.
    for (qsizetype i = 0; sameRows && i < lines.size(); ++i)
        sameRows = lines.at(i).purchaseOrderItemUid == m_lines.at(i).purchaseOrderItemUid;
    if (sameRows) {
        m_lines = lines;
        m_deletable = deletable;
        m_shape = shape;
        // With no lines there is no first or last cell to name, so the signal is left out.
        if (!m_lines.isEmpty())
            Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    beginResetModel();
    m_lines = lines;
    m_deletable = deletable;
    m_shape = shape;
    endResetModel();
}

// Gives -1 for a uid that is no longer among the lines; callers test for it before building an
// index.
int PurchaseOrderLinesModel::rowOf(const QString &uid) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        if (m_lines.at(i).purchaseOrderItemUid == uid)
            return int(i);
    return -1;
}

// Gives -1 for a column the present shape does not have, such as the freight while the detailed
// amounts are off.
int PurchaseOrderLinesModel::columnOf(PurchaseOrderLineColumn column) const
{
    return int(m_shape.columns.indexOf(column));
}

int PurchaseOrderLinesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

int PurchaseOrderLinesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shape.columns.size());
}

// The one place that decides what a cell can do. Focus, drawing, clicks and editCell all ask here,
// so a new rule about editing belongs here. An index outside the lines counts as plain text and is
// therefore never opened.
PurchaseOrderLineCellKind PurchaseOrderLinesModel::kindOf(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return CellKind::text;
    const PurchaseOrderItem &item = m_lines.at(index.row());
    switch (columnAt(index.column())) {
    case LineColumn::remove:
        return CellKind::removeButton;
    case LineColumn::history:
        return CellKind::history;
    case LineColumn::ordered:
        return m_shape.editable && !isPackageChild(item) ? CellKind::editable : CellKind::text;
    case LineColumn::supplierSku:
        return m_shape.editable ? CellKind::editable : CellKind::text;
    case LineColumn::price:
        // A package line shows no unit price of its own, so there is nothing to edit in that cell;
        // its components do have an editable price.
        return m_shape.editable && !item.isPackageProduct() ? CellKind::editable : CellKind::text;
    default:
        return CellKind::text;
    }
}

// Decides where Tab stops, which buttons are drawn enabled and what activateCell lets through, so
// what looks dimmed also cannot be pressed.
bool PurchaseOrderLinesModel::isFocusable(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return false;
    const PurchaseOrderItem &item = m_lines.at(index.row());
    switch (kindOf(index)) {
    case CellKind::removeButton:
        // m_deletable runs parallel to the lines. value() gives false for a row without an entry,
        // so a short list disables the button and does not read out of range.
        return !isPackageChild(item) && m_deletable.value(index.row());
    case CellKind::editable:
        return true;
    case CellKind::history:
        // Without a receipt there is no history to open, and the shape switches the cell off as
        // well while a line is being moved.
        return m_shape.historyEnabled && !item.receivedReceivementUids().isEmpty();
    case CellKind::text:
        return false;
    }
    return false;
}

// Everything the view needs to draw one cell. An index outside the lines or columns gives an empty
// default cell.
GlobalLineCell PurchaseOrderLinesModel::cellAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= m_lines.size()
        || index.column() >= m_shape.columns.size())
        return {};
    const PurchaseOrderItem &item = m_lines.at(index.row());
    const LineColumn column = columnAt(index.column());
    const CellKind kind = kindOf(index);
    const bool focusable = isFocusable(index);
    // What a screen reader reads comes from data(), built only when asked.
    GlobalLineCell cell { .text = textOf(item, column),
        .focusable = focusable,
        .maxLines = maxLinesOf(index),
        .alignment = alignmentOf(column, kind == CellKind::editable),
        .inset = kLineCellInset };
    switch (kind) {
    case CellKind::text:
        break;
    case CellKind::editable:
        cell.kind = GlobalLineCellKind::editor;
        break;
    case CellKind::removeButton:
    case CellKind::history:
        // A button that cannot act is dimmed, never focused.
        cell.kind = GlobalLineCellKind::button;
        cell.icon = kind == CellKind::removeButton ? KitIcon::delete_ : KitIcon::history;
        cell.enabled = focusable;
        cell.destructive = kind == CellKind::removeButton;
        break;
    }
    return cell;
}

int PurchaseOrderLinesModel::maxLinesOf(const QModelIndex &index) const
{
    // An editable cell keeps to one line, while plain texts such as the product name may take two.
    return kindOf(index) == CellKind::editable ? 1 : 2;
}

// The visible text of a cell. holdLineTexts measures these same texts through data(), so a change
// of format here also changes the least column widths.
QString PurchaseOrderLinesModel::textOf(
    const PurchaseOrderItem &item, PurchaseOrderLineColumn column) const
{
    const bool package = item.isPackageProduct();
    switch (column) {
    case LineColumn::handle:
        // The handle sign marks the lines that can be moved; a component gets none, as startMove
        // is not reached for it.
        return isPackageChild(item) ? QString() : QStringLiteral("≡");
    case LineColumn::remove:
    case LineColumn::history:
        return {};
    case LineColumn::ordered:
        return GlobalEditableAmountTableCellWidget::displayText(
            item.quantityOrdered, LineAmount::quantity);
    case LineColumn::name:
        return item.productName;
    case LineColumn::ourSku:
        return item.productSku;
    case LineColumn::supplierSku:
        return item.supplierSku;
    case LineColumn::price:
        // An editable price goes through the formatter of the widget that edits it, so the cell
        // shows the same kind of text before and after its editor opens. A read-only price uses
        // the display format of the other amounts, and a package's price stays blank.
        if (m_shape.editable && !package)
            return GlobalEditableAmountTableCellWidget::displayText(
                item.unitPrice, LineAmount::amount);
        return package ? QString() : lineAmountText(item.unitPrice);
    case LineColumn::totalBeforeFreight:
        return lineAmountText(item.totalCostBeforeFreightAndDiscount().asIntApiValue());
    case LineColumn::discount:
        return lineAmountText(item.totalDiscountAmount().asIntApiValue());
    case LineColumn::freight:
        return lineAmountText(item.totalFreightAmount().asIntApiValue());
    case LineColumn::total:
        return lineAmountText(item.totalLinePrice);
    case LineColumn::note:
        return item.note.isEmpty() ? QStringLiteral("-") : item.note;
    case LineColumn::deliveryDate:
        return item.expectedDeliveryDate ? formatDate(*item.expectedDeliveryDate) : QString();
    case LineColumn::received:
        return GlobalEditableAmountTableCellWidget::displayText(
            item.quantityReceived, LineAmount::quantity);
    }
    return {};
}

// Buttons and editable cells are read out as their action followed by the product name, since
// their icon or bare number says little by itself. The conditions repeat those of kindOf and have
// to change together with them.
QString PurchaseOrderLinesModel::accessibleTextOf(
    const PurchaseOrderItem &item, PurchaseOrderLineColumn column) const
{
    const QString name = QStringLiteral(" ") + item.productName;
    switch (column) {
    case LineColumn::remove:
        return t().removeProduct() + name;
    case LineColumn::history:
        return t().history() + name;
    case LineColumn::ordered:
        return m_shape.editable && !isPackageChild(item) ? t().ordered() + name
                                                         : textOf(item, column);
    case LineColumn::supplierSku:
        return m_shape.editable ? t().suppliersSku() + name : textOf(item, column);
    case LineColumn::price:
        return m_shape.editable && !item.isPackageProduct() ? t().purchasePrice() + name
                                                            : textOf(item, column);
    default:
        return textOf(item, column);
    }
}

// The price stands right and the supplier's code left, the same sides editCell gives their
// editors, so the text does not jump when an editor opens over it.
Qt::Alignment PurchaseOrderLinesModel::alignmentOf(
    PurchaseOrderLineColumn column, bool editable) const
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    switch (column) {
    case LineColumn::handle:
    case LineColumn::remove:
    case LineColumn::ordered:
    case LineColumn::note:
    case LineColumn::received:
    case LineColumn::history:
        return Qt::AlignCenter;
    case LineColumn::price:
    case LineColumn::totalBeforeFreight:
    case LineColumn::discount:
    case LineColumn::freight:
    case LineColumn::total:
        return right;
    case LineColumn::supplierSku:
    case LineColumn::name:
    case LineColumn::ourSku:
    case LineColumn::deliveryDate:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
    Q_UNUSED(editable)
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// The custom roles describe the line more than the cell: LineUidRole and ReceiptCountRole give the
// same answer in every column, which lets the table read a line's uid from column 0.
QVariant PurchaseOrderLinesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size()
        || index.column() >= m_shape.columns.size())
        return {};
    const PurchaseOrderItem &item = m_lines.at(index.row());
    const LineColumn column = columnAt(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return textOf(item, column);
    case Qt::AccessibleTextRole:
        return accessibleTextOf(item, column);
    // The alignment goes out as an int, the plain form in which Qt reads this role from a variant.
    case Qt::TextAlignmentRole:
        return int(alignmentOf(column, kindOf(index) == CellKind::editable));
    case LineUidRole:
        return item.purchaseOrderItemUid;
    case FocusableRole:
        return isFocusable(index);
    case ReceiptCountRole:
        return int(item.receivedReceivementUids().size());
    default:
        return {};
    }
}

// --- the table

namespace {

using Amount = GlobalEditableAmountTableCellWidgetType;

// The key handling in onRowKey and the hint bar in renderHints share these constants, so a changed
// key is shown and obeyed alike.
const ShortcutConfig kMove = ShortcutsHelper::custom(Qt::Key_M, true);
const ShortcutConfig kSupplierSku = ShortcutsHelper::custom(Qt::Key_L, true);
const ShortcutConfig kCostPrice = ShortcutsHelper::custom(Qt::Key_P, true);
const ShortcutConfig kDeliveryDate = ShortcutsHelper::custom(Qt::Key_E, true);

// Widens a column for touch mode: with a factor of 1.5 the handle column of 56 becomes 84.
double scaled(double width)
{
    return width * ThemeController::instance().touchFactor();
}

// The name column never gets narrower than this: a name wraps between its
// words onto two lines. The other flex columns are as wide as their title's
// longest word and their widest text (holdLineTexts), so that every column
// of a foreign-currency order with its detailed amounts stands in the
// narrowest window, where a least width of 110 for each code and amount
// scrolled the last ones out of sight.
constexpr int kNameLeastWidth = 150;

// The columns whose texts (codes and amounts) are never broken: their
// least width is their widest text.
bool holdsWholeTexts(PurchaseOrderLineColumn column)
{
    // These are the flexible columns of header() apart from the name, which may wrap. A new
    // flexible column with a code or an amount has to be added here, or its text can be cut when
    // the window gets narrow.
    switch (column) {
    case PurchaseOrderLineColumn::ourSku:
    case PurchaseOrderLineColumn::supplierSku:
    case PurchaseOrderLineColumn::price:
    case PurchaseOrderLineColumn::totalBeforeFreight:
    case PurchaseOrderLineColumn::freight:
    case PurchaseOrderLineColumn::total:
        return true;
    default:
        return false;
    }
}

// Guards the moves and keys of the table: a component line cannot be moved or deleted by itself,
// and no line can be dropped right before one.
bool isChild(const PurchaseOrderItem &item)
{
    return item.hasPackageParentLink();
}

// The order and the line come by value, because the coroutine goes on after its caller has
// returned and a new state may have replaced the originals. If no history page is linked, a banner
// says so and nothing opens.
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

// The place a moving line would go: a line over the rows, painted by
// itself (the item view's style sheet would override a frame's palette).
class MoveMarkerLine final : public QWidget {
public:
    MoveMarkerLine(const QColor &color, QWidget *parent)
        : QWidget(parent)
        , m_color(color)
    {
        // The marker lies over the rows, so without this a click on it would not reach the line
        // below.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void setColor(const QColor &color)
    {
        if (color == m_color)
            return;
        m_color = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_color);
    }

private:
    QColor m_color;
};

} // namespace

// The sort order for a line dropped at a place in the list. The list still holds the moving line
// at its old row, the index names the line it would stand before, and an index equal to the size
// means the end. An empty result means that no order could be given.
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
    // The header scrolls sideways with the lines, and leaves room for their
    // vertical scroll bar so that the columns stay in line.
    auto *headerRow = new QHBoxLayout;
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(0);
    m_headerScroll = new QScrollArea(this);
    m_headerScroll->setObjectName(QStringLiteral("purchaseOrderItemsHeaderArea"));
    m_headerScroll->setAccessibleName(t().purchaseOrder());
    // The header then takes the width of its area when there is room and scrolls only when its
    // least widths need more, which is what makes the flexible columns stretch.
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
    m_model = new PurchaseOrderLinesModel(this);
    m_view = new GlobalLinesView(m_model, t().purchaseOrder(), this);
    m_view->setObjectName(QStringLiteral("purchaseOrderLines"));
    // The columns keep readable widths: a narrow dialog scrolls the lines
    // sideways, and the header with them.
    m_view->setScrollsSideways(true);
    m_view->setSymbolPainter([model = m_model](QPainter &painter, const QRect &box,
                                 const QModelIndex &index, bool highlighted) {
        return paintLineSymbol(*model, painter, box, index, highlighted);
    });
    column->addWidget(m_view, 1);
    // The link runs one way: the header has no scroll bar of its own to drag, so it only follows
    // the lines.
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged,
        m_headerScroll->horizontalScrollBar(), &QScrollBar::setValue);
    gutter->hide();
    // The spacer beside the header takes the width of the vertical scroll bar and shows only while
    // there is something to scroll. Otherwise the header would be wider than the lines and the
    // columns would drift apart.
    connect(m_view->verticalScrollBar(), &QScrollBar::rangeChanged, gutter,
        [this, gutter](int, int maximum) {
            gutter->setFixedWidth(m_view->verticalScrollBar()->sizeHint().width());
            gutter->setVisible(maximum > 0);
        });
    // Watched for its size: the editor and the move marker lie on the viewport outside any layout
    // and have to be placed again by hand.
    m_view->viewport()->installEventFilter(this);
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
    // Follows the focus of the whole application. An editor closes as soon as the focus is outside
    // it, also when no widget has the focus at all. An editor is a child of the viewport, so focus
    // inside it still counts as focus in the lines and keeps the line remembered.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (m_editor && !(now && m_editor->isAncestorOf(now)))
            closeEditor();
        if (now && (now == m_view || m_view->isAncestorOf(now))) {
            // With no current row the index is invalid, data() gives nothing and the remembered
            // uid becomes empty.
            m_lastFocusedUid = m_model
                                   ->data(m_model->index(m_view->currentIndex().row(), 0),
                                       PurchaseOrderLinesModel::LineUidRole)
                                   .toString();
        } else if (!m_moving) {
            // During a move the uid is kept even when the focus goes elsewhere.
            m_lastFocusedUid.clear();
        }
        m_view->viewport()->update();
        renderHints();
    });
    // Moving between lines inside the view raises no change of the application's focus, so the
    // remembered line has to be followed here too. Changes made while the view has no focus are
    // left out: they are not the user's choice of a line.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current) {
            if (!m_view->hasFocusWithin() || m_moving)
                return;
            m_lastFocusedUid = current.data(PurchaseOrderLinesModel::LineUidRole).toString();
            renderHints();
        });
    connect(m_view, &GlobalLinesView::cellClicked, this, [this](const QModelIndex &index) {
        // A click on the delete or history cell presses it; the editable
        // cells take the focus only, as they did.
        const CellKind kind = m_model->kindOf(index);
        if (kind == CellKind::removeButton || kind == CellKind::history)
            activateCell(index);
    });
    // Without a keyboard (a touch till) Enter is out of reach: a second tap
    // on the focused cell, or a double click, opens its editor.
    connect(m_view, &GlobalLinesView::focusedCellClicked, this, [this](const QModelIndex &index) {
        if (m_model->kindOf(index) == CellKind::editable)
            activateCell(index);
    });
    QPointer<PurchaseOrderItemsTableWidget> self(this);
    // Keys are offered to the cell first and to the line after, so Enter on a focused cell presses
    // it, while keys the cell has no use for still work as line shortcuts.
    addKeyHandler(m_view, [self](const QKeyEvent &event) {
        if (!self)
            return KeyResult::ignored;
        if (self->onCellKey(event))
            return KeyResult::handled;
        const int row = self->m_view->currentIndex().row();
        if (row < 0 || row >= self->m_model->lines().size())
            return KeyResult::ignored;
        // A copy, because handling the key can start a flow whose new state replaces the model's
        // lines while the item is still in use.
        const PurchaseOrderItem item = self->m_model->lines().at(row);
        return self->onRowKey(item, event) ? KeyResult::handled : KeyResult::ignored;
    });
    render();
}

// Serves two kinds of watched widgets: the viewport, and the header with each of its cells. Events
// are only observed and passed on to the base class, so the widgets still handle them.
bool PurchaseOrderItemsTableWidget::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_view->viewport()) {
        if (type == QEvent::Resize)
            placeOverlays();
    } else if (type == QEvent::Resize || type == QEvent::Move) {
        // A header cell laid out anew: the columns below follow it.
        syncColumnWidths();
    }
    return QWidget::eventFilter(watched, event);
}

// Brings the table in line with the cubit's state, and can be called at any time, as unchanged
// parts are left alone. The order of the steps matters: focus and editor are judged against the
// old lines, then the model changes, and only then are widths measured and the focus restored.
void PurchaseOrderItemsTableWidget::render()
{
    const auto &s = m_cubit->state();
    // Without a loaded order the table stays as it was. Before the first load it therefore has no
    // header, which syncColumnWidths allows for.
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
        // Deleted later and not at once, since the change may come from an event that a widget in
        // the old header is still handling.
        if (QWidget *old = m_headerScroll->takeWidget()) {
            old->hide();
            old->deleteLater();
        }
        m_header = header();
        m_headerScroll->setWidget(m_header);
        m_headerScroll->setFixedHeight(m_header->sizeHint().height());
        // The new header starts at the left, and the scroll bars' link reports only changes, so
        // the present offset is copied over once.
        m_headerScroll->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->value());
        m_builtHeaderKey = headerKey;
    }
    const bool linesChanged = columnsChanged || m_items != m_builtItems || manual != m_builtManual;
    // Read before the model changes, because a reset drops the current line. lineInPlaceOf also
    // needs m_builtItems to hold the old lines still, so both calls stand ahead of the update
    // further down.
    const QString had = linesChanged ? focusedUid() : QString();
    const QString keep = had.isEmpty() ? QString() : lineInPlaceOf(had);
    // Must run before renderLines: the model still holds the line as it was when the editor
    // opened, and any difference from the new one closes the editor, so nobody types over a value
    // that has changed underneath.
    if (m_editor) {
        // An editor stays only over its own line, unchanged.
        const int at = m_model->rowOf(m_editorUid);
        const bool same = !columnsChanged && at >= 0
            && std::any_of(m_items.cbegin(), m_items.cend(),
                [this, at](const PurchaseOrderItem &i) { return i == m_model->lines().at(at); });
        if (!same || m_moving)
            closeEditor();
    }
    // Called even when the lines are equal, since what may be deleted or edited can change without
    // them. setLines drops the call if nothing differs.
    renderLines();
    // After renderLines, because the widths are measured from the texts the model now gives.
    if (linesChanged)
        holdLineTexts();
    if (columnsChanged)
        syncColumnWidths();
    if (linesChanged) {
        m_builtItems = m_items;
        m_builtManual = manual;
        // An editor that still has the focus keeps it; focusRow would hand the focus to the view
        // and so close the editor in the middle of typing.
        const bool editing = m_editor && m_editor->isAncestorOf(QApplication::focusWidget());
        if (!keep.isEmpty() && !editing)
            focusRow(keep);
        else if (!had.isEmpty() && keep.isEmpty() && m_onEmptied)
            m_onEmptied();
    }
    placeOverlays();
    renderHints();
}

// Hands the lines to the model with what may be done to them. It is also called alone when a move
// starts or ends, as the cells turn read-only and back with m_moving while the lines stay the
// same.
void PurchaseOrderItemsTableWidget::renderLines()
{
    const auto &s = m_cubit->state();
    QList<bool> deletable;
    deletable.reserve(m_items.size());
    for (const PurchaseOrderItem &item : std::as_const(m_items))
        deletable << s.canDeleteItem(item);
    const bool editable = m_active && !m_moving;
    // The history stays open in a finished table, where nothing is editable; in the active one it
    // is switched off only during a move.
    m_model->setLines(m_items, deletable,
        { .columns = m_columns,
            .editable = editable,
            .historyEnabled = !m_active || editable,
            .dragEnabled = s.isDragAndDropEnabled() });
    if (m_editor) {
        // Looked up again by uid, since the line may stand in another row after the update and an
        // index from before a reset is no longer valid.
        const QModelIndex edited = indexOf(m_editorUid, m_editorColumn);
        m_view->setEditedIndex(edited);
    }
}

// Builds the header and, with it, the list of columns that the model and the view use. It reads
// the loaded order without a check, so render makes sure first that there is one. Whatever it
// reads from the state to choose columns or titles also has to be part of the header key in
// render, or a change would not show.
QWidget *PurchaseOrderItemsTableWidget::header()
{
    const auto &s = m_cubit->state();
    const bool details = s.showDetailedAmounts;
    const bool notNew = s.purchaseOrder.data->status != PurchaseOrderStatusENUM::new_;
    QList<GlobalTableCell> cells;
    m_columns.clear();
    // Cell and column are added together, so both lists keep the same length and order;
    // holdLineTexts pairs them by position.
    const auto add = [&cells, this](LineColumn column, GlobalTableCell cell) {
        cells << cell;
        m_columns << column;
    };
    // A column is at least as wide as its title broken onto the two lines
    // its header holds: its longest word, which the header breaks no
    // further ("Vastaanotettu" in a column of 70), and no third line ("Our"
    // over "product" over "code" showed "Our product…").
    const auto fit = [](qreal width, const QString &title) {
        const QFontMetrics metrics(themeText().tableHeader(themeColors()).font());
        const QStringList words = title.split(u' ', Qt::SkipEmptyParts);
        // Starts from the title on one line and tries each break into two. With words 25, 50 and
        // 30 wide and spaces of 5, one line takes 115, a break after the first word 85 and after
        // the second 80, so the least is 80 and the column gets 97. A single word has no break and
        // keeps its full width.
        int least = metrics.horizontalAdvance(words.join(u' '));
        for (qsizetype split = 1; split < words.size(); ++split)
            least = std::min(least,
                std::max(metrics.horizontalAdvance(words.first(split).join(u' ')),
                    metrics.horizontalAdvance(words.sliced(split).join(u' '))));
        // The header cell's margins, 8 either side.
        return std::max(width, qreal(least + 17));
    };
    const auto head = [&fit](const QString &text, Qt::Alignment a = Qt::AlignLeft) {
        auto *cell = GlobalTableHeaderCellWidget::text(text, a);
        cell->setMinimumWidth(int(std::ceil(fit(0, text))));
        return cell;
    };
    // Only the active table has the handle and remove columns; the sorting button sits in the
    // header of the handle.
    if (m_active) {
        auto *sort = new PurchaseOrderItemSortButtonWidget(m_cubit);
        add(LineColumn::handle, { .width = scaled(56), .child = sort });
        add(LineColumn::remove,
            { .width = scaled(70), .child = GlobalTableHeaderCellWidget::empty() });
    }
    add(LineColumn::ordered,
        { .width = fit(scaled(70), t().ordered()), .child = head(t().ordered(), Qt::AlignCenter) });
    add(LineColumn::name, { .flex = 7, .child = head(t().name()) });
    // The larger of the two wins, so a long translated title can still make the name column wider
    // than its fixed least.
    cells.last().child->setMinimumWidth(
        std::max(cells.last().child->minimumWidth(), kNameLeastWidth));
    add(LineColumn::ourSku, { .flex = 2, .child = head(t().ourSku()) });
    add(LineColumn::supplierSku, { .flex = 2, .child = head(t().suppliersSku()) });
    // An order in a foreign currency names it in the title, which also widens the column. The
    // currency is part of the header key for this reason.
    QString price = t().purchasePrice();
    if (!s.isCurrencyDefault())
        price += QStringLiteral(" (") + s.currencyCode() + QStringLiteral(")");
    add(LineColumn::price, { .flex = 2, .child = head(price, Qt::AlignRight) });
    if (details) {
        add(LineColumn::totalBeforeFreight,
            { .flex = 2, .child = head(t().total(), Qt::AlignRight) });
        add(LineColumn::discount,
            { .width = fit(70, t().discount()), .child = head(t().discount(), Qt::AlignRight) });
        add(LineColumn::freight, { .flex = 2, .child = head(t().freightCost(), Qt::AlignRight) });
    }
    add(LineColumn::total, { .flex = 2, .child = head(t().total(), Qt::AlignRight) });
    // The note, what came in and the history are read or tapped, never typed
    // in: their columns keep the desktop widths in touch mode as well.
    add(LineColumn::note,
        { .width = fit(70, t().note()), .child = head(t().note(), Qt::AlignCenter) });
    add(LineColumn::deliveryDate,
        { .width = fit(120, t().estimatedDeliveryDate()),
            .child = head(t().estimatedDeliveryDate()) });
    // A new order has nothing received yet, so these two columns wait until it has been sent; a
    // finished table shows them for any status.
    if (notNew || !m_active) {
        add(LineColumn::received,
            { .width = fit(70, t().received()), .child = head(t().received(), Qt::AlignCenter) });
        add(LineColumn::history,
            { .width = fit(70, t().history()), .child = head(t().history(), Qt::AlignCenter) });
    }
    auto *h = new GlobalTableHeaderWidget(cells);
    h->setObjectName(QStringLiteral("purchaseOrderItemsHeader"));
    // The title widths are noted before holdLineTexts raises the minimums. Without them a column
    // that once held a long text could never become narrow again.
    m_headerCells.clear();
    m_titleWidths.clear();
    for (const GlobalTableCell &cell : std::as_const(cells)) {
        m_headerCells << cell.child;
        m_titleWidths << cell.child->minimumWidth();
        // The layout moves and resizes the cells one at a time, also when the header keeps its own
        // size, so each cell is watched and the view's columns follow.
        cell.child->installEventFilter(this);
    }
    h->installEventFilter(this);
    return h;
}

void PurchaseOrderItemsTableWidget::holdLineTexts()
{
    // In the focused line's weight, the widest a text is drawn in, with the
    // cell's inset either side.
    const QFontMetrics metrics(
        themeText().tableCell(themeColors(), std::nullopt, false, true).font());
    // Only the columns named by holdsWholeTexts are measured, over all rows and not just the
    // visible ones, so scrolling does not change a width.
    for (int column = 0; column < m_columns.size() && column < m_headerCells.size(); ++column) {
        QWidget *cell = m_headerCells.at(column);
        if (!cell || !holdsWholeTexts(m_columns.at(column)))
            continue;
        int widest = 0;
        for (int row = 0; row < m_model->rowCount(); ++row)
            widest = std::max(
                widest, metrics.horizontalAdvance(m_model->index(row, column).data().toString()));
        // The title or the widest text decides, whichever needs more: a text of 64 needs 64 + 16 +
        // 2 = 82, so a column whose title needs 97 stays at 97.
        const int least = std::max(m_titleWidths.value(column), widest + 2 * kLineCellInset + 2);
        if (cell->minimumWidth() != least)
            cell->setMinimumWidth(least);
    }
}

void PurchaseOrderItemsTableWidget::syncColumnWidths()
{
    if (!m_header)
        return;
    m_view->followHeader(m_header, m_headerCells);
    placeOverlays();
}

// Gives an invalid index when either the line or the column is not shown, so callers test one
// value for both.
QModelIndex PurchaseOrderItemsTableWidget::indexOf(
    const QString &uid, PurchaseOrderLineColumn column) const
{
    const int row = m_model->rowOf(uid);
    const int at = m_model->columnOf(column);
    return row >= 0 && at >= 0 ? m_model->index(row, at) : QModelIndex();
}

// Opens the editor for one cell and returns it, or null if the cell cannot be edited now. Asking
// again for the cell being edited returns the same editor, so what was typed so far is kept. At
// most one editor is open: another one is closed first.
QWidget *PurchaseOrderItemsTableWidget::editCell(const QString &uid, PurchaseOrderLineColumn column)
{
    const QModelIndex index = indexOf(uid, column);
    if (m_moving || !index.isValid() || m_model->kindOf(index) != CellKind::editable)
        return nullptr;
    if (m_editor && m_editorUid == uid && m_editorColumn == column)
        return m_editor;
    closeEditor();
    const PurchaseOrderItem item = m_model->lines().at(index.row());
    // The submit callbacks belong to the editor and may run after the cubit is gone, so they hold
    // a guarded pointer and check it.
    QPointer<PurchaseOrderOpenCubit> cubit(m_cubit);
    // Quantities count in hundredths, so 500 is five units. For a received 350 the editor's least
    // is rounded down to 3, but the callback compares the exact values and still ignores a
    // submitted 300.
    const qint64 received = item.quantityReceived;
    QWidget *editor = nullptr;
    // Kept for the end of the method: edit mode takes the focus, which works only once the editor
    // has its parent and place and is shown.
    std::function<void()> startEditing;
    if (column == LineColumn::ordered) {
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
        startEditing = [quantity] { quantity->enableEditMode(); };
        editor = quantity;
    } else if (column == LineColumn::supplierSku) {
        auto *sku = new GlobalEditableTableCellWidget({ .value = item.supplierSku,
            .onSubmitted =
                [cubit, uid](const QString &text) {
                    if (cubit)
                        startFlow(cubit, cubit->updateItem(uid, { .supplierSku = text }));
                },
            .alignment = Qt::AlignLeft | Qt::AlignVCenter,
            .accessibleName = t().suppliersSku() + QStringLiteral(" ") + item.productName });
        sku->setObjectName(QStringLiteral("supplierSkuCell"));
        startEditing = [sku] { sku->enableEditMode(); };
        editor = sku;
    } else {
        // Unlike the ordered quantity, a price of zero is accepted.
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
        startEditing = [price] { price->enableEditMode(); };
        editor = price;
    }
    GlobalLinesView::styleAsFocusedLine(editor);
    m_editor = editor;
    m_editorUid = uid;
    m_editorColumn = column;
    // Set by hand, since the row signal is ignored while the view does not have the focus, for
    // example when a shortcut goes from one editor to another.
    m_lastFocusedUid = uid;
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    m_view->setFocusedColumn(index.column());
    // Scrolling comes first, because visualRect gives the cell's place in the viewport as it is
    // scrolled at that moment.
    m_view->scrollTo(index);
    editor->setParent(m_view->viewport());
    editor->setGeometry(m_view->visualRect(index));
    m_view->setEditedIndex(index);
    editor->show();
    startEditing();
    // Returns the field and not the local pointer: entering edit mode moves the focus, and the
    // focus handler may have closed the editor and cleared the field by then.
    return m_editor;
}

// Takes the editor away without submitting anything itself. With no editor open it does nothing,
// so it can be called freely.
void PurchaseOrderItemsTableWidget::closeEditor()
{
    if (!m_editor)
        return;
    QWidget *editor = m_editor;
    // Cleared before the focus moves: setFocus runs the focus handler, which calls closeEditor
    // again, and the empty field ends that second call at once.
    m_editor = nullptr;
    m_view->setEditedIndex({});
    // The focus back to the line before the editor goes, never to the
    // next widget in the chain.
    if (editor->isAncestorOf(QApplication::focusWidget())
        || editor->isAncestorOf(window()->focusWidget()))
        m_view->setFocus(Qt::OtherFocusReason);
    // Hidden at once but deleted later, as the closing may come from an event the editor is still
    // handling.
    editor->hide();
    editor->deleteLater();
}

// Puts the editor and the move marker back over their rows after a change of size, columns or
// lines. Neither is in a layout, so each new cause of moved rows has to end here.
void PurchaseOrderItemsTableWidget::placeOverlays()
{
    if (m_editor) {
        const QModelIndex edited = indexOf(m_editorUid, m_editorColumn);
        if (edited.isValid())
            m_editor->setGeometry(m_view->visualRect(edited));
    }
    if (m_marker && m_target) {
        const int rows = m_model->rowCount();
        const int at = std::min(*m_target, rows);
        // The top of the line the moving one would stand before, the bottom of the last line for
        // the end, or 0 without lines. With rows of 40 and no scrolling, place 1 of three gives 40
        // and place 3 gives 120; the marker starts one pixel higher and straddles the border.
        const int y = at < rows ? m_view->rowViewportPosition(at)
            : rows > 0 ? m_view->rowViewportPosition(rows - 1) + m_view->rowHeight(rows - 1)
                       : 0;
        m_marker->setGeometry(0, std::max(0, y - 1), m_view->viewport()->width(), 2);
        m_marker->raise();
    }
}

// Draws the place chosen so far, or removes the marker when no move is under way. It has to be
// called after each change of m_target and after m_moving is cleared.
void PurchaseOrderItemsTableWidget::placeMarker()
{
    if (!m_moving || !m_target) {
        if (m_marker) {
            m_marker->hide();
            m_marker->deleteLater();
            m_marker = nullptr;
        }
        return;
    }
    const int at = *m_target;
    // A place right before a component would split it from the lines above it, so the marker turns
    // red there and Enter is refused in onRowKey. The place after the last line has no line to
    // test and is accepted.
    m_markerRefused = at < m_items.size() && isChild(m_items.at(at));
    const QColor color = m_markerRefused ? FixedColors::destructiveRed : FixedColors::successGreen;
    // One marker for the whole move, moved from place to place.
    if (auto *marker = static_cast<MoveMarkerLine *>(m_marker))
        marker->setColor(color);
    else
        m_marker = new MoveMarkerLine(color, m_view->viewport());
    m_marker->setObjectName(at >= m_items.size() ? QStringLiteral("last-item-drag-line")
                                                 : QStringLiteral("item-drag-line"));
    if (at < m_model->rowCount()) {
        // scrollTo aims at column 0 and would pull the lines back to the left, so the sideways
        // position is saved and restored.
        const int h = m_view->horizontalScrollBar()->value();
        m_view->scrollTo(m_model->index(at, 0));
        m_view->horizontalScrollBar()->setValue(h);
    }
    placeOverlays();
    m_marker->show();
}

QString PurchaseOrderItemsTableWidget::focusedUid() const
{
    return m_lastFocusedUid;
}

// The line that should have the focus once the new lines are shown: the same one if it is still
// there, otherwise a neighbour by the old order. With A, B, C, D and the focus on B, losing B and
// C gives D, and losing B, C and D gives A. Empty when none is left or the uid was not shown
// before.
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
    // During a move the hints belong to the moving line, otherwise to the line with the focus.
    // When neither is found the key stays empty and the bar is hidden.
    const int at = m_model->rowOf(m_moving ? m_movingUid : m_lastFocusedUid);
    std::optional<PurchaseOrderItem> focused;
    if (at >= 0)
        focused = m_model->lines().at(at);
    // The bar is built again only when its keys change: a move from line
    // to line of the same kind keeps it.
    const QString key = !m_active || !focused
        ? QString()
        : QStringList { QString::number(m_moving), QString::number(isChild(*focused)),
              QString::number(focused->isPackageProduct()),
              QString::number(m_cubit->state().isDragAndDropEnabled()) }
              .join(QLatin1Char('/'));
    // m_hintsBuilt tells an empty key that was already handled from the first call, when the
    // stored key is empty too but the bar was never set up.
    if (key == m_builtHintsKey && m_hintsBuilt)
        return;
    m_builtHintsKey = key;
    m_hintsBuilt = true;
    // Gone at once: the bar never shows (nor reads out) the last line's keys
    // beside the new ones.
    while (QLayoutItem *entry = m_hintsRow->takeAt(0)) {
        delete entry->widget();
        delete entry;
    }
    if (key.isEmpty()) {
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
        // The conditions follow those in onRowKey and the model, so the bar offers only keys that
        // act on this line. A component, for example, shows neither delete nor date nor move.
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

// Handles Tab and Enter for the cells; true means the key is used up. During a move it takes
// nothing, so that onRowKey sees every key.
bool PurchaseOrderItemsTableWidget::onCellKey(const QKeyEvent &event)
{
    if (m_moving)
        return false;
    // The keypad's Enter carries a modifier of its own, which is taken out so that it counts as a
    // plain Enter.
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    const bool tab = isTab(event) && (mods == Qt::NoModifier || mods == Qt::ShiftModifier);
    // A held Tab moves one step only: its repeats are used up without effect, so they do not
    // travel on through the focus chain.
    if (keyEventKind(event) != KeyEventKind::down)
        return tab && keyEventKind(event) == KeyEventKind::repeat;
    if (tab) {
        moveCellFocus(event.key() == Qt::Key_Tab && mods == Qt::NoModifier);
        return true;
    }
    const std::optional<int> column = m_view->focusedColumn();
    // The view itself must have the focus. While an editor inside it has the focus, Enter is left
    // to the editor.
    if (isEnterAny(event) && mods == Qt::NoModifier && column && m_view->hasFocus()) {
        const QModelIndex index = m_model->index(m_view->currentIndex().row(), *column);
        if (!m_model->isFocusable(index))
            return false;
        activateCell(index);
        return true;
    }
    return false;
}

// Walks one chain: a line as a whole, its focusable cells from left to right, then the next line.
// With focusable cells in columns 1 and 5, Tab goes line, 1, 5, next line, and Shift+Tab goes back
// the same way. Past either end the focus leaves the lines.
void PurchaseOrderItemsTableWidget::moveCellFocus(bool forward)
{
    const int rows = m_model->rowCount();
    const int columns = m_model->columnCount();
    const int row = m_view->currentIndex().row();
    const auto uidAt = [this](int at) { return m_model->lines().at(at).purchaseOrderItemUid; };
    const auto leave = [this, forward] {
        if (QWidget *next = linesTabNeighbourOutside(m_view, forward))
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    };
    if (row < 0 || row >= rows) {
        leave();
        return;
    }
    // -1 stands for the line as a whole, so that the search forward begins at column 0.
    const int from = m_view->focusedColumn().value_or(-1);
    const auto focusable
        = [this](int r, int c) { return m_model->isFocusable(m_model->index(r, c)); };
    if (forward) {
        for (int c = from + 1; c < columns; ++c)
            if (focusable(row, c)) {
                focusCell(uidAt(row), m_model->columnAt(c));
                return;
            }
        if (row + 1 < rows)
            focusRow(uidAt(row + 1));
        else
            leave();
        return;
    }
    // Backwards from a cell, the line itself is a stop of its own before the line above is
    // reached.
    if (from >= 0) {
        for (int c = from - 1; c >= 0; --c)
            if (focusable(row, c)) {
                focusCell(uidAt(row), m_model->columnAt(c));
                return;
            }
        focusRow(uidAt(row));
        return;
    }
    if (row == 0) {
        leave();
        return;
    }
    // Going up enters the line above from its right end. If it has no focusable cell, the line as
    // a whole takes the focus.
    for (int c = columns - 1; c >= 0; --c)
        if (focusable(row - 1, c)) {
            focusCell(uidAt(row - 1), m_model->columnAt(c));
            return;
        }
    focusRow(uidAt(row - 1));
}

// The common way in for clicks, second taps and Enter. The check here means that none of them
// needs to know whether a button is dimmed or a move is under way.
void PurchaseOrderItemsTableWidget::activateCell(const QModelIndex &index)
{
    if (!m_model->isFocusable(index) || m_moving)
        return;
    const PurchaseOrderItem item = m_model->lines().at(index.row());
    switch (m_model->kindOf(index)) {
    case CellKind::removeButton:
        askDelete(item);
        break;
    case CellKind::editable:
        editCell(item.purchaseOrderItemUid, m_model->columnAt(index.column()));
        break;
    case CellKind::history:
        openHistory(item);
        break;
    case CellKind::text:
        break;
    }
}

// Handles the keys of a line; true means the key is used up. Only first presses count, so a held
// key does not delete or move line after line.
bool PurchaseOrderItemsTableWidget::onRowKey(const PurchaseOrderItem &item, const QKeyEvent &event)
{
    if (keyEventKind(event) != KeyEventKind::down)
        return false;
    const int count = int(m_items.size());
    if (m_moving) {
        // The key that starts a move also gives it up.
        if (kMove.activator().accepts(event)) {
            cancelMove();
            return true;
        }
        if (isEnterAny(event) && event.modifiers() == Qt::NoModifier) {
            // On a refused place Enter is used up without ending the move, so the user can go on
            // to another place.
            if (m_target && *m_target < count && isChild(m_items.at(*m_target)))
                return true;
            finishMove();
            return true;
        }
        if (isArrowUp(event)) {
            // The target runs from 0 to the number of lines, one more place than there are lines:
            // with three lines, 3 means after the last.
            m_target = std::max(0, m_target.value_or(0) - 1);
            placeMarker();
            return true;
        }
        if (isArrowDown(event)) {
            m_target = std::min(count, m_target.value_or(0) + 1);
            placeMarker();
            return true;
        }
        // Any other key that gets here is swallowed during a move, so no shortcut can delete or
        // edit a line halfway through.
        return true;
    }
    // The finished table takes none of the keys below, the arrows included.
    if (!m_active)
        return false;
    const bool child = isChild(item);
    // The shortcuts are used up even when they do not apply to the line, so they trigger nothing
    // elsewhere.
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
    if (kSupplierSku.activator().accepts(event)) {
        editCell(item.purchaseOrderItemUid, LineColumn::supplierSku);
        return true;
    }
    if (kCostPrice.activator().accepts(event)) {
        // No check for a package is needed here: its price cell is plain text, and editCell
        // returns without opening anything.
        editCell(item.purchaseOrderItemUid, LineColumn::price);
        return true;
    }
    if (kDeliveryDate.activator().accepts(event)) {
        if (!child && !item.isPackageProduct())
            openDateDialog(item);
        return true;
    }
    if ((isArrowUp(event) || isArrowDown(event)) && event.modifiers() == Qt::NoModifier) {
        const int at = m_model->rowOf(item.purchaseOrderItemUid);
        const int next = isArrowUp(event) ? at - 1 : at + 1;
        // Beyond the first or the last line the owner's callback decides where the focus goes; the
        // same callback serves both directions.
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

// Begins a move with the line's own row as the target, so pressing Enter straight away changes
// nothing.
void PurchaseOrderItemsTableWidget::startMove(const PurchaseOrderItem &item)
{
    if (m_moving)
        return;
    const int at = m_model->rowOf(item.purchaseOrderItemUid);
    if (at < 0)
        return;
    // Set before the editor closes and the lines are handed over, because renderLines takes the
    // read-only state from it and the focus handler keeps the remembered line because of it.
    m_moving = true;
    m_movingUid = item.purchaseOrderItemUid;
    m_start = at;
    m_target = m_start;
    // The lines turn read-only while a line moves.
    closeEditor();
    renderLines();
    focusRow(m_movingUid);
    placeMarker();
    renderHints();
}

// Ends the move and sends the new sort order. Start, target and lines are copied first, since the
// fields are cleared before the cubit is called. A refused place is not tested again here:
// onRowKey has already held it back.
void PurchaseOrderItemsTableWidget::finishMove()
{
    const auto start = m_start;
    const auto target = m_target;
    const QString uid = m_movingUid;
    m_moving = false;
    m_start.reset();
    m_target.reset();
    // Starting the flow can bring a new state at once and replace m_items, so both rows are read
    // from this copy.
    const QList<PurchaseOrderItem> items = m_items;
    renderLines();
    placeMarker();
    // With A, B, C, D and A taken from row 0 to target 2, the order is computed for the place
    // before C, so A lands between B and C. An unchanged target or an empty result sends nothing
    // and the line stays.
    if (start && target && *start != *target && *start < items.size() && *target <= items.size()) {
        if (const auto sortOrder = sortOrderAt(items, *target))
            startFlow(m_cubit, m_cubit->onUpdateItemSortOrder(items.at(*start), *sortOrder));
    }
    focusRow(uid);
    renderHints();
}

// Ends the move like finishMove but sends nothing. The fields are cleared first, because
// renderLines and placeMarker read them to make the cells editable again and remove the marker.
void PurchaseOrderItemsTableWidget::cancelMove()
{
    const QString uid = m_movingUid;
    m_moving = false;
    m_start.reset();
    m_target.reset();
    renderLines();
    placeMarker();
    focusRow(uid);
    renderHints();
}

// Gives the focus to a line as a whole, with no cell chosen. A uid that is not shown changes
// nothing.
void PurchaseOrderItemsTableWidget::focusRow(const QString &uid)
{
    const int row = m_model->rowOf(uid);
    if (row < 0)
        return;
    // Into view upwards or downwards only: the sideways scroll stays.
    const int sideways = m_view->horizontalScrollBar()->value();
    // Set directly, as the row signal is ignored without focus and during a move, and is not sent
    // at all if the row stays the same.
    m_lastFocusedUid = uid;
    m_view->setFocusedColumn(std::nullopt);
    // NoUpdate moves the current index without selecting anything.
    m_view->selectionModel()->setCurrentIndex(
        m_model->index(row, 0), QItemSelectionModel::NoUpdate);
    m_view->setFocus(Qt::OtherFocusReason);
    m_view->scrollTo(m_model->index(row, 0));
    m_view->horizontalScrollBar()->setValue(sideways);
    m_view->updateRow(row);
}

bool PurchaseOrderItemsTableWidget::focusLine(const QString &uid)
{
    if (m_model->rowOf(uid) < 0)
        return false;
    focusRow(uid);
    return true;
}

// Gives the focus to one cell and tells whether it could. A line or column that is not shown gives
// an invalid index, which is never focusable. Unlike focusRow it lets the view scroll sideways, so
// that a cell out of sight comes into view.
bool PurchaseOrderItemsTableWidget::focusCell(const QString &uid, PurchaseOrderLineColumn column)
{
    const QModelIndex index = indexOf(uid, column);
    if (!m_model->isFocusable(index))
        return false;
    m_lastFocusedUid = uid;
    m_view->setFocusedColumn(index.column());
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    m_view->setFocus(Qt::TabFocusReason);
    m_view->scrollTo(index);
    m_view->viewport()->update();
    return true;
}

void PurchaseOrderItemsTableWidget::focusFirstRow()
{
    // Scrolls to the top even when there is no line to focus.
    m_view->verticalScrollBar()->setValue(0);
    if (!m_items.isEmpty())
        focusRow(m_items.first().purchaseOrderItemUid);
}

void PurchaseOrderItemsTableWidget::openHistory(const PurchaseOrderItem &item)
{
    // The flow gets its own copy of the order, so a later state does not change what the history
    // shows.
    if (m_cubit->state().purchaseOrder.data)
        startFlow(this, openReceiptHistory(this, *m_cubit->state().purchaseOrder.data, item));
}

namespace {

// Asks first and deletes only on a clear yes; a dialog closed without an answer counts as no. The
// cubit is tested after the wait, as it may be gone by the time the user answers.
QCoro::Task<> confirmDelete(QPointer<PurchaseOrderItemsTableWidget> table,
    QPointer<PurchaseOrderOpenCubit> cubit, PurchaseOrderItem item)
{
    auto ask = GlobalConfirmDialog::open(table, GlobalConfirmDialogType::delete_,
        { .bodyText = t().purchaseOrderItemDeleteConfirmDialogText() });
    const auto sure = co_await std::move(ask);
    if (sure.value_or(false) && cubit)
        co_await cubit->onDeleteItem(item.purchaseOrderItemUid);
}

// Asks for a new delivery date and stores it for the line, or for all lines if the user chose so.
// Closing the dialog or leaving the date empty changes nothing.
QCoro::Task<> dateLine(QPointer<PurchaseOrderItemsTableWidget> table,
    QPointer<PurchaseOrderOpenCubit> cubit, PurchaseOrderItem item)
{
    if (!table || !cubit)
        co_return;
    // Starts from the line's own date in local time, since a moment late in the evening in UTC can
    // already be the next day here. A line without a date is offered the one set last.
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
    // Awaited last although it started first, so the flow ends only when both changes are through.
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
