#include "features/till/till_context.h"

#include "features/till/till_cubit.h"

#include <QPointer>
#include <QWidget>

namespace {

QPointer<TillCubit> &held()
{
    static QPointer<TillCubit> cubit;
    return cubit;
}

TillOpeners &openers()
{
    static TillOpeners installed;
    return installed;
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

void setTillOpeners(TillOpeners next)
{
    openers() = std::move(next);
}

QCoro::Task<> openDeviceLinking(QWidget *context)
{
    const auto open = openers().linkDevice;
    if (open && context)
        co_await open(context);
}

QCoro::Task<> parkOrConfirmOpenOrder(QWidget *context)
{
    const auto park = openers().parkOrConfirmOpenOrder;
    if (park && context)
        co_await park(context);
}
