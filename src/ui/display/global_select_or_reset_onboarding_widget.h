#pragma once
// The inconspicuous device-link control of the sign-in and start-up
// screens. With at most one stored link it is an undo icon whose press does
// nothing: a long press (or the activator with X) asks whether to reset the
// device and resets it only after a yes; a double click lists the links.
// With two or more links it is a text button that lists them.
//
// The dialogs and the reset belong to the shell; it hands them in:
//
//   new GlobalSelectOrResetOnboardingWidget({
//       .confirmReset = [] { return GlobalConfirmDialog::open(...reset...); },
//       .resetDevice = [auth] { auth->onResetDevice(); },
//       .selectLink = [] { SelectOnboardingDialog::open(); },
//   });

#include <QCoroTask>
#include <QWidget>

#include <functional>

class GlobalButtonText;
class QTimer;

struct OnboardingLinkActions {
    // The number of stored device links; DeviceManager's when not given.
    std::function<int()> linkCount = {};
    // The reset question (confirm dialog, kind reset, with the catalogue's
    // reset text); true only for a yes.
    std::function<QCoro::Task<bool>()> confirmReset = {};
    std::function<void()> resetDevice = {};
    std::function<void()> selectLink = {};
};

class GlobalSelectOrResetOnboardingWidget : public QWidget {
    Q_OBJECT
public:
    explicit GlobalSelectOrResetOnboardingWidget(
        OnboardingLinkActions actions, QWidget *parent = nullptr);

    static constexpr int kLongPressMs = 500;

    bool offersSelection() const { return m_selection; }
    GlobalButtonText *button() const { return m_button; }
    // The long press, as the timer reports it (tests call it instead of
    // holding the mouse for half a second).
    void longPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCoro::Task<> askToReset();

    OnboardingLinkActions m_actions;
    bool m_selection = false;
    bool m_asking = false;
    GlobalButtonText *m_button = nullptr;
    QTimer *m_longPress = nullptr;
};
