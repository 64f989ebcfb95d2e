// The items-action dialog worked from the keyboard on a small deliver-out
// member of the family: the first open row takes the focus, the arrows walk
// the rows, Space marks and moves on (into the actions once the last row is
// marked), the activator with A and with Enter mark all and submit from a
// row and from the action row, a submit with an invalid field does nothing,
// a loading failure offers a retry that loads again, and a serial-number
// question of the state holder opens its dialog over this one.

#include "deliver_items_example.h"
#include "features/shared/items_action/global_items_action_dialog_widgets.h"
#include "features/shared/serialnumbers/multi_serialnumber_input_dialog.h"
#include "features/shared/shared_dialogs_support.h"
#include "foundation/exceptions.h"
#include "manual_delays.h"
#include "test_registry.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"
#include "wait_until.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

using namespace testing;
using namespace deliver_example;

Q_DECLARE_METATYPE(deliver_example::DeliverLine)

namespace {

// a and b are open, c is delivered, d may not be delivered, e is open.
QList<DeliverLine> lines()
{
    return {
        { QStringLiteral("a"), QStringLiteral("Sykkel Terreng 29"), 100 },
        { QStringLiteral("b"), QStringLiteral("Hjelm Sport"), 200 },
        { QStringLiteral("c"), QStringLiteral("Sykkellås"), 0 },
        { QStringLiteral("d"), QStringLiteral("Gavekort"), 100, false },
        { QStringLiteral("e"), QStringLiteral("Lykt LED"), 300 },
    };
}

DeliverCubit::Loader loaderOf(QList<DeliverLine> rows)
{
    return [rows]() -> QCoro::Task<QList<DeliverLine>> { co_return rows; };
}

// The offscreen platform lets a dialog lose its activation while its rows
// are rebuilt; the focus inside it is what counts, so the topmost dialog is
// made active again before a key goes to it.
void reactivate()
{
    if (QWidget *modal = QApplication::activeModalWidget()) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(modal);
        QT_WARNING_POP
    }
}

QWidget *focused()
{
    reactivate();
    return QApplication::focusWidget();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    reactivate();
    dialogs::press(key, modifiers);
}

QString focusedName()
{
    return focused() ? focused()->accessibleName() : QString();
}

QList<qint64> quantities(const DeliverState &state)
{
    QList<qint64> out;
    for (const DeliverRow &row : state.allItems)
        out << row.inputDetails.quantity;
    return out;
}

} // namespace

class TestItemsActionDialog : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SharedDialogsHarness> h;
    QPointer<DeliverDialog> dialog;
    std::shared_ptr<dialogs::Answer<bool>> answer;

    DeliverCubit *cubit() const { return dialog->cubit(); }

    // Opens the dialog over the test's window and waits for its rows.
    void open(DeliverCubit::Loader loader, DeliverDialogOptions options = {})
    {
        auto *made = new DeliverCubit(std::move(loader));
        dialog = makeDeliverDialog(made, h->repositories(), std::move(options), h->window.get());
        startFlow(made, made->onInit());
        answer = dialogs::start(GlobalDialog::awaitResult<bool>(dialog));
        QVERIFY(dialogs::shownDialog<GlobalItemsActionDialogFrame>() == dialog);
        // The rows are drawn, and the first one focused on the next turn.
        QVERIFY(waitForQueuedWork());
    }

    void waitForFocusOn(const QString &name) { QTRY_COMPARE(focusedName(), name); }

private Q_SLOTS:
    void init() { h = std::make_unique<SharedDialogsHarness>(); }
    void cleanup()
    {
        if (dialog)
            dialog->closeWithoutResult();
        if (answer)
            QTRY_VERIFY(answer->done);
        answer.reset();
        h.reset();
    }

    void theFirstOpenRowTakesTheFocus_data()
    {
        QTest::addColumn<QList<DeliverLine>>("rows");
        QTest::addColumn<QString>("first");
        QList<DeliverLine> deliveredFirst = lines();
        deliveredFirst.move(2, 0);
        QTest::newRow("first row") << lines() << QStringLiteral("Sykkel Terreng 29");
        QTest::newRow("a delivered row is passed over")
            << deliveredFirst << QStringLiteral("Sykkel Terreng 29");
        QTest::newRow("nothing open: nothing focused")
            << QList<DeliverLine> { lines()[2] } << QString();
    }

    void theFirstOpenRowTakesTheFocus()
    {
        QFETCH(QList<DeliverLine>, rows);
        QFETCH(QString, first);
        open(loaderOf(rows));
        if (first.isEmpty()) {
            QVERIFY(waitForQueuedWork());
            QVERIFY(!dialog->focusManager()->isAnyItemsFocused());
            return;
        }
        waitForFocusOn(first);
        QVERIFY(dialog->focusManager()->isAnyItemsFocused());
    }

    // Lines that come while the dialog is up are shown and laid out at
    // once: a press or a key aimed at them where they are drawn lands there,
    // however late the loop turns again on a busy machine.
    void linesThatComeWhileItIsUpAreLaidOutAtOnce()
    {
        auto *made = new DeliverCubit(loaderOf(lines()));
        dialog = makeDeliverDialog(made, h->repositories(), {}, h->window.get());
        answer = dialogs::start(GlobalDialog::awaitResult<bool>(dialog));
        QVERIFY(dialogs::shownDialog<GlobalItemsActionDialogFrame>() == dialog);
        QCOMPARE(dialog->phase(), GlobalItemsActionDialogFrame::Phase::loading);
        startFlow(made, made->onInit());
        // No turn of the loop in between.
        QCOMPARE(dialog->phase(), GlobalItemsActionDialogFrame::Phase::content);
        QWidget *panel = dialog->panel();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->width(), panel->parentWidget()->layout()->contentsRect().width());
    }

    void spaceMarksAndMovesOnIntoTheActions_data()
    {
        QTest::addColumn<bool>("rightSection");
        QTest::newRow("the first action") << false;
        QTest::newRow("the right panel's first control") << true;
    }

    // Marking from the top walks down the open rows; the last selectable
    // row, once something is marked, hands the focus to the action section.
    void spaceMarksAndMovesOnIntoTheActions()
    {
        QFETCH(bool, rightSection);
        open(loaderOf(lines()), { .rightSection = rightSection });
        waitForFocusOn(QStringLiteral("Sykkel Terreng 29"));

        press(Qt::Key_Space);
        QTRY_COMPARE(quantities(cubit()->state()), (QList<qint64> { 100, 0, 0, 0, 0 }));
        waitForFocusOn(QStringLiteral("Hjelm Sport"));
        press(Qt::Key_Space);
        QTRY_COMPARE(quantities(cubit()->state()), (QList<qint64> { 100, 200, 0, 0, 0 }));
        // Down the open rows, past the one that may not be delivered.
        waitForFocusOn(QStringLiteral("Gavekort"));
        press(Qt::Key_Space); // not allowed: nothing happens
        QVERIFY(waitForQueuedWork());
        QCOMPARE(quantities(cubit()->state()), (QList<qint64> { 100, 200, 0, 0, 0 }));
        press(Qt::Key_Down);
        waitForFocusOn(QStringLiteral("Lykt LED"));
        press(Qt::Key_Space);
        QTRY_COMPARE(quantities(cubit()->state()), (QList<qint64> { 100, 200, 0, 0, 300 }));
        waitForFocusOn(t().deliver());
        QWidget *target = focused();
        if (rightSection) {
            QVERIFY(dialog->rightSectionSlot()->isAncestorOf(target));
            // The rows take 5 of the 7 shares of the width, the panel 2.
            const int left = dialog->leftPart()->width();
            const int right = dialog->rightSectionSlot()->width();
            QVERIFY2(qAbs(left * 2 - right * 5) <= 10,
                qPrintable(QStringLiteral("%1 : %2").arg(left).arg(right)));
        } else {
            QVERIFY(dialog->selectedActionsSlot()->isAncestorOf(target));
        }
    }

    void markingTheLastRowAloneKeepsTheFocusInTheList()
    {
        ManualDelays delays;
        const QString moveIntoActions = QStringLiteral("itemsActionFocusMove");
        open(loaderOf(lines()));
        waitForFocusOn(QStringLiteral("Sykkel Terreng 29"));
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Down);
        waitForFocusOn(QStringLiteral("Lykt LED"));
        press(Qt::Key_Space);
        QTRY_COMPARE(quantities(cubit()->state()), (QList<qint64> { 0, 0, 0, 0, 300 }));
        // No move into the actions waits to be made.
        QVERIFY(waitForQueuedWork());
        QVERIFY(!delays.isRunning(moveIntoActions));
        QCOMPARE(delays.starts(moveIntoActions), 0);
        QCOMPARE(focusedName(), QStringLiteral("Lykt LED"));
        // Space again unmarks it, and the action row goes.
        press(Qt::Key_Space);
        QTRY_COMPARE(quantities(cubit()->state()), (QList<qint64> { 0, 0, 0, 0, 0 }));
        QTRY_VERIFY(!dialog->selectedActionsSlot()->current());
        QCOMPARE(focusedName(), QStringLiteral("Lykt LED"));
    }

    void theHintsFollowTheFocusedRow()
    {
        open(loaderOf(lines()));
        waitForFocusOn(QStringLiteral("Sykkel Terreng 29"));
        auto hintLabels = [this] {
            QStringList labels;
            DeliverRows *rows = nullptr;
            // A template without a meta-object of its own: found by its C++ type.
            for (QWidget *widget : dialog->findChildren<QWidget *>())
                rows = rows ? rows : dynamic_cast<DeliverRows *>(widget);
            for (auto *hint : rows->hints()->hints())
                labels << hint->description();
            return labels;
        };
        QTRY_COMPARE(hintLabels(), (QStringList { t().mark(), t().markAll() }));
        for (int i = 0; i < 2; ++i)
            press(Qt::Key_Down);
        waitForFocusOn(QStringLiteral("Gavekort"));
        QTRY_COMPARE(hintLabels(), QStringList { t().markAll() });
    }

    void markAllAndSubmitWorkFromARowAndFromTheActions_data()
    {
        QTest::addColumn<bool>("fromActions");
        QTest::newRow("from a row") << false;
        QTest::newRow("from the action row") << true;
    }

    void markAllAndSubmitWorkFromARowAndFromTheActions()
    {
        QFETCH(bool, fromActions);
        open(loaderOf(lines()));
        waitForFocusOn(QStringLiteral("Sykkel Terreng 29"));
        press(Qt::Key_A, Qt::ControlModifier);
        QTRY_COMPARE(quantities(cubit()->state()), (QList<qint64> { 100, 200, 0, 0, 300 }));
        if (fromActions) {
            QTRY_VERIFY(dialog->selectedActionsSlot()->current());
            auto *button = findByAccessibleName<GlobalButtonBody>(
                dialog->selectedActionsSlot(), t().deliver());
            QVERIFY(button);
            button->setFocus();
            QTRY_COMPARE(focused(), button);
            // Arrow up leaves the action row towards the rows.
            press(Qt::Key_Up);
            QTRY_VERIFY(dialog->focusManager()->isAnyItemsFocused());
            button->setFocus();
            QTRY_COMPARE(focused(), button);
            // Marking all again from here unmarks all, and once more marks all.
            press(Qt::Key_A, Qt::ControlModifier);
            QTRY_COMPARE(quantities(cubit()->state()), (QList<qint64> { 0, 0, 0, 0, 0 }));
            press(Qt::Key_A, Qt::ControlModifier);
            QTRY_COMPARE(quantities(cubit()->state()), (QList<qint64> { 100, 200, 0, 0, 300 }));
        }
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(cubit()->submissions, 1);
        QCOMPARE(cubit()->state().delivered,
            (QStringList { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("e") }));
    }

    void aSubmitStopsAtAnInvalidFieldOrTheDialogsOwnCheck_data()
    {
        QTest::addColumn<bool>("fieldValid");
        QTest::addColumn<bool>("dialogAgrees");
        QTest::addColumn<int>("submissions");
        QTest::newRow("both pass") << true << true << 1;
        QTest::newRow("an invalid field") << false << true << 0;
        QTest::newRow("the dialog's own check says no") << true << false << 0;
    }

    void aSubmitStopsAtAnInvalidFieldOrTheDialogsOwnCheck()
    {
        QFETCH(bool, fieldValid);
        QFETCH(bool, dialogAgrees);
        QFETCH(int, submissions);
        int fieldChecks = 0;
        int dialogChecks = 0;
        open(loaderOf(lines()),
            { .validateSubmit =
                    [&dialogChecks, dialogAgrees](const DeliverState &) {
                        ++dialogChecks;
                        return dialogAgrees;
                    },
                .formCheck =
                    [&fieldChecks, fieldValid] {
                        ++fieldChecks;
                        return fieldValid;
                    } });
        waitForFocusOn(QStringLiteral("Sykkel Terreng 29"));
        press(Qt::Key_Space);
        QTRY_VERIFY(cubit()->state().isAnySelected());
        press(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(waitForQueuedWork());
        QCOMPARE(fieldChecks, 1);
        // The dialog's check runs only after every field passed.
        QCOMPARE(dialogChecks, fieldValid ? 1 : 0);
        QCOMPARE(cubit()->submissions, submissions);
    }

    void aLoadingFailureOffersARetryThatLoadsAgain()
    {
        int loads = 0;
        open([&loads]() -> QCoro::Task<QList<DeliverLine>> {
            if (++loads == 1)
                throw NoInternetConnectionException();
            co_return lines();
        });
        QTRY_COMPARE(dialog->phase(), GlobalItemsActionDialogFrame::Phase::error);
        QVERIFY(!dialog->focusManager());
        auto *retry = findByAccessibleName<GlobalButtonBody>(dialog->panel(), t().retry());
        QVERIFY(retry);
        QStringList texts;
        for (QLabel *label : dialog->panel()->findChildren<QLabel *>())
            texts << label->text();
        QVERIFY(texts.contains(t().somethingWentWrong()));
        QVERIFY(texts.contains(*cubit()->state().initStatus.error));

        QTest::mouseClick(retry, Qt::LeftButton);
        QTRY_COMPARE(loads, 2);
        QTRY_COMPARE(dialog->phase(), GlobalItemsActionDialogFrame::Phase::content);
        QVERIFY(dialog->focusManager());
        waitForFocusOn(QStringLiteral("Sykkel Terreng 29"));
        // Esc still closes it.
        press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
        QVERIFY(!answer->value);
    }

    // Loading again takes the rows and their focus manager away; the next
    // completion brings a new manager and the focus back to the first row.
    void aReloadStartsTheFocusOverWithANewManager()
    {
        open(loaderOf(lines()));
        waitForFocusOn(QStringLiteral("Sykkel Terreng 29"));
        press(Qt::Key_Down);
        waitForFocusOn(QStringLiteral("Hjelm Sport"));
        const QPointer<GlobalItemsActionDialogFocusManagerBase> first = dialog->focusManager();
        QVERIFY(first);
        startFlow(cubit(), cubit()->onInit());
        QTRY_COMPARE(dialog->phase(), GlobalItemsActionDialogFrame::Phase::content);
        QVERIFY(dialog->focusManager() && dialog->focusManager() != first.data());
        QTRY_VERIFY(!first);
        waitForFocusOn(QStringLiteral("Sykkel Terreng 29"));
    }

    void aSerialnumberQuestionOpensOverTheDialog_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("numbers given: the row is marked with them") << true;
        QTest::newRow("dismissed: the row stays as it was") << false;
    }

    void aSerialnumberQuestionOpensOverTheDialog()
    {
        QFETCH(bool, answered);
        QList<DeliverLine> rows = lines();
        rows[1].needsSerialnumbers = true; // two helmets: two numbers
        open(loaderOf(rows));
        waitForFocusOn(QStringLiteral("Sykkel Terreng 29"));
        press(Qt::Key_Down);
        waitForFocusOn(QStringLiteral("Hjelm Sport"));
        press(Qt::Key_Space);

        auto *numbers = dialogs::shownDialog<MultiSerialnumberInputDialog>();
        QVERIFY(numbers);
        QCOMPARE(numbers->parentWidget()->window(), dialog->window());
        if (answered) {
            for (const QString &number : { QStringLiteral("HJ-1"), QStringLiteral("HJ-2") }) {
                const auto before = numbers->cubit()->state().serialnumbers.size();
                numbers->newNumberField()->editor()->setFocus();
                typeText(number);
                press(Qt::Key_Return);
                QTRY_COMPARE(numbers->cubit()->state().serialnumbers.size(), before + 1);
            }
            press(Qt::Key_Return, Qt::ControlModifier);
            QTRY_COMPARE(quantities(cubit()->state()), (QList<qint64> { 0, 200, 0, 0, 0 }));
            QCOMPARE(cubit()->state().allItems[1].inputDetails.serialnumbers,
                (QList<QString> { QStringLiteral("HJ-1"), QStringLiteral("HJ-2") }));
        } else {
            press(Qt::Key_Escape);
            QTRY_VERIFY(QApplication::activeModalWidget() == dialog);
            QVERIFY(waitForQueuedWork());
            QCOMPARE(quantities(cubit()->state()), (QList<qint64> { 0, 0, 0, 0, 0 }));
        }
        QVERIFY(dialog->isVisible());
    }

    void theHideToggleHidesDeliveredRowsAndLeadsDownIntoTheRows()
    {
        open(loaderOf(lines()));
        waitForFocusOn(QStringLiteral("Sykkel Terreng 29"));
        auto *top = dialog->findChild<GlobalItemsActionDialogTopWidget *>();
        QVERIFY(top && top->hideFinishedToggle());
        QCheckBox *tile = top->hideFinishedToggle()->tile();
        QVERIFY(findByAccessibleName<GlobalListItem>(dialog, QStringLiteral("Sykkellås")));
        tile->setFocus();
        QTRY_COMPARE(focused(), tile);
        QCOMPARE(
            dialog->focusManager()->focusedItem().type, GlobalItemsActionDialogFocusType::none);
        press(Qt::Key_Space);
        QTRY_VERIFY(cubit()->state().hideFinishedItems);
        QTRY_VERIFY(!findByAccessibleName<GlobalListItem>(dialog, QStringLiteral("Sykkellås")));
        // The toggle was rebuilt with the state and kept the focus.
        auto *rebuilt
            = qobject_cast<GlobalItemsActionDialogTopWidget *>(dialog->topSlot()->current());
        QVERIFY(rebuilt && rebuilt != top);
        QTRY_COMPARE(focused(), static_cast<QWidget *>(rebuilt->hideFinishedToggle()->tile()));
        press(Qt::Key_Down);
        waitForFocusOn(QStringLiteral("Sykkel Terreng 29"));
    }

    // The manager keeps the nodes of rows that stay, so the focus stays; a
    // row that comes back open gets a new node at the end.
    void theFocusManagerTracksTheOpenRows()
    {
        DeliverCubit holder(loaderOf({}));
        GlobalItemsActionDialogFocusManager<DeliverCubit> manager(&holder);
        auto rowsOf = [](QStringList uids) {
            QList<DeliverRow> rows;
            for (const QString &uid : uids)
                rows.push_back(DeliverRow { { DeliverLine { uid, uid, 100 }, {} } });
            return rows;
        };
        manager.init(rowsOf({ "a", "b", "c" }));
        ItemsActionFocusNode *b = manager.getItemFocusNode(QStringLiteral("b"));
        QCOMPARE(b->objectName(), QStringLiteral("b item focus"));
        manager.updateItems(rowsOf({ "b", "c" }));
        QCOMPARE(manager.itemUids(), (QStringList { "b", "c" }));
        QCOMPARE(manager.getItemFocusNode(QStringLiteral("b")), b);
        manager.updateItems(rowsOf({ "a", "b", "c" }));
        QCOMPARE(manager.itemUids(), (QStringList { "b", "c", "a" }));
    }

    // The row of fields and buttons under the rows (a warehouse, a reference,
    // two dates, submit) goes on to a second line where it is narrower than
    // they are: pressed into one line they lay over each other.
    void theActionRowWrapsRatherThanOverlap_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("oneLine");
        QTest::newRow("narrow") << 600 << false;
        QTest::newRow("wide") << 1300 << true;
    }
    void theActionRowWrapsRatherThanOverlap()
    {
        QFETCH(int, width);
        QFETCH(bool, oneLine);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        QList<QWidget *> actions;
        for (const int fixed : { 240, 200, 180, 180, 120 }) {
            auto *action = new QPushButton(QString::number(fixed));
            action->setFixedWidth(fixed);
            action->setObjectName(QString::number(fixed));
            actions << action;
        }
        auto *row = new GlobalItemsActionDialogSelectedActionsWidget(actions, {});
        column->addWidget(row);
        column->addStretch(1);
        window.resize(width, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(row->width() > 0 && actions.last()->isVisible());
        const auto placeOf
            = [row](QWidget *w) { return QRect(w->mapTo(row, QPoint()), w->size()); };
        QSet<int> tops;
        for (int i = 0; i < actions.size(); ++i) {
            const QRect at = placeOf(actions.at(i));
            QVERIFY2(row->rect().contains(at), qPrintable(actions.at(i)->objectName()));
            QCOMPARE(at.width(), actions.at(i)->minimumWidth());
            tops.insert(at.top());
            for (int j = i + 1; j < actions.size(); ++j) {
                QVERIFY2(!at.intersects(placeOf(actions.at(j))),
                    qPrintable(actions.at(i)->objectName() + QStringLiteral(" over ")
                        + actions.at(j)->objectName()));
            }
        }
        QCOMPARE(tops.size() == 1, oneLine);
    }
};

ZADU_TEST(TestItemsActionDialog)
#include "test_items_action_dialog.moc"
