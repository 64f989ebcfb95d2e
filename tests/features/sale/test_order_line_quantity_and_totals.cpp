// The quantity dialog of an order line (stepping, typing, bounds, submit)
// with real keys, bound to the sale against the demo tenant; the totals box
// and the notes of the sale's column; the product picture dialog and the
// gallery's moves.

#include "sale_test_support.h"
#include "test_registry.h"

#include "features/sale/dialogs/order_item_change_quantity_touch_dialog.h"
#include "features/sale/dialogs/product_image_gallery_dialog.h"
#include "features/sale/keyboard/open_sale_view.h"
#include "features/sale/keyboard/order_exit_actions.h"
#include "features/sale/keyboard/order_summary_sections.h"
#include "features/sale/keyboard/order_table/order_table_row_widget.h"
#include "features/sale/keyboard/order_table_rows_widget.h"
#include "features/shared/order_items/order_item_change_quantity_dialog.h"
#include "l10n/localizations.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dialogs/global_textarea_multiple_dialog.h"
#include "ui/display/product_media_widgets.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/fields/global_note_widgets.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/kit_icon_button.h"

#include <QApplication>
#include <QJsonObject>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>

using namespace testing;

// Tests the quantity dialog, the totals box, row dragging, the notes and the picture gallery,
// mostly as tables of input and expected result. Pure rules such as quantityText, stepped and
// lookOf are called directly, while the rest builds widgets and works them with keys and mouse
// events. The helpers below supply lines, pictures and sale states made by hand; the tests that
// store something use a SaleHarness and read its recorded requests. The enums are declared as
// metatypes because test tables carry them as column values, and this has to stand outside any
// namespace.
Q_DECLARE_METATYPE(OrderItemChangeQuantityDialog::Step)
Q_DECLARE_METATYPE(SettlementSectionWidget::Look::Fill)
Q_DECLARE_METATYPE(OrderNoteSectionWidget::Note)
Q_DECLARE_METATYPE(ProductMediaGalleryWidget::Move)

namespace {

// The quantity is in hundredths, so lineOf(150) is a line of one and a half pieces. No sale stands
// behind it.
OrderItem lineOf(qint64 quantity)
{
    OrderItem item;
    item.orderItemUid = QStringLiteral("line-1");
    item.name = QStringLiteral("Kaffe");
    item.sku = QStringLiteral("10001");
    item.quantityOrdered = quantity;
    return item;
}

// What the caller's actions heard.
struct Heard {
    // Quantities in hundredths, in the order reported. A list and not just the last value, so that
    // a second report for one submit is noticed.
    QList<qint64> changed;
    int deleted = 0;
};

// Both callbacks share ownership of the record, so it lives as long as the dialog holds them.
// Neither closes the dialog, which is why the rows that report a change or a deletion expect it to
// stay open. The bounds are in pieces, not hundredths: 1.0 here matches a reported quantity of
// 100.
OrderItemChangeQuantityActions recording(
    std::shared_ptr<Heard> heard, std::optional<double> minimum, std::optional<double> maximum)
{
    return { .onQuantityChanged
        = [heard](QWidget *, const OrderItem &, qint64 quantity) { heard->changed << quantity; },
        .onDelete = [heard](QWidget *, const OrderItem &) { ++heard->deleted; },
        .minimum = minimum,
        .maximum = maximum };
}

// Each picture gets its own id and address. The .invalid domain is reserved and never resolves, so
// no test depends on a picture being loaded.
QList<ProductMedia> pictures(int count)
{
    QList<ProductMedia> list;
    for (int i = 0; i < count; ++i) {
        ProductMedia m;
        m.productMediaUid = QStringLiteral("m%1").arg(i);
        m.mainUrl = QStringLiteral("https://media.invalid/%1.jpg").arg(i);
        list << m;
    }
    return list;
}

// Builds a complete state without a backend. A positive prePaid adds one completed pre-payment,
// while zero adds no settlement at all, so the box has nothing pre-paid to show. The ticked line
// is only an id in the selection: the order itself has no items, which is enough because the box's
// look depends on whether something is selected.
SaleState stateWithTotals(qint64 grandTotal, qint64 prePaid, bool ticked, bool margins)
{
    Order order;
    order.orderUid = QStringLiteral("o-1");
    order.orderTotals.grandTotal = grandTotal;
    order.orderTotals.grossProfitAmount = 4000;
    order.orderTotals.grossProfitPercentage = 1250;
    if (prePaid > 0) {
        Settlement paid;
        paid.settlementCode = SettlementCodeENUM::prePayment;
        paid.state = SettlementStateENUM::complete;
        paid.amount = prePaid;
        order.settlements << paid;
    }
    SaleState state;
    state.order = AsyncData<Order>::complete(order);
    state.displayGrossProfit = margins;
    if (ticked)
        state.selectedOrderItemUids << QStringLiteral("line-1");
    return state;
}

} // namespace

class TestOrderLineQuantityAndTotals : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    // The language is shared by the whole program, so it is set back for whatever runs after this
    // class.
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    // The value is divided by 100, and zeros at the end of the decimals are dropped: 125 gives
    // 1,25 and 150 gives 1,5, but 200 gives 2 with no comma. The row of minus a half guards the
    // sign, which would be lost if the whole part, 0, were written on its own.
    void quantityTextUsesADecimalComma_data()
    {
        QTest::addColumn<qint64>("hundredths");
        QTest::addColumn<QString>("text");
        QTest::newRow("one and a half") << qint64(150) << "1,5";
        QTest::newRow("whole") << qint64(200) << "2";
        QTest::newRow("minus one") << qint64(-100) << "-1";
        QTest::newRow("two decimals") << qint64(125) << "1,25";
        QTest::newRow("minus a half") << qint64(-50) << "-0,5";
    }
    void quantityTextUsesADecimalComma()
    {
        QFETCH(qint64, hundredths);
        QFETCH(QString, text);
        QCOMPARE(OrderItemChangeQuantityDialog::quantityText(hundredths), text);
    }

    void stepsGoByATenthOnlyWhileThereIsAFraction_data()
    {
        using Step = OrderItemChangeQuantityDialog::Step;
        QTest::addColumn<QString>("input");
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("result");
        QTest::newRow("1 up") << "1" << Step::increase << "2";
        QTest::newRow("1 down to 0") << "1" << Step::decrease << "0";
        // Zero is no lower limit for stepping. Negative quantities are valid, and bounds are
        // checked on submit.
        QTest::newRow("0 down below zero") << "0" << Step::decrease << "-1";
        QTest::newRow("1,5 up") << "1,5" << Step::increase << "1,6";
        QTest::newRow("1,5 down") << "1,5" << Step::decrease << "1,4";
        // The sum has no fraction left, so the text is 2 and not 2,0. The next step from there
        // would be a whole one.
        QTest::newRow("1,9 up is whole") << "1,9" << Step::increase << "2";
        QTest::newRow("-0,5 down") << "-0,5" << Step::decrease << "-0,6";
        // 1,25 plus a tenth is 1,35, which is written with one decimal as 1,4.
        QTest::newRow("two decimals round to one") << "1,25" << Step::increase << "1,4";
        // The space between thousands is accepted on input but not written back.
        QTest::newRow("grouped thousands") << "1 000" << Step::increase << "1001";
        // A lone minus is what the field holds while a negative number is being typed. It counts
        // as 0, so one step up gives 1.
        QTest::newRow("no number steps from 0") << "-" << Step::increase << "1";
    }
    void stepsGoByATenthOnlyWhileThereIsAFraction()
    {
        using Step = OrderItemChangeQuantityDialog::Step;
        QFETCH(QString, input);
        QFETCH(Step, step);
        QFETCH(QString, result);
        QCOMPARE(OrderItemChangeQuantityDialog::stepped(input, step), result);
    }

    // Typed with real keys, then Enter in the field: what reaches the
    // caller's actions, and what the field says.
    void submittingTheQuantity_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<bool>("limitedToOne");
        QTest::addColumn<QString>("typed"); // empty: the text left as it was
        QTest::addColumn<int>("plusClicks");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QList<qint64>>("changed");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("closed");
        QTest::newRow("unchanged closes")
            << qint64(100) << false << "" << 0 << "1" << QList<qint64>() << 0 << "" << true;
        // Unchanged is judged by the text: 1,0 and 1 are both 100 hundredths, yet the caller hears
        // of a change to 100. Comparing the numbers instead would close the dialog here.
        QTest::newRow("1,0 for 1 is a change") << qint64(100) << false << "1,0" << 0 << "1,0"
                                               << QList<qint64> { 100 } << 0 << "" << false;
        // Zero goes to onDelete and is not reported as a quantity as well.
        QTest::newRow("zero deletes")
            << qint64(100) << false << "0" << 0 << "0" << QList<qint64>() << 1 << "" << false;
        // The point is replaced while typing, since the field already shows 2,5 before Enter. It
        // is reported as 250.
        QTest::newRow("a point becomes a comma") << qint64(100) << false << "2.5" << 0 << "2,5"
                                                 << QList<qint64> { 250 } << 0 << "" << false;
        // The third decimal is dropped as it is typed and never rounded: 2,555 stays 2,55 and is
        // reported as 255.
        QTest::newRow("no third decimal") << qint64(100) << false << "2,555" << 0 << "2,55"
                                          << QList<qint64> { 255 } << 0 << "" << false;
        QTest::newRow("negative") << qint64(100) << false << "-3" << 0 << "-3"
                                  << QList<qint64> { -300 } << 0 << "" << false;
        QTest::newRow("above the bound of one")
            << qint64(100) << true << "2" << 0 << "2" << QList<qint64>() << 0 << "Invalid quantity"
            << false;
        // The plus button does not stop at the maximum. It takes 1 to 2, and only the submit
        // refuses it, with nothing reported.
        QTest::newRow("plus past the bound is refused on submit")
            << qint64(100) << true << "" << 1 << "2" << QList<qint64>() << 0 << "Invalid quantity"
            << false;
        // The lower bound belongs to the allowed range, so exactly -1 passes and is reported as
        // -100.
        QTest::newRow("minus one within the bound") << qint64(100) << true << "-1" << 0 << "-1"
                                                    << QList<qint64> { -100 } << 0 << "" << false;
        // 150 is shown as 1,5. With a fraction each click adds a tenth, so two clicks give 1,7,
        // reported as 170.
        QTest::newRow("plus twice") << qint64(150) << false << "" << 2 << "1,7"
                                    << QList<qint64> { 170 } << 0 << "" << false;
        // An empty entry in this column already means that the text is left alone, so emptying the
        // field needs a marker of its own.
        QTest::newRow("empty is required")
            << qint64(100) << false << "<clear>" << 0 << "" << QList<qint64>() << 0
            << "The field is required." << false;
    }
    void submittingTheQuantity()
    {
        QFETCH(qint64, start);
        QFETCH(bool, limitedToOne);
        QFETCH(QString, typed);
        QFETCH(int, plusClicks);
        QFETCH(QString, shown);
        QFETCH(QList<qint64>, changed);
        QFETCH(int, deleted);
        QFETCH(QString, error);
        QFETCH(bool, closed);
        QWidget window;
        window.resize(1000, 700);
        window.show();
        activate(&window);
        auto heard = std::make_shared<Heard>();
        auto *dialog = new OrderItemChangeQuantityDialog(lineOf(start),
            recording(heard, limitedToOne ? std::optional(-1.0) : std::nullopt,
                limitedToOne ? std::optional(1.0) : std::nullopt),
            &window);
        // A closed dialog may be deleted, after which the plain pointer must not be used. This one
        // turns null instead, so the check for closing accepts both a deleted and a hidden dialog.
        const QPointer<OrderItemChangeQuantityDialog> shownDialog(dialog);
        auto waiting = GlobalDialog::showAndWait(dialog);
        QVERIFY(dialogs::shownDialog<OrderItemChangeQuantityDialog>());
        auto *editor = qobject_cast<QLineEdit *>(dialog->quantityField()->editor());
        QVERIFY(editor);
        QTRY_VERIFY(editor->hasFocus());
        for (int i = 0; i < plusClicks; ++i)
            QTest::mouseClick(dialog->increaseButton(), Qt::LeftButton);
        if (!typed.isEmpty()) {
            editor->setFocus();
            editor->selectAll();
            QTest::keyClick(editor, Qt::Key_Backspace);
            if (typed != u"<clear>")
                QTest::keyClicks(editor, typed);
        }
        QCOMPARE(dialog->quantityField()->text(), shown);
        // Clicks on the plus button may have moved the focus, and Enter is meant to be pressed in
        // the field.
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(heard->changed, changed);
        QCOMPARE(heard->deleted, deleted);
        if (closed) {
            QTRY_VERIFY(!shownDialog || !shownDialog->isVisible());
            return;
        }
        QVERIFY(shownDialog->isVisible());
        // A field without an error gives no value, which is read as an empty text to match the
        // table.
        QCOMPARE(dialog->quantityField()->field()->shownError().value_or(QString()), error);
        // The recording callbacks leave the dialog open, so the test has to close it.
        dialog->closeWithoutResult();
    }

    // Bound to the sale: a new quantity is stored through the line update,
    // zero removes the line; the dialog closes once either worked.
    void theSaleDialogStoresTheQuantityOrRemovesTheLine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("method");
        QTest::newRow("three pieces") << "3" << QByteArray("PUT");
        QTest::newRow("zero removes") << "0" << QByteArray("DELETE");
    }
    void theSaleDialogStoresTheQuantityOrRemovesTheLine()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, method);
        SaleHarness sale;
        const Order order = sale.openOrderWith({ kKaffe });
        const OrderLine line = sale.state().getOrderLines().first();
        QWidget window;
        window.resize(1000, 700);
        window.show();
        activate(&window);
        // Creating the order sent requests of its own. Clearing them makes the count below that of
        // the dialog alone.
        sale.backend().clearRequests();
        auto answer = dialogs::start(
            OrderItemChangeQuantityTouchDialog::open(&window, sale.cubit.get(), line));
        auto *dialog = dialogs::shownDialog<OrderItemChangeQuantityDialog>();
        QVERIFY(dialog);
        auto *editor = dialog->quantityField()->editor();
        QTRY_VERIFY(editor->hasFocus());
        qobject_cast<QLineEdit *>(editor)->selectAll();
        QTest::keyClicks(editor, typed);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        // Storing and removing give the same answer, so the method and the sale's state have to
        // tell them apart.
        QCOMPARE(answer->value, std::optional(true));
        const auto sent
            = sale.sent(method, QStringLiteral("/items/") + line.orderItem.orderItemUid);
        QCOMPARE(sent.size(), 1);
        if (method == "PUT") {
            // Three pieces travel as 300 hundredths. The sale's own order is checked next, to show
            // that the reply reached the state too.
            QCOMPARE(sent.first().json().toObject().value(u"quantityOrdered"_qs).toInteger(), 300);
            QCOMPARE(sale.state().openOrder()->items.first().quantityOrdered, 300);
        } else {
            QVERIFY(sale.state().openOrder()->items.isEmpty());
        }
        Q_UNUSED(order);
    }

    // A line that does not allow the sold quantity takes -1 to 1 only.
    void aLineLimitedToOneIsBounded()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        OrderLine line = sale.state().getOrderLines().first();
        QWidget window;
        // create() builds the dialog without showing it, so the bounds can be tried on its field
        // directly.
        auto *bounded = OrderItemChangeQuantityTouchDialog::create(*sale.cubit, line, &window);
        // Whether the line is limited is asked of the sale, not assumed. The dialog has to agree
        // with it either way: 2 is refused exactly when the line is limited, and 1 is accepted in
        // both cases.
        const bool limited = sale.state().orderLineQuantityLimitedToOne(line);
        QCOMPARE(bounded->quantityField()->check(QStringLiteral("2")).has_value(), limited);
        QCOMPARE(bounded->quantityField()->check(QStringLiteral("1")), std::nullopt);
        delete bounded;
    }

    void theTotalsBoxFollowsTheOrder_data()
    {
        using Fill = SettlementSectionWidget::Look::Fill;
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("prePaid");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("margins");
        QTest::addColumn<QString>("label");
        QTest::addColumn<Fill>("fill");
        QTest::addColumn<bool>("prePaidShown");
        QTest::addColumn<bool>("tappable");
        QTest::newRow("to pay") << qint64(12500) << qint64(0) << false << false << "To pay"
                                << Fill::primary << false << true;
        // Zero counts as an amount to pay and keeps the primary colour. Payment and the refund
        // fill start below zero.
        QTest::newRow("zero is to pay") << qint64(0) << qint64(0) << false << false << "To pay"
                                        << Fill::primary << false << true;
        QTest::newRow("paid out") << qint64(-500) << qint64(0) << false << false << "Payment"
                                  << Fill::refund << false << true;
        QTest::newRow("pre-paid") << qint64(12500) << qint64(2000) << false << false << "To pay"
                                  << Fill::primary << true << true;
        // Uses a negative total on purpose: the label still follows the sign, but muted wins over
        // the refund fill that the row for paid out gets.
        QTest::newRow("ticked lines mute it and take no tap")
            << qint64(-500) << qint64(0) << true << true << "Payment" << Fill::muted << false
            << false;
    }
    void theTotalsBoxFollowsTheOrder()
    {
        using Fill = SettlementSectionWidget::Look::Fill;
        QFETCH(qint64, total);
        QFETCH(qint64, prePaid);
        QFETCH(bool, ticked);
        QFETCH(bool, margins);
        QFETCH(QString, label);
        QFETCH(Fill, fill);
        QFETCH(bool, prePaidShown);
        QFETCH(bool, tappable);
        // The look is computed from the state alone, with no widget, so each row tests only the
        // rule.
        const auto look
            = SettlementSectionWidget::lookOf(stateWithTotals(total, prePaid, ticked, margins));
        QCOMPARE(look.totalLabel, label);
        QCOMPARE(look.total, Price::fromInt(total).displayable());
        QCOMPARE(look.fill, fill);
        QCOMPARE(look.prePaid.has_value(), prePaidShown);
        QCOMPARE(look.tappable, tappable);
        QCOMPARE(look.showMargins, margins);
        // The state helper sets the percentage to 1250 hundredths, which reads 12.50%. It is only
        // compared where margins are to be shown.
        if (margins)
            QCOMPARE(look.marginPercent, QStringLiteral("12.50%"));
    }

    // A tap on the totals leads out through the exit actions; with a line
    // ticked it does nothing.
    void aTapOnTheTotalsOpensTheExitActions_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("nothing ticked") << false;
        QTest::newRow("a line ticked") << true;
    }
    void aTapOnTheTotalsOpensTheExitActions()
    {
        QFETCH(bool, ticked);
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        if (ticked)
            sale.cubit->onOrderItemSelected(sale.state().getOrderLines().first());
        OpenSaleView view(*sale.cubit, {});
        view.resize(1200, 800);
        view.show();
        activate(&view);
        QVERIFY(view.settlement()->isVisible());
        QTest::mouseClick(view.settlement(), Qt::LeftButton);
        if (!ticked) {
            auto *exit = dialogs::shownDialog<OrderExitActionsDialog>();
            QVERIFY(exit);
            exit->closeWithoutResult();
            return;
        }
        // Gives an unwanted dialog time to appear, so its absence is not just a check made too
        // early. With no modal widget at all the cast below gives null, which also passes.
        QVERIFY(waitForSentRequests(sale.backend()));
        QVERIFY(!qobject_cast<OrderExitActionsDialog *>(QApplication::activeModalWidget()));
    }

    // A row dragged with the pointer is stored with the key for where it was
    // dropped; a short slip of the hand moves nothing.
    void aRowDraggedWithThePointer_data()
    {
        QTest::addColumn<bool>("farEnough");
        QTest::newRow("dropped after the last line") << true;
        QTest::newRow("a slip of the hand") << false;
    }
    void aRowDraggedWithThePointer()
    {
        QFETCH(bool, farEnough);
        SaleHarness sale;
        // The same product twice gives two lines here and not one of double quantity, so there are
        // three rows to move among.
        sale.openOrderWith({ kKaffe, kKopp, kKaffe });
        // In the order the table shows them.
        QList<OrderItem> before;
        for (const auto &line : sale.state().getOrderLines())
            before << line.orderItem;
        OpenSaleView view(*sale.cubit, {});
        view.resize(1400, 900);
        view.show();
        activate(&view);
        // The rows need their final geometry, because the press and drop points are computed from
        // it.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        OrderTableRowsWidget *rows = view.rows();
        QCOMPARE(rows->rows().size(), 3);
        OrderTableRowWidget *first = rows->rows().first();
        const QPoint start = first->rect().center();
        // Mouse events sent straight to a widget skip the search for what lies under the pointer.
        // The press is therefore sent to the child at the row's centre, as a real one would be, or
        // to the row itself when no child is there.
        QWidget *grabbed = first->childAt(start) ? first->childAt(start) : first;
        const QPoint inGrabbed = grabbed->mapFrom(first, start);
        sale.backend().clearRequests();
        QTest::mousePress(grabbed, Qt::LeftButton, Qt::NoModifier, inGrabbed);
        // The drop point lies just above the bottom of the last row and is translated into the
        // grabbed widget's coordinates, where the events are sent. The slip is one pixel each way,
        // too little to start a drag.
        const QPoint end = farEnough ? grabbed->mapFrom(rows,
                               QPoint(start.x(), rows->rows().last()->geometry().bottom() - 2))
                                     : inGrabbed + QPoint(1, 1);
        // Built by hand so that the event says the left button is held during the move. Its own
        // button is none, as no button changes state in a move.
        QMouseEvent moved(QEvent::MouseMove, QPointF(end), QPointF(grabbed->mapToGlobal(end)),
            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grabbed, &moved);
        QCOMPARE(rows->move().dragging, farEnough);
        // The target is a place between rows, counted from 0: three rows have places 0 to 3, and 3
        // is after the last.
        if (farEnough)
            QCOMPARE(rows->move().target, std::optional(3));
        QTest::mouseRelease(grabbed, Qt::LeftButton, Qt::NoModifier, end);
        QVERIFY(!rows->move().dragging);
        const QString path = QStringLiteral("/items/") + before[0].orderItemUid;
        if (!farEnough) {
            // A wrongly sent update may still be on its way, so the zero is only checked once the
            // requests have settled.
            QVERIFY(waitForSentRequests(sale.backend()));
            QCOMPARE(sale.sent("PUT", path).size(), 0);
            return;
        }
        QTRY_COMPARE(sale.sent("PUT", path).size(), 1);
        // The first line now comes last.
        QTRY_COMPARE(
            sale.state().getOrderLines().last().orderItem.orderItemUid, before[0].orderItemUid);
        // The other lines move up: with the first line last, the former second line leads.
        QCOMPARE(
            sale.state().getOrderLines().first().orderItem.orderItemUid, before[1].orderItemUid);
    }

    void theNotesShowWhatTheOrderHas_data()
    {
        using Note = OrderNoteSectionWidget::Note;
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("internal");
        QTest::addColumn<QStringList>("additional");
        QTest::addColumn<QList<Note>>("shown");
        QTest::newRow("none at all") << ""
                                     << "" << QStringList() << QList<Note>();
        QTest::newRow("visible only") << "Ring før levering"
                                      << "" << QStringList() << QList<Note> { Note::visible };
        QTest::newRow("internal only")
            << ""
            << "Betalt forskudd" << QStringList() << QList<Note> { Note::internal };
        // The order matters, since the shown list is compared as a whole: the additional notes
        // come first, then the visible note, then the internal one.
        QTest::newRow("additional first")
            << "Synlig"
            << "Intern" << QStringList { "Fra nettbutikken" }
            << QList<Note> { Note::additional, Note::visible, Note::internal };
    }
    void theNotesShowWhatTheOrderHas()
    {
        using Note = OrderNoteSectionWidget::Note;
        QFETCH(QString, note);
        QFETCH(QString, internal);
        QFETCH(QStringList, additional);
        QFETCH(QList<Note>, shown);
        SaleState state = stateWithTotals(0, 0, false, false);
        // The order is copied out, changed and put back as a new complete value, because the notes
        // section reads it from the state.
        Order order = *state.openOrder();
        order.note = note;
        order.internalNote = internal;
        state.order = AsyncData<Order>::complete(order);
        QList<OrderAdditionalNote> extras;
        for (const auto &text : additional)
            extras << OrderAdditionalNote { text };
        state.additionalNotes = AsyncData<QList<OrderAdditionalNote>>::complete(extras);
        OrderNoteSectionWidget section([](bool) {});
        section.render(state);
        QCOMPARE(section.shownNotes(), shown);
        // The section has no parent here, and isVisibleTo with null means plainly visible. What is
        // tested is that the section hides itself when there is no note and shows itself when
        // there is one.
        QCOMPARE(
            section.isVisibleTo(section.parentWidget()) || !section.isHidden(), !shown.isEmpty());
        QCOMPARE(section.boxes().size(), shown.size());
    }

    // The edit button of the internal note opens the note dialog on its tab.
    void editingTheInternalNoteStartsOnItsTab()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        await(sale.cubit->onOrderNoteUpdated(QStringLiteral("Intern"), std::nullopt));
        OpenSaleView view(*sale.cubit, {});
        view.resize(1200, 800);
        view.show();
        activate(&view);
        QCOMPARE(view.notes()->shownNotes(), QList { OrderNoteSectionWidget::Note::internal });
        // The internal note is the only one stored, so its box is the first.
        auto *edit = view.notes()->boxes().first()->findChild<GlobalButtonText *>();
        QVERIFY(edit);
        QTest::mouseClick(edit, Qt::LeftButton);
        auto *dialog = dialogs::shownDialog<GlobalTextareaMultipleDialog>();
        QVERIFY(dialog);
        // Tabs count from 0, so the internal note is on the second one.
        QCOMPARE(dialog->currentTab(), 1);
        dialog->closeWithoutResult();
    }

    // One media request per opening; the pictures, or the empty text when
    // there are none or the request failed.
    void thePictureDialogAsksOnce_data()
    {
        QTest::addColumn<QString>("productUid");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("page");
        QTest::newRow("three pictures") << "demo-product-hjelm" << false << "gallery";
        QTest::newRow("no pictures") << "demo-product-sykkellys" << false << "empty";
        QTest::newRow("request failed") << "demo-product-hjelm" << true << "empty";
    }
    void thePictureDialogAsksOnce()
    {
        QFETCH(QString, productUid);
        QFETCH(bool, fails);
        QFETCH(QString, page);
        SaleHarness sale;
        // Set up before the dialog opens, as the request is sent on opening. A refused request
        // ends on the same page as a product without pictures.
        if (fails)
            sale.refuse("GET", QStringLiteral("/products/{product}/media"));
        sale.backend().clearRequests();
        QWidget window;
        window.resize(1200, 800);
        window.show();
        activate(&window);
        auto showing = ProductImageGalleryDialog::show(
            &window, &sale.repos.products, QStringLiteral("Sykkelhjelm Aero"), productUid);
        auto *dialog = dialogs::shownDialog<ProductImageGalleryDialog>();
        QVERIFY(dialog);
        QTRY_COMPARE(dialog->shownPage(), page);
        // The page can appear before a superfluous second request is recorded. Waiting first makes
        // the count of one reliable, also after a failure, which must not be tried again.
        QVERIFY(waitForSentRequests(sale.backend()));
        QCOMPARE(
            sale.count("GET", QStringLiteral("/products/") + productUid + QStringLiteral("/media")),
            1);
        if (page == u"gallery") {
            QCOMPARE(dialog->gallery()->thumbnails().size(), 3);
            // The arrow key goes to the focused widget, so the gallery must have the focus by
            // itself before Right can move it from picture 0 to 1.
            QTRY_VERIFY(dialog->gallery()->hasFocus());
            dialogs::press(Qt::Key_Right);
            QCOMPARE(dialog->gallery()->currentIndex(), 1);
        }
        dialog->closeWithoutResult();
    }

    // Arrows only with more than one picture; moves go round unless the
    // owner takes "previous" on the first picture.
    void theGalleryMoves_data()
    {
        using Move = ProductMediaGalleryWidget::Move;
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("from");
        QTest::addColumn<Move>("move");
        QTest::addColumn<bool>("ownerTakesBack");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("backs");
        QTest::newRow("one picture stays") << 1 << 0 << Move::next << false << 0 << 0;
        QTest::newRow("next") << 3 << 0 << Move::next << false << 1 << 0;
        // The index wraps at the count: from 2, the next of three pictures is 0. Going back from 0
        // wraps to 2 in the same way.
        QTest::newRow("next from the last goes round") << 3 << 2 << Move::next << false << 0 << 0;
        QTest::newRow("previous from the first goes round")
            << 3 << 0 << Move::previous << false << 2 << 0;
        // With a callback the gallery does not wrap: it stays on 0 and calls the owner once. From
        // any other picture it moves inside and the owner hears nothing, as the next row shows
        // with 2 to 1.
        QTest::newRow("previous from the first goes to the owner")
            << 3 << 0 << Move::previous << true << 0 << 1;
        QTest::newRow("previous elsewhere stays inside")
            << 3 << 2 << Move::previous << true << 1 << 0;
    }
    void theGalleryMoves()
    {
        using Move = ProductMediaGalleryWidget::Move;
        QFETCH(int, count);
        QFETCH(int, from);
        QFETCH(Move, move);
        QFETCH(bool, ownerTakesBack);
        QFETCH(int, to);
        QFETCH(int, backs);
        int heardBacks = 0;
        ProductMediaGalleryWidget::Args args;
        // Left unset in the other rows, because the mere presence of the callback decides between
        // wrapping and handing over.
        if (ownerTakesBack)
            args.onBackFromFirst = [&heardBacks] { ++heardBacks; };
        ProductMediaGalleryWidget gallery(pictures(count), args);
        QCOMPARE(gallery.nextButton() != nullptr, count > 1);
        QCOMPARE(gallery.previousButton() != nullptr, count > 1);
        // Jumps straight to the starting picture. The count of calls to the owner covers this step
        // too, so the jump must not trigger one.
        gallery.goTo(from);
        gallery.move(move);
        QCOMPARE(gallery.currentIndex(), to);
        QCOMPARE(heardBacks, backs);
    }
};

ZADU_TEST(TestOrderLineQuantityAndTotals)
#include "test_order_line_quantity_and_totals.moc"
