/*
 * Shows the customer search list with its toolbar, header and rows, and runs the flows behind
 * their buttons. buildList creates a list for the active source and hands it the cubit; m_own or
 * m_externalCubit then points to that cubit, and the other stays null. Rows and header go through
 * the same column and action helpers, with external hits first converted to Customer. Adding,
 * creating and marking run as coroutines that check, after a dialog, that the view still exists
 * before they use it. m_createdHits links registry hits to the customers created from them.
 */
#include "features/customers/search/customer_search_view.h"

#include "data/support/enums/client_enums.h"
#include "data/support/flows/start_flow.h"
#include "features/customers/customer_edit/customer_edit_dialog.h"
#include "features/customers/search/customer_search_cubits.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/shared/device_context.h"
#include "features/shared/notifications/create_sms_notification_dialog.h"
#include "l10n/localizations.h"
#include "ui/display/rich_text_builder.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/lists/list_header_title.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/lists/painted_list_body.h"
#include "ui/touch/global_touch_switch_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_popover.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QWidget *heading(const QString &text)
{
    return listHeaderTitle(text);
}

// The painted type cell in PaintedCustomerBody mirrors this one, with the same spacing of 8 and
// the label taking the remaining width. A change here needs the same change there.
QWidget *typeCell(const Customer &c)
{
    auto *box = new QWidget;
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    line->addWidget(new GlobalListItemBodyCustomerTypeIcon(c.customerType));
    // On the line of the other cells' text, not at the top of the icon's
    // taller box.
    line->addWidget(
        kitText(label(c.customerType), TextStyleRole::bodyMedium, {}, 2), 1, Qt::AlignVCenter);
    return box;
}

// Joins the same five values as the key the external cubit uses for a hit without a uid, so
// m_createdHits and the list's selection tell such hits apart alike.
QString hitKey(const CustomerExternal &hit)
{
    return hit.origin + u'|' + hit.externalId + u'|' + hit.vatNumber + u'|' + hit.mobile + u'|'
        + hit.displayName();
}

QWidget *smsNotActive()
{
    auto *text = new QLabel(t().smsExtensionNotConfigured());
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAccessibleName(t().smsExtensionNotConfigured());
    return text;
}

// The SMS dialog's answer is not needed here.
QCoro::Task<> sendSms(QPointer<QWidget> context, NotificationRepository *notifications,
    CreateSmsNotificationDialogArgs args)
{
    if (!context)
        co_return;
    auto open = CreateSmsNotificationDialog::open(context, *notifications, std::move(args));
    co_await std::move(open);
}

} // namespace

GlobalDialog *dialogAround(QWidget *widget)
{
    // Starts at the widget itself, so a dialog passed in returns itself. Callers must accept null,
    // which is the result when the view stands on a plain page.
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *dialog = qobject_cast<GlobalDialog *>(w))
            return dialog;
    }
    return nullptr;
}

// The order, widths and text styles here are mirrored by PaintedCustomerBody::paint. The flex
// weights are 3, 2, 2 and 3, ten in sum, so name and e-mail get the larger shares.
QList<CustomerSearchColumn> CustomerSearchView::defaultColumns()
{
    return {
        { columnFlex(3).centeredLeft(), t().name(),
            [](const Customer &c) {
                return static_cast<QWidget *>(
                    kitText(c.displayName, TextStyleRole::bodyMedium, { .weight = 500 }, 2));
            } },
        { columnFlex(2).centeredLeft(), t().type(), [](const Customer &c) { return typeCell(c); } },
        { columnFlex(2).centeredLeft(), t().mobile(),
            [](const Customer &c) {
                return static_cast<QWidget *>(kitText(c.mobile, TextStyleRole::bodyMedium, {}, 2));
            } },
        { columnFlex(3).centeredLeft(), t().email(),
            [](const Customer &c) {
                return static_cast<QWidget *>(kitText(c.email, TextStyleRole::bodyMedium, {}, 2));
            } },
    };
}

// m_existing is filled from m_args because args has been moved from by then; m_args must therefore
// stay declared before m_existing. Rows look themselves up in it to see whether they are locked.
CustomerSearchView::CustomerSearchView(
    CustomerScreens screens, CustomerSearchViewArgs args, QWidget *parent)
    : QWidget(parent)
    , m_screens(std::move(screens))
    , m_args(std::move(args))
    , m_existing(m_args.existingCustomerUids.cbegin(), m_args.existingCustomerUids.cend())
{
    setObjectName(QStringLiteral("customerSearchView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(m_args.padding);
    m_slot = column;
    buildList(m_args.initialSearchText.value_or(QString()));
}

bool CustomerSearchView::offersExternalSearch() const
{
    // Both the caller and the tenant's extension must allow it. The extension is asked anew at
    // each call, not remembered.
    return m_args.allowExternalSearch
        && shared_device::info().tenantHasExternalCustomerSearchExtension();
}

QString CustomerSearchView::searchText() const
{
    return m_list && m_list->searchField() ? m_list->searchField()->text() : QString();
}

void CustomerSearchView::onExternalSearchChanged(bool external)
{
    if (external == m_external || (external && !offersExternalSearch()))
        return;
    // Read before the list goes, because the text lives in its search field and must carry over to
    // the new list.
    const QString text = searchText();
    m_external = external;
    // The old list may hold the switch that asked for this: it goes once
    // that signal has returned.
    if (m_list) {
        m_slot->removeWidget(m_list);
        m_list->hide();
        m_list->deleteLater();
        m_list = nullptr;
    }
    // The cubits were handed over to the list, so these pointers must not outlive it. A marking
    // flow still waiting for its dialog also sees from the null that the external list has gone.
    m_own = nullptr;
    m_externalCubit = nullptr;
    m_createdHits.clear();
    buildList(text);
    if (m_list && m_list->searchField())
        m_list->searchField()->setFocus();
}

void CustomerSearchView::refreshActiveList()
{
    if (m_own)
        m_own->onRefreshResults(false);
    else if (m_externalCubit)
        m_externalCubit->onRefreshResults(false);
}

QList<QString> CustomerSearchView::selectedCustomerUids() const
{
    QList<QString> uids;
    if (m_own) {
        for (const Customer &c : m_own->state().selectedItems)
            uids << c.customerUid;
    } else if (m_externalCubit) {
        for (const CustomerExternal &hit : m_externalCubit->state().selectedItems) {
            // A hit without a uid takes the one of the customer created from it. If neither
            // exists, value() gives an empty string and the hit is left out: a hit with uid "A",
            // one with none and one created as "B" give A, B.
            const QString uid
                = hit.customerUid.isEmpty() ? m_createdHits.value(hitKey(hit)) : hit.customerUid;
            if (!uid.isEmpty())
                uids << uid;
        }
    }
    return uids;
}

ListBodyColumns *CustomerSearchView::columns(const Customer *customer) const
{
    QList<CustomerSearchColumn> all = defaultColumns();
    // The caller's columns follow the default four. The const_cast is there because the builder
    // takes a plain QWidget pointer, while this method is const.
    if (m_args.additionalColumnsBuilder)
        all += m_args.additionalColumnsBuilder(const_cast<CustomerSearchView *>(this));
    return customerColumns(customer, all);
}

namespace {
// Draws a row without creating cell widgets, and can still build the widgets from the same
// customer through build(). It keeps its own copy, as the Customer passed in may be gone by the
// time it paints.
class PaintedCustomerBody final : public PaintedListBody {
public:
    explicit PaintedCustomerBody(const Customer &customer)
        : m_customer(customer)
    {
    }

    QWidget *build() const override { return CustomerSearchView::customerColumns(&m_customer); }

    // The default columns' cells, box for box: the name, the type's icon
    // and label, the mobile and the e-mail.
    bool paint(QPainter &painter, const QRect &room) const override
    {
        const Customer &c = m_customer;
        const QList<CustomerSearchColumn> configs = CustomerSearchView::defaultColumns();
        const auto medium = TextStyleRole::bodyMedium;
        const bool person = c.customerType == CustomerTypeENUM::person;
        const QList<PaintedBox> cells {
            PaintedBox::text(RichTextDrawing::text(c.displayName, medium, { .weight = 500 }, 2)),
            // The icon stands in a box of its own that may grow, as its
            // widget does; the label takes what is left.
            PaintedBox::row(
                { PaintedBox::row({ PaintedBox::icon(person ? KitIcon::person : KitIcon::business,
                                      28, themeColors().muted) },
                      0),
                    PaintedBox::centredText(
                        RichTextDrawing::text(label(c.customerType), medium, {}, 2)) },
                8, { 0, 1 }),
            PaintedBox::text(RichTextDrawing::text(c.mobile, medium, {}, 2)),
            PaintedBox::text(RichTextDrawing::text(c.email, medium, {}, 2)),
        };
        // The counts differ when a column was added to defaultColumns but not here; false then
        // says that nothing was painted. Only the number is compared, so the order of both lists
        // must be kept equal by hand.
        if (configs.size() != cells.size())
            return false;
        PaintedColumns columns;
        for (qsizetype i = 0; i < cells.size(); ++i)
            columns.add(cells[i], configs[i].column);
        return columns.paint(painter, room);
    }

private:
    Customer m_customer;
};
} // namespace

std::shared_ptr<const PaintedListBody> CustomerSearchView::paintedCustomerBody(
    const Customer &customer)
{
    return std::make_shared<const PaintedCustomerBody>(customer);
}

ListBodyColumns *CustomerSearchView::customerColumns(
    const Customer *customer, const QList<CustomerSearchColumn> &columns)
{
    auto *out = new ListBodyColumns;
    // Without a customer the titles are built instead of the cells. Both kinds of row take their
    // widths from the same c.column, which keeps headings in line with their cells.
    for (const CustomerSearchColumn &c : columns)
        out->add(customer ? c.cell(*customer) : heading(c.title), c.column);
    return out;
}

void CustomerSearchView::buildList(const QString &text)
{
    InfinitePaginationListViewArgs list;
    list.hintText = t().customerSearchHintText();
    list.autofocusSearch = m_args.autofocus;
    list.itemShortcutHints = m_args.itemShortcutHints;
    list.onArrowLeft = m_args.onSearchArrowLeft;
    // Unless the caller decides through fetchOnOpen, a first page is fetched just when there is a
    // text: "" opens an empty list, "Nova" searches at once.
    list.fetchFirstPageOnInit = m_args.fetchOnOpen.value_or(!text.isEmpty());
    if (m_args.showActions)
        list.actions = [this] { return toolbar(); };
    // A reference into m_args for the active source; the lambda below captures a copy of the
    // function. Selection actions and their shortcuts are set only when rows can be selected and
    // this source has actions.
    const auto &selection = m_external ? m_args.externalSelectionActions : m_args.selectionActions;
    if (m_args.selectable && selection) {
        list.selectionActions = [this, selection] { return selection(this); };
        list.disableSelectAll = m_args.disableSelectAll;
        if (m_args.selectionShortcuts)
            list.extraShortcuts = m_args.selectionShortcuts(this);
    }
    if (!m_external) {
        // Clearing the own register's field goes back to the empty start.
        list.resetOnSearchCleared = true;
        auto owned = std::make_unique<CustomerInfinitePaginationCubit>(
            *m_screens.customers, text, m_args.customerParentUid, m_args.customerTypes);
        // Taken before the cubit is moved into the list, after which owned is null. The callbacks
        // capture the local pointer and so stay with this list's cubit even when m_own is cleared
        // or replaced.
        m_own = owned.get();
        auto *cubit = m_own;
        m_list = makeInfinitePaginationListView(
            std::move(owned), std::move(list),
            [this, cubit](const InfinitePaginationItemBuilderData<Customer> &r) {
                const Customer c = r.item;
                auto refresh = r.onRefreshResults;
                return row(
                    c, r.index, r.isSelected, false,
                    [refresh] {
                        if (refresh)
                            refresh(false);
                    },
                    [cubit, c] { cubit->onItemSelectionToggled(c); });
            },
            [this, cubit](bool, std::function<void()>) {
                // The header takes its actions from the first result, so that it matches the rows
                // below; an empty result gives a header without actions.
                const auto &items = cubit->state().result.items;
                return header(items.isEmpty() ? std::nullopt : std::optional(items.first()));
            },
            this);
    } else {
        auto owned
            = std::make_unique<CustomerExternalInfinitePaginationCubit>(*m_screens.customers, text);
        m_externalCubit = owned.get();
        auto *cubit = m_externalCubit;
        m_list = makeInfinitePaginationListView(
            std::move(owned), std::move(list),
            [this](const InfinitePaginationItemBuilderData<CustomerExternal> &r) {
                // The row shows the hit as a Customer, but marking keeps the hit itself, because
                // hitKey and the cubit's selection need its registry values.
                const CustomerExternal hit = r.item;
                auto refresh = r.onRefreshResults;
                return row(
                    Customer::fromCustomerExternal(hit), r.index, r.isSelected, true,
                    [refresh] {
                        if (refresh)
                            refresh(false);
                    },
                    [this, hit] { toggleExternal(hit); });
            },
            [this, cubit](bool, std::function<void()>) {
                const auto &items = cubit->state().result.items;
                return header(items.isEmpty()
                        ? std::nullopt
                        : std::optional(Customer::fromCustomerExternal(items.first())));
            },
            this);
    }
    if (!text.isEmpty() && m_list->searchField())
        m_list->searchField()->setText(text);
    m_slot->addWidget(m_list);
}

QList<QWidget *> CustomerSearchView::toolbar()
{
    QList<QWidget *> out;
    if (offersExternalSearch()) {
        auto *label = new QLabel(t().customerSearchDialogExternalSearchSwitch());
        label->setTextFormat(Qt::PlainText);
        auto *toggle = new GlobalTouchSwitchWidget(
            [this](bool value) {
                // Rebuilt after the switch's own signal has returned.
                QTimer::singleShot(0, this, [this, value] { onExternalSearchChanged(value); });
            },
            m_external, true, label);
        toggle->setObjectName(QStringLiteral("externalSearchSwitch"));
        toggle->toggle()->setAccessibleName(t().customerSearchDialogExternalSearchSwitch());
        out << toggle;
    }
    GlobalButtonOutline *sms = nullptr;
    sms = new GlobalButtonOutline(
        ButtonArgs { .label = t().sendSms(), .icon = KitIcon::smartphone },
        [this, anchor = QPointer<QWidget>(this)] { onSendSmsToManyPressed(anchor); });
    sms->setObjectName(QStringLiteral("sendSmsButton"));
    out << sms;
    // Where the rows add with activator+Enter (the pickers), that key stays
    // theirs; on the customers page it creates, as the hint shows.
    const bool createOnSubmit = !m_args.onAddActionPressed;
    auto *create = new GlobalButtonPrimary(
        ButtonArgs { .label = t().createNew(),
            .icon = KitIcon::add,
            .shortcutLabel
            = createOnSubmit ? ShortcutsHelper::defined().submit.label() : QString() },
        [this] { onCreateNewPressed(); });
    create->setObjectName(QStringLiteral("createNewCustomerButton"));
    // The toolbar is made again for the new list after a change of source, but the key handler
    // sits on the view, which stays. Without the flag, handlers would pile up on it.
    if (createOnSubmit && !m_createKeyBound) {
        m_createKeyBound = true;
        const auto &keys = ShortcutsHelper::defined();
        const auto createNew = [this] { onCreateNewPressed(); };
        addKeyHandler(this,
            shortcutsHandler(ShortcutsHelper::createBindings(
                { keys.submit.bind(createNew), keys.submitNumpad.bind(createNew) })));
    }
    out << create;
    return out;
}

QList<GlobalListItemAction> CustomerSearchView::rowActions(
    const Customer &customer, std::function<void()> refresh)
{
    if (m_args.itemActionsBuilder) {
        // The caller's list replaces the default actions, even when it is empty; nullopt falls
        // through to them.
        if (auto own = m_args.itemActionsBuilder(this, customer, refresh))
            return *own;
    }
    QList<GlobalListItemAction> actions;
    if (m_args.onAddActionPressed)
        actions << GlobalListItemAction::add([this, customer] { onAddPressed(customer); });
    if (!customer.isExternal() && m_screens.openCustomerCard) {
        auto open = m_screens.openCustomerCard;
        actions << GlobalListItemAction::show(
            [this, open, customer, refresh] { open(this, customer, refresh); });
    }
    GlobalListItemAction sms;
    sms.label = t().sendSms();
    sms.icon = KitIcon::smartphone;
    sms.disabled = customer.mobile.isEmpty();
    sms.onPressed = [this, customer] { onSendSmsPressed(customer); };
    actions << sms;
    return actions;
}

GlobalListItem *CustomerSearchView::row(const Customer &customer, int index, bool marked,
    bool external, std::function<void()> refresh, std::function<void()> toggle)
{
    Q_UNUSED(external);
    GlobalListItem::Args args;
    // Further columns of the caller's are drawn from their widgets.
    if (m_args.additionalColumnsBuilder)
        args.body = columns(&customer);
    else
        args.paintedBody = paintedCustomerBody(customer);
    // A hit without a uid never locks, even if the caller's list held an empty string. With
    // existing uids A and B, the row of A is locked and that of C is free.
    const bool locked
        = m_existing.contains(customer.customerUid) && !customer.customerUid.isEmpty();
    if (m_args.selectable) {
        args.selectable = true;
        args.selectionLocked = locked;
        args.selection = marked ? Qt::Checked : Qt::Unchecked;
        args.onSelect = [toggle, locked] {
            if (!locked)
                toggle();
        };
    }
    // The row's own press does nothing: its actions carry the work.
    args.onTap = [] {};
    if (!customer.mobile.isEmpty()) {
        args.copyText = customer.mobile;
        args.copyLabel = t().telephoneNumber();
    }
    args.actions = rowActions(customer, std::move(refresh));
    args.forwardFocus = index == 0;
    auto *item = new GlobalListItem(std::move(args));
    item->setAccessibleName(customer.displayName);
    return item;
}

QWidget *CustomerSearchView::header(const std::optional<Customer> &first)
{
    QList<GlobalListItemAction> actions;
    if (first)
        actions = rowActions(*first, [] {});
    return new GlobalListHeaderWidget({ .checkbox = m_args.selectable,
        .columns = columns(nullptr),
        .actions = actions,
        .checkboxHidden = true });
}

void CustomerSearchView::onAddPressed(Customer customer)
{
    startFlow(this, addFlow(std::move(customer)));
}

QCoro::Task<> CustomerSearchView::addFlow(Customer customer)
{
    // The view may be destroyed while the edit dialog is open; after that wait, members may be
    // used only once self is checked.
    QPointer<CustomerSearchView> self(this);
    Customer chosen = customer;
    if (customer.isExternal()) {
        // A registry hit must become a customer of the own register first, and the created
        // customer, not the hit, is what the callback receives. Leaving the dialog without
        // creating one ends the flow and keeps the search open.
        auto edit = CustomerEditDialog::open(this, m_screens, { .customer = customer });
        const std::optional<Customer> created = co_await std::move(edit);
        if (!self || !created)
            co_return;
        chosen = *created;
    }
    // The callback runs before the dialog closes, so a waiting picker finds its customer stored.
    // It may itself destroy the view, hence the second look at self.
    if (m_args.onAddActionPressed)
        m_args.onAddActionPressed(chosen);
    if (!self)
        co_return;
    if (auto *dialog = dialogAround(this))
        dialog->closeWithoutResult();
}

void CustomerSearchView::onSendSmsPressed(Customer customer)
{
    if (customer.mobile.isEmpty())
        return;
    // The popover opens at the focused widget when that lies inside the view, and otherwise at the
    // view itself.
    QWidget *anchor = QApplication::focusWidget();
    if (!anchor || !isAncestorOf(anchor))
        anchor = this;
    if (!shared_device::info().tenantHasSMSExtension()) {
        GlobalPopover::open(anchor, smsNotActive(), PopoverDirection::top);
        return;
    }
    startFlow(this,
        sendSms(this, m_screens.notifications,
            { .customerUid = customer.customerUid,
                .recipientMobileNumber = customer.mobile,
                .recipientName = customer.displayName }));
}

void CustomerSearchView::onSendSmsToManyPressed(QWidget *anchor)
{
    if (!shared_device::info().tenantHasSMSExtension()) {
        // Looked up by name because the toolbar, and with it the button, is rebuilt with the list;
        // the fallbacks are the anchor and then the view.
        QWidget *at = findChild<QWidget *>(QStringLiteral("sendSmsButton"));
        GlobalPopover::open(
            at ? at : (anchor ? anchor : this), smsNotActive(), PopoverDirection::bottom);
        return;
    }
    startFlow(this, sendSms(this, m_screens.notifications, { .allowMultipleRecipients = true }));
}

void CustomerSearchView::onCreateNewPressed()
{
    std::optional<QString> submitText;
    if (m_screens.sale) {
        // An open order changes the button text to create plus add: with the words Create, And and
        // Add it reads "Create and add". Without a sale, or with an order in another state, the
        // text stays unset.
        const Order *order = m_screens.sale->state().openOrder();
        if (order && order->orderState == OrderOrderStateENUM::open)
            submitText = t().create() + u' ' + t().and_().toLower() + u' ' + t().add().toLower();
    }
    startFlow(this, createNewFlow(searchText(), submitText));
}

QCoro::Task<> CustomerSearchView::createNewFlow(QString prefill, std::optional<QString> submitText)
{
    QPointer<CustomerSearchView> self(this);
    auto edit = CustomerEditDialog::open(
        this, m_screens, { .prefill = prefill, .submitButtonText = submitText });
    const std::optional<Customer> created = co_await std::move(edit);
    if (!self)
        co_return;
    if (created) {
        // What follows a creation is left to the caller: the single picker closes with the new
        // customer, the select-to-add dialog refreshes its own-register list.
        if (m_args.onCustomerCreated)
            m_args.onCustomerCreated(this, *created);
        co_return;
    }
    refreshActiveList();
}

// The first press on a hit without a uid opens the edit dialog through markExternalFlow. Once its
// key is in m_createdHits, later presses just toggle the mark, so unmarking and marking again does
// not create the customer twice.
void CustomerSearchView::toggleExternal(const CustomerExternal &hit)
{
    if (!m_externalCubit)
        return;
    // A hit of the registry is marked only as a customer of the own
    // register: it is created first, so the choice never carries an empty uid.
    if (hit.customerUid.isEmpty() && !m_createdHits.contains(hitKey(hit))
        && !m_externalCubit->state().isItemSelected(hit)) {
        startFlow(this, markExternalFlow(hit));
        return;
    }
    m_externalCubit->onItemSelectionToggled(hit);
}

QCoro::Task<> CustomerSearchView::markExternalFlow(CustomerExternal hit)
{
    QPointer<CustomerSearchView> self(this);
    auto edit = CustomerEditDialog::open(
        this, m_screens, { .customer = Customer::fromCustomerExternal(hit) });
    const std::optional<Customer> created = co_await std::move(edit);
    if (!self || !created || !m_externalCubit)
        co_return;
    // The uid is recorded before the mark is set, because the selection button counts through
    // selectedCustomerUids, which would leave out a marked hit whose uid is not yet known.
    m_createdHits.insert(hitKey(hit), created->customerUid);
    // Toggling a hit that was marked in the meantime would unmark it, so the mark is set just when
    // it is missing.
    if (!m_externalCubit->state().isItemSelected(hit))
        m_externalCubit->onItemSelectionToggled(hit);
}
