#include "data/support/session/secret_text.h"

#include <utility>

namespace {

void wipe(QString &text)
{
    // The buffer is never shared (every copy and reveal() is a deep copy);
    // should it be, it is left to its other owner rather than altered.
    if (!text.isEmpty() && text.isDetached()) {
        volatile char16_t *data = reinterpret_cast<volatile char16_t *>(text.data());
        for (qsizetype i = 0; i < text.size(); ++i)
            data[i] = 0;
    }
    text = QString();
}

} // namespace

QString SecretText::ownCopy(const QString &text)
{
    // A deep copy, so that wiping ours leaves no second buffer behind.
    return QString(text.constData(), text.size());
}

SecretText::SecretText(const QString &text)
    : m_text(ownCopy(text))
{
}

SecretText::SecretText(const SecretText &other)
    : m_text(ownCopy(other.m_text))
{
}

SecretText &SecretText::operator=(const SecretText &other)
{
    if (this != &other) {
        wipe(m_text);
        m_text = ownCopy(other.m_text);
    }
    return *this;
}

SecretText::SecretText(SecretText &&other) noexcept
    : m_text(std::exchange(other.m_text, QString()))
{
}

SecretText &SecretText::operator=(SecretText &&other) noexcept
{
    if (this != &other) {
        wipe(m_text);
        m_text = std::exchange(other.m_text, QString());
    }
    return *this;
}

SecretText::~SecretText()
{
    wipe(m_text);
}

void SecretText::clear()
{
    wipe(m_text);
}

bool SecretText::matches(const QString &candidate) const
{
    if (candidate.size() != m_text.size())
        return false;
    char16_t difference = 0;
    for (qsizetype i = 0; i < m_text.size(); ++i)
        difference |= m_text[i].unicode() ^ candidate[i].unicode();
    return difference == 0;
}

QDebug operator<<(QDebug debug, const SecretText &)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "<hidden>";
    return debug;
}
