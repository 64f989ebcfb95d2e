/*
 * Builds the form for a new RMA order and keeps the answers in a CreateRmaOrderCubit. The fields'
 * callbacks write to the cubit, and a submit has to pass the check of the required dropdowns
 * before the cubit's onSubmit starts. The cubit's state changes come back through onStateChanged,
 * which drives the loading overlay, the error banner and the closing. The required dropdowns are
 * collected in one list while the form is built, so the check covers just those that this opening
 * shows.
 */
#include "features/service/rma/create_rma_order_dialog.h"

#include "data/models/parties/store_model.h"
#include "data/models/purchasing/supplier_model.h"
#include "data/models/reference/reference_list_model.h"
#include "data/models/stock/warehouse_model.h"
#include "data/support/flows/start_flow.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/rich_text_builder.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/widgets/global_button.h"

#include <QFrame>
#include <QVBoxLayout>

namespace {

// The cast is unchecked, so the caller must already know the widget's real type. A missing inner
// dropdown counts as no value, and so does a value that is shown together with an error.
template <class Dropdown> bool holdsValue(QWidget *widget)
{
    auto *dropdown = static_cast<Dropdown *>(widget);
    auto *core = dropdown->dropdown();
    return core && core->value().has_value() && !core->errorText();
}

} // namespace

// The title reads args.purchaseOrder in the base initializer, which runs before args is moved into
// m_args. The cubit is made from m_screens and m_args, since the parameters are moved from by
// then; the members must therefore stay declared in this order, with m_cubit last of the three.
CreateRMAOrderDialog::CreateRMAOrderDialog(
    RmaScreens screens, CreateRmaOrderArgs args, QWidget *parent)
    : GlobalDialog({ .title = args.purchaseOrder ? t().rmaOrderCreateFromPurchaseOrderDialogTitle()
                                                 : t().createRmaDialogTitle(),
                       .onClose = [this] { leave(); } },
        parent)
    , m_screens(std::move(screens))
    , m_args(std::move(args))
    , m_cubit(new CreateRmaOrderCubit(*m_screens.rmaOrders, m_args.purchaseOrder, m_args.products,
          shared_device::store().storeUid, this))
{
    setObjectName(QStringLiteral("createRmaOrderDialog"));
    const CreateRmaOrderState &s = m_cubit->state();
    // The field callbacks hold this guarded pointer, so a change that arrives after the cubit is
    // destroyed is dropped.
    QPointer<CreateRmaOrderCubit> cubit(m_cubit);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    if (s.purchaseOrder) {
        RichTextBuilder line;
        line.parts = { SimpleRichText::normal(t().purchaseOrder() + u':'),
            SimpleRichText::semiBold(s.purchaseOrder->purchaseNumber) };
        line.alignment = Qt::AlignCenter;
        column->addWidget(line.build());
    }
    auto *reason = new FutureReasonDropdownWidget(
        *m_screens.reasons, { .onChanged = [cubit](const std::optional<Reason> &chosen) {
            // Clearing the reason writes an empty description. The other dropdowns ignore a
            // cleared choice and the cubit keeps the earlier uid, but the submit is still held
            // back, because missingChoices reads the dropdowns and not the cubit.
            if (cubit)
                cubit->onReasonChanged(chosen ? chosen->description : QString());
        } });
    reason->setObjectName(QStringLiteral("rmaReasonDropdown"));
    reason->setAccessibleName(t().rmaReason());
    column->addWidget(reason);
    m_required << reason;

    // These two dropdowns exist, and are required, only without a purchase order. The store starts
    // from the cubit's preset; the supplier starts without a choice.
    if (!s.purchaseOrder) {
        auto *store = new FutureStoreDropdownWidget(*m_screens.stores,
            { .isRequired = true,
                .selectedUid = s.storeUid,
                .labelText = t().selectStore(),
                .searchHintText = t().storeSearchHintText(),
                .onChanged =
                    [cubit](const std::optional<Store> &chosen) {
                        if (cubit && chosen)
                            cubit->onStoreChanged(chosen->storeUid);
                    },
                .tenantUser = purchasingSignedInUser() });
        store->setObjectName(QStringLiteral("storeDropdown"));
        store->setAccessibleName(t().selectStore());
        column->addWidget(store);
        m_required << store;
        auto *supplier = new FutureSupplierDropdownWidget(*m_screens.suppliers,
            { .isRequired = true, .onChanged = [cubit](const std::optional<Supplier> &chosen) {
                 if (cubit && chosen)
                     cubit->onSupplierChanged(chosen->supplierUid);
             } });
        supplier->setObjectName(QStringLiteral("supplierDropdown"));
        supplier->setAccessibleName(t().supplier());
        column->addWidget(supplier);
        m_required << supplier;
    }
    // Both conditions can hold at once, for a service order whose product has a purchase order;
    // the purchase order's store then decides the list. When neither holds there is no warehouse
    // dropdown and nothing about a warehouse is required.
    if (s.purchaseOrder || m_args.isFromServiceOrder) {
        // The list does not follow a store chosen above.
        const QString storeUid
            = s.purchaseOrder ? s.purchaseOrder->storeUid : shared_device::store().storeUid;
        auto *warehouse = new FutureWarehouseDropdownWidget(*m_screens.warehouses,
            { .storeUid = storeUid,
                .isRequired = true,
                .labelText = t().selectWarehouse(),
                .onChanged = [cubit](const std::optional<Warehouse> &chosen) {
                    if (cubit && chosen)
                        cubit->onWarehouseChanged(chosen->warehouseUid);
                } });
        warehouse->setObjectName(QStringLiteral("warehouseDropdown"));
        warehouse->setAccessibleName(t().selectWarehouse());
        column->addWidget(warehouse);
        m_required << warehouse;
    }
    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);
    auto *ours = new GlobalTextFieldWidget({ .labelText = t().ourReference(),
        .onChanged =
            [cubit](const QString &text) {
                if (cubit)
                    cubit->onOurReferenceChanged(text);
            },
        .textInputAction = FieldInputAction::next,
        .minLines = 1,
        .maxLines = 5 });
    ours->setObjectName(QStringLiteral("ourReferenceField"));
    column->addWidget(ours);
    auto *theirs = new GlobalTextFieldWidget({ .labelText = t().suppliersReference(),
        .onChanged =
            [cubit](const QString &text) {
                if (cubit)
                    cubit->onSuppliersReferenceChanged(text);
            },
        .textInputAction = FieldInputAction::next,
        .minLines = 1,
        .maxLines = 5 });
    theirs->setObjectName(QStringLiteral("suppliersReferenceField"));
    column->addWidget(theirs);
    m_submit = GlobalButtonPrimary::submit(
        [this] { submit(); }, { .label = t().createNew(), .expandWidth = true });
    m_submit->setObjectName(QStringLiteral("createRmaOrderSubmit"));
    column->addWidget(m_submit);
    // The keyboard shortcut and the button call the same submit(), so neither can get past the
    // required choices.
    setContent(new GlobalFormShortcuts(content, { .onSubmit = [this] { submit(); } }));
    m_cubit->listen(
        this, [this](const CreateRmaOrderState &previous, const CreateRmaOrderState &current) {
            onStateChanged(previous, current);
        });
}

// The list holds plain QWidget pointers, so each entry is matched against the known dropdown types
// in turn. An entry of another type stays not ok and would block every submit: a new kind of
// required dropdown needs its own branch here. With a purchase order and only the reason chosen,
// the answer is just "warehouseDropdown".
QStringList CreateRMAOrderDialog::missingChoices() const
{
    QStringList missing;
    for (QWidget *w : m_required) {
        bool ok = false;
        if (auto *d = dynamic_cast<FutureReasonDropdownWidget *>(w))
            ok = holdsValue<FutureReasonDropdownWidget>(d);
        else if (auto *d = dynamic_cast<FutureStoreDropdownWidget *>(w))
            ok = holdsValue<FutureStoreDropdownWidget>(d);
        else if (auto *d = dynamic_cast<FutureSupplierDropdownWidget *>(w))
            ok = holdsValue<FutureSupplierDropdownWidget>(d);
        else if (auto *d = dynamic_cast<FutureWarehouseDropdownWidget *>(w))
            ok = holdsValue<FutureWarehouseDropdownWidget>(d);
        if (!ok)
            missing << w->objectName();
    }
    return missing;
}

void CreateRMAOrderDialog::submit()
{
    if (!missingChoices().isEmpty())
        return;
    // The task is not awaited here; its progress and outcome reach the dialog through
    // onStateChanged.
    startFlow(m_cubit, m_cubit->onSubmit());
}

// The overlay is hidden before the banner or the closing, so it never outlasts the request. An
// error leaves the dialog open with its cubit, which is what lets the next submit go on with the
// order already created. Only a completed state that carries an order closes the dialog.
void CreateRMAOrderDialog::onStateChanged(
    const CreateRmaOrderState &, const CreateRmaOrderState &current)
{
    auto &overlay = GlobalLoadingOverlayWidget::of(this);
    const auto &op = current.createRmaOrderState;
    if (op.isInProgress()) {
        overlay.show();
        return;
    }
    overlay.hide();
    if (op.isError())
        GlobalBanner::showErrorBanner(op.error.value_or(t().somethingWentWrong()));
    else if (op.isComplete() && op.data)
        closeWith(*op.data);
}

// Runs when the dialog is dismissed through its onClose. It asks the cubit for an order first:
// closing without a result right away would tell the caller that nothing was created although the
// order exists.
void CreateRMAOrderDialog::leave()
{
    if (const auto &created = m_cubit->createdOrder())
        closeWith(*created);
    else
        closeWithoutResult();
}

QCoro::Task<std::optional<RMAOrder>> CreateRMAOrderDialog::open(
    QWidget *context, RmaScreens screens, CreateRmaOrderArgs args)
{
    auto *dialog = new CreateRMAOrderDialog(std::move(screens), std::move(args), context);
    co_return co_await awaitResult<RMAOrder>(dialog);
}

QCoro::Task<std::optional<RMAOrder>> openCreateRMAOrderDialog(QWidget *context, RmaScreens screens,
    std::optional<QList<ProductQuantityDetails>> products,
    std::optional<PurchaseOrder> purchaseOrder, bool isFromServiceOrder)
{
    // The fields are filled by position, and the purchase order comes first here while the
    // function's parameters have the lines first. Keep this in step with CreateRmaOrderArgs.
    CreateRmaOrderArgs args { std::move(purchaseOrder), std::move(products), isFromServiceOrder };
    co_return co_await CreateRMAOrderDialog::open(context, std::move(screens), std::move(args));
}
