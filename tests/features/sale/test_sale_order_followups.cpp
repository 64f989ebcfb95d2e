// The handling and e-mail dialogs over the open order against the stand-in
// backend: saving waits for the handlings, the choice starts on the order's
// handling (also when the list arrives after opening), switching replaces
// the handling; an address must pass the e-mail check, and the dialog
// stays open while a send runs.

#include "sale_test_support.h"
#include "test_registry.h"

#include "features/sale/dialogs/order_followups/add_order_handling_dialog.h"
#include "features/sale/dialogs/order_followups/order_send_to_email_dialog.h"
#include "l10n/localizations.h"
#include "ui/dropdowns/dropdown_menu.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QJsonObject>
#include <QTest>

using namespace testing;

namespace {

// The first tests' dropdown positions follow from these two: pickup is entry 0 in the list and
// mounting is entry 1.
const QString kFollowupPickup = QStringLiteral("demo-handling-pickup");
const QString kFollowupMount = QStringLiteral("demo-handling-mount");

// Keeps the order of the handlings and any duplicates, so comparing with a list also checks how
// many there are.
QStringList followupHandlingsOf(const Order &order)
{
    QStringList out;
    for (const auto &each : order.orderhandlings)
        out << each.handlingUid;
    return out;
}

// Only the uid is filled in, which is all the test using it sets before asking for the change.
Handling followupHandlingNamed(const QString &uid)
{
    Handling handling;
    handling.handlingUid = uid;
    return handling;
}

// Keeps a dialog of type D open over a window of its own for as long as the object lives. The
// arguments go to D's constructor with the window added as the last one, so D must take its parent
// there.
template <class D> struct Shown {
    template <class... A> explicit Shown(A &&...args)
    {
        window.resize(1000, 700);
        window.show();
        dialog = new D(std::forward<A>(args)..., &window);
        // The task is stored and not awaited, because it waits for the dialog to close and the
        // test needs it open. It is optional since the dialog has to be built first.
        shown.emplace(GlobalDialog::showAndWait(dialog.data()));
        if (!QTest::qWaitForWindowExposed(dialog.data()))
            qWarning("the dialog was not exposed");
    }
    ~Shown()
    {
        // A test may already have made the dialog close and be deleted; the pointer is then null
        // and there is nothing to close.
        if (dialog)
            dialog->closeWithoutResult();
    }
    // Declared first and so destroyed last, after the task and the pointer to the dialog.
    QWidget window;
    QPointer<D> dialog;
    std::optional<QCoro::Task<>> shown;
};

} // namespace

// The tests prepare an order through the cubit or the repositories, open a dialog with Shown, and
// judge it by its widgets, the order in the state and the requests sent.
class TestSaleOrderFollowups : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    // While the handlings cannot be read there is nothing to choose from:
    // saving, by button or shortcut, would take the order's handling away.
    void savingWaitsForTheHandlings()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        const Order order = *sale.state().openOrder();
        OrderHandlingCreate create;
        create.handlingUid = kFollowupPickup;
        // Made directly through the repository, so the cubit learns of the handling only by the
        // refresh that follows.
        await(sale.repos.orderHandlings.createOrderHandling(
            create, order.orderUid, order.storeUid, QString::fromLatin1(standin::kDemoTenant)));
        await(sale.cubit->onRefreshOrder());
        // Has to be set before the fetch, which then fails and leaves the state without a list of
        // handlings.
        sale.backend().setOverride("GET",
            sale.demo.path(QStringLiteral("/tenants/demo-tenant/handlings")),
            answerWith(
                503, standin::Reply::error(503, u"ErrUnavailable"_qs, u"Prøv igjen"_qs).body, 1));
        await(sale.cubit->onFetchHandlings());
        QVERIFY(sale.state().handlings.isError());
        // From here on only what the dialog causes is counted.
        sale.backend().clearRequests();
        Shown<AddOrderHandlingDialog> screen(*sale.cubit);
        QVERIFY(!screen.dialog->saveButton()->isEnabled());
        QVERIFY(!screen.dialog->dropdown());
        // The key press goes to the widget with focus, or to the dialog when none has it. The cast
        // gives both branches the same pointer type.
        QWidget *target = screen.dialog->focusWidget() ? screen.dialog->focusWidget()
                                                       : static_cast<QWidget *>(screen.dialog);
        QTest::keyClick(target, Qt::Key_Return, Qt::ControlModifier);
        // A disabled button stops neither the shortcut nor a direct call, so both are tried
        // besides the button.
        screen.dialog->submit();
        QVERIFY(waitForSentRequests(sale.backend()));
        QVERIFY(screen.dialog && screen.dialog->isVisible());
        // No deletion of any kind may have been sent: saving without a choice would otherwise
        // remove the handling the order has.
        QCOMPARE(sale.count("DELETE", u""_qs), 0);
        QCOMPARE(followupHandlingsOf(*sale.state().openOrder()), QStringList { kFollowupPickup });
    }

    void theChoiceStartsOnTheOrdersHandling_data()
    {
        QTest::addColumn<bool>("loadedBefore");
        QTest::newRow("handlings read before opening") << true;
        QTest::newRow("handlings arriving after opening") << false;
    }
    void theChoiceStartsOnTheOrdersHandling()
    {
        QFETCH(bool, loadedBefore);
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        OrderHandlingCreate create;
        // Mounting is the second entry on purpose. A dialog that simply started on the first entry
        // would show pickup and fail the index check at the end.
        create.handlingUid = kFollowupMount;
        const Order order = *sale.state().openOrder();
        await(sale.repos.orderHandlings.createOrderHandling(
            create, order.orderUid, order.storeUid, QString::fromLatin1(standin::kDemoTenant)));
        await(sale.cubit->onRefreshOrder());
        if (loadedBefore)
            await(sale.cubit->onFetchHandlings());
        Shown<AddOrderHandlingDialog> screen(*sale.cubit);
        AddOrderHandlingDialog *dialog = screen.dialog;
        // Saving is possible at once only when the list was read before opening.
        QCOMPARE(dialog->saveButton()->isEnabled(), loadedBefore);
        // The list arrives while the dialog is open, so the dialog must follow the state and set
        // its choice then, not just when it is built.
        if (!loadedBefore)
            await(sale.cubit->onFetchHandlings());
        QTRY_VERIFY(dialog->saveButton()->isEnabled());
        QVERIFY(dialog->choice());
        QCOMPARE(dialog->choice()->handlingUid, kFollowupMount);
        QVERIFY(dialog->dropdown());
        QCOMPARE(dialog->dropdown()->currentIndex(), std::optional<int>(1));
    }

    void savingReplacesTheHandling_data()
    {
        // The chosen number is a position in the dropdown, where 0 is the handling the order
        // already has. Choosing 1 should cost one deletion and one creation, choosing 0 neither.
        QTest::addColumn<int>("choose");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("deletes");
        QTest::addColumn<int>("creates");
        QTest::newRow("another handling") << 1 << QStringList { kFollowupMount } << 1 << 1;
        QTest::newRow("the same handling") << 0 << QStringList { kFollowupPickup } << 0 << 0;
    }
    // Switching from pickup to mounting deletes one and creates one; the
    // same handling again changes nothing. Saved with activator+Enter.
    void savingReplacesTheHandling()
    {
        QFETCH(int, choose);
        QFETCH(QStringList, after);
        QFETCH(int, deletes);
        QFETCH(int, creates);
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        await(sale.cubit->onFetchHandlings());
        // Puts pickup on the order through the cubit, so the state is up to date and needs no
        // refresh.
        await(sale.cubit->onUpdateHandlingOnOrder(followupHandlingNamed(kFollowupPickup)));
        sale.backend().clearRequests();
        Shown<AddOrderHandlingDialog> screen(*sale.cubit);
        // The cast is unchecked and relies on the dropdown being the one for Handling. A null
        // pointer stays null through it, so checking afterwards still works.
        auto *dropdown
            = static_cast<GlobalDropDownButtonWidget<Handling> *>(screen.dialog->dropdown());
        QVERIFY(dropdown);
        QCOMPARE(dropdown->currentIndex(), std::optional<int>(0));
        // Entry 0 is already selected, so in that row the dialog is saved without opening the
        // menu.
        if (choose != 0) {
            dropdown->setFocus();
            dropdown->openMenu();
            QTRY_VERIFY(dropdown->isMenuOpen());
            DropdownMenuItem *mount = nullptr;
            for (DropdownMenuItem *item : dropdown->menu()->items()) {
                // The entry is found by its label, and mount stays null when no entry has it,
                // which the check after the loop catches.
                if (item->label() == u"Montering")
                    mount = item;
            }
            QVERIFY(mount);
            QTest::mouseClick(mount, Qt::LeftButton);
            // The menu must be closed before the shortcut is sent, so that the key reaches the
            // dialog.
            QTRY_VERIFY(!dropdown->isMenuOpen());
        }
        QVERIFY(screen.dialog->choice());
        QCOMPARE(
            screen.dialog->choice()->handlingUid, choose == 0 ? kFollowupPickup : kFollowupMount);
        QWidget *target = screen.dialog->focusWidget() ? screen.dialog->focusWidget()
                                                       : static_cast<QWidget *>(screen.dialog);
        QTest::keyClick(target, Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(!screen.dialog || !screen.dialog->isVisible());
        QCOMPARE(followupHandlingsOf(*sale.state().openOrder()), after);
        int deleted = 0;
        int created = 0;
        for (const auto &r : sale.backend().requests()) {
            // Each comparison adds 1 or 0. A deletion names the handling after /handlings/, while
            // a creation ends at /handlings, so the two patterns do not overlap.
            deleted += r.method == "DELETE" && r.path.contains(u"/handlings/");
            created += r.method == "POST" && r.path.endsWith(u"/handlings");
        }
        QCOMPARE(deleted, deletes);
        QCOMPARE(created, creates);
    }

    // No customer: the field starts empty and an empty or invalid address
    // is held by the form. A valid one is sent; closing is refused while
    // it runs; the dialog closes when it went through.
    void sendingAnAddress()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        Shown<OrderSendToEmailDialog> screen(*sale.cubit);
        OrderSendToEmailDialog *dialog = screen.dialog;
        QVERIFY(dialog->emailField()->text().isEmpty());
        sale.backend().clearRequests();
        // The first submit tests the empty field, the second an address whose domain lacks its
        // ending. Both must give the same error in the field.
        dialog->submit();
        QCOMPARE(dialog->emailField()->shownError(), std::optional(t().invalidEmailAddress()));
        dialog->emailField()->editor()->setFocus();
        QTest::keyClicks(dialog->emailField()->editor(), u"kari@example"_qs);
        dialog->submit();
        QCOMPARE(dialog->emailField()->shownError(), std::optional(t().invalidEmailAddress()));
        // Typed at the end of what is already there, which completes the address.
        QTest::keyClicks(dialog->emailField()->editor(), u".no"_qs);
        // Without the hold the send could finish before the attempts to close, and the dialog
        // would then close for another reason.
        sale.hold("POST", QStringLiteral("/stores/demo-store/orders/{orderUid}/email"));
        QTest::keyClick(dialog->emailField()->editor(), Qt::Key_Return, Qt::ControlModifier);
        // Closing is refused only while a send runs, so the request must have arrived before it is
        // tried.
        QTRY_COMPARE(sale.count("POST", u"/email"_qs), 1);
        // Both ways out are tried during the send, the direct request and Escape, and the dialog
        // must survive them.
        dialog->requestClose();
        QTest::keyClick(dialog->emailField()->editor(), Qt::Key_Escape);
        QVERIFY(screen.dialog && screen.dialog->isVisible());
        // Once answered, the same dialog closes on its own, without a new key press.
        sale.backend().releaseHeld();
        QTRY_VERIFY(!screen.dialog || !screen.dialog->isVisible());
        const QJsonObject body = sale.sent("POST", u"/email"_qs).first().json().toObject();
        QCOMPARE(body.value(u"email"_qs).toString(), u"kari@example.no"_qs);
        // Nothing in the test picks a type, so this is what the dialog sends by default.
        QCOMPARE(body.value(u"type"_qs).toString(), u"RECEIPT"_qs);
    }
};

ZADU_TEST(TestSaleOrderFollowups)
#include "test_sale_order_followups.moc"
