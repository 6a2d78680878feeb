/*
 * Reads a mesh from a text file and makes it the model shown. open_model opens the file and passes
 * it to read_geometry, where ReadInto fills a separate Modelo: header lines with unit words and
 * counts, node lines, element lines, then the list of distinct edges. Nodes have to come before
 * elements, since centre points are computed from them as the elements are read. read_geometry
 * replaces the global model and the units only after a complete read. model_info_lines describes
 * the current model as text.
 */
#include "MeshReader.h"
#include "ViewerStringIds.h"

#include "InputFile.h"
#include "ModelDrawing.h"
#include "Modelo.h"
#include "NumString.h"
#include "Units.h"
#include "ViewerUtil.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <new>

namespace {

// Sub-triangles of an element by its node count: vertex positions in the
// element line (C, the centre, is position 8 for 4- and 8-node elements).
const int TRI3[1][3] = {{0, 1, 2}};
const int QU4[4][3] = {{0, 1, 8}, {2, 3, 8}, {1, 2, 8}, {3, 0, 8}};
// Three triangles at the corners 0, 2 and 4, and one between the mid-side nodes 1, 3 and 5.
const int TRI6[4][3] = {{0, 1, 5}, {2, 3, 1}, {4, 5, 3}, {1, 3, 5}};
// The first four cut off the corners, the last four fan out from the centre to the mid-side nodes.
// Nine-node elements share this table, with their own ninth node as position 8.
const int QU8[8][3] = {{0, 1, 7}, {2, 3, 1}, {4, 5, 3}, {6, 7, 5},
                       {8, 7, 1}, {8, 1, 3}, {8, 3, 5}, {8, 5, 7}};

std::string Upper(std::string text)
{
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // accented letters have where char is signed.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Unit words picked up from the header, applied once the file is read.
struct UnitList {
    // -1 means that the file gave no known unit; read_geometry then keeps the current setting.
    int force = -1, surface = -1, displacement = -1;
    bool continued = false;

    // Tokens are taken in pairs of keyword and unit word, from token 2 after POSTPROCESS_UNITS or
    // from token 1 on a continuation line. A "/" in the place of a keyword carries the list on to
    // the next line, and an empty token ends it. An unknown keyword is skipped together with its
    // value.
    void Read(const std::string& line)
    {
        static const char* const delimiters = " \n\t,:=";
        CNumString text(line);
        int k;
        if (continued) {
            k = 1;
        } else if (Upper(text.GetToken(1, delimiters).GetText()) == "POSTPROCESS_UNITS") {
            k = 2;
        } else {
            return;
        }
        continued = false;
        for (;;) {
            const std::string word = Upper(text.GetToken(k, delimiters).GetText());
            if (word.empty())
                return;
            // Just the keyword is raised to upper case; the unit word is looked up as the file
            // spells it.
            const std::string value = text.GetToken(k + 1, delimiters).GetText();
            if (word == "STRESS_FORCE")
                Take(force, FORCE_UNITS, value);
            else if (word == "STRESS_SURFACE")
                Take(surface, AREA_UNITS, value);
            else if (word == "DISPLACEMENTS")
                Take(displacement, LENGTH_UNITS, value);
            else if (word == "/") {
                continued = true;
                return;
            }
            k += 2;
        }
    }

    static void Take(int& index, const char* const table[UNIT_COUNT], const std::string& word)
    {
        // A word that the table does not have leaves the index alone, so an earlier valid one
        // stays.
        const int found = FindUnitWord(table, word.c_str());
        if (found >= 0)
            index = found;
    }
};

float Finite(double v)
{
    // Clamped before the cast, because converting a double beyond the range of float is undefined.
    return static_cast<float>(std::clamp(v, -static_cast<double>(FLOAT_BIG), static_cast<double>(FLOAT_BIG)));
}

// Owns the file from construction on and closes it on every way out of the scope. The pointer must
// not be null, and copying is disabled because a copy would close the file twice.
class FileCloser {
public:
    explicit FileCloser(std::FILE* f) : file(f) {}
    ~FileCloser() { std::fclose(file); }
    FileCloser(const FileCloser&) = delete;
    FileCloser& operator=(const FileCloser&) = delete;

private:
    std::FILE* file;
};

// Stops with a warning and false at the first fault, leaving m partly filled, so the caller has to
// discard it then.
bool ReadInto(Modelo& m, std::FILE* file, UnitList& units, int& combined)
{
    std::string line;
    if (read_line(file, line) < 0) {
        warning_msg(MSG_ERROR_IN, MSG_LINE_NO, 1);
        return false;
    }
    // Only the line is raised to upper case, so the marker text itself has to be in upper case to
    // match. A combined file has one more header line.
    combined = Upper(line) == get_msg(MSG_GEOMETRY_MARKER) ? 1 : 0;
    const int headerLines = combined ? 7 : 6;
    for (int i = 1; i <= headerLines; ++i) {
        if (read_line(file, line) < 0) {
            warning_msg(MSG_ERROR_IN, MSG_LINE_NO, i);
            return false;
        }
        // A leading # becomes a blank so that the text behind it can be read as unit words or, on
        // the last header line, as counts.
        if (!line.empty() && line[0] == '#')
            line[0] = ' ';
        units.Read(line);
    }

    // The last header line holds the counts.
    LineScanner counts(line);
    long elements = 0, nodes = 0, perElement = 3;
    int fields = 0;
    // The nesting stops at the first number that cannot be read. Two numbers are enough, and the
    // nodes per element then stay at 3.
    if (counts.Long(elements)) {
        ++fields;
        if (counts.Long(nodes)) {
            ++fields;
            if (counts.Long(perElement))
                ++fields;
        }
    }
    if (fields != 2 && fields != 3) {
        warning(get_msg(MSG_COUNTS), get_msg(MSG_COUNTS_2), 0, 0L);
        return false;
    }
    if (elements < 1 || nodes < 1) {
        warning(get_msg(MSG_FORMAT), get_msg(MSG_UNSUPPORTED), 0, 0L);
        return false;
    }
    if (read_line(file, line) < 0) {
        warning_msg(MSG_ERROR_IN, MSG_LINE_NO, 8);
        return false;
    }

    // trianglesPer matches the rows of the sub-triangle tables, and edgesPer the outline segments
    // of an element. centre marks the types whose centre point has to be computed; the 9-node
    // element brings its own.
    int trianglesPer, edgesPer;
    bool centre = false;
    switch (perElement) {
    case 3: trianglesPer = 1; edgesPer = 3; break;
    case 4: trianglesPer = 4; edgesPer = 4; centre = true; break;
    case 6: trianglesPer = 4; edgesPer = 6; break;
    case 8: trianglesPer = 8; edgesPer = 8; centre = true; break;
    case 9: trianglesPer = 8; edgesPer = 8; break;
    default:
        warning_msg(MSG_ELEMENT_TYPE, MSG_UNKNOWN_TYPE, perElement);
        return false;
    }

    // Every node and element needs a line of its own, of two bytes at least
    // per number: counts that the rest of the file cannot hold are refused
    // as counts, before anything is allocated.
    const long long left = bytes_left(file);
    // A node line has three numbers, an element line its number and nodes; the material may be
    // missing and is not counted. The + 1 allows for a last line without a line end. For 80 nodes
    // and 100 three-node elements, 480 + 800 bytes less one are needed, so 1279 are enough. The
    // node test comes first and bounds the product used in the second.
    const long long nodeBytes = 6, elementBytes = 2 * (perElement + 1);
    const bool fits = nodes <= left / nodeBytes && elements <= (left + 1 - nodes * nodeBytes) / elementBytes;
    if (!fits) {
        warning(get_msg(MSG_COUNTS), get_msg(MSG_COUNTS_2), 0, 0L);
        return false;
    }
    // Computed centres are extra points numbered after the nodes: 100 nodes and 80 four-node
    // elements make 180 points, with the centres at indices 100 to 179.
    const long long points = nodes + (centre ? elements : 0);
    if (points > INT_MAX || elements * 8 > INT_MAX) {
        warning_msg(MSG_MEMORY, MSG_POINTS, static_cast<long>(std::min<long long>(points, LONG_MAX)));
        return false;
    }
    m.n_elements = static_cast<int>(elements);
    m.n_nodes = static_cast<int>(nodes);
    m.nodes_per_element = static_cast<int>(perElement);
    m.n_triangles = m.n_elements * trianglesPer;
    m.n_points = static_cast<int>(points);
    const std::size_t edgeCapacity = static_cast<std::size_t>(m.n_elements) * edgesPer;
    try {
        m.puntos.assign(static_cast<std::size_t>(m.n_points), Punto());
        for (auto& v : m.elemento)
            v.assign(static_cast<std::size_t>(m.n_triangles), 0);
        m.isets.assign(static_cast<std::size_t>(m.n_triangles), 0);
        // One record per outline segment of each element is reserved here, so the push_back calls
        // further down need no allocation outside this try block.
        for (auto* v : {&m.n1, &m.n2, &m.el1, &m.el2})
            v->reserve(edgeCapacity);
    } catch (const std::bad_alloc&) {
        warning_msg(MSG_MEMORY, MSG_POINTS, m.n_points);
        return false;
    }

    // Lines of the file before the first node line: the header lines, the
    // marker of a combined file and the caption.
    const long before = 1 + headerLines + 1;
    // Node and element numbers seen so far: each is given once.
    std::vector<bool> seen(static_cast<std::size_t>(std::max(m.n_nodes, m.n_elements)), false);
    // The extremes start reversed so that the first nodes read replace them.
    m.x_max = m.y_max = -FLOAT_BIG;
    m.x_min = m.y_min = FLOAT_BIG;
    for (int j = 1; j <= m.n_nodes; ++j) {
        if (read_line(file, line) < 0) {
            warning_msg(MSG_ERROR_IN, MSG_POINT_NO, j);
            return false;
        }
        LineScanner scan(line);
        long number;
        Punto p;
        if (!scan.Long(number) || !scan.Real(p.x) || !scan.Real(p.y) || number < 1 ||
            number > m.n_nodes) {
            warning_msg(MSG_BAD_FORMAT, MSG_AT_POINT, j);
            return false;
        }
        // As many lines as nodes, numbers within 1 to n_nodes and no repeats together mean that
        // every node is given, so none keeps its default coordinates.
        if (seen[static_cast<std::size_t>(number - 1)]) {
            warning_msg(MSG_REPEATED_POINT, MSG_LINE_NO, before + j);
            return false;
        }
        seen[static_cast<std::size_t>(number - 1)] = true;
        m.x_max = std::max(m.x_max, p.x);
        m.x_min = std::min(m.x_min, p.x);
        m.y_max = std::max(m.y_max, p.y);
        m.y_min = std::min(m.y_min, p.y);
        m.puntos[static_cast<std::size_t>(number - 1)] = p;
    }
    // One line separates the nodes from the elements; it has to be there, but its text is not
    // looked at.
    if (read_line(file, line) < 0) {
        warning_msg(MSG_LINE_ERROR, MSG_AFTER_POINTS, m.n_nodes + 1);
        return false;
    }

    // The window comes from the nodes alone; the centre points are not computed yet.
    m.world_window = square_window(m.x_min, m.y_min, m.x_max, m.y_max);
    m.previous_window = m.home_window = m.world_window;

    const int npe = m.nodes_per_element;
    // The ninth node is the centre and lies on no outline segment.
    const int segments = npe == 9 ? 8 : npe;
    seen.assign(seen.size(), false);
    for (int k = 1; k <= m.n_elements; ++k) {
        if (read_line(file, line) < 0) {
            warning_msg(MSG_ERROR_IN, MSG_ELEMENT, k);
            return false;
        }
        LineScanner scan(line);
        long number = 0;
        long node[9];
        long material = 7;
        int got = scan.Long(number) ? 1 : 0;
        // got counts the numbers read without a gap: the element number, the nodes and the
        // optional material, which stays 7 when missing. A line of a 3-node element therefore
        // passes with 4 or 5.
        for (int i = 0; got == i + 1 && i < npe; ++i)
            if (scan.Long(node[i]))
                ++got;
        if (got == npe + 1 && scan.Long(material))
            ++got;
        bool inRange = number >= 1 && number <= m.n_elements;
        // Only the nodes actually read are tested, since the remaining entries of node are
        // uninitialised.
        for (int i = 0; inRange && i < npe && i + 1 < got; ++i)
            inRange = node[i] >= 1 && node[i] <= m.n_nodes;
        if ((got != npe + 1 && got != npe + 2) || !inRange) {
            warning_msg(MSG_BAD_FORMAT, MSG_ELEMENT, k);
            return false;
        }
        if (seen[static_cast<std::size_t>(number - 1)]) {
            warning_msg(MSG_REPEATED_ELEMENT, MSG_LINE_NO, before + m.n_nodes + 1 + k);
            return false;
        }
        seen[static_cast<std::size_t>(number - 1)] = true;
        int p[9];
        for (int i = 0; i < npe; ++i)
            p[i] = static_cast<int>(node[i] - 1);
        const std::size_t line0 = static_cast<std::size_t>(k - 1);
        if (npe == 4) {
            // The centre's index follows the order of the element lines, not the element number.
            p[8] = m.n_nodes + k - 1;
            double x = 0, y = 0;
            for (int i = 0; i < 4; ++i) {
                x += 0.25 * m.puntos[static_cast<std::size_t>(p[i])].x;
                y += 0.25 * m.puntos[static_cast<std::size_t>(p[i])].y;
            }
            m.puntos[static_cast<std::size_t>(p[8])] = {static_cast<float>(x), static_cast<float>(y)};
        } else if (npe == 8) {
            p[8] = m.n_nodes + k - 1;
            // Within the range of the nodes' floats only for a sound element;
            // kept finite whatever the nodes.
            double x = 0, y = 0;
            for (int i = 0; i < 8; ++i) {
                // These are the 8-node shape functions at s = t = 0: -0.25 for the corners at even
                // positions, 0.5 for the mid-side nodes. Their absolute values add up to 3, so the
                // centre can leave the range of float even when no node does.
                const double w = i % 2 ? 0.5 : -0.25;
                x += w * m.puntos[static_cast<std::size_t>(p[i])].x;
                y += w * m.puntos[static_cast<std::size_t>(p[i])].y;
            }
            m.puntos[static_cast<std::size_t>(p[8])] = {Finite(x), Finite(y)};
        }
        const int (*table)[3] = npe == 3 ? TRI3 : npe == 4 ? QU4 : npe == 6 ? TRI6 : QU8;
        // The triangle of a 3-node element is stored by element number, the triangles of other
        // types in blocks by line order: the 8-node element on the third element line fills
        // entries 16 to 23.
        const std::size_t first = npe == 3 ? static_cast<std::size_t>(number - 1)
                                           : line0 * static_cast<std::size_t>(m.n_triangles / m.n_elements);
        for (int t = 0; t < m.n_triangles / m.n_elements; ++t)
            for (int v = 0; v < 3; ++v)
                m.elemento[v][first + static_cast<std::size_t>(t)] = p[table[t][v]];
        // The smaller point is stored first, so neighbours that run along a shared segment in
        // opposite directions give the same pair. The modulo closes the outline, and an el2 of 0
        // stands for no second element.
        for (int s = 0; s < segments; ++s) {
            const int a = p[s];
            const int b = p[(s + 1) % segments];
            m.n1.push_back(std::min(a, b));
            m.n2.push_back(std::max(a, b));
            m.el1.push_back(static_cast<int>(number - 1));
            m.el2.push_back(0);
        }
        m.isets[static_cast<std::size_t>(number - 1)] = static_cast<unsigned char>(material & 0xFF);
    }

    // Distinct edges: sorted by their points, each run of one pair of points
    // kept once with its second element; then the boundary edges (no second
    // element) first.
    auto swapEdges = [&m](int i, int j) {
        // The four arrays are the columns of one record and have to move together.
        for (auto* v : {&m.n1, &m.n2, &m.el1, &m.el2})
            std::swap((*v)[static_cast<std::size_t>(i)], (*v)[static_cast<std::size_t>(j)]);
    };
    auto key = [](int v) { return static_cast<unsigned>(v); };
    // Compares records i and j by up to four columns in turn; a null pointer ends the list. The
    // columns are held by pointer, so the comparison sees every swap made during the sort.
    auto compareBy = [key](const std::vector<int>* a, const std::vector<int>* b,
                          const std::vector<int>* c, const std::vector<int>* d) {
        return [=](int i, int j) {
            for (const std::vector<int>* v : {a, b, c, d}) {
                if (!v)
                    break;
                const unsigned x = key((*v)[static_cast<std::size_t>(i)]);
                const unsigned y = key((*v)[static_cast<std::size_t>(j)]);
                if (x != y)
                    return x < y ? -1 : 1;
            }
            return 0;
        };
    };
    const int records = static_cast<int>(m.n1.size());
    // With el1 as third key the lower element comes first in a run. If elements 0 and 5 share
    // points 3 and 8, the kept edge gets el1 = 0 and el2 = 5; the other way round el2 would be 0
    // and the edge would count as boundary.
    sort_edges(records, compareBy(&m.n1, &m.n2, &m.el1, &m.el2), swapEdges);
    int kept = 0;
    // Compacts in place: kept is never above r, so no record is overwritten before it has been
    // read.
    for (int r = 0; r < records; ++r) {
        const std::size_t i = static_cast<std::size_t>(r);
        if (kept > 0 && m.n1[i] == m.n1[static_cast<std::size_t>(kept - 1)] &&
            m.n2[i] == m.n2[static_cast<std::size_t>(kept - 1)]) {
            m.el2[static_cast<std::size_t>(kept - 1)] = m.el1[i];
            continue;
        }
        const std::size_t k = static_cast<std::size_t>(kept++);
        m.n1[k] = m.n1[i];
        m.n2[k] = m.n2[i];
        m.el1[k] = m.el1[i];
        m.el2[k] = 0;
    }
    for (auto* v : {&m.n1, &m.n2, &m.el1, &m.el2})
        v->resize(static_cast<std::size_t>(kept));
    m.n_edges = kept;
    sort_edges(kept, compareBy(&m.el2, &m.el1, &m.n1, nullptr), swapEdges);
    // This start value stands when no edge has a second element, as in a mesh of one triangle.
    // Otherwise the index of the first edge with one equals the number of boundary edges before
    // it.
    m.n_boundary_edges = kept;
    for (int r = 0; r < kept; ++r) {
        if (m.el2[static_cast<std::size_t>(r)] != 0) {
            m.n_boundary_edges = r;
            break;
        }
    }
    return true;
}

} // namespace

// Takes over the open file and closes it whatever the outcome. Returns 1 when the model was
// replaced and 0 when the file was refused.
int read_geometry(std::FILE* file)
{
    FileCloser closer(file);
    Modelo fresh;
    UnitList units;
    int combined = 0;
    if (!ReadInto(fresh, file, units, combined))
        return 0;
    Modelo& m = *create_modelo();
    // Saved because the move would overwrite it with the value of the fresh model.
    const unsigned char showInfo = m.show_info;
    free_modelo(m);
    m = std::move(fresh);
    m.show_info = showInfo;
    combined_file = combined;
    if (units.force >= 0)
        force_unit = units.force;
    if (units.surface >= 0)
        surface_unit = units.surface;
    if (units.displacement >= 0)
        displacement_unit = units.displacement;
    return 1;
}

int open_model(const std::string& path, std::string* reason)
{
    std::string refusal;
    std::FILE* file = OpenInputFile(path, &refusal);
    // reason receives the text from opening the file only; faults in its contents are reported by
    // warnings during the read.
    if (reason)
        *reason = refusal;
    if (!file)
        return 0;
    create_modelo();
    // The deformed shape belongs to the model shown; it goes only when
    // another model takes its place.
    {
        ReadingFile reading(path);
        if (!read_geometry(file))
            return 0;
    }
    reset_deformed();
    // Set after the read, since read_geometry moves a whole new model in and an earlier name would
    // be lost.
    modelo->file_name = path;
    modelo->results_loaded = 0;
    return ACTION_SHOW;
}

std::vector<std::string> model_info_lines()
{
    std::vector<std::string> lines;
    if (!modelo)
        return lines;
    const Modelo& m = *modelo;
    auto format = [](const std::string& pattern, auto... values) {
        char buffer[64];
        std::string text;
        // The first call measures the text, which a long path can make larger than the buffer. The
        // second writes it in full, with one more character for the terminating null that the last
        // resize cuts off. The patterns come from the message table and have to match the types of
        // the values.
        const int n = std::snprintf(buffer, sizeof buffer, pattern.c_str(), values...);
        if (n < 0)
            return text;
        text.resize(static_cast<std::size_t>(n) + 1);
        std::snprintf(&text[0], text.size(), pattern.c_str(), values...);
        text.resize(static_cast<std::size_t>(n));
        return text;
    };
    lines.push_back(format(get_msg(MSG_INFO_FILE), m.file_name.c_str()));
    lines.push_back(format(get_msg(MSG_INFO_COUNTS), m.n_nodes, m.n_elements));
    lines.push_back(format(get_msg(MSG_INFO_NODES_PER_ELEMENT), m.nodes_per_element));
    lines.push_back(format(get_msg(MSG_INFO_GAUSS_PER_ELEMENT), m.gauss_per_element));
    const Analisis* a = current_analysis();
    lines.push_back(a ? format(get_msg(MSG_INFO_ANALYSIS), a->name.c_str()) : get_msg(MSG_INFO_NO_ANALYSIS));
    const Paso* p = current_step();
    lines.push_back(p ? format(get_msg(MSG_INFO_STEP), static_cast<double>(p->value)) : get_msg(MSG_INFO_NO_STEP));
    return lines;
}
