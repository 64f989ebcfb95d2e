#pragma once
// The sale page's own steps by keys, on the signed-in root window of a walk
// (after tillday::signInWithKeys): the sale page from the main menu, a tab
// of its bar, the till opened with a float, a sale dialog started, and the
// payment dialog's pages as a cashier goes through them.
//
//   tillsale::goToTheSalePage(root);
//   tillsale::openTheTill(root, 150000);
//   tillsale::startASaleDialog(root);

#include "demo_domains.h"
#include "demo_tills_state.h"
#include "menu_titles.h"
#include "signed_in_root.h"
#include "till_day_keys.h"

#include "features/payment/dialog/payment_dialog.h"
#include "features/sale/keyboard/open_sale_dialog.h"
#include "features/sale/keyboard/open_sale_view.h"
#include "features/sale/keyboard/order_table/order_table_input_row_widget.h"
#include "features/sale/keyboard/sale_app_nav_bar_widget.h"
#include "features/till/open_till_dialog.h"
#include "features/till/till_status_dialog.h"
#include "shell/menu/app_main_menu.h"
#include "shell/menu/app_menu_items.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/tabs/bottom_nav_bar_tab_widget.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <optional>

namespace testing::tillsale {

// The modal window of that class once it is the active modal one, made the
// active window (offscreen, a new modal window is not activated by itself).
template <class D> D *activeModalOf()
{
    D *found = nullptr;
    if (!QTest::qWaitFor([&found] {
            return (found = dynamic_cast<D *>(QApplication::activeModalWidget())) != nullptr;
        }))
        return nullptr;
    tillday::activateWindow(found);
    return found;
}

inline SaleAppNavBarWidget *saleNavBar(SignedInRoot &root)
{
    return root.window->findChild<SaleAppNavBarWidget *>();
}

// A page chosen by its title in the main menu's search, by keys.
inline void goToThePage(SignedInRoot &root, AppPageENUM page)
{
    using namespace tillday;
    AppMainMenuPage *menuPage = nullptr;
    QTRY_VERIFY((menuPage = root.window->findChild<AppMainMenuPage *>()));
    activateWindow(root.window.get());
    QLineEdit *search = menuPage->menu()->searchField()->lineEdit();
    QTRY_VERIFY(search->hasFocus());
    const QString title = menuTitleOfPage(AppMenuItems::definitions(), page);
    QVERIFY(!title.isEmpty());
    QTest::keyClicks(search, title);
    QTRY_VERIFY(!menuPage->menu()->rows().isEmpty());
    press(Qt::Key_Down);
    for (int i = 0; i < menuPage->menu()->rows().size(); ++i) {
        auto *row = qobject_cast<MenuEntryRow *>(QApplication::focusWidget());
        if (row && row->label() == title)
            break;
        press(Qt::Key_Down);
    }
    press(Qt::Key_Return);
}

// The sale page from the main menu's search, its sale tab with the keyboard.
inline void goToTheSalePage(SignedInRoot &root)
{
    using namespace tillday;
    goToThePage(root, AppPageENUM::sale);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(saleNavBar(root) && saleNavBar(root)->isVisible());
    activateWindow(root.window.get());
    QTRY_VERIFY2(
        saleNavBar(root)->tab(SaleNavBarTabENUM::sale)->hasFocus(), qPrintable(keyboardHolder()));
}

// Right along the sale page's tabs until that one has the focus.
inline void focusSaleTab(SignedInRoot &root, SaleNavBarTabENUM which)
{
    using namespace tillday;
    activateWindow(root.window.get());
    BottomNavBarTabWidget *tab = saleNavBar(root)->tab(which);
    for (int i = 0; i < 10 && !tab->hasFocus(); ++i)
        press(Qt::Key_Right);
    QVERIFY2(tab->hasFocus(), qPrintable(keyboardHolder()));
}

// The till tab and the status dialog's open key; the float typed and
// confirmed where the till has a cash drawer (one without opens at once,
// with none). Ends once the stand-in holds the device's till open.
inline void openTheTill(SignedInRoot &root, std::optional<qint64> float_)
{
    using namespace tillday;
    focusSaleTab(root, SaleNavBarTabENUM::till);
    if (QTest::currentTestFailed())
        return;
    press(Qt::Key_Return);
    QVERIFY2(activeModalOf<TillStatusDialog>(), qPrintable(keyboardHolder()));
    press(Qt::Key_O, Qt::ControlModifier);
    if (float_) {
        OpenTillDialog *opening = activeModalOf<OpenTillDialog>();
        QVERIFY2(opening, qPrintable(keyboardHolder()));
        QTRY_VERIFY(opening->floatField()->editor()->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QString::number(*float_ / 100));
        press(Qt::Key_Return, Qt::ControlModifier);
    }
    const auto till = [&root] {
        return standin::tills::tillStateOf(*root.backend)
            ->till(QString::fromLatin1(standin::kDemoTill));
    };
    QTRY_VERIFY2(till()->isOpen(), qPrintable(keyboardHolder()));
    QCOMPARE(till()->current()->changeAmount, float_.value_or(0));
    QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(keyboardHolder()));
}

// From the sale tab: a new order in the sale dialog, the keyboard in its
// product search.
inline void startASaleDialog(SignedInRoot &root)
{
    using namespace tillday;
    QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(keyboardHolder()));
    focusSaleTab(root, SaleNavBarTabENUM::sale);
    if (QTest::currentTestFailed())
        return;
    press(Qt::Key_Return);
    OpenSaleDialog *dialog = activeModalOf<OpenSaleDialog>();
    QVERIFY2(dialog, qPrintable(keyboardHolder()));
    QWidget *search = dialog->view()->inputRow()->searchField();
    QTRY_VERIFY2(
        QApplication::focusWidget() == search || search->isAncestorOf(QApplication::focusWidget()),
        qPrintable(keyboardHolder()));
}

// A page of the payment dialog's flow by its object name, shown.
inline QWidget *shownPaymentPage(const PaymentDialog *payment, const char *name)
{
    auto *page = payment ? payment->findChild<QWidget *>(QLatin1String(name)) : nullptr;
    return page && page->isVisible() ? page : nullptr;
}

// The accessible name of what has the keyboard focus; empty with none.
inline QString focusedName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->accessibleName() : QString();
}

// Tab along the payment methods' tiles to the one of that name.
inline bool tabToPaymentTile(const QString &name)
{
    for (int i = 0; i < 12 && QApplication::focusWidget(); ++i) {
        if (focusedName() == name)
            return true;
        tillday::press(Qt::Key_Tab);
    }
    return focusedName() == name;
}

} // namespace testing::tillsale
