/*
 * Holds one flag for the process and stores it before emitting, so slots reading isLoading() see
 * the new value.
 */
#include "ui/keys/loading_overlay_notifier.h"

LoadingOverlayNotifier &LoadingOverlayNotifier::instance()
{
    static LoadingOverlayNotifier notifier;
    return notifier;
}

void LoadingOverlayNotifier::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged(loading);
}
