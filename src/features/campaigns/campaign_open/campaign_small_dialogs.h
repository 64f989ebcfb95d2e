#pragma once
// The small dialogs over the campaign card, each on the card's own state
// holder with a listener of its own that runs after the card's: the name
// and display name, the validity period, and the activation of a new
// campaign with an optional new period. And the period input they share.
//
//   co_await CampaignActivateDialog::open(card, cubit);

#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class CampaignOpenCubit;
class GlobalConfirmDialog;
class GlobalDateFieldWidget;
class GlobalTextFieldWidget;
class GlobalTimeFormFieldWidget;

// A start and an end, each a date and a time of day, joined in local time.
// Both callbacks run after every complete change, also for the side that
// did not change; incomplete input reports nothing.
class CampaignValidDateRangeWidget final : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QDateTime validFrom = {};
        QDateTime validTo = {};
        std::function<void(QDateTime)> onValidFromChanged = {};
        std::function<void(QDateTime)> onValidToChanged = {};
    };
    explicit CampaignValidDateRangeWidget(Args args, QWidget *parent = nullptr);

    // Every field filled with a valid value; the messages show under them.
    bool validate();
    GlobalDateFieldWidget *fromDate() const { return m_fromDate; }
    GlobalTimeFormFieldWidget *fromTime() const { return m_fromTime; }
    GlobalDateFieldWidget *toDate() const { return m_toDate; }
    GlobalTimeFormFieldWidget *toTime() const { return m_toTime; }

private:
    void changed();

    Args m_args;
    std::optional<QDate> m_startDate;
    std::optional<QTime> m_startTime;
    std::optional<QDate> m_endDate;
    std::optional<QTime> m_endTime;
    GlobalDateFieldWidget *m_fromDate = nullptr;
    GlobalTimeFormFieldWidget *m_fromTime = nullptr;
    GlobalDateFieldWidget *m_toDate = nullptr;
    GlobalTimeFormFieldWidget *m_toTime = nullptr;
};

class CampaignChangeNameDialog final : public GlobalDialog {
    Q_OBJECT
public:
    CampaignChangeNameDialog(CampaignOpenCubit *cubit, QWidget *parent = nullptr);
    static QCoro::Task<> open(QWidget *context, CampaignOpenCubit *cubit);

    GlobalTextFieldWidget *nameField() const { return m_name; }
    void submit();

private:
    QPointer<CampaignOpenCubit> m_cubit;
    GlobalTextFieldWidget *m_name = nullptr;
    GlobalTextFieldWidget *m_displayName = nullptr;
};

// The validity period (activate = false) or the activation: the same frame
// and input; the activation sends the period only once the user changed it.
class CampaignDateRangeDialog final : public QObject {
    Q_OBJECT
public:
    static GlobalConfirmDialog *build(QWidget *context, CampaignOpenCubit *cubit, bool activate);
};

struct CampaignChangeValidDateRangeDialog {
    static QCoro::Task<> open(QWidget *context, CampaignOpenCubit *cubit);
};

struct CampaignActivateDialog {
    static QCoro::Task<> open(QWidget *context, CampaignOpenCubit *cubit);
};
