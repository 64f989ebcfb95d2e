#pragma once
// The customer search the main menu hands over to, until the customers
// screens install theirs: it records what it was opened with and stays
// open until the test closes it (or the fake goes, which closes it too, so
// that no hand-over is left waiting for ever).

#include "shell/menu/customer_search_handover.h"

#include <QObject>
#include <QPair>
#include <QStringList>

#include <QCoroTask>

#include <coroutine>
#include <utility>

namespace testing {

class FakeCustomerSearch : public QObject {
    Q_OBJECT
public:
    FakeCustomerSearch()
    {
        setCustomerSearchOpener([this](QWidget *, QString title, QString text) -> QCoro::Task<> {
            opened << qMakePair(title, text);
            m_open = true;
            co_await UntilClosed { this };
        });
    }
    ~FakeCustomerSearch() override
    {
        setCustomerSearchOpener({});
        close();
    }

    bool isOpen() const { return m_open; }
    // Ends the open search at once. (An await of a queued signal would be
    // dropped if the fake went before the event loop turned.)
    void close()
    {
        m_open = false;
        if (const std::coroutine_handle<> waiting = std::exchange(m_waiting, {}))
            waiting.resume();
    }

    QList<QPair<QString, QString>> opened; // (title, initial search text)

private:
    struct UntilClosed {
        FakeCustomerSearch *search;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiting) noexcept
        {
            search->m_waiting = waiting;
        }
        void await_resume() const noexcept { }
    };

    bool m_open = false;
    std::coroutine_handle<> m_waiting;
};

} // namespace testing
