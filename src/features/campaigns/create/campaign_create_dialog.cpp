/*
 * Shows the campaign creation form and returns the created campaign to whoever opened it. Field
 * edits go to CampaignCreateCubit, and its state changes come back first to showCreateOutcome and
 * then, if that did not handle them, to render. render builds the form when the stores are there
 * and afterwards updates only the parts that depend on state, so typed text and focus survive. The
 * price lists load separately in loadPricelists, and rebuildTypeFields swaps the one field that
 * depends on the campaign type. submit checks the fields before the cubit sends anything.
 */
#include "features/campaigns/create/campaign_create_dialog.h"

#include "data/repository/price_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/validators/form_validator.h"
#include "features/campaigns/widgets/campaign_customer_group_dropdown.h"
#include "features/shared/device_context.h"
#include "features/shared/stores/store_selection.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/create_outcome.h"
#include "ui/display/scroll_areas.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/fields/global_time_form_field_widget.h"
#include "ui/focus/form_helpers.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

namespace {

// Falls back to the plain label when requiredFieldLabel has none to give.
QString required(const QString &label)
{
    return requiredFieldLabel(label).value_or(label);
}

// 66 wide, or as wide as the field needs to show its box whole (touch
// mode, a wider font).
// The width of the app's vertical scroll bar.
constexpr int kScrollBarRoom = 6;

int timeFieldWidth(const QWidget *field)
{
    // A field that needs 80 gets 80, while one that needs only 50 still gets 66.
    return std::max(66, field->minimumSizeHint().width());
}

QString storesLabel(int count)
{
    // Three stores give the translated word followed by " (3)".
    return t().stores() + QStringLiteral(" (") + QString::number(count) + QLatin1Char(')');
}

} // namespace

// The cubit is a child of the dialog and starts loading inside its own constructor, before the
// connection below exists. Changes from that moment are not heard, which is why the constructor
// ends with a render of the current state.
CampaignCreateDialog::CampaignCreateDialog(CampaignScreens screens, QWidget *parent)
    // The validity row is as wide as the fields have room for, and the
    // scroll bar of a low window stands beside them, not over their ends.
    : GlobalDialog({ .title = t().campaignCreateButtonLabel(),
                       .width = 560 + kScrollBarRoom,
                       .onClose =
                           [this] {
                               // Closing is ignored while the create request is running, so its
                               // outcome still finds the dialog open.
                               if (!m_cubit->state().createCampaignState.isInProgress())
                                   closeWithoutResult();
                           } },
        parent)
    , m_screens(screens)
    , m_cubit(new CampaignCreateCubit(
          *screens.campaigns, *screens.customerGroups, *screens.stores, true, this))
    , m_faces([this](QWidget *content) { setContent(content); }, 50,
          QStringLiteral("campaignCreateError"))
{
    setObjectName(QStringLiteral("campaignCreateDialog"));
    setAccessibleName(t().campaignCreateButtonLabel());
    connect(m_cubit, &CubitBase::stateChanged, this, [this] {
        // The previous state is passed along so that a new outcome can be told from one that was
        // already there. When the outcome has been dealt with, the form is not rendered again.
        if (showCreateOutcome(*this, m_cubit->state().createCampaignState,
                m_cubit->previousState().createCampaignState))
            return;
        render();
    });
    // May finish before or after the form is built: rebuildTypeFields does nothing without its
    // holder, and the list waits in m_pricelists.
    startFlow(this, loadPricelists());
    render();
}

CampaignCreateDialog::~CampaignCreateDialog()
{
    // As a child object the cubit would be deleted only in the QObject destructor, after this
    // class's own members are gone. Closing it here comes while they still exist.
    m_cubit->close();
}

QCoro::Task<> CampaignCreateDialog::loadPricelists()
{
    // Without a price repository the dialog still works; the price list field then simply has no
    // entries.
    if (!m_screens.prices)
        co_return;
    // The dialog can be closed during the request, so both the success and the failure path test
    // this pointer before touching a member.
    const QPointer<CampaignCreateDialog> self(this);
    try {
        auto read = m_screens.prices->listPricelists(
            shared_device::tenantUid(), std::nullopt, 9999, std::nullopt, QStringLiteral("name"));
        auto list = co_await std::move(read);
        if (!self)
            co_return;
        m_pricelists = list.items;
    } catch (...) {
        if (!self)
            co_return;
        // A failure costs only the price lists: the banner tells the user, and the form stays
        // usable for other campaign types.
        GlobalBanner::showErrorBanner(exceptionMessage(std::current_exception()));
    }
    m_pricelistsLoaded = true;
    // Forgetting the shown type gets past the early return in rebuildTypeFields. A price list
    // field built while the list was still empty is thereby replaced by one with the loaded
    // entries.
    m_shownType.reset();
    rebuildTypeFields();
}

// Runs on state changes, thus also on each typed character. Once the form stands it must be
// updated in place, since building it anew would take text and focus from the user.
void CampaignCreateDialog::render()
{
    const auto &s = m_cubit->state();
    using Face = CreateDialogFaces::Face;
    const Face face = CreateDialogFaces::of(s.storesData);
    // Both the wanted and the current face must be the form; if only the wanted one is, the form
    // has yet to be built below.
    if (face == Face::shown && m_faces.face() == Face::shown) {
        if (m_stores)
            m_stores->setLabel(storesLabel(int(s.formData.storeUids.size())));
        rebuildTypeFields();
        // The dropdown is put in once, when the groups have arrived. Later renders leave it alone,
        // so the user's choice in it is kept.
        if (!m_groupsShown && m_groupHolder && !s.customerGroupsData.isInProgress()
            && s.customerGroupsData.isComplete()) {
            m_groupsShown = true;
            // takeAt hands the layout item over to the caller, but deleting the item does not
            // delete its widget, so the two are disposed of separately.
            while (QLayoutItem *item = m_groupHolder->takeAt(0)) {
                if (item->widget())
                    item->widget()->deleteLater();
                delete item;
            }
            auto *cubit = m_cubit;
            m_groupHolder->addWidget(campaignCustomerGroupDropdown({
                .groups = *s.customerGroupsData.data,
                .onChanged
                = [cubit](
                      const std::optional<CustomerGroup> &g) { cubit->onCustomerGroupChanged(g); },
            }));
        }
        return;
    }
    auto *cubit = m_cubit;
    // The first callback runs onInit again and so reloads stores and customer groups alike. The
    // second builds the form, and the returned flag tells whether the content was replaced.
    const bool changed = m_faces.show(
        face, s.storesData.error, [cubit] { startFlow(cubit, cubit->onInit()); },
        [&] {
            auto *form = new QWidget;
            auto *column = CreateDialogFaces::formColumn(form, 20);
            // The builder itself captures by reference, but the field callbacks outlive this call,
            // so they take the cubit pointer by value.
            m_name = new GlobalTextFieldWidget({ .autofocus = true,
                .labelText = required(t().name()),
                .helperText = t().campaignNameInputHelperText(),
                .onChanged = [cubit](const QString &v) { cubit->onNameChanged(v); },
                .validator = FormValidator::ensureNotEmpty,
                .isRequired = true });
            m_name->setAccessibleName(t().name());
            column->addWidget(m_name);
            m_displayName = new GlobalTextFieldWidget({ .labelText = required(t().displayName()),
                .helperText = t().campaignDisplayNameInputHelperText(),
                .onChanged = [cubit](const QString &v) { cubit->onDisplayNameChanged(v); },
                .validator = FormValidator::ensureNotEmpty,
                .isRequired = true });
            m_displayName->setAccessibleName(t().displayName());
            column->addWidget(m_displayName);
            QPointer<CampaignCreateDialog> self(this);
            auto *storesButton = new GlobalButtonSecondary(
                { .label = storesLabel(int(s.formData.storeUids.size())),
                    .leftAligned = true,
                    .expandWidth = true },
                [self] {
                    if (self)
                        startFlow(self, self->pickStores());
                });
            storesButton->setObjectName(QStringLiteral("campaignCreateStores"));
            storesButton->setAccessibleName(t().stores());
            // Kept so that render can change the count in the label without rebuilding the button.
            m_stores = storesButton;
            column->addWidget(storesButton);
            // No value is preset, so the user has to choose a type and submit can tell that none
            // was chosen.
            auto *type = new GlobalDropDownButtonWidget<CampaignTypeENUM>(
                { .items = CampaignTypeENUMs::validValues(),
                    .itemLabel = [](const CampaignTypeENUM &v) { return label(v); },
                    .onChanged =
                        [cubit](const std::optional<CampaignTypeENUM> &v) {
                            // An empty selection is not passed on; the cubit keeps the last type
                            // it was given.
                            if (v)
                                cubit->onCampaignTypeChanged(*v);
                        } },
                { .labelText = required(t().campaignType()), .isRequired = true });
            type->setAccessibleName(t().campaignType());
            type->setObjectName(QStringLiteral("campaignCreateType"));
            m_type = type;
            column->addWidget(type);
            // The field that depends on the type gets a holder of its own, so it can be swapped
            // without disturbing the position of its neighbours.
            auto *typeHolder = new QWidget;
            m_typeHolder = new QVBoxLayout(typeHolder);
            m_typeHolder->setContentsMargins(0, 0, 0, 0);
            column->addWidget(typeHolder);
            column->addWidget(new GlobalTextFieldWidget({ .labelText = t().campaignCode(),
                .helperText = t().campaignCodeOptionalHelperText(),
                .onChanged = [cubit](const QString &v) { cubit->onCampaignCodeChanged(v); } }));
            auto *groupHolder = new QWidget;
            m_groupHolder = new QVBoxLayout(groupHolder);
            m_groupHolder->setContentsMargins(0, 0, 0, 0);
            m_groupHolder->addWidget(new GlobalWorkingIndicatorWidget(24));
            // The new holder starts with the working indicator, so the flag must go back to false
            // or render would never replace it with the dropdown.
            m_groupsShown = false;
            column->addWidget(groupHolder);
            column->addSpacing(16);
            auto *dates = new QWidget;
            auto *row = new QHBoxLayout(dates);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(8);
            // The start cannot be picked before the day the dialog was opened. The end date below
            // gets no such limit.
            const QDate earliest = s.defaultValidFrom.date();
            // Each end of the campaign is a date and its time of day.
            const auto dateAndTime
                = [self](const QString &label, const QDateTime &initial, std::optional<QDate> first,
                      std::function<void(QDate)> onDate, std::function<void(QTime)> onTime) {
                      // An incomplete or cleared date or time reports no value and is not
                      // forwarded. The cubit then still holds the last complete one, so submit has
                      // to look at the field's error and not at the state.
                      auto *date = new GlobalDateFieldWidget({ .isRequired = true,
                          .labelText = required(label),
                          .initialDate = initial.date(),
                          .firstDate = first,
                          .onChanged = [onDate](std::optional<QDate> d) {
                              if (d)
                                  onDate(*d);
                          } });
                      date->setAccessibleName(label);
                      auto *time = new GlobalTimeFormFieldWidget({ .initialTime = initial.time(),
                          .onChanged =
                              [onTime](std::optional<QTime> v) {
                                  if (v)
                                      onTime(*v);
                              },
                          .onSubmitted =
                              [self] {
                                  // Finishing a time moves on to the next field instead of
                                  // submitting the form.
                                  if (self)
                                      self->focusNextChild();
                              } });
                      // The time keeps a fixed width, so the two date fields, each with stretch 1,
                      // share the space that is left.
                      time->setFixedWidth(timeFieldWidth(time));
                      time->setAccessibleName(label + QStringLiteral(" HH:MM"));
                      return std::pair { date, time };
                  };
            std::tie(m_fromDate, m_fromTime) = dateAndTime(
                t().validFromDate(), s.validFrom(), earliest,
                [cubit](QDate d) { cubit->onValidFromDateChanged(d); },
                [cubit](QTime v) { cubit->onValidFromTimeOfDayChanged(v); });
            std::tie(m_toDate, m_toTime) = dateAndTime(
                t().validToDate(), s.validTo(), std::nullopt,
                [cubit](QDate d) { cubit->onValidToDateChanged(d); },
                [cubit](QTime v) { cubit->onValidToTimeOfDayChanged(v); });
            row->addWidget(m_fromDate, 1);
            row->addWidget(m_fromTime);
            row->addSpacing(4);
            row->addWidget(new QLabel(QStringLiteral("\u2192")));
            row->addSpacing(4);
            row->addWidget(m_toDate, 1);
            row->addWidget(m_toTime);
            column->addWidget(dates);
            auto *create = new GlobalButtonPrimary(
                { .label = t().campaignCreateButtonLabel(),
                    .shortcutLabel = ShortcutsHelper::defined().submit.label(),
                    .expandWidth = true },
                [this] { submit(); });
            create->setObjectName(QStringLiteral("campaignCreateSubmit"));
            // On a low window the fields scroll instead of being squeezed, and
            // the button stays whole under them.
            auto *scroll = new GlobalSingleChildScrollViewWidget(
                form, { .shadow = false, .fitContent = true });
            auto *body = new QWidget;
            auto *bodyColumn = new QVBoxLayout(body);
            bodyColumn->setContentsMargins(0, 0, 0, 0);
            bodyColumn->setSpacing(0);
            bodyColumn->addWidget(scroll, 1);
            bodyColumn->addSpacing(36);
            bodyColumn->addWidget(create);
            // The type holder is new and empty. With the old type still remembered,
            // rebuildTypeFields could take its field for already shown and leave the holder blank.
            m_shownType.reset();
            // The keyboard shortcut and the button both end in submit, so neither can get around
            // the field checks.
            return new GlobalFormShortcuts(body, { .onSubmit = [this] { submit(); } });
        });
    // A newly built form still lacks the field for its type and may show the indicator although
    // the groups are already there. The nested render takes the update branch above and returns
    // from it, so it goes no deeper.
    if (changed && face == Face::shown) {
        rebuildTypeFields();
        render();
    }
}

void CampaignCreateDialog::rebuildTypeFields()
{
    // No form has been built yet, which happens when the price lists arrive before the stores.
    if (!m_typeHolder)
        return;
    const auto &s = m_cubit->state();
    const auto type = s.formData.campaignType;
    // Nothing changes while the type is the same and its field exists, or while there is no type.
    // Without this, typing a name would replace the dropdown at each character and close it if it
    // was open.
    if (type == m_shownType && (m_typeDetail || !type))
        return;
    m_shownType = type;
    while (QLayoutItem *item = m_typeHolder->takeAt(0)) {
        if (item->widget()) {
            // deleteLater waits for the event loop, so without hiding it the old field would stay
            // visible beside its replacement for a moment.
            item->widget()->hide();
            item->widget()->deleteLater();
        }
        delete item;
    }
    // Cleared before the branches, because a type that matches neither of them has no field, and
    // submit must not ask the old one for its error.
    m_typeDetail = nullptr;
    auto *cubit = m_cubit;
    if (type == CampaignTypeENUM::campaign) {
        // Starts with the discount type already in the form, so switching to a price list and back
        // keeps the choice.
        auto *discount = new GlobalDropDownButtonWidget<CampaignDiscountTypeENUM>(
            { .items = CampaignDiscountTypeENUMs::validValues(),
                .itemLabel = [](const CampaignDiscountTypeENUM &v) { return label(v); },
                .value = s.formData.discountType,
                .onChanged =
                    [cubit](const std::optional<CampaignDiscountTypeENUM> &v) {
                        if (v)
                            cubit->onDiscountTypeChanged(*v);
                    } },
            { .labelText = required(t().discountType()), .isRequired = true });
        discount->setAccessibleName(t().discountType());
        m_typeDetail = discount;
        m_typeHolder->addWidget(discount);
    } else if (type == CampaignTypeENUM::pricelist) {
        // Copied out of the state because the builder below holds on to it, while s refers to a
        // state that changes with each edit.
        const std::optional<QString> chosen = s.formData.pricelistUid;
        auto *pricelist = new GlobalDropDownButtonWidget<Pricelist>(
            { .items = m_pricelists,
                .itemLabel = [](const Pricelist &p) { return p.name; },
                .initialValueBuilder
                = [chosen](const QList<Pricelist> &all) -> std::optional<Pricelist> {
                    // Matched by uid alone. A chosen price list that is not in the list, for
                    // instance while it is still empty, leaves the field without a selection.
                    for (const auto &p : all) {
                        if (chosen && p.pricelistUid == *chosen)
                            return p;
                    }
                    return std::nullopt;
                },
                .onChanged =
                    [cubit](const std::optional<Pricelist> &p) {
                        if (p)
                            cubit->onPricelistChanged(p->pricelistUid);
                    } },
            { .labelText = required(t().pricelist()),
                .searchHintText = t().pricelistSearchHintLabel(),
                .isSearchable = true,
                .isRequired = true });
        pricelist->setAccessibleName(t().pricelist());
        m_typeDetail = pricelist;
        m_typeHolder->addWidget(pricelist);
    }
}

QCoro::Task<> CampaignCreateDialog::pickStores()
{
    const QPointer<CampaignCreateDialog> self(this);
    // This reference serves only to form the arguments below. The state may change while the
    // selection is open, so it must not be used after the wait.
    const auto &s = m_cubit->state();
    auto chosen = co_await openStoreSelectionDialog(this, *m_screens.stores, s.formData.storeUids,
        s.storesData.data.value_or(QList<Store> {}), t().stores());
    // No result leaves the previous stores as they were; an empty selection is a result and
    // replaces them.
    if (!self || !chosen)
        co_return;
    QList<QString> uids;
    for (const Store &store : *chosen)
        uids << store.storeUid;
    // The new uids replace the old list as a whole, and the state change that follows brings the
    // new count to the button through render.
    m_cubit->onStoreUidsChanged(uids);
}

void CampaignCreateDialog::submit()
{
    // The shortcut or a direct call could come while loading or an error is shown, when there are
    // no fields to check.
    if (m_faces.face() != CreateDialogFaces::Face::shown)
        return;
    bool valid = true;
    if (m_name && m_name->errorText())
        valid = false;
    if (m_displayName && m_displayName->errorText())
        valid = false;
    // The type, and for a price-list campaign its price list, are required:
    // without them the request cannot be built.
    if (m_type && m_type->errorText())
        valid = false;
    // The discount type is checked here too: the cubit would fill in a default for it, so only
    // this check makes the user choose one.
    if (m_typeDetail && m_typeDetail->errorText())
        valid = false;
    // The field pointers become null when their widgets are deleted, hence the test before each
    // use.
    for (GlobalDateFieldWidget *field : { m_fromDate.data(), m_toDate.data() }) {
        if (field && field->errorText())
            valid = false;
    }
    for (GlobalTimeFormFieldWidget *field : { m_fromTime.data(), m_toTime.data() }) {
        if (field && field->errorText())
            valid = false;
    }
    if (!valid)
        return;
    // The flow belongs to the cubit, which does the sending; the dialog learns the outcome only
    // through stateChanged.
    startFlow(m_cubit, m_cubit->onSubmitted());
}

QCoro::Task<std::optional<Campaign>> CampaignCreateDialog::open(
    QWidget *context, CampaignScreens screens)
{
    // The dialog is a child of the context widget. Closing it without a result ends the wait with
    // no campaign.
    co_return co_await awaitResult<Campaign>(new CampaignCreateDialog(std::move(screens), context));
}
