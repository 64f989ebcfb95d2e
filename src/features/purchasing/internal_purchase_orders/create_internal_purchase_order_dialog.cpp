/*
 * Asks for a sending and a receiving store and closes with the internal purchase order created
 * from them. The cubit holds the choices and the request, while the dialog draws its state: a
 * choice goes to the cubit, and the two dropdowns are then made anew from what the cubit holds.
 * The constructor builds the fields before it starts listening, and open() starts loading the
 * stores only after that, so no change of state is missed. A finished request closes the dialog,
 * and a failed one leaves it open.
 */
#include "features/purchasing/internal_purchase_orders/create_internal_purchase_order_dialog.h"

#include "data/support/flows/start_flow.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_context.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_create_cubit.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dropdowns/domain_dropdowns.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/widgets/global_button.h"

#include <QTimer>
#include <QVBoxLayout>

namespace {

// The base class takes these arguments before any member of the dialog exists, so they come from a
// free function and not from a method.
GlobalDialogArgs frameArgs()
{
    GlobalDialogArgs args;
    args.title = t().createNew();
    return args;
}

} // namespace

CreateInternalPurchaseOrderDialog::CreateInternalPurchaseOrderDialog(
    InternalPurchaseOrderRepositories repositories, QWidget *parent)
    : GlobalDialog(frameArgs(), parent)
    , m_cubit(new InternalPurchaseOrderCreateCubit(repositories.stores,
          repositories.internalPurchases, internal_purchase_orders::organizationUid(),
          internal_purchase_orders::tenantUid(), internal_purchase_orders::userStoreUid(), this))
{
    setObjectName(QStringLiteral("createInternalPurchaseOrderDialog"));
    setAccessibleName(t().createNew());
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    // The dropdowns get a holder of their own. They are deleted and added again on a rebuild, and
    // if they were added straight to the outer column they would land below the confirm button.
    auto *fields = new QWidget(content);
    m_fields = new QVBoxLayout(fields);
    m_fields->setContentsMargins(0, 0, 0, 0);
    m_fields->setSpacing(16);
    column->addWidget(fields);
    auto *confirm = GlobalButtonPrimary::submit([this] { submit(); }, { .expandWidth = true });
    confirm->setObjectName(QStringLiteral("createInternalPurchaseOrderConfirm"));
    column->addWidget(confirm);
    addKeyHandler(content,
        shortcutsHandler(GlobalFormShortcuts::bindings({ .onSubmit = [this] { submit(); } })));
    setContent(content);
    // Needs m_fields and m_cubit to be set. The stores have normally not come yet, so this first
    // pair is built from an empty list.
    rebuildDropdowns();
    listen();
}

DropdownButtonCore *CreateInternalPurchaseOrderDialog::toDropdown() const
{
    return m_to;
}

void CreateInternalPurchaseOrderDialog::rebuildDropdowns()
{
    const auto &s = m_cubit->state();
    // Read before the deletes, since the focus is lost together with the old dropdowns.
    const bool hadFocus = (m_from && m_from->hasFocus()) || (m_to && m_to->hasFocus());
    // On the first run both pointers are null and the deletes do nothing. Later the QPointers
    // clear themselves and the layout drops the deleted widgets.
    delete m_from;
    delete m_to;
    const QList<Store> stores = s.availableStores.data.value_or(QList<Store> {});
    // The dropdowns select by uid. The selection comes from the cubit's state, which is how it
    // survives the loss of the widgets.
    const auto uidOf = [](const std::optional<Store> &store) -> std::optional<QString> {
        return store ? std::optional<QString>(store->storeUid) : std::nullopt;
    };
    QPointer<CreateInternalPurchaseOrderDialog> self(this);
    auto *from = storeDropdown({ .stores = stores,
        .excludedUids = s.unavailableFromStoreUids(),
        .selectedUid = uidOf(s.fromStore),
        .labelText = t().fromStore(),
        .autofocus = true,
        .onChanged = [self](const std::optional<Store> &store) {
            // The callback belongs to a dropdown that rebuildDropdowns() deletes, so the rebuild
            // has to wait for the next turn of the event loop.
            if (!self)
                return;
            self->m_cubit->onFromStoreChanged(store);
            // The other list changed: made again after this choice ends.
            QTimer::singleShot(0, self, [self] {
                if (!self)
                    return;
                self->rebuildDropdowns();
                // Comes after the rebuild, when m_to is the new dropdown, and overrides the focus
                // the rebuild may have given to the first one.
                if (self->m_to)
                    self->m_to->setFocus(Qt::TabFocusReason);
            });
        } });
    from->setObjectName(QStringLiteral("fromStoreDropdown"));
    from->setAccessibleName(t().fromStore());
    auto *to = storeDropdown({ .stores = stores,
        .excludedUids = s.unavailableToStoreUids(),
        .selectedUid = uidOf(s.toStore),
        .labelText = t().toStore(),
        .onChanged = [self](const std::optional<Store> &store) {
            if (!self)
                return;
            self->m_cubit->onToStoreChanged(store);
            QTimer::singleShot(0, self, [self] {
                if (!self)
                    return;
                self->rebuildDropdowns();
                self->focusNextChild();
            });
        } });
    to->setObjectName(QStringLiteral("toStoreDropdown"));
    to->setAccessibleName(t().toStore());
    m_from = from;
    m_to = to;
    m_fields->addWidget(from);
    m_fields->addWidget(to);
    // Until a sending store is chosen the focus starts there. After that, a rebuild caused by
    // loading takes the focus only if one of the dropdowns had it.
    if (hadFocus || !s.fromStore)
        from->setFocus(Qt::OtherFocusReason);
}

void CreateInternalPurchaseOrderDialog::submit()
{
    // Both are checked, so both show their message at once.
    const bool fromMissing = m_from && m_from->errorText().has_value();
    const bool toMissing = m_to && m_to->errorText().has_value();
    if (fromMissing || toMissing)
        return;
    startFlow(m_cubit, m_cubit->onSubmitted());
}

void CreateInternalPurchaseOrderDialog::listen()
{
    m_cubit->listen(this,
        [this](const InternalPurchaseOrderCreateState &was,
            const InternalPurchaseOrderCreateState &now) {
            // Only a change of the loading status rebuilds here. Rebuilding on each change would
            // delete a dropdown while its own callback is still telling the cubit about a choice.
            if (was.availableStores.status != now.availableStores.status)
                rebuildDropdowns();
            const auto &create = now.createInternalPurchaseOrder;
            if (was.createInternalPurchaseOrder == create)
                return;
            // Reached only when the request itself changed, so choosing a store never touches the
            // overlay.
            auto &overlay = GlobalLoadingOverlayWidget::of(this);
            if (create.isInProgress())
                overlay.show();
            else
                overlay.hide();
            if (create.isError())
                GlobalBanner::showErrorBanner(*create.error);
            if (create.isComplete())
                closeWith(*create.data);
        });
}

QCoro::Task<std::optional<InternalPurchaseOrder>> CreateInternalPurchaseOrderDialog::open(
    QWidget *context, InternalPurchaseOrderRepositories repositories)
{
    auto *dialog = new CreateInternalPurchaseOrderDialog(repositories, context);
    // The listener is already in place from the constructor, so the dropdowns fill as soon as the
    // stores arrive.
    startFlow(dialog->cubit(), dialog->cubit()->onInit());
    co_return co_await GlobalDialog::awaitResult<InternalPurchaseOrder>(dialog);
}
