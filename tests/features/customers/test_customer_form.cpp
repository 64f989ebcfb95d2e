// The customer form and its dialogs with real keys: the traversal keys, the
// registry lookup block, the existing-customers question in both setting
// variants, a contract customer saved by a seller, the order-address
// question after the open order's customer was saved, and the type choice
// laid out whole in German.

#include "customers_test_support.h"
#include "layout_faults.h"
#include "test_registry.h"

#include "data/repository/delivery_repository.h"
#include "data/repository/handling_repository.h"
#include "data/repository/order_handling_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/receipt_repository.h"
#include "fake_order_pdf_printer.h"
#include "features/customers/customer_edit/customer_edit_dialog.h"
#include "features/customers/customer_edit/customer_form_widget.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/fields/global_phone_number_input_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/icons/kit_fonts.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_segmented_radio_buttons_widget.h"
#include "ui/widgets/global_button.h"

#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"

#include <QLineEdit>
#include <QTest>

using namespace testing;

namespace {

CustomerFormWidget *formOf(QDialog *dialog)
{
    return dialog ? dialog->findChild<CustomerFormWidget *>() : nullptr;
}

} // namespace

class TestCustomerForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The product's own fonts and look: what fits or is cut depends on them.
    void initTestCase()
    {
        loadKitFonts();
        ThemeController::instance().apply();
    }
    void init() { harness = std::make_unique<CustomersHarness>(); }
    void cleanup() { harness.reset(); }

    void theKeysMoveThroughTheForm()
    {
        harness->withExtensions({ u"B2B"_qs });
        auto answer = dialogs::start(
            CustomerEditDialog::open(harness->window.get(), harness->screens(), {}));
        auto *dialog = dialogs::shownDialog();
        auto *form = formOf(dialog);
        QVERIFY(form);
        auto *first = form->field(QString::fromLatin1(CustomerFormKeys::firstName));
        QVERIFY(first);
        // The focus may sit on the editor itself or on a widget inside it, and both count. It is
        // retried because the focus arrives through the event loop after the dialog is shown.
        QTRY_VERIFY(first->editor()->hasFocus()
            || first->editor()->isAncestorOf(QApplication::focusWidget()));
        // Tab on the last type option jumps to the name field.
        QVERIFY(form->lastTypeOption());
        form->lastTypeOption()->setFocus();
        QTest::keyClick(form->lastTypeOption(), Qt::Key_Tab);
        QTRY_VERIFY(first->editor()->isAncestorOf(QApplication::focusWidget())
            || QApplication::focusWidget() == first->editor());
        // Right at the end of the first name moves to the last name.
        QTest::keyClicks(QApplication::focusWidget(), u"Kari"_qs);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        auto *last = form->field(QString::fromLatin1(CustomerFormKeys::lastName));
        QTRY_VERIFY(last->editor()->isAncestorOf(QApplication::focusWidget())
            || QApplication::focusWidget() == last->editor());
        // Left at the start of the last name moves back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QTRY_VERIFY(first->editor()->isAncestorOf(QApplication::focusWidget())
            || QApplication::focusWidget() == first->editor());
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
        // Escape gives no customer back, although a first name had been typed.
        QVERIFY(!answer->value);
    }

    // Tab reads the form as text from the first name: the last name, the
    // phone, the e-mail, each taking what is typed into it; the phone keeps
    // only what a phone number may hold.
    void tabReadsTheNamesThenThePhoneThenTheEmail()
    {
        auto answer = dialogs::start(
            CustomerEditDialog::open(harness->window.get(), harness->screens(), {}));
        auto *dialog = dialogs::shownDialog();
        auto *form = formOf(dialog);
        QVERIFY(form);
        auto *first = form->field(QString::fromLatin1(CustomerFormKeys::firstName));
        auto *last = form->field(QString::fromLatin1(CustomerFormKeys::lastName));
        auto *email = form->field(QString::fromLatin1(CustomerFormWidget::kEmail));
        auto *phone = form->findChild<GlobalPhoneNumberInputWidget *>(u"customerMobile"_qs);
        QVERIFY(first && last && email && phone);
        QTRY_VERIFY(QApplication::focusWidget() == first->editor());
        // Types into whichever widget has the focus, not into a named field, so a Tab that lands
        // wrongly also shows up as text in the wrong place.
        const auto typeThenTab = [](const QString &text) {
            QTest::keyClicks(QApplication::focusWidget(), text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        };
        typeThenTab(u"Kari"_qs);
        // Compared at once and not retried: the key click is delivered before it returns, so the
        // focus must already have moved.
        QCOMPARE(QApplication::focusWidget(), last->editor());
        typeThenTab(u"Nordmann"_qs);
        QCOMPARE(QApplication::focusWidget(), phone->field()->editor());
        // The letters and the Hebrew sign must be dropped and the blank kept: "912 34abc", then
        // the sign, then "567" leaves "912 34567".
        QTest::keyClicks(QApplication::focusWidget(), u"912 34abc"_qs);
        // Hebrew has no key of its own here: the letter comes as text.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
            QString(QChar(0x05d0)), Qt::NoModifier);
        typeThenTab(u"567"_qs);
        QCOMPARE(QApplication::focusWidget(), email->editor());
        typeThenTab(u"kari@example.no"_qs);
        QCOMPARE(first->text(), u"Kari"_qs);
        QCOMPARE(last->text(), u"Nordmann"_qs);
        QCOMPARE(phone->field()->text(), u"912 34567"_qs);
        QCOMPARE(email->text(), u"kari@example.no"_qs);
        // Back again with Shift+Tab.
        email->editor()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), phone->field()->editor());
        auto *frame = qobject_cast<GlobalDialog *>(dialog);
        QVERIFY(frame);
        frame->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    // In German the three type options ("Unternehmen" the longest) need more
    // than the choice's usual width: the choice widens, so that no segment is
    // cut or pushed out of it.
    void everyCustomerTypeShowsWholeInGerman()
    {
        harness->withExtensions({ u"B2B"_qs });
        // Set before the dialog opens, so that the choice is built and measured with the German
        // labels.
        Localization::instance().setLanguageCode(QStringLiteral("de"));
        auto answer = dialogs::start(
            CustomerEditDialog::open(harness->window.get(), harness->screens(), {}));
        auto *form = formOf(dialogs::shownDialog());
        QVERIFY(form);
        auto *choice = form->findChild<QWidget *>(QStringLiteral("customerTypeChoice"));
        QVERIFY(choice);
        QTRY_VERIFY(choice->isVisible());
        const QList<GlobalRadioButtonWidget *> segments
            = choice->findChildren<GlobalRadioButtonWidget *>();
        // Three segments, with the B2B extension switched on above. A different count would mean
        // that the checks below measure something else.
        QCOMPARE(segments.size(), 3);
        QVERIFY(choice->width() >= 420);
        for (const GlobalRadioButtonWidget *segment : segments) {
            // Each segment must lie inside the choice, be at least as wide as its own size hint so
            // that the label fits, and overlap none of the others. The label is given as the
            // failure text to show which one broke.
            QVERIFY2(choice->rect().contains(segment->geometry()), qPrintable(segment->label()));
            QVERIFY2(segment->width() >= segment->sizeHint().width(), qPrintable(segment->label()));
            for (const GlobalRadioButtonWidget *other : segments) {
                if (other != segment)
                    QVERIFY(!segment->geometry().intersects(other->geometry()));
            }
        }
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
    }

    // A consents read that failed says so in the form's framed box: the
    // message, wrapped over the box's width, shows whole in every language.
    void aFailedConsentsReadShowsItsMessageWhole_data()
    {
        // aRefusedUpdateShowsItsMessageWhole_data calls this slot for its own rows, so a language
        // added or removed here changes both tests.
        QTest::addColumn<QString>("language");
        QTest::newRow("Finnish") << QStringLiteral("fi");
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("Bokmal") << QStringLiteral("nb");
    }
    void aFailedConsentsReadShowsItsMessageWhole()
    {
        QFETCH(QString, language);
        Localization::instance().setLanguageCode(language);
        standin::Override failed;
        failed.status = 500;
        // Set before the dialog is opened, so that the read it starts meets the failure.
        harness->backend().setOverride(
            "GET", harness->demo.path(u"/tenants/{tenant}/consents"_qs), failed);
        auto answer = dialogs::start(
            CustomerEditDialog::open(harness->window.get(), harness->screens(), {}));
        auto *form = formOf(dialogs::shownDialog());
        QVERIFY(form);
        QLabel *message = nullptr;
        // The label is looked up again at each try, because it may not exist until the failed read
        // has been answered.
        QVERIFY(waitUntil([&] {
            message = form->findChild<QLabel *>(QStringLiteral("customerConsentsError"));
            return message && message->isVisible();
        }));
        // Lets the outstanding answers arrive and the layout settle first. Heights measured
        // earlier could belong to a form that is still changing.
        QVERIFY(waitForSentRequests(harness->backend()));
        QApplication::processEvents();
        // heightForWidth gives the height the wrapped text needs at the label's present width; a
        // smaller height would cut its last line.
        QVERIFY2(message->height() >= message->heightForWidth(message->width()),
            qPrintable(message->text()));
        // Only faults of the kind "cut at the bottom" count here; other layout faults in the
        // dialog do not fail this test.
        const QStringList cut
            = layoutFaults(dialogs::shownDialog()).filter(QStringLiteral("cut at the bottom"));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
    }

    // Opens an existing company, whose form has a button for adding a primary customer, and checks
    // that Up on the submit button reaches it.
    void theSubmitButtonsUpGoesToThePrimaryCustomerOfACompany()
    {
        Customer company
            = await(harness->customers.getCustomer(u"demo-customer-10011"_qs, tenant()));
        auto answer = dialogs::start(CustomerEditDialog::open(
            harness->window.get(), harness->screens(), { .customer = company }));
        auto *form = formOf(dialogs::shownDialog());
        QVERIFY(form && form->submitButton() && form->parentAddButton());
        // Enabled by hand: nothing in the form has changed, and a disabled button could not take
        // the focus.
        form->submitButton()->setEnabled(true);
        form->submitButton()->setFocus();
        QTest::keyClick(form->submitButton(), Qt::Key_Up);
        // The cast gives both sides the same type, which the comparison needs.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form->parentAddButton()));
        // Unchanged: the activator with Enter closes without a save.
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QVERIFY(!answer->value);
        QVERIFY(harness->sent("PUT", u"/customers/demo-customer-10011"_qs).isEmpty());
    }

    // Runs one dialog for a number with two hits and then one for a number with a single hit. The
    // first must stay at the lookup, the second must move on to the company fields.
    void theRegistryLookupBlockComesFirstForANewCompany()
    {
        harness->withExtensions({ u"COMPANY_REGISTRY"_qs });
        for (const QString &vat : { QString::fromLatin1(standin::kRegistryTwoHits),
                 QString::fromLatin1(standin::kRegistryOneHit) }) {
            auto answer = dialogs::start(
                CustomerEditDialog::open(harness->window.get(), harness->screens(), {}));
            auto *dialog = dialogs::shownDialog<CustomerEditDialog>();
            auto *form = formOf(dialog);
            QVERIFY(form);
            // The type is set on the cubit, not by a click; the form then puts the lookup block in
            // place of the company fields.
            dialog->cubit()->onCustomerTypeChanged(CustomerTypeENUM::company);
            QTRY_VERIFY(form->lookupButton());
            QVERIFY(!form->submitButton()->isEnabled());
            // Until the lookup has succeeded the company name field is not there at all, and the
            // submit button is disabled.
            QVERIFY(!form->field(QString::fromLatin1(CustomerFormKeys::companyName)));
            // The number to look up has a field and key of its own, separate from the VAT number
            // field that appears after a hit.
            auto *field = form->field(QString::fromLatin1(CustomerFormWidget::kLookupVatNumber));
            field->editor()->setFocus();
            QTest::keyClicks(QApplication::focusWidget(), vat);
            QTest::mouseClick(form->lookupButton(), Qt::LeftButton);
            if (vat == QLatin1StringView(standin::kRegistryTwoHits)) {
                QTRY_VERIFY(dialog->cubit()->state().companyRegistryLookup.isError());
                QVERIFY(form->lookupButton());
                // The lookup is missing, so nothing can be saved: the activator with Enter closes.
                dialogs::press(Qt::Key_Return, Qt::ControlModifier);
                QTRY_VERIFY(answer->done);
                QVERIFY(!answer->value);
                // The dialog has closed, so the loop can open a new one for the number with a
                // single hit.
                continue;
            }
            QTRY_VERIFY(form->field(QString::fromLatin1(CustomerFormKeys::companyName)));
            auto *name = form->field(QString::fromLatin1(CustomerFormKeys::companyName));
            QCOMPARE(name->text(), u"Nordlys Elektro AS"_qs);
            // The number typed for the lookup is carried over to the form's own VAT number field,
            // so it need not be typed again.
            QCOMPARE(form->field(QString::fromLatin1(CustomerFormKeys::vatNumber))->text(),
                QString::fromLatin1(standin::kRegistryOneHit));
            QVERIFY(form->submitButton()->isEnabled());
            dialogs::press(Qt::Key_Escape);
            QTRY_VERIFY(answer->done);
        }
    }

    void theExistingCustomersQuestionFollowsTheTenantSetting_data()
    {
        // checkOn is the tenant's setting, confirm tells whether the user wants to say Yes, and
        // creates is how many customers must have been created in the end.
        QTest::addColumn<bool>("checkOn");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("creates");
        QTest::newRow("setting off, Yes saves anyway") << false << true << 1;
        QTest::newRow("setting off, No keeps the form") << false << false << 0;
        // confirm is true here, but with the setting on the question has no Yes to press, so the
        // test leaves it with Escape and nothing is created.
        QTest::newRow("setting on, nothing to confirm") << true << true << 0;
    }
    void theExistingCustomersQuestionFollowsTheTenantSetting()
    {
        QFETCH(bool, checkOn);
        QFETCH(bool, confirm);
        QFETCH(int, creates);
        // The setting is applied before the dialog opens. The form is prefilled with a new name,
        // so only the mobile can match a known customer.
        harness->profile->settings
            = QJsonObject { { u"duplicateCheckCustomerPhoneNumber"_qs, checkOn } };
        harness->applyProfile();
        auto answer = dialogs::start(CustomerEditDialog::open(
            harness->window.get(), harness->screens(), { .prefill = u"Kari Kopi"_qs }));
        auto *dialog = dialogs::shownDialog<CustomerEditDialog>();
        QVERIFY(dialog);
        dialog->cubit()->onMobileChanged(u"+4791234567"_qs);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        // The edit dialog may still be the one shown while the search runs, and then the cast
        // gives null. The wait below repeats it until the question is the active modal dialog.
        auto *question = qobject_cast<GlobalConfirmDialog *>(dialogs::shownDialog());
        QTRY_VERIFY(
            (question = qobject_cast<GlobalConfirmDialog *>(QApplication::activeModalWidget())));
        QCOMPARE(question->objectName(), u"existingCustomersFoundDialog"_qs);
        // A question under a title like every other.
        QCOMPARE(
            question->windowTitle(), t().customerFormAlreadyExistingCustomersFoundDialogHeading());
        // The customer found is listed in the question by name.
        QVERIFY(findByAccessibleName<QWidget>(question, u"Kari Nordmann"_qs));
        // The confirm button is there only with the setting off, when the user may save in spite
        // of the match.
        QCOMPARE(question->confirmButton() != nullptr, !checkOn);
        if (confirm && !checkOn)
            dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        else
            dialogs::press(Qt::Key_Escape);
        if (creates) {
            QTRY_VERIFY(answer->done);
            QVERIFY(answer->value);
        } else {
            // After No the question is gone and the edit dialog is in front again, still
            // unanswered and with the typed mobile kept.
            QTRY_VERIFY(QApplication::activeModalWidget() == dialog);
            QVERIFY(!answer->done);
            QCOMPARE(
                dialog->cubit()->state().formData.mobile.value_or(QString()), u"+4791234567"_qs);
            QVERIFY(dialogs::shownDialog() == dialog);
            dialog->closeWithoutResult();
            QTRY_VERIFY(answer->done);
        }
        QCOMPARE(int(harness->creates().size()), creates);
    }

    // The credit limit is a required value that a seller cannot fill in, so its check must not
    // stop the save. The test types only a company name and expects a contract customer to be
    // created.
    void aSellerSavesAContractCustomerThroughTheForm()
    {
        harness->withExtensions({ u"B2B"_qs });
        harness->signInSeller();
        auto answer = dialogs::start(
            CustomerEditDialog::open(harness->window.get(), harness->screens(), {}));
        auto *dialog = dialogs::shownDialog<CustomerEditDialog>();
        auto *form = formOf(dialog);
        dialog->cubit()->onCustomerTypeChanged(CustomerTypeENUM::b2b);
        QTRY_VERIFY(form->field(QString::fromLatin1(CustomerFormWidget::kCreditLimit)));
        auto *limit = form->field(QString::fromLatin1(CustomerFormWidget::kCreditLimit));
        // Either the whole field or just the editor inside it may be disabled; both keep the
        // seller from typing a limit.
        QVERIFY(!limit->isEnabled() || !limit->editor()->isEnabled());
        auto *name = form->field(QString::fromLatin1(CustomerFormKeys::companyName));
        name->editor()->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), u"Selgers Kontrakt AS"_qs);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value);
        // The type chosen on the cubit must have reached the saved customer, not only the form.
        QCOMPARE(answer->value->customerType, CustomerTypeENUM::b2b);
        QCOMPARE(harness->creates().size(), 1);
    }

    // A create that went through before its ledger step failed used to
    // drop what was typed afterwards: the retry sent only the ledger
    // number and the dialog closed on the stale customer as saved.
    void aRetryAfterAPartialCreateSavesTheFieldsTypedSince()
    {
        // Fails the ledger step once, so the first submit ends with the customer created but its
        // ledger number not set.
        standin::Override failing;
        failing.status = 500;
        failing.times = 1;
        harness->backend().setOverride("PUT",
            harness->demo.path(
                u"/tenants/{tenant}/stores/{store}/accountingConfigs/customers/{customer}"_qs),
            failing);
        auto answer = dialogs::start(
            CustomerEditDialog::open(harness->window.get(), harness->screens(), {}));
        auto *dialog = dialogs::shownDialog<CustomerEditDialog>();
        auto *form = formOf(dialog);
        QVERIFY(form);
        typeIntoField(form, QString::fromLatin1(CustomerFormKeys::firstName), u"Delvis"_qs);
        typeIntoField(form, QString::fromLatin1(CustomerFormKeys::lastName), u"Lagret"_qs);
        typeIntoField(form, QString::fromLatin1(CustomerFormWidget::kLedgerNumber), u"15000"_qs);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        // Waits for both conditions: the created customer can be in the state while the save is
        // still running, and a submit made then would be turned away.
        QVERIFY(waitUntil([&] {
            return dialog->cubit()->state().createdCustomer && !dialog->cubit()->state().isSaving;
        }));
        QVERIFY(!answer->done);
        const QString uid = dialog->cubit()->state().createdCustomer->customerUid;

        // Typed after the create, so the stored customer does not have this e-mail and the retry
        // must send more than the ledger number.
        typeIntoField(
            form, QString::fromLatin1(CustomerFormWidget::kEmail), u"delvis@example.no"_qs);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(waitUntil([&] { return answer->done; }));
        QVERIFY(answer->value);
        // The dialog must answer with the customer created by the first submit, now carrying the
        // e-mail typed since.
        QCOMPARE(answer->value->customerUid, uid);
        QCOMPARE(answer->value->email, u"delvis@example.no"_qs);
        QCOMPARE(harness->creates().size(), 1);
        const auto updates = harness->sent("PUT", u"/tenants/demo-tenant/customers/"_qs + uid);
        // One create and one update in all. The update carries the new e-mail, and the ledger
        // number is set as well.
        QCOMPARE(updates.size(), 1);
        QCOMPARE(CustomersHarness::bodyOf(updates.first()).value(u"email").toString(),
            u"delvis@example.no"_qs);
        QCOMPARE(harness->extras->ledgerNumbers.value(u"demo-store|"_qs + uid), u"15000"_qs);
        const Customer stored = await(harness->customers.getCustomer(uid, tenant()));
        QCOMPARE(stored.email, u"delvis@example.no"_qs);
    }

    // A save that finds no backend, or whose answer is lost after the
    // backend stored it, is not shown as saved before it is: the form
    // stays open with what was typed and the same key saves it once. A
    // create whose answer is lost is found at the backend and taken as
    // saved; it used to be sent again into a second customer.
    void aSaveThroughAnOutageIsMadeOnceWithWhatWasTyped_data()
    {
        // answerLost means the write is stored but its answer never arrives; otherwise the backend
        // cannot be reached at all. savedAtOnce tells whether the first submit already closes the
        // dialog, and lookFails makes the search for the created customer fail too.
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<bool>("answerLost");
        QTest::addColumn<bool>("savedAtOnce");
        QTest::addColumn<bool>("lookFails");
        QTest::newRow("new, the backend gone") << true << false << false << false;
        QTest::newRow("new, the answer lost") << true << true << true << false;
        // The create is stored, its answer is lost and the search for it fails, so the first
        // submit ends in an error. The second must recognise the stored customer: one create is
        // expected over both.
        QTest::newRow("new, the answer lost, the backend gone after it")
            << true << true << false << true;
        QTest::newRow("edited, the backend gone") << false << false << false << false;
        // An edit shows the error and is sent again on the next submit. Repeating it changes the
        // same customer to the same values, so it cannot make a second one.
        QTest::newRow("edited, the answer lost") << false << true << false << false;
    }
    void aSaveThroughAnOutageIsMadeOnceWithWhatWasTyped()
    {
        QFETCH(bool, isNew);
        QFETCH(bool, answerLost);
        QFETCH(bool, savedAtOnce);
        QFETCH(bool, lookFails);
        CustomerEditDialogArgs args;
        if (!isNew)
            args.customer
                = await(harness->customers.getCustomer(u"demo-customer-10001"_qs, tenant()));
        auto answer = dialogs::start(
            CustomerEditDialog::open(harness->window.get(), harness->screens(), args));
        auto *dialog = dialogs::shownDialog<CustomerEditDialog>();
        auto *form = formOf(dialog);
        QVERIFY(form);
        if (isNew) {
            typeIntoField(form, QString::fromLatin1(CustomerFormKeys::firstName), u"Utfall"_qs);
            typeIntoField(form, QString::fromLatin1(CustomerFormKeys::lastName), u"Lagres"_qs);
        }
        const QString emailKey = QString::fromLatin1(CustomerFormWidget::kEmail);
        form->field(emailKey)->editor()->setFocus(Qt::TabFocusReason);
        // Selects what the field holds, so that the typing replaces the e-mail of an edited
        // customer instead of adding to it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), u"utfall@example.no"_qs);
        const QString path = isNew ? u"/tenants/{tenant}/customers"_qs
                                   : u"/tenants/{tenant}/customers/{customer}"_qs;
        if (answerLost) {
            // Stored, and the answer lost: to the transport's own repeat too.
            standin::Override lost;
            lost.dropConnection = true;
            lost.times = 2;
            harness->backend().setOverride(isNew ? "POST" : "PUT", harness->demo.path(path), lost);
            // The look for what the create made finds no backend either.
            if (lookFails)
                harness->backend().setOverride("POST",
                    harness->demo.path(u"/tenants/{tenant}/customers/search"_qs),
                    { .status = 503, .dropConnection = true, .times = 1 });
        } else {
            // From here no request gets through until comeBack is called before the second submit.
            harness->backend().goAway();
        }
        // Set by any error state during the first submit and then kept, so an error that a later
        // state replaces still counts.
        bool failed = false;
        const auto watch = connect(dialog->cubit(), &CustomerEditCubit::stateChanged, this,
            [&failed, dialog] { failed |= dialog->cubit()->state().newCustomer.isError(); });
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        if (!savedAtOnce) {
            // Also ends when the dialog closes, so that a wrongly accepted save fails at the next
            // check and not by running out of time.
            QVERIFY(waitUntil([&] { return failed || answer->done; }));
            // From here failed tells about the first submit alone; what the second one emits no
            // longer counts.
            disconnect(watch);
            QVERIFY(!answer->done);
            // A submit made while the first is still ending would be turned away, so the second
            // key press waits for it.
            QVERIFY(waitUntil([&] { return !dialog->cubit()->state().isSaving; }));
            // What was typed must survive the failure, since the second submit sends it without
            // any new typing.
            QCOMPARE(form->field(emailKey)->text(), u"utfall@example.no"_qs);
            if (isNew)
                QCOMPARE(form->field(QString::fromLatin1(CustomerFormKeys::firstName))->text(),
                    u"Utfall"_qs);
            // With a lost answer the backend was there all along, so only an absent one has to be
            // brought back.
            if (!answerLost)
                QVERIFY(harness->backend().comeBack());
            dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        }
        QVERIFY(waitUntil([&] { return answer->done; }));
        disconnect(watch);
        // Where the first submit is enough, no error may have been shown, not even for a moment.
        // In the other rows one must have been.
        QCOMPARE(failed, !savedAtOnce);
        QVERIFY(answer->value);
        QCOMPARE(answer->value->email, u"utfall@example.no"_qs);
        // Read from the backend again, so the check does not rest on what the dialog says it
        // saved.
        const Customer stored
            = await(harness->customers.getCustomer(answer->value->customerUid, tenant()));
        QCOMPARE(stored.email, u"utfall@example.no"_qs);
        if (isNew) {
            QCOMPARE(harness->creates().size(), 1);
            QCOMPARE(stored.firstname, u"Utfall"_qs);
        } else {
            QCOMPARE(answer->value->customerUid, u"demo-customer-10001"_qs);
            QVERIFY(harness->creates().isEmpty());
        }
    }

    // A company was created without a name ("The customer  was created"):
    // an empty name field did not reach its check.
    void aCustomerIsNotCreatedWithoutItsNames_data()
    {
        // emptyKey names the field left empty, and filled holds the key and text of the other
        // required field, so the empty one is the only reason for a refusal.
        QTest::addColumn<bool>("company");
        QTest::addColumn<QString>("emptyKey");
        QTest::addColumn<QStringList>("filled"); // key, text, key, text
        QTest::newRow("a company without its name")
            << true << QString::fromLatin1(CustomerFormKeys::companyName)
            << QStringList { QString::fromLatin1(CustomerFormKeys::vatNumber), u"923609016"_qs };
        QTest::newRow("a person without a first name")
            << false << QString::fromLatin1(CustomerFormKeys::firstName)
            << QStringList { QString::fromLatin1(CustomerFormKeys::lastName), u"Navnløs"_qs };
        QTest::newRow("a person without a surname")
            << false << QString::fromLatin1(CustomerFormKeys::lastName)
            << QStringList { QString::fromLatin1(CustomerFormKeys::firstName), u"Navnløs"_qs };
    }
    void aCustomerIsNotCreatedWithoutItsNames()
    {
        QFETCH(bool, company);
        QFETCH(QString, emptyKey);
        QFETCH(QStringList, filled);
        auto answer = dialogs::start(
            CustomerEditDialog::open(harness->window.get(), harness->screens(), {}));
        auto *dialog = dialogs::shownDialog<CustomerEditDialog>();
        auto *form = formOf(dialog);
        QVERIFY(form);
        if (company) {
            dialog->cubit()->onCustomerTypeChanged(CustomerTypeENUM::company);
            // The company fields appear only after the form has followed the new type, so the test
            // waits for the field before typing.
            QVERIFY(waitUntil([&] { return form->field(emptyKey) != nullptr; }));
        }
        typeIntoField(form, filled.at(0), filled.at(1));
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        GlobalTextFieldWidget *empty = form->field(emptyKey);
        QVERIFY(empty);
        // The refusal must show under the empty field itself, with nothing sent and the dialog
        // still open.
        QCOMPARE(empty->shownError(), std::optional<QString>(t().fieldIsRequired()));
        QVERIFY(harness->creates().isEmpty());
        QVERIFY(!answer->done);

        // Fills the missing name in the same dialog. The display name is built from it for a
        // person and for a company alike, so the one check further down serves all rows.
        typeIntoField(form, emptyKey, u"Navngitt"_qs);
        // The message goes with the typing that answers it.
        QCOMPARE(empty->shownError(), std::nullopt);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(waitUntil([&] { return answer->done; }));
        QVERIFY(answer->value);
        QVERIFY(answer->value->displayName.contains(u"Navngitt"_qs));
        QCOMPARE(harness->creates().size(), 1);
    }

    // A company was saved with a 30-digit organisation number: a number not
    // valid in the customer's country is refused under its field.
    void aCompanyIsNotCreatedWithAnInvalidOrganisationNumber_data()
    {
        // The two rows fail for different reasons and must show different messages: one number is
        // far too long, the other has the right length but the wrong last digit.
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("checksum"); // else the length
        QTest::newRow("thirty digits") << u"123456789012345678901234567890"_qs << false;
        // With the Norwegian weights 3 2 7 6 5 4 3 2 the first eight digits add up to 126. 126
        // modulo 11 is 5, and 11 less 5 is 6, so 923609016 is valid and 923609017 is not.
        QTest::newRow("check digit wrong") << u"923609017"_qs << true;
    }
    void aCompanyIsNotCreatedWithAnInvalidOrganisationNumber()
    {
        QFETCH(QString, number);
        QFETCH(bool, checksum);
        const QString error = checksum ? t().invalidChecksum() : t().invalidNumber();
        auto answer = dialogs::start(
            CustomerEditDialog::open(harness->window.get(), harness->screens(), {}));
        auto *dialog = dialogs::shownDialog<CustomerEditDialog>();
        auto *form = formOf(dialog);
        QVERIFY(form);
        dialog->cubit()->onCustomerTypeChanged(CustomerTypeENUM::company);
        const QString vatKey = QString::fromLatin1(CustomerFormKeys::vatNumber);
        QVERIFY(waitUntil([&] { return form->field(vatKey) != nullptr; }));
        // The name is filled in, so the number alone can cause the refusal.
        typeIntoField(form, QString::fromLatin1(CustomerFormKeys::companyName), u"Fjellbu AS"_qs);
        typeIntoField(form, vatKey, number);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(form->field(vatKey)->shownError(), std::optional<QString>(error));
        QVERIFY(harness->creates().isEmpty());
        QVERIFY(!answer->done);
        // A valid number in its place is saved.
        GlobalTextFieldWidget *vat = form->field(vatKey);
        vat->editor()->setFocus(Qt::TabFocusReason);
        // Selects the refused number so that the valid one replaces it. The message must be gone
        // after the typing, before any new submit.
        vat->lineEdit()->selectAll();
        QTest::keyClicks(vat->editor(), u"923609016"_qs);
        QCOMPARE(vat->shownError(), std::nullopt);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(waitUntil([&] { return answer->done; }));
        QCOMPARE(harness->creates().size(), 1);
    }

    void theCreditLimitPassesOnlyWhatItSaves_data()
    {
        // saved is the amount in hundredths: "12,50" and "12.50" both give 1250, and "50 000"
        // gives 5000000. In the rows that are not valid it is not compared.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("saved");
        QTest::newRow("decimal comma") << u"12,50"_qs << true << qint64(1250);
        QTest::newRow("decimal point") << u"12.50"_qs << true << qint64(1250);
        QTest::newRow("thousands with blanks") << u"50 000"_qs << true << qint64(5000000);
        QTest::newRow("zero") << u"0"_qs << true << qint64(0);
        QTest::newRow("empty is required") << QString() << false << qint64(0);
        QTest::newRow("negative") << u"-5"_qs << false << qint64(0);
        // With both a comma and a point there is no single way to read the amount, so it is
        // refused and not guessed at.
        QTest::newRow("two marks") << u"1,2.3"_qs << false << qint64(0);
    }
    void theCreditLimitPassesOnlyWhatItSaves()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(qint64, saved);
        // The validator returns an error text or nothing, so having no value means that the text
        // passed. What passes must then also parse to the expected amount.
        QCOMPARE(!CustomerFormWidget::validateCreditLimit(text).has_value(), valid);
        if (valid)
            QCOMPARE(parseStringToApiDecimalValueForTest(text), saved);
    }

    // A refused change keeps its error and retry on the update dialog, also
    // when a load of the form answers only after the refusal (it used to put
    // the dialog back to working for good).
    void theUpdateDialogKeepsARefusalShown()
    {
        standin::Override refused;
        refused.status = 409;
        harness->backend().setOverride(
            "PUT", harness->demo.path(u"/tenants/{tenant}/customers/{customer}"_qs), refused);
        standin::Override slow;
        slow.passThrough = true;
        slow.held = true;
        harness->backend().setOverride(
            "GET", harness->demo.path(u"/tenants/{tenant}/templates"_qs), slow);
        const Customer kari
            = await(harness->customers.getCustomer(u"demo-customer-10001"_qs, tenant()));
        auto answer = dialogs::start(CustomerUpdateDialog::open(
            harness->window.get(), harness->screens(), AddressFormData::fromCustomer(kari), kari));
        // No key is pressed: the update dialog sends the change by itself when it opens.
        QVERIFY(waitUntil([&] { return harness->sent("PUT", kari.customerUid).size() == 1; }));
        auto *dialog = harness->window->findChild<CustomerUpdateDialog *>();
        QVERIFY(dialog);
        // The refusal has to be visible before the held load is let go; otherwise the order under
        // test would not be certain.
        QVERIFY(waitUntil([&] {
            auto *error = dialog->findChild<QWidget *>(u"customerUpdateError"_qs);
            return error && error->isVisible();
        }));
        harness->backend().clearOverrides();
        // Only now does the templates answer go out, with the error already on show.
        harness->backend().releaseHeld();
        QVERIFY(waitUntil([&] { return !harness->sent("GET", u"/templates"_qs).isEmpty(); }));
        // The late answer has come and been taken in.
        QVERIFY(waitForSentRequests(harness->backend()));
        // Looked up afresh, after the late answer has been taken in: the error must still be there
        // and the dialog unanswered.
        auto *error = dialog->findChild<QWidget *>(u"customerUpdateError"_qs);
        QVERIFY(error && error->isVisible());
        QVERIFY(!answer->done);
        dialog->closeWithoutResult();
        QVERIFY(waitUntil([&] { return answer->done; }));
    }

    // The update dialog is small: a refusal's title and the backend's message
    // under it make the dialog taller rather than overlap and cut each other.
    void aRefusedUpdateShowsItsMessageWhole_data()
    {
        // Uses the same three languages as the consents test, under the same column name, which
        // the fetch below relies on.
        aFailedConsentsReadShowsItsMessageWhole_data();
    }
    void aRefusedUpdateShowsItsMessageWhole()
    {
        QFETCH(QString, language);
        Localization::instance().setLanguageCode(language);
        standin::Override refused;
        refused.status = 409;
        // The refusal has a body of its own, so that the dialog has the backend's message to show
        // under the title.
        refused.body = QByteArrayLiteral(
            R"({"code":"ErrCustomerConflict","message":"The customer was changed by another user"})");
        harness->backend().setOverride(
            "PUT", harness->demo.path(u"/tenants/{tenant}/customers/{customer}"_qs), refused);
        const Customer kari
            = await(harness->customers.getCustomer(u"demo-customer-10001"_qs, tenant()));
        auto answer = dialogs::start(CustomerUpdateDialog::open(
            harness->window.get(), harness->screens(), AddressFormData::fromCustomer(kari), kari));
        CustomerUpdateDialog *dialog = nullptr;
        QWidget *error = nullptr;
        // Both the dialog and its error are looked up at each try, since neither needs to exist
        // yet.
        QVERIFY(waitUntil([&] {
            dialog = harness->window->findChild<CustomerUpdateDialog *>();
            error = dialog ? dialog->findChild<QWidget *>(u"customerUpdateError"_qs) : nullptr;
            return error && error->isVisible();
        }));
        QVERIFY(waitForSentRequests(harness->backend()));
        QApplication::processEvents();
        // Here every kind of layout fault counts, so text that overlaps fails the test as well as
        // text that is cut.
        const QStringList faults = layoutFaults(dialog);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        dialog->closeWithoutResult();
        QVERIFY(waitUntil([&] { return answer->done; }));
    }

    void savingTheOpenOrdersCustomerAsksAboutTheOrdersAddress()
    {
        // The repositories and the printer are declared before the sale that is built on them, so
        // they are destroyed after it.
        OrderRepository orders { harness->demo.api() };
        ProductRepository products { harness->demo.api() };
        PurchaseRepository purchases { harness->demo.api() };
        ReceiptRepository receipts { harness->demo.api() };
        DeliveryRepository deliveries { harness->demo.api() };
        HandlingRepository handlings { harness->demo.api() };
        OrderHandlingRepository orderHandlings { harness->demo.api() };
        FakeOrderPdfPrinter printer;
        SaleCubit sale(products, orders, purchases, receipts, harness->customers, deliveries,
            handlings, orderHandlings, printer);
        Customer kari = await(harness->customers.getCustomer(u"demo-customer-10001"_qs, tenant()));
        // Adding the customer opens an order for it, and that order is the one whose address is
        // asked about later.
        await(sale.onCustomerAdded(kari));
        QVERIFY(sale.state().hasOpenOrder());
        const QString orderUid = sale.state().openOrder()->orderUid;
        CustomerScreens screens = harness->screens();
        // With the sale handed over, the dialog can tell that this customer belongs to the open
        // order. The tests that edit the same customer without a sale are not asked this question.
        screens.sale = &sale;
        auto answer = dialogs::start(
            CustomerEditDialog::open(harness->window.get(), screens, { .customer = kari }));
        auto *dialog = dialogs::shownDialog<CustomerEditDialog>();
        QVERIFY(dialog);
        dialog->cubit()->onAddressChanged(u"Nygata 5"_qs);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        GlobalConfirmDialog *question = nullptr;
        // The question comes only after the save, so this waits until the active modal dialog is a
        // confirm dialog with that name.
        QTRY_VERIFY(
            (question = qobject_cast<GlobalConfirmDialog *>(QApplication::activeModalWidget()))
            && question->objectName() == u"updateOrderAddressDialog"_qs);
        // The customer is already saved and the sale has taken over the new address while the
        // question is still open. The edit dialog gives its answer only after the question has
        // been answered.
        QTRY_COMPARE(sale.state().selectedCustomer.value_or(Customer {}).address, u"Nygata 5"_qs);
        QVERIFY(!answer->done);
        dialogs::shownDialog();
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value);
        // Yes must have changed the order at the backend and not only in the sale's state, so the
        // order is read again.
        const Order stored = await(orders.getOrder(orderUid, store(), tenant()));
        QCOMPARE(stored.customerAddress.address, u"Nygata 5"_qs);
    }

    // A change that leaves the address as the order has it asks the same
    // question, but Yes sends nothing: the sale would report no change, so
    // the question says so itself instead of waiting for an answer.
    void anOrderWithTheCustomersAddressAlreadyIsLeftAsItIs()
    {
        OrderRepository orders { harness->demo.api() };
        ProductRepository products { harness->demo.api() };
        PurchaseRepository purchases { harness->demo.api() };
        ReceiptRepository receipts { harness->demo.api() };
        DeliveryRepository deliveries { harness->demo.api() };
        HandlingRepository handlings { harness->demo.api() };
        OrderHandlingRepository orderHandlings { harness->demo.api() };
        FakeOrderPdfPrinter printer;
        SaleCubit sale(products, orders, purchases, receipts, harness->customers, deliveries,
            handlings, orderHandlings, printer);
        // The banner is shown in the harness window, so it is set up there before the dialog can
        // need it.
        GlobalBanner::init(harness->window.get());
        Customer kari = await(harness->customers.getCustomer(u"demo-customer-10001"_qs, tenant()));
        await(sale.onCustomerAdded(kari));
        QVERIFY(sale.state().hasOpenOrder());
        const QString orderUid = sale.state().openOrder()->orderUid;
        // The order as it was before the edit, to be compared with the order after Yes.
        const Order before = await(orders.getOrder(orderUid, store(), tenant()));
        CustomerScreens screens = harness->screens();
        screens.sale = &sale;
        auto answer = dialogs::start(
            CustomerEditDialog::open(harness->window.get(), screens, { .customer = kari }));
        auto *dialog = dialogs::shownDialog<CustomerEditDialog>();
        QVERIFY(dialog);
        // Only the note changes. The customer is saved and the question asked, but the address is
        // the one the order already has.
        dialog->cubit()->onInternalNoteChanged(u"Ring before delivery"_qs);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        GlobalConfirmDialog *question = nullptr;
        QTRY_VERIFY(
            (question = qobject_cast<GlobalConfirmDialog *>(QApplication::activeModalWidget()))
            && question->objectName() == u"updateOrderAddressDialog"_qs);
        dialogs::shownDialog();
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value);
        // The user is told through an information banner that there was nothing to change, and the
        // dialog closes all the same.
        QVERIFY(GlobalBanner::current());
        QCOMPARE(GlobalBanner::current()->type(), BannerType::info);
        QCOMPARE(GlobalBanner::current()->message(), t().orderAlreadyHasCustomerAddress());
        // The banner is reached through static calls and not owned by the test, so it is cleared
        // here before the test goes on.
        GlobalBanner::clearBanner();
        const Order stored = await(orders.getOrder(orderUid, store(), tenant()));
        QCOMPARE(stored.customerAddress.address, before.customerAddress.address);
        QCOMPARE(stored.customerAddress.postalCode, before.customerAddress.postalCode);
    }

private:
    // Defined after the class, below the include of the header it needs.
    static qint64 parseStringToApiDecimalValueForTest(const QString &text);
    // Gives the field the focus and types into it, as a user does.
    static void typeIntoField(CustomerFormWidget *form, const QString &key, const QString &text)
    {
        GlobalTextFieldWidget *field = form->field(key);
        // When the field is missing this marks the test as failed but returns from the helper
        // alone; the calling test goes on with its next line.
        QVERIFY(field);
        field->editor()->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field->editor(), text);
    }
    // Owned here and replaced for each test and row, so extensions, sign-in and overrides do not
    // pass from one to the next.
    std::unique_ptr<CustomersHarness> harness;
};

#include "api/api_helper.h"
// Takes the blanks out of a copy before parsing: "50 000" becomes "50000" and then 5000000
// hundredths. The validator is given the text with its blanks, as it was typed.
qint64 TestCustomerForm::parseStringToApiDecimalValueForTest(const QString &text)
{
    return parseStringToApiDecimalValue(QString(text).remove(u' '));
}

// The moc file has to follow, since this Q_OBJECT class too is declared in a source file.
ZADU_TEST(TestCustomerForm)
#include "test_customer_form.moc"
