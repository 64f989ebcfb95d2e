#pragma once
// The campaign card: a header with the name and the status, the period,
// names, type, priority, usage and combination, an action row by status
// and type, and the selection the campaign includes and excludes. Every
// change goes to the backend at once; a listener shows the overlay while
// one runs, a banner for its outcome, and closes the card after deletion.
//
//   co_await CampaignOpenDialog::open(this, screens, campaign.campaignUid);
//   refresh(); // the caller's list, however the card closed
//
// The activator with Enter opens the activation only while "Activate
// campaign" is shown and enabled (a new campaign that can continue).

#include "features/campaigns/campaign_open/campaign_open_cubit.h"
#include "features/campaigns/campaign_screens.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

class GlobalButtonBody;
class QStackedLayout;
class QVBoxLayout;

class CampaignOpenDialog final : public GlobalDialog {
    Q_OBJECT
public:
    // Over a state already at hand (the screens step) no load starts.
    CampaignOpenDialog(CampaignScreens screens, QString campaignUid,
        std::optional<CampaignOpenState> initialState = std::nullopt, QWidget *parent = nullptr);
    ~CampaignOpenDialog() override;

    static QCoro::Task<> open(QWidget *context, CampaignScreens screens, QString campaignUid);

    CampaignOpenCubit *cubit() const { return m_cubit; }
    // Only for a new campaign that can continue; otherwise nothing opens.
    void activate();
    void requestCloseWithQuestion();

private:
    void render();
    void react();
    QWidget *buildCard();
    QWidget *buildActionRow();
    void fadeInOnChange(QWidget *row);
    QWidget *buildSelectionArea();
    QCoro::Task<> runActivate();
    QCoro::Task<> runRename();
    QCoro::Task<> runPeriod();
    QCoro::Task<> runStores();
    QCoro::Task<> runDelete();
    QCoro::Task<> runClose();
    QCoro::Task<> runDeactivate();
    QCoro::Task<> runDiscountAndRules();
    QCoro::Task<> runPricelist();
    QCoro::Task<> runAskClose();

    CampaignScreens m_screens;
    CampaignOpenCubit *m_cubit;
    QWidget *m_shown = nullptr;
    // What the action row offered last, to fade only a change of it.
    QString m_actionRowKey;
    bool m_asking = false;
};

// The Include or Exclude button with its three pickers.
class CampaignSelectProductsButtonWidget final : public QWidget {
    Q_OBJECT
public:
    CampaignSelectProductsButtonWidget(CampaignScreens screens, CampaignOpenCubit *cubit,
        bool autofocus, bool disabled, CampaignSelectionItemInclusionENUM inclusion,
        QWidget *parent = nullptr);

    QCoro::Task<> pickProducts();
    QCoro::Task<> pickBrands();
    QCoro::Task<> pickProductGroups();

private:
    QString pickerTitle(const QString &choice) const;

    CampaignScreens m_screens;
    QPointer<CampaignOpenCubit> m_cubit;
    CampaignSelectionItemInclusionENUM m_inclusion;
};

// The selection rows with their marks and delete actions while the
// campaign is new.
class CampaignSelectionItemListWidget final : public QWidget {
    Q_OBJECT
public:
    explicit CampaignSelectionItemListWidget(CampaignOpenCubit *cubit, QWidget *parent = nullptr);
};
