// The text a problem-file writer produces, kept in memory until the whole
// file is written aside and put in place (see CMeshModel::SaveProblemFile).
// Numbers are formatted in the C locale.
#pragma once

#include <string>

class CTextOut {
public:
    void WriteString(const std::string& text) { strText += text; }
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
    // every value written reads back as itself.
    void WriteFormatted(double value, const char* format);

    const std::string& GetText() const { return strText; }

private:
    std::string strText;
};

// The value as format writes it, with more digits when they are needed to
// read it back unchanged (see CTextOut::WriteFormatted). format holds one
// conversion among %f, %e and %g, with optional width and precision.
std::string FormatKeepingValue(double value, const char* format);
