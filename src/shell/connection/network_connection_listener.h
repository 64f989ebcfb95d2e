#pragma once
// Connectivity as the user sees it. NetworkConnectionListener wraps the
// application's pages: it owns the connection state holder and opens the
// no-internet dialog when the internet is gone or a request was refused for
// that reason, at most one at a time; the dialog closes itself as soon as
// the internet is back. It pauses the watch while the application is not in
// front and checks at once when it returns. NetworkConnectionBuilder shows
// one widget online and another offline (the app bar's cloud icon).

#include "ui/dialogs/global_dialog.h"
#include "ui/focus/single_child_widget.h"

#include <QPointer>
#include <QStackedLayout>

class AppNetworkConnectionCubit;
class QLabel;

class NoInternetConnectionDialog : public GlobalDialog {
    Q_OBJECT
public:
    NoInternetConnectionDialog(AppNetworkConnectionCubit *cubit, QWidget *parent = nullptr);

    // Shows the dialog over context's window with the given state holder and
    // completes when it has closed.
    static QCoro::Task<> open(QWidget *context, AppNetworkConnectionCubit *cubit);

    // The line shown while the host reports no network link at all.
    QWidget *noNetworkWarning() const { return m_noNetwork; }

private:
    void render();

    QPointer<AppNetworkConnectionCubit> m_cubit;
    QWidget *m_noNetwork = nullptr;
};

class NetworkConnectionListener : public SingleChildWidget {
    Q_OBJECT
public:
    explicit NetworkConnectionListener(QWidget *child, QWidget *parent = nullptr);
    ~NetworkConnectionListener() override;

    AppNetworkConnectionCubit *cubit() const { return m_cubit; }
    bool isDialogOpen() const { return m_dialogOpen; }
    // The nearest listener above the widget, or null.
    static NetworkConnectionListener *of(const QWidget *widget);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onState();
    void openDialog();
    static QCoro::Task<> showDialogFrom(
        QPointer<NetworkConnectionListener> self, QPointer<QWidget> over);
    void onApplicationState(Qt::ApplicationState state);

    AppNetworkConnectionCubit *m_cubit;
    bool m_dialogOpen = false;
};

class NetworkConnectionBuilder : public QWidget {
    Q_OBJECT
public:
    // Both widgets are taken over. The state holder is the listener's above
    // this builder, found when it is first shown, unless one is given.
    NetworkConnectionBuilder(QWidget *connected, QWidget *disconnected,
        AppNetworkConnectionCubit *cubit = nullptr, QWidget *parent = nullptr);

    bool showsConnected() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void attach(AppNetworkConnectionCubit *cubit);
    void render();

    QStackedLayout *m_stack;
    QWidget *m_connected;
    QWidget *m_disconnected;
    QPointer<AppNetworkConnectionCubit> m_cubit;
};
