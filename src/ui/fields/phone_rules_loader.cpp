#include "ui/fields/phone_rules_loader.h"

#include "foundation/error_reporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <dlfcn.h>

// Where an install puts the module, from the executable's folder; the build
// gives it (phone_rules_module.cpp's rule in src/CMakeLists.txt).
#ifndef ZADU_PHONE_MODULE_FROM_BIN
#define ZADU_PHONE_MODULE_FROM_BIN "../lib/zadu-dizeva"
#endif

Q_LOGGING_CATEGORY(lcPhoneRules, "zadu.ui.phonerules", QtInfoMsg)

namespace phone_rules {

namespace {

struct Attempt {
    const Rules *rules = nullptr;
    QString failure;
};

// A path, or a bare name for the dynamic loader's own search.
Attempt open(const QString &pathOrName)
{
    void *handle = dlopen(QFile::encodeName(pathOrName).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return { nullptr, QString::fromLocal8Bit(dlerror()) };
    const auto entry = reinterpret_cast<ZaduPhoneRulesEntry>(dlsym(handle, ZADU_PHONE_RULES_ENTRY));
    const Rules *rules = entry ? entry(kInterfaceVersion) : nullptr;
    if (!rules) {
        dlclose(handle);
        return { nullptr,
            entry ? QStringLiteral("built for another version of the client")
                  : QStringLiteral("no entry point " ZADU_PHONE_RULES_ENTRY) };
    }
    return { rules, {} };
}

} // namespace

QString moduleFileName()
{
    return QStringLiteral("zadu-dizeva-phone.so");
}

QStringList moduleFolders(const QString &executableFolder)
{
    const QDir bin(executableFolder);
    return { bin.path(),
        QDir::cleanPath(bin.filePath(QStringLiteral(ZADU_PHONE_MODULE_FROM_BIN))) };
}

Loaded loadFrom(const QStringList &folders)
{
    QStringList failures;
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(moduleFileName());
        if (!QFileInfo::exists(path)) {
            failures << folder + QStringLiteral(": not there");
            continue;
        }
        const Attempt attempt = open(path);
        if (attempt.rules)
            return { attempt.rules, {} };
        failures << path + QStringLiteral(": ") + attempt.failure;
    }
    return { nullptr,
        QStringLiteral("The phone number module %1 could not be opened (%2)")
            .arg(moduleFileName(), failures.join(QStringLiteral("; "))) };
}

const Rules *rules()
{
    static const Loaded loaded = [] {
        Loaded beside = loadFrom(moduleFolders(QCoreApplication::applicationDirPath()));
        if (beside.rules)
            return beside;
        // A program of the build other than the client (a test, a bench, a
        // tool) finds the module through the run path the build gives it.
        const Attempt byName = open(moduleFileName());
        if (byName.rules)
            return Loaded { byName.rules, {} };
        beside.error += QStringLiteral("; by name: ") + byName.failure;
        qCCritical(lcPhoneRules).noquote()
            << beside.error << "- phone numbers cannot be read or checked";
        ErrorReporter::instance().captureException(beside.error, currentStackTrace());
        return beside;
    }();
    return loaded.rules;
}

} // namespace phone_rules
