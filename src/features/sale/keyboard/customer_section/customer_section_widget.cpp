/*
 * Shows the order's customer and passes taps and focus between the header, the search, the
 * customer box and the product search. CustomerSectionWidget builds the header and search once;
 * its render() then puts an ActiveCustomerView in place of the search area while the order has a
 * customer address. Changes go to the SaleCubit as coroutines started with startFlow, and the
 * result is drawn when the sale view renders the new state. The loyalty line is not a child of the
 * section, so the sale view renders it on its own.
 */
#include "features/sale/keyboard/customer_section/customer_section_widget.h"

#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/sale/add_product/sale_flow_repositories.h"
#include "features/sale/customer_actions.h"
#include "features/sale/keyboard/customer_section/customer_options_dialog.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/shared/customers/customer_info_widget.h"
#include "l10n/localizations.h"
#include "ui/display/order_guest_customer_chip.h"
#include "ui/display/rich_text_builder.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/key_router.h"
#include "ui/keys/shortcuts.h"
#include "ui/status/global_status_widgets.h"
#include "ui/tables/global_table.h"
#include "ui/theme/app_theme.h"
#include "ui/typeahead/global_type_ahead_search_field_widget.h"
#include "ui/typeahead/typeahead_search_fields.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr int kSectionWidth = 550;

// Built on the first call and then shared: the guest button's hint and the key handler on the
// search both read this entry, so the shown key and the accepted key cannot drift apart.
const ShortcutConfig &guestShortcut()
{
    static const ShortcutConfig config = ShortcutsHelper::custom(Qt::Key_N, true);
    return config;
}

// Used here only for the hint in the header. The key itself is bound in
// OpenSaleView::bindOrderShortcuts with its own Key_K entry, so a change of key has to be made in
// both places.
const ShortcutConfig &customerShortcut()
{
    static const ShortcutConfig config = ShortcutsHelper::custom(Qt::Key_K, true);
    return config;
}

bool isPress(const QKeyEvent &event)
{
    return event.type() == QEvent::KeyPress;
}

QCoro::Task<> runCustomerAction(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, QString customerName)
{
    const auto action = co_await CustomerOptionsDialog::open(context, customerName);
    // The dialog may stay open for long, so the widget and the sale are checked again after the
    // wait; both QPointers turn null if their object was destroyed meanwhile. An empty action
    // means nothing was chosen.
    if (!action || !context || !sale)
        co_return;
    if (*action == CustomerActionENUM::remove)
        co_await sale->onCustomerRemoved();
    else
        co_await onOpenOrderCustomerDialog(context, sale);
}

// The customer is taken by value because the search callback passes only a reference, while this
// coroutine can still be suspended after that callback has returned.
QCoro::Task<> takeCustomer(QPointer<SaleCubit> sale, Customer customer)
{
    if (sale)
        co_await sale->onCustomerAdded(std::move(customer));
}

} // namespace

void onTapSaleCustomer(QWidget *context, SaleCubit &sale)
{
    const QString name = sale.state().customerDisplayName().value_or(QString());
    // The caller goes on at once; the action runs once the dialog answered.
    startFlow(context, runCustomerAction(context, &sale, name));
}

// ---- header ---------------------------------------------------------------

CustomerTableHeaderWidget::CustomerTableHeaderWidget(SaleCubit &sale, QWidget *parent)
    : QWidget(parent)
    , m_sale(sale)
{
    setObjectName(QStringLiteral("customerTableHeader"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(36);
    auto *run = new QHBoxLayout(this);
    run->setContentsMargins(0, 0, 8, 0);
    run->setSpacing(8);
    run->addSpacing(2);
    run->addWidget(new GlobalTableHeaderTextWidget(t().customer(), Qt::AlignCenter));
    QColor hintColor = themeText().tableHeader(themeColors()).color;
    hintColor.setAlphaF(0.8);
    run->addWidget(GlobalShortcutHintTextWidget::custom(customerShortcut(), {}, hintColor));
    run->addStretch(1);
    m_guestChip = new OrderGuestCustomerChip(true);
    run->addWidget(m_guestChip);
    m_editIcon = new KitIconWidget(KitIcon::edit, 20);
    m_editIcon->setAccessibleName(t().editCustomerInfo());
    run->addWidget(m_editIcon);
    render(m_sale.state());
}

void CustomerTableHeaderWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintTableHeaderBand(painter, rect());
}

void CustomerTableHeaderWidget::render(const SaleState &state)
{
    // A selected customer shows the edit icon, a guest shows the icon and the chip, and with
    // neither both are hidden and presses fall through to the base class. m_tappable is kept for
    // mousePressEvent, so the cursor and the reaction to a press agree.
    m_tappable = state.selectedCustomer.has_value() || state.hasGuestCustomer();
    m_guestChip->setVisible(m_tappable && state.hasGuestCustomer());
    m_editIcon->setVisible(m_tappable);
    setCursor(m_tappable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void CustomerTableHeaderWidget::mousePressEvent(QMouseEvent *event)
{
    if (m_tappable && event->button() == Qt::LeftButton) {
        onTapSaleCustomer(this, m_sale);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

// ---- search ---------------------------------------------------------------

CustomerSearchInputWidget::CustomerSearchInputWidget(
    SaleCubit &sale, std::function<void()> focusProducts, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("customer_input_row"));
    const QPointer<SaleCubit> held(&sale);
    auto toProducts = focusProducts;
    // The customers repository is dereferenced without a check, so this widget may be built only
    // when it is installed; CustomerSectionWidget tests that first.
    m_field = new GlobalTypeaheadSearchFieldCustomerWidget(*saleFlowRepositories().customers,
        { .onCustomerSelected =
                [this, held, toProducts](const Customer &customer) {
                    // The focus moves on without waiting until the customer is on the order, so
                    // the next input already goes to the product search.
                    startFlow(this, takeCustomer(held, customer));
                    if (toProducts)
                        toProducts();
                },
            .onEmptySubmitted =
                [toProducts] {
                    if (toProducts)
                        toProducts();
                } },
        this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_field);
    addKeyHandler(this, [toProducts](const QKeyEvent &event) {
        if (!isPress(event) || event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        // Without this, Tab would follow Qt's own focus chain. Shift+Tab arrives as Backtab or
        // with a modifier, so it is ignored here and keeps its usual way.
        if (event.key() != Qt::Key_Down && event.key() != Qt::Key_Tab)
            return KeyResult::ignored;
        if (toProducts)
            toProducts();
        return KeyResult::handled;
    });
}

bool CustomerSearchInputWidget::fieldHasFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    // isAncestorOf does not count the widget itself, hence the separate comparison.
    return focus && (focus == this || isAncestorOf(focus));
}

void CustomerSearchInputWidget::focusField()
{
    if (QWidget *editor = m_field->field()->focusProxy())
        editor->setFocus(Qt::OtherFocusReason);
    else
        m_field->field()->setFocus(Qt::OtherFocusReason);
}

// ---- active customer ------------------------------------------------------

ActiveCustomerView::ActiveCustomerView(SaleCubit &sale, const OrderAddress &address,
    const std::optional<CustomerContact> &contact, std::function<void()> focusProducts,
    QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("activeCustomerView"));
    const QPointer<SaleCubit> held(&sale);
    m_info = new CustomerInfoWidget(contact, address, [this, held] {
        if (held)
            onTapSaleCustomer(this, *held);
    });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_info);
    // Calling setFocus on the view therefore lands on the customer box, the part that takes the
    // keys.
    setFocusProxy(m_info->box());
    addKeyHandler(this, [focusProducts](const QKeyEvent &event) {
        // Only arrow down is claimed; unlike in the search field, Tab is left to move on as usual.
        if (!isPress(event) || event.modifiers() != Qt::NoModifier || event.key() != Qt::Key_Down)
            return KeyResult::ignored;
        if (focusProducts)
            focusProducts();
        return KeyResult::handled;
    });
}

void ActiveCustomerView::focusCustomer()
{
    m_info->box()->setFocus(Qt::OtherFocusReason);
}

// ---- loyalty --------------------------------------------------------------

CustomerLoyaltyPointsWidget::CustomerLoyaltyPointsWidget(SaleCubit &sale, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("customerLoyaltyPoints"));
    auto *run = new QHBoxLayout(this);
    run->setContentsMargins(0, 0, 0, 0);
    run->setSpacing(4);
    m_texts = new QHBoxLayout;
    m_texts->setSpacing(4);
    run->addLayout(m_texts);
    const QPointer<SaleCubit> held(&sale);
    m_refresh
        = new GlobalButtonIcon({ .label = t().retry(), .icon = KitIcon::refresh }, [this, held] {
              if (held)
                  startFlow(this, held->onFetchCustomerLoyaltyPoints());
          });
    run->addWidget(m_refresh);
    run->addStretch();
    render(sale.state());
}

void CustomerLoyaltyPointsWidget::render(const SaleState &state)
{
    // takeAt only detaches an item from the layout: the label and the layout item are separate
    // objects, and both have to be deleted or each render would leave the old texts behind.
    while (auto *item = m_texts->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const auto &points = state.customerLoyaltyPoints;
    const QString label = t().loyaltyPointsBalance();
    QList<std::pair<QString, SpanStyle>> parts;
    // Points that completed without data do not count as a balance; they fall through to the last
    // branch and show the dots, as do points that are idle or loading.
    if (points.isComplete() && points.data) {
        parts = { { label + QStringLiteral(":"), SpanStyle { .weight = 400 } },
            { Price::fromInt(points.data->balance).displayable(), SpanStyle { .weight = 600 } } };
    } else if (points.isError()) {
        const SpanStyle red { .color = FixedColors::destructiveRed };
        parts = { { label + QStringLiteral(": ") + t().retry(), red } };
    } else {
        parts = { { label + QStringLiteral(": ..."), SpanStyle { .color = themeColors().muted } } };
    }
    QStringList shown;
    for (const auto &[text, style] : parts) {
        m_texts->addWidget(kitText(text, TextStyleRole::bodyMedium, style, 1, false));
        shown << text;
    }
    // The same text as on the labels, in one string: a balance gives two parts joined by a space,
    // the other two cases give a single part.
    m_shown = shown.join(QStringLiteral(" "));
}

// ---- section --------------------------------------------------------------

CustomerSectionWidget::~CustomerSectionWidget()
{
    // QWidget's own destructor moves the focus out of the children still
    // to go: that change must not reach this widget, already half gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

CustomerSectionWidget::CustomerSectionWidget(SaleCubit &sale, QWidget *parent)
    : QWidget(parent)
    , m_sale(sale)
{
    setObjectName(QStringLiteral("customerSection"));
    setFixedWidth(kSectionWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_header = new CustomerTableHeaderWidget(sale);
    column->addWidget(m_header);

    m_searchArea = new QWidget;
    auto *searchColumn = new QVBoxLayout(m_searchArea);
    searchColumn->setContentsMargins(0, 0, 0, 0);
    searchColumn->setSpacing(4);
    const QPointer<CustomerSectionWidget> self(this);
    // Shared by the shortcut and the button, so both ways of adding a guest run the same flow.
    const auto addGuest = [self] {
        if (self)
            startFlow(self, onAddGuestCustomer(self.data(), &self->m_sale));
    };
    // Without the repository m_search stays null: focusSection then has no field to go to, and
    // refreshGuestButton keeps the guest button hidden.
    if (saleFlowRepositories().customers) {
        m_search = new CustomerSearchInputWidget(sale, [self] {
            if (self)
                self->focusProducts();
        });
        searchColumn->addWidget(m_search);
        addKeyHandler(m_search, [addGuest](const QKeyEvent &event) {
            // OpenSaleView binds the same key to the product search, so the press has to be
            // answered as handled here to mean a guest while the search has the focus.
            if (!isPress(event) || !guestShortcut().activator().accepts(event))
                return KeyResult::ignored;
            addGuest();
            return KeyResult::handled;
        });
    }
    auto *guest = GlobalButtonText::withShortcutHint(
        t().orderAddGuestCustomerButtonLabel(), addGuest, guestShortcut());
    // The button is shown only while the search field has the focus. If a click took that focus,
    // the focus change would hide the button under the pointer.
    guest->setFocusPolicy(Qt::NoFocus);
    QSizePolicy keep = guest->sizePolicy();
    // The row keeps its height while the button is hidden, so the widgets below do not jump each
    // time the focus enters or leaves the field.
    keep.setRetainSizeWhenHidden(true);
    guest->setSizePolicy(keep);
    m_guestButton = guest;
    auto *guestRow = new QHBoxLayout;
    guestRow->addStretch();
    guestRow->addWidget(guest);
    searchColumn->addLayout(guestRow);
    column->addWidget(m_searchArea);

    m_activeSlot = new QVBoxLayout;
    m_activeSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_activeSlot);
    column->addStretch();

    connect(qApp, &QApplication::focusChanged, this, [this] { refreshGuestButton(); });
    // Comes last because render uses the header, the search area, the slot and the guest button,
    // which must all exist by then.
    render(m_sale.state());
}

void CustomerSectionWidget::setFocusProducts(std::function<void()> focusProducts)
{
    m_focusProducts = std::move(focusProducts);
}

// Reads m_focusProducts at the time of the call, so the children built in the constructor also
// reach a callback set later; until one is set, nothing happens.
void CustomerSectionWidget::focusProducts()
{
    if (m_focusProducts)
        m_focusProducts();
}

void CustomerSectionWidget::focusSection()
{
    // The customer box goes first because the search area is hidden while it exists.
    if (m_active)
        m_active->focusCustomer();
    else if (m_search)
        m_search->focusField();
}

void CustomerSectionWidget::refreshGuestButton()
{
    m_guestButton->setVisible(m_search && !m_active && m_search->fieldHasFocus());
}

void CustomerSectionWidget::render(const SaleState &state)
{
    // Drawn before the early return below: the guest chip and the edit icon can change while
    // address and contact stay the same.
    m_header->render(state);
    const Order *order = state.openOrder();
    std::optional<OrderAddress> address;
    // An empty address counts as none, so the search stays in place even if a customer is
    // selected.
    if (order && !order->customerAddress.isEmpty())
        address = order->customerAddress;
    const std::optional<CustomerContact> contact = state.selectedCustomerContact;
    // The sale view renders on every state change, also for unrelated ones such as the margins.
    // When address and contact are equal and the box is present exactly when there is an address,
    // the existing box stays, and with it its focus.
    if (address == m_shownAddress && contact == m_shownContact
        && (m_active != nullptr) == address.has_value())
        return;
    // Has to be read before the old box is hidden, since hiding a widget that holds the focus
    // moves the focus elsewhere.
    const bool hadFocus = m_active && m_active->isAncestorOf(QApplication::focusWidget());
    m_shownAddress = address;
    m_shownContact = contact;
    if (m_active) {
        m_active->hide();
        // Deleted later rather than at once, because this render may have been set off by a
        // handler of the box that is still running.
        m_active->deleteLater();
        m_active = nullptr;
    }
    m_searchArea->setVisible(!address);
    if (address) {
        const QPointer<CustomerSectionWidget> self(this);
        m_active = new ActiveCustomerView(m_sale, *address, contact, [self] {
            if (self)
                self->focusProducts();
        });
        m_activeSlot->addWidget(m_active);
        // Gives the focus back only if the replaced box had it, so a customer update does not pull
        // the focus away from the product search.
        if (hadFocus)
            m_active->focusCustomer();
    }
    refreshGuestButton();
}
