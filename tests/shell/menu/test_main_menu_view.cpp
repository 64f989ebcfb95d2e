/*
 * Works the menu with key events and checks what becomes of them in the page cubit, the menu's
 * cubit and the visible rows. Some tests put an AppMainMenu straight into the host window through
 * showMenu(); the others open AppMainMenuDialog over the host, where closing and the return of the
 * focus matter too. A chosen page reaches AppPageCubit through the session, which init() points at
 * it. Keys go to whatever widget has the focus, so the tests wait for the focus before they type,
 * and use the QTRY checks for results that arrive through the event loop.
 */
#include "data/models/orders/handling_model.h"
#include "data/repository/handling_repository.h"
#include "data/repository/repository_test_support.h"
#include "data/support/flows/start_flow.h"
#include "fake_customer_search.h"
#include "l10n/localizations.h"
#include "shell/app_session.h"
#include "shell/frame/app_page_cubit.h"
#include "shell/menu/app_main_menu.h"
#include "shell/menu/app_menu_cubit.h"
#include "shell/menu/app_menu_items.h"
#include "shell/menu/page_not_available_dialog.h"
#include "test_registry.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"
#include "wait_until.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

using namespace testing;

// The menu box worked from the keyboard: search and its hand-over to the
// customer search, the arrows in folders, Escape, and a change of language.
class TestMainMenuView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        // The order matters: the repository takes the tenant's api, the page cubit takes the
        // repository, and the session holds a plain pointer to the cubit.
        demo = std::make_unique<DemoTenant>();
        handlings = std::make_unique<HandlingRepository>(demo->api());
        pages = std::make_unique<AppPageCubit>(*handlings);
        // The session member lives on from test to test, so a fresh one drops whatever the last
        // test left in it, including the pointer to a deleted cubit.
        session = AppSession {};
        session.pages = pages.get();
        AppMenuItems::reset();
        AppMenuItems::setMenuItems(QList<Handling> {});
        host = std::make_unique<QWidget>();
        host->resize(600, 700);
        // The host owns this layout; showMenu() and the clock test add their widgets to it.
        new QVBoxLayout(host.get());
    }
    void cleanup()
    {
        // Closes an open dialog, also one left by a test that failed halfway, and lets its queued
        // work run while the host and the page cubit still exist.
        AppMainMenuDialog::close();
        QCoreApplication::processEvents();
        // The rest goes in the reverse order of init(): first the widgets that use the session,
        // then the cubit, its repository and the tenant. The host may already be null here, which
        // reset() accepts.
        host.reset();
        AppMenuItems::reset();
        pages.reset();
        handlings.reset();
        demo.reset();
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    void typingDigitsHandsOverToTheCustomerSearch()
    {
        FakeCustomerSearch customers;
        AppMainMenu *menu = showMenu();
        // One digit is enough for the hand-over; the customer search gets its title and the text
        // typed so far.
        QTest::keyClicks(QApplication::focusWidget(), u"4"_qs);
        QCOMPARE(
            customers.opened, (QList<QPair<QString, QString>> { { t().customers(), u"4"_qs } }));
        QVERIFY(menu->isCustomerSearchOpen());
        // The text moves rather than being copied: the field is empty again and without focus, so
        // further digits do not land in the menu.
        QCOMPARE(menu->searchField()->text(), QString());
        QVERIFY(!menu->searchField()->lineEdit()->hasFocus());
        // While it is open, the menu search takes nothing.
        if (QWidget *focus = QApplication::focusWidget())
            QTest::keyClicks(focus, u"5"_qs);
        // The "5" went to whatever had the focus, if anything had. It must neither open a second
        // customer search nor become a menu query.
        QCOMPARE(customers.opened.size(), 1);
        QCOMPARE(menu->cubit()->state().query, QString());
        customers.close();
        // Closing the customer search gives the keys back to the menu, and the digit handed over
        // has left no hits behind.
        QTRY_VERIFY(menu->searchField()->lineEdit()->hasFocus());
        QVERIFY(!menu->isCustomerSearchOpen());
        QVERIFY(menu->cubit()->state().searchResults.isEmpty());
    }

    void phoneLikeTextHandsOverAndOtherTextSearches_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("handedOver");
        // The text is handed over unchanged, with its plus sign and blank. An empty second column
        // means that the text stays a menu query.
        QTest::newRow("plus, digits, blank, digits") << u"+47 12"_qs << u"+47 12"_qs;
        // Typed key by key, the "1" alone would already be handed over, as in the test above, so
        // this row only works with text that arrives in one piece.
        QTest::newRow("digits then a letter") << u"12a"_qs << QString();
        QTest::newRow("a word") << u"sale"_qs << QString();
    }
    void phoneLikeTextHandsOverAndOtherTextSearches()
    {
        QFETCH(QString, typed);
        QFETCH(QString, handedOver);
        FakeCustomerSearch customers;
        AppMainMenu *menu = showMenu();
        // Pasted at once: the whole text decides.
        QGuiApplication::clipboard()->setText(typed);
        menu->searchField()->lineEdit()->paste();
        if (handedOver.isEmpty()) {
            QVERIFY(customers.opened.isEmpty());
            QCOMPARE(menu->cubit()->state().query, typed);
        } else {
            QCOMPARE(customers.opened,
                (QList<QPair<QString, QString>> { { t().customers(), handedOver } }));
            customers.close();
        }
    }

    void arrowsWalkTheLevelsAndOpenFolders()
    {
        AppMainMenu *menu = showMenu();
        // From the search field the first Down enters the list at its first row, "Sale"; the
        // second reaches the order handling folder.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(focusedRow(), t().sale());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(focusedRow(), t().orderHandling());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(menu->breadcrumb(), t().menu() + u" > "_qs + t().orderHandling());
        // Inside a folder row 0 is the way back, so the first entry, which gets the focus, is row
        // 1.
        QCOMPARE(menu->rows().first()->label(), t().back());
        // A folder opened by the user gives its first entry the focus.
        QCOMPARE(focusedRow(), t().soldNotDelivered());
        // Arrow right on a page entry does nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(menu->breadcrumb(), t().menu() + u" > "_qs + t().orderHandling());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(menu->breadcrumb(), t().menu());
        // Enter on a folder opens it too; Escape goes back one folder.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        // The same two Downs as at the start reach the folder again after leaving it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(menu->breadcrumb(), t().menu() + u" > "_qs + t().orderHandling());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(menu->breadcrumb(), t().menu());
        // Opening and leaving folders, by arrow, Enter or Escape, has not made any page active.
        QVERIFY(!pages->state().activePage);
        // Ctrl+S goes back to the search.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(menu->searchField()->lineEdit()->hasFocus());
    }

    void choosingAPageMakesItActive()
    {
        AppMainMenu *menu = showMenu();
        QTest::keyClicks(menu->searchField()->lineEdit(), u"price"_qs);
        // "price" leaves the single hit "Price-lists", so one Down reaches it and Enter chooses
        // it.
        QCOMPARE(menu->rows().size(), 1);
        QTest::keyClick(menu->searchField()->lineEdit(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(pages->state().activePage);
        QCOMPARE(pages->state().activePage->page, AppPageENUM::productsPricelists);
        QCOMPARE(pages->state().activePage->title, t().pricelists());
        // The same entry again is a new page.
        const AppPagePtr first = pages->state().activePage;
        pages->onActivePageChanged(
            AppMenuItems::pageEntry(AppPageENUM::productsPricelists)->asPage());
        // The pointers are compared, not the pages' content: asPage() makes a new object, so
        // choosing the active page again still counts as a change.
        QVERIFY(pages->state().activePage != first);
    }

    void theMenuOpensAtTheActivePagesFolder()
    {
        // The page has to be active before the menu is made, because the menu looks for the folder
        // to open when it starts.
        pages->onActivePageChanged(
            AppMenuItems::pageEntry(AppPageENUM::productsPricelists)->asPage());
        AppMainMenu *menu = showMenu();
        QCOMPARE(menu->breadcrumb(), t().menu() + u" > "_qs + t().products());
        MenuEntryRow *selected = nullptr;
        for (MenuEntryRow *row : menu->rows())
            if (row->isSelected())
                selected = row;
        QVERIFY(selected);
        QCOMPARE(selected->label(), t().pricelists());
        // Here the menu opened the folder by itself, so the focus stays in the search. A folder
        // opened by the user moves it to the first entry instead.
        QVERIFY(menu->searchField()->lineEdit()->hasFocus());
    }

    void escapeAtTheTopMakesTheSalePageActive()
    {
        AppMainMenu *menu = showMenu();
        // No folder is open and no page is active, so Escape has nothing to go back to and falls
        // back to the sale page.
        QTest::keyClick(menu->searchField()->lineEdit(), Qt::Key_Escape);
        QVERIFY(pages->state().activePage);
        QCOMPARE(pages->state().activePage->page, AppPageENUM::sale);
    }

    void escapeInTheDialogWithTheSalePageActiveOnlyCloses()
    {
        pages->onSetActivePage();
        const AppPagePtr sale = pages->state().activePage;
        QVERIFY(sale);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        // What open() returns finishes only when the dialog has closed, so the test keeps it and
        // polls current() instead of awaiting it here.
        auto opening = AppMainMenuDialog::open(host.get(), session);
        QTRY_VERIFY(AppMainMenuDialog::current() && AppMainMenuDialog::current()->isVisible());
        AppMainMenu *menu = AppMainMenuDialog::current()->menu();
        QTRY_VERIFY(menu->searchField()->lineEdit()->hasFocus());
        QTest::keyClick(menu->searchField()->lineEdit(), Qt::Key_Escape);
        QTRY_VERIFY(!AppMainMenuDialog::current());
        // Compares pointers, so replacing the page by a new one for the same entry would fail too.
        QCOMPARE(pages->state().activePage, sale);
        // Closing with none open does nothing.
        AppMainMenuDialog::close();
    }

    // Where neither a window manager nor a compositor runs (Xvfb, kiosk
    // tills), a plain dialog window showed black: the menu dialog is a window
    // with alpha that paints every pixel of itself opaque.
    void theMenuDialogIsAnOpaqueWindowWithAlpha()
    {
        pages->onSetActivePage();
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        auto opening = AppMainMenuDialog::open(host.get(), session);
        QTRY_VERIFY(AppMainMenuDialog::current() && AppMainMenuDialog::current()->isVisible());
        AppMainMenuDialog *dialog = AppMainMenuDialog::current();
        QVERIFY(dialog->testAttribute(Qt::WA_TranslucentBackground));
        // With a translucent background Qt does not fill the window first, so a pixel the dialog
        // fails to paint would show up in the grab with an alpha below 255.
        const QImage shown = dialog->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!shown.isNull());
        // Two opposite corners and a point near the lower edge lie beside the box or close to its
        // rim, the centre lies inside it, so both the backdrop and the box are sampled.
        for (const QPoint at : { QPoint(0, 0), QPoint(shown.width() - 1, shown.height() - 1),
                 QPoint(shown.width() / 2, shown.height() - 2), shown.rect().center() })
            QCOMPARE(qAlpha(shown.pixel(at)), 255);
        AppMainMenuDialog::close();
        QTRY_VERIFY(!AppMainMenuDialog::current());
    }

    // The menu dialog covers its window, so that a tap beside the box
    // reaches it, and shows the window around the box exactly as the window
    // shows itself: no veil, the box where the toolkit put a dialog of its
    // size over the window, and a part that goes on changing beneath (the
    // app bar's clock) as it stands now.
    void theWindowBeneathShowsAroundTheBoxAsItIs()
    {
        // Larger than the box of 400 by 640 in both directions, so that some of the window is left
        // to compare on every side.
        host->resize(1000, 800);
        auto *clock = new QLabel(u"10:00"_qs, host.get());
        host->layout()->addWidget(clock);
        host->layout()->setAlignment(clock, Qt::AlignTop | Qt::AlignRight);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        // A plain dialog of the box's size is shown briefly to learn where the toolkit puts it. It
        // has no frame, so that its geometry is comparable with that of the box, which has none
        // either.
        QDialog placed(host.get());
        placed.setWindowFlags(placed.windowFlags() | Qt::FramelessWindowHint);
        placed.setFixedSize(400, 640);
        placed.show();
        // Both geometries are in screen coordinates; the difference is the position within the
        // host. As the dialog covers the host exactly, the same position holds within the dialog.
        const QPoint boxAt = placed.geometry().topLeft() - host->geometry().topLeft();
        placed.hide();

        auto opening = AppMainMenuDialog::open(host.get(), session);
        QTRY_VERIFY(AppMainMenuDialog::current() && AppMainMenuDialog::current()->isVisible());
        AppMainMenuDialog *dialog = AppMainMenuDialog::current();
        QCOMPARE(dialog->geometry(), host->geometry());
        const QRect box = dialog->menu()->geometry();
        QCOMPARE(box, QRect(boxAt, QSize(400, 640)));
        // Counts the pixels outside the box in which the two grabs differ. Both are taken anew at
        // each call, so the second call sees the changed clock.
        const auto differsBesideTheBox = [&] {
            const QImage under = host->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage shown = dialog->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            // Different sizes give -1, which fails the comparison with 0 and keeps the loop from
            // reading outside the smaller image.
            if (under.size() != shown.size())
                return -1;
            int differing = 0;
            for (int y = 0; y < under.height(); ++y)
                for (int x = 0; x < under.width(); ++x)
                    differing += !box.contains(x, y) && under.pixel(x, y) != shown.pixel(x, y);
            return differing;
        };
        QCOMPARE(differsBesideTheBox(), 0);
        clock->setText(u"10:01"_qs);
        // The label has its new text already when the backdrop is told about it; the dialog then
        // has to show "10:01" and not the picture from its opening.
        GlobalDialog::backdropPartChanged(clock);
        QCOMPARE(differsBesideTheBox(), 0);
        AppMainMenuDialog::close();
        QTRY_VERIFY(!AppMainMenuDialog::current());
    }

    // The menu dialog ends once whichever way it is closed; choosing a page
    // closes it twice in one turn (the page change, as the frame does it,
    // then the menu itself), which used to resume its awaiting flow twice.
    void theMenuDialogEndsOnceOnEveryClosePath_data()
    {
        // The path is both the row's name and the value the test branches on, so a new path needs
        // an entry here and a branch below.
        QTest::addColumn<QString>("path");
        for (const char *path :
            { "button", "Esc", "window close", "parent destroyed", "two closes in one turn" })
            QTest::newRow(path) << QString::fromLatin1(path);
    }
    void theMenuDialogEndsOnceOnEveryClosePath()
    {
        QFETCH(QString, path);
        // Closes the dialog on a page change. The host is the context, so the connection ends with
        // it, which matters in the row that destroys the host while the page cubit lives on.
        connect(
            pages.get(), &CubitBase::stateChanged, host.get(), [] { AppMainMenuDialog::close(); });
        pages->onActivePageChanged(
            AppMenuItems::pageEntry(AppPageENUM::productsPricelists)->asPage());
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        // Shared with the flow, so the counter stays valid for a flow that resumes after a failed
        // check has already left this function.
        auto ended = std::make_shared<int>(0);
        startFlow(this, countEnd(host.get(), session, ended));
        QTRY_VERIFY(AppMainMenuDialog::current() && AppMainMenuDialog::current()->isVisible());
        // Turns null when the dialog is deleted, which is how the test sees the deletion further
        // down. A plain pointer would dangle.
        const QPointer<AppMainMenuDialog> dialog(AppMainMenuDialog::current());
        // The menu lives inside the dialog, so it may only be used as long as the dialog exists;
        // the Escape loop checks that before each key.
        AppMainMenu *menu = dialog->menu();
        QApplication::setActiveWindow(dialog);
        QTRY_VERIFY(menu->searchField()->lineEdit()->hasFocus());
        if (path == u"button" || path == u"two closes in one turn") {
            QTest::keyClicks(menu->searchField()->lineEdit(), u"price"_qs);
            QTest::keyClick(menu->searchField()->lineEdit(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            if (path == u"two closes in one turn") {
                // Choosing the page has already closed the dialog, and two more ends with opposite
                // results follow. The dialog object must outlast the closing call for this, and
                // the flow must still resume once.
                dialog->done(QDialog::Rejected);
                dialog->done(QDialog::Accepted);
            }
        } else if (path == u"Esc") {
            // The menu opens at the active page's folder: Esc walks up, then closes.
            for (int up = 0; up < 4 && dialog && dialog->isVisible(); ++up)
                QTest::keyClick(menu->searchField()->lineEdit(), Qt::Key_Escape);
        } else if (path == u"window close") {
            dialog->close();
        } else {
            // The host is the dialog's parent and takes it along. The flow waiting for the dialog
            // has to end here too, although nobody closed it.
            host.reset();
        }
        // The first check waits for the end to arrive. A second resume could still be queued then,
        // so the count is compared again once the queued work has run.
        QTRY_COMPARE(*ended, 1);
        QTRY_VERIFY(!dialog);
        QVERIFY(!AppMainMenuDialog::current());
        QVERIFY(waitForQueuedWork());
        QCOMPARE(*ended, 1);
    }

    void anInactiveSectionOpensTheNoticeAndTheMenuStays()
    {
        AppMainMenu *menu = showMenu();
        QTest::keyClicks(menu->searchField()->lineEdit(), u"campaign"_qs);
        QTest::keyClick(menu->searchField()->lineEdit(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        PageNotAvailableDialog *notice = nullptr;
        // The assignment inside the condition runs again at each try, so notice is set as soon as
        // the dialog exists, and the test goes on only when it is visible.
        QTRY_VERIFY((notice = host->findChild<PageNotAvailableDialog *>()) && notice->isVisible());
        QCOMPARE(notice->windowTitle(), t().campaigns());
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), u"pageNotAvailableClose"_qs);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!host->findChild<PageNotAvailableDialog *>());
        // The entry is a button and not a page: choosing it leaves the active page unset and the
        // menu open.
        QVERIFY(!pages->state().activePage);
        QVERIFY(menu->isVisible());
    }

    // From the menu dialog an entry's dialog used to open inside the menu's
    // 400-pixel box, and once closed it left the keys on the page behind:
    // Esc no longer closed the menu. It opens over the window at its own
    // size, and closing it gives the keys back to the menu's search.
    void anEntrysDialogOpensOverTheWindowAndHandsTheKeysBack()
    {
        host->resize(1000, 700);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        auto opening = AppMainMenuDialog::open(host.get(), session);
        QTRY_VERIFY(AppMainMenuDialog::current() && AppMainMenuDialog::current()->isVisible());
        const QPointer<AppMainMenuDialog> dialog(AppMainMenuDialog::current());
        AppMainMenu *menu = dialog->menu();
        QApplication::setActiveWindow(dialog);
        QTRY_VERIFY(menu->searchField()->lineEdit()->hasFocus());
        QTest::keyClicks(menu->searchField()->lineEdit(), u"campaign"_qs);
        QTest::keyClick(menu->searchField()->lineEdit(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        PageNotAvailableDialog *notice = nullptr;
        QTRY_VERIFY((notice = host->findChild<PageNotAvailableDialog *>()) && notice->isVisible());
        // The host is the parent, not the menu, so the notice is not confined to the menu's box
        // and may be wider than it.
        QCOMPARE(notice->parentWidget(), host.get());
        QVERIFY(notice->width() > dialog->menu()->width());
        // The application's focus widget belongs to the active window, so the notice is made
        // active before its close button is looked for there.
        QApplication::setActiveWindow(notice);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), u"pageNotAvailableClose"_qs);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!host->findChild<PageNotAvailableDialog *>());

        QTRY_VERIFY(menu->searchField()->lineEdit()->hasFocus());
        // The focus alone is not enough: the menu dialog has to be the active window again for the
        // next Escape to reach it.
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(dialog.data()));
        // The list shows the hits of the text the field still holds.
        QCOMPARE(menu->searchField()->text(), u"campaign"_qs);
        QCOMPARE(menu->cubit()->state().query, u"campaign"_qs);
        QCOMPARE(menu->rows().size(), menu->cubit()->state().searchResults.size());
        // One Escape closes the menu although the field still holds text, since no folder is open.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!AppMainMenuDialog::current());
    }

    void aChangeOfLanguageRebuildsTheTitles()
    {
        pages->onActivePageChanged(
            AppMenuItems::pageEntry(AppPageENUM::productsPricelists)->asPage());
        AppMainMenu *menu = showMenu();
        // Row 0 leads back, row 1 is the "Products" page in the folder of the same name. The label
        // is copied because the change of language rebuilds the rows.
        const QString englishRow = menu->rows().at(1)->label();
        Localization::instance().setLanguageCode(QStringLiteral("sv"));
        QTRY_COMPARE(menu->breadcrumb(), t().menu() + u" > "_qs + t().products());
        // Makes sure that the translation differs from English; otherwise the breadcrumb would
        // match without having been rebuilt.
        QVERIFY(t().menu() != u"Menu"_qs || t().products() != u"Products"_qs);
        QCOMPARE(menu->rows().at(1)->label(), t().products());
        QVERIFY(englishRow == u"Products"_qs);
        Localization::instance().setLanguageCode(QStringLiteral("en"));
    }

    // What was made once (the search hint, the close hint, the hits of a
    // search, an open folder without an active page) is read again too.
    void aChangeOfLanguageRereadsEveryText()
    {
        AppMainMenu *menu = showMenu();
        QTest::keyClicks(menu->searchField()->lineEdit(), QStringLiteral("pro"));
        QTRY_VERIFY(!menu->rows().isEmpty());
        Localization::instance().setLanguageCode(QStringLiteral("sv"));
        QTRY_COMPARE(menu->searchField()->lineEdit()->placeholderText(), t().menuSearchHintText());
        auto *close = menu->findChild<GlobalShortcutHintTextWidget *>();
        QVERIFY(close);
        QTRY_COMPARE(close->description(), t().close());
        // The hits are entries of the new tree, in the new language.
        QCOMPARE(menu->cubit()->state().query, QStringLiteral("pro"));
        for (const AppMenuItemSearchResult &hit : menu->cubit()->state().searchResults)
            QVERIFY(AppMenuItems::search(QStringLiteral("pro")).contains(hit));
        QTRY_VERIFY(menu->rows().size() == menu->cubit()->state().searchResults.size());

        // A folder opened by hand follows too.
        menu->searchField()->setText({});
        // The cubit is told directly as well, so that the query is empty before the folder is
        // opened.
        menu->cubit()->onSearchChanged({});
        const AppMenuItemPtr products = AppMenuItems::pageEntry(AppPageENUM::productsPricelists);
        QVERIFY(products);
        const auto path = AppMenuItems::findPathToPage(AppPageENUM::productsPricelists);
        // The path runs from the top-level folder down to the page itself, so a page in a folder
        // gives at least two entries, and the first is the folder to open.
        QVERIFY(path.size() >= 2);
        menu->cubit()->navigateToFolder(path.constFirst());
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        QTRY_COMPARE(menu->breadcrumb(), t().menu() + u" > "_qs + t().products());
        // Looks the path up again: the entries in the old path belong to the tree before the
        // change of language, and the open folder must be the one from the new tree.
        QCOMPARE(menu->cubit()->state().navigationStack.constFirst(),
            AppMenuItems::findPathToPage(AppPageENUM::productsPricelists).constFirst());
    }

    void enterInTheSearchOpensItsOnlyHit()
    {
        AppMainMenu *menu = showMenu();
        const AppMenuItemPtr entry = AppMenuItems::pageEntry(AppPageENUM::productsPricelists);
        QVERIFY(entry);
        // The title is taken from the entry, so the test follows a change of wording as long as
        // the title has no other hit.
        QTest::keyClicks(menu->searchField()->lineEdit(), entry->title);
        QTRY_COMPARE(menu->cubit()->state().searchResults.size(), 1);
        // No Down before it: with a single hit Enter works from the field itself.
        QTest::keyClick(menu->searchField()->lineEdit(), Qt::Key_Return);
        QVERIFY(pages->state().activePage);
        QCOMPARE(pages->activePageEnum(), std::optional(AppPageENUM::productsPricelists));
    }

    // Of several hits Enter opens none: it hands the keys to the first hit,
    // from where the arrows reach the others.
    void enterInTheSearchWithSeveralHitsFocusesTheFirst()
    {
        AppMainMenu *menu = showMenu();
        QTest::keyClicks(menu->searchField()->lineEdit(), QStringLiteral("r"));
        QTRY_VERIFY(menu->cubit()->state().searchResults.size() > 1);
        // The rows follow the state through the event loop. As many rows as hits also means that
        // there is no row for going back, so row 0 is the first hit.
        QTRY_COMPARE(menu->rows().size(), menu->cubit()->state().searchResults.size());
        QTest::keyClick(menu->searchField()->lineEdit(), Qt::Key_Return);
        QVERIFY(!pages->state().activePage);
        QCOMPARE(menu->cubit()->state().query, QStringLiteral("r"));
        QCOMPARE(QApplication::focusWidget(), menu->rows().at(0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), menu->rows().at(1));
        // Typing there goes on with the search.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("e"));
        // The letter typed on a row moves the focus to the field and is added to its text, "r"
        // becoming "re", instead of replacing it or getting lost.
        QCOMPARE(QApplication::focusWidget(), menu->searchField()->lineEdit());
        QCOMPARE(menu->searchField()->lineEdit()->text(), QStringLiteral("re"));
        QTRY_COMPARE(menu->cubit()->state().query, QStringLiteral("re"));
    }

    // A search that finds nothing says so, and the next character that
    // finds something takes the words away; Enter opens nothing.
    void aSearchWithoutHitsSaysSo()
    {
        AppMainMenu *menu = showMenu();
        // False as long as the label does not exist, is hidden or has other words, so it works
        // whether the menu makes the label early or on demand.
        const auto noneShown = [menu] {
            auto *none = menu->findChild<QLabel *>(QStringLiteral("menuNoResults"));
            return none && none->isVisible() && none->text() == t().menuSearchNoResults();
        };
        QVERIFY(!noneShown());
        QTest::keyClicks(menu->searchField()->lineEdit(), QStringLiteral("zzqx"));
        QTRY_VERIFY(noneShown());
        QTest::keyClick(menu->searchField()->lineEdit(), Qt::Key_Return);
        QVERIFY(!pages->state().activePage);
        // Without a hit there is no row to take the focus, so Enter leaves it in the field.
        QVERIFY(menu->searchField()->lineEdit()->hasFocus());
        menu->searchField()->lineEdit()->clear();
        QTest::keyClicks(menu->searchField()->lineEdit(), QStringLiteral("r"));
        QTRY_VERIFY(menu->cubit()->state().searchResults.size() > 1);
        QTRY_VERIFY(!noneShown());
    }

private:
    // Puts a menu into the host and returns it ready for typing. The host owns the menu, so tests
    // don't delete it. The menu reads the session and the active page, so a test that needs a page
    // sets it before this call.
    AppMainMenu *showMenu()
    {
        auto *menu = new AppMainMenu(session, {}, host.get());
        host->layout()->addWidget(menu);
        host->show();
        // Without an active window QApplication::focusWidget() is null, and the tests send their
        // keys there.
        QApplication::setActiveWindow(host.get());
        if (!QTest::qWaitForWindowExposed(host.get()))
            qWarning("the menu's window was not exposed");
        (void)QTest::qWaitFor([menu] { return menu->searchField()->lineEdit()->hasFocus(); }, 2000);
        return menu;
    }
    // Counts up once the awaited dialog has ended. The session is a reference and has to outlive
    // the flow, which the test object's member does; the counter is taken by value, so the flow
    // keeps it alive.
    static QCoro::Task<> countEnd(QWidget *context, AppSession &session, std::shared_ptr<int> ended)
    {
        co_await AppMainMenuDialog::open(context, session);
        ++*ended;
    }
    static QString focusedRow()
    {
        // The cast gives null for a null focus widget as well as for one that is no row. The text
        // returned then shows in a failed comparison that the focus was elsewhere.
        auto *row = qobject_cast<MenuEntryRow *>(QApplication::focusWidget());
        return row ? row->label() : QStringLiteral("(no row)");
    }

    // Members are destroyed from the last to the first, so the host goes before the cubit and the
    // cubit before its repository and the tenant, the same order as in cleanup().
    std::unique_ptr<DemoTenant> demo;
    std::unique_ptr<HandlingRepository> handlings;
    std::unique_ptr<AppPageCubit> pages;
    AppSession session;
    std::unique_ptr<QWidget> host;
};

ZADU_TEST(TestMainMenuView)
#include "test_main_menu_view.moc"
