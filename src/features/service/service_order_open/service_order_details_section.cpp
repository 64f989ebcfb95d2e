/*
 * Shows the details of the open service order as a column of tiles and runs the dialogs that
 * change them. The section stands in the layout by itself, or in an overlay that the narrow strip
 * widget lays over its host. The tiles are filled from the cubit's state on stateChanged; a tap
 * opens a dialog, and what is changed there goes to the cubit and comes back as new state. The
 * details and type dialogs each follow their own operation in that state and close only when it is
 * complete. The shared ServiceOrderOpenFocus is given the widgets the focus can go to as they are
 * built.
 */
#include "features/service/service_order_open/service_order_details_section.h"

#include "data/models/parties/store_model.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/customers/customer_edit/customer_edit_dialog.h"
#include "features/customers/search/customer_search_dialogs.h"
#include "features/service/service_order_details_inputs.h"
#include "features/service/service_order_open/action_tiles_dialog.h"
#include "features/service/service_order_open/service_order_images_dialog.h"
#include "features/service/service_order_open/service_order_line_link.h"
#include "features/service/service_order_open/service_order_open_cubit.h"
#include "features/service/service_order_open/service_order_open_focus.h"
#include "features/service/service_order_open/service_order_rma_button.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/animations.h"
#include "ui/display/key_value_widgets.h"
#include "ui/display/scroll_areas.h"
#include "ui/dropdowns/domain_dropdowns.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/focus/focus_helpers.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/widgets/forms/global_form_list_tile_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"
#include "ui/widgets/kit_icon_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The tile body shared by the product line, store, details and customer tiles; the rows keep the
// order they are given in.
QWidget *keyValues(const QList<std::pair<QString, QString>> &rows)
{
    GlobalIntrinsicKeyValuesWidget::Args args;
    for (const auto &[key, value] : rows)
        args.entries << std::pair { GlobalIntrinsicKeyValuesWidget::key(key),
            GlobalIntrinsicKeyValuesWidget::value(value) };
    return new GlobalIntrinsicKeyValuesWidget(std::move(args));
}

// Zero stands for "not set", so a price of exactly 0 cannot be shown as an amount. 12550 is
// 125.50, written the way toPrice() formats it.
QString priceOrNotSet(qint64 hundredths)
{
    return hundredths == 0 ? t().serviceOrderDetailsDetailsListNotSet()
                           : toPrice(hundredths).displayable();
}

// For an order created on 3 May at 10:00, a ready date of that same moment shows as not set, while
// 4 May at 00:00 is shown.
QString readyOrNotSet(const QDateTime &date, const QDateTime &createdAt)
{
    const auto ready = readyDateOf(date, createdAt);
    return ready ? formatDateTime(*ready) : t().serviceOrderDetailsDetailsListNotSet();
}

QString yesNo(bool value)
{
    return value ? t().yes() : t().no();
}

// Midnight local time of the picked day. The edit dialog turns a stored time back into a day by
// its local date, so a picked day is shown as the same day again. No day stays none.
std::optional<QDateTime> dayStart(std::optional<QDate> day)
{
    if (!day)
        return std::nullopt;
    return QDateTime(*day, QTime(0, 0));
}

// The barrier of the overlay: black at 12 %, a click on it closes.
class OverlayBarrier final : public QWidget {
public:
    OverlayBarrier(std::function<void()> onTap, QWidget *parent)
        : QWidget(parent)
        , m_onTap(std::move(onTap))
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The alpha is 12 % of 255, which is 30.6, rounded to 31.
        painter.fillRect(rect(), QColor(0, 0, 0, 31));
    }
    // The base handler, which would pass the press on to the parent widget, is not called, so the
    // press ends here.
    void mousePressEvent(QMouseEvent *) override
    {
        if (m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

} // namespace

// One widget for both directions: `expanded` picks the arrow and the text for hiding or for
// showing the details. The button and its caption sit under each other, and only the button can be
// pressed.
ServiceOrderDetailsExpandIconWidget::ServiceOrderDetailsExpandIconWidget(bool expanded,
    bool autofocus, std::function<void()> onPressed, std::function<void()> onFocusIn,
    QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    const QString text = expanded ? t().hideDetails() : t().showDetails();
    auto *button = new KitIconButton(
        expanded ? KitIcon::arrowBack : KitIcon::arrowForward, 28, false, std::move(onPressed));
    // The button shows only an icon and the caption is a separate label, so the text is also set
    // as its accessible name.
    button->setAccessibleName(text);
    button->setObjectName(QStringLiteral("detailsExpandButton"));
    m_button = button;
    auto *caption = new QLabel(text);
    caption->setTextFormat(Qt::PlainText);
    caption->setAlignment(Qt::AlignHCenter);
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addWidget(caption);
    // Asked for with a delay, because inside the constructor the button is not yet part of a shown
    // window.
    if (autofocus)
        requestFocusDelayed(button, 0);
    if (onFocusIn) {
        // QWidget has no signal for gaining the focus, so the application's focus changes are
        // watched and compared with this button.
        connect(
            qApp, &QApplication::focusChanged, this, [button, onFocusIn](QWidget *, QWidget *now) {
                if (now == button)
                    onFocusIn();
            });
    }
}

ServiceOrderDetailsExpandIconWidget::~ServiceOrderDetailsExpandIconWidget()
{
    // onFocusIn belongs to the section around: it must not hear the focus
    // the button gives up while the base class deletes it.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

// With `overlay` the tiles scroll between a fixed collapse button and a fixed cancel button;
// without it they are laid out directly and onCollapse is not used. The tiles are created empty,
// and render() at the end gives them their first values.
ServiceOrderDetailsSectionWidget::ServiceOrderDetailsSectionWidget(ServiceOrderOpenCubit *cubit,
    ServiceOrderOpenFocus *focus, ServiceScreens screens, bool overlay,
    std::function<void()> onCollapse, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_screens(std::move(screens))
{
    setObjectName(QStringLiteral("serviceOrderDetailsSection"));
    // The strip's openOverlay() gives the section a place of the same 400 pixels, so the two
    // numbers must change together.
    setFixedWidth(400);
    setProperty("role", QStringLiteral("section"));
    // A QWidget subclass does not paint a background from the style sheet without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    // No top margin in the overlay: the 20 pixels below the collapse button already make that gap.
    column->setContentsMargins(20, overlay ? 0 : 20, 20, 20);
    column->setSpacing(20);

    auto *type = new GlobalFormListTileWidget<QString>({ .label = t().type(),
        .onTap
        = [this] { startFlow(this, ChangeServiceTypeDialog::open(this, m_cubit, m_screens)); },
        .valueBuilder = [](const QString &name) { return FormListTileBase::valueText(name); } });
    type->setObjectName(QStringLiteral("serviceTypeTile"));
    // Kept under a type that does not name the value, as are the line, store and details tiles.
    // render() casts each one back, so a change of the value type here must be made there too.
    m_type = type;
    column->addWidget(type);

    auto *line = new GlobalFormListTileWidget<OrderItem>({ .label = t().product(),
        .onTap = [this] { startFlow(this, onTapServiceOrderLineTile(this, m_cubit, m_screens)); },
        .valueBuilder =
            [this](const OrderItem &item) {
                // The tile's value is only the item; the order number is read from the cubit's
                // state when the body is built and is empty without a sales order.
                const auto &order = m_cubit->state().salesOrder.data;
                return keyValues({
                    { t().salesOrder(), order ? order->orderNumber : QString() },
                    { t().name(), item.name },
                    { t().sku(), item.sku },
                });
            } });
    line->setObjectName(QStringLiteral("salesOrderItemTile"));
    m_line = line;
    focus->orderItem = line->box();
    column->addWidget(line);

    m_customer = new ServiceOrderCustomerInfoWidget(cubit, focus, m_screens);
    column->addWidget(m_customer);

    // The store tile gets no onTap: it is shown but cannot be changed from here.
    auto *store = new GlobalFormListTileWidget<Store>(
        { .label = t().store(), .valueBuilder = [](const Store &s) {
             return keyValues({ { t().name(), s.name }, { t().email(), s.email } });
         } });
    store->setObjectName(QStringLiteral("storeTile"));
    m_store = store;
    column->addWidget(store);

    auto *details = new GlobalFormListTileWidget<ServiceOrder>({ .label = t().details(),
        .onTap =
            [this] {
                // The form is filled at the moment of the tap, so the dialog starts from the order
                // as it is then. Without a held order the tap does nothing.
                if (const ServiceOrder *order = m_cubit->state().heldServiceOrder())
                    startFlow(this,
                        ServiceOrderEditDetailsDialog::open(
                            this, m_cubit, ServiceOrderDetailsFormData::fromServiceOrder(*order)));
            },
        .valueBuilder =
            [](const ServiceOrder &o) {
                return keyValues({
                    { t().priority(), label(o.priority) },
                    { t().serviceOrderDetailsRequiresPriceEstimate(),
                        yesNo(o.requiresPriceEstimate) },
                    { t().serviceOrderDetailsIsWarranty(), yesNo(o.warranty) },
                    { t().serviceOrderDetailsMaxPrice(), priceOrNotSet(o.maxPrice) },
                    { t().serviceOrderDetailsEstimatedPrice(), priceOrNotSet(o.estimatedPrice) },
                    { t().serviceOrderDetailsEstimatedReadyDate(),
                        readyOrNotSet(o.readyAtEstimate, o.createdAt) },
                    { t().serviceOrderDetailsNeededReadyDate(),
                        readyOrNotSet(o.readyAtNeeded, o.createdAt) },
                });
            } });
    details->setObjectName(QStringLiteral("detailsTile"));
    m_details = details;
    column->addWidget(details);
    // The images and return buttons and the customer tile are handed the cubit itself, so render()
    // sets no values on them.
    m_images = new ServiceOrderImagesButtonWidget(
        cubit, { .assets = m_screens.assets, .service = m_screens.service });
    column->addWidget(m_images);
    m_rma = new ServiceOrderRmaButtonWidget(cubit);
    column->addWidget(m_rma);
    // Takes up the spare height, so the tiles stay together at the top.
    column->addStretch();

    // Cancelling a service is not offered yet: the button is there, never enabled.
    m_cancel = new GlobalButtonSecondary({ .label = t().serviceOrderDetailsCancelButton(),
                                             .icon = KitIcon::delete_,
                                             .destructive = true,
                                             .expandWidth = true,
                                             .disabled = true },
        [] {});
    m_cancel->setObjectName(QStringLiteral("cancelServiceButton"));

    if (overlay) {
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(content);
        // The collapse button takes the focus when the overlay opens. Whenever the focus comes to
        // it, the tiles scroll back to their start, so moving up by keyboard ends with the first
        // tile in view.
        auto *collapse = new ServiceOrderDetailsExpandIconWidget(
            true, true, std::move(onCollapse), [scroll] { animateToStart(scroll); });
        outer->addSpacing(20);
        outer->addWidget(collapse, 0, Qt::AlignHCenter);
        outer->addSpacing(20);
        outer->addWidget(scroll, 1);
        auto *bottom = new QVBoxLayout;
        bottom->setContentsMargins(20, 20, 20, 20);
        bottom->addWidget(m_cancel);
        outer->addLayout(bottom);
    } else {
        outer->addWidget(content, 1);
        auto *bottom = new QVBoxLayout;
        bottom->setContentsMargins(20, 0, 20, 20);
        bottom->addWidget(m_cancel);
        outer->addLayout(bottom);
    }
    // The signal tells only of later changes, so render() is also called once for the state
    // already there.
    connect(cubit, &CubitBase::stateChanged, this, &ServiceOrderDetailsSectionWidget::render);
    render();
}

// Hands the four simple tiles their values out of the current state, with none for what is not
// loaded. It builds no widgets, so it can run on each state change without disturbing the focus.
void ServiceOrderDetailsSectionWidget::render()
{
    const ServiceOrderOpenState &state = m_cubit->state();
    const ServiceOrder *order = state.heldServiceOrder();
    // static_cast does no check at run time: the value types named here must be the ones the
    // constructor made the tiles with.
    static_cast<GlobalFormListTileWidget<QString> *>(m_type)->setValue(
        order ? std::optional<QString>(order->serviceTypeName) : std::nullopt);
    static_cast<GlobalFormListTileWidget<OrderItem> *>(m_line)->setValue(state.salesOrderItem.data);
    static_cast<GlobalFormListTileWidget<Store> *>(m_store)->setValue(state.store.data);
    static_cast<GlobalFormListTileWidget<ServiceOrder> *>(m_details)->setValue(
        order ? std::optional<ServiceOrder>(*order) : std::nullopt);
}

// The narrow strip with just the button for showing the details. `host` is the widget the overlay
// is laid over; the strip must be somewhere inside it, because openOverlay() maps its own position
// to the host with mapTo().
ServiceOrderDetailsExpandWidget::ServiceOrderDetailsExpandWidget(ServiceOrderOpenCubit *cubit,
    ServiceOrderOpenFocus *focus, ServiceScreens screens, QWidget *host, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_focus(focus)
    , m_screens(std::move(screens))
    , m_host(host)
{
    setObjectName(QStringLiteral("serviceOrderDetailsStrip"));
    setProperty("role", QStringLiteral("section"));
    setAttribute(Qt::WA_StyledBackground);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 20, 12, 20);
    auto *expand = new ServiceOrderDetailsExpandIconWidget(false, false, [this] { openOverlay(); });
    // The collapsed strip's focus target is its button; the tiles become targets only once the
    // overlay builds a section.
    focus->expandDetailsButton = expand->button();
    column->addWidget(expand);
    column->addStretch();
}

// Builds a new section each time instead of keeping one, so it starts from the cubit's present
// state. Nothing happens when an overlay is already open or there is no host.
void ServiceOrderDetailsExpandWidget::openOverlay()
{
    if (m_overlay || !m_host)
        return;
    auto *overlay = new QWidget(m_host);
    overlay->setObjectName(QStringLiteral("serviceOrderDetailsOverlay"));
    // The overlay is in no layout, so it, the barrier and the slide are given their places by hand
    // from the sizes at this moment.
    overlay->setGeometry(m_host->rect());
    // Made before the slide, since later siblings lie on top: clicks on the section reach the
    // section, and those beside it reach the barrier.
    auto *barrier = new OverlayBarrier([this] { closeOverlay(); }, overlay);
    barrier->setGeometry(overlay->rect());
    // Over the left section, below the dialog's header.
    const QPoint top = mapTo(m_host, QPoint(0, 0));
    auto *section = new ServiceOrderDetailsSectionWidget(
        m_cubit, m_focus, m_screens, true, [this] { closeOverlay(); });
    auto *slide = new GlobalSlideInTransitionWidget(false, section, overlay);
    // Leaves 20 pixels above and below. A strip 700 high whose top is at 80 in the host gives a
    // section from y 100 that is 660 high. max() keeps a strip lower than 40 from giving a
    // negative height.
    slide->setGeometry(20, top.y() + 20, 400, std::max(0, height() - 40));
    // Only the press of Escape is taken, and reported as handled; its release and other keys are
    // left to other handlers.
    addKeyHandler(overlay, [this](const QKeyEvent &event) {
        if (event.type() == QEvent::KeyPress && event.key() == Qt::Key_Escape) {
            closeOverlay();
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
    m_overlay = overlay;
    // A child added to a parent that is already visible stays hidden until show(); raise() then
    // puts it over the host's other children.
    overlay->show();
    overlay->raise();
}

// The one way out for the barrier, the collapse button and Escape. A second call finds m_overlay
// empty and returns.
void ServiceOrderDetailsExpandWidget::closeOverlay()
{
    if (!m_overlay)
        return;
    // Deleted later, not at once: the call comes from a handler of the overlay or of a widget
    // inside it, which is still running. m_overlay is cleared right away, so the overlay can be
    // opened again before the old one is gone.
    m_overlay->deleteLater();
    m_overlay = nullptr;
    // The focus was inside the overlay that is about to go, so it is given a new place.
    m_focus->focusMiddleSection();
}

// The customer tile listens to the cubit by itself and holds one body at a time: the tile, or a
// working indicator while no complete customer is there.
ServiceOrderCustomerInfoWidget::ServiceOrderCustomerInfoWidget(ServiceOrderOpenCubit *cubit,
    ServiceOrderOpenFocus *focus, ServiceScreens screens, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_focus(focus)
    , m_screens(std::move(screens))
{
    setObjectName(QStringLiteral("customerTile"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    connect(cubit, &CubitBase::stateChanged, this, &ServiceOrderCustomerInfoWidget::render);
    render();
}

// Replaces the body only when the customer shown really changes, so unrelated state changes keep
// the tile and its focus.
void ServiceOrderCustomerInfoWidget::render()
{
    const auto &customer = m_cubit->state().customer;
    // Data held while the customer's state is not complete counts as none, so the indicator is
    // shown instead of it.
    std::optional<Customer> shown = customer.isComplete() ? customer.data : std::nullopt;
    // m_shownSet marks that a first pass was made. Without it that pass, with no customer loaded,
    // would find none equal to none and leave the column empty, without the indicator.
    if (m_shownSet && shown == m_shown)
        return;
    m_shownSet = true;
    m_shown = shown;
    // Asked before the old body is deleted; afterwards it is no longer known whether the focus was
    // in it.
    const bool hadFocus = m_body && m_body->isAncestorOf(QApplication::focusWidget());
    // Deleting the widget also takes it out of the column. m_tile pointed to the same widget or
    // was already empty, so it is cleared with it.
    delete m_body;
    m_tile = nullptr;
    if (!shown) {
        m_body = new GlobalWorkingIndicatorWidget(50);
        m_column->addWidget(m_body, 0, Qt::AlignCenter);
        return;
    }
    // The tap handler keeps its own copy, so the options open for the customer the tile shows,
    // even if the state has moved on.
    const Customer c = *shown;
    auto *tile = new GlobalFormListTileWidget<Customer>({ .label = t().customer(),
        .value = c,
        .onTap = [this, c] { startFlow(this, openOptions(c)); },
        .valueBuilder =
            [](const Customer &value) {
                return keyValues({ { t().name(), value.displayName },
                    { t().details(), value.contactDetails() } });
            } });
    m_tile = tile;
    m_body = tile;
    // Each rebuild makes a new box, so the shared focus target has to be set again.
    m_focus->customer = tile->box();
    m_column->addWidget(tile);
    if (hadFocus)
        tile->box()->setFocus(Qt::OtherFocusReason);
}

// Lets the user edit the customer or choose another one. The customer is taken by value because
// the coroutine outlives the tap: render() may replace the tile, and its handler's copy with it,
// while a dialog is open.
QCoro::Task<> ServiceOrderCustomerInfoWidget::openOptions(Customer customer)
{
    // The widget can be destroyed while a dialog is awaited. The guard is tested after that wait,
    // before a member is used again.
    const QPointer<ServiceOrderCustomerInfoWidget> self(this);
    // The order must match the tiles passed to the dialog, which answers with an index: 0 is edit,
    // 1 is change.
    const QList<ServiceOrderCustomerOptionENUM> options { ServiceOrderCustomerOptionENUM::edit,
        ServiceOrderCustomerOptionENUM::change };
    const auto chosen = co_await ActionTilesDialog::open(this, t().customer(), customer.displayName,
        { { t().editCustomer(), KitIcon::edit }, { t().change(), KitIcon::search } });
    if (!self || !chosen)
        co_return;
    // The search callbacks capture this pointer instead of the widget, so they do not need the
    // widget to be alive when they run.
    ServiceOrderOpenCubit *cubit = m_cubit;
    if (options.at(*chosen) == ServiceOrderCustomerOptionENUM::edit) {
        const auto saved = co_await CustomerEditDialog::open(
            this, m_screens.customerScreens, { .customer = customer });
        // Without a saved customer the order keeps the one it has and the cubit is not called.
        if (self && saved)
            co_await cubit->onCustomerChanged(*saved);
        co_return;
    }
    CustomerSearchDialogOptions search;
    search.onAddActionPressed
        = [cubit](const Customer &picked) { startFlow(cubit, cubit->onCustomerChanged(picked)); };
    // A customer created from the search first closes the dialog that `context` is in, then goes
    // to the cubit like a picked one. With no context, or one outside a GlobalDialog, nothing is
    // closed but the customer is still changed.
    search.onCustomerCreated = [cubit](QWidget *context, const Customer &created) {
        if (auto *dialog = context ? qobject_cast<GlobalDialog *>(context->window()) : nullptr)
            dialog->closeWithoutResult();
        startFlow(cubit, cubit->onCustomerChanged(created));
    };
    co_await openCustomerSearchDialog(
        this, m_screens.customerScreens, t().changeCustomer(), std::move(search));
}

// The inputs write straight into m_form, the dialog's own copy. The cubit sees nothing of it
// before submit(), so closing the dialog drops the changes.
ServiceOrderEditDetailsDialog::ServiceOrderEditDetailsDialog(
    ServiceOrderOpenCubit *cubit, ServiceOrderDetailsFormData form, QWidget *parent)
    : GlobalDialog({ .title = t().details() }, parent)
    , m_cubit(cubit)
    , m_form(std::move(form))
{
    setObjectName(QStringLiteral("serviceOrderEditDetailsDialog"));
    // The inputs take a day without a time. The date is converted to local time first, as it could
    // otherwise be a day off: 3 May 22:30 UTC is 4 May at two hours ahead of UTC.
    const auto day = [](const Wrapped<QDateTime> &date) {
        return date.value ? std::optional<QDate>(date.value->toLocalTime().date()) : std::nullopt;
    };
    // For prices and dates an emptied input stores a Wrapped without a value, which replaces what
    // the form held before.
    auto details = serviceOrderDetailsInputs({ .priority = m_form.priority,
        .requiresPriceEstimate = m_form.requiresPriceEstimate,
        .warranty = m_form.warranty,
        .maxPrice = m_form.maxPrice.value,
        .estimatedPrice = m_form.estimatedPrice.value,
        .readyAtEstimate = day(m_form.readyAtEstimate),
        .readyAtNeeded = day(m_form.readyAtNeeded),
        .autofocus = true,
        .onPriorityChanged = [this](PriorityENUM value) { m_form.priority = value; },
        .onRequiresPriceEstimateChanged
        = [this](bool value) { m_form.requiresPriceEstimate = value; },
        .onWarrantyChanged = [this](bool value) { m_form.warranty = value; },
        .onMaxPriceChanged = [this](std::optional<qint64> value) { m_form.maxPrice = { value }; },
        .onEstimatedPriceChanged
        = [this](std::optional<qint64> value) { m_form.estimatedPrice = { value }; },
        .onReadyAtEstimateChanged
        = [this](std::optional<QDate> value) { m_form.readyAtEstimate = { dayStart(value) }; },
        .onReadyAtNeededChanged
        = [this](std::optional<QDate> value) { m_form.readyAtNeeded = { dayStart(value) }; } });
    // Kept for submit(), since only the function returned with the inputs can check them.
    m_validate = std::move(details.validate);
    QList<QWidget *> inputs = details.widgets;
    auto *save = GlobalButtonPrimary::submit(
        [this] { submit(); }, { .label = t().save(), .expandWidth = true });
    save->setObjectName(QStringLiteral("saveDetails"));
    // Added last, so the button stands below the fields in the column.
    inputs << save;

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    for (QWidget *input : inputs)
        column->addWidget(input);
    addKeyHandler(content,
        shortcutsHandler(GlobalFormShortcuts::bindings({ .onSubmit = [this] { submit(); } })));
    // As tall as its fields where the window has the room, scrolling where
    // it has not (touch mode over a window of 720): squeezed, the fields
    // were pressed flatter than their boxes.
    setContent(new GlobalSingleChildScrollViewWidget(
        new GlobalKeyboardTraversalListWidget({ content }), { .fitContent = true }));

    cubit->listen(
        this, [this](const ServiceOrderOpenState &, const ServiceOrderOpenState &current) {
            const auto &op = current.updateServiceOrderDetailsState;
            const bool busy = op.status == AsyncStatus::inProgress;
            // State changes that concern something else pass here too; comparing with
            // m_overlayShown keeps show() and hide() in pairs.
            if (busy != m_overlayShown) {
                m_overlayShown = busy;
                if (busy)
                    GlobalLoadingOverlayWidget::of(this).show();
                else
                    GlobalLoadingOverlayWidget::of(this).hide();
            }
            // An error leaves the dialog and m_form as they are, so the user can correct the
            // fields and save again.
            if (op.status == AsyncStatus::error)
                GlobalBanner::showErrorBanner(op.error.value_or(t().somethingWentWrong()));
            if (op.status == AsyncStatus::complete) {
                GlobalBanner::showSuccessBanner(t().serviceOrderDetailsDialogUpdatedBanner());
                closeWithoutResult();
            }
        });
}

// Finishes when the dialog is closed and gives no result: a saved change reaches the tiles through
// the cubit's state.
QCoro::Task<> ServiceOrderEditDetailsDialog::open(
    QWidget *context, ServiceOrderOpenCubit *cubit, ServiceOrderDetailsFormData form)
{
    co_await showAndWait(new ServiceOrderEditDetailsDialog(cubit, std::move(form), context));
}

// Sends the whole form, not only the changed fields, and only when the inputs are valid. The
// listener closes the dialog once the update is complete.
void ServiceOrderEditDetailsDialog::submit()
{
    if (m_validate())
        startFlow(m_cubit, m_cubit->onUpdateServiceOrderDetails(m_form));
}

// Remembers the type the order had at opening beside the chosen one, to tell whether there is
// anything to save. Without a held order both are empty. screens.service must be set, as it is
// dereferenced for the dropdown.
ChangeServiceTypeDialog::ChangeServiceTypeDialog(
    ServiceOrderOpenCubit *cubit, ServiceScreens screens, QWidget *parent)
    : GlobalDialog({ .title = t().serviceOrderChangeTypeDialogTitle() }, parent)
    , m_cubit(cubit)
{
    setObjectName(QStringLiteral("changeServiceTypeDialog"));
    const ServiceOrder *order = cubit->state().heldServiceOrder();
    m_startingTypeUid = order ? order->serviceTypeUid : QString();
    m_chosenTypeUid = m_startingTypeUid;
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    auto *types = new FutureServiceTypeDropdownWidget(*screens.service,
        { .autofocus = true,
            .selectedUid = m_startingTypeUid,
            .onChanged = [this](const std::optional<ServiceType> &type) {
                // An empty choice is ignored and the type chosen before stays.
                if (!type)
                    return;
                m_chosenTypeUid = type->serviceTypeUid;
                // Saving is offered only for another type: from A, choosing B enables the button,
                // and going back to A disables it again.
                m_save->setEnabled(m_chosenTypeUid != m_startingTypeUid);
                nextFocusDelayed(focusWidget());
            } });
    types->setObjectName(QStringLiteral("serviceTypeDropdown"));
    column->addWidget(types);
    // Starts disabled, because the chosen type is still the starting one.
    m_save = GlobalButtonPrimary::submit(
        [this] { submit(); }, { .label = t().save(), .expandWidth = true, .disabled = true });
    m_save->setObjectName(QStringLiteral("saveServiceType"));
    column->addWidget(m_save);
    addKeyHandler(content,
        shortcutsHandler(GlobalFormShortcuts::bindings({ .onSubmit = [this] { submit(); } })));
    setContent(content);

    cubit->listen(
        this, [this](const ServiceOrderOpenState &, const ServiceOrderOpenState &current) {
            // Only the type change is followed here; the details update has its own state and its
            // own dialog.
            const auto &op = current.updateServiceTypeState;
            const bool busy = op.status == AsyncStatus::inProgress;
            if (busy != m_overlayShown) {
                m_overlayShown = busy;
                if (busy)
                    GlobalLoadingOverlayWidget::of(this).show();
                else
                    GlobalLoadingOverlayWidget::of(this).hide();
            }
            // A refused change says why; the dialog stays for another try.
            if (op.status == AsyncStatus::error)
                GlobalBanner::showErrorBanner(op.error.value_or(t().somethingWentWrong()));
            if (op.status == AsyncStatus::complete) {
                // The banner names what the operation returned, or "?" if it returned nothing.
                GlobalBanner::showSuccessBanner(t().serviceOrderChangeTypeDialogUpdatedBanner(
                    op.data.value_or(QStringLiteral("?"))));
                closeWithoutResult();
            }
        });
}

QCoro::Task<> ChangeServiceTypeDialog::open(
    QWidget *context, ServiceOrderOpenCubit *cubit, ServiceScreens screens)
{
    co_await showAndWait(new ChangeServiceTypeDialog(cubit, std::move(screens), context));
}

// The uid is empty only when there was no order to start from and nothing was chosen; then there
// is no type to send.
void ChangeServiceTypeDialog::submit()
{
    if (!m_chosenTypeUid.isEmpty())
        startFlow(m_cubit, m_cubit->onServiceTypeChanged(m_chosenTypeUid));
}
