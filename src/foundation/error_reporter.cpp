#include "foundation/error_reporter.h"

#include "foundation/secret_masking.h"

#include <QDebug>
#include <QStringList>

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define HAVE_EXECINFO 1
#endif

#include <cstdlib>

namespace {

class LogOnlyReporter final : public ErrorReporter {
public:
    void captureException(const QString &description, const QString &) override
    {
        qWarning().noquote() << "Unreported error:" << maskSecretsInText(description);
    }
};

std::unique_ptr<ErrorReporter> &currentReporter()
{
    static std::unique_ptr<ErrorReporter> reporter = std::make_unique<LogOnlyReporter>();
    return reporter;
}

} // namespace

ErrorReporter &ErrorReporter::instance()
{
    return *currentReporter();
}

void ErrorReporter::setInstance(std::unique_ptr<ErrorReporter> reporter)
{
    currentReporter() = reporter ? std::move(reporter) : std::make_unique<LogOnlyReporter>();
}

QString currentStackTrace()
{
#ifdef HAVE_EXECINFO
    void *frames[64];
    const int count = backtrace(frames, 64);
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
