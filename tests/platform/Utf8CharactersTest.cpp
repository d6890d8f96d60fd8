// SPDX-License-Identifier: GPL-3.0-or-later
// The character type the program starts in: UTF-8 whatever locale the environment names.
#include <QByteArray>
#include <QtGlobal>
#include <clocale>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/Utf8Characters.h"

using namespace orvanta;

namespace {

TEST(Utf8Characters, TheCharacterSetsNamesAreReadAsTheCLibraryWritesThem)
{
    // Letter case does not matter and the hyphen may be missing.
    for (const char* name : { "UTF-8", "utf-8", "UTF8", "utf8" })
        EXPECT_TRUE(IsUtf8(name)) << name;
    // "UTF-88" begins with an accepted name, so a comparison of the prefix alone would fail here.
    for (const char* name : { "ANSI_X3.4-1968", "ISO-8859-1", "UTF-16", "", "UTF-88" })
        EXPECT_FALSE(IsUtf8(name)) << name;
}

TEST(Utf8Characters, ALocalesUtf8FormKeepsItsLanguageAndCountry)
{
    const struct {
        const char* locale;
        // Whatever follows the language and country is replaced, the @ modifier included:
        // "de_DE.ISO-8859-15@euro" gives "de_DE.UTF-8".
        const char* utf8;
    } cases[] = {
        { "C", "C.UTF-8" },
        { "POSIX", "POSIX.UTF-8" },
        { "de_DE", "de_DE.UTF-8" },
        { "de_DE.ISO-8859-1", "de_DE.UTF-8" },
        { "de_DE@euro", "de_DE.UTF-8" },
        { "de_DE.ISO-8859-15@euro", "de_DE.UTF-8" },
        { "en_US.UTF-8", "en_US.UTF-8" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8FormOf(c.locale), c.utf8) << c.locale;
}

// The locale settings of the environment, put back as they were after each case.
class Environment : public ::testing::Test {
protected:
    // Saves first, then clears, so that each case starts with none of the three variables set,
    // whatever the machine's own locale.
    void SetUp() override
    {
        // An unset variable is kept as nullopt, apart from one set to empty text, so TearDown can
        // unset it again.
        for (const char* name : names)
            saved.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        // A null locale only asks for the current one; the answer is copied because a later
        // setlocale may overwrite it.
        characters = std::setlocale(LC_CTYPE, nullptr);
        for (const char* name : names)
            qunsetenv(name);
    }
    void TearDown() override
    {
        // saved[i] belongs to names[i], since SetUp filled it in that order.
        for (std::size_t i = 0; i < std::size(names); ++i) {
            if (saved[i])
                qputenv(names[i], *saved[i]);
            else
                qunsetenv(names[i]);
        }
        std::setlocale(LC_CTYPE, characters.c_str());
    }

    static constexpr const char* names[] = { "LC_ALL", "LC_CTYPE", "LANG" };
    std::vector<std::optional<QByteArray>> saved;
    std::string characters;
};

TEST_F(Environment, NoLocaleAtAllGivesUtf8Characters)
{
    ChooseUtf8Characters();
    EXPECT_EQ(qgetenv("LC_CTYPE"), "C.UTF-8");
}

TEST_F(Environment, ACharacterSetOtherThanUtf8GivesWayToUtf8)
{
    for (const char* setting : { "LANG", "LC_CTYPE" }) {
        qputenv(setting, "POSIX"); // installed everywhere; POSIX.UTF-8 is not, C.UTF-8 is
        ChooseUtf8Characters();
        EXPECT_EQ(qgetenv("LC_CTYPE"), "C.UTF-8") << setting;
        // Both are cleared so that the second pass tests LC_CTYPE without the LANG of the first.
        qunsetenv("LC_CTYPE");
        qunsetenv("LANG");
    }
}

TEST_F(Environment, Utf8CharactersAndAChoiceForEverythingStayAsTheyAre)
{
    qputenv("LANG", "C.UTF-8");
    ChooseUtf8Characters();
    EXPECT_FALSE(qEnvironmentVariableIsSet("LC_CTYPE"));
    qunsetenv("LANG");

    // LC_ALL outranks LC_CTYPE, so it stands even though "C" is not UTF-8.
    qputenv("LC_ALL", "C");
    ChooseUtf8Characters();
    EXPECT_FALSE(qEnvironmentVariableIsSet("LC_CTYPE"));
    EXPECT_EQ(qgetenv("LC_ALL"), "C");
}

} // namespace
