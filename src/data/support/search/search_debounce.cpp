#include "data/support/search/search_debounce.h"

#include "data/support/search/debouncer.h"

namespace {
class TimerSearchDebounce final : public SearchDebounce {
public:
    explicit TimerSearchDebounce(int milliseconds)
        : m_debouncer(milliseconds)
    {
    }
    void run(std::function<void()> action) override { m_debouncer.run(std::move(action)); }
    void cancel() override { m_debouncer.cancel(); }
    bool isRunning() const override { return m_debouncer.isRunning(); }

private:
    CustomDebouncer m_debouncer;
};

SearchDebounce::Factory &factory()
{
    static SearchDebounce::Factory installed;
    return installed;
}
} // namespace

std::unique_ptr<SearchDebounce> SearchDebounce::create(int milliseconds)
{
    if (factory())
        return factory()(milliseconds);
    return std::make_unique<TimerSearchDebounce>(milliseconds);
}

void SearchDebounce::setFactory(Factory newFactory)
{
    factory() = std::move(newFactory);
}
