#pragma once
// The type-ahead pause for tests: nothing runs until the test says the
// pause has passed. Installed for a test's life; it keeps the debounces it
// handed out so the test can see what is pending.

#include "ui/typeahead/typeahead_debounce.h"

#include <QList>

#include <functional>
#include <memory>

class ManualTypeaheadDebounce final : public TypeaheadDebounce {
public:
    void run(std::function<void()> action) override
    {
        m_action = std::move(action);
        ++m_starts;
    }
    void cancel() override { m_action = nullptr; }

    bool isPending() const { return bool(m_action); }
    int starts() const { return m_starts; }
    // The pause has passed: the pending action runs.
    void elapse()
    {
        auto action = std::move(m_action);
        m_action = nullptr;
        if (action)
            action();
    }

private:
    std::function<void()> m_action;
    int m_starts = 0;
};

// Installs manual debounces while it lives.
class ManualTypeaheadDebounces {
public:
    ManualTypeaheadDebounces()
    {
        TypeaheadDebounce::setFactory([this] {
            auto made = std::make_unique<Shared>(this);
            return std::unique_ptr<TypeaheadDebounce>(std::move(made));
        });
    }
    ~ManualTypeaheadDebounces() { TypeaheadDebounce::setFactory({}); }
    ManualTypeaheadDebounces(const ManualTypeaheadDebounces &) = delete;
    ManualTypeaheadDebounces &operator=(const ManualTypeaheadDebounces &) = delete;

    // The debounce of the most recently made field.
    ManualTypeaheadDebounce &last() { return *m_all.last(); }
    // Every pending action runs.
    void elapseAll()
    {
        for (auto &debounce : m_all)
            debounce->elapse();
    }

private:
    // Forwards to a debounce the installer keeps, so it outlives the field
    // and a test can still see that nothing is pending once the field is gone.
    class Shared final : public TypeaheadDebounce {
    public:
        explicit Shared(ManualTypeaheadDebounces *owner)
            : m_target(std::make_shared<ManualTypeaheadDebounce>())
        {
            owner->m_all << m_target;
        }
        void run(std::function<void()> action) override { m_target->run(std::move(action)); }
        void cancel() override { m_target->cancel(); }

    private:
        std::shared_ptr<ManualTypeaheadDebounce> m_target;
    };

    QList<std::shared_ptr<ManualTypeaheadDebounce>> m_all;
};
