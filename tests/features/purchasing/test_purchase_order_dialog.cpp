// The purchase order dialog worked with real keys against the demo tenant:
// moving a line by keyboard and the sort order it sends, package components
// that neither move nor take a line, a sorting other than the default, the
// hint bar of each kind of line, deleting by key and by button, a quantity
// below what came in, closing an order of an unknown status, and a narrow
// dialog that cuts no text.

#include "core_api_routes.h"
#include "data/support/flows/start_flow.h"
#include "device/app_sizes_scaler.h"
#include "features/purchasing/purchase_order_open/purchase_order_date_dialogs.h"
#include "features/purchasing/purchase_order_open/purchase_order_dialog.h"
#include "features/purchasing/purchase_order_open/purchase_order_items_table.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/purchasing/purchasing_links.h"
#include "l10n/localizations.h"
#include "purchasing_test_support.h"
#include "test_registry.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/rich_text_builder.h"
#include "ui/icons/kit_fonts.h"
#include "ui/tables/global_editable_table_cell.h"
#include "ui/tables/global_table.h"
#include "ui/tables/global_table_cells.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_radio_list_tile_widget.h"
#include "ui/widgets/global_popover.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"
#include "ui/widgets/kit_icon_button.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>

using namespace testing;

namespace {

QStringList hintsOf(PurchaseOrderItemsTableWidget *table)
{
    QStringList out;
    for (auto *hint : table->hintBar()->findChildren<GlobalShortcutHintTextWidget *>())
        out << hint->description();
    return out;
}

// The first cell whose painted lines are not its whole text, as "row, column:
// shown | text"; empty when every cell shows all it holds.
QString firstCellNotShownWhole(GlobalLinesView *view)
{
    for (int row = 0; row < view->model()->rowCount(); ++row)
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            const QModelIndex cell = view->model()->index(row, column);
            const QString shown = view->shownLines(cell).join(QLatin1Char(' '));
            const QString text = cell.data().toString().simplified();
            if (shown != text)
                return QStringLiteral("%1, %2: %3 | %4").arg(row).arg(column).arg(shown, text);
        }
    return {};
}

} // namespace

class TestPurchaseOrderDialog : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PurchasingHarness> h;
    QPointer<PurchaseOrderDialog> m_dialog;
    std::optional<std::optional<PurchaseOrderDialogResult>> m_result;

    PurchaseOrderDialog *open(const QString &uid)
    {
        m_result.reset();
        auto *dialog = PurchaseOrderDialog::build(
            h->window.get(), h->repositories(), uid, DemoTenant::store());
        m_dialog = dialog;
        startFlow(h->window.get(), awaitClose(dialog));
        [&] { QTRY_VERIFY(dialog->isVisible()); }();
        [&] {
            QTRY_VERIFY(dialog->cubit()->state().purchaseOrder.isComplete()
                || dialog->cubit()->state().purchaseOrder.isError());
        }();
        // The order's body is laid into a dialog already shown, and a layout
        // shows what it gains only at the next turn of the loop. A cashier's
        // keys arrive through that loop, after it; the keys sent here go
        // straight in, so they wait for the lines (the last of the body
        // laid in) to show: until then Tab finds nothing around the lines.
        [&] { QTRY_VERIFY(!dialog->table() || dialog->table()->isVisible()); }();
        QApplication::setActiveWindow(dialog);
        return dialog;
    }
    QCoro::Task<> awaitClose(PurchaseOrderDialog *dialog)
    {
        auto end = GlobalDialog::awaitResult<PurchaseOrderDialogResult>(dialog);
        m_result = co_await std::move(end);
    }
    static QStringList uidsShown(PurchaseOrderDialog *d)
    {
        QStringList out;
        for (const auto &i : d->cubit()->state().items())
            out << i.purchaseOrderItemUid;
        return out;
    }
    static void press(QWidget *on, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(on, key, mods);
    }
    // The focus on the line itself (not on one of its cells or editors).
    bool onLine(PurchaseOrderDialog *d, const QString &uid) const
    {
        return focused() == d->table()->view() && d->table()->focusedLineUid() == uid
            && !d->table()->view()->focusedColumn();
    }
    // The dialog's own focus: offscreen its window need not be the active one.
    QWidget *focused() const
    {
        if (!m_dialog)
            return nullptr;
        return m_dialog->focusWidget() ? m_dialog->focusWidget()
                                       : static_cast<QWidget *>(m_dialog.data());
    }

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<PurchasingHarness>();
        screenLinks<PurchasingLinks>().signedInUser
            = []() -> std::optional<TenantUser> { return TenantUser {}; };
    }
    void cleanup()
    {
        if (m_dialog)
            m_dialog->closeWithoutResult();
        QTRY_VERIFY(!m_dialog);
        screenLinks<PurchasingLinks>().signedInUser = {};
        h.reset();
    }

    void aKeyboardMoveSendsTheSortOrderBetweenTheNeighbours_data()
    {
        QTest::addColumn<int>("firstSortOrder");
        QTest::addColumn<int>("from");
        QTest::addColumn<QList<Qt::Key>>("arrows");
        QTest::addColumn<int>("sent");
        // demo-po-sent has two lines at 100 and 200.
        QTest::newRow("the first to the last place")
            << 100 << 0 << QList { Qt::Key_Down, Qt::Key_Down } << 299;
        QTest::newRow("the last before the first of 200") << 200 << 1 << QList { Qt::Key_Up } << -1;
        QTest::newRow("the last before the first of 1") << 1 << 1 << QList { Qt::Key_Up } << 0;
        QTest::newRow("the first to before the second")
            << 100 << 0 << QList { Qt::Key_Down } << 150;
    }
    void aKeyboardMoveSendsTheSortOrderBetweenTheNeighbours()
    {
        QFETCH(int, firstSortOrder);
        QFETCH(int, from);
        QFETCH(QList<Qt::Key>, arrows);
        QFETCH(int, sent);
        if (firstSortOrder != 100) {
            // The first line takes its sort order before the dialog opens;
            // the last one stays above it.
            PurchaseOrder order = await(h->purchases.getPurchaseOrder(
                QStringLiteral("demo-po-sent"), DemoTenant::store(), DemoTenant::tenant()));
            PurchaseOrderItemUpdate first;
            first.sortOrder = firstSortOrder;
            await(h->purchases.updatePurchaseOrderItem(order.items.at(0).purchaseOrderItemUid,
                first, order.purchaseOrderUid, order.storeUid, DemoTenant::tenant()));
            PurchaseOrderItemUpdate second;
            second.sortOrder = firstSortOrder == 200 ? 300 : 100;
            await(h->purchases.updatePurchaseOrderItem(order.items.at(1).purchaseOrderItemUid,
                second, order.purchaseOrderUid, order.storeUid, DemoTenant::tenant()));
        }
        auto *d = open(QStringLiteral("demo-po-sent"));
        const QStringList before = uidsShown(d);
        QVERIFY(d->table()->focusLine(before.at(from)));
        press(focused(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(d->table()->isMoving());
        QCOMPARE(hintsOf(d->table()),
            (QStringList { t().reorderOrderLineHelperTextArrowUp(),
                t().reorderOrderLineHelperTextArrowDown(),
                t().reorderOrderLineHelperTextSpaceConfirm() }));
        for (Qt::Key key : arrows)
            press(focused(), key);
        QVERIFY(d->table()->marker());
        QVERIFY(!d->table()->markerRefused());
        h->backend().clearRequests();
        press(focused(), Qt::Key_Return);
        QVERIFY(!d->table()->isMoving());
        const int expected = sent >= 0 ? sent : 99;
        QTRY_COMPARE(
            h->sent("PUT", QStringLiteral("/purchase-order-items/") + before.at(from)).size(), 1);
        const QJsonObject body = PurchasingHarness::bodyOf(
            h->sent("PUT", QStringLiteral("/purchase-order-items/") + before.at(from)).first());
        QCOMPARE(body, (QJsonObject { { "sortOrder", expected } }));
        QTRY_VERIFY(d->cubit()->state().updateItemState.isIdle()
            || d->cubit()->state().updateItemState.isComplete());
    }

    void aPackageComponentNeitherMovesNorTakesALine()
    {
        auto *d = open(QStringLiteral("demo-po-package"));
        const auto items = d->cubit()->state().items();
        // cable, bundle, lamp (component), mat (component)
        QCOMPARE(items.size(), 4);
        QVERIFY(items.at(2).hasPackageParentLink());
        QVERIFY(d->table()->focusLine(items.at(2).purchaseOrderItemUid));
        press(focused(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(!d->table()->isMoving());
        // A component's keys: no delete, no date, no move.
        QCOMPARE(
            hintsOf(d->table()), (QStringList { t().changeSupplierSku(), t().changeCostprice() }));
        QVERIFY(d->table()->focusLine(items.at(0).purchaseOrderItemUid));
        QCOMPARE(hintsOf(d->table()),
            (QStringList { t().removeProduct(), t().changeSupplierSku(), t().changeCostprice(),
                t().changeEstimatedDeliveryDate(), t().toggleChangeOrderOfOrderLines() }));
        press(focused(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(d->table()->isMoving());
        press(focused(), Qt::Key_Down);
        press(focused(), Qt::Key_Down);
        QCOMPARE(d->table()->targetIndex(), std::optional<int>(2));
        QVERIFY(d->table()->markerRefused());
        h->backend().clearRequests();
        press(focused(), Qt::Key_Return);
        QVERIFY(d->table()->isMoving());
        press(focused(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(!d->table()->isMoving());
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(h->lineChanges().isEmpty());
        // The package itself: no price, no date.
        QVERIFY(d->table()->focusLine(items.at(1).purchaseOrderItemUid));
        QCOMPARE(hintsOf(d->table()),
            (QStringList { t().removeProduct(), t().changeSupplierSku(),
                t().toggleChangeOrderOfOrderLines() }));
    }

    void anotherSortingRefusesAndEndsAMove()
    {
        auto *d = open(QStringLiteral("demo-po-sent"));
        const QStringList uids = uidsShown(d);
        QVERIFY(d->table()->focusLine(uids.first()));
        press(focused(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(d->table()->isMoving());
        d->cubit()->onItemSortingSettingChanged(PurchaseOrderItemSortingSetting::productName);
        QVERIFY(!d->table()->isMoving());
        QTRY_VERIFY(onLine(d, uids.first()));
        press(focused(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(!d->table()->isMoving());
        QVERIFY(!hintsOf(d->table()).contains(t().toggleChangeOrderOfOrderLines()));
    }

    void theDeleteKeyDeletesAtOnceAndTheButtonAsks()
    {
        auto *d = open(QStringLiteral("demo-po-sent"));
        const QStringList uids = uidsShown(d);
        QVERIFY(d->table()->focusLine(uids.first()));
        press(focused(), Qt::Key_X, Qt::ControlModifier);
        QTRY_COMPARE(uidsShown(d), QStringList { uids.last() });
        QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == d);
        const QModelIndex button
            = d->table()->indexOf(uids.last(), PurchaseOrderLineColumn::remove);
        QVERIFY(button.data(PurchaseOrderLinesModel::FocusableRole).toBool());
        QTest::mouseClick(d->table()->view()->viewport(), Qt::LeftButton, {},
            d->table()->view()->visualRect(button).center());
        GlobalConfirmDialog *ask = nullptr;
        QTRY_VERIFY((ask = d->findChild<GlobalConfirmDialog *>()));
        QTRY_VERIFY(ask->isVisible());
        // It asks about the order line, not about removing a product.
        QStringList texts;
        for (auto *label : ask->findChildren<QLabel *>())
            texts << label->text();
        QVERIFY2(texts.contains(t().purchaseOrderItemDeleteConfirmDialogText()),
            qPrintable(texts.join(u'|')));
        QVERIFY(!texts.contains(t().removeProduct()));
        QCOMPARE(uidsShown(d).size(), 1);
        QTest::mouseClick(ask->confirmButton(), Qt::LeftButton);
        QTRY_VERIFY(uidsShown(d).isEmpty());
    }

    void aDeletedLineHandsTheFocusToTheLineInItsPlace_data()
    {
        QTest::addColumn<int>("deleted");
        QTest::newRow("the first: to the next") << 0;
        QTest::newRow("the last: to the previous") << 1;
    }
    void aDeletedLineHandsTheFocusToTheLineInItsPlace()
    {
        QFETCH(int, deleted);
        auto *d = open(QStringLiteral("demo-po-sent"));
        const QStringList uids = uidsShown(d);
        QCOMPARE(uids.size(), 2);
        const QString left = uids.at(1 - deleted);
        QVERIFY(d->table()->focusLine(uids.at(deleted)));
        press(focused(), Qt::Key_X, Qt::ControlModifier);
        QTRY_COMPARE(uidsShown(d), QStringList { left });
        QTRY_VERIFY(onLine(d, left));
        QCOMPARE(hintsOf(d->table()).value(0), t().removeProduct());
        // The line's keys work at once: Up leaves the lines for the switch
        // above them.
        press(focused(), Qt::Key_Up);
        QVERIFY(!onLine(d, left));
        press(focused(), Qt::Key_Down);
        QVERIFY(onLine(d, left));
        // The last line gone, adding products takes the focus.
        press(focused(), Qt::Key_X, Qt::ControlModifier);
        QTRY_VERIFY(uidsShown(d).isEmpty());
        auto *add = d->findChild<QWidget *>(QStringLiteral("purchaseOrderAddProducts"));
        QVERIFY(add);
        QTRY_VERIFY(focused() == add || add->isAncestorOf(focused()));
    }

    void anOrderedQuantityBelowTheReceivedIsRefused()
    {
        auto *d = open(QStringLiteral("demo-po-partial"));
        const auto first = d->cubit()->state().items().first();
        QCOMPARE(first.quantityReceived, 400);
        auto *cell = qobject_cast<GlobalEditableAmountTableCellWidget *>(
            d->table()->editCell(first.purchaseOrderItemUid, PurchaseOrderLineColumn::ordered));
        QVERIFY(cell);
        cell->enableEditMode();
        QLineEdit *editor = cell->cell()->editor();
        QTRY_VERIFY(editor->hasFocus());
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("3"));
        h->backend().clearRequests();
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(h->lineChanges().isEmpty());
        // Refused where it was typed: the cell stays open to be corrected.
        QVERIFY(cell->cell()->isEditing());
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("12"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(h->lineChanges().size(), 1);
        QTRY_COMPARE(d->cubit()->state().purchaseOrder.data->items.first().quantityOrdered, 1200);
    }

    // Tab walks a line's cells that take the focus (delete, quantity, codes,
    // price; history only with receipts), then the next line; Shift+Tab
    // walks back. Enter on the price opens the one editor there is, and a
    // new price sent brings the focus back to its line.
    void tabWalksTheCellsAndTheEditorIsTheEditedCellsOnly()
    {
        auto *d = open(QStringLiteral("demo-po-sent"));
        const QStringList uids = uidsShown(d);
        PurchaseOrderItemsTableWidget *table = d->table();
        GlobalLinesView *view = table->view();
        const auto editors
            = [view] { return view->findChildren<GlobalEditableTableCellWidget *>().size(); };
        QCOMPARE(editors(), 0);
        QVERIFY(table->focusLine(uids.first()));
        const auto at = [table, view] {
            const auto column = view->focusedColumn();
            return column ? table->model()->columnAt(*column) : PurchaseOrderLineColumn::handle;
        };
        using C = PurchaseOrderLineColumn;
        for (C expected : { C::remove, C::ordered, C::supplierSku, C::price }) {
            press(focused(), Qt::Key_Tab);
            QCOMPARE(focused(), static_cast<QWidget *>(view));
            QCOMPARE(table->focusedLineUid(), uids.first());
            QCOMPARE(int(at()), int(expected));
        }
        press(focused(), Qt::Key_Tab);
        QVERIFY(onLine(d, uids.last()));
        press(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(table->focusedLineUid(), uids.first());
        QCOMPARE(int(at()), int(C::price));
        QCOMPARE(hintsOf(table).value(0), t().removeProduct());
        // Out of the lines before the first line, and back onto it.
        for (int i = 0; i < 4; ++i)
            press(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(onLine(d, uids.first()));
        press(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(focused() != view);
        QVERIFY(table->focusedLineUid().isEmpty());
        press(focused(), Qt::Key_Tab);
        QVERIFY(onLine(d, uids.first()));
        QCOMPARE(hintsOf(table).value(0), t().removeProduct());
        for (int i = 0; i < 4; ++i)
            press(focused(), Qt::Key_Tab);
        QCOMPARE(int(at()), int(C::price));

        press(focused(), Qt::Key_Return);
        auto *price = qobject_cast<GlobalEditableAmountTableCellWidget *>(table->editor());
        QVERIFY(price);
        QCOMPARE(price->objectName(), QStringLiteral("priceCell"));
        QCOMPARE(editors(), 1);
        QLineEdit *editor = price->cell()->editor();
        QTRY_VERIFY(editor->hasFocus());
        QCOMPARE(price->geometry(),
            view->visualRect(table->indexOf(uids.first(), PurchaseOrderLineColumn::price)));
        h->backend().clearRequests();
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("12,50"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(h->lineChanges().size(), 1);
        QCOMPARE(PurchasingHarness::bodyOf(h->lineChanges().first()),
            (QJsonObject { { "unitPrice", 1250 } }));
        QTRY_COMPARE(d->cubit()->state().items().first().unitPrice, 1250);
        QTRY_COMPARE(editors(), 0);
        QVERIFY(onLine(d, uids.first()));
        QCOMPARE(table->model()
                     ->index(0, table->model()->columnOf(PurchaseOrderLineColumn::price))
                     .data()
                     .toString(),
            GlobalEditableAmountTableCellWidget::displayText(
                1250, GlobalEditableAmountTableCellWidgetType::amount));
    }

    void theDetailsKeyShowsTheAmountColumns()
    {
        auto *d = open(QStringLiteral("demo-po-eur"));
        d->table()->focusFirstRow();
        press(focused(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(d->cubit()->state().showDetailedAmounts);
        QTest::mousePress(d->detailsSwitch(), Qt::LeftButton);
        QVERIFY(d->cubit()->state().showDetailedAmounts);
        QTest::mouseRelease(d->detailsSwitch(), Qt::LeftButton);
        QVERIFY(!d->cubit()->state().showDetailedAmounts);
    }

    void anOrderOfAnUnknownStatusIsShownAndEscCloses_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("key");
        QTest::newRow("cancelled by supplier, Esc")
            << "CANCELLED_BY_SUPPLIER" << int(Qt::Key_Escape);
        QTest::newRow("a status of a newer backend, Esc") << "ON_HOLD" << int(Qt::Key_Escape);
        QTest::newRow("a status of a newer backend, F1") << "ON_HOLD" << int(Qt::Key_F1);
    }
    void anOrderOfAnUnknownStatusIsShownAndEscCloses()
    {
        QFETCH(QString, status);
        QFETCH(int, key);
        if (status == u"ON_HOLD") {
            // The backend answers with a whole order of a status this client
            // does not know.
            QJsonObject order = QJsonDocument::fromJson(
                standin::sampleAnswer(QStringLiteral("PurchaseOrderResponseSchema")))
                                    .object();
            order.insert(QStringLiteral("purchaseOrderUid"), QStringLiteral("demo-po-cancelled"));
            order.insert(QStringLiteral("storeUid"), QStringLiteral("demo-store"));
            order.insert(QStringLiteral("supplierUid"), QStringLiteral("demo-supplier-euro"));
            order.insert(QStringLiteral("status"), QStringLiteral("ON_HOLD"));
            h->backend().setOverride("GET",
                h->demo.path(QStringLiteral("/tenants/{t}/stores/{s}/purchase-orders/{p}")),
                standin::Override { .status = 200, .body = QJsonDocument(order).toJson() });
        }
        auto *d = open(QStringLiteral("demo-po-cancelled"));
        QVERIFY2(d->cubit()->state().purchaseOrder.isComplete(),
            qPrintable(d->cubit()->state().purchaseOrder.error.value_or(QString())));
        QVERIFY(d->table());
        QCOMPARE(d->table()->objectName(), QStringLiteral("purchaseOrderFinishedItemsTable"));
        QTest::keyClick(focused(), Qt::Key(key));
        QTRY_VERIFY(m_result.has_value());
        QVERIFY(m_result->has_value());
        QVERIFY((*m_result)->refresh);
    }

    // At the width of a small window every name, amount and heading is
    // shown whole: the columns keep their least width and the lines scroll
    // sideways instead.
    void aNarrowDialogCutsNoTextOfTheOrder_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<bool>("details");
        QTest::addColumn<int>("amountRows");
        QTest::newRow("sent") << "demo-po-sent" << false << 3;
        QTest::newRow("partly received") << "demo-po-partial" << false << 3;
        QTest::newRow("in EUR with the detailed amounts") << "demo-po-eur" << true << 5;
    }
    void aNarrowDialogCutsNoTextOfTheOrder()
    {
        QFETCH(QString, uid);
        QFETCH(bool, details);
        QFETCH(int, amountRows);
        h->window->resize(800, 700);
        auto *d = open(uid);
        if (details)
            d->cubit()->onSetShowDetailedAmounts(true);
        QTRY_VERIFY(d->table() && d->table()->isVisible());
        // Laid out: the layouts' requests are queued, and one settled may
        // ask its parent's anew.
        QVERIFY(waitForQueuedWork());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        auto *amounts = d->findChild<QWidget *>(QStringLiteral("purchaseOrderAmounts"));
        QVERIFY(amounts);
        QCOMPARE(amounts->findChildren<RichTextParagraph *>().size(), 2 * amountRows);
        auto *info = d->findChild<QWidget *>(QStringLiteral("purchaseOrderInfoRow"));
        QVERIFY(info);
        for (auto *text : info->findChildren<RichTextParagraph *>())
            if (text->isVisible())
                QVERIFY2(!text->isCut(), qPrintable(text->text()));
        const QString cut = firstCellNotShownWhole(d->table()->view());
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }

    // In the narrowest window every column stands in the lines' room with
    // its title whole, in the longer languages and in touch mode too: a
    // sideways scroll there showed only the start of the last title ("His")
    // and hid its column, and an order in a foreign currency with its
    // detailed amounts had three columns more than the window held.
    void aWindowWideOrderShowsEveryColumn_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("touch");
        QTest::addColumn<bool>("details");
        const struct {
            const char *name;
            const char *uid;
        } orders[] = {
            { "sent", "demo-po-sent" },
            { "partly received", "demo-po-partial" },
            { "a package", "demo-po-package" },
            { "in EUR", "demo-po-eur" },
        };
        for (const auto &order : orders) {
            for (const char *language : { "nb", "nn", "sv", "da", "fi", "de", "en" })
                QTest::addRow("%s, %s", order.name, language)
                    << order.uid << language << false << false;
            QTest::addRow("%s, touch", order.name) << order.uid << "nb" << true << false;
        }
        for (const char *language : { "nb", "nn", "sv", "da", "fi", "de", "en" })
            QTest::addRow("in EUR with the detailed amounts, %s", language)
                << "demo-po-eur" << language << false << true;
        QTest::addRow("in EUR with the detailed amounts, touch") << "demo-po-eur"
                                                                 << "nb" << true << true;
    }
    void aWindowWideOrderShowsEveryColumn()
    {
        QFETCH(QString, uid);
        QFETCH(QString, language);
        QFETCH(bool, touch);
        QFETCH(bool, details);
        // In the program's own fonts, whose widths the columns are made for.
        loadKitFonts();
        ThemeController::instance().apply();
        Localization::instance().setLanguageCode(language);
        AppSizesScaler::instance().setFactor(touch ? AppSizesScaler::kTouchFactor : 1.0);
        const auto restore = qScopeGuard([] {
            Localization::instance().setLanguageCode(QStringLiteral("nb"));
            AppSizesScaler::instance().setFactor(1.0);
        });
        h->window->resize(1280, 800);
        auto *d = open(uid);
        if (details)
            d->cubit()->onSetShowDetailedAmounts(true);
        QTRY_VERIFY(d->table() && d->table()->isVisible());
        QVERIFY(waitForQueuedWork());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        auto *area = d->findChild<QScrollArea *>(QStringLiteral("purchaseOrderItemsHeaderArea"));
        auto *header = d->findChild<QWidget *>(QStringLiteral("purchaseOrderItemsHeader"));
        QVERIFY(area && header);
        QVERIFY2(header->width() <= area->viewport()->width(),
            qPrintable(
                QStringLiteral("%1 > %2").arg(header->width()).arg(area->viewport()->width())));
        QCOMPARE(d->table()->view()->horizontalScrollBar()->maximum(), 0);
        for (auto *title : header->findChildren<GlobalTableHeaderTextWidget *>())
            QVERIFY2(!title->isCut(), qPrintable(title->text()));
        const QString cut = firstCellNotShownWhole(d->table()->view());
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }

    // The action row of an order with reservations in the narrowest window:
    // in the longer languages "More" went alone onto a second row, read as
    // apart from the actions it holds more of.
    void theMoreButtonStandsBesideTheOtherActions_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : { "nb", "nn", "sv", "da", "fi", "de", "en" })
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void theMoreButtonStandsBesideTheOtherActions()
    {
        QFETCH(QString, language);
        loadKitFonts();
        ThemeController::instance().apply();
        Localization::instance().setLanguageCode(language);
        const auto restore
            = qScopeGuard([] { Localization::instance().setLanguageCode(QStringLiteral("nb")); });
        h->window->resize(1280, 960);
        auto *d = open(QStringLiteral("demo-po-reserved"));
        QTRY_VERIFY(d->table() && d->table()->isVisible());
        QVERIFY(waitForQueuedWork());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        auto *more = d->findChild<QWidget *>(QStringLiteral("purchaseOrderMoreButton"));
        auto *note = d->findChild<QWidget *>(QStringLiteral("purchaseOrderNoteButton"));
        QVERIFY(more && note && more->isVisible());
        QTRY_VERIFY(d->findChild<QWidget *>(QStringLiteral("purchaseOrderReservationsButton")));
        if (qEnvironmentVariableIsSet("PO_GRAB"))
            d->grab().save(QStringLiteral("/tmp/po-reserved-%1.png").arg(language));
        // Any row but the first holds another action beside it.
        QList<QWidget *> onItsRow;
        for (auto *button :
            more->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (button != more && button->isVisible() && button->y() == more->y())
                onItsRow << button;
        QVERIFY2(more->y() == note->y() || !onItsRow.isEmpty(),
            qPrintable(QStringLiteral("alone at y %1").arg(more->y())));
    }

    void theSortingPopoverFollowsTheState()
    {
        auto *d = open(QStringLiteral("demo-po-sent"));
        auto *button = d->findChild<PurchaseOrderItemSortButtonWidget *>();
        QVERIFY(button);
        GlobalPopover *popover = button->openPopover();
        QVERIFY(popover);
        // The choices in their order, the current one ticked.
        const auto choices = [popover] {
            QStringList labels;
            QString ticked;
            for (auto *choice : popover->findChildren<RadioListTileBase *>()) {
                labels << choice->accessibleName();
                if (choice->isChecked())
                    ticked = choice->accessibleName();
            }
            return std::pair { labels, ticked };
        };
        const QStringList all { t().defaultLabel(), t().dateAdded(), t().productName(), t().sku(),
            t().quantityOrdered() };
        QCOMPARE(choices().first, all);
        QCOMPARE(choices().second, t().defaultLabel());
        d->cubit()->onItemSortingSettingChanged(PurchaseOrderItemSortingSetting::productName);
        QCOMPARE(choices().first, all);
        QCOMPARE(choices().second, t().productName());
    }

    // The sort button worked from the keyboard: Space opens its popover on
    // the current choice, Up and Down walk the choices and stay among them,
    // Esc hands the focus back to the button; the details switch beside it
    // is no stop of the Tab chain (it has its key).
    void theSortingPopoverIsWorkedByKeys()
    {
        auto *d = open(QStringLiteral("demo-po-sent"));
        auto *sort = d->findChild<KitIconButton *>(QStringLiteral("sortButton"));
        QVERIFY(sort);
        // A round of the Tab chain from the button meets no details switch.
        sort->setFocus(Qt::TabFocusReason);
        QList<QWidget *> met;
        do {
            press(focused(), Qt::Key_Tab);
            met << focused();
        } while (focused() != sort && met.size() < 40);
        QCOMPARE(focused(), static_cast<QWidget *>(sort));
        QVERIFY(!met.contains(d->detailsSwitch()));

        press(focused(), Qt::Key_Space);
        GlobalPopover *popover = nullptr;
        QTRY_VERIFY((popover = d->findChild<GlobalPopover *>()));
        const auto focusedChoice = [this] {
            auto *choice = qobject_cast<RadioListTileBase *>(focused());
            return choice ? choice->accessibleName() : QString();
        };
        QTRY_COMPARE(focusedChoice(), t().defaultLabel());
        for (int i = 0; i < 4; ++i)
            press(focused(), Qt::Key_Down);
        QCOMPARE(focusedChoice(), t().quantityOrdered());
        press(focused(), Qt::Key_Down);
        QCOMPARE(focusedChoice(), t().quantityOrdered());
        press(focused(), Qt::Key_Up);
        QCOMPARE(focusedChoice(), t().sku());
        press(focused(), Qt::Key_Space);
        QTRY_COMPARE(
            d->cubit()->state().itemSortingSetting, PurchaseOrderItemSortingSetting::productSku);

        press(focused(), Qt::Key_Escape);
        QTRY_VERIFY(!d->findChild<GlobalPopover *>());
        QVERIFY(d->isVisible());
        QCOMPARE(focused(), static_cast<QWidget *>(sort));
        press(focused(), Qt::Key_Space);
        QTRY_VERIFY(d->findChild<GlobalPopover *>());
    }
};

ZADU_TEST(TestPurchaseOrderDialog)
#include "test_purchase_order_dialog.moc"
