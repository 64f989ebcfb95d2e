/*
 * Supplies the pause behind the type-ahead search, either from an installed factory or as a real
 * timer.
 */
#include "ui/typeahead/typeahead_debounce.h"

#include "data/support/search/debouncer.h"

namespace {
class TimerTypeaheadDebounce final : public TypeaheadDebounce {
public:
    void run(std::function<void()> action) override { m_debouncer.run(std::move(action)); }
    void cancel() override { m_debouncer.cancel(); }

private:
    CustomDebouncer m_debouncer { kMilliseconds };
};

// A function-local static is built on first use, so it is ready even for calls made during static
// initialisation.
TypeaheadDebounce::Factory &factory()
{
    static TypeaheadDebounce::Factory installed;
    return installed;
}
} // namespace

std::unique_ptr<TypeaheadDebounce> TypeaheadDebounce::create()
{
    // Asked at each creation; a new factory leaves existing debounces unchanged.
    if (factory())
        return factory()();
    return std::make_unique<TimerTypeaheadDebounce>();
}

void TypeaheadDebounce::setFactory(Factory newFactory)
{
    factory() = std::move(newFactory);
}
