#include "foundation/freed_memory.h"

#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// Long enough for the closed screen's deferred deletes and the repaint
// after it to have run, short enough to come before the next work does.
constexpr int kSettleMs = 500;
} // namespace

void handFreedMemoryBackSoon(QObject *context)
{
#if defined(__GLIBC__)
    QTimer::singleShot(kSettleMs, context, [] { malloc_trim(0); });
#else
    Q_UNUSED(context);
#endif
}
