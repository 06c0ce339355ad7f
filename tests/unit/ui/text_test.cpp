#include "ui/text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vek::ui {
namespace {

// The test runs a word at a time: a non-ASCII byte must be seen wherever it
// stands, in a whole word or in the bytes after the last one.
TEST(Text, ANonAsciiByteIsSeenAtEveryPlace) {
    EXPECT_TRUE(isAscii(""));
    EXPECT_TRUE(isAscii(std::string(17, '~')));
    for (std::size_t length : {1u, 7u, 8u, 9u, 16u, 17u}) {
        for (std::size_t at = 0; at < length; ++at) {
            std::string text(length, 'a');
            text[at] = '\xE9';
            EXPECT_FALSE(isAscii(text)) << "length " << length << ", at " << at;
        }
    }
}

TEST(Text, WindowsBytesAreWrittenForTheCharactersOfTheText) {
    EXPECT_EQ(toCp1252("t_site_name=ABC\r\n"), "t_site_name=ABC\r\n");
    EXPECT_EQ(toCp1252("t_site_name=Bogot\xC3\xA1 \xE2\x82\xAC\r\n"),
              "t_site_name=Bogot\xE1 \x80\r\n");
}

} // namespace
} // namespace vek::ui
