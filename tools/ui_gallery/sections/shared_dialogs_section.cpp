// The dialogs several features open: the single serial-number dialog plain
// and with the reserve choice, the warehouse choice and a refused number;
// the multi serial-number dialog against an expected count; the warehouse
// selection dialog (its list needs the backend, so it shows the failure
// panel here) and its form without a list; the address form for a
// delivery, a company customer and read-only; and the store selection with
// the campaign warning. Requests made here fail at once: the gallery is
// linked to no backend.

#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/models/parties/store_model.h"
#include "data/repository/country_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/warehouse_repository.h"
#include "features/shared/address/address_form_widget.h"
#include "features/shared/serialnumbers/multi_serialnumber_input_dialog.h"
#include "features/shared/serialnumbers/serialnumber_input_dialog.h"
#include "features/shared/stores/store_selection.h"
#include "features/shared/warehouses/select_warehouse_with_access_dialog.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/fields/global_text_field_widget.h"

namespace {

// Makes the shared dialogs ready to look at: builder functions fill each one with fixed sample
// data, and the closing list ties every builder to an id and a title. The builders draw on a
// single set of repositories that is created on first use. Some go further than construction and
// call submit() or add() before they return, so that the dialog opens in its error state. Nothing
// is built until the gallery calls a builder, and each call makes a new widget with no parent set.
struct SharedDialogRepositories {
    // Has to stay the first member. Members are initialised in the order of declaration, and every
    // repository below dereferences this pointer while it is being built. Destruction runs the
    // other way round, so the clients go last.
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    WarehouseRepository warehouses { *clients->coreApi };
    StockRepository stock { *clients->coreApi };
    CountryRepository countries { *clients->coreApi };
    StoreRepository stores { *clients->coreApi };

    // Pairs the two repositories that the single serial-number dialog and the warehouse dialog
    // take together. The multi serial-number dialog takes the warehouse repository alone.
    WarehouseRepositories forWarehouses() { return { warehouses, stock }; }
};

SharedDialogRepositories &sharedDialogRepositories()
{
    // Allocated on the first call and never deleted, so a dialog may go on using the repositories
    // until the process ends, and no destructor runs during static teardown.
    static SharedDialogRepositories *all = new SharedDialogRepositories;
    return *all;
}

QWidget *singleSerialnumber()
{
    // Options that are not named here, such as the reserve choice and the warehouse choice, keep
    // their defaults; that makes this the plain variant. Designated initialisers must follow the
    // order in which the fields are declared.
    return new SerialnumberInputDialog(sharedDialogRepositories().forWarehouses(),
        { .availabilityType = AvailabilityTypeENUM::receive,
            .productName = QStringLiteral("Sykkel Terreng 29\""),
            .productUid = QStringLiteral("p-1"),
            .warehouseUid = QStringLiteral("w-1"),
            .helperText = QStringLiteral("S/N: ***45") });
}

QWidget *singleSerialnumberWithChoices()
{
    // The initial value SN-1001 and the unavailable entry sn-1001 differ only in letter case, so
    // the refusal shown also covers a match that ignores case. Change one of them to another
    // number and the submit() below no longer meets a number from the list.
    auto *dialog = new SerialnumberInputDialog(sharedDialogRepositories().forWarehouses(),
        { .productName = QStringLiteral("Mobiltelefon X200"),
            .productUid = QStringLiteral("p-2"),
            .warehouseUid = QStringLiteral("w-1"),
            .initialValue = QStringLiteral("SN-1001"),
            .showReserveStockOption = true,
            .showWarehouseSelection = true,
            .unavailableSerialnumbers = { QStringLiteral("sn-1001") } });
    // A number already on the order: refused at once, without the backend.
    (void)dialog->submit();
    return dialog;
}

QWidget *multiSerialnumber()
{
    SerialnumberItem item;
    item.productUid = QStringLiteral("p-3");
    item.productName = QStringLiteral("Ski Langrenn 190");
    item.storeUid = QStringLiteral("s-1");
    item.expectedQuantity = 300;
    item.serialnumbers = { QStringLiteral("SK-0001"), QStringLiteral("SK-0002") };
    // An availability request could only fail here, and this section is about a duplicate, not
    // about a failed check.
    item.skipAvailabilityCheck = true;
    auto *dialog = new MultiSerialnumberInputDialog(sharedDialogRepositories().warehouses, item);
    // The text goes in before add(), which takes no argument. The item already holds SK-0002, so
    // the number is a duplicate and not a third entry.
    dialog->newNumberField()->setText(QStringLiteral("sk-0002"));
    dialog->add(); // listed already, in other letter case
    return dialog;
}

QWidget *warehouseSelection()
{
    return new SelectWarehouseWithAccessDialog(sharedDialogRepositories().forWarehouses(),
        { .accessRole = WarehouseAccessRoleENUM::deliver,
            .isNow = true,
            .productType = ProductTypeENUM::stock,
            .productUid = QStringLiteral("p-1"),
            .storeUid = QStringLiteral("s-1"),
            .subtitleText = QStringLiteral("Mobiltelefon X200") });
}

QWidget *warehouseSelectionNoStock()
{
    // The counterpart of warehouseSelection(): a return instead of a delivery, and a product type
    // without stock. No product uid or subtitle is given, so both keep their defaults. The
    // enumerator ends in an underscore because return is a keyword.
    return new SelectWarehouseWithAccessDialog(sharedDialogRepositories().forWarehouses(),
        { .accessRole = WarehouseAccessRoleENUM::return_,
            .isNow = true,
            .isReturn = true,
            .productType = ProductTypeENUM::noStock,
            .storeUid = QStringLiteral("s-1") });
}

// Used by both the editable and the read-only form; each call returns a fresh value. Postal code
// and town are left out on purpose: addressForm() depends on the gap to show its required-field
// errors, so filling them in here would empty that section of its point.
AddressFormData deliveryAddress()
{
    AddressFormData data;
    data.type = AddressType::delivery;
    data.firstname = QStringLiteral("Kari");
    data.lastname = QStringLiteral("Nordmann");
    data.mobile = QStringLiteral("+4791234567");
    data.email = QStringLiteral("kari@example.no");
    data.address = QStringLiteral("Storgata 1");
    data.countryCode = QStringLiteral("NO");
    return data;
}

QWidget *addressForm()
{
    // The third argument is the read-only switch: false here and for the company, true in
    // addressFormReadOnly(). The last one stays empty for the delivery address, while the company
    // form passes the translated word for customer.
    auto *dialog
        = new AddressFormDialog(sharedDialogRepositories().countries, deliveryAddress(), false, {});
    dialog->form()->submit(); // postal code and town are required for a delivery
    return dialog;
}

QWidget *addressFormCompany()
{
    // A customer known by company name and VAT number, with no person's name. The form is returned
    // without a submit(), so this builder triggers no check of the fields left empty.
    AddressFormData data;
    data.type = AddressType::customer;
    data.companyName = QStringLiteral("Fjellsport AS");
    data.vatNumber = QStringLiteral("987654321");
    data.city = QStringLiteral("Tromsø");
    return new AddressFormDialog(sharedDialogRepositories().countries, data, false, t().customer());
}

QWidget *addressFormReadOnly()
{
    // The same incomplete address as in addressForm(), but without the submit() call.
    return new AddressFormDialog(sharedDialogRepositories().countries, deliveryAddress(), true, {});
}

// The ids are plain ASCII, so Latin-1 decoding is enough for them. The name comes in as a QString
// because it may hold letters such as the ø in Lillestrøm, which fromLatin1() would turn into two
// wrong characters when read from UTF-8 source.
Store store(const char *uid, const QString &name, const char *organization)
{
    Store s;
    s.storeUid = QString::fromLatin1(uid);
    s.name = name;
    s.organizationUid = QString::fromLatin1(organization);
    return s;
}

QWidget *storeSelection()
{
    // Four stores belong to o-1 and two to o-2. The list is neither grouped nor sorted: s-6
    // belongs to o-1 but follows the o-2 stores, and one name starts with a small letter. Any
    // order the dialog applies can therefore be told apart from the order given.
    const QList<Store> stores { store("s-1", QStringLiteral("Demo Store Oslo"), "o-1"),
        store("s-2", QStringLiteral("Demo Store Bergen"), "o-1"),
        store("s-3", QStringLiteral("Demo Store Trondheim"), "o-1"),
        store("s-4", QStringLiteral("Kiosk Sandvika"), "o-2"),
        store("s-5", QStringLiteral("butikk Lillestrøm"), "o-2"),
        store("s-6", QStringLiteral("Demo Store Stavanger"), "o-1") };
    // The selected uids have to occur among the stores above. One is taken from each organisation,
    // and they are given in another order than in the list.
    return new StoreSelectionDialog(sharedDialogRepositories().stores, t().stores(),
        { .stores = stores,
            .selectedStoreUids = { QStringLiteral("s-4"), QStringLiteral("s-2") },
            .showCampaignStoreWarning = true });
}

} // namespace

QList<GallerySection> sharedDialogsGallerySections()
{
    // Each entry holds an id, a title and the builder itself, not its result, so asking for this
    // list creates neither dialogs nor repositories.
    return {
        { QStringLiteral("serialnumber-single"), QStringLiteral("Serial number"),
            singleSerialnumber },
        { QStringLiteral("serialnumber-single-choices"),
            QStringLiteral("Serial number with reserve and warehouse"),
            singleSerialnumberWithChoices },
        { QStringLiteral("serialnumber-multi"), QStringLiteral("Serial numbers"),
            multiSerialnumber },
        { QStringLiteral("warehouse-selection"), QStringLiteral("Warehouse selection"),
            warehouseSelection },
        { QStringLiteral("warehouse-selection-no-stock"),
            QStringLiteral("Warehouse selection without stock"), warehouseSelectionNoStock },
        { QStringLiteral("address-form"), QStringLiteral("Address form"), addressForm },
        { QStringLiteral("address-form-company"), QStringLiteral("Address form, company"),
            addressFormCompany },
        { QStringLiteral("address-form-read-only"), QStringLiteral("Address form, read-only"),
            addressFormReadOnly },
        { QStringLiteral("store-selection"), QStringLiteral("Store selection"), storeSelection },
    };
}
