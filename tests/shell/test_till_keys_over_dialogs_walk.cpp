// The till on the real root window, worked with real keys against the
// stand-in, where the cashier spends the day: inside the sale dialog and the
// payment dialog that cover the window. The application's own keys work
// there as on the page beneath.

#include "demo_domains.h"
#include "demo_orders_book.h"
#include "device_test_support.h"
#include "signed_in_root.h"
#include "test_registry.h"
#include "till_day_keys.h"
#include "till_sale_steps.h"

#include "features/payment/dialog/payment_dialog.h"
#include "features/sale/keyboard/open_sale_dialog.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_confirm_dialog.h"

#include <QApplication>
#include <QScrollArea>

using namespace testing;
using namespace testing::tillday;
using namespace testing::tillsale;

namespace {

const QString kHelmetEan = QStringLiteral("7080000020010"); // Sykkelhjelm Aero

enum class SignOutFrom { saleDialog, paymentDialog };

} // namespace

Q_DECLARE_METATYPE(SignOutFrom)

class TestTillKeysOverDialogsWalk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    void cleanup()
    {
        root.reset();
        qunsetenv("ZADU_PRODUCTION_URL");
    }

    // Activator+Shift+L asks, over the dialog it was pressed in, to park the
    // open order; parked, the cashier is on the sign-in page with no dialog
    // left over it, and the order waits at the backend.
    void theSignOutKeyWorksInsideTheSaleDialogs_data()
    {
        QTest::addColumn<SignOutFrom>("from");
        QTest::newRow("sale dialog") << SignOutFrom::saleDialog;
        QTest::newRow("payment dialog") << SignOutFrom::paymentDialog;
    }
    void theSignOutKeyWorksInsideTheSaleDialogs()
    {
        QFETCH(SignOutFrom, from);
        startASaleWithAHelmet();
        if (QTest::currentTestFailed())
            return;
        QWidget *over = activeModalOf<OpenSaleDialog>();
        if (from == SignOutFrom::paymentDialog) {
            press(Qt::Key_Return, Qt::ControlModifier);
            auto *payment = activeModalOf<PaymentDialog>();
            QVERIFY2(payment, qPrintable(keyboardHolder()));
            QTRY_VERIFY2(
                shownPaymentPage(payment, "paymentMethodsView"), qPrintable(keyboardHolder()));
            activateWindow(payment);
            QTRY_VERIFY2(QApplication::focusWidget(), qPrintable(keyboardHolder()));
            over = payment;
        }
        const QString orderUid = sale().state().openOrder()->orderUid;

        press(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        auto *question = activeModalOf<GlobalConfirmDialog>();
        QVERIFY2(question, qPrintable(keyboardHolder()));
        QCOMPARE(question->type(), GlobalConfirmDialogType::parkOrder);
        QCOMPARE(question->parentWidget(), over);
        press(Qt::Key_Return, Qt::ControlModifier);

        QTRY_COMPARE(root->window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(keyboardHolder()));
        QCOMPARE(standin::demoOrderBook(*root->backend)->order(orderUid).orderState,
            wire::OrderOrderStateENUM::parked);
    }

    // Down and up go along the payment methods' tiles in the order Tab
    // takes, from the cash amount to the last listed method, which the list
    // scrolls into view.
    void theArrowsGoAlongThePaymentMethods()
    {
        startASaleWithAHelmet();
        if (QTest::currentTestFailed())
            return;
        press(Qt::Key_Return, Qt::ControlModifier);
        auto *payment = activeModalOf<PaymentDialog>();
        QVERIFY2(payment, qPrintable(keyboardHolder()));
        QTRY_VERIFY2(shownPaymentPage(payment, "paymentMethodsView"), qPrintable(keyboardHolder()));
        activateWindow(payment);
        QTRY_VERIFY2(!focusedName().isEmpty(), qPrintable(keyboardHolder()));

        QStringList byTab { focusedName() };
        for (int i = 0; i < 3; ++i) {
            press(Qt::Key_Tab);
            byTab << focusedName();
        }
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusedName(), byTab.first());

        QStringList byArrows { focusedName() };
        for (int i = 0; i < 3; ++i) {
            press(Qt::Key_Down);
            byArrows << focusedName();
        }
        QCOMPARE(byArrows, byTab);
        for (int i = 3; i > 0; --i) {
            press(Qt::Key_Up);
            QCOMPARE(focusedName(), byTab.at(i - 1));
        }

        // Down to the end of the list: the last tile is in the list's view.
        QString before;
        for (int i = 0; i < 20 && focusedName() != before; ++i) {
            before = focusedName();
            press(Qt::Key_Down);
        }
        QWidget *last = QApplication::focusWidget();
        QVERIFY2(last && payment->isAncestorOf(last), qPrintable(keyboardHolder()));
        QVERIFY(!byTab.contains(focusedName()));
        QScrollArea *list = nullptr;
        for (QWidget *w = last; w && !list; w = w->parentWidget())
            list = qobject_cast<QScrollArea *>(w);
        QVERIFY(list);
        const QRect seen(last->mapTo(list->viewport(), QPoint(0, 0)), last->size());
        QVERIFY2(list->viewport()->rect().contains(seen), qPrintable(keyboardHolder()));
    }

private:
    SaleCubit &sale() const { return *root->window->session().sale; }
    qsizetype lines() const
    {
        const Order *open = sale().state().openOrder();
        return open ? open->items.size() : -1;
    }

    // Linked, signed in, the helmet scanned into a new sale in its dialog.
    void startASaleWithAHelmet()
    {
        root = std::make_unique<SignedInRoot>();
        qputenv(
            "ZADU_PRODUCTION_URL", root->backend->baseUrl().toString(QUrl::RemovePath).toUtf8());
        root->start(sandbox, false);
        linkWithKeys(*root);
        if (QTest::currentTestFailed())
            return;
        signInWithKeys(*root);
        if (QTest::currentTestFailed())
            return;
        goToTheSalePage(*root);
        if (QTest::currentTestFailed())
            return;
        startASaleDialog(*root);
        if (QTest::currentTestFailed())
            return;
        scan(kHelmetEan);
        QTRY_VERIFY2(lines() == 1, qPrintable(keyboardHolder()));
    }

    StorageSandbox sandbox;
    std::unique_ptr<SignedInRoot> root;
};

ZADU_TEST(TestTillKeysOverDialogsWalk)
#include "test_till_keys_over_dialogs_walk.moc"
