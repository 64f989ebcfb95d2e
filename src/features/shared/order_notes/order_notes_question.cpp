/*
 * Opens both notes as tabs and turns the answer into optional changes; the tab order here fixes
 * which answer index belongs to which note.
 */
#include "features/shared/order_notes/order_notes_question.h"

#include "l10n/localizations.h"
#include "ui/dialogs/global_textarea_multiple_dialog.h"

// The order is taken by value so that the coroutine keeps its own copy while the dialog is open.
QCoro::Task<std::optional<OrderNoteChanges>> askOrderNoteChanges(
    QWidget *context, Order order, int tab)
{
    const QList<TextareaMultipleDialogTab> tabs { { t().visible(), order.note },
        { t().internalNeuter(), order.internalNote } };
    GlobalTextareaMultipleDialogOptions options;
    options.dialogSubtitle = order.orderNumber;
    options.initialTabIndex = tab;
    auto ask = GlobalTextareaMultipleDialog::open(context, t().note(), tabs, options);
    const auto answer = co_await std::move(ask);
    if (!answer || answer->size() < 2)
        co_return std::nullopt;
    OrderNoteChanges changes;
    // A note the user emptied is returned as an empty text, distinct from the nullopt of an
    // untouched tab.
    if (answer->at(0).isChanged)
        changes.note = answer->at(0).text;
    if (answer->at(1).isChanged)
        changes.internalNote = answer->at(1).text;
    if (!changes.note && !changes.internalNote)
        co_return std::nullopt;
    co_return changes;
}
