// The service order dialog's state and state holder against the stand-in:
// the copy rule, the step-by-step load, the update shapes, the status
// change that completes the order, and the dialog's closing rules, layout
// switch and report.

#include "service_test_support.h"
#include "test_paths.h"

#include "data/support/flows/start_flow.h"
#include "demo_service_orders.h"
#include "demo_service_work.h"
#include "device/app_sizes_scaler.h"
#include "features/service/service_order_open/action_tiles_dialog.h"
#include "features/service/service_order_open/service_order_cost_section.h"
#include "features/service/service_order_open/service_order_create_event_dialog.h"
#include "features/service/service_order_open/service_order_details_section.h"
#include "features/service/service_order_open/service_order_open_cubit.h"
#include "features/service/service_order_open/service_order_open_dialog.h"
#include "l10n/localizations.h"
#include "layout_faults.h"
#include "recording_file_save_dialog.h"
#include "test_registry.h"
#include "time_zone.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dropdowns/dropdown_with_save_button.h"
#include "ui/dropdowns/global_future_drop_down_button_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/icons/kit_fonts.h"
#include "ui/tables/global_table.h"
#include "ui/theme/app_theme.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QWindow>

using namespace testing;

namespace {

// "S-1001": Kari's flickering screen, not started, on a line of order 100041.
const QString kWithOrder = QStringLiteral("demo-service-order-1");
// "S-1002": no sales order, in progress.
const QString kWithoutOrder = QStringLiteral("demo-service-order-2");

// A change that needs the service order held: the status of its field,
// and the change asked.
struct UnheldChange {
    // Both members are plain function pointers, so only lambdas without captures fit here. Each
    // one works on the state or cubit it is handed and keeps nothing between rows.
    AsyncStatus (*status)(const ServiceOrderOpenState &);
    QCoro::Task<> (*ask)(ServiceOrderOpenCubit &);
};

// Maps a row name of the test below to the operation field to watch and the call to make. The
// calls pass empty or sample arguments, because the change is expected to stop before they matter.
UnheldChange unheldChange(const QString &name)
{
    using S = ServiceOrderOpenState;
    using C = ServiceOrderOpenCubit;
    if (name == u"assigned user")
        return { [](const S &s) { return s.updateAssignedUserState.status; },
            [](C &c) { return c.onAssignedUserChanged(std::nullopt); } };
    if (name == u"details")
        return { [](const S &s) { return s.updateServiceOrderDetailsState.status; },
            [](C &c) { return c.onUpdateServiceOrderDetails({}); } };
    if (name == u"service type")
        return { [](const S &s) { return s.updateServiceTypeState.status; },
            [](C &c) { return c.onServiceTypeChanged(u"demo-service-type-repair"_qs); } };
    if (name == u"customer")
        return { [](const S &s) { return s.customerUpdateState.status; },
            [](C &c) { return c.onCustomerChanged({}); } };
    if (name == u"sales order line")
        return { [](const S &s) { return s.updateSalesOrderItemState.status; },
            [](C &c) { return c.onSalesOrderItemChanged({}); } };
    if (name == u"return order link")
        return { [](const S &s) { return s.createRMAOrderState.status; },
            [](C &c) { return c.onLinkRMAOrderToService(u"demo-rma-order"_qs); } };
    // The fallback, reached by the row "sales order". Any name without a branch above lands here
    // as well, so a new row needs its own branch before this line.
    return { [](const S &s) { return s.createServiceSalesOrderState.status; },
        [](C &c) { return c.onCreateServiceSalesOrder(); } };
}

} // namespace

// Tests the state holder without any dialog. Each test builds its cubit as a local, so the cubit
// is gone before cleanup() drops the harness whose repositories it points to. Most tests call
// onInit() first, then ask for one change and look at the state, at the request the backend
// received, or at both.
class ServiceOrderOpenCubitTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServiceHarness> h;

    // The repositories are handed over as raw pointers into the harness, so h has to outlive the
    // cubit returned here.
    std::unique_ptr<ServiceOrderOpenCubit> cubitFor(const QString &uid)
    {
        return std::make_unique<ServiceOrderOpenCubit>(uid, DemoTenant::store(),
            UserManager::instance().user(), false,
            ServiceOrderOpenRepositories {
                &h->service, &h->customers, &h->orders, &h->stores, &h->purchases, &h->rmaOrders },
            h->screens().tenantUser);
    }
    // The body of the newest PUT for kWithoutOrder; updates of another service order are not
    // found. With no such PUT it is an empty object, on which a check that a key is absent would
    // pass, so the tests also check a key that has to be there.
    QJsonObject lastUpdate() const
    {
        const auto puts = h->sent("PUT", QStringLiteral("/serviceorders/") + kWithoutOrder);
        return puts.isEmpty() ? QJsonObject() : ServiceHarness::bodyOf(puts.last());
    }

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each test function and each data row, so recorded
    // requests and overridden answers do not carry over from one row to the next.
    void init() { h = std::make_unique<ServiceHarness>(); }
    void cleanup() { h.reset(); }

    // An operation's state is dropped by the next copyWith() that does not name it, while the
    // loaded data is carried along. A listener therefore sees a completed operation once, not
    // again on an unrelated change such as the compact view.
    void anOperationStateLastsOneState()
    {
        ServiceOrderOpenState state;
        state.serviceOrder
            = AsyncData<ServiceOrder>::complete(ServiceOrder { .serviceOrderUid = u"s"_qs });
        state.updateAssignedUserState = AsyncState<>::complete();
        const auto next = state.copyWith({ .isCompactView = true });
        QVERIFY(next.updateAssignedUserState.status == AsyncStatus::idle);
        QCOMPARE(next.serviceOrder, state.serviceOrder);
        QVERIFY(next.isCompactView);
        ServiceOrderOpenState idle;
        // With no operation to drop, an empty change gives an equal state.
        QVERIFY(idle.copyWith({}) == idle);
        // Unknown and absent states are not "not complete"; an order
        // without assignee is not the signed-in user's.
        QVERIFY(!idle.isServiceStateNotComplete());
        // The order is edited in place only now, after next has been compared with it.
        state.serviceOrder.data->serviceState = ServiceStateENUM::unknown;
        QVERIFY(!state.isServiceStateNotComplete());
        QVERIFY(!state.isAssignedToSignedInUser(u"demo-user-1001"_qs));
        // No order held and no user given count as a match: both sides are absent.
        QVERIFY(idle.isAssignedToSignedInUser(std::nullopt));
    }

    // A change asked before the service order could be read shows on its
    // own field, in progress and then failed, and nothing is sent.
    void aChangeWithoutTheOrderHeldFailsAndSendsNothing_data()
    {
        QTest::addColumn<QString>("change");
        // These names have to match those in unheldChange(). "sales order" has no branch there and
        // takes its last return.
        for (const char *change : { "assigned user", "details", "service type", "customer",
                 "sales order line", "sales order", "return order link" })
            QTest::newRow(change) << QString::fromLatin1(change);
    }
    void aChangeWithoutTheOrderHeldFailsAndSendsNothing()
    {
        QFETCH(QString, change);
        auto cubit = cubitFor(kWithoutOrder);
        // onInit() is left out on purpose: it does the loading, so without it there is no order to
        // change.
        QVERIFY(!cubit->state().heldServiceOrder());
        const UnheldChange asked = unheldChange(change);
        QList<int> seen;
        // Listening starts before the change is asked, otherwise the in-progress state would be
        // missed.
        cubit->listen(cubit.get(), [&](const auto &, const ServiceOrderOpenState &now) {
            seen << static_cast<int>(asked.status(now));
        });
        await(asked.ask(*cubit));
        // The whole list is compared, so a missing in-progress state, a third state or a different
        // order fails as well.
        QCOMPARE(seen,
            (QList<int> {
                static_cast<int>(AsyncStatus::inProgress), static_cast<int>(AsyncStatus::error) }));
        QVERIFY(h->sent("PUT", u"/serviceorders/"_qs).isEmpty());
        QVERIFY(h->sent("POST", u"/serviceorders/"_qs).isEmpty());
    }

    // readsOrder says whether the load is expected to go on to the sales order. It is false for
    // the service order that has none, where that step has to be skipped and not merely fail.
    void theLoad_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<bool>("readsOrder");
        QTest::newRow("with a sales order line") << kWithOrder << false << true;
        QTest::newRow("without an order uid") << kWithoutOrder << false << false;
        QTest::newRow("a refresh") << kWithOrder << true << true;
    }
    // Runs the load, and for the last row a refresh on top of it, then checks the end state of
    // each step. The same expectations hold after a refresh as after the first load.
    void theLoad()
    {
        QFETCH(QString, uid);
        QFETCH(bool, refresh);
        QFETCH(bool, readsOrder);
        auto cubit = cubitFor(uid);
        await(cubit->onInit());
        QList<ServiceOrderOpenState> seen;
        // Connected after onInit(), so seen holds the states of the refresh alone and stays empty
        // in the rows without one.
        QObject::connect(cubit.get(), &CubitBase::stateChanged, cubit.get(),
            [&seen, c = cubit.get()] { seen << c->state(); });
        if (refresh)
            await(cubit->onRefresh());
        // Taken after the refresh, so the checks below read the final state.
        const ServiceOrderOpenState &s = cubit->state();
        QVERIFY(s.serviceOrder.isComplete());
        QVERIFY(s.store.isComplete());
        QCOMPARE(s.store.data->name, u"Demo Store Oslo"_qs);
        QVERIFY(s.customer.isComplete());
        QVERIFY(s.serviceStatuses.isComplete());
        // In position order, whatever order the type lists them in.
        QStringList names;
        for (const auto &status : *s.serviceStatuses.data)
            names << status.serviceStatusName;
        QCOMPARE(names,
            (QStringList {
                u"Mottatt"_qs, u"Under arbeid"_qs, u"Venter på deler"_qs, u"Ferdig"_qs }));
        QCOMPARE(s.salesOrder.isComplete(), readsOrder);
        QCOMPARE(s.salesOrderItem.isComplete(), readsOrder);
        // Without a sales order the field has to be idle, meaning the step was not tried. An error
        // would also be "not complete" and would slip past the two checks above.
        QVERIFY(readsOrder || s.salesOrder.isIdle());
        // A line without a reservation and an order without an RMA order.
        QVERIFY(s.purchaseOrder.isIdle());
        QVERIFY(s.rmaOrder.isIdle());
        // An empty order uid is replaced by "none", so the search does not run on the bare
        // "/orders/" prefix. For the row without an order, nothing is found for "/orders/none",
        // isEmpty() is true and equals !readsOrder.
        QCOMPARE(
            h->sent("GET",
                 u"/orders/"_qs
                     + (s.serviceOrder.data->orderUid.isEmpty() ? u"none"_qs
                                                                : s.serviceOrder.data->orderUid))
                .isEmpty(),
            !readsOrder);
        // During a refresh the fields already loaded must not go back to in progress in any state
        // along the way, so what is shown is not replaced by a loading state.
        if (refresh) {
            for (const auto &state : seen) {
                QVERIFY(!state.serviceOrder.isInProgress());
                QVERIFY(!state.customer.isInProgress());
                QVERIFY(!state.serviceStatuses.isInProgress());
            }
        }
    }

    // An AsyncData can carry an error and its earlier data together. After the failed refresh the
    // field is in error, yet heldServiceOrder() still gives the order read before.
    void aFailedRefreshKeepsTheOrderWithItsError()
    {
        auto cubit = cubitFor(kWithoutOrder);
        await(cubit->onInit());
        // Set after onInit(), so the first load succeeds and only the refresh meets the 500.
        h->backend().setOverride(
            "GET", h->servicePath(u"/"_qs + kWithoutOrder), answerWith(500, std::nullopt, 1));
        await(cubit->onRefresh());
        QVERIFY(cubit->state().serviceOrder.isError());
        QVERIFY(cubit->state().heldServiceOrder());
        QCOMPARE(cubit->state().heldServiceOrder()->serviceNumber, u"S-1002"_qs);
    }

    // Emptied fields go out in two ways: an emptied price is sent as 0, while an emptied date is
    // left out of the body.
    void detailsWithEmptyPricesAndDates()
    {
        // The time zone is fixed because the expected time below depends on it. Oslo is two hours
        // ahead of UTC in May, so midnight on 2 May becomes 22:00 on 1 May.
        pinTimeZone("Europe/Oslo");
        auto cubit = cubitFor(kWithoutOrder);
        await(cubit->onInit());
        // The form starts from the held order, so whatever the test does not touch is sent with
        // the order's own values.
        ServiceOrderDetailsFormData form
            = ServiceOrderDetailsFormData::fromServiceOrder(*cubit->state().heldServiceOrder());
        form.maxPrice = {};
        form.estimatedPrice = {};
        form.readyAtEstimate = {};
        form.readyAtNeeded = { QDateTime(QDate(2030, 5, 2), QTime(0, 0)) };
        form.priority = PriorityENUM::low;
        await(cubit->onUpdateServiceOrderDetails(form));
        QVERIFY(cubit->state().serviceOrder.isComplete());
        const QJsonObject body = lastUpdate();
        // toInt(-1) gives -1 for a missing key or a value that is no number, so 0 here proves that
        // a zero was really sent.
        QCOMPARE(body.value(u"maxPrice").toInt(-1), 0);
        QCOMPARE(body.value(u"estimatedPrice").toInt(-1), 0);
        QVERIFY(!body.contains(u"readyAtEstimate"));
        // The first 19 characters reach to the seconds. Fractions and the zone suffix after them
        // are not compared.
        QCOMPARE(body.value(u"readyAtNeeded").toString().left(19), u"2030-05-01T22:00:00"_qs);
        QCOMPARE(body.value(u"priority").toString(), u"LOW"_qs);
        // This order has no assignee and no sales order line, and both keys are left out instead
        // of being sent empty.
        QVERIFY(!body.contains(u"assignedUserUid"));
        QVERIFY(!body.contains(u"orderProductLineUid"));
    }

    // The details form over the program's least window in touch mode is
    // taller than the window: it scrolls, every field at its own height
    // (squeezed, the date and price boxes were pressed flatter than their
    // text), and the save button is there to scroll to.
    void theDetailsFormScrollsWhereTheWindowIsLow_data()
    {
        QTest::addColumn<bool>("touch");
        QTest::addColumn<int>("windowHeight");
        QTest::newRow("touch mode at 720") << true << 720;
        QTest::newRow("touch mode at 800") << true << 800;
        QTest::newRow("desktop at 720") << false << 720;
    }
    // Opens the details form alone, without the card, at each size and lets layoutFaults() measure
    // it. The scale factor, theme and fonts are set before the dialog is built, so it is laid out
    // with them from the start.
    void theDetailsFormScrollsWhereTheWindowIsLow()
    {
        QFETCH(bool, touch);
        QFETCH(int, windowHeight);
        loadKitFonts();
        AppSizesScaler::instance().setFactor(touch ? AppSizesScaler::kTouchFactor : 1.0);
        // The factor belongs to a shared instance and would leak into later tests. The guard also
        // runs when a QVERIFY fails, since that returns from the function early.
        const auto restore = qScopeGuard([] { AppSizesScaler::instance().setFactor(1.0); });
        ThemeController::instance().apply();
        h->window->resize(1280, windowHeight);
        auto cubit = cubitFor(kWithoutOrder);
        await(cubit->onInit());
        // QPointer turns null if the dialog is deleted on closing. The wait at the end relies on
        // that, and the final delete then does nothing.
        QPointer<ServiceOrderEditDetailsDialog> dialog
            = new ServiceOrderEditDetailsDialog(cubit.get(),
                ServiceOrderDetailsFormData::fromServiceOrder(*cubit->state().heldServiceOrder()),
                h->window.get());
        // The qualified call runs GlobalDialog's own open(), whatever the derived class declares
        // under that name.
        dialog->GlobalDialog::open();
        // Waits until the dialog has taken the window's full height, as measuring earlier would
        // judge a layout that is not final.
        QTRY_VERIFY(dialog->isVisible() && dialog->height() == windowHeight);
        QVERIFY(dialog->rect().contains(dialog->panelGeometry()));
        const QStringList faults = layoutFaults(dialog);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // Only the button's presence is checked, not that it is in view: in a low window it may
        // lie below the visible part until the form is scrolled.
        QVERIFY(dialog->findChild<QWidget *>(u"saveDetails"_qs));
        dialog->closeWithoutResult();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        delete dialog;
    }

    // An update carries the whole order, not just the changed field. Assigning therefore has to
    // repeat the title and the service type along with the new user.
    void assigningSendsTheUserAndKeepsTheRest()
    {
        auto cubit = cubitFor(kWithoutOrder);
        await(cubit->onInit());
        // Checked first, so that the same question answered with yes at the end shows a real
        // change.
        QVERIFY(!cubit->state().isAssignedToSignedInUser(cubit->signedInTenantUserUid()));
        await(cubit->onAssignToSignedInUser());
        const QJsonObject body = lastUpdate();
        QCOMPARE(body.value(u"assignedUserUid").toString(), u"demo-user-1001"_qs);
        QCOMPARE(body.value(u"title").toString(), u"Bytte batteri"_qs);
        QCOMPARE(body.value(u"serviceTypeUid").toString(),
            QString::fromLatin1(standin::kDemoServiceTypeRepair));
        // A price that was not set stays out of the body here, unlike in the details form, where
        // an emptied price is sent as 0.
        QVERIFY(!body.contains(u"maxPrice"));
        QVERIFY(cubit->state().isAssignedToSignedInUser(cubit->signedInTenantUserUid()));
    }

    // The change of status is reported as complete first, and the order is read again after that.
    // The recorded states have to show the moment in between.
    void aStatusChangeCompletesBeforeItsRefresh()
    {
        auto cubit = cubitFor(kWithoutOrder);
        await(cubit->onInit());
        QList<ServiceOrderOpenState> seen;
        QObject::connect(cubit.get(), &CubitBase::stateChanged, cubit.get(),
            [&seen, c = cubit.get()] { seen << c->state(); });
        await(cubit->onServiceStatusUpdated(u"demo-status-done"_qs));
        // The await may return before the refresh has landed, so the new service state is waited
        // for.
        QTRY_COMPARE(cubit->state().heldServiceOrder()->serviceState, ServiceStateENUM::complete);
        const auto events = h->sent("POST", u"/serviceorders/"_qs + kWithoutOrder + u"/events"_qs);
        QCOMPARE(events.size(), 1);
        // The event record always carries its channel list, empty for none.
        QCOMPARE(ServiceHarness::bodyOf(events.first()),
            (QJsonObject { { u"serviceStatusUid"_qs, u"demo-status-done"_qs },
                { u"visibility"_qs, u"PUBLIC"_qs }, { u"notifications"_qs, QJsonArray() } }));
        // Guards the at(1) below, which must not be called beyond the end of the list.
        QVERIFY(seen.size() >= 2);
        QVERIFY(seen.at(1).updateServiceStatusState.status == AsyncStatus::complete);
        // In the very state that reports completion the order still has its old service state,
        // which proves that the refresh had not arrived yet.
        QCOMPARE(seen.at(1).heldServiceOrder()->serviceState, ServiceStateENUM::inProgress);
    }

    void theReport_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("status");
        QTest::newRow("cancelled: nothing")
            << int(RecordingFileSaveDialog::Answer::cancel) << int(AsyncStatus::idle);
        QTest::newRow("written: done")
            << int(RecordingFileSaveDialog::Answer::write) << int(AsyncStatus::complete);
        QTest::newRow("failed: the error")
            << int(RecordingFileSaveDialog::Answer::fail) << int(AsyncStatus::error);
    }
    // Takes the report through a file dialog that records what it is asked and gives the row's
    // answer. The proposed name is checked for all three answers, the written file only where one
    // is written.
    void theReport()
    {
        QFETCH(int, answer);
        QFETCH(int, status);
        QTemporaryDir folder;
        // The answer travels through the data table as an int and is turned back into the enum
        // here.
        const auto record = RecordingFileSaveDialog::install(
            RecordingFileSaveDialog::Answer(answer), folder.path());
        // A store name from the backend that would point elsewhere: the demo
        // store as the stand-in answers it, renamed, so it still decodes.
        wire::StoreResponseSchema store
            = await(h->demo.api().getStore(DemoTenant::tenant(), DemoTenant::store()));
        // The slash and the dots have to be gone from the proposed file name, while the readable
        // part "Verksted" has to remain.
        store.name = u"../Verksted/Øst.."_qs;
        // Has to be in place before onInit(), because the store, and with it the name used for the
        // file, is read during the load.
        h->backend().setOverride("GET", h->demo.path(u"/tenants/demo-tenant/stores/demo-store"_qs),
            answerWith(200, store.toJson().toText()));
        auto cubit = cubitFor(kWithoutOrder);
        await(cubit->onInit());
        QList<AsyncStatus> seen;
        QObject::connect(cubit.get(), &CubitBase::stateChanged, cubit.get(),
            [&seen, c = cubit.get()] { seen << c->state().downloadReportPdfState.status; });
        await(cubit->onDownloadReportPdf());
        QCOMPARE(record->requests.size(), 1);
        const QString proposed = record->requests.first().baseName;
        QVERIFY(!proposed.contains(u'/'));
        QVERIFY(!proposed.contains(u".."));
        QVERIFY(proposed.startsWith(u"Service S-1002 - "_qs));
        QVERIFY(proposed.contains(u"Verksted"));
        QCOMPARE(record->requests.first().extension, u"pdf"_qs);
        QCOMPARE(int(seen.last()), status);
        // Completion shows exactly once when the file was written and not at all when the dialog
        // was cancelled or the writing failed.
        QCOMPARE(seen.count(AsyncStatus::complete), status == int(AsyncStatus::complete) ? 1 : 0);
        if (status == int(AsyncStatus::complete)) {
            QVERIFY(QFile::exists(record->lastPath));
            QVERIFY(cubit->state().downloadReportPdfState.status == AsyncStatus::complete);
        }
        // Takes the recording dialog out again, as the instance is shared by the whole program.
        FileSaveDialog::setInstance(nullptr);
    }
};

// Tests the card as a user meets it: keys and taps go in, and the checks look at which dialog is
// on top, what was sent and how the card closed. The answer from openDialog() has done set once
// the card is closed; its value is empty when the card closed without a result, and otherwise
// tells whether the caller should refresh.
class ServiceOrderOpenDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServiceHarness> h;

    // Opening is started and not awaited, because its result only comes when the card closes. The
    // caller holds that result through answer, and the card on screen is returned to work with.
    ServiceOrderOpenDialog *openDialog(const QString &uid,
        std::shared_ptr<dialogs::Answer<ListSearchPageLayoutModalResult>> &answer)
    {
        answer = dialogs::start(
            ServiceOrderOpenDialog::open(h->window.get(), h->screens(), uid, DemoTenant::store()));
        return dialogs::shownDialog<ServiceOrderOpenDialog>();
    }

private Q_SLOTS:
    // 2000 pixels is wide enough for the full layout. Tests that need the compact card or the size
    // at program start resize the window themselves.
    void init() { h = std::make_unique<ServiceHarness>(QSize(2000, 1000)); }
    void cleanup() { h.reset(); }

    void escAlwaysAsksFirst()
    {
        std::shared_ptr<dialogs::Answer<ListSearchPageLayoutModalResult>> answer;
        ServiceOrderOpenDialog *dialog = openDialog(kWithoutOrder, answer);
        QVERIFY(dialog);
        // The load has to be through first: a card whose first load failed closes on Esc without
        // asking.
        QTRY_VERIFY(dialog->cubit()->state().serviceStatuses.isComplete());
        dialogs::press(Qt::Key_Escape);
        auto *exit = dialogs::shownDialog<GlobalDialog>();
        // shownDialog<GlobalDialog>() also fits the card itself, so the question counts only if it
        // is another dialog than the card.
        QVERIFY(exit && exit != dialog);
        QVERIFY(!answer->done);
        dialogs::press(Qt::Key_Escape); // back to the card
        QTRY_VERIFY(QApplication::activeModalWidget() == dialog);
        QVERIFY(dialogs::shownDialog<ServiceOrderOpenDialog>() == dialog);
        QVERIFY(!answer->done);
        dialogs::press(Qt::Key_Escape);
        // The second round shows that going back did not use up the question: Esc asks again.
        QVERIFY(dialogs::shownDialog<GlobalDialog>() != dialog);
        dialogs::press(Qt::Key_Return); // save and close
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value && answer->value->refresh);
    }

    // In touch mode a tap that takes the focus out of a text field presses
    // what it lands on the first time, also where the focus leaving lays
    // the card out anew under the finger (the title's or the description's
    // editor closes, and what stood below it moves up): Update opens the
    // new event, Pay starts the sale.
    void aTapOutOfATextFieldPressesWhatItLandsOn_data()
    {
        // The field typed into and the button pressed ("update" or "pay"):
        // their names are read in the harness's language.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pressed");
        // Update waits for a note: one is typed before the title or the
        // description is.
        for (const QString &field : { u"note"_qs, u"title"_qs, u"description"_qs })
            for (const QString &pressed : { u"update"_qs, u"pay"_qs })
                QTest::addRow("%s, then %s", qPrintable(field), qPrintable(pressed))
                    << field << pressed;
    }
    // Types into the field, presses on the button, checks that the focus has left, and only then
    // releases at the same point. Splitting the tap in two lets the card lay itself out anew in
    // between, which is the moment under test.
    void aTapOutOfATextFieldPressesWhatItLandsOn()
    {
        QFETCH(QString, field);
        QFETCH(QString, pressed);
        // The label is looked up when the test runs, as byName() compares it with the accessible
        // names in the current language.
        const QString button = pressed == u"update" ? t().update() : t().pay();
        loadKitFonts();
        AppSizesScaler::instance().setFactor(AppSizesScaler::kTouchFactor);
        const auto restore = qScopeGuard([] {
            AppSizesScaler::instance().setFactor(1.0);
            ThemeController::instance().apply();
        });
        ThemeController::instance().apply();
        // The size the program starts at.
        h->window->resize(1280, 800);
        std::shared_ptr<dialogs::Answer<ListSearchPageLayoutModalResult>> answer;
        // The order with work on it, so that Pay has an amount.
        ServiceOrderOpenDialog *dialog
            = openDialog(QString::fromLatin1(standin::kDemoWorkServiceOrder), answer);
        QVERIFY(dialog);
        // The grand total is waited for as well, because the sale needs an amount before Pay can
        // start it.
        QTRY_VERIFY(dialog->cubit()->state().serviceStatuses.isComplete()
            && dialog->cubit()->state().customer.isComplete()
            && dialog->cubit()->state().salesProductsGrandTotal() >= 1);
        // A widget has the focus only while its window is the active one, so without this the
        // hasFocus() checks could not hold.
        QApplication::setActiveWindow(dialog);
        // Mouse events go to the window and not to a widget, so Qt itself finds what lies under
        // the point and moves the focus. Sent straight to the button, they would reach it even
        // where something else covered it.
        QWindow *window = dialog->windowHandle();
        QVERIFY(window);
        // Finds the first visible control whose accessible name starts with the text. Only buttons
        // and text editors count, so a label or container with the same name is not taken for
        // them.
        const auto byName = [dialog](const QString &name) -> QWidget * {
            for (auto *w : dialog->findChildren<QWidget *>())
                if (w->isVisible() && w->accessibleName().startsWith(name)
                    && (qobject_cast<QAbstractButton *>(w) || qobject_cast<QPlainTextEdit *>(w)
                        || qobject_cast<QLineEdit *>(w)))
                    return w;
            return nullptr;
        };
        // Returns the point in the dialog's coordinates, so that a later release can go to the
        // very same spot even if the target has moved by then.
        const auto tap = [window, dialog](QWidget *target, bool release) {
            const QPoint at = target->mapTo(dialog, target->rect().center());
            QTest::mousePress(window, Qt::LeftButton, {}, at);
            if (release)
                QTest::mouseRelease(window, Qt::LeftButton, {}, at);
            return at;
        };
        const QString label = field == u"note" ? t().note()
            : field == u"title"                ? t().title()
                                               : t().description();
        if (field != u"note") {
            QWidget *note = byName(t().note());
            QVERIFY(note);
            tap(note, true);
            QTRY_VERIFY(note->hasFocus());
            QTest::keyClicks(note, u"Ring kunden"_qs);
            // The title and the description open their editor from the pencil.
            QWidget *pencil = byName(t().edit() + u' ' + label);
            QVERIFY(pencil);
            tap(pencil, true);
        }
        QWidget *typed = nullptr;
        // The assignment sits inside the wait, so the search is repeated until the editor has
        // appeared and typed is set.
        QTRY_VERIFY((typed = byName(label)));
        // Only the note is tapped. The title and the description are expected to take the focus by
        // themselves when the pencil opens their editor.
        if (field == u"note")
            tap(typed, true);
        QTRY_VERIFY(typed->hasFocus());
        QTest::keyClicks(typed, u" Ring kunden"_qs);
        QWidget *target = byName(button);
        QVERIFY(target && target->isEnabled());
        // The costs' section scrolls in a short window: the finger goes where
        // the button shows, as a person scrolls to it before tapping.
        for (QWidget *up = target->parentWidget(); up; up = up->parentWidget()) {
            // The nearest scroll area around the button is enough, so the search upwards stops
            // there.
            if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
                scroll->ensureWidgetVisible(target);
                break;
            }
        }
        // Press only. The focus leaves the text field at this point, and the card may move what
        // stands below it.
        const QPoint at = tap(target, false);
        QVERIFY(!typed->hasFocus());
        h->backend().clearRequests();
        // Released where the finger went down, not at the button's new centre, just as a finger
        // that stays still would do.
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
        if (pressed == u"update") {
            QTRY_VERIFY(
                qobject_cast<ServiceOrderCreateEventDialog *>(QApplication::activeModalWidget()));
            dialogs::press(Qt::Key_Escape);
            QTRY_VERIFY(QApplication::activeModalWidget() == dialog);
        } else {
            // Any state other than idle shows that the sale was started. Whether it succeeds is
            // not asked here.
            QTRY_VERIFY(
                dialog->cubit()->state().createServiceSalesOrderState.status != AsyncStatus::idle);
        }
    }

    // Save and close loses no note typed and not sent: it goes out as Update
    // sends it, and a cancelled event keeps the card open with the note.
    void saveAndCloseSendsATypedNote_data()
    {
        QTest::addColumn<bool>("created");
        QTest::newRow("event created") << true;
        QTest::newRow("event cancelled") << false;
    }
    // Both rows type a note and choose save and close, which has to bring up the new event dialog
    // first. One row confirms it and expects the card to close after one POST with the note; the
    // other cancels it and expects an open card, no POST and the note still in its field.
    void saveAndCloseSendsATypedNote()
    {
        QFETCH(bool, created);
        std::shared_ptr<dialogs::Answer<ListSearchPageLayoutModalResult>> answer;
        ServiceOrderOpenDialog *dialog = openDialog(kWithoutOrder, answer);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->cubit()->state().serviceStatuses.isComplete()
            && dialog->cubit()->state().customer.isComplete());
        // The card puts the focus on the note by itself, and the typing below relies on that,
        // since the keys go to whatever has the focus.
        QTRY_VERIFY(
            dialog->focus().middleSectionNote && dialog->focus().middleSectionNote->hasFocus());
        const QString note = QStringLiteral("Bakhjulet lekker");
        QTest::keyClicks(QApplication::focusWidget(), note);
        dialogs::press(Qt::Key_Escape);
        QVERIFY(dialogs::shownDialog<ActionTilesDialog>());
        dialogs::press(Qt::Key_Return); // save and close
        // Waits for either outcome, so a card that closes at once is reported by the next check
        // with its own message and not as a timeout.
        QTRY_VERIFY(answer->done
            || qobject_cast<ServiceOrderCreateEventDialog *>(QApplication::activeModalWidget()));
        QVERIFY2(!answer->done, "closed with the note unsent");
        QVERIFY(dialogs::shownDialog<ServiceOrderCreateEventDialog>());
        const QString events = QStringLiteral("/serviceorders/%1/events").arg(kWithoutOrder);
        if (!created) {
            dialogs::press(Qt::Key_Escape);
            QTRY_VERIFY(QApplication::activeModalWidget() == dialog);
            QVERIFY(!answer->done);
            QCOMPARE(h->sent("POST", events).size(), 0);
            auto *field = dialog->findChild<GlobalTextFieldWidget *>(u"serviceOrderNote"_qs);
            QVERIFY(field);
            QCOMPARE(field->text(), note);
            return;
        }
        // Ctrl+Return confirms the new event. After that the card closes without a further
        // question.
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value && answer->value->refresh);
        const auto posted = h->sent("POST", events);
        QCOMPARE(posted.size(), 1);
        QCOMPARE(ServiceHarness::bodyOf(posted.first()).value(u"note").toString(), note);
    }

    void aFailedFirstLoadShowsWhyAndEscCloses()
    {
        // Set before the card is opened, since opening starts the load.
        h->backend().setOverride(
            "GET", h->servicePath(u"/"_qs + kWithoutOrder), answerWith(500, std::nullopt, 1));
        std::shared_ptr<dialogs::Answer<ListSearchPageLayoutModalResult>> answer;
        ServiceOrderOpenDialog *dialog = openDialog(kWithoutOrder, answer);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->findChild<QWidget *>(u"serviceOrderLoadError"_qs));
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
        // Closed without a value, so the caller gets no result and no request to refresh.
        QVERIFY(!answer->value);
    }

    // Narrowing and widening the window swaps the left section between the full details and the
    // narrow version. This is a matter of layout alone, so no request may go out.
    void theLayoutFollowsTheWindowWithoutReading()
    {
        std::shared_ptr<dialogs::Answer<ListSearchPageLayoutModalResult>> answer;
        ServiceOrderOpenDialog *dialog = openDialog(kWithoutOrder, answer);
        QVERIFY(dialog);
        // The load should be finished before the requests are counted, or a late read would look
        // like one caused by the resize.
        QTRY_VERIFY(dialog->cubit()->state().customer.isComplete());
        QVERIFY(!dialog->cubit()->state().isCompactView);
        QVERIFY(qobject_cast<ServiceOrderDetailsSectionWidget *>(dialog->leftSection()));
        const qsizetype requests = h->backend().requests().size();
        // The switch lies between the two widths used: 1600 gives the compact card, 1900 the full
        // one.
        h->window->resize(1600, 1000);
        QTRY_VERIFY(dialog->cubit()->state().isCompactView);
        QTRY_VERIFY(qobject_cast<ServiceOrderDetailsExpandWidget *>(dialog->leftSection()));
        h->window->resize(1900, 1000);
        QTRY_VERIFY(!dialog->cubit()->state().isCompactView);
        QTRY_VERIFY(qobject_cast<ServiceOrderDetailsSectionWidget *>(dialog->leftSection()));
        QCOMPARE(h->backend().requests().size(), requests);
        dialog->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    // At the window size the application starts at, nothing of the card
    // lies over anything else and no text is cut: "Assign to me" sat over
    // the assigned user's field, the details over the title.
    void theCardAt1280LaysNothingOverAnything()
    {
        // Resized before opening, so the card is built at this size and not squeezed into it
        // afterwards.
        h->window->resize(1280, 800);
        std::shared_ptr<dialogs::Answer<ListSearchPageLayoutModalResult>> answer;
        ServiceOrderOpenDialog *dialog = openDialog(kWithoutOrder, answer);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->cubit()->state().customer.isComplete());
        // First waited for as present, then as visible: the second wait calls a method on the
        // result and needs it not to be null.
        QTRY_VERIFY(dialog->findChild<QWidget *>(u"assignToMe"_qs));
        QTRY_VERIFY(dialog->findChild<QWidget *>(u"assignToMe"_qs)->isVisible());
        // Widgets given to deleteLater() remain children of the dialog until this event is
        // handled. Without it, replaced ones could still be measured and reported as lying over
        // the new ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QStringList faults = layoutFaults(dialog);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        dialog->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    // The card of an order with products and work at the window's own size,
    // in every language: each column title of its lines reads whole ("Maks…",
    // "Beschrei…" were cut) and no product name is broken inside a word
    // ("Skjermgla" over "ss").
    void theCardsLinesReadWholeAt1280_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : { "nb", "nn", "sv", "da", "fi", "de", "en" })
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    // Collects each cut title and broken word before it fails, so one run of a language lists them
    // all.
    void theCardsLinesReadWholeAt1280()
    {
        QFETCH(QString, language);
        loadKitFonts();
        ThemeController::instance().apply();
        // Set before the card is opened, so its texts are made in this language. The guard below
        // goes back to "nb" for the tests that follow.
        Localization::instance().setLanguageCode(language);
        const auto restore
            = qScopeGuard([] { Localization::instance().setLanguageCode(u"nb"_qs); });
        h->window->resize(1280, 960);
        std::shared_ptr<dialogs::Answer<ListSearchPageLayoutModalResult>> answer;
        ServiceOrderOpenDialog *dialog
            = openDialog(QString::fromLatin1(standin::kDemoWorkServiceOrder), answer);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->findChild<ServiceOrderCostSectionWidget *>());
        auto *cost = dialog->findChild<ServiceOrderCostSectionWidget *>();
        // Both tables need rows, as the loops below would find too little to check in an empty
        // one.
        QTRY_VERIFY(!cost->itemsTable()->rows().isEmpty() && !cost->hoursTable()->rows().isEmpty());
        // Carries out the pending layout work, so the widths and line breaks read below are the
        // final ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
        // With SO_GRAB set in the environment, a picture of the card is saved for each language.
        // It has no effect on the result.
        if (qEnvironmentVariableIsSet("SO_GRAB"))
            dialog->grab().save(u"/tmp/so-%1.png"_qs.arg(language));
        QStringList cut;
        for (auto *title : cost->findChildren<GlobalTableHeaderTextWidget *>())
            if (title->isVisible() && title->isCut())
                cut << title->text() + u" in %1 px"_qs.arg(title->width());
        for (auto *text : cost->findChildren<GlobalCellTextWidget *>()) {
            if (!text->isVisible())
                continue;
            // The split shows in the lines as drawn: "Skjermgla" followed by "ss" breaks one word
            // in two, while a break between two words gives an empty result.
            if (const QString word = wordSplitBetweenLines(text->text(), text->shownLines());
                !word.isEmpty())
                cut << text->shownLines().join(u'|');
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u", ")));
        dialog->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    // Right from the title goes to the status, from the description to the
    // assigned user: both are dropdowns filled from the backend, and the
    // keys went to their box, which draws no focus and opens nothing.
    void rightFromTheTextsLandsOnTheDropdownBeside_data()
    {
        QTest::addColumn<bool>("fromTheTitle");
        QTest::newRow("title to status") << true;
        QTest::newRow("description to assignee") << false;
    }
    // Walks to the text with Tab, presses Right and checks that the focus sits on the dropdown's
    // own face, not on a box around it. Opening the menu with Return then proves that the keys
    // really arrive there.
    void rightFromTheTextsLandsOnTheDropdownBeside()
    {
        QFETCH(bool, fromTheTitle);
        std::shared_ptr<dialogs::Answer<ListSearchPageLayoutModalResult>> answer;
        ServiceOrderOpenDialog *dialog = openDialog(kWithoutOrder, answer);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->cubit()->state().serviceStatuses.isComplete()
            && dialog->cubit()->state().customer.isComplete());
        QTRY_VERIFY(
            dialog->focus().middleSectionNote && dialog->focus().middleSectionNote->hasFocus());
        const auto futures = (fromTheTitle ? static_cast<QWidget *>(dialog->statusControl())
                                           : dialog->assigneeControl())
                                 ->findChildren<FutureDropdownCore *>();
        // Until the backend has answered, there is no dropdown for the focus to land on.
        for (FutureDropdownCore *future : futures)
            QTRY_COMPARE(future->showing(), FutureDropdownCore::Showing::dropdown);
        QWidget *text = fromTheTitle ? dialog->focus().middleSectionTitle.data()
                                     : dialog->focus().middleSectionDescription.data();
        QVERIFY(text);
        // Tab from the note round to the text, as the user goes.
        for (int i = 0; i < 20 && QApplication::focusWidget() != text; ++i)
            dialogs::press(Qt::Key_Tab);
        // The loop stops after 20 presses, so a text that Tab does not reach fails here instead of
        // hanging the test.
        QCOMPARE(QApplication::focusWidget(), text);
        dialogs::press(Qt::Key_Right);
        DropdownWithSaveCore *control
            = fromTheTitle ? dialog->statusControl() : dialog->assigneeControl();
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused && control->isAncestorOf(focused));
        // focusPolicy() is a set of flags, so the Tab bit is tested by itself. On failure the
        // message names the class that got the focus.
        QVERIFY2(focused->isVisible() && (focused->focusPolicy() & Qt::TabFocus),
            focused->metaObject()->className());
        auto *dropdown = control->findChild<DropdownButtonCore *>();
        QVERIFY(dropdown);
        QCOMPARE(focused, dropdown->face());
        dialogs::press(Qt::Key_Return);
        QTRY_VERIFY(dropdown->isMenuOpen());
        // Esc closes the open menu only. The card stays, and is closed below without a result.
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(!dropdown->isMenuOpen());
        dialog->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    void aStatusThatCompletesTheOrderClosesTheCard()
    {
        std::shared_ptr<dialogs::Answer<ListSearchPageLayoutModalResult>> answer;
        ServiceOrderOpenDialog *dialog = openDialog(kWithoutOrder, answer);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->statusControl());
        // Started and not awaited: what counts is that the card closes by itself, so the test
        // waits for the card's answer.
        startFlow(dialog->cubit(), dialog->cubit()->onServiceStatusUpdated(u"demo-status-done"_qs));
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value && answer->value->refresh);
    }
};

// Both classes carry Q_OBJECT inside a .cpp file, so the .moc has to be included here, after their
// declarations; without it their meta-object code would be missing.
ZADU_TEST(ServiceOrderOpenCubitTest)
ZADU_TEST(ServiceOrderOpenDialogTest)
#include "test_service_order_open.moc"
