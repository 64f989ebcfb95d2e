/*
 * Builds the three pages of the creation form and decides when each may be left. The base step
 * supplies the padded input column, the footer and the submit shortcut; a concrete step adds its
 * inputs and implements submit(), which calls the callback it was given once its checks pass.
 * Inputs write straight into the shared form cubit, and its state is what the pages are built
 * from. The details step also redraws parts of itself on each state change: a choice goes to the
 * cubit first, and the render methods then replace the contents of fixed holder widgets. Its order
 * search runs as a coroutine that may outlive the widget.
 */
#include "features/service/service_order_create/create_service_order_steps.h"

#include "data/repository/service_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/orders/search/order_search_filter.h"
#include "features/orders/ui_functions/order_search_entries.h"
#include "features/paging/global_list_item.h"
#include "features/service/service_order_create/create_service_order_dialog.h"
#include "features/service/service_order_create/create_service_order_form_cubit.h"
#include "features/service/service_order_details_inputs.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/dropdowns/domain_dropdowns.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/focus/focus_helpers.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/typeahead/typeahead_search_fields.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *errorLine()
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setProperty("role", QStringLiteral("fieldError"));
    label->hide();
    return label;
}

// No text both empties and hides the label, and a hidden label takes no room in its layout.
void showError(QLabel *label, const std::optional<QString> &text)
{
    label->setText(text.value_or(QString()));
    label->setVisible(text.has_value());
}

// A holder whose single child is replaced.
QWidget *holder()
{
    auto *widget = new QWidget;
    auto *column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    return widget;
}

// Deletion is immediate, and a destroyed widget leaves its layout by itself, so the holder can be
// filled again at once. Pointers to anything inside the holder are dead after this call, so focus
// has to be examined before it.
void clearHolder(QWidget *widget)
{
    qDeleteAll(widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

// The cast is valid just for widgets made by holder(), which gives them a QVBoxLayout.
QVBoxLayout *columnOf(QWidget *widget)
{
    return static_cast<QVBoxLayout *>(widget->layout());
}

ShortcutConfig plainEnter()
{
    return ShortcutsHelper::custom(Qt::Key_Return, false);
}

// A read-only field that shows a choice; Enter or a click drops it.
GlobalTextFieldWidget *choiceField(
    const QString &label, const QString &text, const QString &hint, std::function<void()> onRemove)
{
    auto *field = new GlobalTextFieldWidget({ .readOnly = true,
        .initialValue = text,
        .labelText = label,
        .suffixBuilder = [hint](bool hasFocus) -> QWidget * {
            return hasFocus ? GlobalShortcutHintTextWidget::custom(plainEnter(), hint) : nullptr;
        },
        .onTap = onRemove });
    // A key with a modifier is ignored here, so Ctrl+Enter, for example, does not drop the choice
    // and is left to other handlers.
    addKeyHandler(field, [onRemove](const QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress || event.modifiers() != Qt::NoModifier
            || (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter))
            return KeyResult::ignored;
        onRemove();
        return KeyResult::handled;
    });
    return field;
}

} // namespace

// With all three texts empty the result is empty too, and the order search then opens without an
// initial text.
QString customerSearchQuery(const Customer &customer)
{
    if (!customer.mobile.isEmpty())
        return customer.mobile;
    if (!customer.displayName.isEmpty())
        return customer.displayName;
    return customer.companyName;
}

// The button and the shortcut share one route into submit(), which the concrete step implements.
// Both lambdas run after construction, when the call reaches the derived class; calling submit()
// from this constructor would not. The content widget has the stretch factor 1, so spare height
// goes to it and the footer stays at the bottom.
CreateServiceOrderStepWidget::CreateServiceOrderStepWidget(int index, bool autofocusSubmit,
    QString submitLabel, std::function<void()> onPrevious, QWidget *parent)
    : QWidget(parent)
    , m_index(index)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *content = new QWidget;
    m_inputs = new QVBoxLayout(content);
    m_inputs->setContentsMargins(20, 20, 20, 20);
    m_inputs->setSpacing(16);
    column->addWidget(content, 1);
    std::optional<GlobalDialogFooterButtonArgs> previous;
    // The details step passes no callback, so previous stays empty and its footer is given no
    // arguments for a second button.
    if (onPrevious)
        previous
            = GlobalDialogFooterButtonArgs { .label = t().previous(), .onPressed = onPrevious };
    auto *footer = new GlobalDialogFooterWidget(
        { .label = submitLabel, .onPressed = [this] { submit(); }, .autofocus = autofocusSubmit },
        previous);
    m_submit = footer->primaryButton();
    m_previous = footer->secondaryButton();
    column->addWidget(footer);
    addKeyHandler(this,
        shortcutsHandler(GlobalFormShortcuts::bindings({ .onSubmit = [this] { submit(); } })));
}

// The holders are added once and keep their place for the life of the step, while the render
// methods swap what is inside them. That keeps the visible order of store, workshop, type,
// customer, order and line fixed, whichever part is rebuilt.
CreateServiceDetailsStepWidget::CreateServiceDetailsStepWidget(CreateServiceOrderFormCubit *cubit,
    ServiceScreens screens, std::function<void()> onSubmitted, QWidget *parent)
    : CreateServiceOrderStepWidget(0, false, t().next(), {}, parent)
    , m_cubit(cubit)
    , m_screens(std::move(screens))
    , m_onSubmitted(std::move(onSubmitted))
{
    setObjectName(QStringLiteral("createServiceDetailsStep"));
    const auto tenantUser = m_screens.tenantUser ? m_screens.tenantUser() : std::nullopt;
    const CreateServiceOrderFormState &form = cubit->state();

    auto *stores = new FutureStoreDropdownWidget(*m_screens.stores,
        { .autofocus = true,
            .isRequired = true,
            .selectedUid = form.storeUid,
            .labelText = t().selectStore(),
            .searchHintText = t().storeSearchHintText(),
            .onChanged =
                [this](const std::optional<Store> &store) {
                    // An empty choice is ignored, so the cubit keeps the store it had.
                    if (!store)
                        return;
                    m_cubit->onStoreChanged(store->hasWorkShop, store->storeUid);
                    nextFocusDelayed(QApplication::focusWidget());
                },
            .tenantUser = tenantUser });
    stores->setObjectName(QStringLiteral("storeDropdown"));
    inputs()->addWidget(stores);

    m_workshopHolder = holder();
    inputs()->addWidget(m_workshopHolder);

    auto *typeColumn = holder();
    auto *types = new FutureServiceTypeDropdownWidget(*m_screens.service,
        { .selectedUid = form.serviceType ? std::optional<QString>(form.serviceType->serviceTypeUid)
                                          : std::nullopt,
            .onChanged = [this](const std::optional<ServiceType> &type) {
                if (!type)
                    return;
                // Takes back the message that submit() shows when no type is chosen.
                showError(m_typeError, std::nullopt);
                m_cubit->onServiceTypeChanged(*type);
                nextFocusDelayed(QApplication::focusWidget());
            } });
    types->setObjectName(QStringLiteral("serviceTypeDropdown"));
    m_type = types;
    m_typeError = errorLine();
    m_typeError->setObjectName(QStringLiteral("serviceTypeError"));
    columnOf(typeColumn)->addWidget(types);
    columnOf(typeColumn)->addWidget(m_typeError);
    inputs()->addWidget(typeColumn);

    m_customerHolder = holder();
    m_customerError = errorLine();
    m_customerError->setObjectName(QStringLiteral("customerError"));
    inputs()->addWidget(m_customerHolder);
    inputs()->addWidget(m_customerError);
    m_orderHolder = holder();
    inputs()->addWidget(m_orderHolder);
    m_lineHolder = holder();
    inputs()->addWidget(m_lineHolder);
    inputs()->addStretch();

    // The signal comes for each change of the form, including text typed in a later step while
    // this page is still below it in the navigator. Each render method therefore compares the
    // state with what it last showed and leaves unchanged inputs alone; rebuilding them each time
    // would lose their focus and typed text.
    connect(cubit, &CubitBase::stateChanged, this, [this] {
        renderWorkshop();
        renderCustomer();
        renderOrder();
    });
    // The signal reports later changes, so the first contents have to be drawn here.
    renderWorkshop();
    renderCustomer();
    renderOrder();
}

// Redraws the workshop dropdown when the uid in the state differs from the one shown, be it
// through a new store or through a pick in the dropdown itself.
void CreateServiceDetailsStepWidget::renderWorkshop()
{
    const auto workshop = m_cubit->state().workshopUid;
    if (m_shownWorkshop == workshop)
        return;
    m_shownWorkshop = workshop;
    // This is read before the holder is cleared, because the deletion takes the focused widget
    // with it. With no focused widget in the application the answer is false.
    const bool hadFocus = m_workshopHolder->isAncestorOf(QApplication::focusWidget());
    clearHolder(m_workshopHolder);
    auto *dropdown = new FutureStoreWorkshopDropdownWidget(*m_screens.stores,
        { .selectedUid = workshop,
            .onChanged =
                [this](const std::optional<Store> &store) {
                    if (!store)
                        return;
                    m_cubit->onWorkshopChanged(store->storeUid);
                    nextFocusDelayed(QApplication::focusWidget());
                },
            .tenantUser = m_screens.tenantUser ? m_screens.tenantUser() : std::nullopt });
    dropdown->setObjectName(QStringLiteral("workshopDropdown"));
    columnOf(m_workshopHolder)->addWidget(dropdown);
    if (hadFocus)
        dropdown->setFocus(Qt::OtherFocusReason);
}

// Shows either the chosen customer as a read-only field or the search for one. Customers are
// compared by uid, so a state with the same customer does not rebuild the field.
void CreateServiceDetailsStepWidget::renderCustomer()
{
    const auto &customer = m_cubit->state().customer.value;
    const std::optional<QString> uid
        = customer ? std::optional<QString>(customer->customerUid) : std::nullopt;
    // No uid can mean that nothing is drawn yet or that the search is already there.
    // m_customerShown tells the two apart; without it the first call with no customer could return
    // and leave the holder empty.
    if (m_customerShown && m_shownCustomerUid == uid)
        return;
    m_customerShown = true;
    m_shownCustomerUid = uid;
    clearHolder(m_customerHolder);
    showError(m_customerError, std::nullopt);
    if (customer) {
        auto *chosen
            = choiceField(t().customer(), customer->displayDetails(), t().toChange(), [this] {
                  // Clearing the customer makes renderCustomer() put the search in place of this
                  // field, so the search is looked up after the change and not captured
                  // beforehand.
                  m_cubit->onCustomerChanged(std::nullopt);
                  if (auto *search
                      = m_customerHolder->findChild<GlobalTypeaheadSearchFieldCustomerWidget *>())
                      search->field()->searchField()->setFocus(Qt::OtherFocusReason);
              });
        chosen->setObjectName(QStringLiteral("chosenCustomer"));
        columnOf(m_customerHolder)->addWidget(chosen);
        return;
    }
    auto *search = new GlobalTypeaheadSearchFieldCustomerWidget(*m_screens.customers,
        { .onCustomerSelected =
                [this](const Customer &picked) {
                    m_cubit->onCustomerChanged(picked);
                    // While an order is already chosen there may be no search field to go to,
                    // hence the check.
                    if (m_orderSearch)
                        requestFocusDelayed(m_orderSearch->editor());
                },
            .labelText = t().customer(),
            .isRequired = true });
    search->setObjectName(QStringLiteral("customerSearch"));
    columnOf(m_customerHolder)->addWidget(search);
}

// Redraws two parts that change independently: the order, shown as a choice or as a search field,
// and the dropdown for its line. Each part remembers what it last showed, so picking a line leaves
// the order field alone.
void CreateServiceDetailsStepWidget::renderOrder()
{
    const CreateServiceOrderFormState &form = m_cubit->state();
    const std::optional<QString> orderUid
        = form.order.value ? std::optional<QString>(form.order.value->orderUid) : std::nullopt;
    if (!m_orderShown || m_shownOrderUid != orderUid) {
        m_orderShown = true;
        m_shownOrderUid = orderUid;
        const bool hadFocus = m_orderHolder->isAncestorOf(QApplication::focusWidget());
        clearHolder(m_orderHolder);
        // The hints were inside the holder just cleared. Setting the pointer to null makes
        // renderOrderHints() return early while a chosen order is shown.
        m_orderHints = nullptr;
        if (form.order.value) {
            auto *chosen = choiceField(
                t().order(), u'#' + form.order.value->orderNumber, t().edit(), [this] {
                    // Removing the order clears its line in the cubit too, so the line dropdown
                    // goes with it.
                    m_cubit->onOrderChanged(std::nullopt);
                    if (m_orderSearch)
                        m_orderSearch->editor()->setFocus(Qt::OtherFocusReason);
                });
            chosen->setObjectName(QStringLiteral("chosenOrder"));
            columnOf(m_orderHolder)->addWidget(chosen);
            if (hadFocus)
                chosen->editor()->setFocus(Qt::OtherFocusReason);
        } else {
            auto *search = new GlobalTextFieldWidget({ .labelText = t().order(),
                .hintText = t().orderSearchHintText(),
                .onSubmitted = [this](const QString &text) { searchOrder(text); },
                .onChanged = [this](const QString &) { renderOrderHints(); },
                .onFocusChange = [this](bool) { renderOrderHints(); } });
            search->setObjectName(QStringLiteral("orderSearch"));
            m_orderSearch = search;
            m_orderHints = new QWidget;
            auto *hints = new QVBoxLayout(m_orderHints);
            hints->setContentsMargins(0, 0, 0, 0);
            auto *searchHint = GlobalShortcutHintTextWidget::custom(plainEnter(), t().search());
            searchHint->setObjectName(QStringLiteral("orderSearchHint"));
            auto *skipHint = GlobalShortcutHintTextWidget::custom(
                ShortcutsHelper::defined().submit, t().skip());
            skipHint->setObjectName(QStringLiteral("orderSkipHint"));
            hints->addWidget(searchHint);
            hints->addWidget(skipHint);
            columnOf(m_orderHolder)->addWidget(search);
            columnOf(m_orderHolder)->addWidget(m_orderHints);
            if (hadFocus)
                search->editor()->setFocus(Qt::OtherFocusReason);
        }
    }
    // Runs even when the order field was kept, because the hints depend on the customer as well.
    renderOrderHints();

    // The key joins order and line: order A1 with line L2 gives A1/L2, A1 without a line gives
    // A1/, and no order gives none. A change of either part therefore leads to a rebuild with the
    // new value.
    const std::optional<QString> lineKey = form.order.value
        ? std::optional<QString>(form.order.value->orderUid + u'/'
            + (form.orderItem.value ? form.orderItem.value->orderItemUid : QString()))
        : std::nullopt;
    // Without an order the key alone does not settle it: the holder must also be empty before the
    // redraw is skipped.
    if (m_shownLineKey == lineKey && (lineKey || m_lineHolder->findChild<QWidget *>() == nullptr))
        return;
    m_shownLineKey = lineKey;
    const bool hadFocus = m_lineHolder->isAncestorOf(QApplication::focusWidget());
    clearHolder(m_lineHolder);
    if (!form.order.value)
        return;
    const QList<OrderItem> lines = form.order.value->items;
    // The list becomes searchable from five lines on; with four it is a plain dropdown.
    auto *line = new GlobalDropDownButtonWidget<OrderItem>(
        { .items = lines,
            .itemLabel = [](const OrderItem &i) { return i.name + QStringLiteral(" - ") + i.sku; },
            .value = form.orderItem.value,
            .onChanged =
                [this](const std::optional<OrderItem> &item) {
                    if (item)
                        m_cubit->onOrderItemChanged(*item);
                } },
        { .labelText = t().selectOrderLine() + QStringLiteral(" *"),
            .searchHintText = t().orderLineSearchHintText(),
            .isSearchable = lines.size() > 4,
            .isRequired = true,
            .checkmarkAtEnd = true });
    line->setObjectName(QStringLiteral("orderItemDropdown"));
    columnOf(m_lineHolder)->addWidget(line);
    if (hadFocus)
        line->setFocus(Qt::OtherFocusReason);
}

// Shows what the keys would do now, and nothing without focus. An empty field without a customer
// shows the skip hint, an empty field with a customer shows both, and typed text shows the search
// hint alone. The search hint fits the empty field with a customer because searchOrder() then
// searches by that customer.
void CreateServiceDetailsStepWidget::renderOrderHints()
{
    if (!m_orderHints || !m_orderSearch)
        return;
    const bool focused = m_orderSearch->hasFieldFocus();
    const bool empty = m_orderSearch->text().isEmpty();
    const bool hasCustomer = m_cubit->state().customer.value.has_value();
    m_orderHints->findChild<QWidget *>(QStringLiteral("orderSearchHint"))
        ->setVisible(focused && (!empty || hasCustomer));
    m_orderHints->findChild<QWidget *>(QStringLiteral("orderSkipHint"))
        ->setVisible(focused && empty);
}

// Text that is more than spaces is searched as typed. Blank text falls back to the customer's
// search text; without a customer nothing is searched and Enter just moves the focus on.
void CreateServiceDetailsStepWidget::searchOrder(QString text)
{
    if (!text.trimmed().isEmpty()) {
        startFlow(this, orderSearchTask(text));
        return;
    }
    if (const auto &customer = m_cubit->state().customer.value)
        startFlow(this, orderSearchTask(customerSearchQuery(*customer)));
    nextFocusDelayed(QApplication::focusWidget());
}

// Opens the order search and puts the picked order into the form. The text is taken by value
// because the coroutine goes on after its caller has returned, when a reference to the caller's
// string could be dangling.
QCoro::Task<> CreateServiceDetailsStepWidget::orderSearchTask(QString initialText)
{
    // The step may be destroyed while the search is open. After the co_await, members may be used
    // just when this pointer is still set.
    const QPointer<CreateServiceDetailsStepWidget> self(this);
    if (!m_screens.orderSearch)
        co_return;
    OrderSearchDialogOptions options;
    options.initialSearchText = initialText;
    const auto picked = co_await openOrderSearchDialog(
        this, *m_screens.orderSearch, t().serviceOrderChangeProductSelectOrderDialogTitle(),
        OrderSearchFilter::settledOrders({ shared_device::store().storeUid }),
        [](OrderSearchView *view, const Order &order) {
            // Selecting a row closes the dialog that contains the view and hands the order over as
            // its result. The order is captured by value because the action runs later than this
            // function; if the window is not a GlobalDialog, nothing happens.
            return QList<GlobalListItemAction> { GlobalListItemAction::select([view, order] {
                if (auto *dialog = qobject_cast<GlobalDialog *>(view->window()))
                    dialog->closeWith(order);
            }) };
        },
        std::move(options));
    if (!self)
        co_return;
    // Leaving the search without a pick empties the field, so the old text does not stay behind as
    // if it were a choice. The hints are refreshed explicitly because they depend on that text.
    if (!picked) {
        if (m_orderSearch)
            m_orderSearch->setText(QString());
        renderOrderHints();
        co_return;
    }
    // The order goes to the cubit first, since renderOrder() creates the line dropdown in
    // response. Looking it up earlier would find none, or the one of a previous order.
    m_cubit->onOrderChanged(*picked);
    if (auto *line = m_lineHolder->findChild<QWidget *>(QStringLiteral("orderItemDropdown")))
        requestFocusDelayed(line);
}

// Both checks run before the decision, so a form with neither type nor customer shows both
// messages at once.
void CreateServiceDetailsStepWidget::submit()
{
    bool valid = true;
    // The type is chosen here: without it the creation cannot be made.
    if (!m_cubit->state().serviceType) {
        showError(m_typeError, t().fieldIsRequired());
        valid = false;
    }
    if (!m_cubit->state().customer.value) {
        showError(m_customerError, t().fieldIsRequired());
        valid = false;
    }
    if (valid)
        m_onSubmitted();
}

// Initial values come from the cubit, so coming back to this step shows what was entered before.
// The next button takes the focus at the start, which lets the user pass on without visiting the
// inputs.
CreateServiceAdditionalDetailsStepWidget::CreateServiceAdditionalDetailsStepWidget(
    CreateServiceOrderFormCubit *cubit, std::function<void()> onPrevious,
    std::function<void()> onSubmitted, QWidget *parent)
    : CreateServiceOrderStepWidget(1, true, t().next(), std::move(onPrevious), parent)
    , m_cubit(cubit)
    , m_onSubmitted(std::move(onSubmitted))
{
    setObjectName(QStringLiteral("createServiceAdditionalDetailsStep"));
    const CreateServiceOrderFormState &form = cubit->state();
    // Turns the stored start of a local day back into the plain date the inputs work with; an
    // unset date stays unset.
    const auto day = [](const Wrapped<QDateTime> &date) {
        return date.value ? std::optional<QDate>(date.value->date()) : std::nullopt;
    };
    CreateServiceOrderFormCubit *c = cubit;
    auto details = serviceOrderDetailsInputs({ .priority = form.priority,
        .requiresPriceEstimate = form.requiresPriceEstimate,
        .warranty = form.warranty,
        .maxPrice = form.maxPrice,
        .estimatedPrice = form.estimatedPrice,
        .readyAtEstimate = day(form.readyAtEstimate),
        .readyAtNeeded = day(form.readyAtNeeded),
        .onPriorityChanged = [c](PriorityENUM value) { c->onPriorityChanged(value); },
        .onRequiresPriceEstimateChanged
        = [c](bool value) { c->onRequiresPriceEstimateChanged(value); },
        .onWarrantyChanged = [c](bool value) { c->onWarrantyChanged(value); },
        // An emptied price is 0 (and sent as 0).
        .onMaxPriceChanged
        = [c](std::optional<qint64> value) { c->onMaxPriceChanged(value.value_or(0)); },
        .onEstimatedPriceChanged
        = [c](std::optional<qint64> value) { c->onEstimatedPriceChanged(value.value_or(0)); },
        .onReadyAtEstimateChanged
        = [c](std::optional<QDate> value) { c->onReadyAtEstimateChanged(value); },
        .onReadyAtNeededChanged
        = [c](std::optional<QDate> value) { c->onReadyAtNeededChanged(value); } });
    // details is local to the constructor, so the check is moved into a member for submit() to
    // call later. The widgets get their parent when they are added to the input layout.
    m_validate = std::move(details.validate);
    for (QWidget *input : details.widgets)
        inputs()->addWidget(input);
    inputs()->addStretch();
}

void CreateServiceAdditionalDetailsStepWidget::submit()
{
    if (m_validate())
        m_onSubmitted();
}

// Both fields write to the cubit at each change, not at submit, so the text survives going back
// and the request can be made from the state alone.
CreateServiceDescriptionStepWidget::CreateServiceDescriptionStepWidget(
    CreateServiceOrderFormCubit *cubit, std::function<void()> onPrevious,
    std::function<void()> onSubmitted, QWidget *parent)
    : CreateServiceOrderStepWidget(2, false, t().createService(), std::move(onPrevious), parent)
    , m_cubit(cubit)
    , m_onSubmitted(std::move(onSubmitted))
{
    setObjectName(QStringLiteral("createServiceDescriptionStep"));
    const CreateServiceOrderFormState &form = cubit->state();
    auto *title = new GlobalTextFieldWidget({ .autofocus = true,
        .initialValue = form.title,
        .labelText = t().title(),
        .onSubmitted = [](const QString &) { nextFocusDelayed(QApplication::focusWidget()); },
        .onChanged = [this](const QString &text) { m_cubit->onTitleChanged(text); } });
    title->setObjectName(QStringLiteral("title"));
    inputs()->addWidget(title);
    m_description = new GlobalTextFieldWidget({ .initialValue = form.description,
        .labelText = t().description(),
        .onSubmitted = [this](const QString &) { submitButton()->setFocus(Qt::OtherFocusReason); },
        .onChanged = [this](const QString &text) { m_cubit->onDescriptionChanged(text); },
        .validator = [](const QString &text) -> ValidationResult {
            // Spaces alone count as empty, so three blanks are refused. The trimming serves this
            // check; the cubit receives the text as typed.
            if (text.trimmed().isEmpty())
                return t().fieldIsRequired();
            return std::nullopt;
        },
        .maxLines = 10,
        .isRequired = true });
    m_description->setObjectName(QStringLiteral("description"));
    inputs()->addWidget(m_description);
    inputs()->addStretch();
}

// The description's validator is what can hold this step back. The title is not checked, so an
// empty one goes into the request as empty text.
void CreateServiceDescriptionStepWidget::submit()
{
    if (!m_description->errorText().has_value())
        m_onSubmitted();
}
