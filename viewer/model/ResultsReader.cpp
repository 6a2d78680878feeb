#include "ResultsReader.h"
#include "ViewerStringIds.h"

#include "GaussPoints.h"
#include "InputFile.h"
#include "Modelo.h"
#include "ViewerUtil.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <sys/stat.h>

namespace {

// Boxes about the lines of one file before the rest are only counted and
// told in one summary at the end of the reading.
const int BOXES_PER_FILE = 3;

enum { HEADER_READ = 1, HEADER_END = -1, READ_FATAL = -2, BLOCK_REFUSED = -5 };

// A block header as read.
struct Header {
    std::string name;
    int type = 0;  // -1 Gauss-point definition, else 0..3
    float step = 0.0f;
    std::string word;
    int kind = 0;
    int location = 0;
    int names = 0;
    long line = 0;
};

// What one reading changes beside the blocks: the Gauss-point positions,
// taken into the model only when the whole file has been read.
struct Reading {
    std::FILE* file = nullptr;
    long counter = 0;
    bool noHeaders = false;
    // A header line met while reading a block's values, read again as the
    // next header (the counter already holds it).
    std::string held;
    bool hasHeld = false;
    int boxes = 0;             // boxes shown about lines of this file
    long untold = 0;           // messages left out after them
    bool mismatchTold = false; // the results were said not to match the mesh
    std::vector<Punto> gauss;
    int gaussTotal = 0;
    int gaussPerElement = 0;
};

// Reads lines up to the next header line: a non-empty line that does not
// begin with a non-zero integer.
// The next line of the file (the held one first): its length, -1 at the end
// of the file, -2 on a read error.
int NextLine(Reading& r, std::string& line)
{
    if (r.hasHeld) {
        r.hasHeld = false;
        line.swap(r.held);
        return static_cast<int>(line.size());
    }
    const int n = read_line(r.file, line);
    if (n >= 0 || n == -3)
        ++r.counter;
    // A line too long for any results file: the file is no results file,
    // and the rest of it is not read.
    return n == -3 ? -2 : n;
}

void HoldLine(Reading& r, std::string& line)
{
    r.held.swap(line);
    r.hasHeld = true;
}

// Whether one more box about a line of this file may be shown; past the
// first few they are counted for the summary.
bool MayTell(Reading& r)
{
    if (r.boxes < BOXES_PER_FILE) {
        ++r.boxes;
        return true;
    }
    ++r.untold;
    return false;
}

void Tell(Reading& r, int first, int second, long number)
{
    if (MayTell(r))
        warning_msg(first, second, number);
}

// A file past one of the data model's limits: which limit, and the line of
// the block that went past it.
void PastLimit(int message, int limit, long line)
{
    warning(fill_number(get_msg(message), limit), get_msg(MSG_LINE_NO), 1, line);
}

// A block whose count of values does not fit the mesh: said once per file
// (with the block's header line), and the block is refused.
int OtherMesh(Reading& r, long headerLine)
{
    if (!r.mismatchTold) {
        r.mismatchTold = true;
        warning_msg(MSG_OTHER_MESH, MSG_BLOCKS_LEFT_OUT, headerLine);
    }
    return BLOCK_REFUSED;
}

// A line that begins a block (or is not a value line at all): a non-empty
// line that does not begin with a non-zero integer.
bool IsHeaderLine(const std::string& line)
{
    if (line.empty())
        return false;
    LineScanner scan(line);
    long number;
    return !scan.Long(number) || number == 0;
}

int FindHeader(Reading& r, std::string& line)
{
    for (;;) {
        const int n = NextLine(r, line);
        if (n == -2)
            return READ_FATAL;
        if (n == -1)
            return HEADER_END;
        if (!IsHeaderLine(line))
            continue;
        return HEADER_READ;
    }
}

void WholeLineBlock(const std::string& line, int kind, Header& h)
{
    h.name = line;
    h.type = 0;
    h.step = 0.0f;
    h.kind = kind;
    h.location = LOCATION_NODES;
    h.names = 0;
}

int ReadHeader(Reading& r, bool first, Header& h)
{
    std::string line;
    const int found = FindHeader(r, line);
    if (found != HEADER_READ)
        return found;
    h = Header();
    h.line = r.counter;
    if (!first && r.noHeaders) {
        WholeLineBlock(line, KIND_SCALAR, h);
        return HEADER_READ;
    }
    LineScanner scan(line);
    long type = 0;
    int fields = scan.Chars(15, h.name) ? 1 : 0;
    if (fields == 1 && scan.Long(type))
        ++fields;
    if (fields == 1 && first) {
        r.noHeaders = true;
        WholeLineBlock(line, KIND_VECTOR, h);
        return HEADER_READ;
    }
    if (fields != 2) {
        Tell(r, MSG_FORMAT_ERROR, MSG_CONTINUING, r.counter);
        return BLOCK_REFUSED;
    }
    long kind = 0, location = 0, names = 0;
    if (scan.Real(h.step))
        ++fields;
    if (type == 4 && fields == 3 && scan.Word(h.word))
        ++fields;
    const int before = fields;
    if (fields == before && scan.Long(kind))
        ++fields;
    if (fields == before + 1 && scan.Long(location))
        ++fields;
    if (fields == before + 2 && scan.Long(names))
        ++fields;
    const int needed = type == 4 ? 7 : (type == 0 && first ? 4 : 6);
    if (fields < needed) {
        // A field that is there but is no number ("nan", "1e99") is not a
        // missing one.
        Tell(r, scan.AtEnd() ? MSG_MISSING_FIELDS : MSG_BAD_NUMBER, MSG_CONTINUING, r.counter);
        return BLOCK_REFUSED;
    }
    if (type < 0 || type > 4) {
        Tell(r, MSG_UNKNOWN_ANALYSIS, MSG_AT_LINE_CONTINUING, r.counter);
        return BLOCK_REFUSED;
    }
    h.type = static_cast<int>(type) - 1;
    if (h.type == -1) {
        // In a Gauss-point header the kind says how the positions come:
        // 0 listed, 1 computed.
        h.kind = static_cast<int>(std::clamp(kind, -1L, 2L));
        return HEADER_READ;
    }
    if (kind < 1 || kind > 4) {
        Tell(r, MSG_UNKNOWN_KIND, MSG_AT_LINE_CONTINUING, r.counter);
        return BLOCK_REFUSED;
    }
    if (location < 1 || location > 2) {
        Tell(r, MSG_UNKNOWN_LOCATION, MSG_AT_LINE_CONTINUING, r.counter);
        return BLOCK_REFUSED;
    }
    h.kind = static_cast<int>(kind) - 1;
    h.location = static_cast<int>(location) - 1;
    h.names = names != 0 ? 1 : 0;
    return HEADER_READ;
}

int ReadHeaderAgain(Reading& r, bool first, Header& h)
{
    int result;
    do
        result = ReadHeader(r, first, h);
    while (result == BLOCK_REFUSED);
    return result;
}

// A missing line inside a block: the read error or the end of the file.
int MissingLine(Reading& r)
{
    warning(get_msg(std::ferror(r.file) ? MSG_ERROR_IN : MSG_END_OF_FILE), get_msg(MSG_LINE_NO), 1,
            r.counter);
    return READ_FATAL;
}

// Whether the rest of the file can hold count lines of the given number of
// numbers each (a number and its separator take two bytes at least); a
// block that it cannot hold ends at the end of the file, and nothing is
// allocated for it.
bool FileHolds(Reading& r, long long count, int numbers)
{
    const long long left = bytes_left(r.file) + (r.hasHeld ? static_cast<long long>(r.held.size()) + 1 : 0);
    return count <= (left + 1) / (2 * numbers);
}

enum { VALUE_LINE = 1, NEXT_HEADER = 0 };

// Whether a line inside a block is one of its values (good or bad): an
// empty line, or one that begins with a number, 0 included.
bool InBlock(const std::string& line)
{
    LineScanner scan(line);
    long number;
    return line.empty() || scan.Long(number);
}

// The next line of a block's values: VALUE_LINE, or NEXT_HEADER when a header
// line comes first (it is held for the header reader), or what NextLine
// gives at the end of the file or on a read error.
int ValueLine(Reading& r, std::string& line)
{
    const int n = NextLine(r, line);
    if (n < 0)
        return n;
    if (!InBlock(line)) {
        HoldLine(r, line);
        return NEXT_HEADER;
    }
    return VALUE_LINE;
}

// After a block's last expected value line: true when more value lines
// follow (the block holds more values than the mesh has).
bool MoreValuesFollow(Reading& r)
{
    std::string line;
    for (;;) {
        const int n = NextLine(r, line);
        if (n < 0)
            return false;
        if (line.empty())
            continue;
        if (!InBlock(line)) {
            HoldLine(r, line);
            return false;
        }
        return true;
    }
}

int ReadGaussPoints(Reading& r, const Header& h)
{
    const float perElement = h.step;
    const int kind = h.kind;
    r.gauss.clear();
    r.gaussTotal = r.gaussPerElement = 0;
    const Modelo& m = *modelo;
    if (kind != 0 && kind != 1) {
        Tell(r, MSG_GAUSS_KIND, MSG_LINE_NO, r.counter);
        return BLOCK_REFUSED;
    }
    if (!(perElement >= 1.0f && perElement < 1.0e6f)) {
        // No element has such a count: not a rule that cannot be computed,
        // a number that is wrong.
        Tell(r, MSG_BAD_GAUSS_COUNT, MSG_AT_LINE_CONTINUING, h.line);
        return BLOCK_REFUSED;
    }
    const int c = static_cast<int>(perElement);
    const long long total = static_cast<long long>(m.n_elements) * c;
    std::vector<Punto> positions;
    if (kind == 1) {
        // Only the rules of the element family are computed: the count is
        // checked before anything is allocated.
        if (!compute_gauss_points(m, c, positions)) {
            Tell(r, MSG_CANNOT, MSG_CANNOT_GAUSS, c);
            return BLOCK_REFUSED;
        }
    } else {
        // Listed positions need a line each.
        if (total > INT_MAX || !FileHolds(r, total, 3)) {
            warning_msg(MSG_END_OF_FILE, MSG_LINE_NO, r.counter);
            return READ_FATAL;
        }
        positions.resize(static_cast<std::size_t>(total));
        std::string line;
        for (long long g = 0; g < total; ++g) {
            const int got = ValueLine(r, line);
            if (got == NEXT_HEADER)
                return OtherMesh(r, h.line);
            if (got < 0)
                return MissingLine(r);
            LineScanner scan(line);
            long number;
            Punto p;
            if (!scan.Long(number) || !scan.Real(p.x) || !scan.Real(p.y) || number < 1 ||
                number > total) {
                Tell(r, MSG_BAD_FORMAT, MSG_LINE_NO, r.counter);
                return BLOCK_REFUSED;
            }
            positions[static_cast<std::size_t>(number - 1)] = p;
        }
        if (MoreValuesFollow(r))
            return OtherMesh(r, h.line);
    }
    r.gauss = std::move(positions);
    r.gaussTotal = static_cast<int>(total);
    r.gaussPerElement = c;
    return HEADER_READ;
}

// A value computed in double precision, kept within the range of a float so
// that every stored value is finite.
float Representable(double v)
{
    return static_cast<float>(std::clamp(v, -static_cast<double>(FLOAT_BIG), static_cast<double>(FLOAT_BIG)));
}

void SetPrincipal(Resultado& R, std::size_t i)
{
    float si, sii, angle;
    principal_values(R.components[0].values[i], R.components[1].values[i],
                     R.components[2].values[i], si, sii, angle);
    R.components[3].values[i] = si;
    R.components[4].values[i] = sii;
    R.components[5].values[i] = angle;
}

// Components read from the file (the rest are derived from them).
std::vector<int> ReadComponents(int kind)
{
    switch (kind) {
    case KIND_VECTOR: return {0, 1, 2};
    case KIND_MATRIX: return {0, 1, 2};
    case KIND_MATRIX_ZZ: return {0, 1, 2, 6};
    default: return {0};
    }
}

// Reads the block after header h into a new result. count: the values the
// file gives (the mesh's nodes, or its Gauss points); values: the result's
// size (the points, centre points included, or the Gauss points).
int ReadResultBlock(Reading& r, const Header& h, int count, int values,
                    std::unique_ptr<Resultado>& made)
{
    std::string line;
    std::string componentNames[4];
    if (h.names) {
        for (int k = 0; k <= h.kind; ++k) {
            if (NextLine(r, line) < 0)
                return MissingLine(r);
            LineScanner scan(line);
            scan.SkipBlanks();
            std::string rest;
            scan.Chars(line.size(), rest);
            if (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest[0]))) {
                Tell(r, MSG_BAD_FORMAT, MSG_LINE_NO, r.counter);
                return BLOCK_REFUSED;
            }
            componentNames[k] = text_from_file(rest);
        }
    }

    // The counts are checked before anything is allocated: a block of
    // another mesh, or of no values, is refused; one that the rest of the
    // file cannot hold ends at the end of the file.
    const int numbers = h.kind == KIND_SCALAR ? 1 : h.kind == KIND_VECTOR ? 2 : h.kind == KIND_MATRIX ? 3 : 4;
    if (count <= 0)
        return OtherMesh(r, h.line);
    if (!FileHolds(r, count, numbers + 1)) {
        warning_msg(MSG_END_OF_FILE, MSG_LINE_NO, h.line);
        return READ_FATAL;
    }
    made = std::make_unique<Resultado>(text_from_file(h.name), h.kind, h.location, values);
    Resultado& R = *made;
    if (h.names) {
        static const int named[] = {0, 1, 2, 6};
        for (int k = 0; k <= h.kind; ++k)
            if (named[k] < R.n_components)
                R.components[static_cast<std::size_t>(named[k])].name = componentNames[k];
    }

    Componente& first = R.components[0];
    std::vector<unsigned char> listed(static_cast<std::size_t>(first.n_values), 0);
    for (int j = 0; j < count; ++j) {
        const int got = ValueLine(r, line);
        if (got == NEXT_HEADER)
            return OtherMesh(r, h.line);
        if (got < 0)
            return MissingLine(r);
        LineScanner scan(line);
        long number;
        float v[4];
        bool ok = scan.Long(number) && number >= 1 && number <= count;
        for (int k = 0; ok && k < numbers; ++k)
            ok = scan.Real(v[k]);
        if (!ok) {
            Tell(r, MSG_BAD_FORMAT, MSG_LINE_NO, r.counter);
            return BLOCK_REFUSED;
        }
        const std::size_t i = static_cast<std::size_t>(number - 1);
        listed[i] = 1;
        R.components[0].values[i] = v[0];
        if (R.kind == KIND_VECTOR) {
            R.components[1].values[i] = v[1];
            R.components[2].values[i] = Representable(std::hypot(static_cast<double>(v[0]), v[1]));
        } else if (R.kind >= KIND_MATRIX) {
            R.components[1].values[i] = v[1];
            R.components[2].values[i] = v[2];
            SetPrincipal(R, i);
            if (R.kind == KIND_MATRIX_ZZ)
                R.components[6].values[i] = v[3];
        }
    }

    if (MoreValuesFollow(r))
        return OtherMesh(r, h.line);

    // Centre points of 4- and 8-node elements: the mean of the element's
    // node values.
    const Modelo& m = *modelo;
    if (R.location == LOCATION_NODES && first.n_values > m.n_nodes &&
        (m.nodes_per_element == 4 || m.nodes_per_element == 8)) {
        const std::vector<int> read = ReadComponents(R.kind);
        for (int e = 0; e < m.n_elements; ++e) {
            const std::size_t centre = static_cast<std::size_t>(m.n_nodes + e);
            if (centre >= listed.size())
                break;
            int nodes[9];
            const int n = element_nodes(m, e, nodes);
            for (int c : read) {
                Componente& comp = R.components[static_cast<std::size_t>(c)];
                double sum = 0.0;
                for (int k = 0; k < n; ++k)
                    sum += comp.values[static_cast<std::size_t>(nodes[k])];
                comp.values[centre] = static_cast<float>(sum / n);
            }
            if (R.kind >= KIND_MATRIX)
                SetPrincipal(R, centre);
            listed[centre] = 1;
        }
    }

    int result = 1;
    const long reached = static_cast<long>(std::count(listed.begin(), listed.end(), 1));
    if (reached < first.n_values) {
        // Values the file does not give stay 0.
        if (MayTell(r)) {
            warning(get_msg(MSG_MISSING_POINTS), "%ld", 1, static_cast<long>(first.n_values));
            warning(get_msg(MSG_MISSING_POINTS), "%ld", 1, reached);
        }
        result = 0;
    }
    for (Componente& c : R.components)
        c.MinMax();
    R.BuildMenu();
    return result;
}

std::string AnalysisName(const Header& h)
{
    return h.type == 3 ? h.word : get_msg(MSG_TEMPORAL + h.type);
}

int ReadAll(Reading& r, std::vector<Cabecera>& table)
{
    Header h;
    int found = ReadHeaderAgain(r, true, h);
    while (found == HEADER_READ) {
        if (h.type == -1) {
            if (ReadGaussPoints(r, h) == READ_FATAL)
                return 0;
        } else {
            if (static_cast<int>(table.size()) >= MAX_BLOCKS) {
                PastLimit(MSG_TOO_MANY_BLOCKS, MAX_BLOCKS, h.line);
                return 0;
            }
            const Modelo& m = *modelo;
            const bool nodal = h.location == LOCATION_NODES;
            Cabecera entry;
            entry.type = h.type;
            entry.kind = h.kind;
            entry.location = h.location;
            entry.step = h.step;
            entry.analysis = text_from_file(AnalysisName(h));
            entry.line = h.line;
            char step[32];
            std::snprintf(step, sizeof step, "%g", static_cast<double>(h.step));
            status_text3(entry.analysis, step, text_from_file(h.name));
            const int read = ReadResultBlock(r, h, nodal ? m.n_nodes : r.gaussTotal,
                                             nodal ? m.n_points : r.gaussTotal, entry.result);
            if (read == READ_FATAL)
                return 0;
            if (read != BLOCK_REFUSED)
                table.push_back(std::move(entry));
        }
        found = ReadHeaderAgain(r, false, h);
    }
    if (found == READ_FATAL) {
        warning_msg(MSG_ERROR_IN, MSG_LINE_NO, r.counter);
        return 0;
    }
    return 1;
}

} // namespace

void principal_values(float xx, float yy, float xy, float& si, float& sii, float& angle)
{
    const double c = (static_cast<double>(xx) + yy) / 2;
    const double d = (static_cast<double>(xx) - yy) / 2;
    const double radius = std::hypot(d, static_cast<double>(xy));
    si = Representable(c + radius);
    sii = Representable(c - radius);
    angle = radius == 0.0 ? 0.0f : static_cast<float>(0.5 * angle_of(xy / radius, d / radius));
}

bool compare_headers(const Cabecera& a, const Cabecera& b)
{
    if (a.type != b.type)
        return a.type < b.type;
    if (a.analysis != b.analysis)
        return a.analysis < b.analysis;
    if (a.step != b.step)
        return a.step < b.step;
    if (a.kind != b.kind)
        return a.kind < b.kind;
    if (a.location != b.location)
        return a.location < b.location;
    return a.result->name < b.result->name;
}

int group_results(std::vector<Cabecera>& table)
{
    std::vector<Analisis> analyses;
    std::vector<std::vector<std::vector<std::unique_ptr<Resultado>>>> results;  // [a][s][r]
    std::vector<std::vector<float>> values;                                    // [a][s]
    std::vector<const Cabecera*> firstOf;  // first entry of each analysis
    int steps = 0;
    for (Cabecera& entry : table) {
        const Cabecera* head = firstOf.empty() ? nullptr : firstOf.back();
        const bool newAnalysis = !head || entry.type != head->type ||
                                 (entry.type == 3 && entry.analysis != head->analysis);
        const bool newStep = newAnalysis || entry.step != values.back().back();
        if (newAnalysis) {
            if (static_cast<int>(analyses.size()) >= MAX_ANALYSES) {
                PastLimit(MSG_TOO_MANY_ANALYSES, MAX_ANALYSES, entry.line);
                return 0;
            }
            analyses.emplace_back();
            analyses.back().name = entry.analysis;
            analyses.back().type = entry.type;
            firstOf.push_back(&entry);
            results.emplace_back();
            values.emplace_back();
        }
        if (newStep) {
            if (++steps > MAX_STEPS) {
                PastLimit(MSG_TOO_MANY_STEPS, MAX_STEPS, entry.line);
                return 0;
            }
            results.back().emplace_back();
            values.back().push_back(entry.step);
        }
        auto& step = results.back().back();
        if (!step.empty() && step.back()->name == entry.result->name) {
            warning(entry.result->name, get_msg(MSG_REPEATED), 1,
                    static_cast<long>(std::clamp(entry.step, -1e9f, 1e9f)));
            continue;
        }
        if (static_cast<int>(step.size()) >= MAX_RESULTS_PER_STEP) {
            PastLimit(MSG_TOO_MANY_RESULTS, MAX_RESULTS_PER_STEP, entry.line);
            return 0;
        }
        step.push_back(std::move(entry.result));
    }

    Modelo& m = *modelo;
    free_results(m);
    for (std::size_t a = 0; a < analyses.size(); ++a) {
        Analisis& analysis = analyses[a];
        analysis.Set(analysis.name, analysis.type, static_cast<int>(results[a].size()));
        for (std::size_t s = 0; s < results[a].size(); ++s) {
            Paso& step = analysis.steps[s];
            step.Set(values[a][s], static_cast<int>(results[a][s].size()));
            step.results = std::move(results[a][s]);
            step.BuildMenus();
        }
        analysis.BuildMenus();
    }
    m.analyses = std::move(analyses);
    m.n_analyses = static_cast<int>(m.analyses.size());
    m.analysis_menu = MenuModel();
    m.analysis_menu.capacity = m.n_analyses + 1;
    for (const Analisis& a : m.analyses)
        m.analysis_menu.Add(a.name, MENU_STAY);
    add_back_entry(m.analysis_menu);
    return 1;
}

int read_results(std::FILE* file)
{
    Reading r;
    r.file = file;
    const Modelo& m = *modelo;
    r.gauss = m.gauss_points;
    r.gaussTotal = m.n_gauss_total;
    r.gaussPerElement = m.gauss_per_element;
    std::vector<Cabecera> table;
    const int read = ReadAll(r, table);
    std::fclose(file);
    if (r.untold > 0)
        warning(get_msg(MSG_ELLIPSIS), get_msg(MSG_MORE_LINES), 1, r.untold);
    // A file without blocks has no results to show: the tree shown stays,
    // and the status bar no longer names the block that was being read.
    if (!read || table.empty()) {
        status_clear();
        return 0;
    }
    status_text2(get_msg(MSG_PROCESSING), get_msg(MSG_RESULTS));
    std::stable_sort(table.begin(), table.end(), compare_headers);
    const int grouped = group_results(table);
    status_clear();
    if (viewer_hooks().clear_prompt)
        viewer_hooks().clear_prompt();
    if (!grouped)
        return 0;
    modelo->gauss_points = std::move(r.gauss);
    modelo->n_gauss_total = r.gaussTotal;
    modelo->gauss_per_element = r.gaussPerElement;
    return 1;
}

int load_results(const std::string& path)
{
    if (!modelo || modelo->file_name.empty()) {
        warning(get_msg(MSG_CANNOT_ADD), get_msg(MSG_OPEN_FIRST), 0, 0L);
        return 0;
    }
    std::FILE* file = nullptr;
    bool found = true;
    if (combined_file) {
        std::string reason;
        file = OpenInputFile(modelo->file_name, &reason);
        if (!file) {
            warning(get_msg(MSG_READ_FAILED), modelo->file_name + "\n" + reason, 0, 0L);
            return 0;
        }
        const std::string marker = get_msg(MSG_RESULTS_MARKER);
        std::string line;
        found = false;
        while (read_line(file, line) >= 0) {
            for (char& c : line)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (line == marker) {
                found = true;
                break;
            }
        }
        if (!found)
            std::fclose(file);
    } else {
        // No results file is no fault; anything else in its place (a folder,
        // a device, a pipe) is named, never read.
        std::string reason;
        file = OpenInputFile(path, &reason);
        if (!file) {
            struct stat st {};
            if (::stat(path.c_str(), &st) == 0)
                warning(get_msg(MSG_READ_FAILED), path + "\n" + reason, 0, 0L);
            return 0;
        }
    }
    bool read = false;
    if (found) {
        ReadingFile reading(combined_file ? modelo->file_name : path);
        read = read_results(file) != 0;
    }
    if (!read) {
        warning(get_msg(MSG_READ_FAILED), path, 0, 0L);
        modelo->results_loaded = modelo->n_analyses > 0 ? 1 : 0;
        return 0;
    }
    modelo->results_loaded = 1;
    if (modelo->n_analyses == 1 && modelo->analyses[0].n_steps == 1) {
        modelo->cur_analysis = 0;
        modelo->cur_step = 0;
    }
    return 0;
}

int add_results()
{
    std::string path;
    if (!viewer_hooks().choose_file || !viewer_hooks().choose_file(get_msg(MSG_RESULTS_EXTENSION), path))
        return 0;
    return load_results(path);
}
