// Reading UTF-8 one character at a time, for texts and names whose bytes may
// also be Latin-1 (files and names from older systems): each caller decides
// what a byte that starts no character becomes. Well-formed means as the
// Unicode standard has it: no overlong form, no surrogate (U+D800 to
// U+DFFF), nothing above U+10FFFF. No locale is consulted.
#pragma once

#include <cstddef>
#include <string_view>

struct Utf8Char {
    char32_t code = 0;         // the code point, when length > 0
    std::size_t length = 0;    // bytes of the character (1 to 4); 0 when none starts here
    bool cutAtEnd = false;     // length 0 only because the text ends inside a sequence
};

// The character that starts at byte at of text (at < text.size()).
Utf8Char ReadUtf8Char(std::string_view text, std::size_t at);
// The same at the start of a zero-terminated text (not empty).
Utf8Char ReadUtf8Char(const char* text);
