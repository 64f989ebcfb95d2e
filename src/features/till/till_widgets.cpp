/*
 * Builds the parts the till dialogs have in common and turns till state into what they show.
 * TillOperationFeedback follows one operation: startFrom() sets the state to begin with, and later
 * states go to follow(), which drives overlay, banner and callbacks. TillPanels does similar work
 * for the read of the till, stacking three shared panels with the dialog's own and reporting
 * whether the choice changed. Both remember what they handled last, so a repeated state changes
 * nothing.
 */
#include "features/till/till_widgets.h"

#include "data/support/flows/start_flow.h"
#include "features/till/till_cubit.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/keys/shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

std::optional<QColor> tillStatusColor(TillStatusENUM status)
{
    switch (status) {
    case TillStatusENUM::open:
        return QColor::fromRgba(0xFF089F3F);
    case TillStatusENUM::closedNotCounted:
        return QColor::fromRgba(0xFFF78707);
    case TillStatusENUM::closed:
        return QColor::fromRgba(0xFFD5110F);
    case TillStatusENUM::unknown:
        break;
    }
    return std::nullopt;
}

QLabel *tillLabel(const QString &text, TextStyleRole role)
{
    auto *label = new QLabel(text);
    // Qt would otherwise guess the format and draw a till name that looks like HTML as rich text.
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, role);
    return label;
}

void applyTillLabelStyle(QLabel *label, int weight, std::optional<QColor> color)
{
    // The new sheet replaces the old one, so leaving the colour out also removes an earlier one.
    // Weight 600 with the open green gives "font-weight: 600; color: #ff089f3f;".
    QString sheet = QStringLiteral("font-weight: %1;").arg(weight);
    if (color)
        sheet += QStringLiteral(" color: %1;").arg(color->name(QColor::HexArgb));
    label->setStyleSheet(sheet);
}

void styleTillLabel(QLabel *label, int weight, std::function<std::optional<QColor>()> color)
{
    // The colour is a function so that it can be asked again at each theme change. The label is
    // the receiver, so the connection ends with it.
    const auto restyle = [label, weight, color] {
        applyTillLabelStyle(label, weight, color ? color() : std::nullopt);
    };
    restyle();
    QObject::connect(&ThemeController::instance(), &ThemeController::themeChanged, label, restyle);
}

TillStatusDot::TillStatusDot(std::optional<QColor> color, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
{
    setObjectName(QStringLiteral("tillStatusDot"));
    setFixedSize(12, 12);
}

void TillStatusDot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Looked up at paint time, so a dot without a colour takes the theme in force at each repaint.
    painter.setBrush(m_color.value_or(themeColors().onBackground));
    painter.drawEllipse(QRectF(rect()));
}

TillOperationFeedback::TillOperationFeedback(
    QWidget *owner, std::function<void()> onComplete, std::function<void(const QString &)> onError)
    : QObject(owner)
    , m_owner(owner)
    , m_onComplete(std::move(onComplete))
    , m_onError(std::move(onError))
{
}

TillOperationFeedback::~TillOperationFeedback()
{
    // Qt clears a QPointer in the QObject destructor, after a widget has deleted its children. An
    // owner being destroyed is therefore still set here, and the guard in setOverlay() lets this
    // hide through.
    setOverlay(false);
}

void TillOperationFeedback::setOverlay(bool shown)
{
    // m_overlay records whether this object asked for the overlay, so hide() follows only its own
    // show().
    if (shown == m_overlay || !m_owner)
        return;
    m_overlay = shown;
    GlobalLoadingOverlayWidgetState &overlay = GlobalLoadingOverlayWidget::of(m_owner);
    if (shown)
        overlay.show();
    else
        overlay.hide();
}

void TillOperationFeedback::follow(const AsyncState<> &state)
{
    if (state == m_last)
        return;
    // Stored before the callbacks run, so a callback that leads back here with the same state
    // finds it handled. The sequence in progress, complete, complete shows the overlay, hides it
    // and reports success once.
    m_last = state;
    setOverlay(state.isInProgress());
    if (state.isComplete() && m_onComplete)
        m_onComplete();
    if (state.isError()) {
        const QString text = state.error.value_or(QString());
        GlobalBanner::showErrorBanner(text);
        if (m_onError)
            m_onError(text);
    }
}

void TillOperationFeedback::startFrom(const AsyncState<> &state)
{
    // A state already complete here equals the next one followed and stays unreported; one in
    // progress shows the overlay now, and its later completion is reported as usual.
    m_last = state;
    setOverlay(state.isInProgress());
}

TillOperationFeedback *TillOperationFeedback::closingOnSuccess(GlobalDialog *dialog,
    QPointer<TillCubit> till, AsyncState<> TillState::*operation, std::function<QString()> done,
    std::function<void()> onState)
{
    QPointer<GlobalDialog> owner(dialog);
    auto *feedback = new TillOperationFeedback(dialog, [owner, done] {
        GlobalBanner::showSuccessBanner(done());
        if (owner)
            owner->closeWith(true);
    });
    if (till) {
        // Nothing is followed until the till's next change. The feedback is the receiver, so the
        // connection ends when the dialog deletes it.
        QObject::connect(
            till, &CubitBase::stateChanged, feedback, [feedback, till, operation, onState] {
                if (onState)
                    onState();
                if (till)
                    feedback->follow(till->state().*operation);
            });
    }
    return feedback;
}

GlobalButtonText *tillDrawerButton(QPointer<TillCubit> till, const QString &objectName)
{
    auto *button = new GlobalButtonText({ .label = t().openCashdrawer() }, [till] {
        if (till)
            startFlow(till, till->onOpenCashdrawer());
    });
    button->setObjectName(objectName);
    addKeyHandler(button, [button](const QKeyEvent &event) {
        if (event.key() != Qt::Key_Down || event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        // The focus chain is a ring, so the walk ends when it returns to the button. Hidden,
        // disabled and non-tab widgets are passed over: with a count field, a label and this
        // button in order, Down lands on the field. When nothing fits, the key is reported as
        // ignored.
        for (QWidget *previous = button->previousInFocusChain(); previous && previous != button;
             previous = previous->previousInFocusChain()) {
            if (previous->window() == button->window() && previous->isVisible()
                && previous->isEnabled() && (previous->focusPolicy() & Qt::TabFocus)) {
                previous->setFocus(Qt::BacktabFocusReason);
                return KeyResult::handled;
            }
        }
        return KeyResult::ignored;
    });
    return button;
}

QVBoxLayout *tillFormColumn(QWidget *form)
{
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    return column;
}

QWidget *tillLoadingPanel()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("tillLoading"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 20, 0, 20);
    column->setSpacing(12);
    column->addWidget(new GlobalWorkingIndicatorWidget(50), 0, Qt::AlignHCenter);
    auto *text = tillLabel(t().fetchingTillInfo());
    text->setAlignment(Qt::AlignHCenter);
    column->addWidget(text);
    return box;
}

GlobalErrorWidget *tillNotFoundPanel(const QString &subtitle, std::function<void()> onConnect)
{
    auto *panel = new GlobalErrorWidget(t().tillDialogsErrorTillNotFoundTitle(), subtitle,
        { GlobalErrorActionItem { .label = t().tillDialogsErrorTillNotFoundConnectButton(),
            .onPressed = std::move(onConnect) } },
        true);
    panel->setObjectName(QStringLiteral("tillNotFoundPanel"));
    return panel;
}

GlobalErrorWidget *tillRetryPanel(QPointer<TillCubit> till)
{
    auto *panel = GlobalErrorWidget::retry(
        [till] {
            if (till)
                startFlow(till, till->onFetchTill());
        },
        t().tillDialogsErrorGeneralTitle());
    panel->setObjectName(QStringLiteral("tillErrorPanel"));
    return panel;
}

const ShortcutConfig &tillCountHelpKey()
{
    static const ShortcutConfig key = ShortcutsHelper::custom(Qt::Key_H, true);
    return key;
}

QList<ShortcutBinding> tillFormKeys(
    std::function<void()> onSubmit, std::function<void()> onCountHelp)
{
    QList<ShortcutBinding> keys
        = GlobalFormShortcuts::bindings({ .onSubmit = std::move(onSubmit) }).entries();
    if (onCountHelp)
        keys << tillCountHelpKey().bind(std::move(onCountHelp));
    return keys;
}

GlobalButtonBody *tillConfirmButton(std::function<void()> onSubmit, const QString &objectName)
{
    auto *button = GlobalButtonPrimary::submit(std::move(onSubmit), { .expandWidth = true });
    button->setObjectName(objectName);
    return button;
}

TillPanels::TillPanels(QWidget *content, QPointer<TillCubit> till, const QString &notFoundSubtitle,
    std::function<void()> onConnect, QWidget *own, const QString &ownName)
    : m_stack(new QStackedLayout(content))
    , m_loading(tillLoadingPanel())
    , m_notFound(tillNotFoundPanel(notFoundSubtitle, std::move(onConnect)))
    , m_error(tillRetryPanel(till))
    , m_own(own)
    , m_ownName(ownName)
{
    // Adding reparents the panels to the content widget, which then owns them; this class keeps
    // plain pointers. The first one added becomes current, so loading is visible before the first
    // show().
    m_stack->addWidget(m_loading);
    m_stack->addWidget(m_notFound);
    m_stack->addWidget(m_error);
    m_stack->addWidget(m_own);
}

bool TillPanels::show(const TillState &state, bool ownReady)
{
    QString shown;
    QWidget *panel = nullptr;
    // The order decides: ready data win over the rest, and a state that is both not found and an
    // error shows the not found panel with its connect button.
    if (ownReady) {
        shown = m_ownName;
        panel = m_own;
    } else if (state.isTillNotFound()) {
        shown = QStringLiteral("notFound");
        panel = m_notFound;
    } else if (state.tillData.isError()) {
        shown = QStringLiteral("error");
        panel = m_error;
    } else {
        shown = QStringLiteral("loading");
        panel = m_loading;
    }
    // Compared by name, not by widget, so after forget() the same panel counts as a change and
    // show() returns true again.
    if (shown == m_shown)
        return false;
    m_shown = shown;
    m_stack->setCurrentWidget(panel);
    return true;
}
