#pragma once
// The phone-number library's rules as the phone field needs them, behind an
// interface of standard types only. The library (and the protocol-buffer
// runtime under it) lives in a module of its own, phone_rules_module.cpp,
// which the field opens the first time a number is read or checked
// (phone_rules_loader.h): merely loaded, the two cost every process about
// 2 MiB of relocated and initialised pages, and most screens never show a
// phone number.

#include <optional>
#include <set>
#include <string>

namespace phone_rules {

// Raised whenever the interface below changes, so that a module left over
// from another build is refused instead of called wrongly.
inline constexpr int kInterfaceVersion = 1;

class Rules {
public:
    // ISO 3166-1 alpha-2 codes, upper case.
    virtual const std::set<std::string> &regions() const = 0;
    // 0 for a region the library does not know.
    virtual int callingCode(const std::string &region) const = 0;
    struct Number {
        std::string region;
        std::string national;
    };
    // A number written with "+" and its calling code.
    virtual std::optional<Number> parseInternational(const std::string &text) const = 0;
    // The national significant number of digits typed for a known region.
    // Leading digits equal to a calling code stay part of the national
    // number: typed without "+", they are not one.
    virtual std::optional<std::string> parseNational(
        const std::string &digits, const std::string &region) const
        = 0;
    // digits: the national number, leading zeros kept, at most 17 of them.
    virtual bool isValidForRegion(const std::string &digits, const std::string &region) const = 0;

protected:
    ~Rules() = default;
};

} // namespace phone_rules

// The module's one entry point: its rules, or nullptr when it was built for
// another interface version. The rules live as long as the process.
extern "C" {
using ZaduPhoneRulesEntry = const phone_rules::Rules *(*)(int interfaceVersion);
}
#define ZADU_PHONE_RULES_ENTRY "zadu_phone_rules"
