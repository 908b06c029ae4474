/*
 * Checks how POSIX locale names become a language and region pair, and which environment variable
 * supplies the name. ScopedEnv sets or clears a variable for one scope, so the inner blocks change
 * one step of the order at a time.
 */
#include "platform/Locale.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

TEST(Locale, ParsesPosixNames) {
    struct Case {
        const char* name;
        platform::Locale expected;
    };
    // Encoding and modifier are dropped and case is put right. A bad region costs only the region,
    // so it_Italy gives it and US; a bad language such as d3 discards both.
    const Case cases[] = {
        {"de_DE.UTF-8", {"de", "DE"}},
        {"pt_BR", {"pt", "BR"}},
        {"ru_RU.KOI8-R@cyrillic", {"ru", "RU"}},
        {"sr_RS@latin", {"sr", "RS"}},
        {"FR_ca", {"fr", "CA"}},
        {"es_419.UTF-8", {"es", "419"}},
        {"fil_PH", {"fil", "PH"}},
        {"nl", {"nl", "US"}},
        {"it_Italy", {"it", "US"}},
        {"C", {"en", "US"}},
        {"C.UTF-8", {"en", "US"}},
        {"POSIX", {"en", "US"}},
        {"", {"en", "US"}},
        {"d3_DE", {"en", "US"}},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::ParseLocale(c.name), c.expected) << c.name;
}

TEST(Locale, SystemLocaleTakesTheFirstSetVariable) {
    // Set but empty counts as not set, so the search goes on to LC_MESSAGES.
    ScopedEnv all("LC_ALL", "");
    ScopedEnv messages("LC_MESSAGES", "fr_FR.UTF-8");
    ScopedEnv lang("LANG", "de_AT.UTF-8");
    EXPECT_EQ(platform::SystemLocale(), (platform::Locale{"fr", "FR"}));
    {
        ScopedEnv set("LC_ALL", "ja_JP");
        EXPECT_EQ(platform::SystemLocale(), (platform::Locale{"ja", "JP"}));
    }
    {
        ScopedEnv unset("LC_MESSAGES", std::nullopt);
        EXPECT_EQ(platform::SystemLocale(), (platform::Locale{"de", "AT"}));
        ScopedEnv none("LANG", std::nullopt);
        EXPECT_EQ(platform::SystemLocale(), (platform::Locale{"en", "US"}));
    }
}

}  // namespace
