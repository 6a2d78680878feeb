/*
 * Builds warning and status texts, reads and scans text lines, and supplies small geometry,
 * sorting and file-opening helpers. Status texts, menus, prompt redraws and file choice go out
 * through one shared set of hooks, any of which may be empty. Message texts pass from the string
 * table through get_msg, are filled by FillNumber or fill_text, and end in ShowWarning's message
 * box. ShowWarning also appends the path in g_reading, which a ReadingFile object sets for its
 * lifetime. A line delivered by read_line can then be taken apart field by field with a
 * LineScanner.
 */
#include "ViewerUtil.h"
#include "ViewerStringIds.h"

#include "InputFile.h"
#include "ResultsPath.h"
#include "UserPrompt.h"
#include "Utf8.h"
#include "ViewerStrings.h"
#include "drawlib.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstring>

// The hooks are built on the first call, so code running during static initialisation can already
// use them. Callers get the one shared object and test a hook before calling it, because an empty
// std::function throws when called.
ViewerHooks& viewer_hooks()
{
    static ViewerHooks hooks;
    return hooks;
}

void clear_prompt()
{
    if (viewer_hooks().clear_prompt)
        viewer_hooks().clear_prompt();
}

int run_menu(const MenuModel& menu)
{
    return viewer_hooks().run_menu ? viewer_hooks().run_menu(menu) : ACTION_LEAVE;
}

bool step_chosen(int first, int second)
{
    if (current_step())
        return true;
    // The L suffix matters: a plain 0 would be ambiguous between the long and double overloads of
    // warning. With flag 0 the argument is ignored.
    warning(get_msg(first), get_msg(second), 0, 0L);
    return false;
}

// Measures by seeking to the end and back, so the caller's read position is kept. A stream that
// cannot seek gives LLONG_MAX, which passes a "does enough remain" test instead of failing it.
long long bytes_left(std::FILE* file)
{
    const long at = std::ftell(file);
    if (at < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return LLONG_MAX;
    const long end = std::ftell(file);
    std::fseek(file, at, SEEK_SET);
    return end < at ? 0 : end - at;
}

std::string get_string(unsigned id)
{
    const char* text = ViewerString(id);
    // A null must not reach the std::string constructor, so a missing entry becomes empty text.
    return text ? text : "";
}

std::string get_msg(int i)
{
    if (i == -1)
        return std::string();
    return get_string(static_cast<unsigned>(20000 + i));
}

namespace {

// The format filled with one number, whatever its conversion ("%d", "%ld",
// "%ud", "%g", ...); a format without a conversion stays as it is.
std::string FillNumber(const std::string& format, long integer, double number)
{
    const std::string::size_type at = format.find('%');
    if (at == std::string::npos)
        return format;
    // Skips flags, width, precision and length letters to reach the conversion letter: in "%5.2lf"
    // it stops at 'f'. A format that ends before one is returned unfilled.
    std::string::size_type end = at + 1;
    while (end < format.size() && std::strchr("-+ #0123456789.hl", format[end]))
        ++end;
    if (end >= format.size())
        return format;
    const char conversion = format[end];
    const std::string spec = format.substr(at, end - at + 1);
    char buffer[64];
    switch (conversion) {
    case 'd':
    case 'i':
        // Integers are printed with a fixed "%ld" whatever the length letter was, since the
        // argument is a long; width and flags in the format are therefore dropped.
        std::snprintf(buffer, sizeof buffer, "%ld", integer);
        break;
    case 'u':
        std::snprintf(buffer, sizeof buffer, "%lu", static_cast<unsigned long>(integer));
        break;
    case 'f':
    case 'g':
    case 'e':
    case 'G':
    case 'E': {
        // Floating formats keep their width and precision but lose 'h' and 'l', so "%6.2lf" prints
        // as "%6.2f" with the double argument.
        std::string plain;
        for (char ch : spec)
            if (ch != 'h' && ch != 'l')
                plain.push_back(ch);
        std::snprintf(buffer, sizeof buffer, plain.c_str(), number);
        break;
    }
    default:
        return format;
    }
    return format.substr(0, at) + buffer + format.substr(end + 1);
}

std::string g_reading;   // the file being read (ReadingFile), bytes

void ShowWarning(const std::string& text, const std::string& second)
{
    std::string shown = text + " " + second;
    // The path is kept as raw file-system bytes and turned into UTF-8 only for display.
    if (!g_reading.empty())
        shown += "\n" + text_from_file(g_reading);
    AppMessageBox(shown, MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

// Saves the path in force before, so objects may nest: the inner path shows until its destructor
// brings the outer one back. They must end in reverse order of creation, as locals do.
ReadingFile::ReadingFile(const std::string& path) : earlier(g_reading)
{
    g_reading = path;
}

ReadingFile::~ReadingFile()
{
    g_reading = earlier;
}

void warning(const std::string& text, const std::string& format, int flag, long argument)
{
    ShowWarning(text, flag == 1 ? FillNumber(format, argument, static_cast<double>(argument)) : format);
}

void warning(const std::string& text, const std::string& format, int flag, double argument)
{
    // Converting NaN or infinity to long is undefined, so an integer conversion shows 0 for them;
    // a floating conversion still gets the original argument.
    const long integer = std::isfinite(argument) ? static_cast<long>(std::clamp(argument, -1e18, 1e18)) : 0;
    ShowWarning(text, flag == 1 ? FillNumber(format, integer, argument) : format);
}

void warning(const std::string& text, const std::string& format, int flag,
             const std::string& argument)
{
    ShowWarning(text, flag == 1 ? fill_text(format, argument) : format);
}

std::string fill_text(const std::string& format, const std::string& argument)
{
    const std::string::size_type at = format.find("%s");
    if (at == std::string::npos)
        return format;
    // Only the first "%s" is replaced, and the inserted text is not scanned again, so a '%' inside
    // a file name stays as it is.
    return format.substr(0, at) + argument + format.substr(at + 2);
}

std::string fill_number(const std::string& format, long integer)
{
    return FillNumber(format, integer, static_cast<double>(integer));
}

void warning_msg(int first, int second, long number)
{
    warning(get_msg(first), get_msg(second), 1, number);
}

void status_text3(const std::string& a, const std::string& b, const std::string& c)
{
    std::string text = a;
    // A separator follows a part only when that part is not empty: "A", "", "C" gives "A; C".
    if (!a.empty())
        text += "; ";
    text += b;
    if (!b.empty())
        text += "; ";
    text += c;
    if (viewer_hooks().status)
        viewer_hooks().status(text);
}

void status_text2(const std::string& a, const std::string& b)
{
    std::string text = a;
    if (!a.empty())
        text += "; ";
    text += b;
    if (viewer_hooks().status)
        viewer_hooks().status(text);
}

void status_clear()
{
    if (viewer_hooks().status)
        viewer_hooks().status(std::string());
}

int read_line(std::FILE* file, std::string& line)
{
    line.clear();
    if (std::ferror(file))
        return -2;
    int c;
    // Tells an empty line (length 0) from the end of the file (-1): the line end alone already
    // sets it.
    bool any = false;
    while ((c = std::fgetc(file)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        // No line of these files comes near this: what does is no text
        // (a sparse or binary file), refused without reading it on.
        if (line.size() >= MAX_LINE_BYTES)
            return -3;
        line.push_back(static_cast<char>(c));
    }
    if (std::ferror(file))
        return -2;
    if (!any)
        return -1;
    // Only one '\r' is removed, and only at the end of the line, so those inside it remain.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return static_cast<int>(std::min<std::size_t>(line.size(), 0x7fffffff));
}

namespace {

// How far s reads as UTF-8: the length of its longest valid prefix, and
// whether it stops only at a sequence cut off by the end of s.
struct Utf8Reach {
    std::size_t length = 0;
    bool cut_at_end = false;
    bool multibyte = false;   // the prefix holds a letter of two or more bytes
};

Utf8Reach ReachUtf8(const std::string& s)
{
    Utf8Reach r;
    std::size_t i = 0;
    while (i < s.size()) {
        const Utf8Char c = ReadUtf8Char(s, i);
        if (c.length == 0) {
            r.cut_at_end = c.cutAtEnd;
            break;
        }
        r.multibyte = r.multibyte || c.length > 1;
        i += c.length;
    }
    r.length = i;
    return r;
}

}  // namespace

std::string text_from_file(const std::string& bytes)
{
    const Utf8Reach reach = ReachUtf8(bytes);
    if (reach.length == bytes.size())
        return bytes;
    // A UTF-8 name that a fixed-width field cut in the middle of a letter
    // loses that letter's first bytes only.
    if (reach.cut_at_end && reach.multibyte)
        return bytes.substr(0, reach.length);
    std::string text;
    text.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            text += ch;
        } else {
            // Latin-1 codes equal the first 256 Unicode code points, so two bytes suffice: 0xE9
            // becomes 0xC3 0xA9.
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

// The result runs from -pi/2 up to 3pi/2, not -pi to pi: a = 1, b = -1 gives -pi/4 + pi = 3pi/4,
// and a = -1, b = -1 gives 5pi/4.
double angle_of(double a, double b)
{
    const double pi = 3.14159265358979323846;
    if (b == 0.0)
        return a > 0.0 ? pi / 2 : (a < 0.0 ? -pi / 2 : 0.0);
    const double t = std::atan(a / b);
    return b > 0.0 ? t : t + pi;
}

// Points on the border count as inside. The corners must come in ascending order, and a NaN
// coordinate counts as outside.
int point_outside(float x0, float y0, float x1, float y1, float x, float y)
{
    return x0 <= x && x <= x1 && y0 <= y && y <= y1 ? 0 : 1;
}

int drain_device(int d)
{
    while (qtest()) {
        short value;
        const int device = qread(&value);
        // This event has already been read, so the caller learns its device but its value is
        // dropped.
        if (device != d)
            return device;
    }
    return 0;
}

namespace {

// Quicksort over inclusive bounds that touches the data only through compare and swap. Compare
// must be a consistent ordering, since the scans below rely on it to stop within the range. Equal
// entries may change their relative order.
void SortRange(long lo, long hi, const std::function<int(int, int)>& compare,
               const std::function<void(int, int)>& swap)
{
    // The smaller part recurses, the larger one loops: the depth stays
    // logarithmic whatever the data.
    while (hi - lo + 1 > 2) {
        auto cmp = [&](long a, long b) { return compare(static_cast<int>(a), static_cast<int>(b)); };
        auto swp = [&](long a, long b) { swap(static_cast<int>(a), static_cast<int>(b)); };
        // These three exchanges order the first, middle and last entries. The median becomes the
        // pivot at m, the outer two stop the scans at the ends, and a range of three is then
        // finished.
        if (cmp(lo, hi) > 0)
            swp(lo, hi);
        long m = (lo + hi) >> 1;
        if (cmp(lo, m) > 0)
            swp(lo, m);
        if (cmp(m, hi) > 0)
            swp(m, hi);
        if (hi == lo + 2)
            return;
        long i = lo;
        long j = hi;
        while (j >= i) {
            while (cmp(i, m) < 0)
                ++i;
            while (cmp(j, m) > 0)
                --j;
            if (j < i)
                break;
            if (i < j) {
                swp(i, j);
                // The pivot is known only by its index, so m must follow it when it is swapped.
                // For 5 1 4 2 3 the exchanges above give 3 1 4 2 5 with pivot 4 at index 2;
                // swapping indices 2 and 3 moves it to 3.
                if (m == i)
                    m = j;
                else if (m == j)
                    m = i;
            }
            ++i;
            --j;
        }
        if (j - lo < hi - i) {
            if (lo < j)
                SortRange(lo, j, compare, swap);
            lo = i;
        } else {
            if (i < hi)
                SortRange(i, hi, compare, swap);
            hi = j;
        }
    }
    if (hi - lo + 1 == 2 && compare(static_cast<int>(lo), static_cast<int>(hi)) > 0)
        swap(static_cast<int>(lo), static_cast<int>(hi));
}

} // namespace

void sort_edges(int n, const std::function<int(int, int)>& compare,
                const std::function<void(int, int)>& swap)
{
    // Zero or one entry needs no sorting, and the callbacks are not called.
    if (n > 1)
        SortRange(0, n - 1, compare, swap);
}

Ventana square_window(float x0, float y0, float x1, float y1)
{
    if (x1 < x0)
        std::swap(x0, x1);
    if (y1 < y0)
        std::swap(y0, y1);
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    float mx, my;
    // The larger extent gets a 5% margin on both sides and the smaller is padded to match. A box
    // 10 wide and 4 high gets mx = 0.5 and my = 3 + 0.5, so both sides become 11.
    if (dx >= dy) {
        mx = 0.05f * dx;
        my = (dx - dy) / 2 + mx;
    } else {
        my = 0.05f * dy;
        mx = (dy - dx) / 2 + my;
    }
    Ventana w;
    w.x0 = x0 - mx;
    w.y0 = y0 - my;
    w.x1 = x1 + mx;
    w.y1 = y1 + my;
    return w;
}

// ---- Line scanner ---------------------------------------------------------------

void LineScanner::SkipBlanks()
{
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
}

// std::from_chars accepts no leading '+' or blanks, so both are passed over here. The blanks stay
// consumed even if the number is then refused; the '+' does not.
const char* LineScanner::NumberStart()
{
    SkipBlanks();
    std::size_t at = pos;
    if (at < text.size() && text[at] == '+')
        ++at;
    const char* first = text.data() + at;
    // A second sign is no number.
    return at < text.size() && text[at] == '+' ? nullptr : first;
}

bool LineScanner::Long(long& value)
{
    const char* first = NumberStart();
    const char* last = text.data() + text.size();
    if (!first)
        return false;
    long v = 0;
    const auto r = std::from_chars(first, last, v);
    if (r.ec != std::errc())
        return false;
    value = v;
    // Reading goes on right after the last digit used, so "12abc" yields 12 and leaves "abc". On
    // failure value is untouched.
    pos = static_cast<std::size_t>(r.ptr - text.data());
    return true;
}

bool LineScanner::Real(float& value)
{
    const char* first = NumberStart();
    const char* last = text.data() + text.size();
    if (!first || (first < last && std::isalpha(static_cast<unsigned char>(*first))))
        return false;  // no "inf" or "nan"
    // std::from_chars would also accept "-inf" and "-nan", so the letter test is repeated behind a
    // minus sign.
    if (first + 1 < last && *first == '-' && std::isalpha(static_cast<unsigned char>(first[1])))
        return false;
    float v = 0.0f;
    const auto r = std::from_chars(first, last, v, std::chars_format::general);
    if (r.ec != std::errc() || !std::isfinite(v))
        return false;
    value = v;
    pos = static_cast<std::size_t>(r.ptr - text.data());
    return true;
}

bool LineScanner::AtEnd()
{
    SkipBlanks();
    return pos >= text.size();
}

bool LineScanner::Word(std::string& value)
{
    SkipBlanks();
    if (pos >= text.size())
        return false;
    const std::size_t start = pos;
    while (pos < text.size() && !std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    value = text.substr(start, pos - start);
    return true;
}

// Unlike Word and the number readers this does not skip blanks: they count as characters, as
// fixed-width fields need. Call SkipBlanks first where they should not.
bool LineScanner::Chars(std::size_t count, std::string& value)
{
    if (pos >= text.size())
        return false;
    const std::size_t n = std::min(count, text.size() - pos);
    value = text.substr(pos, n);
    pos += n;
    return true;
}

// ---- Opening a file beside the model --------------------------------------------------

std::FILE* open_with_retry(const std::string& name, const std::string& extension)
{
    if (name.empty())
        return nullptr;
    // The results file of a mesh file follows the suite's one rule; other
    // files take the extension of the file name the same way.
    std::string path = ResultsFilePath(name);
    // Replaces the last four characters, so it relies on ResultsFilePath returning a path with a
    // dot and three letters at its end; extension must bring its own dot.
    path = path.substr(0, path.size() - 4) + extension;
    for (;;) {
        if (std::FILE* file = OpenInputFile(path))
            return file;
        const int answer = AppMessageBox(get_msg(MSG_CANNOT_FIND) + path + get_msg(MSG_SEARCH_YOURSELF),
                                         MB_YESNO | MB_ICONEXCLAMATION);
        if (answer != IDYES)
            return nullptr;
        std::string chosen;
        if (!viewer_hooks().choose_file || !viewer_hooks().choose_file(extension, chosen))
            return nullptr;
        // The chosen path is tried as it stands, without changing its extension, and if it cannot
        // be opened the question comes again. The loop ends with an open file, which the caller
        // must close, or when the user declines.
        path = chosen;
    }
}
