// The payment dialog against the demo store, worked with real keys: cash
// paid on the featured tile, the completed view and its keys, an invoiced
// order's view in both settings, a payment of some lines sent by key only,
// a partial payment going back for the rest, the close warning of a
// part-paid order, a settled payment left through the header, a step
// fading in (at once with animations off), a status message rising into
// its place once, a failed load retried, and a
// payment under way that says when the backend does not answer.

#include "demo_card_outcome.h"
#include "device_test_support.h"
#include "features/payment/dialog/payment_close_warning_dialog.h"
#include "features/payment/dialog/payment_dialog.h"
#include "features/payment/dialog/payment_status_message_widget.h"
#include "features/payment/flow/payment_flow_cubit.h"
#include "features/payment/input/payment_method_input_view.h"
#include "features/payment/session/order_payment_cubit.h"
#include "features/shared/exchange_note/exchange_note_print_dialog.h"
#include "manual_payment_timer.h"
#include "payment_test_support.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/display/animations.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/lists/order_ticket_widgets.h"
#include "ui/status/backend_contact_banner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>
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
    // The partial view's timer that takes it back to the methods.
    ManualPaymentTimerRecord *returnTimer() const
    {
        for (const auto &made : timers.made) {
            if (made->isActive() && made->interval() == 2000)
                return made.get();
        }
        return nullptr;
    }
    void refocus() const
    {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(dialog);
        QT_WARNING_POP
    }
    // Opened, the cash tile's field with the keyboard on it; none when the
    // keyboard is elsewhere.
    GlobalAmountTextFieldWidget *openAtTheCashField()
    {
        if (!open() || !QTest::qWaitFor([this] { return shows("paymentMethodsView"); }))
            return nullptr;
        refocus();
        if (!QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }))
            return nullptr;
        auto *line = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        if (!line || line->accessibleName() != QStringLiteral("Kontant"))
            return nullptr;
        for (auto *each : dialog->findChildren<GlobalAmountTextFieldWidget *>()) {
            if (each->editor() == line)
                return each;
        }
        return nullptr;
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

// What was in the field goes; the text comes key by key.
void retype(QLineEdit *line, const QString &text)
{
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, text);
}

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

    // While the backend does not answer, a payment under way says so above
    // its panel and stays shown as it was; the first answer takes the notice
    // away. (The cancel kept for lack of contact is proven on the state
    // holder, with the same stand-in answers.)
    void aPaymentUnderWayShowsNoContactWhileTheBackendIsAway()
    {
        DialogRun run;
        standin::setDemoCardOutcome(run.h.backend(), { .readsInProgress = 100 });
        PaymentDialogOptions options;
        OrderPaymentMethod card = run.h.method(run.order, QStringLiteral("demo-payment-card"));
        // A card terminal that is not this machine's bridge.
        card.paymentCode = PaymentMethodCodeENUM::netsCard;
        options.paymentMethod = card;
        QVERIFY(run.open(std::move(options)));
        QTRY_VERIFY(run.shows("paymentInProgress"));
        auto *notice = run.dialog->findChild<BackendContactBanner *>();
        QVERIFY(notice);
        QVERIFY(!notice->isVisible());

        run.h.backend().setOverride("GET",
            run.h.demo.path(QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/settlements/{u}")),
            answerWith(503));
        run.timers.polling().fire();
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(notice->accessibleName(), t().backendNoContactBanner());
        QVERIFY(run.shows("paymentInProgress"));
        QCOMPARE(run.timers.polling().interval(), 6000);

        run.h.backend().clearOverrides();
        run.timers.polling().fire();
        QTRY_VERIFY(!notice->isVisible());
        QVERIFY(run.shows("paymentInProgress"));
        QCOMPARE(run.timers.polling().interval(), 3000);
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
        QTest::newRow("decimals on cash are refused, not joined to the kroner") << "Kontant"
                                                                                << "12,50"
                                                                                << "whole";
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
            : said == u"whole"                     ? t().cashAmountMustBeWhole()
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
        // A card goes to the terminal: for it what the field says is enough.
        if (tile != u"Kontant")
            return;
        // Worked with keys, a refused amount sends nothing.
        run.refocus();
        QTRY_VERIFY(QApplication::focusWidget() == field->editor());
        auto *line = qobject_cast<QLineEdit *>(field->editor());
        QVERIFY(line);
        retype(line, typed);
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
        GlobalAmountTextFieldWidget *field = run.openAtTheCashField();
        QVERIFY(field);
        auto *line = qobject_cast<QLineEdit *>(field->editor());
        QVERIFY(line);
        retype(line, typed);
        const QString shown = line->text();
        QTest::keyClick(line, Qt::Key_Return);
        // Refused at once: the text stays, with the field's message.
        QCOMPARE(line->text(), shown);
        QVERIFY(field->check(shown).has_value());
        QVERIFY(run.dialog->flow()->state().topAs<PaymentFlowSelectPaymentMethodState>());
        // A percentage within the bound still works on the same tile.
        retype(line, QStringLiteral("100%"));
        QTest::keyClick(line, Qt::Key_Return);
        QVERIFY(!line->text().endsWith(u'%'));
        QVERIFY(!field->check(line->text()).has_value());
        QCOMPARE(run.settlementsCreated(), 0);
    }

    // A refused amount's message goes with the next valid amount typed over
    // it, before Enter; the valid amount then pays.
    void aRefusedAmountsMessageGoesWithTheNextValidAmount_data()
    {
        QTest::addColumn<QString>("refused");
        // Which message: invalid or ceiling, read in the run's language.
        QTest::addColumn<QString>("said");
        QTest::newRow("a percentage above 100") << "120%"
                                                << "invalid";
        QTest::newRow("cash above the ceiling") << "40 000"
                                                << "ceiling";
    }
    void aRefusedAmountsMessageGoesWithTheNextValidAmount()
    {
        QFETCH(QString, refused);
        QFETCH(QString, said);
        DialogRun run;
        // The texts in the language the run set.
        const QString message
            = said == u"ceiling" ? t().cashPaymentExceedsNorwegianLimit() : t().invalidAmount();
        GlobalAmountTextFieldWidget *field = run.openAtTheCashField();
        QVERIFY(field);
        auto *line = qobject_cast<QLineEdit *>(field->editor());
        QVERIFY(line);
        // The whole remainder, as the tile offers it.
        const QString whole = line->text();
        retype(line, refused);
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(field->field()->shownError().value_or(QString()), message);

        retype(line, whole);
        QCOMPARE(field->field()->shownError().value_or(QString()), QString());
        QTest::keyClick(line, Qt::Key_Return);
        QTRY_VERIFY(run.shows("paymentSettlementCompletedView"));
        QCOMPARE(run.settlementsCreated(), 1);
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

    // An invoiced order keeps its e-mail action while invoices are sent by
    // hand; where another system sends them the view says so and offers
    // none. An invoice is never printed as a receipt: neither the button nor
    // its key, whoever sends it. The exchange note depends on neither.
    void anInvoicedOrdersCompletedView_data()
    {
        QTest::addColumn<bool>("sentExternally");
        QTest::newRow("invoices sent by hand") << false;
        QTest::newRow("invoices sent by another system") << true;
    }
    void anInvoicedOrdersCompletedView()
    {
        QFETCH(bool, sentExternally);
        DialogRun run;
        if (sentExternally) {
            wire::DeviceInfoResponseSchema info
                = standin::demoDeviceInfo(standin::DemoDeviceVariant::drawer);
            info.tenantInfo.settings.sendInvoicesExternally = true;
            await(DeviceManager::instance().setDeviceInfo(info));
        }
        PaymentDialogOptions options;
        options.paymentMethod = run.h.method(run.order, QStringLiteral("demo-payment-invoice"));
        QVERIFY(run.open(options));
        // The input step suggests the whole amount; the activator and Enter pay it.
        QTRY_VERIFY(run.dialog->flow()
            && run.dialog->flow()->state().topAs<PaymentFlowPaymentMethodInputState>());
        run.refocus();
        QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()) != nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(run.shows("paymentSettlementCompletedView"));
        QTRY_VERIFY(run.page("settlementReceiptQuestion"));
        QCOMPARE(qobject_cast<QLabel *>(run.page("settlementReceiptQuestion"))->text(),
            sentExternally ? t().settlementInvoiceSentExternallyText()
                           : t().settlementDoesCustomerWantInvoiceText());
        QCOMPARE(run.page("settlementSendReceipt") != nullptr, !sentExternally);
        QVERIFY(!run.page("settlementPrintReceipt"));
        QVERIFY(run.page("settlementPrintExchangeNote"));

        run.refocus();
        QTRY_COMPARE(QApplication::focusWidget()->accessibleName(), t().done());
        QWidget *done = QApplication::focusWidget();
        const QString print = QStringLiteral("/tenants/demo-tenant/stores/demo-store/orders/")
            + run.order.orderUid + QStringLiteral("/print");
        QTest::keyClick(done, Qt::Key_P, Qt::ControlModifier);
        if (sentExternally)
            QTest::keyClick(done, Qt::Key_S, Qt::ControlModifier);
        // Without receipt actions their keys open nothing: the exchange
        // note's, pressed after them, opens the first dialog.
        QTest::keyClick(done, Qt::Key_B, Qt::ControlModifier);
        QPointer<ExchangeNotePrintDialog> note;
        QTRY_VERIFY((note = qobject_cast<ExchangeNotePrintDialog *>(modalAbove(run.dialog))));
        QCOMPARE(run.h.requestsTo("POST", print), 0);
        note->close();
        QTRY_VERIFY(!note || !note->isVisible());
        QVERIFY(!run.answer->done);
    }

    // A payment of some lines: the e-mail button is disabled, yet its key
    // asks for the address; no exchange note is offered.
    void aPaymentOfSomeLinesSendsByKeyOnly()
    {
        DialogRun run({ 100, 100 });
        PaymentDialogOptions options;
        options.orderItems = QList<OrderItem> { run.order.items.first() };
        QVERIFY(run.open(options));
        run.payCashOnTile();
        QTRY_VERIFY(run.shows("paymentSettlementCompletedView"));
        QTRY_VERIFY(run.page("settlementSendReceipt"));
        QVERIFY(!run.page("settlementSendReceipt")->isEnabled());
        QVERIFY(!run.page("settlementPrintExchangeNote"));
        run.refocus();
        QTRY_COMPARE(QApplication::focusWidget()->accessibleName(), t().done());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QWidget *ask = nullptr;
        QTRY_VERIFY((ask = modalAbove(run.dialog)) != nullptr);
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(ask);
        QT_WARNING_POP
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("kunde@example.com"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(run.h.requestsTo("POST",
                         QStringLiteral("/tenants/demo-tenant/stores/demo-store/orders/")
                             + run.order.orderUid + QStringLiteral("/email")),
            1);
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
        // Its two seconds run out: it goes back by itself.
        ManualPaymentTimerRecord *back = run.returnTimer();
        QVERIFY(back);
        QCOMPARE(back->interval(), 2000);
        back->fire();
        QTRY_VERIFY(run.shows("paymentMethodsView"));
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
        QTRY_COMPARE(shown("paymentTicketRemaining"), QStringLiteral("198"));
        QCOMPARE(shown("paymentTicketPaidLabel"), t().paid());
        QCOMPARE(shown("paymentTicketChange"), QStringLiteral("0"));
        QCOMPARE(shown("paymentTicketChangeLabel"), t().back());
        QCOMPARE(
            run.dialog->findChildren<QWidget *>(QStringLiteral("paymentTicketSettlement")).size(),
            1);
        QCOMPARE(shown("paymentTicketSettlementAmount"), QStringLiteral("100"));
        QVERIFY(run.page("paymentTicketRemoveSettlement"));
    }

    // The rest paid beside the dialog while the partial view shows: the
    // view turns settled, offers the after-sale actions, and stays.
    void aPartialViewTurnsSettledWhenTheRestIsPaid()
    {
        DialogRun run({ 100, 100 });
        QVERIFY(run.open());
        run.payCashOnTile(QStringLiteral("100"));
        QTRY_VERIFY(run.shows("paymentSettlementCompletedView"));
        QVERIFY(!run.page("settlementReceiptQuestion"));
        ManualPaymentTimerRecord *back = run.returnTimer();
        QVERIFY(back);
        run.h.payCash(run.order, 19800);
        await(run.dialog->session().getOrder());
        QTRY_VERIFY(run.shows("settlementReceiptQuestion"));
        QCOMPARE(qobject_cast<QLabel *>(run.page("settlementCompletedText"))->text(),
            t().theOrderWasSettled());
        QVERIFY(run.shows("settlementSendReceipt"));
        QVERIFY(!back->isActive());
        run.refocus();
        QTRY_COMPARE(QApplication::focusWidget()->accessibleName(), t().done());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(run.answer->done);
        QVERIFY(run.answer->value.has_value());
        QVERIFY(run.answer->value->isOrderSettleStateComplete);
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

    // A new step fades in, and its effect goes once the fade ended; with
    // the kit's animations off the step is there at once.
    void aStepFadesInUnlessAnimationsAreOff_data()
    {
        QTest::addColumn<bool>("animations");
        QTest::newRow("animations on") << true;
        QTest::newRow("animations off") << false;
    }
    void aStepFadesInUnlessAnimationsAreOff()
    {
        QFETCH(bool, animations);
        struct Animations {
            explicit Animations(bool on) { KitAnimations::setEnabled(on); }
            ~Animations() { KitAnimations::setEnabled(false); }
        } kept(animations);
        DialogRun run;
        QVERIFY(run.open());
        QTRY_VERIFY(run.shows("paymentMethodsView"));
        OrderPaymentMethod listed = run.h.method(run.order, kCash);
        listed.visibility = PaymentMethodVisibilityENUM::listed;
        // The step is made as the flow changes.
        run.dialog->flow()->onValidPaymentMethodSelected(listed);
        auto *step = run.dialog->findChild<PaymentMethodInputView *>();
        QVERIFY(step);
        auto *fade = qobject_cast<QGraphicsOpacityEffect *>(step->graphicsEffect());
        QCOMPARE(fade != nullptr, animations);
        if (fade) {
            QVERIFY(fade->opacity() < 1.0);
            QTRY_VERIFY(step->graphicsEffect() == nullptr);
        }
        QVERIFY(step->isVisible());
    }

    // A status message new to the cashier rises from half its height below
    // and fades in, and ends at rest in its place, fully opaque; a message
    // already on show stays at rest when the next one comes; with the kit's
    // animations off each one is at rest at once. (Slowed down to an hour,
    // a line is seen on its way.)
    void aNewStatusMessageRisesAndFadesInOnce_data()
    {
        QTest::addColumn<bool>("animations");
        QTest::addColumn<int>("appearMs");
        QTest::newRow("animations on, seen on its way") << true << 3600 * 1000;
        QTest::newRow("animations on") << true << PaymentStatusMessageWidget::kAppearMs;
        QTest::newRow("animations off") << false << PaymentStatusMessageWidget::kAppearMs;
    }
    void aNewStatusMessageRisesAndFadesInOnce()
    {
        QFETCH(bool, animations);
        QFETCH(int, appearMs);
        struct Animations {
            Animations(bool on, int ms)
            {
                KitAnimations::setEnabled(on);
                PaymentStatusMessageWidget::setAppearDuration(ms);
            }
            ~Animations()
            {
                KitAnimations::setEnabled(false);
                PaymentStatusMessageWidget::setAppearDuration(
                    PaymentStatusMessageWidget::kAppearMs);
            }
        } kept(animations, appearMs);
        const bool slowed = appearMs > PaymentStatusMessageWidget::kAppearMs;
        DialogRun run;
        // At the first check the terminal says something more, and the
        // payment goes on.
        standin::setDemoCardOutcome(run.h.backend(),
            { .readsInProgress = 0,
                .endState = wire::SettlementStateENUM::inProgress,
                .endStatus = wire::SettlementStatusENUM::processing,
                .message = QStringLiteral("Tast PIN") });
        PaymentDialogOptions options;
        OrderPaymentMethod card = run.h.method(run.order, QStringLiteral("demo-payment-card"));
        card.paymentCode = PaymentMethodCodeENUM::netsCard;
        options.paymentMethod = card;
        QVERIFY(run.open(std::move(options)));
        QTRY_VERIFY(run.shows("paymentInProgress"));

        const auto shownMessages = [&run] {
            QList<PaymentStatusMessageWidget *> out;
            for (auto *message : run.dialog->findChildren<PaymentStatusMessageWidget *>()) {
                if (message->isVisible())
                    out << message;
            }
            return out;
        };
        const auto textOf = [](PaymentStatusMessageWidget *message) {
            return message->findChild<QLabel *>(QStringLiteral("paymentStatusMessageText"));
        };
        const auto atRest = [&textOf](PaymentStatusMessageWidget *message) {
            return !message->isAppearing() && message->offset() == 0.0 && message->opacity() == 1.0
                && textOf(message)->geometry().top() == 0
                && textOf(message)->graphicsEffect() == nullptr;
        };
        // Half its height below and transparent, give or take the moments
        // an hour-long rise has gone on.
        const auto onItsWay = [&textOf](PaymentStatusMessageWidget *message) {
            auto *fade = qobject_cast<QGraphicsOpacityEffect *>(textOf(message)->graphicsEffect());
            return message->isAppearing() && message->offset() > 0.49 && message->opacity() < 0.02
                && fade && fade->opacity() < 0.02
                && textOf(message)->geometry().top() >= message->height() * 49 / 100;
        };
        // Waits for the line to come to rest, through its own signal.
        const auto rested = [&atRest](PaymentStatusMessageWidget *message) {
            if (!message->isAppearing())
                return atRest(message);
            QSignalSpy appeared(message, &PaymentStatusMessageWidget::appeared);
            return appeared.wait(10000) && atRest(message);
        };

        QTRY_COMPARE(shownMessages().size(), 1);
        PaymentStatusMessageWidget *first = shownMessages().at(0);
        QCOMPARE(first->text(), QStringLiteral("- Sett inn eller hold kortet mot terminalen"));
        if (slowed)
            QVERIFY(onItsWay(first));
        else if (!animations)
            QVERIFY(atRest(first));
        else
            QVERIFY(rested(first));

        run.timers.polling().fire();
        QTRY_COMPARE(shownMessages().size(), 2);
        const auto messages = shownMessages();
        QCOMPARE(messages.at(1)->text(), QStringLiteral("- Tast PIN"));
        QVERIFY(atRest(messages.at(0)));
        if (slowed)
            QVERIFY(onItsWay(messages.at(1)));
        else
            QVERIFY(rested(messages.at(1)));
    }

    // The ticket holds a row of widgets for each line: a change of the
    // payment's state that it does not show (a payment under way on an
    // order paid in part already) keeps the one built, and a payment made
    // beside it brings a new one that shows it.
    void theTicketIsBuiltAgainOnlyWhenWhatItShowsChanges_data()
    {
        QTest::addColumn<bool>("paidBeside");
        QTest::newRow("a payment under way on a part-paid order") << false;
        QTest::newRow("a payment made beside it") << true;
    }
    void theTicketIsBuiltAgainOnlyWhenWhatItShowsChanges()
    {
        QFETCH(bool, paidBeside);
        DialogRun run({ 100, 200, 300 });
        run.h.payCash(run.order, 5000);
        QVERIFY(run.open());
        QTRY_VERIFY(run.shows("paymentMethodsView"));
        auto *pane = qobject_cast<QScrollArea *>(run.page("paymentOrderPane"));
        QVERIFY(pane && pane->widget());
        const QPointer<QWidget> before = pane->widget();
        const auto ticketsIn
            = [](QWidget *shown) { return shown->findChildren<GlobalOrderTicketWidget *>(); };
        QCOMPARE(ticketsIn(before).size(), 1);
        QCOMPARE(ticketsIn(before).first()->lines().size(), 3);
        PaymentSessionRepository &session = run.dialog->session();
        QSignalSpy published(&session, &PaymentSessionRepository::paymentDataPublished);
        QSignalSpy changed(&run.dialog->payment(), &CubitBase::stateChanged);
        if (paidBeside) {
            run.h.payCash(run.order, 5000);
            await(session.getOrder());
        } else {
            session.setSettlementInProgress(true);
        }
        QVERIFY(published.wait());
        QCOMPARE(changed.size(), 1);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(pane->widget());
        QCOMPARE(before.isNull(), paidBeside);
        QCOMPARE(pane->widget() == before.data(), !paidBeside);
        QCOMPARE(ticketsIn(pane->widget()).size(), 1);
        QCOMPARE(ticketsIn(pane->widget()).first()->lines().size(), 3);
        QCOMPARE(session.paymentData().order()->settlements.size(), paidBeside ? 2 : 1);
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
