#pragma once
// The shell's side of the device-link control, recorded: a fixed number of
// stored links, a reset question answered as the test chooses (or held open
// until the test answers it), and counts of resets and link lists opened.

#include "ui/display/global_select_or_reset_onboarding_widget.h"

#include <QCoroSignal>
#include <QObject>

#include <memory>
#include <optional>

class FakeOnboardingLinkActions : public QObject {
    Q_OBJECT
public:
    int links = 1;
    std::optional<bool> answer = false; // none: the question stays open until answer()
    int questions = 0;
    int resets = 0;
    int selections = 0;

    OnboardingLinkActions actions()
    {
        return {
            .linkCount = [this] { return links; },
            .confirmReset = [this]() -> QCoro::Task<bool> {
                ++questions;
                if (answer)
                    co_return *answer;
                const bool given = co_await qCoro(this, &FakeOnboardingLinkActions::answered);
                co_return given;
            },
            .resetDevice = [this] { ++resets; },
            .selectLink = [this] { ++selections; },
        };
    }

    void answerNow(bool yes) { Q_EMIT answered(yes); }

Q_SIGNALS:
    void answered(bool yes);
};
