/*
 * Owns the mesh and keeps its parts consistent: nodes, elements, loaded sides and materials refer
 * to one another by pointer and by number. LoadFile checks that the path can be opened, finds the
 * layout, empties the model, runs the reader, binds the numbers read to objects through ResolveAll
 * and then checks the materials. Editing methods change pointers and stored numbers together. The
 * rest follows the largest side load for drawing, watches the file on disk for changes and lists
 * materials whose values do not suit a calculation.
 */
#include "MeshModel.h"

#include "AuxGeometry.h"
#include "ElementFactory.h"
#include "InputFile.h"
#include "MeshStrings.h"
#include "Node.h"
#include "NumString.h"
#include "Side.h"
#include "UserPrompt.h"

#include <cerrno>
#include <sys/stat.h>

#include <cmath>

CMeshModel::CMeshModel()
{
    DeleteContents();
    // DeleteContents leaves the size at 0, which SetDrawingSize would not accept; a new model
    // starts at 1.
    dDrawingSize = 1.0;
}

CMeshModel::~CMeshModel()
{
    // Elements and sides point to nodes: they go first.
    m_sides.clear();
    m_elements.clear();
    m_nodes.clear();
}

std::unique_ptr<CElementBib> CMeshModel::MakeDefaultMaterial()
{
    auto material = std::make_unique<CElementBib>();
    material->m_name = LoadResourceString(IDS_MESH_DEFAULT_MATERIAL);
    material->SetTypeByCode(SET_TYPE_TRI3);
    material->dYoung = 2000000.0;
    material->dPoisson = 0.25;
    material->dThickness = 2.0;
    material->dDensity = 0.1;
    material->nNumber = 1;
    return material;
}

// Sides and elements go before the nodes they point to. Afterwards the model holds one default
// material and the current number 1 refers to it. The recorded file status and the draw settings
// are left alone, as they do not belong to the contents.
void CMeshModel::DeleteContents()
{
    m_problem.SetDefaults();
    m_sides.clear();
    m_elements.clear();
    m_auxGeometry.clear();
    m_nodes.clear();
    m_materials.clear();
    nCurrentMaterial = 1;
    m_materials.push_back(MakeDefaultMaterial());
    dMaxSideLoad = 1.0;
    dDrawingSize = 0.0;
    nPoints = nElements = nPrescribedNodes = nMaterials = 0;
    bPointLoads = bSideLoads = 0;
    nLineNumber = 0;
    strIncompleteFrom.clear();
    bIncompleteReadWhole = false;
}

// Numbers count from 1 while the array counts from 0; a number outside the array gives null, so
// callers must test the result.
CElementBib* CMeshModel::GetMaterial(int n) const
{
    return n >= 1 && n <= static_cast<int>(m_materials.size()) ? m_materials[n - 1].get() : nullptr;
}

const CMeshDrawSettings& CMeshModel::GetDrawSettings() const
{
    static const CMeshDrawSettings defaults;
    return pDrawSettings ? *pDrawSettings : defaults;
}

// Turns a finished pick into an element owned by the model. A type without an element or an
// incomplete pick returns null with the model unchanged. On success the pick is reset for the next
// one, and the returned pointer stays the model's property.
CElemTri3* CMeshModel::AddPickedElement(CElemTri3& picking)
{
    std::unique_ptr<CElemTri3> element = CreateElement(picking.GetType());
    if (!element || !picking.IsComplete())
        return nullptr;
    element->CopyFrom(picking);
    element->CommitPendingNodes(m_nodes);
    if (element->GetMaterial())
        element->GetMaterial()->bUsed = 1;
    m_elements.push_back(std::move(element));
    picking.Reset();
    return m_elements.back().get();
}

// The first node disappears and the second takes its place. Equal nodes are turned away because
// the node would be removed while still in use.
void CMeshModel::MergeNodes(CNode* first, CNode* second)
{
    if (!first || !second || first == second)
        return;
    for (auto& e : m_elements)
        e->ReplaceNode(first, second);
    for (auto& s : m_sides) {
        // Pointer and number form a pair and change together, or a side would point to one node
        // and name another.
        for (auto slot : {std::make_pair(&s->pNode1, &s->nNode1), std::make_pair(&s->pNode2, &s->nNode2),
                          std::make_pair(&s->pNode3, &s->nNode3)}) {
            if (*slot.first == first) {
                *slot.first = second;
                *slot.second = second->nNumber;
            }
        }
    }
    // Comes last: elements and sides must have let go of the node before it is destroyed.
    CElemTri3::RemoveNode(first, m_nodes);
}

// Turns the numbers from a file into pointers. Returns the first element that failed, or null, but
// still tries the others. A side that does not resolve is not reported here.
CElemTri3* CMeshModel::ResolveAll()
{
    CElemTri3* failed = nullptr;
    std::unordered_map<int, CNode*> byNumber;
    for (auto& e : m_elements) {
        if (!e->NeedsResolve())
            continue;
        // Built at the first element that needs it, so a call with nothing to resolve costs no
        // more than the two passes.
        if (byNumber.empty())
            byNumber = CElemTri3::NodesByNumber(m_nodes);
        if (!e->ResolveNodes(byNumber, m_materials) && !failed)
            failed = e.get();
    }
    // Sides come after the elements, since they are resolved against the element list as well.
    for (auto& s : m_sides) {
        if (s->bUnresolved)
            s->Resolve(m_nodes, m_elements);
    }
    return failed;
}

// Compares sizes without sign: with a maximum of 5, a load of -7 raises it to 7. The maximum can
// only grow here; RecomputeMaxSideLoad is the way to lower it.
bool CMeshModel::AddValueToMaxSideLoad(double v)
{
    const double a = std::fabs(v);
    if (a != 0.0 && a > dMaxSideLoad) {
        dMaxSideLoad = a;
        return true;
    }
    return false;
}

bool CMeshModel::AddSideToMaxLoad(const CSide* side)
{
    if (!side)
        return false;
    bool raised = false;
    for (double v : {side->dNormal1, side->dTangential1, side->dNormal2, side->dTangential2, side->dNormal3,
                     side->dTangential3})
        raised = AddValueToMaxSideLoad(v) || raised;
    // The call stands before the ||, otherwise the first raise would keep the remaining values
    // from being looked at.
    return raised;
}

bool CMeshModel::RecomputeMaxSideLoad()
{
    const double old = dMaxSideLoad;
    // Starting from 0 lets the maximum fall after loads were removed or reduced. With loads of -3
    // and 2 an old maximum of 8 becomes 3.
    dMaxSideLoad = 0.0;
    for (const auto& s : m_sides)
        AddSideToMaxLoad(s.get());
    // Without any load the maximum is 1 and not 0, the same as in an emptied model.
    if (dMaxSideLoad == 0.0)
        dMaxSideLoad = 1.0;
    return dMaxSideLoad != old;
}

double CMeshModel::SetDrawingSize(double d)
{
    const double old = dDrawingSize;
    if (d > 0)
        dDrawingSize = d;
    return old;
}

// Clears the marks first, so a material whose last element has gone becomes unused. The count
// returned is of all materials, not just of those in use.
int CMeshModel::MarkUsedMaterials()
{
    for (auto& m : m_materials)
        m->bUsed = 0;
    for (const auto& e : m_elements) {
        if (CElementBib* m = e->GetMaterial())
            m->bUsed = 1;
    }
    return static_cast<int>(m_materials.size());
}

// Tests the range of the numbers, not whether they are distinct: with 5 nodes, a node numbered 6
// or 0 asks for renumbering. Sides numbered 0 or less are let through.
bool CMeshModel::NeedsRenumbering() const
{
    const int nodes = static_cast<int>(m_nodes.size());
    const int elements = static_cast<int>(m_elements.size());
    const int sides = static_cast<int>(m_sides.size());
    for (const auto& n : m_nodes) {
        if (n->nNumber <= 0 || n->nNumber > nodes)
            return true;
    }
    for (const auto& e : m_elements) {
        if (e->GetNumber() <= 0 || e->GetNumber() > elements)
            return true;
    }
    for (const auto& s : m_sides) {
        if (s->nNumber > 0 && s->nNumber > sides)
            return true;
    }
    return false;
}

// Numbers follow list order from 1. Nodes and elements are done first because the sides then copy
// their new numbers.
void CMeshModel::NumberObjects()
{
    int n = 0;
    for (auto& node : m_nodes)
        node->nNumber = ++n;
    n = 0;
    for (auto& e : m_elements)
        e->SetNumber(++n);
    n = 0;
    for (auto& s : m_sides) {
        s->nNumber = ++n;
        // Without a pointer the number stays as it was read, since there is no object to take a
        // new one from.
        if (s->pElement)
            s->nElement = s->pElement->GetNumber();
        if (s->pNode1)
            s->nNode1 = s->pNode1->nNumber;
        if (s->pNode2)
            s->nNode2 = s->pNode2->nNumber;
        if (s->pNode3)
            s->nNode3 = s->pNode3->nNumber;
    }
}

// Numbers the objects, then offers to drop the materials that no element uses, and marks the
// document as modified whatever the answer.
void CMeshModel::Renumber(bool announce)
{
    NumberObjects();
    MarkUsedMaterials();
    bool unused = false;
    for (const auto& m : m_materials)
        unused = unused || !m->bUsed;
    // The size test stands before the question, so a single material is never offered for
    // deletion.
    if (m_materials.size() >= 2 && unused &&
        AppMessageBox(LoadResourceString(IDS_MESH_ASK_PURGE), MB_YESNO | MB_ICONQUESTION) == IDYES) {
        CMaterialArray kept;
        for (auto& m : m_materials) {
            if (m->bUsed) {
                // The kept materials close up: of 1, 2 and 3 with 2 unused, 3 becomes 2. Moving
                // the owning pointers leaves the materials where they are in memory, so pointers
                // held by elements stay good.
                m->nNumber = static_cast<int>(kept.size()) + 1;
                kept.push_back(std::move(m));
            }
        }
        m_materials = std::move(kept);
        if (m_materials.empty()) {
            AppMessageBox(LoadResourceString(IDS_MESH_CANNOT_DELETE_ALL), MB_OK | MB_ICONEXCLAMATION);
            m_materials.push_back(MakeDefaultMaterial());
        }
        // The current material stays one that exists.
        if (nCurrentMaterial > static_cast<int>(m_materials.size()) || nCurrentMaterial < 1)
            nCurrentMaterial = 1;
    }
    if (announce)
        AppMessageBox(LoadResourceString(IDS_MESH_RENUMBERED), MB_OK | MB_ICONWARNING);
    SetModifiedFlag();
}

bool CMeshModel::RecordFileStatus(const std::string& path)
{
    return fileStatus.Record(path);
}

bool CMeshModel::NoteFileBeforeReading(const std::string& path)
{
    return fileStatus.RecordStatus(path);
}

bool CMeshModel::NoteFileRead(const std::string& path)
{
    return fileStatus.AddBytes(path);
}

bool CMeshModel::RecordWrittenFile(const std::string& path, const std::string& text)
{
    return fileStatus.RecordWritten(path, text);
}

bool CMeshModel::HasFileChanged(const std::string& path)
{
    if (!fileStatus.IsKnown())
        return fileStatus.Record(path);
    switch (fileStatus.Check(path)) {
    case CFileSnapshot::EState::Other:
        // The state found is recorded at once, so one change on disk is reported once and not at
        // each check.
        fileStatus.Record(path);
        return true;
    default:
        return false;
    }
}

bool CMeshModel::IsFileAsSeen(const std::string& path) const
{
    return CFileSnapshot::Holds(fileStatus.Compare(path));
}

// A plain question that records nothing, unlike HasFileChanged. A file that cannot be looked at
// counts as no other version.
bool CMeshModel::HasOtherFileVersion(const std::string& path) const
{
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return false;
    return !CFileSnapshot::Holds(fileStatus.Compare(path));
}

bool CMeshModel::HasFileGone(const std::string& path)
{
    if (!fileStatus.IsKnown() || path.empty())
        return false;
    struct stat st {};
    // Only "no such file" means gone. Another error, such as a folder that may not be searched,
    // says nothing about the file. errno is read after stat has failed, when it is meaningful.
    if (::stat(path.c_str(), &st) == 0 || errno != ENOENT)
        return false;
    fileStatus.Forget();
    return true;
}

// Exchanges the contents without copying. Nodes, elements, sides and materials have to change
// hands together, as the pointers between them would otherwise lead into the other model. File
// status and draw settings stay with their model. A new member that belongs to the contents must
// be added here as well as in DeleteContents.
void CMeshModel::SwapContents(CMeshModel& other)
{
    using std::swap;
    swap(bInsertAtHead, other.bInsertAtHead);
    swap(nLineNumber, other.nLineNumber);
    swap(nPoints, other.nPoints);
    swap(nElements, other.nElements);
    swap(nPrescribedNodes, other.nPrescribedNodes);
    swap(nMaterials, other.nMaterials);
    swap(bPointLoads, other.bPointLoads);
    swap(bSideLoads, other.bSideLoads);
    swap(dMaxSideLoad, other.dMaxSideLoad);
    swap(dDrawingSize, other.dDrawingSize);
    m_nodes.swap(other.m_nodes);
    m_elements.swap(other.m_elements);
    m_sides.swap(other.m_sides);
    m_auxGeometry.swap(other.m_auxGeometry);
    m_materials.swap(other.m_materials);
    swap(m_problem, other.m_problem);
    swap(nCurrentMaterial, other.nCurrentMaterial);
    swap(strIncompleteFrom, other.strIncompleteFrom);
    swap(bIncompleteReadWhole, other.bIncompleteReadWhole);
}

bool CMeshModel::LoadFile(const std::string& path)
{
    // A folder, a device or a pipe is never opened, a missing file or one
    // the user may not read never taken for one of the wrong format; the
    // model stays as it was.
    const std::string refusal = InputFileOpenRefusal(path);
    if (!refusal.empty()) {
        CNumString text;
        text.Format(LoadResourceString(IDS_MESH_CANNOT_OPEN).c_str(), path.c_str(), refusal.c_str());
        AppMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    bool read = false;
    bool begun = false;   // the model was emptied for this file
    // The fixed-column layout is tried first. The model is emptied after a layout has been
    // recognised, so a path matching neither does not reach DeleteContents.
    if (IsFixedColumnFile(path)) {
        DeleteContents();
        begun = true;
        read = ReadFixedColumnFile(path);
    } else if (IsKeywordFile(path)) {
        DeleteContents();
        begun = true;
        read = ReadKeywordFile(path);
    }
    // The checks below refuse a file read to its end: nothing of it is left
    // unread, and no line is to blame for the stop.
    const bool readWhole = read;
    if (read) {
        // An element whose nodes are missing is refused here, by number,
        // instead of vanishing from the drawing and the next save.
        if (CElemTri3* unresolved = ResolveAll()) {
            CNumString text;
            text.Format(LoadResourceString(IDS_MESH_ERR_UNRESOLVED_READ).c_str(), unresolved->GetReadLine(),
                        unresolved->GetNumber());
            AppMessageBox(text, MB_OK | MB_ICONWARNING);
            read = false;
        }
    }
    if (read) {
        // An element naming a set the file does not define is bound to no
        // set and keeps the number read; it is refused, by number, so that
        // the model is known incomplete before a save.
        const int sets = static_cast<int>(m_materials.size());
        for (const auto& e : m_elements) {
            const int set = e->GetMaterialIndex();
            // The set number must lie in 1..sets and its position must be filled: with two sets,
            // an element naming set 3 is refused. The first such element ends the check, so the
            // user sees one message.
            if (set >= 1 && set <= sets && m_materials[static_cast<size_t>(set) - 1])
                continue;
            CNumString text;
            text.Format(LoadResourceString(IDS_MESH_ERR_ELEMENT_SET).c_str(), e->GetReadLine(), e->GetNumber(), set,
                        sets);
            AppMessageBox(text, MB_OK | MB_ICONWARNING);
            read = false;
            break;
        }
    }
    // A file read to its end was of its layout: only a reading that stopped
    // (or a file of neither layout) is said to be of an unexpected format.
    if (!readWhole)
        AppMessageBox(LoadResourceString(IDS_MESH_UNEXPECTED_FORMAT), MB_OK | MB_ICONEXCLAMATION);
    // "begun" matters: without it the model still holds its earlier contents, which must not be
    // marked as an incomplete copy of this file.
    if (!read && begun && bKeepPartRead) {
        // What stays is the part before the failure: saved as it is, it
        // would lose what the file holds after it (loads, supports).
        strIncompleteFrom = path;
        bIncompleteReadWhole = readWhole;
        CNumString text;
        if (readWhole)
            text.Format(LoadResourceString(IDS_MESH_INCOMPLETE_WHOLE).c_str(), path.c_str());
        else
            text.Format(LoadResourceString(IDS_MESH_INCOMPLETE_READ).c_str(), path.c_str(), nLineNumber);
        AppMessageBox(text, MB_OK | MB_ICONWARNING);
    }
    return read;
}

namespace {

// "n (name)" of each set that refused answers true for, joined by ", ".
template <class Refused>
std::string DescribeSets(const CMaterialArray& materials, Refused refused)
{
    std::string list;
    for (size_t i = 0; i < materials.size(); ++i) {
        // Empty positions are passed over but still counted, so the numbers shown remain the set
        // numbers, as in "1 (Clay), 3 (Sand)".
        if (!materials[i] || !refused(*materials[i]))
            continue;
        CNumString item;
        item.Format("%d (%s)", static_cast<int>(i) + 1, materials[i]->m_name.c_str());
        list += (list.empty() ? "" : ", ") + item.GetText();
    }
    return list;
}

} // namespace

std::string CMeshModel::DescribeIncompleteMaterials() const
{
    return DescribeSets(m_materials, [](const CElementBib& m) {
        // The condition is written as what must hold and then negated, so a value that is not a
        // number is listed too. A Poisson's ratio of exactly 0.5 passes here;
        // DescribeIncompressibleMaterials deals with it.
        return !(m.dThickness > 0.0 && m.dDensity > 0.0 && m.dYoung > 0.0 && m.dPoisson >= 0.0 &&
                 m.dPoisson <= 0.5);
    });
}

std::string CMeshModel::DescribeIncompressibleMaterials() const
{
    // In plane strain the elastic stiffness has 1 - 2ν in a denominator, which is 0 at 0.5. Plane
    // stress has no such term, so other problem types give an empty list.
    if (m_problem.nProblemType != 2)
        return std::string();
    return DescribeSets(m_materials, [](const CElementBib& m) { return m.dPoisson == 0.5; });
}

// Informs without asking: true means that the warning was shown, and what follows is up to the
// caller.
bool CMeshModel::WarnIncompressibleMaterials() const
{
    const std::string list = DescribeIncompressibleMaterials();
    if (list.empty())
        return false;
    CNumString message;
    message.Format(LoadResourceString(IDS_MESH_WARN_POISSON_STRAIN).c_str(), list.c_str());
    AppMessageBox(message, MB_OK | MB_ICONWARNING);
    return true;
}
