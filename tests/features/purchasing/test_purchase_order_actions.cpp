// The purchase order's action row against the demo tenant: the more menu's
// entries and the primary action per status, sending to the supplier with
// and without the e-mail, the e-mail dialog's address as sent, the PDF
// download through a save dialog that cancels, writes or fails, and the
// supplier price rule for an administrator and a store user.

#include "data/support/files/file_download.h"
#include "data/support/flows/start_flow.h"
#include "features/purchasing/purchase_order_open/purchase_order_actions_widget.h"
#include "features/purchasing/purchase_order_open/purchase_order_dialog.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/purchasing/purchase_order_open/purchase_order_send_dialogs.h"
#include "features/purchasing/purchasing_links.h"
#include "purchasing_test_support.h"
#include "recording_file_save_dialog.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/widgets/button_options_item.h"
#include "ui/widgets/widget_lookup.h"

#include <QAbstractButton>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace testing;

namespace {

using Action = PurchaseOrderActiveActionENUM;
using P = PurchaseOrderPrimaryActionENUM;

// Only the role is filled in; the other fields stay as TenantUser's defaults leave them. A test
// that needs more of the user than the role has to set it itself.
std::optional<TenantUser> userWithRole(TenantRoleENUM role)
{
    TenantUser user;
    user.tenantRole = role;
    return user;
}

} // namespace

// QTest::addColumn and QFETCH need both column types known to Qt's meta-type system. The macro has
// to stand at global scope, outside the anonymous namespace, and ahead of the first column that
// uses the type.
Q_DECLARE_METATYPE(PurchaseOrderPrimaryActionENUM)
Q_DECLARE_METATYPE(QList<PurchaseOrderActiveActionENUM>)

class TestPurchaseOrderActions : public QObject {
    Q_OBJECT

private:
    // Built anew in init() and dropped in cleanup(). It holds the window the dialog is built on
    // and the repositories the dialog uses, so it must outlive the dialog.
    std::unique_ptr<PurchasingHarness> h;
    // Turns null by itself once the dialog is deleted, which is what cleanup() waits for.
    QPointer<PurchaseOrderDialog> m_dialog;
    // Two layers of optional keep two facts apart. The outer one is empty while the dialog is
    // still open; once it has closed the outer one is set, and the inner one is empty if it closed
    // without a result. So `!m_result.has_value()` means "still open", and `m_result->has_value()`
    // may only be asked after the outer check.
    std::optional<std::optional<PurchaseOrderDialogResult>> m_result;

    // Shows the order and hands the dialog back once it is visible, its order is loaded and its
    // action row exists, so callers can use cubit() and actions() at once. The close is awaited
    // from the start, so a close at any later point ends up in m_result. The old result is cleared
    // first.
    PurchaseOrderDialog *open(const QString &uid)
    {
        m_result.reset();
        auto *dialog = PurchaseOrderDialog::build(
            h->window.get(), h->repositories(), uid, DemoTenant::store());
        m_dialog = dialog;
        startFlow(h->window.get(), awaitClose(dialog));
        // QTRY_VERIFY leaves the enclosing function with a bare `return;`, which a function
        // returning a pointer cannot hold, hence the lambdas. A wait that times out marks the test
        // as failed but does not leave open().
        [&] { QTRY_VERIFY(dialog->isVisible()); }();
        [&] { QTRY_VERIFY(dialog->cubit()->state().purchaseOrder.isComplete()); }();
        [&] { QTRY_VERIFY(dialog->actions()); }();
        // Key presses are sent to QApplication::focusWidget(), which is only set while one of the
        // application's windows is active.
        QApplication::setActiveWindow(dialog);
        return dialog;
    }
    // Stays suspended until the dialog closes. The assignment sets the outer optional even when
    // the dialog gave no result.
    QCoro::Task<> awaitClose(PurchaseOrderDialog *dialog)
    {
        auto end = GlobalDialog::awaitResult<PurchaseOrderDialogResult>(dialog);
        m_result = co_await std::move(end);
    }
    // Writes a disabled entry in parentheses, so one comparison of string lists checks the
    // entries, their order and whether each is enabled. A refused delete reads as "(" + label +
    // ")".
    static QStringList labelsOf(const QList<GlobalButtonOptionsItem> &items)
    {
        QStringList out;
        for (const auto &item : items)
            out << (item.disabled ? QStringLiteral("(") + item.label + QStringLiteral(")")
                                  : item.label);
        return out;
    }
    // Picks by method and path only; the body is left for the caller to check.
    QList<standin::Request> statusChanges(const QString &uid) const
    {
        return h->sent("PUT", QStringLiteral("/purchase-orders/") + uid);
    }
    // A POST to the receipt path counts as an e-mail only if its body has an "email" key, so other
    // posts to that path are left out.
    QList<standin::Request> emails(const QString &uid) const
    {
        QList<standin::Request> out;
        for (const auto &r :
            h->sent("POST", QStringLiteral("/purchase-orders/") + uid + QStringLiteral("/receipt")))
            if (PurchasingHarness::bodyOf(r).contains(QStringLiteral("email")))
                out << r;
        return out;
    }

private Q_SLOTS:
    // The data rows read their texts before a harness exists: in the
    // harness's language too.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    // Localization is shared by the whole process, so English must not stay behind for test
    // classes that run later.
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    // Runs before each data row, so requests, overrides and changed orders do not carry over from
    // one row to the next. The administrator is the default user; a test that wants another
    // replaces the link before it calls open().
    void init()
    {
        h = std::make_unique<PurchasingHarness>();
        screenLinks<PurchasingLinks>().signedInUser
            = [] { return userWithRole(TenantRoleENUM::admin); };
    }
    // The order matters: the dialog is closed and gone before the links are emptied and the
    // harness it works on is destroyed. Closing also lets a pending awaitClose() finish.
    void cleanup()
    {
        if (m_dialog)
            m_dialog->closeWithoutResult();
        // The dialog may be deleted only when the event loop runs, so this polls the QPointer
        // rather than reading it once.
        QTRY_VERIFY(!m_dialog);
        // The links outlive a single test, and the functions put in them capture that test's
        // values. Emptying them keeps a row such as "without a label printer" from deciding the
        // next one.
        screenLinks<PurchasingLinks>().signedInUser = {};
        screenLinks<PurchasingLinks>().orderActions = {};
        screenLinks<PurchasingLinks>().openReceivement = {};
        screenLinks<PurchasingLinks>().openReceivementList = {};
        // Takes out the recording save dialog that the PDF tests install.
        FileSaveDialog::setInstance(nullptr);
        h.reset();
    }

    // The expected texts come from the same translations the menu uses, so the rows fix which
    // entries show and in what order, not their wording.
    void theMoreMenuFollowsTheStatus_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<bool>("labelPrinter");
        QTest::addColumn<QStringList>("entries");
        const QString discount = t().discount(), mail = t().sendToEmail(), print = t().printPdf(),
                      download = t().downloadPdf(), history = t().messageHistory(),
                      addresses = t().addresses(),
                      reserve = t().purchaseOrderReservationsAllowedAfterButton(),
                      labels = t().printLabels(), rma = t().createRmaButtonLabel(),
                      complete = t().complete(), archive = t().archive(),
                      remove = t().purchaseOrderDeleteDialogText();
        // These five entries are expected in every row, in this order. The row for a new order,
        // for example, comes to nine: discount, these five, then reserve, archive and delete.
        const QStringList common { mail, print, download, history, addresses };
        QTest::newRow("new: discount, archive, delete")
            << "demo-po-1" << true
            << (QStringList { discount } + common + QStringList { reserve, archive, remove });
        QTest::newRow("sent without receipts: no labels without a quantity to receive")
            << "demo-po-sent" << true
            << (QStringList { discount } + common + QStringList { reserve, archive, remove });
        QTest::newRow("partly received: labels, RMA, complete; delete refused")
            << "demo-po-partial" << true
            << (QStringList { discount } + common
                   + QStringList { reserve, labels, rma, complete, "(" + remove + ")" });
        // Same order as the row above with only the printer taken away: ten entries instead of
        // eleven, the labels being the one that goes. Together with the sent order, which has a
        // printer but no labels, it shows that the entry needs both a printer and something
        // received.
        QTest::newRow("partly received without a label printer")
            << "demo-po-partial" << false
            << (QStringList { discount } + common
                   + QStringList { reserve, rma, complete, "(" + remove + ")" });
        QTest::newRow("received: no discount, no reserve date")
            << "demo-po-received" << true
            << (common + QStringList { labels, rma, "(" + remove + ")" });
        QTest::newRow("in transit")
            << "demo-po-transit" << true
            << (QStringList { discount } + common + QStringList { reserve, remove });
    }
    void theMoreMenuFollowsTheStatus()
    {
        QFETCH(QString, uid);
        QFETCH(bool, labelPrinter);
        QFETCH(QStringList, entries);
        // Set before open(), so the answer is in place whenever the menu first asks for it.
        screenLinks<PurchasingLinks>().orderActions.hasLabelPrinter
            = [labelPrinter] { return labelPrinter; };
        auto *dialog = open(uid);
        QCOMPARE(labelsOf(dialog->actions()->moreItems()), entries);
    }

    // In these rows continue_ comes with two actions to choose from, while receive and none come
    // with an empty list. The empty lists are spelled QList<Action> because the value streamed in
    // must have exactly the column's type.
    void thePrimaryActionFollowsStatusAndReceipts_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<PurchaseOrderPrimaryActionENUM>("primary");
        QTest::addColumn<QList<PurchaseOrderActiveActionENUM>>("continueActions");
        QTest::newRow("new with a line") << "demo-po-1" << P::continue_
                                         << QList { Action::sendToSupplier, Action::directReceive };
        QTest::newRow("sent") << "demo-po-sent" << P::receive << QList<Action> {};
        QTest::newRow("in transit") << "demo-po-transit" << P::receive << QList<Action> {};
        QTest::newRow("partly received with goods in")
            << "demo-po-partial" << P::continue_
            << QList { Action::receive, Action::setAsReceived };
        QTest::newRow("received") << "demo-po-received" << P::none << QList<Action> {};
        QTest::newRow("closed") << "demo-po-closed" << P::none << QList<Action> {};
    }
    void thePrimaryActionFollowsStatusAndReceipts()
    {
        QFETCH(QString, uid);
        QFETCH(PurchaseOrderPrimaryActionENUM, primary);
        QFETCH(QList<PurchaseOrderActiveActionENUM>, continueActions);
        auto *dialog = open(uid);
        const auto &s = dialog->cubit()->state();
        QCOMPARE(s.primaryAction(), primary);
        QCOMPARE(s.continueActions(), continueActions);
        // Checks the widget as well as the state: for none, no button may exist at all, not merely
        // a disabled one.
        auto *button
            = dialog->actions()->findChild<QWidget *>(QStringLiteral("purchaseOrderPrimaryAction"));
        QCOMPARE(button != nullptr, primary != P::none);
    }

    // The freight question says "You have made changes": with nothing
    // changed here Receive goes straight on, after a discount it asks first.
    void theFreightQuestionFollowsChangesMadeHere_data()
    {
        // The key row repeats the unchanged case to show that Ctrl+Return takes the same way as a
        // click on Receive.
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("nothing changed: straight to the receipt") << false << false;
        QTest::newRow("nothing changed, by the submit key") << false << true;
        QTest::newRow("the discount changed: asked first") << true << false;
    }
    void theFreightQuestionFollowsChangesMadeHere()
    {
        QFETCH(bool, changed);
        QFETCH(bool, byKeys);
        // Shared ownership, because the functions below stay in the links until cleanup(), after
        // this test's locals are gone.
        auto receipts = std::make_shared<int>(0);
        // Stands in for the receipt screens. Either link may be the one that opens, so both raise
        // the same counter, and both return nullopt, as if the user had left without receiving
        // anything.
        screenLinks<PurchasingLinks>().openReceivement
            = [receipts](QWidget *, QString, ReceivementModeENUM, const PurchaseOrder &)
            -> QCoro::Task<std::optional<PurchaseOrderReceivementOutcome>> {
            ++*receipts;
            co_return std::nullopt;
        };
        screenLinks<PurchasingLinks>().openReceivementList =
            [receipts](QWidget *, const QList<Receivement> &,
                ReceivementModeENUM) -> QCoro::Task<std::optional<PurchaseOrderReceivementChoice>> {
            ++*receipts;
            co_return std::nullopt;
        };
        auto *dialog = open(QStringLiteral("demo-po-sent"));
        // The supplier's percentage would change the freight either way.
        QVERIFY(dialog->cubit()->state().canRecalculateFreightFromSupplierFreightPercentage());
        // Goes through the cubit directly instead of the discount dialog. The update must be
        // complete before Receive is pressed, or the change would not yet count as made here.
        if (changed) {
            PurchaseOrderGeneralFormData form;
            form.discountRate = 1000;
            await(dialog->cubit()->onGeneralDataUpdated(form));
            QVERIFY(dialog->cubit()->state().updateGeneralDataState.isComplete());
        }
        QCOMPARE(dialog->cubit()->state().primaryAction(), P::receive);
        auto *button = findByAccessibleName<QAbstractButton>(dialog->actions(), t().receive());
        QVERIFY(button);
        if (byKeys) {
            // Without this wait the key could go to a widget outside the dialog, or to none.
            QTRY_VERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        // Searches afresh at each call, so it can be polled. Only a visible dialog counts; one
        // that has been closed but not yet deleted is passed over.
        const auto question = []() -> GlobalConfirmDialog * {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->objectName() == u"purchaseOrderRecalculateFreightDialog"
                    && top->isVisible())
                    return qobject_cast<GlobalConfirmDialog *>(top);
            return nullptr;
        };
        // The receipt is awaited first. Looking for the question any earlier would prove nothing,
        // as it might still have been about to appear.
        if (!changed) {
            QTRY_COMPARE(*receipts, 1);
            QVERIFY(!question());
            return;
        }
        // While the question is up no receipt may have opened. Answering no declines only the new
        // freight: the receipt still opens, exactly once.
        QTRY_VERIFY(question());
        QCOMPARE(*receipts, 0);
        auto *no = findByAccessibleName<QAbstractButton>(question(), t().no());
        QVERIFY(no);
        QTest::mouseClick(no, Qt::LeftButton);
        QTRY_COMPARE(*receipts, 1);
    }

    // Works on a state built by hand, with no dialog or backend, so only the rule itself is
    // tested. A new order without lines offers nothing, whereas demo-po-1, which has a line,
    // offers continue_.
    void aNewOrderWithoutLinesHasNoPrimaryAction()
    {
        PurchaseOrderOpenState s;
        PurchaseOrder order;
        order.status = PurchaseOrderStatusENUM::new_;
        s.purchaseOrder = AsyncData<PurchaseOrder>::complete(order);
        QCOMPARE(s.primaryAction(), P::none);
        QVERIFY(s.continueActions().isEmpty());
        // Something received on a partly received order asks to continue.
        order.status = PurchaseOrderStatusENUM::partiallyReceived;
        // The line has an ordered quantity and no received quantity set. Setting the order as
        // received is then not offered, and with receive as the only action left it becomes the
        // primary action itself. The demo-po-partial row, with goods in, gets both actions and
        // continue_.
        PurchaseOrderItem line;
        line.quantityOrdered = 1000;
        order.items << line;
        s.purchaseOrder = AsyncData<PurchaseOrder>::complete(order);
        QCOMPARE(s.primaryAction(), P::receive);
        QCOMPARE(s.continueActions(), QList { Action::receive });
    }

    void sendingToTheSupplierSendsTheStatusThenOnlyTheAddress_data()
    {
        QTest::addColumn<bool>("sendEmail");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("mailed");
        QTest::newRow("with the e-mail, trimmed")
            << true << "  ordre@kaffe.example " << QStringList { "ordre@kaffe.example" };
        QTest::newRow("without the e-mail") << false << "ordre@kaffe.example" << QStringList {};
        QTest::newRow("ticked with an empty address") << true << "   " << QStringList {};
    }
    void sendingToTheSupplierSendsTheStatusThenOnlyTheAddress()
    {
        QFETCH(bool, sendEmail);
        QFETCH(QString, typed);
        QFETCH(QStringList, mailed);
        auto *dialog = open(QStringLiteral("demo-po-1"));
        // Drops the requests made while the order was opened, so that only those caused by sending
        // are counted.
        h->backend().clearRequests();
        await(dialog->cubit()->onNewSetAsSentToSupplier(typed, sendEmail));
        const auto puts = statusChanges(QStringLiteral("demo-po-1"));
        QCOMPARE(puts.size(), 1);
        // The whole body is compared, so an additional field in the status change would fail the
        // test.
        QCOMPARE(PurchasingHarness::bodyOf(puts.first()),
            (QJsonObject {
                { "status", "SENT_TO_SUPPLIER" }, { "supplierUid", "demo-supplier-kaffe" } }));
        QStringList sent;
        for (const auto &r : emails(QStringLiteral("demo-po-1"))) {
            const QJsonObject body = PurchasingHarness::bodyOf(r);
            // The mail request may carry the address and nothing else.
            QCOMPARE(body.keys(), QStringList { "email" });
            sent << body.value("email").toString();
        }
        QCOMPARE(sent, mailed);
        // Sent to the supplier: the dialog closes with the order and a refresh.
        QTRY_VERIFY(m_result.has_value());
        QVERIFY(m_result->has_value());
        QVERIFY((*m_result)->refresh);
        QCOMPARE((*m_result)->purchaseOrder->status, PurchaseOrderStatusENUM::sentToSupplier);
    }

    // The mail depends on the status change: when the backend answers 500 the order stays new,
    // nothing is mailed and the dialog stays open, which shows as an empty outer m_result.
    void aRefusedStatusChangeSendsNoEmail()
    {
        auto *dialog = open(QStringLiteral("demo-po-1"));
        h->backend().setOverride("PUT",
            "/v2/tenants/demo-tenant/stores/demo-store/purchase-orders/demo-po-1",
            { .status = 500 });
        await(dialog->cubit()->onNewSetAsSentToSupplier(QStringLiteral("a@b.example"), true));
        QVERIFY(
            dialog->cubit()->state().purchaseOrder.data->status == PurchaseOrderStatusENUM::new_);
        QVERIFY(emails(QStringLiteral("demo-po-1")).isEmpty());
        QVERIFY(!m_result.has_value());
    }

    void theSendDialogTrimsAndChecksTheAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("blanks around") << "  ordre@kaffe.example  " << true;
        QTest::newRow("no address") << "ordre.kaffe.example" << false;
    }
    void theSendDialogTrimsAndChecksTheAddress()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        auto *dialog = open(QStringLiteral("demo-po-1"));
        // Opens the dialog by itself, apart from the cubit's sending. `answer` gets `done` and a
        // value when the dialog closes.
        auto answer = dialogs::start(SendToSupplierDialog::open(dialog,
            *dialog->cubit()->state().purchaseOrder.data, dialog->cubit()->state().supplier.data));
        auto *send = dialogs::shownDialog<SendToSupplierDialog>();
        QVERIFY(send);
        send->emailField()->setText(typed);
        QTest::keyClick(send->emailField()->editor(), Qt::Key_Return, Qt::ControlModifier);
        // A refusal gives no event to wait for, so pending requests are waited out before checking
        // that the dialog is still unanswered. It is then closed by hand so that its flow ends
        // within the test.
        if (!accepted) {
            QVERIFY(waitForSentRequests(h->backend()));
            QVERIFY(!answer->done);
            send->closeWithoutResult();
            QTRY_VERIFY(answer->done);
            return;
        }
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value);
        QCOMPARE(answer->value->email, QStringLiteral("ordre@kaffe.example"));
        // The test ticks nothing, so this also shows that the e-mail choice is on unless the user
        // turns it off.
        QVERIFY(answer->value->sendEmail && answer->value->confirmed);
    }

    void theEmailDialogSendsTheTrimmedAddressOnce()
    {
        auto *dialog = open(QStringLiteral("demo-po-sent"));
        // The address is handed over with blanks around it and never retyped, so the trimming has
        // to cover the prefilled text too.
        startFlow(dialog,
            PurchaseOrderSendToEmailDialog::open(dialog, QStringLiteral("  x@y.example "),
                *dialog->cubit()->state().purchaseOrder.data, h->purchases, DemoTenant::tenant()));
        auto *mail = dialogs::shownDialog<PurchaseOrderSendToEmailDialog>();
        QVERIFY(mail);
        // The dialog closes itself after a successful send, so `mail` must not be used after the
        // release; this pointer tells when it is gone.
        QPointer<PurchaseOrderSendToEmailDialog> alive(mail);
        // Set before the key press so that the request is caught. Holding the answer keeps the
        // send in progress long enough to try a second one.
        h->backend().setOverride("POST",
            QStringLiteral("/v2/tenants/{t}/stores/{s}/purchase-orders/demo-po-sent/receipt"),
            { .held = true, .times = 1 });
        QTest::keyClick(mail->emailField()->editor(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(mail->cubit()->state().sendEmailState.isInProgress());
        // Released only once the backend holds it: a release before the
        // request arrived would leave it held for good.
        QTRY_COMPARE(emails(QStringLiteral("demo-po-sent")).size(), 1);
        // A second Enter while it runs starts nothing.
        startFlow(mail->cubit(), mail->cubit()->onSendEmail(QStringLiteral("x@y.example")));
        h->backend().releaseHeld();
        // Counting only after the dialog has closed leaves time for a second request to show up,
        // had the second Enter started one.
        QTRY_VERIFY(!alive);
        const auto sent = emails(QStringLiteral("demo-po-sent"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(PurchasingHarness::bodyOf(sent.first()).value("email").toString(),
            QStringLiteral("x@y.example"));
    }

    // Both enums travel as int, since no meta-type is declared for them here. Cancelling must read
    // as idle, neither as done nor as an error.
    void thePdfIsReportedOnlyOnceWritten_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("status");
        QTest::newRow("cancelled: nothing")
            << int(RecordingFileSaveDialog::Answer::cancel) << int(AsyncStatus::idle);
        QTest::newRow("written") << int(RecordingFileSaveDialog::Answer::write)
                                 << int(AsyncStatus::complete);
        QTest::newRow("the disk is full")
            << int(RecordingFileSaveDialog::Answer::fail) << int(AsyncStatus::error);
    }
    void thePdfIsReportedOnlyOnceWritten()
    {
        QFETCH(int, answer);
        QFETCH(int, status);
        QTemporaryDir folder;
        auto record = RecordingFileSaveDialog::install(
            RecordingFileSaveDialog::Answer(answer), folder.path());
        auto *dialog = open(QStringLiteral("demo-po-sent"));
        QList<AsyncStatus> seen;
        // Collects the status at each state change, not just the last one, so a complete that
        // shows too early is caught even if another status replaces it.
        connect(dialog->cubit(), &CubitBase::stateChanged, this,
            [&seen, dialog] { seen << dialog->cubit()->state().downloadOrderAsPdfState.status; });
        await(dialog->cubit()->onDownloadOrderAsPdf());
        QCOMPARE(record->requests.size(), 1);
        QCOMPARE(int(dialog->cubit()->state().downloadOrderAsPdfState.status), status);
        // Nothing reads as done before the save dialog answered.
        QCOMPARE(seen.count(AsyncStatus::complete), status == int(AsyncStatus::complete) ? 1 : 0);
        // The name reported to the user must be that of the file really written, as the recording
        // dialog noted it. The file is checked here because the temporary folder is removed when
        // the test ends.
        if (status == int(AsyncStatus::complete)) {
            QVERIFY(QFile::exists(record->lastPath));
            QCOMPARE(*dialog->cubit()->state().downloadOrderAsPdfState.data,
                fileNameOf(record->lastPath));
        }
    }

    void theOfferedPdfNameCannotLeaveTheFolder()
    {
        // Cancelling is enough: the suggested name is recorded when the save dialog is asked,
        // before anything would be written.
        auto record = RecordingFileSaveDialog::install(RecordingFileSaveDialog::Answer::cancel);
        // An order of the supplier whose name holds "/" and "..".
        auto create = h->purchases.createPurchaseOrder(
            PurchaseOrderCreate { .supplierUid = QStringLiteral("demo-supplier-slash") },
            DemoTenant::store(), DemoTenant::tenant());
        const PurchaseOrder made = await(std::move(create));
        auto *dialog = open(made.purchaseOrderUid);
        await(dialog->cubit()->onDownloadOrderAsPdf());
        QCOMPARE(record->requests.size(), 1);
        const QString name = record->requests.first().baseName;
        QVERIFY2(
            !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QStringLiteral("..")),
            qPrintable(name));
        // The supplier must still be recognisable, so a name that is simply emptied or replaced
        // would not pass.
        QVERIFY(name.contains(QStringLiteral("Import AS")));
    }

    // The second column is the expected outcome on both sides: whether the client asks about the
    // price, and whether the backend accepts the change.
    void thePurchasePriceRuleHoldsForTheAdministratorOnly_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("prompted");
        QTest::newRow("administrator 1001") << "1001" << true;
        QTest::newRow("store user 1002") << "1002" << false;
    }
    // The user is set twice, and the two must agree: signIn() decides what the backend sees, the
    // link decides which role the client sees. The first half tests the client's rule, the second
    // the backend's.
    void thePurchasePriceRuleHoldsForTheAdministratorOnly()
    {
        QFETCH(QString, user);
        QFETCH(bool, prompted);
        h->signIn(user);
        screenLinks<PurchasingLinks>().signedInUser = [prompted] {
            return userWithRole(prompted ? TenantRoleENUM::admin : TenantRoleENUM::unknown);
        };
        auto *dialog = open(QStringLiteral("demo-po-sent"));
        // A copy, because updateItem() below changes the order held in the state.
        const PurchaseOrderItem cable = dialog->cubit()->state().purchaseOrder.data->items.first();
        bool sawPrompt = false;
        // Watched through the signal, since the prompt's state may have moved on by the time
        // updateItem() returns.
        connect(dialog->cubit(), &CubitBase::stateChanged, this, [&sawPrompt, dialog] {
            if (dialog->cubit()->state().promptUpdateSupplierProductPurchasePriceState.isComplete())
                sawPrompt = true;
        });
        // The prompt's dialog is answered no when it shows.
        QTimer closer;
        // The await below could otherwise wait on a prompt that nobody answers. The order's own
        // dialog is skipped by its object name, as it may be the active modal widget when no
        // prompt is showing.
        connect(&closer, &QTimer::timeout, this, [] {
            if (auto *confirm = qobject_cast<GlobalDialog *>(QApplication::activeModalWidget()))
                if (confirm->objectName() != QLatin1String("purchaseOrderDialog"))
                    confirm->closeWithoutResult();
        });
        closer.start(20);
        await(dialog->cubit()->updateItem(cable.purchaseOrderItemUid, { .unitPrice = 11100 }));
        QCOMPARE(sawPrompt, prompted);
        // Past the client: only an administrator's token may change the price.
        h->backend().clearRequests();
        SupplierProductUpdate update;
        update.purchasePrice = 100;
        update.supplierSku = QStringLiteral("NW-CAB-200");
        // Calls the repository directly, past the cubit and its rule, so that the backend has to
        // decide.
        auto change = h->suppliers.updateSupplierProduct(
            QStringLiteral("sp-demo-supplier-nordic-demo-product-cable"), update,
            QStringLiteral("demo-supplier-nordic"), DemoTenant::tenant());
        bool refused = false;
        try {
            await(std::move(change));
        } catch (...) {
            refused = true;
        }
        QCOMPARE(refused, !prompted);
        // One request in both rows: the store user's change did reach the backend and was refused
        // there, not held back by the client.
        const auto puts = h->sent(
            "PUT", QStringLiteral("/products/sp-demo-supplier-nordic-demo-product-cable"));
        QCOMPARE(puts.size(), 1);
    }

    // Covers what follows once the user has picked a new price. The supplier is not passed in, so
    // the one in the request path has to come from the open order.
    void theChosenPriceUpdateGoesToTheSupplierProduct()
    {
        auto *dialog = open(QStringLiteral("demo-po-sent"));
        await(dialog->cubit()->onUpdateSupplierProductPurchasePrice(12300,
            QStringLiteral("sp-demo-supplier-nordic-demo-product-cable"),
            QStringLiteral("NW-CAB-200")));
        // Both states are accepted, as the update may already have been reset to idle. The request
        // checked below is the real proof.
        QVERIFY(dialog->cubit()->state().updateSupplierProductPurchasePriceState.isIdle()
            || dialog->cubit()->state().updateSupplierProductPurchasePriceState.isComplete());
        const auto puts = h->sent("PUT",
            QStringLiteral("/suppliers/demo-supplier-nordic/products/"
                           "sp-demo-supplier-nordic-demo-product-cable"));
        QCOMPARE(puts.size(), 1);
        QCOMPARE(PurchasingHarness::bodyOf(puts.first()),
            (QJsonObject { { "purchasePrice", 12300 }, { "supplierSku", "NW-CAB-200" } }));
    }

    void archiveAndDeleteCloseTheDialogWithTheOrder_data()
    {
        QTest::addColumn<bool>("archive");
        QTest::newRow("archive") << true;
        QTest::newRow("delete") << false;
    }
    void archiveAndDeleteCloseTheDialogWithTheOrder()
    {
        QFETCH(bool, archive);
        auto *dialog = open(QStringLiteral("demo-po-1"));
        if (archive)
            await(dialog->cubit()->onArchive());
        else
            await(dialog->cubit()->onDelete());
        // The result reaches m_result through awaitClose(), which may resume after the cubit's
        // call has returned.
        QTRY_VERIFY(m_result.has_value());
        // The order is handed back after a delete too, so the caller can tell which one to drop.
        QVERIFY(m_result->has_value() && (*m_result)->refresh && (*m_result)->purchaseOrder);
        if (archive) {
            // Archiving has no request of its own: it is a status change to CLOSED. The requests
            // are not cleared in this test, so the last PUT is the one to look at.
            const auto puts = statusChanges(QStringLiteral("demo-po-1"));
            QCOMPARE(PurchasingHarness::bodyOf(puts.last()),
                (QJsonObject { { "status", "CLOSED" }, { "supplierUid", "demo-supplier-kaffe" } }));
        } else {
            QCOMPARE(h->sent("DELETE", QStringLiteral("/purchase-orders/demo-po-1")).size(), 1);
        }
    }
};

// The .moc include has to follow the class: a Q_OBJECT class defined in a .cpp file needs its
// generated code in the same file.
ZADU_TEST(TestPurchaseOrderActions)
#include "test_purchase_order_actions.moc"
