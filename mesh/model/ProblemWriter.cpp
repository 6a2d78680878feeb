// The keyword problem file as the pre-processor writes it, and its save.
#include "MeshModel.h"

#include "ElemTri3.h"
#include "MeshStrings.h"
#include "Node.h"
#include "NumString.h"
#include "ReplacingFile.h"
#include "Side.h"
#include "TextOut.h"
#include "UserPrompt.h"

namespace {

const char kSeparator[] = "$------------------------------------------------------------------------------\n";

// The objects of a list by number, position number − 1; gaps stay null.
template <typename T, typename Number>
std::vector<T*> ByNumber(const std::list<std::unique_ptr<T>>& list, Number number)
{
    // The vector grows to the highest number met: numbers 3 and 1 give three entries with a null
    // in the middle, so callers test each pointer before use.
    std::vector<T*> ordered;
    for (const auto& item : list) {
        const int n = number(*item);
        // A number below 1 has no position; without this test n - 1 would wrap to a huge index.
        if (n < 1)
            continue;
        if (static_cast<size_t>(n) > ordered.size())
            ordered.resize(static_cast<size_t>(n), nullptr);
        // With a number used twice the later item takes the place and the earlier one drops out,
        // which is why WriteProblemFile checks the numbering before it calls the writers.
        ordered[static_cast<size_t>(n) - 1] = item.get();
    }
    return ordered;
}

} // namespace

// Questions come first, then the text is built, then the file is replaced, and the model's own
// state is updated last. Each early return therefore leaves the modified flag set as it was.
bool CMeshModel::SaveProblemFile(const std::string& path)
{
    // The default button is No, so a hasty Enter does not write over the file. The name is cleared
    // only by a successful save; until then every save asks again.
    if (!strIncompleteFrom.empty()) {
        CNumString question;
        question.Format(
            LoadResourceString(bIncompleteReadWhole ? IDS_MESH_ASK_SAVE_WHOLE : IDS_MESH_ASK_SAVE_INCOMPLETE).c_str(),
            strIncompleteFrom.c_str());
        if (AppMessageBox(question, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
            return false;
    }
    // Cancel abandons the save. No only skips Renumber: while NeedsRenumbering still holds,
    // WriteProblemFile calls NumberObjects all the same.
    if (NeedsRenumbering()) {
        const int answer = AppMessageBox(LoadResourceString(IDS_MESH_ASK_RENUMBER),
                                         MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL)
            return false;
        if (answer == IDYES)
            Renumber(false);
    }
    // The whole text is made in memory before the path is touched, so a model that cannot be
    // written leaves the existing file alone.
    CTextOut text;
    if (!WriteProblemFile(text))
        return false;
    // Saved all the same: a material no element uses yet is only reported
    // by the solver.
    const std::string incomplete = DescribeIncompleteMaterials();
    if (!incomplete.empty()) {
        CNumString message;
        message.Format(LoadResourceString(IDS_MESH_WARN_INCOMPLETE_SETS).c_str(), incomplete.c_str());
        AppMessageBox(message, MB_OK | MB_ICONWARNING);
    }
    WarnIncompressibleMaterials();
    // Must be asked before the replacement, because a failed attempt may itself move the file's
    // time and the answer would then be wrong.
    const bool asSeen = IsFileAsSeen(path);
    bool refused = false;
    // The callback notes the refusal in a variable of its own, so that it can be told from a real
    // failure after ReplaceFileText returns.
    const std::string reason = ReplaceFileText(path, text.GetText(), [&] {
        refused = !MayReplaceFile(path);
        return !refused;
    });
    // Tested before the reason, so that a refused replacement ends without the failure message.
    if (refused)
        return false;
    if (!reason.empty()) {
        // A failed save leaves the content as it was; where the file's time
        // could not be given back, the time it moved is this program's own
        // doing, never another program's change.
        if (asSeen)
            RecordFileStatus(path);
        CNumString message;
        message.Format(LoadResourceString(IDS_MESH_SAVE_FAILED_REASON).c_str(), path.c_str(), reason.c_str());
        AppMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // Reached only when the replacement gave no reason for failure; the flags below may not be
    // cleared any earlier.
    RecordWrittenFile(path, text.GetText());
    strIncompleteFrom.clear();
    bIncompleteReadWhole = false;
    SetModifiedFlag(false);
    return true;
}

bool CMeshModel::WriteProblemFile(CTextOut& file)
{
    // Runs before any renumbering or output, so a refusal leaves both the numbers and the text
    // untouched.
    for (const auto& e : m_elements) {
        if (!e->IsComplete()) {
            CNumString message;
            message.Format(LoadResourceString(IDS_MESH_ERR_UNRESOLVED_SAVE).c_str(), e->GetNumber());
            AppMessageBox(message, MB_OK | MB_ICONWARNING);
            return false;
        }
    }
    // The writer needs the numbers 1..n, each once; anything else is
    // numbered afresh first, so that no object is left out of the file.
    std::vector<int> seen(m_nodes.size() + 1, 0);
    // The counters have one spare entry so that a number can be the index itself. The range tests
    // stand before the count and guard it. With as many nodes as numbers, none out of range and
    // none twice, every number from 1 up is used: three nodes numbered 1, 2, 4 fail because 4 is
    // not below 4.
    bool distinct = !NeedsRenumbering();
    for (const auto& n : m_nodes)
        distinct = distinct && n->nNumber >= 1 && n->nNumber < static_cast<int>(seen.size()) && !seen[n->nNumber]++;
    seen.assign(m_elements.size() + 1, 0);
    for (const auto& e : m_elements)
        distinct = distinct && e->GetNumber() >= 1 && e->GetNumber() < static_cast<int>(seen.size()) &&
                   !seen[e->GetNumber()]++;
    if (!distinct)
        NumberObjects();
    // Set numbers are array positions.
    for (size_t i = 0; i < m_materials.size(); ++i)
        m_materials[i]->nNumber = static_cast<int>(i) + 1;

    file.WriteString(kSeparator);
    file.WriteString("QUARNODEL: " + m_problem.m_title.GetText() + "\n");
    file.WriteString(kSeparator);
    file.WriteString("START:\n");
    file.WriteString("$------------------------------------------------------------------CONTROL_DATA\n");
    WriteControlData(file);
    file.WriteString("$------------------------------------------------------------------GENERAL_DATA\n");
    WriteGeneralData(file);
    file.WriteString("$-----------------------------------------------------------------INTERVAL_DATA\n");
    file.WriteString("INTERVAL_DATA: NSTEP=1\n");
    file.WriteString("$--------------------------------------------------------------------------LOAD\n");
    file.WriteString("  LOAD: NEW_LOAD\n");
    WriteLoads(file);
    file.WriteString("  END_LOAD\n");
    file.WriteString("$----------------------------------------------------------------------BOUNDARY\n");
    file.WriteString("  BOUNDARY: NEW_BOUNDARY\n");
    WriteBoundary(file);
    file.WriteString("  END_BOUNDARY\n");
    file.WriteString("$-----------------------------------------------------------------------------\n");
    file.WriteString("END_INTERVAL_DATA\nSTOP\n");
    file.WriteString("$------------------------------------------------------------------------------\n");
    file.WriteString("$-----------       Date 01/01/98  Last Modification 03/06/99       ------------\n");
    return true;
}

bool CMeshModel::WriteControlData(CTextOut& file)
{
    file.WriteString("CONTROL_DATA\n");
    file.WriteString("   GEOMETRY: 2D\n");
    file.WriteString("   PROBLEM_TYPE: " + m_problem.GetProblemTypeText().GetText() + "\n");
    // The list sizes are also the highest numbers, since WriteProblemFile has seen to the
    // numbering 1..n. A count above 99999 widens its field and is not cut.
    file.Format("   DIMENSIONS: NPOIN=%5d NELEM=%5d /\n", static_cast<int>(m_nodes.size()),
                static_cast<int>(m_elements.size()));
    file.Format("               NSETS=%5d\n", static_cast<int>(m_materials.size()));
    file.WriteString("   POSTPROCESS_UNITS: " + m_problem.GetForceUnitText().GetText() + " " +
                     m_problem.GetSurfaceUnitText().GetText() + " /\n");
    // The 22 blanks set this continuation line under the first unit text of the line before it.
    file.WriteString(std::string(22, ' ') + m_problem.GetDisplacementUnitText().GetText() + " " +
                     m_problem.GetReactionUnitText().GetText() + "\n");
    file.WriteString("END_CONTROL_DATA\n");
    return true;
}

bool CMeshModel::WriteGeneralData(CTextOut& file)
{
    file.WriteString("GENERAL_DATA\n");
    // No blank is needed between the two parts, as GetMeshUnitText begins with its own four.
    file.WriteString("  GEOMETRY: NO_INTERPOLATE" + m_problem.GetMeshUnitText().GetText() + "\n");
    // Nodes are written only after every element line succeeded; the closing keywords follow in
    // either case.
    if (WriteElementLines(file))
        WriteNodeLines(file);
    file.WriteString("  END_GEOMETRY\n  SETS\n");
    const bool sets = WriteSets(file);
    file.WriteString("  END_SETS\nEND_GENERAL_DATA\n");
    return sets;
}

bool CMeshModel::WriteElementLines(CTextOut& file)
{
    // Lines come out in ascending element number, whatever the order of the list.
    for (CElemTri3* e : ByNumber(m_elements, [](const CElemTri3& x) { return x.GetNumber(); })) {
        if (e && !e->WriteConnectivity(file))
            return false;
    }
    return true;
}

bool CMeshModel::WriteNodeLines(CTextOut& file)
{
    for (CNode* n : ByNumber(m_nodes, [](const CNode& x) { return x.nNumber; })) {
        if (n && !n->WriteCoordinateLine(file))
            return false;
    }
    return true;
}

bool CMeshModel::WriteSets(CTextOut& file)
{
    for (size_t i = 0; i < m_materials.size(); ++i) {
        // Done just before the set's block is written, so that the block is made from the model as
        // it is now. The number passed next is the same position that WriteProblemFile stored in
        // nNumber.
        m_materials[i]->PickSetElementType(*this);
        if (!m_materials[i]->WriteSetBlock(file, static_cast<int>(i) + 1))
            return false;
    }
    return true;
}

bool CMeshModel::WriteLoads(CTextOut& file)
{
    // The first part that fails stops those after it.
    return WriteGravityLoad(file) && WritePointLoads(file) && WriteFaceLoads(file);
}

bool CMeshModel::WriteGravityLoad(CTextOut& file)
{
    // No self weight is a success with nothing written; false here would keep WriteLoads from
    // writing the other loads.
    if (!m_problem.bSelfWeight)
        return true;
    file.WriteString("    GRAVITY_LOAD: GX=");
    file.WriteFormatted(m_problem.dGravityX, "%g");
    file.WriteString(", GY=");
    file.WriteFormatted(m_problem.dGravityY, "%g");
    file.WriteString(" GRAVY=");
    file.WriteFormatted(m_problem.dGravity, "%g");
    file.WriteString("\n");
    return true;
}

bool CMeshModel::WritePointLoads(CTextOut& file)
{
    file.WriteString("    POINT_LOAD\n");
    bool ok = true;
    for (CNode* n : ByNumber(m_nodes, [](const CNode& x) { return x.nNumber; })) {
        // One non-zero component is enough for a line; nodes with both at exactly zero are passed
        // over.
        if (n && (n->dFx != 0.0 || n->dFy != 0.0) && !n->WritePointLoadLine(file, 0)) {
            ok = false;
            break;
        }
    }
    // Written after a failed line too, so the block is closed whatever the result.
    file.WriteString("\tEND_POINT_LOAD\n");
    return ok;
}

bool CMeshModel::WriteFaceLoads(CTextOut& file)
{
    file.WriteString("    FACE_LOAD\n");
    bool ok = true;
    // Sides go out in list order, with no sorting by number.
    for (const auto& s : m_sides) {
        if (!s->WriteFaceLoad(file)) {
            ok = false;
            break;
        }
    }
    file.WriteString("    END_FACE_LOAD\n");
    return ok;
}

bool CMeshModel::WriteBoundary(CTextOut& file)
{
    // Counts the supported nodes only, from 1 and in list order: if just the second and fifth
    // nodes are supported, their lines get 1 and 2.
    int count = 0;
    for (const auto& n : m_nodes) {
        if (n->bFixX || n->bFixY) {
            ++count;
            if (!n->WriteFixityLine(file, count))
                return false;
        }
    }
    return true;
}
