// Whole files as text for the tests, read and written byte for byte.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

// The whole text of the file at path; empty when it cannot be read.
inline std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes text as the whole file at path, replacing any earlier content.
inline void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}
