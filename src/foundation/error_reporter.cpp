/*
 * Holds the current error reporter, by default one that only writes to the log, and turns the
 * caller's stack into text for reports.
 */
#include "foundation/error_reporter.h"

#include "foundation/replaceable.h"
#include "foundation/secret_masking.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QStringList>

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define HAVE_EXECINFO 1
#endif

#include <cstdlib>

Q_LOGGING_CATEGORY(lcErrorReporter, "zadu.foundation.errors", QtInfoMsg)

namespace {

class LogOnlyReporter final : public ErrorReporter {
public:
    // The description is masked before it is logged, and the stack trace is ignored here.
    void captureException(const QString &description, const QString &) override
    {
        qCWarning(lcErrorReporter).noquote()
            << "Unreported error:" << maskSecretsInText(description);
    }
};

using CurrentReporter = ReplaceableInstance<ErrorReporter, LogOnlyReporter>;

} // namespace

ErrorReporter &ErrorReporter::instance()
{
    return CurrentReporter::get();
}

void ErrorReporter::setInstance(std::unique_ptr<ErrorReporter> reporter)
{
    CurrentReporter::set(std::move(reporter));
}

QString currentStackTrace()
{
#ifdef HAVE_EXECINFO
    void *frames[64];
    const int count = backtrace(frames, 64);
    // The array and its strings are one malloc block, so the single free below releases both, once
    // each line has been copied into a QString.
    char **symbols = backtrace_symbols(frames, count);
    if (!symbols)
        return {};
    QStringList lines;
    for (int i = 1; i < count; ++i) // skip this function
        lines << QString::fromLocal8Bit(symbols[i]);
    std::free(symbols);
    return lines.join(u'\n');
#else
    return {};
#endif
}
