// Reserving a sale line on incoming goods, with real keys: the count of
// open purchase-order lines (lines, not orders), lines of a purchase order
// that takes reservations only later, the focus on the current choice, and
// the type dialog staying open when the selection is dismissed.

#include "data/repository/purchase_repository.h"
#include "data/repository/repository_test_support.h"
#include "features/paging/global_list_item.h"
#include "features/receiving/reservations/purchase_order_reservation_type_dialogs.h"
#include "l10n/localizations.h"
#include "layout_faults.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/display/global_list_tile_widget.h"

#include <QLabel>

using namespace testing;

namespace {

// The order uid is built from the number, so two candidates with the number "6102" both belong to
// "po-6102". An empty reserveAfter puts no date limit on the line.
PurchaseOrderItemWithOrderInfo candidate(
    const QString &uid, const QString &number, std::optional<QDateTime> reserveAfter)
{
    PurchaseOrderItem line;
    line.purchaseOrderItemUid = uid;
    line.productUid = QStringLiteral("demo-product-lamp");
    line.quantityOrdered = 500;
    return { line, QStringLiteral("Anne Admin"), number, QStringLiteral("po-") + number,
        reserveAfter };
}

// The lines are handed over as already completed data, so the dialogs have them from the start.
// The chosen uid marks the current choice.
PurchaseOrderItemsForProductState state(
    QList<PurchaseOrderItemWithOrderInfo> lines, QString chosen = {})
{
    PurchaseOrderItemsForProductState s;
    s.purchaseOrderItemsData = AsyncData<QList<PurchaseOrderItemWithOrderInfo>>::complete(lines);
    s.selectedPurchaseOrderItemUid = chosen;
    return s;
}

// isVisible is false while any ancestor is hidden, so the dialog must be open before this is
// called; otherwise the list comes back empty.
QList<GlobalListItem *> rows(QWidget *dialog)
{
    QList<GlobalListItem *> out;
    for (auto *row : dialog->findChildren<GlobalListItem *>(QStringLiteral("purchaseOrderLineRow")))
        if (row->isVisible())
            out << row;
    return out;
}

} // namespace

class TestPurchaseOrderReservationTypeDialogs : public QObject {
    Q_OBJECT

private:
    // The repository is built on this tenant's api, so the tenant is declared first and, as
    // members go in reverse order, destroyed last.
    DemoTenant demo;
    std::unique_ptr<PurchaseRepository> purchases;
    std::unique_ptr<QWidget> window;

    // The cubit has no parent and refers to the repository of the current test. A test that hands
    // it to PurchaseOrderSelectionDialog has to settle its ownership, either by parenting it to
    // the dialog or by deleting it once the dialog has answered.
    PurchaseOrderItemsForProductCubit *cubitOf(PurchaseOrderItemsForProductState s)
    {
        return new PurchaseOrderItemsForProductCubit(std::move(s), *purchases);
    }

private Q_SLOTS:
    // Runs before each test function and before each row of a table, so every case gets a fresh
    // window and repository, in English.
    void init()
    {
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        purchases = std::make_unique<PurchaseRepository>(demo.api());
        window = std::make_unique<QWidget>();
        window->resize(1400, 900);
        window->show();
    }
    // Runs after a failed test too. The window goes first, so that whatever is still parented to
    // it is destroyed while the repository exists. The language is shared by the whole process and
    // is put back here, whatever a row has set.
    void cleanup()
    {
        window.reset();
        purchases.reset();
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    // Two lines of one purchase order count two.
    void theCountCountsLines()
    {
        // Both lines have the number 6102 and so the same order uid. Counting orders would give 1
        // here.
        auto *dialog = SelectPurchaseOrderReservationTypeDialog::create(window.get(),
            cubitOf(state({ candidate(QStringLiteral("a"), QStringLiteral("6102"), {}),
                candidate(QStringLiteral("b"), QStringLiteral("6102"), {}) })),
            SalesReservationTypeENUM::none, {});
        // open() shows the dialog and returns at once, where exec() would block the test in its
        // own event loop.
        dialog->QDialog::open();
        auto *count = dialog->findChild<QLabel *>(QStringLiteral("activePurchaseOrderCount"));
        QVERIFY(count);
        QCOMPARE(count->text(), QStringLiteral("2"));
        delete dialog;
    }

    void reserveAfter_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("choosable");
        QTest::newRow("tomorrow") << 1 << false;
        // The limit is midnight at the start of today, which has already passed, yet the line is
        // still closed. The day itself is thus included, and reserving starts the day after.
        QTest::newRow("today") << 0 << false;
        QTest::newRow("yesterday") << -1 << true;
    }
    void reserveAfter()
    {
        QFETCH(int, days);
        QFETCH(bool, choosable);
        const QDateTime after(QDate::currentDate().addDays(days), QTime(0, 0));
        auto *cubit
            = cubitOf(state({ candidate(QStringLiteral("a"), QStringLiteral("6111"), after) }));
        auto *dialog = PurchaseOrderSelectionDialog::create(window.get(), cubit);
        // With the dialog as parent, the cubit is deleted along with it at the end of the test.
        cubit->setParent(dialog);
        // PurchaseOrderSelectionDialog has an open() of its own that takes a window and a cubit
        // and hides the inherited one, so the base class has to be named.
        dialog->QDialog::open();
        const auto found = rows(dialog);
        // A line that can't be chosen yet is still listed. The check also guards the first() calls
        // below against an empty list.
        QCOMPARE(found.size(), 1);
        // A closed line must be out of reach both ways: it takes no keyboard focus and has no tap
        // handler.
        QCOMPARE(found.first()->focusPolicy() != Qt::NoFocus, choosable);
        QCOMPARE(bool(found.first()->args().onTap), choosable);
        delete dialog;
    }

    // Sized by the window it opens over (a window at the size the
    // application starts at, on a smaller screen): the lines, a line that
    // takes reservations later among them, show whole or end in an
    // ellipsis with their whole text as the tooltip, in every language.
    void theSelectionFitsItsWindowInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Finnish") << QStringLiteral("fi");
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("Bokmal") << QStringLiteral("nb");
        QTest::newRow("Nynorsk") << QStringLiteral("nn");
        QTest::newRow("Swedish") << QStringLiteral("sv");
        QTest::newRow("Danish") << QStringLiteral("da");
        QTest::newRow("English") << QStringLiteral("en");
    }
    void theSelectionFitsItsWindowInEveryLanguage()
    {
        QFETCH(QString, language);
        Localization::instance().setLanguageCode(language);
        window->resize(1280, 800);
        // Three days ahead keeps the second line closed, so its row is measured along with an
        // ordinary one.
        const QDateTime later(QDate::currentDate().addDays(3), QTime(0, 0));
        auto *cubit
            = cubitOf(state({ candidate(QStringLiteral("a"), QStringLiteral("6110"), {}),
                                candidate(QStringLiteral("b"), QStringLiteral("6111"), later) },
                QStringLiteral("a")));
        auto answer = dialogs::start(PurchaseOrderSelectionDialog::open(window.get(), cubit));
        auto *dialog = dialogs::shownDialog<GlobalDialog>();
        QVERIFY(dialog);
        QTRY_COMPARE(rows(dialog).size(), 2);
        // Focus arrives through the event loop, so it is polled for. Waiting for it also makes
        // sure that Escape below is sent to a dialog that is ready for keys.
        QTRY_VERIFY(QApplication::focusWidget()
            && QApplication::focusWidget()->property("purchaseOrderItemUid").toString() == u"a");
        // The dialog takes seven tenths of the window's width: 1280 * 7 / 10 = 896.
        QCOMPARE(dialog->panelGeometry().width(), 1280 * 7 / 10);
        const QStringList faults = layoutFaults(dialog);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        dialogs::press(Qt::Key_Escape);
        // The dialog uses the cubit until it has answered, so the cubit may be deleted only after
        // this wait.
        QTRY_VERIFY(answer->done);
        delete cubit;
    }

    void theCurrentChoiceHasTheFocus()
    {
        // The current choice is the second line, so a dialog that simply focused its first row
        // would fail.
        auto *cubit
            = cubitOf(state({ candidate(QStringLiteral("a"), QStringLiteral("6101"), {}),
                                candidate(QStringLiteral("b"), QStringLiteral("6102"), {}) },
                QStringLiteral("b")));
        auto answer = dialogs::start(PurchaseOrderSelectionDialog::open(window.get(), cubit));
        auto *dialog = dialogs::shownDialog<GlobalDialog>();
        QVERIFY(dialog);
        QTRY_VERIFY(QApplication::focusWidget()
            && QApplication::focusWidget()->property("purchaseOrderItemUid").toString() == u"b");
        // Return goes to whichever widget has the focus, not to a row picked by the test, so the
        // answer "b" also proves that the focused row is the one that answers.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value.value_or(QString()), QStringLiteral("b"));
        delete cubit;
    }

    void dismissingTheSelectionKeepsTheTypeDialog()
    {
        auto *dialog = SelectPurchaseOrderReservationTypeDialog::create(window.get(),
            cubitOf(state({ candidate(QStringLiteral("a"), QStringLiteral("6101"), {}) })),
            SalesReservationTypeENUM::none, {});
        QPointer<GlobalDialog> type(dialog);
        auto answer
            = dialogs::start(GlobalDialog::awaitResult<PurchaseOrderSelectionResult>(dialog));
        QVERIFY(dialogs::shownDialog<GlobalDialog>() == dialog);
        auto *tile = dialog->findChild<GlobalListTileWidget *>(
            QStringLiteral("purchaseOrderExistingTile"));
        QVERIFY(tile);
        // The tile for existing orders has to get the focus without help; the Return below then
        // opens the selection as a keyboard user would.
        QTRY_VERIFY(tile->hasFocus());
        QTest::keyClick(tile, Qt::Key_Return);
        QTRY_VERIFY(QApplication::activeModalWidget()
            && QApplication::activeModalWidget()->objectName() == u"purchaseOrderSelectionDialog");
        QVERIFY(dialogs::shownDialog<GlobalDialog>());
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Escape closes only the upper dialog. The type dialog must become the active modal again,
        // and its answer must still be pending.
        QTRY_VERIFY(QApplication::activeModalWidget() == dialog);
        QVERIFY(!answer->done);
        // The request tile answers a request.
        auto *request
            = dialog->findChild<GlobalListTileWidget *>(QStringLiteral("purchaseOrderRequestTile"));
        // Choosing the request tile now finishes the same pending answer, which shows that the
        // type dialog still works after the dismissal.
        QTest::mouseClick(request, Qt::LeftButton);
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value && answer->value->requestPurchaseOrder);
    }
};

ZADU_TEST(TestPurchaseOrderReservationTypeDialogs)
#include "test_purchase_order_reservation_type_dialogs.moc"
