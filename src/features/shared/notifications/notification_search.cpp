/*
 * Searches the notifications sent by the backend, lists them page by page and opens one for
 * reading. A filter pairs each value with a show flag: the value goes into the query, the flag
 * decides whether the filter dialog offers it, so a hidden value acts as a fixed scope. The view
 * hands its cubit to the list and keeps a plain pointer, which rows, header and filter dialog
 * share. A choice in that dialog goes straight to the cubit, and its stateChanged signal carries
 * the new values and the hit count back to the widgets.
 */
#include "features/shared/notifications/notification_search.h"

#include "data/repository/notification_repository.h"
#include "data/repository/store_repository.h"
#include "data/support/dates/date_utils.h"
#include "data/support/enums/client_enums.h"
#include "data/support/enums/enum_traits.h"
#include "data/support/flows/start_flow.h"
#include "data/support/text/text_extensions.h"
#include "features/paging/date_range_filter_list_item.h"
#include "features/paging/global_filter_dialog.h"
#include "features/paging/global_list_item.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/paging/single_pick_filter_sections.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/display/dividers.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/key_value_widgets.h"
#include "ui/display/scroll_areas.h"
#include "ui/display/state_colors.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/theme/app_theme.h"
#include "ui/typeahead/typeahead_dialogs.h"
#include "ui/widgets/choices/global_radio_list_tile_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// The saver puts the stream's settings back on return, so noquote() doesn't affect what the caller
// prints next.
QDebug operator<<(QDebug debug, MessageTypeENUM type)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << enumName(type);
    return debug;
}

QDebug operator<<(QDebug debug, const DateRange &range)
{
    QDebugStateSaver saver(debug);
    // Either end of a range can be open, and an open end is printed as null.
    const auto text = [](const OptionalDateTime &t) {
        return t ? t->toString(Qt::ISODate) : QStringLiteral("null");
    };
    debug.nospace().noquote() << "DateRange(" << enumName(range.intervalType) << ", "
                              << text(range.start) << ", " << text(range.end) << ')';
    return debug;
}

QDebug operator<<(QDebug debug, const Customer &customer)
{
    QDebugStateSaver saver(debug);
    // Prints the uid alone, so the rest of the customer record stays out of the debug output.
    debug.nospace() << "Customer(" << customer.customerUid << ')';
    return debug;
}

// The filter --------------------------------------------------------------------

NotificationSearchFilter NotificationSearchFilter::copyWith(Changes changes) const
{
    // Starting from a full copy carries over the order and the purchase order, which are not among
    // the changes applied here. The scope of a search opened for one order thus survives every
    // filter change.
    NotificationSearchFilter next = *this;
    next.messageType = messageType.copyWith(std::move(changes.messageType));
    next.createdAt = createdAt.copyWith(std::move(changes.createdAt));
    next.customer = customer.copyWith(std::move(changes.customer));
    next.storeUid = storeUid.copyWith(std::move(changes.storeUid));
    return next;
}

// The wide search: type, date, customer and store can all be chosen. It starts with the store of
// this device, but as that entry is shown, the user can switch to another store or to all.
NotificationSearchFilter NotificationSearchFilter::general()
{
    NotificationSearchFilter f;
    f.messageType.show = true;
    f.createdAt.show = true;
    f.customer.show = true;
    f.storeUid = NullableFilterValue<QString>::of(shared_device::store().storeUid, true);
    return f;
}

// The customer is fixed and hidden, so the filter dialog can't lead away from that customer's
// messages. No store is preset.
NotificationSearchFilter NotificationSearchFilter::individualCustomer(const Customer &customer)
{
    NotificationSearchFilter f;
    f.createdAt.show = true;
    f.customer = NullableFilterValue<Customer>::of(customer, false);
    return f;
}

// The order is fixed and hidden. The store is offered without a preset, so messages on this order
// from other stores are found at first too.
NotificationSearchFilter NotificationSearchFilter::order(const QString &orderUid)
{
    NotificationSearchFilter f;
    f.createdAt.show = true;
    f.storeUid.show = true;
    f.orderUid = NullableFilterValue<QString>::of(orderUid, false);
    return f;
}

// Email is fixed as the type along with the purchase order. As the type entry is hidden, the list
// also leaves out its type column.
NotificationSearchFilter NotificationSearchFilter::purchaseOrder(const QString &purchaseOrderUid)
{
    NotificationSearchFilter f;
    f.messageType = NullableFilterValue<MessageTypeENUM>::of(MessageTypeENUM::email, false);
    f.createdAt.show = true;
    f.purchaseOrderUid = NullableFilterValue<QString>::of(purchaseOrderUid, false);
    return f;
}

// Takes the values without looking at the show flags; otherwise the fixed scopes of the factories
// above would be lost. An entry without a value leaves its search field empty.
NotificationSearchSchema NotificationSearchFilter::toSearch(
    const std::optional<QString> &query) const
{
    NotificationSearchSchema search;
    search.messageType = messageType.value.value;
    // Set for every search, so that one without a store is still bound to the organization of this
    // device.
    search.organizationUid = shared_device::store().organizationUid;
    search.storeUid = storeUid.value.value;
    // The filter holds the whole customer because the dialog displays the selection, but the query
    // needs just the uid.
    if (customer.value.value)
        search.customerUid = customer.value.value->customerUid;
    search.orderUid = orderUid.value.value;
    search.purchaseOrderUid = purchaseOrderUid.value.value;
    // Start and end are copied one by one, so a range with one open end limits the search on the
    // other side alone.
    if (createdAt.value.value) {
        search.fromDateTime = createdAt.value.value->start;
        search.toDateTime = createdAt.value.value->end;
    }
    // An empty search box means no text condition, so the field is left unset and not sent as an
    // empty string.
    if (query && !query->isEmpty())
        search.query = query;
    return search;
}

// The search ----------------------------------------------------------------------

NotificationInfinitePaginationSearchCubit::NotificationInfinitePaginationSearchCubit(
    NotificationSearchFilter filter, QString initialSearchText, NotificationRepository &repository)
    : InfinitePaginationSearchCubit([](const Notification &n) { return n.notificationUid; },
        std::move(filter), std::move(initialSearchText), QStringLiteral("createdAt"))
    , m_repository(repository)
{
}

// Works as a toggle, which lets a radio tile be switched off. With sms active, choosing sms again
// clears the type and both kinds are listed, while choosing email replaces it.
void NotificationInfinitePaginationSearchCubit::onMessageTypeFilterChanged(MessageTypeENUM type)
{
    const bool same = state().filter.messageType.value.value == type;
    // An empty Wrapped says "set to nothing", which differs from leaving the entry out of the
    // braces: the entries not named here keep their values.
    onFilterChanged(state().filter.copyWith(
        { .messageType = same ? Wrapped<MessageTypeENUM> {} : Wrapped<MessageTypeENUM> { type } }));
}

// No range clears the date condition. The value is still wrapped, so that clearing counts as a
// change.
void NotificationInfinitePaginationSearchCubit::onCreatedAtFilterChanged(
    std::optional<DateRange> range)
{
    onFilterChanged(
        state().filter.copyWith({ .createdAt = Wrapped<DateRange> { std::move(range) } }));
}

// Without a customer the condition is dropped and messages to all recipients come back into the
// list.
void NotificationInfinitePaginationSearchCubit::onCustomerFilterChanged(
    std::optional<Customer> customer)
{
    onFilterChanged(
        state().filter.copyWith({ .customer = Wrapped<Customer> { std::move(customer) } }));
}

// No store means all stores of the organization, not the store of this device.
void NotificationInfinitePaginationSearchCubit::onStoreFilterChanged(
    std::optional<QString> storeUid)
{
    onFilterChanged(
        state().filter.copyWith({ .storeUid = Wrapped<QString> { std::move(storeUid) } }));
}

QCoro::Task<NotificationListResponse> NotificationInfinitePaginationSearchCubit::fetchQuery(
    int pageNumber, std::optional<QString> query)
{
    // A query passed in wins, even an empty one; without one the text in the state is used. With
    // "abc" in the state, an empty query searches without text, while nullopt searches for "abc".
    const QString text = query.value_or(state().searchText);
    // Filter, sort order and tenant are gathered before the co_await. A filter changed while the
    // page is loading therefore can't alter a request that is already under way.
    NotificationSearchSchema search = state().filter.toSearch(text);
    const std::optional<QString> sortBy = state().sortBy;
    const QString tenantUid = shared_device::tenantUid();
    auto page = m_repository.searchNotifications(std::move(search), pageNumber, sortBy, tenantUid);
    co_return co_await std::move(page);
}

// The view ----------------------------------------------------------------------

namespace {

// The columns of the rows' body, so that header and rows line up.
QWidget *header(bool showType)
{
    // Widths, order and centring have to stay in step with the body widget of the rows, or the
    // headings drift away from their columns. Change both together.
    auto *columns = new ListBodyColumns;
    const auto heading = [](const QString &text) {
        auto *label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        setTextStyle(label, TextStyleRole::labelLarge);
        label->setStyleSheet(QStringLiteral("font-weight: 600;"));
        return label;
    };
    // Left out when the filter hides the type. The row builder passes the same flag to its body,
    // so both drop the column together.
    if (showType)
        columns->add(heading(t().type()), columnWidth(90).centered());
    columns->add(heading(t().recipient()), columnWidth(300));
    columns->add(heading(t().message()), columnFlex(4));
    columns->add(heading(t().status()), columnWidth(120).centered());
    columns->add(heading(t().sent()), columnWidth(130));
    // The open action does nothing here. It stands in for the button at the end of each row, so
    // that the header reserves the same width.
    return new GlobalListHeaderWidget(
        { .columns = columns, .actions = { GlobalListItemAction::open(false, [] {}) } });
}

} // namespace

NotificationSearchView::NotificationSearchView(
    NotificationSearchRepositories repositories, Args args, QWidget *parent)
    : QWidget(parent)
    , m_repositories(repositories)
    , m_tenantUser(args.tenantUser)
{
    setObjectName(QStringLiteral("notificationSearchView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(args.padding.value_or(QMargins()));
    // Created here so that its address can be kept before the ownership moves into the list. The
    // text starts empty.
    auto owned = std::make_unique<NotificationInfinitePaginationSearchCubit>(
        args.filter, QString(), repositories.notifications);
    // Must be read before std::move(owned) below, which leaves the unique_ptr empty. The pointer
    // is good as long as the list lives, and the list is a child of this view.
    m_cubit = owned.get();
    auto *cubit = m_cubit;
    InfinitePaginationListViewArgs list;
    list.fetchFirstPageOnInit = true;
    list.hintText = t().messageReportDialogSearchHintText();
    // The callback is set just when the caller gave a handler. The handler is copied into the
    // lambda because args ends with this constructor.
    if (args.onFilterPressed) {
        auto pressed = args.onFilterPressed;
        list.onFilterPressed = [this, pressed] { pressed(this); };
    }
    list.filterUnderNoResults = args.filterUnderNoResults;
    list.onArrowLeft = args.onArrowLeft;
    list.autofocusSearch = args.autofocus;
    m_list = makeInfinitePaginationListView(
        std::move(owned), std::move(list),
        [this, cubit](const InfinitePaginationItemBuilderData<Notification> &row) {
            // Copied, because the open callback can run long after the builder's row data is gone.
            const Notification notification = row.item;
            // Read from the cubit for each row that is built, as the header does, and not captured
            // once in the constructor.
            const bool showType = cubit->state().filter.messageType.show;
            // One callback serves both a tap on the row and its open button, so the two can't
            // behave differently.
            auto open = [this, notification] {
                startFlow(this, NotificationOpenDialog::open(this, notification));
            };
            // Just the first row, index 0, is asked to forward the focus.
            return new GlobalListItem({
                .body = new GlobalListItemBodyNotificationWidget(notification, showType),
                .onTap = open,
                .actions = { GlobalListItemAction::open(false, open) },
                .forwardFocus = row.index == 0,
            });
        },
        [cubit](
            bool, std::function<void()>) { return header(cubit->state().filter.messageType.show); },
        this);
    column->addWidget(m_list);
}

// Has the signature of Args::onFilterPressed, so it can be passed there as it is. Callers with a
// filter dialog of their own pass another function.
void NotificationSearchView::defaultFilterPressed(NotificationSearchView *view)
{
    startFlow(view, NotificationSearchFilterDialog::open(view));
}

// The filter dialog ---------------------------------------------------------------

namespace {

QLabel *sectionHeading(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, TextStyleRole::titleSmall);
    // The style sheet sets the fonts; the weight goes the same way.
    label->setStyleSheet(QStringLiteral("font-weight: 500;"));
    return label;
}

QWidget *messageTypeSection(NotificationInfinitePaginationSearchCubit *cubit)
{
    QList<QWidget *> tiles;
    QList<GlobalRadioListTileWidget<MessageTypeENUM> *> all;
    // Adding a type to this list is enough to offer it: its title comes from the enum's label, and
    // the tile is kept in step by the loop below.
    for (MessageTypeENUM type : { MessageTypeENUM::email, MessageTypeENUM::sms }) {
        auto *tile = new GlobalRadioListTileWidget<MessageTypeENUM>({
            .title = label(type),
            .value = type,
            .groupValue = cubit->state().filter.messageType.value.value,
            .onChanged
            = [cubit](const MessageTypeENUM &chosen) { cubit->onMessageTypeFilterChanged(chosen); },
            .dense = true,
        });
        tiles << tile;
        all << tile;
    }
    auto *section = new GlobalFilterCheckboxColumnWidget(t().type(), tiles);
    section->setObjectName(QStringLiteral("notificationTypeSection"));
    // A choice can clear the type and a reset can change it from outside, so the tiles take their
    // mark from the state and not from the click. The section is the context object: when it is
    // destroyed the connection ends, and the tile pointers are not used any more.
    QObject::connect(cubit, &CubitBase::stateChanged, section, [cubit, all] {
        for (auto *tile : all)
            tile->setGroupValue(cubit->state().filter.messageType.value.value);
    });
    return section;
}

QWidget *storeSection(StoreRepository &stores, NotificationInfinitePaginationSearchCubit *cubit,
    const std::optional<TenantUser> &tenantUser)
{
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("notificationStoreSection"));
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(sectionHeading(t().stores()));
    // The dropdown starts with the uid from the filter. Without one, the hint text for all stores
    // stands in its place.
    auto *dropdown = new FutureStoreDropdownWidget(stores,
        { .variant = DropdownVariant::noBorder,
            .selectedUid = cubit->state().filter.storeUid.value.value,
            .hintText = t().all(),
            .onChanged =
                [cubit](const std::optional<Store> &store) {
                    // An emptied choice arrives as nullopt and is passed on as such, which removes
                    // the store condition.
                    cubit->onStoreFilterChanged(
                        store ? std::optional<QString>(store->storeUid) : std::nullopt);
                },
            .tenantUser = tenantUser });
    column->addWidget(dropdown);
    return section;
}

} // namespace

GlobalFilterDialog *NotificationSearchFilterDialog::build(NotificationSearchView *view)
{
    NotificationInfinitePaginationSearchCubit *cubit = view->cubit();
    // Used while the dialog is being built and not captured. The callbacks ask the cubit for its
    // state again, since by the time they run the filter may be another one.
    const NotificationSearchFilter &filter = cubit->state().filter;
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    // Stays null when the date is hidden, and the reset callback below checks for that.
    DateRangeFilterListItem *createdAt = nullptr;
    if (filter.createdAt.show) {
        createdAt = new DateRangeFilterListItem({
            .title = t().dateCreated(),
            .onChanged =
                [cubit](const std::optional<DateRange> &range) {
                    cubit->onCreatedAtFilterChanged(range);
                },
            .options = DateRangeIntervalTypes::currentAndPastDates(),
            .value = filter.createdAt.value.value,
        });
        createdAt->setObjectName(QStringLiteral("notificationCreatedAtSection"));
        // Brings the state back into the field, for example after a reset. The field itself is the
        // context, so the connection goes away with it.
        QObject::connect(cubit, &CubitBase::stateChanged, createdAt, [createdAt, cubit] {
            createdAt->setValue(cubit->state().filter.createdAt.value.value);
        });
        column->addWidget(createdAt);
    }
    if (filter.messageType.show)
        column->addWidget(messageTypeSection(cubit));
    if (filter.customer.show) {
        auto *customer = new SingleCustomerFilterListItem({
            .count = filter.customer.count(),
            .title = t().customer(),
            .selected = filter.customer.value.value,
            .onChanged =
                [cubit](const std::optional<Customer> &chosen) {
                    cubit->onCustomerFilterChanged(chosen);
                },
            .onSelect =
                [](QWidget *context) {
                    // Opens the customer search with an empty text. The choice comes back through
                    // onChanged, which passes it to the cubit.
                    return TypeaheadDialogs::instance().onOpenSelectCustomerDialog(
                        context, QString());
                },
        });
        customer->setObjectName(QStringLiteral("notificationCustomerSection"));
        // Selection and count are updated together from the same entry, so the number shown always
        // fits the customer shown.
        QObject::connect(cubit, &CubitBase::stateChanged, customer, [customer, cubit] {
            const auto &entry = cubit->state().filter.customer;
            customer->setSelection(entry.value.value, entry.count());
        });
        column->addWidget(customer);
    }
    if (filter.storeUid.show)
        column->addWidget(storeSection(view->repositories().stores, cubit, view->tenantUser()));
    column->addStretch(1);
    // onSubmit has nothing to do because every section applies its choice at once; the list behind
    // the dialog is already filtered when it closes. The count is the number of hits at this
    // moment.
    auto *dialog = new GlobalFilterDialog({ .count = cubit->state().totalCount,
                                              .onSubmit = [] {},
                                              .onReset =
                                                  [cubit, createdAt] {
                                                      // Resets the filter before moving the focus, so the
                                                      // date field already has its new value when the user
                                                      // lands in it.
                                                      cubit->onFilterReset();
                                                      if (createdAt)
                                                          createdAt->focusFirstField();
                                                  },
                                              .content = content },
        view);
    dialog->setObjectName(QStringLiteral("notificationSearchFilterDialog"));
    // Keeps the hit count current while the dialog is open, as each choice starts from a changed
    // filter.
    QObject::connect(cubit, &CubitBase::stateChanged, dialog,
        [dialog, cubit] { dialog->setCount(cubit->state().totalCount); });
    return dialog;
}

// Waits until the dialog is closed. There is no result to pass on, since the choices are already
// in the cubit.
QCoro::Task<> NotificationSearchFilterDialog::open(NotificationSearchView *view)
{
    GlobalFilterDialog *dialog = build(view);
    co_await GlobalFilterDialog::open(dialog);
}

// The details -----------------------------------------------------------------------

QString NotificationOpenDialog::boxText(const QString &text)
{
    // Messages can contain HTML, for example emails. The boxes show plain text, where tags would
    // otherwise appear as written.
    return StringX::removeHtmlTags(text);
}

namespace {

QLabel *boldHeading(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, TextStyleRole::bodyMedium);
    label->setStyleSheet(QStringLiteral("font-weight: 700;"));
    return label;
}

// The name becomes the object name of the label inside, not of the box that is returned, so a
// lookup by that name finds the text itself.
QWidget *textBox(const QString &text, const QString &name, bool error)
{
    auto *label = new QLabel(NotificationOpenDialog::boxText(text));
    label->setObjectName(name);
    // Backend text: never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextStyle(label, TextStyleRole::bodyMedium);
    // The colour is given as a function and looked up when it is called, so the error colour isn't
    // fixed at the moment the box is made.
    GlobalContentBoxWidget::Args box;
    if (error)
        box.color = [] { return stateColors(StatePair::error).background; };
    else
        box.color = [] { return QColor(Qt::transparent); };
    return new GlobalContentBoxWidget(label, box);
}

// Builds the arguments for the base class, which is constructed before the body of the dialog's
// constructor runs. The chip takes the place of a title, and the stretch keeps it on the left.
GlobalDialogArgs detailsFrame(const Notification &notification)
{
    GlobalDialogArgs args;
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(20, 12, 20, 12);
    row->addWidget(globalNotificationStateChip(notification.state));
    row->addStretch(1);
    args.header = header;
    args.width = 800;
    return args;
}

} // namespace

NotificationOpenDialog::NotificationOpenDialog(const Notification &notification, QWidget *parent)
    : GlobalDialog(detailsFrame(notification), parent)
{
    setObjectName(QStringLiteral("notificationOpenDialog"));
    // Its header is the state chip alone: the window names what it shows.
    setWindowTitle(t().message());
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The error comes first, ahead of recipient and message, and the whole section including its
    // spacing is left out when there is none.
    if (!notification.errorText.isEmpty()) {
        column->addWidget(boldHeading(t().error()));
        column->addSpacing(4);
        column->addWidget(
            textBox(notification.errorText, QStringLiteral("notificationError"), true));
        column->addSpacing(16);
    }
    // Short values can be selected with the mouse like the boxes, but they are shown without a
    // frame and without tag removal.
    const auto value = [](const QString &text) {
        auto *label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        setTextStyle(label, TextStyleRole::bodyMedium);
        return label;
    };
    // The time under "sent" is taken from createdAt, the same field the list is sorted by at the
    // start.
    column->addWidget(new GlobalIntrinsicKeyValuesWidget(
        { .entries = {
              { boldHeading(t().recipient()), value(notification.recipient) },
              { boldHeading(t().sent()),
                  value(toUserFacedTime(notification.createdAt, { .includeDate = true })) },
          } }));
    column->addSpacing(16);
    // Messages without a subject get neither heading nor box, so no empty frame is left in the
    // dialog. The message below is shown in any case.
    if (!notification.subject.isEmpty()) {
        column->addWidget(boldHeading(t().subject()));
        column->addSpacing(4);
        column->addWidget(
            textBox(notification.subject, QStringLiteral("notificationSubject"), false));
        column->addSpacing(16);
    }
    column->addWidget(boldHeading(t().message()));
    column->addSpacing(4);
    column->addWidget(textBox(notification.message, QStringLiteral("notificationMessage"), false));
    column->addStretch(1);
    auto *scroll = new GlobalSingleChildScrollViewWidget(content, { .shadow = true });
    // The area grows with its content up to the height of 700 set below and scrolls beyond that,
    // so a short message gets a small dialog.
    scroll->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    scroll->setMaximumHeight(700);
    scroll->setFocusPolicy(Qt::NoFocus);
    setContent(scroll);
}

// The reference is used to build the dialog before the first co_await and not after it, so the
// caller's object isn't needed while the dialog is open.
QCoro::Task<> NotificationOpenDialog::open(QWidget *context, const Notification &notification)
{
    auto *dialog = new NotificationOpenDialog(notification, context);
    co_await showAndWait(dialog);
}

QCoro::Task<> openNotificationSearchDialog(QWidget *context,
    NotificationSearchRepositories repositories, const QString &title,
    NotificationSearchFilter filter)
{
    // Created without a parent and handed over as the content of the dialog below. The filter is
    // moved in, so its scope is settled before the first page is fetched.
    auto *view = new NotificationSearchView(repositories,
        { .filter = std::move(filter),
            .onFilterPressed = &NotificationSearchView::defaultFilterPressed,
            .autofocus = true });
    GlobalDialogArgs args;
    args.title = title;
    args.fullHeight = true;
    args.fullWidth = true;
    args.largeInset = true;
    args.content = view;
    auto *dialog = new GlobalDialog(std::move(args), context);
    dialog->setObjectName(QStringLiteral("notificationSearchDialog"));
    // The caller goes on when the dialog is closed; the search hands back no result.
    co_await GlobalDialog::showAndWait(dialog);
}
