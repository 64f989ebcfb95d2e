#pragma once
// The one place transient messages appear: a card near the bottom of the
// window with the kind's icon, the message, a close button and a countdown
// line. Only one banner is ever visible; a new one replaces the current one
// at once (the replaced one's onDismiss never runs), there is no queue.
//
//   GlobalBanner::init(window);                       // once, by the root
//   GlobalBanner::showErrorBanner(exceptionMessage(error));
//   GlobalBanner::showWarningBanner(text, { .key = GlobalBanner::autoLogoutWarningKey,
//       .onDismiss = [this] { restartTimer(); }, .overrideDuration = 10 });
//
// The countdown reads the application clock (Clock::instance()) on every
// frame, so a test that installs its own clock and calls tick() sees the
// banner exactly as it stands at that instant, without waiting.

#include <QDateTime>
#include <QFrame>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

class QLabel;

enum class BannerType { success, error, warning, info };

struct WarningBannerArgs {
    std::optional<QString> key;
    std::function<void()> onDismiss;
    std::optional<int> overrideDuration; // whole seconds in place of the kind's time
};

class GlobalBannerWidget;

class GlobalBanner {
public:
    static constexpr auto autoLogoutWarningKey = "autoLogoutWarning";

    // Banners appear over context's window from now on; later calls do
    // nothing while that window lives. Without it, banners are not shown.
    static void init(QWidget *context);

    static void showSuccessBanner(const QString &message);
    static void showErrorBanner(const QString &message);
    // The failure's own message, or the general one where it brought none.
    static void showFailureBanner(const std::optional<QString> &error);
    static void showInfoBanner(
        const QString &message, std::optional<int> overrideDuration = std::nullopt);
    static void showWarningBanner(const QString &message, WarningBannerArgs args = {});
    // Removes the visible banner, if any, without its onDismiss.
    static void clearBanner();
    // True while the visible banner was shown with the key "autoLogoutWarning".
    static bool isShowingOverlayWithKey();

    // The kind's display time: 3 s success, 10 s error and warning, 5 s info.
    static std::chrono::milliseconds displayTime(BannerType type);
    // How long the countdown line runs: the display time, or the override
    // in seconds, plus 300 ms.
    static std::chrono::milliseconds countdownTime(
        BannerType type, std::optional<int> overrideDuration = std::nullopt);

    // The visible banner, or null.
    static GlobalBannerWidget *current();

private:
    static void show(BannerType type, const QString &message, std::optional<QString> key,
        std::function<void()> onDismiss, std::optional<int> overrideDuration);
};

// The card. It sits over the window 12 from the bottom edge, centred, 340
// wide, and follows the window's size. A message of many lines shows its
// first ones and the count of the rest, never taller than the window; the
// copy button and message() hold all of it.
class GlobalBannerWidget : public QFrame {
    Q_OBJECT
public:
    GlobalBannerWidget(BannerType type, const QString &message, std::chrono::milliseconds countdown,
        std::function<void()> onDismiss, QWidget *window);

    BannerType type() const { return m_type; }
    QString message() const { return m_message; }
    std::chrono::milliseconds countdown() const { return m_countdown; }
    // The share of the countdown still to run, 1 at the start and 0 at the end.
    double remaining() const;
    // Reads the clock: repaints the countdown line, and dismisses the banner
    // once its time is up.
    void tick();
    // What the close button and the end of the countdown do: clear the banner, then onDismiss.
    void dismiss();

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    friend class GlobalBanner;
    void place();
    void restyle();
    // The message's first `most` lines, and a count of the rest.
    void showFirstLines(int most);
    // Shown over a dialog: back over the home window when the dialog goes.
    void showOver(QWidget *window, QWidget *home);

    BannerType m_type;
    QString m_message;
    std::chrono::milliseconds m_countdown;
    std::function<void()> m_onDismiss;
    QDateTime m_shownAt;
    QTimer m_frames;
    QLabel *m_text;
    QPointer<QWidget> m_home;
};
