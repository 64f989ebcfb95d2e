/*
 * Shows an order's open lines as rows to choose, with one button for a label of the order and one
 * for labels of the chosen lines. The base dialog builds its content during its own construction,
 * so the focus nodes and a pointer to the dialog travel in a shared struct that the builder
 * lambdas hold. Presses reach the cubit directly or through the base's submit(). Its states come
 * back to PickupButtons, which follows the number chosen, and to onCubitState(), which handles
 * print progress and focus.
 */
#include "features/orders/order_pickup_label/order_pickup_label_dialog.h"

#include "data/support/flows/start_flow.h"
#include "features/shared/items_action/items_action_print_parts.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>
#include <QLabel>

// Made before the dialog's frame, which builds its content (and so the
// buttons that attach to these) while it is constructed.
struct OrderPickupLabelNodes {
    // Null until the dialog's constructor body runs; onClose checks it for that reason.
    QPointer<OrderPickupLabelDialog> dialog;
    // A QPointer owns nothing: both nodes are without an owner until the dialog becomes their
    // parent.
    QPointer<ItemsActionFocusNode> secondary
        = new ItemsActionFocusNode(QStringLiteral("print for order"));
    QPointer<ItemsActionFocusNode> submit
        = new ItemsActionFocusNode(QStringLiteral("print chosen"));
};

void OrderPickupLabelFocusManager::setActionFocusNodes(
    ItemsActionFocusNode *secondaryActionFocusNode, ItemsActionFocusNode *submitFocusNode)
{
    // A second pair would part the manager from the nodes the buttons are attached to. The check
    // works in debug builds only.
    Q_ASSERT_X(!m_secondary && !m_submit, "OrderPickupLabelFocusManager",
        "the action focus nodes are set once");
    m_secondary = secondaryActionFocusNode;
    m_submit = submitFocusNode;
}

namespace {

using PickupDialog = GlobalItemsActionDialog<OrderPickupLabelCubit>;

// The header and the rows both use these two configurations, which keeps their columns in line.
constexpr ListColumnConfig kName = columnFlex(3).centeredLeft();
constexpr ListColumnConfig kPickupWarehouse = columnFlex(2).centeredLeft();

QLabel *pickupCell(const QString &text, TextStyleRole role = TextStyleRole::bodyMedium)
{
    return itemsActionCellText(text, role);
}

QString titleText()
{
    return t().printPickupLabel();
}

QString submitText(qsizetype chosen)
{
    return countedText(&AppLocalizations::printPickupLabels, chosen);
}

ListBodyColumns *headerColumns()
{
    auto *columns = new ListBodyColumns;
    columns->add(pickupCell(t().product(), TextStyleRole::titleSmall), kName);
    columns->add(pickupCell(t().warehouse(), TextStyleRole::titleSmall), kPickupWarehouse);
    return columns;
}

// The cells must match headerColumns() in number and order. The sku shares the name's column as a
// second, smaller line.
QWidget *pickupRowBody(PickupDialog::Context &, const OrderPickupLabelActionItem &row)
{
    auto *cells = new ListBodyColumns;
    auto *name = new QWidget;
    auto *stack = new QVBoxLayout(name);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(2);
    stack->addWidget(pickupCell(row.item.name));
    stack->addWidget(pickupCell(row.item.sku, TextStyleRole::bodySmall));
    cells->add(name, kName);
    cells->add(pickupCell(row.item.warehouseName), kPickupWarehouse);
    return cells;
}

// The buttons under the rows, redrawn when the number of chosen rows changes.
class PickupButtons : public QWidget {
public:
    PickupButtons(PickupDialog::Context &context, const OrderPickupLabelNodes &nodes)
        : m_context(context)
    {
        setObjectName(QStringLiteral("pickupLabelButtons"));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 12, 0, 14);
        row->setSpacing(20);
        row->addStretch();
        const QPointer<OrderPickupLabelCubit> cubit(context.cubit);
        // Of the two buttons this is the one visible at opening, when no row is chosen yet, so it
        // takes the first focus.
        m_forOrder
            = new GlobalButtonSecondary({ .label = titleText(), .autofocus = true }, [cubit] {
                  if (cubit)
                      startFlow(cubit, cubit->onPrintPickupLabelForOrder());
              });
        m_forOrder->setObjectName(QStringLiteral("printPickupLabelForOrderButton"));
        m_forOrder->setAccessibleName(titleText());
        // Attaching the button to its node lets the dialog move focus there without knowing the
        // button.
        nodes.secondary->attach(m_forOrder);
        row->addWidget(m_forOrder);
        // Goes to the base dialog, not straight to the cubit, since validateSubmit was handed to
        // the base.
        m_chosen = GlobalButtonPrimary::submit([dialog = QPointer<PickupDialog>(context.dialog)] {
            if (dialog)
                dialog->submit();
        });
        m_chosen->setObjectName(QStringLiteral("printPickupLabelsForItemsButton"));
        nodes.submit->attach(m_chosen);
        row->addWidget(m_chosen);
        row->addStretch();
        QObject::connect(context.cubit, &CubitBase::stateChanged, this, [this] { render(); });
        // Must follow the creation of both buttons, as render() uses m_chosen. It also sets the
        // opening look, before any state change arrives.
        render();
    }

private:
    void render()
    {
        const qsizetype chosen = m_context.cubit->state().selectedItems().size();
        // The signal also fires for print progress and other changes; an equal count leaves the
        // button untouched.
        if (chosen == m_shown)
            return;
        m_shown = chosen;
        // With none chosen the button is hidden and keeps its old label; going from 0 to 2 shows
        // it again with the text for 2.
        m_chosen->setVisible(chosen > 0);
        if (chosen > 0) {
            m_chosen->setLabel(submitText(chosen));
            m_chosen->setAccessibleName(submitText(chosen));
        }
    }

    // Held by reference, so the dialog's context must outlive this widget.
    PickupDialog::Context &m_context;
    GlobalButtonBody *m_forOrder = nullptr;
    GlobalButtonBody *m_chosen = nullptr;
    // No count equals -1, so the first render() takes effect even with nothing chosen and hides
    // the submit button.
    qsizetype m_shown = -1;
};

// The lambdas share the nodes by value because some run while the base is being constructed, when
// m_nodes does not exist yet.
PickupDialog::Args dialogArgs(std::shared_ptr<OrderPickupLabelNodes> nodes)
{
    PickupDialog::Args args;
    args.title = titleText();
    // Closing is routed through the dialog so that a running print can hold it open.
    args.onClose = [nodes] {
        if (nodes->dialog)
            nodes->dialog->onCloseRequested();
    };
    args.focusManagerBuilder
        = [nodes](PickupDialog::Context &context,
              const QList<OrderPickupLabelActionItem> &rows) -> PickupDialog::FocusManager * {
        auto *manager = new OrderPickupLabelFocusManager(context.cubit);
        manager->init(rows);
        manager->setActionFocusNodes(nodes->secondary, nodes->submit);
        return manager;
    };
    // With no row chosen there is nothing to print line by line.
    args.validateSubmit = [](PickupDialog::Context &, const OrderPickupLabelState &state) {
        return !state.selectedItems().isEmpty();
    };
    args.topBuilder = [](PickupDialog::Context &, const OrderPickupLabelState &state) -> QWidget * {
        // An empty name is passed on as no customer, not as a blank one.
        const QString customer = state.order.customerAddress.displayName;
        return GlobalItemsActionDialogTopWidget::saleOrder(
            customer.isEmpty() ? std::nullopt : std::optional<QString>(customer),
            state.order.orderNumber);
    };
    args.listBuilder = [nodes](PickupDialog::Context &context) -> QWidget * {
        auto *box = new QWidget;
        auto *column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        // The stretch of 1 gives spare height to the rows, while the buttons below keep their own.
        column->addWidget(
            itemsActionPrintRows<OrderPickupLabelCubit>(context, headerColumns(), pickupRowBody,
                [](const OrderPickupLabelActionItem &row) { return row.item.name; }),
            1);
        column->addWidget(new PickupButtons(context, *nodes));
        return box;
    };
    return args;
}

} // namespace

OrderPickupLabelDialog::OrderPickupLabelDialog(
    Order order, OrderPickupLabelRepositories repositories, QWidget *parent)
    : OrderPickupLabelDialog(
        new OrderPickupLabelCubit(std::move(order), repositories.orders), repositories, parent)
{
}

// The nodes are made in the delegating call because the base's arguments need them before any
// member of this class is initialised.
OrderPickupLabelDialog::OrderPickupLabelDialog(
    OrderPickupLabelCubit *cubit, OrderPickupLabelRepositories repositories, QWidget *parent)
    : OrderPickupLabelDialog(cubit, repositories, parent, std::make_shared<OrderPickupLabelNodes>())
{
}

// The base is initialised before m_nodes, so dialogArgs() copies the shared pointer while it is
// still filled, and only then is it moved into the member.
OrderPickupLabelDialog::OrderPickupLabelDialog(OrderPickupLabelCubit *cubit,
    OrderPickupLabelRepositories repositories, QWidget *parent,
    std::shared_ptr<OrderPickupLabelNodes> nodes)
    : GlobalItemsActionDialog(
        cubit, { repositories.warehouses, repositories.stock }, dialogArgs(nodes), parent)
    , m_nodes(std::move(nodes))
{
    // The base has finished its content by now, so from here on a close request finds the dialog.
    m_nodes->dialog = this;
    m_nodes->secondary->setParent(this);
    m_nodes->submit->setParent(this);
    setObjectName(QStringLiteral("orderPickupLabelDialog"));
    cubit->listen(
        this, [this](const OrderPickupLabelState &previous, const OrderPickupLabelState &current) {
            onCubitState(previous, current);
        });
}

void OrderPickupLabelDialog::onCubitState(
    const OrderPickupLabelState &previous, const OrderPickupLabelState &current)
{
    showItemsActionPrintState(this, previous.printState, current.printState);
    // The state that completes a print moves no focus, whatever its selection is.
    if (current.printState.isComplete() && !previous.printState.isComplete())
        return;
    const bool allNow = current.isAllSelected();
    const bool anyNow = current.isAnySelected();
    // Only a crossing moves focus: with three rows, marking the third leads to the submit button,
    // and unmarking the last marked one leads back to the order button, since the submit button is
    // then hidden. In a one-row dialog the same state also makes the submit button visible, so its
    // focus is requested with a delay.
    if (allNow && !previous.isAllSelected())
        m_nodes->submit->requestFocusDelayed();
    else if (!anyNow && previous.isAnySelected())
        m_nodes->secondary->requestFocus();
}

ItemsActionFocusNode *OrderPickupLabelDialog::secondaryActionFocusNode() const
{
    return m_nodes->secondary;
}

ItemsActionFocusNode *OrderPickupLabelDialog::submitFocusNode() const
{
    return m_nodes->submit;
}

void OrderPickupLabelDialog::onCloseRequested()
{
    // A close request during a print is ignored and not remembered; it has to be made again
    // afterwards.
    if (!cubit()->state().printState.isInProgress())
        closeWithoutResult();
}

QCoro::Task<> OrderPickupLabelDialog::open(
    QWidget *context, Order order, OrderPickupLabelRepositories repositories)
{
    auto *dialog = new OrderPickupLabelDialog(std::move(order), repositories, context);
    // The result is dropped: the caller learns that the dialog has closed, not whether anything
    // was printed.
    co_await GlobalDialog::awaitResult<bool>(dialog);
}
