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

// Names a ctest fixture the classes of this file need (tests/CMakeLists.txt
// reads the line): ZADU_TEST_FIXTURE(rabbitmq) runs them against the
// private broker node, one such class at a time.
#define ZADU_TEST_FIXTURE(name)
