// The customer groups tab of the customer card.

#include "features/customers/customer_info_dialog/customer_info_cubit.h"
#include "features/customers/customer_info_dialog/tabs/customer_info_tabs.h"

#include "data/support/flows/start_flow.h"
#include "features/customers/customer_groups/customer_group_open_dialog.h"
#include "features/customers/customer_groups/customer_group_search.h"
#include "features/paging/global_list_item.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/dividers.h"
#include "ui/display/global_chip_widget.h"
#include "ui/keys/shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

namespace {

// Compares one operation's state with its previous value and turns the difference into overlay and
// banner. For an add, the in-progress state shows the overlay; the completed state then hides it
// and shows the text that done builds from the group in now.data.
template <class S>
void reactTo(QWidget *tab, const S &now, const S &before,
    const std::function<QString(const CustomerGroup &)> &done)
{
    // react() passes both operations on each run, so an unchanged one has to stop here. Otherwise
    // a finished add would show its banner again as soon as a removal starts.
    if (now == before)
        return;
    auto &overlay = GlobalLoadingOverlayWidget::of(tab);
    now.isInProgress() ? overlay.show() : overlay.hide();
    // A missing error and an empty one both give the general text, so the optional is dereferenced
    // only when it holds a message.
    if (now.isError())
        GlobalBanner::showErrorBanner(
            now.error.value_or(QString()).isEmpty() ? t().somethingWentWrong() : *now.error);
    // done needs a group to name, so a completion without data hides the overlay and shows no
    // banner.
    if (now.isComplete() && now.data)
        GlobalBanner::showSuccessBanner(done(*now.data));
}

} // namespace

CustomerInfoCustomerGroupsTabWidget::CustomerInfoCustomerGroupsTabWidget(
    CustomerInfoTabContext context, QWidget *parent)
    : CustomerInfoTabBase(std::move(context), parent)
{
    setObjectName(QStringLiteral("customerInfoGroupsTab"));
    // Runs in the constructor body, when the base class has already taken over the context and
    // m_context can be used.
    follow();
}

void CustomerInfoCustomerGroupsTabWidget::react()
{
    const auto &now = m_context.cubit->state();
    const auto &before = m_context.cubit->previousState();
    reactTo(this, now.addCustomerToCustomerGroup, before.addCustomerToCustomerGroup,
        [](const CustomerGroup &g) {
            return t().customerInfoDialogCustomerWasAddedToCustomerGroupBannerText(g.name);
        });
    reactTo(this, now.removeCustomerFromCustomerGroup, before.removeCustomerFromCustomerGroup,
        [](const CustomerGroup &g) {
            return t().customerInfoDialogCustomerWasRemovedFromCustomerGroupBannerText(g.name);
        });
}

void CustomerInfoCustomerGroupsTabWidget::render()
{
    const auto &s = m_context.cubit->state();
    // Without a loaded customer the body is an empty widget, so the code below can rely on the
    // customer's data being there.
    if (!s.loaded()) {
        setBody(new QWidget);
        return;
    }
    // One button serves both layouts below: centred under the text when there are no groups, in
    // the bottom bar otherwise. It asks for the focus only in the empty case, where there are no
    // rows to focus.
    auto *button = new GlobalButtonPrimary(
        { .label = t().customerInfoDialogAddCustomerToCustomerGroupButtonLabel(),
            .shortcutLabel = ShortcutsHelper::defined().createNew.label(),
            .autofocus = s.customerGroups.isEmpty() },
        [this] { add(); });
    button->setObjectName(QStringLiteral("customerGroupsAdd"));
    const auto refocus = m_context.refocusTabBar;
    // The handler outlives this call, so it holds its own copy of the callback. Left with Shift or
    // Ctrl held is reported as ignored and does not move the focus to the tab bar.
    const auto leftRefocuses = [refocus](QWidget *w) {
        addKeyHandler(w, [refocus](const QKeyEvent &event) {
            if (event.key() != Qt::Key_Left || event.modifiers() != Qt::NoModifier)
                return KeyResult::ignored;
            refocus();
            return KeyResult::handled;
        });
    };
    leftRefocuses(button);
    auto *face = new QWidget;
    auto *column = new QVBoxLayout(face);
    if (s.customerGroups.isEmpty()) {
        column->addStretch(1);
        auto *text = new QLabel(t().customerInfoDialogCustomerGroupsEmptyText());
        text->setObjectName(QStringLiteral("customerCardEmptyText"));
        text->setAlignment(Qt::AlignCenter);
        setTextStyle(text, TextStyleRole::bodyMedium);
        column->addWidget(text);
        column->addSpacing(16);
        column->addWidget(button, 0, Qt::AlignHCenter);
        column->addStretch(1);
        setBody(face);
        return;
    }
    column->setContentsMargins(0, 0, 0, 0);
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(20, 20, 20, 20);
    for (const CustomerGroup &g : s.customerGroups) {
        auto *name = new QLabel(g.name);
        // Plain text keeps QLabel from reading a group name that contains markup as rich text.
        name->setTextFormat(Qt::PlainText);
        setTextStyle(name, TextStyleRole::bodyMedium);
        // The actions run long after this loop, so they keep a copy of the uid and not the
        // reference g, which points into the cubit's state. runRemove() looks the group up again
        // by that uid.
        const QString uid = g.customerGroupUid;
        GlobalListItem::Args item;
        item.body = name;
        item.onTap = [] {};
        // The tab neither waits for the group dialog nor refreshes after it.
        const auto screens = m_context.screens;
        item.actions
            = { GlobalListItemAction::remove([this, uid] { startFlow(this, runRemove(uid)); }),
                  GlobalListItemAction::show([this, screens, uid] {
                      startFlow(this, CustomerGroupOpenDialog::open(this, screens, uid));
                  }) };
        auto *row = new GlobalListItem(item);
        row->setAccessibleName(g.name);
        rows->addWidget(row);
    }
    // The stretch takes the spare height, so a short list stays at the top of the scroll area.
    rows->addStretch(1);
    auto *scroll = new QScrollArea;
    // No Tab stop of its own, which would show nothing: the focus moving
    // through what it holds scrolls it.
    scroll->setFocusPolicy(Qt::NoFocus);
    // Lets the scroll area size the list to its viewport, so the rows follow the width of the tab.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setAccessibleName(t().customerGroups());
    scroll->setWidget(list);
    column->addWidget(scroll, 1);
    column->addWidget(new GlobalHDividerWidget);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(20, 12, 20, 12);
    bar->addStretch(1);
    bar->addWidget(button);
    column->addLayout(bar);
    setBody(face);
}

void CustomerInfoCustomerGroupsTabWidget::add()
{
    startFlow(this, runAdd());
}

QCoro::Task<> CustomerInfoCustomerGroupsTabWidget::runAdd()
{
    // The tab can be destroyed while the search dialog is open. The QPointer then becomes null, so
    // it is tested after the co_await before anything else is done.
    const QPointer<CustomerInfoCustomerGroupsTabWidget> self(this);
    const Customer *c = m_context.cubit->state().loaded();
    if (!c)
        co_return;
    // The customer as it was when the list opened; looked up in a set.
    const QStringList joinedList = c->customerGroupUids;
    // The lambdas below capture this set by value, so the chips and the check on choosing agree
    // with each other even if the cubit's state changes while the dialog is open.
    const QSet<QString> joined(joinedList.cbegin(), joinedList.cend());
    QList<CustomerGroupColumn> columns { { QString(), { .flex = 1 },
        [joined](const CustomerGroup &g) -> QWidget * {
            // A group the customer is not in still needs a widget for its cell, so it gets an
            // empty one.
            if (!joined.contains(g.customerGroupUid))
                return new QWidget;
            return GlobalChipWidget::text(t().alreadyAdded(), StatePair::information, true);
        } } };
    auto *cubit = m_context.cubit;
    const auto chosen = co_await openCustomerGroupSearchDialog(this, m_context.screens,
        std::move(columns), t().choose(),
        [joined](QWidget *, const CustomerGroup &group, std::function<void()> close) {
            // Returning without close() leaves the dialog open after the banner, so another group
            // can be picked. With joined holding A and B, choosing A shows the banner and choosing
            // C closes the dialog.
            if (joined.contains(group.customerGroupUid)) {
                GlobalBanner::showInfoBanner(t().alreadyAdded());
                return;
            }
            close();
        });
    if (!self || !chosen)
        co_return;
    // The outcome is not awaited here: it comes back through the cubit's state, where react()
    // shows the overlay and the banner.
    startFlow(cubit, cubit->onAddCustomerToCustomerGroup(*chosen));
}

// The uid is taken by value because a coroutine keeps its by-value parameters across a suspension,
// while a reference could dangle by then.
QCoro::Task<> CustomerInfoCustomerGroupsTabWidget::runRemove(QString customerGroupUid)
{
    const QPointer<CustomerInfoCustomerGroupsTabWidget> self(this);
    // A copy of the group, since the cubit's state may be replaced while the confirmation is open
    // and the group is needed again afterwards. If the uid is no longer in the list, nothing is
    // asked.
    std::optional<CustomerGroup> group;
    for (const auto &g : m_context.cubit->state().customerGroups) {
        if (g.customerGroupUid == customerGroupUid)
            group = g;
    }
    if (!group)
        co_return;
    auto *cubit = m_context.cubit;
    const auto yes = co_await GlobalConfirmDialog::open(this, GlobalConfirmDialogType::remove,
        { .bodyText = t().customerInfoDialogRemoveCustomerFromCustomerGroupConfirmationDialogText(
              group->name) });
    // Anything other than an explicit true, or a tab that is gone, leaves the group in place.
    if (!self || yes != true)
        co_return;
    startFlow(cubit, cubit->onRemoveCustomerFromCustomerGroup(*group));
}
