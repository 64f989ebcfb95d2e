// The payment dialog against the demo store, worked with real keys: cash
// paid on the featured tile, the completed view and its keys, a partial
// payment going back for the rest, the close warning of a part-paid order,
// a settled payment left through the header, and a failed load retried.

#include "features/payment/dialog/payment_close_warning_dialog.h"
#include "features/payment/dialog/payment_dialog.h"
#include "features/payment/flow/payment_flow_cubit.h"
#include "manual_payment_timer.h"
#include "payment_test_support.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/fields/global_amount_text_field_widget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace testing;

namespace {

const QString kCash = QStringLiteral("demo-payment-cash");

struct DialogRun {
    PaymentHarness h;
    ManualPaymentTimers timers;
    QWidget window;
    Order order;
    std::shared_ptr<dialogs::Answer<OrderPaymentModalResult>> answer;
    QPointer<PaymentDialog> dialog;

    explicit DialogRun(QList<qint64> quantities = { 100 })
    {
        order = h.openOrder(std::move(quantities));
        window.resize(1280, 800);
        window.show();
    }
    ~DialogRun()
    {
        if (dialog)
            dialog->closeWithoutResult();
        QTRY_VERIFY(!answer || answer->done);
    }

    bool open(PaymentDialogOptions options = {})
    {
        answer = dialogs::start(PaymentDialog::open(&window,
            { .orders = &h.orders,
                .receipts = &h.receipts,
                .customers = &h.customers,
                .timers = timers.factory() },
            std::move(options), order.orderUid, order.storeUid));
        dialog = dialogs::shownDialog<PaymentDialog>();
        return dialog != nullptr;
    }

    QWidget *page(const char *name) const
    {
        return dialog ? dialog->findChild<QWidget *>(QLatin1String(name)) : nullptr;
    }
    // The page shown now: the last one made and not yet on its way out.
    bool shows(const char *name) const
    {
        QWidget *found = page(name);
        return found && found->isVisible();
    }
    int settlementsCreated() const
    {
        return h.requestsTo("POST",
            QStringLiteral("/tenants/demo-tenant/stores/demo-store/orders/") + order.orderUid
                + QStringLiteral("/settlements"));
    }
    void refocus() const
    {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(dialog);
        QT_WARNING_POP
    }
    // Pays on the cash tile what is typed (all of it when nothing is).
    void payCashOnTile(const QString &typed = {})
    {
        QTRY_VERIFY(shows("paymentMethodsView"));
        refocus();
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        QWidget *field = QApplication::focusWidget();
        QCOMPARE(field->accessibleName(), QStringLiteral("Kontant"));
        if (!typed.isEmpty()) {
            auto *line = qobject_cast<QLineEdit *>(field);
            QVERIFY(line);
            line->selectAll();
            QTest::keyClicks(field, typed);
        }
        QTest::keyClick(field, Qt::Key_Return);
    }
};

QWidget *modalAbove(QWidget *dialog)
{
    QWidget *top = QApplication::activeModalWidget();
    return top && top != dialog ? top : nullptr;
}

} // namespace

class TestPaymentDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cashOnTheFeaturedTileSettlesTheOrderOnce()
    {
        DialogRun run({ 100, 100 });
        QVERIFY(run.open());
        run.payCashOnTile();
        QTRY_VERIFY(run.shows("paymentSettlementCompletedView"));
        QCOMPARE(run.settlementsCreated(), 1);
        // Cash completes at once: nothing is polled, not even for a moment.
        QCOMPARE(run.timers.polling().starts(), 0);
        QVERIFY(!run.timers.polling().isActive());
        auto *done = run.page("settlementCompletedText");
        QVERIFY(done);
        QCOMPARE(qobject_cast<QLabel *>(done)->text(), t().theOrderWasSettled());
        run.refocus();
        QTRY_COMPARE(QApplication::focusWidget()->accessibleName(), t().done());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(run.answer->done);
        QVERIFY(run.answer->value.has_value());
        QVERIFY(run.answer->value->isOrderSettleStateComplete);
        QCOMPARE(run.settlementsCreated(), 1);
    }

    void theTilesAmountChecks_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("typed");
        // Which message: none (accepted), ceiling, invalid, required.
        QTest::addColumn<QString>("said");
        QTest::newRow("cash at the Norwegian ceiling") << "Kontant"
                                                       << "39 999"
                                                       << "none";
        QTest::newRow("cash above the ceiling") << "Kontant"
                                                << "40 000"
                                                << "ceiling";
        QTest::newRow("decimals on a rounding method read as an invalid amount") << "Kontant"
                                                                                 << "12,50"
                                                                                 << "invalid";
        QTest::newRow("nothing typed") << "Kontant"
                                       << ""
                                       << "required";
        QTest::newRow("a card is not held to the cash ceiling") << "Bankkort"
                                                                << "45 000"
                                                                << "none";
    }
    void theTilesAmountChecks()
    {
        QFETCH(QString, tile);
        QFETCH(QString, typed);
        QFETCH(QString, said);
        DialogRun run;
        // The texts in the language the run set.
        const QString message = said == u"ceiling" ? t().cashPaymentExceedsNorwegianLimit()
            : said == u"invalid"                   ? t().invalidAmount()
            : said == u"required"                  ? t().fieldIsRequired()
                                                   : QString();
        QVERIFY(run.open());
        QTRY_VERIFY(run.shows("paymentMethodsView"));
        GlobalAmountTextFieldWidget *field = nullptr;
        for (auto *each : run.dialog->findChildren<GlobalAmountTextFieldWidget *>()) {
            if (each->editor()->accessibleName() == tile)
                field = each;
        }
        QVERIFY(field);
        QCOMPARE(field->check(typed).value_or(QString()), message);
        // A card goes to the terminal, and a rounding field drops a typed
        // comma as it comes: for those what the field says is enough.
        if (tile != u"Kontant" || said == u"invalid")
            return;
        // Worked with keys, a refused amount sends nothing.
        run.refocus();
        QTRY_VERIFY(QApplication::focusWidget() == field->editor());
        auto *line = qobject_cast<QLineEdit *>(field->editor());
        QVERIFY(line);
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, typed);
        QTest::keyClick(line, Qt::Key_Return);
        if (message.isEmpty()) {
            QTRY_VERIFY(run.shows("paymentSettlementCompletedView"));
            QCOMPARE(run.settlementsCreated(), 1);
        } else {
            // Refused at once: the flow stays on the method list.
            QVERIFY(run.dialog->flow()->state().topAs<PaymentFlowSelectPaymentMethodState>());
            QCOMPARE(run.settlementsCreated(), 0);
        }
    }

    // Typed into the cash tile and answered with Enter: a percentage out of
    // 0 to 100 or a number out of range is refused where it stands, and
    // the dialog (and the program) goes on.
    void hostileTextOnTheCashTileIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("four hundred nines, then percent") << QString(400, u'9') + u'%';
        QTest::newRow("twenty nines, then percent") << QString(20, u'9') + u'%';
        QTest::newRow("a percentage above 100") << QStringLiteral("12345%");
        QTest::newRow("four hundred nines") << QString(400, u'9');
    }
    void hostileTextOnTheCashTileIsRefused()
    {
        QFETCH(QString, typed);
        DialogRun run;
        QVERIFY(run.open());
        QTRY_VERIFY(run.shows("paymentMethodsView"));
        run.refocus();
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        auto *line = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(line);
        QCOMPARE(line->accessibleName(), QStringLiteral("Kontant"));
        GlobalAmountTextFieldWidget *field = nullptr;
        for (auto *each : run.dialog->findChildren<GlobalAmountTextFieldWidget *>()) {
            if (each->editor() == line)
                field = each;
        }
        QVERIFY(field);
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, typed);
        const QString shown = line->text();
        QTest::keyClick(line, Qt::Key_Return);
        // Refused at once: the text stays, with the field's message.
        QCOMPARE(line->text(), shown);
        QVERIFY(field->check(shown).has_value());
        QVERIFY(run.dialog->flow()->state().topAs<PaymentFlowSelectPaymentMethodState>());
        // A percentage within the bound still works on the same tile.
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, QStringLiteral("100%"));
        QTest::keyClick(line, Qt::Key_Return);
        QVERIFY(!line->text().endsWith(u'%'));
        QVERIFY(!field->check(line->text()).has_value());
        QCOMPARE(run.settlementsCreated(), 0);
    }

    void completedViewKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("requestTail");
        QTest::newRow("activator+P prints the receipt")
            << int(Qt::Key_P) << QStringLiteral("/print");
        QTest::newRow("activator+S asks for the e-mail address")
            << int(Qt::Key_S) << QStringLiteral("/email");
    }
    void completedViewKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, requestTail);
        DialogRun run;
        QVERIFY(run.open());
        run.payCashOnTile();
        QTRY_VERIFY(run.shows("paymentSettlementCompletedView"));
        run.refocus();
        QTRY_COMPARE(QApplication::focusWidget()->accessibleName(), t().done());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
        const QString path = QStringLiteral("/tenants/demo-tenant/stores/demo-store/orders/")
            + run.order.orderUid + requestTail;
        if (key == Qt::Key_S) {
            // The address dialog opens over the payment; its Enter sends.
            QWidget *ask = nullptr;
            QTRY_VERIFY((ask = modalAbove(run.dialog)) != nullptr);
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            QApplication::setActiveWindow(ask);
            QT_WARNING_POP
            QTRY_VERIFY(QApplication::focusWidget() != nullptr);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("kunde@example.com"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        }
        QTRY_COMPARE(run.h.requestsTo("POST", path), 1);
        // The copy leaves the payment open until it is finished.
        QVERIFY(!run.answer->done);
    }

    void aPartialPaymentGoesBackForTheRest()
    {
        DialogRun run({ 100, 100 });
        QVERIFY(run.open());
        run.payCashOnTile(QStringLiteral("100"));
        QTRY_VERIFY(run.shows("paymentSettlementCompletedView"));
        QCOMPARE(qobject_cast<QLabel *>(run.page("settlementCompletedText"))->text(),
            t().thePartialPaymentWasSettled());
        QVERIFY(!run.page("settlementPrintReceipt"));
        QTRY_VERIFY_WITH_TIMEOUT(run.shows("paymentMethodsView"), 4000);
        QVERIFY(!run.answer->done);
        // The tile now offers what is left. The partial view held the keys
        // until it went: wait for the tile's field to take them.
        run.refocus();
        QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()) != nullptr);
        auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QCOMPARE(field->text(), QStringLiteral("198"));

        // The ticket: paid (not paid out), what remains, no change yet, and
        // the cash payment with its remove button while the order is open.
        const auto shown = [&run](const char *name) {
            QWidget *w = run.page(name);
            return w ? w->accessibleName() : QString();
        };
        QTRY_COMPARE(shown("paymentTicketRemaining"), QStringLiteral("198,00"));
        QCOMPARE(shown("paymentTicketPaidLabel"), t().paid());
        QCOMPARE(shown("paymentTicketChange"), QStringLiteral("0,00"));
        QCOMPARE(shown("paymentTicketChangeLabel"), t().back());
        QCOMPARE(run.dialog->findChildren<QWidget *>(QStringLiteral("paymentTicketSettlement")).size(), 1);
        QCOMPARE(shown("paymentTicketSettlementAmount"), QStringLiteral("100,00"));
        QVERIFY(run.page("paymentTicketRemoveSettlement"));
    }

    void escOnAPartlyPaidOrderWarnsAndStays_data()
    {
        QTest::addColumn<bool>("byHeader");
        QTest::newRow("Esc on the method list") << false;
        QTest::newRow("the header's close") << true;
    }
    void escOnAPartlyPaidOrderWarnsAndStays()
    {
        QFETCH(bool, byHeader);
        DialogRun run({ 100, 100 });
        run.h.payCash(run.order, 10000);
        QVERIFY(run.open());
        QTRY_VERIFY(run.shows("paymentMethodsView"));
        run.refocus();
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        if (byHeader)
            QTest::mouseClick(run.page("paymentDialogClose"), Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        PaymentCloseWarningDialog *warning = nullptr;
        QTRY_VERIFY((warning = qobject_cast<PaymentCloseWarningDialog *>(modalAbove(run.dialog)))
            != nullptr);
        QPointer<PaymentCloseWarningDialog> shown(warning);
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(warning);
        QT_WARNING_POP
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(!shown || !shown->isVisible());
        QVERIFY(!run.answer->done);
        QVERIFY(run.shows("paymentMethodsView"));
        QCOMPARE(run.h.requestsTo("DELETE",
                     QStringLiteral("/tenants/demo-tenant/stores/demo-store/orders/")
                         + run.order.orderUid),
            0);
    }

    void aSettledPaymentLeftThroughTheHeaderEndsSettled()
    {
        DialogRun run;
        QVERIFY(run.open());
        run.payCashOnTile();
        QTRY_VERIFY(run.shows("paymentSettlementCompletedView"));
        QTest::mouseClick(run.page("paymentDialogClose"), Qt::LeftButton);
        QTRY_VERIFY(run.answer->done);
        QVERIFY(run.answer->value.has_value());
        QVERIFY(run.answer->value->isOrderSettleStateComplete);
    }

    void aFailedLoadIsRetried()
    {
        DialogRun run;
        run.h.backend().setOverride("GET",
            run.h.demo.path(QStringLiteral("/tenants/demo-tenant/stores/demo-store/orders/")
                + run.order.orderUid),
            { .status = 500, .times = 1 });
        QVERIFY(run.open());
        QTRY_VERIFY(run.shows("paymentDialogLoadFailed"));
        QWidget *retry = nullptr;
        for (QWidget *each : run.page("paymentDialogLoadFailed")->findChildren<QWidget *>()) {
            if (each->accessibleName() == t().retry())
                retry = each;
        }
        QVERIFY(retry);
        QTest::mouseClick(retry, Qt::LeftButton);
        QTRY_VERIFY(run.shows("paymentMethodsView"));
        QVERIFY(!run.answer->done);
    }
};

ZADU_TEST(TestPaymentDialog)
#include "test_payment_dialog.moc"
