#pragma once
// Opens the phone rules' module (phone_rules.h) once, at first use, from
// the executable's folder or the library folder an install puts it in.

#include "ui/fields/phone_rules.h"

#include <QString>
#include <QStringList>

namespace phone_rules {

// The module's file name.
QString moduleFileName();
// The folders searched, in order, for an executable in executableFolder:
// that folder (the build, a copied tree) and the install's library folder.
QStringList moduleFolders(const QString &executableFolder);

struct Loaded {
    const Rules *rules = nullptr;
    QString error; // what was looked for, where, and why it failed
};
// The first of folders that holds a usable module, or every folder's reason.
Loaded loadFrom(const QStringList &folders);

// The process's rules, opened on the first call from the folders beside
// the running executable, failing those by the dynamic loader's own search
// by name (the build tree's run path). nullptr when no module could be opened: that is
// logged and reported once, with the folders searched, and every number
// then reads as unknown.
const Rules *rules();

} // namespace phone_rules
