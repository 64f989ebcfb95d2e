// The customer screens: the customers page and the search dialogs, empty
// and with the stand-in's results (own register, the external registry, marks in
// the select-to-add dialog), the customer form for a new person, a new
// company before and after its registry lookup, an existing company with
// its primary customer and a contract customer, the existing-customers
// question in both setting variants, the order-address question, and the
// update dialog working and refused.

#include "demo_customer_extras.h"
#include "gallery_backend.h"
#include "gallery_sections.h"
#include "standin_backend.h"

#include "api/api_clients.h"
#include "data/repository/accounting_repository.h"
#include "data/repository/consent_repository.h"
#include "data/repository/country_repository.h"
#include "data/repository/customer_group_repository.h"
#include "data/repository/customer_repository.h"
#include "data/repository/delivery_repository.h"
#include "data/repository/handling_repository.h"
#include "data/repository/notification_repository.h"
#include "data/repository/order_handling_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/receipt_repository.h"
#include "data/repository/template_repository.h"
#include "features/customers/customer_edit/customer_edit_cubit.h"
#include "features/customers/customer_edit/customer_edit_dialog.h"
#include "features/customers/customer_edit/existing_customers_dialog.h"
#include "features/customers/search/customer_search_cubits.h"
#include "features/customers/search/customer_search_dialogs.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_cubit/sale_seams.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/fields/global_text_field_search_widget.h"

#include <QLineEdit>
#include <QPointer>

#include <algorithm>

namespace {

// SaleCubit's constructor asks for a printer. This one prints nothing and answers false at once,
// so a caller awaiting it continues without a print job.
class NoPrinter final : public OrderPdfPrinter {
public:
    QCoro::Task<bool> printPdf(QByteArray, QString) override { co_return false; }
};

// Declaration order matters twice. clients comes first because the repositories dereference it
// while they are constructed, and sale comes last because its constructor is given the
// repositories and the printer declared above it.
struct GalleryCustomers {
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    CustomerRepository customers { *clients->coreApi };
    ConsentRepository consents { *clients->coreApi };
    NotificationRepository notifications { *clients->coreApi };
    TemplateRepository templates { *clients->coreApi };
    AccountingRepository accounting { *clients->coreApi };
    CustomerGroupRepository groups { *clients->coreApi };
    CountryRepository countries { *clients->coreApi };
    ProductRepository products { *clients->coreApi };
    OrderRepository orders { *clients->coreApi };
    PurchaseRepository purchases { *clients->coreApi };
    ReceiptRepository receipts { *clients->coreApi };
    DeliveryRepository deliveries { *clients->coreApi };
    HandlingRepository handlings { *clients->coreApi };
    OrderHandlingRepository orderHandlings { *clients->coreApi };
    NoPrinter printer;
    SaleCubit sale { products, orders, purchases, receipts, customers, deliveries, handlings,
        orderHandlings, printer };

    // Gives out pointers to this object's own members, so the object has to outlive every screen
    // built from the result. customersGallery() sees to that by never deleting it.
    CustomerScreens screens()
    {
        CustomerScreens s;
        s.customers = &customers;
        s.consents = &consents;
        s.notifications = &notifications;
        s.templates = &templates;
        s.accounting = &accounting;
        s.customerGroups = &groups;
        s.countries = &countries;
        // Answers yes on every call, so the screens behave as they do for a tenant administrator.
        s.isTenantAdmin = [] { return true; };
        // The rows offer View as in the program; the card is not opened here.
        s.openCustomerCard = [](QWidget *, Customer, std::function<void()>) {};
        return s;
    }
};

// One instance, built on the first call and never deleted. All sections here share its
// repositories and its sale cubit, so a change made to that cubit in one section is still there in
// the next.
GalleryCustomers &customersGallery()
{
    static GalleryCustomers *made = new GalleryCustomers;
    return *made;
}

// Address and contact details are the same for every type; only the uid and the name block differ.
// Callers needing two distinct customers have to pass different uids or change the copy.
Customer customer(CustomerTypeENUM type, const QString &uid)
{
    Customer c;
    c.customerUid = uid;
    c.customerType = type;
    c.countryCode = QStringLiteral("NO");
    c.address = QStringLiteral("Storgata 12");
    c.postalCode = QStringLiteral("0155");
    c.city = QStringLiteral("Oslo");
    c.email = QStringLiteral("post@nordmann.example.no");
    c.mobile = QStringLiteral("+4791234567");
    // Only person gets a first and last name. Every other type takes the else branch, so a b2b
    // customer is filled like a company, with VAT number, credit and payment terms.
    if (type == CustomerTypeENUM::person) {
        c.firstname = QStringLiteral("Kari");
        c.lastname = QStringLiteral("Nordmann");
        c.displayName = QStringLiteral("Kari Nordmann");
    } else {
        c.companyName = QStringLiteral("Nordmann Bygg AS");
        // Copied from companyName, so it has to follow the line that sets it.
        c.displayName = c.companyName;
        c.vatNumber = QStringLiteral("912345675");
        c.credit.limit = 5000000;
        c.credit.balance = 150000;
        c.paymentTerms = 30;
    }
    return c;
}

// Not wrapped in gallery_backend::linked, unlike pageWithResults(), which is why this page stays
// without results.
QWidget *customersPage()
{
    auto *p = new CustomersPage(customersGallery().screens());
    p->resize(1200, 700);
    return p;
}

// Types into the view's search field as the user does: the list searches
// the text after its pause.
void typeSearch(CustomerSearchView *view, const QString &text)
{
    // insert() adds at the cursor and replaces only a selection. A field that already holds text
    // would keep it, so the search is exactly this text only when the field starts empty.
    view->listView()->searchField()->lineEdit()->insert(text);
}

// Marks these rows of the own register once its first page is in.
void markOnceLoaded(CustomerSearchView *view, QList<int> rows)
{
    // The wait can outlast the cubit. A QPointer turns null when its object is deleted, and the
    // check then returns true to end the wait instead of touching a dead cubit.
    QPointer<CustomerInfinitePaginationCubit> cubit(view->cubit());
    gallery_backend::whenReady(view, [cubit, rows] {
        if (!cubit)
            return true;
        // A copy of the list, so that the toggles below, which change the cubit's state, don't
        // alter what is being indexed.
        const auto items = cubit->state().result.items;
        // Waits until the highest requested row exists. For rows 0 and 2 the highest is 2, so two
        // items are too few and three will do. rows must not be empty, since the result of
        // max_element is dereferenced.
        if (items.size() <= *std::max_element(rows.cbegin(), rows.cend()))
            return false;
        for (int row : rows)
            cubit->onItemSelectionToggled(items.at(row));
        return true;
    });
}

// With the stand-in: the demo register searched for "Berg", from the own
// register or from the external registry.
QWidget *pageWithResults(bool external)
{
    // Typing and switching the source both happen before control returns to the event loop. A
    // timer behind the search pause can't fire between them, so the delayed search meets the
    // source already chosen.
    return gallery_backend::linked([external] {
        auto *p = new CustomersPage(customersGallery().screens());
        p->resize(1200, 700);
        typeSearch(p->view(), QStringLiteral("Berg"));
        if (external)
            p->view()->onExternalSearchChanged(true);
        return p;
    });
}

// The group dialog's add dialog as it opens over the demo register: two
// hits marked, one a member already (no box).
QWidget *selectToAddWithMarks()
{
    return gallery_backend::linked([] {
        GlobalDialog *dialog
            = buildCustomerSearchSelectToAddDialog(nullptr, customersGallery().screens(), {}, {},
                t().addCustomers(), { QStringLiteral("demo-customer-10002") });
        // The builder returns only the dialog, so the view is looked up among its children. This
        // relies on the builder having already placed a CustomerSearchView there.
        auto *view = dialog->findChild<CustomerSearchView *>();
        typeSearch(view, QStringLiteral("sen"));
        // These are positions in the loaded list, not customer uids. Other demo data or another
        // search text can put different customers, or the existing member, on rows 0 and 2.
        markOnceLoaded(view, { 0, 2 });
        return dialog;
    });
}

// A new company with the company registry: the lookup block, and the whole
// form filled from the registry's one hit.
QWidget *newCompany(bool lookedUp)
{
    return gallery_backend::linked([lookedUp] {
        auto *dialog = new CustomerEditDialog(customersGallery().screens(), {});
        CustomerEditCubit *cubit = dialog->cubit();
        // Done in both variants, so the picture before the lookup also shows the company form.
        cubit->onCustomerTypeChanged(CustomerTypeENUM::company);
        if (lookedUp) {
            // The lookup takes no argument and works from what the cubit holds, so the number has
            // to be set before it is started.
            cubit->onVatNumberChanged(QString::fromLatin1(standin::kRegistryOneHit));
            gallery_backend::run(cubit->onCompanyRegistryLookup());
        }
        return dialog;
    });
}

// The update dialog over the stand-in: working while the change's answer
// is slow to come, and with the error and its retry when it is refused.
QWidget *updateDialog(bool refused)
{
    // Both variants open the same dialog for the same customer. Only the answer prepared for its
    // PUT request differs.
    return gallery_backend::linked([refused] {
        const Customer kari
            = customer(CustomerTypeENUM::person, QStringLiteral("demo-customer-10001"));
        standin::Override answer;
        if (refused) {
            // HTTP 409 is a conflict. The body adds an error code and a message, in the JSON form
            // an API error arrives in.
            answer.status = 409;
            answer.body = QByteArrayLiteral(
                R"({"code":"ErrCustomerConflict","message":"The customer was changed by another user"})");
        } else {
            // Holds the answer back for three seconds, during which the dialog can be seen
            // working. The status keeps its default, so no refusal is set up here.
            answer.delayMs = 3000;
        }
        // The override is meant for one request, so a retry after the refusal isn't refused by it
        // again.
        answer.times = 1;
        standin::Backend &backend = gallery_backend::backend();
        // Set before the dialog is constructed, so that even a request sent from its constructor
        // meets the prepared answer. The path starts with the path part of the backend's base URL,
        // and the tenant and customer are left as placeholders.
        backend.setOverride("PUT",
            backend.baseUrl().path() + QStringLiteral("/tenants/{tenant}/customers/{customer}"),
            answer);
        // The form data is made from the same customer that is passed beside it, so the update
        // carries no edited values.
        return new CustomerUpdateDialog(
            customersGallery().screens(), AddressFormData::fromCustomer(kari), kari);
    });
}

QWidget *searchDialog(bool selectToAdd)
{
    CustomerSearchViewArgs args;
    if (selectToAdd) {
        args.selectable = true;
        args.existingCustomerUids = { QStringLiteral("demo-customer-10002") };
        // Returns an empty list, so no action widgets are added for the selection.
        args.selectionActions = [](CustomerSearchView *) { return QList<QWidget *> {}; };
    } else {
        // Does nothing when pressed, but being set it lets the dialog treat the add action as
        // available.
        args.onAddActionPressed = [](const Customer &) {};
    }
    return buildCustomerSearchDialog(nullptr, customersGallery().screens(),
        selectToAdd ? QStringLiteral("Add customers") : QStringLiteral("Customers"), args);
}

// Takes the arguments by value and moves them on, so the sections can write just the fields they
// need in braces and leave the others at their defaults.
QWidget *editDialog(CustomerEditDialogArgs args)
{
    return new CustomerEditDialog(customersGallery().screens(), std::move(args));
}

// The second hit is a copy of the first with its own uid and without email and address, which
// shows a full row beside a sparse one. Name and mobile stay equal, as suits a possible duplicate.
QWidget *existing(bool forbidden, CustomerTypeENUM type)
{
    Customer first = customer(type, QStringLiteral("demo-customer-10001"));
    Customer second = first;
    second.customerUid = QStringLiteral("demo-customer-10009");
    second.email.clear();
    second.address.clear();
    second.postalCode.clear();
    second.city.clear();
    // The mobile and VAT number repeat the values set in customer(), so the hits really match what
    // was entered. For a person the VAT number is passed as well, though the hits then have none.
    return buildExistingCustomersFoundDialog(nullptr, type, { first, second }, true,
        QStringLiteral("+4791234567"), QStringLiteral("912345675"), forbidden, [](bool) {});
}

} // namespace

QList<GallerySection> customersGallerySections()
{
    using T = CustomerTypeENUM;
    // Functions without parameters are listed directly; the others are wrapped in a lambda that
    // fixes their arguments. Either way a widget is built only when its section's function is
    // called.
    return {
        { QStringLiteral("customers-page"), QStringLiteral("Customers page, empty"),
            customersPage },
        { QStringLiteral("customers-page-results"), QStringLiteral("Customers page, results"),
            [] { return pageWithResults(false); } },
        { QStringLiteral("customers-page-external"),
            QStringLiteral("Customers page, external registry"),
            [] { return pageWithResults(true); } },
        { QStringLiteral("customer-search-dialog"), QStringLiteral("Customer search dialog"),
            [] { return searchDialog(false); } },
        { QStringLiteral("customer-select-to-add"), QStringLiteral("Customers to add, marking"),
            [] { return searchDialog(true); } },
        { QStringLiteral("customer-select-to-add-marks"),
            QStringLiteral("Customers to add, two marked"), selectToAddWithMarks },
        { QStringLiteral("customer-edit-person"), QStringLiteral("New customer from a search text"),
            [] { return editDialog({ .prefill = QStringLiteral("Kari Nordmann") }); } },
        { QStringLiteral("customer-edit-company-lookup"),
            QStringLiteral("New company, registry lookup"), [] { return newCompany(false); } },
        { QStringLiteral("customer-edit-company-found"),
            QStringLiteral("New company, found in the registry"), [] { return newCompany(true); } },
        { QStringLiteral("customer-edit-company"),
            QStringLiteral("Company with its primary customer"),
            [] {
                Customer c = customer(T::company, QStringLiteral("demo-customer-10011"));
                // The customer holds only the uid of its primary customer, so the name to show is
                // passed separately below. Nothing here checks that the two belong together.
                c.customerParentUid = QStringLiteral("demo-customer-10012");
                return editDialog({ .customer = c,
                    .parentCustomerName = QStringLiteral("Bergen Kjøkkenutstyr AS") });
            } },
        { QStringLiteral("customer-edit-contract"), QStringLiteral("Contract customer"),
            [] {
                // b2b takes the else branch in customer(), so this form shows a company name and
                // credit values.
                return editDialog(
                    { .customer = customer(T::b2b, QStringLiteral("demo-customer-10013")) });
            } },
        { QStringLiteral("customer-existing-person"),
            QStringLiteral("Existing customers, may save anyway"),
            [] { return existing(false, T::person); } },
        { QStringLiteral("customer-existing-company-blocked"),
            QStringLiteral("Existing customers, duplicate check on"),
            [] { return existing(true, T::company); } },
        { QStringLiteral("customer-order-address"), QStringLiteral("Order address question"),
            [] {
                // Uses the shared sale cubit, which lives as long as the program, so the dialog
                // can keep a reference to it.
                return new UpdateOrderAddressOnOpenOrderDialog(customersGallery().sale,
                    customer(T::person, QStringLiteral("demo-customer-10001")));
            } },
        { QStringLiteral("customer-update-working"), QStringLiteral("Customer update, saving"),
            [] { return updateDialog(false); } },
        { QStringLiteral("customer-update-refused"), QStringLiteral("Customer update, refused"),
            [] { return updateDialog(true); } },
    };
}
