// One delivery on its dialog against the demo tenant: the load in the
// order's store, the action row's rules, "delivered" through deliver-out
// for lines still to deliver, only changed texts sent, the packing list
// printed under our own name, and the ticket of the order details dialog
// opening it through the seam.

#include "catalogues.h"
#include "deliveries_test_support.h"
#include "features/deliveries/delivery_open/change_delivery_state_dialog.h"
#include "features/deliveries/delivery_open/delivery_open_dialog.h"
#include "features/orders/order_details_open/order_details_actions.h"
#include "features/orders/order_details_open/order_details_open_dialog.h"
#include "features/orders/order_details_open/order_ticket/order_ticket_rows_view.h"
#include "features/orders/order_details_open/order_ticket/order_ticket_table.h"
#include "features/orders/order_links.h"
#include "features/shared/address/address_form_data.h"
#include "features/shared/address/address_form_widget.h"
#include "features/shared/shared_links.h"
#include "l10n/localizations.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/display/rich_text_builder.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_button_options.h"

#include <QLabel>
#include <QSignalSpy>

using namespace testing;

// The tests open the dialog without awaiting it and hold its answer. They end by closing it and
// waiting until the answer is done, so the dialog's coroutine is finished before cleanup takes the
// harness away. One test lets the dialog close itself.
class TestDeliveryOpen : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DeliveriesHarness> h;

    // Opens the nth delivery of the harness and returns once its load has ended, well or badly, so
    // a test can look at the error state as well. The answer comes back through the reference,
    // since the caller needs it after closing the dialog. Returns null when no dialog was shown,
    // which callers check first.
    DeliveryOpenDialog *openDelivery(int n, std::shared_ptr<dialogs::Answer<OrderDelivery>> &answer)
    {
        const auto u = h->update(n);
        answer = dialogs::start(DeliveryOpenDialog::open(
            h->window.get(), u.deliveryUid, u.orderUid, u.storeUid, h->services()));
        auto *dialog = dialogs::shownDialog<DeliveryOpenDialog>();
        // QTRY_VERIFY leaves by a plain return when it fails, which does not compile in a function
        // that returns a pointer. The lambda returns void and so gives it a place to return from.
        if (dialog)
            [&] {
                QTRY_VERIFY(!dialog->cubit()->state().data.isInProgress()
                    && !dialog->cubit()->state().data.isIdle());
            }();
        return dialog;
    }
    // A button that does not exist counts as not enabled, so the checks need no null test of their
    // own.
    static bool enabled(QWidget *w) { return w && w->isEnabled(); }

private Q_SLOTS:
    void init() { h = std::make_unique<DeliveriesHarness>(); }
    void cleanup() { h.reset(); }

    // The first column is the delivery's number in the harness. The edits column stands for three
    // buttons and one menu item that have to switch together, so a single value covers all four.
    void actionRowFollowsTheDelivery_data()
    {
        QTest::addColumn<int>("delivery");
        QTest::addColumn<bool>("edits"); // address, method, date, delete
        QTest::addColumn<bool>("more");
        QTest::addColumn<bool>("status");
        QTest::newRow("complete order") << 1 << true << true << true;
        // The edits are off here while the menu and the status stay on, which shows that the three
        // are decided apart.
        QTest::newRow("dynamic options") << 4 << false << true << true;
        // With edits and menu both off, the status is the one button still enabled of those
        // checked.
        QTest::newRow("delivered, complete order") << 6 << false << false << true;
        QTest::newRow("parked order") << 3 << true << true << true;
    }
    void actionRowFollowsTheDelivery()
    {
        QFETCH(int, delivery);
        QFETCH(bool, edits);
        QFETCH(bool, more);
        QFETCH(bool, status);
        std::shared_ptr<dialogs::Answer<OrderDelivery>> answer;
        auto *dialog = openDelivery(delivery, answer);
        QVERIFY(dialog);
        QVERIFY(dialog->cubit()->state().data.isComplete());
        QCOMPARE(enabled(dialog->changeAddressButton()), edits);
        QCOMPARE(enabled(dialog->changeMethodButton()), edits);
        QCOMPARE(enabled(dialog->changeDateButton()), edits);
        QCOMPARE(enabled(dialog->moreButton()), more);
        // Deleting is the last item of the menu and is disabled exactly when the edit buttons are.
        // It is found by its place, so an item appended after it would change what is checked
        // here.
        QCOMPARE(dialog->moreButton()->items().last().disabled, !edits);
        QCOMPARE(enabled(dialog->changeStatusButton()), status);
        // For the delivered one the focus is expected in the first line, on the row itself or on a
        // widget inside it.
        if (delivery == 6)
            QTRY_VERIFY(dialog->lineRows().first()->hasFocus()
                || dialog->lineRows().first()->isAncestorOf(QApplication::focusWidget()));
        dialog->closeWithDelivery();
        QTRY_VERIFY(answer->done);
        // Closing this way gives the delivery back as the answer, so the value is set; a dialog
        // that closes itself after "delivered" gives none.
        QCOMPARE(answer->value->deliveryUid, h->uid(delivery));
    }

    // The header and the order note's item are whole texts of the language:
    // "Lieferung von auftrag" lowered a German noun, and the note's item
    // was joined with a hyphen ("Auftrag-notiz", "Ordre-notat").
    void theHeaderAndTheNoteItemReadInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("header"); // %1: the order number
        QTest::addColumn<QString>("noteItem");
        QTest::newRow("de") << u"de"_qs << u"Lieferung zu Auftrag %1"_qs << u"Auftragsnotiz"_qs;
        QTest::newRow("nb") << u"nb"_qs << u"Levering av ordre %1"_qs << u"Ordrenotat"_qs;
        QTest::newRow("sv") << u"sv"_qs << u"Leverans av order %1"_qs << u"Ordernotering"_qs;
        // Here the number stands in the middle of the text and not at its end, which a header
        // joined from a word and a number could not give.
        QTest::newRow("fi") << u"fi"_qs << u"Tilauksen %1 toimitus"_qs
                            << u"Tilauksen muistiinpano"_qs;
    }
    void theHeaderAndTheNoteItemReadInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, header);
        QFETCH(QString, noteItem);
        // Set before the dialog is opened, so that its texts are built in this language, and held
        // until the test ends.
        const ScopedLanguage inLanguage(language);
        std::shared_ptr<dialogs::Answer<OrderDelivery>> answer;
        auto *dialog = openDelivery(1, answer);
        QVERIFY(dialog);
        QVERIFY(dialog->cubit()->state().data.isComplete());
        const Order &order = dialog->cubit()->state().order();
        // The voucher number follows in parentheses when the order has one: order 1001 with
        // voucher 55 reads "1001 (55)", and without a voucher just "1001".
        QString number = order.orderNumber;
        if (!order.voucherNumber.isEmpty())
            number += u" ("_qs + order.voucherNumber + u')';
        auto *text = dialog->findChild<QLabel *>(QStringLiteral("deliveryOpenHeaderText"));
        QVERIFY(text);
        // The accessible name is the plain sentence, while the label's own text carries markup;
        // that is why the whole header is compared here and only the number's span below.
        QCOMPARE(text->accessibleName(), header.arg(number));
        // The number alone stands out; the words around it are escaped text.
        QVERIFY2(text->text().contains(u">"_qs + number + u"</span>"_qs), qPrintable(text->text()));
        // The note is found by its place as the first item of the menu.
        QCOMPARE(dialog->moreButton()->items().first().label, noteItem);
        dialog->closeWithDelivery();
        QTRY_VERIFY(answer->done);
    }

    void neitherCompleteNorParkedAllowsNoStateChange()
    {
        // Changes the order in the backend's own data, so it has to happen before the dialog reads
        // it. The same delivery has its status button enabled in the table of the action row,
        // where its order is complete; only the order's state differs here.
        h->bookOrder(h->uid(1)).orderState = wire::OrderOrderStateENUM::confirmed;
        std::shared_ptr<dialogs::Answer<OrderDelivery>> answer;
        auto *dialog = openDelivery(1, answer);
        QVERIFY(dialog);
        QVERIFY(!enabled(dialog->changeStatusButton()));
        dialog->closeWithDelivery();
        QTRY_VERIFY(answer->done);
    }

    void deliveredWithLinesLeftGoesThroughDeliverOut()
    {
        std::shared_ptr<dialogs::Answer<OrderDelivery>> answer;
        auto *dialog = openDelivery(1, answer);
        QVERIFY(dialog);
        // Drops the requests of the opening, so that what is looked at afterwards comes from the
        // change of status.
        h->backend().clearRequests();
        dialog->onChangeStatusPressed();
        auto *choice = dialogs::shownDialog<ChangeDeliveryStateDialog>();
        QVERIFY(choice);
        // Nothing has been chosen yet, so there is nothing to confirm; the button follows once a
        // state is picked.
        QVERIFY(!choice->confirmButton()->isEnabled());
        QVERIFY(chooseInDropdown(
            choice, QStringLiteral("deliveryStateChoice"), label(DeliveryStateENUM::delivered)));
        QTRY_VERIFY(choice->confirmButton()->isEnabled());
        QApplication::setActiveWindow(choice);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        // Not sent: the lines are delivered out first.
        QWidget *deliverOut = nullptr;
        // Two dialogs are known already, the delivery's and the choice, so the wait is for a modal
        // one that is neither of them.
        QTRY_VERIFY((deliverOut = QApplication::activeModalWidget()) && deliverOut != dialog
            && deliverOut != choice);
        QCOMPARE(deliverOut->objectName(), QStringLiteral("orderDeliverDialog"));
        QVERIFY(h->deliveryPuts().isEmpty());
        // Giving up the deliver-out leads back to the delivery dialog, which stays open with no
        // answer, and no state is sent on the way.
        qobject_cast<QDialog *>(deliverOut)->reject();
        QTRY_COMPARE(QApplication::activeModalWidget(), dialog);
        QVERIFY(!answer->done);
        QVERIFY(h->deliveryPuts().isEmpty());
        dialog->closeWithDelivery();
        QTRY_VERIFY(answer->done);
    }

    void aStateSentAloneAndDeliveredCloses()
    {
        std::shared_ptr<dialogs::Answer<OrderDelivery>> answer;
        auto *dialog = openDelivery(6, answer); // every line delivered
        QVERIFY(dialog);
        // Goes straight to the cubit, past the choice dialog. JSON objects compare as a whole, so
        // the check below also proves that no other field was sent along with the state.
        await(dialog->cubit()->onChangeDeliveryState(DeliveryStateENUM::inTransit));
        QCOMPARE(OrdersHarness::bodyOf(h->deliveryPuts().last()),
            QJsonObject({ { QStringLiteral("deliveryState"), QStringLiteral("IN_TRANSIT") } }));
        QCOMPARE(dialog->cubit()->state().delivery().deliveryState, DeliveryStateENUM::inTransit);
        // A change to another state left the dialog open; "delivered" closes it, and the answer is
        // then done but holds no delivery.
        await(dialog->cubit()->onChangeDeliveryState(DeliveryStateENUM::delivered));
        QTRY_VERIFY(answer->done);
        QVERIFY(!answer->value);
    }

    void onlyChangedTextsAreSent()
    {
        std::shared_ptr<dialogs::Answer<OrderDelivery>> answer;
        auto *dialog = openDelivery(1, answer);
        QVERIFY(dialog);
        // The opening's requests are dropped, so the single note request and the missing delivery
        // requests below are those of the edits alone.
        h->backend().clearRequests();
        DeliveryOpenCubit *cubit = dialog->cubit();
        // The first argument is the internal note, the second the note. A missing value means
        // unchanged and leaves its key out of the body.
        await(cubit->onOrderNoteUpdated(QStringLiteral("Porten er låst"), std::nullopt));
        const auto notePuts = h->sent("PUT", QStringLiteral("/orders/") + h->orderUidOf(h->uid(1)));
        QCOMPARE(notePuts.size(), 1);
        QCOMPARE(OrdersHarness::bodyOf(notePuts.first()),
            QJsonObject({ { QStringLiteral("internalNote"), QStringLiteral("Porten er låst") } }));
        QCOMPARE(cubit->state().order().internalNote, QStringLiteral("Porten er låst"));
        // An empty text is a value and not a missing one: it is sent, and so empties the note.
        // Treating both alike would make it impossible to clear a text.
        await(cubit->onOrderNoteUpdated(std::nullopt, QString()));
        QCOMPARE(OrdersHarness::bodyOf(
                     h->sent("PUT", QStringLiteral("/orders/") + h->orderUidOf(h->uid(1))).last()),
            QJsonObject({ { QStringLiteral("note"), QString() } }));
        // The address it already has sends nothing.
        await(cubit->onDeliveryAddressChanged(AddressFormData::fromDeliveryAddress(
            cubit->state().delivery().shipping.deliveryAddress)));
        QVERIFY(h->deliveryPuts().isEmpty());
        QVERIFY(cubit->state().updateDeliveryAddressState.isIdle());
        // The tracking number travels inside the shipping object, without the address or any other
        // part of it. It is sent although it is empty, by the same rule as the note.
        await(cubit->onTrackingNumberUpdated(QString()));
        QCOMPARE(OrdersHarness::bodyOf(h->deliveryPuts().last()),
            QJsonObject({ { QStringLiteral("shipping"),
                QJsonObject({ { QStringLiteral("trackingNumber"), QString() } }) } }));
        dialog->closeWithDelivery();
        QTRY_VERIFY(answer->done);
    }

    void packingListIsPrintedUnderOurName_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("printed") << false;
        QTest::newRow("cancelled") << true;
    }
    void packingListIsPrintedUnderOurName()
    {
        QFETCH(bool, cancelled);
        // Decided before the dialog opens; the printer is reached in both cases, and only its
        // answer differs.
        h->printer.cancels = cancelled;
        std::shared_ptr<dialogs::Answer<OrderDelivery>> answer;
        auto *dialog = openDelivery(1, answer);
        QVERIFY(dialog);
        // A banner left from earlier would otherwise be taken for one of this print, above all in
        // the cancelled case, where none may show.
        GlobalBanner::clearBanner();
        await(dialog->cubit()->onDownloadDeliveryPackingList());
        QTRY_COMPARE(h->printer.printed.size(), 1);
        QCOMPARE(h->printer.printed.first().documentName,
            QStringLiteral("Packing list ") + h->bookOrder(h->uid(1)).orderNumber);
        // A PDF file begins with these four characters, so this tells a real document from an
        // empty or an error answer.
        QVERIFY(h->printer.printed.first().pdf.startsWith("%PDF"));
        // A banner could still be waiting in the event queue. Without this the check that there is
        // none could pass before it had a chance to appear.
        QVERIFY(waitForQueuedWork());
        if (cancelled) {
            QVERIFY(!GlobalBanner::current());
        } else {
            QTRY_VERIFY(GlobalBanner::current());
            QCOMPARE(GlobalBanner::current()->message(),
                QStringLiteral("Packing list was sent to printer"));
        }
        dialog->closeWithDelivery();
        QTRY_VERIFY(answer->done);
    }

    // The delivery's history shows what the backend gave: a creation time it
    // sent as its zero value is no day in 1970, a change without a name has
    // no dash before its time, and the next change is stamped with who made
    // it and when.
    void theHistoryShowsOnlyWhatTheBackendGave()
    {
        const QString uid = h->uid(1);
        // A pointer to the record the backend keeps, so the edits below are what the dialog gets
        // to read. They have to be made before it is opened.
        auto *kept = standin::keptOrderDelivery(h->backend(), h->orderUidOf(uid), uid);
        QVERIFY(kept);
        kept->createdAt = wire::DateTime();
        kept->lastModifiedBy.clear();
        // Read before the change further down, as the mark that the new time has to pass.
        const QDateTime modified = kept->lastModifiedAt.toQDateTime();
        std::shared_ptr<dialogs::Answer<OrderDelivery>> answer;
        auto *dialog = openDelivery(1, answer);
        QVERIFY(dialog);
        // Reads the labels anew on each call, since they change after an update. A missing box
        // gives an empty list, which then fails the check for a text and shows up empty in its
        // message.
        const auto facts = [dialog] {
            QStringList texts;
            if (auto *box = dialog->findChild<QWidget *>(QStringLiteral("deliveryFacts")))
                for (auto *text : box->findChildren<RichTextParagraph *>())
                    texts << text->text();
            return texts;
        };
        // The name stays and an en dash takes the place of the missing creation time.
        QVERIFY2(facts().contains(QStringLiteral("Demo Manager - \u2013")),
            qPrintable(facts().join(u'|')));
        // On a list, contains() looks for a whole entry, so the time has to stand alone in its
        // paragraph. The last check of this group searches the joined text for a dash right before
        // that time.
        QVERIFY2(facts().contains(formatDateTime(modified)), qPrintable(facts().join(u'|')));
        QVERIFY(!facts().join(u'|').contains(QStringLiteral("1970")));
        QVERIFY(!facts().join(u'|').contains(QStringLiteral(" - ") + formatDateTime(modified)));

        // Any change would do; this one makes the backend stamp the delivery anew.
        await(dialog->cubit()->onTrackingNumberUpdated(QStringLiteral("70712345679")));
        const auto changed = h->kept(uid);
        QVERIFY(changed.lastModifiedAt.toQDateTime() > modified);
        QCOMPARE(changed.lastModifiedBy, QStringLiteral("Demo Manager"));
        // The new stamp is in the backend as soon as the change is awaited, but the labels may
        // follow later, so they are read again until they show it.
        QTRY_VERIFY2(facts().contains(QStringLiteral("Demo Manager - ")
                         + formatDateTime(changed.lastModifiedAt.toQDateTime())),
            qPrintable(facts().join(u'|')));
        dialog->closeWithDelivery();
        QTRY_VERIFY(answer->done);
    }

    void aFailingStoreReadFailsTheWholeLoad()
    {
        // No number of times is given, so the failure lasts until the overrides are cleared
        // further down, and the load cannot recover by itself.
        h->backend().setOverride(
            "GET", QStringLiteral("/v2/tenants/{t}/stores/{s}"), { .status = 500 });
        std::shared_ptr<dialogs::Answer<OrderDelivery>> answer;
        auto *dialog = openDelivery(5, answer);
        QVERIFY(dialog);
        QVERIFY(dialog->cubit()->state().data.isError());
        QVERIFY(dialog->findChild<QWidget *>(QStringLiteral("deliveryOpenError")));
        // Read in the order's own store, not the device's.
        QVERIFY(!h->sent("GET", QStringLiteral("/stores/demo-store-2")).isEmpty());
        h->backend().clearOverrides();
        // The delivery was read, and still the dialog shows an error: one failed part fails the
        // load. The count is taken before onInit(), which loads again.
        QVERIFY(h->sent("GET", QStringLiteral("/deliveries/") + h->uid(5)).size() == 1);
        // The same cubit loads again after its error, so a retry needs no new dialog.
        await(dialog->cubit()->onInit());
        QVERIFY(dialog->cubit()->state().data.isComplete());
        dialog->closeWithDelivery();
        QTRY_VERIFY(answer->done);
    }

    void openedAwayFromThePageLoadsItsOwnCarriers()
    {
        std::shared_ptr<dialogs::Answer<OrderDelivery>> answer;
        auto *dialog = openDelivery(1, answer);
        QVERIFY(dialog);
        // No holder is passed in when opening, so the dialog makes its own and loads the carriers
        // into it. Being its parent, the dialog also deletes it; a dialog opened from the
        // deliveries page uses the page's holder instead.
        QVERIFY(dialog->updates());
        QTRY_VERIFY(dialog->updates()->state().deliveryProvidersWithMethod.isComplete());
        QVERIFY(dialog->updates()->parent() == dialog);
        dialog->closeWithDelivery();
        QTRY_VERIFY(answer->done);
    }
};

namespace {

// The strings and the services are taken by value, so the coroutine keeps its own copies while it
// waits for the dialog. References to the caller's arguments could be gone by the time it goes on.
QCoro::Task<std::optional<OrderDelivery>> openDelivery(QWidget *context, QString deliveryUid,
    QString orderUid, QString storeUid, DeliveriesServices services)
{
    co_return co_await DeliveryOpenDialog::open(context, deliveryUid, orderUid, storeUid, services);
}

} // namespace

// The delivery line of the order ticket opens its delivery through the
// seam the shell fills.
class TestTicketDeliveryLine : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DeliveriesHarness> h;

private Q_SLOTS:
    void init() { h = std::make_unique<DeliveriesHarness>(); }
    void cleanup()
    {
        // The link lives outside the test object and would still be there for the next test. It
        // holds services made from the harness, so it is emptied before the harness goes.
        screenLinks<SharedLinks>().openDelivery = {};
        h.reset();
    }

    // A guest's title opened nothing: it opens the guest's address,
    // read-only, titled with what the title shows.
    void aGuestsTitleOpensItsAddressReadOnly()
    {
        CountryRepository *countries = &h->countries;
        // Only the countries are set; the other repositories keep their defaults. The lambda
        // captures the pointer by value, so it does not depend on this function's locals.
        screenLinks<OrderLinks>() = { .repositories = [countries]() -> OrderFollowUpRepositories {
            OrderFollowUpRepositories r;
            r.countries = countries;
            return r;
        } };
        const Order order = await(h->orders.getOrder(
            h->orderUidOf(h->uid(1)), DemoTenant::store(), DemoTenant::tenant()));
        QVERIFY(order.hasGuestCustomer());
        // Started and not awaited, because it ends only when the dialog is closed further down.
        auto details
            = dialogs::start(onOpenOrderDetailsDialog(h->window.get(), order, h->repositories()));
        auto *dialog = dialogs::shownDialog<QDialog>();
        QVERIFY(dialog);
        QWidget *title = nullptr;
        QTRY_VERIFY((title = dialog->findChild<QWidget *>(QStringLiteral("orderCustomerTitle")))
            && title->isVisible());
        QTest::mouseClick(title, Qt::LeftButton);
        AddressFormDialog *address = nullptr;
        // The cast gives null as long as the order's dialog is the topmost modal one, so this
        // waits until the address dialog has come up over it.
        QTRY_VERIFY(
            (address = qobject_cast<AddressFormDialog *>(QApplication::activeModalWidget())));
        QCOMPARE(address->windowTitle(), OrderTicketTableWidget::customerTitleText(order));
        QVERIFY(address->form());
        address->closeWithoutResult();
        // Closing the address leaves the order's dialog open and on top again.
        QTRY_COMPARE(QApplication::activeModalWidget(), dialog);
        qobject_cast<QDialog *>(dialog)->reject();
        QTRY_VERIFY(details->done);
        // The countries belong to the harness, so the link is dropped before cleanup resets it.
        screenLinks<OrderLinks>() = {};
    }

    // The delivery opens from the line's "Show more" button (it was a link
    // on the address), and closing it unchanged reads the order no more.
    void theShowMoreButtonOpensTheDeliveryAndAnUnchangedOneReadsNothing()
    {
        // Shared with the lambda, which is stored in the link and can outlive this function's
        // locals; cleanup empties the link only later.
        auto opened = std::make_shared<QStringList>();
        const DeliveriesServices services = h->services();
        screenLinks<SharedLinks>().openDelivery
            = [opened, services](
                  QWidget *context, QString deliveryUid, QString orderUid, QString storeUid) {
                  *opened << deliveryUid;
                  // Notes the delivery and then opens the real dialog, so the test sees both the
                  // call through the seam and what follows from it.
                  return openDelivery(context, deliveryUid, orderUid, storeUid, services);
              };
        const QString orderUid = h->orderUidOf(h->uid(1));
        const Order order
            = await(h->orders.getOrder(orderUid, DemoTenant::store(), DemoTenant::tenant()));
        auto details
            = dialogs::start(onOpenOrderDetailsDialog(h->window.get(), order, h->repositories()));
        auto *dialog = dialogs::shownDialog<QDialog>();
        QVERIFY(dialog);
        QWidget *line = nullptr;
        QTRY_VERIFY((line = dialog->findChild<QWidget *>(QStringLiteral("deliveryInfo"))));
        // The booked timeslot stands after the date, in parentheses.
        QVERIFY2(line->accessibleName().contains(QStringLiteral("(Formiddag")),
            qPrintable(line->accessibleName()));
        // The ticket draws its lines; the delivery's line is worked in place,
        // as under the pointer.
        auto *ticket = dialog->findChild<OrderTicketTableWidget *>();
        QVERIFY(ticket);
        // Looks for the row whose widget is the delivery's line or contains it. Rows without a
        // built widget are passed over, and -1 means that the line was not found in the ticket.
        int at = -1;
        for (int row = 0; row < ticket->lines()->rowCount() && at < 0; ++row) {
            QWidget *built = ticket->lines()->rowWidget(row);
            if (built && (built == line || built->isAncestorOf(line)))
                at = row;
        }
        QVERIFY(at >= 0);
        // From here on the test works with the widget this returns and not with the one found
        // before, and the button is looked up inside it.
        QWidget *shown = ticket->lines()->showRow(at);
        QVERIFY(shown);
        QWidget *more = nullptr;
        QTRY_VERIFY((more = shown->findChild<QWidget *>(QStringLiteral("deliveryShowMore")))
            && more->isVisible());
        QCOMPARE(more->toolTip(), t().showMore());
        // Counts on each call, so it can be taken once before closing and once at the end.
        const auto reads
            = [&] { return h->sent("GET", QStringLiteral("/orders/") + orderUid).size(); };
        QTest::mouseClick(more, Qt::LeftButton);
        // Checked right after the click without waiting: the link is called while the click is
        // handled, once and with the uid of this line.
        QCOMPARE(*opened, QStringList({ h->uid(1) }));
        auto *delivery = dialogs::shownDialog<DeliveryOpenDialog>();
        QVERIFY(delivery);
        QTRY_VERIFY(delivery->cubit()->state().data.isComplete());
        // The delivery dialog read the order itself; the details read it no more.
        const qsizetype before = reads();
        delivery->closeWithDelivery();
        QTRY_COMPARE(QApplication::activeModalWidget(), dialog);
        qobject_cast<QDialog *>(dialog)->reject();
        QTRY_VERIFY(details->done);
        // Compared only when the details dialog has ended, so that a read of the order sent after
        // the delivery closed would be counted.
        QCOMPARE(reads(), before);
    }
};

ZADU_TEST(TestDeliveryOpen)
ZADU_TEST(TestTicketDeliveryLine)
#include "test_delivery_open.moc"
