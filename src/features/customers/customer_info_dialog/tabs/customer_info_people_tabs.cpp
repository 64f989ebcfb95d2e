// The addresses and contacts tabs of the customer card.

#include "features/customers/customer_info_dialog/customer_info_cubit.h"
#include "features/customers/customer_info_dialog/tabs/customer_info_tabs.h"

#include "data/support/dates/date_utils.h"
#include "data/support/flows/start_flow.h"
#include "features/customers/customer_address_form/customer_address_form_dialog.h"
#include "features/customers/customer_contact/form/customer_contact_form_dialog.h"
#include "features/customers/customer_contact/two_invoice_activation/two_invoice_extension_activation_dialog.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/dividers.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/key_value_widgets.h"
#include "ui/keys/shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/forms/global_form_section_widget.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Lets a plain Left press on the button return the focus to the tab bar. The callback arrives by
// reference but is captured by copy, because the handler runs after the caller's render() has
// returned. Other keys, and Left with a modifier, are reported as ignored.
void leftRefocuses(QWidget *button, const std::function<void()> &refocus)
{
    addKeyHandler(button, [refocus](const QKeyEvent &event) {
        if (event.key() != Qt::Key_Left || event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        refocus();
        return KeyResult::handled;
    });
}

// Builds the button that both tabs use on their empty face and in their bottom bar. Callers pass
// autofocus as true when the list is empty, so that the one thing to do there has the focus. It is
// created without a parent and gets one when a layout takes it in.
GlobalButtonPrimary *createNewButton(std::function<void()> onPressed, bool autofocus)
{
    auto *button
        = new GlobalButtonPrimary({ .label = t().createNew(),
                                      .shortcutLabel = ShortcutsHelper::defined().createNew.label(),
                                      .autofocus = autofocus,
                                      .fixedWidth = 200 },
            std::move(onPressed));
    button->setObjectName(QStringLiteral("customerCardCreateNew"));
    return button;
}

// Centres the text and the button as a pair: the equal stretches above and below share the spare
// height. The button becomes a child of the returned widget, so the caller must not place it
// elsewhere as well.
QWidget *emptyFace(const QString &text, QWidget *button)
{
    auto *face = new QWidget;
    auto *column = new QVBoxLayout(face);
    column->addStretch(1);
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("customerCardEmptyText"));
    label->setAlignment(Qt::AlignCenter);
    setTextStyle(label, TextStyleRole::bodyMedium);
    column->addWidget(label);
    column->addSpacing(16);
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return face;
}

// Puts the sections in a scroll area and the button in a bar beneath it, so the button stays in
// view however long the list is. The sections and the button end up owned by the returned widget.
QWidget *listWithBar(const QString &name, const QList<QWidget *> &sections, QWidget *button)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    for (int i = 0; i < sections.size(); ++i) {
        // Dividers go between sections and not before the first: three sections get two dividers,
        // a single one gets none.
        if (i > 0)
            column->addWidget(new GlobalHDividerWidget);
        column->addWidget(sections[i]);
    }
    // Takes the spare height, so that a few sections stay together at the top and are not spread
    // over the viewport.
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    // No Tab stop of its own, which would show nothing: the focus moving
    // through what it holds scrolls it.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setAccessibleName(name);
    scroll->setWidget(content);
    auto *face = new QWidget;
    auto *outer = new QVBoxLayout(face);
    outer->setContentsMargins(0, 0, 0, 0);
    // The scroll area is the one item here with a stretch factor, so it gets the height left over
    // by the divider and the bar.
    outer->addWidget(scroll, 1);
    outer->addWidget(new GlobalHDividerWidget);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(20, 12, 20, 12);
    bar->addStretch(1);
    bar->addWidget(button);
    outer->addLayout(bar);
    return face;
}

// One key and value row of a section. Callers set copyable for email and mobile, and leave it off
// for names, dates and the extensions.
QWidget *line(const QString &key, const QString &value, bool copyable)
{
    auto *row = new GlobalFlexKeyValueWidget({ .key = key,
        .value = value,
        .keyFlex = 1,
        .valueFlex = 3,
        .boldKey = true,
        .copyable = copyable });
    row->setAccessibleName(key);
    return row;
}

// The operation's banners and overlay, once per change of its state.
template <class S> void reactTo(QWidget *tab, const S &now, const S &before, const QString &done)
{
    // react() also runs for changes that have nothing to do with this operation. Stopping here
    // keeps an old completion or error from showing its banner again.
    if (now == before)
        return;
    auto &overlay = GlobalLoadingOverlayWidget::of(tab);
    // Any state other than in progress hides the overlay, so success and failure both clear it
    // before their banner is shown.
    now.isInProgress() ? overlay.show() : overlay.hide();
    // A missing message and an empty one both fall back to the general text.
    if (now.isError())
        GlobalBanner::showErrorBanner(
            now.error.value_or(QString()).isEmpty() ? t().somethingWentWrong() : *now.error);
    // The text is ready made, so a completion shows its banner whether or not the state carries
    // data.
    if (now.isComplete())
        GlobalBanner::showSuccessBanner(done);
}

} // namespace

CustomerInfoAddressesTabWidget::CustomerInfoAddressesTabWidget(
    CustomerInfoTabContext context, QWidget *parent)
    : CustomerInfoTabBase(std::move(context), parent)
{
    setObjectName(QStringLiteral("customerInfoAddressesTab"));
    follow();
}

// Reports the progress of a deletion that runDelete() started, and reloads the customer once it
// has completed. Creating, copying and editing do not pass through here: their flows ask for the
// refresh themselves after the form has saved.
void CustomerInfoAddressesTabWidget::react()
{
    const auto &now = m_context.cubit->state().customerAddressDeleteState;
    const auto &before = m_context.cubit->previousState().customerAddressDeleteState;
    reactTo(this, now, before, t().customerInfoDialogAddressDeletedBanner());
    // The comparison with the previous state matters: the delete state stays complete while the
    // refresh changes other parts of the state, and without it each such change would start a
    // further refresh.
    if (now != before && now.isComplete())
        startFlow(m_context.cubit, m_context.cubit->onRefresh());
}

// Builds the whole body anew from the loaded customer: an empty widget while there is none, the
// text with the button when there are no addresses, and otherwise one section per address.
void CustomerInfoAddressesTabWidget::render()
{
    const Customer *c = m_context.cubit->state().loaded();
    if (!c) {
        setBody(new QWidget);
        return;
    }
    if (c->addresses.isEmpty()) {
        auto *button = createNewButton([this] { create(); }, true);
        leftRefocuses(button, m_context.refocusTabBar);
        setBody(emptyFace(t().customerInfoDialogAddressNoAddressesText(), button));
        return;
    }
    QList<QWidget *> sections;
    for (int i = 0; i < c->addresses.size(); ++i) {
        const CustomerAddress &a = c->addresses[i];
        // The buttons remember the position of the address, not the address itself. The run
        // methods therefore check the index against the list as it is at the time of the click.
        auto *edit = new GlobalButtonSecondary({ .label = t().edit(), .icon = KitIcon::edit },
            [this, i] { startFlow(this, runEdit(i)); });
        edit->setObjectName(QStringLiteral("addressEdit"));
        // Left returns to the tab bar from edit, the first of the three actions; copy and delete
        // get no such handler.
        leftRefocuses(edit, m_context.refocusTabBar);
        auto *copy = new GlobalButtonSecondary(
            { .label = t().copyToButtonLabel(), .icon = KitIcon::contentCopy },
            [this, i] { startFlow(this, runCopy(i)); });
        copy->setObjectName(QStringLiteral("addressCopy"));
        auto *del = new GlobalButtonSecondary(
            { .label = t().delete_(), .icon = KitIcon::delete_, .destructive = true },
            [this, i] { startFlow(this, runDelete(i)); });
        del->setObjectName(QStringLiteral("addressDelete"));
        // An address of a type this client does not know shows no chip.
        const QString typeLabel = label(a.type);
        QWidget *chip = typeLabel.isEmpty()
            ? nullptr
            : GlobalChipWidget::text(typeLabel, StatePair::information, true);
        // The formatted address is both the visible title and the accessible name, so a screen
        // reader can tell the sections apart.
        const QString title = formatAddress(a.address, a.city, a.postalCode);
        auto *sectionWidget = new GlobalFormSectionWidget({ .title = title,
            .chip = chip,
            .actions = { edit, copy, del },
            .children = { line(t().name(), a.displayName, false),
                line(t().companyName(), a.companyName, false), line(t().email(), a.email, true),
                line(t().mobile(), a.phone, true) } });
        sectionWidget->setObjectName(QStringLiteral("customerAddressSection"));
        sectionWidget->setAccessibleName(title);
        sections << sectionWidget;
    }
    setBody(listWithBar(t().addresses(), sections, createNewButton([this] { create(); }, false)));
}

void CustomerInfoAddressesTabWidget::create()
{
    startFlow(this, runCreate());
}

// Asks for the address type first and then opens the form for it. Cancelling either dialog ends
// the flow without a refresh.
QCoro::Task<> CustomerInfoAddressesTabWidget::runCreate()
{
    const QPointer<CustomerInfoAddressesTabWidget> self(this);
    const auto type = co_await SelectAddressTypeDialog::open(this);
    if (!self || !type)
        co_return;
    // Read after the type dialog has closed, not before it: a pointer taken earlier could refer to
    // a state that has been replaced in the meantime.
    const Customer *c = m_context.cubit->state().loaded();
    if (!c)
        co_return;
    const bool company = c->isCompanyOrB2B();
    auto *cubit = m_context.cubit;
    const auto saved = co_await CustomerAddressFormDialog::openCreate(
        this, m_context.screens, c->customerUid, std::nullopt, company, *type);
    // The refresh is what brings the new address into the list, so it is skipped when the form was
    // closed without saving.
    if (self && saved)
        startFlow(cubit, cubit->onRefresh());
}

// Creates a new address with the form filled in from an existing one. The type is asked for again
// and not taken over from the source.
QCoro::Task<> CustomerInfoAddressesTabWidget::runCopy(int index)
{
    const QPointer<CustomerInfoAddressesTabWidget> self(this);
    const Customer *c = m_context.cubit->state().loaded();
    // The list may have become shorter since the button was built. With index 2 and two addresses
    // left, 2 >= 2 holds and the flow ends without a dialog.
    if (!c || index >= c->addresses.size())
        co_return;
    // The address and the uid are copied before the first co_await, because c points into the
    // cubit's state and may not be valid once the type dialog has closed.
    const CustomerAddress source = c->addresses[index];
    const QString uid = c->customerUid;
    const auto type = co_await SelectAddressTypeDialog::open(this);
    if (!self || !type)
        co_return;
    auto *cubit = m_context.cubit;
    const auto saved = co_await CustomerAddressFormDialog::openCreate(
        this, m_context.screens, uid, AddressFormData::fromCustomerAddress(source), false, *type);
    if (self && saved)
        startFlow(cubit, cubit->onRefresh());
}

QCoro::Task<> CustomerInfoAddressesTabWidget::runEdit(int index)
{
    const QPointer<CustomerInfoAddressesTabWidget> self(this);
    const Customer *c = m_context.cubit->state().loaded();
    // The same check as in runCopy(). No dialog comes between it and the use of the index, so the
    // address is passed on directly.
    if (!c || index >= c->addresses.size())
        co_return;
    auto *cubit = m_context.cubit;
    const auto saved = co_await CustomerAddressFormDialog::openEdit(
        this, m_context.screens, c->addresses[index], c->customerUid);
    if (self && saved)
        startFlow(cubit, cubit->onRefresh());
}

QCoro::Task<> CustomerInfoAddressesTabWidget::runDelete(int index)
{
    const QPointer<CustomerInfoAddressesTabWidget> self(this);
    const Customer *c = m_context.cubit->state().loaded();
    if (!c || index >= c->addresses.size())
        co_return;
    // Copied because it is needed after the confirmation, by which time the list may have changed.
    // The copy makes sure that the address the user was asked about is the one passed on, whatever
    // then stands at that index.
    const CustomerAddress address = c->addresses[index];
    auto *cubit = m_context.cubit;
    const auto yes = co_await GlobalConfirmDialog::open(this, GlobalConfirmDialogType::delete_,
        { .bodyText = t().customerAddressConfirmDeleteDialogText() });
    // The tab may be gone by now, and anything but an explicit true counts as a refusal.
    if (!self || yes != true)
        co_return;
    // Only starts the deletion. Its result arrives as customerAddressDeleteState, which react()
    // turns into the banner and the refresh.
    startFlow(cubit, cubit->onDeleteAddress(address));
}

CustomerInfoContactsTabWidget::CustomerInfoContactsTabWidget(
    CustomerInfoTabContext context, QWidget *parent)
    : CustomerInfoTabBase(std::move(context), parent)
{
    setObjectName(QStringLiteral("customerInfoContactsTab"));
    follow();
}

// Works like the addresses tab's react(), except that the banner names the deleted contact from
// the state's data. The text is built on each run, also before there is any data, which is why
// value_or supplies an empty string.
void CustomerInfoContactsTabWidget::react()
{
    const auto &now = m_context.cubit->state().customerContactDeleteState;
    const auto &before = m_context.cubit->previousState().customerContactDeleteState;
    reactTo(this, now, before, t().contactWasDeleted(now.data.value_or(QString())));
    // Refreshes on the change to complete, not for as long as the state is complete; otherwise the
    // changes made by the refresh would start the next one.
    if (now != before && now.isComplete())
        startFlow(m_context.cubit, m_context.cubit->onRefresh());
}

void CustomerInfoContactsTabWidget::render()
{
    const auto &s = m_context.cubit->state();
    const Customer *c = s.loaded();
    if (!c) {
        setBody(new QWidget);
        return;
    }
    const auto contacts = s.contacts();
    // Made before the branch because both faces use it: focused on the empty one, unfocused in the
    // bar under the list.
    auto *button = createNewButton([this] { create(); }, contacts.isEmpty());
    leftRefocuses(button, m_context.refocusTabBar);
    if (contacts.isEmpty()) {
        setBody(emptyFace(t().customerInfoDialogContactsNoContactsCreated(), button));
        return;
    }
    QList<QWidget *> sections;
    for (const CustomerContact &k : contacts) {
        // The edit and delete handlers keep the uid and find the contact again when clicked, so a
        // list that has been reordered since does not lead them to another contact.
        const QString uid = k.customerContactUid;
        auto *edit = new GlobalButtonSecondary({ .label = t().edit(), .icon = KitIcon::edit },
            [this, uid] { startFlow(this, runEdit(uid)); });
        edit->setObjectName(QStringLiteral("contactEdit"));
        auto *del = new GlobalButtonSecondary(
            { .label = t().delete_(), .icon = KitIcon::delete_, .destructive = true },
            [this, uid] { startFlow(this, runDelete(uid)); });
        del->setObjectName(QStringLiteral("contactDelete"));
        // Collects the labels for one row: two extensions labelled A and B are shown as "A, B",
        // and a contact without any gets the placeholder text.
        QStringList extensions;
        for (const auto &e : k.extensions)
            extensions << label(e.extensionCode);
        QList<QWidget *> children { line(t().email(), k.email, true),
            line(t().mobile(), k.mobile, true),
            line(t().created(), toUserFacedTime(k.createdAt, { .includeDate = true }), false),
            line(t().lastModified(), toUserFacedTime(k.lastModifiedAt, { .includeDate = true }),
                false),
            line(t().extensions(),
                extensions.isEmpty() ? t().customerInfoDialogContactsContactExtensionsEmptyText()
                                     : extensions.join(QStringLiteral(", ")),
                false) };
        // The button is offered when the customer has the two-invoice extension and this contact
        // reports none of its own. In that case Left is wired on this button, otherwise on edit,
        // so one button of each section leads back to the tab bar.
        if (c->hasTwoInvoiceExtension() && !k.hasExtension()) {
            auto *add = new GlobalButtonSecondary(
                { .label = t().customerInfoDialogContactsContactAddExtension(
                      label(CustomerExtensionCodeENUM::twoInvoice)) },
                [this, k, customer = *c] {
                    startFlow(this, onAddTwoInvoiceToContact(this, m_context.screens, k, customer));
                });
            add->setObjectName(QStringLiteral("contactAddExtension"));
            leftRefocuses(add, m_context.refocusTabBar);
            children << add;
        } else {
            leftRefocuses(edit, m_context.refocusTabBar);
        }
        auto *sectionWidget = new GlobalFormSectionWidget(
            { .title = k.displayName, .actions = { edit, del }, .children = children });
        sectionWidget->setObjectName(QStringLiteral("customerContactSection"));
        sectionWidget->setAccessibleName(k.displayName);
        sections << sectionWidget;
    }
    setBody(listWithBar(t().contacts(), sections, button));
}

void CustomerInfoContactsTabWidget::create()
{
    startFlow(this, runCreate());
}

QCoro::Task<> CustomerInfoContactsTabWidget::runCreate()
{
    const QPointer<CustomerInfoContactsTabWidget> self(this);
    const Customer *c = m_context.cubit->state().loaded();
    if (!c)
        co_return;
    auto *cubit = m_context.cubit;
    // Opened without a contact, which makes the form create one; runEdit() passes the contact as a
    // further argument.
    const auto saved = co_await CustomerContactFormDialog::open(this, m_context.screens, *c);
    if (self && saved)
        startFlow(cubit, cubit->onRefresh());
}

// Looks the contact up by uid in the customer as loaded now and opens the form on it. The uid is a
// by-value parameter, so the coroutine has its own copy.
QCoro::Task<> CustomerInfoContactsTabWidget::runEdit(QString contactUid)
{
    const QPointer<CustomerInfoContactsTabWidget> self(this);
    const Customer *c = m_context.cubit->state().loaded();
    if (!c)
        co_return;
    // Stays empty if the contact has disappeared since the section was built, and the flow then
    // ends without opening the form.
    std::optional<CustomerContact> contact;
    for (const auto &k : c->contacts) {
        if (k.customerContactUid == contactUid)
            contact = k;
    }
    if (!contact)
        co_return;
    auto *cubit = m_context.cubit;
    const auto saved
        = co_await CustomerContactFormDialog::open(this, m_context.screens, *c, contact);
    if (self && saved)
        startFlow(cubit, cubit->onRefresh());
}

// Finds the contact, asks with its name in the text, and starts the deletion on a yes. The banner
// and the refresh follow in react().
QCoro::Task<> CustomerInfoContactsTabWidget::runDelete(QString contactUid)
{
    const QPointer<CustomerInfoContactsTabWidget> self(this);
    const Customer *c = m_context.cubit->state().loaded();
    if (!c)
        co_return;
    // Held as a copy, so that the contact named in the question is still at hand after the dialog,
    // even if the customer has been reloaded.
    std::optional<CustomerContact> contact;
    for (const auto &k : c->contacts) {
        if (k.customerContactUid == contactUid)
            contact = k;
    }
    if (!contact)
        co_return;
    auto *cubit = m_context.cubit;
    const auto yes = co_await GlobalConfirmDialog::open(this, GlobalConfirmDialogType::delete_,
        { .bodyText = t().contactDeleteWarning(contact->displayName) });
    // self is tested first, since the tab can be destroyed while the question is open.
    if (!self || yes != true)
        co_return;
    startFlow(cubit, cubit->onDeleteContact(*contact));
}
