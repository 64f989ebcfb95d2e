/*
 * Turns one order line into a horizontal run of table cells and sends what the cashier does in
 * them to the sale. The constructor and update() first store the line, the look and the rules;
 * build() then replaces the cells with new ones made from those members, so the members have to be
 * set before it runs. Edits, deletions and dialogs leave through flows started from the cells'
 * callbacks, with guarded pointers and copied items, because the row can be rebuilt while they
 * run. The arrow keys and a submitted edit move the focus over the list from focusableCells(),
 * which follows the column order.
 */
#include "features/sale/keyboard/order_table/order_table_row_widget.h"

#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/sale/add_product/sale_flow_repositories.h"
#include "features/sale/dialogs/product_image_gallery_dialog.h"
#include "features/sale/keyboard/order_table/order_table_cells.h"
#include "features/sale/keyboard/order_table/price_reduction_dialog.h"
#include "features/sale/order_line_actions.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "features/sale/sale_neighbour_line.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_textarea_dialog.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/images_and_logos.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/tables/global_editable_table_cell.h"
#include "ui/tables/global_table.h"
#include "ui/tables/global_table_cells.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_checkbox_widget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// A tap on a line's description opens the product's card, as Enter does.
// Only a tap: Enter stays with the table (it also ends a keyboard move), and
// a press that became a drag of the row is no tap.
class DescriptionTap final : public QObject {
public:
    // The filter is a child of the cell it watches, so a rebuild that deletes the cell deletes the
    // filter too, and Qt then drops a tap still waiting in the queue.
    DescriptionTap(QWidget *cell, std::function<void()> onTap)
        : QObject(cell)
        , m_onTap(std::move(onTap))
    {
        // A press that a child of the cell leaves unhandled is passed up by Qt and arrives here in
        // the cell's own coordinates.
        cell->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The second press of a double click comes as another event type and is not noted, so its
        // release finds no press and the card is opened once.
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *press = static_cast<QMouseEvent *>(event);
            if (press->button() == Qt::LeftButton)
                m_pressedAt = press->position().toPoint();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto *release = static_cast<QMouseEvent *>(event);
            // Any release clears the noted press, so one press gives at most one tap. With a drag
            // distance of 10, a press at (10, 10) released at (13, 14) has moved 3 + 4 = 7 and is
            // a tap; released at (16, 14) it has moved 10 and is not.
            const auto pressedAt = std::exchange(m_pressedAt, std::nullopt);
            if (release->button() == Qt::LeftButton && pressedAt
                && (release->position().toPoint() - *pressedAt).manhattanLength()
                    < QApplication::startDragDistance()) {
                // The call may rebuild the table and this row with it.
                QMetaObject::invokeMethod(this, m_onTap, Qt::QueuedConnection);
            }
        }
        // The event is only watched: the cell and the row's drag still get it.
        return false;
    }

private:
    std::function<void()> m_onTap;
    std::optional<QPoint> m_pressedAt;
};

QLabel *plainLabel(const QString &text, TextStyleRole role = TextStyleRole::bodyMedium)
{
    // Names, notes and serial numbers are free text; as plain text, a tag in them is shown as
    // typed and not rendered.
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, role);
    return label;
}

// A small secondary line of the description: a text mark ("sn", "ref")
// and its value.
QWidget *markedLine(const QString &mark, const QString &value)
{
    // The value takes the stretch, so the mark keeps its own width and the value starts right
    // behind it.
    auto *line = new QWidget;
    auto *run = new QHBoxLayout(line);
    run->setContentsMargins(0, 0, 0, 0);
    run->setSpacing(4);
    run->addWidget(plainLabel(mark, TextStyleRole::labelSmall));
    run->addWidget(plainLabel(value, TextStyleRole::bodySmall), 1);
    return line;
}

} // namespace

// The arguments are taken by value because the coroutine goes on after its caller has returned; a
// reference to the row's line could be gone by then.
QCoro::Task<> onOpenOrderItemNoteDialog(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, OrderItem item)
{
    if (!context || !sale)
        co_return;
    GlobalTextareaDialogOptions options;
    options.dialogSubtitle = item.name;
    options.initialValue = item.note;
    const auto result = co_await GlobalTextareaDialog::open(context, t().note(), options);
    // Both pointers are checked again because the row or the sale can go while the dialog is open.
    // A dialog closed without a result, or with the text unchanged, writes nothing.
    if (!result || !result->isChanged || !sale || !context)
        co_return;
    co_await sale->onOrderItemNoteUpdated(result->text, item);
}

namespace {

// Owns its copy of the uid and checks the widget when it runs, so a row that has gone opens
// nothing.
QCoro::Task<> openNeighbourForLine(
    QPointer<QWidget> context, SaleNeighbour neighbour, QString orderItemUid)
{
    if (context)
        co_await openSaleNeighbourForLine(neighbour, context, std::move(orderItemUid));
}

// Read anew for each submitted price, so the answer follows the device information as it is at
// that moment.
bool hasDiscountReasons()
{
    return !shared_device::info().availableReasons.discountReasons.isEmpty();
}

} // namespace

// The members are filled before the body runs, as build() at its end reads the line, the look and
// the rules from them.
OrderTableRowWidget::OrderTableRowWidget(SaleCubit &sale, const SaleState &state,
    const OrderLine &line, OrderTableRowLook look, QWidget *parent)
    : QWidget(parent)
    , m_sale(&sale)
    , m_line(line)
    , m_look(std::move(look))
    , m_rules(OrderTableRowRules::of(state, line))
    , m_run(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("orderTableRow"));
    // The row paints its own background in paintEvent(), so the style is not asked to.
    setAttribute(Qt::WA_StyledBackground, false);
    m_run->setContentsMargins(0, 0, 0, 0);
    m_run->setSpacing(0);
    // As high as its content, at least a table row: the list does not
    // stretch its rows over the free space.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Arrows from the number pad carry the keypad modifier, so that one is masked out; with Shift,
    // Ctrl or Alt the key is left to others. During a keyboard move the arrows are ignored here as
    // well. At either end of the row the key still counts as handled, though the focus stays.
    addKeyHandler(this, [this](const QKeyEvent &event) {
        if (m_look.dragging || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return KeyResult::ignored;
        if (wasArrowLeftPressedDown(event)) {
            moveFocusSideways(-1);
            return KeyResult::handled;
        }
        if (wasArrowRightPressedDown(event)) {
            moveFocusSideways(1);
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
    build(state);
}

// Returns whether the cells were rebuilt. With the line, the look and the rules all equal, the
// cells stay, and so does an edit under way in one of them.
bool OrderTableRowWidget::update(
    const SaleState &state, const OrderLine &line, OrderTableRowLook look)
{
    const auto rules = OrderTableRowRules::of(state, line);
    if (line == m_line && look == m_look && rules == m_rules)
        return false;
    // The cell with the focus (or with a widget of it focused) keeps it
    // across the rebuild.
    int focused = -1;
    {
        // The place of the focused cell is kept as an index, not a pointer, because the rebuild
        // replaces every cell.
        const auto before = focusableCells();
        QWidget *focus = QApplication::focusWidget();
        for (int i = 0; i < before.size(); ++i)
            if (focus && (before.at(i) == focus || before.at(i)->isAncestorOf(focus)))
                focused = i;
    }
    m_line = line;
    m_look = std::move(look);
    m_rules = rules;
    build(state);
    const auto cells = focusableCells();
    // The new row can have fewer cells that take the focus: index 5 with only 3 cells left becomes
    // min(5, 2) = 2, the last one. A row that had no focus does not take it.
    if (focused >= 0 && !cells.isEmpty())
        cells.at(std::min<int>(focused, int(cells.size()) - 1))->setFocus(Qt::OtherFocusReason);
    // Named with its class because the update() of this class hides the one that asks for a
    // repaint.
    QWidget::update();
    return true;
}

void OrderTableRowWidget::build(const SaleState &state)
{
    // Deleted later, not at once: the rebuild can be set off from a callback of one of these
    // cells, which has to outlive that call.
    for (QWidget *cell : std::as_const(m_cells))
        cell->deleteLater();
    m_cells.clear();
    m_texts.clear();
    // This deletes only the layout's items; the widgets in them are deleted by the loop above.
    while (m_run->count() > 0)
        delete m_run->takeAt(0);
    // These point into the cells just given up. A note row sets no quantity or price cell, so both
    // stay null for it.
    m_first = m_quantity = m_description = m_price = nullptr;

    const auto &sizes = OrderTableDimensions::instance();
    const OrderItem &item = m_line.orderItem;
    const bool note = m_line.lineType == OrderLineType::note;
    // The order of the addCell() calls is the column order: addCell() takes the column number from
    // the cells added so far. A cell left out would shift those after it under the wrong titles.
    addCell(firstColumn(), sizes.deleteWidth, 0, {});
    if (note) {
        addCell(placeholder(), sizes.quantity, 0, {});
        addCell(placeholder(), sizes.image, 0, {});
        // The description is the fourth cell; the seven placeholders counted 5 to 11 bring a note
        // to eleven cells, as many as any other line has.
        addCell(descriptionColumn(state), std::nullopt, 4, item.note);
        for (int column = 5; column <= 11; ++column)
            addCell(placeholder(), std::nullopt, 1, {});
    } else {
        addCell(quantityColumn(), sizes.quantity, 0,
            OrderTableCells::quantityText(item.quantityOrdered));
        addCell(imageColumn(), sizes.image, 0, {});
        addCell(descriptionColumn(state), std::nullopt, 4, descriptionText());
        addCell(new GlobalFocusableCopyableTableCellWidget(item.sku, plainLabel(item.sku)),
            std::nullopt, 1, item.sku);
        addCell(priceColumn(), std::nullopt, 1, Price::fromInt(item.itemPrice).displayable());
        // The text kept for this column is the discount text also where the cell shows just the
        // icon for no discount.
        addCell(discountColumn(), std::nullopt, 1, OrderTableCells::discountText(m_line));
        // Both branches add two cells, numbers 7 and 8 counted from zero, so the columns behind
        // them keep their places when the margins are switched on or off.
        if (m_look.showMargins) {
            const QString cost = Price::fromInt(item.itemCost).displayable();
            addCell(textCell(cost), std::nullopt, 1, cost);
            const QString percentage
                = OrderTableCells::grossProfitPercentageText(item.itemGrossProfitPercentage);
            addCell(textCell(percentage, {},
                        OrderTableCells::grossProfitColor(item.itemGrossProfitPercentage)),
                std::nullopt, 1, percentage);
        } else {
            // An insurance shows the delivery of the line it insures.
            OrderItem deliveryItem = item;
            std::optional<OrderDeliveryWithDetails> delivery = m_line.delivery;
            if (m_line.lineType == OrderLineType::insurance) {
                // Without a link, or when the order does not hold the insured item, the insurance
                // keeps its own item and delivery.
                if (const auto link = item.insuredLink()) {
                    if (const auto insured = state.getOrderItem(link->orderItemUid)) {
                        deliveryItem = *insured;
                        delivery = state.getDelivery(insured->deliveryUid);
                    }
                }
            }
            const QString deliveryText
                = OrderTableCells::deliveryText(state, deliveryItem, delivery);
            const QPointer<QWidget> self(this);
            // Only a deliverable item that is no freight and already has a delivery gets a tap;
            // the others get an empty function. For an insurance, the uid handed on is the insured
            // item's, matching the text shown.
            const bool opensDeliveries = deliveryItem.isDeliverable()
                && !state.orderItemIsFreight(deliveryItem) && !deliveryItem.deliveryUid.isEmpty();
            addCell(textCell(deliveryText,
                        opensDeliveries ? std::function<void()>(
                            [self, sale = m_sale, uid = deliveryItem.orderItemUid] {
                                startFlow(self, onOpenDeliveries(self, sale, uid));
                            })
                                        : std::function<void()> {}),
                std::nullopt, 1, deliveryText);
            // From here on the values are the line's own again, also for an insurance.
            const QString warehouse = OrderTableCells::warehouseText(item);
            addCell(textCell(warehouse), std::nullopt, 1, warehouse);
        }
        const QString orderIn = OrderTableCells::orderInText(item);
        addCell(textCell(orderIn), std::nullopt, 1, orderIn);
        if (m_look.showMargins) {
            const QString amount = Price::fromInt(item.itemGrossProfitAmount).displayable();
            addCell(
                textCell(amount, {}, OrderTableCells::grossProfitColor(item.itemGrossProfitAmount)),
                std::nullopt, 1, amount);
        } else {
            const QString total = Price::fromInt(item.totalPrice).displayable();
            addCell(textCell(total), std::nullopt, 1, total);
        }
    }
    // Focus given to the row goes to its description. The proxy is set on each build because the
    // cell it named before is being deleted.
    setFocusProxy(m_description);
    setAccessibleName(note ? item.note : item.name);
    const double height = AppSizes::tableItemHeight();
    setMinimumHeight(int(height));
}

// A cell with a width is fixed and its flex is not used. The others share the free space: the
// description has 4 parts and the seven columns behind it 1 each, so it gets about 4 of 11 where
// no minimum width gets in the way.
void OrderTableRowWidget::addCell(
    QWidget *cell, std::optional<double> width, int flex, const QString &text)
{
    cell->setParent(this);
    // The cells lie under the header's titles: a shared column is as wide
    // here as the header makes its title's.
    const int column = int(m_cells.size());
    if (width)
        cell->setFixedWidth(int(*width));
    else if (column > 3)
        cell->setMinimumWidth(OrderTableDimensions::leastWidth(column));
    m_run->addWidget(cell, width ? 0 : flex);
    m_cells << cell;
    m_texts << text;
}

// Chooses between three cells: a check box while any item is marked, except for notes; an empty
// cell during a keyboard move or for a package component; otherwise the delete button.
QWidget *OrderTableRowWidget::firstColumn()
{
    const bool note = m_line.lineType == OrderLineType::note;
    const QPointer<SaleCubit> sale = m_sale;
    const OrderLine line = m_line;
    if (m_rules.anySelected && !note) {
        // The box's new value is not passed on: the sale gets the line alone, and the tick shown
        // comes from the rules of the next build.
        auto *box = new GlobalCheckboxWidget(
            { .label = {}, .value = m_rules.selected, .onChanged = [sale, line](bool) {
                 if (sale)
                     sale->onOrderItemSelected(line);
             } });
        // The box itself takes no focus, so Tab does not stop at it.
        box->setFocusPolicy(Qt::NoFocus);
        box->setAccessibleName(t().mark());
        auto *cell = new GlobalTableCellWidget(box, {});
        m_first = cell;
        return cell;
    }
    // An empty cell of the focusable kind, unlike placeholder(), named after the line so that
    // assistive technology has something to say for it.
    if (m_look.dragging || m_line.isPackageComponent()) {
        auto *cell = new GlobalFocusableTableCellWidget(new QWidget, {});
        cell->setAccessibleName(descriptionText());
        m_first = cell;
        return cell;
    }
    const OrderItem item = m_line.orderItem;
    // The callback holds copies of the item and the kind, so it does not depend on m_line, which
    // update() overwrites.
    auto *cell = new GlobalDeleteButtonCellWidget(
        [sale, item, note] {
            if (!sale)
                return;
            // Deleting a note has its own call and passes the item that carries it. Both flows are
            // started on the sale, not on this row, which can go with the line.
            if (note)
                startFlow(sale, sale->onOrderItemNoteDeleted(item));
            else
                startFlow(sale, sale->onOrderItemDeleted(item));
        },
        !m_rules.canDelete);
    m_first = cell;
    return cell;
}

QWidget *OrderTableRowWidget::quantityColumn()
{
    const OrderItem item = m_line.orderItem;
    // A line limited to one is validated with the bounds -1 and 1; other lines pass no bounds.
    const std::optional<qint64> lowest
        = m_rules.limitedToOne ? std::optional<qint64>(-1) : std::nullopt;
    const std::optional<qint64> highest
        = m_rules.limitedToOne ? std::optional<qint64>(1) : std::nullopt;
    const QPointer<SaleCubit> sale = m_sale;
    GlobalEditableTableCellWidget::Args args;
    args.value = OrderTableCells::quantityText(item.quantityOrdered);
    args.editable = m_rules.canEditQuantity;
    args.required = true;
    args.validator = [lowest, highest](const QString &text) {
        return OrderTableCells::validateQuantity(text, lowest, highest);
    };
    args.onSubmitted = [this, sale, item](const QString &text) {
        // A text that gives no quantity changes nothing and leaves the focus where it is.
        const auto quantity = OrderTableCells::quantityFromText(text);
        if (!quantity || !sale)
            return;
        // The focus moves before the change is sent: the change can rebuild the row, and update()
        // restores the focus by index, so it has to be on the next cell by then.
        moveFocusSideways(1);
        startFlow(sale, sale->onOrderItemQuantityChanged(item, *quantity));
    };
    args.accessibleName = t().quantity();
    args.refusesScans = true;
    auto *cell = new GlobalEditableTableCellWidget(std::move(args));
    m_quantity = cell;
    return cell;
}

// Lines other than products get a placeholder here, which the arrow keys pass over.
QWidget *OrderTableRowWidget::imageColumn()
{
    if (m_line.lineType != OrderLineType::product)
        return placeholder();
    // Four pixels less than 48 times the touch factor: 44 at a factor of 1, 56 at 1.25.
    const int size = int(48 * ThemeController::instance().touchFactor()) - 4;
    auto *image = new GlobalImageWidget(m_line.orderItem.coverImage.thumbnailUrl, size);
    GlobalFocusableTableCellWidget::Args args;
    // Without a cover image the cell gets no tap, so there is no gallery to open from it.
    if (m_line.orderItem.hasProductCoverImage()) {
        const QPointer<QWidget> self(this);
        const OrderItem item = m_line.orderItem;
        args.onTap = [self, item] {
            startFlow(self,
                ProductImageGalleryDialog::show(
                    self, saleFlowRepositories().products, item.name, item.productUid));
        };
    }
    auto *cell = new GlobalFocusableTableCellWidget(image, args);
    cell->setAccessibleName(t().image());
    return cell;
}

// The state is read only for an insurance, to find the item it insures; the rest comes from the
// stored line.
QWidget *OrderTableRowWidget::descriptionColumn(const SaleState &state)
{
    const OrderItem &item = m_line.orderItem;
    const QPointer<QWidget> self(this);
    const QPointer<SaleCubit> sale = m_sale;
    auto *content = new QWidget;
    auto *run = new QHBoxLayout(content);
    run->setContentsMargins(8, 2, 8, 2);
    run->setSpacing(6);
    if (m_line.lineType == OrderLineType::note) {
        run->addWidget(new KitIconWidget(KitIcon::note, 18));
        auto *text = plainLabel(item.note);
        text->setWordWrap(true);
        run->addWidget(text, 1);
        // A copy for the callback: `item` refers into m_line, which the next update() overwrites.
        const OrderItem copy = item;
        auto *cell = new GlobalFocusableTableCellWidget(
            content, { .alignment = Qt::AlignLeft | Qt::AlignVCenter, .onTap = [self, sale, copy] {
                          startFlow(self, onOpenOrderItemNoteDialog(self, sale, copy));
                      } });
        cell->setAccessibleName(t().note() + QStringLiteral(": ") + item.note);
        m_description = cell;
        return cell;
    }
    const bool insurance = m_line.lineType == OrderLineType::insurance;
    // The icon sets off a line that belongs to another one: an insurance or a part of a package.
    if (insurance || m_line.isPackageComponent())
        run->addWidget(new KitIconWidget(KitIcon::keyboardReturn, 18));
    if (item.isService())
        run->addWidget(new KitIconWidget(KitIcon::build, 18));
    else if (item.isFreightService())
        run->addWidget(new KitIconWidget(KitIcon::localShipping, 18));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto *name = new GlobalCellTextWidget(item.name, 2);
    texts->addWidget(name);
    if (!item.serialnumber.isEmpty())
        texts->addWidget(markedLine(QStringLiteral("sn"), item.serialnumber));
    if (const QString reference = item.reference(); !reference.isEmpty())
        texts->addWidget(markedLine(QStringLiteral("ref"), reference));
    run->addLayout(texts, 1);
    if (item.productType == ProductTypeENUM::packageFixed
        || item.productType == ProductTypeENUM::packageDynamic)
        run->addWidget(GlobalChipWidget::text(t().packageProduct(), StatePair::information, true));
    if (insurance) {
        run->addWidget(GlobalChipWidget::text(t().insurance(), StatePair::success, true));
        // The chip with the insured item's sku is left out when the state does not find that item.
        if (const auto insured = state.getInsuredOrderItem(item))
            run->addWidget(GlobalChipWidget::text(insured->sku, StatePair::neutral, true));
    }
    // With several credit links, only the first one's order number is shown.
    if (const auto credits = item.creditLinks(); !credits.isEmpty())
        run->addWidget(GlobalChipWidget::text(
            t().isCreditedAgainst() + QStringLiteral(" ") + credits.first().orderNumber,
            StatePair::warning, true));
    auto *cell = new GlobalFocusableTableCellWidget(
        content, { .alignment = Qt::AlignLeft | Qt::AlignVCenter });
    cell->setAccessibleName(descriptionText());
    const OrderItem line = item;
    // The cell owns the filter, so the pointer is not kept. The product's card gets the item as it
    // was when the cell was built.
    new DescriptionTap(cell, [self, line] {
        if (self)
            startFlow(self, openSaleProductCard(self, line.productUid, line));
    });
    m_description = cell;
    return cell;
}

QWidget *OrderTableRowWidget::priceColumn()
{
    const OrderItem item = m_line.orderItem;
    const bool negative = item.isNegativePriceAllowed();
    GlobalEditableTableCellWidget::Args args;
    args.value = Price::fromInt(item.itemPrice).displayable();
    // The text for editing loses the spaces that the displayed price may have between its digits:
    // "1 250" is edited as "1250".
    args.editableValueFormatter
        = [](const QString &text) -> std::optional<QString> { return QString(text).remove(u' '); };
    args.editable = m_rules.canEditPrice;
    args.required = true;
    args.validator = [negative](const QString &text) {
        return OrderTableCells::validatePrice(text, negative);
    };
    // As with the quantity, a text that gives no price ends here, without a change or a move of
    // the focus.
    args.onSubmitted = [this, item](const QString &text) {
        if (const auto price = OrderTableCells::priceFromText(text, item.itemCost))
            onPriceSubmitted(*price);
    };
    args.alignment = Qt::AlignRight | Qt::AlignVCenter;
    args.accessibleName = t().price();
    args.refusesScans = true;
    auto *cell = new GlobalEditableTableCellWidget(std::move(args));
    m_price = cell;
    return cell;
}

// Sends a new price to the sale, directly or through the reduction dialog. The focus moves on
// first, for the same reason as in the quantity column.
void OrderTableRowWidget::onPriceSubmitted(qint64 price)
{
    const OrderItem item = m_line.orderItem;
    const QPointer<SaleCubit> sale = m_sale;
    moveFocusSideways(1);
    if (!sale)
        return;
    // The comparison is with the original price, not the current one. With an original of 10000, a
    // price of 9000 opens the dialog even when it raises a current 8000; 10000 or more goes
    // straight to the sale. So does any price when the original is 0 or no reasons are set up.
    if (hasDiscountReasons() && item.originalItemPrice != 0 && price < item.originalItemPrice) {
        const QPointer<QWidget> self(this);
        startFlow(self, PriceReductionDialog::reducePrice(self, sale, price, item));
        return;
    }
    startFlow(sale, sale->onOrderItemPriceChanged(item, price));
}

QWidget *OrderTableRowWidget::discountColumn()
{
    const OrderItem &item = m_line.orderItem;
    // A discount already on the line keeps the cell active where new ones are not allowed, so it
    // can still be opened.
    const bool active = item.isDiscountAllowed() || m_line.hasDiscount();
    const QPointer<QWidget> self(this);
    auto *content = new QWidget;
    auto *run = new QHBoxLayout(content);
    run->setContentsMargins(4, 0, 4, 0);
    run->setSpacing(4);
    // This stretch and the one at the end hold the icon and the text in the middle of the cell.
    run->addStretch();
    if (!active) {
        run->addWidget(new KitIconWidget(KitIcon::cancel, 16));
    } else {
        // The campaign icon needs an amount as well: a campaign discount that comes to 0 shows
        // only its text, in the normal style.
        if (item.totalDiscountAmount != 0 && m_line.discount
            && m_line.discount->origin == DiscountOriginENUM::campaign)
            run->addWidget(new KitIconWidget(KitIcon::campaign, 16));
        run->addWidget(plainLabel(OrderTableCells::discountText(m_line),
            item.totalDiscountAmount != 0 ? TextStyleRole::titleSmall : TextStyleRole::bodyMedium));
    }
    run->addStretch();
    auto *cell = new GlobalFocusableTableCellWidget(content,
        { .onTap = active ? std::function<void()>([self, uid = item.orderItemUid] {
            startFlow(self, openNeighbourForLine(self, SaleNeighbour::discount, uid));
        })
                          : std::function<void()> {} });
    cell->setAccessibleName(t().discount());
    return cell;
}

QWidget *OrderTableRowWidget::textCell(
    const QString &text, std::function<void()> onTap, std::optional<QColor> color)
{
    auto *label = plainLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // A style sheet takes precedence over the palette in Qt, so the colour is set in both; the
    // property keeps its name readable on the label.
    if (color) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, *color);
        label->setPalette(palette);
        label->setProperty("signColor", color->name());
        label->setStyleSheet(QStringLiteral("color: %1").arg(color->name()));
    }
    auto *cell = new GlobalFocusableTableCellWidget(label, { .onTap = std::move(onTap) });
    // An empty cell is announced as "-", so that it does not go without a name.
    cell->setAccessibleName(text.isEmpty() ? QStringLiteral("-") : text);
    return cell;
}

QWidget *OrderTableRowWidget::placeholder()
{
    auto *cell = new GlobalTableCellWidget(new QWidget, {});
    // Without a focus policy the cell is left out of focusableCells(): in a note row the arrows
    // pass over nine such cells.
    cell->setFocusPolicy(Qt::NoFocus);
    return cell;
}

QList<QWidget *> OrderTableRowWidget::focusableCells() const
{
    QList<QWidget *> out;
    for (QWidget *cell : m_cells) {
        if (cell->focusPolicy() != Qt::NoFocus && cell->isEnabled()) {
            // An editable cell that fails this test is still added below, so quantity and price
            // stay in the list when they cannot be edited.
            out << cell;
        } else if (auto *editable = qobject_cast<GlobalEditableTableCellWidget *>(cell)) {
            out << editable;
        }
    }
    return out;
}

// One text for each cell, in column order; it is empty for the first column, the image and the
// placeholders.
QStringList OrderTableRowWidget::cellTexts() const
{
    return m_texts;
}

bool OrderTableRowWidget::hasFocusWithin() const
{
    const QWidget *focus = QApplication::focusWidget();
    // A widget is not its own ancestor in Qt, so focus on the row itself is tested separately.
    return focus && (focus == this || isAncestorOf(focus));
}

QString OrderTableRowWidget::descriptionText() const
{
    return OrderTableLinesModel::descriptionOf(m_line);
}

// The first match wins: the moved item, then the focus, then a package component. The move is
// matched by item uid, so every line that carries the moved item turns green, not just one.
QColor OrderTableRowWidget::background() const
{
    const auto &colors = ThemeController::instance().colors();
    if (m_look.dragging && m_line.orderItem.orderItemUid == m_look.movedItemUid) {
        QColor green = FixedColors::successGreen;
        green.setAlphaF(0.2);
        return green;
    }
    if (m_focused) {
        QColor focus = colors.focusedBorder();
        focus.setAlphaF(0.2);
        return focus;
    }
    if (m_line.isPackageComponent())
        return colors.tint;
    return colors.surface;
}

// background() reads the stored flag, so the focus colour is as of the last call here. A step
// between two cells of the same row leaves the flag alone and costs no repaint.
void OrderTableRowWidget::refreshFocus()
{
    const bool focused = hasFocusWithin();
    if (focused == m_focused)
        return;
    m_focused = focused;
    QWidget::update();
}

void OrderTableRowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), background());
}

// Does not wrap and does nothing when no cell of the row has the focus. With 5 cells and the focus
// on index 4, a step of 1 gives 5, which is out of range, so the focus stays.
void OrderTableRowWidget::moveFocusSideways(int step)
{
    const auto cells = focusableCells();
    int index = -1;
    for (int i = 0; i < cells.size(); ++i) {
        // The focus can be on a widget inside a cell, such as an open editor, so ancestors count
        // as well as the cell itself.
        if (cells.at(i)->isAncestorOf(QApplication::focusWidget())
            || cells.at(i) == QApplication::focusWidget())
            index = i;
    }
    const int next = index + step;
    if (index < 0 || next < 0 || next >= cells.size())
        return;
    cells.at(next)->setFocus(Qt::TabFocusReason);
}
