/*
 * Runs a loop of pause, request and check for as long as NetworkManager reports the backend as not
 * answering. The loop is started by follow(), kept going by askOnce() and ended by the first
 * report of an answer.
 */
#include "shell/connection/backend_contact_probe.h"

#include "data/support/flows/start_flow.h"
#include "data/support/timing/delayed_action.h"
#include "device/network_manager.h"

#include <algorithm>

BackendContactProbe::BackendContactProbe(std::function<QCoro::Task<>()> ask, QObject *parent)
    : QObject(parent)
    , m_ask(std::move(ask))
    , m_pause(DelayedAction::create(this, QStringLiteral("backendContactProbePause")))
{
    auto &network = NetworkManager::instance();
    connect(&network, &NetworkManager::backendAnsweringChanged, this,
        [this](bool answering) { follow(answering); });
    // The signal tells only of changes, so a backend already silent at construction must be picked
    // up here.
    follow(network.isBackendAnswering());
}

BackendContactProbe::~BackendContactProbe() = default;

void BackendContactProbe::follow(bool answering)
{
    if (answering) {
        m_pause->stop();
        m_nextPauseMs = kFirstPauseMs;
        return;
    }
    // A request of the screens may be under way already: the pause counts
    // from now either way, so that the probe never crowds them.
    if (!m_asking)
        waitThenAsk();
}

void BackendContactProbe::waitThenAsk()
{
    const QPointer<BackendContactProbe> self(this);
    const int pause = m_nextPauseMs;
    // The pauses run 2000, 4000, 8000, 16000 and then 30000 ms, as 32000 is over the limit.
    m_nextPauseMs = std::min(m_nextPauseMs * 2, kLongestPauseMs);
    m_pause->start(pause, [self] {
        if (self)
            startFlow(self.data(), askOnce(self));
    });
}

QCoro::Task<> BackendContactProbe::askOnce(QPointer<BackendContactProbe> self)
{
    if (!self || self->m_asking)
        co_return;
    self->m_asking = true;
    // The copy lives in the coroutine, so the callable and its captures last even if the probe is
    // deleted during the request.
    const std::function<QCoro::Task<>()> ask = self->m_ask;
    try {
        co_await ask();
    } catch (...) {
        // The exchange has told NetworkManager how it went.
    }
    if (!self)
        co_return;
    self->m_asking = false;
    if (!NetworkManager::instance().isBackendAnswering())
        self->waitThenAsk();
}
