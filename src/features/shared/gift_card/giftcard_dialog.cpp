/*
 * Looks up gift cards by number and shows their balance, status and valid-to date, with an editor
 * for that date. GiftcardDialog writes what the cashier types into the GiftcardDetailsCubit, which
 * asks the repository and emits a new state. The dialog's listener compares that state with the
 * previous one and turns it into cards, an overlay and banners. The date editor works on the same
 * cubit, so a saved date ends in a fresh lookup and new cards. The dialog opens either with an
 * entry form or with cards given by the caller, and the form widgets exist only in the first case.
 */
#include "features/shared/gift_card/giftcard_dialog.h"

#include "data/models/device/device_info_model.h"
#include "data/repository/giftcard_repository.h"
#include "data/support/dates/date_utils.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "data/support/session/tenant_facts.h"
#include "data/support/session/user_manager.h"
#include "data/support/validators/form_validator.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/dividers.h"
#include "ui/display/scroll_areas.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/choices/global_segmented_radio_buttons_widget.h"
#include "ui/widgets/copy_buttons.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimeZone>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

// Rules -----------------------------------------------------------------------

QList<GiftcardTypeSelectedENUM> offeredGiftcardTypes(const DeviceInfo &info)
{
    // The order of these checks is the order of the buttons in the dialog's selector, which is
    // shown only when the list holds two types or more.
    QList<GiftcardTypeSelectedENUM> out;
    if (info.tenantHasZaduGiftCardExtension())
        out << GiftcardTypeSelectedENUM::zadu;
    if (info.tenantHasOstrelExtension())
        out << GiftcardTypeSelectedENUM::ostrel;
    if (info.tenantHasPayExGiftcardExtension())
        out << GiftcardTypeSelectedENUM::payex;
    return out;
}

// Only ostrel and payex have a code to send. For zadu, or with nothing selected, the result is
// empty; onQuerySubmitted() turns that into unknown, and getGiftcardDetails() then passes no kind
// to the repository.
std::optional<ExtendedGiftcardExtensionCodeENUM> giftcardKindOf(
    std::optional<GiftcardTypeSelectedENUM> type)
{
    if (type == GiftcardTypeSelectedENUM::ostrel)
        return ExtendedGiftcardExtensionCodeENUM::ostrel;
    if (type == GiftcardTypeSelectedENUM::payex)
        return ExtendedGiftcardExtensionCodeENUM::payexGiftcard;
    return std::nullopt;
}

// The first match wins, and an inactive card never gets as far as the expiry test. An inactive
// card dated in year 1 is not activated; an inactive one with any other date, or none, is blocked
// even if that date has passed. An active card dated yesterday is expired. An active card without
// a date has no label, and the card widget then uses its neutral colours.
std::optional<GiftcardStatusLabel> giftcardStatusLabel(const GiftcardDetails &card)
{
    if (!card.active()) {
        // The backend's minimum date stands for a card never activated.
        if (card.validTo && card.validTo->date().year() == 1)
            return GiftcardStatusLabel { t().giftcardNotActivatedLabel(), StatePair::information };
        return GiftcardStatusLabel { t().blocked(), StatePair::error };
    }
    if (card.validTo && dateIsBeforeToday(*card.validTo))
        return GiftcardStatusLabel { t().expired(), StatePair::warning };
    return std::nullopt;
}

// Takes over the active flag and the note as well, because the update built later sends both back
// along with the date.
GiftCardFormData GiftCardFormData::fromGiftCardDetails(const GiftcardDetails &card)
{
    return { card.cardNumber, card.validTo, card.active(), card.note };
}

// An empty argument means keep the present date, so a date can be replaced through this method but
// not removed.
GiftCardFormData GiftCardFormData::copyWith(std::optional<QDateTime> date) const
{
    GiftCardFormData next = *this;
    if (date)
        next.validTo = std::move(date);
    return next;
}

GiftCardUpdate GiftCardFormData::toGiftCardUpdate() const
{
    GiftCardUpdate update;
    // The form may hold the date in local time, while the update carries it in UTC. Without a date
    // the field of the update is left untouched.
    if (validTo)
        update.validTo = validTo->toUTC();
    update.active = active;
    update.note = note;
    return update;
}

// The state holder -----------------------------------------------------------

GiftcardDetailsCubit::GiftcardDetailsCubit(GiftcardRepository &repository,
    QList<GiftcardMetaData> initialCards, VivoDudu user, QObject *parent)
    : Cubit(GiftcardDetailsState { .initialCardsMetaData = std::move(initialCards) }, parent)
    , m_repository(repository)
    , m_user(std::move(user))
{
}

// Preselects the tenant's default system, then looks up the cards the dialog was opened with. The
// selection is emitted first because render() reads it to decide whether the cards get an edit
// button.
QCoro::Task<> GiftcardDetailsCubit::onInit()
{
    std::optional<GiftcardTypeSelectedENUM> type;
    switch (TenantFacts::defaultGiftcardExtensionCode(shared_device::info())
                .value_or(ExtendedGiftcardExtensionCodeENUM::unknown)) {
    case ExtendedGiftcardExtensionCodeENUM::vexagiftcard:
        type = GiftcardTypeSelectedENUM::zadu;
        break;
    case ExtendedGiftcardExtensionCodeENUM::ostrel:
        type = GiftcardTypeSelectedENUM::ostrel;
        break;
    case ExtendedGiftcardExtensionCodeENUM::payexGiftcard:
        type = GiftcardTypeSelectedENUM::payex;
        break;
    // A tenant without a default, or with a code not listed above, leaves the type empty: no
    // button is selected and no kind is sent until the cashier picks one.
    default:
        break;
    }
    GiftcardDetailsState next = state();
    next.selectedGiftcardType = type;
    emitState(next);
    if (!state().initialCardsMetaData.isEmpty()) {
        auto lookup = getGiftcardDetails(state().initialCardsMetaData);
        co_await std::move(lookup);
    }
}

void GiftcardDetailsCubit::onGiftcardNumberQueryChanged(const QString &text)
{
    // State is changed by copying it, altering the copy and emitting that. The listener depends on
    // this, since it compares the previous state with the current one to see what changed.
    GiftcardDetailsState next = state();
    next.giftcardNumberQuery = text;
    emitState(next);
}

void GiftcardDetailsCubit::onGiftcardCvcQueryChanged(const QString &text)
{
    GiftcardDetailsState next = state();
    next.giftcardCvcQuery = text;
    emitState(next);
}

void GiftcardDetailsCubit::onGiftcardTypeChanged(GiftcardTypeSelectedENUM type)
{
    GiftcardDetailsState next = state();
    next.selectedGiftcardType = type;
    emitState(next);
}

// Works from the queries in the state, not from the fields, and does not validate them beyond the
// empty number. The dialog checks its fields before it calls this.
QCoro::Task<> GiftcardDetailsCubit::onQuerySubmitted()
{
    if (state().giftcardNumberQuery.isEmpty())
        co_return;
    GiftcardMetaData card;
    card.cardNumber = state().giftcardNumberQuery;
    // With ostrel selected the card carries the ostrel code. With zadu selected giftcardKindOf()
    // gives nothing, so the card carries unknown.
    card.extensionCode = giftcardKindOf(state().selectedGiftcardType)
                             .value_or(ExtendedGiftcardExtensionCodeENUM::unknown);
    // A code typed for PayEx stays in the state after a switch of system,
    // but only a PayEx lookup carries one.
    if (state().isPayexGiftcard())
        card.cvc = state().giftcardCvcQuery;
    QList<GiftcardMetaData> cards { card };
    auto lookup = getGiftcardDetails(std::move(cards));
    co_await std::move(lookup);
}

// Shared by the first lookup, a submitted query and the reload after an edit. The whole list
// counts as one operation in the state, so the listener sees a single start and a single end
// however many cards are asked for.
QCoro::Task<> GiftcardDetailsCubit::getGiftcardDetails(QList<GiftcardMetaData> cards)
{
    // One lookup at a time: a request made while another is running is dropped, not queued.
    if (state().giftcardDetails.isInProgress())
        co_return;
    const auto alive = lifeGuard();
    // The captures belong to the lambda object and not to the coroutine it starts, so that object
    // has to outlive the task. Everything the lookup needs is captured here, and it does not read
    // the cubit's state while it runs.
    auto lookup = [giftcards = &m_repository, cards = std::move(cards), storeUid = m_user.storeUid,
                      tenant = m_user.tenantUid]() -> QCoro::Task<QList<GiftcardDetails>> {
        QList<GiftcardDetails> found;
        for (const GiftcardMetaData &card : cards) {
            std::optional<ExtendedGiftcardExtensionCodeENUM> kind;
            if (card.extensionCode != ExtendedGiftcardExtensionCodeENUM::unknown)
                kind = card.extensionCode;
            // The cards are asked for one after the other, so the results keep the order of the
            // request. If one lookup throws, the loop ends and the cards already found are lost
            // with the local list: the result is all or nothing.
            found << co_await giftcards->getGiftcardDetails(
                card.cvc, kind, card.cardNumber.trimmed(), storeUid, tenant);
        }
        co_return found;
    };
    const bool done = co_await run(&GiftcardDetailsState::giftcardDetails, std::move(lookup));
    // After a failure the banner shows the error; the card area empties.
    if (!done && alive) {
        GiftcardDetailsState after = state();
        after.giftcardDetails = AsyncData<QList<GiftcardDetails>>::idle();
        emitState(after);
    }
}

// Saves first and reloads afterwards, so the cards show what the backend now holds and not what
// was typed. A failed save returns early and leaves the cards on screen as they were.
QCoro::Task<> GiftcardDetailsCubit::onEditValidTo(GiftCardFormData formData)
{
    auto save = [giftcards = &m_repository, update = formData.toGiftCardUpdate(),
                    cardNumber = formData.cardNumber, storeUid = shared_device::store().storeUid,
                    tenant = shared_device::tenantUid()] {
        return giftcards->updateGiftcardDetails(update, cardNumber, storeUid, tenant);
    };
    if (!co_await run(&GiftcardDetailsState::giftcardUpdate, std::move(save)))
        co_return;
    const auto &shown = state().giftcardDetails;
    // Without a completed lookup that found something there are no cards on screen to refresh.
    if (!shown.isComplete() || !shown.data || shown.data->isEmpty())
        co_return;
    QList<GiftcardMetaData> again;
    for (const GiftcardDetails &card : *shown.data) {
        GiftcardMetaData byNumber;
        // The number is enough here: the edit button appears only while zadu is selected, and a
        // zadu lookup sends neither a kind nor a security code.
        byNumber.cardNumber = card.cardNumber;
        again << byNumber;
    }
    auto reload = getGiftcardDetails(std::move(again));
    co_await std::move(reload);
}

// Empties the typed code and resets the codes of the cards the dialog was opened with. Their card
// numbers stay in the state.
void GiftcardDetailsCubit::forgetSecurityCodes()
{
    GiftcardDetailsState next = state();
    next.giftcardCvcQuery.fill(u'\0');
    next.giftcardCvcQuery.clear();
    for (GiftcardMetaData &card : next.initialCardsMetaData)
        card.cvc.reset();
    emitState(next);
}

// The card --------------------------------------------------------------------

namespace {

QLabel *plainLabel(const QString &text, TextStyleRole role, bool selectable = true)
{
    auto *label = new QLabel(text);
    // Brand names and card numbers come from outside the program. As plain text, any markup in
    // them is shown as typed and not interpreted.
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, role);
    if (selectable)
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The application style sheet sets the fonts and colours of text styles;
// the label's own sheet adds the weight and, where given, the colour of a
// state, again at every change of the look.
void setWeight(QLabel *label, QFont::Weight weight, std::function<QColor()> color = {})
{
    const auto restyle = [label, weight, color] {
        QString sheet = QStringLiteral("font-weight: %1;").arg(int(weight));
        if (color) {
            // The colour is asked for on each run and not stored, so a state's colour follows a
            // switch between the light and dark look.
            const QColor c = color();
            sheet += QStringLiteral(" color: rgba(%1, %2, %3, %4);")
                         .arg(c.red())
                         .arg(c.green())
                         .arg(c.blue())
                         .arg(c.alpha());
        }
        label->setStyleSheet(sheet);
    };
    restyle();
    // The label is the context object of the connection, so Qt drops the connection when the label
    // is destroyed and restyle never runs on a dead pointer.
    QObject::connect(&ThemeController::instance(), &ThemeController::themeChanged, label, restyle);
}

// A number with its copy button, centred; the number gives way with an
// ellipsis when the card is narrow.
QWidget *numberRow(const QString &number, std::optional<QColor> color)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    line->addStretch(1);
    auto *label = plainLabel(number, TextStyleRole::bodyMedium);
    label->setObjectName(QStringLiteral("giftcardNumber"));
    if (color) {
        // Captured by value because restyle calls the function again at later theme changes, long
        // after this function has returned.
        const QColor c = *color;
        setWeight(label, QFont::Normal, [c] { return c; });
    }
    // Replaces the label's own minimum, which is the width of its whole text. Without it a long
    // number would force the card wider instead of giving way.
    label->setMinimumWidth(40);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    line->addWidget(label);
    line->addWidget(new GlobalCopyToClipboardButton(number));
    line->addStretch(1);
    return row;
}

// The rounded card body on the theme's alternate background.
class CardFrame : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(themeColors().backgroundAlt);
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }
};

} // namespace

QString GiftcardDetailsCardWidget::balanceText(qint64 hundredths)
{
    return QStringLiteral("kr ") + toPrice(hundredths).displayable();
}

// The content is fixed at construction: nothing here updates a card later. When the data or the
// right to edit changes, the dialog throws the widget away and builds another.
GiftcardDetailsCardWidget::GiftcardDetailsCardWidget(
    const GiftcardDetails &card, bool editAllowed, std::function<void()> onEdit, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("giftcardDetailsCard"));
    setAccessibleName(card.cardNumber);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new CardFrame;
    outer->addWidget(frame);
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(0);

    auto *brand = plainLabel(card.brandName, TextStyleRole::titleMedium);
    brand->setObjectName(QStringLiteral("giftcardBrand"));
    setWeight(brand, QFont::Bold);
    brand->setAlignment(Qt::AlignHCenter);
    column->addWidget(brand);
    column->addSpacing(8);

    // The one status decides three things that have to match: the text above the balance, the
    // colour of the balance and the fill of the box. Without a status there is no label, and the
    // box takes the theme's plain background.
    const std::optional<GiftcardStatusLabel> status = giftcardStatusLabel(card);
    auto *boxContent = new QWidget;
    auto *boxColumn = new QVBoxLayout(boxContent);
    boxColumn->setContentsMargins(0, 0, 0, 0);
    boxColumn->setSpacing(2);
    if (status) {
        m_status = plainLabel(status->text.toUpper(), TextStyleRole::labelLarge, false);
        m_status->setObjectName(QStringLiteral("giftcardStatus"));
        const StatePair pair = status->colors;
        setWeight(m_status, QFont::DemiBold, [pair] { return stateColors(pair).text; });
        m_status->setAlignment(Qt::AlignHCenter);
        boxColumn->addWidget(m_status);
    }
    m_balance = plainLabel(balanceText(card.balance), TextStyleRole::titleLarge);
    m_balance->setObjectName(QStringLiteral("giftcardBalance"));
    // On a state's light fill the balance takes the state's text colour,
    // readable in both looks.
    if (status) {
        const StatePair pair = status->colors;
        setWeight(m_balance, QFont::DemiBold, [pair] { return stateColors(pair).text; });
    } else {
        setWeight(m_balance, QFont::DemiBold);
    }
    m_balance->setAlignment(Qt::AlignHCenter);
    boxColumn->addWidget(m_balance);
    std::function<QColor()> fill;
    if (status) {
        const StatePair pair = status->colors;
        fill = [pair] { return stateColors(pair).background; };
    } else {
        fill = [] { return themeColors().background; };
    }
    auto *box = new GlobalContentBoxWidget(boxContent, { .color = fill });
    auto *inset = new QHBoxLayout;
    inset->setContentsMargins(14, 0, 14, 0);
    inset->addWidget(box);
    column->addLayout(inset);

    column->addSpacing(4);
    column->addWidget(numberRow(card.cardNumber, std::nullopt));
    if (!card.legacyCardNumber.isEmpty()) {
        column->addSpacing(4);
        column->addWidget(numberRow(card.legacyCardNumber, FixedColors::orange));
    }
    // The backend's minimum date (year 1) marks a card never activated, not
    // a date the card is valid until.
    if (card.validTo && card.validTo->date().year() != 1) {
        column->addSpacing(16);
        auto *valid = new QWidget;
        auto *validLine = new QHBoxLayout(valid);
        validLine->setContentsMargins(0, 0, 0, 0);
        validLine->setSpacing(0);
        validLine->addStretch(1);
        validLine->addWidget(plainLabel(t().validTo() + u' ', TextStyleRole::bodyMedium));
        auto *date = plainLabel(formatDate(*card.validTo), TextStyleRole::bodyMedium);
        date->setObjectName(QStringLiteral("giftcardValidTo"));
        setWeight(date, QFont::Medium);
        validLine->addWidget(date);
        validLine->addStretch(1);
        column->addWidget(valid);
    }
    // Both conditions must hold: the dialog allows editing for the selected system, and the card
    // itself permits a change of its date.
    if (editAllowed && card.canEditValidToDate()) {
        m_edit = new GlobalButtonText(
            { .label = t().editDate(), .icon = KitIcon::edit }, std::move(onEdit));
        m_edit->setObjectName(QStringLiteral("giftcardEditDateButton"));
        column->addWidget(m_edit, 0, Qt::AlignHCenter);
    }
}

// The valid-to editor ---------------------------------------------------------

GiftCardEditDialog::GiftCardEditDialog(
    GiftcardDetailsCubit *cubit, const GiftcardDetails &card, QWidget *parent)
    : GlobalDialog(
        [] {
            GlobalDialogArgs args;
            args.title = t().editDate();
            return args;
        }(),
        parent)
    , m_cubit(cubit)
    , m_formData(GiftCardFormData::fromGiftCardDetails(card))
{
    setObjectName(QStringLiteral("giftCardEditDialog"));
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    std::optional<QDate> start;
    // The field works with calendar days of the store's time zone. A date stored as 31 December
    // 22:59:59 UTC is 23:59:59 on the same day at UTC+1, while 23:30 UTC would already show as 1
    // January. A card without a date starts with an empty field.
    if (m_formData.validTo)
        start = m_formData.validTo->toLocalTime().date();
    m_date = new GlobalDateFieldWidget({
        .autofocus = true,
        .isRequired = true,
        .labelText = t().validTo(),
        .initialDate = start,
        .onChanged =
            [this](std::optional<QDate> day) {
                // An emptied field gives no day, and the form data then keeps the last date. Such
                // input is held back by the field's own error in submit(), not here.
                if (day)
                    m_formData = m_formData.copyWith(
                        endOfDateUtc(QDateTime(*day, QTime(0, 0), Qt::LocalTime)));
            },
    });
    m_date->setObjectName(QStringLiteral("giftcardValidToField"));
    // Its boxes' own width where that is more: the day, month and year in
    // touch mode, or the other look's font, were squeezed in a fixed 150.
    m_date->setFixedWidth(std::max(150, m_date->minimumSizeHint().width()));
    KeyboardTraversalOptions traversal;
    traversal.enterMovesDown = true;
    column->addWidget(new GlobalKeyboardTraversalWidget(m_date, traversal), 0, Qt::AlignHCenter);
    auto *confirm = GlobalButtonPrimary::submit([this] { submit(); }, { .fixedWidth = 280 });
    confirm->setObjectName(QStringLiteral("giftcardValidToConfirmButton"));
    column->addWidget(confirm, 0, Qt::AlignHCenter);
    setContent(new GlobalFormShortcuts(form, { .onSubmit = [this] { submit(); } }));
}

// Reached from the confirm button and from the form's submit shortcut. It starts the save and
// closes without waiting for it. Progress and outcome are shown by GiftcardDialog, whose listener
// watches the update in the cubit's state.
void GiftCardEditDialog::submit()
{
    if (m_date->errorText())
        return;
    if (m_cubit) {
        startFlow(this, m_cubit->onEditValidTo(m_formData));
    }
    closeWithoutResult();
}

QCoro::Task<> GiftCardEditDialog::open(
    QWidget *context, GiftcardDetailsCubit *cubit, const GiftcardDetails &card)
{
    auto *dialog = new GiftCardEditDialog(cubit, card, context);
    co_await showAndWait(dialog);
}

// The dialog ------------------------------------------------------------------

QString GiftcardDialog::cardTypeText(GiftcardDialogMode mode)
{
    switch (mode) {
    case GiftcardDialogMode::giftcard:
        return t().giftcard();
    case GiftcardDialogMode::storeCredit:
        return t().storeCredit();
    // An unknown mode leaves the switch and gets both words, joined by a slash, as does a value
    // outside the enum.
    case GiftcardDialogMode::unknown:
        break;
    }
    return t().giftcard() + QStringLiteral(" / ") + t().storeCredit();
}

namespace {

QString typeLabel(GiftcardTypeSelectedENUM type)
{
    switch (type) {
    case GiftcardTypeSelectedENUM::zadu:
        return t().giftcardZaduLabel();
    case GiftcardTypeSelectedENUM::ostrel:
        return t().giftcardOstrelLabel();
    case GiftcardTypeSelectedENUM::payex:
        break;
    }
    return t().giftcardPayExLabel();
}

GlobalDialogArgs dialogFrame(GiftcardDialogMode mode)
{
    GlobalDialogArgs args;
    args.title = t().giftcardDetailsDialogTitle(GiftcardDialog::cardTypeText(mode));
    return args;
}

} // namespace

// With cards given by the caller the entry form is not built, so the selector, the two fields and
// the get button stay unset. That is why the other methods test these pointers before using them.
// The emptiness of the list is read in the initialiser because the body moves the list into the
// cubit.
GiftcardDialog::GiftcardDialog(GiftcardRepository &repository, GiftcardDialogMode mode,
    QList<GiftcardMetaData> initialCardsMetaData, QWidget *parent)
    : GlobalDialog(dialogFrame(mode), parent)
    , m_showForm(initialCardsMetaData.isEmpty())
{
    setObjectName(QStringLiteral("giftcardDialog"));
    m_cubit = new GiftcardDetailsCubit(
        repository, std::move(initialCardsMetaData), UserManager::instance().user(), this);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    if (m_showForm) {
        const QList<GiftcardTypeSelectedENUM> offered = offeredGiftcardTypes(shared_device::info());
        // With a single system there is nothing to choose, and the type stays at the tenant's
        // default set by onInit().
        if (offered.size() >= 2) {
            QList<RadioButtonOption<GiftcardTypeSelectedENUM>> options;
            for (GiftcardTypeSelectedENUM type : offered)
                options << RadioButtonOption<GiftcardTypeSelectedENUM> { type, typeLabel(type) };
            auto *selector = new GlobalSegmentedRadioButtonsWidget<GiftcardTypeSelectedENUM>({
                .groupValue = std::nullopt,
                .options = options,
                .onChanged =
                    [this](const GiftcardTypeSelectedENUM &type) {
                        m_cubit->onGiftcardTypeChanged(type);
                    },
            });
            selector->setObjectName(QStringLiteral("giftcardTypeSelector"));
            selector->setFixedWidth(500);
            m_selector = selector;
            column->addWidget(selector, 0, Qt::AlignHCenter);
            column->addSpacing(20);
        }

        m_number = new GlobalTextFieldWidget({
            .autofocus = true,
            .hintText = t().scanOrTypeGiftcardCodeHintText(),
            .onSubmitted =
                [this](const QString &) {
                    // Enter in the number field submits at once, except for PayEx, where the code
                    // is still missing and the focus moves on to it. The code field is created
                    // further down, which is fine because the lambda reads the member only when it
                    // runs.
                    if (m_cubit->state().isPayexGiftcard())
                        m_cvc->editor()->setFocus(Qt::OtherFocusReason);
                    else
                        onSubmitted();
                },
            .onChanged
            = [this](const QString &text) { m_cubit->onGiftcardNumberQueryChanged(text); },
            .keyboardType = FieldInputKind::number,
            .isRequired = true,
        });
        m_number->setObjectName(QStringLiteral("giftcardNumberField"));
        column->addWidget(m_number);

        m_cvcRow = new QWidget;
        auto *cvcColumn = new QVBoxLayout(m_cvcRow);
        // The gap above the code belongs to the row itself, so it disappears together with the row
        // when another system is selected.
        cvcColumn->setContentsMargins(0, 20, 0, 0);
        m_cvc = new GlobalTextFieldWidget({
            .labelText = t().cvc(),
            .onSubmitted = [this](const QString &) { onSubmitted(); },
            .onChanged = [this](const QString &text) { m_cubit->onGiftcardCvcQueryChanged(text); },
            .validator = [](const QString &text) { return FormValidator::ensureNumber(text); },
            .keyboardType = FieldInputKind::number,
            .obscureText = true,
            .isRequired = true,
        });
        m_cvc->setObjectName(QStringLiteral("giftcardCvcField"));
        cvcColumn->addWidget(m_cvc);
        column->addWidget(m_cvcRow);

        column->addSpacing(36);
        m_get = GlobalButtonPrimary::submit(
            [this] { onSubmitted(); }, { .label = t().get(), .fixedWidth = 280 });
        m_get->setObjectName(QStringLiteral("giftcardGetButton"));
        column->addWidget(m_get, 0, Qt::AlignHCenter);
        column->addSpacing(4);
    }

    m_working = new QWidget;
    auto *workingLine = new QHBoxLayout(m_working);
    workingLine->setContentsMargins(0, 20, 0, 20);
    workingLine->addWidget(new GlobalWorkingIndicatorWidget(50), 0, Qt::AlignHCenter);
    m_working->hide();
    column->addWidget(m_working);

    auto *cards = new QWidget;
    m_cardList = new QVBoxLayout(cards);
    // The wide gap separates the cards from the form and is left out when there is no form above
    // them.
    m_cardList->setContentsMargins(0, m_showForm ? 36 : 0, 0, 0);
    m_cardList->setSpacing(16);
    auto *scroll = new GlobalSingleChildScrollViewWidget(cards, { .shadow = true });
    // The area grows with its cards up to 500 pixels and scrolls beyond that, so one card does not
    // leave an empty block below it.
    scroll->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    scroll->setMaximumHeight(500);
    scroll->setFocusPolicy(Qt::NoFocus);
    m_cardArea = scroll;
    m_cardArea->hide();
    column->addWidget(m_cardArea);

    setContent(new GlobalFormShortcuts(content, { .onSubmit = [this] { onSubmitted(); } }));
    if (m_number)
        setFocusProxy(m_number->editor());

    // The order matters from here on: the listener is attached first, then the initial state is
    // drawn by hand, and only then does onInit() start, so none of its emissions is missed.
    m_cubit->listen(
        this, [this](const GiftcardDetailsState &previous, const GiftcardDetailsState &current) {
            onStateChanged(previous, current);
        });
    // Runs however the dialog is finished. The codes leave the state and the field while the cubit
    // is still open, and closing it comes last.
    connect(this, &QDialog::finished, m_cubit, [this] {
        m_cubit->forgetSecurityCodes();
        if (m_cvc)
            m_cvc->setText(QString());
        m_cubit->close();
    });
    render(m_cubit->state());
    startFlow(this, m_cubit->onInit());
}

// Takes down an overlay this dialog still has up, for instance when it is destroyed during a
// lookup. Otherwise nothing would be left to hide it.
GiftcardDialog::~GiftcardDialog()
{
    if (m_overlayShown)
        GlobalLoadingOverlayWidget::of(this).hide();
}

// Acts only on a change between shown and hidden, so each show is paired with one hide. A text
// passed while the overlay is already up is ignored.
void GiftcardDialog::showOverlay(bool show, std::optional<QString> text)
{
    if (show == m_overlayShown)
        return;
    m_overlayShown = show;
    GlobalLoadingOverlayWidgetState &overlay = GlobalLoadingOverlayWidget::of(this);
    if (show)
        overlay.show(std::move(text));
    else
        overlay.hide();
}

// Drawing happens at every emission, but the overlay and the banners react only to a change in
// their own part of the state. Without the comparison, typing a digit after a finished update
// would show its banner again.
void GiftcardDialog::onStateChanged(
    const GiftcardDetailsState &previous, const GiftcardDetailsState &current)
{
    render(current);
    const bool detailsChanged = previous.giftcardDetails != current.giftcardDetails;
    const bool updateChanged = previous.giftcardUpdate != current.giftcardUpdate;
    if (detailsChanged || updateChanged) {
        // An edit raises the overlay twice: with the updating text during the save, then, after
        // the save has completed and hidden it, without a text during the reload.
        const bool busy
            = current.giftcardDetails.isInProgress() || current.giftcardUpdate.isInProgress();
        showOverlay(busy,
            current.giftcardUpdate.isInProgress() ? std::optional<QString>(t().updatingCard())
                                                  : std::nullopt);
    }
    if (detailsChanged) {
        // Only a completed lookup clears the fields. After a failed one the number stays, so the
        // cashier can correct it or try again.
        if (current.giftcardDetails.isComplete() && m_number) {
            // Ready for the next card; the state keeps the old queries.
            m_number->setText(QString());
            m_cvc->setText(QString());
        }
        if (current.giftcardDetails.isError())
            GlobalBanner::showErrorBanner(current.giftcardDetails.error.value_or(QString()));
    }
    if (updateChanged) {
        if (current.giftcardUpdate.isComplete())
            GlobalBanner::showSuccessBanner(t().cardUpdatedBanner());
        if (current.giftcardUpdate.isError())
            GlobalBanner::showErrorBanner(current.giftcardUpdate.error.value_or(QString()));
    }
}

// Brings the widgets in line with a state. It can be called any number of times, and the cards are
// rebuilt only when their data or the right to edit has changed.
void GiftcardDialog::render(const GiftcardDetailsState &state)
{
    if (m_selector) {
        static_cast<GlobalSegmentedRadioButtonsWidget<GiftcardTypeSelectedENUM> *>(m_selector)
            ->setGroupValue(state.selectedGiftcardType);
    }
    if (m_cvcRow)
        m_cvcRow->setVisible(state.isPayexGiftcard());
    m_working->setVisible(state.giftcardDetails.isInProgress());

    // Empty means no completed lookup, which hides the card area. A completed lookup that found
    // nothing is an empty list instead, and the area is then visible without cards.
    std::optional<QList<GiftcardDetails>> shown;
    if (state.giftcardDetails.isComplete())
        shown = state.giftcardDetails.data.value_or(QList<GiftcardDetails>());
    const bool editAllowed = state.selectedGiftcardType == GiftcardTypeSelectedENUM::zadu;
    // Keeps the existing cards while the cashier types. Switching from ostrel to zadu with cards
    // on screen does get past this test, since the cards now need their edit buttons.
    if (shown == m_shownCards && editAllowed == m_shownEditAllowed)
        return;
    m_shownCards = shown;
    m_shownEditAllowed = editAllowed;
    for (GiftcardDetailsCardWidget *card : std::as_const(m_cards)) {
        // A hidden widget takes no room in the layout, so the old cards vanish at once. Deletion
        // waits for the event loop, because a card may still be handling an event of its own.
        card->hide();
        card->deleteLater();
    }
    m_cards.clear();
    if (shown) {
        for (const GiftcardDetails &details : *shown) {
            // The click comes much later than this loop, so the handler holds its own copy of the
            // card and not a reference into the local list.
            const GiftcardDetails copy = details;
            auto *card = new GiftcardDetailsCardWidget(details, editAllowed,
                [this, copy] { startFlow(this, GiftCardEditDialog::open(this, m_cubit, copy)); });
            m_cardList->addWidget(card);
            m_cards << card;
        }
    }
    m_cardArea->setVisible(shown.has_value());
}

void GiftcardDialog::onSubmitted()
{
    // The form shortcut is installed even when the dialog shows only given cards, and then there
    // is nothing to submit.
    if (!m_number)
        return;
    bool valid = !m_number->errorText();
    if (m_cubit->state().isPayexGiftcard())
        valid = !m_cvc->errorText() && valid;
    if (valid) {
        startFlow(this, m_cubit->onQuerySubmitted());
    }
    // The focus returns to the number whether or not the input was valid, ready for a correction
    // or the next scan.
    m_number->editor()->setFocus(Qt::OtherFocusReason);
}

QCoro::Task<> GiftcardDialog::open(QWidget *context, GiftcardRepository &repository,
    GiftcardDialogMode mode, QList<GiftcardMetaData> initialCardsMetaData)
{
    auto *dialog = new GiftcardDialog(repository, mode, std::move(initialCardsMetaData), context);
    co_await showAndWait(dialog);
}
