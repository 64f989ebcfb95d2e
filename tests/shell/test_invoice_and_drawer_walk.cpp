// The back office of a till day on the real root window, worked with real
// keys against the stand-in as staff work it: the demo's invoice found among
// the paid orders, its due date read, a payment registered on it by keys and
// the details as they were after the reload (the stock, the keys on the same
// button); the till opened with its drawer, a cash withdrawal made from the
// till's dialog, and the app bar's clock going on under the dialog's veil.
// Each step waits for what the user would see.

#include "demo_domains.h"
#include "demo_order_credit.h"
#include "demo_order_lists.h"
#include "demo_orders_book.h"
#include "demo_till_variants.h"
#include "demo_tills_state.h"
#include "device_test_support.h"
#include "signed_in_root.h"
#include "test_registry.h"
#include "till_day_keys.h"
#include "till_sale_steps.h"

#include "data/support/money/price.h"
#include "features/orders/order_details_open/invoice_payments/invoice_payments_dialogs.h"
#include "features/orders/order_details_open/order_details_open_dialog.h"
#include "features/paging/infinite_pagination_list_view_body.h"
#include "features/till/close_till_dialog.h"
#include "features/till/close_till_report_dialog.h"
#include "features/till/counting_help.h"
#include "features/till/till_cash_withdrawal_dialog.h"
#include "features/till/till_status_dialog.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "shell/frame/app_bar_clock_widget.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/display/rich_text_builder.h"
#include "ui/fields/global_amount_text_field_widget.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTextDocument>

using namespace testing;
using namespace testing::tillday;

class TestInvoiceAndDrawerWalk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    // Qt Test calls this after a failed test function too, so neither the window nor the address
    // in the environment reaches a later test.
    void cleanup()
    {
        root.reset();
        qunsetenv("ZADU_PRODUCTION_URL");
    }

    void staffWorkAnInvoiceAndTheDrawer()
    {
        root = std::make_unique<SignedInRoot>();
        // Chosen before the root starts, so the running program does not meet the device in
        // another variant.
        standin::useDemoDeviceVariant(*root->backend, standin::DemoDeviceVariant::drawer);
        // The paid orders the running program's demo lists, its invoice among them.
        const auto book = standin::demoOrderBook(*root->backend);
        QVERIFY(book);
        const auto listed = standin::orderSearchDemoOrders();
        book->insertOrders(listed);
        for (const auto &order : listed)
            standin::addDemoCustomerFromOrder(
                *root->backend, order.customerUid, order.customerAddress);
        qputenv(
            "ZADU_PRODUCTION_URL", root->backend->baseUrl().toString(QUrl::RemovePath).toUtf8());
        root->start(sandbox, false);
        const std::function<void()> steps[] = {
            [this] { linkWithKeys(*root); },
            [this] { signInWithKeys(*root); },
            [this] { tillsale::goToTheSalePage(*root); },
            [this] { registerAPaymentOnTheInvoice(); },
            [this] { tillsale::openTheTill(*root, 150000); },
            [this] { withdrawCashUnderAClockThatGoesOn(); },
            [this] { closeTheTillWithTheWithdrawalCounted(); },
        };
        for (const auto &step : steps) {
            step();
            // A failed check only returns from the method it stands in. Without this question the
            // next step would press its keys on a screen that was never reached.
            if (QTest::currentTestFailed())
                return;
        }
    }

private:
    const standin::tills::DemoTill *deviceTill() const
    {
        return standin::tills::tillStateOf(*root->backend)
            ->till(QString::fromLatin1(standin::kDemoTill));
    }

    // Down (or Up) until a control of that accessible name has the keys.
    static bool arrowTo(const QString &name, Qt::Key key = Qt::Key_Down)
    {
        // The focus is looked at before each press, so a control that already has the keys costs
        // none. Twenty presses are the limit, so a missing control ends in a failed check and not
        // in an endless loop.
        for (int i = 0; i < 20; ++i) {
            QWidget *focus = QApplication::focusWidget();
            if (focus && focus->accessibleName() == name)
                return true;
            press(key);
        }
        // The twentieth press has not been looked at inside the loop, so its result is judged
        // here.
        return QApplication::focusWidget() && QApplication::focusWidget()->accessibleName() == name;
    }

    // The paid orders from the sale page's tab, the invoice by its number,
    // its details; a payment registered there with the keys.
    void registerAPaymentOnTheInvoice()
    {
        tillsale::focusSaleTab(*root, SaleNavBarTabENUM::settled);
        press(Qt::Key_Return);
        QWidget *search = nullptr;
        // The assignment is part of the condition and runs again on each try, so the pointer is
        // set as soon as the dialog is up.
        QTRY_VERIFY2((search = QApplication::activeModalWidget()), qPrintable(keyboardHolder()));
        activateWindow(search);
        PagedRowsView *rows = nullptr;
        // More than one row must be there first; otherwise the single row awaited after typing the
        // number would not prove that the search narrowed the list.
        QTRY_VERIFY((rows = search->findChild<PagedRowsView *>()) && rows->model()->rowCount() > 1);
        typeWhereTheFocusIs(QStringLiteral("300006"));
        // Walks the whole request log and overwrites the body at each match, so the latest search
        // remains, or an empty string if there was none. It only feeds the failure message.
        const auto lastSearch = [this] {
            QString body;
            for (const auto &r : root->backend->requests())
                if (r.path.endsWith(u"/orders/search"))
                    body = QString::fromUtf8(r.body);
            return body;
        };
        QTRY_VERIFY2(
            rows->model()->rowCount() == 1, qPrintable(keyboardHolder() + u' ' + lastSearch()));
        press(Qt::Key_Down);
        QTRY_VERIFY2(QApplication::focusWidget() == rows, qPrintable(keyboardHolder()));
        press(Qt::Key_Return);
        auto *details = tillsale::activeModalOf<OrderDetailsOpenDialog>();
        QVERIFY2(details, qPrintable(keyboardHolder()));
        // The order and its stock count as loaded only when both are complete; the stock is read
        // right after this, and its data is dereferenced unchecked.
        const auto settled = [details] {
            const OrderDetailsOpenState &s = details->cubit()->state();
            return s.orderData.isComplete() && s.stockInfo.isComplete();
        };
        QTRY_VERIFY(settled());
        // An empty stock list would make the comparison of sizes after the reload say nothing.
        QVERIFY(!details->cubit()->state().stockInfo.data->isEmpty());
        const qsizetype stockBefore = details->cubit()->state().stockInfo.data->size();

        // The due date as a date.
        // As the ticket's settlement row is drawn.
        RichTextParagraph *due = nullptr;
        QTRY_VERIFY(
            (due = details->findChild<RichTextParagraph *>(QStringLiteral("dueDateParameter"))));
        // A copy, not a reference: it keeps the settlement and its paid amount as they were before
        // the payment, while the cubit's state is replaced by the reload.
        const Order order = details->cubit()->state().orderData.data->order;
        // The invoice settlement's first parameter is taken as the due date in ISO form, so the
        // demo's invoice must carry it in that place.
        const QDateTime dueDate = QDateTime::fromString(
            order.invoiceSettlement()->parameters.constFirst().value, Qt::ISODate);
        QVERIFY(dueDate.isValid());
        QVERIFY2(due->text().endsWith(u": "_qs + formatDate(dueDate)), qPrintable(due->text()));

        const QString registerLabel = t().orderSettledDialogManualPaymentButtonLabel();
        QVERIFY2(arrowTo(registerLabel), qPrintable(keyboardHolder()));
        press(Qt::Key_Return);
        auto *registration = tillsale::activeModalOf<RegisterPaymentDialog>();
        QVERIFY2(registration, qPrintable(keyboardHolder()));
        // The demo's invoice has no document number yet: no empty brackets.
        auto *number
            = registration->findChild<QLabel *>(QStringLiteral("registerPaymentOrderNumber"));
        QVERIFY(number);
        // The label's text may hold markup; the document reduces it to the plain characters a user
        // reads, so stray brackets would show up in the comparison.
        QTextDocument numberText;
        numberText.setHtml(number->text());
        QCOMPARE(numberText.toPlainText(), QStringLiteral("300006"));
        const QString paymentsPath = QStringLiteral("/settlements/")
            + order.invoiceSettlement()->settlementUid + QStringLiteral("/payments");
        // Each matching POST adds one and any other request adds zero. The count before is kept so
        // that only the difference matters later.
        const qsizetype paymentsBefore = [&] {
            qsizetype n = 0;
            for (const auto &r : root->backend->requests())
                n += r.method == "POST" && r.path.endsWith(paymentsPath);
            return n;
        }();
        // The typed keys go to whatever has the focus, so the amount field must have it first.
        QTRY_VERIFY(registration->findChild<GlobalAmountTextFieldWidget *>()->editor()->hasFocus());
        typeWhereTheFocusIs(QStringLiteral("1000"));
        press(Qt::Key_Return, Qt::ControlModifier);

        // Registered once; the details load again as they were.
        QTRY_VERIFY2(QApplication::activeModalWidget() == details, qPrintable(keyboardHolder()));
        activateWindow(details);
        // The 1000 typed is 100000 in hundredths. An invoice with nothing paid before has to come
        // back with 100000, one with 50000 paid with 150000.
        const qint64 paidIn = order.invoiceSettlement()->paymentAmount + 100000;
        // settled() comes first so that the order data is only dereferenced once it is complete;
        // during the reload the condition is simply false and is tried again.
        const auto reloaded = [details, settled, paidIn] {
            return settled()
                && details->cubit()
                       ->state()
                       .orderData.data->order.invoiceSettlement()
                       ->paymentAmount
                == paidIn;
        };
        QTRY_VERIFY(reloaded());
        qsizetype paymentsAfter = 0;
        for (const auto &r : root->backend->requests())
            paymentsAfter += r.method == "POST" && r.path.endsWith(paymentsPath);
        // Exactly one more than before, so a key press that registered the payment twice fails
        // here even if the amount shown looked right.
        QCOMPARE(paymentsAfter, paymentsBefore + 1);
        QCOMPARE(details->cubit()->state().stockInfo.data->size(), stockBefore);
        QTRY_VERIFY2(QApplication::focusWidget()
                && QApplication::focusWidget()->accessibleName() == registerLabel,
            qPrintable(keyboardHolder()));
        // Escape closes the topmost dialog only: first the details, then the search, so that the
        // next step finds the sale page without a modal dialog.
        press(Qt::Key_Escape);
        QTRY_VERIFY2(QApplication::activeModalWidget() == search, qPrintable(keyboardHolder()));
        activateWindow(search);
        press(Qt::Key_Escape);
        QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(keyboardHolder()));
    }

    // The till's dialog over the sale page: its veil shows the clock as it
    // stands; then the withdrawal, typed and confirmed.
    void withdrawCashUnderAClockThatGoesOn()
    {
        tillsale::focusSaleTab(*root, SaleNavBarTabENUM::till);
        press(Qt::Key_Return);
        auto *status = tillsale::activeModalOf<TillStatusDialog>();
        QVERIFY2(status, qPrintable(keyboardHolder()));

        auto *clock = root->window->findChild<AppBarClockWidget *>();
        QVERIFY(clock && clock->isVisible());
        const QString opened = clock->text();
        // The text has to change while the dialog is open, within five seconds; a clock that stood
        // still under a modal dialog would fail here.
        QTRY_VERIFY_WITH_TIMEOUT(clock->text() != opened, 5000);
        const QRect at(clock->mapTo(root->window.get(), QPoint(0, 0)), clock->size());
        // Grabbed after the clock has moved on, so the expected picture holds the new time. A
        // backdrop frozen when the dialog opened would differ from it.
        QPixmap expected = root->window->grab(at);
        {
            // The inner block ends the painter before the pixmap is read.
            QPainter veil(&expected);
            veil.fillRect(QRect(QPoint(0, 0), at.size()), GlobalDialog::veilColor());
        }
        // Images of different formats never compare equal, so both sides are brought to the same
        // one first.
        const QImage shown = status->backdrop(at).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown, expected.toImage().convertToFormat(QImage::Format_ARGB32));

        QVERIFY2(
            arrowTo(t().tillCashWithDrawalDialogTitle(), Qt::Key_Up), qPrintable(keyboardHolder()));
        press(Qt::Key_Return);
        auto *withdrawal = tillsale::activeModalOf<TillCashWithdrawalDialog>();
        QVERIFY2(withdrawal, qPrintable(keyboardHolder()));
        QTRY_VERIFY(withdrawal->amountField()->editor()->hasFocus());
        typeWhereTheFocusIs(QStringLiteral("100"));
        press(Qt::Key_Tab);
        typeWhereTheFocusIs(QStringLiteral("To the bank"));
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(keyboardHolder()));
        // The 100 typed arrives as 10000. A till without a withdrawal counts as 0 and fails the
        // comparison.
        QCOMPARE(deviceTill()->current()->withdrawalAmount.value_or(0), qint64(10000));
        // The toast says what was registered, money taken out, in the
        // till's language (the demo user's Bokmål).
        QTRY_VERIFY(GlobalBanner::current());
        QCOMPARE(GlobalBanner::current()->message(),
            QStringLiteral("Kontantuttak på %1 ble registrert").arg(toPrice(10000).displayable()));
    }

    // The till closed with the drawer counted: the report names the money
    // taken out as a withdrawal, never as a deposit, beside its amount.
    void closeTheTillWithTheWithdrawalCounted()
    {
        const auto *report = deviceTill()->current();
        // What should lie in the drawer: the change it opened with plus cash sales minus the money
        // taken out. With 150000 in change, no cash sales and 10000 withdrawn it is 140000. It is
        // worked out before closing, while the report is still the till's current one.
        const qint64 expected = report->changeAmount + report->cashRevenueAmount
            - report->withdrawalAmount.value_or(0);
        tillsale::focusSaleTab(*root, SaleNavBarTabENUM::till);
        press(Qt::Key_Return);
        QVERIFY2(tillsale::activeModalOf<TillStatusDialog>(), qPrintable(keyboardHolder()));
        QTRY_VERIFY2(tillsale::focusedName() == t().closeTill(), qPrintable(keyboardHolder()));
        press(Qt::Key_Return);
        auto *closing = tillsale::activeModalOf<CloseTillDialog>();
        QVERIFY2(closing, qPrintable(keyboardHolder()));
        QTRY_VERIFY2(closing->countHelpButton()->hasFocus(), qPrintable(keyboardHolder()));
        press(Qt::Key_H, Qt::ControlModifier);
        auto *help = tillsale::activeModalOf<CountingHelpDialog>();
        QVERIFY2(help, qPrintable(keyboardHolder()));
        QCOMPARE(help->expectedLabel()->text(), toPrice(expected).displayable());
        using M = CurrencyDenominationMaterialENUM;
        // Sorted from large to small because the loop below takes as many of each as fit. For
        // 140000 that is one 100000 note, no 50000 and two 20000 notes, with zero for the rest.
        const std::pair<M, qint64> denominations[] = { { M::note, 100000 }, { M::note, 50000 },
            { M::note, 20000 }, { M::note, 10000 }, { M::note, 5000 }, { M::coin, 2000 },
            { M::coin, 1000 }, { M::coin, 500 }, { M::coin, 100 } };
        // Keyed by editor so that the typing loop can look up the count by the widget that has the
        // focus. Fields with a count of zero are in it too and get a typed 0.
        QHash<QWidget *, qint64> pieces;
        qint64 left = expected;
        for (const auto &[material, value] : denominations) {
            GlobalAmountTextFieldWidget *field = help->countField(material, value);
            QVERIFY(field);
            pieces.insert(field->editor(), left / value);
            left %= value;
        }
        // The smallest piece is 100, so an expected amount with a remainder below that could not
        // be counted out and would leave a difference.
        QCOMPARE(left, 0);
        QTRY_VERIFY2(pieces.contains(QApplication::focusWidget()), qPrintable(keyboardHolder()));
        // take() removes a field once its count is typed, so coming round to it again by Tab types
        // nothing more. Forty rounds bound the walk if a field is never reached.
        for (int i = 0; i < 40 && !pieces.isEmpty(); ++i) {
            QWidget *focus = QApplication::focusWidget();
            if (pieces.contains(focus))
                QTest::keyClicks(focus, QString::number(pieces.take(focus)));
            press(Qt::Key_Tab);
        }
        QVERIFY2(pieces.isEmpty(), qPrintable(keyboardHolder()));
        QTRY_COMPARE(help->differenceLabel()->text(), toPrice(0).displayable());
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY2(QApplication::activeModalWidget() == closing, qPrintable(keyboardHolder()));
        QTRY_VERIFY2(QApplication::focusWidget() == closing->bankDepositField()->editor(),
            qPrintable(keyboardHolder()));
        // The field takes whole kroner, so 140000 is typed as 1400. The division loses nothing, as
        // the count above left no remainder. The whole counted amount goes to the bank.
        QTest::keyClicks(QApplication::focusWidget(), QString::number(expected / 100));
        press(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY2(tillsale::activeModalOf<GlobalConfirmDialog>(), qPrintable(keyboardHolder()));
        // The first Ctrl+Return only brought up the question; this one answers it, and the till is
        // closed after that.
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY2(!deviceTill()->isOpen(), qPrintable(keyboardHolder()));

        auto *shown = tillsale::activeModalOf<CloseTillReportDialog>();
        QVERIFY2(shown, qPrintable(keyboardHolder()));
        QStringList texts;
        for (const RichTextParagraph *paragraph : shown->findChildren<RichTextParagraph *>()) {
            // Hidden paragraphs are left out, since a row that is not shown must neither satisfy
            // nor break the checks on the texts.
            if (paragraph->isVisible())
                texts << paragraph->text();
        }
        const qsizetype row = texts.indexOf(QStringLiteral("Kontantuttak"));
        QVERIFY2(row >= 0, qPrintable(texts.join(u'|')));
        QVERIFY2(!texts.contains(QStringLiteral("Kontantinnskudd")), qPrintable(texts.join(u'|')));
        // The amount is expected as the very next visible text after its label, so the check
        // depends on the order in which the report creates its paragraphs. The bound is tested
        // first, as at() must not go past the end.
        QVERIFY2(row + 1 < texts.size() && texts.at(row + 1).contains(toPrice(10000).displayable()),
            qPrintable(texts.join(u'|')));
        press(Qt::Key_Escape);
        QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(keyboardHolder()));
    }

    // Declared before the root, so it is destroyed after it and the settings outlast the window
    // that uses them.
    StorageSandbox sandbox;
    std::unique_ptr<SignedInRoot> root;
};

ZADU_TEST(TestInvoiceAndDrawerWalk)
#include "test_invoice_and_drawer_walk.moc"
