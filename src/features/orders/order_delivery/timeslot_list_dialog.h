#pragma once
// The week view of a carrier method's free timeslots: the week with its
// number between the previous and next week (never before the current
// week), the days with the timeslots not yet begun, the bookings of each.
// Arrow right and left step the week; choosing a row answers the day and
// the timeslot.
//
//   const auto chosen = co_await TimeslotListDialog::open(context, repository,
//       methodUid, providerUid, alreadySelected);

#include "features/orders/order_delivery/timeslot_list_cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalListItem;
class QLabel;
class QVBoxLayout;

// One timeslot: name and window on the left, the check mark when chosen
// and the bookings on the right.
class TimeslotListItemWidget : public QWidget {
    Q_OBJECT
public:
    TimeslotListItemWidget(const DeliveryProviderMethodTimeslotResponseSchema &timeslot,
        std::function<void()> onTap, bool isSelected, bool autofocus, QWidget *parent = nullptr);
    GlobalListItem *listItem() const { return m_item; }

private:
    GlobalListItem *m_item = nullptr;
};

// The week between its neighbours; the boxes take no focus.
class TimeslotDateSelectorWidget : public QWidget {
    Q_OBJECT
public:
    TimeslotDateSelectorWidget(QDateTime weekStart, std::function<void(QDateTime)> onWeekChanged,
        QWidget *parent = nullptr);

    static bool previousAllowed(const QDateTime &weekStart);
    QWidget *previousBox() const { return m_previous; }
    QWidget *nextBox() const { return m_next; }

private:
    QWidget *m_previous = nullptr;
    QWidget *m_next = nullptr;
};

class TimeslotListWidget : public QWidget {
    Q_OBJECT
public:
    TimeslotListWidget(ListTimeslotsCubit *cubit, QString deliveryProviderMethodUid,
        QString deliveryProviderUid, std::optional<SelectedTimeslot> selected,
        std::function<void(SelectedTimeslot)> onChosen, QWidget *parent = nullptr);

    QDateTime selectedWeekStart() const { return m_weekStart; }
    void goToWeek(const QDateTime &weekStart);
    QList<TimeslotListItemWidget *> rows() const { return m_rows; }

private:
    void render();

    ListTimeslotsCubit *m_cubit;
    QString m_method;
    QString m_provider;
    std::optional<SelectedTimeslot> m_selected;
    std::function<void(SelectedTimeslot)> m_onChosen;
    QDateTime m_weekStart;
    QVBoxLayout *m_column = nullptr;
    QPointer<QWidget> m_content;
    QList<TimeslotListItemWidget *> m_rows;
};

class TimeslotListDialog final : public GlobalDialog {
    Q_OBJECT
public:
    TimeslotListDialog(TimeslotRepository &repository, QString deliveryProviderMethodUid,
        QString deliveryProviderUid, std::optional<SelectedTimeslot> selected,
        QWidget *parent = nullptr);
    // Over a state holder made elsewhere (a preview); the dialog takes it over.
    TimeslotListDialog(ListTimeslotsCubit *cubit, std::optional<SelectedTimeslot> selected,
        QWidget *parent = nullptr);

    static QCoro::Task<std::optional<SelectedTimeslot>> open(QWidget *context,
        TimeslotRepository &repository, QString deliveryProviderMethodUid,
        QString deliveryProviderUid, std::optional<SelectedTimeslot> selected);

    ~TimeslotListDialog() override;

    TimeslotListWidget *list() const { return m_list; }
    ListTimeslotsCubit *cubit() const { return m_cubit; }

private:
    void build(QString deliveryProviderMethodUid, QString deliveryProviderUid);

    ListTimeslotsCubit *m_cubit = nullptr;
    std::optional<SelectedTimeslot> m_selected;
    TimeslotListWidget *m_list = nullptr;
};

// "See available times": opens the week view for the method (nothing
// without both uids) and hands the choice on.
class TimeslotListButton : public QWidget {
    Q_OBJECT
public:
    struct Args {
        TimeslotRepository *repository = nullptr;
        QString deliveryProviderUid = {};
        QString deliveryProviderMethodUid = {};
        std::function<void(SelectedTimeslot)> onTimeslotSelected = {};
        std::optional<SelectedTimeslot> selectedTimeslot = {};
    };
    explicit TimeslotListButton(Args args, QWidget *parent = nullptr);
    void press();

private:
    Args m_args;
};
