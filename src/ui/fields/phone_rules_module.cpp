// The phone field's rules over libphonenumber, built as a loadable module
// of its own (not part of the ui library): see phone_rules.h.

#include "ui/fields/phone_rules.h"

#include <phonenumbers/phonenumberutil.h>

#include <cstdlib>

namespace {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

class LibraryRules final : public phone_rules::Rules {
public:
    LibraryRules()
        : m_util(*PhoneNumberUtil::GetInstance())
    {
        m_util.GetSupportedRegions(&m_regions);
    }

    const std::set<std::string> &regions() const override { return m_regions; }

    int callingCode(const std::string &region) const override
    {
        return m_util.GetCountryCodeForRegion(region);
    }

    std::optional<Number> parseInternational(const std::string &text) const override
    {
        PhoneNumber parsed;
        if (m_util.Parse(text, "ZZ", &parsed) != PhoneNumberUtil::NO_PARSING_ERROR)
            return std::nullopt;
        std::string region;
        m_util.GetRegionCodeForNumber(parsed, &region);
        if (region.empty() || region == "ZZ") {
            m_util.GetRegionCodeForCountryCode(parsed.country_code(), &region);
            if (region.empty() || region == "ZZ")
                return std::nullopt;
        }
        std::string national;
        m_util.GetNationalSignificantNumber(parsed, &national);
        return Number { region, national };
    }

    std::optional<std::string> parseNational(
        const std::string &digits, const std::string &region) const override
    {
        PhoneNumber parsed;
        if (m_util.ParseAndKeepRawInput(digits, region, &parsed)
            != PhoneNumberUtil::NO_PARSING_ERROR)
            return std::nullopt;
        // The library reads leading digits equal to a calling code as that
        // code; typed without "+", they belong to the national number.
        if (parsed.country_code_source() != PhoneNumber::FROM_DEFAULT_COUNTRY)
            return digits;
        std::string national;
        m_util.GetNationalSignificantNumber(parsed, &national);
        return national;
    }

    bool isValidForRegion(const std::string &digits, const std::string &region) const override
    {
        // Built from its parts, so that nothing is re-read as a calling code.
        PhoneNumber built;
        built.set_country_code(m_util.GetCountryCodeForRegion(region));
        int zeros = 0;
        while (zeros + 1 < int(digits.size()) && digits[zeros] == '0')
            ++zeros;
        if (zeros > 0) {
            built.set_italian_leading_zero(true);
            built.set_number_of_leading_zeros(zeros);
        }
        built.set_national_number(std::strtoull(digits.c_str(), nullptr, 10));
        return m_util.IsValidNumberForRegion(built, region);
    }

private:
    const PhoneNumberUtil &m_util;
    std::set<std::string> m_regions;
};

} // namespace

extern "C" __attribute__((visibility("default"))) const phone_rules::Rules *zadu_phone_rules(
    int interfaceVersion)
{
    if (interfaceVersion != phone_rules::kInterfaceVersion)
        return nullptr;
    static const LibraryRules rules;
    return &rules;
}
