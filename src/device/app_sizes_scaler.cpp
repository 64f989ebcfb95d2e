#include "device/app_sizes_scaler.h"

AppSizesScaler &AppSizesScaler::instance()
{
    static AppSizesScaler scaler;
    return scaler;
}

void AppSizesScaler::setFactor(double factor)
{
    if (qFuzzyCompare(factor, m_factor))
        return;
    m_factor = factor;
    Q_EMIT factorChanged(factor);
}
