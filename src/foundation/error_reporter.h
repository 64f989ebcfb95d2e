#pragma once
// Seam to the error-reporting service: unexpected errors are sent there with
// the call stack at the point they were caught. The application installs the
// real reporter at start-up; until then reports only reach the developer log.

#include <QString>

#include <memory>

class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void captureException(const QString &description, const QString &stackTrace) = 0;

    static ErrorReporter &instance();
    // nullptr restores the log-only reporter.
    static void setInstance(std::unique_ptr<ErrorReporter> reporter);
};

// The call stack of the caller, one frame per line (best effort).
QString currentStackTrace();
