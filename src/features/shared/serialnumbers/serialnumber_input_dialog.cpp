/*
 * Asks for one serial number, checks it, and closes with the number, the picked warehouse and the
 * reserve choice. Edits go from the widgets into the cubit's state, and state changes come back to
 * the widgets through render(). The field, the button and the form shortcut all end in submit(),
 * which closes at once when no check is wanted and otherwise starts the cubit's check. That check
 * compares against local numbers first and asks the backend last. The dialog then closes when its
 * listener sees the check turn complete; m_closing, shared by both closing paths, keeps the result
 * from being given twice.
 */
#include "features/shared/serialnumbers/serialnumber_input_dialog.h"

#include "data/repository/warehouse_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "features/shared/serialnumbers/serialnumber_availability.h"
#include "features/shared/warehouses/warehouse_dropdowns.h"
#include "l10n/localizations.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/state_colors.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_checkbox_widget.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace serialnumber_input {

namespace {
// Used for comparing only: " ab12 " and "AB12" count as the same number, while the backend and the
// dialog's result get the text as entered.
QString comparable(const QString &text)
{
    return text.trimmed().toLower();
}
} // namespace

// Each change has two levels: an absent outer optional keeps the old value, while a present one
// may itself hold nothing. So a wrapped nullopt clears the warehouse, and leaving the field out
// keeps it.
SerialnumberInputState SerialnumberInputState::copyWith(Changes changes) const
{
    SerialnumberInputState next = *this;
    if (changes.serialnumber)
        next.serialnumber = std::move(*changes.serialnumber);
    if (changes.warehouseUid)
        next.warehouseUid = std::move(changes.warehouseUid->value);
    if (changes.reserveStock)
        next.reserveStock = changes.reserveStock->value;
    // Unlike the other fields this one is not carried over, so a caller that wants to keep a
    // running or failed check must pass it in.
    next.validationState = changes.validationState.value_or(AsyncState<>::idle());
    return next;
}

// The base class is initialised before the members, so it copies its starting values out of args
// before m_args takes the rest by move.
SerialnumberInputCubit::SerialnumberInputCubit(
    WarehouseRepository &repository, Args args, QObject *parent)
    : Cubit(SerialnumberInputState { .serialnumber = args.initialSerialnumber,
                .reserveStock = args.reserveStock },
        parent)
    , m_repository(repository)
    , m_args(std::move(args))
{
}

void SerialnumberInputCubit::onSerialnumberChanged(const QString &text)
{
    emitState(state().copyWith({ .serialnumber = text }));
}

// No uid clears the pick, and onValidateSerialnumber() then falls back to the warehouse in m_args.
// A check still running is dropped, as its answer was for the former warehouse.
void SerialnumberInputCubit::onWarehouseUidChanged(std::optional<QString> uid)
{
    emitState(state().copyWith({ .warehouseUid = toWrapped(std::move(uid)) }));
}

void SerialnumberInputCubit::onReserveStockToggled()
{
    const bool reserved = state().reserveStock.value_or(true);
    emitState(state().copyWith({ .reserveStock = toWrapped(!reserved) }));
}

namespace {

// Whether `number` may be used: refused with the text that says why (a
// number already taken, not the one to match, not available where it is
// checked).
QCoro::Task<> checkSerialnumberForInput(WarehouseRepository *repository,
    SerialnumberInputCubit::Args args, QString number, QString warehouseUid)
{
    const QString entered = comparable(number);
    // Checked first because it needs no request, and it also applies when a number to match is
    // given.
    for (const QString &unavailable : args.unavailableSerialnumbers) {
        if (comparable(unavailable) == entered)
            throw OperationRefused(t().serialnumberValidationErrorDuplicate());
    }
    // With an expected number the match alone decides: the backend is not asked, whatever
    // skipAvailabilityCheck says.
    if (args.serialnumberToCompareWith) {
        if (comparable(*args.serialnumberToCompareWith) != entered)
            throw OperationRefused(t().serialnumberValidationErrorMismatch());
        co_return;
    }
    if (args.skipAvailabilityCheck)
        co_return;
    // The text is worked out inside the handler, where the current exception is at hand, and
    // thrown after it as a refusal. A lost connection thus ends in the same error type as a
    // refused number and differs only in its text.
    std::optional<QString> failure;
    try {
        co_await repository->checkAvailableSerialnumber(args.availabilityType, args.productUid,
            number, shared_device::store().storeUid, shared_device::tenantUid(), warehouseUid);
    } catch (...) {
        failure = serialnumberCheckFailureText(args.availabilityType, std::current_exception());
    }
    if (failure)
        throw OperationRefused(*failure);
}

} // namespace

QCoro::Task<> SerialnumberInputCubit::onValidateSerialnumber()
{
    // The number is copied because it serves twice: as the value to check and, when the answer
    // comes, to tell whether the field still holds it.
    const QString number = state().serialnumber;
    // Everything but the repository is captured by value and handed on by value to the coroutine,
    // so edits made during the check cannot change what is being checked.
    auto check = [repository = &m_repository, args = m_args, number,
                     warehouseUid = state().warehouseUid.value_or(m_args.warehouseUid)] {
        return checkSerialnumberForInput(repository, args, number, warehouseUid);
    };
    // Only the newest check of the number still in the field, still being
    // checked, may decide: an edit meanwhile put the check back to idle.
    co_await run<AsyncState<>>(
        m_checks,
        [number](const SerialnumberInputState &now, AsyncState<> checked) {
            // The start of a check always passes; an outcome needs both conditions. If "A1" is
            // being checked and the user types "A12", the numbers differ. If the user then goes
            // back to "A1", the numbers match again, but the edits have made the state idle, so
            // the old outcome is still dropped.
            if (!checked.isInProgress()
                && (now.serialnumber != number || !now.validationState.isInProgress()))
                return now;
            return now.copyWith({ .validationState = std::move(checked) });
        },
        std::move(check));
}

} // namespace serialnumber_input

using serialnumber_input::SerialnumberInputCubit;
using serialnumber_input::SerialnumberInputState;

namespace {

// A free function because its result goes to the base class constructor, before any member of the
// dialog exists.
GlobalDialogArgs frame()
{
    GlobalDialogArgs args;
    args.title = t().serialnumberControlledProduct();
    return args;
}

QString deviceDefaultWarehouseUid()
{
    return shared_device::store().defaultWarehouseUid;
}

QWidget *onlyReservedChip()
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    const ColorPair colors = stateColors(StatePair::warning);
    auto *icon = new KitIconWidget(KitIcon::warning, 18);
    icon->setColor(colors.text);
    line->addWidget(icon);
    auto *text = new QLabel(t().onlyReserved() + u'!');
    text->setTextFormat(Qt::PlainText);
    setTextStyle(text, TextStyleRole::bodyMedium);
    line->addWidget(text);
    auto *chip = new GlobalChipWidget(row,
        { .fill = [] { return stateColors(StatePair::warning).background; },
            .textColor = [] { return stateColors(StatePair::warning).text; } });
    chip->setObjectName(QStringLiteral("onlyReservedWarning"));
    return chip;
}

} // namespace

SerialnumberInputDialog::SerialnumberInputDialog(
    WarehouseRepositories repositories, SerialnumberInputDialogArgs args, QWidget *parent)
    : GlobalDialog(frame(), parent)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("serialnumberInputDialog"));
    // Only a missing warehouse falls back to the device's default. The same value serves the check
    // and preselects the dropdown.
    const QString warehouseUid = m_args.warehouseUid.value_or(deviceDefaultWarehouseUid());
    // The cubit starts with the same number as the field below. The check reads the cubit's state,
    // so an initial value confirmed without an edit is checked too.
    m_cubit = new SerialnumberInputCubit(repositories.warehouses,
        { .warehouseUid = warehouseUid,
            .productUid = m_args.productUid,
            .serialnumberToCompareWith = m_args.serialnumberToCompareWith,
            .unavailableSerialnumbers = m_args.unavailableSerialnumbers,
            .availabilityType = m_args.availabilityType,
            .skipAvailabilityCheck = m_args.skipAvailabilityCheck,
            .initialSerialnumber = m_args.initialValue.value_or(QString()),
            .reserveStock = m_args.showReserveStockOption },
        this);

    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto *prompt = new QLabel(t().productSerialnumberPrompt(m_args.productName));
    // The prompt contains the product name; as plain text, any markup in that name is shown
    // literally instead of being interpreted.
    prompt->setTextFormat(Qt::PlainText);
    prompt->setWordWrap(true);
    setTextStyle(prompt, TextStyleRole::bodyLarge);
    column->addWidget(prompt);

    const bool receiving = m_args.availabilityType == AvailabilityTypeENUM::receive;
    // The box says "now" while the state says "reserve", so its value is the opposite. With
    // showReserveStockOption true the box starts unticked; ticking it sets reserveStock to false,
    // which also hides the only-reserved warning.
    if (m_args.showReserveStockOption) {
        m_now = new GlobalCheckboxWidget({
            .label = receiving ? t().selectWarehouseWithAccessDialogReceiveNowCheckboxLabel()
                               : t().selectWarehouseWithAccessDialogDeliverNowCheckboxLabel(),
            .value = !m_cubit->state().reserveStock.value_or(false),
            .onChanged = [this](bool) { m_cubit->onReserveStockToggled(); },
        });
        column->addWidget(m_now);
    }
    if (m_args.showWarehouseSelection) {
        column->addWidget(new SelectWarehouseWithAccessDropdown(repositories,
            { .storeUid = shared_device::store().storeUid,
                .accessRole
                = receiving ? WarehouseAccessRoleENUM::receive : WarehouseAccessRoleENUM::deliver,
                .onChanged =
                    [this](const std::optional<WarehouseStockDetails> &row) {
                        // The pick is stored apart from the fallback, so the dialog's result names
                        // a warehouse only when the dropdown reported one.
                        m_cubit->onWarehouseUidChanged(
                            row ? std::optional<QString>(row->warehouseUid) : std::nullopt);
                    },
                .required = true,
                .selectedWarehouseUid = warehouseUid }));
    }

    m_field = new GlobalTextFieldWidget({
        .autofocus = true,
        .initialValue = m_args.initialValue.value_or(QString()),
        .labelText = t().serialnumber(),
        .helperText = m_args.helperText.value_or(QString()),
        .onSubmitted = [this](const QString &) { startFlow(this, submit()); },
        .onChanged = [this](const QString &text) { m_cubit->onSerialnumberChanged(text); },
    });
    m_field->setObjectName(QStringLiteral("serialnumberField"));
    // Left and right are taken out of the traversal, which leaves them to the text cursor in the
    // field.
    KeyboardTraversalOptions traversal;
    traversal.arrowLeft = false;
    traversal.arrowRight = false;
    column->addWidget(new GlobalKeyboardTraversalWidget(m_field, traversal));

    if (m_args.showReserveStockOption) {
        m_onlyReserved = onlyReservedChip();
        column->addWidget(m_onlyReserved, 0, Qt::AlignLeft);
    }

    auto *confirm = GlobalButtonPrimary::submit(
        [this] { startFlow(this, submit()); }, { .label = t().confirm(), .expandWidth = true });
    confirm->setObjectName(QStringLiteral("serialnumberConfirmButton"));
    column->addWidget(confirm);
    if (m_args.bottomBuilder) {
        // The builder may return null, in which case nothing is added.
        if (QWidget *bottom = m_args.bottomBuilder(this))
            column->addWidget(bottom);
    }

    setContent(
        new GlobalFormShortcuts(form, { .onSubmit = [this] { startFlow(this, submit()); } }));
    // Focus given to the dialog itself lands in the editor, ready for typing.
    setFocusProxy(m_field->editor());

    m_cubit->listen(this,
        [this](const SerialnumberInputState &previous, const SerialnumberInputState &current) {
            render(current);
            // Only the step into complete closes the dialog, not each later state that is still
            // complete. The flag is set before closeWith() so that a state change during closing
            // cannot close it again.
            if (!previous.validationState.isComplete() && current.validationState.isComplete()
                && !m_closing) {
                m_closing = true;
                closeWith(SerialnumberInputDialogResult {
                    current.serialnumber, current.warehouseUid, current.reserveStock });
            }
        });
    // Brings the box, the warning and the field in line with the starting state, before any change
    // has been reported.
    render(m_cubit->state());
}

// m_now and m_onlyReserved exist only when the reserve option is shown, hence the null checks.
void SerialnumberInputDialog::render(const SerialnumberInputState &state)
{
    m_field->setErrorText(state.validationState.error);
    m_field->setLoading(state.validationState.isInProgress());
    if (m_now)
        m_now->setValue(!state.reserveStock.value_or(false));
    if (m_onlyReserved)
        m_onlyReserved->setVisible(state.showOnlyReservedWarning());
}

// Runs the caller's hook, then either closes without a check or hands over to the cubit. The hook
// can take any amount of time, so what was true before it must be tested again afterwards.
QCoro::Task<> SerialnumberInputDialog::submit()
{
    const QPointer<SerialnumberInputDialog> self(this);
    const QString text = m_field->text();
    if (m_args.onSubmittedAndMaybeCancelSerialnumber) {
        // A copy held by this coroutine keeps the function and its captures alive if the dialog,
        // and m_args with it, is destroyed while the hook is waiting.
        auto hook = m_args.onSubmittedAndMaybeCancelSerialnumber;
        const bool stop = co_await hook(this, text);
        // self comes first, since the other tests read the dialog. A dialog hidden or already
        // closing in the meantime must not submit.
        if (!self || stop || !isVisible() || m_closing)
            co_return;
    }
    const SerialnumberInputState &state = m_cubit->state();
    const bool reserve = state.reserveStock.value_or(m_args.showReserveStockOption.value_or(false));
    // With whenNotEmpty an empty field closes with an empty number. The text is not trimmed here,
    // so a single space still goes to the check.
    if (m_args.validation == ValidationENUM::none
        || (m_args.validation == ValidationENUM::whenNotEmpty && text.isEmpty())) {
        m_closing = true;
        closeWith(SerialnumberInputDialogResult { text, state.warehouseUid, reserve });
        co_return;
    }
    // Nothing follows this wait: success closes the dialog through the listener, and an error is
    // shown by render() while the dialog stays open.
    co_await m_cubit->onValidateSerialnumber();
}

QCoro::Task<std::optional<SerialnumberInputDialogResult>> SerialnumberInputDialog::open(
    QWidget *context, WarehouseRepositories repositories, SerialnumberInputDialogArgs args)
{
    auto *dialog = new SerialnumberInputDialog(repositories, std::move(args), context);
    co_return co_await awaitResult<SerialnumberInputDialogResult>(dialog);
}

// Translates the request's arguments and passes them by value into open(), so the returned task
// refers to no local of this function.
QCoro::Task<std::optional<SerialnumberInputDialogResult>> SerialnumberInputDialog::openWithArgs(
    QWidget *context, WarehouseRepositories repositories, SingleSerialnumberInputArgs args)
{
    SerialnumberInputDialogArgs dialogArgs;
    dialogArgs.availabilityType = args.availabilityType;
    dialogArgs.productName = args.productName;
    dialogArgs.productUid = args.productUid;
    dialogArgs.warehouseUid = args.warehouseUid;
    dialogArgs.validation = ValidationENUM::always;
    dialogArgs.serialnumberToCompareWith = args.serialnumberToCompareWith;
    dialogArgs.skipAvailabilityCheck = args.skipAvailabilityCheck;
    // An empty helper text in the request stands for none.
    if (!args.helperText.isEmpty())
        dialogArgs.helperText = args.helperText;
    return open(context, repositories, std::move(dialogArgs));
}
