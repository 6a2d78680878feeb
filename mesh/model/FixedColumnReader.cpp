// The pre-processor's reader of the fixed-column problem file. Two of its
// section readers (elements, coordinates) also read the geometry block of
// the keyword file.
#include "MeshModel.h"

#include "ElementFactory.h"
#include "KeywordReaderSupport.h"
#include "LineCountFile.h"
#include "MeshStrings.h"
#include "Node.h"
#include "NumString.h"
#include "NumberWord.h"
#include "Side.h"
#include "UserPrompt.h"

#include <cstdlib>

namespace {

const char kDelimiters[] = " \n\t,:=";

// One line of at most 510 characters, with its line feed; empty at the end
// (then *atEnd is set when given).
std::string ReadFixedLine(CLineCountFile& file, bool* atEnd = nullptr)
{
    char buffer[511];
    const bool read = file.ReadString(buffer, sizeof buffer) != nullptr;
    if (atEnd)
        *atEnd = !read;
    return buffer;
}

const char* TypeName(int type)
{
    switch (type) {
    case ELEM_TRI3: return "TRI3";
    case ELEM_TRI6: return "TRI6";
    case ELEM_QU4: return "QU4";
    case ELEM_QU8: return "QU8";
    case ELEM_QU9: return "QU9";
    default: return "";
    }
}

// True only for Yes; the control line uses it for values that the user may choose to read past.
bool AskContinue(unsigned id)
{
    return AppMessageBox(LoadResourceString(id), MB_YESNO | MB_ICONWARNING) == IDYES;
}

} // namespace

// Judges by the first line alone. atoi skips leading blanks and stops at the first character that
// is not a digit, so a line starting with a nonzero number passes, while one starting with a word
// gives 0 and is taken for another format.
bool CMeshModel::IsFixedColumnFile(const std::string& path)
{
    CLineCountFile file;
    if (!file.Open(path, CLineCountFile::modeRead))
        return false;
    char buffer[511];
    if (!file.ReadString(buffer, sizeof buffer))
        return false;
    return std::string(buffer) == "    1\n" || std::atoi(buffer) != 0;
}

// The message takes its line from nLineNumber, so the caller must bring that up to date first. The
// answer is false in every case, which lets a reader return the call itself.
bool CMeshModel::RefuseAtLine(unsigned messageId)
{
    CNumString text;
    text.Format(LoadResourceString(messageId).c_str(), nLineNumber);
    AppMessageBox(text, MB_OK | MB_ICONWARNING);
    return false;
}

bool CMeshModel::RefuseCount(int line, const char* what)
{
    CNumString text;
    text.Format(LoadResourceString(IDS_MESH_ERR_COUNT).c_str(), line, what);
    AppMessageBox(text, MB_OK | MB_ICONWARNING);
    return false;
}

bool CMeshModel::RefuseValue(int line, const char* name, const std::string& word)
{
    CNumString text;
    // The word comes straight from the file and can be nearly as long as its line; 40 characters
    // keep the message readable.
    text.Format(LoadResourceString(IDS_MESH_ERR_VALUE).c_str(), line, name, word.substr(0, 40).c_str());
    AppMessageBox(text, MB_OK | MB_ICONWARNING);
    return false;
}

// Reads the heading and control line, then runs the section readers in file order and stops at the
// first that fails. What the earlier sections read stays in the document when the answer is false.
bool CMeshModel::ReadFixedColumnFile(const std::string& path)
{
    CLineCountFile file;
    if (!file.Open(path, CLineCountFile::modeRead))
        return false;
    file.onProgress = onReadProgress;
    nLineNumber = 0;
    // Elements and nodes go in at the front of their lists, which therefore run opposite to the
    // file: the last one read stands first.
    bInsertAtHead = 1;
    const std::string problems = ReadFixedLine(file);
    nLineNumber = file.nLine;
    if (std::atoi(problems.c_str()) > 1)
        AppMessageBox(LoadResourceString(IDS_MESH_WARN_PROBLEMS), MB_OK | MB_ICONWARNING);
    std::string title = ReadFixedLine(file);
    nLineNumber = file.nLine;
    const size_t feed = title.find('\n');
    if (feed != std::string::npos && feed != 0)
        title.erase(feed);
    m_problem.m_title = title;
    if (!ReadControlLine(file))
        return false;

    struct Section {
        bool (CMeshModel::*read)(CLineCountFile&);
        unsigned message;
    };
    // The order matters beyond the file's layout. Prescribed and point load lines look their node
    // up in m_nodes, so the coordinates must be in by then, and the two load readers test flags
    // that ReadLoadFlags sets. Elements can precede the nodes because they hold only node numbers
    // until they are resolved.
    const Section sections[] = {
        {&CMeshModel::ReadElementLines, IDS_MESH_ERR_CONNECTIVITY},
        {&CMeshModel::ReadCoordinateLines, IDS_MESH_ERR_COORDINATES},
        {&CMeshModel::ReadPrescribedLines, IDS_MESH_ERR_PRESCRIBED},
        {&CMeshModel::ReadMaterialLines, 0},  // tells its own refusals
        {&CMeshModel::ReadLoadFlags, 0},
        {&CMeshModel::ReadPointLoadLines, IDS_MESH_ERR_POINT_LOADS},
        {&CMeshModel::ReadSideLoadLines, IDS_MESH_ERR_SIDE_LOADS},
    };
    for (const Section& s : sections) {
        const bool ok = (this->*s.read)(file);
        // Updated before the test, so that a refusal names the line at which the section stopped.
        nLineNumber = file.nLine;
        if (!ok)
            return s.message ? RefuseAtLine(s.message) : false;
    }
    file.Close();
    OnFixedColumnRead(path);
    // Comes after the hook, so the document ends up unmodified even if the hook marks it changed.
    SetModifiedFlag(false);
    return true;
}

// The counts taken here drive the loops of the later sections, so a count out of range ends the
// reading at once. More than one load case brings only a warning, and the other unexpected values
// are put to the user, where any answer but Yes ends the reading.
bool CMeshModel::ReadControlLine(CLineCountFile& file)
{
    const CNumString line(ReadFixedLine(file));
    nLineNumber = file.nLine;
    nPoints = line.GetTokenInt(1, kDelimiters);
    nElements = line.GetTokenInt(2, kDelimiters);
    nPrescribedNodes = line.GetTokenInt(3, kDelimiters);
    nMaterials = line.GetTokenInt(8, kDelimiters);
    // Each node, element, prescribed node and material takes a line: no
    // count may ask for more than the file could hold.
    const int limit = keyword::CountLimit(file.GetLength());
    const struct {
        int count;
        const char* what;
    } counts[] = {{nPoints, "número de nodos"},
                  {nElements, "número de elementos"},
                  {nPrescribedNodes, "número de nodos prescritos"},
                  {nMaterials, "número de materiales"}};
    for (const auto& c : counts) {
        if (c.count < 0 || c.count > limit)
            return RefuseCount(nLineNumber, c.what);
    }
    if (line.GetTokenInt(4, kDelimiters) > 1)
        AppMessageBox(LoadResourceString(IDS_MESH_WARN_LOAD_CASES), MB_OK | MB_ICONWARNING);
    if (!m_problem.SetProblemType(line.GetTokenInt(5, kDelimiters))) {
        if (!AskContinue(IDS_MESH_ASK_PROBLEM_TYPE))
            return false;
        // The user agreed to go on, so type 1 replaces the code that SetProblemType refused.
        m_problem.SetProblemType(1);
        AppMessageBox(LoadResourceString(IDS_MESH_PROBLEM_TYPE_SET), MB_OK | MB_ICONWARNING);
    }
    if (line.GetTokenInt(7, kDelimiters) != 2 && !AskContinue(IDS_MESH_ASK_DOF))
        return false;
    if (line.GetTokenInt(11, kDelimiters) != 2 && !AskContinue(IDS_MESH_ASK_DIMENSIONS))
        return false;
    if (line.GetTokenInt(12, kDelimiters) != 3 && !AskContinue(IDS_MESH_ASK_STRESSES))
        return false;
    return true;
}

// Tells the element type by counting the leading nonzero numbers: element number, set number, then
// the nodes. "7 1 10 11 12" counts 5 and is a 3-node triangle; one more node makes 6, the 4-node
// quadrilateral. A zero or missing token ends the count, and a total that fits no class, such as 7
// or 9, gives 0. An element saved without a set carries -1 there, which still counts as nonzero.
int CMeshModel::GetElementTypeOfLine(const CNumString& line)
{
    if (line.GetTokenInt(1, kDelimiters) == 0 || line.GetTokenInt(2, kDelimiters) == 0)
        return 0;
    int count = 2;
    for (int k = 3; k <= 27 && line.GetTokenInt(k, kDelimiters) != 0; ++k)
        ++count;
    switch (count) {
    case 5: return ELEM_TRI3;
    case 6: return ELEM_QU4;
    case 8: return ELEM_TRI6;
    case 10: return ELEM_QU8;
    case 11: return ELEM_QU9;
    default: return 0;
    }
}

bool CMeshModel::ReadElementLines(CLineCountFile& file)
{
    int firstType = 0;
    for (int i = 0; i < nElements; ++i) {
        const CNumString line(ReadFixedLine(file));
        const int type = GetElementTypeOfLine(line);
        // The element must be of the right class before its line is parsed, since the class fixes
        // how many nodes it has. An empty line, as at the end of the file, has type 0 and gets no
        // element, so a file cut short fails here.
        std::unique_ptr<CElemTri3> element = CreateElement(type);
        if (!element)
            return false;
        element->ReadConnectivity(line);
        element->SetReadLine(file.nLine);
        if (bInsertAtHead)
            m_elements.push_front(std::move(element));
        else
            m_elements.push_back(std::move(element));
        // Kept from the first line of the file, because with insertion at the head the front of
        // the list is the latest element instead. With no elements it stays 0 and the hook is not
        // called.
        if (i == 0)
            firstType = type;
    }
    if (firstType)
        OnElementTypeRead(TypeName(firstType));
    return true;
}

bool CMeshModel::ReadCoordinateLines(CLineCountFile& file)
{
    for (int i = 0; i < nPoints; ++i) {
        auto node = std::make_unique<CNode>();
        if (!node->ReadCoordinateLine(ReadFixedLine(file)))
            return false;
        if (bInsertAtHead)
            m_nodes.push_front(std::move(node));
        else
            m_nodes.push_back(std::move(node));
    }
    return true;
}

bool CMeshModel::ReadPrescribedLines(CLineCountFile& file)
{
    for (int i = 0; i < nPrescribedNodes; ++i) {
        // A file that ends where a prescribed line is due is cut short.
        bool atEnd = false;
        const std::string line = ReadFixedLine(file, &atEnd);
        if (atEnd)
            return false;
        const int number = CNumString(line).GetTokenInt(1, kDelimiters);
        // Only the first node in the list with this number takes the line. A number that no node
        // has is passed over without a refusal.
        for (auto& node : m_nodes) {
            if (node->nNumber == number) {
                node->ReadFixityLine(line);
                break;
            }
        }
    }
    return true;
}

bool CMeshModel::ReadMaterialLines(CLineCountFile& file)
{
    // Returning before the clear keeps the sets the document already has, of which there must be
    // at least one.
    if (nMaterials == 0)
        return true;
    m_materials.clear();
    // Tokens 2 to 5 of a material line, by the names of the keyword file.
    const char* const names[] = {"YOUNG", "POISS", "THICKNESS", "DENSI"};
    for (int i = 1; i <= nMaterials; ++i) {
        auto material = std::make_unique<CElementBib>();
        // The numbered name goes in before the line is read; ReadMaterialText leaves it alone when
        // the line has no name of its own.
        material->m_name.Format(LoadResourceString(IDS_MESH_MATERIAL_N).c_str(), i);
        std::string text;
        const int read = material->ReadMaterialLine(file, &text);
        nLineNumber = file.nLine;
        if (!read)
            return RefuseAtLine(IDS_MESH_ERR_MATERIALS);
        const CNumString line(text);
        // ReadMaterialText stores the four values without checking them, so the same text is gone
        // through again here, and a token that ReadFiniteToken rejects is reported by its keyword
        // and its line.
        for (int k = 0; k < 4; ++k) {
            double value = 0.0;
            if (!ReadFiniteToken(line, 2 + k, value))
                return RefuseValue(nLineNumber, names[k], line.GetToken(2 + k, kDelimiters).GetText());
        }
        // The set number is the position in the array.
        material->nNumber = i;
        m_materials.push_back(std::move(material));
    }
    return true;
}

bool CMeshModel::ReadLoadFlags(CLineCountFile& file)
{
    // The line before the flags is read and dropped; skipping this read would take the flags from
    // the wrong line.
    ReadFixedLine(file);
    const CNumString flags(ReadFixedLine(file));
    bPointLoads = flags.GetTokenInt(1, kDelimiters);
    m_problem.bSelfWeight = flags.GetTokenInt(2, kDelimiters);
    bSideLoads = flags.GetTokenInt(3, kDelimiters);
    return true;
}

// The section has no count of its own, so the lines themselves tell where it ends. With 50 nodes
// and lines for nodes 3, 17 and 50, the third is stored and the loop stops without reading on,
// leaving the next line to the side loads. If node 50 has no load, a closing line that names no
// node is needed, and it is used up here.
bool CMeshModel::ReadPointLoadLines(CLineCountFile& file)
{
    if (!bPointLoads)
        return true;
    bool atEnd = false;
    std::string line = ReadFixedLine(file, &atEnd);
    for (int pass = 0; pass < nPoints; ++pass) {
        // The section ends with a line; a file that ends before is cut short.
        if (atEnd)
            return false;
        const int number = CNumString(line).GetTokenInt(1, kDelimiters);
        CNode* node = nullptr;
        for (auto& n : m_nodes) {
            if (n->nNumber == number) {
                node = n.get();
                break;
            }
        }
        // A line that names no node, or the last node, ends the section.
        if (!node)
            break;
        if (!node->ReadPointLoadLine(line))
            return false;
        if (number >= nPoints)
            break;
        // Reads one line ahead; atEnd then belongs to the line that the next pass is about to use.
        line = ReadFixedLine(file, &atEnd);
    }
    return true;
}

bool CMeshModel::ReadSideLoadLines(CLineCountFile& file)
{
    if (!bSideLoads)
        return true;
    const int count = CNumString(ReadFixedLine(file)).GetTokenInt(1, kDelimiters);
    // Brought up to date past the count line, because each side record is given nLineNumber.
    nLineNumber = file.nLine;
    // Each side takes two lines.
    if (count < 0 || count > keyword::CountLimit(file.GetLength()))
        return false;
    for (int i = 1; i <= count; ++i) {
        auto side = std::make_unique<CSide>();
        if (!side->ReadSideLoadRecord(file, i, nLineNumber))
            return false;
        m_sides.push_back(std::move(side));
    }
    // Runs once every side is in the list, since the maximum depends on them all.
    RecomputeMaxSideLoad();
    return true;
}
