/*
 * Reports the held till status once on subscribing, then again on each state change.
 */
#include "features/till/till_status_watch.h"

#include "features/till/till_context.h"
#include "features/till/till_cubit.h"

void followHeldTillStatus(QObject *context, std::function<void(TillStatusENUM)> apply)
{
    TillCubit *till = appTillCubit();
    if (!till || !context || !apply) {
        if (apply)
            apply(TillStatusENUM::unknown);
        return;
    }
    apply(till->state().heldStatus());
    // The till is the sender, so the raw pointer is not used after it.
    QObject::connect(till, &CubitBase::stateChanged, context,
        [till, apply] { apply(till->state().heldStatus()); });
}
