/*
 * Shows the touch layout's sale as one of three faces in a stack: a working indicator while things
 * load, a start page with sale and return buttons when there is no order, and the open order
 * itself. State changes reach the widgets through listen() and lead to a render; button presses
 * start flows or call the cubit, whose next state comes back the same way. The outer widget's
 * render creates and drops the open panel. That panel rebuilds its header and customer block on
 * every render with an open order, but its lines when the order, selection or margin display
 * differs. A drag runs from a line's callback through an application-wide event filter to the
 * stored move.
 */
#include "features/sale/touch/order_widget.h"

#include "data/support/flows/start_flow.h"
#include "features/sale/customer_actions.h"
#include "features/sale/keyboard/selected_order_items_actions.h"
#include "features/sale/order_line_moves.h"
#include "features/sale/sale_actions.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_cubit_listener.h"
#include "features/sale/sale_links.h"
#include "features/sale/touch/order_open_footer_widget.h"
#include "features/sale/touch/sale_order_line_widget.h"
#include "features/sale/touch/touch_widgets.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/order_guest_customer_chip.h"
#include "ui/fields/global_note_widgets.h"
#include "ui/icons/kit_icons.h"
#include "ui/theme/app_theme.h"
#include "ui/touch/global_touch_state_chips.h"
#include "ui/widgets/copy_buttons.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Plain text format keeps Qt from guessing at markup, so a value with angle brackets in it shows
// as typed. The label has no parent yet; it gets one when it is added to an installed layout.
QLabel *plain(
    const QString &text, const QString &name, TextStyleRole role = TextStyleRole::bodyMedium)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, role);
    return label;
}

// Empties a layout for a rebuild but keeps the layout itself and its margins. Nested rows are
// emptied first, since deleting a layout does not delete the widgets it arranges.
void clear(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        // Deletion is deferred because the click that led to this render may come from one of
        // these buttons, which must outlive its own handler. Until the event loop removes them the
        // old widgets would still be painted, so they are hidden at once.
        if (item->widget()) {
            item->widget()->hide();
            item->widget()->deleteLater();
        } else if (item->layout())
            clear(item->layout());
        // takeAt gives up ownership of the item. For a nested layout the item is the layout object
        // itself, so this frees it too; a widget is a separate object and is left to its deferred
        // deletion.
        delete item;
    }
}

// The pointer is taken by value so that the coroutine frame has its own copy while suspended; a
// reference to the caller's pointer could dangle. If the widget is already gone, nothing opens.
QCoro::Task<> openReturnShortcut(QPointer<QWidget> context)
{
    if (context)
        co_await openSaleNeighbour(SaleNeighbour::returnExchange, context);
}

} // namespace

// OrderDashboardWidget ---------------------------------------------------------------

OrderDashboardWidget::OrderDashboardWidget(SaleCubit &sale, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("orderDashboard"));
    // The handlers below hold guarded pointers, which turn null when the object dies, so a press
    // handled after that starts nothing.
    const QPointer<QWidget> self(this);
    const QPointer<SaleCubit> holder(&sale);
    const auto &text = t();
    auto *saleButton = new GlobalButtonSecondary(
        { .label = text.sale(),
            .touch = true,
            .fixedWidth = 240,
            .moreOptions = MoreOptions { .items
                = { GlobalButtonOptionsItem { .label = text.vatFreeSale(),
                    .onPressed =
                        [self, holder] {
                            if (self)
                                startFlow(self, onCreateOrder(self, holder, { .vatFree = true }));
                        } } },
                .direction = PopoverDirection::bottom } },
        [self, holder] {
            if (self)
                startFlow(self, onCreateOrder(self, holder, {}));
        });
    saleButton->setFixedHeight(100);
    auto *returnButton = new GlobalButtonSecondary(
        { .label = text.returnOrExchange(), .touch = true, .fixedWidth = 240 }, [self] {
            if (self)
                startFlow(self, openReturnShortcut(self));
        });
    returnButton->setFixedHeight(100);
    auto *column = new QVBoxLayout(this);
    column->addStretch();
    column->addWidget(saleButton, 0, Qt::AlignHCenter);
    column->addSpacing(20);
    column->addWidget(returnButton, 0, Qt::AlignHCenter);
    column->addStretch();
}

// OrderOpenWidget --------------------------------------------------------------------

OrderOpenWidget::OrderOpenWidget(SaleCubit &sale, QWidget *parent)
    : QWidget(parent)
    , m_sale(sale)
{
    setObjectName(QStringLiteral("orderOpen"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_header = new QWidget;
    m_header->setObjectName(QStringLiteral("orderOpenHeader"));
    // Constructing a layout with a widget installs it there. The render methods find it again
    // through layout() and swap its contents, so the margins set here last.
    new QVBoxLayout(m_header);
    m_header->layout()->setContentsMargins(12, 12, 12, 0);
    column->addWidget(m_header);
    m_customerBlock = new QWidget;
    m_customerBlock->setObjectName(QStringLiteral("orderCustomerBlock"));
    new QVBoxLayout(m_customerBlock);
    m_customerBlock->layout()->setContentsMargins(12, 0, 12, 0);
    column->addWidget(m_customerBlock);
    // The marked lines' actions take the block's place: the keyboard
    // layout's own bar (one set of rules for both), on an opaque ground so
    // the customer block never shows through, with Cancel to unmark.
    m_selected = new QWidget;
    m_selected->setObjectName(QStringLiteral("orderSelectedLinesActions"));
    m_selected->setAutoFillBackground(true);
    auto *selectedRow = new QHBoxLayout(m_selected);
    selectedRow->setContentsMargins(12, 8, 12, 8);
    const QPointer<SaleCubit> holder(&sale);
    m_selectedBar = new SelectedOrderItemsActions(sale);
    selectedRow->addWidget(m_selectedBar, 1);
    selectedRow->addWidget(new GlobalButtonText({ .label = t().cancel() }, [holder] {
        if (holder)
            holder->onUnselectAllOrderItems();
    }));
    m_selected->hide();
    column->addWidget(m_selected);
    m_linesBox = new QWidget;
    m_linesBox->setObjectName(QStringLiteral("orderLines"));
    m_linesColumn = new QVBoxLayout(m_linesBox);
    m_linesColumn->setContentsMargins(0, 0, 0, 0);
    m_linesColumn->setSpacing(0);
    // This stretch has to stay the last item: it takes the spare height so that a few lines sit at
    // the top, and renderLines inserts just before it.
    m_linesColumn->addStretch();
    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("orderLinesScroll"));
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setAccessibleName(t().products());
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(m_linesBox);
    column->addWidget(m_scroll, 1);
    m_footer = new OrderOpenFooterWidget(sale);
    column->addWidget(m_footer);
    // The footer follows the sale itself.
    m_sale.listen(this, [this](const SaleState &, const SaleState &now) { render(now); });
    render(m_sale.state());
}

// The part renderers dereference openOrder() and rely on the check here. With no open order the
// panel keeps what it last showed.
void OrderOpenWidget::render(const SaleState &state)
{
    if (!state.openOrder())
        return;
    // This compares addresses, not contents. The footer gets the cubit's own state by itself, so
    // it needs handing on only when a caller renders some other state object.
    if (&state != &m_sale.state())
        m_footer->render(state);
    renderHeader(state);
    renderCustomerBlock(state);
    const bool selection = state.isAnyOrderItemSelected();
    // The customer block and the selection bar hang on the same flag, so one replaces the other.
    // The bar is brought up to date before it is shown, and is left alone while nothing is marked.
    m_customerBlock->setVisible(!selection);
    if (selection)
        m_selectedBar->render(state);
    m_selected->setVisible(selection);
    renderLines(state);
}

void OrderOpenWidget::renderHeader(const SaleState &state)
{
    const Order &order = *state.openOrder();
    clear(m_header->layout());
    const auto &text = t();
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    if (order.type == OrderTypeENUM::offer) {
        const auto &colors = themeColors();
        row->addWidget(GlobalChipWidget::text(text.offer(),
            ColorPair { FixedColors::darkGreen,
                colors.themeColor(QColor(0xFFDAF1E2U), FixedColors::successGreen) }));
    } else {
        row->addWidget(
            plain(text.order(), QStringLiteral("orderOpenKind"), TextStyleRole::titleMedium));
    }
    // An order with no number yet has nothing to copy, so its state chip takes the button's place.
    if (!order.orderNumber.isEmpty()) {
        // The number is copied into the handler because the order reference belongs to the state
        // being rendered, which may be gone by the time of the press.
        auto *number
            = new GlobalButtonText({ .label = order.orderNumber }, [number = order.orderNumber] {
                  GlobalClipboardCopyWithFeedbackWidget::copyWithFeedback(
                      number, t().orderNumber() + QLatin1Char(' ') + t().copied().toLower());
              });
        number->setObjectName(QStringLiteral("orderOpenNumber"));
        row->addWidget(number);
    } else {
        row->addWidget(globalTouchOrderStateChip(order.orderState, order.orderNumber, false, true));
    }
    if (order.vatFree)
        row->addWidget(new GlobalVatFreeChipWidget(false));
    row->addStretch();
    if (state.returnMode) {
        auto *chip = GlobalChipWidget::text(
            text.returnn(), ColorPair { FixedColors::brown, FixedColors::peach });
        chip->setObjectName(QStringLiteral("orderOpenReturnChip"));
        row->addWidget(chip);
    }
    qobject_cast<QVBoxLayout *>(m_header->layout())->addLayout(row);
    QLocale locale;
    auto *created = new QLabel;
    created->setObjectName(QStringLiteral("orderOpenCreatedBy"));
    created->setTextFormat(Qt::RichText);
    // The bold name needs rich text, so every inserted piece is escaped. A name such as "A < B"
    // would otherwise be read as markup.
    created->setText(text.createdBy().toHtmlEscaped() + QStringLiteral(" <b>")
        + order.tenantUserDisplayName.toHtmlEscaped() + QStringLiteral("</b> ")
        + locale.toString(order.createdAt().toLocalTime(), QLocale::ShortFormat).toHtmlEscaped());
    setTextStyle(created, TextStyleRole::bodySmall);
    m_header->layout()->addWidget(created);
}

void OrderOpenWidget::renderCustomerBlock(const SaleState &state)
{
    const Order &order = *state.openOrder();
    auto *layout = qobject_cast<QVBoxLayout *>(m_customerBlock->layout());
    clear(layout);
    const auto &text = t();
    const QPointer<QWidget> self(this);
    const QPointer<SaleCubit> sale(&m_sale);
    const bool guest = state.hasGuestCustomer();
    // A guest has no selected customer, so both are checked before the add buttons are offered.
    // Either one leads to the customer row instead.
    if (!state.selectedCustomer && !guest) {
        layout->addWidget(new GlobalButtonText({ .label = text.orderAddGuestCustomerButtonLabel() },
                              [self, sale] {
                                  if (self)
                                      startFlow(self, onAddGuestCustomer(self, sale));
                              }),
            0, Qt::AlignLeft);
        layout->addWidget(new GlobalButtonPrimary(
            { .label = text.addCustomer(), .touch = true, .expandWidth = true }, [self, sale] {
                if (self)
                    startFlow(self, onAddCustomer(self, sale));
            }));
    } else {
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(new KitIconWidget(state.customerType() == CustomerTypeENUM::person
                ? KitIcon::person
                : KitIcon::business));
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        // The name is read from the order's own address, which also serves a guest. A selected
        // contact is appended: "A" with contact "B" shows as "A - B".
        QString name = order.customerAddress.displayName;
        if (state.selectedCustomerContact)
            name += QStringLiteral(" - ") + state.selectedCustomerContact->displayName;
        auto *customer = new GlobalButtonText({ .label = name, .leftAligned = true }, [self, sale] {
            if (self)
                startFlow(self, onOpenOrderCustomerDialog(self, sale));
        });
        customer->setObjectName(QStringLiteral("orderCustomerName"));
        texts->addWidget(customer);
        const QString address = formatAddress(order.customerAddress.address,
            order.customerAddress.city, order.customerAddress.postalCode)
                                    .trimmed();
        // Trimming makes an address of nothing but spaces count as empty, so no blank line appears
        // under the name.
        if (!address.isEmpty())
            texts->addWidget(
                plain(address, QStringLiteral("orderCustomerAddress"), TextStyleRole::bodySmall));
        row->addLayout(texts, 1);
        if (guest)
            row->addWidget(new OrderGuestCustomerChip(true));
        row->addWidget(new GlobalButtonText({ .label = text.remove() }, [sale] {
            if (sale)
                startFlow(sale, sale->onCustomerRemoved());
        }));
        layout->addLayout(row);
    }
    if (state.selectedCustomer && !state.selectedCustomer->internalNote.isEmpty())
        layout->addWidget(
            new GlobalEditableNoteWidget({ .note = state.selectedCustomer->internalNote,
                .isInternal = true,
                .title = text.customerNote() }));
    // Notes that have no data yet count as an empty list. Like the customer note above, these get
    // no edit handler, unlike the order's own two notes below.
    for (const OrderAdditionalNote &note :
        state.additionalNotes.data.value_or(QList<OrderAdditionalNote> {}))
        layout->addWidget(new GlobalEditableNoteWidget({ .note = note.note }));
    if (!order.note.isEmpty())
        layout->addWidget(new GlobalEditableNoteWidget({ .note = order.note,
            .onEdit =
                [self, sale] {
                    if (self)
                        startFlow(self, onOpenOrderNoteDialog(self, sale, OrderNoteIndex::open));
                },
            .title = text.visible() }));
    if (!order.internalNote.isEmpty())
        layout->addWidget(new GlobalEditableNoteWidget({ .note = order.internalNote,
            .isInternal = true,
            .onEdit =
                [self, sale] {
                    if (self)
                        startFlow(
                            self, onOpenOrderNoteDialog(self, sale, OrderNoteIndex::internal));
                },
            .title = text.internalNeuter() }));
}

// Rebuilding every line widget is the costly part of a render, so it is skipped while the order,
// the marked lines and the margin display all equal what was last built. Anything new that a line
// shows from the state must join this comparison, or the lines will go stale.
void OrderOpenWidget::renderLines(const SaleState &state)
{
    // The flag forces the first build, when the remembered values are still defaults and could
    // happen to equal the state.
    if (m_linesShown && m_shownOrder == *state.order.data
        && m_shownSelection == state.selectedOrderItemUids
        && m_shownMargins == state.displayGrossProfit)
        return;
    m_linesShown = true;
    m_shownOrder = *state.order.data;
    m_shownSelection = state.selectedOrderItemUids;
    m_shownMargins = state.displayGrossProfit;
    // The old widgets are hidden and deleted later, since a tap on one of them may have caused
    // this render. They stay in the layout until then, but take no room while hidden.
    for (auto *line : m_lines) {
        line->hide();
        line->deleteLater();
    }
    m_lines.clear();
    int index = 0;
    for (const OrderLine &line : state.getOrderLines(true)) {
        // Notes are skipped before the index is counted, so a widget's index equals its place in
        // m_lines. For line A, a note and line B, A gets 0 and B gets 1.
        if (line.lineType == OrderLineType::note)
            continue;
        auto *widget = new SaleOrderLineWidget(
            m_sale, line, line.isReordable(), index++, [this](int from, QPoint) {
                // The filter goes on the whole application because the pointer may be released
                // over any widget, not just the line where the drag began.
                m_dragFrom = from;
                qApp->installEventFilter(this);
            });
        // Inserts before the closing stretch. With three old widgets awaiting deletion the count
        // is 4, so the new line goes in at 3, behind the hidden ones.
        m_linesColumn->insertWidget(m_linesColumn->count() - 1, widget);
        m_lines << widget;
    }
}

int OrderOpenWidget::dropIndexAt(QPoint global) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        const QWidget *line = m_lines.at(i);
        const QPoint local = line->mapFromGlobal(global);
        if (local.y() < line->height() / 2)
            return i;
    }
    return int(m_lines.size());
}

bool OrderOpenWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Without a drag under way events pass through untouched. The event type checked here is what
    // makes the cast to QMouseEvent below valid.
    if (m_dragFrom && event->type() == QEvent::MouseButtonRelease) {
        // The drag is fully ended before the drop is handled, so nothing the drop sets off can be
        // taken for a second release. The start index is copied out before the reset clears it.
        qApp->removeEventFilter(this);
        const int from = *m_dragFrom;
        m_dragFrom.reset();
        const auto *mouse = static_cast<QMouseEvent *>(event);
        dropLine(from, dropIndexAt(mouse->globalPosition().toPoint()));
        // Returning true stops the release here, so it does not go on to the object it was sent
        // to.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void OrderOpenWidget::dropLine(int from, int to)
{
    if (from < 0 || from >= m_lines.size() || to == from || to == from + 1)
        return;
    // The list is taken from the widgets rather than the state, so that from and to count the same
    // lines; the state's list may also hold notes.
    QList<OrderLine> lines;
    for (const auto *widget : std::as_const(m_lines))
        lines << widget->line();
    storeOrderLineMove(m_sale, lines, from, to);
}

// OrderWidget ------------------------------------------------------------------------

OrderWidget::OrderWidget(SaleCubit &sale, OrderWidgetActions actions, QWidget *parent)
    : QWidget(parent)
    , m_sale(sale)
{
    setObjectName(QStringLiteral("orderWidget"));
    m_faces = new QStackedWidget;
    m_working = centredInBox(new GlobalWorkingIndicatorWidget(32));
    m_dashboard = new OrderDashboardWidget(sale);
    m_faces->addWidget(m_working);
    m_faces->addWidget(m_dashboard);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_faces);
    // The scroll callback is handed to another object, so it checks that this widget still exists
    // and that an order panel is open.
    const QPointer<OrderWidget> self(this);
    m_listener = new SaleCubitListener(sale, this,
        { .saleFinished = actions.orderEnded,
            .refreshNavigationBar = actions.refreshCounts,
            .scrollToEnd = [self] {
                if (!self || !self->m_open)
                    return;
                auto *bar = self->m_open->linesScroll()->verticalScrollBar();
                // Within 2 steps of the end the view stays put: with a maximum of 500, 498 is left
                // alone and 497 jumps to 500.
                if (bar->maximum() - bar->value() > 2)
                    bar->setValue(bar->maximum());
            } });
    m_sale.listen(this, [this](const SaleState &, const SaleState &now) { render(now); });
    render(m_sale.state());
}

OrderWidget::~OrderWidget() = default;

// Read from the stack, not the state, so it names what is really on view. Anything other than the
// other two faces counts as working.
QString OrderWidget::face() const
{
    if (m_faces->currentWidget() == m_dashboard)
        return QStringLiteral("dashboard");
    if (m_open && m_faces->currentWidget() == m_open)
        return QStringLiteral("open");
    return QStringLiteral("working");
}

// The order of the checks matters: an unfinished start wins over everything, then having no order,
// then an order still loading. What remains is an order that can be shown.
void OrderWidget::render(const SaleState &state)
{
    if (!state.initState.isComplete()) {
        m_faces->setCurrentWidget(m_working);
        return;
    }
    if (state.order.isIdle()) {
        m_faces->setCurrentWidget(m_dashboard);
        // Dropping the panel gives the next order a fresh one, with no scroll position or
        // remembered lines carried over. The stack does not delete what it removes, and deletion
        // is deferred because this render may stem from a button inside the panel.
        if (m_open) {
            m_faces->removeWidget(m_open);
            m_open->deleteLater();
            m_open = nullptr;
        }
        return;
    }
    // The panel is kept here, so an order that reloads comes back to the same widget and scroll
    // area.
    if (!state.order.isComplete() || !state.openOrder()) {
        m_faces->setCurrentWidget(m_working);
        return;
    }
    if (!m_open) {
        m_open = new OrderOpenWidget(m_sale);
        m_faces->addWidget(m_open);
        // The new panel has already rendered the cubit's state in its constructor and listens for
        // later changes itself, so a different state object is the one case that needs passing on.
        if (&state != &m_sale.state())
            m_open->render(state);
    }
    m_faces->setCurrentWidget(m_open);
}
