/*
 * Shows the customer of the open order with its contact and two addresses, and writes the edits
 * back to the sale. Edits collect in an OrderCustomerEditCubit; each change of its state goes
 * through render(), which rebuilds the sections that changed. Saving runs in a fixed order:
 * optionally the customer's own address, then the contact, then the order's addresses. The first
 * two are awaited in runSave(), while the outcome of the address update comes back through
 * onSaleChanged(), which closes the dialog. The dialog answers true after a save and nothing when
 * it is closed without one.
 */
#include "features/sale/dialogs/order_customer/order_customer_dialog.h"

#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "features/shared/address/address_form_widget.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/key_value_widgets.h"
#include "ui/dropdowns/domain_dropdowns.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/forms/global_form_section_widget.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QWidget *line(const QString &key, const QString &value)
{
    auto *row = new GlobalFlexKeyValueWidget({ .key = key, .value = value });
    row->setAccessibleName(key);
    return row;
}

// An absent field reads as an empty string, so callers need only one test for both cases.
QString text(const AddressFormData::Text &value)
{
    return value.value_or(QString());
}

// The display name wins unless it is blank. Otherwise first and last name are joined, and the trim
// drops the space a missing half leaves: "Ann" with no last name gives "Ann " and then "Ann".
QString addressName(const AddressFormData &address)
{
    if (!text(address.displayName).trimmed().isEmpty())
        return text(address.displayName);
    return QStringList { text(address.firstname), text(address.lastname) }.join(u' ').trimmed();
}

// Decides both whether the contact section exists and whether the customer section has a VAT row,
// so a change here moves both.
bool hasContacts(const Customer &customer)
{
    return customer.customerType == CustomerTypeENUM::company
        || customer.customerType == CustomerTypeENUM::b2b;
}

// No contact gives an empty uid. Two missing contacts therefore compare equal, which runSave()
// relies on when a contact was removed.
QString contactUid(const std::optional<CustomerContact> &contact)
{
    return contact ? contact->customerContactUid : QString();
}

} // namespace

// The tile takes one of two shapes, fixed at construction: a filled address gives its rows with an
// Edit button, an empty one gives an Add button and, if onFillIn is set, a button that copies the
// other address. Both shapes put their main button in m_edit and run the same onEdit. The tile
// never updates itself; renderAddresses() replaces it with a new one.
OrderAddressListTileWidget::OrderAddressListTileWidget(Args args, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("orderAddressListTile"));
    setAccessibleName(args.title);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    GlobalFormSectionWidget *section = nullptr;
    const AddressFormData &a = args.address;
    if (!a.isEmpty()) {
        // The title is added to the accessible name because the dialog shows two tiles whose
        // buttons carry the same label.
        m_edit = new GlobalButtonSecondary({ .label = t().edit(),
                                               .icon = KitIcon::edit,
                                               .accessibleName = t().edit() + u' ' + args.title },
            args.onEdit);
        m_edit->setObjectName(QStringLiteral("orderAddressEdit"));
        QList<QWidget *> lines;
        // An address with a company name is shown as a company, with its VAT number, and the
        // person's name is left out. A company name of spaces only counts as missing.
        if (!text(a.companyName).trimmed().isEmpty())
            lines << line(t().companyName(), text(a.companyName))
                  << line(t().vatNumber(), text(a.vatNumber));
        else
            lines << line(t().name(), addressName(a));
        lines << line(t().email(), text(a.email)) << line(t().mobile(), text(a.mobile))
              << line(t().address(),
                     formatAddress(text(a.address), text(a.city), text(a.postalCode)));
        section = new GlobalFormSectionWidget(
            { .title = args.title, .actions = { m_edit }, .children = lines });
    } else {
        m_edit = new GlobalButtonSecondary({ .label = t().add(),
                                               .icon = KitIcon::add,
                                               .expandWidth = true,
                                               .accessibleName = t().add() + u' ' + args.title },
            args.onEdit);
        m_edit->setObjectName(QStringLiteral("orderAddressAdd"));
        QList<QWidget *> children { m_edit };
        // Only the invoice tile passes onFillIn, so an empty customer address offers Add alone.
        if (args.onFillIn) {
            m_fillIn = new GlobalButtonSecondary(
                { .label = t().orderCustomerDialogAddressFillInFromCustomerAddress(),
                    .icon = KitIcon::contentCopy,
                    .expandWidth = true },
                args.onFillIn);
            m_fillIn->setObjectName(QStringLiteral("orderAddressFillIn"));
            children << m_fillIn;
        }
        section = new GlobalFormSectionWidget({ .title = args.title, .children = children });
    }
    column->addWidget(section);
}

// Creates the shared holder here so that the private constructor can use it while its base class
// is still being built.
OrderCustomerDialog::OrderCustomerDialog(OrderCustomerDialogArgs args, QWidget *parent)
    : OrderCustomerDialog(
        std::move(args), parent, std::make_shared<QPointer<OrderCustomerDialog>>())
{
}

// The frame has to be complete before the GlobalDialog base exists, so its close handler cannot
// use this. It captures a shared holder instead, which the constructor body fills in. Until then,
// and again once the dialog is destroyed, the QPointer inside is null and a close request does
// nothing.
OrderCustomerDialog::OrderCustomerDialog(OrderCustomerDialogArgs args, QWidget *parent,
    std::shared_ptr<QPointer<OrderCustomerDialog>> self)
    : GlobalDialog(
        [self] {
            GlobalDialogArgs frame;
            // Only an empty row is made here, since the customer is not known to the frame yet.
            // The constructor body finds it again by object name and adds the title and the chip,
            // so the two names must stay the same.
            auto *header = new QWidget;
            header->setObjectName(QStringLiteral("orderCustomerDialogHeader"));
            auto *row = new QHBoxLayout(header);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(12);
            frame.header = header;
            frame.width = 1000;
            frame.onClose = [self] {
                if (*self)
                    (*self)->onCloseRequested();
            };
            return frame;
        }(),
        parent)
    , m_args(std::move(args))
{
    *self = this;
    setObjectName(QStringLiteral("orderCustomerDialog"));
    SaleCubit &sale = *m_args.sale;
    // Reads the sale and accounting by reference without a check, so both must be set; open()
    // tests them before it constructs the dialog.
    m_cubit
        = new OrderCustomerEditCubit(sale, *m_args.accounting, shared_device::tenantUid(), this);
    const Customer &customer = m_cubit->state().customer;
    setAccessibleName(customer.displayName);

    // The header: the customer's name and the chip of its type.
    auto *header
        = headerWidget()->findChild<QWidget *>(QStringLiteral("orderCustomerDialogHeader"));
    m_title = new QLabel(customer.displayName);
    m_title->setObjectName(QStringLiteral("orderCustomerDialogTitle"));
    m_title->setTextFormat(Qt::PlainText);
    setTextStyle(m_title, TextStyleRole::titleLarge);
    // The title takes the strip's own foreground so that it stays readable on the header's
    // background.
    if (auto *strip = qobject_cast<GlobalModalHeaderContainerWidget *>(headerWidget()))
        m_title->setStyleSheet(
            QStringLiteral("color: %1;").arg(strip->foreground().name(QColor::HexArgb)));
    auto *chip = GlobalChipWidget::text(label(customer.customerType), StatePair::information, true);
    chip->setObjectName(QStringLiteral("orderCustomerTypeChip"));
    if (header) {
        auto *row = static_cast<QHBoxLayout *>(header->layout());
        row->addWidget(m_title);
        row->addWidget(chip);
        row->addStretch(1);
    }

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    auto *columns = new QHBoxLayout;
    columns->setSpacing(32);
    auto *left = new QWidget;
    m_left = new QVBoxLayout(left);
    m_left->setContentsMargins(0, 0, 0, 0);
    m_left->setSpacing(20);
    columns->addWidget(left, 1, Qt::AlignTop);
    auto *right = new QWidget;
    right->setObjectName(QStringLiteral("orderCustomerAddresses"));
    m_right = new QVBoxLayout(right);
    m_right->setContentsMargins(0, 0, 8, 0);
    m_right->setSpacing(20);
    // The stretch stays last and takes the spare height, which keeps the tiles at the top.
    // renderAddresses() inserts at 0 and 1, before it.
    m_right->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("orderCustomerAddressesScroll"));
    scroll->setAccessibleName(t().customerAddress());
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Keeps the scroll area itself out of the tab order, so focus goes straight to the buttons
    // inside it.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(right);
    scroll->setMinimumHeight(420);
    columns->addWidget(scroll, 1);
    column->addLayout(columns, 1);

    m_save = GlobalButtonPrimary::submit(
        [this] { save(); }, { .label = t().save(), .fixedWidth = 280 });
    m_save->setObjectName(QStringLiteral("orderCustomerSave"));
    auto *footer = new QHBoxLayout;
    footer->addStretch(1);
    footer->addWidget(m_save);
    column->addLayout(footer);
    // The submit shortcut calls save() directly and does not pass through the button, so save()
    // has to check for changes itself even though the button is disabled without them.
    setContent(new GlobalFormShortcuts(body, { .onSubmit = [this] { save(); } }));

    const OrderCustomerEditState &now = m_cubit->state();
    // The first drawing has no previous state to compare with, so every section is built outright;
    // from then on render() decides.
    renderCustomer(now);
    renderContact(now);
    renderAddresses(now, true, true);
    m_save->setEnabled(now.hasChanges);
    m_cubit->listen(
        this, [this](const OrderCustomerEditState &previous, const OrderCustomerEditState &now) {
            render(previous, now);
        });
    sale.listen(this,
        [this](const SaleState &previous, const SaleState &now) { onSaleChanged(previous, now); });
}

OrderCustomerDialog::~OrderCustomerDialog()
{
    if (m_cubit)
        m_cubit->close();
}

// Without a live context, an open order, a selected customer or one of the required arguments no
// dialog is made, and the caller gets the same empty answer as when the cashier closes it.
QCoro::Task<std::optional<bool>> OrderCustomerDialog::open(
    QPointer<QWidget> context, OrderCustomerDialogArgs args)
{
    if (!context || !args.sale || !args.accounting || !args.countries
        || !args.sale->state().openOrder() || !args.sale->state().selectedCustomer)
        co_return std::nullopt;
    co_return co_await GlobalDialog::awaitResult<bool>(
        new OrderCustomerDialog(std::move(args), context));
}

// Compares the two states section by section, so that an edit in one place does not rebuild
// widgets elsewhere and lose their focus or choice.
void OrderCustomerDialog::render(
    const OrderCustomerEditState &previous, const OrderCustomerEditState &now)
{
    // The accounting config is compared as well because the section shows a ledger number besides
    // the customer's own fields.
    if (!(previous.customer == now.customer)
        || !(previous.accountingConfig == now.accountingConfig))
        renderCustomer(now);
    // The dropdown keeps its own choice: it is made again only for new contacts.
    if (previous.customer.contacts != now.customer.contacts
        || previous.customer.customerType != now.customer.customerType)
        renderContact(now);
    // One flag for each address: changing the invoice address leaves the customer tile as it is.
    renderAddresses(now, !(previous.customerAddress == now.customerAddress),
        !(previous.invoiceAddress == now.invoiceAddress));
    m_save->setEnabled(now.hasChanges);
}

// Builds a whole new section and swaps it into the place of the old one. Credit limit and balance
// appear for b2b only, while the VAT number also appears for company customers.
void OrderCustomerDialog::renderCustomer(const OrderCustomerEditState &now)
{
    const Customer &c = now.customer;
    m_title->setText(c.displayName);
    QList<QWidget *> lines;
    lines << line(
        c.customerType == CustomerTypeENUM::person ? t().name() : t().companyName(), c.displayName);
    if (hasContacts(c))
        lines << line(t().vatNumber(), c.vatNumber);
    if (c.customerType == CustomerTypeENUM::b2b)
        lines << line(t().customerCreditLimitLabel(), Price::fromInt(c.credit.limit).displayable())
              << line(t().customerCreditBalanceLabel(),
                     Price::fromInt(c.credit.balance).displayable());
    if (const auto ledger = now.shownLedgerNumber())
        lines << line(t().ledgerNumber(), *ledger);
    lines << line(t().email(), c.email) << line(t().mobile(), c.mobile);
    auto *more
        = new GlobalButtonSecondary({ .label = t().showMore(), .icon = KitIcon::infoOutline },
            [this] { startFlow(this, runCustomerCard()); });
    more->setObjectName(QStringLiteral("orderCustomerShowMore"));
    auto *section = new GlobalFormSectionWidget(
        { .title = t().customer(), .actions = { more }, .children = lines });
    section->setObjectName(QStringLiteral("orderCustomerSection"));
    section->setAccessibleName(t().customer());
    // Has to be read before the swap, while the old section still holds the focus. If it did, the
    // focus moves to the new Show more button, the one control in this section.
    const bool hadFocus
        = m_customerSlot && m_customerSlot->isAncestorOf(QApplication::focusWidget());
    if (m_customerSlot) {
        delete m_left->replaceWidget(m_customerSlot, section); // the old layout item is ours
        m_customerSlot->deleteLater();
    } else {
        m_left->insertWidget(0, section);
    }
    m_customerSlot = section;
    if (hadFocus)
        more->setFocus();
}

// Removes the old section first, so a customer type without contacts ends with no section and both
// pointers null. The new one is appended and therefore sits below the customer section, which
// keeps index 0.
void OrderCustomerDialog::renderContact(const OrderCustomerEditState &now)
{
    if (m_contactSection) {
        m_left->removeWidget(m_contactSection);
        m_contactSection->deleteLater();
        m_contactSection = nullptr;
        m_contact = nullptr;
    }
    if (!hasContacts(now.customer))
        return;
    // The selected contact is looked up by uid in the customer's own list, so the dropdown's value
    // is one of its entries. With contacts "a" and "b" and "b" selected, b is shown; with none
    // selected, or one without a uid, the value stays empty.
    std::optional<CustomerContact> shown;
    for (const CustomerContact &each : now.customer.contacts) {
        if (!contactUid(now.customerContact).isEmpty()
            && each.customerContactUid == contactUid(now.customerContact))
            shown = each;
    }
    // The callback is stored in a widget, so it holds a guarded pointer and does nothing once the
    // cubit is gone.
    const QPointer<OrderCustomerEditCubit> cubit(m_cubit);
    auto *dropdown = customerContactDropdown({ .contacts = now.customer.contacts,
        .value = shown,
        .onChanged = [cubit](const std::optional<CustomerContact> &contact) {
            if (cubit)
                cubit->onCustomerContactChanged(contact);
        } });
    dropdown->setObjectName(QStringLiteral("orderCustomerContact"));
    dropdown->setAccessibleName(t().customerContact());
    m_contact = dropdown;
    m_contactSection
        = new GlobalFormSectionWidget({ .title = t().customerContact(), .children = { dropdown } });
    m_contactSection->setObjectName(QStringLiteral("orderCustomerContactSection"));
    m_left->addWidget(m_contactSection);
}

void OrderCustomerDialog::renderAddresses(
    const OrderCustomerEditState &now, bool customerChanged, bool invoiceChanged)
{
    // Takes the slot by reference, so the member itself ends up pointing at the new tile. The
    // index counts only for the first insertion; later tiles take over the old one's place in the
    // layout.
    const auto replace
        = [this](OrderAddressListTileWidget *&slot, OrderAddressListTileWidget *made, int index) {
              const bool hadFocus = slot && slot->isAncestorOf(QApplication::focusWidget());
              if (slot) {
                  delete m_right->replaceWidget(slot, made); // the old layout item is ours
                  // Deletion waits for the event loop, because the change may come from a button
                  // inside this very tile, such as the fill-in button, whose click handler could
                  // still be running.
                  slot->deleteLater();
              } else {
                  m_right->insertWidget(index, made);
              }
              slot = made;
              // A filled-in address turns the Add tile into an Edit tile, and its main button
              // takes the focus so that keyboard use can go on from there.
              if (hadFocus && made->editButton())
                  made->editButton()->setFocus();
          };
    if (customerChanged) {
        auto *tile = new OrderAddressListTileWidget({ .title = t().customerAddress(),
            .address = now.customerAddress,
            .onEdit = [this] { startFlow(this, editAddress(false)); } });
        tile->setObjectName(QStringLiteral("orderCustomerAddressTile"));
        replace(m_customerAddress, tile, 0);
    }
    if (invoiceChanged) {
        const QPointer<OrderCustomerEditCubit> cubit(m_cubit);
        auto *tile = new OrderAddressListTileWidget({ .title = t().invoiceAddress(),
            .address = now.invoiceAddress,
            .onEdit = [this] { startFlow(this, editAddress(true)); },
            .onFillIn =
                [cubit] {
                    if (cubit)
                        cubit->onFillInvoiceAddressFromOrderAddress();
                } });
        tile->setObjectName(QStringLiteral("orderInvoiceAddressTile"));
        replace(m_invoiceAddress, tile, 1);
    }
}

// Edits one of the two addresses in a form and hands the result to the cubit; nothing reaches the
// order until save(). The dialog may be destroyed while the form is open, so self is tested before
// any member is read. A form closed without a result changes nothing.
QCoro::Task<> OrderCustomerDialog::editAddress(bool invoice)
{
    const QPointer<OrderCustomerDialog> self(this);
    const OrderCustomerEditState &now = m_cubit->state();
    const auto edited = co_await AddressFormDialog::open(this, *m_args.countries,
        invoice ? now.invoiceAddress : now.customerAddress, false,
        invoice ? t().editCustomerInvoiceAddressDialogTitle()
                : t().editCustomerAddressDialogTitle());
    if (!self || !edited || !m_cubit)
        co_return;
    if (invoice)
        m_cubit->onInvoiceAddressChanged(*edited);
    else
        m_cubit->onCustomerAddressChanged(*edited, true);
}

// Does nothing when the link to the customer card is not set. If the sale's order address update
// stands at complete on return, the dialog closes as after a save; otherwise it stays open with
// its edits.
QCoro::Task<> OrderCustomerDialog::runCustomerCard()
{
    const QPointer<OrderCustomerDialog> self(this);
    const auto open = screenLinks<SaleLinks>().customers.openCustomerCard;
    if (!open)
        co_return;
    co_await open(this, m_cubit->state().customer.customerUid);
    if (self && m_args.sale && m_args.sale->state().orderAddressesUpdateState.isComplete())
        closeWith(true);
}

// A close request is ignored while runSave() holds m_saving or the question is already open, so a
// second click cannot stack another question. Without changes the dialog closes at once.
void OrderCustomerDialog::onCloseRequested()
{
    if (m_saving || m_asking)
        return;
    if (!m_cubit->state().hasChanges) {
        closeWithoutResult();
        return;
    }
    startFlow(this, runClose());
}

QCoro::Task<> OrderCustomerDialog::runClose()
{
    const QPointer<OrderCustomerDialog> self(this);
    // Blocks both save() and another close request until the question is answered.
    m_asking = true;
    GlobalConfirmDialogOptions options;
    options.bodyText = t().orderCustomerDialogCloseWithoutSaveDialogText();
    const auto answer
        = co_await GlobalConfirmDialog::open(this, GlobalConfirmDialogType::yesNo, options);
    if (!self)
        co_return;
    m_asking = false;
    // No keeps every edit; Yes and dismissing the question close.
    if (answer && !*answer)
        co_return;
    closeWithoutResult();
}

// Entry point for the button and the shortcut. The checks make a repeated submit harmless: while a
// save or the close question is under way, or with nothing changed, no new flow starts.
void OrderCustomerDialog::save()
{
    if (m_saving || m_asking || !m_cubit->state().hasChanges || !m_args.sale)
        return;
    startFlow(this, runSave());
}

// Each co_await below may outlast the dialog or the sale, so both are held through guarded
// pointers and tested again before they are used.
QCoro::Task<> OrderCustomerDialog::runSave()
{
    const QPointer<OrderCustomerDialog> self(this);
    const QPointer<SaleCubit> sale = m_args.sale;
    m_saving = true;
    // A copy, not a reference: the cubit's state may change during the waits, and every later step
    // must work with the same values.
    const OrderCustomerEditState edited = m_cubit->state();
    // The customer's own address is offered the change only when it differs.
    if (!edited.customerAddress.isEqualTo(AddressFormData::fromCustomer(edited.customer))) {
        GlobalConfirmDialogOptions options;
        options.bodyText = t().orderCustomerAddressChangedAlsoUpdateCustomerText();
        const auto also
            = co_await GlobalConfirmDialog::open(this, GlobalConfirmDialogType::yesNo, options);
        const auto update = screenLinks<SaleLinks>().customers.updateCustomer;
        // Here dismissing the question counts as No, unlike in runClose(), because it would
        // otherwise change the stored customer unasked. Whatever the answer, saving the order goes
        // on afterwards.
        if (self && also.value_or(false) && update) {
            const std::optional<Customer> updated
                = co_await update(this, edited.customerAddress, edited.customer);
            if (updated && sale)
                co_await sale->onCustomerUpdated(*updated);
        }
    }
    if (!self || !sale) {
        co_return;
    }
    // The contact is awaited before the addresses because the comparison further down reads the
    // sale's stored contact to learn whether this step succeeded.
    if (edited.customerContact)
        co_await sale->onCustomerContactAdded(*edited.customerContact);
    else
        co_await sale->onCustomerContactRemoved();
    if (!self || !sale)
        co_return;
    // Cleared before the address update starts; from there the loading overlay set by
    // onSaleChanged() shows the progress.
    m_saving = false;
    // Read again after the waits, since the open order may have changed or gone. Without an order
    // the addresses do not count as unchanged.
    const Order *order = sale->state().openOrder();
    const bool addressesUnchanged = order
        && edited.customerAddress.isEqualTo(
            AddressFormData::fromOrderAddress(order->customerAddress))
        && edited.invoiceAddress.isEqualTo(
            AddressFormData::fromInvoiceAddress(order->invoiceAddress));
    if (addressesUnchanged) {
        // The sale sends no address update, so none will close the dialog:
        // the stored contact is the whole change.
        if (contactUid(sale->state().selectedCustomerContact)
            == contactUid(edited.customerContact)) {
            GlobalBanner::showSuccessBanner(t().orderCustomerDialogOrderUpdatedBanner());
            closeWith(true);
        }
        co_return;
    }
    // Started on the sale and not on this dialog. The result is not awaited here; it arrives as a
    // status change in onSaleChanged().
    startFlow(
        sale.data(), sale->onOrderAddressesChanged(edited.customerAddress, edited.invoiceAddress));
}

// Turns the sale's states into banners, the loading overlay and the closing of the dialog. It
// reacts to transitions only, because it runs for unrelated sale changes too.
void OrderCustomerDialog::onSaleChanged(const SaleState &previous, const SaleState &now)
{
    for (const auto field :
        { &SaleState::customerContactAddState, &SaleState::customerContactRemoveState }) {
        const AsyncState<> &state = now.*field;
        // A banner appears only on entering the error state. While the error stands, further sale
        // changes do not repeat it.
        if (state.isError() && !(previous.*field).isError()) {
            const QString message = state.error.value_or(QString());
            GlobalBanner::showErrorBanner(message.isEmpty() ? t().somethingWentWrong() : message);
        }
    }
    const auto &update = now.orderAddressesUpdateState;
    if (update.status == previous.orderAddressesUpdateState.status)
        return;
    auto &overlay = GlobalLoadingOverlayWidget::of(this);
    if (update.isInProgress()) {
        overlay.show();
        return;
    }
    // Hides the overlay only if the previous status had shown it, which keeps show and hide in
    // pairs. This comes before closeWith() so the overlay is gone before the dialog closes.
    if (previous.orderAddressesUpdateState.isInProgress())
        overlay.hide();
    if (update.isComplete()) {
        GlobalBanner::showSuccessBanner(t().orderCustomerDialogOrderUpdatedBanner());
        closeWith(true);
    } else if (update.isError()) {
        // On failure the dialog stays open with all edits, so the cashier can save again. An empty
        // message falls back to the general text.
        const QString message = update.error.value_or(QString());
        GlobalBanner::showErrorBanner(message.isEmpty() ? t().somethingWentWrong() : message);
    }
}
