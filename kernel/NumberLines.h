// Lines of numbers for the mesh and results files, formatted without the C
// library's printf machinery: the writers put out hundreds of thousands of
// values, and printf's parsing of its format and locale look-ups cost more
// than the digits themselves. Every value comes out byte for byte as the
// printf conversion named at its function would write it in the C locale.
#pragma once

#include <cstddef>
#include <cstdio>

class CNumberLines {
public:
    // Collects text for file; nothing reaches the file before Flush or the
    // destructor. Text written to file by other means meanwhile comes out
    // before what is held here.
    explicit CNumberLines(std::FILE* file) : pFile(file) {}
    ~CNumberLines() { Flush(); }
    CNumberLines(const CNumberLines&) = delete;
    CNumberLines& operator=(const CNumberLines&) = delete;

    // "%*d" with width.
    void Integer(int value, int width);
    // "%*.*E" with width and precision (at most 17).
    void Exponent(double value, int width, int precision);
    // "%*.*f" with width and precision (at most 17).
    void Fixed(double value, int width, int precision);
    void LineEnd() { Put('\n'); }

    // Hands what is held to the file (its errors stay on the file).
    void Flush();

private:
    // Room for the longest value: a fixed-point double near 1e308.
    static constexpr std::size_t LONGEST = 360;
    static constexpr std::size_t SIZE = 1 << 16;

    void Put(char c)
    {
        if (nUsed == SIZE)
            Flush();
        aText[nUsed++] = c;
    }
    // Makes room for width + LONGEST characters.
    char* Room(int width);
    // Right-aligns the count characters at at in a field of width.
    void Align(char* at, std::size_t count, int width);

    std::FILE* pFile;
    std::size_t nUsed = 0;
    char aText[SIZE];
};
