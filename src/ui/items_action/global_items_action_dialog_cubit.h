#pragma once
// The model shared by the dialogs that act on a list of rows (credit lines,
// deliver them out, receive goods, reserve, print labels): the marking rules
// live here; loading, the change of one row and the action itself belong to
// each dialog.
//
//   struct CreditRow : GlobalItemsActionItem<CreditRow, OrderItem, CreditDetails> {
//       QString itemUid() const;   bool isAllowed() const;   bool isFinished() const;
//       bool isSelected() const;   bool isFullySelected() const;
//       qint64 quantityUnfinished() const;
//       bool operator==(const CreditRow &) const = default;
//   };
//   struct CreditState : GlobalItemsActionDialogState<CreditRow> { AsyncState<> submit = {}; ... };
//   class CreditCubit : public GlobalItemsActionDialogCubit<CreditRow, CreditUpdate, CreditState>
//
// Rows are replaced, never changed in place, so value equality tells the view
// which rows to redraw.

#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "data/support/serialnumbers/serialnumber_input_service.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <concepts>
#include <optional>
#include <utility>

// A row: the record it shows and what the user chose for it (a quantity in
// hundredths or a flag, plus the dialog's extra choices). Self is the row
// type, which gives itemUid, isAllowed, isFinished, isSelected and
// isFullySelected, and may hide the defaults below with its own.
template <class Self, class Record, class Details> struct GlobalItemsActionItem {
    Record item = {};
    Details inputDetails = {};

    bool operator==(const GlobalItemsActionItem &) const = default;

    // Marking needs more input in the action section, so focus must stay.
    bool requiresAdditionalInformation() const { return false; }
    bool canBeVisible() const { return true; }

    bool isSelectable() const { return self().isAllowed() && !self().isFinished(); }

    Self copyWith(Details details) const
    {
        Self copy = self();
        copy.inputDetails = std::move(details);
        return copy;
    }

private:
    const Self &self() const { return static_cast<const Self &>(*this); }
};

template <class Row>
concept ItemsActionRow = std::equality_comparable<Row> && requires(const Row &row) {
    {
        row.itemUid()
    } -> std::convertible_to<QString>;
    {
        row.isAllowed()
    } -> std::same_as<bool>;
    {
        row.isFinished()
    } -> std::same_as<bool>;
    {
        row.isSelected()
    } -> std::same_as<bool>;
    {
        row.isFullySelected()
    } -> std::same_as<bool>;
    {
        row.isSelectable()
    } -> std::same_as<bool>;
    {
        row.canBeVisible()
    } -> std::same_as<bool>;
};

// Each dialog's state derives from this and adds its own fields; the lists
// below are worked out on request, in the order the dialog loaded the rows.
template <ItemsActionRow Row> struct GlobalItemsActionDialogState {
    AsyncState<> initStatus = {};
    bool hideFinishedItems = false;
    QList<Row> allItems = {};

    bool operator==(const GlobalItemsActionDialogState &) const = default;

    template <class Keep> QList<Row> itemsWhere(Keep keep) const
    {
        QList<Row> out;
        for (const Row &row : allItems) {
            if (keep(row))
                out.push_back(row);
        }
        return out;
    }

    QList<Row> selectedItems() const
    {
        return itemsWhere([](const Row &row) { return row.isSelected(); });
    }
    QList<Row> unfinishedItems() const
    {
        return itemsWhere([](const Row &row) { return !row.isFinished(); });
    }
    QList<Row> finishedItems() const
    {
        return itemsWhere([](const Row &row) { return row.isFinished(); });
    }
    qsizetype finishedItemsCount() const { return finishedItems().size(); }
    QList<Row> selectableItems() const
    {
        return itemsWhere([](const Row &row) { return !row.isFinished() && row.isSelectable(); });
    }
    QList<Row> visibleItems() const
    {
        const bool hide = hideFinishedItems;
        return itemsWhere(
            [hide](const Row &row) { return row.canBeVisible() && !(hide && row.isFinished()); });
    }
    bool isAllSelected() const
    {
        const QList<Row> selectable = selectableItems();
        return !selectable.isEmpty()
            && std::all_of(selectable.begin(), selectable.end(),
                [](const Row &row) { return row.isSelected(); });
    }
    bool isAllFullySelected() const
    {
        const QList<Row> selectable = selectableItems();
        return !selectable.isEmpty()
            && std::all_of(selectable.begin(), selectable.end(),
                [](const Row &row) { return row.isFullySelected(); });
    }
    // Every row counts here, finished and not allowed ones too.
    bool isAnySelected() const
    {
        return std::any_of(
            allItems.begin(), allItems.end(), [](const Row &row) { return row.isSelected(); });
    }
    std::optional<Row> getItem(const QString &itemUid) const
    {
        for (const Row &row : allItems) {
            if (row.itemUid() == itemUid)
                return row;
        }
        return std::nullopt;
    }
};

template <ItemsActionRow Row, class Update, class State>
class GlobalItemsActionDialogCubit : public Cubit<State> {
public:
    // The view and its focus manager are generic over the state holder
    // alone and read the other types from it.
    using RowType = Row;
    using UpdateType = Update;
    using StateType = State;

    // Loads the dialog's data and builds the rows; initStatus tells the view
    // (progress, error with retry, content). The retry calls it again.
    virtual QCoro::Task<> onInit() = 0;
    // Performs the action on the marked rows, keeping its own status.
    virtual QCoro::Task<> onSubmitted() = 0;
    // The row changed by the update, or nothing to refuse it (the user
    // cancelled a serial-number question, say).
    virtual QCoro::Task<std::optional<Row>> updateItem(Row row, Update update) = 0;
    virtual Update getToggleOnUpdate(const Row &row) const = 0;
    virtual Update toggleOffUpdate() const = 0;

    QCoro::Task<> onItemSelectionToggled(QString itemUid)
    {
        const auto alive = this->lifeGuard();
        const std::optional<Row> row = this->state().getItem(itemUid);
        if (!row || !row->isSelectable())
            co_return;
        Update update = row->isSelected() ? toggleOffUpdate() : getToggleOnUpdate(*row);
        const std::optional<Row> updated = co_await updateItem(*row, std::move(update));
        if (!alive || !updated)
            co_return;
        State next = this->state();
        next.allItems = getUpdatedItems(itemUid, *updated);
        emitItemsState(std::move(next));
    }

    // All rows go one way: unmarked when every selectable row is marked, else
    // marked (a partly marked quantity becomes the whole open quantity). One
    // refusal cancels the whole walk, rows changed before it included.
    QCoro::Task<> onItemSelectionToggledAll()
    {
        const auto alive = this->lifeGuard();
        const QList<Row> rows = this->state().allItems;
        QList<Row> next;
        next.reserve(rows.size());
        for (const Row &row : rows) {
            if (!row.isAllowed() || row.isFinished()) {
                next.push_back(row);
                continue;
            }
            Update update
                = this->state().isAllSelected() ? toggleOffUpdate() : getToggleOnUpdate(row);
            const std::optional<Row> updated = co_await updateItem(row, std::move(update));
            if (!alive || !updated)
                co_return;
            next.push_back(*updated);
        }
        State state = this->state();
        state.allItems = std::move(next);
        emitItemsState(std::move(state));
    }

    void onToggleHideAllFinishedItems()
    {
        State next = this->state();
        next.hideFinishedItems = !next.hideFinishedItems;
        emitItemsState(std::move(next));
    }

    QList<Row> getUpdatedItems(const QString &itemUid, const Row &row) const
    {
        QList<Row> items = this->state().allItems;
        for (Row &existing : items) {
            if (existing.itemUid() == itemUid)
                existing = row;
        }
        return items;
    }

    QCoro::Task<SerialnumberInputResult> requestSerialnumber(SerialnumberItem item)
    {
        return SerialnumberInputService::instance().requestInput(std::move(item));
    }

protected:
    explicit GlobalItemsActionDialogCubit(State initial, QObject *parent = nullptr)
        : Cubit<State>(std::move(initial), parent)
    {
    }

    // Runs after every change made here (the delivery dialog clears its
    // chosen delivery options).
    virtual void selectionChangedPostExtras() { }

    void emitItemsState(State next)
    {
        this->emitState(std::move(next));
        selectionChangedPostExtras();
    }
};
