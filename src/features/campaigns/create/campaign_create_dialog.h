/*
 * Declares the form dialog that gathers a new campaign's fields and hands the awaiting caller an
 * optional campaign, so the caller has to handle an empty answer too. The form widgets are held
 * through QPointer, which turns null once Qt destroys the widget, so code that uses one needs a
 * null check.
 */
#pragma once
// The creation of a campaign; closes with the created campaign.
//
//   const auto created = co_await CampaignCreateDialog::open(this, screens);

#include "data/models/pricelists/pricelist_model.h"
#include "features/campaigns/campaign_screens.h"
#include "features/campaigns/create/campaign_create_cubit.h"
#include "ui/dialogs/create_faces.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

class DropdownButtonCore;
class GlobalButtonBody;
class GlobalDateFieldWidget;
class GlobalTextFieldWidget;
class GlobalTimeFormFieldWidget;
class QVBoxLayout;

class CampaignCreateDialog final : public GlobalDialog {
    Q_OBJECT
public:
    CampaignCreateDialog(CampaignScreens screens, QWidget *parent = nullptr);
    ~CampaignCreateDialog() override;

    // A coroutine: the caller resumes when the task finishes, and its own widget may be gone by
    // then, so a caller should check a QPointer to itself after the await.
    static QCoro::Task<std::optional<Campaign>> open(QWidget *context, CampaignScreens screens);

    CampaignCreateCubit *cubit() const { return m_cubit; }
    void submit();

private:
    void render();
    void rebuildTypeFields();
    QCoro::Task<> pickStores();
    QCoro::Task<> loadPricelists();

    CampaignScreens m_screens;
    CampaignCreateCubit *m_cubit;
    CreateDialogFaces m_faces;
    QList<Pricelist> m_pricelists;
    bool m_pricelistsLoaded = false;
    // Starts empty, which is distinct from every enum member, the unknown one included.
    std::optional<CampaignTypeENUM> m_shownType;
    QPointer<GlobalTextFieldWidget> m_name;
    QPointer<GlobalTextFieldWidget> m_displayName;
    QPointer<GlobalButtonBody> m_stores;
    QPointer<DropdownButtonCore> m_type;
    QPointer<DropdownButtonCore> m_typeDetail;
    QPointer<QVBoxLayout> m_typeHolder;
    QPointer<GlobalDateFieldWidget> m_fromDate;
    QPointer<GlobalDateFieldWidget> m_toDate;
    QPointer<GlobalTimeFormFieldWidget> m_fromTime;
    QPointer<GlobalTimeFormFieldWidget> m_toTime;
    QPointer<QVBoxLayout> m_groupHolder;
    bool m_groupsShown = false;
};
