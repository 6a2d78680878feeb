// The text a problem-file writer produces, kept in memory until the whole
// file is written aside and put in place (see CMeshModel::SaveProblemFile).
// Numbers are written as printf writes them in the C locale.
#pragma once

#include <string>

class CTextOut {
public:
    void WriteString(const std::string& text) { strText += text; }
    void WriteString(const char* text) { strText += text; }
    // printf form, appended.
    void Format(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    // Right-aligned in width columns (wider when the number needs it); a
    // negative width counts as 0.
    void WriteInt(int value, int width);
    // One double with a printf format of one conversion ("%g", "%e", "%9.6f"
    // with anything around it). When that text would read back as another
    // value, the conversion takes as many more digits as it needs, so that
    // every value written reads back as itself (FormatKeepingValue).
    void WriteFormatted(double value, const char* format);

    const std::string& GetText() const { return strText; }

private:
    std::string strText;
};
