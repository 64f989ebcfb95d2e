// The offer dialogs against the demo tenant under a pinned time zone: the
// expiration date sent by default and when chosen, the offer handed to the
// sale before its e-mail (a failed e-mail is retried on its own), an order
// of another store addressed by its own store, the expiration dialog's
// submit rule, and the offer-to-order question.

#include "sale_test_support.h"
#include "test_registry.h"

#include "dialog_keys.h"
#include "features/sale/dialogs/offers/offer_dialogs.h"
#include "fixed_clock.h"
#include "l10n/localizations.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QJsonObject>
#include <QTest>

#include <ctime>

using namespace testing;

namespace {

// 10 January 2026, 14:00 in Oslo (UTC+1).
QDateTime pinnedNow()
{
    // Local time is read in the zone in force at the call, so this is Oslo time only after
    // OfferRun has set TZ; 14:00 is then 13:00 UTC.
    return QDateTime(QDate(2026, 1, 10), QTime(14, 0), Qt::LocalTime);
}

// Built from the order's own store and not the till's, which is what lets anOrderOfAnotherStore
// tell the two apart. It has no tenant part, so it serves as the tail of a request's path.
QString orderPath(const Order &order)
{
    return QStringLiteral("/stores/") + order.storeUid + QStringLiteral("/orders/")
        + order.orderUid;
}

// The setting the offer tests share: Oslo time, a stopped clock, an open order with one line and a
// window for the dialogs. The harness and the window are members, so they outlive the wait for the
// dialog's answer in the destructor.
struct OfferRun {
    OfferRun()
    {
        // The zone has to be in place before pinnedNow() is called, and tzset() makes the C
        // library read the new value.
        qputenv("TZ", "Europe/Oslo");
        tzset();
        clock.emplace(pinnedNow());
        sale.openOrderWith({ kKaffe });
        // Opening the order sends requests of its own; without this they could be counted among
        // those of the dialog.
        sale.backend().clearRequests();
        window.resize(1400, 900);
        window.show();
    }
    ~OfferRun()
    {
        // A test may end with the dialog still up, as the refused rows of theRecipientField do. It
        // is closed and its answer awaited while the window and the sale still exist.
        if (dialog)
            dialog->closeWithoutResult();
        // The answer is null in tests that do not call openCreate(), and there is then nothing to
        // wait for.
        QTRY_VERIFY(!answer || answer->done);
        clock.reset();
        // The zone belongs to the whole process, so it is removed again and the C library told to
        // reread it.
        qunsetenv("TZ");
        tzset();
    }
    // Starts the dialog without waiting for its answer, which arrives later in answer. The confirm
    // button can be missing at first, so this waits for it; after a true result a test may use the
    // button without checking.
    bool openCreate()
    {
        answer = dialogs::start(CreateOfferDialog::open(
            &window, { .sale = sale.cubit.get(), .orders = &sale.orders() }));
        dialog = dialogs::shownDialog<CreateOfferDialog>();
        return dialog && QTest::qWaitFor([this] { return dialog->confirmButton() != nullptr; });
    }
    // The bodies of the matching requests. One whose body is not a JSON object still adds an empty
    // object, so the size remains the number of requests.
    QList<QJsonObject> bodies(const QByteArray &method, const QString &tail) const
    {
        QList<QJsonObject> out;
        for (const auto &request : sale.sent(method, tail))
            out << request.json().toObject();
        return out;
    }

    // Optional so that the clock can start after the zone is set and stop before the zone is
    // removed.
    std::optional<ScopedFixedClock> clock;
    SaleHarness sale;
    QWidget window;
    std::shared_ptr<dialogs::Answer<bool>> answer;
    QPointer<CreateOfferDialog> dialog;
};

// Wraps the dialog for dialogs::start(). The true only says that the dialog has closed, whatever
// was chosen in it, so the tests look at done and at the requests.
QCoro::Task<std::optional<bool>> openExpiration(QWidget *window, SaleCubit *sale)
{
    co_await OfferChangeExpirationDateDialog::open(window, sale);
    co_return true;
}

} // namespace

// Each test makes its own OfferRun and judges the dialogs mainly by the requests they send,
// comparing bodies as whole objects where an extra field would matter.
class TestOfferDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    // An empty optional means the date field is left alone. The default then falls 14 days after
    // the pinned 10 January, on the 24th.
    void theExpirationDateSent_data()
    {
        QTest::addColumn<std::optional<QDate>>("chosen");
        QTest::addColumn<QString>("validUntil");
        // Local midnight at the start of 24 January, in UTC.
        QTest::newRow("untouched") << std::optional<QDate>() << "2026-01-23T23:00:00.000Z";
        // 23:59:59 local time of the chosen day, in UTC.
        QTest::newRow("chosen") << std::optional<QDate>(QDate(2026, 2, 3))
                                << "2026-02-03T22:59:59.000Z";
    }
    void theExpirationDateSent()
    {
        QFETCH(std::optional<QDate>, chosen);
        QFETCH(QString, validUntil);
        OfferRun run;
        QVERIFY(run.openCreate());
        if (chosen)
            run.dialog->dateField()->pickDate(*chosen);
        keyToWindow(run.dialog, Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(run.answer->done);
        QCOMPARE(run.answer->value, std::optional<bool>(true));
        const auto puts = run.bodies("PUT", orderPath(*run.sale.state().openOrder()));
        QCOMPARE(puts.size(), 1);
        // The whole body is compared, so a further field would fail the test.
        QCOMPARE(puts.first(),
            (QJsonObject { { u"type"_qs, u"OFFER"_qs }, { u"validUntil"_qs, validUntil } }));
        QCOMPARE(run.sale.count("POST", u"/email"_qs), 0);
        // The dialog's answer and the sale's own order are separate, so the sale is polled until
        // it shows the offer.
        QTRY_COMPARE(run.sale.state().openOrder()->type, OrderTypeENUM::offer);
    }

    // The order became an offer, then its e-mail failed: the sale shows the
    // offer at once, and the retry sends only the e-mail.
    void aFailedEmailIsRetriedOnItsOwn()
    {
        OfferRun run;
        // A copy made before the order becomes an offer; its uids give the same paths throughout
        // the test.
        const Order order = *run.sale.state().openOrder();
        // Only the e-mail path is overridden, so the change to an offer succeeds. The first e-mail
        // gets the 503 and the retry goes through.
        run.sale.backend().setOverride("POST",
            run.sale.demo.path(QStringLiteral("/tenants/demo-tenant") + orderPath(order)
                + QStringLiteral("/email")),
            answerWith(
                503, standin::Reply::error(503, u"ErrUnavailable"_qs, u"E-post nede"_qs).body, 1));
        QVERIFY(run.openCreate());
        QTest::mouseClick(run.dialog->sendBox()->tile(), Qt::LeftButton);
        QVERIFY(run.dialog->cubit()->state().sendOfferToRecipient);
        run.dialog->emailField()->setText(QStringLiteral("kunde@example.no"));
        QTest::mouseClick(run.dialog->confirmButton(), Qt::LeftButton);
        // One state covers both steps, so it reports an error although the order has already
        // become an offer.
        QTRY_VERIFY(run.dialog->cubit()->state().createOfferState.isError());
        QTRY_COMPARE(run.sale.state().openOrder()->type, OrderTypeENUM::offer);
        QVERIFY(run.dialog->isVisible());
        QTest::mouseClick(run.dialog->confirmButton(), Qt::LeftButton);
        QTRY_VERIFY(run.answer->done);
        QCOMPARE(run.answer->value, std::optional<bool>(true));
        // Two submits but one PUT: the retry must not change the order a second time. The two
        // e-mails are the failed one and its retry.
        QCOMPARE(run.bodies("PUT", orderPath(order)).size(), 1);
        const auto mails = run.bodies("POST", orderPath(order) + QStringLiteral("/email"));
        QCOMPARE(mails.size(), 2);
        QCOMPARE(mails.last(),
            (QJsonObject {
                { u"type"_qs, u"RECEIPT"_qs }, { u"email"_qs, u"kunde@example.no"_qs } }));
    }

    // An empty address is refused only when sending, but a malformed one blocks the submit even
    // while the field is hidden.
    void theRecipientField_data()
    {
        QTest::addColumn<bool>("sending");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("not sending, empty") << false << "" << true;
        QTest::newRow("not sending, invalid") << false << "kunde@" << false;
        QTest::newRow("sending, empty") << true << "" << false;
        QTest::newRow("sending, valid") << true << "kunde@example.no" << true;
    }
    void theRecipientField()
    {
        QFETCH(bool, sending);
        QFETCH(QString, email);
        QFETCH(bool, accepted);
        OfferRun run;
        QVERIFY(run.openCreate());
        // The demo order has no customer: the field starts empty.
        QCOMPARE(run.dialog->emailField()->text(), QString());
        if (sending)
            run.dialog->cubit()->onToggleSendOfferToRecipient();
        QTRY_COMPARE(run.dialog->emailField()->isVisible(), sending);
        // The text is set even when the field is hidden, which is how the "not sending, invalid"
        // row comes about.
        run.dialog->emailField()->setText(email);
        run.dialog->submit();
        if (accepted) {
            QTRY_VERIFY(run.answer->done);
        } else {
            // A refusal leaves nothing to wait for, so the requests are given time to settle
            // before the test checks that none changed the order.
            QVERIFY(waitForSentRequests(run.sale.backend()));
            QVERIFY(!run.answer->done);
            QCOMPARE(run.sale.count("PUT", orderPath(*run.sale.state().openOrder())), 0);
        }
    }

    // An order of the Bergen store opened at the Oslo till changes too.
    void anOrderOfAnotherStore()
    {
        OfferRun run;
        const auto bergen = await(run.sale.orders().getOrderByOrderNumber(u"100043"_qs));
        QVERIFY(bergen);
        QCOMPARE(bergen->storeUid, QStringLiteral("demo-store-bergen"));
        // The address carries the Bergen store, while the sale in the harness has an order of its
        // own open.
        const OfferOrderAddress at { bergen->orderUid, bergen->storeUid, tenant() };
        CreateOfferCubit create(defaultOfferExpiration(pinnedNow()), run.sale.orders(), at);
        // The cubit loads the order by its address first; the offer is submitted only once that is
        // complete.
        QTRY_VERIFY(create.state().order.isComplete());
        const auto offer = await(create.onCreateOfferSubmitted());
        QVERIFY(offer);
        QCOMPARE(offer->type, OrderTypeENUM::offer);
        ChangeOfferToOrderCubit change(run.sale.orders(), at);
        await(change.onChangeOfferToOrder());
        QVERIFY(change.state().isComplete());
        QCOMPARE(change.state().data->type, OrderTypeENUM::order);
        // One PUT to make the offer and one to turn it back, both under the Bergen store's path.
        QCOMPARE(run.sale.count("PUT", orderPath(*bergen)), 2);
    }

    void theExpirationDialog()
    {
        OfferRun run;
        // Makes the order an offer valid until 20 January, the date the dialog has to start from;
        // the request this sends is then cleared so that only the dialog's PUT counts.
        await(run.sale.cubit->onOfferValidUntilDateUpdated(QDate(2026, 1, 20)));
        run.sale.backend().clearRequests();
        auto shown = dialogs::start(openExpiration(&run.window, run.sale.cubit.get()));
        auto *dialog = dialogs::shownDialog<OfferChangeExpirationDateDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->dateField()->currentValueText(), QStringLiteral("20.01.2026"));
        QVERIFY(!dialog->confirmButton()->isEnabled());
        // Picking the date already set is not a change, so submitting stays blocked; the 25th
        // differs and enables the button.
        dialog->dateField()->pickDate(QDate(2026, 1, 20));
        QVERIFY(!dialog->canSubmit());
        dialog->dateField()->pickDate(QDate(2026, 1, 25));
        QVERIFY(dialog->confirmButton()->isEnabled());
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        QTRY_VERIFY(shown->done);
        const auto puts = run.bodies("PUT", orderPath(*run.sale.state().openOrder()));
        QCOMPARE(puts.size(), 1);
        // The chosen day runs to 23:59:59 in Oslo, which is 22:59:59 UTC in January.
        QCOMPARE(puts.first().value(u"validUntil").toString(), u"2026-01-25T22:59:59.000Z"_qs);
    }

    void anOfferWithoutDateOpensOnToday()
    {
        OfferRun run;
        auto shown = dialogs::start(openExpiration(&run.window, run.sale.cubit.get()));
        auto *dialog = dialogs::shownDialog<OfferChangeExpirationDateDialog>();
        QVERIFY(dialog);
        // No valid-until date was set, so the field falls back to today, which the pinned clock
        // makes 10 January.
        QCOMPARE(dialog->dateField()->currentValueText(), QStringLiteral("10.01.2026"));
        dialog->closeWithoutResult();
        QTRY_VERIFY(shown->done);
    }

    void theOfferToOrderQuestion_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void theOfferToOrderQuestion()
    {
        QFETCH(bool, yes);
        OfferRun run;
        // The question needs an offer, so the order is made one first and copied only after that.
        await(run.sale.cubit->onOfferValidUntilDateUpdated(QDate(2026, 1, 20)));
        const Order offer = *run.sale.state().openOrder();
        run.sale.backend().clearRequests();
        auto answer
            = dialogs::start(openChangeOfferToOrderDialog(&run.window, run.sale.orders(), offer));
        auto *question = dialogs::shownDialog<ChangeOfferToOrderDialog>();
        QVERIFY(question);
        QTest::mouseClick(
            yes ? question->confirmButton() : question->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(answer->done);
        // Answering no gives an empty value and sends nothing, so the value is read only in the
        // branch for yes.
        QCOMPARE(answer->value.has_value(), yes);
        const auto puts = run.bodies("PUT", orderPath(offer));
        QCOMPARE(puts.size(), yes ? 1 : 0);
        if (yes) {
            QCOMPARE(puts.first(), (QJsonObject { { u"type"_qs, u"ORDER"_qs } }));
            QCOMPARE(answer->value->type, OrderTypeENUM::order);
        }
    }
};

ZADU_TEST(TestOfferDialogs)
#include "test_offer_dialogs.moc"
