/*
 * Keeps reports in a list the test reads through the raw pointer from install(); ErrorReporter
 * takes ownership of the object, so that pointer and its reports must not be used after
 * uninstall() or another setInstance().
 */
#pragma once

#include "foundation/error_reporter.h"

#include <QStringList>

// Installs itself as the error reporter for its lifetime and keeps every report.
class RecordingErrorReporter final : public ErrorReporter {
public:
    struct Report {
        QString description;
        QString stackTrace;
    };

    static RecordingErrorReporter *install()
    {
        auto reporter = std::make_unique<RecordingErrorReporter>();
        auto *raw = reporter.get();
        ErrorReporter::setInstance(std::move(reporter));
        return raw;
    }
    static void uninstall() { ErrorReporter::setInstance(nullptr); }

    void captureException(const QString &description, const QString &stackTrace) override
    {
        reports.append({ description, stackTrace });
    }

    QList<Report> reports;
};
