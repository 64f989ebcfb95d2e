/*
 * Runs the card of one customer. open() owns the cubit and loops: it waits under the loading
 * overlay until the load settles, shows the card, and on a failure shows a warning whose retry
 * loads again. The card follows the cubit: render() updates the title and dates in place, or has
 * buildTabs() remake the tab bar when tabs or counts changed. Only the selected tab has a view,
 * made by showTab(), so a key pulse sent through m_shortcuts is meant for the tab on screen. The
 * cubit must hold a loaded customer before a card is constructed.
 */
#include "features/customers/customer_info_dialog/customer_info_dialog.h"

#include "data/repository/accounting_repository.h"
#include "data/support/dates/date_utils.h"
#include "data/support/flows/start_flow.h"
#include "features/customers/customer_info_dialog/tabs/customer_info_tabs.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/tabs/global_tabs.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QCoroSignal>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString tabLabel(CustomerInfoTabENUM tab)
{
    using T = CustomerInfoTabENUM;
    switch (tab) {
    case T::general:
        return t().general();
    case T::orders:
        return t().orders();
    case T::messages:
        return t().messages();
    case T::addresses:
        return t().addresses();
    case T::contacts:
        return t().contacts();
    case T::departments:
        return t().departmentChildrenCustomers();
    case T::customerGroups:
        return t().customerGroups();
    case T::loyalty:
        return t().loyaltyTab();
    }
    // The switch has no default, so a compiler can warn when a new tab lacks a label. This line
    // covers a value outside the enum.
    return {};
}

// Only lists that come with the customer itself are counted. Two addresses give 2 and an empty
// list gives 0, while the orders tab gives none, which buildTabs() and render() treat as different
// from 0.
std::optional<int> tabCount(CustomerInfoTabENUM tab, const Customer &c)
{
    using T = CustomerInfoTabENUM;
    switch (tab) {
    case T::addresses:
        return int(c.addresses.size());
    case T::contacts:
        return int(c.contacts.size());
    case T::customerGroups:
        return int(c.customerGroupUids.size());
    default:
        return std::nullopt;
    }
}

GlobalDialogArgs cardFrame(const CustomerInfoState &state)
{
    GlobalDialogArgs args;
    args.title = customerInfoTitle(state);
    args.width = 1150;
    args.height = 680;
    args.contentPadding = {};
    return args;
}

// With no sale there is no open order to be on, so the answer is true. Otherwise it is false only
// when the sale's selected customer has this uid.
bool isNotOnOpenOrder(const CustomerScreens &screens, const QString &customerUid)
{
    if (!screens.sale)
        return true;
    const auto &selected = screens.sale->state().selectedCustomer;
    return !(selected && selected->customerUid == customerUid);
}

} // namespace

GlobalDialog *CustomerInfoDialog::buildErrorDialog(QWidget *context, const QString &message)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    auto *text = new QLabel(message.isEmpty() ? t().somethingWentWrong() : message);
    text->setObjectName(QStringLiteral("customerCardError"));
    // Plain text shows any markup in an error message literally instead of rendering it.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    setTextStyle(text, TextStyleRole::bodyMedium);
    column->addWidget(text);
    auto *retry = new GlobalButtonPrimary({ .label = t().retry(), .autofocus = true }, {});
    retry->setObjectName(QStringLiteral("customerCardRetry"));
    column->addWidget(retry, 0, Qt::AlignRight);
    auto *dialog = new GlobalDialog({ .title = t().somethingWentWrong(),
                                        .type = GlobalDialogType::warning,
                                        .contentPadding = { 20, 20, 20, 20 },
                                        .content = content },
        context);
    dialog->setObjectName(QStringLiteral("customerCardErrorDialog"));
    // The button is part of the content and so exists before the dialog does; its handler can be
    // set only here. The guard turns a press after the dialog is gone into nothing.
    QPointer<GlobalDialog> guard(dialog);
    retry->setOnPressed([guard] {
        if (guard)
            guard->closeWith(true);
    });
    return dialog;
}

namespace {

// What the loaded card ended with: its result, or none when a reload failed
// and the error view takes over.
struct CardEnd {
    std::optional<CustomerInfoDialogResult> result;
};

} // namespace

QList<CustomerInfoTabENUM> customerInfoTabs(const Customer &customer, bool tenantHasLoyalty)
{
    using T = CustomerInfoTabENUM;
    QList<T> tabs { T::general, T::orders, T::messages, T::addresses, T::contacts };
    if (customer.customerType == CustomerTypeENUM::company)
        tabs << T::departments;
    // The index of this tab depends on the one before it: 6 for a company, 5 for others. An index
    // kept across a change of type must be looked up again, as buildTabs() does.
    tabs << T::customerGroups;
    if (tenantHasLoyalty && !customer.loyaltyId.isEmpty())
        tabs << T::loyalty;
    return tabs;
}

QString customerInfoTitle(const CustomerInfoState &state)
{
    const Customer *c = state.loaded();
    if (!c)
        return {};
    const auto &parent = state.parentCustomerName;
    // While the parent's name loads, or when it failed or came back empty, the plain name stands.
    // render() adds the suffix once a later state brings the name.
    if (!c->customerParentUid.isEmpty() && parent.isComplete() && parent.data
        && !parent.data->isEmpty())
        return c->displayName + QStringLiteral(" (")
            + t().customerInfoDialogChildCustomerTitleSuffix(*parent.data) + u')';
    return c->displayName;
}

CustomerInfoDialog::CustomerInfoDialog(
    CustomerInfoCubit *cubit, CustomerScreens screens, bool allowEdit, QWidget *parent)
    : GlobalDialog(cardFrame(cubit->state()), parent)
    , m_cubit(cubit)
    , m_shortcuts(new CustomerShortcutsCubit(this))
    , m_screens(std::move(screens))
    , m_allowEdit(allowEdit)
{
    setObjectName(QStringLiteral("customerInfoDialog"));
    setAccessibleName(customerInfoTitle(cubit->state()));
    // buildTabs() adds the tab view to this widget's layout, so the body must exist before it is
    // called.
    m_body = new QWidget;
    m_body->setObjectName(QStringLiteral("customerCardBody"));
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    QList<ShortcutBinding> bindings;
    auto *shortcuts = m_shortcuts;
    // Without editing the key is not bound at all. The delete key is bound either way, and the
    // details tab checks the permission when the pulse arrives.
    if (m_allowEdit)
        bindings << ShortcutsHelper::defined().edit.bind(
            [shortcuts] { shortcuts->onEditCustomerShortcutActivated(); });
    bindings << ShortcutsHelper::defined().delete_.bind(
        [shortcuts] { shortcuts->onDeleteCustomerShortcutActivated(); });
    bindings << ShortcutsHelper::defined().createNew.bind(
        [shortcuts] { shortcuts->onCreateNewShortcutActivated(); });
    addKeyHandler(m_body, shortcutsHandler(ShortcutsHelper::createBindings(bindings)));
    setContent(m_body);
    buildTabs();
    connect(m_cubit, &CubitBase::stateChanged, this, &CustomerInfoDialog::render);
}

CustomerInfoDialogResult CustomerInfoDialog::result() const
{
    const auto &s = m_cubit->state();
    return { s.hasUpdatedCustomer, s.customer.data };
}

void CustomerInfoDialog::closeAfterDeletion()
{
    // A result of true without a customer: the caller has something to refresh but no customer
    // left to use.
    closeWith(CardEnd { CustomerInfoDialogResult { true, std::nullopt } });
}

void CustomerInfoDialog::render()
{
    const auto &s = m_cubit->state();
    // A reload can fail while the card is open. The empty CardEnd sends open() on to the error
    // dialog, where a plain close would end the whole flow.
    if (s.customer.isError()) {
        // The error view replaces the card.
        closeWith(CardEnd {});
        return;
    }
    const Customer *c = s.loaded();
    // Without a loaded customer the card keeps what it shows until a later state brings one.
    if (!c)
        return;
    const QString title = customerInfoTitle(s);
    if (auto *header = qobject_cast<GlobalModalHeaderWidget *>(headerWidget())) {
        if (header->titleLabel() && header->titleLabel()->text() != title)
            header->titleLabel()->setText(title);
    }
    setAccessibleName(title);
    const auto tabs = customerInfoTabs(*c, tenantHasLoyalty());
    QList<std::optional<int>> counts;
    for (auto tab : tabs)
        counts << tabCount(tab, *c);
    // A rebuild replaces the shown view, so it happens only when the bar itself would differ.
    // Going from 2 to 3 addresses rebuilds; a changed email only rewrites the two date lines here,
    // and the tab follows the cubit on its own.
    if (tabs != m_shownTabs || counts != m_shownCounts)
        buildTabs();
    else {
        m_created->setText(t().created() + QStringLiteral(": ")
            + toUserFacedTime(c->createdAt, { .includeDate = true }));
        m_changed->setText(t().lastModified() + QStringLiteral(": ")
            + toUserFacedTime(c->lastModifiedAt, { .includeDate = true }));
    }
}

bool CustomerInfoDialog::tenantHasLoyalty() const
{
    // The callback decides when it is set; the device info is only the fallback.
    return m_screens.tenantHasLoyalty ? m_screens.tenantHasLoyalty()
                                      : shared_device::info().tenantHasLoyaltyPointsExtension();
}

// The loaded customer is dereferenced unchecked, so callers must make sure there is one: render()
// returns early without it, and open() constructs a card only after a completed load.
void CustomerInfoDialog::buildTabs()
{
    const auto &s = m_cubit->state();
    const Customer &c = *s.loaded();
    // Read before m_shownTabs is replaced below. The tab is remembered by kind, because its index
    // can move.
    const CustomerInfoTabENUM current
        = m_shownTabs.isEmpty() ? CustomerInfoTabENUM::general : m_shownTabs.value(m_index);
    const bool barFocused = !m_tabs || m_tabs->tabBarHasFocus();
    if (m_tabs) {
        m_tabs->hide();
        // Deletion waits for the event loop, so a widget whose own handler led to this rebuild is
        // not destroyed while that handler still runs. Hiding takes it off the screen at once.
        m_tabs->deleteLater();
    }
    m_shownTabs = customerInfoTabs(c, tenantHasLoyalty());
    m_shownCounts.clear();
    m_slots.clear();
    QList<GlobalTab> tabs;
    QList<QWidget *> views;
    for (auto tab : m_shownTabs) {
        const auto count = tabCount(tab, c);
        m_shownCounts << count;
        tabs << GlobalTab { tabLabel(tab), count };
        // Only the selected tab's view exists; the others are empty slots.
        auto *slot = new QWidget;
        auto *slotLayout = new QVBoxLayout(slot);
        slotLayout->setContentsMargins(0, 0, 0, 0);
        m_slots << slot;
        views << slot;
    }
    // A company's customer groups tab at index 6 is found again at 5 after a change to person. A
    // tab that is gone, such as departments, gives -1, which becomes 0, the general tab.
    m_index = std::max<int>(0, int(m_shownTabs.indexOf(current)));
    auto *footer = new QWidget;
    auto *lines = new QVBoxLayout(footer);
    lines->setContentsMargins(16, 16, 16, 16);
    const auto line = [](const QString &text) {
        auto *label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        setTextStyle(label, TextStyleRole::bodySmall);
        return label;
    };
    // render() writes to these two labels when no rebuild is needed, so both pointers must be
    // renewed with every new footer.
    m_created = line(t().created() + QStringLiteral(": ")
        + toUserFacedTime(c.createdAt, { .includeDate = true }));
    m_created->setObjectName(QStringLiteral("customerCardCreated"));
    m_changed = line(t().lastModified() + QStringLiteral(": ")
        + toUserFacedTime(c.lastModifiedAt, { .includeDate = true }));
    m_changed->setObjectName(QStringLiteral("customerCardChanged"));
    lines->addWidget(m_created);
    lines->addWidget(m_changed);
    m_tabs = new GlobalTabViewVerticalWidget({ .tabs = tabs,
        .views = views,
        .initialIndex = m_index,
        // As tall as the card's content area, which gives up what a low
        // window cannot hold: a height of its own would run out of it.
        .extent = 0,
        .onTabChanged = [this](int index) { showTab(index); },
        .footer = footer });
    m_body->layout()->addWidget(m_tabs);
    // All slots are still empty at this point; this fills the one of the starting tab.
    showTab(m_index);
    if (barFocused)
        m_tabs->focusTabBar();
}

void CustomerInfoDialog::showTab(int index)
{
    if (m_view) {
        m_view->hide();
        m_view->deleteLater();
    }
    m_index = index;
    // value() gives null for an index outside the list, so such a call ends here without a new
    // view.
    QWidget *slot = m_slots.value(index);
    if (!slot)
        return;
    m_view = buildTabView(m_shownTabs.value(index));
    slot->layout()->addWidget(m_view);
    if (m_tabs)
        m_tabs->focusTabBar();
}

QWidget *CustomerInfoDialog::buildTabView(CustomerInfoTabENUM tab)
{
    using T = CustomerInfoTabENUM;
    // The context carries the card itself, so that the details tab can close it after a deletion,
    // and a way to hand the focus back to the tab bar.
    CustomerInfoTabContext context { m_cubit, m_shortcuts, m_screens, this,
        [this] { refocusTabBar(); } };
    switch (tab) {
    case T::general:
        return new CustomerInfoDetailsTabWidget(context, m_allowEdit);
    case T::addresses:
        return new CustomerInfoAddressesTabWidget(context);
    case T::contacts:
        return new CustomerInfoContactsTabWidget(context);
    case T::customerGroups:
        return new CustomerInfoCustomerGroupsTabWidget(context);
    case T::orders:
        return new CustomerInfoOrdersTabWidget(context);
    case T::messages:
        return new CustomerInfoMessagesTabWidget(context);
    case T::departments:
        return new CustomerInfoChildrenTabWidget(context);
    case T::loyalty:
        return new CustomerInfoLoyaltyTabWidget(context);
    }
    return customerInfoPendingTab();
}

CustomerInfoTabENUM CustomerInfoDialog::currentTab() const
{
    return m_shownTabs.value(m_index);
}

QWidget *CustomerInfoDialog::currentTabView() const
{
    return m_view;
}

bool CustomerInfoDialog::activeTabHasFocus() const
{
    QWidget *focus = QApplication::focusWidget();
    QWidget *content = m_tabs ? m_tabs->content() : nullptr;
    // Focus on the content widget itself counts, as well as on anything inside it. With no focused
    // widget or no tab view the answer is false.
    return focus && content && (focus == content || content->isAncestorOf(focus));
}

void CustomerInfoDialog::refocusTabBar()
{
    if (m_tabs)
        m_tabs->focusTabBar();
}

QCoro::Task<std::optional<CustomerInfoDialogResult>> CustomerInfoDialog::open(
    QWidget *context, CustomerScreens screens, QString customerUid, bool allowEdit)
{
    // The owner can be destroyed during any wait below, so it is checked again before it is used.
    const QPointer<QWidget> owner(context);
    // The cubit lives in the coroutine's frame: it serves every round of the loop, and a retry
    // goes on with the same one. The three repositories are dereferenced here and must be set.
    // Whether the customer is on the open order is settled once, now.
    auto cubit = std::make_unique<CustomerInfoCubit>(
        CustomerInfoRepositories {
            *screens.accounting, *screens.customerGroups, *screens.customers },
        customerUid,
        CustomerInfoOptions { .isCustomerNotOnOpenOrder = isNotOnOpenOrder(screens, customerUid) });
    for (;;) {
        if (!owner)
            co_return std::nullopt;
        auto &overlay = GlobalLoadingOverlayWidget::of(owner);
        overlay.show();
        // A change of state need not mean that the load is finished, so the condition is tested
        // again after each signal.
        while (cubit->state().customer.isInProgress() || cubit->state().customer.isIdle())
            co_await qCoro(cubit.get(), &CubitBase::stateChanged);
        // The overlay is looked up anew, because the reference taken before the wait is of no use
        // once the owner is gone.
        if (owner)
            GlobalLoadingOverlayWidget::of(owner).hide();
        if (!owner)
            co_return std::nullopt;
        if (cubit->state().customer.isComplete()) {
            auto *card = new CustomerInfoDialog(cubit.get(), screens, allowEdit, owner);
            QPointer<CustomerInfoDialog> guard(card);
            const auto end = co_await GlobalDialog::awaitResult<CardEnd>(card);
            // No CardEnd means the user closed the card; one with a result means the customer was
            // deleted; one without a result means a reload failed, and the code falls through to
            // the warning.
            if (!end) {
                // Closed by its close control, Esc or from outside.
                const auto &s = cubit->state();
                co_return CustomerInfoDialogResult { s.hasUpdatedCustomer, s.customer.data };
            }
            if (end->result)
                co_return end->result;
        }
        // Reached by a failed first load, when no card was shown, and by a failed reload, after
        // the card closed itself.
        auto *error = buildErrorDialog(owner, cubit->state().customer.error.value_or(QString()));
        const auto again = co_await GlobalDialog::awaitResult<bool>(error);
        if (!again)
            co_return std::nullopt;
        // Starts the load again; the next round waits for it under the overlay.
        startFlow(cubit.get(), cubit->onInit());
    }
}
