// The parameter form of the payment input step over a session loaded from
// the demo store, worked with real keys: what each kind of field accepts
// and reports, the CVC that a card found makes required, the notes under
// the fields, the due date's range, and the mobile number that arrives
// with the order after the form was built.

#include "data/repository/giftcard_repository.h"
#include "demo_payment_input.h"
#include "features/payment/input/payment_input_cubit.h"
#include "features/payment/input/payment_param_form_widget.h"
#include "payment_test_support.h"
#include "test_registry.h"
#include "ui/fields/global_date_form_field_widget.h"
#include "ui/fields/global_phone_number_input_widget.h"
#include "ui/fields/global_text_field_widget.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace testing;

namespace {

using ParamType = TenantPaymentMethodParameterTypeENUM;

// The key is the name in upper case, so one word serves both lookups: "Konto" finds the widget
// through textField(), and "KONTO" finds the value through held().
PaymentMethodParameter formParameter(
    const QString &name, ParamType type, bool required, const QString &description = {})
{
    PaymentMethodParameter p;
    p.key = name.toUpper();
    p.name = name;
    p.type = type;
    p.required = required;
    p.description = description;
    return p;
}

// The tests here leave the code at invoice; the due date test expects that method's 14-day
// default.
OrderPaymentMethod formMethod(QList<PaymentMethodParameter> parameters,
    PaymentMethodCodeENUM code = PaymentMethodCodeENUM::invoice)
{
    OrderPaymentMethod method;
    method.storePaymentMethodUid = QStringLiteral("form-method");
    method.name = QStringLiteral("Faktura");
    method.paymentCode = code;
    method.amountInput = TenantPaymentMethodAmountInputENUM::autofillRemaining;
    method.parameters = std::move(parameters);
    return method;
}

// The message a row names, in the language of the run.
QString messageNamed(const QString &name)
{
    // The text is looked up while a row runs, not when the data function builds it. A name not
    // listed here gives a null string, which compares equal to "no error shown". A misspelt name
    // therefore makes its row fail: validate() is expected to refuse, yet no message is expected
    // with it.
    if (name == u"required")
        return t().fieldIsRequired();
    if (name == u"checksum")
        return t().invalidChecksum();
    if (name == u"date")
        return t().invalidDate();
    return {};
}

// One payment step from order to visible form. Keys typed into the form end up in the cubit's
// state, so a test can compare what a field shows with what held() returns. The members depend on
// each other in the order they stand: cards uses the API of h, the cubit holds on to the session
// and cards, and the form is built on the cubit. Destruction runs the other way, so the form goes
// before the cubit it refers to.
struct FormRun {
    PaymentHarness h;
    GiftcardRepository cards { h.demo.api() };
    Order order;
    // Read once and given to both the cubit and the form, so that a run passing midnight still
    // measures all its dates from the same day.
    QDateTime now = QDateTime::currentDateTime();
    std::unique_ptr<PaymentInputCubit> cubit;
    std::unique_ptr<PaymentParamFormWidget> form;

    // The method comes as a callback because some tests look it up in the demo store, and that
    // needs the opened order. It is called after the order is open and the session loaded, so it
    // may use r.h and r.order, but not yet the cubit or the form.
    explicit FormRun(std::function<OrderPaymentMethod(FormRun &)> method)
    {
        order = h.openOrder({ 100 });
        PaymentSessionRepository &session = h.open(order);
        await(session.loadData());
        cubit = std::make_unique<PaymentInputCubit>(
            session, PaymentInputRepositories { .giftcards = &cards }, method(*this), now);
        form = std::make_unique<PaymentParamFormWidget>(*cubit, nullptr, now.date());
        form->resize(480, 400);
        form->show();
        // Qt gives a widget the keyboard focus only inside the active window, so without this the
        // setFocus() in typeInto() would not take effect. The call is deprecated in Qt, hence the
        // muted warning.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(form.get());
        QT_WARNING_POP
    }

    // Matches the accessible name, which is the plain parameter name, and not the visible label,
    // which gains " *" when the field is required. The lookup thus still works after a field
    // changes to required. Gives null when no field has the name.
    GlobalTextFieldWidget *textField(const QString &name) const
    {
        for (auto *each : form->findChildren<GlobalTextFieldWidget *>()) {
            if (each->editor()->accessibleName() == name)
                return each;
        }
        return nullptr;
    }
    // A field may hold several labels; the one with its name is told apart by the "role" property.
    // Without such a label the result is a null string.
    static QString labelOf(GlobalTextFieldWidget *field)
    {
        for (auto *label : field->findChildren<QLabel *>()) {
            if (label->property("role").toString() == u"fieldLabel")
                return label->text();
        }
        return {};
    }
    // Replaces the field's text with keys, as the cashier types it.
    static void typeInto(QWidget *editor, const QString &text)
    {
        // Real key events pass through the editor's own input filter and count as user edits,
        // which QLineEdit::setText() would not. Old text is selected and removed with one
        // Backspace, so an empty text clears the field. If the field is already empty too, no key
        // is sent at all. An editor that is not a QLineEdit is not cleared first.
        editor->setFocus(Qt::OtherFocusReason);
        if (auto *line = qobject_cast<QLineEdit *>(editor); line && !line->text().isEmpty()) {
            line->selectAll();
            QTest::keyClick(editor, Qt::Key_Backspace);
        }
        if (!text.isEmpty())
            QTest::keyClicks(editor, text);
    }
    // What the cubit would send for a parameter, found by key. An unknown key gives a null string,
    // which QCOMPARE treats as equal to an empty one.
    QString held(const QString &key) const
    {
        for (const auto &[parameter, text] : cubit->state().paramKeyInputs) {
            if (parameter.key == key)
                return text;
        }
        return {};
    }
};

} // namespace

class TestPaymentParamForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aFieldReportsWhatItsTypeRefuses_data()
    {
        // The type travels as int, which QFETCH can read without registering the enum as a
        // metatype, and is cast back when the parameter is built.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        const int text = int(ParamType::text);
        const int integer = int(ParamType::integer);
        const int mod10 = int(ParamType::modulus10);
        const int mod11 = int(ParamType::modulus11);
        QTest::newRow("a required text left empty") << text << true << ""
                                                    << ""
                                                    << "required";
        QTest::newRow("an optional text left empty") << text << false << ""
                                                     << ""
                                                     << "";
        // The letters are refused as they are typed and the digits around them stay, so "12ab3"
        // ends as "123" and is valid.
        QTest::newRow("an integer keeps the digits typed") << integer << true << "12ab3"
                                                           << "123"
                                                           << "";
        // Weights 5 4 3 2 7 6 5 4 3 2 over 8601111794 give 147. The remainder by 11 is 4, and 11 -
        // 4 = 7 is the last digit. The next row ends in 8 and so fails.
        QTest::newRow("an account number with its modulus-11 digit")
            << mod11 << true << "86011117947"
            << "86011117947"
            << "";
        QTest::newRow("an account number with a wrong modulus-11 digit")
            << mod11 << true << "86011117948"
            << "86011117948"
            << "checksum";
        QTest::newRow("an optional account number left empty is not checked")
            << mod11 << false << ""
            << ""
            << "";
        // Doubling every second digit of 7992739871 from the right, and adding the digits of each
        // product, gives 67. The check digit 3 brings it to 70, a multiple of 10; the 0 of the
        // next row leaves it at 67.
        QTest::newRow("a reference with its modulus-10 digit") << mod10 << true << "79927398713"
                                                               << "79927398713"
                                                               << "";
        QTest::newRow("a reference with a wrong modulus-10 digit") << mod10 << true << "79927398710"
                                                                   << "79927398710"
                                                                   << "checksum";
    }
    void aFieldReportsWhatItsTypeRefuses()
    {
        QFETCH(int, type);
        QFETCH(bool, required);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        FormRun run([type, required](FormRun &) {
            return formMethod(
                { formParameter(QStringLiteral("Konto"), ParamType(type), required) });
        });
        GlobalTextFieldWidget *field = run.textField(QStringLiteral("Konto"));
        QVERIFY(field);
        // The asterisk must follow the parameter's required flag before anything is typed.
        QCOMPARE(FormRun::labelOf(field),
            required ? QStringLiteral("Konto *") : QStringLiteral("Konto"));
        FormRun::typeInto(field->editor(), typed);
        QCOMPARE(field->text(), shown);
        // Every change is held by the state holder as it is shown.
        QCOMPARE(run.held(QStringLiteral("KONTO")), shown);
        // A wrong checksum does not keep the text out of the cubit, as the comparison above shows
        // for 86011117948. What stops such a value is validate(), so a caller must ask it before
        // using the held inputs.
        QCOMPARE(run.form->validate(), message.isEmpty());
        QCOMPARE(field->shownError().value_or(QString()), messageNamed(message));
    }

    // A card that wants its CVC makes the CVC field required: its label
    // says so, and an empty CVC now blocks the form.
    void theCvcTurnsRequiredWithTheCardFound()
    {
        FormRun run([](FormRun &r) {
            return r.h.method(r.order, QString::fromLatin1(standin::kDemoPaymentPayexGiftcard));
        });
        GlobalTextFieldWidget *number = run.textField(QStringLiteral("Kortnummer"));
        GlobalTextFieldWidget *cvc = run.textField(QStringLiteral("CVC"));
        QVERIFY(number && cvc);
        // The starting point: with no card looked up yet the CVC is optional and shows no error.
        QCOMPARE(FormRun::labelOf(cvc), QStringLiteral("CVC"));
        QVERIFY(!cvc->errorText());
        // The CVC is filled in before the card number, so the field is not empty when the
        // requirement arrives and the label alone shows the change. The lookup answers later,
        // hence the wait on giftcardDetails before the label is read.
        FormRun::typeInto(cvc->editor(), QStringLiteral("123"));
        FormRun::typeInto(number->editor(), QString::fromLatin1(standin::kDemoInputPayexGiftcard));
        QTRY_VERIFY(run.cubit->state().giftcardDetails.isComplete());
        QCOMPARE(FormRun::labelOf(cvc), QStringLiteral("CVC *"));
        // Clears the "123" typed above. The same empty field was acceptable before the card was
        // found.
        FormRun::typeInto(cvc->editor(), QString());
        QVERIFY(!run.form->validate());
        QCOMPARE(cvc->shownError().value_or(QString()), t().fieldIsRequired());
    }

    void aDescriptionStandsUnderItsField()
    {
        // Two fields, one of them without a description: the single note found below also proves
        // that an empty description adds no label.
        FormRun run([](FormRun &) {
            return formMethod({ formParameter(QStringLiteral("Referanse"), ParamType::text, false,
                                    QStringLiteral("Står på fakturaen")),
                formParameter(QStringLiteral("Prosjekt"), ParamType::text, false) });
        });
        const auto notes
            = run.form->findChildren<QLabel *>(QStringLiteral("paymentParamDescription"));
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes.first()->text(), QStringLiteral("Står på fakturaen"));
        // Under the field it describes, above the next one.
        GlobalTextFieldWidget *described = run.textField(QStringLiteral("Referanse"));
        GlobalTextFieldWidget *next = run.textField(QStringLiteral("Prosjekt"));
        // Positions are mapped to the form because y() is relative to a widget's own parent, and
        // the note and the fields need not share one.
        const int noteTop = notes.first()->mapTo(run.form.get(), QPoint()).y();
        QVERIFY(noteTop > described->mapTo(run.form.get(), QPoint()).y());
        QVERIFY(noteTop < next->mapTo(run.form.get(), QPoint()).y());
    }

    void aDueDateIsTakenFromTomorrowToAYearAhead_data()
    {
        QTest::addColumn<int>("daysAhead");
        QTest::addColumn<bool>("taken");
        // Both ends of the range with the day just outside each: day 0 refused and day 1 taken,
        // day 365 taken and day 366 refused.
        QTest::newRow("today") << 0 << false;
        QTest::newRow("tomorrow") << 1 << true;
        QTest::newRow("a year ahead") << 365 << true;
        QTest::newRow("a year and a day ahead") << 366 << false;
    }
    void aDueDateIsTakenFromTomorrowToAYearAhead()
    {
        QFETCH(int, daysAhead);
        QFETCH(bool, taken);
        FormRun run([](FormRun &) {
            return formMethod({ formParameter(QStringLiteral("Forfall"), ParamType::date, true) });
        });
        auto *date = run.form->findChild<GlobalDateFormFieldWidget *>();
        QVERIFY(date);
        // Without payment terms the invoice falls due in 14 days.
        const QString initial = run.held(QStringLiteral("FORFALL"));
        // The cubit holds an ISO date and time while the field shows the date in its own format,
        // so each is parsed back and compared as a date.
        QCOMPARE(QDateTime::fromString(initial, Qt::ISODate).date(), run.now.date().addDays(14));
        QCOMPARE(GlobalDateFormFieldWidget::parse(date->text()), run.now.date().addDays(14));

        const QDate picked = run.now.date().addDays(daysAhead);
        // Typed the way the field expects it, in the app's language and date format; another
        // format could be refused for its spelling and hide the range check.
        FormRun::typeInto(date->field()->editor(),
            QLocale(Localization::instance().languageCode())
                .toString(picked, GlobalDateFormFieldWidget::dateFormat()));
        // A refused date does not replace the held one. With 366 days ahead typed, the cubit still
        // holds the date 14 days ahead, which is valid in itself, so validate() has to judge what
        // the field shows and not the held value.
        QCOMPARE(QDateTime::fromString(run.held(QStringLiteral("FORFALL")), Qt::ISODate).date(),
            taken ? picked : run.now.date().addDays(14));
        QCOMPARE(run.form->validate(), taken);
        QCOMPARE(
            date->field()->shownError().value_or(QString()), taken ? QString() : t().invalidDate());

        // Cleared, a required date is missing rather than wrongly written.
        FormRun::typeInto(date->field()->editor(), QString());
        QVERIFY(!run.form->validate());
        QCOMPARE(date->field()->shownError().value_or(QString()), t().fieldIsRequired());
    }

    // The order's mobile number, set after the form was built, fills the
    // empty mobile parameter; the field shows what will be sent.
    void theMobileNumberArrivingWithTheOrderIsShown()
    {
        FormRun run([](FormRun &r) {
            return r.h.method(r.order, QString::fromLatin1(standin::kDemoPaymentLink));
        });
        auto *mobile = run.form->findChild<GlobalPhoneNumberInputWidget *>();
        QVERIFY(mobile);
        // The order has no customer yet, so the field starts empty, and the failing validate()
        // shows that the number is required.
        QCOMPARE(mobile->field()->text(), QString());
        QVERIFY(!run.form->validate());

        OrderCreate change;
        OrderAddressCreate address;
        address.firstname = QStringLiteral("Kari");
        address.mobile = QStringLiteral("+4791234567");
        change.customerAddress = address;
        // The update goes straight to the orders repository; the session then reads the order
        // again, and the checks below wait for the form to follow.
        await(run.h.orders.updateOrder(change, run.order.orderUid, store(), tenant()));
        await(run.h.session->getOrder());
        QTRY_COMPARE(run.held(QStringLiteral("MOBILE")), QStringLiteral("+4791234567"));
        // The field shows the national part, grouped with spaces, so these are removed before
        // comparing: +4791234567 is shown as 91234567, while the full number is what the cubit
        // holds.
        QTRY_COMPARE(mobile->field()->text().remove(u' '), QStringLiteral("91234567"));
        QCOMPARE(mobile->lastInternationalText(), QStringLiteral("+4791234567"));
        QVERIFY(run.form->validate());
    }
};

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// here, after the class.
ZADU_TEST(TestPaymentParamForm)
#include "test_payment_param_form.moc"
