/*
 * Builds two date dialogs and the sorting popover of an open purchase order. In each dialog,
 * build() keeps the answer in a shared object that the fields write to and one close function
 * reads, and open() awaits what that function hands over. The submit button and the submit key
 * share this function, so both give the same answer. The sorting popover has no answer to wait
 * for: a choice goes straight to the cubit, and the entries take their mark from its state.
 */
#include "features/purchasing/purchase_order_open/purchase_order_date_dialogs.h"

#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/display/rich_text_builder.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/focus/focus_moves.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/arrow_focus_walk.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/choices/global_radio_list_tile_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_popover.h"
#include "ui/widgets/kit_icon_button.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

GlobalDialog *ChangeExpectedDeliveryDateDialog::build(QWidget *context, std::optional<QDate> date)
{
    // The lambdas below run long after build() has returned, so the answer lives in a shared
    // object that each of them keeps alive. It starts with the date the field shows and an
    // unticked box, so submitting at once answers with exactly what is on screen.
    auto chosen = std::make_shared<ChangeExpectedDeliveryDateDialogResult>();
    chosen->date = date.value_or(QDate::currentDate());
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    // An emptied field is passed on as it is: the answer can then carry no date.
    auto *field = new GlobalDateFieldWidget({ .autofocus = true,
        .initialDate = chosen->date,
        .onChanged = [chosen](std::optional<QDate> d) { chosen->date = d; } });
    field->setObjectName(QStringLiteral("expectedDeliveryDateField"));
    column->addWidget(field);
    auto *all = new GlobalCheckboxListTileWidget({ .title = t().setDateForAllProducts(),
        .value = false,
        .onChanged = [chosen](bool v) { chosen->allLines = v; } });
    all->setObjectName(QStringLiteral("setForAllProducts"));
    column->addWidget(all);
    GlobalDialogArgs args;
    args.title = t().setEstimatedDeliveryDate();
    args.content = content;
    auto *dialog = new GlobalDialog(std::move(args), context);
    dialog->setObjectName(QStringLiteral("changeExpectedDeliveryDateDialog"));
    // The button and the key handler each hold a copy of close; the guarded pointer turns a call
    // after the dialog's end into nothing.
    QPointer<GlobalDialog> self(dialog);
    const auto close = [self, chosen] {
        if (self)
            self->closeWith(*chosen);
    };
    auto *button = GlobalButtonPrimary::submit(close, { .expandWidth = true });
    column->addWidget(button);
    addKeyHandler(content, shortcutsHandler(GlobalFormShortcuts::bindings({ .onSubmit = close })));
    return dialog;
}

// There are two levels of empty here: no result at all means the dialog ended without an answer,
// while a result without a date means it was submitted with the field emptied. Callers have to
// tell them apart.
QCoro::Task<std::optional<ChangeExpectedDeliveryDateDialogResult>>
ChangeExpectedDeliveryDateDialog::open(QWidget *context, std::optional<QDate> date)
{
    co_return co_await GlobalDialog::awaitResult<ChangeExpectedDeliveryDateDialogResult>(
        build(context, date));
}

GlobalDialog *ChangeReserveAfterDateDialog::build(QWidget *context, std::optional<QDate> date)
{
    // Unlike the delivery date, the answer is a plain date. Emptying the field leaves the last
    // real date in place, so the value alone can't show that the field is empty; close asks the
    // field itself.
    auto selected = std::make_shared<QDate>(date.value_or(QDate::currentDate()));
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    auto *field = new GlobalDateFieldWidget({ .autofocus = true,
        .isRequired = true,
        .labelText = t().date(),
        .initialDate = *selected,
        .onChanged = [selected](std::optional<QDate> d) {
            if (d)
                *selected = *d;
        } });
    field->setObjectName(QStringLiteral("reserveAfterDateField"));
    row->addWidget(field, 1);
    GlobalDialogArgs args;
    args.title = t().purchaseOrderReservationsAllowedAfterDialogTitle();
    args.content = content;
    auto *dialog = new GlobalDialog(std::move(args), context);
    dialog->setObjectName(QStringLiteral("changeReserveAfterDateDialog"));
    QPointer<GlobalDialog> self(dialog);
    QPointer<GlobalDateFieldWidget> checked(field);
    // A field that reports an error keeps the dialog open, for the button and the key alike.
    const auto close = [self, selected, checked] {
        if (!self || !checked || checked->errorText().has_value())
            return;
        self->closeWith(*selected);
    };
    row->addWidget(GlobalButtonPrimary::submit(close));
    addKeyHandler(content, shortcutsHandler(GlobalFormShortcuts::bindings({ .onSubmit = close })));
    return dialog;
}

QCoro::Task<std::optional<QDate>> ChangeReserveAfterDateDialog::open(
    QWidget *context, std::optional<QDate> date)
{
    co_return co_await GlobalDialog::awaitResult<QDate>(build(context, date));
}

PurchaseOrderItemSortButtonWidget::PurchaseOrderItemSortButtonWidget(
    PurchaseOrderOpenCubit *cubit, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
{
    setObjectName(QStringLiteral("purchaseOrderItemSortButton"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *button = new KitIconButton(
        KitIcon::sort, 20, false, [this] { openPopover(); }, this);
    button->setObjectName(QStringLiteral("sortButton"));
    button->setAccessibleName(t().sorting());
    layout->addWidget(button, 0, Qt::AlignCenter);
    // The popover hands the focus back to its anchor, this holder: the
    // button is what shows it and takes the keys.
    setFocusProxy(button);
}

GlobalPopover *PurchaseOrderItemSortButtonWidget::openPopover()
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("sortingPopover"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(4);
    column->addWidget(
        kitText(t().sorting(), TextStyleRole::titleSmall, SpanStyle { .weight = 600 }, 1));
    // Read once, for the first mark and the first focus; later changes reach the entries through
    // the connection below.
    const auto current = m_cubit->state().itemSortingSetting;
    QPointer<PurchaseOrderOpenCubit> cubit(m_cubit);
    for (const auto setting : allPurchaseOrderItemSortingSettings()) {
        auto *entry = new GlobalRadioListTileWidget<PurchaseOrderItemSortingSetting>(
            { .title = label(setting),
                .value = setting,
                .groupValue = current,
                .onChanged =
                    [cubit](const PurchaseOrderItemSortingSetting &chosen) {
                        if (cubit)
                            cubit->onItemSortingSettingChanged(chosen);
                    },
                .dense = true,
                .autofocus = setting == current });
        entry->setAccessibleName(label(setting));
        // A choice comes back through the state, and each entry then compares itself with the new
        // setting, which moves the mark from the old entry to the new one. With the entry as
        // context, the connection ends when the entry is destroyed.
        connect(m_cubit, &CubitBase::stateChanged, entry, [entry, cubit] {
            if (cubit)
                entry->setGroupValue(cubit->state().itemSortingSetting);
        });
        column->addWidget(entry);
    }
    // Up and Down walk the entries and stay among them.
    markFocusScope(content);
    addArrowFocusWalk(content);
    return GlobalPopover::open(this, content);
}
