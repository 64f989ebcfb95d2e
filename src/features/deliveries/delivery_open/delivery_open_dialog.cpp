/*
 * Shows one delivery and runs the questions behind its buttons. The dialog owns its cubit and
 * listens to it: changed data rebuilds the page through render(), and a finished operation shows a
 * banner, prints or closes. A button starts a flow, which asks in a further dialog and then calls
 * the cubit, or re-reads the delivery when that dialog has saved the change itself. Flows hold the
 * dialog by QPointer and test it after each wait, since it can be gone by the time an answer
 * comes.
 */
#include "features/deliveries/delivery_open/delivery_open_dialog.h"

#include "api/api_helper.h"
#include "data/support/enums/client_enums.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/deliveries/change_delivery/change_delivery_date_dialog.h"
#include "features/deliveries/change_delivery/change_delivery_provider_method_dialog.h"
#include "features/deliveries/delivery_open/change_delivery_state_dialog.h"
#include "features/deliveries/update_deliveries/update_deliveries_cubit.h"
#include "features/deliveries/widgets/delivery_widgets.h"
#include "features/orders/order_deliver/order_deliver_dialog.h"
#include "features/paging/global_list_item.h"
#include "features/sale/sale_cubit/sale_seams.h"
#include "features/shared/address/address_form_widget.h"
#include "features/shared/order_notes/order_notes_question.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/dialogs/global_textarea_dialog.h"
#include "ui/display/images_and_logos.h"
#include "ui/display/key_value_widgets.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/whole_words.h"
#include "ui/fields/global_note_widgets.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/key_router.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/cut_caption_tool_tip.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_button_options.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <variant>

using namespace SimpleRichText;

namespace {

QString quantityText(qint64 hundredths)
{
    // A whole number is printed without decimals. A fraction is printed with at most six
    // significant digits and no trailing zeros, so two and a half reads 2.5.
    const auto number = parseNumberFromApi(hundredths);
    if (const auto *whole = std::get_if<qint64>(&number))
        return QString::number(*whole);
    return QString::number(std::get<double>(number));
}

// A fact wraps between its words ("Demo Manager - 27.12.2026, 09:12"), never
// inside a date or an address: its column gives it its widest word.
QWidget *plain(const QString &text, SpanStyle style = {}, std::optional<int> lines = {})
{
    // Both calls need the same text, role and style, because the width reserved for the widest
    // word has to fit the font it is drawn in.
    QWidget *shown = kitText(text, TextStyleRole::bodyMedium, style, lines);
    keepWordsWhole(shown, text, TextStyleRole::bodyMedium, style);
    return shown;
}

QColor placeholderColor()
{
    // Marks a text that stands in for a missing value: no provider, no method, no date or no
    // address.
    return themeColors().hint;
}

QWidget *iconLine(KitIcon icon, QWidget *text)
{
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // Aligned to the top, so the icon stays beside the first line when the text wraps. The text
    // takes the rest of the width, and the line becomes the parent of both.
    row->addWidget(new KitIconWidget(icon, 18), 0, Qt::AlignTop);
    row->addWidget(text, 1);
    return line;
}

QWidget *columnOf(QList<QWidget *> parts, int spacing = 4)
{
    auto *block = new QWidget;
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    for (QWidget *part : parts)
        column->addWidget(part);
    // Takes up the spare height, so the parts stay together at the top when a neighbouring block
    // is taller.
    column->addStretch(1);
    return block;
}

QWidget *arrow()
{
    return new KitIconWidget(KitIcon::arrowForward, 24);
}

// "From" and the warehouses, at most five lines.
QWidget *fromBlock(const OrderDelivery &delivery)
{
    RichTextBuilder b { .ellipsis = true,
        .maxLines = 5,
        .parts = { normal(t().addressFromLabel()), semiBold(delivery.warehouseNames()) } };
    auto *block = b.build();
    block->setObjectName(QStringLiteral("deliveryFrom"));
    return block;
}

QWidget *shippingBlock(
    const OrderDelivery &delivery, const std::optional<DeliveryProviderWithMethod> &method)
{
    // Holds three lines, or four with a timeslot. The method is empty when the delivery's method
    // is not among the loaded ones, and then both the provider and the method show their muted
    // placeholder.
    QList<QWidget *> lines;
    const SpanStyle muted { .color = placeholderColor() };
    RichTextBuilder with { .ellipsis = true,
        .maxLines = 1,
        .parts = { normal(t().with()),
            method ? semiBold(method->provider.name)
                   : semiBoldWithStyle(t().noDeliveryProvider(), muted) } };
    lines << with.build();
    lines << iconLine(KitIcon::localShipping,
        method ? plain(method->method.name) : plain(t().noDeliveryMethod(), muted));
    lines << iconLine(KitIcon::calendarToday,
        delivery.deliveryDate ? plain(formatDate(*delivery.deliveryDate))
                              : plain(t().emptyDatePlaceholder(), muted));
    // A delivery without a timeslot gets no line at all, unlike a missing date, which keeps its
    // line with a placeholder.
    if (const auto slot = delivery.shipping.timeslot.label())
        lines << iconLine(KitIcon::schedule, plain(*slot));
    auto *block = columnOf(lines);
    block->setObjectName(QStringLiteral("deliveryShipping"));
    return block;
}

// "To": the receiver, the e-mail when there is one, the street (or the
// missing-address note) and the postal code with the city.
QWidget *toBlock(const OrderDeliveryAddress &a)
{
    QList<QWidget *> lines;
    RichTextBuilder to { .ellipsis = true,
        .maxLines = 1,
        .parts = { normal(t().addressToLabel()), semiBold(a.displayName) } };
    lines << to.build();
    if (!a.email.isEmpty())
        lines << plain(a.email);
    // An address of nothing but spaces counts as missing.
    if (a.address.trimmed().isEmpty())
        lines << plain(t().addressMissingPlaceholder(), SpanStyle { .color = placeholderColor() });
    else
        lines << plain(a.address);
    // Added whether or not there is a street, so a known city still shows below the
    // missing-address note.
    lines << plain(a.postalCode + QLatin1Char(' ') + a.city);
    auto *block = columnOf(lines);
    block->setObjectName(QStringLiteral("deliveryTo"));
    return block;
}

using Entries = QList<std::pair<QWidget *, QWidget *>>;

void addEntry(Entries &entries, const QString &key, const QString &value)
{
    // The key is bold and cut after two lines; the value has no limit, so a long reference can be
    // read whole.
    entries << std::pair<QWidget *, QWidget *> { plain(key, SpanStyle { .weight = 700 }, 2),
        plain(value) };
}

QCoro::Task<> changeStatus(QPointer<DeliveryOpenDialog> dialog)
{
    // The buttons exist only while the data is loaded, but it can be replaced between the press
    // and this point.
    if (!dialog || !dialog->cubit()->state().data.isComplete())
        co_return;
    // A copy, because the state can change while the questions are open. What follows therefore
    // decides by the delivery as it was when the flow began.
    const DeliveryOpenState s = dialog->cubit()->state();
    auto ask = ChangeDeliveryStateDialog::open(dialog, s.delivery().deliveryState);
    const auto chosen = co_await std::move(ask);
    if (!dialog || !chosen)
        co_return;
    // Any state but delivered is sent directly, and so is delivered when no line is outstanding.
    // With one of three pieces still to go, picking delivered leads to the deliver dialog below
    // instead.
    if (*chosen != DeliveryStateENUM::delivered || s.delivery().isItemsDelivered()) {
        co_await dialog->cubit()->onChangeDeliveryState(*chosen);
        co_return;
    }
    // Lines still to deliver: they are delivered out first, and the
    // delivery counts as delivered once the order says so.
    const DeliveriesServices services = dialog->services();
    // Given this delivery's uid along with the whole order, and returns the order as it stands
    // afterwards.
    auto deliver = OrderDeliverDialog::open(dialog, s.order(),
        { *services.orders, *services.warehouses, *services.stock }, s.delivery().deliveryUid);
    const auto order = co_await std::move(deliver);
    // Cancelling, or delivering only a part, leaves this dialog open with nothing announced.
    if (!dialog || !order || order->deliveryState != OrderDeliveryStateENUM::complete)
        co_return;
    // The cubit made no change on this path, so the listener shows no banner and does not close;
    // both are done here.
    GlobalBanner::showSuccessBanner(
        t().deliveryChangedStatusSuccessText(label(DeliveryStateENUM::delivered)));
    dialog->closeWithoutResult();
}

QCoro::Task<> editNotes(QPointer<DeliveryOpenDialog> dialog)
{
    if (!dialog || !dialog->cubit()->state().data.isComplete())
        co_return;
    // Asked with the order as loaded. The answer holds the two notes separately, and the cubit
    // sends nothing if neither is set.
    auto ask = askOrderNoteChanges(dialog, dialog->cubit()->state().order());
    const auto changes = co_await std::move(ask);
    if (dialog && changes)
        co_await dialog->cubit()->onOrderNoteUpdated(changes->internalNote, changes->note);
}

QCoro::Task<> editTrackingNumber(QPointer<DeliveryOpenDialog> dialog)
{
    if (!dialog || !dialog->cubit()->state().data.isComplete())
        co_return;
    const QString current = dialog->cubit()->state().delivery().shipping.trackingNumber;
    auto ask = GlobalTextareaDialog::open(
        dialog, t().trackingNumber(), { .initialValue = current, .singleLine = true });
    const auto answer = co_await std::move(ask);
    if (!dialog || !answer)
        co_return;
    // Trimmed before it is compared: with AB1 stored, an answer of AB1 followed by a space sends
    // nothing. Emptying the field does differ from AB1 and is sent as an empty number.
    const QString typed = answer->text.trimmed();
    if (typed != current)
        co_await dialog->cubit()->onTrackingNumberUpdated(typed);
}

QCoro::Task<> deleteDelivery(QPointer<DeliveryOpenDialog> dialog)
{
    if (!dialog)
        co_return;
    // Needs no loaded data, since the cubit deletes by the uids it was made with.
    auto ask = GlobalConfirmDialog::open(dialog, GlobalConfirmDialogType::delete_);
    const auto sure = co_await std::move(ask);
    // A question closed without an answer counts as no.
    if (dialog && sure.value_or(false))
        co_await dialog->cubit()->onDeliveryDeleted();
}

QCoro::Task<> changeAddress(QPointer<DeliveryOpenDialog> dialog)
{
    // The form needs the countries service; without it the button does nothing.
    if (!dialog || !dialog->cubit()->state().data.isComplete() || !dialog->services().countries)
        co_return;
    auto ask = AddressFormDialog::open(dialog, *dialog->services().countries,
        AddressFormData::fromDeliveryAddress(
            dialog->cubit()->state().delivery().shipping.deliveryAddress));
    const auto form = co_await std::move(ask);
    // An unchanged address is not filtered out here: the cubit compares it with the loaded one.
    if (dialog && form)
        co_await dialog->cubit()->onDeliveryAddressChanged(*form);
}

QCoro::Task<> changeMethod(QPointer<DeliveryOpenDialog> dialog)
{
    if (!dialog || !dialog->cubit()->state().data.isComplete())
        co_return;
    // Copied so that the update and the method shown as current describe the same moment.
    const DeliveryOpenState s = dialog->cubit()->state();
    // The dialog takes a list of deliveries and gets a list of one here. It saves through the
    // updates cubit, not through this dialog's own.
    auto ask = ChangeDeliveryProviderMethodDialog::open(dialog, dialog->updates(),
        { s.data.data->toDeliveryDataUpdate() }, s.deliveryProviderWithMethod());
    const auto changed = co_await std::move(ask);
    // The change was saved elsewhere, so the delivery is read again. Closing without a change
    // skips the read.
    if (dialog && changed.value_or(false))
        co_await dialog->cubit()->onRefreshDelivery();
}

QCoro::Task<> changeDate(QPointer<DeliveryOpenDialog> dialog)
{
    // Picking a date also needs the timeslots service; without it nothing opens.
    if (!dialog || !dialog->cubit()->state().data.isComplete() || !dialog->services().timeslots)
        co_return;
    const DeliveryOpenState s = dialog->cubit()->state();
    const std::optional<QDate> current = s.delivery().deliveryDate
        ? std::optional(s.delivery().deliveryDate->toLocalTime().date())
        : std::nullopt;
    // Held apart from the dialog because the callback below can be called on its own, independent
    // of this flow, and then has to notice that the cubit is gone.
    QPointer<DeliveryOpenCubit> cubit(dialog->cubit());
    auto ask = ChangeDeliveryDateDialog::open(dialog, dialog->updates(),
        { s.data.data->toDeliveryDataUpdate() }, *dialog->services().timeslots, current, [cubit] {
            if (cubit)
                startFlow(cubit, cubit->onRefreshDelivery());
        });
    const auto changed = co_await std::move(ask);
    // Refreshes on the dialog's answer, whereas the callback above refreshes whenever it is
    // called.
    if (dialog && changed.value_or(false))
        co_await dialog->cubit()->onRefreshDelivery();
}

QCoro::Task<> printPackingList(QPointer<DeliveryOpenDialog> dialog, Base64EncodedFile file)
{
    if (!dialog)
        co_return;
    bool printed = false;
    // Without a printer, printed stays false and the flow ends with no banner.
    if (OrderPdfPrinter *printer = dialog->services().printer) {
        // Names the print job, for example the packing list caption followed by 1001. The number
        // is left out if the data went while the file was loading.
        const QString name = t().packingList() + QLatin1Char(' ')
            + (dialog->cubit()->state().data.isComplete()
                    ? dialog->cubit()->state().order().orderNumber
                    : QString());
        // The file's content is Base64 text and is turned back into the PDF's bytes first.
        auto print = printer->printPdf(QByteArray::fromBase64(file.content.toLatin1()), name);
        printed = co_await std::move(print);
    }
    if (printed)
        GlobalBanner::showSuccessBanner(t().deliveryPackingListSentToPrinterSuccessText());
}

} // namespace

QWidget *deliveryListItemBody(const OrderItem &item)
{
    // Every line is a widget with a layout of its own, so the columns line up only because each
    // line uses the same stretches and fixed widths. Of the width left over, the name gets half
    // and the SKU and the warehouse a quarter each: 800 pixels become 400, 200 and 200, as far as
    // the texts allow.
    auto *body = new QWidget;
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addWidget(new GlobalImageWidget(item.coverImage.thumbnailUrl, 64));
    QList<QWidget *> name { plain(item.name, SpanStyle { .weight = 600 }, 2) };
    if (!item.note.isEmpty())
        name << iconLine(KitIcon::note, plain(item.note, {}, 3));
    row->addWidget(columnOf(name), 2);
    row->addWidget(plain(item.sku, SpanStyle { .weight = 500 }, 1), 1);
    row->addWidget(plain(item.warehouseName, SpanStyle { .weight = 500 }, 2), 1);
    // The fixed width keeps a long amount from shifting the columns of its own line against the
    // others.
    auto *total = plain(toPrice(item.totalPrice).displayable(), {}, 1);
    total->setFixedWidth(120);
    row->addWidget(total);
    // Joined from separate translations, lowered so that they read as one phrase, such as 1 out of
    // 3 delivered.
    auto *delivered = plain(quantityText(item.quantityDelivered) + QLatin1Char(' ')
            + t().outOf().toLower() + QLatin1Char(' ') + quantityText(item.quantityOrdered)
            + QLatin1Char(' ') + t().orderHandlingOrderDeliveryOrderItemDelivered().toLower(),
        {}, 2);
    delivered->setObjectName(QStringLiteral("deliveryLineDelivered"));
    delivered->setFixedWidth(140);
    row->addWidget(delivered);
    return body;
}

// One line of text and the state chip; filled by renderHeader().
QWidget *DeliveryOpenDialog::header()
{
    // Called while the base class is still being constructed, so it must not touch members. The
    // constructor finds the label and the chip holder again by the object names given here.
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto *text = new QLabel;
    // Rich text lets the order number stand out, so whatever is put into the label has to be
    // escaped.
    text->setTextFormat(Qt::RichText);
    text->setObjectName(QStringLiteral("deliveryOpenHeaderText"));
    setTextStyle(text, TextStyleRole::titleLarge);
    row->addWidget(text);
    auto *chip = new QWidget;
    chip->setObjectName(QStringLiteral("deliveryOpenHeaderChip"));
    // Stays empty until there is a delivery; its layout is what m_headerChip points to.
    auto *chipColumn = new QVBoxLayout(chip);
    chipColumn->setContentsMargins(0, 0, 0, 0);
    row->addWidget(chip);
    row->addStretch(1);
    return header;
}

UpdateDeliveriesCubit *DeliveryOpenDialog::findUpdateDeliveriesCubit(QWidget *context)
{
    // Walks from the context up through its parents and looks only at the direct children of each,
    // so the nearest cubit wins and one buried in a sibling widget is not picked up.
    for (QObject *at = context; at; at = at->parent()) {
        if (auto *found
            = at->findChild<UpdateDeliveriesCubit *>(QString(), Qt::FindDirectChildrenOnly))
            return found;
    }
    return nullptr;
}

DeliveryOpenDialog::DeliveryOpenDialog(DeliveryOpenCubit *cubit, UpdateDeliveriesCubit *updates,
    DeliveriesServices services, QWidget *parent)
    : GlobalDialog({ .header = header(),
                       .fullHeight = true,
                       .fullWidth = true,
                       .barrierDismissible = false,
                       .onClose = [this] { closeWithDelivery(); } },
        parent)
    , m_cubit(cubit)
    , m_updates(updates)
    , m_services(services)
{
    setObjectName(QStringLiteral("deliveryOpenDialog"));
    setAccessibleName(t().delivery());
    // The names must match those set in header(): the chip's layout is taken from the found widget
    // without a check.
    m_headerText = headerWidget()->findChild<QLabel *>(QStringLiteral("deliveryOpenHeaderText"));
    m_headerChip = qobject_cast<QVBoxLayout *>(
        headerWidget()->findChild<QWidget *>(QStringLiteral("deliveryOpenHeaderChip"))->layout());
    // The dialog owns the cubit from here on, so the cubit goes when the dialog goes.
    cubit->setParent(this);
    auto *content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(0, 0, 0, 0);
    setContent(content);
    // Registered before the first render, so no later change is missed. The load has already been
    // started by then, and render() draws whatever state it has reached.
    m_cubit->listen(
        this, [this](const DeliveryOpenState &previous, const DeliveryOpenState &current) {
            onStateChanged(previous, current);
        });
    render();
}

QCoro::Task<std::optional<OrderDelivery>> DeliveryOpenDialog::open(QWidget *context,
    QString deliveryUid, QString orderUid, QString storeUid, DeliveriesServices services)
{
    // Starts loading in its constructor, before there is a dialog to show it.
    auto *cubit = new DeliveryOpenCubit(*services.deliveries, std::move(deliveryUid),
        *services.orders, std::move(orderUid), *services.stores, std::move(storeUid));
    // A cubit found here belongs to the page the dialog was opened from and is shared with it.
    UpdateDeliveriesCubit *updates = findUpdateDeliveriesCubit(context);
    auto *dialog = new DeliveryOpenDialog(cubit, updates, services, context);
    // Opened away from the deliveries page: a holder of its own, which
    // reads the carriers itself.
    if (!updates)
        dialog->m_updates
            = new UpdateDeliveriesCubit(*services.deliveries, *services.orders, dialog);
    co_return co_await GlobalDialog::awaitResult<OrderDelivery>(dialog);
}

void DeliveryOpenDialog::closeWithDelivery()
{
    // Hands the delivery as last loaded to the opener, which can update its own view without
    // reading again. While loading or after a failure there is none to hand over.
    if (m_cubit->state().data.isComplete())
        closeWith(m_cubit->state().delivery());
    else
        closeWithoutResult();
}

void DeliveryOpenDialog::renderHeader()
{
    const auto &s = m_cubit->state();
    if (!s.data.isComplete()) {
        m_headerText->setText(t().delivery().toHtmlEscaped());
        return;
    }
    const Order &order = s.order();
    // An order 1001 with the voucher R-7 becomes 1001 (R-7); without a voucher the number stands
    // alone.
    QString number = order.orderNumber;
    if (!order.voucherNumber.isEmpty())
        number += QStringLiteral(" (") + order.voucherNumber + QLatin1Char(')');
    // The sentence is built with a placeholder that is then replaced by the bold number, so the
    // translation decides where the number goes. The number is escaped because it becomes part of
    // the markup.
    m_headerText->setText(messageMarkup(t().deliveryOfOrder(messageArgument(0)),
        { QStringLiteral("<span style=\"font-weight:600\">") + number.toHtmlEscaped()
            + QStringLiteral("</span>") }));
    // The same sentence without tags, so a screen reader does not read markup.
    m_headerText->setAccessibleName(t().deliveryOfOrder(number));
    // Taking an item out of the layout hands it over to the caller, so it is deleted here. The
    // widget inside is separate and goes later, once control is back in the event loop.
    while (QLayoutItem *old = m_headerChip->takeAt(0)) {
        if (old->widget())
            old->widget()->deleteLater();
        delete old;
    }
    m_headerChip->addWidget(deliveryStateChip(s.delivery().deliveryState));
}

void DeliveryOpenDialog::render()
{
    renderHeader();
    // The old page is deleted later, not at once, because one of its own buttons can have led
    // here, as the retry button does. Hidden, it takes no room in the column until then.
    if (m_shown) {
        m_shown->hide();
        m_shown->deleteLater();
    }
    // The lines belong to the page being dropped, and loaded() fills the list anew.
    m_lines.clear();
    const auto &s = m_cubit->state();
    QWidget *next = nullptr;
    if (s.data.isComplete()) {
        next = loaded(s);
    } else if (s.data.isError()) {
        // Guarded on its own, so the retry does nothing once the cubit is gone.
        QPointer<DeliveryOpenCubit> cubit(m_cubit);
        next = GlobalErrorWidget::retry(
            [cubit] {
                if (cubit)
                    startFlow(cubit, cubit->onInit());
            },
            t().somethingWentWrong(), { .subtitle = s.data.error });
        next->setObjectName(QStringLiteral("deliveryOpenError"));
    } else {
        auto *holder = new QWidget;
        holder->setObjectName(QStringLiteral("deliveryOpenLoading"));
        auto *centre = new QVBoxLayout(holder);
        centre->addWidget(new GlobalWorkingIndicatorWidget(50), 0, Qt::AlignCenter);
        next = holder;
    }
    m_shown = next;
    m_column->addWidget(next, 1);
    // Rebuilding drops the widget that had the focus, so it is set again, after the page has
    // joined the dialog. A delivered delivery has its actions disabled and starts on the first
    // line. Otherwise the address button gets the focus or, where the carrier's dynamic options
    // disable it, the options menu. If none fits, the focus is left alone.
    if (s.data.isComplete()) {
        const bool delivered = s.delivery().deliveryState == DeliveryStateENUM::delivered;
        if (delivered && !m_lines.isEmpty())
            m_lines.first()->setFocus();
        else if (m_address && m_address->isEnabled())
            m_address->setFocus();
        else if (m_more && m_more->isEnabled())
            m_more->setFocus();
    }
}

QWidget *DeliveryOpenDialog::headerInfoRow(const DeliveryOpenState &s)
{
    const OrderDelivery &delivery = s.delivery();
    auto *parties = new QWidget;
    auto *row = new QHBoxLayout(parties);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    // The three blocks have equal stretch and the arrows none, so the arrows keep their size
    // between equally wide blocks.
    row->addWidget(fromBlock(delivery), 1);
    row->addWidget(arrow(), 0, Qt::AlignVCenter);
    row->addWidget(shippingBlock(delivery, s.deliveryProviderWithMethod()), 1);
    row->addWidget(arrow(), 0, Qt::AlignVCenter);
    row->addWidget(toBlock(delivery.shipping.deliveryAddress), 1);

    Entries entries;
    addEntry(entries, t().createdBy(), formatByLine(delivery.createdBy, delivery.createdAt));
    addEntry(entries, t().lastModifiedBy(),
        formatByLine(delivery.lastModifiedBy, delivery.lastModifiedAt));
    // Only a completely settled order reads yes; every other settle state reads no.
    addEntry(entries, t().paid(),
        s.order().settleState == OrderSettleStateENUM::complete ? t().yes() : t().no());
    addEntry(entries, t().orderOrderState(), label(s.order().orderState));
    // The four facts above are always there, these two only when they have a value.
    if (!delivery.externalDeliveryReference.isEmpty())
        addEntry(entries, t().externalDeliveryReference(), delivery.externalDeliveryReference);
    if (!delivery.shipping.trackingNumber.isEmpty())
        addEntry(entries, t().trackingNumber(), delivery.shipping.trackingNumber);
    auto *facts = new GlobalIntrinsicKeyValuesWidget({ .entries = entries, .columnGap = 12 });
    facts->setObjectName(QStringLiteral("deliveryFacts"));
    // Gives the parties two parts of the width and the facts one.
    auto *box = new GlobalDialogHeaderBox({ { 2, parties }, { 1, facts } });
    box->setObjectName(QStringLiteral("deliveryHeaderBox"));
    return box;
}

QWidget *DeliveryOpenDialog::actionRow(const DeliveryOpenState &s)
{
    const bool delivered = s.delivery().deliveryState == DeliveryStateENUM::delivered;
    // Covers address, method, date and deleting. A delivery whose method has dynamic options is
    // locked for these even before it is delivered, while notes, printing and the tracking number
    // stay available.
    const bool editable = !delivered && !s.dynamicOptions();
    auto *rowWidget = new QWidget;
    auto *row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    // Kept in members because render() picks the focus from them after the page is built; each
    // rebuild replaces them.
    m_address = new GlobalButtonSecondary({ .label = t().deliveryChangeDeliveryAddressButtonLabel(),
                                              .icon = KitIcon::edit,
                                              .disabled = !editable },
        [this] { onChangeAddressPressed(); });
    m_address->setObjectName(QStringLiteral("deliveryChangeAddress"));
    m_method = new GlobalButtonSecondary({ .label = t().deliveryChangeDeliveryMethodButtonLabel(),
                                             .icon = KitIcon::localShipping,
                                             .disabled = !editable },
        [this] { onChangeMethodPressed(); });
    m_method->setObjectName(QStringLiteral("deliveryChangeMethod"));
    m_date = new GlobalButtonSecondary({ .label = t().deliveryChangeDeliveryDateButtonLabel(),
                                           .icon = KitIcon::calendarToday,
                                           .disabled = !editable },
        [this] { onChangeDatePressed(); });
    m_date->setObjectName(QStringLiteral("deliveryChangeDate"));
    // Printing needs no question first, so this entry calls the cubit directly. The other entries
    // go through the dialog's handlers.
    QPointer<DeliveryOpenCubit> cubit(m_cubit);
    QList<GlobalButtonOptionsItem> items {
        { .label = t().orderNote(),
            .onPressed = [this] { onEditNotesPressed(); },
            .icon = KitIcon::edit },
        { .label = t().deliveryPrintPackingListButtonLabel(),
            .onPressed =
                [cubit] {
                    if (cubit)
                        startFlow(cubit, cubit->onDownloadDeliveryPackingList());
                },
            .icon = KitIcon::print },
        { .label = t().trackingNumber(),
            .onPressed = [this] { onTrackingNumberPressed(); },
            .icon = KitIcon::edit },
        { .label = t().deliveryDeleteButtonLabel(),
            .onPressed = [this] { onDeletePressed(); },
            .destructive = true,
            .disabled = !editable,
            .icon = KitIcon::delete_ },
    };
    // Once delivered, the whole menu is off, including the packing list and the notes. Before
    // that, only deleting can be disabled inside it.
    m_more = new GlobalButtonOptions({ .disabled = delivered, .items = items });
    m_more->setObjectName(QStringLiteral("deliveryMore"));
    // Follows a rule of its own and not editable: with a complete order it stays enabled after the
    // delivery, when the other actions are off.
    m_status = new GlobalButtonPrimary({ .label = t().deliveryChangeDeliveryStatusButtonLabel(),
                                           .icon = KitIcon::edit,
                                           .disabled = !s.canEditDeliveryStatus() },
        [this] { onChangeStatusPressed(); });
    m_status->setObjectName(QStringLiteral("deliveryChangeStatus"));
    // Four long captions share the row with the options: where the row is
    // narrower than they are, each reads whole as its tooltip.
    for (GlobalButtonBody *button :
        { m_address.data(), m_method.data(), m_date.data(), m_status.data() })
        showsCutCaptionAsToolTip(button);
    for (GlobalButtonBody *button : { m_address.data(), m_method.data(), m_date.data() })
        row->addWidget(button);
    row->addWidget(m_more);
    // Pushes the status button to the right edge, away from the other actions.
    row->addStretch(1);
    row->addWidget(m_status);
    return new GlobalKeyboardTraversalWidget(
        rowWidget, { .mode = KeyboardTraversalModeENUM::direction });
}

QWidget *DeliveryOpenDialog::loaded(const DeliveryOpenState &s)
{
    // Stacks the facts, the notes, the actions and the lines from top to bottom. The lines alone
    // scroll, so the actions stay in view however many lines there are.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("deliveryOpenContent"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(headerInfoRow(s));
    const Order &order = s.order();
    // Upwards the notes keep the focus: above them is only the header.
    const auto stopUp = [](QWidget *note) {
        addKeyHandler(note, [](const QKeyEvent &event) {
            return event.key() == Qt::Key_Up && event.modifiers() == Qt::NoModifier
                ? KeyResult::handled
                : KeyResult::ignored;
        });
        return note;
    };
    // An empty note gets no box; it can still be written through the order note entry of the menu.
    if (!order.note.isEmpty())
        column->addWidget(stopUp(new GlobalEditableNoteWidget({ .note = order.note,
            .onEdit = [this] { onEditNotesPressed(); },
            .title = t().visible() })));
    // Opens the same question as the visible note, which asks for both.
    if (!order.internalNote.isEmpty())
        column->addWidget(stopUp(new GlobalEditableNoteWidget({ .note = order.internalNote,
            .isInternal = true,
            .onEdit = [this] { onEditNotesPressed(); },
            .title = t().internalNeuter() })));
    column->addWidget(actionRow(s));

    auto *lines = new QWidget;
    auto *lineColumn = new QVBoxLayout(lines);
    lineColumn->setContentsMargins(0, 0, 0, 0);
    lineColumn->setSpacing(8);
    // Searched among all lines of the delivery, so it can be one that the loop below never meets;
    // then no line is dimmed.
    const auto freight = s.freightOrderItem();
    for (const OrderItem &item : s.orderItems()) {
        const bool isFreight = freight && freight->orderItemUid == item.orderItemUid;
        GlobalListItem::Args args;
        args.body = deliveryListItemBody(item);
        args.onTap = [] {};
        auto *line = new GlobalListItem(std::move(args));
        line->setAccessibleName(item.name);
        line->setObjectName(QStringLiteral("deliveryLine"));
        // The freight line is shown at half opacity and left out of keyboard focus. The property
        // marks it for anything that has to tell it from an ordinary line.
        if (isFreight) {
            line->setFocusPolicy(Qt::NoFocus);
            line->setProperty("freight", true);
            auto *dimmed = new QGraphicsOpacityEffect(line);
            dimmed->setOpacity(0.5);
            // The line takes ownership of the effect.
            line->setGraphicsEffect(dimmed);
        }
        m_lines << line;
        lineColumn->addWidget(line);
    }
    // Keeps a few lines at the top instead of spreading them over the height.
    lineColumn->addStretch(1);
    auto *scroll = new QScrollArea;
    // No Tab stop of its own, which would show nothing: the focus moving
    // through what it holds scrolls it.
    scroll->setFocusPolicy(Qt::NoFocus);
    // Makes the lines follow the width of the view; without it they would keep their preferred
    // width.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(lines);
    scroll->setAccessibleName(t().delivery());
    // Takes all the height the parts above leave over.
    column->addWidget(scroll, 1);
    return page;
}

void DeliveryOpenDialog::onStateChanged(
    const DeliveryOpenState &previous, const DeliveryOpenState &current)
{
    // Compared by value, so a refresh that brings nothing new leaves the page and its focus alone.
    // Rebuilding comes first, so the page is already up to date when an operation below shows its
    // banner.
    if (previous.data != current.data)
        render();
    // Passes on only an operation whose state differs from before. Going back to idle is such a
    // difference too, so followOperation sees every step, while onComplete is handed over for the
    // completed case.
    const auto react = [this](const auto &before, const auto &now, auto onComplete) {
        if (!(before == now))
            followOperation(this, now.status, now.error, [&now, onComplete] { onComplete(now); });
    };
    react(
        previous.updateDeliveryAddressState, current.updateDeliveryAddressState, [](const auto &) {
            GlobalBanner::showSuccessBanner(t().deliveryAddressWasUpdatedSuccessText());
        });
    react(previous.updateDeliveryStateState, current.updateDeliveryStateState,
        [this, &current](const auto &) {
            // Taken from the delivery the server returned, which is already in the loaded data,
            // and not from what was picked.
            const DeliveryStateENUM now = current.delivery().deliveryState;
            GlobalBanner::showSuccessBanner(t().deliveryChangedStatusSuccessText(label(now)));
            if (now == DeliveryStateENUM::delivered)
                closeWithoutResult();
        });
    // No delivery is handed to the opener, since it no longer exists.
    react(previous.deleteDeliveryState, current.deleteDeliveryState, [this](const auto &) {
        GlobalBanner::showSuccessBanner(t().deliveryWasDeletedSuccessText());
        closeWithoutResult();
    });
    react(previous.downloadDeliveryPackingListState, current.downloadDeliveryPackingListState,
        [this](const AsyncState<Base64EncodedFile> &now) {
            // The file is copied into the flow, because the next emission clears it from the
            // state.
            if (now.data)
                startFlow(this, printPackingList(this, *now.data));
        });
    react(previous.updateOrderNoteState, current.updateOrderNoteState, [](const auto &) {
        GlobalBanner::showSuccessBanner(t().noteWasUpdatedSuccessBannerText());
    });
    // Success needs no banner, since the rebuilt facts show the new number. The call is still
    // there so that followOperation gets the progress and the errors.
    react(
        previous.updateTrackingNumberState, current.updateTrackingNumberState, [](const auto &) {});
}

void DeliveryOpenDialog::onChangeStatusPressed()
{
    // The pointer becomes a QPointer on the way into the flow, which is how the flow notices a
    // dialog that has gone. The handlers below work the same way.
    startFlow(this, changeStatus(this));
}

void DeliveryOpenDialog::onEditNotesPressed()
{
    // Reached from the menu and from the edit action of either note.
    startFlow(this, editNotes(this));
}

void DeliveryOpenDialog::onTrackingNumberPressed()
{
    startFlow(this, editTrackingNumber(this));
}

void DeliveryOpenDialog::onDeletePressed()
{
    // The menu disables this entry once the delivery is no longer editable; the flow itself only
    // asks for confirmation.
    startFlow(this, deleteDelivery(this));
}

void DeliveryOpenDialog::onChangeAddressPressed()
{
    startFlow(this, changeAddress(this));
}

void DeliveryOpenDialog::onChangeMethodPressed()
{
    // This flow and the date's do not save through this dialog's cubit; they only have it read the
    // delivery again.
    startFlow(this, changeMethod(this));
}

void DeliveryOpenDialog::onChangeDatePressed()
{
    startFlow(this, changeDate(this));
}
