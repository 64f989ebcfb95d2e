// The till on the real root window, worked with real keys against the
// stand-in, where the cashier spends the day: inside the sale dialog and the
// payment dialog that cover the window. The application's own keys work
// there as on the page beneath.

#include "demo_domains.h"
#include "demo_orders_book.h"
#include "device_test_support.h"
#include "fixed_clock.h"
#include "signed_in_root.h"
#include "test_registry.h"
#include "till_day_keys.h"
#include "till_sale_steps.h"

#include "features/payment/dialog/payment_dialog.h"
#include "features/sale/keyboard/open_sale_dialog.h"
#include "features/sale/keyboard/order_exit_actions.h"
#include "features/sale/keyboard/order_table_rows_widget.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/lists/order_ticket_widgets.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QScrollArea>

using namespace testing;
using namespace testing::tillday;
using namespace testing::tillsale;

namespace {

const QString kHelmetEan = QStringLiteral("7080000020010"); // Sykkelhjelm Aero
const QString kUnknownEan = QStringLiteral("7080000999999"); // no product of the demo

enum class SignOutFrom { saleDialog, paymentDialog };

// How the backend answers the order's PDF.
enum class PdfAnswer { pdf, notJson, connectionRefused };

// A label of the window showing that text.
bool showsLabel(const QWidget *window, const QString &text)
{
    const auto labels = window->findChildren<QLabel *>();
    return std::any_of(labels.cbegin(), labels.cend(),
        [&text](const QLabel *label) { return label->isVisible() && label->text() == text; });
}

} // namespace

Q_DECLARE_METATYPE(SignOutFrom)
Q_DECLARE_METATYPE(PdfAnswer)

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

    // Esc and F1 are the sale dialog's close keys alike: over an open order
    // either offers the order's exit actions, and the next of them closes
    // that list again, leaving the order open.
    void theSaleDialogsCloseKeysOfferTheExitActions_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Esc") << Qt::Key_Escape;
        QTest::newRow("F1") << Qt::Key_F1;
    }
    void theSaleDialogsCloseKeysOfferTheExitActions()
    {
        QFETCH(Qt::Key, key);
        startASaleWithAHelmet();
        if (QTest::currentTestFailed())
            return;
        press(key);
        auto *actions = activeModalOf<OrderExitActionsDialog>();
        QVERIFY2(actions, qPrintable(keyboardHolder()));
        QTRY_VERIFY2(
            QApplication::focusWidget() && actions->isAncestorOf(QApplication::focusWidget()),
            qPrintable(keyboardHolder()));
        press(key);
        QTRY_VERIFY2(activeModalOf<OpenSaleDialog>(), qPrintable(keyboardHolder()));
        QVERIFY(sale().state().hasOpenOrder());
        QCOMPARE(lines(), 1);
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

    // A refused amount's red message under the cash field goes as soon as
    // a valid amount is typed over it, before Enter; that amount then pays.
    void aRefusedCashAmountsMessageGoesWithTheNextValidAmount()
    {
        startASaleWithAHelmet();
        if (QTest::currentTestFailed())
            return;
        const QString orderUid = sale().state().openOrder()->orderUid;
        press(Qt::Key_Return, Qt::ControlModifier);
        auto *payment = activeModalOf<PaymentDialog>();
        QVERIFY2(payment, qPrintable(keyboardHolder()));
        QTRY_VERIFY2(shownPaymentPage(payment, "paymentMethodsView"), qPrintable(keyboardHolder()));
        activateWindow(payment);
        QTRY_VERIFY2(focusedName() == QStringLiteral("Kontant"), qPrintable(keyboardHolder()));
        auto *cash = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(cash);
        GlobalAmountTextFieldWidget *field = nullptr;
        for (QWidget *w = cash; w && !field; w = w->parentWidget())
            field = qobject_cast<GlobalAmountTextFieldWidget *>(w);
        QVERIFY(field);
        // The whole remainder, as the tile offers it.
        const QString whole = cash->text();
        QVERIFY(!whole.isEmpty());

        cash->selectAll();
        typeWhereTheFocusIs(QStringLiteral("120%"));
        press(Qt::Key_Return);
        QTRY_VERIFY2(showsLabel(payment, t().invalidAmount()), qPrintable(keyboardHolder()));
        QCOMPARE(field->field()->shownError(), std::optional<QString>(t().invalidAmount()));
        QCOMPARE(QApplication::focusWidget(), cash);

        cash->selectAll();
        typeWhereTheFocusIs(whole);
        QCOMPARE(field->field()->shownError(), std::optional<QString>());
        QVERIFY2(!showsLabel(payment, t().invalidAmount()), qPrintable(keyboardHolder()));
        press(Qt::Key_Return);
        QTRY_VERIFY2(shownPaymentPage(payment, "paymentSettlementCompletedView"),
            qPrintable(keyboardHolder()));
        QCOMPARE(standin::demoOrderBook(*root->backend)->order(orderUid).settlements.size(), 1);
    }

    // Cash takes whole amounts. A decimal comma typed into the cash field
    // stays there as typed, with the reason under the field, and Enter pays
    // nothing: the digits after the comma never join the whole part (1299,5
    // was paid as 12 995). The whole amount typed over it then pays just that.
    void aDecimalCommaInTheCashFieldPaysNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one decimal") << QStringLiteral("1299,5") << QStringLiteral("1 299,5");
        QTest::newRow("zero decimals") << QStringLiteral("1299,00") << QStringLiteral("1 299,00");
        QTest::newRow("small amount") << QStringLiteral("12,5") << QStringLiteral("12,5");
        QTest::newRow("decimal point") << QStringLiteral("1299.5") << QStringLiteral("1 299,5");
    }
    void aDecimalCommaInTheCashFieldPaysNothing()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        startASaleWithAHelmet();
        if (QTest::currentTestFailed())
            return;
        const QString orderUid = sale().state().openOrder()->orderUid;
        press(Qt::Key_Return, Qt::ControlModifier);
        auto *payment = activeModalOf<PaymentDialog>();
        QVERIFY2(payment, qPrintable(keyboardHolder()));
        QTRY_VERIFY2(shownPaymentPage(payment, "paymentMethodsView"), qPrintable(keyboardHolder()));
        activateWindow(payment);
        QTRY_VERIFY2(focusedName() == QStringLiteral("Kontant"), qPrintable(keyboardHolder()));
        auto *cash = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(cash);
        const QString whole = cash->text();

        press(Qt::Key_A, Qt::ControlModifier);
        typeWhereTheFocusIs(typed);
        QCOMPARE(cash->text(), shown);
        press(Qt::Key_Return);
        QTRY_VERIFY2(
            showsLabel(payment, t().cashAmountMustBeWhole()), qPrintable(keyboardHolder()));
        QCOMPARE(QApplication::focusWidget(), cash);
        QCOMPARE(cash->text(), shown);

        press(Qt::Key_A, Qt::ControlModifier);
        typeWhereTheFocusIs(whole);
        press(Qt::Key_Return);
        QTRY_VERIFY2(shownPaymentPage(payment, "paymentSettlementCompletedView"),
            qPrintable(keyboardHolder()));
        const auto paid = standin::demoOrderBook(*root->backend)->order(orderUid);
        QCOMPARE(paid.settlements.size(), 1);
        QCOMPARE(paid.settlements.at(0).amount, paid.orderTotals.grandTotal);
    }

    // A scan is a code of its own. An unknown code opens the product search
    // on it, which finds nothing; the next scan, a moment later, searches
    // for itself instead of being appended to the unknown code.
    void aScanAtTheSearchOfAnUnknownCodeSearchesAfresh()
    {
        ScopedFixedClock clock(QDateTime::currentDateTimeUtc());
        startASaleWithAHelmet();
        if (QTest::currentTestFailed())
            return;
        clock.set(Clock::currentDateTime().addSecs(2));
        scan(kUnknownEan);
        QWidget *search = nullptr;
        QTRY_VERIFY2((search = QApplication::activeModalWidget())
                && search->objectName() == QStringLiteral("storeProductSearchDialog"),
            qPrintable(keyboardHolder()));
        activateWindow(search);
        QLineEdit *field = nullptr;
        QTRY_VERIFY2((field = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
                && search->isAncestorOf(field),
            qPrintable(keyboardHolder()));
        QCOMPARE(field->text(), kUnknownEan);
        QTRY_VERIFY2(showsLabel(search, countedRichText(&AppLocalizations::foundProducts, 0)),
            qPrintable(keyboardHolder()));

        clock.set(Clock::currentDateTime().addSecs(2));
        scan(kHelmetEan);
        QCOMPARE(field->text(), kHelmetEan);
        QTRY_VERIFY2(showsLabel(search, countedRichText(&AppLocalizations::foundProducts, 1)),
            qPrintable(keyboardHolder()));
    }

    // A digit typed with the focus on a line goes to the product search; a
    // scan a moment later is a code of its own, not that digit's tail: a
    // second helmet goes on the order and no search opens.
    void aScanAfterADigitTypedOnALineAddsItsProduct()
    {
        ScopedFixedClock clock(QDateTime::currentDateTimeUtc());
        startASaleWithAHelmet();
        if (QTest::currentTestFailed())
            return;
        auto *rows = activeModalOf<OpenSaleDialog>()->findChild<OrderTableRowsWidget *>();
        QVERIFY(rows);
        press(Qt::Key_Down);
        QTRY_VERIFY2(rows->isAncestorOf(QApplication::focusWidget()), qPrintable(keyboardHolder()));
        clock.set(Clock::currentDateTime().addSecs(2));
        press(Qt::Key_3);
        QTRY_VERIFY2(
            !rows->isAncestorOf(QApplication::focusWidget()), qPrintable(keyboardHolder()));
        clock.set(Clock::currentDateTime().addSecs(2));
        scan(kHelmetEan);
        QTRY_COMPARE(pieces(), qint64(200));
        QVERIFY2(activeModalOf<OpenSaleDialog>(), qPrintable(keyboardHolder()));
        QCOMPARE(lines(), 2);
    }

    // Under a Bokmål till the order's PDF goes through Qt's own print
    // dialog, which speaks Bokmål, not the Nynorsk Qt ships in its place; a
    // PDF whose answer is not JSON, or whose backend refuses the
    // connection, says so in the till's words, never in Qt's or the
    // system's.
    void theOrdersPdfSpeaksTheTillsLanguage_data()
    {
        QTest::addColumn<PdfAnswer>("answer");
        QTest::newRow("the print dialog") << PdfAnswer::pdf;
        QTest::newRow("an answer that is not JSON") << PdfAnswer::notJson;
        QTest::newRow("a connection refused") << PdfAnswer::connectionRefused;
    }
    void theOrdersPdfSpeaksTheTillsLanguage()
    {
        QFETCH(PdfAnswer, answer);
        startASaleWithAHelmet();
        if (QTest::currentTestFailed())
            return;
        // The demo user's language, taken at the sign-in.
        QCOMPARE(Localization::instance().languageCode(), QStringLiteral("nb"));
        const QString orderUid = sale().state().openOrder()->orderUid;
        if (answer == PdfAnswer::notJson) {
            standin::Override broken;
            broken.status = 200;
            broken.body = QByteArrayLiteral("{\"content\": ");
            root->backend->setOverride("POST",
                QStringLiteral("/v2/tenants/{tenant}/stores/{store}/orders/{order}/pdf"), broken);
        }

        // Esc leaves the order by its actions' list; Down to the PDF.
        press(Qt::Key_Escape);
        auto *actions = activeModalOf<OrderExitActionsDialog>();
        QVERIFY2(actions, qPrintable(keyboardHolder()));
        QTRY_VERIFY2(qobject_cast<OrderActionButtonWidget *>(QApplication::focusWidget()),
            qPrintable(keyboardHolder()));
        const auto onPdf = [] {
            auto *entry = qobject_cast<OrderActionButtonWidget *>(QApplication::focusWidget());
            return entry && entry->action() == OrderActionENUM::printPdf;
        };
        for (int i = 0; i < 20 && !onPdf(); ++i)
            press(Qt::Key_Down);
        QVERIFY2(onPdf(), qPrintable(keyboardHolder()));
        if (answer == PdfAnswer::connectionRefused)
            root->backend->goAway();
        press(Qt::Key_Return);

        if (answer == PdfAnswer::pdf) {
            auto *printing = activeModalOf<QPrintDialog>();
            QVERIFY2(printing, qPrintable(keyboardHolder()));
            QCOMPARE(printing->windowTitle(), QStringLiteral("Skriv ut"));
            QStringList groups;
            for (const auto *group : printing->findChildren<QGroupBox *>())
                groups << group->title();
            QVERIFY2(groups.contains(QStringLiteral("Skriver")), qPrintable(groups.join(u'|')));
            QVERIFY2(!groups.contains(QStringLiteral("Skrivar")), qPrintable(groups.join(u'|')));
            press(Qt::Key_Escape);
            QTRY_VERIFY2(!qobject_cast<QPrintDialog *>(QApplication::activeModalWidget()),
                qPrintable(keyboardHolder()));
            QTRY_VERIFY(!sale().state().printOrderAsPdfState.isInProgress());
            QVERIFY(!sale().state().printOrderAsPdfState.isError());
            return;
        }
        const QString said = answer == PdfAnswer::notJson ? t().invalidServerAnswer()
                                                          : t().backendNoAnswerMessage();
        QTRY_VERIFY2(sale().state().printOrderAsPdfState.isError(), qPrintable(keyboardHolder()));
        QCOMPARE(sale().state().printOrderAsPdfState.error, std::optional<QString>(said));
        QTRY_VERIFY2(GlobalBanner::current() && GlobalBanner::current()->message() == said,
            qPrintable(GlobalBanner::current() ? GlobalBanner::current()->message() : QString()));
        if (answer == PdfAnswer::connectionRefused)
            QVERIFY(root->backend->comeBack());
        QVERIFY(sale().state().openOrder());
        QCOMPARE(sale().state().openOrder()->orderUid, orderUid);
    }

private:
    SaleCubit &sale() const { return *root->window->session().sale; }
    qint64 pieces() const
    {
        qint64 n = 0;
        if (const Order *open = sale().state().openOrder()) {
            for (const auto &item : open->items)
                n += item.quantityOrdered;
        }
        return n;
    }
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
