/*
 * Wraps CustomerSearchView in dialogs and turns a choice made inside it into a coroutine result.
 * The builders fill the view's arguments and frame it; the open functions await the dialog's end.
 * Single-customer pickers receive the choice through callbacks that write a shared optional and
 * close the dialog without a result, whereas the multi-select dialog closes with a list of uids as
 * its result. That dialog also carries the caller's state holders as a property, which
 * customerSearchScopedStateHolders looks up from a widget inside it. CustomersPage shows the same
 * view without a dialog of its own.
 */
#include "features/customers/search/customer_search_dialogs.h"

#include "data/support/cubit/cubit.h"
#include "features/customers/search/customer_search_cubits.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/keys/shortcuts.h"
#include "ui/widgets/global_button.h"

#include <QVBoxLayout>

#include <memory>

namespace {

const char *const kScopedProperty = "customerSearchScopedStateHolders";

// Closes the dialog with the marked rows of the active source; nothing
// while none is marked.
void addMarked(CustomerSearchView *view)
{
    // Read at the press and not when the button was made, so that the dialog's result matches the
    // marks of that moment.
    const QList<QString> uids = view->selectedCustomerUids();
    if (uids.isEmpty())
        return;
    if (auto *dialog = dialogAround(view))
        dialog->closeWith(uids);
}

// The marked rows' submit: "Add (n)", and the activator with Enter.
QList<QWidget *> addMarkedButton(CustomerSearchView *view)
{
    // The count is fixed when the button is built; three marked customers put "(3)" after the add
    // text.
    const int count = int(view->selectedCustomerUids().size());
    auto *button = GlobalButtonPrimary::submit(
        [view] { addMarked(view); }, { .label = t().add() + QStringLiteral(" (%1)").arg(count) });
    button->setObjectName(QStringLiteral("addMarkedCustomersButton"));
    return { button };
}

} // namespace

GlobalDialog *buildCustomerSearchDialog(
    QWidget *context, CustomerScreens screens, QString title, CustomerSearchViewArgs args)
{
    // The margin comes from the frame's contentPadding of 20 below; a padding left in the view
    // would add to it.
    args.padding = {};
    auto *view = new CustomerSearchView(std::move(screens), std::move(args));
    GlobalDialogArgs frame;
    frame.title = title;
    frame.content = view;
    frame.contentPadding = { 20, 20, 20, 20 };
    frame.fullWidth = true;
    frame.fullHeight = true;
    auto *dialog = new GlobalDialog(std::move(frame), context);
    dialog->setObjectName(QStringLiteral("customerSearchDialog"));
    return dialog;
}

QCoro::Task<> openCustomerSearchDialog(
    QWidget *context, CustomerScreens screens, QString title, CustomerSearchDialogOptions options)
{
    CustomerSearchViewArgs args;
    args.onAddActionPressed = std::move(options.onAddActionPressed);
    args.itemShortcutHints = std::move(options.itemShortcutHints);
    args.onCustomerCreated = std::move(options.onCustomerCreated);
    args.initialSearchText = std::move(options.initialSearchText);
    args.itemActionsBuilder = std::move(options.itemActionsBuilder);
    args.allowExternalSearch = options.allowExternalSearch;
    args.customerTypes = std::move(options.customerTypes);
    args.autofocus = true;
    args.showActions = options.showActions;
    auto *dialog
        = buildCustomerSearchDialog(context, std::move(screens), std::move(title), std::move(args));
    // The awaited result is dropped, but the wait matters: callers read their chosen customer
    // right after this returns, and by then the dialog must have ended.
    co_await GlobalDialog::awaitResult<Customer>(dialog);
}

QCoro::Task<std::optional<Customer>> onOpenSelectCustomerDialog(
    QWidget *context, CustomerScreens screens, SelectCustomerOptions options)
{
    // Shared by this coroutine and the callbacks stored in the view, so the slot exists as long as
    // one of them may write or read it.
    auto chosen = std::make_shared<std::optional<Customer>>();
    CustomerSearchDialogOptions search;
    search.initialSearchText = std::move(options.initialSearchText);
    search.customerTypes = std::move(options.customerTypes);
    // The Add action closes the dialog itself.
    search.onAddActionPressed = [chosen](const Customer &c) { *chosen = c; };
    // The customer is stored before the dialog closes, since closing lets the coroutine below go
    // on to read it.
    search.onCustomerCreated = [chosen](QWidget *view, const Customer &c) {
        *chosen = c;
        if (auto *dialog = dialogAround(view))
            dialog->closeWithoutResult();
    };
    co_await openCustomerSearchDialog(
        context, std::move(screens), t().addCustomer(), std::move(search));
    co_return *chosen;
}

GlobalDialog *buildCustomerSearchSelectToAddDialog(QWidget *context, CustomerScreens screens,
    std::function<QList<CustomerSearchColumn>(QWidget *)> additionalColumnsBuilder,
    QList<CubitBase *> scopedStateHolders, QString title, QList<QString> existingCustomerUids)
{
    CustomerSearchViewArgs args;
    args.selectable = true;
    args.existingCustomerUids = std::move(existingCustomerUids);
    args.additionalColumnsBuilder = std::move(additionalColumnsBuilder);
    args.allowExternalSearch = true;
    args.autofocus = true;
    args.showActions = true;
    args.disableSelectAll = true;
    // One builder serves both sources because selectedCustomerUids reads from whichever list is
    // active.
    args.selectionActions = addMarkedButton;
    args.externalSelectionActions = addMarkedButton;
    args.selectionShortcuts = [](CustomerSearchView *view) {
        // The binding holds a guarded pointer, which turns null when the view is destroyed, so a
        // late key press does nothing.
        const QPointer<CustomerSearchView> at(view);
        return QList<ShortcutBinding> { ShortcutsHelper::defined().submit.bind([at] {
            if (at)
                addMarked(at);
        }) };
    };
    args.onCustomerCreated = [](QWidget *context, const Customer &) {
        auto *view = qobject_cast<CustomerSearchView *>(context);
        // The own register shows the new customer, so that it can be marked.
        if (view && !view->isExternalSearch())
            view->refreshActiveList();
    };
    auto *dialog
        = buildCustomerSearchDialog(context, std::move(screens), std::move(title), std::move(args));
    // Replaces the object name set by buildCustomerSearchDialog.
    dialog->setObjectName(QStringLiteral("customerSearchSelectToAddDialog"));
    if (!scopedStateHolders.isEmpty()) {
        // A guarded pointer becomes null when its holder is destroyed before the dialog, so
        // readers of this list must check the entries.
        QList<QPointer<CubitBase>> kept;
        for (CubitBase *holder : scopedStateHolders)
            kept << QPointer<CubitBase>(holder);
        dialog->setProperty(kScopedProperty, QVariant::fromValue(kept));
    }
    return dialog;
}

QCoro::Task<std::optional<QList<QString>>> openCustomerSearchSelectToAddDialog(QWidget *context,
    CustomerScreens screens,
    std::function<QList<CustomerSearchColumn>(QWidget *)> additionalColumnsBuilder,
    QList<CubitBase *> scopedStateHolders, QString title, QList<QString> existingCustomerUids)
{
    auto *dialog = buildCustomerSearchSelectToAddDialog(context, std::move(screens),
        std::move(additionalColumnsBuilder), std::move(scopedStateHolders), std::move(title),
        std::move(existingCustomerUids));
    co_return co_await GlobalDialog::awaitResult<QList<QString>>(dialog);
}

QList<QPointer<CubitBase>> customerSearchScopedStateHolders(QWidget *context)
{
    // The nearest ancestor with the property wins, starting at the context itself. An unset
    // property gives an invalid QVariant, so the walk goes on; a null context or no match gives an
    // empty list.
    for (QWidget *w = context; w; w = w->parentWidget()) {
        const QVariant held = w->property(kScopedProperty);
        if (held.isValid())
            return held.value<QList<QPointer<CubitBase>>>();
    }
    return {};
}

QCoro::Task<std::optional<Customer>> openParentCustomerSearchDialog(
    QWidget *context, CustomerScreens screens, QString editedCustomerUid)
{
    auto chosen = std::make_shared<std::optional<Customer>>();
    CustomerSearchDialogOptions search;
    search.allowExternalSearch = false;
    search.customerTypes = QList<CustomerTypeENUM> { CustomerTypeENUM::company };
    search.showActions = false;
    // Copied here because screens is moved into the dialog further down, while the row actions
    // still need the opener.
    auto card = screens.openCustomerCard;
    search.itemActionsBuilder
        = [chosen, editedCustomerUid, card](QWidget *view, const Customer &c,
              std::function<void()> refresh) -> std::optional<QList<GlobalListItemAction>> {
        // A list is returned for each row, so the view's own add, show and SMS actions do not
        // appear in this dialog.
        QList<GlobalListItemAction> actions;
        // With no uid for the edited customer, no row counts as itself; with "A1", just the row
        // whose uid is "A1" does.
        const bool itself = !editedCustomerUid.isEmpty() && c.customerUid == editedCustomerUid;
        actions << GlobalListItemAction::select(
            [chosen, view, c] {
                *chosen = c;
                if (auto *dialog = dialogAround(view))
                    dialog->closeWithoutResult();
            },
            itself);
        if (!c.isExternal() && card)
            actions << GlobalListItemAction::show(
                [card, view, c, refresh] { card(view, c, refresh); });
        return actions;
    };
    search.onCustomerCreated = [chosen](QWidget *view, const Customer &c) {
        *chosen = c;
        if (auto *dialog = dialogAround(view))
            dialog->closeWithoutResult();
    };
    co_await openCustomerSearchDialog(
        context, std::move(screens), t().addPrimaryParentCustomer(), std::move(search));
    co_return *chosen;
}

CustomersPage::CustomersPage(CustomerScreens screens, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("customersPage"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Without onAddActionPressed the rows get no Add action, and the submit key creates a customer
    // instead.
    CustomerSearchViewArgs args;
    args.allowExternalSearch = true;
    args.autofocus = true;
    args.showActions = true;
    m_view = new CustomerSearchView(std::move(screens), std::move(args));
    column->addWidget(m_view);
}
