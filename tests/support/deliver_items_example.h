/*
 * Builds a complete dialog from the shared items-action templates. The cubit's onInit turns the
 * loader's lines into rows, and its later methods supply the quantities, serial numbers and
 * submission for those rows. Picking a quantity passes through updateItem, which yields a row with
 * a new choice, while submitting copies the uids of the selected rows into the state. Changes made
 * here go out as whole new states through emitState, and makeDeliverDialog supplies the builders
 * that draw from them.
 */
#pragma once
// A small member of the items-action family, for the view's tests: deliver
// order lines out, by quantity, asking for serial numbers where a line
// needs them. Its rows come from a loader the test gives (which may fail),
// and its action records which rows went out.

#include "data/support/async/async_data.h"
#include "features/shared/items_action/global_items_action_dialog.h"
#include "features/shared/warehouses/select_warehouse_with_access_cubit.h"
#include "l10n/localizations.h"
#include "ui/widgets/global_button.h"

#include <QLabel>

#include <functional>

namespace deliver_example {

struct DeliverLine {
    QString uid;
    QString name;
    qint64 open = 0; // hundredths still to deliver; 0 is delivered
    bool allowed = true;
    bool needsSerialnumbers = false;
    bool operator==(const DeliverLine &) const = default;
};

// Quantity is in the same hundredths as DeliverLine::open, and 0 means the row is not selected.
// The serial numbers stay empty for a line that needs none.
struct DeliverChoice {
    qint64 quantity = 0;
    QList<QString> serialnumbers = {};
    bool operator==(const DeliverChoice &) const = default;
};

struct DeliverRow : GlobalItemsActionItem<DeliverRow, DeliverLine, DeliverChoice> {
    QString itemUid() const { return item.uid; }
    bool isAllowed() const { return item.allowed; }
    bool isFinished() const { return item.open == 0; }
    bool isSelected() const { return inputDetails.quantity != 0; }
    // With 250 open, a choice of 100 is selected but not fully, and 250 is both. A finished row
    // with no choice compares 0 with 0, so it counts as fully selected though isSelected is false.
    bool isFullySelected() const { return inputDetails.quantity == item.open; }
    qint64 quantityUnfinished() const { return item.open; }
    bool operator==(const DeliverRow &) const = default;
};

struct DeliverUpdate {
    qint64 quantity = 0;
};

struct DeliverState : GlobalItemsActionDialogState<DeliverRow> {
    AsyncState<> submitStatus = {};
    QStringList delivered = {}; // the uids the action took, in order
    bool operator==(const DeliverState &) const = default;
};

class DeliverCubit : public GlobalItemsActionDialogCubit<DeliverRow, DeliverUpdate, DeliverState> {
public:
    using Loader = std::function<QCoro::Task<QList<DeliverLine>>()>;

    explicit DeliverCubit(Loader loader)
        : GlobalItemsActionDialogCubit(DeliverState {})
        , m_loader(std::move(loader))
    {
    }

    // Counts every call of onSubmitted, also one with no row selected.
    int submissions = 0;

    QCoro::Task<> onInit() override
    {
        // Taken before the await, because the cubit may be gone by the time the loader answers; no
        // member may be touched after that until the guard is tested.
        const auto alive = lifeGuard();
        DeliverState loading = state();
        loading.initStatus = AsyncState<>::inProgress();
        emitState(loading);
        // The copy is what gets moved away, so m_loader can serve another onInit.
        Loader loader = m_loader;
        const AsyncState<QList<DeliverLine>> loaded
            = co_await AsyncState<QList<DeliverLine>>::guard(std::move(loader));
        if (!alive)
            co_return;
        // Read afresh, so that a state emitted during the load is not overwritten by the older
        // copy in loading. A failed load keeps the rows that were there.
        DeliverState next = state();
        if (loaded.isError()) {
            next.initStatus = AsyncState<>::failed(loaded.error.value_or(QString()));
        } else {
            // Without this a second load would append its lines to the first ones.
            next.allItems.clear();
            for (const DeliverLine &line : loaded.data.value_or(QList<DeliverLine>()))
                next.allItems.push_back(DeliverRow { { line, {} } });
            next.initStatus = AsyncState<>::complete();
        }
        emitState(std::move(next));
    }

    QCoro::Task<> onSubmitted() override
    {
        ++submissions;
        // Only the uids and the status change: the rows keep their choices and open quantities
        // after a submission.
        DeliverState next = state();
        // The list holds the latest submission only, not a running total.
        next.delivered.clear();
        for (const DeliverRow &row : state().selectedItems())
            next.delivered << row.itemUid();
        next.submitStatus = AsyncState<>::complete();
        emitState(std::move(next));
        co_return;
    }

    DeliverUpdate getToggleOnUpdate(const DeliverRow &row) const override
    {
        // Ticking a row takes all that is open, so a line with 300 open gets a choice of 300.
        return { row.quantityUnfinished() };
    }
    DeliverUpdate toggleOffUpdate() const override { return { 0 }; }

    // Both arguments are taken by value, since the coroutine still needs them after waiting for
    // the serial numbers.
    QCoro::Task<std::optional<DeliverRow>> updateItem(DeliverRow row, DeliverUpdate update) override
    {
        DeliverChoice choice { update.quantity, {} };
        // A quantity of 0 asks nothing and leaves the new choice without serial numbers, so
        // deselecting drops those given earlier.
        if (update.quantity > 0 && row.item.needsSerialnumbers) {
            SerialnumberItem asked;
            asked.sourceUid = row.itemUid();
            asked.productName = row.item.name;
            asked.expectedQuantity = update.quantity;
            asked.skipAvailabilityCheck = true;
            const SerialnumberInputResult answer = co_await requestSerialnumber(asked);
            // Without a valid answer the caller gets no row, rather than one with a quantity and
            // no serial numbers.
            if (!answer.isValid())
                co_return std::nullopt;
            choice.serialnumbers = answer.serialnumberItem.serialnumbers;
        }
        co_return row.copyWith(choice);
    }

private:
    Loader m_loader;
};

using DeliverDialog = GlobalItemsActionDialog<DeliverCubit>;
using DeliverRows = GlobalItemsActionDialogRows<DeliverCubit>;

struct DeliverDialogOptions {
    bool rightSection = false;
    // A last check before the action; true when absent.
    std::function<bool(const DeliverState &)> validateSubmit = {};
    // A field check registered with the dialog's form (false: invalid).
    std::function<bool()> formCheck = {};
};

inline QWidget *deliverRowBody(const DeliverRow &row)
{
    // Whole units are shown and integer division drops the rest: 100 chosen of 250 open reads 1/2.
    auto *label = new QLabel(QStringLiteral("%1  %2/%3")
                                 .arg(row.item.name)
                                 .arg(row.inputDetails.quantity / 100)
                                 .arg(row.item.open / 100));
    // Keeps a product name that looks like markup from being rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

inline DeliverDialog *makeDeliverDialog(DeliverCubit *cubit, WarehouseRepositories repositories,
    DeliverDialogOptions options, QWidget *context)
{
    DeliverDialog::Args args;
    args.title = t().deliver();
    args.topBuilder = [](DeliverDialog::Context &c, const DeliverState &state) -> QWidget * {
        // The callbacks capture the pointers by value, not the context reference, because they run
        // after this builder has returned.
        return GlobalItemsActionDialogTopWidget::saleOrder(QStringLiteral("Kari Nordmann"),
            QStringLiteral("10042"),
            { .hideFinished = GlobalItemsActionDialogHideFinished {
                  .title = &AppLocalizations::hideDeliveredItems,
                  .isVisible = state.finishedItemsCount() > 0,
                  .value = state.hideFinishedItems,
                  .count = int(state.finishedItemsCount()),
                  .onToggle = [cubit = c.cubit] { cubit->onToggleHideAllFinishedItems(); },
                  .focusNode = c.focusManager->hideFinishedFocusNode(),
                  .onFocus = [manager = c.focusManager] { manager->onNoneFocused(); },
              } });
    };
    args.selectedActionsBuilder = [](DeliverDialog::Context &, const DeliverState &,
                                      DeliverDialog::Submit submit) {
        return QList<QWidget *> { GlobalButtonPrimary::submit(submit, { .label = t().deliver() }) };
    };
    // Without the option the builder stays unset.
    if (options.rightSection) {
        args.rightSectionBuilder = [](DeliverDialog::Context &, const DeliverState &,
                                       DeliverDialog::Submit submit) {
            auto *panel = new QWidget;
            panel->setObjectName(QStringLiteral("deliverRightPanel"));
            auto *column = new QVBoxLayout(panel);
            column->addWidget(GlobalButtonSecondary::submit(t().deliver(), std::move(submit)));
            // The stretch takes the spare height, which keeps the button at the top.
            column->addStretch(1);
            return panel;
        };
    }
    // An empty function is not wrapped, as calling it would throw std::bad_function_call.
    if (options.validateSubmit) {
        args.validateSubmit = [check = options.validateSubmit](DeliverDialog::Context &,
                                  const DeliverState &state) { return check(state); };
    }
    // The check is copied into the builder because options is gone once this function returns.
    args.listBuilder = [formCheck = options.formCheck](DeliverDialog::Context &c) -> QWidget * {
        auto *rows = new DeliverRows(c,
            {
                .rowBuilder =
                    [](DeliverDialog::Context &c, const DeliverRow &row) {
                        return DeliverRows::rowWidget(
                            c, row, deliverRowBody(row), { .accessibleName = row.item.name });
                    },
            });
        if (formCheck)
            c.form->addCheck(rows, formCheck);
        return rows;
    };
    return new DeliverDialog(cubit, repositories, std::move(args), context);
}

} // namespace deliver_example
