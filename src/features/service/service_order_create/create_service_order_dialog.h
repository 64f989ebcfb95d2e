#pragma once
// The stepwise creation of a service order: details (store, workshop,
// type, customer, sales order and line), additional details (priority,
// price terms, warranty, dates) and description, each a step of the
// dialog's own navigator. Esc, F1 and the close control go back one step
// and close the dialog on the first. While the creation runs the dialog
// cannot be closed, so the created order always reaches the caller.
//
//   const auto created = co_await CreateServiceOrderDialog::open(this, screens);

#include "data/models/service/service_order_model.h"
#include "features/service/service_screens.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

#include <optional>

class CreateServiceOrderFormCubit;
class QHBoxLayout;
class QLabel;
class QStackedWidget;

class CreateServiceOrderDialog final : public GlobalDialog {
    Q_OBJECT
public:
    enum class Step { details, additionalDetails, description };

    CreateServiceOrderDialog(ServiceScreens screens, QWidget *parent);
    ~CreateServiceOrderDialog() override;

    static QCoro::Task<std::optional<ServiceOrder>> open(QWidget *context, ServiceScreens screens);

    CreateServiceOrderFormCubit *cubit() const { return m_cubit; }
    // The step on top of the navigator.
    Step currentStep() const;
    QWidget *currentStepWidget() const;
    QWidget *chips() const { return m_chips; }

    void goToPrevious();
    void onExit();

private:
    void push(Step step);
    QWidget *buildStep(Step step);
    void onCloseRequested();
    void renderHeader();

    ServiceScreens m_screens;
    CreateServiceOrderFormCubit *m_cubit;
    QStackedWidget *m_navigator;
    QList<Step> m_steps;
    QWidget *m_chips = nullptr;
    QHBoxLayout *m_chipRow = nullptr;
    bool m_overlayShown = false;
    bool m_done = false;
};

// The text a customer's sales orders are searched by: the mobile, else the
// display name, else the company name.
QString customerSearchQuery(const Customer &customer);
