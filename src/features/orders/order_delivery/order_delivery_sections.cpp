/*
 * Builds the two sides of the order delivery dialog: the table of order lines and the right
 * section with address, provider, time or lookup controls, reference and buttons. Both read the
 * OrderDeliveryState of the context's cubit and send edits back through its methods, so a new
 * state, not the widget, decides what is shown next. What has to outlive the rebuilding of the
 * rows, the stock of each product, hangs on the dialog as a child object. The Left and Right keys
 * carry the focus between the two sides through the context's focus manager. Address edits run as
 * coroutines that open dialogs and check their pointers again after each wait.
 */
#include "features/orders/order_delivery/order_delivery_sections.h"

#include "data/support/dates/date_utils.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/orders/order_credit/order_credit_dialog.h"
#include "features/orders/order_delivery/timeslot_list_dialog.h"
#include "features/paging/global_list_item.h"
#include "features/sale/sale_links.h"
#include "features/shared/address/address_form_widget.h"
#include "features/shared/device_context.h"
#include "features/shared/warehouses/warehouse_dropdowns.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/display/plain_tool_tip.h"
#include "ui/dropdowns/domain_dropdowns.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/focus/focus_moves.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/key_router.h"
#include "ui/lists/list_header_title.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/kit_icon_button.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace {

using Context = OrderDeliveryDialogContext;
using DeliveryRows = GlobalItemsActionDialogRows<OrderDeliveryCubit>;

// The header and the rows use the same four configurations; a width changed for one alone would
// shift the captions off their cells. The flexible columns share what the fixed ones leave in the
// ratio 2 to 3: of 640 pixels, spacing aside, 500 remain, 200 for the product and 300 for the
// warehouse.
constexpr ListColumnConfig kInfo = columnWidth(70).centered();
constexpr ListColumnConfig kQuantity = columnWidth(70).centered();
constexpr ListColumnConfig kProduct = columnFlex(2).centeredLeft();
constexpr ListColumnConfig kWarehouse = columnFlex(3).centeredLeft();

// Plain text shows names and addresses exactly as entered, even with characters that look like
// markup. Labels do not wrap unless the caller turns it on.
QLabel *sectionLabel(const QString &text, TextStyleRole role = TextStyleRole::bodyMedium)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, role);
    return label;
}

// A fixed-height widget used as space in the right section, whose own layout spacing is 0; each
// distance there is set by a call to this.
QWidget *gap(int height)
{
    auto *space = new QWidget;
    space->setFixedHeight(height);
    return space;
}

// The table --------------------------------------------------------------------

QWidget *serviceLine(const ServiceProduct &service)
{
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // The button serves as a picture only: its callback is empty, and without a focus policy the
    // keyboard does not stop on it.
    auto *icon = new KitIconButton(
        service.type == ServiceTypeENUM::freight ? KitIcon::localShipping : KitIcon::build, 16,
        true, [] {});
    icon->setFocusPolicy(Qt::NoFocus);
    row->addWidget(icon);
    QLabel *name = sectionLabel(service.name, TextStyleRole::bodySmall);
    // With the Ignored policy the label's text length no longer counts as a wanted width, so a
    // long service name is cut at the cell's edge instead of widening the column. The tooltip
    // holds the full name.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setPlainToolTip(name, service.name);
    row->addWidget(name, 1);
    return line;
}

// The product name, with one line below it for each service selected for this very order line. The
// services come from the form data, matched by the row's item uid, so lines with the same product
// keep their services apart.
QWidget *productCell(const OrderDeliveryState &state, const OrderDeliveryActionItem &row)
{
    auto *cell = new QWidget;
    auto *column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    QLabel *name = sectionLabel(row.item.name);
    name->setWordWrap(true);
    column->addWidget(name);
    for (const ServiceProduct &service :
        service_products::forOrderItem(state.formData.selectedServiceProducts, row.itemUid()))
        column->addWidget(serviceLine(service));
    return cell;
}

// The stock of each product in the warehouses the store may reserve from,
// loaded once per product for as long as the dialog stands: the rows are
// made anew with every state.
class RowStockCache : public QObject {
public:
    // The repositories are kept by value, so the cache does not depend on how long the caller's
    // copy lives.
    RowStockCache(WarehouseRepositories repositories, QObject *parent)
        : QObject(parent)
        , m_repositories(repositories)
    {
        // stockCache() finds the cache by this name; the two strings must stay equal, or each call
        // would add another cache to the dialog and load the stock again.
        setObjectName(QStringLiteral("orderDeliveryStockCache"));
    }

    // Gives the cubit for the line's product and creates it on first use. Lines with the same
    // product and type share one. The store is not part of the key and counts only on creation,
    // which holds as long as the callers of one cache pass the same store, as warehouseCell() does
    // with that of the opened order.
    SelectWarehouseWithAccessCubit *of(const OrderItem &line, const QString &storeUid)
    {
        // The type is in the key as a number next to the uid: product "p1" of type 2 gives "p1/2",
        // so the same uid under another type gets its own stock.
        const QString key = line.productUid + u'/' + QString::number(int(line.productType));
        auto found = m_cubits.find(key);
        // An entry can outlive its cubit as an empty pointer. It is then treated as missing, and
        // the insert below overwrites it.
        if (found != m_cubits.end() && *found)
            return *found;
        // As a child of the cache, which is a child of the dialog, the cubit is deleted with the
        // dialog and not with the row that first asked for it.
        auto *cubit = new SelectWarehouseWithAccessCubit(m_repositories,
            { .accessRole = WarehouseAccessRoleENUM::reserve,
                .productType = line.productType,
                .productUid = line.productUid,
                .storeUid = storeUid },
            this);
        m_cubits.insert(key, cubit);
        return cubit;
    }

private:
    WarehouseRepositories m_repositories;
    QHash<QString, QPointer<SelectWarehouseWithAccessCubit>> m_cubits;
};

// Returns the dialog's one cache, made on the first call; later calls find it and ignore their
// repositories argument.
RowStockCache *stockCache(Context &context, const WarehouseRepositories &repositories)
{
    // RowStockCache has no Q_OBJECT and so no type of its own for findChild to look for. It is
    // searched as a plain QObject by name among the direct children, and the static_cast holds
    // only while no other direct child bears that name.
    if (auto *found = context.dialog->findChild<QObject *>(
            QStringLiteral("orderDeliveryStockCache"), Qt::FindDirectChildrenOnly))
        return static_cast<RowStockCache *>(found);
    return new RowStockCache(repositories, context.dialog);
}

// A row's warehouse choice: the warehouses with the product's stock once
// loaded, the plain list of reserve warehouses until then (or when the
// stock cannot be read).
class RowWarehouseDropdown : public QWidget {
public:
    using OnChosen = std::function<void(const WarehouseInfo &)>;

    // The stock may be null; the row then keeps the plain list of warehouses for good.
    RowWarehouseDropdown(SelectWarehouseWithAccessCubit *stock, QList<WarehouseAccess> accesses,
        std::optional<QString> selectedUid, QString name, OnChosen onChosen)
        : m_stock(stock)
        , m_accesses(std::move(accesses))
        , m_selectedUid(std::move(selectedUid))
        , m_name(std::move(name))
        , m_onChosen(std::move(onChosen))
    {
        m_column = new QVBoxLayout(this);
        m_column->setContentsMargins(0, 0, 0, 0);
        // The stock cubit is shared between rows and outlives them, so the listener is bound to
        // this widget. Only a change in one of the two stock lists rebuilds the dropdown; other
        // changes leave it alone.
        if (m_stock)
            m_stock->listen(this, [this](const auto &previous, const auto &current) {
                if (previous.warehouseStockListDeviceStore != current.warehouseStockListDeviceStore
                    || previous.warehouseStockListOtherStores
                        != current.warehouseStockListOtherStores)
                    rebuild();
            });
        // A cubit from the cache may have loaded long ago and report nothing more, so the first
        // dropdown is built from its present state.
        rebuild();
    }

    QWidget *dropdown() const { return m_dropdown; }

private:
    // Swaps the dropdown for one that fits the stock's present state. The chosen warehouse is the
    // one given to the constructor; a new choice goes to the cubit and comes back with a new row.
    void rebuild()
    {
        // The old dropdown is hidden at once, so the layout gives it no room, but deleted only
        // when control is back in the event loop, as code of its own could still be running.
        if (m_dropdown) {
            m_dropdown->hide();
            m_dropdown->deleteLater();
        }
        // The lambdas below take a copy of the callback rather than this, so they do not depend on
        // the row widget still being there.
        const OnChosen chosen = m_onChosen;
        // The device store's list alone decides the switch to the stock view. When the list of the
        // other stores arrives later, the listener rebuilds the dropdown with it.
        if (m_stock && m_stock->state().warehouseStockListDeviceStore.isComplete()) {
            m_dropdown = makeWarehouseWithStockDetailsDropdown({
                .variant = DropdownVariant::filled,
                .items = m_stock->state().warehouseStockListCombined(),
                .selectedWarehouseUid = m_selectedUid,
                .productUid = m_stock->args().productUid,
                .onChanged =
                    [chosen](const std::optional<WarehouseStockDetails> &picked) {
                        // An emptied choice is ignored, so a row cannot lose its warehouse through
                        // the dropdown. Both variants reduce the pick to the same name and uid,
                        // and the receiver need not know which one was shown.
                        if (picked)
                            chosen(WarehouseInfo { picked->warehouseName, picked->warehouseUid });
                    },
            });
        } else {
            m_dropdown = warehouseAccessDropdown({
                .accesses = m_accesses,
                .selectedWarehouseUid = m_selectedUid,
                .onChanged =
                    [chosen](const std::optional<WarehouseAccess> &picked) {
                        if (picked)
                            chosen(WarehouseInfo { picked->warehouseName, picked->warehouseUid });
                    },
            });
        }
        // The keyboard focus stays with the table row, whose Right key leads to the section, and
        // does not get caught in the dropdown.
        m_dropdown->setFocusPolicy(Qt::NoFocus);
        m_dropdown->setAccessibleName(m_name);
        m_column->addWidget(m_dropdown);
    }

    QPointer<SelectWarehouseWithAccessCubit> m_stock;
    QList<WarehouseAccess> m_accesses;
    std::optional<QString> m_selectedUid;
    QString m_name;
    OnChosen m_onChosen;
    QVBoxLayout *m_column = nullptr;
    QPointer<QWidget> m_dropdown;
};

// Decides between three forms of the cell: fixed text for a line whose source cannot be chosen
// here, the warehouse name alone in lookup mode, and otherwise a dropdown.
QWidget *warehouseCell(Context &context, const OrderDeliveryState &state,
    const OrderDeliveryActionItem &row, const WarehouseRepositories *repositories)
{
    const auto &chosen = row.inputDetails.warehouseInfo;
    // An unselected line and one reserved on a purchase just tell where the goods come from, even
    // if a warehouse is entered in the row's details.
    if (!row.isSelected() || isReservedOnPurchase(row.item)) {
        QLabel *from = sectionLabel(getFromLabel(row.item));
        from->setWordWrap(true);
        // Room for two lines of text and 4 pixels: with a line spacing of 16 the label grows to 36
        // at most, so a long source name does not stretch the row further.
        from->setMaximumHeight(from->fontMetrics().lineSpacing() * 2 + 4);
        return from;
    }
    // In lookup mode the warehouse is shown but not editable; the general word stands in until one
    // is set.
    if (state.useDeliveryOptionsLookup())
        return sectionLabel(chosen ? chosen->warehouseName : t().warehouse());
    // Without repositories there is no stock to load, and the null pointer makes the dropdown use
    // the plain access list.
    SelectWarehouseWithAccessCubit *stock = repositories
        ? stockCache(context, *repositories)->of(row.item, context.cubit->openedOrder().storeUid)
        : nullptr;
    // The callback copies the row's uid instead of holding the row, which belongs to a state that
    // the next change replaces. The empty first value in the call leaves the warehouse as the only
    // thing given.
    return new RowWarehouseDropdown(stock,
        state.warehouses.data.value_or(QList<WarehouseAccess> {}),
        chosen ? std::optional<QString>(chosen->warehouseUid) : std::nullopt,
        t().warehouse() + u' ' + row.item.name,
        [cubit = QPointer<OrderDeliveryCubit>(context.cubit), uid = row.itemUid()](
            const WarehouseInfo &picked) {
            if (cubit)
                startFlow(cubit, cubit->onItemChanged(uid, { std::nullopt, picked }));
        });
}

// The cells must be added in the order of tableHeader() and with the same column configurations.
// The Info cell is a fixed dash; it keeps the column's place.
QWidget *rowBody(
    Context &context, const OrderDeliveryActionItem &row, const WarehouseRepositories *repositories)
{
    const OrderDeliveryState &state = context.cubit->state();
    auto *cells = new ListBodyColumns;
    QLabel *info = sectionLabel(QStringLiteral("-"));
    info->setAlignment(Qt::AlignCenter);
    cells->add(info, kInfo);
    QLabel *quantity = sectionLabel(creditQuantityText(row.item.quantityOrdered));
    quantity->setAlignment(Qt::AlignCenter);
    cells->add(quantity, kQuantity);
    cells->add(productCell(state, row), kProduct);
    cells->add(warehouseCell(context, state, row, repositories), kWarehouse);
    return cells;
}

// The header keeps itself up to date from the cubit's changes instead of waiting to be rebuilt,
// and also moves the focus when the whole table becomes marked or unmarked.
QWidget *tableHeader(Context &context)
{
    // A title its column cannot hold (the source column's long title in a
    // narrow dialog) ends in an ellipsis and reads whole as its tooltip.
    auto *columns = new ListBodyColumns;
    columns->add(listColumnCaption(QStringLiteral("Info"), TextStyleRole::labelLarge), kInfo);
    columns->add(listColumnCaption(t().quantity(), TextStyleRole::labelLarge), kQuantity);
    columns->add(listColumnCaption(t().product(), TextStyleRole::labelLarge), kProduct);
    columns->add(listColumnCaption(
                     t().from() + u' ' + t().warehouse() + QStringLiteral(" / ") + t().purchase(),
                     TextStyleRole::labelLarge),
        kWarehouse);
    auto *header = new GlobalListHeaderWidget({
        .checkbox = true,
        .columns = columns,
        .onSelectAll =
            [cubit = QPointer<OrderDeliveryCubit>(context.cubit)] {
                if (cubit)
                    startFlow(cubit, cubit->onItemSelectionToggledAll());
            },
        .selectAllValue = context.cubit->state().isAllSelected(),
    });
    // The last value seen, shared because the lambda's own captures are constant while it runs. It
    // separates a real change of "all selected" from the many other state changes.
    auto allSelected = std::make_shared<bool>(context.cubit->state().isAllSelected());
    // The header is the context object, so the connection ends with it. The cubit is the sender,
    // which makes the plain pointer to it valid whenever the lambda runs.
    QObject::connect(context.cubit, &CubitBase::stateChanged, header,
        [header, cubit = context.cubit, manager = QPointer(context.focusManager), allSelected] {
            const bool now = cubit->state().isAllSelected();
            header->setSelectAllValue(now);
            // The checkbox is updated on each change, the focus only when the value flips. From
            // false to true it goes to the right section; from true to false to the first row,
            // unless a row already has it, so unmarking one line by keyboard does not throw the
            // user back to the top.
            if (now == *allSelected || !manager)
                return;
            *allSelected = now;
            // All marked: on to the address; all unmarked: back to the rows.
            if (now)
                manager->rightSideSectionInitialFocusNode()->requestFocusDelayed();
            else if (!manager->isAnyItemsFocused())
                manager->focusFirstItem();
        });
    return header;
}

// The section ------------------------------------------------------------------

// Left from the section goes into the table (a text field keeps the key
// until its cursor is at the start).
void leavesLeft(
    QWidget *section, QPointer<GlobalItemsActionDialogFocusManager<OrderDeliveryCubit>> manager)
{
    // The keys are tried in a fixed order: a text field first, then the row that had the focus,
    // then the first row, and last a plain move to the left.
    addKeyHandler(section, [section, manager](const QKeyEvent &event) {
        // Left with a modifier is passed on, so Shift+Left still selects text in a field.
        if (event.type() != QEvent::KeyPress || event.key() != Qt::Key_Left
            || event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        // In a field with the cursor after the second character the key belongs to the field; at
        // position 0 there is nothing left to move over, and the focus may leave.
        auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        if (edit && edit->cursorPosition() > 0)
            return KeyResult::ignored;
        if (manager) {
            // The remembered row may no longer be in the table, so its focus node is checked
            // before it is used. Failing that, the first row takes the focus.
            if (const auto &focused = manager->focusedItem().item;
                focused && manager->hasItemFocusNode(focused->itemUid())) {
                manager->getItemFocusNode(focused->itemUid())->requestFocus();
                return KeyResult::handled;
            }
            const QStringList uids = manager->itemUids();
            if (!uids.isEmpty()) {
                manager->getItemFocusNode(uids.first())->requestFocus();
                return KeyResult::handled;
            }
        }
        // Without a manager or rows the neighbour on the left is sought from the focused widget,
        // or from the section if nothing has the focus. The key counts as handled even if nothing
        // moves.
        moveFocusInDirection(QApplication::focusWidget() ? QApplication::focusWidget() : section,
            FocusDirection::left);
        return KeyResult::handled;
    });
}

QCoro::Task<> enterAddress(
    QPointer<QWidget> context, QPointer<OrderDeliveryCubit> cubit, CountryRepository *countries)
{
    // The pointers are checked when the coroutine starts, since searchCustomer() and this function
    // can follow another dialog during which the delivery dialog was closed.
    if (!context || !cubit || !countries)
        co_return;
    // An existing address fills the form for editing. A new one starts as a delivery address in
    // the tenant's country, so the usual country need not be picked.
    AddressFormData form;
    if (const auto &address = cubit->state().formData.address) {
        form = AddressFormData::fromDeliveryAddress(*address);
    } else {
        form.type = AddressType::delivery;
        form.countryCode = shared_device::info().tenant.countryCode;
    }
    const std::optional<AddressFormData> edited
        = co_await AddressFormDialog::open(context, *countries, form, false, t().deliveryAddress());
    // A cancelled form gives no value and leaves the address as it was. Only the cubit is checked
    // again after the wait, as the context is no longer used.
    if (edited && cubit)
        cubit->onDeliveryAddressChanged(edited->toDeliveryAddress());
}

QCoro::Task<> searchCustomer(QPointer<QWidget> context, QPointer<OrderDeliveryCubit> cubit)
{
    // The customer dialogs come from the sale feature's links. If no search is linked, the flow
    // ends without a message or a change.
    const auto &dialogs = screenLinks<SaleLinks>().customers;
    if (!context || !cubit || !dialogs.searchCustomer)
        co_return;
    const std::optional<Customer> customer = co_await dialogs.searchCustomer(context, QString());
    // The dialog may have been closed during the search, so both pointers are checked again before
    // they are used.
    if (!customer || !context || !cubit)
        co_return;
    std::optional<CustomerContact> contact;
    // Only companies have a contact to choose, and two customer types count as such. Others go
    // straight to the address.
    const bool company = customer->customerType == CustomerTypeENUM::company
        || customer->customerType == CustomerTypeENUM::b2b;
    if (company && dialogs.selectCustomerContact) {
        // Skipping the contact does not stop the flow: it stays empty, and the address is still
        // taken from the customer.
        contact = co_await dialogs.selectCustomerContact(context, t().skip(), *customer, false);
        if (!context || !cubit)
            co_return;
    }
    // The cubit hears of it only here, with address, customer and contact in one call. Leaving the
    // search without a customer therefore changes nothing in the form.
    cubit->onDeliveryAddressChanged(
        OrderDeliveryAddress::fromCustomer(*customer), customer, contact);
}

// The first step for a delivery without an address: the user picks a way, and the matching flow is
// awaited so that the whole chain runs as one.
QCoro::Task<> chooseAddress(
    QPointer<QWidget> context, QPointer<OrderDeliveryCubit> cubit, CountryRepository *countries)
{
    const std::optional<DeliveryAddressOptionENUM> option
        = co_await DeliveryAddressOptionsDialog::open(context);
    // Only the context is needed for the next step; the cubit is checked by whichever flow
    // follows.
    if (!option || !context)
        co_return;
    if (*option == DeliveryAddressOptionENUM::searchForCustomer)
        co_await searchCustomer(context, cubit);
    else
        co_await enterAddress(context, cubit, countries);
}

// Without an address a button leads to the choice between a customer and a form. With one, a card
// shows it, and both a tap and the edit action go straight to the form.
QWidget *addressControl(Context &context, const OrderDeliveryState &state,
    const OrderDeliveryRightSectionActions &actions)
{
    const QPointer<QWidget> dialog(context.dialog);
    const QPointer<OrderDeliveryCubit> cubit(context.cubit);
    CountryRepository *countries = actions.countries;
    if (!state.formData.address) {
        auto *add = new GlobalButtonSecondary(
            { .label = t().addAddress(), .icon = KitIcon::add, .expandWidth = true },
            [dialog, cubit, countries] {
                if (dialog)
                    startFlow(dialog, chooseAddress(dialog, cubit, countries));
            });
        add->setObjectName(QStringLiteral("orderDeliveryAddAddress"));
        return add;
    }
    // This reference serves only to build the labels. The callbacks do not keep it; enterAddress()
    // reads the address afresh from the cubit when it runs.
    const OrderDeliveryAddress &address = *state.formData.address;
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(sectionLabel(deliveryAddressName(address), TextStyleRole::titleSmall));
    if (!address.mobile.isEmpty())
        column->addWidget(sectionLabel(address.mobile));
    QLabel *lines = sectionLabel(formatAddress(
        address.address, address.city, address.postalCode, AddressFormatSeparator::newline));
    lines->setWordWrap(true);
    column->addWidget(lines);
    auto *row = new GlobalListItem({ .body = body,
        .onTap =
            [dialog, cubit, countries] {
                if (dialog)
                    startFlow(dialog, enterAddress(dialog, cubit, countries));
            },
        .actions = { GlobalListItemAction::edit([dialog, cubit, countries] {
            if (dialog)
                startFlow(dialog, enterAddress(dialog, cubit, countries));
        }) } });
    row->setObjectName(QStringLiteral("orderDeliveryAddress"));
    row->setAccessibleName(t().deliveryAddress() + u' ' + deliveryAddressName(address));
    return row;
}

// The list is empty until the providers have loaded. The selection goes by the method's uid, as
// one provider can come with several methods, and an emptied choice is not passed on.
QWidget *providerControl(Context &context, const OrderDeliveryState &state)
{
    auto *dropdown = deliveryProviderDropdown({
        .providers = state.deliveryProviders.data.value_or(QList<DeliveryProviderWithMethod> {}),
        .selectedMethodUid = state.formData.deliveryProviderMethodUid,
        .onChanged =
            [cubit = QPointer<OrderDeliveryCubit>(context.cubit)](
                const std::optional<DeliveryProviderWithMethod> &pair) {
                if (cubit && pair)
                    cubit->onDeliveryProviderChanged(*pair);
            },
    });
    dropdown->setObjectName(QStringLiteral("orderDeliveryProvider"));
    return dropdown;
}

// Finds the full timeslot behind the uid stored in the form, for the timeslot button to show.
// Empty when the date or slot is missing, when no list has loaded, or when the uid is in none of
// the searched entries.
std::optional<SelectedTimeslot> selectedTimeslotOf(const OrderDeliveryState &state)
{
    const OrderDeliveryFormData &form = state.formData;
    // hasTimeslot() is what allows the uid to be dereferenced in the loop below; the check must
    // stay ahead of it.
    if (!form.deliveryDate || !form.hasTimeslot())
        return std::nullopt;
    // The available timeslots go before the provider's. Only one list is searched: once the
    // available ones are there, the provider's list is not consulted for a uid they lack.
    const auto &source = state.availableTimeslots.data ? state.availableTimeslots.data
                                                       : state.providerTimeslots.data;
    if (!source)
        return std::nullopt;
    for (const auto &slot : *source) {
        if (slot.deliveryProviderMethodTimeslotUid == *form.deliveryProviderMethodTimeslotUid)
            return SelectedTimeslot { *form.deliveryDate, slot };
    }
    return std::nullopt;
}

// The controls for a delivery without lookup: the date first, then a button for the provider's
// timeslots and a dropdown of the available ones, each only when the state has such slots.
void addTimeslotControls(QVBoxLayout *column, Context &context, const OrderDeliveryState &state,
    const OrderDeliveryRightSectionActions &actions)
{
    const QPointer<OrderDeliveryCubit> cubit(context.cubit);
    column->addWidget(gap(20));
    auto *date = new GlobalDateFieldWidget({
        .showDatePicker = true,
        .labelText = t().deliveryDate(),
        .initialDate = state.formData.deliveryDate
            ? std::optional<QDate>(state.formData.deliveryDate->date())
            : std::nullopt,
        .firstDate = localNow().date(),
        .onChanged =
            [cubit](std::optional<QDate> day) {
                if (!cubit)
                    return;
                // Compared by day, because the stored value carries a time and the field does not.
                // With the 10th at 14:00 stored, a report of the 10th changes nothing; without
                // this check it would overwrite the time with midnight. Two empty values also
                // count as equal.
                const auto current = cubit->state().formData.deliveryDate;
                const std::optional<QDate> was
                    = current ? std::optional<QDate>(current->date()) : std::nullopt;
                if (day == was)
                    return;
                // A new day is stored at midnight; an emptied field clears the date.
                cubit->onDeliveryDateChanged(
                    day ? std::optional<QDateTime>(QDateTime(*day, QTime(0, 0))) : std::nullopt);
            },
    });
    date->setObjectName(QStringLiteral("orderDeliveryDate"));
    column->addWidget(date);
    if (state.hasProviderTimeslots()) {
        column->addWidget(gap(8));
        column->addWidget(new TimeslotListButton({
            .repository = actions.timeslots,
            .deliveryProviderUid = state.formData.deliveryProviderUid.value_or(QString()),
            .deliveryProviderMethodUid
            = state.formData.deliveryProviderMethodUid.value_or(QString()),
            .onTimeslotSelected =
                [cubit](const SelectedTimeslot &chosen) {
                    if (!cubit)
                        return;
                    // One pick gives two changes, the date first and then the slot, so the slot is
                    // set last and belongs to the date just stored.
                    cubit->onDeliveryDateChanged(chosen.date);
                    cubit->onDeliveryProviderMethodTimeslotChanged(chosen.timeslot);
                },
            .selectedTimeslot = selectedTimeslotOf(state),
        }));
    }
    if (state.hasAvailableTimeslots()) {
        column->addWidget(gap(16));
        // hasAvailableTimeslots() above vouches for the data dereferenced here. Unlike the
        // warehouse and provider dropdowns, this one passes an empty choice on, and the slot is
        // cleared.
        auto *slots = timeslotDropdown({
            .timeslots = *state.availableTimeslots.data,
            .selectedUid = state.formData.hasTimeslot()
                ? state.formData.deliveryProviderMethodTimeslotUid
                : std::nullopt,
            .onChanged =
                [cubit](const std::optional<DeliveryProviderMethodTimeslotResponseSchema> &slot) {
                    if (!cubit)
                        return;
                    if (slot)
                        cubit->onDeliveryProviderMethodTimeslotChanged(*slot);
                    else
                        cubit->onDeliveryProviderMethodTimeslotCleared();
                },
        });
        slots->setObjectName(QStringLiteral("orderDeliveryTimeslot"));
        slots->setAccessibleName(t().timeslot());
        column->addWidget(slots);
    }
}

// One warehouse for all selected lines. The dropdown appears only while the option is on, so
// switching it changes the state and, with it, what this function builds.
QWidget *sameWarehouseControl(Context &context, const OrderDeliveryState &state)
{
    const QPointer<OrderDeliveryCubit> cubit(context.cubit);
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // The checkbox's own value is ignored: the cubit flips its flag, and the next state brings the
    // checkbox in line with it.
    auto *check = new GlobalCheckboxListTileWidget({
        .title = t().orderDeliveryUseSameWarehouseCheckbox(),
        .value = state.useSameWarehouseForSelectedItems,
        .onChanged =
            [cubit](bool) {
                if (cubit)
                    cubit->onSetSameWarehouseForSelectedItemsToggled();
            },
    });
    check->setObjectName(QStringLiteral("orderDeliverySameWarehouse"));
    column->addWidget(check);
    if (state.useSameWarehouseForSelectedItems) {
        auto *warehouse = warehouseAccessDropdown({
            .accesses = state.warehouses.data.value_or(QList<WarehouseAccess> {}),
            .selectedWarehouseUid = state.warehouseInfo
                ? std::optional<QString>(state.warehouseInfo->warehouseUid)
                : std::nullopt,
            .onChanged =
                [cubit](const std::optional<WarehouseAccess> &picked) {
                    if (cubit && picked)
                        cubit->onWarehouseChanged({ picked->warehouseName, picked->warehouseUid });
                },
        });
        warehouse->setObjectName(QStringLiteral("orderDeliveryCommonWarehouse"));
        warehouse->setAccessibleName(t().warehouse());
        column->addWidget(warehouse);
    }
    return box;
}

// Names the first condition that keeps the lookup closed, in the order lines, address, warehouses.
// With nothing selected and no address either, the user reads only about the lines and learns of
// the address after marking one. Empty when the lookup is allowed or none of these conditions
// explains it.
QString findTooltip(const OrderDeliveryState &state)
{
    if (state.allowFindDeliveryOption())
        return {};
    if (state.selectedItems().isEmpty())
        return t().orderDeliveryDialogFindDeliveryOptionButtonNoSelectedItemsTooltip();
    if (!state.formData.address)
        return t().orderDeliveryDialogFindDeliveryOptionButtonNoCustomerTooltip();
    if (state.selectedItemsIsMixOfCentralAndNotCentralWarehouse())
        return t().orderDeliveryDialogFindDeliveryOptionButtonNotAllCentralWarehouseTooltip();
    return {};
}

// The freight product in the form decides: without one, a button opens the lookup; with one, a
// card shows what was chosen.
QWidget *lookupControl(
    const OrderDeliveryState &state, const OrderDeliveryRightSectionActions &actions)
{
    const OrderDeliveryFormData &form = state.formData;
    if (!form.freightProductUid) {
        // The button stays visible while the lookup is not allowed, and its tooltip then tells
        // what is lacking.
        auto *find = GlobalButtonSecondary::withShortcutHint(
            t().orderDeliveryDialogFindDeliveryOptionButton(), actions.find,
            ShortcutsHelper::defined().filter,
            { .expandWidth = true, .disabled = !state.allowFindDeliveryOption() });
        find->setObjectName(QStringLiteral("orderDeliveryFindOption"));
        setPlainToolTip(find, findTooltip(state));
        return find;
    }
    // The card shows only the parts that are filled in. The time window needs both ends, and a
    // pickup point without an id is treated as none, so its empty lines do not appear.
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    if (form.freightProductName) {
        column->addWidget(sectionLabel(*form.freightProductName, TextStyleRole::titleSmall));
        column->addSpacing(6);
    }
    if (form.deliveryDate)
        column->addWidget(sectionLabel(t().deliveryDate() + u' '
            + toUserFacedTime(*form.deliveryDate, { .excludeTime = true, .includeDate = true })));
    if (form.deliveryFromTime && form.deliveryToTime)
        column->addWidget(sectionLabel(toTimeString(*form.deliveryFromTime) + QStringLiteral(" - ")
            + toTimeString(*form.deliveryToTime)));
    if (form.pickupPoint && !form.pickupPoint->pickupPointId.isEmpty()) {
        column->addWidget(sectionLabel(form.pickupPoint->name));
        column->addWidget(sectionLabel(form.pickupPoint->address));
        column->addWidget(
            sectionLabel(form.pickupPoint->postalCode + u' ' + form.pickupPoint->city));
    }
    if (form.price)
        column->addWidget(sectionLabel(Price::fromInt(*form.price).displayable()));
    // A tap and the edit action both start the lookup again, the way to replace a chosen option.
    auto *row = new GlobalListItem({ .body = body,
        .onTap = actions.find,
        .actions = { GlobalListItemAction::edit(actions.find) } });
    row->setObjectName(QStringLiteral("orderDeliveryChosenOption"));
    row->setAccessibleName(
        form.freightProductName.value_or(t().orderDeliveryDialogFindDeliveryOptionButton()));
    return row;
}

} // namespace

// Tells where a line's goods come from. A requested purchase order has no number yet to show, an
// existing one is shown with its number if the details are there, and any other reservation shows
// the line's warehouse.
QString getFromLabel(const OrderItem &line)
{
    if (line.reservationType == SalesReservationTypeENUM::requestPurchaseorder)
        return t().purchaseOrderRequest();
    if (line.reservationType == SalesReservationTypeENUM::purchaseorder) {
        const auto &po = line.reservationDetails.purchaseOrder;
        return t().purchaseOrder() + u' ' + (po ? po->purchaseOrderNumber : QString());
    }
    return line.warehouseName;
}

// The first filled name wins: the display name, the first name with the last, the last name alone,
// and the company at the end. Trimming removes the space that a missing last name would leave. The
// result is empty when all four are.
QString deliveryAddressName(const OrderDeliveryAddress &address)
{
    if (!address.displayName.isEmpty())
        return address.displayName;
    if (!address.firstname.isEmpty())
        return (address.firstname + u' ' + address.lastname).trimmed();
    if (!address.lastname.isEmpty())
        return address.lastname;
    return address.companyName;
}

// The stock repositories are optional; without them the rows offer the plain warehouse list. The
// row builder keeps its own copy of them, because it runs again for later states, long after this
// function has returned.
QWidget *orderDeliveryTable(Context &context, std::optional<WarehouseRepositories> stock)
{
    auto *rows = new DeliveryRows(context,
        {
            .header = tableHeader(context),
            .rowBuilder =
                [stock](Context &c, const OrderDeliveryActionItem &row) {
                    // Coloured by what saving does: marked for a line to be
                    // added, alert for one to be taken off; a marked line
                    // already on the delivery stays as it is.
                    const std::optional<bool> unselected = row.isUnselected();
                    // The row's value has three states, and comparing with a filled optional keeps
                    // them apart: true gives the alert look, false the surface colour, and an
                    // empty value matches neither. Testing it as a plain bool would confuse
                    // "empty" with "false".
                    return DeliveryRows::rowWidget(c, row,
                        rowBody(c, row, stock ? &*stock : nullptr),
                        { .isAlert = unselected == std::optional<bool>(true),
                            .selectedColor = unselected == std::optional<bool>(false)
                                ? std::optional<QColor>(themeColors().surface)
                                : std::nullopt,
                            .accessibleName = row.item.name });
                },
        });
    // Right from a row goes to the section.
    addKeyHandler(rows, [manager = QPointer(context.focusManager)](const QKeyEvent &event) {
        // Only a plain Right press with a row focused is taken; any other press goes on to its
        // usual handling. The pointer check comes before the call on the manager, which may be
        // gone by then.
        if (event.type() != QEvent::KeyPress || event.key() != Qt::Key_Right
            || event.modifiers() != Qt::NoModifier || !manager || !manager->isAnyItemsFocused())
            return KeyResult::ignored;
        manager->rightSideSectionInitialFocusNode()->requestFocus();
        return KeyResult::handled;
    });
    return rows;
}

// Puts the section together from the given state. The lookup and the manual controls for date,
// timeslot and common warehouse exclude each other, so a delivery never offers both ways at once.
QWidget *orderDeliveryRightSection(
    Context &context, const OrderDeliveryState &state, OrderDeliveryRightSectionActions actions)
{
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("orderDeliveryRightSection"));
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(0);
    column->addWidget(addressControl(context, state, actions));
    column->addWidget(gap(20));
    column->addWidget(providerControl(context, state));
    if (state.useDeliveryOptionsLookup()) {
        column->addWidget(gap(20));
        column->addWidget(lookupControl(state, actions));
    } else {
        addTimeslotControls(column, context, state, actions);
        column->addWidget(gap(20));
        column->addWidget(sameWarehouseControl(context, state));
    }
    column->addWidget(gap(20));
    // Up and Down leave the field at once, as a single line has no use for them. Left is handled
    // by the section's key handler, which lets the cursor reach the start first.
    auto *reference = new GlobalTextFieldWidget({
        .initialValue = state.formData.externalDeliveryReference.value_or(QString()),
        .labelText = t().externalDeliveryReference(),
        .onChanged =
            [cubit = QPointer<OrderDeliveryCubit>(context.cubit)](const QString &text) {
                if (cubit)
                    cubit->onExternalDeliveryReferenceChanged(text);
            },
        .textInputAction = FieldInputAction::next,
        .moveFocusOnArrowUp = true,
        .moveFocusOnArrowDown = true,
    });
    reference->setObjectName(QStringLiteral("orderDeliveryReference"));
    column->addWidget(reference);
    column->addStretch(1);
    // The label follows whether the delivery is new, while the button's disabled state follows
    // canSubmit(); the two do not depend on each other.
    auto *submit = GlobalButtonPrimary::submit(actions.submit,
        { .label = state.formData.isNew() ? t().create() : t().update(),
            .expandWidth = true,
            .disabled = !state.canSubmit() });
    submit->setObjectName(QStringLiteral("orderDeliverySubmit"));
    column->addWidget(submit);
    if (state.showDelete()) {
        column->addWidget(gap(16));
        auto *remove = GlobalButtonSecondary::desctructive(
            t().delete_(), actions.remove, { .expandWidth = true });
        remove->setObjectName(QStringLiteral("orderDeliveryDelete"));
        column->addWidget(remove);
    }
    // One handler on the section covers the controls inside it, so a new control needs no Left
    // handling of its own.
    leavesLeft(section, QPointer(context.focusManager));
    // Scrolled where the window is too short for it (touch mode at 800
    // high): squeezed, the address box cut its own lines over each other.
    // Up and down only, as wide as the section needs beside the scroll
    // bar; where there is room the section fills the height, its buttons
    // at the bottom.
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("orderDeliveryRightScroll"));
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    section->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(section);
    // With horizontal scrolling off, a narrower area would cut the controls. The bar's width is
    // added in advance: a section of 300 and a bar of 14 give 314, and the content still fits when
    // the bar appears.
    scroll->setMinimumWidth(
        section->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
    return scroll;
}
