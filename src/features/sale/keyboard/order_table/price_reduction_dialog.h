#pragma once
// The reason for a price set below the line's original price, asked when
// the device has discount reasons. The price is sent with the reason and,
// when the reason asks for one, its reference; nothing is sent without
// them (the backend records every reduction with its reason). The dialog
// closes itself once the price was set.
//
//   startFlow(this, PriceReductionDialog::reducePrice(this, sale, price, item));

#include "data/models/device/device_info_model.h"
#include "data/models/orders/order_item_model.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

#include <optional>

class GlobalTextFieldWidget;
class QLabel;
class QVBoxLayout;
class SaleCubit;

// The reason dropdown over the device's discount reasons, sorted by code,
// and the reference field while the chosen reason asks for one. Shared by
// the price reduction and the change-price dialogs.
class PriceReductionSection : public QWidget {
    Q_OBJECT
public:
    explicit PriceReductionSection(bool autofocus, QWidget *parent = nullptr);

    void chooseReason(const std::optional<QString> &code);
    std::optional<QString> reasonCode() const { return m_reasonCode; }
    // The reference typed, while the chosen reason asks for one.
    std::optional<QString> reference() const;
    bool requiresReference() const;
    GlobalTextFieldWidget *referenceField() const { return m_reference; }
    QWidget *reasonDropdown() const { return m_dropdown; }
    // Shows what is missing; true when a reason (and its reference) is there.
    bool validate();
    std::optional<QString> reasonError() const;

private:
    void rebuildReference();

    QList<DeviceReason> m_reasons;
    std::optional<QString> m_reasonCode;
    QString m_referenceText;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_dropdown = nullptr;
    QLabel *m_reasonError = nullptr;
    GlobalTextFieldWidget *m_reference = nullptr;
};

// Listens to the line update of the sale while `dialog` is open: the
// loading overlay while it runs, then "Price was set" and the dialog closed,
// or the error banner and the dialog kept open.
void closeOnPriceSet(SaleCubit &sale, GlobalDialog *dialog);

class PriceReductionDialog : public GlobalDialog {
    Q_OBJECT
public:
    PriceReductionDialog(SaleCubit &sale, qint64 price, OrderItem item, QWidget *parent = nullptr);

    // Completes when the dialog has closed.
    static QCoro::Task<> reducePrice(
        QPointer<QWidget> context, QPointer<SaleCubit> sale, qint64 price, OrderItem item);

    PriceReductionSection *section() const { return m_section; }
    void chooseReason(const std::optional<QString> &code) { m_section->chooseReason(code); }
    GlobalTextFieldWidget *referenceField() const { return m_section->referenceField(); }
    std::optional<QString> reasonError() const { return m_section->reasonError(); }
    void submit();

private:
    QPointer<SaleCubit> m_sale;
    qint64 m_price;
    OrderItem m_item;
    PriceReductionSection *m_section = nullptr;
};
