// The keyboard sale against the demo tenant, worked with real keys: the
// home's bottom bar and its keys, a sale started from its sale tab, and the
// order keys of the sale dialog over the table of the order's lines.

#include "sale_test_support.h"
#include "test_registry.h"

#include "features/sale/keyboard/open_sale_dialog.h"
#include "features/sale/keyboard/open_sale_view.h"
#include "features/sale/keyboard/order_exit_actions.h"
#include "features/sale/keyboard/order_table_rows_widget.h"
#include "features/sale/keyboard/sale_app_nav_bar_widget.h"
#include "features/sale/keyboard/sale_keyboard_mode_view.h"
#include "features/sale/sale_links.h"
#include "fixed_clock.h"
#include "l10n/localizations.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/lists/order_ticket_widgets.h"
#include "ui/tabs/bottom_nav_bar_tab_widget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

using namespace testing;

// Drives the keyboard sale with key events and checks what the widgets show against what the
// sale's state holds. The tests that need a sale build their own SaleHarness, put a window on
// screen and activate it, since keys depend on focus. A key reaches the home or a dialog, that
// acts on the harness's cubit, and the test reads the outcome from sale.state(), the table's rows
// or the requests sent. Checks on work that finishes in the event loop poll with QTRY. This
// registration lets OrderExitFlags travel through a test table's column.
Q_DECLARE_METATYPE(OrderExitFlags)

namespace {

// Records which neighbours were opened, and answers as given.
struct NeighbourLog {
    // Kept in the order of opening, with repeats, so a test can compare the whole list or only its
    // last entry.
    QList<SaleNeighbour> opened;

    // Replaces each neighbour's link with one that only records the opening. The links are shared
    // through screenLinks() while the lambdas hold a pointer to this log, so the log must stay
    // where it is until its destructor has cleared them.
    void install(bool answer = false)
    {
        for (const SaleNeighbour each : allSaleNeighbours())
            screenLinks<SaleLinks>().neighbour(each)
                = [this, each, answer](
                      QWidget *) -> QCoro::Task<bool> { return record(this, each, answer); };
    }
    // A static coroutine with parameters: these are copied into the coroutine's frame, whereas the
    // captures of a coroutine lambda would live in the lambda and go with it when the link is
    // replaced.
    static QCoro::Task<bool> record(NeighbourLog *log, SaleNeighbour which, bool answer)
    {
        log->opened << which;
        co_return answer;
    }
    // Leaves the links empty, so none still points at this log once it is gone.
    ~NeighbourLog()
    {
        for (const SaleNeighbour each : allSaleNeighbours())
            screenLinks<SaleLinks>().neighbour(each) = {};
    }
};

// Sends one half of a key stroke, so a test can hold a key by leaving out the release. Delivery is
// synchronous: state may be read as soon as this returns.
void sendKey(QWidget *to, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers,
    quint32 keysym = 0)
{
    // The keysym goes in as the native virtual key. That is what tells the left from the right
    // activator, as both share the same Qt::Key.
    QKeyEvent event(type, key, modifiers, 0, keysym, 0);
    QApplication::sendEvent(to, &event);
}

// Returns a plain QWidget pointer because QCOMPARE wants both sides of one type, and
// QApplication::focusWidget() gives a QWidget.
QWidget *tab(const SaleAppNavBarWidget *bar, SaleNavBarTabENUM which)
{
    return bar->tab(which);
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table first, and its
// partner then runs once for each row, fetching the columns by name and building its objects anew.
class TestKeyboardSale : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // homeBar compares one label with the literal "Sale", so the language has to be fixed before
    // the first test.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    // The language sits in one shared instance and outlives this class, so it is set to nb for
    // whatever runs later in the process.
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    // Seven tabs in the bar's order, the sale tab focused first, the arrows
    // moving along them, Enter opening the tab's screen; the till's dot is
    // red while no status is known.
    void homeBar()
    {
        SaleHarness sale;
        NeighbourLog log;
        log.install();
        // Declared after the harness and the log, so it is destroyed before them and its cubit
        // outlives it.
        SaleKeyboardModeView home(*sale.cubit, {});
        home.resize(1200, 700);
        home.show();
        activate(&home);
        QVERIFY(QTest::qWaitForWindowExposed(&home));
        QStringList labels;
        for (const auto which : SaleAppNavBarWidget::order())
            labels << home.navBar()->tab(which)->label();
        // Comparing whole lists checks the number of tabs and their order along with the words.
        QCOMPARE(labels,
            (QStringList { "Sale", t().parked(), t().orderStateConfirmed(), t().settled(),
                t().returnOrExchange(), t().more(), t().till() }));
        // Focus arrives through the event loop after activation, hence the polling. The arrow keys
        // below count from this tab.
        QTRY_COMPARE(QApplication::focusWidget(), tab(home.navBar(), SaleNavBarTabENUM::sale));
        dialogs::press(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), tab(home.navBar(), SaleNavBarTabENUM::parked));
        dialogs::press(Qt::Key_Return);
        // The whole list is compared: one Enter must open one neighbour and no other.
        QTRY_COMPARE(log.opened, QList { SaleNeighbour::orderSearchParked });
        // Focus is still on the parked tab, so two steps right pass the confirmed tab and land on
        // the settled one.
        dialogs::press(Qt::Key_Right);
        dialogs::press(Qt::Key_Right);
        dialogs::press(Qt::Key_Return);
        QTRY_COMPARE(log.opened.last(), SaleNeighbour::orderSearchSettled);
        QCOMPARE(home.navBar()->tillDot()->color(), QColor(0xFFD5110FU));
    }

    // The two rows sit on either side of the limit: a gap of 1000 ms still counts as quick, 1001
    // ms does not.
    void homeKeys_data()
    {
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<bool>("partnerLook");
        QTest::newRow("within a second each") << 1000 << true;
        QTest::newRow("a gap over a second") << 1001 << false;
    }
    // Esc opens the main menu; F2, F1, F3 in quick succession the partner
    // look's switch.
    void homeKeys()
    {
        QFETCH(int, gapMs);
        QFETCH(bool, partnerLook);
        SaleHarness sale;
        QDateTime now(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
        // The gaps are measured on this clock, so the test sets them exactly and does not sleep.
        ScopedFixedClock clock(now);
        int menus = 0;
        int looks = 0;
        // The two hooks stand in for the real menu and switch and count their calls, so a double
        // call fails as well as a missing one.
        SaleKeyboardModeView home(*sale.cubit,
            { .mainMenu = [&menus](QWidget *) { ++menus; },
                .partnerLook = [&looks](QWidget *) { ++looks; } });
        home.show();
        activate(&home);
        QVERIFY(QTest::qWaitForWindowExposed(&home));
        QTRY_VERIFY(QApplication::focusWidget());
        dialogs::press(Qt::Key_Escape);
        QCOMPARE(menus, 1);
        // The clock moves on after each press. With 1000 ms the keys fall at 0, 1000 and 2000 ms
        // and the switch still opens, so the limit holds between neighbouring keys and not for the
        // whole run of three.
        for (const Qt::Key key : { Qt::Key_F2, Qt::Key_F1, Qt::Key_F3 }) {
            dialogs::press(key);
            now = now.addMSecs(gapMs);
            clock.set(now);
        }
        QCOMPARE(looks, partnerLook ? 1 : 0);
    }

    // The sale tab opens the sale dialog over an empty sale, and Esc there
    // closes it without asking.
    void saleTabOpensTheSale()
    {
        SaleHarness sale;
        NeighbourLog log;
        // The neighbours answer true here, unlike in homeBar. The test then expects both the
        // salePage entry in the log and the dialog on screen.
        log.install(true);
        QWidget window;
        window.resize(1200, 800);
        // The window is the parent and deletes the home, so there is no delete here.
        auto *home = new SaleKeyboardModeView(*sale.cubit, {}, &window);
        home->resize(1200, 800);
        window.show();
        activate(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(QApplication::focusWidget(), tab(home->navBar(), SaleNavBarTabENUM::sale));
        dialogs::press(Qt::Key_Return);
        auto *dialog = dialogs::shownDialog<OpenSaleDialog>();
        QVERIFY(dialog);
        QVERIFY(log.opened.contains(SaleNeighbour::salePage));
        // No order is open yet, so the label has no number to show; rowsFollowTheOrder covers the
        // label of an open order.
        QCOMPARE(dialog->view()->orderLabel()->text(), QStringLiteral("---"));
        // The pointer turns null if closing deletes the dialog, so the check below accepts a
        // deleted dialog as well as a hidden one.
        const QPointer<OpenSaleDialog> shown(dialog);
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(!shown || !shown->isVisible());
    }

    // Esc first unticks the marked lines; with none marked on an open order
    // it offers the exit actions, and the sale stays open behind them.
    void escapeUnticksFirst()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKaffe, kKopp });
        // Marks both lines through the cubit before the dialog exists, so the dialog has to pick
        // up marks that are already there.
        for (const auto &line : sale.state().getOrderLines())
            sale.cubit->onOrderItemSelected(line);
        QWidget window;
        window.resize(1200, 800);
        window.show();
        activate(&window);
        auto showing = OpenSaleDialog::open(&window, sale.cubit.get());
        auto *dialog = dialogs::shownDialog<OpenSaleDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->view()->rows()->rows().size(), 2);
        // Puts the focus in the table, so that Esc starts from a row as it would for someone
        // working on the lines.
        dialog->view()->rows()->rows().first()->setFocus();
        dialogs::press(Qt::Key_Escape);
        // The first Esc is used up by the marks. Only the second finds none left and brings up the
        // exit actions.
        QVERIFY(sale.state().selectedOrderItemUids.isEmpty());
        dialogs::press(Qt::Key_Escape);
        auto *exit = dialogs::shownDialog<OrderExitActionsDialog>();
        QVERIFY(exit);
        QCOMPARE(exit->buttons().first()->action(), OrderActionENUM::pay);
        // Pay is both the first entry and the focused one, so Enter would act on it. The cast
        // gives QCOMPARE two pointers of one type.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(exit->buttons().first()));
        const QPointer<OrderExitActionsDialog> shownExit(exit);
        // This third Esc belongs to the exit dialog on top. It must close that one alone, leaving
        // the sale dialog visible and the order open.
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(!shownExit || !shownExit->isVisible());
        QVERIFY(dialog->isVisible());
        QVERIFY(sale.state().hasOpenOrder());
        dialog->closeWithoutResult();
        Q_UNUSED(showing);
    }

    // Each row gives the flags, the entries expected in their order, and those of them that are
    // listed but disabled.
    void exitEntries_data()
    {
        using A = OrderActionENUM;
        QTest::addColumn<OrderExitFlags>("flags");
        QTest::addColumn<QList<A>>("actions");
        QTest::addColumn<QList<A>>("disabled");
        // The three permissions are on, so no entry is disabled; the other flags keep their
        // defaults. The rows below copy this and change only what they are about.
        const OrderExitFlags all {
            .discountAvailable = true, .offerAllowed = true, .deleteAllowed = true
        };
        // The closing entries shared by the rows, except for the refund, which has no prePayment
        // and so spells out its list.
        const QList<A> tail { A::printPdf, A::prePayment, A::orderHandling, A::note, A::delete_ };
        QTest::newRow("an order") << all
                                  << (QList { A::pay, A::park, A::setAsConfirmed, A::discount,
                                          A::newDelivery, A::changeToOffer, A::sendOrderToEmail }
                                         + tail)
                                  << QList<A> {};
        // A refund starts with refund in place of pay and loses changeToOffer and prePayment,
        // which takes the list from 12 entries to 10.
        OrderExitFlags refund = all;
        refund.refund = true;
        QTest::newRow("a refund") << refund
                                  << QList { A::refund, A::park, A::setAsConfirmed, A::discount,
                                         A::newDelivery, A::sendOrderToEmail, A::printPdf,
                                         A::orderHandling, A::note, A::delete_ }
                                  << QList<A> {};
        // An offer keeps 12 entries: newDelivery, changeToOffer and sendOrderToEmail give way to
        // sending the offer, changing its expiration date and turning it into an order.
        OrderExitFlags offer = all;
        offer.offer = true;
        QTest::newRow("an offer") << offer
                                  << (QList { A::pay, A::park, A::setAsConfirmed, A::discount,
                                          A::sendOfferToEmail, A::changeOfferExpirationDate,
                                          A::changeToOrder }
                                         + tail)
                                  << QList<A> {};
        // With both flags set, closeAsConfirm takes the place of park and setAsConfirmed, and
        // deliveries that of newDelivery, leaving 11 entries.
        OrderExitFlags confirmed = all;
        confirmed.confirmOnly = true;
        confirmed.deliveriesExist = true;
        QTest::newRow("confirmed, with deliveries")
            << confirmed
            << (QList { A::pay, A::closeAsConfirm, A::discount, A::deliveries, A::changeToOffer,
                    A::sendOrderToEmail }
                   + tail)
            << QList<A> {};
        // parkUntil is added right after park and replaces nothing, making 13 entries.
        OrderExitFlags dated = all;
        dated.parkWithDateAllowed = true;
        QTest::newRow("parking with a date")
            << dated
            << (QList { A::pay, A::park, A::parkUntil, A::setAsConfirmed, A::discount,
                    A::newDelivery, A::changeToOffer, A::sendOrderToEmail }
                   + tail)
            << QList<A> {};
        // A missing permission disables its entry but does not remove it: the list equals that of
        // "an order", with one disabled entry for each of the three permissions.
        QTest::newRow("nothing allowed")
            << OrderExitFlags {}
            << (QList { A::pay, A::park, A::setAsConfirmed, A::discount, A::newDelivery,
                    A::changeToOffer, A::sendOrderToEmail }
                   + tail)
            << QList { A::discount, A::changeToOffer, A::delete_ };
    }
    void exitEntries()
    {
        using A = OrderActionENUM;
        QFETCH(OrderExitFlags, flags);
        QFETCH(QList<A>, actions);
        QFETCH(QList<A>, disabled);
        QList<A> listed;
        QList<A> off;
        // Works on the plain list without a dialog. Both lists are filled in the order of the
        // entries, so the comparisons below check order too.
        for (const auto &entry : orderExitEntries(flags)) {
            listed << entry.action;
            if (!entry.enabled)
                off << entry.action;
        }
        QCOMPARE(listed, actions);
        QCOMPARE(off, disabled);
    }

    // Every entry of an order that allows them all is more than a window of
    // 800 holds: the list scrolls inside the panel, which stays inside the
    // window, whether the dialog was made over that window or opened over
    // it later, and when the window is made lower while the dialog shows.
    void exitListStaysInsideItsWindow_data()
    {
        // The window starts at 800, so a lowerTo of 800 leaves it alone and 560 shrinks it while
        // the dialog shows.
        QTest::addColumn<bool>("madeOverTheWindow");
        QTest::addColumn<int>("lowerTo");
        QTest::newRow("made over the window") << true << 800;
        QTest::newRow("made over it, the window lowered") << true << 560;
        QTest::newRow("opened over a window it was not made over") << false << 800;
        QTest::newRow("opened over it later, the window lowered") << false << 560;
    }
    void exitListStaysInsideItsWindow()
    {
        QFETCH(bool, madeOverTheWindow);
        QFETCH(int, lowerTo);
        QWidget window;
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // parkWithDateAllowed adds parkUntil, which gives the longest list in exitEntries_data and
        // so the one most likely to overflow.
        const OrderExitFlags all { .parkWithDateAllowed = true,
            .discountAvailable = true,
            .offerAllowed = true,
            .deleteAllowed = true };
        QPointer<OrderExitActionsDialog> dialog
            = new OrderExitActionsDialog(all, madeOverTheWindow ? &window : nullptr);
        // The flags are passed along because setParent() with a parent alone would turn the dialog
        // into an ordinary child widget of the window.
        if (!madeOverTheWindow)
            dialog->setParent(&window, dialog->windowFlags());
        // The qualified name calls GlobalDialog's own open(), without virtual dispatch.
        dialog->GlobalDialog::open();
        QTRY_VERIFY(dialog->isVisible());
        window.resize(1280, lowerTo);
        auto *scroll = dialog->findChild<QScrollArea *>(QStringLiteral("orderExitActionsScroll"));
        QVERIFY(scroll);
        // The dialog takes the window's full height. Waiting for that first keeps the checks below
        // from measuring the old layout.
        QTRY_COMPARE(dialog->height(), lowerTo);
        // A widget's geometry is in its parent's coordinates, so it is compared with the parent's
        // rect and not with the dialog's.
        QTRY_VERIFY(scroll->parentWidget()->rect().contains(scroll->geometry()));
        QVERIFY(dialog->rect().contains(dialog->panelGeometry()));
        // At 560 the list may be at most 364 high, at 800 at most 604.
        QVERIFY(scroll->height() <= lowerTo - 196);
        // A maximum above zero means that part of the list lies outside the viewport, so it really
        // scrolls and was not squeezed to fit.
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        dialog->closeWithoutResult();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        // If closing has already deleted the dialog the pointer is null, and deleting null does
        // nothing.
        delete dialog;
    }

    // The rows follow the order's lines, and the arrows walk them.
    void rowsFollowTheOrder()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKaffe, kKopp });
        QWidget window;
        window.resize(1200, 800);
        window.show();
        activate(&window);
        auto showing = OpenSaleDialog::open(&window, sale.cubit.get());
        auto *dialog = dialogs::shownDialog<OpenSaleDialog>();
        QVERIFY(dialog);
        auto *rows = dialog->view()->rows();
        QCOMPARE(rows->rows().size(), 2);
        // Only the end is compared, which leaves the words before the number free to change.
        QVERIFY(dialog->view()->orderLabel()->text().endsWith(
            QStringLiteral(" #") + sale.state().openOrder()->orderNumber));
        rows->rows().first()->setFocus();
        dialogs::press(Qt::Key_Down);
        QCOMPARE(rows->focusedLine()->orderItem.productUid, kKopp);
        // The second Down is pressed on the last row and must stay there: the arrows do not wrap
        // around.
        dialogs::press(Qt::Key_Down);
        QCOMPARE(rows->focusedLine()->orderItem.productUid, kKopp);
        dialogs::press(Qt::Key_Up);
        QCOMPARE(rows->focusedLine()->orderItem.productUid, kKaffe);
        // Adding a product that is already on the order gives a third row here, not a changed one,
        // and the focused line must still be the coffee after the rows have followed.
        await(sale.cubit->onProductAdded(productNamed(kKaffe), {}, 1));
        QCOMPARE(rows->rows().size(), 3);
        QCOMPARE(rows->focusedLine()->orderItem.productUid, kKaffe);
        dialog->closeWithoutResult();
        Q_UNUSED(showing);
    }

    // The casts matter: Qt Test wants the type of each value to match its column, and a bare
    // literal would be an int.
    void marginsWhileHeld_data()
    {
        QTest::addColumn<quint32>("activatorKeysym");
        QTest::addColumn<bool>("shown");
        QTest::newRow("left activator") << quint32(0xffe3) << true;
        QTest::newRow("right activator") << quint32(0xffe4) << false;
    }
    // The left activator held with D shows the margins, and letting go of
    // either key hides them; the right activator does not show them.
    void marginsWhileHeld()
    {
        QFETCH(quint32, activatorKeysym);
        QFETCH(bool, shown);
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        QWidget window;
        window.resize(1200, 800);
        window.show();
        activate(&window);
        auto showing = OpenSaleDialog::open(&window, sale.cubit.get());
        auto *dialog = dialogs::shownDialog<OpenSaleDialog>();
        QVERIFY(dialog);
        // There may be no focus widget, for instance when the window is not active; the keys then
        // go to the dialog itself.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
        sendKey(target, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, activatorKeysym);
        // D carries no keysym, so which activator is held can only be known from the press before
        // it.
        sendKey(target, QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(sale.state().displayGrossProfit, shown);
        QCOMPARE(dialog->view()->rows()->rows().first()->showsMargins(), shown);
        sendKey(target, QEvent::KeyRelease, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(!sale.state().displayGrossProfit);
        // D is pressed again without a new activator press, so letting go of D must not make the
        // view forget that the activator is held.
        sendKey(target, QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(sale.state().displayGrossProfit, shown);
        sendKey(target, QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier, activatorKeysym);
        // With the activator released, D on its own must not bring the margins back.
        sendKey(target, QEvent::KeyPress, Qt::Key_D, Qt::NoModifier);
        QVERIFY(!sale.state().displayGrossProfit);
        dialog->closeWithoutResult();
        Q_UNUSED(showing);
    }

    // Activator+P parks (nothing on an order without lines), activator+X
    // asks first; the sale closes once the order left the till.
    void parkAndDeleteKeys_data()
    {
        QTest::addColumn<bool>("withLines");
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("park") << true << Qt::Key_P;
        QTest::newRow("park without lines") << false << Qt::Key_P;
        QTest::newRow("delete") << true << Qt::Key_X;
    }
    void parkAndDeleteKeys()
    {
        QFETCH(bool, withLines);
        QFETCH(Qt::Key, key);
        SaleHarness sale;
        if (withLines)
            sale.openOrderWith({ kKaffe });
        else
            sale.openOrderWith({});
        QWidget window;
        window.resize(1200, 800);
        window.show();
        activate(&window);
        auto showing = OpenSaleDialog::open(&window, sale.cubit.get());
        const QPointer<OpenSaleDialog> dialog(dialogs::shownDialog<OpenSaleDialog>());
        QVERIFY(dialog);
        // Drops the requests made while opening, so that the count of status changes below covers
        // the key press alone.
        sale.backend().clearRequests();
        dialogs::press(key, Qt::ControlModifier);
        if (key == Qt::Key_X) {
            auto *question = dialogs::shownDialog<GlobalConfirmDialog>();
            QVERIFY(question);
            dialogs::press(Qt::Key_Return, Qt::ControlModifier);
            // Either sign will do: the delete reported as complete, or the order already gone from
            // the sale.
            QTRY_VERIFY(sale.state().orderDeleteState.isComplete() || !sale.state().hasOpenOrder());
        } else if (withLines) {
            QTRY_VERIFY(!sale.state().hasOpenOrder());
        } else {
            // Nothing visible marks a key that does nothing, so the test waits for the sent
            // requests to settle before it checks that no status was put.
            QVERIFY(waitForSentRequests(sale.backend()));
            QVERIFY(sale.state().hasOpenOrder());
            QCOMPARE(sale.count("PUT", QStringLiteral("/status")), 0);
            // The order is still open, so the dialog does not close by itself and the shared check
            // at the end would not hold.
            dialog->closeWithoutResult();
            return;
        }
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        Q_UNUSED(showing);
    }

    // Before an order is open the hint asks to make the next order VAT
    // free; once chosen, the chip's close turns it off again. A VAT-free
    // order shows the chip without a close.
    void theVatFreeHintAndChip()
    {
        SaleHarness sale;
        QWidget window;
        window.resize(1280, 800);
        window.show();
        activate(&window);
        auto showing = OpenSaleDialog::open(&window, sale.cubit.get());
        const QPointer<OpenSaleDialog> dialog(dialogs::shownDialog<OpenSaleDialog>());
        QVERIFY(dialog);
        OpenSaleView *view = dialog->view();
        QVERIFY(!sale.state().hasOpenOrder());
        // The hint, the removable chip and the plain chip take turns; the checks below follow
        // which one shows at each step.
        QTRY_VERIFY(view->vatFreeHint()->isVisible());
        QVERIFY(!view->vatFreeChipRemovable()->isVisible());
        QCOMPARE(view->vatFreeHint()->accessibleName(), t().changeToVatFreeSale());
        QTest::mouseClick(view->vatFreeHint(), Qt::LeftButton);
        QTRY_VERIFY(dialogs::shownDialog<GlobalConfirmDialog>());
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(sale.state().createNextAsVatFree);
        QTRY_VERIFY(view->vatFreeChipRemovable()->isVisible());
        QVERIFY(!view->vatFreeHint()->isVisible());
        QVERIFY(!view->vatFreeChip()->isVisible());
        // The close has no accessor of its own and is found by its accessible name, which
        // therefore has to stay t().remove().
        QWidget *close = nullptr;
        for (auto *each : view->vatFreeChipRemovable()->findChildren<QWidget *>()) {
            if (each->accessibleName() == t().remove())
                close = each;
        }
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
        QTRY_VERIFY(!sale.state().createNextAsVatFree);
        QTRY_VERIFY(view->vatFreeHint()->isVisible());
        QVERIFY(!view->vatFreeChipRemovable()->isVisible());

        // A VAT-free order: the chip stays, without its close.
        await(sale.cubit->onCreateNewOrder(false, true));
        // The choice for the next order is off again by now, so the chip that follows comes from
        // the order's own vatFree.
        QVERIFY(sale.state().hasOpenOrder());
        QVERIFY(sale.state().openOrder()->vatFree);
        QTRY_VERIFY(view->vatFreeChip()->isVisible());
        QVERIFY(!view->vatFreeChipRemovable()->isVisible());
        QVERIFY(!view->vatFreeHint()->isVisible());
        dialog->closeWithoutResult();
        Q_UNUSED(showing);
    }
};

ZADU_TEST(TestKeyboardSale)
#include "test_keyboard_sale.moc"
