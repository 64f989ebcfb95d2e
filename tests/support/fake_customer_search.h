#pragma once
// The customer search the main menu hands over to, until the customers
// screens install theirs: it records what it was opened with and stays
// open until the test closes it.

#include "shell/menu/customer_search_handover.h"

#include <QObject>
#include <QPair>
#include <QStringList>

#include <QCoroSignal>

namespace testing {

class FakeCustomerSearch : public QObject {
    Q_OBJECT
public:
    FakeCustomerSearch()
    {
        setCustomerSearchOpener([this](QWidget *, QString title, QString text) -> QCoro::Task<> {
            opened << qMakePair(title, text);
            m_open = true;
            co_await qCoro(this, &FakeCustomerSearch::closed);
        });
    }
    ~FakeCustomerSearch() override { setCustomerSearchOpener({}); }

    bool isOpen() const { return m_open; }
    void close()
    {
        m_open = false;
        Q_EMIT closed();
    }

    QList<QPair<QString, QString>> opened; // (title, initial search text)

Q_SIGNALS:
    void closed();

private:
    bool m_open = false;
};

} // namespace testing
