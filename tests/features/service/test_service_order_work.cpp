// The work booked on a service order: the totals and the follow rule of
// the hours form, the form against the stand-in's work rates with real
// keys, and the hours table per sold, paid and cancelled entry, its
// failure panel and the open sales order taken to the till.

#include "service_test_support.h"

#include "data/support/flows/start_flow.h"
#include "demo_rma_orders.h"
#include "demo_service_work.h"
#include "features/service/service_links.h"
#include "features/service/service_order_open/action_tiles_dialog.h"
#include "features/service/service_order_open/service_hours_entry_form_dialog.h"
#include "features/service/service_order_open/service_order_cost_section.h"
#include "features/service/service_order_open/service_order_line_link.h"
#include "features/service/service_order_open/service_order_open_cubit.h"
#include "features/service/service_order_open/service_order_open_focus.h"
#include "features/service/service_order_open/service_order_rma_button.h"
#include "held_answer.h"
#include "l10n/localizations.h"
#include "layout_faults.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/icons/kit_fonts.h"
#include "ui/status/global_status_widgets.h"
#include "ui/tables/global_editable_table_cell.h"
#include "ui/tables/global_table.h"
#include "ui/tables/global_table_cells.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTimeZone>
#include <QVBoxLayout>

using namespace testing;

namespace {

const QString kWorked = QString::fromLatin1(standin::kDemoWorkServiceOrder); // "S-1003"
const QString kWithoutWork = QStringLiteral("demo-service-order-2");

// Builds one page of hourly rates with uids "rate-0", "rate-1" and so on. Prices are in
// hundredths, so 100000 is 1 000,00 an hour. A count of 0 gives an empty but valid page, which is
// not the same as a failed read.
QByteArray rates(int count)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i)
        items << QJsonObject { { u"hourlyRateUid"_qs, u"rate-%1"_qs.arg(i) },
            { u"name"_qs, u"Sats %1"_qs.arg(i) }, { u"price"_qs, 100000 },
            { u"createdAt"_qs, u"2026-01-01T00:00:00Z"_qs }, { u"createdBy"_qs, u"x"_qs },
            { u"lastModifiedAt"_qs, u"2026-01-01T00:00:00Z"_qs },
            { u"lastModifiedBy"_qs, u"x"_qs } };
    return QJsonDocument(QJsonObject { { u"items"_qs, items },
                             { u"paging"_qs,
                                 QJsonObject { { u"pageNumber"_qs, 1 }, { u"pageSize"_qs, 50 },
                                     { u"totalCount"_qs, count } } } })
        .toJson(QJsonDocument::Compact);
}

} // namespace

// Holds the two rules that need neither window nor backend, so there is no init or cleanup here.
class ServiceWorkRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The price is minutes times the hourly price divided by 60, in hundredths. 90 minutes at
    // 75000 give 6750000 / 60 = 112500; one minute at 100000 gives 1666.67, stored as 1667.
    void thePriceOfMinutes_data()
    {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<qint64>("hourPrice");
        QTest::addColumn<qint64>("price");
        QTest::newRow("90 minutes at 750,00") << qint64(90) << qint64(75000) << qint64(112500);
        QTest::newRow("one minute at 1 000,00 rounds up")
            << qint64(1) << qint64(100000) << qint64(1667);
        // 1 x 30 / 60 is exactly 0.5 and becomes 1. Plain integer division would give 0, so this
        // row guards the rounding.
        QTest::newRow("a half rounds away from zero") << qint64(1) << qint64(30) << qint64(1);
        QTest::newRow("no rate") << qint64(45) << qint64(0) << qint64(0);
    }
    void thePriceOfMinutes()
    {
        QFETCH(qint64, minutes);
        QFETCH(qint64, hourPrice);
        QFETCH(qint64, price);
        QCOMPARE(serviceWorkPrice(minutes, hourPrice), price);
    }

    // The time to invoice takes over the time used when it is empty or larger, and is kept when it
    // is smaller or equal. A reduction the user made therefore survives, but nobody is billed for
    // more than was worked.
    void timeToInvoiceFollowsTimeUsed_data()
    {
        QTest::addColumn<QString>("used");
        QTest::addColumn<QString>("billed");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty: the time used") << u"120"_qs << QString() << u"120"_qs;
        QTest::newRow("less: kept") << u"120"_qs << u"90"_qs << u"90"_qs;
        QTest::newRow("more: the time used") << u"60"_qs << u"90"_qs << u"60"_qs;
        QTest::newRow("equal: kept") << u"60"_qs << u"60"_qs << u"60"_qs;
        // "x" counts as 0, so 5 is more than the time used and gives way. What is copied is the
        // text as typed, "x", and not the 0 it counted as.
        QTest::newRow("used not a number counts 0") << u"x"_qs << u"5"_qs << u"x"_qs;
    }
    void timeToInvoiceFollowsTimeUsed()
    {
        QFETCH(QString, used);
        QFETCH(QString, billed);
        QFETCH(QString, after);
        QCOMPARE(followedBilledMinutes(used, billed), after);
    }
};

// Covers the dialog for entering hours and the cubit's add behind it, on an order that starts
// without any hours.
class ServiceHoursEntryFormTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServiceHarness> h;
    std::unique_ptr<ServiceOrderOpenCubit> cubit;

    // Awaits onInit, so the order and its list of hours are already read when this returns. Tests
    // that make a later read of the list fail depend on that: their override is not used up by the
    // first load.
    void load(const QString &uid)
    {
        cubit = std::make_unique<ServiceOrderOpenCubit>(uid, DemoTenant::store(),
            UserManager::instance().user(), false,
            ServiceOrderOpenRepositories {
                &h->service, &h->customers, &h->orders, &h->stores, &h->purchases, &h->rmaOrders },
            h->screens().tenantUser);
        await(cubit->onInit());
    }
    // Starts the dialog as a flow rather than awaiting it, so the test can go on working the
    // dialog while it is open. Overrides of the rates must be set before this call, because the
    // rates are read as the dialog opens. May return null, which callers check.
    ServiceHoursEntryFormDialog *openForm(std::optional<ServiceHoursEntry> entry = {})
    {
        startFlow(h->window.get(),
            ServiceHoursEntryFormDialog::open(
                h->window.get(), cubit.get(), &h->hourlyRates, std::move(entry)));
        auto *dialog = dialogs::shownDialog<ServiceHoursEntryFormDialog>();
        // Until the work rates are read (or could not be).
        for (int i = 0; i < 500 && dialog
             && (dialog->addWorkCubit()->state().hourlyRates.status == AsyncStatus::idle
                 || dialog->addWorkCubit()->state().hourlyRates.status == AsyncStatus::inProgress);
             ++i)
            QTest::qWait(10);
        // What the rates' answer set going has run.
        waitForQueuedWork();
        return dialog;
    }

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<ServiceHarness>();
        load(kWithoutWork);
    }
    void cleanup()
    {
        // A dialog left open by a failed test still points at the cubit. It is closed first, and
        // the short wait runs the event loop so that its flow can end before the cubit and harness
        // go.
        if (auto *open = qobject_cast<GlobalDialog *>(QApplication::activeModalWidget()))
            open->closeWithoutResult();
        QTest::qWait(20);
        cubit.reset();
        h.reset();
    }

    // With a single rate there is nothing to choose: it is filled in, and the focus goes past the
    // dropdown to the date.
    void oneRateIsChosenAndTheDateFocused()
    {
        h->backend().setOverride(
            "GET", h->demo.path(u"/tenants/demo-tenant/hourlyrates"_qs), answerWith(200, rates(1)));
        auto *dialog = openForm();
        QVERIFY(dialog);
        QCOMPARE(dialog->form().hourlyRateUid.value_or(QString()), u"rate-0"_qs);
        QCOMPARE(dialog->form().hourPrice.value_or(0), qint64(100000));
        auto *date = dialog->findChild<QWidget *>(u"serviceDate"_qs);
        // The focus sits on some child inside the date field, so the test asks for an ancestor
        // instead of the field itself.
        QTRY_VERIFY(date && date->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClicks(dialog->usedMinutesField()->editor(), u"1"_qs);
        // One minute at 1 000,00 an hour: 100000 / 60 rounds to 1667, shown as a price.
        QCOMPARE(dialog->totalText(), toPrice(qint64(1667)).displayable());
    }

    // The stand-in's number series writes "S-1002": the subtitle names the
    // service once, not "Service #S-1002".
    void theSubtitleNamesTheServiceNumberOnce()
    {
        h->backend().setOverride(
            "GET", h->demo.path(u"/tenants/demo-tenant/hourlyrates"_qs), answerWith(200, rates(1)));
        auto *dialog = openForm();
        QVERIFY(dialog);
        const QString number = cubit->state().heldServiceOrder()->serviceNumber;
        // Makes sure the number carries its own prefix, since without it the subtitle check would
        // not exercise the case it is for.
        QVERIFY(number.startsWith(u"S-"_qs));
        QCOMPARE(dialog->args().subtitle.value_or(QString()), t().service() + u' ' + number);
    }

    // With three rates none is picked for the user, and the dropdown gets the focus as the first
    // thing to fill in. Both times are typed in, so the missing rate is what holds the submit
    // back.
    void severalRatesChooseNoneAndSendNothingWithoutOne()
    {
        h->backend().setOverride(
            "GET", h->demo.path(u"/tenants/demo-tenant/hourlyrates"_qs), answerWith(200, rates(3)));
        auto *dialog = openForm();
        QVERIFY(dialog);
        QVERIFY(!dialog->form().hourlyRateUid);
        auto *dropdown = dialog->findChild<QWidget *>(u"hourlyRateDropdown"_qs);
        QTRY_VERIFY(dropdown
            && (dropdown == QApplication::focusWidget()
                || dropdown->isAncestorOf(QApplication::focusWidget())));
        QTest::keyClicks(dialog->usedMinutesField()->editor(), u"30"_qs);
        QTest::keyClicks(dialog->billedMinutesField()->editor(), u"30"_qs);
        dialog->submit();
        // Lets requests under way reach the backend before looking for a POST. Without this wait,
        // an empty list could just mean that the request was late.
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(h->sent("POST", u"/hours"_qs).isEmpty());
        // A refused submit leaves the dialog open with what was typed.
        QVERIFY(QApplication::activeModalWidget() == dialog);
    }

    // An empty list of rates means no hours can be entered, so the form is not built and
    // usedMinutesField() is null. Code that reaches for the fields has to allow for that.
    void noRatesShowWhyAndNoForm()
    {
        h->backend().setOverride(
            "GET", h->demo.path(u"/tenants/demo-tenant/hourlyrates"_qs), answerWith(200, rates(0)));
        auto *dialog = openForm();
        QVERIFY(dialog);
        QVERIFY(!dialog->findChild<QWidget *>(u"serviceHoursEntryForm"_qs));
        QVERIFY(!dialog->usedMinutesField());
    }

    // The follow rule runs as the focus leaves the time used, not at each key. Empty becomes 120;
    // 90 is less than 120 and stays; with 60 used, 90 is too much and becomes 60.
    void theTimeToInvoiceFollowsWithRealKeys()
    {
        auto *dialog = openForm();
        QVERIFY(dialog && dialog->usedMinutesField());
        QWidget *used = dialog->usedMinutesField()->editor();
        QWidget *billed = dialog->billedMinutesField()->editor();
        used->setFocus();
        QTest::keyClicks(used, u"120"_qs);
        billed->setFocus();
        QTRY_COMPARE(dialog->billedMinutesField()->text(), u"120"_qs);
        QTest::keyClick(billed, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(billed, u"90"_qs);
        // Going into the time used and out again runs the rule once more with 120 and 90, to show
        // that a reduced time is not overwritten by a mere visit.
        used->setFocus();
        billed->setFocus();
        QCOMPARE(dialog->billedMinutesField()->text(), u"90"_qs);
        used->setFocus();
        QTest::keyClick(used, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(used, u"60"_qs);
        billed->setFocus();
        QTRY_COMPARE(dialog->billedMinutesField()->text(), u"60"_qs);
    }

    // Follows one entry from typed minutes to the reloaded list. The dialog stays open until the
    // list has been read again, so its closing is the sign that everything after it can be
    // checked.
    void addingSendsTheEntryAndClosesOnceTheListIsBack()
    {
        auto *dialog = openForm();
        QVERIFY(dialog && dialog->usedMinutesField());
        // Two demo rates: nothing chosen until the user picks one.
        auto *dropdown
            = dialog->findChild<GlobalDropDownButtonWidget<HourlyRate> *>(u"hourlyRateDropdown"_qs);
        QVERIFY(dropdown);
        QTest::keyClicks(dialog->usedMinutesField()->editor(), u"90"_qs);
        QTest::keyClicks(dialog->billedMinutesField()->editor(), u"75"_qs);
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(h->sent("POST", u"/hours"_qs).isEmpty());
        // The open menu takes the focus, so the keys go to whatever holds it then: Down moves to a
        // rate and Return picks it.
        dropdown->openMenu();
        QTRY_VERIFY(dropdown->isMenuOpen());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(dialog->form().hourlyRateUid.has_value());
        const QString rate = *dialog->form().hourlyRateUid;
        // The invoiced amount follows the 75 minutes billed, not the 90 used.
        QCOMPARE(dialog->invoicedText(),
            toPrice(serviceWorkPrice(75, *dialog->form().hourPrice)).displayable());
        dialog->usedMinutesField()->editor()->setFocus();
        QTest::keyClick(dialog->usedMinutesField()->editor(), Qt::Key_Return, Qt::ControlModifier);
        // Once the dialog is no longer the modal one, the POST and the reading of the list are
        // behind it, and the checks below need no polling.
        QTRY_VERIFY(QApplication::activeModalWidget() != dialog);
        const auto posts = h->sent("POST", u"/serviceorders/"_qs + kWithoutWork + u"/hours"_qs);
        QCOMPARE(posts.size(), 1);
        const QJsonObject body = ServiceHarness::bodyOf(posts.first());
        QCOMPARE(body.value(u"usedMinutes").toInt(), 90);
        QCOMPARE(body.value(u"billedMinutes").toInt(), 75);
        QCOMPARE(body.value(u"hourlyRateUid").toString(), rate);
        // The date is sent in UTC, marked by the closing "Z", whatever the local time zone is.
        QVERIFY(body.value(u"serviceDate").toString().endsWith(u'Z'));
        QVERIFY(cubit->state().serviceHoursEntries.isComplete());
        QCOMPARE(cubit->state().serviceHoursEntries.data->size(), 1);
    }

    // Hours whose create answer was lost are found among the order's
    // entries and taken as entered, at once or, when they could not be read
    // then, when the same entry is added again. They used to be entered,
    // and billed, twice.
    void hoursWhoseAnswerWasLostAreEnteredOnce_data()
    {
        QTest::addColumn<bool>("lookFails");
        QTest::newRow("looked for at once") << false;
        QTest::newRow("looked for when added again") << true;
    }
    void hoursWhoseAnswerWasLostAreEnteredOnce()
    {
        QFETCH(bool, lookFails);
        const QString hours = h->servicePath(u"/"_qs + kWithoutWork + u"/hours"_qs);
        h->backend().setOverride("POST", hours, { .dropConnection = true, .times = 1 });
        if (lookFails)
            h->backend().setOverride(
                "GET", hours, { .status = 503, .dropConnection = true, .times = 1 });
        const QDateTime when(QDate(2026, 3, 2), QTime(10, 0), QTimeZone::utc());
        // Repeats exactly the same values, date included, because the second add must be
        // recognisable as the entry whose answer was lost.
        const auto add = [&] {
            return cubit->onServiceHoursEntryAdded(75, when,
                QString::fromLatin1(standin::kDemoHourlyRateWorkshop), u"Tapt svar"_qs, 90);
        };
        await(add());
        if (lookFails) {
            // With the look-up failing as well, the cubit can't know the outcome and reports an
            // error. Adding again then finds the stored entry.
            QVERIFY(cubit->state().addServiceHourEntryState.isError());
            await(add());
        }
        QVERIFY(cubit->state().addServiceHourEntryState.isComplete());
        // One POST also in the row that adds twice: the second add took the entry it found and did
        // not send another. The single list entry below confirms the same from the reading side.
        QCOMPARE(h->sent("POST", u"/serviceorders/"_qs + kWithoutWork + u"/hours"_qs).size(), 1);
        QVERIFY(cubit->state().serviceHoursEntries.isComplete());
        QCOMPARE(cubit->state().serviceHoursEntries.data->size(), 1);
        QCOMPARE(cubit->state().serviceHoursEntries.data->first().note, u"Tapt svar"_qs);
    }

    // Hours entered whose list could not be read back after them: the list
    // shows its failure, to be read again, and the entry is not sent again.
    // The work table used to show no hours at all.
    void hoursEnteredWhoseListIsNotReadBackShowTheListFailed()
    {
        // The list has already been read once, so the failing read set up next hits the one that
        // follows the add.
        QVERIFY(cubit->state().serviceHoursEntries.isComplete());
        const QString hours = h->servicePath(u"/"_qs + kWithoutWork + u"/hours"_qs);
        h->backend().setOverride("GET", hours, { .status = 500, .times = 1 });
        const QDateTime when(QDate(2026, 3, 2), QTime(10, 0), QTimeZone::utc());
        await(cubit->onServiceHoursEntryAdded(
            75, when, QString::fromLatin1(standin::kDemoHourlyRateWorkshop), u"Lest"_qs, 90));
        // The add and the list are judged apart. The entry is complete because the backend
        // accepted it; marking the add as failed would invite the user to enter, and bill, the
        // same hours again.
        QVERIFY(cubit->state().addServiceHourEntryState.isComplete());
        QVERIFY(cubit->state().serviceHoursEntries.isError());
        // The retry reads the list and nothing more, which the unchanged count of one POST shows
        // at the end.
        await(cubit->onRetryServiceHoursEntries());
        QVERIFY(cubit->state().serviceHoursEntries.isComplete());
        QCOMPARE(cubit->state().serviceHoursEntries.data->size(), 1);
        QCOMPARE(h->sent("POST", u"/serviceorders/"_qs + kWithoutWork + u"/hours"_qs).size(), 1);
    }
};

// Covers the hours table inside the cost section, on the demo order that has four entries, each in
// a different state of sale.
class ServiceOrderHoursTableTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServiceHarness> h;
    std::unique_ptr<ServiceOrderOpenCubit> cubit;
    ServiceOrderOpenFocus focus;

    // Mounts the section first and then starts the load without awaiting it, so the widget goes
    // through loading as it would on screen. Tests wait for the rows themselves. The callback
    // receives the sales order whose open button is pressed.
    ServiceOrderCostSectionWidget *section(std::function<void(const Order &)> open = {})
    {
        cubit = std::make_unique<ServiceOrderOpenCubit>(kWorked, DemoTenant::store(),
            UserManager::instance().user(), false,
            ServiceOrderOpenRepositories {
                &h->service, &h->customers, &h->orders, &h->stores, &h->purchases, &h->rmaOrders },
            h->screens().tenantUser);
        auto *widget = new ServiceOrderCostSectionWidget(
            cubit.get(), &h->hourlyRates, &focus, std::move(open));
        auto *column = new QVBoxLayout(h->window.get());
        column->addWidget(widget);
        startFlow(cubit.get(), cubit->onInit());
        return widget;
    }
    static QWidget *rowNamed(ServiceOrderCostSectionWidget *s, const QString &name, int nth = 0)
    {
        for (QWidget *row : s->hoursTable()->rows()) {
            if (row->accessibleName() == name && nth-- == 0)
                return row;
        }
        return nullptr;
    }

private Q_SLOTS:
    void init() { h = std::make_unique<ServiceHarness>(QSize(1400, 900)); }
    void cleanup()
    {
        // The links are shared by the whole process, and a test's link may refer to its local
        // variables. Clearing them here keeps such a link from being called in a later test.
        screenLinks<ServiceLinks>() = {};
        h->window.reset();
        cubit.reset();
        h.reset();
    }

    // What a row offers depends on its sale. Unsold work and work on a cancelled order can be
    // deleted; work on a settled order can be neither deleted nor edited, as it has been paid for.
    void eachRowShowsItsSale()
    {
        auto *s = section();
        QTRY_COMPARE(s->hoursTable()->rows().size(), 4);
        // Newest first: not sold, open order, cancelled order, settled order.
        const QList<QWidget *> rows = s->hoursTable()->rows();
        const auto deletes = [](QWidget *row) {
            return row->findChildren<GlobalDeleteButtonCellWidget *>().size();
        };
        const auto opens = [](QWidget *row) {
            return row->findChildren<QWidget *>(u"openSalesOrder"_qs).size();
        };
        // Returns an empty string when the row has no cell to copy from, which is what an unsold
        // entry is expected to give.
        const auto copies = [](QWidget *row) {
            const auto cells = row->findChildren<GlobalFocusableCopyableTableCellWidget *>();
            return cells.isEmpty() ? QString() : cells.first()->copyText();
        };
        QCOMPARE(deletes(rows.at(0)), 1);
        QCOMPARE(copies(rows.at(0)), QString());
        // No sale screen installed: the open order's number as text to copy.
        QCOMPARE(copies(rows.at(1)), u"100091"_qs);
        // A cancelled order frees its entry for deletion but keeps its number readable, unlike the
        // unsold row, which has none.
        QCOMPARE(deletes(rows.at(2)), 1);
        QCOMPARE(copies(rows.at(2)), u"100090"_qs);
        QCOMPARE(deletes(rows.at(3)), 0);
        QCOMPARE(rows.at(3)->findChildren<GlobalEditButtonCellWidget *>().size(), 0);
        QCOMPARE(copies(rows.at(3)), u"100041"_qs);
        // With no till link installed there is nothing a button could open, so the number stands
        // as plain text instead.
        QCOMPARE(opens(rows.at(1)), 0);
        // An entry without a sales order at hand counts as not sold, so a null order is a valid
        // input here.
        QCOMPARE(serviceLineSaleOf(nullptr), ServiceLineSaleENUM::notSold);
    }

    // The same row as in eachRowShowsItsSale, now with a till link installed: that is what turns
    // the number into a button. The press is reported to the callback given to section().
    void anOpenOrderGoesToTheTill()
    {
        QList<QString> opened;
        // Set before the section is built, since the rows decide between text and button from the
        // links in place.
        screenLinks<ServiceLinks>()
            = { .openOrderAtTill = [&opened](QWidget *, Order order) -> QCoro::Task<> {
                  opened << order.orderNumber;
                  co_return;
              } };
        QList<QString> asked;
        auto *s = section([&asked](const Order &order) { asked << order.orderNumber; });
        QTRY_COMPARE(s->hoursTable()->rows().size(), 4);
        // Rows come newest first, and the second is the one on the open order 100091.
        auto *open
            = s->hoursTable()->rows().at(1)->findChild<GlobalButtonBody *>(u"openSalesOrder"_qs);
        QVERIFY(open);
        QTest::mouseClick(open, Qt::LeftButton);
        QTRY_COMPARE(asked, QList<QString> { u"100091"_qs });
    }

    // The failure is shown inside the table with a button of its own. The override is spent by the
    // first read, so pressing the button reaches the real answer and the four rows appear.
    void aFailedReadShowsWhyAndRetries()
    {
        h->backend().setOverride("GET", h->servicePath(u"/"_qs + kWorked + u"/hours"_qs),
            answerWith(500, std::nullopt, 1));
        auto *s = section();
        QTRY_VERIFY(s->hoursTable()->findChild<GlobalErrorWidget *>(u"serviceHoursError"_qs));
        auto *panel = s->hoursTable()->findChild<GlobalErrorWidget *>(u"serviceHoursError"_qs);
        QVERIFY(!panel->buttons().isEmpty());
        QTest::mouseClick(panel->buttons().first(), Qt::LeftButton);
        QTRY_COMPARE(s->hoursTable()->rows().size(), 4);
    }

    // Return on the focused delete cell is enough; no dialog is answered in between. The first row
    // is the newest entry, whose uid ends in 4, and the drop to three rows shows the change on
    // screen.
    void deletingAnUnpaidEntryReadsTheListAgain()
    {
        auto *s = section();
        QTRY_COMPARE(s->hoursTable()->rows().size(), 4);
        auto *remove = s->hoursTable()->rows().at(0)->findChild<GlobalDeleteButtonCellWidget *>();
        QVERIFY(remove);
        remove->setFocus();
        QTest::keyClick(remove, Qt::Key_Return);
        QTRY_COMPARE(s->hoursTable()->rows().size(), 3);
        QCOMPARE(h->sent("DELETE", u"/hours/demo-service-hours-4"_qs).size(), 1);
    }

    void aDeletedEntryHandsTheFocusToTheEntryInItsPlace()
    {
        auto *s = section();
        // The application reports a focus widget while one of its windows is active, so the window
        // is activated before the focus is followed.
        QApplication::setActiveWindow(h->window.get());
        QTRY_COMPARE(s->hoursTable()->rows().size(), 4);
        // The name is taken before the deletion and compared with the first row afterwards,
        // because the second entry should have moved up into the gap and received the focus.
        const QString second = s->hoursTable()->rows().at(1)->accessibleName();
        auto *remove = s->hoursTable()->rows().at(0)->findChild<GlobalDeleteButtonCellWidget *>();
        QVERIFY(remove);
        remove->setFocus();
        QTest::keyClick(remove, Qt::Key_Return);
        QTRY_COMPARE(s->hoursTable()->rows().size(), 3);
        QWidget *first = s->hoursTable()->rows().at(0);
        QCOMPARE(first->accessibleName(), second);
        QTRY_VERIFY(QApplication::focusWidget() == first
            || first->isAncestorOf(QApplication::focusWidget()));
    }

    // In the card's right half at 1280 wide (about 500 px), each line's
    // description, time and price read whole, the time apart from the
    // description, also while the focus is on the line.
    // The paid and invoiced time columns hold their titles' words in every
    // language: "Maksettu" and "Bezahlt" were cut in a column of 60, and
    // "Fakturert" or "Faktureret" stand in one of 70.
    void theFixedColumnsHoldTheirTitlesAtTheCardsWidth_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : { "nb", "nn", "sv", "da", "fi", "de", "en" })
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void theFixedColumnsHoldTheirTitlesAtTheCardsWidth()
    {
        QFETCH(QString, language);
        // The widths of the texts depend on the font, so the real fonts and theme are in place
        // before the section is laid out.
        loadKitFonts();
        Localization::instance().setLanguageCode(language);
        ThemeController::instance().apply();
        // The language belongs to the whole process. The guard puts it back even when a failing
        // check returns early, so later tests still find their Norwegian texts.
        const auto restore
            = qScopeGuard([] { Localization::instance().setLanguageCode(u"nb"_qs); });
        h->window->resize(500, 900);
        auto *s = section();
        QTRY_COMPARE(s->hoursTable()->rows().size(), 4);
        QTRY_VERIFY(s->width() <= 500 && s->isVisible());
        // Read after the language is set, so these are the titles in the language of this row.
        const QStringList fixed { t().paid(), t().invoicedTime() };
        // What is wrong with the two titles, if anything. The table's layout
        // shows it on a later turn of the event loop than the rows arrive in.
        const auto fault = [&] {
            int seen = 0;
            for (auto *title : s->findChildren<GlobalTableHeaderTextWidget *>()) {
                if (!fixed.contains(title->text()) || !title->isVisible())
                    continue;
                ++seen;
                if (title->isCut())
                    return title->text() + u" in %1 px"_qs.arg(title->width());
            }
            return seen >= 2 ? QString() : u"%1 of the titles shown"_qs.arg(seen);
        };
        // Works the fault out again at each poll and prints it if time runs out, so the message
        // names the title and its width.
        QTRY_VERIFY2(fault().isEmpty(), qPrintable(fault()));
    }

    // Goes through the rows with the focus on each in turn, since a focused row may leave less
    // room for its texts than one at rest.
    void theTimeAndPriceOfEachLineReadWholeAtTheCardsWidth()
    {
        loadKitFonts();
        ThemeController::instance().apply();
        h->window->resize(500, 900);
        auto *s = section();
        QTRY_COMPARE(s->hoursTable()->rows().size(), 4);
        QTRY_VERIFY(s->width() <= 500 && s->isVisible());
        QApplication::setActiveWindow(h->window.get());
        for (QWidget *r : s->hoursTable()->rows()) {
            r->setFocus();
            QTRY_VERIFY(r->hasFocus());
            auto *minutes = r->findChild<GlobalCellTextWidget *>(u"serviceHoursMinutes"_qs);
            auto *price = r->findChild<GlobalCellTextWidget *>(u"serviceHoursPrice"_qs);
            QVERIFY(minutes && price);
            GlobalCellTextWidget *description = nullptr;
            // The description has no object name to search by. It is recognised by its text, which
            // is also the row's accessible name.
            for (auto *text : r->findChildren<GlobalCellTextWidget *>())
                if (text->text() == r->accessibleName())
                    description = text;
            QVERIFY(description);
            // One shown line equal to the full text is required, so a text that wraps fails just
            // as one that is cut does.
            for (GlobalCellTextWidget *text : { description, minutes, price })
                QVERIFY2(text->shownLines() == QStringList { text->text() },
                    qPrintable(r->accessibleName() + u": "_qs + text->shownLines().join(u'|')
                        + u" in %1 px of %2"_qs.arg(text->width()).arg(r->width())));
            // The time's first painted pixel, counted from the end of the
            // description's column.
            const QImage cell = r->grab(minutes->geometry()).toImage();
            // The top left pixel is taken as the background, and a pixel counts as text when its
            // grey differs from that by more than 60. Fainter edges of the letters are passed
            // over.
            const int ground = qGray(cell.pixel(0, 0));
            // Starts at the full width, which doubles as "nothing found yet": the outer loop goes
            // on while that holds and stops at the first column with text in it.
            int gap = cell.width();
            for (int x = 0; x < cell.width() && gap == cell.width(); ++x)
                for (int y = 0; y < cell.height(); ++y)
                    if (std::abs(qGray(cell.pixel(x, y)) - ground) > 60) {
                        gap = x;
                        break;
                    }
            // At least 8 pixels must separate the time from the description. A first painted pixel
            // at 12 passes and one at 5 fails; a gap as wide as the cell means no text was
            // painted, which fails too.
            QVERIFY2(gap >= 8 && gap < cell.width(),
                qPrintable(u"%1: %2 px"_qs.arg(r->accessibleName()).arg(gap)));
            // The order's number and the cancelled chip show whole too.
            QCOMPARE(layoutFaults(r), QStringList());
        }
    }
};

// Covers the products table of the cost section: what its cells show, which of them can be edited,
// and how lines are added and removed. Quantities and prices both travel in hundredths.
class ServiceOrderItemsTableTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServiceHarness> h;
    std::unique_ptr<ServiceOrderOpenCubit> cubit;
    ServiceOrderOpenFocus focus;

    // Returns once the demo order's five lines are shown, or after about five seconds (500 x 10
    // ms) without them. Running out of time is not reported here, so tests look up or count the
    // rows they need.
    ServiceOrderCostSectionWidget *section()
    {
        cubit = std::make_unique<ServiceOrderOpenCubit>(kWorked, DemoTenant::store(),
            UserManager::instance().user(), false,
            ServiceOrderOpenRepositories {
                &h->service, &h->customers, &h->orders, &h->stores, &h->purchases, &h->rmaOrders },
            h->screens().tenantUser);
        auto *widget = new ServiceOrderCostSectionWidget(cubit.get(), &h->hourlyRates, &focus, {});
        auto *column = new QVBoxLayout(h->window.get());
        column->addWidget(widget);
        startFlow(cubit.get(), cubit->onInit());
        for (int i = 0; i < 500 && widget->itemsTable()->rows().size() != 5; ++i)
            QTest::qWait(10);
        return widget;
    }
    // Finds a line by its accessible name, or null. Tests call it again after a change instead of
    // keeping the pointer, as the table may have made its rows anew.
    static QWidget *row(ServiceOrderCostSectionWidget *s, const QString &name)
    {
        for (QWidget *r : s->itemsTable()->rows()) {
            if (r->accessibleName() == name)
                return r;
        }
        return nullptr;
    }
    static GlobalEditableTableCellWidget *quantityOf(QWidget *row)
    {
        return row->findChild<GlobalEditableTableCellWidget *>(u"serviceItemQuantity"_qs);
    }
    // The price is an amount cell wrapped around the editable cell, so the inner one is handed out
    // and prices and quantities can be driven alike. Null when the row has no price cell.
    static GlobalEditableTableCellWidget *priceOf(QWidget *row)
    {
        auto *amount
            = row->findChild<GlobalEditableAmountTableCellWidget *>(u"serviceItemPrice"_qs);
        return amount ? amount->cell() : nullptr;
    }
    static QString totalOf(QWidget *row)
    {
        auto *total = row->findChild<GlobalCellTextWidget *>(u"serviceItemTotal"_qs);
        return total ? total->text() : QString();
    }
    // The requests that change the glue line, the one edited in these tests.
    QList<standin::Request> itemPuts() const
    {
        return h->sent("PUT", u"/items/demo-service-item-2"_qs);
    }

private Q_SLOTS:
    void init() { h = std::make_unique<ServiceHarness>(QSize(1400, 900)); }
    void cleanup()
    {
        h->window.reset();
        cubit.reset();
        h.reset();
    }

    // Three tubes of glue at 49,00 each: the cell holds 49,00, the total
    // 147,00; typing 50 there stores 50,00 a tube, not 50,00 for three.
    void thePriceCellIsTheUnitPrice()
    {
        auto *s = section();
        QWidget *glue = row(s, u"Glasslim"_qs);
        QVERIFY(glue);
        // The line's quantity is three, but the cell shows 4900 for a single tube, and the total
        // is 3 x 4900 = 14700.
        QCOMPARE(priceOf(glue)->value(),
            GlobalEditableAmountTableCellWidget::displayText(
                4900, GlobalEditableAmountTableCellWidgetType::amount));
        QCOMPARE(totalOf(glue), toPrice(qint64(14700)).displayable());
        priceOf(glue)->setFocus();
        priceOf(glue)->enableEditMode();
        QTRY_VERIFY(priceOf(glue)->isEditing());
        // The typed digits replace the old price instead of being added to it, and "50" is read as
        // whole kroner, which makes 5000.
        QTest::keyClicks(priceOf(glue)->editor(), u"50"_qs);
        QTest::keyClick(priceOf(glue)->editor(), Qt::Key_Return);
        QTRY_COMPARE(itemPuts().size(), 1);
        const QJsonObject body = ServiceHarness::bodyOf(itemPuts().first());
        QCOMPARE(body.value(u"price").toInt(), 5000);
        // The quantity goes along unchanged: 300 hundredths are three tubes. The new total is
        // therefore 3 x 5000 = 15000.
        QCOMPARE(body.value(u"quantity").toInt(), 300);
        QTRY_COMPARE(totalOf(row(s, u"Glasslim"_qs)), toPrice(qint64(15000)).displayable());
    }

    // In the card's right half at 1280 wide (about 500 px), each row's price
    // and total read whole, also while the focus is on the row.
    void everyPriceReadsWholeAtTheCardsWidth()
    {
        loadKitFonts();
        ThemeController::instance().apply();
        h->window->resize(500, 900);
        auto *s = section();
        // Counts the lines first, because the loop below would pass without checking anything if
        // the table were empty.
        QCOMPARE(s->itemsTable()->rows().size(), 5);
        QTRY_VERIFY(s->width() <= 500 && s->isVisible());
        for (QWidget *r : s->itemsTable()->rows()) {
            priceOf(r)->setFocus();
            QApplication::processEvents();
            for (auto *text : r->findChildren<GlobalCellTextWidget *>()) {
                // The product name is left out of this check; it is the prices, totals and other
                // short texts that must read whole.
                if (text->text().isEmpty() || text->text() == r->accessibleName())
                    continue;
                QVERIFY2(text->shownLines() == QStringList { text->text() },
                    qPrintable(r->accessibleName() + u": "_qs + text->shownLines().join(u'|')));
            }
        }
    }

    // The sale and the kind of product decide what can be changed. A serial-numbered unit keeps
    // its quantity but can be repriced; a line on a settled order is locked; one on a cancelled
    // order can be removed but not edited.
    void whatEachItemAllows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removable");
        QTest::addColumn<bool>("quantityEditable");
        QTest::addColumn<bool>("priceEditable");
        QTest::newRow("not sold") << u"Glasslim"_qs << true << true << true;
        QTest::newRow("serial-numbered") << u"Batteri 3000 mAh"_qs << true << false << true;
        QTest::newRow("on a settled order") << u"Deksel"_qs << false << false << false;
        QTest::newRow("on a cancelled order") << u"Skrue M1,4"_qs << true << false << false;
    }
    void whatEachItemAllows()
    {
        QFETCH(QString, name);
        QFETCH(bool, removable);
        QFETCH(bool, quantityEditable);
        QFETCH(bool, priceEditable);
        auto *s = section();
        QWidget *item = row(s, name);
        QVERIFY(item);
        QCOMPARE(!item->findChildren<GlobalDeleteButtonCellWidget *>().isEmpty(), removable);
        // Enter on the focused cell edits it only where the item allows it.
        const auto editsOnEnter = [](GlobalEditableTableCellWidget *cell) {
            QWidget *display = cell->displayCell();
            display->setFocus();
            QTest::keyClick(display, Qt::Key_Return);
            return cell->isEditing();
        };
        QCOMPARE(editsOnEnter(quantityOf(item)), quantityEditable);
        QCOMPARE(editsOnEnter(priceOf(item)), priceEditable);
    }

    // The rule is tried by itself first: "1,5" has decimals, "0" is too little and "2" passes. The
    // cell is then tried with the same text, to show that the rule is applied on Enter.
    void aQuantityWithDecimalsIsRefused()
    {
        QCOMPARE(validateServiceItemQuantity(u"1,5"_qs),
            std::optional<QString>(t().amountMustBeInteger()));
        QCOMPARE(validateServiceItemQuantity(u"2"_qs), std::nullopt);
        QVERIFY(validateServiceItemQuantity(u"0"_qs).has_value());
        auto *s = section();
        QWidget *glue = row(s, u"Glasslim"_qs);
        quantityOf(glue)->setFocus();
        quantityOf(glue)->enableEditMode();
        QTRY_VERIFY(quantityOf(glue)->isEditing());
        QTest::keyClicks(quantityOf(glue)->editor(), u"1,5"_qs);
        QTest::keyClick(quantityOf(glue)->editor(), Qt::Key_Return);
        // The refused cell tells the reason, and no PUT follows. The wait before the last check
        // makes sure a request under way would have been seen.
        QCOMPARE(
            quantityOf(glue)->errorMessage(), std::optional<QString>(t().amountMustBeInteger()));
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(itemPuts().isEmpty());
    }

    void anAddedProductIsOneUnitAtItsPrice()
    {
        auto *s = section();
        // The end of the add is told once: the section's other reads may
        // still be coming in and replace it, so it is kept as it is told.
        QList<AsyncState<>> told;
        cubit->listen(h->window.get(), [&told](const auto &previous, const auto &current) {
            // Keeps the changes of the add operation alone and skips idle, so the list reads as
            // the course of one add: in progress first, then how it ended.
            if (current.addSalesProductState != previous.addSalesProductState
                && current.addSalesProductState.status != AsyncStatus::idle)
                told << current.addSalesProductState;
        });
        await(cubit->onSalesProductAdded(
            179900, u"demo-product-bergans-letto-jakke"_qs, std::nullopt, u"demo-warehouse"_qs));
        QVERIFY(!told.isEmpty());
        QVERIFY(told.first().status == AsyncStatus::inProgress);
        QVERIFY2(told.last().status == AsyncStatus::complete,
            qPrintable(told.last().error.value_or(u"not ended"_qs)));
        const auto posts = h->sent("POST", u"/serviceorders/"_qs + kWorked + u"/items"_qs);
        QCOMPARE(posts.size(), 1);
        const QJsonObject body = ServiceHarness::bodyOf(posts.first());
        // One unit is sent as 100, since quantities are in hundredths; the price of 179900 is 1
        // 799,00.
        QCOMPARE(body.value(u"quantity").toInt(), 100);
        QCOMPARE(body.value(u"price").toInt(), 179900);
        QCOMPARE(body.value(u"warehouseUid").toString(), u"demo-warehouse"_qs);
        // A product added without a serial number leaves the field out altogether, not sent as
        // empty.
        QVERIFY(!body.contains(u"serialNumber"));
        QTRY_VERIFY(row(s, u"Letto jakke herre"_qs));
    }

    // The line was added and the answer lost: the line the order holds is
    // shown as added, at once or, when the order could not be read then, by
    // the same line added again (which used to add it a second time), and
    // the order holds it once.
    void aProductWhoseAddGotNoAnswerIsOnTheOrderOnce_data()
    {
        QTest::addColumn<bool>("lookFails");
        QTest::newRow("looked for at once") << false;
        QTest::newRow("looked for by the next add") << true;
    }
    void aProductWhoseAddGotNoAnswerIsOnTheOrderOnce()
    {
        QFETCH(bool, lookFails);
        auto *s = section();
        // Counted before the add, so the test can ask for exactly one line more without knowing
        // how many the demo order holds.
        const int before = int(cubit->state().heldServiceOrder()->items.size());
        h->backend().setOverride("POST", h->servicePath(u"/"_qs + kWorked + u"/items"_qs),
            { .dropConnection = true, .times = 1 });
        // Every read fails until the backend answers again (the transport
        // may send a read again on a dropped connection, or not).
        if (lookFails)
            h->backend().setOverride("GET", h->servicePath(u"/"_qs + kWorked),
                { .status = 503, .dropConnection = true });
        // The end of the add is told once: a read of the section's that
        // ends after it leaves the operation idle again.
        QList<AsyncStatus> told;
        cubit->listen(h->window.get(), [&told](const auto &previous, const auto &current) {
            if (current.addSalesProductState != previous.addSalesProductState
                && current.addSalesProductState.status != AsyncStatus::idle)
                told << current.addSalesProductState.status;
        });
        await(cubit->onSalesProductAdded(
            179900, u"demo-product-bergans-letto-jakke"_qs, std::nullopt, u"demo-warehouse"_qs));
        // Neither the add's answer nor the order could be read, so an error is the honest end.
        // Once the backend answers again, the same add must find the line already there.
        if (lookFails) {
            QVERIFY(!told.isEmpty());
            QVERIFY(told.last() == AsyncStatus::error);
            h->backend().clearOverrides();
            await(cubit->onSalesProductAdded(179900, u"demo-product-bergans-letto-jakke"_qs,
                std::nullopt, u"demo-warehouse"_qs));
        }
        // Asks for "not failed" and not for "complete", because a read that ends later may already
        // have set the operation back to idle.
        QVERIFY2(cubit->state().addSalesProductState.status != AsyncStatus::error,
            qPrintable(cubit->state().addSalesProductState.error.value_or(QString())));
        QCOMPARE(int(cubit->state().heldServiceOrder()->items.size()), before + 1);
        // Reads the order straight from the backend. The cubit's copy could hold one line while
        // the backend holds two, and it is the backend's that would be billed.
        const ServiceOrder stored
            = await(h->service.getServiceOrder(kWorked, DemoTenant::store(), DemoTenant::tenant()));
        QCOMPARE(int(stored.items.size()), before + 1);
        QTRY_VERIFY(row(s, u"Letto jakke herre"_qs));
    }

    // A cancelled sale no longer binds its line, so the line can be deleted and the five rows
    // become four.
    void removingAnItemOfACancelledOrder()
    {
        auto *s = section();
        auto *remove = row(s, u"Skrue M1,4"_qs)->findChild<GlobalDeleteButtonCellWidget *>();
        QVERIFY(remove);
        remove->setFocus();
        QTest::keyClick(remove, Qt::Key_Return);
        QTRY_COMPARE(s->itemsTable()->rows().size(), 4);
        QVERIFY(!row(s, u"Skrue M1,4"_qs));
    }

    void aRemovedItemHandsTheFocusToTheItemInItsPlace()
    {
        auto *s = section();
        focus.rightSectionAddSalesProductButton = s->firstAddButton();
        QApplication::setActiveWindow(h->window.get());
        // The order of the lines is noted before the removal, as the neighbour that should receive
        // the focus can't be worked out from the table afterwards.
        QStringList names;
        for (QWidget *r : s->itemsTable()->rows())
            names << r->accessibleName();
        const qsizetype at = names.indexOf(u"Skrue M1,4"_qs);
        QVERIFY(at >= 0);
        // The next line takes its place; the last one's place goes to the one before.
        const QString inItsPlace = names.value(at + 1, names.value(at - 1));
        auto *remove = row(s, u"Skrue M1,4"_qs)->findChild<GlobalDeleteButtonCellWidget *>();
        QVERIFY(remove);
        remove->setFocus();
        QTest::keyClick(remove, Qt::Key_Return);
        QTRY_COMPARE(s->itemsTable()->rows().size(), 4);
        QWidget *next = row(s, inItsPlace);
        QVERIFY(next);
        // The focus may rest on the row or on a cell inside it; either counts as having reached
        // the line.
        QTRY_VERIFY(
            QApplication::focusWidget() == next || next->isAncestorOf(QApplication::focusWidget()));
    }
};

// Covers the pay button, which turns the unsold lines and hours into a sales order, including
// repeated presses and an answer that never arrives.
class ServiceOrderPayTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServiceHarness> h;
    std::unique_ptr<ServiceOrderOpenCubit> cubit;
    ServiceOrderOpenFocus focus;

    // Awaits the whole load, so totals and the button's state can be read as soon as this returns.
    // The cubit member is replaced at each call and then belongs to the latest section.
    ServiceOrderCostSectionWidget *section(const QString &uid)
    {
        cubit = std::make_unique<ServiceOrderOpenCubit>(uid, DemoTenant::store(),
            UserManager::instance().user(), false,
            ServiceOrderOpenRepositories {
                &h->service, &h->customers, &h->orders, &h->stores, &h->purchases, &h->rmaOrders },
            h->screens().tenantUser);
        auto *widget = new ServiceOrderCostSectionWidget(cubit.get(), &h->hourlyRates, &focus, {});
        // A second section goes into the window's one layout: a second
        // layout would be refused and left to no owner, with the section.
        auto *column = qobject_cast<QVBoxLayout *>(h->window->layout());
        if (!column)
            column = new QVBoxLayout(h->window.get());
        column->addWidget(widget);
        await(cubit->onInit());
        return widget;
    }

private Q_SLOTS:
    void init() { h = std::make_unique<ServiceHarness>(QSize(1400, 900)); }
    void cleanup()
    {
        h->window.reset();
        cubit.reset();
        h.reset();
    }

    void thePayButtonShowsWhatIsLeft()
    {
        auto *s = section(kWorked);
        // Unsold: glass 890,00 + glue 3 x 49,00 + battery 499,00; hours 75 minutes at 750,00.
        const qint64 expected = 89000 + 14700 + 49900 + 93750;
        // The sum is 247350, or 2 473,50. The hours add 75 x 75000 / 60 = 93750, and lines already
        // on a settled or open order are not counted.
        QCOMPARE(cubit->state().salesProductsGrandTotal(), expected);
        QCOMPARE(s->payButton()->label(), t().pay() + u' ' + toPrice(expected).displayable());
        QVERIFY(s->payButton()->isEnabled());
        auto *none = section(kWithoutWork);
        QCOMPARE(cubit->state().salesProductsGrandTotal(), qint64(0));
        // With a total of 0 there is nothing to sell, so the button is disabled.
        QVERIFY(!none->payButton()->isEnabled());
    }

    void twoQuickPressesMakeOneSalesOrder()
    {
        auto *s = section(kWorked);
        QList<Order> made;
        // Adds an order at each state change that finds the creation complete, so a second sales
        // order would show up as a second entry.
        QObject::connect(
            cubit.get(), &CubitBase::stateChanged, cubit.get(), [&made, c = cubit.get()] {
                if (c->state().createServiceSalesOrderState.status == AsyncStatus::complete)
                    made << *c->state().createServiceSalesOrderState.data;
            });
        // The first press's order is still under way when the second comes.
        HeldAnswer order(h->backend(), "POST", h->servicePath(u"/"_qs + kWorked + u"/orders"_qs));
        // Both presses fall while the first answer is held back. The second must be ignored
        // because a creation is under way, not because everything is already sold.
        QTest::mouseClick(s->payButton(), Qt::LeftButton);
        QTest::mouseClick(s->payButton(), Qt::LeftButton);
        QVERIFY(order.waitUntilHeld());
        order.release();
        QVERIFY(waitUntil([&] { return made.size() == 1; }));
        // Gives a second request the time to arrive before the count; checked right away, one POST
        // would prove little.
        QVERIFY(waitForSentRequests(h->backend()));
        QCOMPARE(h->sent("POST", u"/serviceorders/"_qs + kWorked + u"/orders"_qs).size(), 1);
        QCOMPARE(made.size(), 1);
        // The glass, the glue, the battery and the one unsold entry of hours make four lines.
        QCOMPARE(made.first().items.size(), 4);
        QCOMPARE(ServiceHarness::bodyOf(h->sent("POST", u"/orders"_qs).last())
                     .value(u"sellerStoreUid")
                     .toString(),
            DemoTenant::store());
        // Everything is sold now: nothing is left to pay.
        await(cubit->onRefresh());
        QCOMPARE(cubit->state().salesProductsGrandTotal(), qint64(0));
    }

    // The backend made the sales order and the answer was lost: the order
    // that now holds the lines is opened, at once or, when the service
    // order could not be read then, by the next press (which the backend
    // refuses with everything sold). It used to be shown as failed, and the
    // next press as refused, with the order made left unseen.
    void aSalesOrderWhoseAnswerWasLostIsOpenedOnce_data()
    {
        QTest::addColumn<bool>("lookFails");
        QTest::newRow("looked for at once") << false;
        QTest::newRow("looked for by the next press") << true;
    }
    void aSalesOrderWhoseAnswerWasLostIsOpenedOnce()
    {
        QFETCH(bool, lookFails);
        auto *s = section(kWorked);
        // Remembers which lines were unsold before the press, so that afterwards these can be
        // traced to the order that took them.
        QSet<QString> unsold;
        for (const ServiceOrderItem &item : cubit->state().heldServiceOrder()->items) {
            if (item.salesOrderUid.isEmpty())
                unsold.insert(item.serviceOrderItemUid);
        }
        // With no unsold line the loop at the end would have nothing to compare and would pass
        // regardless.
        QVERIFY(!unsold.isEmpty());
        const QString made = h->servicePath(u"/"_qs + kWorked + u"/orders"_qs);
        // The order is made and its answer dropped, once. A later press is answered normally, and
        // by then there is nothing left to sell.
        h->backend().setOverride("POST", made, { .dropConnection = true, .times = 1 });
        // The transport sends a read again once on a dropped connection.
        if (lookFails)
            h->backend().setOverride("GET", h->servicePath(u"/"_qs + kWorked),
                { .status = 503, .dropConnection = true, .times = 2 });
        QTest::mouseClick(s->payButton(), Qt::LeftButton);
        // Waits for the operation to have started and ended. Idle is ruled out too, since the
        // click may not have set the creation going yet.
        QTRY_VERIFY(cubit->state().createServiceSalesOrderState.status != AsyncStatus::inProgress
            && cubit->state().createServiceSalesOrderState.status != AsyncStatus::idle);
        if (lookFails) {
            // The order could not be found at this point, so the press ends in an error; the next
            // one must lead to the order made the first time.
            QVERIFY(cubit->state().createServiceSalesOrderState.status == AsyncStatus::error);
            QTest::mouseClick(s->payButton(), Qt::LeftButton);
            QTRY_VERIFY(
                cubit->state().createServiceSalesOrderState.status != AsyncStatus::inProgress
                && cubit->state().createServiceSalesOrderState.status != AsyncStatus::error);
        }
        QVERIFY(cubit->state().createServiceSalesOrderState.status == AsyncStatus::complete);
        const Order order = *cubit->state().createServiceSalesOrderState.data;
        QCOMPARE(order.items.size(), 4);
        await(cubit->onRefresh());
        QCOMPARE(cubit->state().salesProductsGrandTotal(), qint64(0));
        // Each line that was unsold now names the very order that was opened, so no second order
        // took part of them.
        for (const ServiceOrderItem &item : cubit->state().heldServiceOrder()->items) {
            if (unsold.contains(item.serviceOrderItemUid))
                QCOMPARE(item.salesOrderUid, order.orderUid);
        }
    }

    // What the till gets to take payment for: the service order's customer,
    // and each unsold line as the workshop wrote it, work by its rate with
    // the entry's note.
    void theSalesOrderCarriesEachLineAndTheCustomer()
    {
        auto *s = section(kWorked);
        // A copy taken before the press, because the sale changes the held order: afterwards its
        // lines would no longer count as unsold.
        const ServiceOrder service = *cubit->state().heldServiceOrder();
        QVERIFY(!service.customerUid.isEmpty());
        QStringList expected;
        for (const ServiceOrderItem &item : service.items)
            if (item.salesOrderUid.isEmpty())
                expected << item.name + u'|' + item.sku + u'|' + item.note;
        QVERIFY(cubit->state().serviceHoursEntries.data);
        // Work has no product number, so the middle part is empty and a line reads
        // "Verkstedtime||" followed by the entry's note. The name is that of the rate.
        for (const ServiceHoursEntry &entry : *cubit->state().serviceHoursEntries.data)
            if (entry.salesOrderUid.isEmpty())
                expected << QStringLiteral("Verkstedtime||") + entry.note;
        QVERIFY(expected.size() >= 2);
        // Forgets the requests of the load, so what is found afterwards comes from the press.
        h->backend().clearRequests();
        QTest::mouseClick(s->payButton(), Qt::LeftButton);
        QTRY_VERIFY(cubit->state().createServiceSalesOrderState.status == AsyncStatus::complete);
        const auto sent = h->sent("POST", u"/serviceorders/"_qs + kWorked + u"/orders"_qs);
        QCOMPARE(sent.size(), 1);
        // The whole body is compared: the client names the selling store and nothing else.
        // Customer and lines are put together by the backend from the service order it holds.
        QCOMPARE(ServiceHarness::bodyOf(sent.first()),
            (QJsonObject { { QStringLiteral("sellerStoreUid"), DemoTenant::store() } }));
        const Order order = *cubit->state().createServiceSalesOrderState.data;
        QCOMPARE(order.customerUid, service.customerUid);
        QStringList lines;
        for (const OrderItem &item : order.items)
            lines << item.name + u'|' + item.sku + u'|' + item.note;
        // The hours are listed newest first, sold oldest first.
        std::sort(lines.begin(), lines.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(lines, expected);
    }
};

// Covers the button that creates an RMA order and links it to the service order, two steps of
// which the second can fail alone.
class ServiceOrderRmaLinkTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServiceHarness> h;
    std::unique_ptr<ServiceOrderOpenCubit> cubit;
    const QString kWithLine = QStringLiteral("demo-service-order-1");

private Q_SLOTS:
    void init() { h = std::make_unique<ServiceHarness>(QSize(1400, 900)); }
    void cleanup()
    {
        // The link installed by the test captures its local variables by reference, so it must not
        // outlive the test.
        screenLinks<ServiceLinks>() = {};
        h->window.reset();
        cubit.reset();
        h.reset();
    }

    // The link fails once after the RMA order was made: the next press
    // links that order and makes no second one.
    void aFailedLinkIsRetriedWithTheSameRmaOrder()
    {
        // A real RMA order of the stand-in, made by the create dialog the
        // opener stands for: its first line is the one linked.
        const QString madeUid = QString::fromLatin1(standin::kDemoRmaNew);
        // Fetched to learn the uid of its first line, since the service order is linked to a line
        // and not to the RMA order as a whole.
        const RMAOrder rmaOrder = await(h->rmaOrders.getRMAOrder(madeUid, DemoTenant::tenant()));
        QVERIFY(!rmaOrder.items.isEmpty());
        const QString firstLine = rmaOrder.items.constFirst().rmaOrderItemUid;
        int made = 0;
        std::optional<ServiceRmaLine> asked;
        screenLinks<ServiceLinks>() = { .createRmaOrder
            = [&made, &asked, madeUid](QWidget *, ServiceRmaLine line,
                  std::optional<PurchaseOrder>) -> QCoro::Task<std::optional<QString>> {
            // Counts how often an RMA order is asked for and returns the uid of one that exists
            // already, so a second creation shows up as a count of 2.
            ++made;
            asked = line;
            co_return madeUid;
        } };
        h->backend().setOverride(
            "PUT", h->servicePath(u"/"_qs + kWithLine), answerWith(500, std::nullopt, 1));

        cubit = std::make_unique<ServiceOrderOpenCubit>(kWithLine, DemoTenant::store(),
            UserManager::instance().user(), false,
            ServiceOrderOpenRepositories {
                &h->service, &h->customers, &h->orders, &h->stores, &h->purchases, &h->rmaOrders },
            h->screens().tenantUser);
        auto *button = new ServiceOrderRmaButtonWidget(cubit.get());
        (new QVBoxLayout(h->window.get()))->addWidget(button);
        await(cubit->onInit());
        // The line to return comes from the linked sales order item, so it has to be loaded before
        // the button is pressed.
        QVERIFY(cubit->state().salesOrderItem.data);
        QCOMPARE(button->button()->label(), t().createRmaButtonLabel());

        await(button->press());
        QCOMPARE(made, 1);
        QVERIFY(cubit->state().createRMAOrderState.status == AsyncStatus::error);
        // The request is for one unit, 100 in hundredths, with a cost of 0 and the product of the
        // sales line.
        QVERIFY(asked && asked->quantity == 100 && asked->unitCost == 0);
        QCOMPARE(asked->productUid, cubit->state().salesOrderItem.data->productUid);
        // The uid of the order made is kept in the state while it is not linked. This is what lets
        // the next press skip the creation; the label stays at "create" because the service order
        // has no link yet.
        QCOMPARE(cubit->state().unlinkedRMAOrderUid, std::optional<QString>(madeUid));
        QCOMPARE(button->button()->label(), t().createRmaButtonLabel());

        await(button->press());
        QCOMPARE(made, 1);
        const auto puts = h->sent("PUT", u"/serviceorders/"_qs + kWithLine);
        // Two attempts to link, the failed and the successful one, against a single order made.
        QCOMPARE(puts.size(), 2);
        const QJsonObject body = ServiceHarness::bodyOf(puts.last());
        QCOMPARE(body.value(u"rmaOrderItemUid").toString(), firstLine);
        // The update carries the service order's other fields along with the link.
        for (const QString &key :
            { u"customerUid"_qs, u"serviceTypeUid"_qs, u"title"_qs, u"priority"_qs })
            QVERIFY2(body.contains(key), qPrintable(key));
        // A successful link clears the remembered uid, and the button now opens the RMA order
        // instead of creating one.
        QVERIFY(!cubit->state().unlinkedRMAOrderUid);
        QCOMPARE(button->button()->label(), t().openRMAOrderButtonLabel());
    }
};

// Covers choosing another line of the sales order for the service order, worked through two
// dialogs with the keyboard.
class ServiceOrderLineLinkTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServiceHarness> h;
    std::unique_ptr<ServiceOrderOpenCubit> cubit;

private Q_SLOTS:
    void init() { h = std::make_unique<ServiceHarness>(QSize(1400, 900)); }
    void cleanup()
    {
        // A dialog still open after a failed check is closed before the window and cubit it works
        // with are taken down, and the wait lets its flow run out.
        if (auto *open = qobject_cast<GlobalDialog *>(QApplication::activeModalWidget()))
            open->closeWithoutResult();
        QTest::qWait(20);
        h->window.reset();
        cubit.reset();
        h.reset();
    }

    // The same order: the linked line first and not offered, the other
    // line focused; Enter saves it on the service order.
    void anotherLineOfTheSameOrderWithKeys()
    {
        const QString uid = u"demo-service-order-1"_qs;
        cubit = std::make_unique<ServiceOrderOpenCubit>(uid, DemoTenant::store(),
            UserManager::instance().user(), false,
            ServiceOrderOpenRepositories {
                &h->service, &h->customers, &h->orders, &h->stores, &h->purchases, &h->rmaOrders },
            h->screens().tenantUser);
        await(cubit->onInit());
        QVERIFY(cubit->state().salesOrder.data && cubit->state().salesOrderItem.data);
        // Copied, because the state's own item changes to the new line once the choice is saved.
        const OrderItem linked = *cubit->state().salesOrderItem.data;
        const QList<OrderItem> others
            = availableServiceOrderLines(*cubit->state().salesOrder.data, linked);
        // Everything on the sales order except the line already linked, hence one fewer.
        QCOMPARE(others.size(), cubit->state().salesOrder.data->items.size() - 1);
        // Started and not awaited: the flow goes through both dialogs, and the test has to answer
        // them while it runs.
        startFlow(
            h->window.get(), onTapServiceOrderLineTile(h->window.get(), cubit.get(), h->screens()));
        QTRY_VERIFY(qobject_cast<ActionTilesDialog *>(QApplication::activeModalWidget()));
        auto *options = dialogs::shownDialog<ActionTilesDialog>();
        QVERIFY(options);
        dialogs::press(Qt::Key_Return); // "Select from the same order"
        // Waits for this particular kind of dialog, since the first one may still be the modal one
        // for a moment after the key.
        QTRY_VERIFY(
            qobject_cast<ServiceOrderSelectProductDialog *>(QApplication::activeModalWidget()));
        auto *picker = dialogs::shownDialog<ServiceOrderSelectProductDialog>();
        QVERIFY(picker);
        QVERIFY(picker->findChild<QWidget *>(u"selectedLine"_qs));
        QCOMPARE(picker->rows().size(), others.size());
        // The first line offered already has the focus, so Return alone picks it without any arrow
        // keys.
        QTRY_VERIFY(picker->rows().first()->hasFocus()
            || picker->rows().first()->isAncestorOf(QApplication::focusWidget()));
        dialogs::press(Qt::Key_Return);
        // Waits for the new line to be in the state and not just for the operation to leave "in
        // progress", which is also true before it has begun.
        QTRY_VERIFY(cubit->state().updateSalesOrderItemState.status != AsyncStatus::inProgress
            && cubit->state().salesOrderItem.data->orderItemUid == others.first().orderItemUid);
        const auto puts = h->sent("PUT", u"/serviceorders/"_qs + uid);
        // One update saves the choice, and it names the first of the other lines.
        QCOMPARE(puts.size(), 1);
        QCOMPARE(ServiceHarness::bodyOf(puts.first()).value(u"orderProductLineUid").toString(),
            others.first().orderItemUid);
    }
};

// Registers the test classes of this file. The moc include after them is needed because classes
// with Q_OBJECT are declared in a source file and not in a header.
ZADU_TEST(ServiceWorkRulesTest)
ZADU_TEST(ServiceHoursEntryFormTest)
ZADU_TEST(ServiceOrderHoursTableTest)
ZADU_TEST(ServiceOrderItemsTableTest)
ZADU_TEST(ServiceOrderPayTest)
ZADU_TEST(ServiceOrderRmaLinkTest)
ZADU_TEST(ServiceOrderLineLinkTest)
#include "test_service_order_work.moc"
