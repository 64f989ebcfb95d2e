// The marking rules shared by the items-action dialogs, on a small
// quantity-based dialog: which rows a toggle may touch, how marking all picks
// its direction, and that a refusal (a cancelled serial-number question)
// leaves the state as it was.

#include "await_task.h"
#include "test_registry.h"
#include "ui/items_action/global_items_action_dialog_cubit.h"

#include <QTest>

namespace {

// Drives the shared dialog logic through a small cubit and compares the quantities before and
// after. A PickRow joins a PickLine, what there is to pick, with a PickChoice, what the user has
// marked. The toggles of the base class turn to PickCubit for the update to apply and for
// updateItem(), which gives back the changed row or nothing for a refusal. PickCubit records these
// calls, so the tests see which rows were tried as well as the resulting state.
struct PickLine {
    QString uid;
    qint64 open = 0; // hundredths still to pick; 0 is finished
    bool allowed = true;
    bool operator==(const PickLine &) const = default;
};

struct PickChoice {
    qint64 quantity = 0;
    QList<QString> serialnumbers = {};
    bool operator==(const PickChoice &) const = default;
};

// The base takes PickRow as its own parameter, so that its copyWith() can hand back a PickRow, as
// updateItem() needs.
struct PickRow : GlobalItemsActionItem<PickRow, PickLine, PickChoice> {
    QString itemUid() const { return item.uid; }
    bool isAllowed() const { return item.allowed; }
    bool isFinished() const { return item.open == 0; }
    // Any quantity counts as marked: 50 of 200 is selected but not fully selected.
    bool isSelected() const { return inputDetails.quantity != 0; }
    // Also true of a finished row, where 0 == 0, so code asking whether all rows are full has to
    // leave finished rows out first.
    bool isFullySelected() const { return inputDetails.quantity == item.open; }
    qint64 quantityUnfinished() const { return item.open; }
    bool operator==(const PickRow &) const = default;
};

struct PickUpdate {
    qint64 quantity = 0;
};

struct PickState : GlobalItemsActionDialogState<PickRow> {
    // Compares rows with their serial numbers, so a test can check that a whole state is
    // unchanged.
    bool operator==(const PickState &) const = default;
};

class PickCubit : public GlobalItemsActionDialogCubit<PickRow, PickUpdate, PickState> {
public:
    explicit PickCubit(PickState initial)
        : GlobalItemsActionDialogCubit(std::move(initial))
    {
    }

    QStringList refused;
    bool asksSerialnumbers = false;
    QStringList updated; // uids handed to updateItem, in order
    int extrasRuns = 0;

    QCoro::Task<> onInit() override { co_return; }
    QCoro::Task<> onSubmitted() override { co_return; }
    // Marks the whole open quantity, 200 for row a, whatever was marked before.
    PickUpdate getToggleOnUpdate(const PickRow &row) const override
    {
        return { row.quantityUnfinished() };
    }
    PickUpdate toggleOffUpdate() const override { return { 0 }; }

    // Takes its arguments by value: the coroutine may be suspended at the question below and needs
    // copies that live as long as it does. An empty result means refused.
    QCoro::Task<std::optional<PickRow>> updateItem(PickRow row, PickUpdate update) override
    {
        // Recorded before any refusal, so the list shows how far a walk over the rows came.
        updated.push_back(row.itemUid());
        if (refused.contains(row.itemUid()))
            co_return std::nullopt;
        // The new quantity replaces the old one, so a row at 50 goes to 200 and not to 250.
        PickChoice choice { update.quantity, {} };
        // Unmarking, with quantity 0, asks nothing.
        if (asksSerialnumbers && update.quantity > 0) {
            const SerialnumberInputResult answer
                = co_await requestSerialnumber({ .sourceUid = row.itemUid() });
            // A dismissed question ends in the same empty result as a refused row.
            if (!answer.isValid())
                co_return std::nullopt;
            choice.serialnumbers = answer.serialnumberItem.serialnumbers;
        }
        co_return row.copyWith(choice);
    }

protected:
    void selectionChangedPostExtras() override { ++extrasRuns; }
};

// a, b and e can be picked; c is finished; d may not be picked.
const QStringList uids { "a", "b", "c", "d", "e" };
// Quantities go by position, a to e. value() gives 0 past the end, so a short list leaves the
// remaining rows unmarked.
PickState pickState(QList<qint64> quantities)
{
    const QList<PickLine> lines { { "a", 200 }, { "b", 100 }, { "c", 0 }, { "d", 300, false },
        { "e", 300 } };
    PickState state;
    for (qsizetype i = 0; i < lines.size(); ++i)
        state.allItems.push_back(PickRow { { lines[i], { quantities.value(i), {} } } });
    return state;
}

QList<qint64> quantities(const PickState &state)
{
    QList<qint64> out;
    for (const PickRow &row : state.allItems)
        out.push_back(row.inputDetails.quantity);
    return out;
}

} // namespace

class TestItemsActionModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void marking_data()
    {
        QTest::addColumn<QString>("toggle"); // a row's uid, or "all"
        QTest::addColumn<QList<qint64>>("before");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QList<qint64>>("after");
        QTest::addColumn<QStringList>("updated");
        using Q = QList<qint64>;
        QTest::newRow("open row is marked whole") << "a" << Q { 0, 0, 0, 0, 0 } << QStringList()
                                                  << Q { 200, 0, 0, 0, 0 } << QStringList { "a" };
        // A mark of 50 out of 200 is cleared by the toggle, not filled up.
        QTest::newRow("partly marked row is unmarked")
            << "a" << Q { 50, 0, 0, 0, 0 } << QStringList() << Q { 0, 0, 0, 0, 0 }
            << QStringList { "a" };
        QTest::newRow("finished row is left alone")
            << "c" << Q { 0, 0, 0, 0, 0 } << QStringList() << Q { 0, 0, 0, 0, 0 } << QStringList();
        QTest::newRow("row not allowed is left alone")
            << "d" << Q { 0, 0, 0, 0, 0 } << QStringList() << Q { 0, 0, 0, 0, 0 } << QStringList();
        // The uid still appears in the last column, since the row was tried before it was refused.
        QTest::newRow("refused change leaves the row")
            << "a" << Q { 0, 0, 0, 0, 0 } << QStringList { "a" } << Q { 0, 0, 0, 0, 0 }
            << QStringList { "a" };
        // Row e is unmarked, so the direction is to mark. Row a goes from 50 to 200, and b,
        // already whole at 100, is passed through updateItem() as well.
        QTest::newRow("all: two of three marked marks all three whole")
            << "all" << Q { 50, 100, 0, 0, 0 } << QStringList() << Q { 200, 100, 0, 0, 300 }
            << QStringList { "a", "b", "e" };
        // The direction goes by marked, not by fully marked: 10 of 200 on row a is enough.
        QTest::newRow("all: every pickable row marked unmarks them")
            << "all" << Q { 10, 100, 0, 0, 300 } << QStringList() << Q { 0, 0, 0, 0, 0 }
            << QStringList { "a", "b", "e" };
        // The 100 on row d neither turns the direction nor gets cleared.
        QTest::newRow("all: rows not allowed keep their marks")
            << "all" << Q { 0, 0, 0, 100, 0 } << QStringList() << Q { 200, 100, 0, 100, 300 }
            << QStringList { "a", "b", "e" };
        // Row a is accepted first, then b refuses: e is not tried, and the change already accepted
        // for a is not kept.
        QTest::newRow("all: one refusal cancels the whole walk")
            << "all" << Q { 0, 0, 0, 0, 0 } << QStringList { "b" } << Q { 0, 0, 0, 0, 0 }
            << QStringList { "a", "b" };
    }

    void marking()
    {
        QFETCH(QString, toggle);
        QFETCH(QList<qint64>, before);
        QFETCH(QStringList, refused);
        QFETCH(QList<qint64>, after);
        QFETCH(QStringList, updated);

        PickCubit cubit(pickState(before));
        cubit.refused = refused;
        if (toggle == u"all")
            testing::await(cubit.onItemSelectionToggledAll());
        else
            testing::await(cubit.onItemSelectionToggled(toggle));

        QCOMPARE(quantities(cubit.state()), after);
        QCOMPARE(cubit.updated, updated);
        // Marking all changes up to three rows and still runs the extras once. A walk that ends
        // where it began runs them not at all.
        QCOMPARE(cubit.extrasRuns, after == before ? 0 : 1);
    }

    void aCancelledSerialnumberQuestionCancelsMarkingAll()
    {
        QObject handler;
        auto &service = SerialnumberInputService::instance();
        service.attachHandler(&handler);
        int asked = 0;
        QObject::connect(&service, &SerialnumberInputService::inputRequested, &handler,
            [&asked](const SerialnumberItem &item) {
                // The second question is dismissed: the request comes back unchanged.
                const bool dismissed = ++asked == 2;
                // Handler and service share a thread, so this runs inside the signal and the
                // answer is given before the emission returns. Row a gets SN-1; row b gets its own
                // request back, which has to read as invalid.
                SerialnumberInputService::instance().provideResult(
                    { dismissed ? item : item.copyWith({ QStringLiteral("SN-%1").arg(asked) }) });
            });

        PickCubit cubit(pickState({ 0, 0, 0, 0, 0 }));
        cubit.asksSerialnumbers = true;
        testing::await(cubit.onItemSelectionToggledAll());
        // Detached before the checks, because a failing one returns and destroys the handler while
        // the service lives on.
        service.detachHandler(&handler);

        QCOMPARE(asked, 2);
        // Row a had its number already, so this also shows that SN-1 was dropped with the rest.
        QCOMPARE(cubit.state(), pickState({ 0, 0, 0, 0, 0 }));
    }

    void selectionFlagsLookAtTheirOwnRows()
    {
        // A marked row that may not be picked counts as "any", never towards "all".
        const PickState onlyForbidden = pickState({ 0, 0, 0, 100, 0 });
        QVERIFY(onlyForbidden.isAnySelected());
        QVERIFY(!onlyForbidden.isAllSelected());

        // Rows a, b and e all carry a mark, but a has 50 of 200, which parts "all selected" from
        // "all fully selected".
        const PickState partly = pickState({ 50, 100, 0, 0, 300 });
        QVERIFY(partly.isAllSelected());
        QVERIFY(!partly.isAllFullySelected());
        QVERIFY(pickState({ 200, 100, 0, 0, 300 }).isAllFullySelected());

        PickState nothingToPick;
        // With a finished row alone there is nothing to pick, and "all" has to be false, not true
        // for want of rows.
        nothingToPick.allItems = { PickRow { { { "c", 0 }, {} } } };
        QVERIFY(!nothingToPick.isAllSelected());
        QVERIFY(!nothingToPick.isAllFullySelected());
    }

    void hidingFinishedRowsHidesRowsAsTheyFinish()
    {
        PickCubit cubit(pickState({ 0, 0, 0, 0, 0 }));
        QCOMPARE(cubit.state().visibleItems().size(), 5);
        cubit.onToggleHideAllFinishedItems();
        QVERIFY(cubit.state().hideFinishedItems);
        QCOMPARE(cubit.state().visibleItems().size(), 4);
        QCOMPARE(cubit.state().finishedItemsCount(), 1);

        // A copy of the row, so setting its open quantity does not touch the cubit's state.
        PickRow done = *cubit.state().getItem(QStringLiteral("a"));
        done.item.open = 0;
        PickState next = cubit.state();
        next.allItems = cubit.getUpdatedItems(QStringLiteral("a"), done);
        // The hide flag came along with the copied state. Row a now joins c among the finished: 5
        // - 2 = 3.
        QCOMPARE(next.visibleItems().size(), 3);
        QCOMPARE(next.allItems.first().item.open, 0); // replaced in place, order kept
    }
};

ZADU_TEST(TestItemsActionModel)
#include "test_items_action_model.moc"
