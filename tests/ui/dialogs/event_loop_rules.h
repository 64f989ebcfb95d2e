#pragma once
// The source rules behind "nothing runs a nested event loop, and every
// window is awaited through awaitWindow", read off a source tree. Comments
// and the insides of string literals are blanked first (line numbers kept),
// so that a rule named in a comment or a message is not a finding.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace eventloops {

// Keeps every newline, so that offsets still map to the same lines.
inline QString blankCommentsAndStrings(const QString &text)
{
    QString out = text;
    enum class In { code, line, block, string, character } in = In::code;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        const QChar next = i + 1 < out.size() ? out[i + 1] : QChar();
        switch (in) {
        case In::code:
            if (c == u'/' && next == u'/')
                in = In::line;
            else if (c == u'/' && next == u'*')
                in = In::block;
            else if (c == u'"')
                in = In::string;
            else if (c == u'\'')
                in = In::character;
            else
                continue;
            if (in == In::line || in == In::block)
                out[i] = u' ';
            break;
        case In::line:
            if (c == u'\n')
                in = In::code;
            else
                out[i] = u' ';
            break;
        case In::block:
            if (c == u'*' && next == u'/') {
                out[i] = out[i + 1] = u' ';
                ++i;
                in = In::code;
            } else if (c != u'\n') {
                out[i] = u' ';
            }
            break;
        case In::string:
        case In::character:
            if (c == u'\\') {
                out[i] = u' ';
                if (i + 1 < out.size() && out[i + 1] != u'\n')
                    out[++i] = u' ';
            } else if ((in == In::string && c == u'"') || (in == In::character && c == u'\'')) {
                in = In::code;
            } else if (c != u'\n') {
                out[i] = u' ';
            }
            break;
        }
    }
    return out;
}

struct Rule {
    QString what;
    QRegularExpression pattern;
};

inline const QList<Rule> &rules()
{
    // Plain literals: moc stops reading a file at a raw string holding "#".
    static const QList<Rule> all {
        // Qualified (dialog.exec(), menu->exec(), QDialog::exec()) or not
        // (inside a dialog subclass); told apart where a finding is made.
        { QStringLiteral("runs a nested event loop with exec()"),
            QRegularExpression(QStringLiteral("\\bexec\\s*\\(")) },
        { QStringLiteral("spins the event loop with processEvents()"),
            QRegularExpression(QStringLiteral("\\bprocessEvents\\s*\\(")) },
        { QStringLiteral("calls a blocking static helper"),
            QRegularExpression(QStringLiteral(
                "\\b(QMessageBox\\s*::\\s*(question|warning|information|critical|about|aboutQt)"
                "|QFileDialog\\s*::\\s*get\\w+|QInputDialog\\s*::\\s*get\\w+"
                "|QColorDialog\\s*::\\s*getColor|QFontDialog\\s*::\\s*getFont)\\s*\\(")) },
        { QStringLiteral("awaits a window's own signal instead of awaitWindow"),
            QRegularExpression(QStringLiteral(
                "\\bqCoro\\s*\\([^;()]*(\\([^;()]*\\))?[^;()]*,\\s*&\\s*[\\w:]*(Dialog|Box)"
                "\\s*::\\s*(finished|accepted|rejected)\\b")) },
    };
    return all;
}

// One finding per rule broken, "<file>:<line>: <what>", paths from the src
// folder. The one exec() allowed is the application's own loop.
inline QStringList findViolations(const QString &srcRoot)
{
    const QDir root(srcRoot);
    QStringList found;
    QStringList files;
    QDirIterator it(srcRoot, { QStringLiteral("*.h"), QStringLiteral("*.cpp") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        files << root.relativeFilePath(it.next());
    files.sort();
    for (const QString &file : std::as_const(files)) {
        QFile source(root.filePath(file));
        if (!source.open(QIODevice::ReadOnly)) {
            found << file + QStringLiteral(": cannot be read");
            continue;
        }
        const QString raw = QString::fromUtf8(source.readAll());
        const QString code = blankCommentsAndStrings(raw);
        for (const Rule &rule : rules()) {
            auto matches = rule.pattern.globalMatch(code);
            while (matches.hasNext()) {
                const auto match = matches.next();
                const qsizetype at = match.capturedStart();
                const qsizetype line = code.left(at).count(u'\n') + 1;
                const QString text = raw.section(u'\n', line - 1, line - 1).trimmed();
                if (file == u"shell/client_main.cpp" && text.contains(u"app.exec()"))
                    continue;
                QString what = rule.what;
                if (what.endsWith(u"exec()")) {
                    qsizetype before = at - 1;
                    while (before >= 0 && code[before].isSpace())
                        --before;
                    const QChar c = before >= 0 ? code[before] : QChar();
                    if (c != u'.' && c != u'>' && c != u':')
                        what
                            = QStringLiteral("runs a nested event loop with an unqualified exec()");
                }
                found << QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(what);
            }
        }
    }
    return found;
}

} // namespace eventloops
