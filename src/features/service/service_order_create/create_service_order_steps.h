#pragma once
// The three steps of the service order creation and their frame: the
// step's inputs above a footer with "Previous" (after the first step) and
// the submit button; the activator with Enter submits the step anywhere in
// it. Each step reads the form when it is made, so going back and forth
// shows what was entered.

#include "features/service/service_screens.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>

class CreateServiceOrderFormCubit;
class GlobalTextFieldWidget;
class QLabel;
class QVBoxLayout;

class CreateServiceOrderStepWidget : public QWidget {
    Q_OBJECT
public:
    QWidget *submitButton() const { return m_submit; }
    QWidget *previousButton() const { return m_previous; }

protected:
    // content: the step's own column (its inputs are added to it).
    CreateServiceOrderStepWidget(int index, bool autofocusSubmit, QString submitLabel,
        std::function<void()> onPrevious, QWidget *parent);
    QVBoxLayout *inputs() const { return m_inputs; }
    virtual void submit() = 0;

private:
    int m_index;
    QVBoxLayout *m_inputs;
    QWidget *m_submit = nullptr;
    QWidget *m_previous = nullptr;
};

// Store, workshop, service type, customer, sales order and order line. The
// type and the customer are required here.
class CreateServiceDetailsStepWidget final : public CreateServiceOrderStepWidget {
    Q_OBJECT
public:
    CreateServiceDetailsStepWidget(CreateServiceOrderFormCubit *cubit, ServiceScreens screens,
        std::function<void()> onSubmitted, QWidget *parent = nullptr);

    QLabel *serviceTypeError() const { return m_typeError; }
    QLabel *customerError() const { return m_customerError; }

protected:
    void submit() override;

private:
    void renderWorkshop();
    void renderCustomer();
    void renderOrder();
    void renderOrderHints();
    void searchOrder(QString initialText);
    QCoro::Task<> orderSearchTask(QString initialText);

    CreateServiceOrderFormCubit *m_cubit;
    ServiceScreens m_screens;
    std::function<void()> m_onSubmitted;
    QWidget *m_type = nullptr;
    QLabel *m_typeError = nullptr;
    QWidget *m_workshopHolder = nullptr;
    std::optional<std::optional<QString>> m_shownWorkshop;
    QWidget *m_customerHolder = nullptr;
    QLabel *m_customerError = nullptr;
    std::optional<QString> m_shownCustomerUid;
    bool m_customerShown = false;
    QWidget *m_orderHolder = nullptr;
    QPointer<GlobalTextFieldWidget> m_orderSearch;
    QWidget *m_orderHints = nullptr;
    std::optional<QString> m_shownOrderUid;
    bool m_orderShown = false;
    QWidget *m_lineHolder = nullptr;
    std::optional<QString> m_shownLineKey;
};

class CreateServiceAdditionalDetailsStepWidget final : public CreateServiceOrderStepWidget {
    Q_OBJECT
public:
    CreateServiceAdditionalDetailsStepWidget(CreateServiceOrderFormCubit *cubit,
        std::function<void()> onPrevious, std::function<void()> onSubmitted,
        QWidget *parent = nullptr);

protected:
    void submit() override;

private:
    CreateServiceOrderFormCubit *m_cubit;
    std::function<void()> m_onSubmitted;
    std::function<bool()> m_validate;
};

class CreateServiceDescriptionStepWidget final : public CreateServiceOrderStepWidget {
    Q_OBJECT
public:
    CreateServiceDescriptionStepWidget(CreateServiceOrderFormCubit *cubit,
        std::function<void()> onPrevious, std::function<void()> onSubmitted,
        QWidget *parent = nullptr);

protected:
    void submit() override;

private:
    CreateServiceOrderFormCubit *m_cubit;
    std::function<void()> m_onSubmitted;
    GlobalTextFieldWidget *m_description = nullptr;
};
