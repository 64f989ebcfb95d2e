// Keeps the catalogue's English equal to the texts a folder of reference
// texts quotes for each key. Two steps, so that the check needs only a small
// file kept beside the tests and not the reference texts themselves:
//
//   l10n_quotes extract REFERENCE_DIR TEXTS_DIR > quoted_english.tsv
//   l10n_quotes compare QUOTED_TSV TEXTS_DIR ACCEPTED_TSV
//
// extract reads every *.md file of REFERENCE_DIR and writes, sorted and
// without repeats, one line "key<TAB>text" for each text quoted for a key
// the catalogue in TEXTS_DIR declares. A key is quoted as `key` ("Text"),
// `key` (English "Text") or "Text" (`key`), or in a table whose header has
// a column "Key" (or "Catalogue key") and a column naming English.
//
// compare reads those lines and fails (exit code 1, one line per fault on
// stdout) on a quoted text the key's English does not read, on a quoted key
// the catalogue no longer has, and on an accepted difference
// ("key<TAB>text<TAB>reason") that no longer occurs or gives no reason.
//
// In both files a tab, a line break and a backslash inside a text are
// written \t, \n and \\.

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// Every wording a key's English may take: one text, or one per plural form.
using Wordings = QStringList;

QString escapeField(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else
            out += c;
    }
    return out;
}

QString unescapeField(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const QChar next = text[++i];
            out += next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The reference texts write a quote inside a quoted text as \" and a line break
// as \n.
QString unescapeQuoted(const QString &text)
{
    QString out = text;
    out.replace(QStringLiteral("\\\""), QStringLiteral("\""));
    out.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    return out;
}

std::optional<QJsonObject> readObject(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": cannot be read");
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!doc.isObject()) {
        *error = path + QStringLiteral(": ") + parseError.errorString();
        return std::nullopt;
    }
    return doc.object();
}

// A message with plural forms gives "one" and "other" in place of "text".
Wordings wordingsOf(const QJsonValue &entry)
{
    if (!entry.isObject())
        return { entry.toString() };
    const QJsonObject message = entry.toObject();
    if (message.contains(u"text"))
        return { message.value(u"text").toString() };
    return { message.value(u"one").toString(), message.value(u"other").toString() };
}

// The English of every key: each domain's en.json, then the aliases, which
// take the English of the key they name unless English names one of its own.
std::optional<QMap<QString, Wordings>> readEnglish(const QString &textsDir, QString *error)
{
    QMap<QString, Wordings> english;
    const QDir dir(textsDir);
    for (const QString &domain : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = dir.filePath(domain + QStringLiteral("/en.json"));
        if (!QFile::exists(path))
            continue;
        const auto texts = readObject(path, error);
        if (!texts)
            return std::nullopt;
        for (auto it = texts->begin(); it != texts->end(); ++it)
            english.insert(it.key(), wordingsOf(it.value()));
    }
    if (english.isEmpty()) {
        *error = textsDir + QStringLiteral(": no English texts");
        return std::nullopt;
    }
    const auto aliases = readObject(dir.filePath(QStringLiteral("aliases.json")), error);
    if (!aliases)
        return std::nullopt;
    for (auto it = aliases->begin(); it != aliases->end(); ++it) {
        const QJsonObject alias = it.value().toObject();
        const QJsonValue own = alias.value(u"en");
        if (own.isObject())
            english.insert(it.key(), wordingsOf(own));
        else
            english.insert(it.key(),
                english.value(own.isString() ? own.toString() : alias.value(u"of").toString()));
    }
    return english;
}

// Quoted words that are not a user's text: a field's wire name (the key's
// own name, or one camel-cased word) and the key's name written as a wire
// constant ("OPEN" for `open`, "SERIAL_NUMBER" for `serialNumber`).
bool isWireName(const QString &key, const QString &text)
{
    static const QRegularExpression camel(QStringLiteral("^[a-z]+[A-Z][A-Za-z0-9]*$"));
    static const QRegularExpression constant(QStringLiteral("^[A-Z0-9_]+$"));
    return text == key || camel.match(text).hasMatch()
        || (constant.match(text).hasMatch() && QString(text).remove(u'_') == key.toUpper());
}

int extract(const QString &referenceDir, const QString &textsDir)
{
    QString error;
    const auto english = readEnglish(textsDir, &error);
    if (!english) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    const QString key = QStringLiteral("`([a-z][A-Za-z0-9]*)`");
    const QString quoted = QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\"");
    // `key` ("Text") and "Text" (`key`), the parenthesis closed or going on
    // with words: a list of several quotes or keys does not say which is whose.
    const QRegularExpression keyThenText(
        key + QStringLiteral(" \\((?:English )?") + quoted + QStringLiteral("(?:\\)|[,;] (?!\"))"));
    const QRegularExpression textThenKey(
        quoted + QStringLiteral(" \\(") + key + QStringLiteral("(?:\\)|[,;] (?!`))"));
    const QRegularExpression keyCell(QStringLiteral("^") + key + QStringLiteral("$"));
    const QRegularExpression quotedCell(QStringLiteral("^") + quoted);
    const QRegularExpression ruleRow(QStringLiteral("^\\|[-:| ]+$"));

    QSet<QString> lines;
    const auto take = [&](const QString &name, const QString &rawText) {
        const QString text = unescapeQuoted(rawText);
        if (english->contains(name) && !text.isEmpty() && !isWireName(name, text))
            lines.insert(name + u'\t' + escapeField(text));
    };
    const auto cellsOf = [](const QString &row) {
        QStringList cells = row.trimmed().mid(1).chopped(1).split(u'|');
        for (QString &cell : cells)
            cell = cell.trimmed();
        return cells;
    };
    QDirIterator files(
        referenceDir, { QStringLiteral("*.md") }, QDir::Files, QDirIterator::Subdirectories);
    int fileCount = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "%s: cannot be read\n", qPrintable(file.fileName()));
            return 2;
        }
        ++fileCount;
        QTextStream in(&file);
        QString previous;
        // In a table whose header names a key column and an English column.
        int keyColumn = -1;
        int englishColumn = -1;
        while (!in.atEnd()) {
            const QString line = in.readLine();
            for (const auto *pattern : { &keyThenText, &textThenKey }) {
                const bool keyFirst = pattern == &keyThenText;
                auto matches = pattern->globalMatch(line);
                while (matches.hasNext()) {
                    const auto match = matches.next();
                    take(match.captured(keyFirst ? 1 : 2), match.captured(keyFirst ? 2 : 1));
                }
            }
            if (!line.startsWith(u'|')) {
                keyColumn = englishColumn = -1;
            } else if (ruleRow.match(line).hasMatch() && previous.startsWith(u'|')) {
                const QStringList header = cellsOf(previous.toLower());
                keyColumn = std::max(header.indexOf(QStringLiteral("key")),
                    header.indexOf(QStringLiteral("catalogue key")));
                englishColumn = -1;
                for (int i = 0; i < header.size() && englishColumn < 0; ++i) {
                    if (header[i].contains(QStringLiteral("english")))
                        englishColumn = i;
                }
            } else if (keyColumn >= 0 && englishColumn >= 0) {
                const QStringList cells = cellsOf(line);
                if (cells.size() > std::max(keyColumn, englishColumn)) {
                    const auto name = keyCell.match(cells[keyColumn]);
                    const auto text = quotedCell.match(cells[englishColumn]);
                    if (name.hasMatch() && text.hasMatch())
                        take(name.captured(1), text.captured(1));
                }
            }
            previous = line;
        }
    }
    if (fileCount == 0) {
        std::fprintf(stderr, "%s: no .md files\n", qPrintable(referenceDir));
        return 2;
    }
    QStringList sorted = lines.values();
    sorted.sort();
    QTextStream out(stdout);
    for (const QString &line : sorted)
        out << line << '\n';
    return 0;
}

std::optional<QList<QStringList>> readTable(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = path + QStringLiteral(": cannot be read");
        return std::nullopt;
    }
    QList<QStringList> rows;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        QStringList cells = line.split(u'\t');
        for (QString &cell : cells)
            cell = unescapeField(cell);
        rows << cells;
    }
    return rows;
}

// A quote of a message's text may stand for it with its placeholders left
// out ("Only from " for "Only from {supplierName}") or named otherwise.
bool reads(const Wordings &wordings, const QString &quote)
{
    static const QRegularExpression placeholder(QStringLiteral("\\{[^}]*\\}"));
    QString quoteShape = quote;
    quoteShape.replace(placeholder, QStringLiteral("{}"));
    for (const QString &wording : wordings) {
        // A quote may give a text's first paragraph only.
        if (wording == quote || wording.startsWith(quote + u'\n'))
            return true;
        if (!wording.contains(placeholder))
            continue;
        QString shape = wording;
        shape.replace(placeholder, QStringLiteral("{}"));
        if (shape == quoteShape || wording.contains(quote))
            return true;
    }
    return false;
}

int compare(const QString &quotedPath, const QString &textsDir, const QString &acceptedPath)
{
    QString error;
    const auto english = readEnglish(textsDir, &error);
    const auto quotes = english ? readTable(quotedPath, &error) : std::nullopt;
    const auto accepted = quotes ? readTable(acceptedPath, &error) : std::nullopt;
    if (!accepted) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }

    QMap<QPair<QString, QString>, bool> acceptedUsed;
    QStringList faults;
    for (const QStringList &row : *accepted) {
        if (row.size() < 3 || row[2].trimmed().isEmpty())
            faults << QStringLiteral("accepted difference without a reason: ") + row.join(u'\t');
        else
            acceptedUsed.insert({ row[0], row[1] }, false);
    }
    for (const QStringList &row : *quotes) {
        if (row.size() != 2) {
            faults << QStringLiteral("malformed line: ") + row.join(u'\t');
            continue;
        }
        const QString &key = row[0];
        const QString &quote = row[1];
        const auto found = english->constFind(key);
        const auto acceptance = acceptedUsed.find({ key, quote });
        if (found != english->cend() && reads(*found, quote))
            continue;
        if (acceptance != acceptedUsed.end()) {
            *acceptance = true;
            continue;
        }
        if (found == english->cend())
            faults << key + QStringLiteral(": quoted as \"") + escapeField(quote)
                    + QStringLiteral("\", not in the catalogue");
        else
            faults << key + QStringLiteral(": reads \"") + escapeField(found->join(u'|'))
                    + QStringLiteral("\", quoted as \"") + escapeField(quote) + u'"';
    }
    for (auto it = acceptedUsed.cbegin(); it != acceptedUsed.cend(); ++it) {
        if (!it.value())
            faults << it.key().first + QStringLiteral(": accepted difference \"")
                    + escapeField(it.key().second) + QStringLiteral("\" no longer occurs");
    }
    QTextStream out(stdout);
    for (const QString &fault : faults)
        out << fault << '\n';
    return faults.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] == u"extract")
        return extract(args[1], args[2]);
    if (args.size() == 4 && args[0] == u"compare")
        return compare(args[1], args[2], args[3]);
    std::fprintf(stderr,
        "usage: l10n_quotes extract REFERENCE_DIR TEXTS_DIR\n"
        "       l10n_quotes compare QUOTED_TSV TEXTS_DIR ACCEPTED_TSV\n");
    return 2;
}
