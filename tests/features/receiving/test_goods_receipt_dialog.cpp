// The goods-receipt dialog worked with real keys over the demo tenant:
// digits typed quickly into a serial-numbered line ask once for the whole
// number, lowering a quantity under the chosen reservations opens the
// reservation choice (and Esc there always closes it), a confirmation
// without dates is refused with the banner, and the close question by mode.

#include "data/repository/stock_repository.h"
#include "data/support/flows/start_flow.h"
#include "demo_goods_receipts.h"
#include "features/purchasing/purchasing_test_support.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_dialog.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_lines_view.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_reservation_dialog.h"
#include "manual_delays.h"
#include "picture_difference.h"
#include "serialnumber_answerer.h"
#include "test_registry.h"

#include "device/app_sizes_scaler.h"
#include "features/paging/global_list_item.h"
#include "features/paging/painted_list_rows.h"
#include "features/shared/items_action/global_items_action_dialog_widgets.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/fields/global_list_item_number_field_widget.h"
#include "ui/fields/global_note_widgets.h"
#include "ui/icons/kit_fonts.h"
#include "ui/lists/painted_list_body.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_checkbox_widget.h"
#include "ui/widgets/global_button.h"
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScopeGuard>

using namespace testing;

namespace {

// Counts the widgets polished while it lives: each widget made and shown
// is polished once.
class PolishCounter final : public QObject {
public:
    PolishCounter() { qApp->installEventFilter(this); }
    ~PolishCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish && watched->isWidgetType())
            ++count;
        return false;
    }
    int count = 0;
};

} // namespace

class TestGoodsReceiptDialog : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PurchasingHarness> h;
    std::unique_ptr<StockRepository> stock;
    standin::GoodsReceiptDemo demo;
    using Result = PurchaseOrderReceivementDialogResult;
    using Row = PurchaseOrderReceivementActionItem;

    // The received and ordered quantities as a line shows them: 250 as "2.5".
    static QString units(qint64 hundredths)
    {
        return QLocale().toString(double(hundredths) / 100.0, 'g', 12);
    }

    GoodsReceiptServices services()
    {
        return { { h->orders, h->purchases, h->receivements, h->warehouses }, *stock };
    }
    PurchaseOrder order()
    {
        return await(h->purchases.getPurchaseOrder(
            demo.purchaseOrderUid, DemoTenant::store(), DemoTenant::tenant()));
    }
    std::shared_ptr<dialogs::Answer<Result>> start(
        ReceivementModeENUM mode, std::optional<QString> existing = {})
    {
        return dialogs::start<Result>(PurchaseOrderReceivementDialog::open(
            h->window.get(), existing, mode, order(), services()));
    }
    PurchaseOrderReceivementDialog *shown()
    {
        auto *dialog
            = dynamic_cast<PurchaseOrderReceivementDialog *>(dialogs::shownDialog<QDialog>());
        if (!dialog)
            return nullptr;
        [&] { QTRY_VERIFY(dialog->phase() == GlobalItemsActionDialogFrame::Phase::content); }();
        return dialog;
    }
    static GlobalListItemNumberFieldWidget *quantityField(
        PurchaseOrderReceivementDialog *dialog, const QString &name)
    {
        // Only the line holding the focus is a row of widgets: that line is
        // made current first, as the arrows would.
        if (auto *lines = dialog->linesView()) {
            for (const auto &line : lines->linesModel()->lines()) {
                if (line.item.productName == name && lines->currentLineUid() != line.itemUid())
                    lines->focusLine(line.itemUid(), false);
            }
        }
        for (auto *field : dialog->findChildren<GlobalListItemNumberFieldWidget *>()) {
            if (field->isVisible() && field->editor()->accessibleName().endsWith(name))
                return field;
            if (field->isVisible() && field->accessibleName().endsWith(name))
                return field;
        }
        return nullptr;
    }
    static void type(QWidget *target, const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(target, c.toLatin1());
    }
    static void activate(QWidget *dialog)
    {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(dialog);
        QT_WARNING_POP
    }
    static void key(QWidget *dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = dialog->focusWidget();
        QTest::keyClick(target ? target : dialog, key, modifiers);
    }
    void closeAndWait(QWidget *dialog, const std::shared_ptr<dialogs::Answer<Result>> &answer)
    {
        if (answer->done)
            return;
        static_cast<GlobalDialog *>(dialog)->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<PurchasingHarness>();
        stock = std::make_unique<StockRepository>(h->demo.api());
        SerialnumberAnswerer::asked().clear();
        GlobalBanner::init(h->window.get());
    }
    void cleanup()
    {
        GlobalBanner::clearBanner();
        stock.reset();
        h.reset();
    }

    void twoDigitsTypedQuicklyAskOnceForTheWholeNumber()
    {
        // 15 phones remain: the 1 waits, the 2 completes the number.
        ManualDelays delays;
        const QString typing = QStringLiteral("receiptQuantityTyping");
        SerialnumberAnswerer answerer(
            { "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L" });
        auto answer = start(ReceivementModeENUM::receive);
        auto *dialog = shown();
        QVERIFY(dialog);
        activate(dialog);
        GlobalListItemNumberFieldWidget *phone = nullptr;
        QTRY_VERIFY((phone = quantityField(dialog, QStringLiteral("Mobiltelefon X2"))));
        phone->editor()->setFocus();
        type(phone->editor(), QStringLiteral("12"));
        QTRY_COMPARE(SerialnumberAnswerer::asked().size(), 1);
        QCOMPARE(
            SerialnumberAnswerer::asked().first().expectedQuantity, std::optional<qint64>(1200));
        QTRY_COMPARE(
            dialog->cubit()->state().getItem(demo.phoneLine)->inputDetails.serialnumbers.size(),
            12);
        // The 1 started the wait and the 2 ended it: no wait is left to
        // run out and ask again.
        QCOMPARE(delays.starts(typing), 1);
        QCOMPARE(delays.lastLength(typing), 500);
        QVERIFY(!delays.isRunning(typing));
        QCOMPARE(delays.end(typing), 0);
        QVERIFY(waitForQueuedWork());
        QCOMPARE(SerialnumberAnswerer::asked().size(), 1);
        closeAndWait(dialog, answer);
    }

    void theArrowsWalkTheOpenLinesAndOnlyTheFocusedLineIsARowOfWidgets()
    {
        auto answer = start(ReceivementModeENUM::receive);
        auto *dialog = shown();
        QVERIFY(dialog);
        activate(dialog);
        auto *lines = dialog->linesView();
        QVERIFY(lines);
        // The package is received through its components: the arrows pass it.
        QStringList open;
        QStringList names;
        for (const auto &line : dialog->cubit()->state().visibleItems()) {
            if (line.isFinished() || line.isPackageParent())
                continue;
            open << line.itemUid();
            names << line.item.productName;
        }
        QStringList sorted = open;
        sorted.sort();
        QStringList expected { demo.lampLine, demo.matLine, demo.phoneLine, demo.cableLine };
        expected.sort();
        QCOMPARE(sorted, expected);
        // Marked below: a line with a line after it, and no serial numbers asked.
        const qsizetype marked = open.indexOf(demo.cableLine) + 1 < open.size()
            ? open.indexOf(demo.cableLine)
            : open.indexOf(demo.matLine);
        QVERIFY(marked + 1 < open.size());
        QTRY_VERIFY(
            lines->liveRow() && QApplication::focusWidget() == lines->liveRow()->listItem());
        const auto fieldsOutsideTheFocusedLine = [&] {
            QStringList outside;
            for (auto *field : dialog->findChildren<GlobalListItemNumberFieldWidget *>()) {
                if (field->isVisible() && !lines->liveRow()->isAncestorOf(field))
                    outside << field->accessibleName();
            }
            return outside;
        };
        for (qsizetype i = 0; i < open.size(); ++i) {
            QCOMPARE(lines->currentLineUid(), open.at(i));
            QVERIFY(dialog->focusManager()->focusedItem().item);
            QCOMPARE(dialog->focusManager()->focusedItem().item->itemUid(), open.at(i));
            QCOMPARE(QApplication::focusWidget(), lines->liveRow()->listItem());
            QCOMPARE(lines->liveRow()->listItem()->accessibleName(), names.at(i));
            QCOMPARE(fieldsOutsideTheFocusedLine(), QStringList());
            // Every line reads its product out, drawn or not.
            const QModelIndex index
                = lines->linesModel()->index(lines->linesModel()->rowOf(open.at(i)));
            QCOMPARE(index.data(Qt::AccessibleTextRole).toString(), names.at(i));
            if (i + 1 < open.size())
                key(dialog, Qt::Key_Down);
        }
        for (qsizetype i = open.size() - 1; i > marked; --i)
            key(dialog, Qt::Key_Up);
        const QString markedUid = open.at(marked);
        QCOMPARE(lines->currentLineUid(), markedUid);
        // Space marks the line and goes on to the next; the focus stays in the lines.
        key(dialog, Qt::Key_Space);
        QTRY_VERIFY(dialog->cubit()->state().getItem(markedUid)->isSelected());
        QTRY_COMPARE(lines->currentLineUid(), open.at(marked + 1));
        QTRY_COMPARE(QApplication::focusWidget(), lines->liveRow()->listItem());
        // Its line, drawn again, is drawn from the marked data.
        key(dialog, Qt::Key_Up);
        QCOMPARE(lines->currentLineUid(), markedUid);
        QVERIFY(
            lines->linesModel()->lines().at(lines->linesModel()->rowOf(markedUid)).isSelected());
        closeAndWait(dialog, answer);
    }

    // The activator with A in a line's quantity field selects what the field
    // holds, as in any field; it marked every line and asked for the phone's
    // serial numbers. From the line itself it still marks every line.
    void markAllSelectsAQuantityFieldsTextAndMarksFromTheLine_data()
    {
        QTest::addColumn<bool>("inTheField");
        QTest::newRow("in the quantity field") << true;
        QTest::newRow("on the line") << false;
    }
    void markAllSelectsAQuantityFieldsTextAndMarksFromTheLine()
    {
        QFETCH(bool, inTheField);
        QList<QString> serials;
        for (int i = 0; i < 15; ++i)
            serials << QStringLiteral("SN%1").arg(i);
        SerialnumberAnswerer answerer(serials);
        auto answer = start(ReceivementModeENUM::receive);
        auto *dialog = shown();
        QVERIFY(dialog);
        activate(dialog);
        const QString cableName
            = dialog->cubit()->state().getItem(demo.cableLine)->item.productName;
        GlobalListItemNumberFieldWidget *cable = nullptr;
        QTRY_VERIFY((cable = quantityField(dialog, cableName)));
        auto *lines = dialog->linesView();
        QWidget *target = inTheField ? cable->editor() : lines->liveRow()->listItem();
        target->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), target);
        if (inTheField) {
            QTest::keyClicks(target, QStringLiteral("1"));
            QTRY_COMPARE(cable->text(), QStringLiteral("1"));
        }
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        if (inTheField) {
            auto *edit = qobject_cast<QLineEdit *>(cable->editor());
            QVERIFY(edit);
            QCOMPARE(edit->selectedText(), QStringLiteral("1"));
            QVERIFY(waitForQueuedWork());
            QVERIFY(!dialog->cubit()->state().isAllSelected());
            QVERIFY(SerialnumberAnswerer::asked().isEmpty());
            QVERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
        } else {
            QTRY_VERIFY(dialog->cubit()->state().isAllSelected());
        }
        closeAndWait(dialog, answer);
    }

    // Tab goes over the focused line's cells and on to the next line's row;
    // Shift+Tab from there comes back to the line's last cell.
    void tabWalksTheCellsOfALineAndOnToTheNext()
    {
        auto answer = start(ReceivementModeENUM::receive);
        auto *dialog = shown();
        QVERIFY(dialog);
        activate(dialog);
        auto *lines = dialog->linesView();
        QVERIFY(lines);
        QTRY_VERIFY(
            lines->liveRow() && QApplication::focusWidget() == lines->liveRow()->listItem());
        const QString first = lines->currentLineUid();
        QPointer<QWidget> firstRow = lines->liveRow();
        QStringList cells;
        for (int presses = 0; presses < 12 && lines->currentLineUid() == first; ++presses) {
            key(dialog, Qt::Key_Tab);
            QWidget *at = QApplication::focusWidget();
            QVERIFY(at);
            if (lines->currentLineUid() == first) {
                QVERIFY2(firstRow && firstRow->isAncestorOf(at), qPrintable(cells.join(u',')));
                cells << at->accessibleName();
            }
        }
        QVERIFY(lines->currentLineUid() != first);
        QCOMPARE(QApplication::focusWidget(), lines->liveRow()->listItem());
        // The quantity is one of the cells passed on the way.
        const auto line = *dialog->cubit()->state().getItem(first);
        QVERIFY2(cells.contains(t().quantity() + u' ' + line.item.productName)
                || std::any_of(cells.cbegin(), cells.cend(),
                    [&](const QString &c) { return c.endsWith(line.item.productName); }),
            qPrintable(cells.join(u',')));
        key(dialog, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(lines->currentLineUid(), first);
        QVERIFY(QApplication::focusWidget() != lines->liveRow()->listItem());
        QVERIFY(lines->liveRow()->isAncestorOf(QApplication::focusWidget()));
        closeAndWait(dialog, answer);
    }

    // A line the focus leaves is drawn again only when it changed: a
    // quantity entered shows in its drawing, and a walk away and back
    // without a change draws it as it stood.
    void aLineTheFocusLeavesIsDrawnWithWhatWasEnteredInIt()
    {
        auto answer = start(ReceivementModeENUM::receive);
        auto *dialog = shown();
        QVERIFY(dialog);
        activate(dialog);
        auto *lines = dialog->linesView();
        QVERIFY(lines);
        QTRY_VERIFY(lines->liveRow());
        const QString cable = demo.cableLine;
        const QString name = dialog->cubit()->state().getItem(cable)->item.productName;
        QVERIFY(lines->focusLine(cable));
        QTRY_COMPARE(QApplication::focusWidget(), lines->liveRow()->listItem());
        // Away from the cable line by the arrow that has a line that way.
        Qt::Key away = Qt::Key_Down;
        key(dialog, away);
        if (lines->currentLineUid() == cable) {
            away = Qt::Key_Up;
            key(dialog, away);
        }
        QVERIFY(lines->currentLineUid() != cable);
        const Qt::Key back = away == Qt::Key_Down ? Qt::Key_Up : Qt::Key_Down;
        const auto drawnCable = [&] {
            const QRect place
                = lines->visualRect(lines->linesModel()->index(lines->linesModel()->rowOf(cable)));
            lines->viewport()->repaint();
            return lines->viewport()->grab().toImage().copy(place);
        };
        const QImage before = drawnCable();
        key(dialog, back);
        QCOMPARE(lines->currentLineUid(), cable);
        GlobalListItemNumberFieldWidget *quantity = nullptr;
        QTRY_VERIFY((quantity = quantityField(dialog, name)));
        quantity->editor()->setFocus();
        type(quantity->editor(), QStringLiteral("1"));
        QTRY_COMPARE(dialog->cubit()->state().getItem(cable)->inputDetails.quantity, qint64(100));
        lines->liveRow()->listItem()->setFocus();
        key(dialog, away);
        QVERIFY(lines->currentLineUid() != cable);
        const QImage entered = drawnCable();
        QVERIFY(entered != before);
        key(dialog, back);
        QCOMPARE(lines->currentLineUid(), cable);
        key(dialog, away);
        QVERIFY(lines->currentLineUid() != cable);
        QCOMPARE(drawnCable(), entered);
        closeAndWait(dialog, answer);
    }

    // The focused line's row shows each line's own values as the arrows go
    // down the lines and back up, to either end: its quantity, its texts and
    // the names its cells read out, never the line before's; a quantity
    // entered stays with its line, and the focus stays on the row, in sight.
    void eachLineTheArrowsReachShowsItsOwnValues_data()
    {
        QTest::addColumn<bool>("touch");
        QTest::newRow("default sizes") << false;
        QTest::newRow("touch mode") << true;
    }
    void eachLineTheArrowsReachShowsItsOwnValues()
    {
        QFETCH(bool, touch);
        AppSizesScaler::instance().setFactor(touch ? AppSizesScaler::kTouchFactor : 1.0);
        const auto restore = qScopeGuard([] { AppSizesScaler::instance().setFactor(1.0); });
        auto answer = start(ReceivementModeENUM::receive);
        auto *dialog = shown();
        QVERIFY(dialog);
        activate(dialog);
        auto *lines = dialog->linesView();
        QVERIFY(lines);
        QTRY_VERIFY(
            lines->liveRow() && QApplication::focusWidget() == lines->liveRow()->listItem());
        QStringList open;
        for (const auto &line : dialog->cubit()->state().visibleItems()) {
            if (!line.isFinished() && !line.isPackageParent())
                open << line.itemUid();
        }
        QVERIFY(open.size() >= 3);
        QCOMPARE(lines->currentLineUid(), open.first());
        const auto labelsOfRow = [&] {
            QStringList texts;
            for (auto *label : lines->liveRow()->findChildren<QLabel *>())
                if (label->isVisibleTo(lines->liveRow()))
                    texts << label->text();
            return texts;
        };
        const auto showsItsOwnValues = [&](const QString &uid) {
            const Row line = *dialog->cubit()->state().getItem(uid);
            const QString name = line.item.productName;
            GlobalItemsActionDialogActionItemWidget *live = lines->liveRow();
            QVERIFY(live);
            QCOMPARE(lines->currentLineUid(), uid);
            QCOMPARE(dialog->focusManager()->focusedItem().item->itemUid(), uid);
            QCOMPARE(live->listItem()->accessibleName(), name);
            QCOMPARE(live->listItem()->checkbox() && live->listItem()->checkbox()->isChecked(),
                line.isSelected());
            const QStringList texts = labelsOfRow();
            QVERIFY2(texts.contains(name), qPrintable(texts.join(u'|')));
            QVERIFY2(texts.contains(line.item.productSku), qPrintable(texts.join(u'|')));
            QVERIFY2(!texts.filter(units(line.item.quantityReceived)).isEmpty(),
                qPrintable(texts.join(u'|')));
            const auto fields = live->findChildren<GlobalListItemNumberFieldWidget *>();
            QCOMPARE(fields.size(), 1);
            QCOMPARE(fields.first()->text(),
                GlobalListItemNumberFieldWidget::startText(line.inputDetails.quantity));
            QCOMPARE(fields.first()->editor()->accessibleName(), t().quantity() + u' ' + name);
            auto *note = live->findChild<GlobalListItemTextDialogFieldWidget *>();
            QVERIFY(note);
            QCOMPARE(note->field()->editor()->accessibleName(), t().note() + u' ' + name);
            QCOMPARE(note->shownText(), line.inputDetails.note);
            // The focus is on the row, and the row stands where its line is drawn.
            QCOMPARE(QApplication::focusWidget(), live->listItem());
            QVERIFY(live->isVisible());
            const QRect cell
                = lines->visualRect(lines->linesModel()->index(lines->linesModel()->rowOf(uid)));
            QVERIFY(cell.intersects(live->geometry()));
            QVERIFY(lines->viewport()->rect().intersects(live->geometry()));
        };
        // A quantity entered on the first line that asks for no serial numbers.
        QString entered;
        for (const QString &uid : std::as_const(open)) {
            if (!dialog->cubit()->state().getItem(uid)->item.isSerialnumberRequiredOnReceive()) {
                entered = uid;
                break;
            }
        }
        QVERIFY(!entered.isEmpty());
        for (qsizetype i = 0; i < open.size(); ++i) {
            showsItsOwnValues(open.at(i));
            if (QTest::currentTestFailed())
                return;
            if (open.at(i) == entered) {
                auto *quantity = lines->liveRow()->findChild<GlobalListItemNumberFieldWidget *>();
                quantity->editor()->setFocus();
                type(quantity->editor(), QStringLiteral("1"));
                QTRY_COMPARE(
                    dialog->cubit()->state().getItem(entered)->inputDetails.quantity, qint64(100));
                lines->liveRow()->listItem()->setFocus();
            }
            key(dialog, Qt::Key_Down);
        }
        // Past the last line the focus has gone on; back to the last line.
        if (lines->currentLineUid() == open.last()
            && QApplication::focusWidget() != lines->liveRow()->listItem())
            lines->focusLine(open.last());
        for (qsizetype i = open.size() - 1; i >= 0; --i) {
            showsItsOwnValues(open.at(i));
            if (QTest::currentTestFailed())
                return;
            key(dialog, Qt::Key_Up);
        }
        for (const QString &uid : std::as_const(open)) {
            const qint64 expected = uid == entered ? 100 : 0;
            QCOMPARE(dialog->cubit()->state().getItem(uid)->inputDetails.quantity, expected);
        }
        closeAndWait(dialog, answer);
    }

    // A line is drawn from its data in a body kept for lines of its shape:
    // the drawing is the picture its own row of widgets gives, pixel for
    // pixel, in both looks, touch mode and either mode, for a long name
    // and a line in each state (received, a package and its parts, marked,
    // serial numbers asked and given, reservations chosen and to choose),
    // after a line of the same shape was drawn in the body before it; and
    // drawing the lines once more makes and polishes no widget.
    void aDrawnLineIsThePictureOfItsRowOfWidgets_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<bool>("touch");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("touchOnceOpen");
        QTest::newRow("default look, receive") << 0 << false << false << false;
        QTest::newRow("default look, touch, receive") << 0 << true << false << false;
        QTest::newRow("partner look, receive") << 1 << false << false << false;
        QTest::newRow("default look, confirm") << 0 << false << true << false;
        QTest::newRow("partner look, touch, confirm") << 1 << true << true << false;
        // The lines were drawn at the default sizes before touch mode came on.
        QTest::newRow("touch mode turned on while open") << 0 << false << false << true;
    }
    void aDrawnLineIsThePictureOfItsRowOfWidgets()
    {
        QFETCH(int, look);
        QFETCH(bool, touch);
        QFETCH(bool, confirm);
        QFETCH(bool, touchOnceOpen);
        ThemeController &theme = ThemeController::instance();
        const DizevaThemeSetting lookBefore = theme.setting();
        theme.setSetting(DizevaThemeSetting(look));
        AppSizesScaler::instance().setFactor(touch ? AppSizesScaler::kTouchFactor : 1.0);
        const auto restore = qScopeGuard([&theme, lookBefore] {
            AppSizesScaler::instance().setFactor(1.0);
            theme.setSetting(lookBefore);
        });
        // Beside the demo's lines: two plain ones (a long name that wraps,
        // a short one drawn after it in the same body) and one received.
        auto &order = (*standin::demoPurchaseOrders(h->backend()))[demo.purchaseOrderUid];
        auto plain = order.items.last();
        plain.reservations.clear();
        auto longName = plain;
        longName.purchaseOrderItemUid = QStringLiteral("demo-po-receipt-long");
        longName.productName = QStringLiteral(
            "Ergonomisk kontorstol med justerbar nakkestøtte, armlener og korsryggstøtte i grått");
        longName.productSku = QStringLiteral("CHR-ERGO-2000-GRÅ-XL");
        longName.sortOrder = 6;
        auto shortName = plain;
        shortName.purchaseOrderItemUid = QStringLiteral("demo-po-receipt-stool");
        shortName.productName = QStringLiteral("Stool");
        shortName.productSku = QStringLiteral("STL-1");
        shortName.sortOrder = 7;
        auto received = plain;
        received.purchaseOrderItemUid = QStringLiteral("demo-po-receipt-done");
        received.productName = QStringLiteral("Desk shelf");
        received.quantityReceived = received.quantityOrdered;
        received.sortOrder = 8;
        order.items << longName << shortName << received;

        auto answer = start(confirm ? ReceivementModeENUM::confirm : ReceivementModeENUM::receive);
        auto *dialog = shown();
        QVERIFY(dialog);
        activate(dialog);
        auto *lines = dialog->linesView();
        QVERIFY(lines);
        QTRY_VERIFY(lines->liveRow());
        auto *cubit = dialog->cubit();
        // The phone's serial number, when its quantity asks for one.
        SerialnumberAnswerer answerer({ QStringLiteral("SN-4471") });
        if (cubit->state().hideFinishedItems)
            cubit->onToggleHideAllFinishedItems();
        await(cubit->onItemSelectionToggled(shortName.purchaseOrderItemUid));
        if (confirm) {
            await(cubit->onItemChanged(demo.phoneLine, { 100, std::nullopt, std::nullopt, {} }));
        } else {
            const Row cable = *cubit->state().getItem(demo.cableLine);
            const auto usable = reservationsThatReceivementCanUse(cable);
            QVERIFY(!usable.isEmpty());
            await(cubit->onItemChanged(demo.cableLine,
                { usable.first().quantity, std::nullopt, std::nullopt, QList { usable.first() } }));
            await(cubit->onItemChanged(demo.phoneLine, { 100, std::nullopt, std::nullopt, {} }));
            QCOMPARE(cubit->state().getItem(demo.phoneLine)->inputDetails.serialnumbers,
                QList<QString> { QStringLiteral("SN-4471") });
        }
        QVERIFY(cubit->state().getItem(shortName.purchaseOrderItemUid)->isSelected());
        auto *model = lines->linesModel();
        QTRY_VERIFY(model->rowOf(received.purchaseOrderItemUid) >= 0);
        QVERIFY(model->lines().at(model->rowOf(received.purchaseOrderItemUid)).isFinished());
        QVERIFY(model->rowOf(longName.purchaseOrderItemUid)
            < model->rowOf(shortName.purchaseOrderItemUid));
        if (touchOnceOpen) {
            lines->viewport()->grab();
            AppSizesScaler::instance().setFactor(AppSizesScaler::kTouchFactor);
        }

        const auto pictureRow = lines->builders().picture;
        PaintedListRows drawn(lines, [&](int row) { return pictureRow(model->lines().at(row)); });
        // The same line with its body made as widgets.
        PaintedListRows fromWidgets(lines, [&](int row) -> GlobalListItem * {
            std::unique_ptr<GlobalListItem> made(pictureRow(model->lines().at(row)));
            GlobalListItem::Args args = made->args();
            if (!args.paintedBody)
                return nullptr;
            args.body = args.paintedBody->build();
            args.paintedBody = nullptr;
            return new GlobalListItem(std::move(args));
        });
        const qreal ratio = lines->viewport()->devicePixelRatioF();
        const auto sizeOf = [&](int row) {
            return lines->visualRect(model->index(row))
                .adjusted(0, 0, -8, -lines->builders().spacing)
                .size();
        };
        QList<QImage> first;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString name = model->lines().at(row).item.productName;
            const QImage widgets = fromWidgets.picture(row, sizeOf(row), false, ratio).toImage();
            QVERIFY2(!widgets.isNull(), qPrintable(name));
            const QImage image = drawn.picture(row, sizeOf(row), false, ratio).toImage();
            QVERIFY2(image == widgets,
                qPrintable(name + QStringLiteral(": ") + firstDifference(widgets, image)));
            first << image;
        }
        PolishCounter polished;
        drawn.forgetAll();
        for (int row = 0; row < model->rowCount(); ++row) {
            QCOMPARE(drawn.picture(row, sizeOf(row), false, ratio).toImage(), first.at(row));
        }
        QCOMPARE(polished.count, 0);
        closeAndWait(dialog, answer);
    }

    // The lines' row height is worked out from the bodies the lines are
    // drawn in and the row's frame, without a row made to be measured: it
    // is the height a row of widgets made for the line asks, for a line of
    // every shape (received, a package and its parts, serial numbers asked,
    // reservations to choose, a long name and code that wrap), at widths
    // from a narrow view to a wide one, in both looks, touch mode and the
    // seven languages' texts.
    void aLinesWorkedOutHeightIsWhatItsRowOfWidgetsAsks_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<bool>("touch");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("language");
        QTest::newRow("default look") << 0 << false << false << QStringLiteral("nb");
        QTest::newRow("partner look") << 1 << false << false << QStringLiteral("nb");
        QTest::newRow("touch mode") << 0 << true << false << QStringLiteral("nb");
        QTest::newRow("partner look, touch, confirm") << 1 << true << true << QStringLiteral("nb");
        for (const char *language : { "da", "de", "en", "fi", "nb", "nn", "sv" })
            QTest::addRow("confirm in %s", language)
                << 0 << false << true << QString::fromLatin1(language);
    }
    void aLinesWorkedOutHeightIsWhatItsRowOfWidgetsAsks()
    {
        QFETCH(int, look);
        QFETCH(bool, touch);
        QFETCH(bool, confirm);
        QFETCH(QString, language);
        ThemeController &theme = ThemeController::instance();
        const DizevaThemeSetting lookBefore = theme.setting();
        const QString languageBefore = Localization::instance().languageCode();
        // The program's fonts, sheet and sizes, as it installs them.
        loadKitFonts();
        theme.setSetting(DizevaThemeSetting(look));
        AppSizesScaler::instance().setFactor(touch ? AppSizesScaler::kTouchFactor : 1.0);
        theme.apply();
        Localization::instance().setLanguageCode(language);
        const auto restore = qScopeGuard([&theme, lookBefore, languageBefore] {
            Localization::instance().setLanguageCode(languageBefore);
            AppSizesScaler::instance().setFactor(1.0);
            theme.setSetting(lookBefore);
            theme.apply();
        });
        auto &order = (*standin::demoPurchaseOrders(h->backend()))[demo.purchaseOrderUid];
        auto plain = order.items.last();
        plain.reservations.clear();
        auto longName = plain;
        longName.purchaseOrderItemUid = QStringLiteral("demo-po-receipt-long");
        longName.productName = QStringLiteral("Ergonomisk kontorstol med justerbar nakkestøtte, "
                                              "armlener og korsryggstøtte i grått, modell 2000");
        longName.productSku = QStringLiteral("CHR-ERGO-2000-GRÅ-XL-KORSRYGG-NAKKE");
        longName.sortOrder = 6;
        auto received = plain;
        received.purchaseOrderItemUid = QStringLiteral("demo-po-receipt-done");
        received.productName = QStringLiteral("Desk shelf");
        received.quantityReceived = received.quantityOrdered;
        received.sortOrder = 7;
        order.items << longName << received;

        auto answer = start(confirm ? ReceivementModeENUM::confirm : ReceivementModeENUM::receive);
        auto *dialog = shown();
        QVERIFY(dialog);
        auto *lines = dialog->linesView();
        QVERIFY(lines);
        QTRY_VERIFY(lines->liveRow());
        auto *cubit = dialog->cubit();
        if (cubit->state().hideFinishedItems)
            cubit->onToggleHideAllFinishedItems();
        auto *model = lines->linesModel();
        QTRY_VERIFY(model->rowOf(received.purchaseOrderItemUid) >= 0);
        QVERIFY(lines->builders().height);
        for (const Row &line : model->lines()) {
            std::unique_ptr<GlobalListItem> made(lines->builders().picture(line));
            QVERIFY(made);
            for (const int width : { 360, 640, 900, 1400 }) {
                const std::optional<int> worked = lines->builders().height(line, width);
                QVERIFY2(worked, qPrintable(line.item.productName));
                QCOMPARE(*worked, made->heightForWidth(width));
            }
        }
        // The view's own lines stand at that height.
        const Row first = model->lines().first();
        const int width = std::max(200, lines->viewport()->width() - 8);
        QCOMPARE(lines->visualRect(model->index(0)).height() - lines->builders().spacing,
            std::max(24, *lines->builders().height(first, width)));
        closeAndWait(dialog, answer);
    }

    // A sort moves the lines: each is drawn at its new place as it was
    // drawn before (its picture went with it, never another line's).
    void aSortDrawsEachLineAtItsNewPlaceAsBefore()
    {
        auto answer = start(ReceivementModeENUM::receive);
        auto *dialog = shown();
        QVERIFY(dialog);
        activate(dialog);
        auto *lines = dialog->linesView();
        QVERIFY(lines);
        QTRY_VERIFY(lines->liveRow());
        auto *model = lines->linesModel();
        const auto order = [model] {
            QStringList uids;
            for (const auto &line : model->lines())
                uids << line.itemUid();
            return uids;
        };
        // Each line on screen as the view draws it, but the focused line's
        // row of widgets.
        const auto drawnLines = [&] {
            QHash<QString, QImage> drawn;
            lines->viewport()->repaint();
            const QImage shown = lines->viewport()->grab().toImage();
            for (int row = 0; row < model->rowCount(); ++row) {
                const QString uid = model->lines().at(row).itemUid();
                const QRect place = lines->visualRect(model->index(row));
                if (uid != lines->currentLineUid() && lines->viewport()->rect().contains(place))
                    drawn.insert(uid, shown.copy(place));
            }
            return drawn;
        };
        const QHash<QString, QImage> before = drawnLines();
        const QStringList orderBefore = order();
        dialog->cubit()->onSortToggled(PurchaseOrderReceivementSortColumnENUM::productSku);
        QTRY_VERIFY(order() != orderBefore);
        const QHash<QString, QImage> after = drawnLines();
        int moved = 0;
        for (auto line = before.cbegin(); line != before.cend(); ++line) {
            if (!after.contains(line.key()))
                continue;
            QVERIFY2(after.value(line.key()) == line.value(),
                qPrintable(
                    line.key() + u' ' + firstDifference(line.value(), after.value(line.key()))));
            if (order().indexOf(line.key()) != orderBefore.indexOf(line.key()))
                ++moved;
        }
        QVERIFY(moved >= 2);
        closeAndWait(dialog, answer);
    }

    // A press on a drawn line lands on what it was aimed at: the box marks
    // the line, which becomes the line with the focus.
    void aPressOnADrawnLinesBoxMarksIt()
    {
        auto answer = start(ReceivementModeENUM::receive);
        auto *dialog = shown();
        QVERIFY(dialog);
        activate(dialog);
        auto *lines = dialog->linesView();
        QVERIFY(lines);
        QTRY_VERIFY(lines->liveRow());
        QVERIFY(lines->currentLineUid() != demo.cableLine);
        const QModelIndex cable
            = lines->linesModel()->index(lines->linesModel()->rowOf(demo.cableLine));
        QVERIFY(cable.isValid());
        lines->scrollTo(cable);
        // The box stands where the line with the focus shows its own; the
        // view lays out and moves its live row after the scroll, so the
        // press is aimed once both stand where they are drawn.
        auto *liveRow = lines->liveRow();
        QVERIFY(liveRow->listItem()->checkbox());
        const QModelIndex current
            = lines->linesModel()->index(lines->linesModel()->rowOf(lines->currentLineUid()));
        QTRY_VERIFY(lines->viewport()->rect().contains(lines->visualRect(cable).center()));
        QTRY_VERIFY(lines->visualRect(current).contains(liveRow->geometry().center()));
        const QPoint inCell = liveRow->pos() - lines->visualRect(current).topLeft();
        auto *box = liveRow->listItem()->checkbox();
        const QPoint boxInRow = box->mapTo(liveRow, box->rect().center());
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {},
            lines->visualRect(cable).topLeft() + inCell + boxInRow);
        QTRY_COMPARE(lines->currentLineUid(), demo.cableLine);
        QTRY_VERIFY(dialog->cubit()->state().getItem(demo.cableLine)->isSelected());
        closeAndWait(dialog, answer);
    }

    void aQuantityTypedBelowTheChosenReservationsOpensTheChoiceAndEscAlwaysCloses()
    {
        auto answer = start(ReceivementModeENUM::confirm, demo.waitingReceivement);
        auto *dialog = shown();
        QVERIFY(dialog);
        activate(dialog);
        // The delivery's five cables are promised 2 to one customer.
        GlobalListItemNumberFieldWidget *cable = nullptr;
        QTRY_VERIFY((cable = quantityField(dialog, QStringLiteral("USB-C cable 2 m"))));
        cable->editor()->setFocus();
        // The activator with A marks every line: the text is selected directly.
        if (auto *edit = qobject_cast<QLineEdit *>(cable->editor()))
            edit->selectAll();
        type(cable->editor(), QStringLiteral("1"));
        QTRY_VERIFY(qobject_cast<PurchaseOrderReceivementReservationDialog *>(
            QApplication::activeModalWidget()));
        auto *choice = dialogs::shownDialog<PurchaseOrderReceivementReservationDialog>();
        QVERIFY(choice);
        // One reservation is still ticked and does not fit: Esc still closes.
        QVERIFY(!choice->isValidChoice());
        QTest::keyClick(choice->focusWidget() ? choice->focusWidget() : choice, Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activeModalWidget() == dialog);
        // The line keeps its quantity and choice; the field shows it again.
        const auto line = *dialog->cubit()->state().getItem(demo.cableLine);
        QCOMPARE(line.inputDetails.quantity, qint64(500));
        QTRY_COMPARE(
            quantityField(dialog, QStringLiteral("USB-C cable 2 m"))->text(), QStringLiteral("5"));
        closeAndWait(dialog, answer);
    }

    void aConfirmationWithoutDatesIsRefusedWithTheBanner()
    {
        auto answer = start(ReceivementModeENUM::confirm);
        auto *dialog = shown();
        QVERIFY(dialog);
        activate(dialog);
        startFlow(dialog,
            dialog->cubit()->onItemChanged(demo.matLine, { 200, {}, std::nullopt, std::nullopt }));
        QTRY_VERIFY(dialog->cubit()->state().isAnySelected());
        h->backend().clearRequests();
        auto *submit = dialog->findChild<QWidget *>(QStringLiteral("submitReceivementButton"));
        QVERIFY(submit);
        submit->setFocus();
        key(dialog, Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(GlobalBanner::current());
        QCOMPARE(GlobalBanner::current()->message(), t().atLeastOneDateRequired());
        QVERIFY(h->sent("POST", QStringLiteral("/receivements")).isEmpty());
        dialog->cubit()->onExpectedDispatchChanged(QDate::currentDate().addDays(2));
        key(dialog, Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value && answer->value->receivement);
        QCOMPARE(answer->value->receivement->status, ReceivementStatusENUM::confirmed);
        QVERIFY(answer->value->purchaseOrder);
    }

    void theCloseQuestionByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("choose");
        QTest::addColumn<bool>("asks");
        const int receive = int(ReceivementModeENUM::receive);
        const int confirm = int(ReceivementModeENUM::confirm);
        QTest::newRow("receive, nothing chosen") << receive << false << false << false;
        QTest::newRow("receive, a line chosen") << receive << false << true << true;
        QTest::newRow("new confirmation, a line chosen") << confirm << false << true << true;
        QTest::newRow("existing confirmation") << confirm << true << true << false;
    }
    void theCloseQuestionByMode()
    {
        QFETCH(int, mode);
        QFETCH(bool, existing);
        QFETCH(bool, choose);
        QFETCH(bool, asks);
        auto answer = start(ReceivementModeENUM(mode),
            existing ? std::optional(demo.waitingReceivement) : std::nullopt);
        auto *dialog = shown();
        QVERIFY(dialog);
        activate(dialog);
        if (choose && !existing) {
            startFlow(dialog,
                dialog->cubit()->onItemChanged(
                    demo.matLine, { 200, {}, std::nullopt, std::nullopt }));
            QTRY_VERIFY(dialog->cubit()->state().isAnySelected());
        }
        key(dialog, Qt::Key_Escape);
        if (!asks) {
            QTRY_VERIFY(answer->done);
            QVERIFY(!answer->value);
            return;
        }
        QTRY_VERIFY(qobject_cast<GlobalConfirmDialog *>(QApplication::activeModalWidget()));
        auto *question = dialogs::shownDialog<GlobalConfirmDialog>();
        QVERIFY(question);
        // The question is the body of a close confirmation, not its title.
        const QString asked = t().dialogCloseConfirmationText(t().receivement().toLower());
        QCOMPARE(question->accessibleName(), asked);
        QVERIFY(question->windowTitle() != asked);
        QTest::keyClick(
            question->focusWidget() ? question->focusWidget() : question, Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activeModalWidget() == dialog);
        QVERIFY(!answer->done);
        closeAndWait(dialog, answer);
    }

    // The header's arrow tells how the lines run: none while they keep the
    // purchase order's own order, and after each press on a title the
    // arrow of that title, in the direction the lines then run.
    void theSortArrowShowsOnlyTheOrderTheLinesAreIn_data()
    {
        // The titles pressed, in turn ("sku" or "name": their texts are read
        // in the harness's language).
        QTest::addColumn<QStringList>("presses");
        QTest::newRow("as loaded") << QStringList {};
        QTest::newRow("name") << QStringList { "name" };
        QTest::newRow("name twice") << QStringList { "name", "name" };
        QTest::newRow("item code, then name") << QStringList { "sku", "name" };
    }
    void theSortArrowShowsOnlyTheOrderTheLinesAreIn()
    {
        QFETCH(QStringList, presses);
        auto answer = start(ReceivementModeENUM::receive);
        auto *dialog = shown();
        QVERIFY(dialog);
        activate(dialog);
        QVERIFY(dialog->linesView());
        auto *model = dialog->linesView()->linesModel();
        const auto title = [dialog](const QString &name) -> GlobalButtonText * {
            for (auto *button : dialog->findChildren<GlobalButtonText *>()) {
                if (button->accessibleName() == name && button->isVisible())
                    return button;
            }
            return nullptr;
        };
        // A package's parts follow it whatever the order: the lines compared
        // are the others.
        const auto column = [model](const QString &name) {
            QStringList texts;
            for (const auto &line : model->lines())
                if (!line.item.packageParentPurchaseOrderItemUid())
                    texts << (name == t().sku() ? line.item.productSku : line.item.productName)
                                 .toLower();
            return texts;
        };
        const QStringList asLoaded = column(t().name());
        for (const QString &pressed : presses) {
            const QString name = pressed == u"sku" ? t().sku() : t().name();
            GlobalButtonText *button = nullptr;
            QTRY_VERIFY((button = title(name)));
            const QPointer<GlobalButtonText> pressedTitle(button);
            QTest::mouseClick(button, Qt::LeftButton);
            // The header is made anew for the new order.
            QTRY_VERIFY(!pressedTitle && title(name));
        }
        int arrows = 0;
        for (const QString &name : { t().sku(), t().name() }) {
            GlobalButtonText *button = nullptr;
            QTRY_VERIFY((button = title(name)));
            const QString label = button->label();
            QStringList sorted = column(name);
            std::sort(sorted.begin(), sorted.end());
            if (label.endsWith(QStringLiteral(" \u2193"))) {
                ++arrows;
                QCOMPARE(column(name), sorted);
            } else if (label.endsWith(QStringLiteral(" \u2191"))) {
                ++arrows;
                std::reverse(sorted.begin(), sorted.end());
                QCOMPARE(column(name), sorted);
            } else {
                QCOMPARE(label, name);
            }
        }
        // The demo order's own order is by no column; a press shows its arrow.
        QCOMPARE(arrows, presses.isEmpty() ? 0 : 1);
        if (presses.isEmpty()) {
            QStringList byName = asLoaded;
            std::sort(byName.begin(), byName.end());
            QVERIFY(asLoaded != byName);
        }
        closeAndWait(dialog, answer);
    }
};

ZADU_TEST(TestGoodsReceiptDialog)
#include "test_goods_receipt_dialog.moc"
