#pragma once
// Parking the open order until a chosen date: a park question with a date
// field and the line that says when the order will be deleted. The date
// becomes 23:59:59 local time of that day, sent as UTC.
//
//   startFlow(this, ParkOrderValidUntilDialog::park(this, sale));

#include <QCoroTask>
#include <QDate>
#include <QPointer>
#include <QWidget>

#include <optional>

class GlobalDateFieldWidget;
class QLabel;
class SaleCubit;

// The body of the question: the date field and the information line.
class ParkOrderValidUntilBody : public QWidget {
    Q_OBJECT
public:
    explicit ParkOrderValidUntilBody(std::optional<QDate> start, QWidget *parent = nullptr);

    std::optional<QDate> date() const { return m_date; }
    void setDate(std::optional<QDate> date);
    QString information() const;
    GlobalDateFieldWidget *field() const { return m_field; }

Q_SIGNALS:
    void dateChanged(std::optional<QDate> date);

private:
    std::optional<QDate> m_date;
    GlobalDateFieldWidget *m_field = nullptr;
    QLabel *m_information = nullptr;
};

namespace ParkOrderValidUntilDialog {

// The date the dialog starts at: the order's own validity, else the end of
// the day the tenant's parking lifespan ends (today with a lifespan of 0).
std::optional<QDate> startDate(const SaleCubit &sale);

// Asks, then parks with the chosen date (the default without one); nothing
// on cancel.
QCoro::Task<> park(QPointer<QWidget> context, QPointer<SaleCubit> sale);

} // namespace ParkOrderValidUntilDialog
