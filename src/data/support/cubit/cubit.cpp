/*
 * Closes a state holder once: flag, then hook, then signal.
 */
#include "data/support/cubit/cubit.h"

CubitBase::CubitBase(QObject *parent)
    : QObject(parent)
{
}

CubitBase::~CubitBase() = default;

void CubitBase::close()
{
    if (m_closed)
        return;
    // Set before onClose(), so a nested close() returns at once and states emitted from the hook
    // are dropped.
    m_closed = true;
    onClose();
    Q_EMIT closed();
}
