// The pre-processor's reader of the keyword problem file. Lenient: it skips
// what it does not know and fails only where the model cannot be built.
// Lines are read whole, so a long title or material name reads back as it
// was written.
#include "MeshModel.h"

#include "BoundaryRecord.h"
#include "ElemTri3.h"
#include "KeywordReaderSupport.h"
#include "LineCountFile.h"
#include "MeshStrings.h"
#include "Node.h"
#include "NumString.h"
#include "NumberWord.h"
#include "Side.h"
#include "UserPrompt.h"

#include <cstdlib>
#include <strings.h>

namespace {

// A "/" is not in the set, so it becomes a token of its own only when blanks or other delimiters
// stand around it. "NPOIN=9" and "NPOIN 9" give the same two tokens.
const char kDelimiters[] = " \n\t,:=";

// Case is ignored, and an empty token matches no keyword, so the end of a line falls through the
// keyword chains below.
bool Is(const CNumString& token, const char* keyword)
{
    return strcasecmp(token.c_str(), keyword) == 0;
}

// The "$" must be the very first character; a line with a blank before it is read as data.
bool IsComment(const std::string& line)
{
    return !line.empty() && line[0] == '$';
}

// Tokens of a card that flow from line to line.
class CTokenWalk {
public:
    explicit CTokenWalk(CLineCountFile& file) : file(file) {}

    void Start(const std::string& text, int k)
    {
        line = text;
        index = k;
    }
    // At the end of the file the old line and index stay as they were. The new line starts at
    // token 1, as token numbers count from 1.
    bool NextLine()
    {
        std::string text;
        if (!file.ReadString(text))
            return false;
        Start(text, 1);
        return true;
    }
    // Looks without moving, so a caller may test the same token repeatedly; Skip or TakeNext does
    // the moving.
    CNumString Token() const { return line.GetToken(index, kDelimiters); }
    // The token after the current one, moving past it.
    CNumString TakeNext() { return line.GetToken(++index, kDelimiters); }
    void Skip(int n = 1) { index += n; }
    bool OnComment() const { return IsComment(line.GetText()); }
    // The current token, "/" leading on to the next line's first; empty at
    // the line's end. False at the end of the file.
    bool Current(CNumString& token)
    {
        // With "NPOIN 9 /" the third token is "/", so the walk reads the next line and looks at
        // its token 1. The loop repeats for a line that itself starts with "/". An empty token is
        // handed back, which is how callers see that the card ends here.
        for (token = Token(); token.GetText() == "/"; token = Token()) {
            if (!NextLine())
                return false;
        }
        return true;
    }
    // The same in a block whose tokens flow across lines: the line's end and
    // comment lines lead on too, so the token is never empty.
    bool Flowing(CNumString& token)
    {
        // OnComment looks at the whole line, so a comment line is left at its first token whatever
        // words follow the "$".
        for (token = Token(); token.IsEmpty() || token.GetText() == "/" || OnComment(); token = Token()) {
            if (!NextLine())
                return false;
        }
        return true;
    }

    // Held by reference: the lines a walk takes are gone for the method that made it, which goes
    // on reading after them.
    CLineCountFile& file;
    CNumString line;
    int index = 1;
};

// Title after the keyword: exactly what the writer put after "QUARNODEL: ".
std::string TitleAfterKeyword(const std::string& text)
{
    // The caller has already matched the keyword as the first token, so start is a real position
    // and start + 9 lies within the line.
    const size_t start = text.find_first_not_of(kDelimiters);
    size_t rest = start + 9;   // length of QUARNODEL
    // Exactly one colon and one blank are dropped, so further blanks stay part of the title:
    // "QUARNODEL: Dam 3" gives "Dam 3" from position 11. With another separator, as in "QUARNODEL
    // = Dam", the whole run of delimiters is dropped.
    if (text.compare(rest, 2, ": ") == 0)
        rest += 2;
    else
        rest = text.find_first_not_of(kDelimiters, rest);
    // A bare keyword gives an empty title, which the callers take as "keep the title there is".
    if (rest == std::string::npos || rest >= text.size())
        return std::string();
    std::string title = text.substr(rest);
    const size_t feed = title.find('\n');
    if (feed != std::string::npos)
        title.erase(feed, 1);
    return title;
}

// The material name of a DESCRIPTOR: from the line's first single quote (a
// double quote when it has none) to the last quote of that kind; the quoted part and the character before
// it are cut out of the line. False when the line holds no quoted text.
bool CutDescriptor(std::string& line, std::string& name)
{
    // The single quote is looked for first, so a double quote inside a single-quoted name is kept
    // as part of the name.
    size_t open = line.find('\'');
    if (open == std::string::npos)
        open = line.find('"');
    if (open == std::string::npos)
        return false;
    // Searching from the end lets the name hold quotes of its own kind. When the search meets the
    // opening quote again there is no closing one, and the line is left uncut.
    const size_t close = line.rfind(line[open]);
    if (close == open)
        return false;
    name = line.substr(open + 1, close - open - 1);
    // In "DESCRIPTOR: 'Soft clay' TYPE" the quotes stand at 12 and 22, so 12 characters go from
    // position 11 and "DESCRIPTOR: TYPE" is left. At position 0 there is no character before the
    // quote to take.
    line.erase(open == 0 ? 0 : open - 1, close + 1 - (open == 0 ? 0 : open - 1));
    return true;
}

} // namespace

// Recognises the layout by a line whose first token is QUARNODEL, wherever it stands. It also sets
// the title as a side effect; ReadKeywordCards takes it again after LoadFile has emptied the
// model.
bool CMeshModel::IsKeywordFile(const std::string& path)
{
    CLineCountFile file;
    if (!file.Open(path, CLineCountFile::modeRead))
        return false;
    // A file without the keyword is gone through to its end.
    file.onProgress = onReadProgress;
    std::string line;
    while (file.ReadString(line)) {
        if (Is(CNumString(line).GetToken(1, kDelimiters), "QUARNODEL")) {
            const std::string title = TitleAfterKeyword(line);
            if (!title.empty())
                m_problem.m_title = title;
            return true;
        }
    }
    return false;
}

// Expects a model already emptied by DeleteContents, as LoadFile does before the call: counts and
// loads that the file does not give keep the values they have.
bool CMeshModel::ReadKeywordFile(const std::string& path)
{
    CLineCountFile file;
    if (!file.Open(path, CLineCountFile::modeRead))
        return false;
    file.onProgress = onReadProgress;
    bInsertAtHead = 0;
    const bool read = ReadKeywordCards(file);
    // Stored on success and failure alike, since LoadFile names this line in its message about a
    // part-read file.
    nLineNumber = file.nLine;
    return read;
}

// Works in two stages. Up to START just the title is taken; after it the first token of a line
// picks the block reader, which consumes lines up to its own END_ card. Lines with other first
// tokens are passed over.
bool CMeshModel::ReadKeywordCards(CLineCountFile& file)
{
    bool started = false;
    std::string line;
    while (file.ReadString(line)) {
        const CNumString token = CNumString(line).GetToken(1, kDelimiters);
        if (!started) {
            if (Is(token, "QUARNODEL")) {
                const std::string title = TitleAfterKeyword(line);
                if (!title.empty())
                    m_problem.m_title = title;
            } else if (Is(token, "START")) {
                started = true;
            }
            continue;
        }
        // STOP is the one successful way out. A file that ends without it is reported as not read,
        // even if its blocks were complete.
        if (Is(token, "STOP"))
            return true;
        bool ok = true;
        if (Is(token, "CONTROL_DATA"))
            ok = ReadControlData(file);
        else if (Is(token, "GENERAL_DATA"))
            ok = ReadGeneralData(file);
        else if (Is(token, "INTERVAL_DATA"))
            ok = ReadIntervalData(file, line);
        if (!ok)
            return false;
    }
    return false;
}

// Must come before GENERAL_DATA in the file: ReadSets checks the set numbers against nMaterials,
// which is 0 until DIMENSIONS gives NSETS.
bool CMeshModel::ReadControlData(CLineCountFile& file)
{
    std::string text;
    while (file.ReadString(text)) {
        CTokenWalk walk(file);
        walk.Start(text, 1);
        const CNumString card = walk.Token();
        if (Is(card, "END_CONTROL_DATA"))
            return true;
        if (Is(card, "PROBLEM_TYPE")) {
            const CNumString type = walk.TakeNext();
            if (Is(type, "PLANE_STRESS")) {
                m_problem.SetProblemType(1);
            } else if (Is(type, "PLANE_STRAIN")) {
                m_problem.SetProblemType(2);
            } else {
                // An unknown or absent type is put to the user. Yes goes on as plane stress (1)
                // and says so in a second message; another answer ends the reading.
                if (AppMessageBox(LoadResourceString(IDS_MESH_ASK_PROBLEM_TYPE), MB_YESNO | MB_ICONWARNING) != IDYES)
                    return false;
                m_problem.SetProblemType(1);
                AppMessageBox(LoadResourceString(IDS_MESH_PROBLEM_TYPE_SET), MB_OK | MB_ICONWARNING);
            }
        } else if (Is(card, "POSTPROCESS_UNITS") || Is(card, "DIMENSIONS")) {
            const bool units = Is(card, "POSTPROCESS_UNITS");
            // Steps off the card name, so that the loop meets key and value in turn. In
            // "DIMENSIONS: NPOIN=9 NELEM=2" the keys are tokens 2 and 4, the values tokens 3 and
            // 5.
            walk.Skip();
            for (;;) {
                CNumString key;
                if (!walk.Current(key))
                    return false;
                if (key.IsEmpty())
                    break;
                // The value is taken before the key is looked at, so an unknown key is passed over
                // together with its value and the pairs stay in step.
                const CNumString value = walk.TakeNext();
                walk.Skip();
                const int n = keyword::ToInt(value.GetText());
                if (units) {
                    if (Is(key, "STRESS_FORCE"))
                        m_problem.SetForceUnit(value);
                    else if (Is(key, "STRESS_SURFACE"))
                        m_problem.SetSurfaceUnit(value);
                    else if (Is(key, "DISPLACEMENTS"))
                        m_problem.SetDisplacementUnit(value);
                    else if (Is(key, "REACTIONS"))
                        m_problem.SetReactionUnit(value);
                } else if (Is(key, "NPOIN") || Is(key, "NELEM") || Is(key, "NSETS")) {
                    // No count may ask for more objects than the file could
                    // describe: each takes a line.
                    const int least = Is(key, "NSETS") ? 1 : 0;
                    if (n < least || n > keyword::CountLimit(file.GetLength()))
                        return RefuseCount(file.nLine, key.c_str());
                    (Is(key, "NPOIN") ? nPoints : Is(key, "NELEM") ? nElements : nMaterials) = n;
                }
            }
        }
    }
    return false;
}

// Hands the GEOMETRY and SETS blocks to their readers and returns true at END_GENERAL_DATA.
// Reaching the end of the file first is a failure, as in the other block readers.
bool CMeshModel::ReadGeneralData(CLineCountFile& file)
{
    std::string text;
    while (file.ReadString(text)) {
        const CNumString line(text);
        const CNumString card = line.GetToken(1, kDelimiters);
        if (Is(card, "END_GENERAL_DATA"))
            return true;
        if (Is(card, "GEOMETRY")) {
            // Token 1 is the card itself. Units are taken from left to right, so a later one on
            // the line overrides an earlier one: 0 is M, 1 is CM and 2 is MM, which SISMM also
            // selects.
            for (int k = 2;; ++k) {
                const CNumString token = line.GetToken(k, kDelimiters);
                if (token.IsEmpty())
                    break;
                if (Is(token, "SISMM")) {
                    m_problem.nMeshUnit = 2;
                } else if (Is(token, "MESH")) {
                    // The index is moved on here, so the unit is not looked at again as a keyword
                    // of its own.
                    const CNumString unit = line.GetToken(++k, kDelimiters);
                    if (Is(unit, "M"))
                        m_problem.nMeshUnit = 0;
                    else if (Is(unit, "CM"))
                        m_problem.nMeshUnit = 1;
                    else if (Is(unit, "MM"))
                        m_problem.nMeshUnit = 2;
                }
            }
            if (!ReadGeometryBlock(file))
                return false;
        } else if (Is(card, "SETS")) {
            if (!ReadSets(file))
                return false;
        }
    }
    return false;
}

// The order is fixed: element lines, then coordinate lines, then END_GEOMETRY on the very next
// line. Elements thus come before the nodes they name, and LoadFile binds the two afterwards
// through ResolveAll.
bool CMeshModel::ReadGeometryBlock(CLineCountFile& file)
{
    if (!ReadElementLines(file)) {
        // Set before the refusal, which is given the message but not the line; ReadKeywordFile
        // stores the number too late for that.
        nLineNumber = file.nLine;
        return RefuseAtLine(IDS_MESH_ERR_CONNECTIVITY);
    }
    if (!ReadCoordinateLines(file)) {
        nLineNumber = file.nLine;
        return RefuseAtLine(IDS_MESH_ERR_COORDINATES);
    }
    std::string line;
    return file.ReadString(line) && Is(CNumString(line).GetToken(1, kDelimiters), "END_GEOMETRY");
}

// Builds one set at a time in "open" and moves it into the array at END_SET. Tokens flow across
// lines, so a set may be spread over as many lines as the writer liked.
bool CMeshModel::ReadSets(CLineCountFile& file)
{
    // Drops the default material that DeleteContents put there; the file's sets alone must fill
    // the array.
    m_materials.clear();
    std::unique_ptr<CElementBib> open;
    int k = 0;
    CTokenWalk walk(file);
    if (!walk.NextLine())
        return false;
    // Returns false so that a check can show its message and leave in one statement. The value is
    // the missing set's number in one message and the current line in the others.
    auto refuse = [&](unsigned id, int value) {
        CNumString message;
        message.Format(LoadResourceString(id).c_str(), value);
        AppMessageBox(message, MB_OK | MB_ICONWARNING);
        return false;
    };
    for (;;) {
        CNumString token;
        if (!walk.Flowing(token))
            return false;
        if (Is(token, "END_SETS")) {
            // Every set 1..NSETS must have come: an empty position would be
            // a material that nothing defines.
            for (int i = 1; i <= nMaterials; ++i) {
                if (i > static_cast<int>(m_materials.size()) || !m_materials[i - 1])
                    return refuse(IDS_MESH_ERR_SET_MISSING, i);
            }
            // With NSETS never given the loop above checks nothing, so an empty array has to be
            // refused here.
            return !m_materials.empty();
        }
        if (Is(token, "SET")) {
            k = keyword::ToInt(walk.TakeNext().GetText());
            // The number becomes an array position at END_SET, so it must lie in 1..NSETS. The
            // upper bound also limits how far the array can grow.
            if (k > nMaterials || k < 1)
                return refuse(IDS_MESH_ERR_SET_NUMBER, file.nLine);
            // A SET that follows another without END_SET replaces the unfinished one, whose values
            // are dropped.
            open = std::make_unique<CElementBib>();
        } else if (Is(token, "END_SET")) {
            if (!open)
                return refuse(IDS_MESH_ERR_SET_BEFORE, file.nLine);
            // A set without a quoted DESCRIPTOR gets a name made from its number, so a finished
            // set always has a name.
            if (open->m_name.IsEmpty())
                open->m_name.Format(LoadResourceString(IDS_MESH_MATERIAL_N).c_str(), k);
            open->nNumber = k;
            // Sets may come in any order. SET 3 coming first makes three positions with the first
            // two empty, and END_SETS checks that they were filled later. A number given twice
            // keeps the later set.
            if (static_cast<int>(m_materials.size()) < k)
                m_materials.resize(static_cast<size_t>(k));
            m_materials[static_cast<size_t>(k) - 1] = std::move(open);
        } else if (Is(token, "THICKNESS") || Is(token, "DENSI") || Is(token, "YOUNG") || Is(token, "POISS")) {
            if (!open)
                return refuse(IDS_MESH_ERR_SET_BEFORE, file.nLine);
            // A value that is not a whole finite number would be kept as
            // some other number and written back so by the next save.
            const CNumString word = walk.TakeNext();
            double value = 0.0;
            if (!ReadFiniteNumber(word.GetText(), value))
                return RefuseValue(file.nLine, token.c_str(), word.GetText());
            if (Is(token, "THICKNESS"))
                open->dThickness = value;
            else if (Is(token, "DENSI"))
                open->dDensity = value;
            else if (Is(token, "YOUNG"))
                open->dYoung = value;
            else
                open->dPoisson = value;
        } else if (Is(token, "TYPE") || Is(token, "NODES") || Is(token, "INT_RULE") || Is(token, "INT_POINTS") ||
                   Is(token, "MODEL")) {
            // Passes over the value of a key the model does not keep; the Skip at the end of the
            // loop then passes it completely. Without this the value would be tested as a keyword.
            walk.Skip();
        } else if (Is(token, "DESCRIPTOR")) {
            // The name is cut out before the walk goes on, because its words would otherwise be
            // read as tokens: a material called 'SET 2' would start a new set. The index still
            // points at DESCRIPTOR, and the Skip below leads to what followed the name.
            std::string text = walk.line.GetText(), name;
            if (CutDescriptor(text, name)) {
                walk.line = text;
                if (open)
                    open->m_name = name;
            }
        }
        // Each branch leaves the index on the last token it used, so this one step leads to the
        // next unread token.
        walk.Skip();
    }
}

// Takes the card's own line as well, because the parameters on it may run on to further lines that
// must not be mistaken for cards.
bool CMeshModel::ReadIntervalData(CLineCountFile& file, const std::string& first)
{
    CTokenWalk walk(file);
    walk.Start(first, 2);
    for (;;) {
        CNumString token;
        if (!walk.Current(token))
            return false;
        if (token.IsEmpty())
            break;
        // NSTEP is passed with its value, other tokens singly. Nothing is stored; the walk just
        // finds where the card ends.
        walk.Skip(Is(token, "NSTEP") ? 2 : 1);
    }
    std::string text;
    // The walk has consumed the continuation lines from the same file, so this loop starts at the
    // first line after the card.
    while (file.ReadString(text)) {
        const CNumString card = CNumString(text).GetToken(1, kDelimiters);
        if (Is(card, "END_INTERVAL_DATA"))
            return true;
        if (Is(card, "LOAD")) {
            if (!ReadLoads(file))
                return false;
        } else if (Is(card, "BOUNDARY")) {
            if (!ReadBoundary(file))
                return false;
        } else if (card.GetText() == "/") {
            if (!file.ReadString(text))
                return false;
        }
    }
    return false;
}

// Passes the load card's line on with the file, since the first values may stand on that same
// line.
bool CMeshModel::ReadLoads(CLineCountFile& file)
{
    std::string text;
    while (file.ReadString(text)) {
        if (IsComment(text))
            continue;
        const CNumString card = CNumString(text).GetToken(1, kDelimiters);
        bool ok = true;
        if (Is(card, "END_LOAD"))
            return true;
        if (Is(card, "GRAVITY_LOAD"))
            ok = ReadGravityLoad(file, text);
        else if (Is(card, "POINT_LOAD"))
            ok = ReadPointLoads(file, text);
        else if (Is(card, "FACE_LOAD"))
            ok = ReadFaceLoads(file, text);
        else if (card.GetText() == "/")
            ok = file.ReadString(text);
        if (!ok)
            return false;
    }
    return false;
}

// One card, ended by a line end without "/". Components that are not named keep the values they
// had.
bool CMeshModel::ReadGravityLoad(CLineCountFile& file, const std::string& first)
{
    CTokenWalk walk(file);
    // Starts at token 1, not 2, so that the loop meets GRAVITY_LOAD itself and turns self weight
    // on.
    walk.Start(first, 1);
    for (;;) {
        CNumString token;
        if (!walk.Current(token))
            return false;
        if (token.IsEmpty())
            break;
        if (Is(token, "GRAVITY_LOAD")) {
            m_problem.bSelfWeight = 1;
        } else if (Is(token, "GX") || Is(token, "GY") || Is(token, "GZ") || Is(token, "GRAVY")) {
            const CNumString word = walk.TakeNext();
            double value = 0.0;
            if (!ReadFiniteNumber(word.GetText(), value))
                return RefuseValue(file.nLine, token.c_str(), word.GetText());
            if (Is(token, "GX"))
                m_problem.dGravityX = value;
            else if (Is(token, "GY"))
                m_problem.dGravityY = value;
            else if (Is(token, "GZ"))
                m_problem.dGravityZ = value;
            else
                m_problem.dGravity = value;
        }
        walk.Skip();
    }
    // Checked once the card is complete, as the components are judged together and may come in any
    // order.
    if (!m_problem.IsGravityValid(true)) {
        AppMessageBox(LoadResourceString(IDS_MESH_ERR_GRAVITY), MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

// Needs the nodes already in the model, so GENERAL_DATA must come before the loads. "NODE 7 FX 10
// FY -5" sets dFx and dFy of node 7; NODE holds for the FX and FY after it until the next NODE.
bool CMeshModel::ReadPointLoads(CLineCountFile& file, const std::string& first)
{
    CTokenWalk walk(file);
    walk.Start(first, 2);
    CNode* node = nullptr;
    for (;;) {
        CNumString token;
        if (!walk.Flowing(token))
            return false;
        if (Is(token, "END_POINT_LOAD"))
            return true;
        if (Is(token, "NODE")) {
            const int number = std::atoi(walk.TakeNext().c_str());
            // Cleared first, so that the forces of a number that is not in the list do not go to
            // the node named before it.
            node = nullptr;
            for (auto& n : m_nodes) {
                if (n->nNumber == number) {
                    node = n.get();
                    break;
                }
            }
        } else if (Is(token, "FX") || Is(token, "FY")) {
            const CNumString word = walk.TakeNext();
            double value = 0.0;
            if (!ReadFiniteNumber(word.GetText(), value))
                return RefuseValue(file.nLine, token.c_str(), word.GetText());
            // The value is checked before this test, so a malformed number stops the reading even
            // when its node is unknown.
            if (node)
                (Is(token, "FX") ? node->dFx : node->dFy) = value;
        } else if (Is(token, "FZ")) {
            walk.Skip();
        }
        walk.Skip();
    }
}

// Reads records of ELEM, NODES, then LOCAL or GLOBAL with one line of FX and FY for each node of
// the side. Line ends carry meaning here, so the method handles them itself instead of calling
// Flowing, which would hide them.
bool CMeshModel::ReadFaceLoads(CLineCountFile& file, const std::string& first)
{
    CTokenWalk walk(file);
    walk.Start(first, 2);
    std::unique_ptr<CSide> side;
    int count = 0;
    int nodeIndex = 0;   // 0: no value pairs yet
    // Evaluated when called, so it follows the side being read. Call it only while side is set.
    auto nodeCount = [&] { return side->nNode3 != 0 ? 3 : 2; };
    for (;;) {
        const CNumString token = walk.Token();
        if (token.IsEmpty() || token.GetText() == "/" || walk.OnComment()) {
            // A line end closes one node's pair. For a two-node side, the line of LOCAL fills node
            // 1 and the index goes to 2; the next line fills node 2, the index goes to 3, and the
            // side is stored. After the move side is null, so later values are passed over until
            // the next ELEM.
            if (side && nodeIndex > 0 && ++nodeIndex > nodeCount()) {
                m_sides.push_back(std::move(side));
                nodeIndex = 0;
            }
            if (!walk.NextLine())
                return false;
            continue;
        }
        if (Is(token, "END_FACE_LOAD")) {
            // A record cut short keeps what it holds.
            if (side && nodeIndex > 0)
                m_sides.push_back(std::move(side));
            RecomputeMaxSideLoad();
            return true;
        }
        if (Is(token, "ELEM")) {
            // A side still short of value lines is stored when the next ELEM comes; one that never
            // had LOCAL or GLOBAL is dropped.
            if (side && nodeIndex > 0)
                m_sides.push_back(std::move(side));
            side = std::make_unique<CSide>();
            side->nElement = std::atoi(walk.TakeNext().c_str());
            nodeIndex = 0;
        } else if (Is(token, "NODES") && side) {
            // The node numbers stand on this line; a missing third is 0.
            side->nNode1 = std::atoi(walk.TakeNext().c_str());
            side->nNode2 = std::atoi(walk.TakeNext().c_str());
            side->nNode3 = std::atoi(walk.TakeNext().c_str());
            side->nNumber = ++count;
            // Just numbers are known so far. The mark makes ResolveAll look up the nodes and the
            // element once the file is read.
            side->bUnresolved = 1;
        } else if ((Is(token, "LOCAL") || Is(token, "GLOBAL")) && side) {
            // The first pair belongs on this same line, since its end already moves the index on
            // to node 2.
            nodeIndex = 1;
        } else if ((Is(token, "FX") || Is(token, "FY")) && side && nodeIndex > 0) {
            const CNumString word = walk.TakeNext();
            double value = 0.0;
            if (!ReadFiniteNumber(word.GetText(), value))
                return RefuseValue(file.nLine, token.c_str(), word.GetText());
            const bool normal = Is(token, "FX");
            // FX is the normal and FY the tangential load. The index stays within 1..3 here,
            // because a line end stores the side as soon as it passes the node count, which is at
            // most 3.
            double* slots[3][2] = {{&side->dNormal1, &side->dTangential1},
                                   {&side->dNormal2, &side->dTangential2},
                                   {&side->dNormal3, &side->dTangential3}};
            *slots[nodeIndex - 1][normal ? 0 : 1] = value;
        } else if (Is(token, "FX") || Is(token, "FY") || Is(token, "FZ")) {
            // Passes the value of FZ, and of FX or FY outside a record, without checking it.
            walk.Skip();
        }
        walk.Skip();
    }
}

// Gathers all records first and touches the nodes at END_BOUNDARY, so a bad line refuses the block
// before any support has changed.
bool CMeshModel::ReadBoundary(CLineCountFile& file)
{
    std::vector<CBoundaryRecord> records;
    keyword::CLineCountSource source(file);
    std::string text;
    while (file.ReadString(text)) {
        CNumString line(text);
        CNumString card = line.GetToken(1, kDelimiters);
        if (card.IsEmpty() || IsComment(text))
            continue;
        if (card.GetText() == "/") {
            if (!file.ReadString(text))
                return false;
            line = text;
            card = line.GetToken(1, kDelimiters);
        }
        if (Is(card, "END_BOUNDARY")) {
            // Records are applied in file order, so a later one for the same node overrides the
            // earlier. A record whose node is not in the list has no effect.
            for (const CBoundaryRecord& r : records) {
                for (auto& node : m_nodes) {
                    if (node->nNumber == r.nNode) {
                        node->bFixX = r.flags[0];
                        node->bFixY = r.flags[1];
                        node->dPrescribedX = r.values[0];
                        node->dPrescribedY = r.values[1];
                        break;
                    }
                }
            }
            return true;
        }
        CBoundaryRecord record;
        // The record parser gets the line source besides the text, and a negative result ends the
        // reading.
        if (record.ParseBoundaryLine(source, text) < 0)
            return false;
        // A record without an index gets its position in the block, counted from 1, before IsValid
        // judges it.
        if (record.nIndex == 0)
            record.nIndex = static_cast<int>(records.size()) + 1;
        if (!record.IsValid())
            return false;
        records.push_back(record);
    }
    return false;
}
