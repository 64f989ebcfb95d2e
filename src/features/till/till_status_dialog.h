#pragma once
// The one place staff see whether the device's till is open, who opened
// or closed it and when; from it they open or close the till, open the
// drawer, register a withdrawal and, in stores that reconcile cash per
// store, look at every till of the store. It shows what the TillCubit
// holds; it reads the till itself only for a store that reconciles cash
// per store, before closing, and on its retry and connect actions.
//
//   co_await TillStatusDialog::open(this, *appTillCubit());

#include "features/till/till_cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QPointer>

#include <memory>

class GlobalButtonBody;
class QVBoxLayout;
class TillOperationFeedback;
class TillPanels;

// The status dialog's feedback for the cash drawer (overlay, error banner)
// and for closing (the banner "The till was closed", and closing the
// dialog when nothing is open above it).
class TillCubitListener : public QObject {
    Q_OBJECT
public:
    TillCubitListener(TillCubit *till, GlobalDialog *dialog, std::function<bool()> isTopmost);

private:
    QPointer<TillCubit> m_till;
    TillOperationFeedback *m_drawer = nullptr;
    TillOperationFeedback *m_closing = nullptr;
};

class TillStatusDialog : public GlobalDialog {
    Q_OBJECT
public:
    explicit TillStatusDialog(TillCubit *till, QWidget *parent = nullptr);
    ~TillStatusDialog() override;

    static QCoro::Task<> open(QWidget *context, TillCubit *till);

    // "loading", "notFound", "error" or "till".
    QString shownPanel() const;
    GlobalButtonBody *button(const QString &objectName) const;

    void runOpeningSteps();
    void runClosingSteps();
    void runWithdrawalSteps();

private:
    void render(const TillState &state);
    QWidget *buildTillView(const TillData &data);
    bool reconciles() const;
    static QCoro::Task<> closingSteps(QPointer<TillStatusDialog> dialog);
    static QCoro::Task<> withdrawalSteps(QPointer<TillStatusDialog> dialog);
    static QCoro::Task<> connectSteps(QPointer<TillStatusDialog> dialog);
    static QCoro::Task<> showTills(QPointer<TillStatusDialog> dialog);

    QPointer<TillCubit> m_till;
    std::unique_ptr<TillPanels> m_panels;
    QVBoxLayout *m_viewColumn = nullptr;
    std::optional<TillData> m_shownData;
    // A dialog opened from this one is above it.
    int m_above = 0;
};
