// The back office worked in touch mode on the real root window against the
// stand-in's demo tenant, with taps where a touch till has no keyboard: a
// purchase order opened from the purchases page, its supplier switch in
// the product search tapped off and on again, and a line's quantity opened
// for editing by tapping its cell.

#include "device/app_sizes_scaler.h"
#include "device/device_manager.h"
#include "features/paging/infinite_pagination_list_view_body.h"
#include "features/products/search/store_product_search_cubit.h"
#include "features/products/search/store_product_search_view.h"
#include "features/purchasing/purchase_order_open/purchase_order_dialog.h"
#include "features/purchasing/purchase_order_open/purchase_order_items_table.h"
#include "features/purchasing/purchase_order_open/purchase_order_lines_view.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/purchasing/search/purchase_order_search_view.h"
#include "l10n/localizations.h"
#include "painted_list.h"
#include "shell/frame/app_page_cubit.h"
#include "shell/menu/app_main_menu.h"
#include "signed_in_root.h"
#include "test_registry.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/touch/global_touch_switch_widget.h"
#include "ui/widgets/global_button.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace testing;

class TestBackOfficeTouchWalk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog *>(widget))
                widget->close();
        }
        root.reset();
        AppSizesScaler::instance().setFactor(1.0);
    }

    // The switch shows the supplier filter it stands for: tapped off it
    // lists every product, tapped again it is back to the supplier's.
    void theSupplierSwitchOfAPurchaseOrdersSearchTurnsOffAndOnAgain()
    {
        PurchaseOrderDialog *order = openPurchaseOrderByTaps(QStringLiteral("6101"));
        QVERIFY(order);
        const QString supplier = order->cubit()->state().purchaseOrder.data->supplierName;
        const QString supplierUid = order->cubit()->state().purchaseOrder.data->supplierUid;

        auto *add = order->findChild<QWidget *>(QStringLiteral("purchaseOrderAddProducts"));
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton, {}, add->rect().center());
        GlobalButtonBody *search = nullptr;
        QTRY_VERIFY((search = shownButtonNamed(t().search(), order)));
        QTest::mouseClick(search, Qt::LeftButton, {}, search->rect().center());

        StoreProductSearchView *view = nullptr;
        QTRY_VERIFY(QApplication::activeModalWidget() != order
            && (view = QApplication::activeModalWidget()->findChild<StoreProductSearchView *>()));
        QWidget *dialog = QApplication::activeModalWidget();
        const auto filter = [view] {
            return view->cubit()->state().filter.supplierUid.value.value.value_or(QString());
        };
        const auto shownSwitch = [dialog] {
            return dialog->findChild<GlobalTouchSwitchWidget *>(
                QStringLiteral("purchaseOrderOnlyFromSupplier"));
        };
        QVERIFY(shownSwitch());
        QCOMPARE(shownSwitch()->toggle()->accessibleName(),
            t().productFilterOnlyFromSupplierSwitchLabel(supplier));
        QCOMPARE(filter(), supplierUid);
        QVERIFY(shownSwitch()->value());

        // A tap on the switch's text, then one on the switch itself.
        GlobalTouchSwitchWidget *toggle = shownSwitch();
        auto *label = toggle->findChild<QLabel *>();
        QVERIFY(label);
        QTest::mouseClick(toggle, Qt::LeftButton, {}, label->geometry().center());
        QTRY_COMPARE(filter(), QString());
        QTRY_VERIFY(!shownSwitch()->value());
        QTest::mouseClick(shownSwitch()->toggle(), Qt::LeftButton);
        QTRY_COMPARE(filter(), supplierUid);
        QTRY_VERIFY(shownSwitch()->value());
    }

    // Enter opens a line's cell for editing; on a touch till the second
    // tap on the focused cell does, and the quantity typed there is sent.
    void aSecondTapOnAPurchaseOrderLinesQuantityOpensItsEditor()
    {
        PurchaseOrderDialog *order = openPurchaseOrderByTaps(QStringLiteral("6101"));
        QVERIFY(order);
        PurchaseOrderItemsTableWidget *table = order->table();
        GlobalLinesView *view = table->view();
        const PurchaseOrderItem line = order->cubit()->state().items().first();
        QVERIFY(line.quantityOrdered != 700);
        int ordered = -1;
        for (int c = 0; c < table->model()->columnCount(); ++c)
            if (table->model()->columnAt(c) == PurchaseOrderLineColumn::ordered)
                ordered = c;
        QVERIFY(ordered >= 0);
        const QRect cell = view->visualRect(table->model()->index(0, ordered));

        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QTRY_VERIFY(view->hasFocus());
        QCOMPARE(view->focusedColumn(), std::optional<int>(ordered));
        // The first tap focuses the cell only.
        QVERIFY(!table->editor());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QLineEdit *editor = nullptr;
        QTRY_VERIFY(table->editor());
        QTRY_VERIFY((editor = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
            && table->editor()->isAncestorOf(editor));
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("7"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(order->cubit()->state().items().first().quantityOrdered, 700);
    }

private:
    static void activate(QWidget *window)
    {
        // The offscreen platform drops the activation when routes and pages change.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(window);
        QT_WARNING_POP
    }

    static void press(Qt::Key key)
    {
        QWidget *target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        QTest::keyClick(target, key);
    }

    // A shown button of that accessible name in a window other than `besides`.
    static GlobalButtonBody *shownButtonNamed(const QString &name, const QWidget *besides)
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || top == besides)
                continue;
            for (auto *button : top->findChildren<GlobalButtonBody *>()) {
                if (button->isVisible() && button->accessibleName() == name)
                    return button;
            }
        }
        return nullptr;
    }

    StorageSandbox sandbox;
    std::unique_ptr<SignedInRoot> root;

    // Signed in, touch mode on, the purchases page chosen in the menu, the
    // number typed into its search and its row tapped.
    PurchaseOrderDialog *openPurchaseOrderByTaps(const QString &number)
    {
        root = std::make_unique<SignedInRoot>();
        root->storeLinkToTheStandIn(sandbox);
        root->start(sandbox);
        if (QTest::currentTestFailed())
            return nullptr;
        root->signIn();
        ZaduSalesApp *window = root->window.get();
        AppPageCubit *pages = window->session().pages;
        pages->onReset();
        await(pages->onInit());
        AppMainMenuPage *menuPage = nullptr;
        if (!QTest::qWaitFor([&] { return (menuPage = window->findChild<AppMainMenuPage *>()); }))
            return nullptr;
        await(DeviceManager::instance().toggleTouchMode());
        if (AppSizesScaler::instance().factor() != AppSizesScaler::kTouchFactor)
            return nullptr;
        activate(window);
        if (!chooseInMenu(menuPage->menu(), t().purchase()))
            return nullptr;

        PurchaseOrderSearchView *search = nullptr;
        if (!QTest::qWaitFor([&] {
                return (search = window->findChild<PurchaseOrderSearchView *>())
                    && search->isVisible();
            }))
            return nullptr;
        activate(window);
        QLineEdit *field = nullptr;
        if (!QTest::qWaitFor([&] {
                field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                return field && search->isAncestorOf(field);
            }))
            return nullptr;
        QTest::keyClicks(field, number);
        PagedRowsView *list = nullptr;
        if (!QTest::qWaitFor([&] {
                return (list = painted::listIn(search)) && painted::rowCount(list) == 1
                    && painted::rowWhere(list,
                           [&number](GlobalListItem &row) {
                               return row.accessibleName().startsWith(number + u' ');
                           })
                    == 0;
            }))
            return nullptr;
        painted::clickRow(list, 0);
        PurchaseOrderDialog *order = nullptr;
        if (!QTest::qWaitFor([&] {
                order = qobject_cast<PurchaseOrderDialog *>(QApplication::activeModalWidget());
                return order && order->cubit()->state().purchaseOrder.isComplete();
            }))
            return nullptr;
        activate(order);
        return order;
    }

    // Types the title into the menu's search and opens the hit of that name.
    bool chooseInMenu(AppMainMenu *menu, const QString &title)
    {
        QLineEdit *search = menu->searchField()->lineEdit();
        if (!QTest::qWaitFor([search] { return search->hasFocus(); }))
            return false;
        QTest::keyClicks(search, title);
        if (!QTest::qWaitFor([menu] { return !menu->rows().isEmpty(); }))
            return false;
        press(Qt::Key_Down);
        for (int i = 0; i < menu->rows().size(); ++i) {
            auto *row = qobject_cast<MenuEntryRow *>(QApplication::focusWidget());
            if (row && row->label() == title) {
                press(Qt::Key_Return);
                return true;
            }
            press(Qt::Key_Down);
        }
        return false;
    }
};

ZADU_TEST(TestBackOfficeTouchWalk)
#include "test_back_office_touch_walk.moc"
