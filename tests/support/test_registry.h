#pragma once
// Every test class registers itself with ZADU_TEST(Class); a test folder builds
// into one executable that runs one class per ctest entry (or all of them).

#include <QObject>
#include <QtTest/QtTest>

#include <functional>
#include <memory>

namespace testing {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

bool registerTest(const char *name, TestFactory factory);

} // namespace testing

#define ZADU_TEST(Class)                                                                           \
    namespace {                                                                                    \
    [[maybe_unused]] const bool registered_##Class                                                 \
        = ::testing::registerTest(#Class, [] { return std::make_unique<Class>(); });               \
    }
