#pragma once
// Read before every C++ file: a QCoro::Task that is neither awaited nor
// handed to startFlow is a warning, which -Werror makes a failed build. A
// dropped task loses its failure without a trace, and nothing ties it to
// the screen it resumes on.
namespace QCoro {
template <typename T> class [[nodiscard]] Task;
}
