// One character read from UTF-8: what is well-formed, what starts no
// character, and what only the end of the text cut.
#include "Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* what;
    std::string bytes;
    char32_t code;        // expected when length > 0
    std::size_t length;   // 0: no character starts at the first byte
    bool cutAtEnd;
};

const Case kCases[] = {
    {"ASCII", "A\xC3\xA9", U'A', 1, false},
    {"two bytes", "\xC3\xA9x", U'\u00E9', 2, false},
    {"three bytes", "\xE2\x82\xAC", U'\u20AC', 3, false},
    {"four bytes", "\xF0\x9F\x98\x80z", U'\U0001F600', 4, false},
    {"last code point", "\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4, false},
    {"last before the surrogates", "\xED\x9F\xBF", U'\uD7FF', 3, false},
    {"first after the surrogates", "\xEE\x80\x80", U'\uE000', 3, false},
    {"overlong two bytes", "\xC0\xAF", 0, 0, false},
    {"overlong two bytes, C1", "\xC1\xBF", 0, 0, false},
    {"overlong three bytes", "\xE0\x80\xAF", 0, 0, false},
    {"overlong four bytes", "\xF0\x80\x80\xAF", 0, 0, false},
    {"high surrogate", "\xED\xA0\x80", 0, 0, false},
    {"low surrogate", "\xED\xBF\xBF", 0, 0, false},
    {"above U+10FFFF", "\xF4\x90\x80\x80", 0, 0, false},
    {"lead byte beyond F4", "\xF5\x80\x80\x80", 0, 0, false},
    {"lone continuation byte", "\x80", 0, 0, false},
    {"Latin-1 letter then ASCII", "\xE9t\xE9", 0, 0, false},
    {"bad continuation", "\xE2\x82(", 0, 0, false},
    {"bad second byte", "\xC3(", 0, 0, false},
    {"two of three bytes at the end", "\xE2\x82", 0, 0, true},
    {"lead byte alone at the end", "\xF0", 0, 0, true},
    {"three of four bytes at the end", "\xF0\x9F\x98", 0, 0, true},
};

TEST(Utf8, OneCharacterAtTheStart)
{
    for (const Case& c : kCases) {
        const Utf8Char read = ReadUtf8Char(c.bytes, 0);
        EXPECT_EQ(read.length, c.length) << c.what;
        EXPECT_EQ(read.cutAtEnd, c.cutAtEnd) << c.what;
        if (c.length > 0) {
            EXPECT_EQ(static_cast<unsigned long>(read.code), static_cast<unsigned long>(c.code)) << c.what;
        }
        // A zero-terminated text reads the same.
        const Utf8Char z = ReadUtf8Char(c.bytes.c_str());
        EXPECT_EQ(z.length, c.length) << c.what;
        EXPECT_EQ(z.cutAtEnd, c.cutAtEnd) << c.what;
    }
}

// A position inside a text: the bytes before it do not count, and a
// sequence is cut only by the end of the text, not by the caller's position.
TEST(Utf8, ACharacterInsideATextAndTheTextsEnd)
{
    const std::string text = "a\xE2\x82\xAC\xC3";
    EXPECT_EQ(ReadUtf8Char(text, 1).length, 3u);
    EXPECT_EQ(static_cast<unsigned long>(ReadUtf8Char(text, 1).code), 0x20ACul);
    EXPECT_EQ(ReadUtf8Char(text, 2).length, 0u);   // a continuation byte
    EXPECT_FALSE(ReadUtf8Char(text, 2).cutAtEnd);
    EXPECT_TRUE(ReadUtf8Char(text, 4).cutAtEnd);
    // The zero ends a C text: "\xC3" before it is cut.
    EXPECT_TRUE(ReadUtf8Char("\xC3").cutAtEnd);
}

}  // namespace
