#include "features/till/till_context.h"

#include "features/till/till_cubit.h"

#include <QPointer>

namespace {

QPointer<TillCubit> &held()
{
    static QPointer<TillCubit> cubit;
    return cubit;
}

} // namespace

TillCubit *appTillCubit()
{
    return held().data();
}

void setAppTillCubit(TillCubit *cubit)
{
    held() = cubit;
}
