/*
 * Finds products by search or scan and puts them on an RMA order as lines, or edits a line already
 * there. A product added from a search row may first need a variant picked; it then goes on, as a
 * scanned one does directly, to the question about an existing line and to the form. The form's
 * own cubit holds the entered values, while saving runs on the order's RMAOrderOpenCubit, whose
 * state tells the form when to close. That cubit is shared by the search rows, their chips and the
 * form, so the flows that go on after a wait check their guarded pointers again.
 */
#include "features/service/rma/rma_order_add_product.h"

#include "api/api_helper.h"
#include "data/models/stock/warehouse_model.h"
#include "data/repository/supplier_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/products/scan_product/scan_product_dialog.h"
#include "features/products/search/filters/store_product_search_filter.h"
#include "features/products/search/filters/store_product_search_filter_dialog.h"
#include "features/products/search/product_row_args.h"
#include "features/products/search/product_search_dialogs.h"
#include "features/products/search/store_product_search_cubit.h"
#include "features/products/search/store_product_search_view.h"
#include "features/purchasing/purchasing_links.h"
#include "features/service/rma/rma_order_open_cubit.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/state_colors.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/lists/product_list_body.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/touch/global_touch_switch_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

// With a line, the form starts from that line's values; without one, the form data keeps its
// defaults until onInit looks for a price.
RMAOrderAddProductFormState RMAOrderAddProductFormState::initial(
    StoreProduct product, std::optional<RMAOrderItem> line)
{
    RMAOrderAddProductFormState s;
    s.product = std::move(product);
    if (line)
        s.rmaOrderItemFormData = RMAOrderItemFormData::fromRMAOrderItem(*line);
    return s;
}

RMAOrderAddProductFormCubit::RMAOrderAddProductFormCubit(QString supplierUid, StoreProduct product,
    std::optional<RMAOrderItem> line, SupplierRepository &suppliers, QObject *parent)
    : Cubit(RMAOrderAddProductFormState::initial(std::move(product), std::move(line)), parent)
    , m_supplierUid(std::move(supplierUid))
    , m_suppliers(suppliers)
{
}

// Prepares the form and is called again by the retry button. An existing line is complete at once
// and keeps its own price. A new line first reads the suppliers' entries for the product, to start
// from the purchase price of the order's supplier.
QCoro::Task<> RMAOrderAddProductFormCubit::onInit()
{
    auto next = state();
    if (!state().isNewLine()) {
        next.initState = AsyncState<>::complete();
        emitState(next);
        co_return;
    }
    // The read captures copies and a pointer to the repository, not the cubit itself. The
    // repository must outlive the request.
    auto read = [suppliers = &m_suppliers, productUid = state().product.productUid,
                    tenant = shared_device::tenantUid()] {
        return suppliers->listSupplierProductsForProduct(productUid, tenant);
    };
    // A failure without words of its own is told as something that went wrong.
    co_await run<AsyncState<>>(
        [](const RMAOrderAddProductFormState &now, AsyncState<> init) {
            RMAOrderAddProductFormState next = now;
            // This relies on a failed state having its error set, even if the text is empty;
            // render() reads the error in the same way.
            next.initState = init.isError() && init.error->isEmpty()
                ? AsyncState<>::failed(t().somethingWentWrong())
                : std::move(init);
            return next;
        },
        std::move(read),
        [supplierUid = m_supplierUid](
            RMAOrderAddProductFormState &next, SupplierProductListResponse &answer) {
            // The first entry of the order's supplier wins. With supplier A at 1200 and B at 950,
            // an order for B starts at 950, shown as 9,50. Without a match the price stays as it
            // was, and the user enters it.
            for (const SupplierProduct &sp : answer.items) {
                if (sp.supplierUid == supplierUid) {
                    next.rmaOrderItemFormData.requestedUnitPrice = sp.purchasePrice;
                    break;
                }
            }
        });
}

// All the edits of the form go through here: copy the state, replace the given fields, emit. The
// emit makes the dialog render again, which is how the total follows the typing.
void RMAOrderAddProductFormCubit::change(RMAOrderItemFormData::Changes changes)
{
    auto next = state();
    next.rmaOrderItemFormData = next.rmaOrderItemFormData.copyWith(std::move(changes));
    emitState(next);
}

void RMAOrderAddProductFormCubit::onWarehouseUidChanged(QString warehouseUid)
{
    change({ .warehouseUid = std::move(warehouseUid) });
}

void RMAOrderAddProductFormCubit::onRequestedQuantityChanged(qint64 hundredths)
{
    change({ .requestedQuantity = hundredths });
}

void RMAOrderAddProductFormCubit::onRequestedUnitPriceChanged(qint64 hundredths)
{
    change({ .requestedUnitPrice = hundredths });
}

void RMAOrderAddProductFormCubit::onNoteChanged(QString note)
{
    // Only the stored note is trimmed; the text in the field stays as typed, because render() does
    // not write back to a field once it is built.
    change({ .note = note.trimmed() });
}

namespace {

// 100 shows as 1, 150 as 1,50, 123456 as 1 234,56.
QString amountText(qint64 hundredths)
{
    const Price price = Price::fromInt(hundredths);
    return hundredths % 100 == 0 ? price.displayableRaw() : price.displayable();
}

// Text that is no number counts as 0, so the total can be worked out while the user is still
// typing. For "abc" the cubit holds 0, but the field's validator reports an error and submit()
// stops on it, so that 0 is not sent.
qint64 parsed(const QString &text)
{
    return parseStringToApiDecimalValueOrNull(text).value_or(0);
}

} // namespace

// order must not be null and its screens must have a supplier repository, as both are dereferenced
// in the initializers. The title tests line in the base initializer, before line is moved into the
// cubit.
RMAOrderAddProductFormDialog::RMAOrderAddProductFormDialog(RMAOrderOpenCubit *order,
    StoreProduct product, std::optional<RMAOrderItem> line, QWidget *parent)
    : GlobalDialog({ .title = line ? t().edit() : t().add() }, parent)
    , m_order(order)
    , m_cubit(new RMAOrderAddProductFormCubit(order->state().rmaOrder().supplierUid,
          std::move(product), std::move(line), *order->screens().suppliers, this))
{
    setObjectName(QStringLiteral("rmaAddProductFormDialog"));
    m_body = new QWidget;
    new QVBoxLayout(m_body);
    m_body->layout()->setContentsMargins(0, 0, 0, 0);
    setContent(new GlobalFormShortcuts(m_body, { .onSubmit = [this] { submit(); } }));
    // This has to be connected before onInit is called. A QCoro task starts running as soon as it
    // is called, so for an existing line the complete state is already emitted during that call,
    // and without the connection the fields would not be built.
    connect(m_cubit, &CubitBase::stateChanged, this, [this] { render(); });
    // The save runs on the order's cubit and not on the form's, so its outcome arrives here.
    order->listen(this, [this](const RMAOrderOpenState &previous, const RMAOrderOpenState &now) {
        onOrderChanged(previous, now);
    });
    render();
    startFlow(m_cubit, m_cubit->onInit());
}

// Runs on each state change of the form's cubit and does one of three things. Until the initial
// read is complete it shows the indicator or the error with a retry. On the first complete state
// it builds the fields. After that it only updates the total, since rebuilding on each keystroke
// would destroy the field being typed in, along with its focus and cursor.
void RMAOrderAddProductFormDialog::render()
{
    const auto &s = m_cubit->state();
    auto *layout = static_cast<QVBoxLayout *>(m_body->layout());
    if (!s.initState.isComplete()) {
        // The widgets are about to go, so the next complete state must build them anew. Until then
        // m_quantity, m_price and m_total must not be used; submit() keeps to this by checking
        // initState first.
        m_built = false;
        // takeAt hands over the layout item but does not delete its widget, so both are deleted
        // here.
        while (QLayoutItem *item = layout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        if (s.initState.isError()) {
            layout->addWidget(new QLabel(t().somethingWentWrong()));
            auto *error = new QLabel(*s.initState.error);
            // A QLabel guesses the format by default; plain text makes it show markup characters
            // in the message as they are.
            error->setTextFormat(Qt::PlainText);
            layout->addWidget(error);
            auto *retry = new GlobalButtonSecondary(
                { .label = t().retry() }, [this] { startFlow(m_cubit, m_cubit->onInit()); });
            retry->setObjectName(QStringLiteral("rmaAddProductRetry"));
            layout->addWidget(retry);
        } else {
            layout->addWidget(new GlobalWorkingIndicatorWidget(32), 0, Qt::AlignCenter);
        }
        return;
    }
    const RMAOrderItemFormData &form = s.rmaOrderItemFormData;
    if (m_built) {
        m_total->setText(t().total() + QStringLiteral(": ") + form.totalPrice().displayable());
        return;
    }
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_built = true;
    layout->setSpacing(16);
    auto *name = new QLabel(s.product.name + QStringLiteral("  ") + s.product.sku);
    name->setTextFormat(Qt::PlainText);
    layout->addWidget(name);
    QPointer<RMAOrderAddProductFormCubit> cubit(m_cubit);
    m_warehouseChosen = !form.warehouseUid.isEmpty();
    // The list is narrowed to the order's store, this product and the reserve role. An empty uid
    // means that no warehouse is chosen yet and is passed as no selection, not as a uid to look
    // up.
    auto *warehouse = new FutureWarehouseAccessDropdownWidget(*m_order->screens().warehouses,
        *m_order->screens().stock,
        { .storeUid = m_order->state().rmaOrder().storeUid,
            .productUid = s.product.productUid,
            .role = WarehouseAccessRoleENUM::reserve,
            .selectedUid = form.warehouseUid.isEmpty() ? std::nullopt
                                                       : std::optional<QString>(form.warehouseUid),
            .onChanged = [this, cubit](const std::optional<WarehouseAccess> &chosen) {
                if (!cubit || !chosen)
                    return;
                m_warehouseChosen = true;
                cubit->onWarehouseUidChanged(chosen->warehouseUid);
            } });
    warehouse->setObjectName(QStringLiteral("rmaAddProductWarehouse"));
    warehouse->setAccessibleName(t().selectWarehouse());
    m_warehouse = warehouse;
    layout->addWidget(warehouse);
    auto *note = new GlobalTextFieldWidget({ .initialValue = form.note,
        .labelText = t().note(),
        .onChanged =
            [cubit](const QString &text) {
                if (cubit)
                    cubit->onNoteChanged(text);
            },
        .minLines = 3,
        .maxLines = 6 });
    note->setObjectName(QStringLiteral("rmaAddProductNote"));
    layout->addWidget(note);
    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    m_quantity = new GlobalTextFieldWidget({ .autofocus = true,
        .initialValue = amountText(form.requestedQuantity),
        .labelText = t().quantity(),
        .onChanged =
            [cubit](const QString &text) {
                if (cubit)
                    cubit->onRequestedQuantityChanged(parsed(text));
            },
        .validator = [](const QString &text) -> ValidationResult {
            // This is the same parser that parsed() uses, so the texts refused here are exactly
            // those that would be stored as 0 for want of a number.
            if (!parseStringToApiDecimalValueOrNull(text))
                return t().invalidNumber();
            return std::nullopt;
        },
        .textAlign = Qt::AlignCenter });
    m_quantity->setObjectName(QStringLiteral("rmaAddProductQuantity"));
    // The initial value is taken once, when the field is built. That is why the fields wait for
    // the supplier's price: one arriving later would change the state and the total but not this
    // text.
    m_price = new GlobalTextFieldWidget({ .initialValue = amountText(form.requestedUnitPrice),
        .labelText = t().costPrice(),
        .suffixText = shared_device::info().currencyCode(),
        .onChanged =
            [cubit](const QString &text) {
                if (cubit)
                    cubit->onRequestedUnitPriceChanged(parsed(text));
            },
        .validator = [](const QString &text) -> ValidationResult {
            if (!parseStringToApiDecimalValueOrNull(text))
                return t().invalidAmount();
            return std::nullopt;
        },
        .textAlign = Qt::AlignRight });
    m_price->setObjectName(QStringLiteral("rmaAddProductPrice"));
    rowLayout->addWidget(m_quantity, 1);
    rowLayout->addWidget(m_price, 1);
    layout->addWidget(row);
    m_total = new QLabel(t().total() + QStringLiteral(": ") + form.totalPrice().displayable());
    m_total->setObjectName(QStringLiteral("rmaAddProductTotal"));
    layout->addWidget(m_total);
    auto *save = GlobalButtonPrimary::submit([this] { submit(); },
        { .label = s.isNewLine() ? t().add() : t().update(), .expandWidth = true });
    save->setObjectName(QStringLiteral("rmaAddProductSubmit"));
    layout->addWidget(save);
}

// The order may be gone by now, and the fields exist only once the initial read is complete, so
// both are checked before any field is touched. The checks then run through without stopping at
// the first failure, so the banner about the warehouse appears even when a number is wrong too.
void RMAOrderAddProductFormDialog::submit()
{
    const auto &s = m_cubit->state();
    if (!m_order || !s.initState.isComplete())
        return;
    bool valid = true;
    if (m_quantity->errorText())
        valid = false;
    if (m_price->errorText())
        valid = false;
    if (s.rmaOrderItemFormData.warehouseUid.isEmpty()) {
        valid = false;
        GlobalBanner::showErrorBanner(t().fieldIsRequired() + u' ' + t().selectWarehouse());
    }
    if (!valid)
        return;
    // A new line is sent with the product's uid, an edited one with the uid of the line itself.
    // The dereference relies on an edited line carrying that uid. The dialog stays open until
    // onOrderChanged sees the result.
    if (s.isNewLine())
        startFlow(
            m_order, m_order->onAddRMAOrderItem(s.rmaOrderItemFormData, s.product.productUid));
    else
        startFlow(m_order,
            m_order->onUpdateRMAOrderItem(
                s.rmaOrderItemFormData, *s.rmaOrderItemFormData.rmaOrderItemUid));
}

// The order's state covers much more than this form, so only the operation the form can start is
// watched: the add for a new line, the update for an edited one.
void RMAOrderAddProductFormDialog::onOrderChanged(
    const RMAOrderOpenState &previous, const RMAOrderOpenState &now)
{
    const bool newLine = m_cubit->state().isNewLine();
    const AsyncState<QString> &op
        = newLine ? now.addRMAOrderItemState : now.updateRMAOrderItemState;
    const AsyncState<QString> &was
        = newLine ? previous.addRMAOrderItemState : previous.updateRMAOrderItemState;
    // An earlier add may still stand as complete when the form opens. Without this comparison, any
    // other change of the order would be taken for a finished save and close the form. Only a
    // change of the operation itself gets past: to in progress, then to complete or error.
    if (op == was)
        return;
    auto &overlay = GlobalLoadingOverlayWidget::of(this);
    if (op.isInProgress()) {
        overlay.show();
        return;
    }
    overlay.hide();
    if (op.isError()) {
        GlobalBanner::showErrorBanner(op.error.value_or(t().somethingWentWrong()));
    } else if (op.isComplete()) {
        // The operation's data is the text for the success banner, not the saved line.
        GlobalBanner::showSuccessBanner(op.data.value_or(QString()));
        closeWith(true);
    }
}

QCoro::Task<std::optional<bool>> RMAOrderAddProductFormDialog::open(QWidget *context,
    RMAOrderOpenCubit *order, std::optional<RMAOrderItem> line, StoreProduct product)
{
    auto *dialog
        = new RMAOrderAddProductFormDialog(order, std::move(product), std::move(line), context);
    co_return co_await awaitResult<bool>(dialog);
}

namespace {

// Steps 2 to 4: the line the order already has (edit or add again), then
// the form.
QCoro::Task<> addChosenProduct(
    QPointer<QWidget> context, QPointer<RMAOrderOpenCubit> order, StoreProduct product)
{
    if (!context || !order)
        co_return;
    std::optional<RMAOrderItem> line = order->state().rmaOrder().getItem(product.productUid);
    if (line) {
        // The extra option answers like a no: a new line.
        const auto answer
            = co_await GlobalConfirmDialog::open(context, GlobalConfirmDialogType::edit,
                { .bodyText = t().rmaOrderProductAlreadyAddedPromptLabel(),
                    .extraOption = GlobalConfirmDialogExtraOption::add,
                    .popOnExtraOptionPressed = true });
        // The question can stay open for a long time, and the widget or the order may be destroyed
        // meanwhile.
        if (!context || !order)
            co_return;
        // Clearing the line is what switches the form to a new one:
        // RMAOrderAddProductFormState::initial then has nothing to copy from, and submit() adds
        // instead of updating.
        if (answer != true)
            line.reset();
    }
    co_await RMAOrderAddProductFormDialog::open(
        context, order, std::move(line), std::move(product));
}

// "3x on order" while the order requests the product, read again on each
// change of the order; empty otherwise.
QWidget *onOrderChip(QPointer<RMAOrderOpenCubit> order, QString productUid)
{
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("rmaOnOrderChip"));
    holder->setProperty("productUid", productUid);
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    // Everything is captured by value because the lambda outlives this function: the connection
    // below keeps a copy. The old chip is removed first, so repeated runs leave at most one.
    const auto render = [holder, row, order, productUid] {
        while (QLayoutItem *item = row->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        const qint64 requested
            = order ? order->state().rmaOrder().getQuantityRequestedOfItem(productUid) : 0;
        // Whether the chip shows depends on the line being there, not on the quantity. The
        // quantity is in hundredths and the division drops part units: 350 reads "3x", and a line
        // of 50 reads "0x".
        const bool onOrder = order && order->state().rmaOrder().getItem(productUid).has_value();
        holder->setProperty("wholeUnits", requested / 100);
        holder->setAccessibleName(onOrder
                ? QString::number(requested / 100) + QStringLiteral("x ") + t().onOrder().toLower()
                : QString());
        if (!onOrder)
            return;
        const RichTextBuilder text { .parts
            = { SimpleRichText::bold(QString::number(requested / 100) + u'x'),
                SimpleRichText::normal(t().onOrder().toLower()) } };
        auto *chip = new GlobalChipWidget(text.build(),
            { .dense = true,
                .fill = [] { return stateColors(StatePair::information).background; },
                .textColor = [] { return stateColors(StatePair::information).text; } });
        row->addWidget(chip);
    };
    render();
    // With holder as the context, the connection ends when the row is destroyed, so render never
    // touches a deleted layout.
    if (order)
        QObject::connect(order, &CubitBase::stateChanged, holder, render);
    return holder;
}

QList<GlobalListItemAction> rowActions(
    QWidget *context, QPointer<RMAOrderOpenCubit> order, const StoreProduct &product)
{
    QPointer<QWidget> where(context);
    // The product is copied into the action, which may run long after the row's data is gone. The
    // order goes on unchecked, because onAddProductToRMAOrder tests it.
    auto add = GlobalListItemAction::add([where, order, product] {
        if (where)
            startFlow(where, onAddProductToRMAOrder(where, order, product));
    });
    auto show = GlobalListItemAction::show([where, uid = product.productUid] {
        // The link is looked up when the action runs, so it need not be set when the row is built;
        // while it is empty the action does nothing.
        const auto &open = screenLinks<PurchasingLinks>().orderActions.openProductCard;
        if (where && open)
            startFlow(where, open(where, uid));
    });
    return { add, show };
}

// The product as the search shows it, the on-order chip beside it, and the
// row's actions; a tap on the row does nothing.
GlobalListItem *searchRow(StoreProductSearchView *view, QPointer<RMAOrderOpenCubit> order,
    const InfinitePaginationItemBuilderData<StoreProduct> &row)
{
    const StoreProduct &product = row.item;
    auto *body = new QWidget;
    auto *line = new QHBoxLayout(body);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    line->addWidget(new GlobalListItemBodyProduct(product,
                        StoreProductSearchView::rowProperties(
                            product, view->args().visibleProductVariantPropertyUids),
                        view->cubit()->displayCostPrice()),
        1);
    line->addWidget(onOrderChip(order, product.productUid), 0, Qt::AlignVCenter);
    GlobalListItem::Args args;
    args.body = body;
    args.onTap = [] {};
    args.copyText = product.sku;
    args.copyLabel = t().sku();
    args.actions = rowActions(view, order, product);
    applyProductRowFocusAndSelection(args, row.index, {}, {});
    auto *item = new GlobalListItem(std::move(args));
    item->setAccessibleName(product.name);
    return item;
}

// The product search and the variant search both start from these options, so their rows look and
// act alike. The callbacks hold the guarded order, as the search may outlive it.
StoreProductSearchDialogOptions searchOptions(QPointer<RMAOrderOpenCubit> order)
{
    StoreProductSearchDialogOptions options;
    options.sharedStateHolders = { order.data() };
    options.itemShortcutHints = { { ShortcutsHelper::defined().add, t().add() },
        { ShortcutsHelper::defined().showDetails, t().showMore() } };
    options.overrideItemBuilder = [order](StoreProductSearchView *view,
                                      const InfinitePaginationItemBuilderData<StoreProduct> &row) {
        return searchRow(view, order, row);
    };
    options.onFilterPressed = [order](StoreProductSearchView *view) {
        // The filter dialog takes references, so without suppliers or warehouses the button does
        // nothing. products is not tested because the search itself was already opened with it.
        if (!order || !order->screens().suppliers || !order->screens().warehouses)
            return;
        startFlow(view,
            StoreProductSearchFilterDialog::open(view, view->cubit(),
                { *order->screens().products, *order->screens().suppliers,
                    *order->screens().warehouses }));
    };
    return options;
}

} // namespace

// Entry for the add action of a search row, in the variant search too: there the action calls this
// function again with the variant, which then goes on to the form.
QCoro::Task<> onAddProductToRMAOrder(
    QPointer<QWidget> context, QPointer<RMAOrderOpenCubit> order, StoreProduct product)
{
    if (!context || !order)
        co_return;
    // Both conditions are needed: a configurable product without variants has nothing to pick from
    // and goes to the form itself.
    if (product.isConfigurable() && product.hasVariants()) {
        // Variants are added from their own rows; this search only ends.
        StoreProductSearchDialogOptions options = searchOptions(order);
        options.dialogWidth = 1000;
        // The height is a share of the free screen area: 1040 available gives 624. Without a
        // screen the options keep their default height.
        if (const QScreen *screen = context->screen())
            options.dialogHeight = int(screen->availableGeometry().height() * 0.6);
        options.visibleProductVariantPropertyUids = product.requiredVariantPropertyUids;
        auto variants
            = openStoreProductSearchDialog(context, *order->screens().products, t().selectVariant(),
                StoreProductSearchFilter::rma(
                    order->state().rmaOrder().storeUid, product.variantProductUids),
                {}, std::move(options));
        const std::optional<StoreProduct> variant = co_await std::move(variants);
        if (!variant || !context || !order)
            co_return;
        // From here on the variant stands in for the product, so the search for an existing line
        // and the new line both use the variant's uid.
        product = *variant;
    }
    co_await addChosenProduct(context, order, std::move(product));
}

QCoro::Task<> openRMAOrderProductSearch(
    QPointer<QWidget> context, QPointer<RMAOrderOpenCubit> order)
{
    if (!context || !order)
        co_return;
    // A copy, so the switch below keeps the supplier's uid and name without needing the order to
    // stay alive.
    const RMAOrder rma = order->state().rmaOrder();
    StoreProductSearchDialogOptions options = searchOptions(order);
    // The switch follows the search's supplier filter, whoever changed it.
    options.actions = [rma](StoreProductSearchView *view) -> QList<QWidget *> {
        QPointer<StoreProductSearchView> search(view);
        auto *label = new QLabel(t().productFilterOnlyFromSupplierSwitchLabel(rma.supplierName));
        label->setTextFormat(Qt::PlainText);
        const bool on = view->cubit()->state().filter.supplierUid.value.value == rma.supplierUid;
        auto *toggle = new GlobalTouchSwitchWidget(
            [search, rma](bool turnedOn) {
                // Turning the switch off clears the supplier filter altogether; it does not bring
                // back a supplier chosen before.
                if (search)
                    search->cubit()->onSupplierFilterChanged(
                        turnedOn ? std::optional<QString>(rma.supplierUid) : std::nullopt);
            },
            on, true, label);
        toggle->setObjectName(QStringLiteral("rmaOnlyFromSupplier"));
        toggle->setAccessibleName(label->text());
        QPointer<GlobalTouchSwitchWidget> guarded(toggle);
        // If another supplier is picked in the filter dialog, the uid no longer equals the order's
        // and the switch goes off; picking the order's supplier there turns it on. The connection
        // ends with the switch.
        QObject::connect(view->cubit(), &CubitBase::stateChanged, toggle, [guarded, search, rma] {
            if (guarded && search)
                guarded->setValue(
                    search->cubit()->state().filter.supplierUid.value.value == rma.supplierUid);
        });
        return { toggle };
    };
    co_await openStoreProductSearchDialog(context, *order->screens().products, t().addProduct(),
        StoreProductSearchFilter::rma(rma.storeUid), {}, std::move(options));
}

QCoro::Task<> openRMAOrderProductScan(QPointer<QWidget> context, QPointer<RMAOrderOpenCubit> order)
{
    if (!context || !order)
        co_return;
    // A scanned configurable product goes to the form as it is.
    co_await ScanProductDialog::open(
        context, *order->screens().products, [order](QWidget *where, const StoreProduct &product) {
            // The variant step is skipped by calling addChosenProduct directly, but the question
            // about a line already on the order is still asked. The form opens over the widget
            // that the scan dialog passes in.
            startFlow(where, addChosenProduct(QPointer<QWidget>(where), order, product));
        });
}
