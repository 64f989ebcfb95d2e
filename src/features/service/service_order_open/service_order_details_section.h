#pragma once
// The left column of the service order dialog: tiles for the type, the
// sales order line, the customer, the store and the service details, the
// images and RMA buttons, and the (always disabled) cancel button. In
// compact view the column folds into a strip whose button lays it over the
// dialog from the left; however that overlay closes, the focus goes to the
// middle column.

#include "features/service/service_order_open/service_order_details_form_data.h"
#include "features/service/service_screens.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>

class QVBoxLayout;
class ServiceOrderOpenCubit;
class ServiceOrderImagesButtonWidget;
class ServiceOrderRmaButtonWidget;
struct ServiceOrderOpenFocus;
class FormListTileBase;
class GlobalButtonBody;

// The expand (collapsed) or collapse (expanded) button with its label.
class ServiceOrderDetailsExpandIconWidget final : public QWidget {
    Q_OBJECT
public:
    ServiceOrderDetailsExpandIconWidget(bool expanded, bool autofocus,
        std::function<void()> onPressed, std::function<void()> onFocusIn = {},
        QWidget *parent = nullptr);
    ~ServiceOrderDetailsExpandIconWidget() override;
    QWidget *button() const { return m_button; }

private:
    QWidget *m_button;
};

class ServiceOrderDetailsSectionWidget final : public QWidget {
    Q_OBJECT
public:
    ServiceOrderDetailsSectionWidget(ServiceOrderOpenCubit *cubit, ServiceOrderOpenFocus *focus,
        ServiceScreens screens, bool overlay, std::function<void()> onCollapse = {},
        QWidget *parent = nullptr);

    FormListTileBase *storeTile() const { return m_store; }
    FormListTileBase *detailsTile() const { return m_details; }
    QWidget *customerTile() const { return m_customer; }
    GlobalButtonBody *cancelButton() const { return m_cancel; }

private:
    void render();

    ServiceOrderOpenCubit *m_cubit;
    ServiceScreens m_screens;
    FormListTileBase *m_type = nullptr;
    FormListTileBase *m_line = nullptr;
    QWidget *m_customer = nullptr;
    FormListTileBase *m_store = nullptr;
    FormListTileBase *m_details = nullptr;
    GlobalButtonBody *m_cancel = nullptr;
    ServiceOrderImagesButtonWidget *m_images = nullptr;
    ServiceOrderRmaButtonWidget *m_rma = nullptr;
};

// The strip of the compact view; its button opens the overlay over `host`.
class ServiceOrderDetailsExpandWidget final : public QWidget {
    Q_OBJECT
public:
    ServiceOrderDetailsExpandWidget(ServiceOrderOpenCubit *cubit, ServiceOrderOpenFocus *focus,
        ServiceScreens screens, QWidget *host, QWidget *parent = nullptr);

    void openOverlay();
    // The overlay while it is open.
    QWidget *overlay() const { return m_overlay; }

private:
    void closeOverlay();

    ServiceOrderOpenCubit *m_cubit;
    ServiceOrderOpenFocus *m_focus;
    ServiceScreens m_screens;
    QPointer<QWidget> m_host;
    QPointer<QWidget> m_overlay;
};

// The customer tile: a working indicator until the customer is read, then
// its name and contact details; choosing it offers to edit the customer or
// to put another one on the order.
class ServiceOrderCustomerInfoWidget final : public QWidget {
    Q_OBJECT
public:
    ServiceOrderCustomerInfoWidget(ServiceOrderOpenCubit *cubit, ServiceOrderOpenFocus *focus,
        ServiceScreens screens, QWidget *parent = nullptr);

    FormListTileBase *tile() const { return m_tile; }

private:
    void render();
    QCoro::Task<> openOptions(Customer customer);

    ServiceOrderOpenCubit *m_cubit;
    ServiceOrderOpenFocus *m_focus;
    ServiceScreens m_screens;
    QVBoxLayout *m_column;
    QWidget *m_body = nullptr;
    FormListTileBase *m_tile = nullptr;
    std::optional<Customer> m_shown;
    bool m_shownSet = false;
};

enum class ServiceOrderCustomerOptionENUM { edit, change };

// Priority, price terms, warranty, prices and dates; saved with the
// activator and Enter, Esc drops every change.
class ServiceOrderEditDetailsDialog final : public GlobalDialog {
    Q_OBJECT
public:
    ServiceOrderEditDetailsDialog(
        ServiceOrderOpenCubit *cubit, ServiceOrderDetailsFormData form, QWidget *parent);
    static QCoro::Task<> open(
        QWidget *context, ServiceOrderOpenCubit *cubit, ServiceOrderDetailsFormData form);

    const ServiceOrderDetailsFormData &form() const { return m_form; }

private:
    void submit();

    ServiceOrderOpenCubit *m_cubit;
    ServiceOrderDetailsFormData m_form;
    std::function<bool()> m_validate;
    bool m_overlayShown = false;
};

// The type dropdown and Save, which stays disabled while the type is the
// one the order has (the activator with Enter still sends it).
class ChangeServiceTypeDialog final : public GlobalDialog {
    Q_OBJECT
public:
    ChangeServiceTypeDialog(ServiceOrderOpenCubit *cubit, ServiceScreens screens, QWidget *parent);
    static QCoro::Task<> open(
        QWidget *context, ServiceOrderOpenCubit *cubit, ServiceScreens screens);

    GlobalButtonBody *saveButton() const { return m_save; }

private:
    void submit();

    ServiceOrderOpenCubit *m_cubit;
    QString m_startingTypeUid;
    QString m_chosenTypeUid;
    GlobalButtonBody *m_save = nullptr;
    bool m_overlayShown = false;
};
