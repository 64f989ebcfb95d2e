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

class GlobalButtonBody;
class GlobalDialog;
class GlobalErrorWidget;
class QStackedLayout;
struct ShortcutBinding;
struct ShortcutConfig;
struct TillState;

// The panels the till dialogs show before their own: the till being read,
// no till linked to this device (with a way to link one), and a failed read
// with a retry. The till dialogs show one of these until the till is known.
QWidget *tillLoadingPanel();
GlobalErrorWidget *tillNotFoundPanel(const QString &subtitle, std::function<void()> onConnect);
GlobalErrorWidget *tillRetryPanel(QPointer<TillCubit> till);

// The counting help of the opening and closing forms opens on one key.
const ShortcutConfig &tillCountHelpKey();

// The keys of the opening and closing forms: the form's submit, and the
// counting help where the form has one (`onCountHelp` set).
QList<ShortcutBinding> tillFormKeys(
    std::function<void()> onSubmit, std::function<void()> onCountHelp = {});

// The confirm button under the opening and closing forms, as wide as them.
GlobalButtonBody *tillConfirmButton(std::function<void()> onSubmit, const QString &objectName);

// A till dialog's panel and the ones it shows before it, while the till is
// not known: the till being read, no till linked to this device (with a way
// to link one), and a failed read with a retry. The till's state picks one.
class TillPanels {
public:
    // The panels are stacked on `content`; `own` is the dialog's own panel,
    // shown as `ownName`.
    TillPanels(QWidget *content, QPointer<TillCubit> till, const QString &notFoundSubtitle,
        std::function<void()> onConnect, QWidget *own, const QString &ownName);

    // Shows the panel the state calls for, the dialog's own where `ownReady`;
    // false when that panel already showed.
    bool show(const TillState &state, bool ownReady);
    // The next show() counts as a change, as after the own panel was rebuilt.
    void forget() { m_shown.clear(); }
    // "loading", "notFound", "error" or the own panel's name.
    const QString &shown() const { return m_shown; }
    // The till could not be read, or no till is linked.
    bool failed() const { return m_shown == u"notFound" || m_shown == u"error"; }

private:
    QStackedLayout *m_stack = nullptr;
    QWidget *m_loading = nullptr;
    QWidget *m_notFound = nullptr;
    QWidget *m_error = nullptr;
    QWidget *m_own = nullptr;
    QString m_ownName;
    QString m_shown;
};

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

    // The opening and closing forms' feedback for the till's `operation`: on
    // success the banner `done` tells (asked then, as it may depend on how
    // the operation went), and the dialog closed with true. `onState` runs
    // first on each change of the till's state.
    static TillOperationFeedback *closingOnSuccess(GlobalDialog *dialog, QPointer<TillCubit> till,
        AsyncState<> TillState::*operation, std::function<QString()> done,
        std::function<void()> onState = {});

private:
    void setOverlay(bool shown);

    QPointer<QWidget> m_owner;
    std::function<void()> m_onComplete;
    std::function<void(const QString &)> m_onError;
    AsyncState<> m_last;
    bool m_overlay = false;
};
