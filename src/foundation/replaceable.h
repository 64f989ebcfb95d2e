#pragma once
// The one instance of an interface that start-up or a test replaces, and
// the default it goes back to when given none: a seam is never empty.
//
//   namespace { class SilentLog final : public Log { ... }; }
//   Log &Log::instance() { return ReplaceableInstance<Log, SilentLog>::get(); }
//   void Log::setInstance(std::unique_ptr<Log> log)
//   {
//       ReplaceableInstance<Log, SilentLog>::set(std::move(log));
//   }

#include <memory>
#include <utility>

template <class Interface, class Default> class ReplaceableInstance {
public:
    static Interface &get() { return *held(); }
    static void set(std::unique_ptr<Interface> next)
    {
        held() = next ? std::move(next) : std::make_unique<Default>();
    }

private:
    static std::unique_ptr<Interface> &held()
    {
        static std::unique_ptr<Interface> instance = std::make_unique<Default>();
        return instance;
    }
};
