// CMeshModel: everything the pre-processor's document holds and does
// without a window: the model (nodes, elements, loaded sides, construction
// objects, materials, problem data), the readers of both problem-file
// layouts, the keyword writer, renumbering and the purge of unused
// materials, and the check for changes made to the file by other programs.
// The document (CQuarnomeshDoc) derives from it and adds the framework.
//
// Questions and messages go through the prompt interface (UserPrompt.h).
#pragma once

#include "ElementBib.h"
#include "FileSnapshot.h"
#include "MeshDrawSettings.h"
#include "MeshTypes.h"
#include "Problema.h"

#include <ctime>
#include <functional>
#include <string>

class CLineCountFile;
class CNumString;
class CTextOut;

class CMeshModel {
public:
    CMeshModel();
    virtual ~CMeshModel();
    CMeshModel(const CMeshModel&) = delete;
    CMeshModel& operator=(const CMeshModel&) = delete;

    // Empties the model: default problem record, one default material
    // "Material1", no nodes, elements, sides or construction objects. (Not
    // virtual: the document's framework has an operation of the same name.)
    void DeleteContents();

    // Reads the file in whichever layout it is. What is not a regular file
    // (missing, a folder, a device, a pipe) is refused unopened, and a file
    // that does not open (no permission to read it) as well, with its name
    // and the reason, the model untouched. On a failure of the reading
    // (or a file of neither layout) shows "Formato de archivo no esperado."
    // and answers false, keeping what was read before the failure. A file
    // read to its end whose model cannot be used (an element of a set or of
    // nodes the file lacks) is told by its element alone and answers false.
    // When the reading had begun, the model is then marked incomplete
    // (GetIncompleteSource) and the user told so.
    virtual bool LoadFile(const std::string& path);
    // Saves in the keyword layout (asking IDS_MESH_ASK_RENUMBER when the numbering
    // needs it, and asking first when the model is incomplete; materials the
    // solver will not take are named). The file is replaced safely
    // (CReplacingFile: a failed save leaves the old file whole; its mode,
    // owner, attributes and links stay); the failure is shown with the file's
    // name and its reason.
    bool SaveProblemFile(const std::string& path);
    // The file whose failed reading left the model, empty when the model is
    // whole (new, read or saved since).
    const std::string& GetIncompleteSource() const { return strIncompleteFrom; }
    // The materials the solver refuses for an element (thickness, density or
    // Young's modulus not above 0, Poisson's ratio outside [0, 0.5]), as
    // "n (name)" joined by ", "; empty when there is none.
    std::string DescribeIncompleteMaterials() const;
    // The same for the materials of Poisson's ratio 0.5 in a plane-strain
    // problem (incompressible: the elasticity matrix divides by 1 - 2 nu);
    // empty in plane stress, which takes them.
    std::string DescribeIncompressibleMaterials() const;
    // Shows IDS_MESH_WARN_POISSON_STRAIN with those materials; false, and
    // nothing shown, when there is none.
    bool WarnIncompressibleMaterials() const;
    // The whole keyword file as text; false (with the reason shown) when an
    // element never found its nodes.
    bool WriteProblemFile(CTextOut& file);

    // Keyword layout (see KeywordReader.cpp).
    bool IsKeywordFile(const std::string& path);
    bool ReadKeywordFile(const std::string& path);
    // Fixed-column layout (see FixedColumnReader.cpp).
    virtual bool IsFixedColumnFile(const std::string& path);
    virtual bool ReadFixedColumnFile(const std::string& path);
    virtual bool ReadControlLine(CLineCountFile& file);
    virtual bool ReadMaterialLines(CLineCountFile& file);
    virtual bool ReadCoordinateLines(CLineCountFile& file);
    virtual bool ReadElementLines(CLineCountFile& file);
    virtual bool ReadPrescribedLines(CLineCountFile& file);
    virtual bool ReadPointLoadLines(CLineCountFile& file);
    virtual bool ReadSideLoadLines(CLineCountFile& file);
    virtual bool ReadLoadFlags(CLineCountFile& file);
    static int GetElementTypeOfLine(const CNumString& line);

    // Numbers nodes, elements and sides 1..n in list order and offers to
    // remove the materials that no element uses (IDS_MESH_ASK_PURGE). announce
    // shows "Estructura renumerada..." at the end.
    virtual void Renumber(bool announce);
    virtual int MarkUsedMaterials();
    bool NeedsRenumbering() const;

    // The file as last read or written (its status and a hash of its
    // bytes). Only another content makes another version: a touch, a new
    // mode or owner, a hard link or an extended attribute moves the file's
    // times and is no change, so nothing is asked about it and a save goes
    // into the file.
    bool RecordFileStatus(const std::string& path);
    // Before a reading: the file's status alone, so that a file that is no
    // problem is not read through for its bytes; after a reading of the
    // whole file, its bytes, when it is still as noted (NoteFileRead).
    bool NoteFileBeforeReading(const std::string& path);
    bool NoteFileRead(const std::string& path);
    // Records text as the content just written to path.
    bool RecordWrittenFile(const std::string& path, const std::string& text);
    // Reports each change of the file's content once: the new content is
    // recorded as told of. A file that comes back after HasFileGone counts.
    bool HasFileChanged(const std::string& path);
    // True when the file at path holds the content recorded.
    bool IsFileAsSeen(const std::string& path) const;
    // True when a file stands at path that holds another content than the
    // one last read, written or told of here (another file in its place
    // with the same bytes is the same version). False while no file stands
    // there.
    bool HasOtherFileVersion(const std::string& path) const;
    // True once when the file recorded is no longer there (deleted or moved
    // away); the record is then forgotten, so that a file that comes back in
    // its place counts as a change.
    bool HasFileGone(const std::string& path);
    // The record, handed from one model to another (a reading that failed
    // gives the earlier file's back).
    CFileSnapshot GetFileStatus() const { return fileStatus; }
    void SetFileStatus(const CFileSnapshot& status) { fileStatus = status; }

    // Exchanges everything the model holds (the problem, its objects and
    // counts, the incomplete mark) with other; the drawing settings and the
    // file status stay with each model. Objects keep their addresses.
    void SwapContents(CMeshModel& other);

    double GetMaxSideLoad() const { return dMaxSideLoad; }
    virtual bool RecomputeMaxSideLoad();
    virtual bool AddSideToMaxLoad(const CSide* side);
    virtual bool AddValueToMaxSideLoad(double v);
    double GetDrawingSize() const { return dDrawingSize; }
    // Stores a positive size; returns the previous one.
    virtual double SetDrawingSize(double d);

    // The material at 1-based position n, null outside the array.
    CElementBib* GetMaterial(int n) const;
    // A material named "Material1" with the document's default values.
    static std::unique_ptr<CElementBib> MakeDefaultMaterial();

    // Accepts a complete picking element: a new element of its class takes
    // its state (number and material as the caller set them on it), its
    // pending mid-side nodes join the node list, the element is appended
    // and the picking element reset. Returns the new element.
    CElemTri3* AddPickedElement(CElemTri3& picking);
    // Node merging: every element and loaded side that points to first
    // points to second instead, then first is removed from the list and
    // deleted. Nothing when either is null or they are the same node.
    void MergeNodes(CNode* first, CNode* second);
    // Binds every element and side that still holds numbers only; answers
    // the first element that cannot be bound, or null.
    CElemTri3* ResolveAll();

    const CMeshDrawSettings& GetDrawSettings() const;
    // Not owned; null: the defaults.
    void SetDrawSettings(const CMeshDrawSettings* settings) { pDrawSettings = settings; }

    // Called when the model changed (renumbering); the document sets its
    // modified flag here.
    virtual void SetModifiedFlag(bool modified = true) { bModified = modified; }
    bool IsModifiedFlag() const { return bModified; }
    // Called by the fixed-column reader after a successful read: the
    // document takes the file's path as its own.
    virtual void OnFixedColumnRead(const std::string& path) {}
    // Called when a file gives the element type of new elements ("TRI3",
    // "TRI6", "QU4", "QU8", "QU9").
    virtual void OnElementTypeRead(const std::string& name) {}

    // Called while LoadFile goes through a long file (thousands of lines),
    // with the share of the file read so far in percent, each time it has
    // grown; the program shows it. Empty: nothing is called.
    std::function<void(int percent)> onReadProgress;

    // The fixed-column reader puts each node and element read at the head of
    // its list (reverse file order); the keyword reader keeps file order, so
    // that a file written and read back writes again as it was.
    int bInsertAtHead = 0;
    int nLineNumber = 0;
    int nPoints = 0;
    int nElements = 0;
    int nPrescribedNodes = 0;
    int nMaterials = 0;
    int bPointLoads = 0;
    int bSideLoads = 0;
    double dMaxSideLoad = 1.0;
    double dDrawingSize = 1.0;
    CNodeList m_nodes;
    CElementList m_elements;
    CSideList m_sides;
    CAuxGeometryList m_auxGeometry;
    CMaterialArray m_materials;
    CProblema m_problem;
    int nCurrentMaterial = 1;

private:
    // Nodes, elements and sides 1..n in list order; each side takes the
    // numbers of its element and nodes again.
    void NumberObjects();
    bool ReadKeywordCards(CLineCountFile& file);
    bool ReadControlData(CLineCountFile& file);
    bool ReadGeneralData(CLineCountFile& file);
    bool ReadGeometryBlock(CLineCountFile& file);
    bool ReadSets(CLineCountFile& file);
    bool ReadIntervalData(CLineCountFile& file, const std::string& line);
    bool ReadLoads(CLineCountFile& file);
    bool ReadGravityLoad(CLineCountFile& file, const std::string& line);
    bool ReadPointLoads(CLineCountFile& file, const std::string& line);
    bool ReadFaceLoads(CLineCountFile& file, const std::string& line);
    bool ReadBoundary(CLineCountFile& file);
    // Show the message of id (its %d: nLineNumber) and answer false.
    bool RefuseAtLine(unsigned messageId);
    // Shows that the count what on line is out of range; answers false.
    bool RefuseCount(int line, const char* what);
    // Shows that the value word of name on line is no number (see
    // ReadFiniteNumber); answers false.
    bool RefuseValue(int line, const char* name, const std::string& word);

    bool WriteControlData(CTextOut& file);
    bool WriteGeneralData(CTextOut& file);
    bool WriteElementLines(CTextOut& file);
    bool WriteNodeLines(CTextOut& file);
    bool WriteSets(CTextOut& file);
    bool WriteLoads(CTextOut& file);
    bool WriteGravityLoad(CTextOut& file);
    bool WritePointLoads(CTextOut& file);
    bool WriteFaceLoads(CTextOut& file);
    bool WriteBoundary(CTextOut& file);

protected:
    // Asked by SaveProblemFile once the new text waits, written and synced,
    // beside path, right before it takes path's place: false leaves path as
    // it is, and the save answers false without a message (the caller tells
    // why). The document refuses here its file when another program has
    // changed it.
    virtual bool MayReplaceFile(const std::string& path) { return true; }

    // Whether a reading that fails half-way keeps what it read (marked
    // incomplete, the user told so). A model read aside to replace another
    // only on success keeps nothing of a failed reading and says nothing of it.
    bool bKeepPartRead = true;

private:
    std::string strIncompleteFrom;
    // The file of strIncompleteFrom was read to its end, then refused for
    // data the model cannot use (an element's nodes or set).
    bool bIncompleteReadWhole = false;
    const CMeshDrawSettings* pDrawSettings = nullptr;
    bool bModified = false;
    CFileSnapshot fileStatus;
};
