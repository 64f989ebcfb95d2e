/*
 * Works out which steps an internal purchase order can take next, lists them as tiles, asks for
 * what the chosen step still needs and hands it to the order's cubit. The coroutine at the end
 * drives this: it opens the list, waits for an action, opens a second dialog where one is needed
 * and then calls the cubit. The build functions make a dialog without waiting, and their open
 * partners await its typed result. Callbacks run long after a builder has returned, so they reach
 * the dialog through a QPointer and share typed or chosen values through a shared pointer.
 */
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_actions.h"

#include "data/support/flows/start_flow.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_dialog.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_open_cubit.h"
#include "features/purchasing/purchasing_links.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/display/global_list_tile_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/widgets/global_button.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

using Action = InternalPurchaseOrderOpenActionENUM;

// The tile text for an action. A value outside the named ones gets an empty string.
QString label(InternalPurchaseOrderOpenActionENUM action)
{
    switch (action) {
    case Action::saveAndClose:
        return t().saveAndClose();
    case Action::readyForConfirmation:
        return t().internalPurchaseOrderActionDialogReadyForConfirmationLabel();
    case Action::confirmFromStore:
        return t().internalPurchaseOrderActionDialogConfirmFromStoreLabel();
    case Action::readyToSend:
        return t().internalPurchaseOrderActionDialogReadyToSendLabel();
    case Action::confirmArrivalAtStore:
        return t().internalPurchaseOrderActionDialogConfirmArrivalAtStoreLabel();
    case Action::receiveItemsToWarehouse:
        return t().internalPurchaseOrderActionDialogReceiveItemsToWarehouseLabel();
    case Action::addNote:
        return t().internalPurchaseOrderActionDialogAddNoteLabel();
    case Action::editNote:
        return t().internalPurchaseOrderActionDialogEditNoteLabel();
    case Action::downloadPdf:
        return t().downloadPdf();
    case Action::printPdf:
        return t().printPdf();
    case Action::printLabels:
        return t().printLabels();
    case Action::cancel:
        return t().internalPurchaseOrderActionDialogCancelLabel();
    case Action::delete_:
        return t().delete_();
    }
    return {};
}

namespace {

// Some actions share an icon, so an icon alone does not tell two tiles apart. The last return only
// serves values outside the named ones.
KitIcon iconOf(Action action)
{
    switch (action) {
    case Action::saveAndClose:
        return KitIcon::done;
    case Action::readyForConfirmation:
    case Action::confirmFromStore:
        return KitIcon::checkCircle;
    case Action::readyToSend:
        return KitIcon::localShipping;
    case Action::confirmArrivalAtStore:
        return KitIcon::store;
    case Action::receiveItemsToWarehouse:
        return KitIcon::inventory2;
    case Action::addNote:
    case Action::editNote:
        return KitIcon::note;
    case Action::downloadPdf:
        return KitIcon::download;
    case Action::printPdf:
    case Action::printLabels:
        return KitIcon::print;
    case Action::cancel:
        return KitIcon::cancel;
    case Action::delete_:
        return KitIcon::delete_;
    }
    return KitIcon::done;
}

// The order carries the statuses it may move to. The list of actions relies on these and does not
// work the transitions out from the current status.
bool allows(const InternalPurchaseOrder &order, InternalPurchaseOrderStatusENUM status)
{
    return order.allowedStatuses.contains(status);
}

QWidget *boldText(const QString &text)
{
    return kitText(text, TextStyleRole::bodyMedium, SpanStyle { .weight = 700 }, 1);
}

QWidget *plainText(const QString &text, int lines = 1)
{
    return kitText(text, TextStyleRole::bodyMedium, {}, lines);
}

// "Cancel" (Esc) and "Confirm" (the activator with Enter) side by side, the
// arrows moving between them.
QWidget *buttonPair(GlobalButtonBody *cancel, GlobalButtonBody *confirm)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    // Equal stretch factors give both buttons the same share of the row.
    layout->addWidget(cancel, 1);
    layout->addWidget(confirm, 1);
    // Right works only from the cancel button and Left only from the confirm button, so the focus
    // never wraps round. Other keys are passed on as ignored.
    const auto arrows = [cancel, confirm](const QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress || event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        if (event.key() == Qt::Key_Right && cancel->hasFocus()) {
            confirm->setFocus(Qt::TabFocusReason);
            return KeyResult::handled;
        }
        if (event.key() == Qt::Key_Left && confirm->hasFocus()) {
            cancel->setFocus(Qt::BacktabFocusReason);
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    };
    addKeyHandler(row, arrows);
    return row;
}

GlobalButtonBody *cancelButton(std::function<void()> onPressed)
{
    auto *cancel = GlobalButtonSecondary::closeOrDismiss(
        t().cancel(), std::move(onPressed), { .destructive = true, .expandWidth = true });
    cancel->setObjectName(QStringLiteral("cancelButton"));
    return cancel;
}

// An empty text means the standard confirm label. The focus is asked for only where the dialog has
// no field that should take it first.
GlobalButtonBody *confirmButton(
    std::function<void()> onPressed, QString text = {}, bool autofocus = false)
{
    auto *confirm = GlobalButtonPrimary::submit(std::move(onPressed),
        { .label = text.isEmpty() ? t().confirm() : text,
            .autofocus = autofocus,
            .expandWidth = true });
    confirm->setObjectName(QStringLiteral("confirmButton"));
    return confirm;
}

// The builders pass in a content widget that may still be empty and fill it afterwards. They need
// the dialog first, because the callbacks of their buttons close it.
GlobalDialog *smallDialog(QWidget *context, const QString &title, QWidget *content,
    const QString &name, std::optional<int> width = {})
{
    GlobalDialogArgs args;
    args.title = title;
    args.content = content;
    args.width = width;
    auto *dialog = new GlobalDialog(std::move(args), context);
    dialog->setObjectName(name);
    dialog->setAccessibleName(title);
    return dialog;
}

} // namespace

// The order of the appends is the order of the tiles. For example, a new order without items or
// note that allows readyForConfirmation and cancelled gives saveAndClose, readyForConfirmation
// (disabled), addNote, printLabels and delete_. An action that could apply but lacks something is
// kept as disabled, while one the order does not allow is left out.
QList<InternalPurchaseOrderActionEntry> internalPurchaseOrderActions(
    const InternalPurchaseOrder &order, bool hasLabelPrinter)
{
    using S = InternalPurchaseOrderStatusENUM;
    QList<InternalPurchaseOrderActionEntry> out { { Action::saveAndClose } };
    // False for an order without items as well, so shipping stays disabled until at least one line
    // has a sent quantity above zero.
    const bool anySent = std::any_of(order.items.cbegin(), order.items.cend(),
        [](const InternalPurchaseOrderItem &l) { return l.quantitySent > 0; });
    if (allows(order, S::readyForConfirmation))
        out << InternalPurchaseOrderActionEntry { Action::readyForConfirmation,
            order.items.isEmpty() };
    if (allows(order, S::preparingForShipment))
        out << InternalPurchaseOrderActionEntry { Action::confirmFromStore };
    if (allows(order, S::inTransit))
        out << InternalPurchaseOrderActionEntry { Action::readyToSend, !anySent };
    if (allows(order, S::arrived))
        out << InternalPurchaseOrderActionEntry { Action::confirmArrivalAtStore };
    if (allows(order, S::complete))
        out << InternalPurchaseOrderActionEntry { Action::receiveItemsToWarehouse };
    // Exactly one of the two note actions is listed. Both lead to the same dialog and differ only
    // in label.
    out << InternalPurchaseOrderActionEntry { order.note.isEmpty() ? Action::addNote
                                                                   : Action::editNote };
    if (!order.items.isEmpty())
        out << InternalPurchaseOrderActionEntry { Action::downloadPdf }
            << InternalPurchaseOrderActionEntry { Action::printPdf };
    // Listed even without a label printer, but then disabled and with the reason as its text.
    out << InternalPurchaseOrderActionEntry { Action::printLabels, !hasLabelPrinter,
        hasLabelPrinter ? QString() : t().noLabelPrinterConnected() };
    // Delete and cancel exclude each other: a new order can only be deleted, and a later one can
    // only be cancelled, and that only if its allowed statuses say so.
    if (order.status == S::new_)
        out << InternalPurchaseOrderActionEntry { Action::delete_ };
    if (order.status != S::new_ && allows(order, S::cancelled))
        out << InternalPurchaseOrderActionEntry { Action::cancel };
    return out;
}

namespace InternalPurchaseOrderDialogs {

GlobalDialog *buildExitDialog(QWidget *context, InternalPurchaseOrder order, bool hasLabelPrinter)
{
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    // The holder goes in before it has tiles, as each tile needs the dialog pointer for its tap.
    auto *dialog = smallDialog(
        context, t().choose(), holder, QStringLiteral("internalPurchaseOrderOpenExitDialog"));
    QPointer<GlobalDialog> self(dialog);
    QList<QWidget *> tiles;
    // Only the first tile asks for the focus. That is saveAndClose, which is never disabled, so
    // the keyboard always starts on a usable tile.
    bool first = true;
    for (const InternalPurchaseOrderActionEntry &entry :
        internalPurchaseOrderActions(order, hasLabelPrinter)) {
        const bool red = entry.action == Action::cancel || entry.action == Action::delete_;
        // Copied because entry refers into a list that is gone after the loop, while the tap comes
        // later.
        const Action action = entry.action;
        auto *tile = new GlobalListTileWidget({ .autofocus = first,
            .disabled = entry.disabled,
            .disabledReason = entry.disabledText,
            .icon = iconOf(entry.action),
            .iconColor = red ? std::optional<QColor>(QColor(0xFFD5110F)) : std::nullopt,
            .onTap =
                [self, action] {
                    if (self)
                        self->closeWith(action);
                },
            .title = label(entry.action) });
        // The name is built from the enum's number, so reordering the enumerators changes the
        // names by which tiles are found.
        tile->setObjectName(QStringLiteral("action_") + QString::number(int(entry.action)));
        tile->setAccessibleName(label(entry.action));
        tiles << tile;
        first = false;
    }
    // Gets the tiles in list order, disabled ones included, with 12 as its second argument.
    column->addWidget(new GlobalKeyboardTraversalListWidget(tiles, 12));
    return dialog;
}

QCoro::Task<std::optional<InternalPurchaseOrderOpenActionENUM>> openExitDialog(
    QWidget *context, InternalPurchaseOrder order, bool hasLabelPrinter)
{
    co_return co_await GlobalDialog::awaitResult<InternalPurchaseOrderOpenActionENUM>(
        buildExitDialog(context, std::move(order), hasLabelPrinter));
}

// Closes with true on confirm and false on cancel. The caller goes on only for true, so a dialog
// left in another way counts as a no.
GlobalDialog *buildReadyForConfirmation(
    QWidget *context, Store fromStore, InternalPurchaseOrder order, Store toStore)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    auto *info = new QWidget;
    info->setObjectName(QStringLiteral("readyForConfirmationInfo"));
    auto *grid = new QGridLayout(info);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(24);
    const QList<QPair<QString, QString>> rows {
        { t().internalPurchaseOrderConfirmReadyForConfirmationDialogPurchaseNumberLabel(),
            order.internalPurchaseOrderNumber },
        { t().fromStore(), fromStore.name },
        { t().toStore(), toStore.name },
    };
    // One row for each pair: the label on one line on the left, the value on up to two lines on
    // the right.
    for (int i = 0; i < rows.size(); ++i) {
        grid->addWidget(boldText(rows.at(i).first), i, 0);
        grid->addWidget(plainText(rows.at(i).second, 2), i, 1);
    }
    // The value column takes the spare width, which leaves the labels at their natural size.
    grid->setColumnStretch(1, 1);
    column->addWidget(info);
    auto *dialog
        = smallDialog(context, t().internalPurchaseOrderConfirmReadyForConfirmationDialogTitle(),
            content, QStringLiteral("internalPurchaseOrderReadyForConfirmationDialog"));
    QPointer<GlobalDialog> self(dialog);
    const auto confirm = [self] {
        if (self)
            self->closeWith(true);
    };
    // There is nothing to type here, so the confirm button takes the focus.
    column->addWidget(buttonPair(cancelButton([self] {
        if (self)
            self->closeWith(false);
    }),
        confirmButton(confirm, {}, true)));
    addKeyHandler(
        content, shortcutsHandler(GlobalFormShortcuts::bindings({ .onSubmit = confirm })));
    return dialog;
}

QCoro::Task<std::optional<bool>> openReadyForConfirmation(
    QWidget *context, Store fromStore, InternalPurchaseOrder order, Store toStore)
{
    co_return co_await GlobalDialog::awaitResult<bool>(buildReadyForConfirmation(
        context, std::move(fromStore), std::move(order), std::move(toStore)));
}

// Lists what will be shipped and closes with the tracking number. That number may be empty, as
// confirming without typing is allowed. Cancelling closes without a result, which keeps the two
// cases apart.
GlobalDialog *buildSetInTransit(
    QWidget *context, QList<QPair<InternalPurchaseOrderItem, std::optional<Warehouse>>> lines)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // The header, the lines and the total share this helper, and their stretch factors keep the
    // columns in step: 4 + 2 + 2 + 1 makes 9, and so does the 6 + 2 + 1 of the total row.
    const auto rowOf = [](QList<QPair<QWidget *, int>> cells) {
        auto *row = new QWidget;
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        for (const auto &[cell, flex] : cells)
            layout->addWidget(cell, flex);
        return row;
    };
    // Aligns only labels. Any other widget comes back unchanged, so the call can wrap a cell in
    // place.
    const auto right = [](QWidget *w) {
        if (auto *label = qobject_cast<QLabel *>(w))
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return w;
    };
    column->addWidget(rowOf({ { boldText(t().name()), 4 }, { boldText(t().sku()), 2 },
        { boldText(t().fromWarehouse()), 2 }, { right(boldText(t().quantity())), 1 } }));
    auto *rows = new QWidget;
    rows->setObjectName(QStringLiteral("inTransitLines"));
    auto *rowsColumn = new QVBoxLayout(rows);
    rowsColumn->setContentsMargins(0, 0, 0, 0);
    rowsColumn->setSpacing(0);
    qint64 total = 0;
    for (const auto &[line, warehouse] : lines) {
        // Integer division drops the remainder, and the total adds the numbers already divided.
        // Quantities of 250 and 199 show as 2 and 1 with a total of 3, so the total always matches
        // the rows above it.
        const qint64 units = line.quantitySent / 100;
        total += units;
        // A line without a warehouse keeps its cell with an empty text, so the columns do not
        // shift.
        auto *row = rowOf(
            { { plainText(line.product.productName), 4 }, { plainText(line.product.productSku), 2 },
                { plainText(warehouse ? warehouse->name : QString()), 2 },
                { right(plainText(QString::number(units))), 1 } });
        // The minimum height of the scroll area below counts on these 30 pixels, so the two must
        // change together.
        row->setFixedHeight(30);
        rowsColumn->addWidget(row);
    }
    auto *scroll = new QScrollArea;
    // No Tab stop of its own, which would show nothing: the focus moving
    // through what it holds scrolls it.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setAccessibleName(t().products());
    scroll->setWidget(rows);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMaximumHeight(500);
    // Tall enough for all rows until the cap is reached: 3 lines give 30 * 3 + 4 = 94, while 17
    // lines would give 514 and are held at 500, from where the list scrolls.
    scroll->setMinimumHeight(qMin(500, 30 * int(lines.size()) + 4));
    column->addWidget(scroll);
    auto *totalRow = rowOf({ { new QWidget, 6 }, { boldText(t().inTotal()), 2 },
        { right(boldText(QString::number(total))), 1 } });
    totalRow->setObjectName(QStringLiteral("inTransitTotal"));
    column->addWidget(totalRow);
    // Written by the field and read by both the button and the shortcut. It is shared because all
    // three callbacks outlive this function.
    auto typed = std::make_shared<QString>();
    auto *dialog = smallDialog(context, t().internalPurchaseOrderConfirmSetInTransitDialogTitle(),
        content, QStringLiteral("internalPurchaseOrderSetInTransitDialog"), 600);
    QPointer<GlobalDialog> self(dialog);
    // Made before the field, whose callback needs it. The place on screen is decided later by the
    // order of the addWidget calls.
    auto *confirm = confirmButton([self, typed] {
        if (self)
            self->closeWith(*typed);
    });
    QPointer<QWidget> confirmFocus(confirm);
    auto *tracking = new GlobalTextFieldWidget({ .autofocus = true,
        .labelText = t().trackingNumber(),
        .onSubmitted =
            [confirmFocus](const QString &) {
                // Submitting the field does not close the dialog. It only moves the focus to the
                // confirm button, so shipping takes one more deliberate step.
                if (confirmFocus)
                    confirmFocus->setFocus(Qt::TabFocusReason);
            },
        .onChanged = [typed](const QString &text) { *typed = text; } });
    tracking->setObjectName(QStringLiteral("trackingNumberField"));
    column->addWidget(tracking);
    column->addWidget(buttonPair(cancelButton([self] {
        if (self)
            self->closeWithoutResult();
    }),
        confirm));
    addKeyHandler(
        content, shortcutsHandler(GlobalFormShortcuts::bindings({ .onSubmit = [self, typed] {
            if (self)
                self->closeWith(*typed);
        } })));
    return dialog;
}

QCoro::Task<std::optional<QString>> openSetInTransit(
    QWidget *context, QList<QPair<InternalPurchaseOrderItem, std::optional<Warehouse>>> lines)
{
    co_return co_await GlobalDialog::awaitResult<QString>(
        buildSetInTransit(context, std::move(lines)));
}

// Closes with the whole text as it stands, or without a result on cancel. An empty string is
// therefore a real answer that clears the note.
GlobalDialog *buildNote(QWidget *context, QString note)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    // Starts as the old note, so saving through the shortcut without typing gives that note back
    // and not an empty one.
    auto typed = std::make_shared<QString>(note);
    auto *dialog = smallDialog(
        context, t().editNote(), content, QStringLiteral("internalPurchaseOrderNoteDialog"));
    QPointer<GlobalDialog> self(dialog);
    const auto save = [self, typed] {
        if (self)
            self->closeWith(*typed);
    };
    // Disabled at first, because the field opens with the unchanged note.
    auto *saveButton = GlobalButtonPrimary::submit(
        save, { .label = t().save(), .expandWidth = true, .disabled = true });
    saveButton->setObjectName(QStringLiteral("saveButton"));
    QPointer<GlobalButtonBody> saving(saveButton);
    auto *field = new GlobalTextFieldWidget({ .autofocus = true,
        .initialValue = note,
        .labelText = t().note(),
        .onChanged =
            [typed, saving, note](const QString &text) {
                *typed = text;
                // Compares with the old note and not with the last text: changing "abc" to "abcd"
                // enables the button, and going back to "abc" disables it again.
                if (saving)
                    saving->setDisabled(text == note);
            },
        .minLines = 3,
        .maxLines = 5 });
    field->setObjectName(QStringLiteral("noteField"));
    column->addWidget(field);
    // Plain Down goes from the editor to the save button, but only once the text differs from the
    // old note. Before that the button is disabled and the key is left to others.
    addKeyHandler(field->editor(), [typed, saving, note](const QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress || event.key() != Qt::Key_Down
            || event.modifiers() != Qt::NoModifier || *typed == note || !saving)
            return KeyResult::ignored;
        saving->setFocus(Qt::TabFocusReason);
        return KeyResult::handled;
    });
    // Built here and not through cancelButton(), as this one is not marked destructive.
    auto *cancel = GlobalButtonSecondary::closeOrDismiss(t().cancel(),
        [self] {
            if (self)
                self->closeWithoutResult();
        },
        { .expandWidth = true });
    cancel->setObjectName(QStringLiteral("cancelButton"));
    column->addWidget(buttonPair(cancel, saveButton));
    // Also while "Save" is disabled: the note as it stands.
    addKeyHandler(content, shortcutsHandler(GlobalFormShortcuts::bindings({ .onSubmit = save })));
    return dialog;
}

QCoro::Task<std::optional<QString>> openNote(QWidget *context, QString note)
{
    co_return co_await GlobalDialog::awaitResult<QString>(buildNote(context, std::move(note)));
}

// Closes with the uid of the chosen warehouse. The receiving store's default is selected
// beforehand if it has one.
GlobalDialog *buildSelectReceiveWarehouse(
    QWidget *context, WarehouseRepository &warehouses, StockRepository &stock, Store toStore)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    // An empty uid becomes none here, so that confirm has a single test for a missing choice.
    auto chosen = std::make_shared<std::optional<QString>>(toStore.defaultWarehouseUid.isEmpty()
            ? std::nullopt
            : std::optional<QString>(toStore.defaultWarehouseUid));
    auto *dialog = smallDialog(context, t().receiveToWarehouse(), content,
        QStringLiteral("internalPurchaseOrderSelectReceiveWarehouseDialog"));
    QPointer<GlobalDialog> self(dialog);
    // Without a choice this does nothing and the dialog stays open. The button and the shortcut
    // both go through it.
    const auto confirm = [self, chosen] {
        if (self && *chosen)
            self->closeWith(**chosen);
    };
    auto *confirmBody = confirmButton(confirm);
    QPointer<QWidget> confirmFocus(confirmBody);
    auto *dropdown = new FutureWarehouseAccessDropdownWidget(warehouses, stock,
        { .storeUid = toStore.storeUid,
            .autofocus = true,
            .role = WarehouseAccessRoleENUM::receive,
            .selectedUid = *chosen,
            .onChanged = [chosen, confirmFocus](const std::optional<WarehouseAccess> &access) {
                *chosen = access ? std::optional<QString>(access->warehouseUid) : std::nullopt;
                // A choice moves on to the confirm button. Clearing the selection stores none and
                // leaves the focus where it is.
                if (access && confirmFocus)
                    confirmFocus->setFocus(Qt::TabFocusReason);
            } });
    dropdown->setObjectName(QStringLiteral("receiveWarehouseDropdown"));
    dropdown->setAccessibleName(t().selectWarehouse());
    column->addWidget(dropdown);
    column->addWidget(buttonPair(cancelButton([self] {
        if (self)
            self->closeWithoutResult();
    }),
        confirmBody));
    addKeyHandler(
        content, shortcutsHandler(GlobalFormShortcuts::bindings({ .onSubmit = confirm })));
    return dialog;
}

QCoro::Task<std::optional<QString>> openSelectReceiveWarehouse(
    QWidget *context, WarehouseRepository &warehouses, StockRepository &stock, Store toStore)
{
    co_return co_await GlobalDialog::awaitResult<QString>(
        buildSelectReceiveWarehouse(context, warehouses, stock, std::move(toStore)));
}

} // namespace InternalPurchaseOrderDialogs

// Takes the guarded pointer by value, because the order dialog may be destroyed while this
// coroutine waits. Each wait for an answer is followed by a new test of what is used next.
QCoro::Task<> openInternalPurchaseOrderOpenExitDialog(
    QPointer<InternalPurchaseOrderOpenDialog> dialog)
{
    if (!dialog)
        co_return;
    // Guarded on its own, since the steps below call the cubit after a second wait.
    QPointer<InternalPurchaseOrderOpenFormCubit> cubit(dialog->cubit());
    // The choice is carried out on the state as it was when the list opened.
    const InternalPurchaseOrderOpenFormState s = cubit->state();
    // Without a loaded order there is nothing to list, so no dialog opens.
    if (!s.order.data)
        co_return;
    const InternalPurchaseOrder order = *s.order.data;
    // A store that has not loaded becomes a default-built one and does not stop the flow.
    const Store from = s.fromStore.data.value_or(Store {});
    const Store to = s.toStore.data.value_or(Store {});
    auto choose = InternalPurchaseOrderDialogs::openExitDialog(
        dialog, order, shared_device::info().hasLabelPrinter());
    const std::optional<Action> action = co_await std::move(choose);
    // Ends here when the list was left without a choice, or when the dialog or its cubit went away
    // in the meantime.
    if (!action || !dialog || !cubit)
        co_return;
    // Only saveAndClose closes the order dialog from here. The other cases leave it open, and
    // those that ask something open their dialog with it as the context.
    switch (*action) {
    case Action::saveAndClose:
        dialog->closeWithRefresh();
        co_return;
    case Action::readyForConfirmation: {
        auto ask = InternalPurchaseOrderDialogs::openReadyForConfirmation(dialog, from, order, to);
        const auto confirmed = co_await std::move(ask);
        // No result and false are treated alike: the status stays as it is.
        if (confirmed && *confirmed && cubit)
            co_await cubit->onSetStatusToReadyForConfirmation();
        co_return;
    }
    case Action::confirmFromStore:
        co_await cubit->onSetStatusToConfirmedByStore();
        co_return;
    case Action::readyToSend: {
        QList<QPair<InternalPurchaseOrderItem, std::optional<Warehouse>>> lines;
        // Only the lines the state reports as having a send quantity are shown, each with the
        // warehouse it ships from, if there is one.
        for (const InternalPurchaseOrderItem &line : s.itemsWithSendQuantity())
            lines << qMakePair(line, s.itemShipFromWarehouse(line));
        auto ask = InternalPurchaseOrderDialogs::openSetInTransit(dialog, lines);
        const auto tracking = co_await std::move(ask);
        // Tests whether there was an answer, not whether it has text, so an empty tracking number
        // still sets the order in transit.
        if (tracking && cubit)
            co_await cubit->onSetStatusToInTransit(*tracking);
        co_return;
    }
    case Action::confirmArrivalAtStore:
        co_await cubit->onSetStatusToArrived();
        co_return;
    case Action::receiveItemsToWarehouse: {
        const auto repositories = cubit->repositories();
        auto ask = InternalPurchaseOrderDialogs::openSelectReceiveWarehouse(
            dialog, repositories.warehouses, repositories.stock, to);
        const auto warehouse = co_await std::move(ask);
        // The uid is not empty-checked here, as the dialog closes with a value only after a choice
        // or a default exists.
        if (warehouse && cubit)
            co_await cubit->onSetStatusToReceived(*warehouse);
        co_return;
    }
    case Action::addNote:
    case Action::editNote: {
        auto ask = InternalPurchaseOrderDialogs::openNote(dialog, order.note);
        const auto note = co_await std::move(ask);
        // An empty note passes this test and reaches the cubit, which is how an existing note can
        // be removed.
        if (note && cubit)
            co_await cubit->onUpdateOrderNote(*note);
        co_return;
    }
    case Action::downloadPdf:
        co_await cubit->onDownloadOrderAsPdf();
        co_return;
    case Action::printPdf:
        co_await cubit->onPrintOrderAsPdf(dialog.data());
        co_return;
    case Action::printLabels:
        // The label printing is a link set elsewhere. If it is not set, the choice has no effect.
        if (const auto &print = screenLinks<PurchasingLinks>().printInternalOrderLabels)
            print(dialog, order.items);
        co_return;
    case Action::cancel: {
        auto ask = GlobalConfirmDialog::open(dialog, GlobalConfirmDialogType::cancel,
            { .bodyText = t().internalPurchaseOrderCancelDialogBodyText() });
        const auto confirmed = co_await std::move(ask);
        // Goes on only after a clear yes, and only if the cubit outlived the question.
        if (confirmed && *confirmed && cubit)
            co_await cubit->onSetToCancelled();
        co_return;
    }
    case Action::delete_:
        co_await cubit->onDelete();
        co_return;
    }
}
