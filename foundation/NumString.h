// CNumString: the suite's text value, a text together with the number of
// decimals used when a number is written into it. Every number shown to the
// user passes through it; the problem-file readers cut their lines into
// tokens with it.
//
// Numbers are written and read in the C locale ('.' as the decimal point)
// whatever the user's locale, so that texts written to files read back.
#pragma once

#include <string>

class CNumString {
public:
    CNumString();
    CNumString(const std::string& text);
    CNumString(const char* text);
    // The text of string-table entry id (empty when there is none).
    explicit CNumString(unsigned id);
    CNumString(const CNumString& other);

    // Replaces the text only; the number of decimals stays.
    CNumString& operator=(const std::string& text);
    CNumString& operator=(const char* text);
    // Replaces text and number of decimals.
    CNumString& operator=(const CNumString& other);

    operator const std::string&() const { return strText; }
    const std::string& GetText() const { return strText; }
    const char* c_str() const { return strText.c_str(); }
    bool IsEmpty() const { return strText.empty(); }

    // Formats like printf and appends the result to the text (the text
    // already there stays in front); returns the number of characters
    // formatted. A result of any length is kept whole.
    int Format(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;

    // Appends the value in fixed-point notation with the given number of
    // digits after the point, or with nDecimals digits when decimals < 0.
    // Returns the number of characters appended; nDecimals does not change.
    int SetDouble(double value, int decimals);
    int SetFloat(float value, int decimals);

    // A value >= 0 becomes nDecimals; a negative one changes nothing.
    // Returns the previous nDecimals.
    int SetDecimals(int decimals);

    static int DefaultDecimals() { return 2; }

    // Token n (from 1) of the text, tokens being the maximal runs of
    // characters not in delimiters (a run of delimiters separates once,
    // leading delimiters are skipped). Empty when n < 1 or there are fewer
    // than n tokens. The result has the default number of decimals; texts of
    // any length are split whole.
    CNumString GetToken(int n, const char* delimiters) const;
    // Token n converted as atoi / atof do; a missing token gives 0 / 0.0.
    // Integers beyond the range of int are clamped to it.
    int GetTokenInt(int n, const char* delimiters) const;
    double GetTokenDouble(int n, const char* delimiters) const;

    std::string strText;
    int nDecimals;
};

// Formats like printf and shows the result in the application message box
// with an "OK" button only. Returns the number of characters formatted, not
// the box's result. A text of any length is shown whole.
int MessageBoxPrintf(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// Shows string-table entry id in the application message box with an "OK"
// button; returns the box's result.
int MessageBoxResource(unsigned id);
