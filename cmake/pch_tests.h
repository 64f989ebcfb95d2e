#pragma once
// Precompiled for every test runner: the layers' Qt headers and QtTest,
// which alone costs seconds of parsing per test file.
#include "pch_widgets.h"

#include <QtTest/QtTest>
