#pragma once
// Whether the application's loading overlay shows. The overlay sets it;
// every shortcut binding (callback_shortcuts.h) reads it and stays silent
// while it is true, so no shortcut starts a second operation behind the
// overlay.

#include <QObject>

class LoadingOverlayNotifier : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoadingOverlayNotifier)
public:
    static LoadingOverlayNotifier &instance();

    bool isLoading() const { return m_loading; }
    // loadingChanged only when the flag changes.
    void setLoading(bool loading);

Q_SIGNALS:
    void loadingChanged(bool loading);

private:
    LoadingOverlayNotifier() = default;
    bool m_loading = false;
};
