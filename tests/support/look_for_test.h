#pragma once
// A test that has to hold in both looks: its _data() rows, and the look of
// a row switched on for that row alone.
//
//   void theTitlesCanBeRead_data() { testing::addLookRows(); }
//   void theTitlesCanBeRead()
//   {
//       QFETCH(DizevaThemeSetting, look);
//       const testing::LookForTest shown(look);
//       ...
//   }

#include "ui/theme/app_theme.h"

#include <QTest>

namespace testing {

inline void addLookRows()
{
    QTest::addColumn<DizevaThemeSetting>("look");
    QTest::newRow("default look") << DizevaThemeSetting::zaduDefault;
    QTest::newRow("partner look") << DizevaThemeSetting::vorozorAzovavi;
}

// Applies the look; the one before is set back when the test ends, passed
// or failed, so the next test starts in it.
class LookForTest {
public:
    explicit LookForTest(DizevaThemeSetting look)
        : m_was(ThemeController::instance().setting())
    {
        ThemeController::instance().setSetting(look);
        ThemeController::instance().apply();
    }
    ~LookForTest() { ThemeController::instance().setSetting(m_was); }
    LookForTest(const LookForTest &) = delete;
    LookForTest &operator=(const LookForTest &) = delete;

private:
    DizevaThemeSetting m_was;
};

} // namespace testing
