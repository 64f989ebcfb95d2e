/*
 * Carries the connection state from one AppNetworkConnectionCubit to the widgets that show it. The
 * listener opens the dialog on a bad state, and the dialog listens to the same cubit to know when
 * to close. The builder borrows that cubit from the listener above it and also takes in whether
 * the backend answers. Pausing and resuming follow the application's state.
 */
#include "shell/connection/network_connection_listener.h"

#include "data/support/flows/start_flow.h"
#include "l10n/formatting.h"
#include "shell/connection/app_network_connection_cubit.h"
#include "ui/icons/kit_icons.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/forms/themed_text.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// With a leading widget, neither icon nor color is used, so the caller may pass an empty function
// for color. Without one, color must be callable, as it is called at once for the symbol.
QWidget *iconLine(KitIcon icon, std::function<QColor()> color, const QString &text, QWidget *parent,
    QWidget *leading = nullptr)
{
    auto *line = new QWidget(parent);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    if (leading) {
        row->addWidget(leading, 0, Qt::AlignVCenter);
    } else {
        auto *symbol = new KitIconWidget(icon, 24, line);
        symbol->setColor(color());
        row->addWidget(symbol, 0, Qt::AlignVCenter);
    }
    auto *label = new QLabel(text, line);
    // Plain text keeps QLabel from reading markup into a translated string.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setTextStyle(label, TextStyleRole::bodyLarge);
    if (!leading)
        setThemedTextColor(label, color);
    row->addWidget(label, 1);
    line->setAccessibleName(text);
    return line;
}

GlobalDialogArgs noInternetFrame()
{
    GlobalDialogArgs args;
    args.title = t().noInternetConnectionDialogTitle();
    return args;
}
} // namespace

NoInternetConnectionDialog::NoInternetConnectionDialog(
    AppNetworkConnectionCubit *cubit, QWidget *parent)
    : GlobalDialog(noInternetFrame(), parent)
    , m_cubit(cubit)
{
    setObjectName(QStringLiteral("noInternetConnectionDialog"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    const auto error = [] { return FixedColors::destructiveRed; };
    column->addWidget(
        iconLine(KitIcon::cloudOff, error, t().noInternetConnectionDialogText(), body));
    auto *divider = new QFrame(body);
    divider->setProperty("role", QStringLiteral("divider"));
    column->addWidget(divider);
    m_noNetwork = iconLine(
        KitIcon::warning, [] { return FixedColors::amber; },
        t().noInternetConnectionDialogNoNetworkConnectedWarningText(), body);
    column->addWidget(m_noNetwork);
    // The working indicator stands in the icon's place here, so the warning icon passed along is
    // not drawn.
    column->addWidget(
        iconLine(KitIcon::warning, {}, t().noInternetConnectionDialogTryingToReconnectText(), body,
            new GlobalWorkingIndicatorWidget(20, std::nullopt, body)));
    setContent(body);

    if (m_cubit) {
        m_cubit->listen(this, [this](const auto &, const auto &) { render(); });
        // Without its cubit the dialog would get no further state and so never close itself.
        connect(m_cubit, &QObject::destroyed, this, [this] { closeWithoutResult(); });
    }
    render();
}

void NoInternetConnectionDialog::render()
{
    if (!m_cubit)
        return;
    const NetworkState &network = m_cubit->state().networkState;
    m_noNetwork->setVisible(network.connectivityResult == ConnectivityResult::none);
    // The constructor's call comes before the dialog is shown, so it only sets the warning line.
    // Closing is left to the state changes that arrive while the dialog is visible.
    if (network.hasInternetConnection && isVisible())
        closeWithoutResult();
}

QCoro::Task<> NoInternetConnectionDialog::open(QWidget *context, AppNetworkConnectionCubit *cubit)
{
    auto *dialog = new NoInternetConnectionDialog(cubit, context);
    co_await showAndWait(dialog);
}

// ---- listener --------------------------------------------------------------

NetworkConnectionListener::NetworkConnectionListener(QWidget *child, QWidget *parent)
    : SingleChildWidget(child, parent)
    , m_cubit(new AppNetworkConnectionCubit(this))
{
    setObjectName(QStringLiteral("networkConnectionListener"));
    m_cubit->listen(this, [this](const auto &, const auto &) { onState(); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
        &NetworkConnectionListener::onApplicationState);
}

NetworkConnectionListener::~NetworkConnectionListener()
{
    // The application's signal is cut first, because its handler calls the cubit, which is closed
    // next and then deleted as a child of this widget.
    disconnect(qApp, &QGuiApplication::applicationStateChanged, this, nullptr);
    m_cubit->close();
}

// The walk begins with the widget itself, so a listener passed in is its own answer. A null widget
// gives null.
NetworkConnectionListener *NetworkConnectionListener::of(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *listener = qobject_cast<const NetworkConnectionListener *>(w))
            return const_cast<NetworkConnectionListener *>(listener);
    }
    return nullptr;
}

void NetworkConnectionListener::showEvent(QShowEvent *event)
{
    SingleChildWidget::showEvent(event);
    // Starting offline: the state holder saw no change, but the user must
    // be told as soon as the application shows.
    onState();
}

void NetworkConnectionListener::onState()
{
    // Before the watch has asked the host, "no internet" only means "not known yet".
    if (m_dialogOpen || !NetworkManager::instance().isInitialized())
        return;
    // A refused request opens the dialog even when the last network state says there is internet.
    const AppNetworkConnectionState &state = m_cubit->state();
    if (!state.networkState.hasInternetConnection || state.httpRequestFailed)
        openDialog();
}

void NetworkConnectionListener::openDialog()
{
    // Nothing to open the dialog over before the window is on screen.
    if (!isVisible())
        return;
    // Set before the flow starts, so that a state emitted while the dialog is opening does not
    // open a second one.
    m_dialogOpen = true;
    // A dialog already open over the window takes the new one over it.
    QWidget *over = QApplication::activeModalWidget();
    // With no modal dialog open, the listener itself is the context.
    if (!over)
        over = this;
    startFlow(this, showDialogFrom(this, over));
}

// Static and with guarded pointers, because the listener may be deleted while the dialog is still
// awaited. Clearing the flag does not look at the state again: if the dialog closes while offline,
// the next emission or show event opens a new one.
QCoro::Task<> NetworkConnectionListener::showDialogFrom(
    QPointer<NetworkConnectionListener> self, QPointer<QWidget> over)
{
    co_await NoInternetConnectionDialog::open(over ? over.data() : self.data(), self->m_cubit);
    if (self)
        self->m_dialogOpen = false;
}

void NetworkConnectionListener::onApplicationState(Qt::ApplicationState state)
{
    // Every state but active pauses the watch, so merely switching to another application's window
    // is enough. The resume emits the fetched state, which reaches onState() and can open the
    // dialog at once.
    if (state == Qt::ApplicationActive) {
        startFlow(this, m_cubit->onResumeSubscription());
    } else {
        m_cubit->onPauseSubscription();
    }
}

// ---- builder ---------------------------------------------------------------

NetworkConnectionBuilder::NetworkConnectionBuilder(
    QWidget *connected, QWidget *disconnected, AppNetworkConnectionCubit *cubit, QWidget *parent)
    : QWidget(parent)
    , m_stack(new QStackedLayout(this))
    , m_connected(connected)
    , m_disconnected(disconnected)
{
    m_stack->addWidget(connected);
    m_stack->addWidget(disconnected);
    // A backend that does not answer is no connection either, whatever the
    // host's network says.
    connect(&NetworkManager::instance(), &NetworkManager::backendAnsweringChanged, this,
        [this](bool) { render(); });
    if (cubit)
        attach(cubit);
    // Without a cubit this shows the disconnected widget, which stays until a listener is found.
    render();
}

bool NetworkConnectionBuilder::showsConnected() const
{
    return m_stack->currentWidget() == m_connected;
}

void NetworkConnectionBuilder::showEvent(QShowEvent *event)
{
    // The lookup waits for the show event because the builder may not yet sit under the listener
    // when it is constructed. If none is found, the next show tries again.
    if (!m_cubit) {
        if (NetworkConnectionListener *listener = NetworkConnectionListener::of(this))
            attach(listener->cubit());
    }
    QWidget::showEvent(event);
}

void NetworkConnectionBuilder::attach(AppNetworkConnectionCubit *cubit)
{
    m_cubit = cubit;
    cubit->listen(this, [this](const auto &, const auto &) { render(); });
    // Applies the cubit's present state without waiting for its next change.
    render();
}

void NetworkConnectionBuilder::render()
{
    // All three must hold. With internet on the host but a silent backend, for example, the
    // disconnected widget is shown, and a missing or deleted cubit counts as offline too.
    const bool online = m_cubit && m_cubit->state().networkState.hasInternetConnection
        && NetworkManager::instance().isBackendAnswering();
    m_stack->setCurrentWidget(online ? m_connected : m_disconnected);
}
