// The details tab of the customer card against the stand-in: the recent
// orders and their count read through the order search for this customer
// only, the SMS link (a note without the SMS extension, the SMS dialog for
// the customer's number with it), the type dropdown, which opens the
// customer dialog with the type chosen and shows the old type again when
// that dialog is cancelled, the Two invoice activation (at once, or only
// after what it needs was added), and Print barcode with and without a
// label printer.

#include "customers_test_support.h"
#include "test_registry.h"
#include "ui/display/key_value_widgets.h"

#include "data/repository/delivery_repository.h"
#include "data/repository/ehf_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/tenant_repository.h"
#include "data/repository/till_repository.h"
#include "demo_order_lists.h"
#include "dialog_keys.h"
#include "features/customers/customer_edit/customer_edit_dialog.h"
#include "features/customers/customer_info_dialog/customer_info_dialog.h"
#include "features/customers/customer_info_dialog/customer_type_dropdown.h"
#include "features/orders/order_repositories.h"
#include "features/paging/global_list_item.h"
#include "features/shared/notifications/create_sms_notification_dialog.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/dropdowns/dropdown_menu.h"
#include "ui/dropdowns/dropdown_test_support.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_popover.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QScopeGuard>

#include <algorithm>

using namespace testing;

namespace {

// The data rows and tests rest on what these two customers are: the first a person with orders and
// a mobile number, the second a company without orders. A different uid must bring the same
// traits.
const QString kDetailsPerson = QStringLiteral("demo-customer-10001");
const QString kDetailsCompany = QStringLiteral("demo-customer-10011");

// The customers harness with the demo orders seeded and the card's order
// screens pointed at the stand-in.
struct CardHarness {
    // Declared first, so its constructor turns the order seed on before CustomersHarness is built
    // and its destructor turns it off only after the harness is gone. The destructor also runs
    // when a failed check leaves the test early, so the switch does not stay on for the next one.
    // Placed below h, the harness would be built with the seed still off.
    struct Seeded {
        Seeded() { standin::setOrderListsDemoSeeded(true); }
        ~Seeded() { standin::setOrderListsDemoSeeded(false); }
    } seeded;
    CustomersHarness h;
    // These repositories take their api from h.demo in their initializers, so they have to stay
    // below h.
    OrderRepository orders { h.demo.api() };
    StockRepository stock { h.demo.api() };
    DeliveryRepository deliveries { h.demo.api() };
    EhfRepository ehf { h.demo.api() };
    StoreRepository stores { h.demo.api() };
    TenantRepository tenants { h.demo.api() };
    ProductRepository products { h.demo.api() };
    TillRepository tills { h.demo.api() };

    // Takes the plain customer screens and adds what the card needs for orders and stores.
    // s.stores points at a member of this harness, so the returned screens must not be used after
    // the harness is gone.
    CustomerScreens screens()
    {
        CustomerScreens s = h.screens();
        s.orders = std::make_shared<const OrderRepositories>(OrderRepositories {
            orders, stock, h.customers, deliveries, ehf, stores, tenants, products, tills });
        s.stores = &stores;
        return s;
    }

    // The card on its details tab, with the customer read.
    CustomerInfoDialog *openCard(const QString &uid)
    {
        return openCustomerCard(h, screens(), uid, task);
    }

    // Reads the request log again at each call, so it can be polled while the card is still
    // sending.
    QList<standin::Request> orderSearches() const
    {
        return h.sent("POST", QStringLiteral("/tenants/demo-tenant/orders/search"));
    }

    // A member and not a local of openCard, so it lives on while the test works with the open
    // card. As the last member it is destroyed first, before the repositories and the harness.
    CustomerCardTask task;
};

// Gives the rows the user can see. A section that is not built yet yields an empty list and hidden
// rows are skipped, so the result can be polled from the moment the card opens.
QList<GlobalListItem *> recentRows(QWidget *card)
{
    QList<GlobalListItem *> rows;
    if (auto *section = card->findChild<QWidget *>(QStringLiteral("customerRecentOrders"))) {
        for (auto *row : section->findChildren<GlobalListItem *>()) {
            if (row->isVisible())
                rows << row;
        }
    }
    return rows;
}

// A popover is a child widget of its window, not a window of its own.
GlobalPopover *shownPopover()
{
    // Goes through allWidgets because topLevelWidgets would leave a child widget out. The list has
    // no useful order and the first visible popover is returned, so a test should have one open at
    // a time.
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *popover = qobject_cast<GlobalPopover *>(widget); popover && popover->isVisible())
            return popover;
    }
    return nullptr;
}

// The question shown now, if any.
GlobalConfirmDialog *visibleQuestion()
{
    // Looks once without waiting, which lets it serve as a condition inside waitUntil, both to see
    // a question come and to see it go.
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *question = qobject_cast<GlobalConfirmDialog *>(widget);
            question && question->isVisible())
            return question;
    }
    return nullptr;
}

// Waits for a question and then looks again. The result of the wait is dropped on purpose of the
// second look: if none came in time this returns null, so callers check the pointer before sending
// keys to it.
GlobalConfirmDialog *shownQuestion()
{
    waitUntil([] { return visibleQuestion() != nullptr; });
    return visibleQuestion();
}

} // namespace

// Qt Test runs each slot once per row of its _data partner, and QFETCH has to repeat the column's
// name and type. Every test builds its own harness as a local. A failed QVERIFY or QCOMPARE
// returns from the slot at once, which leaves the cleanup to destructors and skips the closing
// calls at the end.
class TestCustomerCardDetails : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theRecentOrdersAreTheCustomersOwn_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<bool>("hasOrders");
        QTest::newRow("with orders") << kDetailsPerson << true;
        QTest::newRow("without orders") << kDetailsCompany << false;
    }
    void theRecentOrdersAreTheCustomersOwn()
    {
        QFETCH(QString, uid);
        QFETCH(bool, hasOrders);
        CardHarness c;
        CustomerInfoDialog *card = c.openCard(uid);
        QVERIFY(card);
        // The search has to be in the log before first() is called below, since first() needs a
        // list that is not empty.
        QVERIFY(waitUntil([&] { return !c.orderSearches().isEmpty(); }));
        const QJsonObject body = CustomersHarness::bodyOf(c.orderSearches().first());
        QCOMPARE(body.value(u"customerUid"_qs).toString(), uid);
        auto *summary = card->findChild<QWidget *>(QStringLiteral("customerRecentOrdersSummary"));
        QVERIFY(summary);
        // Each case waits for something that appears: a visible row, or the visible label for no
        // orders. Waiting for an empty list instead would succeed at once, before the search had
        // been answered.
        QVERIFY(waitUntil([&] {
            auto *none = card->findChild<QLabel *>(QStringLiteral("customerRecentOrdersNone"));
            return hasOrders ? !recentRows(card).isEmpty() : none && none->isVisible();
        }));
        const auto rows = recentRows(card);
        // Five is the most the section may show, however many orders the customer has.
        QVERIFY(rows.size() <= 5);
        // The count is the search's total, not the rows shown; its value is
        // drawn as rich text, so it is read from the line.
        QVERIFY(waitUntil([&] {
            // The summary can hold several lines, so any visible one whose whole text is a number
            // is tried; toInt clears the flag for other text, and an empty value does not pass as
            // zero. With 5 rows shown a count of 12 passes and 3 does not; for the customer
            // without orders only 0 does.
            for (auto *line : summary->findChildren<GlobalFlexKeyValueWidget *>()) {
                bool number = false;
                const int count = line->shownValue().toInt(&number);
                if (line->isVisible() && number
                    && (hasOrders ? count >= int(rows.size()) && count > 0 : count == 0))
                    return true;
            }
            return false;
        }));
        for (auto *row : rows)
            QVERIFY(!row->accessibleName().isEmpty());
        card->closeWithoutResult();
    }

    void theSmsLinkNeedsTheSmsExtension_data()
    {
        QTest::addColumn<bool>("extension");
        QTest::newRow("without the extension") << false;
        QTest::newRow("with the extension") << true;
    }
    void theSmsLinkNeedsTheSmsExtension()
    {
        QFETCH(bool, extension);
        CardHarness c;
        // Set before the card is opened, so the card starts out with the extension in place.
        if (extension)
            c.h.withExtensions({ u"SMS"_qs });
        CustomerInfoDialog *card = c.openCard(kDetailsPerson);
        QVERIFY(card);
        // The dereference relies on openCard having returned a card whose customer is already
        // read.
        const Customer customer = *card->cubit()->state().loaded();
        // The recipients are compared with this number further down; an empty one would make that
        // check say nothing.
        QVERIFY(!customer.mobile.isEmpty());
        auto *sms = card->findChild<GlobalButtonText *>(QStringLiteral("customerCardSendSms"));
        QVERIFY(sms);
        QTest::mouseClick(sms, Qt::LeftButton);
        if (!extension) {
            QVERIFY(waitUntil([] { return shownPopover() != nullptr; }));
            const auto labels = shownPopover()->findChildren<QLabel *>();
            QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [](const QLabel *label) {
                return label->text() == t().smsExtensionNotConfigured();
            }));
            // findChild also finds hidden children, so this shows that no SMS dialog was built,
            // not just that none is visible.
            QVERIFY(!card->findChild<CreateSmsNotificationDialog *>());
            shownPopover()->close();
        } else {
            CreateSmsNotificationDialog *dialog = nullptr;
            // The pointer is assigned inside the condition, so after the wait it holds the dialog
            // that the last poll found visible.
            QVERIFY(waitUntil([&] {
                dialog = card->findChild<CreateSmsNotificationDialog *>();
                return dialog && dialog->isVisible();
            }));
            QCOMPARE(dialog->recipients(), QList<QString> { customer.mobile });
            dialog->closeWithoutResult();
            // Waits until the dialog is no longer a child of the card, which is more than being
            // hidden, before the card itself is closed.
            QVERIFY(waitUntil([&] { return !card->findChild<CreateSmsNotificationDialog *>(); }));
        }
        card->closeWithoutResult();
    }

    // The mobile number's row holds its Send SMS button in the value's share:
    // its number starts where the other rows' values do, in every language.
    void theMobileNumberLinesUpWithTheOtherValues_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Bokmål") << u"nb"_qs;
        QTest::newRow("Finnish") << u"fi"_qs;
        QTest::newRow("German") << u"de"_qs;
    }
    void theMobileNumberLinesUpWithTheOtherValues()
    {
        QFETCH(QString, language);
        Localization::instance().setLanguageCode(language);
        // Puts Bokmål back even when a check fails midway, so the language does not leak into
        // later tests. It is declared before the harness and therefore runs after the harness is
        // destroyed, when the card no longer exists.
        const auto restore
            = qScopeGuard([] { Localization::instance().setLanguageCode(u"nb"_qs); });
        CardHarness c;
        CustomerInfoDialog *card = c.openCard(kDetailsPerson);
        QVERIFY(card);
        auto *section = card->findChild<QWidget *>(QStringLiteral("customerGeneralSection"));
        QVERIFY(section);
        // Positions mean something only once the section is shown and laid out, so the measuring
        // waits for a real width.
        QTRY_VERIFY(section->isVisible() && section->width() > 0);
        // Item 0 of a row's layout is the key and item 1 the value's share. Its geometry is
        // relative to the row, so it is mapped to the section to make rows comparable: a value at
        // 120 in a row that begins at 8 starts at 128.
        const auto valueStart = [section](const GlobalFlexKeyValueWidget *row) {
            const QLayoutItem *value = row->layout()->itemAt(1);
            return row->mapTo(section, value->geometry().topLeft()).x();
        };
        QMap<QString, int> starts;
        for (const auto *row : section->findChildren<GlobalFlexKeyValueWidget *>())
            starts.insert(row->accessibleName(), valueStart(row));
        // Both rows must be present before the comparison, because QMap::value gives 0 for a
        // missing key and two missing rows would compare as equal.
        QVERIFY(starts.contains(t().mobile()));
        QVERIFY(starts.contains(t().name()));
        QCOMPARE(starts.value(t().mobile()), starts.value(t().name()));
        auto *sms = card->findChild<GlobalButtonText *>(QStringLiteral("customerCardSendSms"));
        QVERIFY(sms);
        // The caption's length changes with the language, so the whole button, mapped to the
        // section's coordinates, must still fit inside the section.
        const QRect button(sms->mapTo(section, QPoint()), sms->size());
        QVERIFY(section->rect().contains(button));
        card->closeWithoutResult();
    }

    // A company in a store that offers Two invoice: with its organization
    // number and e-mail the activation is sent at once; without the e-mail
    // only after the question, the edit dialog that adds it and the second
    // question.
    void theActivationAsksForWhatIsMissing_data()
    {
        QTest::addColumn<bool>("withEmail");
        QTest::newRow("number and e-mail present") << true;
        QTest::newRow("e-mail missing") << false;
    }
    void theActivationAsksForWhatIsMissing()
    {
        QFETCH(bool, withEmail);
        CardHarness c;
        // The extension goes into the store's profile and is applied before the customer is
        // created and the card is opened.
        c.h.profile->storeExtensions = { u"TWO_INVOICE"_qs };
        c.h.applyProfile();
        // A new company is created so that the test decides what is missing. The two rows differ
        // in the e-mail alone, which makes it the only possible reason for the question.
        CustomerCreate company;
        company.customerType = CustomerTypeENUM::company;
        company.companyName = u"Nordlys Elektro AS"_qs;
        company.vatNumber = u"923609016"_qs;
        company.countryCode = u"NO"_qs;
        if (withEmail)
            company.email = u"post@nordlys.example.no"_qs;
        const Customer created = await(c.h.customers.createCustomer(company, DemoTenant::tenant()));
        CustomerInfoDialog *card = c.openCard(created.customerUid);
        QVERIFY(card);
        // Counts the activation requests logged so far, so the same call can show that none has
        // gone out yet and, later, that exactly one has.
        const auto activations
            = [&c] { return c.h.sent("POST", u"/extensions/TWO_INVOICE"_qs).size(); };
        auto *activate = card->findChild<GlobalButtonText *>(u"customerExtensionActivate"_qs);
        QVERIFY(activate);
        QTest::mouseClick(activate, Qt::LeftButton);
        if (!withEmail) {
            GlobalConfirmDialog *first = shownQuestion();
            QVERIFY(first);
            QCOMPARE(activations(), 0);
            keyToWindow(first, Qt::Key_Return, Qt::ControlModifier);
            CustomerEditDialog *edit = nullptr;
            QVERIFY(waitUntil(
                [&] {
                    // Three things must hold: the edit dialog is shown, its form is ready for
                    // input, and the first question has gone. Without the last, shownQuestion
                    // below could return the first question again and the test would confirm the
                    // wrong one.
                    edit = shownIn<CustomerEditDialog>(card);
                    return edit && edit->cubit()->state().isFormReady() && !visibleQuestion();
                },
                8000));
            edit->cubit()->onEmailChanged(u"post@nordlys.example.no"_qs);
            keyToWindow(edit, Qt::Key_Return, Qt::ControlModifier);
            QVERIFY(waitUntil([&] { return !shownIn<CustomerEditDialog>(card); }));
            GlobalConfirmDialog *second = shownQuestion();
            QVERIFY(second);
            // By the time the second question shows, the edited customer has been saved once, and
            // the activation still waits for the answer.
            QCOMPARE(c.h.sent("PUT", created.customerUid).size(), 1);
            QCOMPARE(activations(), 0);
            keyToWindow(second, Qt::Key_Return, Qt::ControlModifier);
        }
        // Both rows meet here. With the e-mail present no question was answered, so a question
        // shown in that case would leave the count at 0 and fail the wait.
        QVERIFY(waitUntil([&] { return activations() == 1; }));
        QCOMPARE(CustomersHarness::bodyOf(c.h.sent("POST", u"/extensions/TWO_INVOICE"_qs).first()),
            (QJsonObject { { u"storeUid"_qs, DemoTenant::store() } }));
        // The card shows the customer the activation answered with.
        QVERIFY(waitUntil([&] {
            return card->findChild<QLabel *>(u"customerExtensionActivated"_qs) != nullptr;
        }));
        card->closeWithoutResult();
    }

    // Without a label printer the button is off with its reason, and the
    // print itself ends in that message without a request.
    void printBarcodeNeedsALabelPrinter_data()
    {
        QTest::addColumn<bool>("printer");
        QTest::newRow("with a label printer") << true;
        QTest::newRow("without one") << false;
    }
    void printBarcodeNeedsALabelPrinter()
    {
        QFETCH(bool, printer);
        CardHarness c;
        if (!printer) {
            // Keeps the device info as it is and replaces only its printers: of a LABEL printer
            // and one of another type, the latter stays. It is applied before the card opens, so
            // the button is judged on the reduced list.
            QJsonObject info = c.h.profile->deviceInfo();
            QJsonArray receiptOnly;
            for (const auto &p : info.value(u"printers").toArray()) {
                if (p.toObject().value(u"type").toString() != u"LABEL")
                    receiptOnly.append(p);
            }
            info.insert(u"printers"_qs, receiptOnly);
            await(DeviceManager::instance().setDeviceInfo(
                wire::DeviceInfoResponseSchema::fromJson(info)));
        }
        CustomerInfoDialog *card = c.openCard(kDetailsPerson);
        QVERIFY(card);
        // Notes the print status at every state change, since a status may already have been
        // replaced when a poll looks at it. Other changes of the state add entries too, so the
        // tests ask whether a status occurs and not how often.
        QList<AsyncStatus> seen;
        QObject::connect(card->cubit(), &CubitBase::stateChanged, card, [&seen, card] {
            seen << card->cubit()->state().customerMembershipLabelPrintState.status;
        });
        auto *print = card->findChild<GlobalButtonSecondary *>(u"customerCardPrint"_qs);
        QVERIFY(print);
        QCOMPARE(print->isEnabled(), printer);
        QCOMPARE(print->toolTip(), printer ? QString() : t().noPrinterAvailable());
        const auto prints = [&c] { return c.h.sent("POST", kDetailsPerson + u"/print"_qs).size(); };
        if (printer) {
            QTest::mouseClick(print, Qt::LeftButton);
            QVERIFY(waitUntil([&] { return seen.contains(AsyncStatus::complete); }));
            QCOMPARE(prints(), 1);
            // The customer is named by the path alone; the body is an empty object.
            QCOMPARE(
                CustomersHarness::bodyOf(c.h.sent("POST", kDetailsPerson + u"/print"_qs).first()),
                QJsonObject());
        } else {
            // A disabled button ignores clicks, so the cubit is called directly to show that the
            // print refuses by itself and does not depend on the button being off.
            await(card->cubit()->onPrintMembershipLabel());
            QVERIFY(seen.contains(AsyncStatus::error));
            QCOMPARE(prints(), 0);
        }
        card->closeWithoutResult();
    }

    void theTypeDropdown_data()
    {
        QTest::addColumn<bool>("b2b");
        QTest::addColumn<QString>("uid");
        // The enum travels as an int: the rows cast it with int() and the test casts it back, so
        // the column type, the rows and the QFETCH must change together.
        QTest::addColumn<int>("chosen"); // a CustomerTypeENUM
        QTest::newRow("person to company")
            << false << kDetailsPerson << int(CustomerTypeENUM::company);
        QTest::newRow("company to person")
            << false << kDetailsCompany << int(CustomerTypeENUM::person);
        QTest::newRow("company to contract customer")
            << true << kDetailsCompany << int(CustomerTypeENUM::b2b);
    }
    // Puts the dropdown straight into the harness window, without a card around it, so the plain
    // CustomersHarness is enough and no orders are seeded.
    void theTypeDropdown()
    {
        QFETCH(bool, b2b);
        QFETCH(QString, uid);
        QFETCH(int, chosen);
        const auto type = CustomerTypeENUM(chosen);
        CustomersHarness h;
        if (b2b)
            h.withExtensions({ u"B2B"_qs });
        const Customer customer = await(h.customers.getCustomer(uid, DemoTenant::tenant()));
        // Counts calls of the dropdown's callback, which must stay at 0 when the dialog is
        // cancelled.
        int saved = 0;
        auto *dropdown = new CustomerTypeDropdown(
            h.screens(), customer, [&saved](const Customer &) { ++saved; }, h.window.get());
        dropdown->show();
        QCOMPARE(dropdown->selectedType(), customer.customerType);
        DropdownButtonCore *core = dropdown->dropdown();
        core->openMenu();
        QVERIFY(core->menu());
        // The contract type is offered with its extension only.
        QCOMPARE(dropdowns::entry(core->menu(), label(CustomerTypeENUM::b2b)) != nullptr, b2b);
        DropdownMenuItem *item = dropdowns::entry(core->menu(), label(type));
        QVERIFY(item);
        QTest::mouseClick(item, Qt::LeftButton);

        CustomerEditDialog *edit = nullptr;
        QVERIFY(waitUntil([&] {
            edit = h.window->findChild<CustomerEditDialog *>();
            return edit && edit->isVisible();
        }));
        // The form starts on this customer with the new type.
        QCOMPARE(edit->cubit()->state().formData.customerType, type);
        // The dropdown already shows the new type while the dialog is open, although nothing is
        // saved; the wait after the cancel would prove little without this check.
        QCOMPARE(dropdown->selectedType(), type);
        edit->closeWithoutResult();
        QVERIFY(waitUntil([&] { return dropdown->selectedType() == customer.customerType; }));
        // After the cancel the inner dropdown is a new widget, not the one whose menu was used.
        // The old pointer is only compared here and not used, as its widget may be gone.
        QVERIFY(waitUntil([&] {
            return dropdown->dropdown() && dropdown->dropdown() != core
                && dropdown->dropdown()->isVisible();
        }));
        QCOMPARE(saved, 0);
        QVERIFY(h.sent("PUT", uid).isEmpty());
    }
};

ZADU_TEST(TestCustomerCardDetails)
#include "test_customer_card_details.moc"
