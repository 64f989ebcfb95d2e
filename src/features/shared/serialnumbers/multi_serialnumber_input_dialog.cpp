/*
 * Lets a user enter, correct and remove the serial numbers of one product and hands back the
 * finished list. A field starts a cubit method, the cubit awaits the repository's check and emits
 * a state, and render() turns that state into labels, messages and rows. The list is stored in
 * entry order but shown newest first, so index (stored) and position (shown) are converted by
 * index = count - 1 - position. Checks may overlap, so their outcomes are tested against the
 * current state after the wait. A table cell opens the dialog and shows the resulting count.
 */
#include "features/shared/serialnumbers/multi_serialnumber_input_dialog.h"

#include "data/repository/warehouse_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "features/shared/device_context.h"
#include "features/shared/serialnumbers/serialnumber_availability.h"
#include "l10n/localizations.h"
#include "ui/display/scroll_areas.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/focus/focus_moves.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/keyboard_handler.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/tables/global_table_cells.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

// State ------------------------------------------------------------------------------

QList<QString> MultiSerialnumberInputState::serialnumbersDisplayable() const
{
    QList<QString> shown = serialnumbers;
    std::reverse(shown.begin(), shown.end());
    return shown;
}

// Case is folded on both sides, so with "sn1" in the list "SN1" counts as a duplicate.
bool MultiSerialnumberInputState::isDuplicate(const QString &text) const
{
    const QString key = text.toLower();
    return std::any_of(serialnumbers.begin(), serialnumbers.end(),
        [&key](const QString &entry) { return entry.toLower() == key; });
}

// displayPosition is skipped so that a row is not compared with its own stored number. With
// entries A, B, C shown as C, B, A, position 0 leaves out C; passing an entry index instead would
// leave out A.
bool MultiSerialnumberInputState::hasDuplicate(int displayPosition, const QString &text) const
{
    const QString key = text.toLower();
    const QList<QString> shown = serialnumbersDisplayable();
    for (int i = 0; i < shown.size(); ++i) {
        if (i != displayPosition && shown.at(i).toLower() == key)
            return true;
    }
    return false;
}

// State holder -----------------------------------------------------------------------

using CheckState = AsyncState<std::monostate, CheckAvailabilityError>;

// The base class is initialised first, so the starting list is copied out of item before m_item
// takes it by move.
MultiSerialnumberInputCubit::MultiSerialnumberInputCubit(
    WarehouseRepository &repository, SerialnumberItem item, QObject *parent)
    : Cubit(MultiSerialnumberInputState { .serialnumbers = item.serialnumbers }, parent)
    , m_repository(repository)
    , m_item(std::move(item))
{
}

std::optional<int> MultiSerialnumberInputCubit::expectedCount() const
{
    if (!m_item.expectedQuantity)
        return std::nullopt;
    // The quantity is in hundredths: 300 gives 3 pieces.
    return int(*m_item.expectedQuantity / 100);
}

// By hand: the failure goes back to the add or the row change, which shows it with its row.
QCoro::Task<std::optional<QString>> MultiSerialnumberInputCubit::check(QString text)
{
    if (m_item.skipAvailabilityCheck)
        co_return std::nullopt;
    // Taken before the wait, because the cubit can be destroyed with its dialog while the
    // repository is still answering; members may be touched afterwards only while this holds.
    const auto alive = lifeGuard();
    // Replaces an earlier error too, so render() clears the rows' messages while the new check
    // runs.
    emitState({ state().serialnumbers, CheckState::inProgress() });
    QString tenantUid = UserManager::instance().user().tenantUid;
    if (tenantUid.isEmpty())
        tenantUid = shared_device::tenantUid();
    const auto availabilityType = m_item.availabilityType; // the holder may be gone after the check
    try {
        co_await m_repository.checkAvailableSerialnumber(availabilityType, m_item.productUid, text,
            m_item.storeUid, tenantUid, m_item.warehouseUid.value_or(QString()));
    } catch (...) {
        // No failed state is emitted here and no member is read, since the cubit may be gone; the
        // caller, which knows the row, emits it after its own life test.
        co_return serialnumberCheckFailureText(availabilityType, std::current_exception());
    }
    if (alive)
        emitState({ state().serialnumbers, CheckState::complete() });
    co_return std::nullopt;
}

// By hand: its failure shows with its row (none for a new number), which run() cannot name.
QCoro::Task<> MultiSerialnumberInputCubit::onSerialnumberAdded(QString text)
{
    const auto alive = lifeGuard();
    const std::optional<QString> failure = co_await check(text);
    if (!alive)
        co_return;
    if (failure) {
        // The missing index marks the failure as belonging to the new-number field, where render()
        // shows it.
        emitState({ state().serialnumbers, CheckState::failed({ *failure, std::nullopt }) });
        co_return;
    }
    // Another add of the same number may have passed while this one was checked.
    if (state().isDuplicate(text)) {
        emitState({ state().serialnumbers,
            CheckState::failed({ t().theSerialnumberIsAlreadyAdded(), std::nullopt }) });
        co_return;
    }
    // Read after the wait, so numbers added or corrected during the check are kept. Appending
    // leaves the existing indexes as they are, so m_listVersion stays and row checks under way
    // remain valid.
    QList<QString> next = state().serialnumbers;
    next << text;
    emitState({ next, CheckState::idle() });
}

// By hand: a check is overtaken per row, or by a change of the list; its failure names the row.
QCoro::Task<> MultiSerialnumberInputCubit::onSerialnumberChanged(int index, QString text)
{
    const auto alive = lifeGuard();
    // Each edit takes a fresh number, from 1 upwards, and records it as its row's newest. If the
    // first two edits type A1 and then A12 in one row, they get 1 and 2; when the answer for A1
    // comes, m_rowChecks holds 2 and the answer is dropped, whichever of the two arrives first.
    const int token = ++m_checks;
    const int version = m_listVersion;
    m_rowChecks[index] = token;
    const std::optional<QString> failure = co_await check(text);
    // The life test comes first because the others read members. The version test catches a
    // removal during the wait: once index 0 is removed, the former index 2 is 1, and writing to 2
    // would hit another entry or none. A cleared row entry reads as 0, which no token equals.
    if (!alive || version != m_listVersion || m_rowChecks.value(index) != token)
        co_return;
    if (index < 0 || index >= state().serialnumbers.size())
        co_return;
    if (failure) {
        // The stored list still holds the old number; only the error is set, and the typed text
        // stays in the field because refreshRows() changes nothing but messages.
        emitState({ state().serialnumbers, CheckState::failed({ *failure, index }) });
        co_return;
    }
    QList<QString> next = state().serialnumbers;
    next[index] = text;
    emitState({ next, CheckState::idle() });
}

void MultiSerialnumberInputCubit::onSerialnumberDeleted(int index)
{
    if (index < 0 || index >= state().serialnumbers.size())
        return;
    // Later entries move down by one, so answers still awaited could land on the wrong row; the
    // new version makes them stale, and the tokens kept under the old indexes go with them.
    ++m_listVersion;
    m_rowChecks.clear();
    QList<QString> next = state().serialnumbers;
    next.removeAt(index);
    // Idle also drops an error whose index may now name a different entry.
    emitState({ next, CheckState::idle() });
}

// Dialog -----------------------------------------------------------------------------

namespace {

// Scanners and fingers put blanks around numbers; none belongs in one.
class NoSpacesInputFormatter final : public TextInputFormatter {
public:
    TextEditingValue formatEditUpdate(
        const TextEditingValue &oldValue, const TextEditingValue &newValue) const override
    {
        if (!newValue.text.contains(u' '))
            return newValue;
        QString text = newValue.text;
        // Pasting "AB 12" with the caret at its end, 5, gives "AB12": one blank stood before the
        // caret, so it moves to 4.
        const int removedBefore
            = int(QStringView(text).left(qMax(0, newValue.selection.end())).count(u' '));
        text.remove(u' ');
        // Typing just a blank changes nothing, so the old value, caret included, is handed back.
        if (text == oldValue.text)
            return oldValue;
        const int caret = qMax(0, newValue.selection.end() - removedBefore);
        return { text, TextSelection::collapsed(qMin(caret, int(text.size()))) };
    }
};

GlobalDialogArgs frameFor(const QString &title)
{
    GlobalDialogArgs args;
    args.title = title;
    args.height = 500;
    return args;
}

} // namespace

MultiSerialnumberInputDialog::MultiSerialnumberInputDialog(
    WarehouseRepository &repository, SerialnumberItem item, QWidget *parent)
    : GlobalDialog(frameFor(item.productName), parent)
{
    setObjectName(QStringLiteral("multiSerialnumberInputDialog"));
    m_cubit = new MultiSerialnumberInputCubit(repository, std::move(item), this);

    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto *newRow = new QWidget;
    auto *line = new QHBoxLayout(newRow);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    m_newNumber = new GlobalTextFieldWidget({
        .autofocus = true,
        .labelText = t().serialnumberInputHintText(),
        .onSubmitted = [this](const QString &) { add(); },
        .onChanged =
            [this](const QString &text) {
                m_add->setEnabled(!text.trimmed().isEmpty());
                m_newNumber->setErrorText(std::nullopt);
            },
        .inputFormatters = { std::make_shared<NoSpacesInputFormatter>() },
        .validator = [this](const QString &text) -> ValidationResult {
            // Looks at accepted numbers only; a twin that is still being checked is caught in
            // onSerialnumberAdded().
            if (!text.isEmpty() && m_cubit->state().isDuplicate(text))
                return t().theSerialnumberIsAlreadyAdded();
            return std::nullopt;
        },
    });
    m_newNumber->setObjectName(QStringLiteral("newSerialnumberField"));
    line->addWidget(m_newNumber, 1);
    m_add = GlobalButtonSecondary::submit(
        t().add(), [this] { add(); }, {}, false);
    m_add->setEnabled(false);
    line->addWidget(m_add, 0, Qt::AlignTop);
    // Down leaves the new-number row for the list.
    column->addWidget(new GlobalKeyboardHandlerWidget(newRow, { .onArrowDown = [this] {
        return moveFocusInOrder(m_add, true) ? KeyResult::handled : KeyResult::ignored;
    } }));

    m_rowsBody = new QWidget;
    m_rowsColumn = new QVBoxLayout(m_rowsBody);
    m_rowsColumn->setContentsMargins(0, 0, 0, 0);
    m_rowsColumn->setSpacing(8);
    column->addWidget(new GlobalSingleChildScrollViewWidget(m_rowsBody, {}), 1);

    m_confirm = GlobalButtonPrimary::submit([this] { confirm(); }, { .expandWidth = true });
    m_confirm->setObjectName(QStringLiteral("multiSerialnumberConfirmButton"));
    column->addWidget(m_confirm);

    setContent(new GlobalFormShortcuts(form, { .onSubmit = [this] { confirm(); } }));
    setFocusProxy(m_newNumber->editor());

    m_cubit->listen(
        this, [this](const auto &previous, const auto &current) { render(previous, current); });
    rebuildRows(m_cubit->state());
    render(m_cubit->state(), m_cubit->state());
}

// With two of three numbers entered the count reads 2/3; without an expected count it is just 2.
QString MultiSerialnumberInputDialog::confirmLabel(const MultiSerialnumberInputState &state) const
{
    const auto expected = m_cubit->expectedCount();
    const QString count = expected
        ? QStringLiteral("%1/%2").arg(state.serialnumbers.size()).arg(*expected)
        : QString::number(state.serialnumbers.size());
    return t().confirm() + QStringLiteral(" (") + count + u' ' + t().piecesAbbr() + u')';
}

void MultiSerialnumberInputDialog::render(
    const MultiSerialnumberInputState &previous, const MultiSerialnumberInputState &current)
{
    m_confirm->setLabel(confirmLabel(current));
    m_confirm->setAccessibleName(confirmLabel(current));
    const auto expected = m_cubit->expectedCount();
    m_confirm->setEnabled(!expected || current.serialnumbers.size() == *expected);

    const auto &check = current.checkAvailabilityState;
    m_newNumber->setLoading(check.isInProgress());
    if (check.isError() && !check.error->index)
        m_newNumber->setErrorText(check.error->message);

    // Rows are rebuilt only when their number changes, since each row's callbacks hold its index
    // and position. A correction keeps the count, so the field being typed in survives its own
    // checks with caret and focus.
    if (previous.serialnumbers.size() != current.serialnumbers.size()
        || m_rows.size() != current.serialnumbers.size())
        rebuildRows(current);
    else
        refreshRows(current);
}

void MultiSerialnumberInputDialog::rebuildRows(const MultiSerialnumberInputState &state)
{
    // Read before the old rows are hidden, since hiding takes the focus away from them.
    const bool focusInRows = m_rowsBody->isAncestorOf(focusWidget());
    int focusedRow = -1;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i)->isAncestorOf(focusWidget()))
            focusedRow = i;
    }
    while (QLayoutItem *item = m_rowsColumn->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // A rebuild can start from the handler of a row's own delete button or shortcut, so
            // the widgets are hidden now and destroyed later, once that handler has returned.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    m_rows.clear();

    const QList<QString> shown = state.serialnumbersDisplayable();
    const int count = int(shown.size());
    for (int position = 0; position < count; ++position) {
        // With three entries, position 0 is index 2 and is labelled #3, the number entered last.
        const int index = count - 1 - position; // entry order
        auto *row = new QWidget;
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        auto *remove = new GlobalDeleteButtonCellWidget(
            [this, index] { m_cubit->onSerialnumberDeleted(index); });
        remove->setAccessibleName(t().delete_() + u' ' + QString::number(index + 1));
        line->addWidget(remove, 0, Qt::AlignBottom);

        auto *field = new GlobalTextFieldWidget({
            .initialValue = shown.at(position),
            .labelText = t().serialnumber() + QStringLiteral(" #") + QString::number(index + 1),
            .suffixBuilder = [](bool hasFocus) -> QWidget * {
                if (!hasFocus)
                    return nullptr;
                return new GlobalShortcutHintTextWidget(
                    ShortcutsHelper::defined().delete_.label(), t().delete_());
            },
            .onSubmitted =
                [this, position](const QString &) {
                    if (position + 1 < m_rows.size())
                        m_rows.at(position + 1)->editor()->setFocus(Qt::TabFocusReason);
                },
            .onChanged =
                [this, index](const QString &text) {
                    startFlow(this, m_cubit->onSerialnumberChanged(index, text));
                },
            .validator = [this, position](const QString &text) -> ValidationResult {
                if (m_cubit->state().hasDuplicate(position, text))
                    return t().theSerialnumberMustBeUnique();
                return std::nullopt;
            },
            .autovalidateMode = AutovalidateMode::onUserInteraction,
            .isRequired = true,
        });
        KeyboardTraversalOptions traversal;
        traversal.arrowLeft = false;
        traversal.arrowRight = false;
        auto *traversed = new GlobalKeyboardTraversalWidget(field, traversal);
        line->addWidget(
            new GlobalCallbackShortcuts(traversed,
                ShortcutsHelper::createBindings({ ShortcutsHelper::defined().delete_.bind(
                    [this, index] { m_cubit->onSerialnumberDeleted(index); }) })),
            1);
        m_rowsColumn->addWidget(row);
        m_rows << field;
    }
    m_rowsColumn->addStretch(1);
    refreshRows(state);

    // Once the layout has shown the new rows: a hidden widget takes no focus.
    if (focusInRows) {
        // If the lowest of three rows is removed from its field, focusedRow is 2 and is bounded to
        // 1. From a delete button, which lies outside the field, it is -1 and becomes 0, the
        // newest row. With no rows left the new-number field takes the focus.
        QWidget *target = m_rows.isEmpty()
            ? m_newNumber->editor()
            : m_rows.at(qBound(0, focusedRow, int(m_rows.size()) - 1))->editor();
        // The field is the timer's context, so the call is dropped if another rebuild deletes it
        // first.
        QTimer::singleShot(0, target, [target] { target->setFocus(Qt::OtherFocusReason); });
    }
}

void MultiSerialnumberInputDialog::refreshRows(const MultiSerialnumberInputState &state)
{
    const auto &check = state.checkAvailabilityState;
    const int count = int(m_rows.size());
    for (int position = 0; position < count; ++position) {
        const int index = count - 1 - position;
        // An empty index equals no int, so a failure of the new number marks no row. With three
        // rows, an error at index 0 marks position 2 and the other two are cleared.
        const bool failed = check.isError() && check.error->index == index;
        m_rows.at(position)->setErrorText(
            failed ? std::optional<QString>(check.error->message) : std::nullopt);
    }
}

void MultiSerialnumberInputDialog::add()
{
    const QString text = m_newNumber->text();
    if (text.trimmed().isEmpty())
        return;
    if (m_newNumber->errorText())
        return; // already listed: the text stays for the user to see
    // Emptied before the check starts: a second submit finds no text and returns above instead of
    // checking the same number twice.
    m_newNumber->setText(QString());
    m_add->setEnabled(false);
    for (GlobalTextFieldWidget *row : std::as_const(m_rows))
        row->errorText();
    startFlow(this, m_cubit->onSerialnumberAdded(text));
}

void MultiSerialnumberInputDialog::confirm()
{
    const MultiSerialnumberInputState &state = m_cubit->state();
    const auto expected = m_cubit->expectedCount();
    // The button is already disabled then, but the form's submit shortcut comes here without it.
    if (expected && state.serialnumbers.size() != *expected)
        return;
    bool valid = true;
    // errorText() stands first in the condition so that it is called for each row, even after one
    // has failed.
    for (GlobalTextFieldWidget *row : std::as_const(m_rows))
        valid = !row->errorText() && valid;
    if (!valid)
        return;
    closeWith(MultiSerialnumberInputDialogResult { state.serialnumbers });
}

QCoro::Task<std::optional<MultiSerialnumberInputDialogResult>> MultiSerialnumberInputDialog::open(
    QWidget *context, WarehouseRepositories repositories, AvailabilityTypeENUM availabilityType,
    QString productUid, QList<QString> serialnumbers, QString storeUid, QString productName,
    std::optional<QString> warehouseUid, MultiSerialnumberInputOptions options)
{
    SerialnumberItem item;
    item.productUid = std::move(productUid);
    item.productName = productName;
    item.storeUid = std::move(storeUid);
    item.warehouseUid = std::move(warehouseUid);
    item.availabilityType = availabilityType;
    item.expectedQuantity = options.expectedQuantity;
    item.serialnumbers = std::move(serialnumbers);
    item.skipAvailabilityCheck = options.skipAvailabilityCheck;
    auto *dialog = new MultiSerialnumberInputDialog(repositories.warehouses, item, context);
    co_return co_await awaitResult<MultiSerialnumberInputDialogResult>(dialog);
}

// Table cell -------------------------------------------------------------------------

MultiSerialnumberInputTableCellWidget::MultiSerialnumberInputTableCellWidget(
    WarehouseRepositories repositories, Args args, QWidget *parent)
    : QWidget(parent)
    , m_repositories(repositories)
    , m_args(std::move(args))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    refresh();
}

void MultiSerialnumberInputTableCellWidget::refresh()
{
    // Must be read before hide(), which drops the focus; the new cell takes it back below.
    const bool hadFocus = m_cell && m_cell->hasFocus();
    if (m_cell) {
        m_cell->hide();
        m_cell->deleteLater();
    }
    QWidget *content = nullptr;
    if (m_args.serialnumbers.isEmpty()) {
        content = new KitIconWidget(KitIcon::edit, 20);
    } else {
        auto *badge = new QLabel(u'#' + QString::number(m_args.serialnumbers.size()));
        badge->setTextFormat(Qt::PlainText);
        setTextStyle(badge, TextStyleRole::labelLarge);
        content = badge;
    }
    m_cell = new GlobalFocusableTableCellWidget(
        content, { .onTap = [this] { startFlow(this, activate()); } });
    m_cell->setAccessibleName(t().serialnumber());
    layout()->addWidget(m_cell);
    setFocusProxy(m_cell);
    if (hadFocus)
        m_cell->setFocus(Qt::OtherFocusReason);
}

QCoro::Task<> MultiSerialnumberInputTableCellWidget::activate()
{
    // This cell may be deleted while the dialog is open; the pointer then reads null, and no
    // member may be touched after the wait.
    const QPointer<MultiSerialnumberInputTableCellWidget> self(this);
    const auto result = co_await MultiSerialnumberInputDialog::open(this, m_repositories,
        m_args.availabilityType, m_args.productUid, m_args.serialnumbers, m_args.storeUid,
        m_args.productName, m_args.warehouseUid);
    // Without a result the old list stays and onChanged is not called; a confirmed empty list does
    // go through and brings the edit icon back.
    if (!self || !result)
        co_return;
    m_args.serialnumbers = result->serialnumbers;
    if (m_args.onChanged)
        m_args.onChanged(result->serialnumbers);
    refresh();
}
