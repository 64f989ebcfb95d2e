// The customer orders against the demo tenant: a line's chip state by its
// reservation against the stock, the purchase orders an order's lines are
// grouped by, one purchase order opening at once, the arrived-goods SMS
// listing only the ready lines, the row menu without a mobile number or
// the SMS extension, and a failing stock lookup showing the page error.

#include "demo_order_handlings.h"
#include "features/orders/customer_orders/customer_orders_dialog.h"
#include "features/orders/customer_orders/order_purchase_order_selection_dialog.h"
#include "features/orders/search/order_search_cubit.h"
#include "features/orders/search/order_search_view.h"
#include "features/paging/global_list_item.h"
#include "features/shared/shared_links.h"
#include "order_handling_test_support.h"
#include "painted_list.h"
#include "test_registry.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/widgets/global_popover.h"

#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>

using namespace testing;

class TestCustomerOrders : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<OrderHandlingHarness> h;
    standin::CustomerOrdersDemo demo;

    Order orderOf(const QString &uid)
    {
        return await(h->orders.getOrder(uid, DemoTenant::store(), DemoTenant::tenant()));
    }
    // The list, shown, once its rows are there.
    std::unique_ptr<GlobalDialog> shownList()
    {
        std::unique_ptr<GlobalDialog> dialog(
            buildCustomerOrderSearchDialog(h->window.get(), h->repositories(), h->notifications));
        dialog->QDialog::open();
        auto *view = dialog->findChild<OrderSearchView *>();
        [&] {
            QTRY_VERIFY(view && view->cubit()->state().status == PaginatedSearchStatus::success);
        }();
        return dialog;
    }
    // The menu of the list's row, opened by a click on its More button: the
    // popover shown, or null.
    static GlobalPopover *openMenu(QWidget *dialog, PagedRowsView *list, int row)
    {
        if (!painted::clickRowButton(list, row, t().more()))
            return nullptr;
        GlobalPopover *menu = nullptr;
        // A menu that never shows is the caller's null, not a failure here.
        (void)QTest::qWaitFor([&] {
            for (auto *each : dialog->findChildren<GlobalPopover *>()) {
                if (each->isVisible() && !each->isDismissed())
                    menu = each;
            }
            return menu != nullptr;
        });
        return menu;
    }
    // Its entries in order: the caption, and whether it can be chosen.
    static QList<std::pair<QString, bool>> entriesOf(GlobalPopover *menu)
    {
        QList<std::pair<QString, bool>> entries;
        for (auto *entry : menu->findChildren<GlobalButtonSecondary *>())
            entries.append({ entry->accessibleName(), entry->isEnabled() });
        return entries;
    }
    // A press outside the menu closes it, and goes no further.
    static void closeMenu(QWidget *dialog, GlobalPopover *menu)
    {
        const QPointer<GlobalPopover> open(menu);
        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(4, 4));
        QTRY_VERIFY(!open || !open->isVisible());
    }

    // The menu shown over the dialog, or null.
    static GlobalPopover *shownMenu(QWidget *dialog)
    {
        for (auto *each : dialog->findChildren<GlobalPopover *>()) {
            if (each->isVisible() && !each->isDismissed())
                return each;
        }
        return nullptr;
    }
    // Where the user sees the row's More button, in the window's
    // coordinates: on the row's picture, wherever the list keeps the row's
    // widget that takes its keys and presses.
    static QRect shownMoreButton(QWidget *window, PagedRowsView *list, int row)
    {
        GlobalListItem *widget = list->rowWidget(row);
        for (auto *button :
            widget ? widget->findChildren<GlobalButtonBody *>() : QList<GlobalButtonBody *>()) {
            if (button->accessibleName() == t().more()) {
                const QPoint onList
                    = painted::rowRect(list, row).topLeft() + button->mapTo(widget, QPoint());
                return { list->viewport()->mapTo(window, onList), button->size() };
            }
        }
        return {};
    }

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<OrderHandlingHarness>();
        demo = standin::seedCustomerOrdersDemo(h->backend());
        // The shell fills the purchase order slot at start-up; without it the
        // row menu offers no purchase order to show.
        screenLinks<SharedLinks>().openPurchaseOrder
            = [](QWidget *, QString, QString) -> QCoro::Task<> { co_return; };
    }
    void cleanup()
    {
        screenLinks<SharedLinks>().openPurchaseOrder = {};
        h.reset();
    }

    void theChipFollowsReservedAgainstStock_data()
    {
        QTest::addColumn<qint64>("reserved");
        QTest::addColumn<qint64>("stock");
        QTest::addColumn<int>("state");
        using A = ProductAvailability;
        QTest::newRow("nothing reserved, no stock") << qint64(0) << qint64(0) << int(A::delivered);
        QTest::newRow("nothing reserved, stock") << qint64(0) << qint64(500) << int(A::delivered);
        QTest::newRow("2 reserved, 2 in stock")
            << qint64(200) << qint64(200) << int(A::readyToBeDeliveredOut);
        QTest::newRow("2 reserved, 1 in stock")
            << qint64(200) << qint64(100) << int(A::notEnoughInStock);
    }
    void theChipFollowsReservedAgainstStock()
    {
        QFETCH(qint64, reserved);
        QFETCH(qint64, stock);
        QFETCH(int, state);
        OrderItem line;
        line.name = QStringLiteral("Classic stekepanne 28 cm");
        line.quantityOrdered = 200;
        line.quantityReserved = reserved;
        ProductAvailabilityChip chip(line, stock);
        QCOMPARE(int(chip.state()), state);
        // Animations are off in tests: the ready chip stands still.
        QVERIFY(!chip.isPulsing());
    }

    // Lines on one purchase order make one entry with the first line's
    // reservation; an empty number and a warehouse reservation never
    // received count for nothing.
    void theLinesAreGroupedByPurchaseOrder()
    {
        const Order mixed = orderOf(demo.mixed);
        const auto entries = OrderPurchaseOrderSelectionDialog::purchaseOrderReservations(mixed);
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries[0].purchaseOrder.purchaseOrderUid, QStringLiteral("demo-po-1"));
        QCOMPARE(entries[0].purchaseOrder.purchaseOrderItemUid, QStringLiteral("po-1-l1"));
        QCOMPARE(entries[0].orderItems.size(), 2);
        QCOMPARE(entries[1].purchaseOrder.purchaseOrderNumber, QStringLiteral("PO-1002"));
        QCOMPARE(entries[2].purchaseOrder.purchaseOrderUid, QStringLiteral("demo-po-received"));
        QCOMPARE(entries[2].orderItems.first().orderItemUid, demo.received);
        QVERIFY(!OrderPurchaseOrderSelectionDialog::hasAvailablePurchaseOrders(
            orderOf(demo.onlyEmptyNumber)));

        // One purchase order: chosen at once, no dialog.
        auto single
            = OrderPurchaseOrderSelectionDialog::open(h->window.get(), orderOf(demo.noMobile));
        const auto chosen = await(std::move(single));
        QVERIFY(chosen);
        QCOMPARE(chosen->purchaseOrderUid, QStringLiteral("demo-po-1"));
    }

    void theArrivedSmsListsOnlyReadyLines()
    {
        auto dialog = shownList();
        auto *view = dialog->findChild<OrderSearchView *>();
        const OrderWithStockInfo mixed = view->cubit()->orderWithStockInfo(orderOf(demo.mixed));
        const QString text = customerOrderArrivedSmsText(mixed);
        QVERIFY2(text.contains(u"\n\n- Classic stekepanne 28 cm\n"), qPrintable(text));
        QVERIFY(!text.contains(u"Ctx gryte"));
        QVERIFY(!text.contains(u"kokkekniv"));
        QVERIFY(text.startsWith(
            u"We have good news Ola Hansen! The product(s) you ordered at Demo Store Oslo"));
        QVERIFY(text.contains(u"mobile number +4798765432 and full name"));
    }

    void theRowMenuFollowsTheOrder()
    {
        auto dialog = shownList();
        PagedRowsView *list = nullptr;
        QTRY_VERIFY((list = painted::listIn(dialog.get())) && painted::rowCount(list) >= 3);
        const int withMobile = painted::rowShowing(list, orderOf(demo.mixed).orderNumber);
        const int without = painted::rowShowing(list, orderOf(demo.noMobile).orderNumber);
        const int noPurchaseOrder
            = painted::rowShowing(list, orderOf(demo.onlyEmptyNumber).orderNumber);
        QVERIFY(withMobile >= 0 && without >= 0 && noPurchaseOrder >= 0);

        GlobalPopover *menu = openMenu(dialog.get(), list, withMobile);
        QVERIFY(menu);
        const QList<std::pair<QString, bool>> all = { { t().showPurchaseOrderButton(), true },
            { t().showOrderButton(), true }, { t().sendSms(), true } };
        QCOMPARE(entriesOf(menu), all);
        closeMenu(dialog.get(), menu);
        QVERIFY((menu = openMenu(dialog.get(), list, without)));
        QCOMPARE(entriesOf(menu).value(2), std::pair(t().sendSms(), false));
        closeMenu(dialog.get(), menu);
        QVERIFY((menu = openMenu(dialog.get(), list, noPurchaseOrder)));
        QCOMPARE(entriesOf(menu).value(0), std::pair(t().showPurchaseOrderButton(), false));
        closeMenu(dialog.get(), menu);

        // Without the SMS extension the popover tells so; no SMS dialog opens.
        QVERIFY((menu = openMenu(dialog.get(), list, withMobile)));
        GlobalButtonSecondary *sms = menu->findChildren<GlobalButtonSecondary *>().value(2);
        QVERIFY(sms);
        QTest::mouseClick(sms, Qt::LeftButton);
        QTRY_VERIFY(QApplication::allWidgets().end()
            != std::find_if(QApplication::allWidgets().begin(), QApplication::allWidgets().end(),
                [](QWidget *w) {
                    return w->isVisible() && w->accessibleName() == t().smsExtensionNotConfigured();
                }));
        QCOMPARE(QApplication::activeModalWidget(), dialog.get());
    }

    // An order searched for, its row's menu opened with Return or with a
    // press on More: the menu shows beside the row (it showed in the
    // window's top corner, over the title), and Esc closes the menu alone
    // (it also cleared the search or closed the whole list).
    void theRowMenuOpensBesideItsRowAndEscClosesItAlone_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("Return on the row") << true;
        QTest::newRow("press on More") << false;
    }
    void theRowMenuOpensBesideItsRowAndEscClosesItAlone()
    {
        QFETCH(bool, byKeys);
        auto dialog = shownList();
        auto *search = dialog->findChild<GlobalTextFieldSearchWidget *>();
        QVERIFY(search);
        const QString number = orderOf(demo.mixed).orderNumber;
        QTest::keyClicks(search->lineEdit(), number);
        PagedRowsView *list = nullptr;
        int row = -1;
        QTRY_VERIFY((list = painted::listIn(dialog.get())) && painted::rowCount(list) == 1
            && (row = painted::rowShowing(list, number)) == 0);
        GlobalPopover *menu = nullptr;
        if (byKeys) {
            painted::pressKeyOnRow(list, row, Qt::Key_Return);
            QTRY_VERIFY((menu = dialog->findChild<GlobalPopover *>()) && menu->isVisible());
        } else {
            QVERIFY((menu = openMenu(dialog.get(), list, row)));
        }
        const QRect drawn = painted::rowRect(list, row);
        const QRect rowInWindow(
            list->viewport()->mapTo(menu->parentWidget(), drawn.topLeft()), drawn.size());
        const QRect at = menu->geometry();
        // Above or below the row, at its end where More is.
        QVERIFY2(at.bottom() >= rowInWindow.top() - 16 && at.top() <= rowInWindow.bottom() + 16,
            qPrintable(QStringLiteral("menu at %1,%2, row at %3,%4")
                           .arg(at.x())
                           .arg(at.y())
                           .arg(rowInWindow.x())
                           .arg(rowInWindow.y())));
        QVERIFY(at.left() > rowInWindow.center().x());

        const QPointer<GlobalPopover> open(menu);
        QVERIFY(menu->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!open || !open->isVisible());
        QVERIFY(dialog->isVisible());
        QCOMPARE(search->lineEdit()->text(), number);
        QCOMPARE(painted::rowCount(list), 1);
    }

    // The menu opens against the More button the user sees on the row, by
    // keys or by mouse, also on a row scrolled back into view (not in the
    // window's corner, where the row's out-of-sight widget would put it);
    // Esc closes the menu alone and gives the keys back to the list on the
    // same row.
    // The window resized under an open row menu (made wider, as a window
    // is maximised): the menu moves with the More button it belongs to.
    void theRowMenuFollowsItsMoreButtonWhenTheWindowResizes()
    {
        auto dialog = shownList();
        PagedRowsView *list = nullptr;
        QTRY_VERIFY((list = painted::listIn(dialog.get())) && painted::rowCount(list) >= 1);
        QApplication::setActiveWindow(dialog.get());
        GlobalPopover *menu = openMenu(dialog.get(), list, 0);
        QVERIFY(menu);
        const QRect before = shownMoreButton(dialog.get(), list, 0);
        const auto menuMeetsButton = [&] {
            const QRect button = shownMoreButton(dialog.get(), list, 0);
            const QRect opened(menu->mapTo(dialog.get(), QPoint()), menu->size());
            return opened.adjusted(-8, -8, 8, 8).intersects(button);
        };
        QVERIFY(menuMeetsButton());
        h->window->resize(h->window->width() + 300, h->window->height());
        QTRY_VERIFY(shownMoreButton(dialog.get(), list, 0).x() != before.x());
        QVERIFY(menu->isVisible());
        QTRY_VERIFY(menuMeetsButton());
    }

    void theRowMenuOpensBesideItsMoreButton_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<bool>("scrolled");
        // Enter works the first row's More button (its first action).
        QTest::newRow("Down and Enter on the first row") << true << false;
        QTest::newRow("Enter on the first row, back from the end") << true << true;
        QTest::newRow("a click on the first row") << false << false;
    }
    void theRowMenuOpensBesideItsMoreButton()
    {
        QFETCH(bool, byKeys);
        QFETCH(bool, scrolled);
        auto dialog = shownList();
        PagedRowsView *list = nullptr;
        QTRY_VERIFY((list = painted::listIn(dialog.get())) && painted::rowCount(list) >= 3);
        QApplication::setActiveWindow(dialog.get());
        const int last = painted::rowCount(list) - 1;
        if (scrolled) {
            // Short enough that the last row is out of sight at first.
            h->window->resize(h->window->width(), 480);
            QTRY_VERIFY(list->verticalScrollBar()->maximum() > 0);
        }
        const int row = 0;
        if (byKeys) {
            auto *search = dialog->findChild<GlobalTextFieldSearchWidget *>();
            QVERIFY(search);
            search->lineEdit()->setFocus(Qt::TabFocusReason);
            QTRY_COMPARE(QApplication::focusWidget(), search->lineEdit());
            keyToWindow(list, Qt::Key_Down);
            QCOMPARE(list->currentIndex().row(), 0);
            if (scrolled) {
                painted::goToRow(list, last);
                QCOMPARE(list->currentIndex().row(), last);
                painted::goToRow(list, 0);
                QVERIFY(list->verticalScrollBar()->value() < list->verticalScrollBar()->maximum());
            }
            keyToWindow(list, Qt::Key_Return);
        } else {
            QVERIFY(painted::clickRowButton(list, row, t().more()));
        }
        GlobalPopover *menu = nullptr;
        QTRY_VERIFY((menu = shownMenu(dialog.get())));
        const QRect button = shownMoreButton(dialog.get(), list, row);
        QVERIFY(dialog->rect().contains(button));
        const QRect opened(menu->mapTo(dialog.get(), QPoint()), menu->size());
        QVERIFY2(opened.adjusted(-8, -8, 8, 8).intersects(button),
            qPrintable(QStringLiteral("menu at %1,%2 %3x%4, button at %5,%6")
                           .arg(opened.x())
                           .arg(opened.y())
                           .arg(opened.width())
                           .arg(opened.height())
                           .arg(button.x())
                           .arg(button.y())));
        if (!byKeys)
            return;
        const QPointer<GlobalPopover> open(menu);
        keyToWindow(menu, Qt::Key_Escape);
        QTRY_VERIFY(!open || !open->isVisible());
        QVERIFY(dialog->isVisible()); // the menu closes, not the list under it
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(list->currentIndex().row(), 0);
        keyToWindow(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex().row(), 1);
    }

    // The first row's menu opened by Return and closed by Esc, then Down to
    // a later row and Return there: that row's menu opens beside its own
    // More button, each time.
    void aLaterRowsMenuOpensAfterTheFirstRowsMenuClosed()
    {
        auto dialog = shownList();
        PagedRowsView *list = nullptr;
        QTRY_VERIFY((list = painted::listIn(dialog.get())) && painted::rowCount(list) >= 3);
        QApplication::setActiveWindow(dialog.get());
        auto *search = dialog->findChild<GlobalTextFieldSearchWidget *>();
        QVERIFY(search);
        search->lineEdit()->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), search->lineEdit());
        keyToWindow(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex().row(), 0);
        for (int row = 0; row < 3; ++row) {
            const QString where = QStringLiteral("row %1").arg(row);
            keyToWindow(list, Qt::Key_Return);
            GlobalPopover *menu = nullptr;
            QTRY_VERIFY2((menu = shownMenu(dialog.get())), qPrintable(where));
            const QRect button = shownMoreButton(dialog.get(), list, row);
            const QRect opened(menu->mapTo(dialog.get(), QPoint()), menu->size());
            QVERIFY2(opened.adjusted(-8, -8, 8, 8).intersects(button), qPrintable(where));
            const QPointer<GlobalPopover> open(menu);
            keyToWindow(menu, Qt::Key_Escape);
            QTRY_VERIFY2(!open || !open->isVisible(), qPrintable(where));
            QCOMPARE(QApplication::focusWidget(), list);
            keyToWindow(list, Qt::Key_Down);
            QCOMPARE(list->currentIndex().row(), row + 1);
        }
    }

    // A chip stands for every line, so an order of many lines has a taller
    // row than one of a single line, and every row holds all its chips.
    void aRowIsAsTallAsItsLines()
    {
        auto dialog = shownList();
        PagedRowsView *list = nullptr;
        QTRY_VERIFY((list = painted::listIn(dialog.get())) && painted::rowCount(list) >= 3);
        const int many = painted::rowShowing(list, orderOf(demo.mixed).orderNumber);
        const int one = painted::rowShowing(list, orderOf(demo.noMobile).orderNumber);
        QVERIFY(many >= 0 && one >= 0);
        for (const int row : { many, one }) {
            GlobalListItem *widget = list->rowWidget(row);
            QVERIFY(widget);
            QVERIFY2(painted::rowRect(list, row).height() >= widget->sizeHint().height(),
                qPrintable(QStringLiteral("row %1: %2 high for a body of %3")
                               .arg(row)
                               .arg(painted::rowRect(list, row).height())
                               .arg(widget->sizeHint().height())));
        }
        QVERIFY(painted::rowRect(list, many).height() > painted::rowRect(list, one).height());
    }

    void aFailingStockLookupShowsThePageError()
    {
        h->demo.refuse("POST", QStringLiteral("/tenants/{t}/products/stock"), 500,
            QStringLiteral("ErrDown"), QStringLiteral("Stock is down"));
        std::unique_ptr<GlobalDialog> dialog(
            buildCustomerOrderSearchDialog(h->window.get(), h->repositories(), h->notifications));
        dialog->QDialog::open();
        auto *view = dialog->findChild<OrderSearchView *>();
        QVERIFY(view);
        QTRY_VERIFY(view->cubit()->state().status == PaginatedSearchStatus::firstPageError);
        QVERIFY(dialog->findChildren<ListItemBodyOrderWithProductsWidget *>().isEmpty());
    }
};

ZADU_TEST(TestCustomerOrders)
#include "test_customer_orders.moc"
