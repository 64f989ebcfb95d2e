#pragma once
// Anything but an unreachable backend that went wrong while an answer was
// read: the message, and the URL of the request.

#include "foundation/exceptions.h"

#include <QUrl>

class ClientException : public AppException {
public:
    ClientException(QString message, QUrl uri, bool unreadableAnswer = false)
        : AppException(std::move(message))
        , m_uri(std::move(uri))
        , m_unreadableAnswer(unreadableAnswer)
    {
    }
    const QUrl &uri() const { return m_uri; }
    bool isUnreadableAnswer() const override { return m_unreadableAnswer; }
    QString toString() const override
    {
        return QStringLiteral("ClientException: ") + message() + QStringLiteral(", uri=")
            + m_uri.toString();
    }

private:
    QUrl m_uri;
    bool m_unreadableAnswer = false;
};
