#pragma once
// Small pieces the till dialogs share: plain labels, a label coloured by a
// rule, the filled status dot, the status colours, and the overlay and
// banners of one running operation (the till screens' operation feedback).

#include "data/support/async/async_data.h"
#include "data/support/enums/client_enums.h"
#include "ui/theme/app_theme.h"

#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

// Open green, closed without counting orange, closed red; none for an
// unknown status (the theme's colour).
std::optional<QColor> tillStatusColor(TillStatusENUM status);

QLabel *tillLabel(const QString &text, TextStyleRole role = TextStyleRole::bodyMedium);
// Sets the label's weight and colour once (the theme's colour when none).
void applyTillLabelStyle(QLabel *label, int weight, std::optional<QColor> color = std::nullopt);
// The label's weight and, when given, its colour, kept over changes of the look.
void styleTillLabel(QLabel *label, int weight, std::function<std::optional<QColor>()> color = {});

class GlobalButtonText;
class QVBoxLayout;
class TillCubit;

// The column the opening, closing and withdrawal forms stack their fields in.
QVBoxLayout *tillFormColumn(QWidget *form);

// "Open till drawer" of the opening, closing and counting forms. Arrow down
// on it goes back to the control before it: the button sits under the
// form's last field, and the arrow is how staff return to correct a count.
GlobalButtonText *tillDrawerButton(QPointer<TillCubit> till, const QString &objectName);

class GlobalErrorWidget;
struct ShortcutConfig;

// The panels the till dialogs show before their own: the till being read,
// no till linked to this device (with a way to link one), and a failed read
// with a retry. The till dialogs show one of these until the till is known.
QWidget *tillLoadingPanel();
GlobalErrorWidget *tillNotFoundPanel(const QString &subtitle, std::function<void()> onConnect);
GlobalErrorWidget *tillRetryPanel(QPointer<TillCubit> till);

// The counting help of the opening and closing forms opens on one key.
const ShortcutConfig &tillCountHelpKey();

// A filled circle 12 across.
class TillStatusDot : public QWidget {
    Q_OBJECT
public:
    explicit TillStatusDot(std::optional<QColor> color, QWidget *parent = nullptr);
    std::optional<QColor> color() const { return m_color; }
    QSize sizeHint() const override { return { 12, 12 }; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QColor> m_color;
};

// The operation feedback of a till dialog for one operation state: the
// application's loading overlay while it runs, the success action on
// completion, the error banner with the state's text on error. The overlay
// is hidden again when the owner goes away mid-operation.
class TillOperationFeedback : public QObject {
    Q_OBJECT
public:
    TillOperationFeedback(QWidget *owner, std::function<void()> onComplete,
        std::function<void(const QString &)> onError = {});
    ~TillOperationFeedback() override;

    // Call with each new operation state; equal states change nothing.
    void follow(const AsyncState<> &state);
    // The state found when the owner opens: an operation that ended before
    // is not reported again, one under way keeps the overlay.
    void startFrom(const AsyncState<> &state);

private:
    void setOverlay(bool shown);

    QPointer<QWidget> m_owner;
    std::function<void()> m_onComplete;
    std::function<void(const QString &)> m_onError;
    AsyncState<> m_last;
    bool m_overlay = false;
};
