// The address form worked with real keys over the demo tenant's countries:
// the fields a kind of address requires, the VAT number where it belongs,
// switching between person and company, and the dialog's answers.

#include "features/shared/address/address_form_widget.h"
#include "shared_dialogs_support.h"
#include "test_registry.h"

#include "data/models/deliveries/order_delivery_model.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/widgets/choices/global_segmented_radio_buttons_widget.h"
#include "ui/widgets/global_button.h"

#include <QJsonArray>
#include <QLineEdit>

using namespace testing;

// Works the address dialog with key presses and mouse clicks and checks both what the form shows
// and what the answer ends up holding. Each data row runs on a fresh harness whose country route
// serves a fixed list. openOn is the common way in: it starts the dialog, fills the caller's
// answer and waits for the country dropdown to settle. From there a case that expects a result
// polls answer->done, while one that expects a refusal waits for requests to end and checks that
// done is still false. The VAT number case builds the form widget directly, without a dialog.
Q_DECLARE_METATYPE(AddressType)

namespace {

// One item of the country list. The uid is derived from the code, so "NO" gets "country-NO", and
// two items need different codes to stay apart.
QJsonObject country(const char *code, const char *name)
{
    return { { QStringLiteral("code"), QString::fromLatin1(code) },
        { QStringLiteral("countryUid"), QStringLiteral("country-") + QString::fromLatin1(code) },
        { QStringLiteral("name"), QString::fromLatin1(name) },
        { QStringLiteral("createdAt"), QStringLiteral("2024-01-15T08:00:00.000000Z") },
        { QStringLiteral("lastModifiedAt"), QStringLiteral("2024-01-15T08:00:00.000000Z") } };
}

} // namespace

// QtTest finds the cases through the private slots: a slot ending in _data supplies the rows for
// the slot of the same name, and init and cleanup run around every row.
class TestAddressForm : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SharedDialogsHarness> h;

    // The answer comes back through a reference because the caller goes on polling it long after
    // this returns. The dialog pointer can be null, so callers verify it before they reach for the
    // form.
    AddressFormDialog *openOn(AddressFormData data, bool readOnly,
        std::shared_ptr<dialogs::Answer<AddressFormData>> &answer)
    {
        answer = dialogs::start(
            AddressFormDialog::open(h->window.get(), h->countries, std::move(data), readOnly));
        auto *dialog = dialogs::shownDialog<AddressFormDialog>();
        // The countries arrive (or their request fails): the dropdown stops loading.
        // A dropdown still loading after the wait shows in the checks that follow.
        if (dialog) [[maybe_unused]]
            const bool settled = QTest::qWaitFor([dialog] {
                return dialog->form()->countryDropdown()->showing()
                    != FutureDropdownCore::Showing::loading;
            });
        return dialog;
    }

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<SharedDialogsHarness>();
        // The paging agrees with the items: a total of 2 fits in one page of 20. A country added
        // here needs the total raised with it.
        const QJsonObject list { { QStringLiteral("items"),
                                     QJsonArray {
                                         country("NO", "Norway"), country("SE", "Sweden") } },
            { QStringLiteral("paging"),
                QJsonObject { { QStringLiteral("pageNumber"), 1 },
                    { QStringLiteral("pageSize"), 20 }, { QStringLiteral("totalCount"), 2 } } } };
        // The handler captures the list by value because it answers requests after init has
        // returned and the local is gone.
        h->backend().route("GET", h->demo.path(QStringLiteral("/countries")),
            [list](const standin::Request &, const standin::PathParams &) {
                return standin::Reply::json(list);
            });
    }
    // QtTest calls this even when a failed check has left the slot early, so a harness never
    // reaches into the next row.
    void cleanup() { h.reset(); }

    void requiredFieldsFollowTheKindOfAddress_data()
    {
        QTest::addColumn<AddressType>("type");
        // Whether a first name and the country NO, the only texts set in any row, are enough to
        // send the form.
        QTest::addColumn<bool>("submits");
        QTest::newRow("a delivery needs street, postal code and town")
            << AddressType::delivery << false;
        QTest::newRow("a customer needs only the country") << AddressType::customer << true;
        QTest::newRow("a customer address needs only the country")
            << AddressType::customerAddress << true;
        QTest::newRow("an order address needs only the country") << AddressType::order << true;
    }

    void requiredFieldsFollowTheKindOfAddress()
    {
        QFETCH(AddressType, type);
        QFETCH(bool, submits);
        AddressFormData data;
        data.type = type;
        data.firstname = QStringLiteral("Kari");
        // Every kind requires the country, so it is filled in here; what separates the rows is
        // then just the street, postal code and town.
        data.countryCode = QStringLiteral("NO");
        std::shared_ptr<dialogs::Answer<AddressFormData>> answer;
        auto *dialog = openOn(data, false, answer);
        QVERIFY(dialog);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        if (submits) {
            QTRY_VERIFY(answer->done);
            QCOMPARE(answer->value->firstname, QStringLiteral("Kari"));
            QCOMPARE(answer->value->type, type);
            return;
        }
        // A refusal gives no signal to wait for. Waiting for requests first keeps the check below
        // from passing merely because it looked too early.
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(!answer->done);
        for (AddressField field :
            { AddressField::address, AddressField::postalCode, AddressField::city })
            QCOMPARE(dialog->form()->textField(field)->shownError(),
                std::optional(t().fieldIsRequired()));
        // The email is empty as well but not required, so it must stay without an error while the
        // three fields above show theirs.
        QCOMPARE(dialog->form()->textField(AddressField::email)->shownError(), std::nullopt);

        // Filled in, the delivery goes.
        for (auto [field, text] : { std::pair { AddressField::address, "Storgata 1" },
                 std::pair { AddressField::postalCode, "0150" },
                 std::pair { AddressField::city, "Oslo" } }) {
            // typeText sends its keys to whatever has the focus, so each editor must be focused
            // before its text is typed.
            dialog->form()->textField(field)->editor()->setFocus();
            typeText(QString::fromLatin1(text));
        }
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value->toDeliveryAddress().city, QStringLiteral("Oslo"));
        // The postal code stays text all the way; read as a number, "0150" would lose its leading
        // zero.
        QCOMPARE(answer->value->postalCode, QStringLiteral("0150"));
    }

    void anInvalidEmailIsRefused()
    {
        AddressFormData data;
        // An order requires only the country, which is set, so the unfinished email is the one
        // thing that can hold this form back.
        data.type = AddressType::order;
        data.countryCode = QStringLiteral("NO");
        std::shared_ptr<dialogs::Answer<AddressFormData>> answer;
        auto *dialog = openOn(data, false, answer);
        QVERIFY(dialog);
        dialog->form()->textField(AddressField::email)->editor()->setFocus();
        typeText(QStringLiteral("kari@"));
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(!answer->done);
        QCOMPARE(dialog->form()->textField(AddressField::email)->shownError(),
            std::optional(t().invalidEmailAddress()));
    }

    void theVatNumberBelongsToCompaniesOfCustomersAndOrders_data()
    {
        QTest::addColumn<AddressType>("type");
        // The expectation after the switch to company mode; in person mode the field is absent for
        // every row.
        QTest::addColumn<bool>("offered");
        QTest::newRow("customer") << AddressType::customer << true;
        QTest::newRow("order") << AddressType::order << true;
        QTest::newRow("delivery") << AddressType::delivery << false;
        QTest::newRow("customer address") << AddressType::customerAddress << false;
    }

    void theVatNumberBelongsToCompaniesOfCustomersAndOrders()
    {
        QFETCH(AddressType, type);
        QFETCH(bool, offered);
        AddressFormData data;
        data.type = type;
        // No name is given, so the form starts in person mode.
        AddressFormWidget form(h->countries, { .formData = data });
        QVERIFY(!form.textField(AddressField::vatNumber)); // a person has none
        form.setCompanyMode(true);
        // textField gives null for a field the form does not show, so comparing with nullptr tests
        // presence.
        QCOMPARE(form.textField(AddressField::vatNumber) != nullptr, offered);
        QVERIFY(form.textField(AddressField::companyName));
        QVERIFY(!form.textField(AddressField::firstname));
    }

    void switchingModeEmptiesTheOtherModesNames()
    {
        AddressFormData data;
        data.type = AddressType::customer;
        data.companyName = QStringLiteral("Fjellsport AS");
        data.vatNumber = QStringLiteral("987654321");
        data.countryCode = QStringLiteral("NO");
        std::shared_ptr<dialogs::Answer<AddressFormData>> answer;
        auto *dialog = openOn(data, false, answer);
        QVERIFY(dialog);
        AddressFormWidget *form = dialog->form();
        // A company name starts in company mode with the submit button focused.
        QVERIFY(form->isCompanyMode());
        // Focus arrives through the event loop, hence the retry. The cast is there because
        // QCOMPARE wants both sides of one type.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form->button()));

        // The static_cast is unchecked: the bool must match the type the form builds its switch
        // with. Segment false is the person, true the company.
        auto *toggle
            = static_cast<GlobalSegmentedRadioButtonsWidget<bool> *>(form->companySwitch());
        QTest::mouseClick(toggle->segmentFor(false), Qt::LeftButton);
        QVERIFY(!form->isCompanyMode());
        QCOMPARE(form->formData().companyName, QStringLiteral(""));
        // The VAT number is an optional, so this asks for a text that is present and empty;
        // nullopt would not match.
        QCOMPARE(form->formData().vatNumber, QStringLiteral(""));
        form->textField(AddressField::firstname)->editor()->setFocus();
        typeText(QStringLiteral("Ola"));
        QTest::mouseClick(toggle->segmentFor(true), Qt::LeftButton);
        QVERIFY(form->isCompanyMode());
        QCOMPARE(form->formData().firstname, QStringLiteral(""));
        // The first switch emptied "Fjellsport AS" for good: coming back to company mode does not
        // restore it.
        QCOMPARE(form->textField(AddressField::companyName)->text(), QString());
        dialogs::press(Qt::Key_Escape);
        // done says that the dialog has ended, value whether it gave an address. Escape ends it
        // with done true and no value.
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value, std::nullopt);
    }

    void readOnlyHasNoSwitchAndOnlyCloses()
    {
        AddressFormData data;
        data.type = AddressType::delivery;
        data.firstname = QStringLiteral("Kari");
        data.countryCode = QStringLiteral("NO");
        std::shared_ptr<dialogs::Answer<AddressFormData>> answer;
        auto *dialog = openOn(data, true, answer);
        QVERIFY(dialog);
        QVERIFY(!dialog->form()->companySwitch());
        QVERIFY(dialog->form()->textField(AddressField::firstname)->lineEdit()->isReadOnly());
        // The shortcut that sends an editable form must leave a read-only one open; only the
        // button closes it here.
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(!answer->done);
        QCOMPARE(dialog->form()->button()->label(), t().close());
        QTest::mouseClick(dialog->form()->button(), Qt::LeftButton);
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value, std::nullopt);
    }
};

// The class is defined in a source file, so its moc output has to be included below for the
// Q_OBJECT parts to be compiled.
ZADU_TEST(TestAddressForm)
#include "test_address_form.moc"
