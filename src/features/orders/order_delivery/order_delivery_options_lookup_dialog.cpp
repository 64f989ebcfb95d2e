/*
 * Shows the lookup state held by a cubit and turns the user's choice into a result. The
 * constructor builds the parts that stay, which are the period field, a scroll area and the
 * confirm button, and then listens to the cubit. Each state change updates the button and has
 * render() build a fresh body from the state. Clicks and edits in that body go to the cubit and
 * come back as a new state, so the widgets hold no choices of their own. submit() closes the
 * dialog with the state's result, which open() awaits for its caller.
 */
#include "features/orders/order_delivery/order_delivery_options_lookup_dialog.h"

#include "data/support/flows/start_flow.h"
#include "features/paging/global_list_item.h"
#include "features/sale/sale_links.h"
#include "features/shared/items_action/global_items_action_dialog.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/fields/global_date_range_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/lists/delivery_option_bodies.h"
#include "ui/lists/product_services_body.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Plain text keeps a name or message containing markup characters as written, where Qt's automatic
// detection could render it as rich text. Wrapping lets long texts grow downwards in the narrow
// columns.
QLabel *lookupLabel(const QString &text, TextStyleRole role = TextStyleRole::bodyMedium)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setTextStyle(label, role);
    return label;
}

// Errors in red, then information in blue; each text after "- ".
QWidget *messageBox(const QStringList &lines, QColor text, QColor background, const QString &name)
{
    QStringList shown;
    for (const QString &line : lines)
        shown << QStringLiteral("- ") + line;
    // All lines share one label: "A" and "B" become "- A" and "- B" under each other in one box.
    // The object name tells the two kinds of box apart.
    QLabel *label = lookupLabel(shown.join(u'\n'));
    label->setObjectName(name);
    // QColor::name() gives #rrggbb without the alpha part, so the colours reach the style sheet
    // opaque.
    label->setStyleSheet(
        QStringLiteral("color: %1; background: %2; padding: 12px; border-radius: 6px;")
            .arg(text.name(), background.name()));
    return label;
}

// Gathers the messages of both answers, those of the options before those of the services. An
// answer that is not there counts as one without messages, so the panel can be built before the
// services are known.
QWidget *infoPanel(const OrderDeliveryOptionsLookupState &state)
{
    const OrderDeliveryOptions options
        = state.deliveryOptions.data.value_or(OrderDeliveryOptions {});
    const OrderDeliveryServiceListResponse services
        = state.productsWithServices.data.value_or(OrderDeliveryServiceListResponse {});
    auto *panel = new QWidget;
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const QStringList errors = options.errors + services.errors;
    const QStringList information = options.information + services.information;
    if (!errors.isEmpty()) {
        column->addWidget(messageBox(
            errors, QColor(0xFF9B1C1C), QColor(0xFFFDE8E8), QStringLiteral("lookupErrors")));
        // The space belongs to the box above it: a panel without messages adds no gap of its own.
        column->addSpacing(16);
    }
    if (!information.isEmpty()) {
        column->addWidget(messageBox(information, QColor(0xFF1E429F), QColor(0xFFE1EFFE),
            QStringLiteral("lookupInformation")));
        column->addSpacing(16);
    }
    return panel;
}

GlobalListItem *choiceRow(QWidget *body, std::function<void()> onTap, const QString &name)
{
    auto *row = new GlobalListItem({ .body = body, .onTap = std::move(onTap) });
    row->setAccessibleName(name);
    return row;
}

} // namespace

// The args are copied into the cubit and not moved, because the same call also reads
// args.warehouseName and C++ leaves the order of evaluating arguments open. A move could empty the
// name first.
OrderDeliveryOptionsLookupDialog::OrderDeliveryOptionsLookupDialog(
    OrderRepository &orders, OrderDeliveryOptionsLookupArgs args, QWidget *parent)
    : OrderDeliveryOptionsLookupDialog(
        new OrderDeliveryOptionsLookupCubit(orders, args), args.warehouseName, parent)
{
}

// Only the state is moved here, since nothing else in the call reads it; the args are copied for
// the same reason as above.
OrderDeliveryOptionsLookupDialog::OrderDeliveryOptionsLookupDialog(OrderRepository &orders,
    OrderDeliveryOptionsLookupState shown, OrderDeliveryOptionsLookupArgs args, QWidget *parent)
    : OrderDeliveryOptionsLookupDialog(
        new OrderDeliveryOptionsLookupCubit(orders, std::move(shown), args), args.warehouseName,
        parent)
{
}

// Both public constructors end here with a cubit that has no parent yet. The dialog takes it over,
// so a cubit passed in must not be owned elsewhere.
OrderDeliveryOptionsLookupDialog::OrderDeliveryOptionsLookupDialog(
    OrderDeliveryOptionsLookupCubit *cubit, QString warehouseName, QWidget *parent)
    : GlobalDialog({ .title = t().orderDeliveryOptionsLookupDialogTitle(),
                       .fullHeight = true,
                       .fullWidth = true,
                       .largeInset = true,
                       .closable = true },
        parent)
    , m_cubit(cubit)
    , m_warehouseName(std::move(warehouseName))
{
    setObjectName(QStringLiteral("orderDeliveryOptionsLookupDialog"));
    m_cubit->setParent(this);
    // QObject deletes its children only after destroyed() has been emitted, so the cubit still
    // exists when it is closed here.
    connect(this, &QObject::destroyed, m_cubit, [cubit] { cubit->close(); });
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    // The field and the confirm button sit outside the scroll area and are made once, so they stay
    // in view and survive the rebuilding of the body. Without a period in the state the field
    // starts at the next ten days.
    auto *period = new GlobalDateRangeFieldWidget({
        .autofocus = true,
        .isRequired = true,
        .value = m_cubit->state().lookupDateRange.value_or(DateRange::next10Days()),
        .options = DateRangeIntervalTypes::deliveryOptionsLookupDates(),
        .onChanged =
            [cubit = QPointer(m_cubit)](const std::optional<DateRange> &range) {
                // The guard makes a late report from the field do nothing once the cubit is gone.
                if (cubit)
                    cubit->onDateRangeChanged(range);
            },
    });
    period->setObjectName(QStringLiteral("lookupPeriod"));
    column->addWidget(period);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area itself takes no focus, so the keyboard moves between the controls without an
    // extra stop.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *inner = new QWidget;
    auto *innerColumn = new QVBoxLayout(inner);
    innerColumn->setContentsMargins(0, 0, 8, 0);
    // Must exist before the first render(), which puts its content into this slot.
    m_body = new ItemsActionSlot;
    innerColumn->addWidget(m_body);
    innerColumn->addStretch(1);
    scroll->setWidget(inner);
    column->addWidget(scroll, 1);
    // The button and the form's submit shortcut both lead to submit(). The shortcut does not pass
    // through the button, so its disabled state alone would not hold back an incomplete choice;
    // submit() checks again.
    auto *confirm = GlobalButtonPrimary::submit([this] { submit(); }, { .fixedWidth = 280 });
    confirm->setObjectName(QStringLiteral("lookupConfirm"));
    column->addWidget(confirm, 0, Qt::AlignRight);
    setContent(new GlobalFormShortcuts(content, { .onSubmit = [this] { submit(); } }));

    // Bound to the dialog as listener. The button is set first, then the banners compare the
    // previous state with the current one, and the body is rebuilt last.
    m_cubit->listen(this,
        [this, confirm](const OrderDeliveryOptionsLookupState &previous,
            const OrderDeliveryOptionsLookupState &current) {
            confirm->setEnabled(current.selectionResult() && !current.hasErrors());
            auto banner = [](const auto &was, const auto &now) {
                // Only the step into the error shows a banner. While the request stays failed, a
                // further change, such as a ticked service, would otherwise show the same message
                // again.
                if (now.isError() && !was.isError()) {
                    const QString message = now.error.value_or(QString());
                    GlobalBanner::showErrorBanner(
                        message.isEmpty() ? t().somethingWentWrong() : message);
                }
            };
            banner(previous.deliveryOptions, current.deliveryOptions);
            banner(previous.productsWithServices, current.productsWithServices);
            render();
        });
    // The state present at the start is applied by hand, since a preview loads nothing and may
    // never report a change.
    confirm->setEnabled(m_cubit->state().selectionResult() && !m_cubit->state().hasErrors());
    render();
}

// Does nothing while the state has errors or the selection gives no result, so it may be called at
// any time. Otherwise the dialog closes with the result.
void OrderDeliveryOptionsLookupDialog::submit()
{
    const OrderDeliveryOptionsLookupState &state = m_cubit->state();
    if (state.hasErrors())
        return;
    if (const auto result = state.selectionResult())
        closeWith(*result);
}

// Builds the whole body anew from the state instead of updating it in place. Whatever must survive
// a change has to be in the cubit's state, not in a widget made here.
void OrderDeliveryOptionsLookupDialog::render()
{
    const OrderDeliveryOptionsLookupState &state = m_cubit->state();
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // The callbacks below copy these guarded pointers, because a press may start a flow in which
    // dialogs open and the widgets or the cubit go away.
    const QPointer<OrderDeliveryOptionsLookupCubit> cubit(m_cubit);
    const QPointer<QWidget> self(this);

    // The services stand above the options whatever state the options request is in, so they stay
    // visible while the options load or after they failed.
    const QList<OrderItem> withServices = state.orderItemsWithAvailableServices();
    if (!withServices.isEmpty()) {
        column->addWidget(lookupLabel(t().services(), TextStyleRole::titleMedium));
        for (const OrderItem &line : withServices) {
            const auto entry = state.serviceProductForOrderItem(line);
            if (!entry)
                continue;
            // The ticked services are narrowed to this line's uid: two lines with the same product
            // each show their own ticks.
            column->addWidget(new GlobalListItemBodyOrderDeliveryProductServices(
                *entry, line,
                [self, cubit](const ServiceProduct &service) {
                    if (self && cubit)
                        startFlow(cubit, onServicePressed(self, cubit, service));
                },
                service_products::forOrderItem(state.selectedServiceProducts, line.orderItemUid),
                [self](const QString &productUid) {
                    if (self)
                        startFlow(self, openSaleProductCard(self, productUid, std::nullopt));
                }));
        }
        column->addSpacing(20);
    }

    // Idle counts as loading, because the options are asked for only after the services; until
    // then the body would otherwise look like an answer.
    const auto &options = state.deliveryOptions;
    if (options.isIdle() || options.isInProgress()) {
        column->addWidget(new GlobalWorkingIndicatorWidget, 0, Qt::AlignHCenter);
        QLabel *loading
            = lookupLabel(t().orderDeliveryOptionsLookupDialogLoadingText(m_warehouseName));
        loading->setAlignment(Qt::AlignCenter);
        loading->setObjectName(QStringLiteral("lookupLoading"));
        column->addWidget(loading);
    } else if (options.isError()) {
        const QString message = options.error.value_or(QString());
        column->addWidget(new GlobalInfoWidget(GlobalInfoWidgetTypeENUM::error,
            message.isEmpty() ? t().somethingWentWrong() : message));
    } else {
        column->addWidget(infoPanel(state));
        // Reached only when the request is neither idle, running nor failed; the dereference
        // relies on such a request carrying data.
        const OrderDeliveryOptions &answer = *options.data;
        const auto &services = state.productsWithServices.data;
        // "No results" is claimed only when both answers are there and neither has a message. With
        // a message, the panel above already tells the user why the list is empty.
        const bool servicesSilent = services && services->hasNoMessages();
        if (answer.hasNoOptionsOrMessages() && servicesSilent) {
            QLabel *none = lookupLabel(t().orderDeliveryOptionsLookupDialogNoResultsText());
            none->setAlignment(Qt::AlignCenter);
            none->setObjectName(QStringLiteral("lookupNoResults"));
            column->addWidget(none);
        } else if (!answer.deliveryOptions.isEmpty()) {
            auto *sides = new QHBoxLayout;
            sides->setSpacing(20);
            auto *left = new QVBoxLayout;
            left->setSpacing(8);
            left->addWidget(lookupLabel(
                t().orderDeliveryOptionsLookupDeliveryMethodLabel(), TextStyleRole::titleMedium));
            const std::optional<QString> selectedUid = state.selectedDeliveryOption
                ? std::optional<QString>(state.selectedDeliveryOption->freightProductUid)
                : std::nullopt;
            for (const OrderDeliveryOption &option : answer.deliveryOptions) {
                auto *body = new GlobalListItemBodyOrderDeliveryOption(
                    option, selectedUid, [self, option] {
                        if (self)
                            startFlow(self,
                                openSaleProductCard(self, option.freightProductUid, std::nullopt));
                    });
                // A tap selects the option, while the callback given to the body opens its product
                // card. Each callback keeps its own copy of the option, since the loop's reference
                // points into a state that the next change replaces.
                left->addWidget(choiceRow(
                    body,
                    [cubit, option] {
                        if (cubit)
                            cubit->onSelectedDeliveryOptionChanged(option);
                    },
                    option.freightProductName));
            }
            left->addStretch(1);
            sides->addLayout(left, 1);
            auto *right = new QVBoxLayout;
            right->setSpacing(8);
            if (const auto &chosen = state.selectedDeliveryOption; chosen
                && (!chosen->addressDelivery.isEmpty() || !chosen->pickupDelivery.isEmpty()
                    || !chosen->parcelDelivery.isEmpty())) {
                right->addWidget(
                    lookupLabel(t().orderDeliveryOptionsLookupDialogDeliveryMethodOptionsHeader(),
                        TextStyleRole::titleMedium));
                // The first kind with entries wins, in the order address, pickup point, parcel. An
                // option with three address windows and two pickup points lists just the three
                // windows.
                if (!chosen->addressDelivery.isEmpty()) {
                    for (const DeliveryOptionAddress &sub : chosen->addressDelivery)
                        right->addWidget(choiceRow(
                            new GlobalListItemBodyOrderDeliveryOptionAddress(
                                sub, state.selectedDeliveryOptionAddress),
                            [cubit, sub] {
                                if (cubit)
                                    cubit->onSelectedDeliveryOptionAddressChanged(sub);
                            },
                            sub.startTime + QStringLiteral(" - ") + sub.endTime));
                } else if (!chosen->pickupDelivery.isEmpty()) {
                    for (const DeliveryOptionPickupPoint &sub : chosen->pickupDelivery)
                        right->addWidget(choiceRow(
                            new GlobalListItemBodyOrderDeliveryOptionPickupPoint(
                                sub, state.selectedDeliveryOptionPickupPoint),
                            [cubit, sub] {
                                if (cubit)
                                    cubit->onSelectedDeliveryOptionPickupPointChanged(sub);
                            },
                            sub.name));
                } else {
                    for (const DeliveryOptionParcel &sub : chosen->parcelDelivery)
                        right->addWidget(choiceRow(
                            new GlobalListItemBodyOrderDeliveryOptionParcel(
                                sub, state.selectedDeliveryOptionParcel),
                            [cubit, sub] {
                                if (cubit)
                                    cubit->onSelectedDeliveryOptionParcelChanged(sub);
                            },
                            t().deliveryDate()));
                }
            } else if (state.selectedDeliveryOption) {
                // An option without windows, points or dates gets a text in their place. With no
                // option chosen the right half stays empty but keeps its width, so the left list
                // does not jump when one is picked.
                right->addWidget(
                    lookupLabel(t().orderDeliveryOptionsLookupDialogUnknownDeliveryOptionText()));
            }
            right->addStretch(1);
            sides->addLayout(right, 1);
            column->addLayout(sides);
        }
    }
    // The new content takes over the old one's focus position.
    m_body->replace(content);
}

// The cubit keeps a reference to the repository, so orders must outlive the dialog. The return
// value is empty when there is no result to hand back.
QCoro::Task<std::optional<OrderDeliveryOptionsLookupResult>> OrderDeliveryOptionsLookupDialog::open(
    QWidget *context, OrderDeliveryOptionsLookupArgs args, OrderRepository &orders)
{
    auto *dialog = new OrderDeliveryOptionsLookupDialog(orders, std::move(args), context);
    co_return co_await GlobalDialog::awaitResult<OrderDeliveryOptionsLookupResult>(dialog);
}
