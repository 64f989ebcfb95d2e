// The serial-number dialogs against the demo tenant: the handler picks the
// single or the multi dialog by the expected quantity, the single dialog's
// validation modes and its comparisons in any letter case, the backend's
// availability answers, a check that got no answer (refusing nothing), the
// number sent as one path segment, and the multi dialog's count, duplicates
// and rows.

#include "features/shared/serialnumbers/multi_serialnumber_input_dialog.h"
#include "features/shared/serialnumbers/serialnumber_input_dialog.h"
#include "features/shared/serialnumbers/serialnumber_input_handler.h"
#include "shared_dialogs_support.h"
#include "test_registry.h"

#include "ui/fields/global_text_field_widget.h"
#include "ui/widgets/global_button.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QUrl>
#include <QVBoxLayout>

using namespace testing;

// The data tables below use both enums as column types, which QTest carries through Qt's meta-type
// system.
Q_DECLARE_METATYPE(ValidationENUM)
Q_DECLARE_METATYPE(AvailabilityTypeENUM)

namespace {

// Used both as the warehouse of a request and as the one expected when a dialog is given none.
const QString kDemoWarehouse = QStringLiteral("demo-warehouse");

// Shared by the waiting coroutine and the test, so it outlives whichever of them ends first.
struct Requested {
    // Set after the result, so a test that has seen it true can read the result.
    bool done = false;
    std::optional<SerialnumberInputResult> result;
};

// Both parameters are taken by value: the coroutine goes on after its caller has returned, and
// references could then point at nothing.
QCoro::Task<> requestInto(SerialnumberItem item, std::shared_ptr<Requested> into)
{
    // Suspends here until the handler's dialog is answered or the handler goes away.
    into->result = co_await SerialnumberInputService::instance().requestInput(std::move(item));
    into->done = true;
}

// Starts a request without waiting for it, so that the test can go on to operate the dialog which
// answers it.
std::shared_ptr<Requested> request(SerialnumberItem item)
{
    auto into = std::make_shared<Requested>();
    // The coroutine starts at once and keeps running after the task object is gone; only the
    // shared result connects it to the test.
    auto running = requestInto(std::move(item), into);
    Q_UNUSED(running);
    return into;
}

// The quantity is in hundredths of a piece: 100 is one piece and 150 one and a half. No value
// means any count. Two calls with the same argument give equal items, which the dismissal test
// relies on.
SerialnumberItem item(std::optional<qint64> expected)
{
    SerialnumberItem i;
    i.sourceUid = QStringLiteral("line-1");
    i.productUid = QStringLiteral("demo-product-phone");
    i.productName = QStringLiteral("Mobiltelefon X200");
    i.storeUid = DemoTenant::store();
    i.warehouseUid = kDemoWarehouse;
    i.expectedQuantity = expected;
    return i;
}

// Adds a number as a user would. It does not wait for the outcome, since a number may be accepted,
// refused or still under check; the callers wait for the state they expect.
void addNumber(MultiSerialnumberInputDialog *dialog, const QString &number)
{
    // The typing helper is given no target, so the focus must be in the field for new numbers
    // first.
    dialog->newNumberField()->editor()->setFocus();
    typeText(number);
    dialogs::press(Qt::Key_Return);
}

} // namespace

// The tests enter at two levels. Some go through request() and a SerialnumberInputHandler placed
// in the window, others open a dialog directly with dialogs::start(). In both cases the answer
// arrives later, so the test polls the done flag before it reads the value. A dialog that refuses
// its input stays open, with done still false.
class TestSerialnumberDialogs : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SharedDialogsHarness> h;

    // The single dialog opened with the arguments, the text typed and
    // submitted with the activator and Enter.
    SerialnumberInputDialog *submitSingle(SerialnumberInputDialogArgs args, const QString &text,
        std::shared_ptr<dialogs::Answer<SerialnumberInputDialogResult>> &answer)
    {
        // The caller's answer is set before the dialog is looked for. It stays with the caller
        // because the refused cases go on to press Escape and read it.
        answer = dialogs::start(
            SerialnumberInputDialog::open(h->window.get(), h->repositories(), std::move(args)));
        auto *dialog = dialogs::shownDialog<SerialnumberInputDialog>();
        // QVERIFY returns without a value and cannot be used in a function that returns a pointer,
        // so the callers check for null.
        if (!dialog)
            return nullptr;
        // No focus is set here: the text reaches the field because the dialog opens with the focus
        // in it.
        typeText(text);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        return dialog;
    }

private Q_SLOTS:
    void init() { h = std::make_unique<SharedDialogsHarness>(); }
    void cleanup() { h.reset(); }

    void theHandlerAsksByTheExpectedQuantity_data()
    {
        // The start label is used only for the multi dialog, so the single dialog's row leaves it
        // empty.
        QTest::addColumn<std::optional<qint64>>("expected");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("startLabel");
        QTest::addColumn<bool>("valid");
        // A quantity of 100 is exactly one piece, the case that gets the single dialog.
        QTest::newRow("one piece: the single dialog")
            << std::optional<qint64>(100) << true << QStringList { QStringLiteral("SN-1001") }
            << QString() << true;
        QTest::newRow("two pieces: the multi dialog expecting two")
            << std::optional<qint64>(200) << false
            << QStringList { QStringLiteral("SN-1001"), QStringLiteral("SN-1002") }
            << QStringLiteral("Confirm (0/2 pcs)") << true;
        // Without an expected quantity the label has no total, and one number is enough to
        // confirm.
        QTest::newRow("any count: the multi dialog, open")
            << std::optional<qint64>() << false << QStringList { QStringLiteral("SN-1003") }
            << QStringLiteral("Confirm (0 pcs)") << true;
        // 150 hundredths round down to one whole piece, hence "0/1", but this is not exactly 100
        // and so does not get the single dialog.
        QTest::newRow("a piece and a half: the multi dialog expecting one")
            << std::optional<qint64>(150) << false << QStringList { QStringLiteral("SN-1004") }
            << QStringLiteral("Confirm (0/1 pcs)") << true;
    }

    void theHandlerAsksByTheExpectedQuantity()
    {
        QFETCH(std::optional<qint64>, expected);
        QFETCH(bool, single);
        QFETCH(QStringList, numbers);
        QFETCH(QString, startLabel);
        QFETCH(bool, valid);

        // The handler is in place before the request is made. Adding it to the layout gives it to
        // the window, so it is not deleted here.
        auto *host = new SerialnumberInputHandler(h->repositories(), new QWidget);
        auto *layout = new QVBoxLayout(h->window.get());
        layout->addWidget(host);
        const auto asked = request(item(expected));

        if (single) {
            QVERIFY(dialogs::shownDialog<SerialnumberInputDialog>());
            typeText(numbers.first());
            dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        } else {
            auto *dialog = dialogs::shownDialog<MultiSerialnumberInputDialog>();
            QVERIFY(dialog);
            QCOMPARE(dialog->confirmButton()->label(), startLabel);
            for (const QString &number : numbers) {
                // A number joins the list some time after Enter, so the loop waits for the count
                // to grow before it types the next one.
                const int before = int(dialog->cubit()->state().serialnumbers.size());
                addNumber(dialog, number);
                QTRY_COMPARE(dialog->cubit()->state().serialnumbers.size(), before + 1);
            }
            // The count now equals the expected one, or none was expected.
            QVERIFY(dialog->confirmButton()->isEnabled());
            dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        }
        QTRY_VERIFY(asked->done);
        QCOMPARE(asked->result->isValid(), valid);
        QCOMPARE(asked->result->serialnumberItem.serialnumbers, QList<QString>(numbers));
        // The single dialog offered no warehouse: the request's stays.
        QCOMPARE(asked->result->serialnumberItem.warehouseUid, kDemoWarehouse);
        // The service is one instance for all tests, so an answered request must not stay pending
        // there.
        QVERIFY(!SerialnumberInputService::instance().hasPendingRequest());
    }

    // A dismissal is an answer too: the requester gets its own item back, and isValid() tells it
    // from a completed one.
    void aDismissedDialogAnswersTheUnchangedRequestAndAnEqualOneAsksAgain()
    {
        auto *host = new SerialnumberInputHandler(h->repositories(), new QWidget);
        (new QVBoxLayout(h->window.get()))->addWidget(host);
        // The second round sends an equal item. It must open a dialog again instead of being
        // dropped as a repeat or answered from the first round.
        for (int round = 0; round < 2; ++round) {
            const auto asked = request(item(100));
            QVERIFY(dialogs::shownDialog<SerialnumberInputDialog>());
            dialogs::press(Qt::Key_Escape);
            QTRY_VERIFY(asked->done);
            QCOMPARE(asked->result->serialnumberItem, item(100));
            QVERIFY(!asked->result->isValid());
        }
    }

    void aHostThatClosesReleasesItsRequester()
    {
        auto *host = new SerialnumberInputHandler(h->repositories(), new QWidget);
        (new QVBoxLayout(h->window.get()))->addWidget(host);
        // Two pieces, so the multi dialog is the one open when the handler is deleted.
        const auto asked = request(item(200));
        QVERIFY(dialogs::shownDialog<MultiSerialnumberInputDialog>());
        // Deleting a widget also takes it out of its parent and layout, so the window does not
        // delete it again. The request must still be answered, or the coroutine would wait
        // forever.
        delete host; // the hosting dialog went away with its handler
        QTRY_VERIFY(asked->done);
        QVERIFY(!asked->result->isValid());
    }

    void validationModes_data()
    {
        // An empty answer column means that the number is refused and the error column holds the
        // text shown. With an answer present, the error stays empty.
        QTest::addColumn<ValidationENUM>("validation");
        QTest::addColumn<std::optional<QString>>("compareWith");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<QString>("error");
        const std::optional<QString> sn = QStringLiteral("SN-1001");
        const std::optional<QString> none;
        const QString wrong = QStringLiteral("Wrong serial number");
        // An empty text is not SN-1001, so this mode refuses it.
        QTest::newRow("always checks an empty field")
            << ValidationENUM::always << sn << QString() << none << wrong;
        // The answer is an empty string, not a missing one: the dialog was confirmed, not
        // dismissed.
        QTest::newRow("when not empty closes on an empty field")
            << ValidationENUM::whenNotEmpty << sn << QString() << std::optional(QString())
            << QString();
        // Blanks count as input here. The field is judged empty before trimming, so three spaces
        // are compared and refused.
        QTest::newRow("when not empty checks blanks")
            << ValidationENUM::whenNotEmpty << sn << QStringLiteral("   ") << none << wrong;
        QTest::newRow("when not empty checks a number")
            << ValidationENUM::whenNotEmpty << sn << QStringLiteral("SN-1002") << none << wrong;
        // SN-1002 differs from SN-1001 and is still returned, since this mode compares nothing.
        QTest::newRow("never checks") << ValidationENUM::none << sn << QStringLiteral("SN-1002")
                                      << std::optional(QStringLiteral("SN-1002")) << QString();
        QTest::newRow("always accepts the number compared with")
            << ValidationENUM::always << sn << QStringLiteral("SN-1001")
            << std::optional(QStringLiteral("SN-1001")) << QString();
    }

    void validationModes()
    {
        QFETCH(ValidationENUM, validation);
        QFETCH(std::optional<QString>, compareWith);
        QFETCH(QString, typed);
        QFETCH(std::optional<QString>, answer);
        QFETCH(QString, error);
        std::shared_ptr<dialogs::Answer<SerialnumberInputDialogResult>> result;
        // Arguments left out keep their defaults. The number to compare with is present in each
        // row, so the outcome depends on the mode and the text.
        auto *dialog = submitSingle({ .productName = QStringLiteral("Sykkel"),
                                        .productUid = QStringLiteral("p-1"),
                                        .serialnumberToCompareWith = compareWith,
                                        .validation = validation },
            typed, result);
        QVERIFY(dialog);
        if (answer) {
            QTRY_VERIFY(result->done);
            QCOMPARE(result->value->serialnumber, *answer);
        } else {
            // The error appears while the dialog stays open. Escape then closes it with no value,
            // unlike the empty string of a confirmed empty field.
            QTRY_COMPARE(dialog->field()->shownError(), std::optional(error));
            QVERIFY(!result->done);
            dialogs::press(Qt::Key_Escape);
            QTRY_VERIFY(result->done);
            QCOMPARE(result->value, std::nullopt);
        }
        QVERIFY(h->availabilityChecks().isEmpty()); // a number to compare with asks no backend
    }

    void lettersAndBlanksAreIgnoredButTheNumberGoesOnAsTyped_data()
    {
        QTest::addColumn<QList<QString>>("unavailable");
        QTest::addColumn<std::optional<QString>>("compareWith");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        // " SN-1001 " without its blanks and in lower case equals the listed "sn-1001", so it is
        // refused.
        QTest::newRow("an unavailable number in other case and blanks")
            << QList<QString> { QStringLiteral("sn-1001") } << std::optional<QString>()
            << QStringLiteral(" SN-1001 ") << QStringLiteral("The serial number is already in use");
        // " sn-1001 " matches SN-1001 in the same way and is accepted.
        QTest::newRow("the number to compare with in other case and blanks")
            << QList<QString> {} << std::optional(QStringLiteral("SN-1001"))
            << QStringLiteral(" sn-1001 ") << QString();
    }

    void lettersAndBlanksAreIgnoredButTheNumberGoesOnAsTyped()
    {
        QFETCH(QList<QString>, unavailable);
        QFETCH(std::optional<QString>, compareWith);
        QFETCH(QString, typed);
        QFETCH(QString, error);
        std::shared_ptr<dialogs::Answer<SerialnumberInputDialogResult>> result;
        auto *dialog = submitSingle({ .productName = QStringLiteral("Sykkel"),
                                        .productUid = QStringLiteral("p-1"),
                                        .serialnumberToCompareWith = compareWith,
                                        .unavailableSerialnumbers = unavailable },
            typed, result);
        QVERIFY(dialog);
        if (error.isEmpty()) {
            QTRY_VERIFY(result->done);
            // Trimming and case folding serve the comparison only: the answer keeps the blanks and
            // the small letters as typed.
            QCOMPARE(result->value->serialnumber, typed);
        } else {
            QTRY_COMPARE(dialog->field()->shownError(), std::optional(error));
            QVERIFY(!result->done);
            dialogs::press(Qt::Key_Escape);
            QTRY_VERIFY(result->done);
        }
    }

    void theBackendDecidesTheAvailability_data()
    {
        QTest::addColumn<AvailabilityTypeENUM>("type");
        QTest::addColumn<std::optional<QString>>("warehouse");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        // No warehouse in the arguments; the request must then name the demo warehouse.
        const std::optional<QString> fromDefault;
        QTest::newRow("delivered from the default warehouse that holds it")
            << AvailabilityTypeENUM::deliver << fromDefault << QStringLiteral("SN-1001")
            << QString();
        // The same number is refused here and accepted in the next row, where the back room is
        // asked, so the two rows show that the warehouse matters.
        QTest::newRow("not in the default warehouse")
            << AvailabilityTypeENUM::deliver << fromDefault << QStringLiteral("SN-2001")
            << QStringLiteral("The serial number does not exist in this warehouse");
        QTest::newRow("delivered from the warehouse asked for")
            << AvailabilityTypeENUM::deliver
            << std::optional(QStringLiteral("demo-warehouse-backroom")) << QStringLiteral("SN-2001")
            << QString();
        // Receiving turns the question round: a number already in stock is refused, and an unknown
        // one, as in the next row, is accepted.
        QTest::newRow("received while in stock")
            << AvailabilityTypeENUM::receive << fromDefault << QStringLiteral("SN-3001")
            << QStringLiteral("The serial number is already in stock");
        QTest::newRow("received when new") << AvailabilityTypeENUM::receive << fromDefault
                                           << QStringLiteral("SN-NEW-1") << QString();
    }

    void theBackendDecidesTheAvailability()
    {
        QFETCH(AvailabilityTypeENUM, type);
        QFETCH(std::optional<QString>, warehouse);
        QFETCH(QString, typed);
        QFETCH(QString, error);
        std::shared_ptr<dialogs::Answer<SerialnumberInputDialogResult>> result;
        // With no number to compare with, the dialog asks the backend.
        auto *dialog = submitSingle({ .availabilityType = type,
                                        .productName = QStringLiteral("Mobiltelefon"),
                                        .productUid = QStringLiteral("p-1"),
                                        .warehouseUid = warehouse },
            typed, result);
        QVERIFY(dialog);
        // Waiting for the answer or the error also ensures that the check has been sent before it
        // is counted below.
        if (error.isEmpty()) {
            QTRY_VERIFY(result->done);
            QCOMPARE(result->value->serialnumber, typed);
        } else {
            QTRY_COMPARE(dialog->field()->shownError(), std::optional(error));
            QVERIFY(!result->done);
        }
        const auto checks = h->availabilityChecks();
        QCOMPARE(checks.size(), 1);
        // The closing slash is needed: without it "demo-warehouse" would also match the path of
        // "demo-warehouse-backroom".
        QVERIFY(checks.first().path.contains(
            QStringLiteral("/warehouses/") + warehouse.value_or(kDemoWarehouse) + u'/'));
        QCOMPARE(checks.first().query.queryItemValue(QStringLiteral("availabilityType")),
            type == AvailabilityTypeENUM::receive ? QStringLiteral("RECEIVE")
                                                  : QStringLiteral("DELIVER"));
    }

    void aCheckWithoutAnAnswerNeitherAcceptsNorRefusesAndCanBeRetried()
    {
        // Set before the dialog is submitted, since that submission sends the check. The override
        // covers this operation for any number.
        h->backend().setOverride("GET",
            h->demo.path(QStringLiteral(
                "/tenants/{t}/stores/{s}/warehouses/{w}/stock/{p}/serialnumbers/{n}")),
            dropped());
        std::shared_ptr<dialogs::Answer<SerialnumberInputDialogResult>> result;
        auto *dialog = submitSingle({ .availabilityType = AvailabilityTypeENUM::receive,
                                        .productName = QStringLiteral("Mobiltelefon"),
                                        .productUid = QStringLiteral("p-1") },
            QStringLiteral("SN-1001"), result);
        QVERIFY(dialog);
        // Some error must be shown, or the user would not know why the dialog stays open, but it
        // must be neither of the two verdicts about stock.
        QTRY_VERIFY(dialog->field()->shownError().has_value());
        const QString shown = *dialog->field()->shownError();
        QVERIFY2(shown != t().serialnumberAlreadyExistsOnWarehouse()
                && shown != t().serialnumberValidationErrorNotFoundOnWarehouse(),
            qPrintable(shown));
        QVERIFY(!result->done);

        // Asked again, the backend answers: the number is in stock.
        h->backend().clearOverrides();
        // The text is still in the field, so confirming again is enough. The number was not
        // remembered as checked, so a new request goes out.
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(dialog->field()->shownError(),
            std::optional(t().serialnumberAlreadyExistsOnWarehouse()));
        QVERIFY(!result->done);
    }

    void theNumberTravelsAsOnePathSegment()
    {
        std::shared_ptr<dialogs::Answer<SerialnumberInputDialogResult>> result;
        // (The stand-in reads the path decoded, so a slash cannot be shown
        // here; the operation table's own test covers it.)
        const QString typed = QStringLiteral("AB 1?x#2");
        // The typed number has a space, a question mark and a hash. Left unencoded in an address,
        // the question mark would begin the query and the hash the fragment, cutting the number
        // off.
        auto *dialog = submitSingle({ .availabilityType = AvailabilityTypeENUM::receive,
                                        .productName = QStringLiteral("Mobiltelefon"),
                                        .productUid = QStringLiteral("p-1") },
            typed, result);
        QVERIFY(dialog);
        // Collected only for the message of a failed wait, to show which address was asked.
        QStringList paths;
        for (const auto &r : h->availabilityChecks())
            paths << r.path + u'?' + r.query.toString();
        QTRY_VERIFY2(result->done, qPrintable(paths.join(u' ')));
        QCOMPARE(result->value->serialnumber, typed);
        const auto checks = h->availabilityChecks();
        QCOMPARE(checks.size(), 1);
        // Takes everything after the marker. Equality with the typed text shows that no part was
        // lost or moved elsewhere.
        const QString segment = checks.first().path.section(QStringLiteral("/serialnumbers/"), 1);
        QCOMPARE(segment, typed);
        // The real query must still be readable, which it would not be if the number's own
        // question mark had started it.
        QCOMPARE(checks.first().query.queryItemValue(QStringLiteral("availabilityType")),
            QStringLiteral("RECEIVE"));
    }

    void theReserveChoiceAndItsWarning()
    {
        // Opened without submitSingle(), because the checkbox is to be used between typing and
        // confirming.
        auto answer
            = dialogs::start(SerialnumberInputDialog::open(h->window.get(), h->repositories(),
                { .productName = QStringLiteral("Mobiltelefon"),
                    .productUid = QStringLiteral("p-1"),
                    .showReserveStockOption = true,
                    .skipAvailabilityCheck = true }));
        auto *dialog = dialogs::shownDialog<SerialnumberInputDialog>();
        QVERIFY(dialog);
        auto *deliverNow = findByAccessibleName<QCheckBox>(
            dialog, t().selectWarehouseWithAccessDialogDeliverNowCheckboxLabel());
        QVERIFY(deliverNow);
        QVERIFY(!deliverNow->isChecked());
        auto *warning = dialog->findChild<QWidget *>(QStringLiteral("onlyReservedWarning"));
        // The field is still empty, so there is nothing to warn about although the box is not
        // ticked.
        QVERIFY(warning && warning->isHidden());
        typeText(QStringLiteral("SN-1"));
        // A number with the box unticked brings the warning up; ticking the box below takes it
        // away again.
        QVERIFY(warning->isVisible());
        QTest::mouseClick(deliverNow, Qt::LeftButton);
        QVERIFY(deliverNow->isChecked());
        QVERIFY(warning->isHidden());
        // The click may have moved the focus, so it is put back in the field before the keys are
        // pressed.
        dialog->field()->editor()->setFocus();
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        // The answer is the opposite of the box: deliver now ticked means reserve false. It is a
        // present false, not a missing value.
        QCOMPARE(answer->value->reserveStock, std::optional(false));
        QCOMPARE(answer->value->serialnumber, QStringLiteral("SN-1"));
    }

    void theMultiDialogCountsAgainstTheExpectedPieces()
    {
        SerialnumberItem asked = item(300);
        asked.skipAvailabilityCheck = true;
        // The expected quantity goes in with the options: 300 hundredths, shown as three pieces.
        auto answer
            = dialogs::start(MultiSerialnumberInputDialog::open(h->window.get(), h->repositories(),
                asked.availabilityType, asked.productUid, {}, asked.storeUid, asked.productName,
                asked.warehouseUid, { .expectedQuantity = 300, .skipAvailabilityCheck = true }));
        auto *dialog = dialogs::shownDialog<MultiSerialnumberInputDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->confirmButton()->label(), QStringLiteral("Confirm (0/3 pcs)"));
        // Confirming needs the exact count: 0/3 and 4/3 are blocked, and 3/3 is open.
        QVERIFY(!dialog->confirmButton()->isEnabled());
        // No waiting between the numbers, as the availability check is off; the label is polled
        // once after the last.
        for (const char *number : { "A-1", "A-2", "A-3" })
            addNumber(dialog, QString::fromLatin1(number));
        QTRY_COMPARE(dialog->confirmButton()->label(), QStringLiteral("Confirm (3/3 pcs)"));
        QVERIFY(dialog->confirmButton()->isEnabled());
        // A number too many is still added to the list. Only confirming is blocked, so the user
        // can choose which one to take out.
        addNumber(dialog, QStringLiteral("A-4"));
        QTRY_COMPARE(dialog->confirmButton()->label(), QStringLiteral("Confirm (4/3 pcs)"));
        QVERIFY(!dialog->confirmButton()->isEnabled());
        // The keyboard must be blocked like the button, or it would return four numbers for three
        // pieces.
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(!answer->done);

        // The activator with X on the focused row takes its number out;
        // the others are numbered by their new places.
        auto *second = findByAccessibleName<QLineEdit>(dialog, QStringLiteral("Serial number #2"));
        QVERIFY(second);
        // The shortcut acts on the row with the focus, so this decides which number goes.
        second->setFocus();
        dialogs::press(Qt::Key_X, Qt::ControlModifier);
        QTRY_COMPARE(dialog->cubit()->state().serialnumbers,
            (QList<QString> {
                QStringLiteral("A-1"), QStringLiteral("A-3"), QStringLiteral("A-4") }));
        // The row widgets may follow the state a little later, so they are polled. A-3 is now #2
        // and A-4 is #3, and no row is left with the name #4.
        QTRY_COMPARE(dialog->rowFields().size(), 3);
        QVERIFY(findByAccessibleName<QLineEdit>(dialog, QStringLiteral("Serial number #3")));
        QTRY_VERIFY(!findByAccessibleName<QLineEdit>(dialog, QStringLiteral("Serial number #4")));
        // The count is back at 3/3, so the same keys that did nothing before now confirm.
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value->serialnumbers,
            (QList<QString> {
                QStringLiteral("A-1"), QStringLiteral("A-3"), QStringLiteral("A-4") }));
        QVERIFY(h->availabilityChecks().isEmpty());
    }

    void theMultiDialogRefusesDuplicatesAndSpaces()
    {
        // Opened with two numbers already in the list and no options, so the label shows a count
        // without a total.
        auto answer = dialogs::start(MultiSerialnumberInputDialog::open(h->window.get(),
            h->repositories(), AvailabilityTypeENUM::deliver, QStringLiteral("p-1"),
            { QStringLiteral("SN-1001"), QStringLiteral("SN-1002") }, DemoTenant::store(),
            QStringLiteral("Mobiltelefon"), kDemoWarehouse));
        auto *dialog = dialogs::shownDialog<MultiSerialnumberInputDialog>();
        QVERIFY(dialog);
        // The last number of the request stands at the top.
        QCOMPARE(dialog->rowFields().first()->text(), QStringLiteral("SN-1002"));
        QCOMPARE(dialog->confirmButton()->label(), QStringLiteral("Confirm (2 pcs)"));

        dialog->newNumberField()->editor()->setFocus();
        // The space is dropped during typing, so "sn -1001" already reads "sn-1001" before Enter.
        // It then equals SN-1001 in the list when case is ignored.
        typeText(QStringLiteral("sn -1001"));
        QCOMPARE(dialog->newNumberField()->text(), QStringLiteral("sn-1001"));
        dialogs::press(Qt::Key_Return);
        // Compared without waiting: a duplicate is found in the dialog's own list and needs no
        // backend.
        QCOMPARE(dialog->newNumberField()->shownError(),
            std::optional(t().theSerialnumberIsAlreadyAdded()));
        // The refused text stays for correction, whereas a number refused by the backend is
        // cleared from the field, as the next test shows.
        QCOMPARE(dialog->newNumberField()->text(), QStringLiteral("sn-1001"));
        QCOMPARE(dialog->cubit()->state().serialnumbers.size(), 2);
        QVERIFY(h->availabilityChecks().isEmpty());

        // A row changed to equal another one cannot be confirmed.
        auto *top = dialog->rowFields().first();
        // The top row holds SN-1002. Its text is selected first so that typing replaces it, which
        // makes the row equal to the other one.
        top->editor()->setFocus();
        top->lineEdit()->selectAll();
        typeText(QStringLiteral("SN-1001"));
        QTRY_COMPARE(top->shownError(), std::optional(t().theSerialnumberMustBeUnique()));
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(!answer->done);
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
        // Escape gives no value at all, so neither the changed row nor the two starting numbers
        // come back as an answer.
        QCOMPARE(answer->value, std::nullopt);
    }

    void theMultiDialogChecksEachNumberAndKeepsAFailedCheckOut()
    {
        // No skip option is given, so each number is checked before it joins the list.
        auto answer = dialogs::start(MultiSerialnumberInputDialog::open(h->window.get(),
            h->repositories(), AvailabilityTypeENUM::deliver, QStringLiteral("p-1"), {},
            DemoTenant::store(), QStringLiteral("Mobiltelefon"), kDemoWarehouse));
        auto *dialog = dialogs::shownDialog<MultiSerialnumberInputDialog>();
        QVERIFY(dialog);
        addNumber(dialog, QStringLiteral("SN-2001")); // in the back room only
        QTRY_COMPARE(dialog->newNumberField()->shownError(),
            std::optional(t().serialnumberValidationErrorNotFoundOnWarehouse()));
        // The field is empty again after the refusal and ready for the next number.
        QCOMPARE(dialog->newNumberField()->text(), QString());
        QVERIFY(dialog->cubit()->state().serialnumbers.isEmpty());

        // From here the checks get no answer, until the overrides are cleared.
        h->backend().setOverride("GET",
            h->demo.path(QStringLiteral(
                "/tenants/{t}/stores/{s}/warehouses/{w}/stock/{p}/serialnumbers/{n}")),
            dropped());
        addNumber(dialog, QStringLiteral("SN-1001"));
        // The failure must be recorded before the overrides are cleared, or the pending check
        // could still be answered normally.
        QTRY_VERIFY(dialog->cubit()->state().checkAvailabilityState.isError());
        h->backend().clearOverrides();
        const QString shown = dialog->cubit()->state().checkAvailabilityState.error->message;
        // A lost answer must not be reported as a number missing from the warehouse.
        QVERIFY2(shown != t().serialnumberValidationErrorNotFoundOnWarehouse(), qPrintable(shown));
        QVERIFY(dialog->cubit()->state().serialnumbers.isEmpty());

        // The same number as in the failed check: the failure left no trace that would make it a
        // duplicate or keep it refused.
        addNumber(dialog, QStringLiteral("SN-1001"));
        QTRY_COMPARE(
            dialog->cubit()->state().serialnumbers, QList<QString> { QStringLiteral("SN-1001") });
        // The store in the address is the one the dialog was opened with.
        QVERIFY(
            h->availabilityChecks().last().path.contains(QStringLiteral("/stores/demo-store/")));
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        // Only the number that passed its check is returned, and only once in spite of the two
        // attempts.
        QCOMPARE(answer->value->serialnumbers, QList<QString> { QStringLiteral("SN-1001") });
    }
};

ZADU_TEST(TestSerialnumberDialogs)
#include "test_serialnumber_dialogs.moc"
