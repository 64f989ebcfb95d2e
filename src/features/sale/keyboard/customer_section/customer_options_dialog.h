#pragma once
// What can be done with the order's customer from the sale screen: edit the
// customer (or guest) or take it off the order. Arrow up and down move
// between the two; Enter or a click closes with that action.
//
//   const auto action = co_await CustomerOptionsDialog::open(this, name);

#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QList>

#include <optional>

enum class CustomerActionENUM { edit, remove };
namespace CustomerActionENUMX {
QString label(CustomerActionENUM action);
} // namespace CustomerActionENUMX

class CustomerOptionsDialog : public GlobalDialog {
    Q_OBJECT
public:
    CustomerOptionsDialog(const QString &customerName, QWidget *parent = nullptr);

    static QCoro::Task<std::optional<CustomerActionENUM>> open(
        QWidget *context, QString customerName);

    QList<QWidget *> tiles() const { return m_tiles; }

private:
    QList<QWidget *> m_tiles;
};
