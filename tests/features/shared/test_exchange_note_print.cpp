// The exchange note dialog against the stand-in: the store's days as the
// default, the date's limits, a note per line with the date only on the
// wire (the stand-in refuses a date with a time), through the receipt when
// one is given, and the next note with a changed date.

#include "contrast.h"
#include "data/repository/order_repository.h"
#include "data/repository/receipt_repository.h"
#include "data/repository/repository_test_support.h"
#include "data/support/session/user_manager.h"
#include "demo_payment_input.h"
#include "features/shared/exchange_note/exchange_note_print_dialog.h"
#include "l10n/localizations.h"
#include "look_for_test.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/fields/global_date_form_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/icons/kit_fonts.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace testing;

namespace {

// One ordinary line and a copy of it with its own uid and a negative quantity. SKU and name are
// the same on both, so the uid is what tells a test which row was printed.
Order twoLines()
{
    Order order;
    order.orderUid = QStringLiteral("note-order");
    order.storeUid = QStringLiteral("demo-store");
    OrderItem cup;
    cup.orderItemUid = QStringLiteral("note-line-1");
    cup.sku = QStringLiteral("2210");
    cup.name = QStringLiteral("Kaffekopp hvit");
    cup.quantityOrdered = 100;
    OrderItem returned = cup;
    returned.orderItemUid = QStringLiteral("note-line-2");
    returned.quantityOrdered = -100;
    order.items << cup << returned;
    return order;
}

// Everything one test needs, made on its stack. The demo tenant is declared first because both
// repositories are built from its api, and members are destroyed in reverse order. Tests declare
// the run before the dialog, so the dialog goes first, while the repositories and parent window it
// was given still exist.
struct NoteRun {
    DemoTenant demo;
    OrderRepository orders { demo.api() };
    ReceiptRepository receipts { demo.api() };
    QWidget window;
    // Handed to the dialog as its current day, so the limits do not depend on when the tests run.
    const QDate today { 2027, 1, 12 };

    NoteRun()
    {
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        VivoDudu user;
        user.tenantUid = DemoTenant::tenant();
        user.storeUid = DemoTenant::store();
        UserManager::instance().setUser(user);
        window.show();
    }
    // Also runs when a check fails, since a failed QVERIFY or QCOMPARE returns from the test
    // function. The shared user and language are therefore put back for the next test either way.
    ~NoteRun()
    {
        UserManager::reset();
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }
    // A reference to the backend's own list, so a retried check sees notes that arrive later.
    QList<QJsonObject> &notes() { return standin::printedExchangeNotes(demo.backend()); }
};

// Types over the default date: the selection makes the first key replace the old text. The text
// follows the field's own format, so a changed format needs no change here.
void typeDate(ExchangeNotePrintDialog &dialog, QDate date)
{
    auto *line = dialog.dateField()->field()->lineEdit();
    line->selectAll();
    QTest::keyClicks(line, date.toString(GlobalDateFormFieldWidget::dateFormat()));
}

} // namespace

// Lets the look be a column in a data-driven test; the macro has to stand outside the anonymous
// namespace.
Q_DECLARE_METATYPE(DizevaThemeSetting)

class TestExchangeNotePrint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Both ends are allowed. From 2027-01-12, 0 and 365 days give 2027-01-12 and 2028-01-12, which
    // print; -1 and 366 give 2027-01-11 and 2028-01-13, one day outside on either side.
    void dateLimits_data()
    {
        QTest::addColumn<int>("daysFromToday");
        QTest::addColumn<bool>("printed");
        QTest::newRow("today") << 0 << true;
        QTest::newRow("a year ahead") << 365 << true;
        QTest::newRow("yesterday") << -1 << false;
        QTest::newRow("the day after a year") << 366 << false;
    }
    void dateLimits()
    {
        QFETCH(int, daysFromToday);
        QFETCH(bool, printed);
        NoteRun run;
        ExchangeNotePrintDialog dialog(
            twoLines(), run.orders, run.receipts, std::nullopt, run.today, &run.window);
        dialog.show();
        typeDate(dialog, run.today.addDays(daysFromToday));
        QTest::keyClick(dialog.printButtons().first(), Qt::Key_Return);
        if (printed) {
            QTRY_COMPARE(run.notes().size(), 1);
            // The whole string is compared, for example 2028-01-12, so a time after the date would
            // fail.
            QCOMPARE(run.notes().first().value(QStringLiteral("exchangenoteValidUntil")).toString(),
                run.today.addDays(daysFromToday).toString(Qt::ISODate));
        } else {
            QCOMPARE(dialog.dateField()->field()->shownError(), std::optional(t().invalidDate()));
            // No print under way means the empty list below is final and not just read too early.
            QVERIFY(!dialog.cubit().state().printExchangeNoteState.isInProgress());
            QVERIFY(run.notes().isEmpty());
        }
    }

    void everyLineHasARowAndTheNextNoteTakesTheNewDate()
    {
        NoteRun run;
        ExchangeNotePrintDialog dialog(
            twoLines(), run.orders, run.receipts, std::nullopt, run.today, &run.window);
        dialog.show();
        // Also the returned line, with its negative quantity.
        QCOMPARE(dialog.printButtons().size(), 2);
        QTest::keyClick(dialog.printButtons().first(), Qt::Key_Return);
        QTRY_COMPARE(run.notes().size(), 1);
        QTRY_VERIFY(dialog.cubit().state().printExchangeNoteState.isComplete());
        // Three days on from 2027-01-12 is the 2027-01-15 expected below. The field starts from
        // the date of the first note, so this also shows that a later edit is used.
        typeDate(dialog, run.today.addDays(3));
        QTest::keyClick(dialog.printButtons().first(), Qt::Key_Down);
        QTest::keyClick(dialog.printButtons().at(1), Qt::Key_Return);
        QTRY_COMPARE(run.notes().size(), 2);
        const QJsonObject second = run.notes().at(1);
        QCOMPARE(second.value(QStringLiteral("exchangenoteValidUntil")).toString(),
            QStringLiteral("2027-01-15"));
        // The second button must send the second line's uid, although both rows show the same
        // goods.
        QCOMPARE(second.value(QStringLiteral("orderItemUids")).toArray().first().toString(),
            QStringLiteral("note-line-2"));
    }

    // The column titles read on the table's own background, in both looks.
    void theColumnTitlesCanBeRead_data() { testing::addLookRows(); }
    void theColumnTitlesCanBeRead()
    {
        QFETCH(DizevaThemeSetting, look);
        loadKitFonts();
        // A named variable, so it lasts to the end of the function; being declared before the
        // dialog, it also outlives it.
        const testing::LookForTest shown(look);
        NoteRun run;
        ExchangeNotePrintDialog dialog(
            twoLines(), run.orders, run.receipts, std::nullopt, run.today, &run.window);
        dialog.show();
        // The picture is taken once the window is exposed and its labels have their places.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage shot = dialog.grab().toImage();
        for (const QString &title : { t().sku(), t().name() }) {
            // Hidden labels with the same text are passed over, since their pixels would not be in
            // the picture.
            QLabel *label = nullptr;
            for (QLabel *candidate : dialog.findChildren<QLabel *>()) {
                if (candidate->text() == title && candidate->isVisible())
                    label = candidate;
            }
            QVERIFY2(label, qPrintable(title));
            // Moved from the label's own coordinates to the dialog's, because the picture is of
            // the whole dialog.
            const QRect area(label->mapTo(&dialog, QPoint(0, 0)), label->size());
            // The ground is the colour at the label's corner; the text the
            // one farthest from it.
            const QColor ground = shot.pixelColor(area.topLeft());
            // Starting from the ground means a title that is not drawn leaves two equal colours
            // and fails the check.
            QColor ink = ground;
            // Bottom and right of a QRect are its last row and column, so both are included.
            // Smoothed letter edges are blends of the two colours, which is why the scan looks for
            // the farthest pixel and not just a different one.
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    if (contrastRatio(c, ground) > contrastRatio(ink, ground))
                        ink = c;
                }
            }
            QVERIFY2(contrastRatio(ink, ground) >= 4.5,
                qPrintable(title + QStringLiteral(": ") + ink.name() + QStringLiteral(" on ")
                    + ground.name()));
        }
    }

    void aReceiptPrintsThroughTheReceipt()
    {
        NoteRun run;
        ExchangeNotePrintDialog dialog(twoLines(), run.orders, run.receipts,
            QStringLiteral("receipt-1"), run.today, &run.window);
        dialog.show();
        QTest::keyClick(dialog.printButtons().first(), Qt::Key_Return);
        QTRY_COMPARE(run.notes().size(), 1);
        // A note in the list alone does not tell which way it was sent, so the POST to this
        // receipt's print path is counted as well.
        QCOMPARE(run.demo.backend()
                     .requests("POST",
                         run.demo.path(QStringLiteral(
                             "/tenants/demo-tenant/stores/demo-store/receipts/receipt-1/print")))
                     .size(),
            1);
    }
};

ZADU_TEST(TestExchangeNotePrint)
#include "test_exchange_note_print.moc"
