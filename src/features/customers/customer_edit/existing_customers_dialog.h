#pragma once
// The question when the duplicate guard found other customers with the
// same VAT number (companies) or mobile (everyone else): the customers
// found, and, unless the tenant's duplicate check forbids a duplicate of
// that field, whether to save anyway. True saves anyway; false (the cancel
// button) and nothing (dismissed) leave the form as it was.

#include "data/models/customers/customer_model.h"

#include <QCoroTask>

#include <functional>
#include <optional>

class GlobalConfirmDialog;
class QWidget;

QCoro::Task<std::optional<bool>> onOpenExistingCustomersFoundDialog(QWidget *context,
    CustomerTypeENUM customerType, QList<Customer> customers, bool creates, QString mobile,
    QString vatNumber);

// The dialog, not yet shown (for the screens step and tests); `forbidden`:
// the tenant's duplicate check for the field is on.
GlobalConfirmDialog *buildExistingCustomersFoundDialog(QWidget *context,
    CustomerTypeENUM customerType, const QList<Customer> &customers, bool creates,
    const QString &mobile, const QString &vatNumber, bool forbidden,
    std::function<void(bool)> answer);
