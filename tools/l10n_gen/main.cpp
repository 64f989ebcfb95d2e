// Generates the typed message catalogue from the text files under
// src/l10n/texts. Refuses (exit code 1, one line per fault on stderr) when the
// data is inconsistent, so that a missing text can never reach a build.
//
//   l10n_gen --texts DIR [--domains DIR]... [--out DIR]
//
// DIR holds languages.json, aliases.json and one folder per domain; --domains
// adds the domain folders of another directory (for checking texts before
// they move in). Without --out it only checks.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

struct Arg {
    QString name;
    QString type; // "int", "String", "List<String>"
};

struct Form {
    // A message's wording: either one text, or one/other by count.
    QString text;
    std::optional<QString> one;
};

struct Key {
    QString name;
    QString domain;
    bool isMethod = false;
    QList<Arg> args;
    QSet<QString> unused;
    QString pluralArg;
    // Resolved per language (after fallbacks and aliases).
    QMap<QString, Form> forms;
    // For alias methods: per language, the key whose method answers.
    QString aliasOf;
    QMap<QString, QString> aliasTargetPerLanguage;
};

QStringList g_errors;

void fail(const QString &message)
{
    g_errors << message;
}

std::optional<QJsonObject> readObject(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("%1: cannot be read").arg(path));
        return std::nullopt;
    }
    QJsonParseError error;
    const auto doc = QJsonDocument::fromJson(f.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        fail(QStringLiteral("%1: not a JSON object (%2 at offset %3)")
                 .arg(path, error.errorString())
                 .arg(error.offset));
        return std::nullopt;
    }
    return doc.object();
}

const QSet<QString> kCppKeywords = {
    QStringLiteral("alignas"),
    QStringLiteral("alignof"),
    QStringLiteral("and"),
    QStringLiteral("and_eq"),
    QStringLiteral("asm"),
    QStringLiteral("auto"),
    QStringLiteral("bitand"),
    QStringLiteral("bitor"),
    QStringLiteral("bool"),
    QStringLiteral("break"),
    QStringLiteral("case"),
    QStringLiteral("catch"),
    QStringLiteral("char"),
    QStringLiteral("class"),
    QStringLiteral("compl"),
    QStringLiteral("concept"),
    QStringLiteral("const"),
    QStringLiteral("consteval"),
    QStringLiteral("constexpr"),
    QStringLiteral("constinit"),
    QStringLiteral("continue"),
    QStringLiteral("co_await"),
    QStringLiteral("co_return"),
    QStringLiteral("co_yield"),
    QStringLiteral("decltype"),
    QStringLiteral("default"),
    QStringLiteral("delete"),
    QStringLiteral("do"),
    QStringLiteral("double"),
    QStringLiteral("else"),
    QStringLiteral("enum"),
    QStringLiteral("explicit"),
    QStringLiteral("export"),
    QStringLiteral("extern"),
    QStringLiteral("false"),
    QStringLiteral("float"),
    QStringLiteral("for"),
    QStringLiteral("friend"),
    QStringLiteral("goto"),
    QStringLiteral("if"),
    QStringLiteral("inline"),
    QStringLiteral("int"),
    QStringLiteral("long"),
    QStringLiteral("mutable"),
    QStringLiteral("namespace"),
    QStringLiteral("new"),
    QStringLiteral("noexcept"),
    QStringLiteral("not"),
    QStringLiteral("not_eq"),
    QStringLiteral("nullptr"),
    QStringLiteral("operator"),
    QStringLiteral("or"),
    QStringLiteral("or_eq"),
    QStringLiteral("private"),
    QStringLiteral("protected"),
    QStringLiteral("public"),
    QStringLiteral("register"),
    QStringLiteral("requires"),
    QStringLiteral("return"),
    QStringLiteral("short"),
    QStringLiteral("signed"),
    QStringLiteral("sizeof"),
    QStringLiteral("static"),
    QStringLiteral("struct"),
    QStringLiteral("switch"),
    QStringLiteral("template"),
    QStringLiteral("this"),
    QStringLiteral("throw"),
    QStringLiteral("true"),
    QStringLiteral("try"),
    QStringLiteral("typedef"),
    QStringLiteral("typeid"),
    QStringLiteral("typename"),
    QStringLiteral("union"),
    QStringLiteral("unsigned"),
    QStringLiteral("using"),
    QStringLiteral("virtual"),
    QStringLiteral("void"),
    QStringLiteral("volatile"),
    QStringLiteral("while"),
    QStringLiteral("xor"),
    QStringLiteral("xor_eq"),
};

QString cppName(const QString &key)
{
    return kCppKeywords.contains(key) ? key + u'_' : key;
}

QString className(const QString &language)
{
    return QStringLiteral("AppLocalizations") + language.left(1).toUpper() + language.mid(1);
}

QString cppLiteral(const QString &text)
{
    QString out = QStringLiteral("u\"");
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'"')
            out += QStringLiteral("\\\"");
        else if (u == u'\\')
            out += QStringLiteral("\\\\");
        else if (u == u'\n')
            out += QStringLiteral("\\n");
        else if (u == u'\t')
            out += QStringLiteral("\\t");
        else if (u == u'?')
            out += QStringLiteral("\\?");
        else if (u >= 0x20 && u < 0x7f)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QChar(u'0'));
    }
    out += QStringLiteral("\"_s");
    return out;
}

const QRegularExpression kPlaceholder(QStringLiteral("\\{([A-Za-z_][A-Za-z0-9_]*)\\}"));
const QRegularExpression kIdentifier(QStringLiteral("^[a-z][A-Za-z0-9]*$"));

bool checkPlaceholders(const Key &key, const QString &language, const QString &text)
{
    QSet<QString> declared;
    for (const auto &a : key.args)
        declared.insert(a.name);
    QSet<QString> used;
    bool ok = true;
    auto it = kPlaceholder.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString name = m.captured(1);
        if (!declared.contains(name)) {
            fail(QStringLiteral("%1 (%2): placeholder {%3} is not an argument of the message")
                     .arg(key.name, language, name));
            ok = false;
        }
        used.insert(name);
    }
    for (const auto &a : key.args) {
        // The plural argument chooses the wording; its text need not show it.
        if (!used.contains(a.name) && !key.unused.contains(a.name) && a.name != key.pluralArg) {
            fail(QStringLiteral("%1 (%2): argument %3 does not appear in the text")
                     .arg(key.name, language, a.name));
            ok = false;
        }
    }
    return ok;
}

std::optional<Form> readForm(
    const Key &key, const QString &language, const QJsonValue &value, const QString &where)
{
    if (!key.isMethod) {
        if (!value.isString()) {
            fail(QStringLiteral("%1: %2 must be a text").arg(where, key.name));
            return std::nullopt;
        }
        return Form { value.toString(), std::nullopt };
    }
    Form form;
    if (value.isString()) {
        form.text = value.toString();
    } else if (value.isObject()) {
        const auto o = value.toObject();
        if (o.contains(QStringLiteral("one")) || o.contains(QStringLiteral("other"))) {
            if (key.pluralArg.isEmpty()) {
                fail(QStringLiteral("%1: %2 has plural forms but declares no plural argument")
                         .arg(where, key.name));
                return std::nullopt;
            }
            if (!o.value(QStringLiteral("one")).isString()
                || !o.value(QStringLiteral("other")).isString()) {
                fail(QStringLiteral("%1: %2 needs both \"one\" and \"other\" texts")
                         .arg(where, key.name));
                return std::nullopt;
            }
            form.one = o.value(QStringLiteral("one")).toString();
            form.text = o.value(QStringLiteral("other")).toString();
        } else if (o.value(QStringLiteral("text")).isString()) {
            form.text = o.value(QStringLiteral("text")).toString();
        } else {
            fail(QStringLiteral("%1: %2 has no text").arg(where, key.name));
            return std::nullopt;
        }
    } else {
        fail(QStringLiteral("%1: %2 must be a text or an object").arg(where, key.name));
        return std::nullopt;
    }
    bool ok = checkPlaceholders(key, language, form.text);
    if (form.one)
        ok = checkPlaceholders(key, language, *form.one) && ok;
    if (!ok)
        return std::nullopt;
    return form;
}

bool readDeclaration(Key &key, const QJsonValue &value, const QString &where)
{
    if (value.isString())
        return true;
    if (!value.isObject()) {
        fail(QStringLiteral("%1: %2 must be a text or a message object").arg(where, key.name));
        return false;
    }
    const auto o = value.toObject();
    const auto args = o.value(QStringLiteral("args"));
    if (!args.isArray() || args.toArray().isEmpty()) {
        fail(QStringLiteral("%1: message %2 declares no \"args\"").arg(where, key.name));
        return false;
    }
    key.isMethod = true;
    QSet<QString> seen;
    for (const auto &a : args.toArray()) {
        const auto parts = a.toString().split(u':');
        if (parts.size() != 2) {
            fail(QStringLiteral("%1: %2: argument \"%3\" is not \"name: type\"")
                     .arg(where, key.name, a.toString()));
            return false;
        }
        Arg arg { parts[0].trimmed(), parts[1].trimmed() };
        if (arg.type != u"int" && arg.type != u"String" && arg.type != u"List<String>") {
            fail(QStringLiteral("%1: %2: argument %3 has unknown type %4")
                     .arg(where, key.name, arg.name, arg.type));
            return false;
        }
        if (seen.contains(arg.name)) {
            fail(QStringLiteral("%1: %2: argument %3 declared twice")
                     .arg(where, key.name, arg.name));
            return false;
        }
        seen.insert(arg.name);
        key.args << arg;
    }
    for (const auto &u : o.value(QStringLiteral("unused")).toArray()) {
        if (!seen.contains(u.toString())) {
            fail(QStringLiteral("%1: %2: unused argument %3 is not declared")
                     .arg(where, key.name, u.toString()));
            return false;
        }
        key.unused.insert(u.toString());
    }
    key.pluralArg = o.value(QStringLiteral("plural")).toString();
    if (!key.pluralArg.isEmpty()) {
        bool found = false;
        for (const auto &a : key.args)
            found = found || (a.name == key.pluralArg && a.type == u"int");
        if (!found) {
            fail(QStringLiteral("%1: %2: plural argument %3 is not an int argument")
                     .arg(where, key.name, key.pluralArg));
            return false;
        }
    }
    return true;
}

struct Catalogue {
    QStringList languages;
    QString templateLanguage;
    QMap<QString, QString> fallback;
    QList<Key> keys; // getters and methods, in generation order
    QHash<QString, qsizetype> index;
};

void load(Catalogue &cat, const QString &root, const QStringList &domainRoots)
{
    const auto langs = readObject(root + QStringLiteral("/languages.json"));
    if (!langs)
        return;
    for (const auto &l : langs->value(QStringLiteral("languages")).toArray())
        cat.languages << l.toString();
    cat.templateLanguage = langs->value(QStringLiteral("template")).toString();
    const auto fb = langs->value(QStringLiteral("fallback")).toObject();
    for (auto it = fb.begin(); it != fb.end(); ++it)
        cat.fallback.insert(it.key(), it.value().toString());
    if (!cat.languages.contains(cat.templateLanguage)) {
        fail(QStringLiteral("languages.json: the template language is not a language"));
        return;
    }

    QStringList domainDirs;
    for (const auto &r : QStringList { root } + domainRoots) {
        for (const auto &d : QDir(r).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            domainDirs << r + u'/' + d;
    }
    for (const auto &domainDir : domainDirs) {
        const QString domain = QFileInfo(domainDir).fileName();
        const QString base = domainDir + u'/';
        const auto templ = readObject(base + cat.templateLanguage + QStringLiteral(".json"));
        if (!templ)
            continue;
        const qsizetype first = cat.keys.size();
        QSet<QString> rejected; // already reported; their translations are not checked
        for (auto it = templ->begin(); it != templ->end(); ++it) {
            Key key;
            key.name = it.key();
            key.domain = domain;
            const QString where = domain + u'/' + cat.templateLanguage + QStringLiteral(".json");
            if (!kIdentifier.match(key.name).hasMatch()) {
                fail(QStringLiteral("%1: %2 is not a lower camel case key").arg(where, key.name));
                continue;
            }
            if (cat.index.contains(key.name)) {
                fail(QStringLiteral("%1: %2 is already defined in %3")
                         .arg(where, key.name, cat.keys[cat.index[key.name]].domain));
                continue;
            }
            if (!readDeclaration(key, it.value(), where)) {
                rejected.insert(key.name);
                continue;
            }
            const auto form = readForm(key, cat.templateLanguage, it.value(), where);
            if (!form) {
                rejected.insert(key.name);
                continue;
            }
            key.forms.insert(cat.templateLanguage, *form);
            cat.index.insert(key.name, cat.keys.size());
            cat.keys << key;
        }
        QSet<QString> domainKeys;
        for (qsizetype i = first; i < cat.keys.size(); ++i)
            domainKeys.insert(cat.keys[i].name);

        for (const auto &language : cat.languages) {
            if (language == cat.templateLanguage)
                continue;
            const QString file = base + language + QStringLiteral(".json");
            const QString where = domain + u'/' + language + QStringLiteral(".json");
            const bool isFallback = cat.fallback.contains(language);
            if (!QFile::exists(file)) {
                if (!isFallback)
                    fail(QStringLiteral("%1: missing").arg(where));
                continue;
            }
            const auto texts = readObject(file);
            if (!texts)
                continue;
            for (auto it = texts->begin(); it != texts->end(); ++it) {
                if (rejected.contains(it.key()))
                    continue;
                if (!domainKeys.contains(it.key())) {
                    fail(QStringLiteral("%1: %2 is not a key of this domain").arg(where, it.key()));
                    continue;
                }
                Key &key = cat.keys[cat.index[it.key()]];
                if (const auto form = readForm(key, language, it.value(), where))
                    key.forms.insert(language, *form);
            }
            if (!isFallback) {
                for (qsizetype i = first; i < cat.keys.size(); ++i) {
                    if (!texts->contains(cat.keys[i].name))
                        fail(QStringLiteral("%1: key %2 is missing").arg(where, cat.keys[i].name));
                }
            }
        }
    }
    // Fallback languages take the texts they do not define themselves.
    for (auto &key : cat.keys) {
        for (auto it = cat.fallback.begin(); it != cat.fallback.end(); ++it) {
            if (!key.forms.contains(it.key()) && key.forms.contains(it.value()))
                key.forms.insert(it.key(), key.forms.value(it.value()));
        }
    }

    // Aliases: resolved here so the generated tables cannot drift from their source keys.
    const auto aliases = readObject(root + QStringLiteral("/aliases.json"));
    if (!aliases)
        return;
    QList<Key> aliasKeys;
    for (auto it = aliases->begin(); it != aliases->end(); ++it) {
        const QString where = QStringLiteral("aliases.json");
        const QString name = it.key();
        const auto o = it.value().toObject();
        const QString of = o.value(QStringLiteral("of")).toString();
        if (!kIdentifier.match(name).hasMatch()) {
            fail(QStringLiteral("%1: %2 is not a lower camel case key").arg(where, name));
            continue;
        }
        if (cat.index.contains(name)) {
            fail(QStringLiteral("%1: %2 is already a key of %3")
                     .arg(where, name, cat.keys[cat.index[name]].domain));
            continue;
        }
        if (!cat.index.contains(of)) {
            fail(QStringLiteral("%1: %2 is an alias of %3, which is not a key")
                     .arg(where, name, of.isEmpty() ? QStringLiteral("(nothing)") : of));
            continue;
        }
        const Key &target = cat.keys[cat.index[of]];
        Key alias = target;
        alias.name = name;
        alias.domain = QStringLiteral("aliases");
        alias.aliasOf = of;
        alias.forms.clear();
        bool ok = true;
        for (const auto &language : cat.languages) {
            const auto exception = o.value(language);
            QString source = of;
            if (exception.isString()) {
                source = exception.toString();
                if (!cat.index.contains(source)) {
                    fail(QStringLiteral("%1: %2 (%3) takes the text of %4, which is not a key")
                             .arg(where, name, language, source));
                    ok = false;
                    continue;
                }
                const Key &other = cat.keys[cat.index[source]];
                if (other.isMethod != target.isMethod || other.args.size() != target.args.size()) {
                    fail(QStringLiteral("%1: %2 (%3): %4 does not have the form of %5")
                             .arg(where, name, language, source, of));
                    ok = false;
                    continue;
                }
            } else if (exception.isObject()) {
                const auto own = exception.toObject();
                const auto form = readForm(alias, language,
                    alias.isMethod ? QJsonValue(own) : own.value(QStringLiteral("text")), where);
                if (!form) {
                    ok = false;
                    continue;
                }
                alias.forms.insert(language, *form);
                continue;
            } else if (!exception.isUndefined()) {
                fail(QStringLiteral("%1: %2 (%3): expected a key or {\"text\": ...}")
                         .arg(where, name, language));
                ok = false;
                continue;
            }
            alias.forms.insert(language, cat.keys[cat.index[source]].forms.value(language));
            alias.aliasTargetPerLanguage.insert(language, source);
        }
        for (auto k = o.begin(); k != o.end(); ++k) {
            if (k.key() != u"of" && !cat.languages.contains(k.key())) {
                fail(QStringLiteral("%1: %2: %3 is not a language").arg(where, name, k.key()));
                ok = false;
            }
        }
        if (ok)
            aliasKeys << alias;
    }
    for (auto &alias : aliasKeys) {
        cat.index.insert(alias.name, cat.keys.size());
        cat.keys << alias;
    }
}

QString argType(const Arg &a)
{
    if (a.type == u"int")
        return QStringLiteral("int");
    if (a.type == u"String")
        return QStringLiteral("const QString &");
    return QStringLiteral("const QStringList &");
}

QString paramList(const Key &key, bool named)
{
    QStringList params;
    for (const auto &a : key.args) {
        if (!named)
            params << argType(a);
        else if (key.unused.contains(a.name) || a.name == key.pluralArg)
            params << QStringLiteral("[[maybe_unused]] ") + argType(a) + QStringLiteral(" ")
                    + a.name;
        else
            params << argType(a) + QStringLiteral(" ") + a.name;
    }
    return params.join(QStringLiteral(", "));
}

QString argExpression(const Key &key, const QString &name)
{
    for (const auto &a : key.args) {
        if (a.name != name)
            continue;
        if (a.type == u"int")
            return QStringLiteral("QString::number(") + name + u')';
        if (a.type == u"List<String>")
            return QStringLiteral("(u'[' + ") + name + QStringLiteral(".join(u\", \"_s) + u']')");
        return name;
    }
    return {};
}

QString composeExpression(const Key &key, const QString &text)
{
    QStringList pieces;
    qsizetype pos = 0;
    auto it = kPlaceholder.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.capturedStart() > pos)
            pieces << cppLiteral(text.mid(pos, m.capturedStart() - pos));
        pieces << argExpression(key, m.captured(1));
        pos = m.capturedEnd();
    }
    if (pos < text.size())
        pieces << cppLiteral(text.mid(pos));
    if (pieces.isEmpty())
        return QStringLiteral("QString()");
    if (pieces.size() == 1 && !pieces[0].startsWith(u'u'))
        return QStringLiteral("QString(") + pieces[0] + u')';
    // Start from a QString so that every '+' is a QString concatenation.
    if (!pieces[0].endsWith(QStringLiteral("_s")))
        pieces.prepend(QStringLiteral("QString()"));
    return pieces.join(QStringLiteral(" + "));
}

bool writeFile(const QString &path, const QString &content)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && QString::fromUtf8(existing.readAll()) == content)
        return true; // unchanged: keep the timestamp so nothing rebuilds
    existing.close();
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fail(QStringLiteral("%1: cannot be written").arg(path));
        return false;
    }
    f.write(content.toUtf8());
    return true;
}

void generate(const Catalogue &cat, const QString &out)
{
    QList<const Key *> getters;
    QList<const Key *> methods;
    for (const auto &k : cat.keys)
        (k.isMethod ? methods : getters) << &k;

    QString h;
    QTextStream hs(&h);
    hs << "// Generated from src/l10n/texts by l10n_gen. Do not edit.\n"
          "#pragma once\n\n"
          "#include <QString>\n#include <QStringList>\n\n"
          "#include <memory>\n\n"
          "class AppLocalizations\n{\npublic:\n"
          "    virtual ~AppLocalizations();\n"
          "    AppLocalizations(const AppLocalizations &) = delete;\n"
          "    AppLocalizations &operator=(const AppLocalizations &) = delete;\n\n"
          "    const QString &localeName() const { return m_localeName; }\n\n"
          "    static constexpr int getterCount = "
       << getters.size() << ";\n    static constexpr int methodCount = " << methods.size()
       << ";\n    static constexpr int keyCount = getterCount + methodCount;\n"
          "    // For catalogue-wide checks: the key and text of getter i.\n"
          "    static const char *getterName(int i);\n"
          "    const QString &getterText(int i) const { return m_texts[i]; }\n"
          "    static const char *methodName(int i);\n"
          "    // The languages of the catalogue, in catalogue order.\n"
          "    static const QStringList &supportedLanguageCodes();\n\n";
    for (int i = 0; i < getters.size(); ++i)
        hs << "    QString " << cppName(getters[i]->name) << "() const { return m_texts[" << i
           << "]; }\n";
    hs << "\n";
    for (const auto *m : methods)
        hs << "    virtual QString " << cppName(m->name) << "(" << paramList(*m, false)
           << ") const = 0;\n";
    hs << "\nprotected:\n"
          "    AppLocalizations(const QString &localeName, const QString *texts)\n"
          "        : m_localeName(localeName), m_texts(texts)\n    {\n    }\n\n"
          "private:\n    QString m_localeName;\n    const QString *m_texts;\n};\n\n";
    for (const auto &language : cat.languages) {
        const QString cls = className(language);
        hs << "class " << cls << " final : public AppLocalizations\n{\npublic:\n"
           << "    explicit " << cls << "(const QString &localeName = QStringLiteral(\"" << language
           << "\"));\n";
        for (const auto *m : methods)
            hs << "    QString " << cppName(m->name) << "(" << paramList(*m, false)
               << ") const override;\n";
        hs << "};\n\n";
    }
    writeFile(out + QStringLiteral("/app_localizations.h"), h);

    QString c;
    QTextStream cs(&c);
    cs << "// Generated from src/l10n/texts by l10n_gen. Do not edit.\n"
          "#include \"app_localizations.h\"\n\n"
          "AppLocalizations::~AppLocalizations() = default;\n\n"
          "namespace {\nconst char *const kGetterNames[] = {\n";
    for (const auto *g : getters)
        cs << "    \"" << g->name << "\",\n";
    cs << "};\nconst char *const kMethodNames[] = {\n";
    for (const auto *m : methods)
        cs << "    \"" << m->name << "\",\n";
    cs << "};\n} // namespace\n\n"
          "const char *AppLocalizations::getterName(int i) { return kGetterNames[i]; }\n"
          "const char *AppLocalizations::methodName(int i) { return kMethodNames[i]; }\n\n"
          "const QStringList &AppLocalizations::supportedLanguageCodes()\n{\n"
          "    static const QStringList codes = {";
    for (const auto &language : cat.languages)
        cs << "QStringLiteral(\"" << language << "\"), ";
    cs << "};\n    return codes;\n}\n";
    writeFile(out + QStringLiteral("/app_localizations.cpp"), c);

    for (const auto &language : cat.languages) {
        const QString cls = className(language);
        QString l;
        QTextStream ls(&l);
        ls << "// Generated from src/l10n/texts by l10n_gen. Do not edit.\n"
              "#include \"app_localizations.h\"\n\n"
              "using namespace Qt::Literals::StringLiterals;\n\n"
              "namespace {\n"
              "// Built when the language is first asked for, not at start: a till\n"
              "// shows one or two of the languages, and a table at namespace scope\n"
              "// would have every one of them constructed before main.\n"
              "const QString *texts()\n{\n    static const QString kTexts[] = {\n";
        for (const auto *g : getters)
            ls << "        " << cppLiteral(g->forms.value(language).text) << ",\n";
        ls << "    };\n    return kTexts;\n}\n} // namespace\n\n"
           << cls << "::" << cls
           << "(const QString &localeName)\n    : AppLocalizations(localeName, texts())\n{\n}\n";
        for (const auto *m : methods) {
            ls << "\nQString " << cls << "::" << cppName(m->name) << "(" << paramList(*m, true)
               << ") const\n{\n";
            const auto target = m->aliasTargetPerLanguage.value(language);
            if (!target.isEmpty()) {
                QStringList names;
                for (const auto &a : m->args)
                    names << a.name;
                ls << "    return " << cppName(target) << "(" << names.join(QStringLiteral(", "))
                   << ");\n}\n";
                continue;
            }
            const Form form = m->forms.value(language);
            if (form.one) {
                ls << "    if (" << m->pluralArg << " == 1)\n        return "
                   << composeExpression(*m, *form.one) << ";\n";
            }
            ls << "    return " << composeExpression(*m, form.text) << ";\n}\n";
        }
        writeFile(
            out + QStringLiteral("/app_localizations_") + language + QStringLiteral(".cpp"), l);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString texts;
    QString out;
    QStringList domainRoots;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == u"--texts")
            texts = args[++i];
        else if (args[i] == u"--domains")
            domainRoots << args[++i];
        else if (args[i] == u"--out")
            out = args[++i];
    }
    if (texts.isEmpty()) {
        std::fprintf(stderr, "usage: l10n_gen --texts DIR [--domains DIR]... [--out DIR]\n");
        return 2;
    }
    Catalogue cat;
    load(cat, texts, domainRoots);
    if (g_errors.isEmpty() && !out.isEmpty()) {
        QDir().mkpath(out);
        generate(cat, out);
    }
    for (const auto &e : g_errors)
        std::fprintf(stderr, "l10n_gen: %s\n", qPrintable(e));
    if (!g_errors.isEmpty())
        return 1;
    if (out.isEmpty())
        std::printf("l10n_gen: %lld keys in %lld languages are consistent\n",
            static_cast<long long>(cat.keys.size()), static_cast<long long>(cat.languages.size()));
    return 0;
}
