/*
 * Keeps one order line as a state value that the dialog follows: a field's callback writes into
 * the form cubit, the cubit emits a new state, and the dialog redraws its totals from it. The
 * fields are built when the load status changes and are not refilled from later states, except the
 * quantity after a trade-unit entry. Prices and typed numbers travel as integers in hundredths,
 * while the form's quantity is a double in whole units. Submitting hands the form data to the open
 * order's cubit and raises a flag; a listener on that cubit then drives the loading overlay, the
 * banners and the closing.
 */
#include "features/purchasing/purchase_order_open/purchase_order_add_product_form.h"

#include "api/api_helper.h"
#include "data/repository/supplier_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/rich_text_builder.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/lists/product_list_body.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

namespace {

// The key is drawn in normal weight and the value in bold, both in the optional colour. The
// accessible name joins them as "key: value", so the pair can be read as one.
QWidget *totalRow(const QString &key, const QString &value, std::optional<QColor> color = {})
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    SpanStyle style;
    style.color = color;
    line->addWidget(kitText(key, TextStyleRole::bodyMedium, style, 1));
    line->addStretch(1);
    // The style is changed only after the key's text was made from it, so the bold weight reaches
    // the value alone.
    style.weight = 700;
    line->addWidget(kitText(value, TextStyleRole::bodyMedium, style, 1));
    row->setAccessibleName(key + QStringLiteral(": ") + value);
    return row;
}

// Integer division drops the fraction towards zero: 1250 becomes 12, and 99 becomes 0.
qint64 wholeUnits(qint64 hundredths)
{
    return hundredths / 100;
}

} // namespace

// Unit price times quantity, before any discount: 1250 hundredths at a quantity of 3 gives 37.50.
// A negative quantity gives a default Price instead of a negative total.
Price PurchaseOrderAddProductFormState::totalCostPrice() const
{
    if (formData.quantity < 0)
        return Price();
    return Price::fromInt(formData.unitPrice) * formData.quantity;
}

Price PurchaseOrderAddProductFormState::totalCostPriceAfterDiscount() const
{
    const Price total = totalCostPrice();
    return total - total * (double(discountRate) / 10000.0);
}

// The exchange rate is in hundredths and multiplies the discounted total: with 108, an amount of
// 50.00 becomes 54.00, and with 100 it stays the same.
Price PurchaseOrderAddProductFormState::totalCostPriceAfterDiscountInDefaultCurrency(
    qint64 exchangeRate) const
{
    return totalCostPriceAfterDiscount() * (double(exchangeRate) / 100.0);
}

// The first state is built by a lambda in the base initializer. Bases are initialized before
// members, so it can still copy the product before m_product takes it by move.
PurchaseOrderAddProductFormCubit::PurchaseOrderAddProductFormCubit(
    std::optional<QDate> lastSetExpectedDeliveryDate,
    std::optional<PurchaseOrderItem> purchaseOrderItem, StoreProduct product,
    qint64 supplierDiscountRate, SupplierRepository &suppliers, QString supplierUid,
    QString tenantUid, QObject *parent)
    : Cubit(
        [&] {
            PurchaseOrderAddProductFormState s;
            s.purchaseOrderItem = purchaseOrderItem;
            s.discountRate = supplierDiscountRate;
            s.formData.expectedDeliveryDate = lastSetExpectedDeliveryDate;
            s.formData.quantity = 1;
            // An edited line gets its form data from the saved item at once, with the ordered
            // quantity turned from hundredths into units: 250 becomes 2.5. A new line has just the
            // quantity 1 and the delivery date here; its product, price and item code come from
            // onInit.
            if (purchaseOrderItem) {
                s.formData.storeProduct = product;
                s.formData.quantity = double(purchaseOrderItem->quantityOrdered) / 100.0;
                s.formData.unitPrice = purchaseOrderItem->unitPrice;
                s.formData.supplierSku = purchaseOrderItem->supplierSku;
                s.formData.note = purchaseOrderItem->note;
            }
            return s;
        }(),
        parent)
    , m_product(std::move(product))
    , m_suppliers(suppliers)
    , m_supplierUid(std::move(supplierUid))
    , m_tenantUid(std::move(tenantUid))
{
}

// Makes the form data ready and reports it through initFormDataState, which decides what the
// dialog shows. It may be called again after an error, which is how the dialog's retry works.
QCoro::Task<> PurchaseOrderAddProductFormCubit::onInit()
{
    // An edited line completes without asking the supplier repository, so the price and item code
    // saved on the order are not replaced by the supplier's current ones.
    if (state().purchaseOrderItem) {
        PurchaseOrderAddProductFormState s = state();
        s.initFormDataState = AsyncState<>::complete();
        emitState(s);
        co_return;
    }
    // A second call during a running load returns here, so two reads cannot both fill the form.
    if (state().initFormDataState.isInProgress())
        co_return;
    // The captures of a coroutine lambda live in the closure and not in the coroutine frame, so
    // the closure has to stay alive until the read has ended. The repository is held by pointer
    // and must outlive the read as well.
    auto read = [suppliers = &m_suppliers, productUid = m_product.productUid,
                    tenant = m_tenantUid]() -> QCoro::Task<QList<SupplierProduct>> {
        co_return (co_await suppliers->listSupplierProductsForProduct(productUid, tenant)).items;
    };
    co_await run(&PurchaseOrderAddProductFormState::initFormDataState, std::move(read),
        [product = m_product, supplierUid = m_supplierUid](
            PurchaseOrderAddProductFormState &next, QList<SupplierProduct> &all) {
            std::optional<SupplierProduct> ours;
            // The first entry of the order's supplier wins; later ones for the same supplier are
            // not looked at.
            for (const SupplierProduct &sp : all) {
                if (sp.supplierUid == supplierUid) {
                    ours = sp;
                    break;
                }
            }
            std::optional<QString> blocking;
            // Blocked when all three hold: some supplier is known for the product, it carries a
            // commission, and the order's supplier is not among them. A commission product with an
            // empty supplier list therefore passes.
            if (!all.isEmpty() && product.commission != 0 && !ours)
                blocking
                    = t().purchaseOrderAddProductFormDialogErrorProductWithCommissionAndOtherSupplier();
            // The order's supplier's price is taken even when it is 0. Without that supplier the
            // product's purchase price counts, and its cost price steps in when that is 0: a
            // purchase price of 0 and a cost price of 450 start the line at 4.50.
            qint64 price = product.purchasePrice;
            if (ours)
                price = ours->purchasePrice;
            else if (price == 0)
                price = product.storeProductDetails.costPrice;
            next.formData.storeProduct = product;
            next.formData.quantity = 1;
            if (ours)
                next.formData.supplierSku = ours->supplierSku;
            next.formData.unitPrice = price;
            // A refusal is not a failed load: the state still completes and the form is shown,
            // with this message and a disabled button. An empty value means nothing blocks the
            // line.
            next.errorMessage = Wrapped<QString> { blocking };
        });
}

// The setters below end here: each copies the current form, changes one value and emits the whole
// state with it. The status stays the same, so the dialog redraws its totals and leaves the fields
// alone.
void PurchaseOrderAddProductFormCubit::emitForm(PurchaseOrderItemFormData form)
{
    PurchaseOrderAddProductFormState s = state();
    s.formData = std::move(form);
    emitState(s);
}

void PurchaseOrderAddProductFormCubit::onSupplierSkuChanged(QString text)
{
    PurchaseOrderItemFormData form = state().formData;
    form.supplierSku = std::move(text);
    emitForm(std::move(form));
}

void PurchaseOrderAddProductFormCubit::onUnitPriceChanged(qint64 hundredths)
{
    PurchaseOrderItemFormData form = state().formData;
    form.unitPrice = hundredths;
    emitForm(std::move(form));
}

// Turns the typed hundredths into the form's double, so 250 is stored as 2.5. Fractions of a unit
// are kept, unlike in onDpackChanged.
void PurchaseOrderAddProductFormCubit::onQuantityChanged(qint64 hundredths)
{
    PurchaseOrderItemFormData form = state().formData;
    form.quantity = double(hundredths) / 100.0;
    emitForm(std::move(form));
}

// Both factors are cut to whole numbers before they are multiplied: a trade unit of 1200 and a
// typed 3, which arrives as 300, give 12 * 3 = 36. The result replaces any quantity entered
// before.
void PurchaseOrderAddProductFormCubit::onDpackChanged(qint64 hundredths)
{
    PurchaseOrderItemFormData form = state().formData;
    form.quantity = double(wholeUnits(m_product.tradeUnit) * wholeUnits(hundredths));
    emitForm(std::move(form));
}

// A note of blanks alone is stored as empty. The trimmed text is not written back into the field,
// so a space typed between two words is not lost while typing.
void PurchaseOrderAddProductFormCubit::onNoteChanged(QString text)
{
    PurchaseOrderItemFormData form = state().formData;
    form.note = text.trimmed();
    emitForm(std::move(form));
}

PurchaseOrderAddProductFormDialog::PurchaseOrderAddProductFormDialog(
    PurchaseOrderOpenCubit *open, PurchaseOrderAddProductFormCubit *form, QWidget *parent)
    : GlobalDialog(
        { .title = form->state().purchaseOrderItem ? t().edit() : t().add(),
            .width = form->product().tradeUnit >= 1 ? std::optional<int>(600) : std::nullopt },
        parent)
    , m_open(open)
    , m_form(form)
{
    setObjectName(QStringLiteral("purchaseOrderAddProductFormDialog"));
    // The dialog becomes the cubit's parent and so deletes it with itself; a caller must not
    // delete the cubit or keep it beyond the dialog.
    form->setParent(this);
    auto *body = new QWidget;
    m_body = new QVBoxLayout(body);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(16);
    setContent(new GlobalFormShortcuts(body, { .onSubmit = [this] { submit(); } }));
    connect(form, &CubitBase::stateChanged, this, [this] { render(); });
    QPointer<PurchaseOrderAddProductFormDialog> self(this);
    // The open order's cubit is not owned by the dialog and can change for other reasons, so
    // states are ignored unless this dialog has submitted. The QPointer covers a call that comes
    // after the dialog is gone.
    open->listen(
        this, [self](const PurchaseOrderOpenState &before, const PurchaseOrderOpenState &now) {
            if (!self || !self->m_submitting)
                return;
            // Adding and updating have separate async states in the order's cubit. Which one to
            // watch follows from whether the form holds an existing item, the same test that
            // submit() uses to choose its call.
            const bool editing = self->m_form->state().purchaseOrderItem.has_value();
            auto &overlay = GlobalLoadingOverlayWidget::of(self);
            const AsyncStatus was
                = editing ? before.updateItemState.status : before.addItemState.status;
            const AsyncStatus is = editing ? now.updateItemState.status : now.addItemState.status;
            // Only a change of status counts; other changes of the order during the run would
            // otherwise show a banner or close the dialog a second time.
            if (was == is)
                return;
            if (is == AsyncStatus::inProgress) {
                overlay.show();
                return;
            }
            overlay.hide();
            // The flag is lowered on any end of the run. After an error the dialog stays open with
            // its entries, and submit() can then run again.
            self->m_submitting = false;
            if (is == AsyncStatus::error) {
                GlobalBanner::showErrorBanner(
                    (editing ? now.updateItemState.error : now.addItemState.error)
                        .value_or(t().somethingWentWrong()));
                return;
            }
            if (is == AsyncStatus::complete) {
                if (editing && now.updateItemState.data)
                    GlobalBanner::showSuccessBanner(t().purchaseOrderProductEditedBannerText(
                        now.updateItemState.data->productName));
                else if (!editing && now.addItemState.data)
                    GlobalBanner::showSuccessBanner(t().purchaseOrderProductAddedBannerText(
                        intFromApiDecimalValueToString(now.addItemState.data->quantityOrdered),
                        now.addItemState.data->productName));
                self->closeWith(true);
            }
        });
    // Builds the content for the status the cubit already has, since stateChanged reports later
    // changes only.
    render();
}

// Rebuilds the content when the load status differs from the one it was built for. m_builtStatus
// starts empty, so the first call always builds.
void PurchaseOrderAddProductFormDialog::render()
{
    const PurchaseOrderAddProductFormState &s = m_form->state();
    // Typing emits states with an unchanged status. Rebuilding for those would destroy the field
    // being typed in, with its focus and cursor, so just the totals are renewed.
    if (m_builtStatus == s.initFormDataState.status) {
        if (s.initFormDataState.isComplete())
            renderTotals();
        return;
    }
    m_builtStatus = s.initFormDataState.status;
    // The widgets behind these pointers are about to go. renderTotals() and submit() test for
    // null, so a pointer left standing would lead them to a deleted widget.
    m_quantity = m_dpack = m_price = nullptr;
    m_supplierSku = m_note = nullptr;
    m_totals = nullptr;
    m_error = nullptr;
    m_submit = nullptr;
    // takeAt hands over the layout item, and deleting that does not delete its widget. The widget
    // is hidden at once but deleted later, because this can run inside a signal of a child, such
    // as a click on the retry button.
    while (QLayoutItem *entry = m_body->takeAt(0)) {
        if (QWidget *w = entry->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete entry;
    }
    if (s.initFormDataState.isError()) {
        QPointer<PurchaseOrderAddProductFormCubit> cubit(m_form);
        m_body->addWidget(GlobalErrorWidget::retry(
            [cubit] {
                if (cubit)
                    startFlow(cubit, cubit->onInit());
            },
            t().somethingWentWrong(), { .subtitle = s.initFormDataState.error }));
        return;
    }
    if (!s.initFormDataState.isComplete()) {
        auto *waiting = new QWidget;
        waiting->setMinimumHeight(160);
        auto *center = new QVBoxLayout(waiting);
        center->addWidget(new GlobalWorkingIndicatorWidget(50), 0, Qt::AlignCenter);
        m_body->addWidget(waiting);
        return;
    }
    buildForm();
}

// Builds the fields from the completed state; their callbacks go to the cubit, and what is typed
// afterwards lives there. Two parts are optional, the trade-unit field and the price with its
// totals, and their pointers stay null when left out.
void PurchaseOrderAddProductFormDialog::buildForm()
{
    const PurchaseOrderAddProductFormState &s = m_form->state();
    const StoreProduct &product = m_form->product();
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(new GlobalListItemBodyProduct(product, {}, false));
    auto *fields = new QHBoxLayout;
    fields->setSpacing(12);
    const bool hasTradeUnit = product.tradeUnit > 0;
    if (hasTradeUnit) {
        GlobalAmountTextFieldWidget::Args dpack;
        dpack.autofocus = true;
        dpack.labelText = t().dpack();
        dpack.accessibleName = t().dpack();
        dpack.allowDecimals = false;
        dpack.textAlign = Qt::AlignCenter;
        dpack.defaultErrorText = t().invalidNumber();
        // Text that cannot be read as a number counts as 0. The resulting quantity is then written
        // into the quantity field, which is created further down, hence the null test.
        dpack.onChanged = [this](const QString &text) {
            m_form->onDpackChanged(parseStringToApiDecimalValueOrNull(text).value_or(0));
            if (m_quantity)
                m_quantity->setText(formatDisplayNumber(m_form->state().formData.quantity));
        };
        m_dpack = new GlobalAmountTextFieldWidget(std::move(dpack));
        m_dpack->setObjectName(QStringLiteral("purchaseOrderFormDpack"));
        fields->addWidget(m_dpack, 1);
        fields->addWidget(
            kitText(QStringLiteral("x"), TextStyleRole::bodyMedium, {}, 1), 0, Qt::AlignVCenter);
        fields->addWidget(kitText(QLatin1Char(' ') + QString::number(wholeUnits(product.tradeUnit)),
                              TextStyleRole::bodyMedium, { .weight = 600 }, 1),
            0, Qt::AlignVCenter);
    }
    GlobalAmountTextFieldWidget::Args quantity;
    // Focus starts in the trade-unit field when there is one, otherwise here, so that two fields
    // do not compete for it.
    quantity.autofocus = !hasTradeUnit;
    quantity.initialValue = formatDisplayNumber(s.formData.quantity);
    quantity.labelText = t().quantity();
    quantity.accessibleName = t().quantity();
    quantity.isRequired = true;
    quantity.textAlign = Qt::AlignCenter;
    quantity.defaultErrorText = t().invalidNumber();
    quantity.selectAllOnFocus = true;
    quantity.onChanged = [this](const QString &text) {
        m_form->onQuantityChanged(parseStringToApiDecimalValueOrNull(text).value_or(0));
    };
    m_quantity = new GlobalAmountTextFieldWidget(std::move(quantity));
    m_quantity->setObjectName(QStringLiteral("purchaseOrderFormQuantity"));
    fields->addWidget(m_quantity, 1);
    // A package product gets no price field and, further down, no totals. submit() takes the
    // missing field as the sign that no price is needed.
    if (!product.isPackageProduct()) {
        GlobalAmountTextFieldWidget::Args price;
        // A price of 0 is shown as an empty required field rather than as a number, so it has to
        // be filled in.
        price.initialValue = s.formData.unitPrice == 0
            ? QString()
            : Price::fromInt(s.formData.unitPrice).displayableRaw();
        price.labelText = t().purchasePrice();
        price.accessibleName = t().purchasePrice();
        price.prefixText = m_open->state().currencyCode() + QLatin1Char(' ');
        price.isRequired = true;
        price.textAlign = Qt::AlignRight;
        price.selectAllOnFocus = true;
        price.onChanged = [this](const QString &text) {
            m_form->onUnitPriceChanged(parseStringToApiDecimalValueOrNull(text).value_or(0));
        };
        m_price = new GlobalAmountTextFieldWidget(std::move(price));
        m_price->setObjectName(QStringLiteral("purchaseOrderFormPrice"));
        fields->addWidget(m_price, 1);
    }
    GlobalTextFieldWidget::Args sku;
    sku.labelText = t().suppliersSku();
    sku.accessibleName = t().suppliersSku();
    sku.initialValue = s.formData.supplierSku;
    sku.onChanged = [this](const QString &text) { m_form->onSupplierSkuChanged(text); };
    m_supplierSku = new GlobalTextFieldWidget(std::move(sku));
    m_supplierSku->setObjectName(QStringLiteral("purchaseOrderFormSupplierSku"));
    fields->addWidget(m_supplierSku, 2);
    column->addLayout(fields);
    GlobalTextFieldWidget::Args note;
    note.labelText = t().note();
    note.accessibleName = t().note();
    note.initialValue = s.formData.note;
    note.minLines = 1;
    note.maxLines = 5;
    note.onChanged = [this](const QString &text) { m_form->onNoteChanged(text); };
    m_note = new GlobalTextFieldWidget(std::move(note));
    m_note->setObjectName(QStringLiteral("purchaseOrderFormNote"));
    column->addWidget(m_note);
    if (!product.isPackageProduct()) {
        auto *totals = new QWidget;
        totals->setObjectName(QStringLiteral("purchaseOrderFormTotals"));
        m_totals = new QVBoxLayout(totals);
        m_totals->setContentsMargins(0, 0, 0, 0);
        m_totals->setSpacing(6);
        column->addWidget(totals);
    }
    if (s.errorMessage.value) {
        auto *error = new GlobalErrorWidget(*s.errorMessage.value, std::nullopt, {}, true);
        error->setObjectName(QStringLiteral("purchaseOrderFormBlockingError"));
        m_error = error;
        column->addWidget(error);
    }
    // The explicit this-> is needed: the variable being declared here is also called submit and
    // hides the method inside its own initializer.
    auto *submit = GlobalButtonPrimary::submit([this] { this->submit(); },
        { .label = s.purchaseOrderItem ? t().update() : t().add(),
            .expandWidth = true,
            .disabled = s.errorMessage.value.has_value() });
    submit->setObjectName(QStringLiteral("purchaseOrderFormSubmit"));
    m_submit = submit;
    column->addWidget(submit);
    m_body->addWidget(
        new GlobalKeyboardTraversalWidget(form, { .mode = KeyboardTraversalModeENUM::traversal }));
    // render() returns after building without touching the totals, so the first ones are drawn
    // here.
    renderTotals();
}

// Replaces all rows on each call. Without a totals layout, as for a package product or while
// loading, it does nothing.
void PurchaseOrderAddProductFormDialog::renderTotals()
{
    if (!m_totals)
        return;
    while (QLayoutItem *entry = m_totals->takeAt(0)) {
        // The rows are plain text that triggers no redraw itself, so they can be deleted at once,
        // unlike the content in render().
        delete entry->widget();
        delete entry;
    }
    const PurchaseOrderAddProductFormState &s = m_form->state();
    m_totals->addWidget(totalRow(t().total(), s.totalCostPrice().displayable()));
    if (s.discountRate > 0) {
        m_totals->addWidget(totalRow(t().discount(),
            QLatin1Char('-') + intFromApiDecimalValueToString(s.discountRate) + QLatin1Char('%'),
            FixedColors::successGreen));
        m_totals->addWidget(totalRow(
            t().total(), s.totalCostPriceAfterDiscount().displayable(), FixedColors::successGreen));
    }
    const PurchaseOrderOpenState &open = m_open->state();
    // The converted row starts from the discounted total. It is right without a discount too,
    // because a rate of 0 leaves that total equal to the plain one.
    if (!open.isCurrencyDefault()) {
        const QString device = shared_device::info().currencyCode();
        m_totals->addWidget(totalRow(t().total() + QStringLiteral(" (") + device + QLatin1Char(')'),
            s.totalCostPriceAfterDiscountInDefaultCurrency(open.currencyExchangeRate())
                .displayable()));
    }
}

// Checks the form and starts the add or the update; the outcome arrives through the listener set
// up in the constructor. It is reached from the button and from the form shortcut.
void PurchaseOrderAddProductFormDialog::submit()
{
    const PurchaseOrderAddProductFormState &s = m_form->state();
    // The shortcut does not pass through the disabled button, so the blocking message is tested
    // again here. The flag stops a second submit from adding the line twice while the first is
    // running.
    if (!s.initFormDataState.isComplete() || s.errorMessage.value || m_submitting)
        return;
    bool invalid = false;
    // Fields that were not built are null and are skipped. An error already shown in a field stops
    // the submit before the amounts are looked at.
    for (GlobalAmountTextFieldWidget *field : { m_dpack, m_quantity, m_price }) {
        if (field && field->errorText())
            invalid = true;
    }
    if (invalid)
        return;
    // A quantity or price of nothing makes no line.
    if (s.formData.quantity <= 0 || (m_price && s.formData.unitPrice <= 0)) {
        if (s.formData.quantity <= 0)
            m_quantity->field()->setErrorText(t().invalidNumber());
        if (m_price && s.formData.unitPrice <= 0)
            m_price->field()->setErrorText(t().invalidAmount());
        return;
    }
    // Must be set before the flow starts: the listener ignores states while it is false, and a
    // flow that reports progress at once would go unnoticed.
    m_submitting = true;
    if (s.purchaseOrderItem)
        startFlow(
            m_open, m_open->onNewUpdateItem(s.formData, s.purchaseOrderItem->purchaseOrderItemUid));
    else
        startFlow(m_open, m_open->onNewAddItem(s.formData));
}

// Gives no value when there is no open order or its data is not loaded, since the supplier is read
// from that data. Otherwise it starts the load and suspends until the dialog has a result.
QCoro::Task<std::optional<bool>> PurchaseOrderAddProductFormDialog::open(QWidget *context,
    PurchaseOrderOpenCubit *open, StoreProduct product,
    std::optional<PurchaseOrderItem> purchaseOrderItem)
{
    if (!open || !open->state().purchaseOrder.data)
        co_return std::nullopt;
    // This reference into the cubit's state is used before the first suspension only; after a
    // co_await the state may have been replaced.
    const PurchaseOrderOpenState &s = open->state();
    auto *form = new PurchaseOrderAddProductFormCubit(s.lastSetExpectedDeliveryDate,
        std::move(purchaseOrderItem), std::move(product), s.supplierDisountRate(),
        open->repositories().suppliers, s.purchaseOrder.data->supplierUid, open->tenantUid());
    auto *dialog = new PurchaseOrderAddProductFormDialog(open, form, context);
    startFlow(form, form->onInit());
    co_return co_await GlobalDialog::awaitResult<bool>(dialog);
}
