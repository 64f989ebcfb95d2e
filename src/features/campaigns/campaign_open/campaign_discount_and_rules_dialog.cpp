/*
 * Shows one campaign's discount and rules as a scrolling form and sends the edits through a
 * CampaignDiscountAndRulesCubit. The constructor lays out the controls from the cubit's state, and
 * the controls report edits by calling the cubit. Changes come back through one stateChanged
 * handler, which updates the Save button, overlay and banners and closes the dialog with the saved
 * campaign. Customer groups are fetched once the form stands, so their dropdown goes later into a
 * holder that buildSections() prepared. Whether anything can be edited is settled once, at
 * construction, from the campaign's status.
 */
#include "features/campaigns/campaign_open/campaign_discount_and_rules_dialog.h"

#include "data/repository/customer_group_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "data/support/validators/form_validator.h"
#include "features/campaigns/campaign_open/campaign_open_cubit.h"
#include "features/campaigns/widgets/campaign_customer_group_dropdown.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/rich_text_builder.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/widgets/choices/global_checkbox_widget.h"
#include "ui/widgets/global_button.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Hundredths written as an amount: "," and two digits only when needed.
QString amountText(qint64 hundredths)
{
    // So 1250 is shown as "12,50" and 1200 as "12".
    return toPrice(hundredths).displayableRaw();
}

QWidget *sectionTitle(const QString &title)
{
    return kitText(title, TextStyleRole::titleMedium, SpanStyle { .weight = 600 }, 2);
}

} // namespace

// One of m_number and m_text is created, chosen by type, and the other stays null for the life of
// the row; the other methods pick their branch by testing m_number. The starting state is taken
// straight from enabled, not through toggle(), so building a row that is on does not call
// onToggled.
CampaignRuleInput::CampaignRuleInput(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
    , m_on(m_args.enabled)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    // The bool handed over by the box is ignored: m_on is the row's own record, and toggle() flips
    // it and writes it back to the box.
    m_box = new GlobalCheckboxWidget({ .label = m_args.checkboxLabel,
        .value = m_on,
        .onChanged = [this](bool) { toggle(); },
        .autofocus = m_args.autofocus,
        .disabled = m_args.readOnly });
    m_box->setAccessibleName(m_args.checkboxLabel);
    row->addWidget(m_box, 1);
    if (m_args.type == CampaignRuleInputType::number) {
        m_number = new GlobalAmountTextFieldWidget({ .initialValue = m_args.initialText,
            .labelText = m_args.inputLabel,
            .onChanged =
                [this](const QString &text) {
                    // Text that fails the check is not reported, so the receiver keeps the last
                    // valid number until submit() asks errorText(). The null test covers a call
                    // that comes while the field is still being constructed, before m_number is
                    // assigned.
                    if (!m_number || m_number->check(text))
                        return;
                    // The value leaves here in hundredths, so a typed 3 is reported as 300.
                    if (const auto price = m_number->price(); price && m_args.onNumberChanged)
                        m_args.onNumberChanged(price->asIntApiValue());
                },
            .isRequired = true,
            .enabled = !m_args.readOnly,
            .readOnly = m_args.readOnly,
            .allowDecimals = false,
            .allowZero = m_args.allowZero,
            .accessibleName = m_args.inputLabel });
        m_number->setFixedWidth(120);
        row->addWidget(m_number);
    } else {
        m_text = new GlobalTextFieldWidget({ .readOnly = m_args.readOnly,
            .initialValue = m_args.initialText,
            .labelText = m_args.inputLabel,
            .onChanged =
                [this](const QString &text) {
                    // Unlike a number, text is passed on without a check here, so an empty text
                    // reaches the receiver as an empty string, which is not the same as the
                    // nullopt sent when the rule is switched off.
                    if (m_args.onTextChanged)
                        m_args.onTextChanged(text);
                },
            .validator = FormValidator::ensureNotEmpty,
            .enabled = !m_args.readOnly });
        m_text->setAccessibleName(m_args.inputLabel);
        m_text->setFixedWidth(120);
        row->addWidget(m_text);
    }
    input()->setVisible(m_on);
}

QWidget *CampaignRuleInput::input() const
{
    // The casts give both branches one common type, which the conditional operator needs for two
    // different widget classes.
    return m_number ? static_cast<QWidget *>(m_number) : static_cast<QWidget *>(m_text);
}

// Flips the rule and brings box, input and receiver into line. When the rule goes off, the empty
// value is reported first and onToggled comes last, so a receiver of onToggled already has the
// value cleared.
void CampaignRuleInput::toggle()
{
    if (m_args.readOnly) {
        // A read-only row puts the box back to m_on and reports nothing. The blocker keeps the
        // box's signals quiet while its value is written, so the correction is not taken for
        // another click.
        const QSignalBlocker block(m_box);
        m_box->setValue(m_on);
        return;
    }
    m_on = !m_on;
    {
        const QSignalBlocker block(m_box);
        m_box->setValue(m_on);
    }
    if (m_on) {
        // The text goes back to what the dialog opened with, not to what was typed before the rule
        // was switched off. With an initial "5", typing 8, switching off and switching on again
        // shows "5".
        if (m_number)
            m_number->setText(m_args.initialText);
        else
            m_text->setText(m_args.initialText);
        input()->show();
        // The timer may fire after the editor is gone, so it holds a QPointer and tests it.
        // Passing this as the context also drops the call if the row itself is destroyed within
        // the 20 ms.
        QPointer<QWidget> target = m_number ? m_number->editor() : m_text->editor();
        QTimer::singleShot(20, this, [target] {
            if (target)
                target->setFocus(Qt::OtherFocusReason);
        });
    } else {
        // nullopt tells the receiver that the rule has no value, which an empty or zero input
        // would not say as clearly.
        if (m_number && m_args.onNumberChanged)
            m_args.onNumberChanged(std::nullopt);
        if (m_text && m_args.onTextChanged)
            m_args.onTextChanged(std::nullopt);
        if (m_number)
            m_number->setText(QString());
        else
            m_text->setText(QString());
        input()->hide();
    }
    if (m_args.onToggled)
        m_args.onToggled();
}

// A rule that is off has no error, whatever its hidden input holds, so it cannot hold back
// submit().
std::optional<QString> CampaignRuleInput::errorText()
{
    if (!m_on)
        return std::nullopt;
    return m_number ? m_number->errorText() : m_text->errorText();
}

// screens.campaigns is dereferenced here and must not be null. The campaign is passed to the cubit
// without std::move because the initializer of m_editable still reads its status afterwards.
CampaignDiscountAndRulesDialog::CampaignDiscountAndRulesDialog(
    CampaignScreens screens, Campaign campaign, QWidget *parent)
    : GlobalDialog({ .title = t().campaignDiscountAndRulesButtonLabel(),
                       .width = 600,
                       .contentPadding = QMargins() },
        parent)
    , m_screens(screens)
    , m_cubit(new CampaignDiscountAndRulesCubit(campaign, *screens.campaigns, this))
    , m_editable(campaign.status == CampaignStatusENUM::new_)
{
    setObjectName(QStringLiteral("campaignDiscountAndRulesDialog"));
    setAccessibleName(t().campaignDiscountAndRulesButtonLabel());
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *scroll = new QScrollArea;
    scroll->setAccessibleName(t().campaignDiscountAndRulesButtonLabel());
    // A Tab stop of its own would show nothing: the keys scroll it by
    // moving the focus through the rows inside.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Needs m_cubit and m_editable, which the initializer list has set by now, and creates
    // m_groupHolder, which loadCustomerGroups() fills later.
    scroll->setWidget(buildSections());
    scroll->setMaximumHeight(600);
    scroll->setMinimumHeight(420);
    column->addWidget(scroll, 1);
    m_footer = new QWidget;
    auto *footerLayout = new QVBoxLayout(m_footer);
    footerLayout->setContentsMargins(20, 20, 20, 20);
    // m_save exists only for a new campaign and is null otherwise, which renderFooter() allows
    // for. It starts disabled and is enabled by the first state that has changes.
    if (m_editable) {
        m_save = new GlobalButtonPrimary(
            { .label = t().save(),
                .shortcutLabel = ShortcutsHelper::defined().submit.label(),
                .expandWidth = true,
                .disabled = true },
            [this] { submit(); });
        m_save->setObjectName(QStringLiteral("campaignDiscountAndRulesSave"));
        footerLayout->addWidget(m_save);
    } else {
        auto *notice = new QFrame;
        notice->setObjectName(QStringLiteral("campaignDiscountAndRulesNotice"));
        notice->setProperty("role", QStringLiteral("warningBox"));
        auto *noticeLayout = new QVBoxLayout(notice);
        noticeLayout->addWidget(
            kitText(t().campaignDiscountAndRulesEditDisabledLabelText(label(campaign.status)),
                TextStyleRole::bodyMedium, {}, 3));
        footerLayout->addWidget(notice);
    }
    column->addWidget(m_footer);
    setContent(new GlobalFormShortcuts(form, { .onSubmit = [this] { submit(); } }));
    // Runs on each state change, also for a single edited value. The footer is refreshed every
    // time, but the overlay, banners and closing react only when saveState differs from the
    // previous state; without that comparison, an edit made after a failed save could show the old
    // error again.
    connect(m_cubit, &CubitBase::stateChanged, this, [this] {
        renderFooter();
        const auto &now = m_cubit->state().saveState;
        if (now == m_cubit->previousState().saveState)
            return;
        auto &overlay = GlobalLoadingOverlayWidget::of(this);
        // Any save state other than in progress takes the overlay down, so a failed save gives the
        // form back for another try.
        now.isInProgress() ? overlay.show() : overlay.hide();
        if (now.isError())
            GlobalBanner::showErrorBanner(now.error.value_or(t().somethingWentWrong()));
        // Closing hands over the campaign that came back from the save, and open() passes it on to
        // its caller.
        if (now.isComplete() && now.data) {
            GlobalBanner::showSuccessBanner(t().campaignUpdatedSuccessBannerText());
            closeWith(*now.data);
        }
    });
    // Started last, because the flow adds its dropdown to m_groupHolder and that must exist by
    // then.
    startFlow(this, loadCustomerGroups());
}

// The cubit is closed here, while the dialog's own members still exist, and not left until the
// base class destructors run.
CampaignDiscountAndRulesDialog::~CampaignDiscountAndRulesDialog()
{
    m_cubit->close();
}

void CampaignDiscountAndRulesDialog::renderFooter()
{
    if (m_save)
        m_save->setEnabled(m_cubit->state().hasChanges());
}

// Builds the whole form from the cubit's current state in one pass. It is not called again on
// later changes: the controls keep their own display, and the callbacks adjust the few things that
// depend on another control, such as the label of the value field.
QWidget *CampaignDiscountAndRulesDialog::buildSections()
{
    const auto &s = m_cubit->state();
    const Campaign &c = s.campaign;
    const bool readOnly = !m_editable;
    auto *cubit = m_cubit;
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(0);
    const auto section = [column](const QString &title) {
        // The 36 pixel gap is left out when nothing stands above. A price list has no discount
        // row, so its campaign code title is first and starts right at the top margin.
        if (column->count() > 0)
            column->addSpacing(36);
        column->addWidget(sectionTitle(title));
        column->addSpacing(16);
    };
    // Any type other than campaign is handled as a price list here. It gets no discount row,
    // m_value stays null, and submit() then skips the discount checks.
    const bool priceList = c.type != CampaignTypeENUM::campaign;
    if (!priceList) {
        auto *row = new QWidget;
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(16);
        QPointer<CampaignDiscountAndRulesDialog> self(this);
        auto *kind = new GlobalDropDownButtonWidget<CampaignDiscountInputType>(
            { .items = { CampaignDiscountInputType::amount, CampaignDiscountInputType::percentage },
                .itemLabel = [](const CampaignDiscountInputType &k) { return label(k); },
                .value = s.discountType,
                .onChanged =
                    [cubit, self](const std::optional<CampaignDiscountInputType> &k) {
                        if (!k)
                            return;
                        // The cubit learns the new type first, then the value field takes the
                        // matching label and the focus, ready for the amount. m_value is created
                        // after this dropdown, hence the null test.
                        cubit->onDiscountTypeChanged(*k);
                        if (self && self->m_value) {
                            self->m_value->field()->setLabelText(label(*k));
                            self->m_value->editor()->setFocus(Qt::OtherFocusReason);
                        }
                    } },
            { .labelText = t().discountType(),
                .autofocus = m_editable,
                .isRequired = true,
                .isDisabled = readOnly,
                .width = 140 });
        kind->setAccessibleName(t().discountType());
        line->addWidget(kind);
        const bool percentage = s.discountType == CampaignDiscountInputType::percentage;
        m_value = new GlobalAmountTextFieldWidget({ .initialValue = amountText(s.discountAmount),
            .labelText = label(s.discountType),
            .defaultErrorText = t().invalidNumber(),
            .onChanged =
                [cubit, self](const QString &) {
                    if (!self || !self->m_value)
                        return;
                    const auto price = self->m_value->price();
                    // An input without a readable price is stored as 0 and not left at the last
                    // good value. submit() refuses amounts of 0 or less, so an emptied field
                    // cannot send the earlier discount.
                    cubit->onDiscountAmountChanged(price ? price->asIntApiValue() : 0);
                },
            .isRequired = true,
            .enabled = m_editable,
            .readOnly = readOnly,
            .limitToHundred = percentage,
            .accessibleName = t().amount() });
        m_value->setFixedWidth(90);
        line->addWidget(m_value);
        // An unknown kind in the state becomes nullopt, so the dropdown opens with nothing chosen
        // in place of an entry with an empty label.
        auto *addedTo = new GlobalDropDownButtonWidget<CampaignDiscountTypeENUM>(
            { .items = CampaignDiscountTypeENUMs::validValues(),
                .itemLabel =
                    [](const CampaignDiscountTypeENUM &d) {
                        switch (d) {
                        case CampaignDiscountTypeENUM::cheapestProduct:
                            return t().campaignDiscountAndRulesDiscountTypeCheapestProductLabel();
                        case CampaignDiscountTypeENUM::qualifiedProduct:
                            return t()
                                .campaignDiscountAndRulesDiscountTypeAllQualifiedProductsLabel();
                        case CampaignDiscountTypeENUM::orderDiscount:
                            return t().campaignDiscountAndRulesDiscountTypeWholeOrderLabel();
                        default:
                            return QString();
                        }
                    },
                .value = s.campaignDiscountType == CampaignDiscountTypeENUM::unknown
                    ? std::nullopt
                    : std::optional(s.campaignDiscountType),
                .onChanged =
                    [cubit](const std::optional<CampaignDiscountTypeENUM> &d) {
                        // Clearing the choice is ignored, and the state keeps the last kind
                        // picked.
                        if (d)
                            cubit->onCampaignDiscountTypeChanged(*d);
                    } },
            { .labelText = t().campaignDiscountAndRulesDiscountTypeDropdownLabel(),
                .isRequired = true,
                .isDisabled = readOnly });
        addedTo->setAccessibleName(t().campaignDiscountAndRulesDiscountTypeDropdownLabel());
        line->addWidget(addedTo, 1);
        column->addWidget(row);
    }
    section(t().campaignCode());
    // In a new price list this box asks for the focus, as there is no discount type dropdown to
    // take it. The type must be given as text, because a row is numeric by default.
    auto *code = new CampaignRuleInput({ .autofocus = priceList && m_editable,
        .readOnly = readOnly,
        .enabled = s.activateWithCampaignCodeEnabled,
        .initialText = s.campaignCode,
        .inputLabel = t().campaignCode(),
        .checkboxLabel = t().campaignDiscountAndRulesActivateWithCampaignCodeCheckboxLabel(),
        .onToggled = [cubit] { cubit->onActivateWithCampaignCodeToggled(); },
        .onTextChanged = [cubit](std::optional<QString> v) { cubit->onCampaignCodeChanged(v); },
        .type = CampaignRuleInputType::text });
    // Rows listed in m_rules are the ones submit() checks; a new rule row that is not added here
    // would be sent without its input being validated.
    m_rules << code;
    column->addWidget(code);

    section(t().customerGroup());
    auto *groupRow = new QWidget;
    auto *groupLine = new QHBoxLayout(groupRow);
    groupLine->setContentsMargins(0, 0, 0, 0);
    groupLine->setSpacing(16);
    QPointer<CampaignDiscountAndRulesDialog> self(this);
    auto *groupBox = new GlobalCheckboxWidget({ .label = t().customerGroup(),
        .value = s.activateWithCustomerGroupEnabled,
        .onChanged =
            [cubit, self](bool) {
                if (!self)
                    return;
                if (!self->m_editable)
                    return;
                // The cubit is toggled first and the holder then follows the resulting state, so
                // the dropdown's visibility cannot drift from the stored flag.
                cubit->onActivateWithCustomerGroupToggled();
                if (self->m_groupHolder)
                    self->m_groupHolder->setVisible(
                        cubit->state().activateWithCustomerGroupEnabled);
            },
        .autofocus = priceList && m_editable,
        .disabled = readOnly });
    groupBox->setAccessibleName(t().customerGroup());
    groupLine->addWidget(groupBox, 1);
    // Empty until loadCustomerGroups() adds the dropdown. The fixed width matches the dropdown's
    // 300 pixels, so the row keeps its layout when the list arrives.
    m_groupHolder = new QWidget;
    m_groupHolder->setFixedWidth(300);
    new QVBoxLayout(m_groupHolder);
    m_groupHolder->layout()->setContentsMargins(0, 0, 0, 0);
    m_groupHolder->setVisible(s.activateWithCustomerGroupEnabled);
    groupLine->addWidget(m_groupHolder);
    column->addWidget(groupRow);

    section(t().campaignDiscountAndRulesCriteriaSectionTitle());
    // Thresholds are kept in hundredths, also for a count of products: a minimum of 3 is stored as
    // 300, and amountText() turns it back into "3". Zero is refused, since allowZero stays false.
    auto *quantity = new CampaignRuleInput({ .readOnly = readOnly,
        .enabled = s.quantityThresholdRuleEnabled,
        .initialText = amountText(s.quantityThreshold),
        .inputLabel = t().quantity(),
        .checkboxLabel
        = t().campaignDiscountAndRulesCriteriaMinimumNumberOfQualifiedProductsCheckboxLabel(),
        .onToggled = [cubit] { cubit->onQuantityThresholdRuleToggled(); },
        .onNumberChanged
        = [cubit](std::optional<qint64> v) { cubit->onQuantityThresholdChanged(v); } });
    column->addWidget(quantity);
    column->addSpacing(16);
    auto *amount = new CampaignRuleInput({ .readOnly = readOnly,
        .enabled = s.amountThresholdRuleEnabled,
        .initialText = amountText(s.amountThreshold),
        .inputLabel = t().amount(),
        .checkboxLabel = t().campaignDiscountAndRulesCriteriaMinimumOrderAmountCheckboxLabel(),
        .onToggled = [cubit] { cubit->onAmountThresholdRuleToggled(); },
        .onNumberChanged
        = [cubit](std::optional<qint64> v) { cubit->onAmountThresholdChanged(v); } });
    column->addWidget(amount);
    m_rules << quantity << amount;

    section(t().campaignDiscountAndRulesLimitationsSectionTitle());
    // Priority and maximum usage are held in the state as plain whole numbers, so they are written
    // with QString::number; amountText() would read a 5 as five hundredths. Priority is the one
    // row here that accepts 0.
    auto *priority = new CampaignRuleInput({ .readOnly = readOnly,
        .enabled = s.canCombineWithOtherCampaignsEnabled,
        .initialText = QString::number(s.priority),
        .inputLabel = t().priority(),
        .checkboxLabel
        = t().campaignDiscountAndRulesLimitationsCanBeCombinedWithOtherCampaignsCheckboxLabel(),
        .onToggled = [cubit] { cubit->onCanCombineWithOtherCampaignsToggled(); },
        .onNumberChanged = [cubit](std::optional<qint64> v) { cubit->onPriorityChanged(v); },
        .allowZero = true });
    column->addWidget(priority);
    column->addSpacing(16);
    auto *usage = new CampaignRuleInput({ .readOnly = readOnly,
        .enabled = s.maxUsageLimitationEnabled,
        .initialText = QString::number(s.maxUsage),
        .inputLabel = t().quantity(),
        .checkboxLabel = t().campaignDiscountAndRulesLimitationsMaxUsageCheckboxLabel(),
        .onToggled = [cubit] { cubit->onMaxUsageLimitationToggled(); },
        .onNumberChanged = [cubit](std::optional<qint64> v) { cubit->onMaxUsageChanged(v); } });
    column->addWidget(usage);
    m_rules << priority << usage;
    // Takes up spare height, so the sections stay together at the top when the view is taller than
    // they are.
    column->addStretch(1);
    return box;
}

// Fetches the customer groups by name order and adds their dropdown to the holder. The dialog can
// be closed during the request, so after the co_await no member is touched until self has been
// tested.
QCoro::Task<> CampaignDiscountAndRulesDialog::loadCustomerGroups()
{
    // Without a customer group repository the section keeps its checkbox but gets no dropdown.
    if (!m_screens.customerGroups)
        co_return;
    const QPointer<CampaignDiscountAndRulesDialog> self(this);
    QList<CustomerGroup> groups;
    try {
        auto read = m_screens.customerGroups->listCustomerGroups(
            shared_device::tenantUid(), std::nullopt, std::nullopt, QStringLiteral("name"));
        groups = (co_await std::move(read)).items;
    } catch (...) {
        // A failure after the dialog has closed stays silent. Otherwise the banner is shown and
        // the rest of the form remains usable without the dropdown.
        if (self)
            GlobalBanner::showErrorBanner(exceptionMessage(std::current_exception()));
        co_return;
    }
    if (!self)
        co_return;
    m_groups = groups;
    auto *cubit = m_cubit;
    // Read after the wait, so the dropdown starts from the selection the state holds now.
    const QString uid = cubit->state().customerGroupUid;
    auto *dropdown = campaignCustomerGroupDropdown({
        .groups = groups,
        .selectedUid = uid,
        .required = true,
        // Read-only like every other control outside a new campaign.
        .disabled = !m_editable,
        .width = 300,
        .onChanged
        = [cubit](const std::optional<CustomerGroup> &g) { cubit->onCustomerGroupChanged(g); },
    });
    m_groupHolder->layout()->addWidget(dropdown);
}

void CampaignDiscountAndRulesDialog::submit()
{
    // The shortcut follows the button: nothing for a campaign that is not
    // new, nothing while nothing changed.
    if (!m_editable || !m_cubit->state().hasChanges())
        return;
    // The flag gathers the results and nothing returns early, so one attempt runs the checks of
    // all the fields and not just the first that fails.
    bool valid = true;
    if (m_value && m_value->errorText())
        valid = false;
    // Tests the stored amount apart from the field's own check, since the state holds 0 for an
    // unreadable input. The error is set by hand because this rule belongs to the dialog and not
    // to the field.
    if (m_value && m_cubit->state().discountAmount <= 0) {
        m_value->field()->setErrorText(t().invalidNumber());
        valid = false;
    }
    for (const auto &rule : std::as_const(m_rules)) {
        // The rows are held as QPointers, so one that has been destroyed reads as null and is
        // passed over.
        if (rule && rule->errorText())
            valid = false;
    }
    if (!valid)
        return;
    // The flow is tied to the cubit, and its outcome is not awaited here: it arrives as a change
    // of saveState in the constructor's handler.
    startFlow(m_cubit, m_cubit->onSubmitted());
}

QCoro::Task<std::optional<Campaign>> CampaignDiscountAndRulesDialog::open(
    QWidget *context, CampaignScreens screens, CampaignOpenCubit *card)
{
    // With no card, or one whose campaign is not loaded, no dialog is created and the caller gets
    // nullopt, as there is no campaign to edit.
    if (!card || !card->state().isLoaded())
        co_return std::nullopt;
    // The dialog works on its own copy of the campaign. The card's state stays as it was until the
    // caller hands the result to onCampaignUpdated().
    auto *dialog = new CampaignDiscountAndRulesDialog(screens, card->state().campaign(), context);
    co_return co_await GlobalDialog::awaitResult<Campaign>(dialog);
}
