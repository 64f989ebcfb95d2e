#pragma once
// The discount and rules of the card's campaign: kind, value and what it is
// added to, the campaign code, the customer group, two criteria and two
// limitations, each rule behind its own box. Only a new campaign can be
// changed; any other shows every control read-only with a notice, and
// neither the Save button nor its shortcut can send anything.
//
//   const auto saved = co_await CampaignDiscountAndRulesDialog::open(card, screens, cubit);
//   if (saved) cubit->onCampaignUpdated(*saved);

#include "features/campaigns/campaign_open/campaign_discount_and_rules_cubit.h"
#include "features/campaigns/campaign_screens.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

class CampaignOpenCubit;
class GlobalButtonBody;
class GlobalCheckboxWidget;
class GlobalAmountTextFieldWidget;
class GlobalTextFieldWidget;

enum class CampaignRuleInputType { number, text };

// One rule row: its box and, while the rule is on, its input. Switching on
// shows the text the dialog opened with and focuses the input 20 ms later;
// switching off reports an empty value and empties the input.
class CampaignRuleInput final : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool autofocus = false;
        bool readOnly = false;
        bool enabled = false;
        QString initialText = {};
        QString inputLabel = {};
        QString checkboxLabel = {};
        std::function<void()> onToggled = {};
        // Numbers as hundredths; text as typed; none when switched off.
        std::function<void(std::optional<QString>)> onTextChanged = {};
        std::function<void(std::optional<qint64>)> onNumberChanged = {};
        CampaignRuleInputType type = CampaignRuleInputType::number;
        bool allowZero = false;
    };
    explicit CampaignRuleInput(Args args, QWidget *parent = nullptr);

    bool isOn() const { return m_on; }
    GlobalCheckboxWidget *checkbox() const { return m_box; }
    QWidget *input() const;
    // The input's check while on; nothing while off.
    std::optional<QString> errorText();
    void toggle();

private:
    Args m_args;
    bool m_on;
    GlobalCheckboxWidget *m_box = nullptr;
    GlobalAmountTextFieldWidget *m_number = nullptr;
    GlobalTextFieldWidget *m_text = nullptr;
};

class CampaignDiscountAndRulesDialog final : public GlobalDialog {
    Q_OBJECT
public:
    CampaignDiscountAndRulesDialog(
        CampaignScreens screens, Campaign campaign, QWidget *parent = nullptr);
    ~CampaignDiscountAndRulesDialog() override;

    static QCoro::Task<std::optional<Campaign>> open(
        QWidget *context, CampaignScreens screens, CampaignOpenCubit *card);

    CampaignDiscountAndRulesCubit *cubit() const { return m_cubit; }
    GlobalButtonBody *saveButton() const { return m_save; }
    // Validates and sends; nothing while the campaign is not new or unchanged.
    void submit();

private:
    QWidget *buildSections();
    void renderFooter();
    QCoro::Task<> loadCustomerGroups();

    CampaignScreens m_screens;
    CampaignDiscountAndRulesCubit *m_cubit;
    bool m_editable;
    QList<QPointer<CampaignRuleInput>> m_rules;
    QPointer<GlobalAmountTextFieldWidget> m_value;
    QWidget *m_footer = nullptr;
    GlobalButtonBody *m_save = nullptr;
    QWidget *m_groupHolder = nullptr;
    QList<CustomerGroup> m_groups;
};
