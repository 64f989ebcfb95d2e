// The customer card's keys against the stand-in, pressed for real: the
// activator with E edits only where the card allows it, the activator with
// N reaches the shown tab at every press, and the activator with X (like
// the Delete button) deletes nothing for a user who is not an
// administrator nor the customer of the order open at the till.

#include "customers_test_support.h"
#include "test_registry.h"

#include "data/repository/delivery_repository.h"
#include "data/repository/handling_repository.h"
#include "data/repository/order_handling_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/receipt_repository.h"
#include "dialog_keys.h"
#include "fake_order_pdf_printer.h"
#include "features/customers/customer_contact/form/customer_contact_form_dialog.h"
#include "features/customers/customer_edit/customer_edit_dialog.h"
#include "features/customers/customer_info_dialog/customer_info_dialog.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/tabs/global_tabs.h"
#include "ui/widgets/global_button.h"

#include <QApplication>

using namespace testing;

namespace {

const QString kKeysPerson = QStringLiteral("demo-customer-10001");
const QString kKeysCompany = QStringLiteral("demo-customer-10011");

// The SaleCubit takes the members above it in its initializer, so repositories and printer have to
// be declared before it. The card gets a pointer to this same cubit, which is how an order opened
// by a test is the one the card knows of.
struct KeysHarness {
    CustomersHarness h;
    OrderRepository orders { h.demo.api() };
    ProductRepository products { h.demo.api() };
    PurchaseRepository purchases { h.demo.api() };
    ReceiptRepository receipts { h.demo.api() };
    DeliveryRepository deliveries { h.demo.api() };
    HandlingRepository handlings { h.demo.api() };
    OrderHandlingRepository orderHandlings { h.demo.api() };
    FakeOrderPdfPrinter printer;
    SaleCubit sale { products, orders, purchases, receipts, h.customers, deliveries, handlings,
        orderHandlings, printer };
    CustomerCardTask task;
    // Null until open is called; press and the tests use it without a check of their own, so open
    // comes first.
    CustomerInfoDialog *card = nullptr;

    CustomerInfoDialog *open(const QString &uid, bool allowEdit = true)
    {
        CustomerScreens screens = h.screens();
        screens.sale = &sale;
        // Stores the card and also returns it, so a test can verify the pointer in the same line
        // before it presses any key.
        return card = openCustomerCard(h, screens, uid, task, allowEdit);
    }
    void press(Qt::Key key) { keyToWindow(card, key, Qt::ControlModifier); }
};

} // namespace

class TestCustomerCardKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theEditKeyNeedsTheCardToAllowEditing_data()
    {
        QTest::addColumn<bool>("allowEdit");
        QTest::newRow("allowed") << true;
        QTest::newRow("not allowed") << false;
    }
    void theEditKeyNeedsTheCardToAllowEditing()
    {
        QFETCH(bool, allowEdit);
        KeysHarness k;
        QVERIFY(k.open(kKeysPerson, allowEdit));
        auto *edit = k.card->findChild<GlobalButtonSecondary *>(u"customerCardEdit"_qs);
        QVERIFY(edit);
        // The button and the key are two ways in, so the button's state is checked here and the
        // key is then pressed in both cases.
        QCOMPARE(edit->isEnabled(), allowEdit);
        k.press(Qt::Key_E);
        if (allowEdit) {
            CustomerEditDialog *dialog = nullptr;
            QVERIFY(waitUntil(
                [&] { return (dialog = shownIn<CustomerEditDialog>(k.card)) != nullptr; }));
            // A form without a uid falls back to an empty string and fails the comparison, which
            // shows that the dialog edits this customer.
            QCOMPARE(
                dialog->cubit()->state().formData.customerUid.value_or(QString()), kKeysPerson);
            dialog->closeWithoutResult();
        } else {
            // An absence gives nothing to wait for, so the test lets the backend's requests finish
            // first and only then looks for a dialog.
            QVERIFY(waitForSentRequests(k.h.backend()));
            QVERIFY(!shownIn<CustomerEditDialog>(k.card));
        }
        k.card->closeWithoutResult();
    }

    void theCreateKeyReachesTheTabAtEveryPress()
    {
        KeysHarness k;
        QVERIFY(k.open(kKeysCompany));
        // changeTab takes a position, so the tab is looked up in the card's own list; the enum's
        // value need not be its place there.
        k.card->tabView()->changeTab(int(k.card->tabs().indexOf(CustomerInfoTabENUM::contacts)));
        // The second press catches a key that works only once, for example one that loses its tab
        // after a form was closed.
        for (int press = 0; press < 2; ++press) {
            k.press(Qt::Key_N);
            CustomerContactFormDialog *form = nullptr;
            QVERIFY2(waitUntil([&] {
                return (form = shownIn<CustomerContactFormDialog>(k.card)) != nullptr;
            }),
                press == 0 ? "first press" : "second press");
            form->closeWithoutResult();
            // The first form has to be gone before the next press, or the second round could find
            // it and pass without a new one.
            QVERIFY(waitUntil([&] { return !shownIn<CustomerContactFormDialog>(k.card); }));
        }
        k.card->closeWithoutResult();
    }

    void aDeletionIsRefusedWithoutAQuestion_data()
    {
        QTest::addColumn<bool>("seller");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("a seller, by the button") << true << false;
        QTest::newRow("a seller, by the key") << true << true;
        QTest::newRow("the open order's customer, by the button") << false << false;
        QTest::newRow("the open order's customer, by the key") << false << true;
    }
    // Covers two separate refusals. A seller finds the button disabled, while for the customer of
    // the open order it stays enabled and the refusal comes after the click. Neither may show a
    // question or send a DELETE, and the card stays open.
    void aDeletionIsRefusedWithoutAQuestion()
    {
        QFETCH(bool, seller);
        QFETCH(bool, byKey);
        KeysHarness k;
        if (seller) {
            k.h.signInSeller();
        } else {
            const Customer kari
                = await(k.h.customers.getCustomer(kKeysPerson, DemoTenant::tenant()));
            // Adding the customer to the sale is what opens the order; the next check makes sure
            // of it, as the refusal depends on it.
            await(k.sale.onCustomerAdded(kari));
            QVERIFY(k.sale.state().hasOpenOrder());
        }
        QVERIFY(k.open(kKeysPerson));
        auto *del = k.card->findChild<GlobalButtonSecondary *>(u"customerCardDelete"_qs);
        QVERIFY(del);
        QCOMPARE(del->isEnabled(), !seller);
        if (byKey)
            k.press(Qt::Key_X);
        else
            QTest::mouseClick(del, Qt::LeftButton);
        QVERIFY(waitForSentRequests(k.h.backend()));
        QVERIFY(!shownIn<GlobalConfirmDialog>(k.card));
        QVERIFY(k.h.sent("DELETE", kKeysPerson).isEmpty());
        QVERIFY(k.card->isVisible());
        k.card->closeWithoutResult();
    }
};

ZADU_TEST(TestCustomerCardKeys)
#include "test_customer_card_keys.moc"
