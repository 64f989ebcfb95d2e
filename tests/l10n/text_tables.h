#pragma once
// One table per domain of catalogue texts (src/l10n/texts/<folder>), walked
// by the one text test (test_texts.cpp): the texts quoted for its keys, which
// getters German words itself, how many keys, getters and methods the domain
// holds, and its messages with their arguments filled in. A domain's own
// wording rules (plural forms, where an argument goes in a language) are
// tests of their own beside its table.

#include <QByteArray>
#include <QList>

#include <cstddef>

// Which getters of the domain German shows in English, beyond the listed ones.
enum class GermanRest {
    Listed, // only the listed getters are checked
    English, // every getter not listed as German's own shows the English text
    Own, // every getter not listed as English has a German text of its own
};

struct TextDomain {
    const char *folder;
    // Keys, getters and methods of the domain, aliases of other keys
    // included.
    int keys;
    int getters;
    int methods;
    // Getters of the domain that show another key's text (aliases.json).
    QList<QByteArray> aliases;
    // Keys the client adds to the domain beyond those counted.
    QList<QByteArray> added;
    // Rows (language, key, expected) of the quoted texts, added to the
    // current test data.
    void (*quotedTexts)();
    // Rows (actual, expected) of the messages.
    void (*messages)();
    QList<QByteArray> germanOwn;
    QList<QByteArray> germanEnglish;
    GermanRest germanRest;
};

// A table's list of keys as the domain declares it.
template <std::size_t N> QList<QByteArray> keysOf(const char *const (&keys)[N])
{
    QList<QByteArray> out;
    out.reserve(qsizetype(N));
    for (const char *key : keys)
        out.append(QByteArray(key));
    return out;
}

const TextDomain &campaignTexts();
const TextDomain &commonTexts();
const TextDomain &customerTexts();
const TextDomain &deliveryTexts();
const TextDomain &paymentTexts();
const TextDomain &productTexts();
const TextDomain &purchasingTexts();
const TextDomain &receiptTexts();
const TextDomain &receivementTexts();
const TextDomain &saleTexts();
const TextDomain &serviceOrderTexts();
const TextDomain &shellTexts();
const TextDomain &tillTexts();

inline QList<const TextDomain *> textDomains()
{
    return { &shellTexts(), &serviceOrderTexts(), &commonTexts(), &saleTexts(), &paymentTexts(),
        &tillTexts(), &receiptTexts(), &customerTexts(), &deliveryTexts(), &productTexts(),
        &campaignTexts(), &purchasingTexts(), &receivementTexts() };
}
