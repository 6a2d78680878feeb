// Numbers as text for the files the programs write, without the C library's
// printf machinery (std::to_chars): the same characters as printf gives for
// the same conversion in the C locale, whatever locale the process runs in,
// at a fraction of the cost.
#pragma once

#include <string>

// The characters of value (sign included, no padding) as printf's
// "%.<precision><letter>" writes them in the C locale, letter one of f, e,
// g, E, G (a negative precision counts as 6), written at first; returns
// their end, or nullptr when they do not fit before last.
char* WritePrintfDigits(char* first, char* last, double value, char letter, int precision);

// Appends value right-aligned in width columns ("%*d"; wider when the number
// needs it, a negative width counts as 0).
void AppendPrintfInt(std::string& out, long long value, int width);

// The value as format writes it, with more digits when they are needed to
// read it back unchanged: the conversion takes as many more digits (from 7
// on) as the value needs. format holds one conversion among %f, %e and %g,
// with optional width and precision, and may have text around it.
std::string FormatKeepingValue(double value, const char* format);
