// The rules the detail windows of the step dialogs share, without window
// code: when a formula window closes, how a scroll bar's command moves a
// table's offset, and how values are written.
#pragma once

#include <string>

// "Aceptar" of a window that shows a formula and, on request, its numbers:
// it closes in exercise mode or once the numbers have been shown (toggled);
// otherwise (guided mode, formula still shown) it turns to the numbers.
inline bool FormulaWindowCloses(bool exercise, bool toggled)
{
    return exercise || toggled;
}

// Scroll commands of a bar (SB_* codes, the values the detail rules store).
enum : int {
    SB_LINEUP = 0, SB_LINELEFT = 0,
    SB_LINEDOWN = 1, SB_LINERIGHT = 1,
    SB_PAGEUP = 2, SB_PAGELEFT = 2,
    SB_PAGEDOWN = 3, SB_PAGERIGHT = 3,
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
    SB_TOP = 6, SB_LEFT = 6,
    SB_BOTTOM = 7, SB_RIGHT = 7,
    SB_ENDSCROLL = 8,
};

// The offset after a scroll command, clamped to 0..last (a negative last
// counts as 0): one line or page per step, the thumb's position, or an end.
int ScrollOffset(int code, int offset, int thumb, int last);

// printf into a string, where a number that prints as zero loses its sign:
// "-0.0000" is written "0.0000", "x: -0.00  y:-1.50" "x: 0.00  y:-1.50".
std::string PrintNumbers(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same for text already written.
std::string DropZeroSigns(std::string text);

// How the tables write their values.
std::string FormatMatrixEntry(double v);   // "%.0f": element matrix, whole numbers
std::string FormatForceEntry(double v);    // "%.4f": element force vector
std::string FormatViewerEntry(double v);   // "%5g": matrix viewer
std::string FormatTractionEntry(double v); // "= %g": traction window
// The traction window's tangent components: magnitudes below 1e-10 are 0.
double TangentShown(double v);
