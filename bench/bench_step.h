#pragma once
// A step of a benchmark that can throw (the stand-in's seeding, a read the
// client gave up on): its failure is printed with the step's name and the
// bench goes on to print what it measured, where an uncaught exception
// ended the process in std::terminate with nothing printed but the
// exception's type.

#include <cstdio>
#include <exception>

template <class Step> bool benchStep(const char *what, Step &&step)
{
    try {
        step();
        return true;
    } catch (const std::exception &error) {
        std::printf("%s: failed: %s\n", what, error.what());
    } catch (...) {
        std::printf("%s: failed\n", what);
    }
    std::fflush(stdout);
    return false;
}
