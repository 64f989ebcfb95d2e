/*
 * Shows a form for changing one product's stock and closes with a result once the change has gone
 * through. The form is a column of fixed slots: field callbacks write into the cubit, and
 * onStateChanged compares the old state with the new one and refills just the slots the difference
 * touches. Member pointers to fields are null while a field is not part of the form, and submit()
 * relies on that when it checks them. Confirming runs the field checks, then the cubit's
 * onSubmitted(); the request's status comes back through the same listener as the loading overlay,
 * an error banner or the closing of the dialog. The cubit belongs to the dialog and is closed with
 * it.
 */
#include "features/products/stock_adjustment/product_stock_adjustment_dialog.h"

#include "api/api_helper.h"
#include "data/repository/stock_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "data/support/session/user_manager.h"
#include "features/products/stock_adjustment/product_stock_adjustment_cubit.h"
#include "features/shared/serialnumbers/serialnumber_input_handler.h"
#include "l10n/close_confirmation.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/dividers.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/focus/form_helpers.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/forms/themed_text.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A place in the form whose content is replaced as a whole.
QWidget *makeSlot(QVBoxLayout *column)
{
    auto *slot = new QWidget;
    auto *layout = new QVBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    // The slot itself stays in the column for good, so the order of the form does not depend on
    // which slot is refilled when.
    column->addWidget(slot);
    return slot;
}

// The slot must come from makeSlot, since its layout is used unchecked. The slot becomes the
// parent of the content. Null content leaves the slot empty and hidden, so the column spends no
// spacing on it.
void fillSlot(QWidget *slot, QWidget *content)
{
    auto *layout = qobject_cast<QVBoxLayout *>(slot->layout());
    // Taking an item moves the rest up, so index 0 is read until nothing is left.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *old = item->widget()) {
            // Hidden at once because the deletion waits for the event loop; until then the old
            // content would still be seen beside the new.
            old->hide();
            // Deleted later: the old content may be the sender of this change.
            old->deleteLater();
        }
        // takeAt hands the layout item to the caller. Deleting it frees the item alone, not the
        // widget it held.
        delete item;
    }
    if (content)
        layout->addWidget(content);
    slot->setVisible(content != nullptr);
}

// Starts empty and hidden; checkDropdown fills and shows it, and the next change in the dropdown
// above it hides it again.
QLabel *errorLine()
{
    auto *label = wrappedPlainLabel(QString(), TextStyleRole::bodySmall);
    label->setProperty("role", QStringLiteral("error"));
    label->hide();
    return label;
}

// Whole units as typed; none for an empty or unreadable text.
std::optional<qint64> wholeNumber(const QString &text)
{
    // Spaces are taken out so that grouped digits can be read: "1 200" becomes "1200" and gives
    // 1200. "12a", or a number too large for 64 bits, leaves ok false and gives none.
    QString digits = text;
    digits.remove(u' ');
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

QString adjustmentLabel(StockAdjustmentType type)
{
    // There is no default branch, so a compiler that checks enum switches can point out a new
    // action that has no label here.
    switch (type) {
    case StockAdjustmentType::adjustQuantity:
        return t().stockWithdrawal();
    case StockAdjustmentType::setNewQuantity:
        return t().stockSetNewQuantity();
    case StockAdjustmentType::setCostPrice:
        return t().stockSetNewCostPrice();
    case StockAdjustmentType::moveBetweenWarehouses:
        return t().stockMoveBetweenWarehouses();
    }
    return {};
}

// Stock quantities come in hundredths of a unit while the box shows whole units: 1200 shows as 12.
// The integer division drops a fraction, so 1250 shows as 12 too.
QWidget *stockBox(const QString &title, qint64 hundredths)
{
    auto *inner = new QWidget;
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // The label role's own colour is the one for coloured buttons, white on
    // the light box.
    auto *heading = wrappedPlainLabel(title, TextStyleRole::labelMedium);
    setThemedTextColor(heading, [] { return themeColors().onBackgroundMedium; });
    column->addWidget(heading);
    column->addWidget(
        wrappedPlainLabel(QString::number(hundredths / 100), TextStyleRole::titleMedium));
    auto *box = new GlobalContentBoxWidget(inner, {});
    // Title and number are joined so that assistive tools can announce both as one name for the
    // box.
    box->setAccessibleName(title + u' ' + QString::number(hundredths / 100));
    return box;
}

} // namespace

// The base class is built before m_cubit is set, so the subtitle has to be read through the
// parameter. The close callback captures this but runs later, when the user asks to close.
ProductStockAdjustmentDialog::ProductStockAdjustmentDialog(ProductStockAdjustmentCubit *cubit,
    StockAdjustmentRepositories repositories, std::optional<TenantUser> tenantUser, QWidget *parent)
    : GlobalDialog({ .title = t().stockAdjustment(),
                       .subtitle = cubit->state().product.name,
                       .width = 560,
                       .contentPadding = { 20, 20, 20, 20 },
                       .closable = true,
                       .onClose = [this] { startFlow(this, confirmClose()); } },
        parent)
    , m_cubit(cubit)
    , m_repositories(repositories)
    , m_tenantUser(std::move(tenantUser))
{
    setObjectName(QStringLiteral("productStockAdjustmentDialog"));
    // From here the dialog owns the cubit. Qt deletes children after the destructor's body has
    // run, so the destructor can still use m_cubit.
    m_cubit->setParent(this);
    auto *form = new QWidget;
    m_column = new QVBoxLayout(form);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(16);

    // The slots are made in display order: store, warehouse, stock, action, inputs. The store
    // field is put in once here and not rebuilt later, unlike the contents of the slots below it.
    m_storeSlot = makeSlot(m_column);
    fillSlot(m_storeSlot,
        new FutureStoreDropdownWidget(m_repositories.stores,
            // The keys start on the first field, not nowhere until the
            // warehouse's stock has come.
            { .autofocus = true,
                .isRequired = true,
                .selectedUid = m_cubit->state().storeUid,
                .searchHintText = t().storeSearchHintText(),
                .onChanged =
                    [this](const std::optional<Store> &store) {
                        // A cleared choice is not passed on; the cubit keeps the store it had.
                        if (store)
                            m_cubit->onStoreChanged(store->storeUid);
                    },
                .tenantUser = m_tenantUser }));
    m_warehouseSlot = makeSlot(m_column);
    m_stockSlot = makeSlot(m_column);
    m_typeSlot = makeSlot(m_column);
    m_inputsSlot = makeSlot(m_column);
    m_column->addSpacing(20);
    m_confirm = GlobalButtonPrimary::submit([this] { submit(); }, { .expandWidth = true });
    m_confirm->setObjectName(QStringLiteral("stockAdjustmentConfirm"));
    m_column->addWidget(m_confirm);

    // The keyboard and the button both end in submit(), so neither way can skip the checks.
    auto *keys = new GlobalFormShortcuts(form, { .onSubmit = [this] { submit(); } });
    setContent(
        new SerialnumberInputHandler({ m_repositories.warehouses, m_repositories.stock }, keys));

    // The first fill is done by hand from the cubit's present state. After that, refills follow
    // from the differences onStateChanged is given.
    rebuildWarehouse();
    rebuildStockDetails();
    rebuildType();
    rebuildInputs();
    render();
    m_cubit->listen(this,
        [this](const ProductStockAdjustmentState &before, const ProductStockAdjustmentState &now) {
            onStateChanged(before, now);
        });
}

ProductStockAdjustmentDialog::~ProductStockAdjustmentDialog()
{
    // The overlay is normally hidden by onStateChanged when the request ends. A dialog that goes
    // away during the request will not get that call, so it has to hide the overlay here or it
    // would stay up.
    if (m_cubit->state().stockAdjustingState.isInProgress())
        GlobalLoadingOverlayWidget::of(this).hide();
    m_cubit->close();
}

QCoro::Task<std::optional<ListSearchPageLayoutModalResult>> ProductStockAdjustmentDialog::open(
    QWidget *context, Product product, StockAdjustmentRepositories repositories,
    std::optional<TenantUser> tenantUser)
{
    const VivoDudu user = UserManager::instance().user();
    // The cost-price right is worked out once, for the store of the signed-in user, and handed to
    // the cubit as a fixed option. tenantUser is needed for this, so it may be moved into the
    // dialog only afterwards.
    auto *cubit = new ProductStockAdjustmentCubit(std::move(product), repositories.stock, user,
        { .canSetCostPrice = mayChangeCostPrice(tenantUser, user.storeUid) });
    auto *dialog
        = new ProductStockAdjustmentDialog(cubit, repositories, std::move(tenantUser), context);
    co_return co_await GlobalDialog::awaitResult<ListSearchPageLayoutModalResult>(dialog);
}

// Written as the amounts beside it are, with both decimals even when whole.
QString ProductStockAdjustmentDialog::costText(qint64 hundredths)
{
    return toPrice(hundredths).displayable();
}

// The dropdown is tied to one store, so a new store means a new dropdown. Without a store the slot
// is empty and m_warehouse stays null, which checkDropdown counts as a missing required field.
void ProductStockAdjustmentDialog::rebuildWarehouse()
{
    const auto &s = m_cubit->state();
    m_warehouse = nullptr;
    if (!s.storeUid) {
        fillSlot(m_warehouseSlot, nullptr);
        return;
    }
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *dropdown
        = new FutureWarehouseAccessDropdownWidget(m_repositories.warehouses, m_repositories.stock,
            { .storeUid = *s.storeUid,
                .productUid = s.product.productUid,
                .selectedUid
                = s.warehouse ? std::optional<QString>(s.warehouse->warehouseUid) : std::nullopt,
                .onChanged =
                    [this](const std::optional<WarehouseAccess> &access) {
                        // The message goes away on any change, even a cleared one, while the cubit
                        // hears only of a warehouse that was really chosen.
                        if (m_warehouseError)
                            m_warehouseError->hide();
                        if (access)
                            startFlow(this, m_cubit->onWarehouseChanged(*access));
                    },
                .onlyLocalWarehouses = true });
    dropdown->setObjectName(QStringLiteral("stockAdjustmentWarehouse"));
    m_warehouse = dropdown;
    m_warehouseError = errorLine();
    column->addWidget(dropdown);
    column->addWidget(m_warehouseError);
    fillSlot(m_warehouseSlot, box);
}

// The field shows the state's warehouse however it was chosen; a choice
// made in the field itself is shown already and keeps the field as it is.
void ProductStockAdjustmentDialog::showWarehouse()
{
    if (!m_warehouse)
        return;
    const auto &wanted = m_cubit->state().warehouse;
    const std::optional<QString> uid
        = wanted ? std::optional<QString>(wanted->warehouseUid) : std::nullopt;
    // The inner dropdown can be absent. Then nothing counts as shown, and a wanted warehouse is
    // handed to setSelectedUid.
    const auto *dropdown = m_warehouse->dropdown();
    const std::optional<WarehouseAccess> shown = dropdown ? dropdown->value() : std::nullopt;
    // The comparison is by uid, with none equal to none. It stops a choice made in the field from
    // being set on that field a second time.
    if ((shown ? std::optional<QString>(shown->warehouseUid) : std::nullopt) == uid)
        return;
    m_warehouse->setSelectedUid(uid);
}

// Mirrors the state of the stock read: a working indicator, two boxes of equal width, or the error
// text. Before any read has begun none of the branches applies, content stays null and the slot is
// hidden.
void ProductStockAdjustmentDialog::rebuildStockDetails()
{
    const auto &stock = m_cubit->state().productStock;
    QWidget *content = nullptr;
    if (stock.isInProgress()) {
        auto *inner = new QWidget;
        auto *row = new QHBoxLayout(inner);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new GlobalWorkingIndicatorWidget(16), 0, Qt::AlignCenter);
        content = new GlobalContentBoxWidget(inner, {});
    } else if (stock.isComplete()) {
        content = new QWidget;
        auto *row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(16);
        row->addWidget(stockBox(t().inStock(), stock.data->quantityStock), 1);
        row->addWidget(stockBox(t().reserved(), stock.data->quantityReserved), 1);
    } else if (stock.isError()) {
        auto *text = wrappedPlainLabel(stock.error.value_or(QString()), TextStyleRole::bodyMedium);
        text->setObjectName(QStringLiteral("stockAdjustmentStockError"));
        text->setAccessibleName(text->text());
        content
            = new GlobalContentBoxWidget(text, { .color = [] { return FixedColors::lightRed; } });
    }
    fillSlot(m_stockSlot, content);
}

void ProductStockAdjustmentDialog::rebuildType()
{
    const auto &s = m_cubit->state();
    // Copied by value into the callbacks below, because they run long after this function has
    // returned.
    const bool mayCost = m_cubit->canSetCostPrice();
    auto *dropdown = new GlobalDropDownButtonWidget<StockAdjustmentType>(
        { .items = StockAdjustmentTypes::offered(),
            .itemLabel = adjustmentLabel,
            .value = s.adjustmentType,
            .itemTrailingBuilder = [mayCost](const StockAdjustmentType &type) -> QWidget * {
                if (mayCost || type != StockAdjustmentType::setCostPrice)
                    return nullptr;
                auto *note
                    = wrappedPlainLabel(u'(' + t().noAccess() + u')', TextStyleRole::bodySmall);
                note->setProperty("role", QStringLiteral("muted"));
                return note;
            },
            .onChanged =
                [this, mayCost](const std::optional<StockAdjustmentType> &type) {
                    if (!type)
                        return;
                    if (*type == StockAdjustmentType::setCostPrice && !mayCost) {
                        // If no action was chosen before, the state's type is none both before and
                        // after this call. onStateChanged then sees no difference and leaves the
                        // refused choice in the field, so the rebuild below is asked for directly.
                        m_cubit->onRemoveAdjustmentType();
                        // The choice did not count: the field shows no action again.
                        QMetaObject::invokeMethod(
                            this,
                            [this] {
                                // Queued, so the dropdown finishes handling its own choice before
                                // it is replaced. With the dialog as context, Qt drops the call if
                                // the dialog is destroyed first.
                                rebuildType();
                                rebuildInputs();
                            },
                            Qt::QueuedConnection);
                        return;
                    }
                    m_cubit->onAdjustmentTypeChanged(*type);
                } },
        { .labelText = requiredFieldLabel(t().chooseStockAdjustmentType(), true),
            .isRequired = true });
    dropdown->setObjectName(QStringLiteral("stockAdjustmentType"));
    dropdown->setAccessibleName(t().chooseStockAdjustmentType());
    m_type = dropdown;
    fillSlot(m_typeSlot, dropdown);
}

// Builds the fields the chosen action needs: quantity and reason for a withdrawal; quantity, cost
// and reason for a new level; cost and reason for the cost price; quantity and target for a move.
// The pointers are cleared first, since fillSlot disposes of the old fields and a pointer left
// behind would be checked in submit().
void ProductStockAdjustmentDialog::rebuildInputs()
{
    const auto &s = m_cubit->state();
    m_quantity = nullptr;
    m_cost = nullptr;
    m_reason = nullptr;
    m_target = nullptr;
    m_targetError = nullptr;
    if (!s.adjustmentType) {
        fillSlot(m_inputsSlot, nullptr);
        return;
    }
    const StockAdjustmentType type = *s.adjustmentType;
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    const std::optional<Stock> stock
        = s.productStock.isComplete() ? s.productStock.data : std::nullopt;

    if (type != StockAdjustmentType::setCostPrice) {
        // What was typed before wins, so a rebuild does not lose it. Otherwise a new level starts
        // from the present stock, 1200 hundredths giving "12", or stays empty while the stock is
        // unknown; a withdrawal or a move starts at "1".
        QString initial;
        if (s.quantity)
            initial = QString::number(*s.quantity);
        else if (type == StockAdjustmentType::setNewQuantity && stock)
            initial = QString::number(stock->quantityStock / 100);
        else if (type != StockAdjustmentType::setNewQuantity)
            initial = QStringLiteral("1");
        // Zero is accepted for a new level, as a stock may be set to empty, but not for
        // withdrawing or moving units.
        m_quantity = new GlobalAmountTextFieldWidget({
            .autofocus = true,
            .initialValue = initial,
            .labelText = t().quantity(),
            .onSubmitted = [this](const QString &) { focusNextChild(); },
            .onChanged
            = [this](const QString &text) { m_cubit->onQuantityChanged(wholeNumber(text)); },
            .selectAllOnFocus = true,
            .autovalidateMode = AutovalidateMode::onUserInteraction,
            .isRequired = true,
            .allowDecimals = false,
            .allowZero = type == StockAdjustmentType::setNewQuantity,
            .accessibleName = t().quantity(),
        });
        m_quantity->setObjectName(QStringLiteral("stockAdjustmentQuantity"));
        column->addWidget(m_quantity);
    }
    if (type == StockAdjustmentType::setNewQuantity || type == StockAdjustmentType::setCostPrice) {
        const std::optional<qint64> cost = s.newAverageCost
            ? s.newAverageCost
            : (stock ? std::optional<qint64>(stock->averageCost) : std::nullopt);
        const bool mayCost = m_cubit->canSetCostPrice();
        // Takes the focus only when the cost price is the whole action; for a new level the
        // quantity field above has it. It is required only with the right to set it, since a user
        // who cannot edit the field could not fill an empty one, and submit() would stay blocked.
        m_cost = new GlobalAmountTextFieldWidget({
            .autofocus = type == StockAdjustmentType::setCostPrice,
            .initialValue = cost ? costText(*cost) : QString(),
            .labelText = t().costPrice(),
            .onSubmitted = [this](const QString &) { focusNextChild(); },
            .onChanged =
                [this](const QString &text) {
                    m_cubit->onCostChanged(parseStringToApiDecimalValueOrNull(text));
                },
            .selectAllOnFocus = true,
            .autovalidateMode = AutovalidateMode::onUserInteraction,
            .isRequired = mayCost,
            // Shown for reference only to a user without the cost-price right.
            .readOnly = !mayCost,
            .allowDecimals = true,
            .allowZero = false,
            .accessibleName = t().costPrice(),
        });
        m_cost->setObjectName(QStringLiteral("stockAdjustmentCost"));
        column->addWidget(m_cost);
        auto *agreed = new QWidget;
        auto *row = new QHBoxLayout(agreed);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        row->addStretch(1);
        row->addWidget(
            wrappedPlainLabel(t().agreedPurchasePrice() + u':', TextStyleRole::bodySmall));
        auto *value
            = wrappedPlainLabel(costText(s.product.purchasePrice), TextStyleRole::bodySmall);
        value->setObjectName(QStringLiteral("stockAdjustmentAgreedPrice"));
        row->addWidget(value);
        column->addWidget(agreed);
    }
    if (type != StockAdjustmentType::moveBetweenWarehouses) {
        const QString label = type == StockAdjustmentType::setCostPrice
            ? t().reasonForCostPriceChange()
            : t().reasonForStockAdjustment();
        // requiredFieldLabel may give no text, and then the plain label is used. The accessible
        // name keeps the plain label in either case.
        m_reason = new GlobalTextFieldWidget({
            .initialValue = s.reason,
            .labelText = requiredFieldLabel(label, true).value_or(label),
            .onSubmitted = [this](const QString &) { focusNextChild(); },
            .onChanged = [this](const QString &text) { m_cubit->onReasonChanged(text); },
            .autovalidateMode = AutovalidateMode::onUserInteraction,
            .isRequired = true,
            .accessibleName = label,
        });
        m_reason->setObjectName(QStringLiteral("stockAdjustmentReason"));
        column->addWidget(m_reason);
    } else if (s.storeUid && s.warehouse) {
        // The source warehouse is left out of the list, so units cannot be moved to where they
        // already are. A change of source rebuilds these inputs, which keeps the exclusion
        // current.
        auto *target = new FutureWarehouseAccessDropdownWidget(m_repositories.warehouses,
            m_repositories.stock,
            { .storeUid = *s.storeUid,
                .productUid = s.product.productUid,
                .excludedWarehouseUid = s.warehouse->warehouseUid,
                .role = WarehouseAccessRoleENUM::move,
                .selectedUid = s.targetWarehouse
                    ? std::optional<QString>(s.targetWarehouse->warehouseUid)
                    : std::nullopt,
                .onChanged = [this](const std::optional<WarehouseAccess> &access) {
                    if (m_targetError)
                        m_targetError->hide();
                    if (access)
                        m_cubit->onTargetWarehouseChanged(*access);
                } });
        target->setObjectName(QStringLiteral("stockAdjustmentTargetWarehouse"));
        m_target = target;
        m_targetError = errorLine();
        column->addWidget(target);
        column->addWidget(m_targetError);
    } else {
        // Without a source warehouse there is nothing to move from yet.
        m_targetError = errorLine();
        // m_target stays null here, so confirming a move fails in checkDropdown, and this line is
        // where its message appears.
        column->addWidget(m_targetError);
    }
    fillSlot(m_inputsSlot, box);
}

QCoro::Task<> ProductStockAdjustmentDialog::confirmClose()
{
    // One question at a time: asking to close again while the question is open does nothing.
    if (m_closing)
        co_return;
    m_closing = true;
    // The dialog can be destroyed while the question waits for its answer. The guarded pointer
    // turns null then, and the coroutine ends without touching a member.
    QPointer<ProductStockAdjustmentDialog> self(this);
    const std::optional<bool> answer = co_await GlobalConfirmDialog::open(this,
        GlobalConfirmDialogType::close, { .title = closeConfirmationText(t().stockAdjustment()) });
    if (!self)
        co_return;
    m_closing = false;
    // A question dismissed without an answer counts as no, and the dialog stays open.
    if (answer.value_or(false))
        closeWithoutResult();
}

void ProductStockAdjustmentDialog::render()
{
    // A failed stock read blocks confirming; a read still under way does not. submit() repeats the
    // test because the keyboard shortcut does not go through the button.
    m_confirm->setEnabled(!m_cubit->state().productStock.isError());
}

void ProductStockAdjustmentDialog::onStateChanged(
    const ProductStockAdjustmentState &before, const ProductStockAdjustmentState &now)
{
    // A new store needs a new dropdown, which takes its selection from the state. Within the same
    // store it is enough to correct the selection.
    if (before.storeUid != now.storeUid)
        rebuildWarehouse();
    else if (before.warehouse != now.warehouse)
        showWarehouse();
    if (before.productStock != now.productStock)
        rebuildStockDetails();
    // When the user picks an action, the field shows it already and its index equals the one in
    // the state, so it is left alone. It is rebuilt when the type was changed from elsewhere, for
    // instance removed while the field still shows one.
    const bool typeChanged = before.adjustmentType != now.adjustmentType;
    if (typeChanged && m_type
        && m_type->currentIndex()
            != (now.adjustmentType ? std::optional<int>(
                    int(StockAdjustmentTypes::offered().indexOf(*now.adjustmentType)))
                                   : std::nullopt))
        rebuildType();
    // Changes to the quantity, cost or reason alone do not lead here; a rebuild would replace the
    // field while the user is typing in it.
    if (typeChanged || before.warehouse != now.warehouse || before.storeUid != now.storeUid)
        rebuildInputs();
    render();

    // Tied to the moment the read completes, so the focus is moved once per read and later state
    // changes leave it where it is. It comes after the rebuilds above, as m_type may be a new
    // widget by now.
    if (before.productStock.isInProgress() && now.productStock.isComplete() && m_type)
        m_type->setFocus(Qt::OtherFocusReason);

    const auto &was = before.stockAdjustingState;
    const auto &is = now.stockAdjustingState;
    // Only a change of status counts. After a failed request the error stays in the state, and
    // without this return each further keystroke would show its banner again.
    if (was.status == is.status)
        return;
    // Shown on entering progress and hidden on leaving it, so the calls pair up. Once the request
    // has ended, the destructor finds no progress and does not hide the overlay a second time.
    if (is.isInProgress())
        GlobalLoadingOverlayWidget::of(this).show();
    else if (was.isInProgress())
        GlobalLoadingOverlayWidget::of(this).hide();
    if (is.isError())
        GlobalBanner::showErrorBanner(is.error.value_or(QString()));
    else if (is.isComplete())
        completed(now);
}

// Words the success message from the state the request ended with, then closes. The fallbacks for
// missing values keep the texts well formed; a withdrawal stands in when no action is set.
void ProductStockAdjustmentDialog::completed(const ProductStockAdjustmentState &now)
{
    const QString name = now.product.name;
    const int quantity = int(now.quantity.value_or(0));
    const QString cost = costText(now.newAverageCost.value_or(0));
    QString message;
    switch (now.adjustmentType.value_or(StockAdjustmentType::adjustQuantity)) {
    case StockAdjustmentType::adjustQuantity:
        message = t().productWasWithdrawnFromStock(quantity, name);
        break;
    case StockAdjustmentType::setNewQuantity:
        message = t().productStockQuantityWasChanged(quantity, name, cost);
        break;
    case StockAdjustmentType::setCostPrice:
        message = t().productStockCostPriceWasChanged(cost, name);
        break;
    case StockAdjustmentType::moveBetweenWarehouses:
        message = t().productStockWasMovedBetweenWarehouses(quantity, name,
            now.warehouse ? now.warehouse->warehouseName : QString(),
            now.targetWarehouse ? now.targetWarehouse->warehouseName : QString());
        break;
    }
    GlobalBanner::showSuccessBanner(message);
    // This value is what the co_await in open() returns to its caller.
    closeWith(ListSearchPageLayoutModalResult { true });
}

// Gives the reason a dropdown cannot be accepted, or none. A missing dropdown, or one whose inner
// field does not exist yet, counts as not filled. The separate line is then the only place for the
// message; once the inner field exists, the line is hidden and the field speaks for itself.
std::optional<QString> ProductStockAdjustmentDialog::checkDropdown(
    FutureDropdownCore *dropdown, QLabel *error)
{
    std::optional<QString> failure;
    if (!dropdown || !dropdown->dropdownCore())
        failure = t().fieldIsRequired();
    else
        failure = dropdown->dropdownCore()->errorText();
    if (error) {
        // The loaded dropdown shows its own message under its face.
        const bool own = dropdown && dropdown->dropdownCore();
        error->setText(failure.value_or(QString()));
        error->setVisible(failure && !own);
    }
    return failure;
}

void ProductStockAdjustmentDialog::submit()
{
    if (m_cubit->state().productStock.isError())
        return;
    // The checks do not stop at the first failure, so one press brings both the warehouse and the
    // target messages up to date.
    bool valid = !checkDropdown(m_warehouse, m_warehouseError).has_value();
    if (m_type && m_type->errorText())
        valid = false;
    // A null pointer means the chosen action has no such field, so there is nothing to check. With
    // no action chosen, all the input fields are null and the required action field itself has to
    // hold the form back.
    if (m_quantity && m_quantity->errorText())
        valid = false;
    if (m_cost && m_cost->errorText())
        valid = false;
    if (m_reason && m_reason->errorText())
        valid = false;
    if (m_cubit->state().adjustmentType == StockAdjustmentType::moveBetweenWarehouses
        && checkDropdown(m_target, m_targetError))
        valid = false;
    if (!valid)
        return;
    startFlow(this, m_cubit->onSubmitted());
}
