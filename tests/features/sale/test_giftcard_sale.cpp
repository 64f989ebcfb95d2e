// Selling gift card products through the add-product flow against the demo
// tenant, answered with real keys: a new own card needs no lookup, a number
// is looked up first (a PayEx card with its system and CVC), a return takes
// the card back without a price, and a card the backend does not know keeps
// the dialog open with nothing added. The CVC reaches the backend on the
// line and the lookup only; the request log masks it in both.

#include "flow_test_support.h"
#include "test_registry.h"

#include "../../ui/dialogs/dialog_driver.h"
#include "demo_payment_input.h"
#include "features/sale/dialogs/giftcard/giftcard_product_input_dialog.h"
#include "l10n/localizations.h"
#include "recording_request_log.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/touch/global_touch_switch_widget.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QUrlQuery>

using namespace testing;

namespace {

// Drives a gift card sale from the dialog to the line that reaches the demo backend. Each test
// starts the add-product flow without waiting for it, fills in the open dialog with keys and
// clicks, and then awaits the flow before it looks at the lines. The main test also counts the
// card lookups among the backend's requests and searches the request log and the order state for
// the CVC. Amounts and quantities on the line are in hundredths, so 500 typed is 50000 and one
// card is 100.
const QString kOwnCard = QStringLiteral("demo-sale-gavekort");
const QString kPayexCard = QStringLiteral("demo-sale-payex-gavekort");

// Sets the focus itself, so it does not depend on where the dialog has put it. A failed QVERIFY
// returns from this helper alone, and the calling test goes on.
void typeInto(QWidget *editor, const QString &text)
{
    QVERIFY(editor);
    editor->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(editor, text);
}

// Finds a switch by its translated accessible name and returns the button inside the row, since
// that is what gets clicked. Gives nullptr when no name matches.
QAbstractButton *switchNamed(QWidget *dialog, const QString &name)
{
    for (auto *row : dialog->findChildren<GlobalTouchSwitchWidget *>())
        if (row->toggle()->accessibleName() == name)
            return row->toggle();
    return nullptr;
}

} // namespace

class TestGiftcardSale : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    // Runs after each row, also one that failed halfway, so a log never stays installed for the
    // next.
    void cleanup() { RecordingRequestLog::uninstall(); }

    void sold_data()
    {
        QTest::addColumn<QString>("product");
        // The PayEx row uses "payex" here as well, and the test branches on these words.
        QTest::addColumn<QString>("how"); // new, existing, return
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("cvc");
        // The number of GET requests for a gift card that the row should cause.
        QTest::addColumn<int>("lookups");
        QTest::addColumn<QString>("extensionCode");
        QTest::addColumn<int>("quantity");
        // Text and not a number, so that a missing price can be told from a price of 0.
        QTest::addColumn<QString>("itemPrice"); // "" for none
        QTest::addColumn<QString>("numberKey");
        // A new card has no number to look up, yet its number property is still expected on the
        // line, with an empty value.
        QTest::newRow("own card, new: no lookup, the amount, an empty number")
            << kOwnCard << "new"
            << ""
            << "" << 0 << "" << 100 << "50000"
            << "VEXAGIFTCARD_NUMBER";
        QTest::newRow("own card onto an existing number: found first")
            << kOwnCard << "existing" << QString::fromLatin1(standin::kDemoInputGiftcard) << "" << 1
            << "" << 100 << "50000"
            << "VEXAGIFTCARD_NUMBER";
        // Quantity -100 is one card coming back. No amount is typed, and the line must have no
        // itemPrice.
        QTest::newRow("own card taken back: quantity -1, no price")
            << kOwnCard << "return" << QString::fromLatin1(standin::kDemoInputGiftcard) << "" << 1
            << "" << -100 << ""
            << "VEXAGIFTCARD_NUMBER";
        QTest::newRow("PayEx: number and CVC, looked up with its system")
            << kPayexCard << "payex" << QString::fromLatin1(standin::kDemoInputPayexGiftcard)
            << "123" << 1 << "PAYEX_GIFTCARD" << 100 << "50000"
            << "PAYEX_GIFTCARD_NUMBER";
    }
    void sold()
    {
        QFETCH(QString, product);
        QFETCH(QString, how);
        QFETCH(QString, number);
        QFETCH(QString, cvc);
        QFETCH(int, lookups);
        QFETCH(QString, extensionCode);
        QFETCH(int, quantity);
        QFETCH(QString, itemPrice);
        QFETCH(QString, numberKey);
        FlowHarness flow;
        // Installed before the flow starts, so that the lookup is recorded along with the request
        // for the line.
        auto *log = RecordingRequestLog::install();
        StoreProduct sold = flow.product(product);
        // The demo's own card may be taken back.
        sold.allowCredit = true;
        // The flow stays pending while the dialog is open. It is kept in running and awaited after
        // the dialog has been submitted.
        auto running = onAddProductToOrder(&flow.window, flow.sale.cubit.get(), std::nullopt, sold);
        auto *dialog = dialogs::shownDialog<GiftcardProductInputDialog>();
        QVERIFY(dialog);
        auto *amount
            = dialog->findChild<GlobalAmountTextFieldWidget *>(QStringLiteral("giftcardAmount"));
        auto *numberField
            = dialog->findChild<GlobalTextFieldWidget *>(QStringLiteral("giftcardNumber"));
        auto *cvcField = dialog->findChild<GlobalTextFieldWidget *>(QStringLiteral("giftcardCvc"));
        // An own card starts as a new one with number and CVC hidden, while a PayEx card needs
        // both from the start.
        QCOMPARE(cvcField->isVisible(), how == u"payex");
        QCOMPARE(numberField->isVisible(), how == u"payex");
        if (how == u"return") {
            QTest::mouseClick(
                switchNamed(dialog, t().createGiftCardDialogReturnSwitch()), Qt::LeftButton);
            // The switch removes the amount and moves the focus to the number. Both are waited
            // for, as they may follow the click with a delay.
            QTRY_VERIFY(!amount->isVisible());
            QTRY_VERIFY(numberField->editor()->hasFocus());
        } else {
            QTRY_VERIFY(amount->editor()->hasFocus());
            QTest::keyClicks(amount->editor(), QStringLiteral("500"));
        }
        // The amount is typed before this switch is used, because the switch moves the focus on to
        // the number.
        if (how == u"existing") {
            QTest::mouseClick(
                switchNamed(dialog, t().createGiftCardDialogUseExistingCardNumberSwitch()),
                Qt::LeftButton);
            QTRY_VERIFY(numberField->editor()->hasFocus());
        }
        if (!number.isEmpty())
            typeInto(numberField->editor(), number);
        if (!cvc.isEmpty()) {
            typeInto(cvcField->editor(), cvc);
            // The CVC must not be readable on screen while it is typed.
            QVERIFY(cvcField->lineEdit()->echoMode() != QLineEdit::Normal);
        }
        // Ctrl+Enter submits from whichever field has the focus.
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        await(std::move(running));
        // Waits for the one expected line to settle before it is read, as the request is sent in
        // the background.
        const auto lines = flow.settledLines(1);
        QCOMPARE(lines.size(), 1);
        const QJsonObject line = lines.first();
        QCOMPARE(line.value(u"productUid").toString(), product);
        QCOMPARE(line.value(u"quantityOrdered").toInt(), quantity);
        // Reading a missing key would give 0, so contains decides first and a line without a price
        // becomes "".
        QCOMPARE(line.contains(u"itemPrice") ? QString::number(line.value(u"itemPrice").toInteger())
                                             : QString(),
            itemPrice);
        QCOMPARE(propertyOf(line, numberKey), number);
        QCOMPARE(propertyOf(line, QStringLiteral("PAYEX_GIFTCARD_CVC")),
            how == u"payex" ? cvc : QStringLiteral("<none>"));
        QList<standin::Request> found;
        // Picks the lookups out of everything the backend received, by method and path.
        for (const auto &r : flow.sale.demo.d.backend.requests())
            if (r.method == "GET" && r.path.contains(u"/giftcards/"))
                found << r;
        QCOMPARE(int(found.size()), lookups);
        if (!found.isEmpty()) {
            // Own cards are looked up with both values empty, and a PayEx card with its system and
            // the typed CVC.
            const QUrlQuery query = found.first().query;
            QCOMPARE(query.queryItemValue(QStringLiteral("extensionCode")), extensionCode);
            QCOMPARE(query.queryItemValue(QStringLiteral("cvc")), cvc);
        }
        // The log holds no CVC: the lookup's query and the line's property masked.
        if (!cvc.isEmpty()) {
            // Goes through each recorded request. Rows without a CVC are skipped, because a search
            // for an empty text would match anything.
            for (const RequestData &request : log->requests) {
                QVERIFY2(
                    !QUrlQuery(request.uri).queryItemValue(QStringLiteral("cvc")).contains(cvc),
                    qPrintable(request.uri.toString()));
                // A body can be of another kind than text, and then it is passed over. The CVC is
                // searched for with its quotes, so that 123 inside a longer number or uid does not
                // count as a find.
                if (const auto *text = std::get_if<QString>(&request.body))
                    QVERIFY2(!text->contains(QStringLiteral("\"%1\"").arg(cvc)), qPrintable(*text));
            }
            // The order state's own text must not hold the CVC either.
            QVERIFY(!flow.sale.state().toText().contains(QStringLiteral("\"%1\"").arg(cvc)));
        }
    }

    // An unknown number: the error under "Invalid card number", the input
    // kept, nothing added; Esc then adds nothing either.
    void anUnknownCardIsRefused()
    {
        FlowHarness flow;
        auto running = onAddProductToOrder(
            &flow.window, flow.sale.cubit.get(), std::nullopt, flow.product(kPayexCard));
        auto *dialog = dialogs::shownDialog<GiftcardProductInputDialog>();
        QVERIFY(dialog);
        // The amount has the focus when the dialog opens, so the keys go there without the field
        // being looked up.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("200"));
        auto *numberField
            = dialog->findChild<GlobalTextFieldWidget *>(QStringLiteral("giftcardNumber"));
        auto *cvcField = dialog->findChild<GlobalTextFieldWidget *>(QStringLiteral("giftcardCvc"));
        typeInto(numberField->editor(), QString::fromLatin1(standin::kDemoInputUnknownCard));
        typeInto(cvcField->editor(), QStringLiteral("999"));
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        // The lookup is answered later, so the error is waited for. The checks after it then see
        // the dialog as the refusal left it.
        QTRY_VERIFY(dialog->findChild<GlobalErrorWidget *>(QStringLiteral("giftcardLookupError")));
        QVERIFY(dialog->isVisible());
        QCOMPARE(numberField->text(), QString::fromLatin1(standin::kDemoInputUnknownCard));
        dialogs::press(Qt::Key_Escape);
        // Esc ends the dialog and with it the flow, which can then be awaited.
        await(std::move(running));
        // A request still on its way could add a line after the check, so the queue is emptied
        // first.
        QVERIFY(waitForSentRequests(flow.sale.backend()));
        QVERIFY(flow.lines().isEmpty());
    }

    // The form's rules: without an amount nothing is looked up or added,
    // and an amount with decimals is refused where it was typed, never read
    // as a larger whole one.
    void theFormHoldsItsRules()
    {
        FlowHarness flow;
        auto running = onAddProductToOrder(
            &flow.window, flow.sale.cubit.get(), std::nullopt, flow.product(kOwnCard));
        auto *dialog = dialogs::shownDialog<GiftcardProductInputDialog>();
        QVERIFY(dialog);
        auto *amount
            = dialog->findChild<GlobalAmountTextFieldWidget *>(QStringLiteral("giftcardAmount"));
        QTRY_VERIFY(amount->editor()->hasFocus());
        QTest::keyClicks(amount->editor(), QStringLiteral("12,5"));
        // The text stays as typed. If the comma were dropped it would read 125, ten times the
        // amount meant.
        QCOMPARE(amount->text(), QStringLiteral("12,5"));
        // A value from check is the field's complaint, and an accepted text gives none.
        QVERIFY(amount->check(amount->text()).has_value());
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(waitForSentRequests(flow.sale.backend()));
        // The dialog is still open after the submit, so the form did not let the amount through.
        QVERIFY(dialog->isVisible());
        // Second case, the empty amount. It is submitted in the same dialog, which the first
        // attempt left open.
        amount->setText(QString());
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(waitForSentRequests(flow.sale.backend()));
        QVERIFY(dialog->isVisible());
        // The focus is on the field that needs input, so the user can type on at once.
        QVERIFY(amount->editor()->hasFocus());
        dialogs::press(Qt::Key_Escape);
        await(std::move(running));
        // Neither submit nor the final Esc has added a line.
        QVERIFY(flow.lines().isEmpty());
    }
};

ZADU_TEST(TestGiftcardSale)
#include "test_giftcard_sale.moc"
