// CQuarnomeshDoc: the pre-processor's single document. The model, its
// files, renumbering and the check for outside changes are CMeshModel's
// (no window code); this class binds them to the document framework: open
// and save, the modified flag, the file check when the main window is
// activated, and the current material shown in the edit bar.
#pragma once

#include "MeshModel.h"

#include <wx/docview.h>

#include <functional>
#include <string>

// The file dialogs' filter: problem files, then any file.
extern const char* const kMeshFileFilter;

class CQuarnomeshDoc : public wxDocument, public CMeshModel {
public:
    CQuarnomeshDoc();

    // Empties the document and gives it the defaults.
    bool DeleteContents() override;
    // "Nuevo": the document is emptied before it takes its new name.
    bool OnNewDocument() override;
    // Reads the file in either layout (the framework then takes its name);
    // the status of the file is kept to notice outside changes. On success
    // the first material becomes the current one.
    bool OnOpenDocument(const wxString& file) override;
    // "Guardar como": the file dialog opens in the document's folder with
    // the file's name, or in the working folder with the document's name
    // and ".gen" for a problem never saved; the document then takes the
    // chosen file's name.
    bool SaveAs() override;
    // Saves in file (".gen" added when it has no extension), which becomes
    // the document's file, name and latest recent file.
    bool SaveAsFile(wxString file);
    // "Guardar": into the document's file, or through "Guardar como" for a
    // problem never saved.
    //
    // Every save into the document's file (by "Guardar", the question
    // below, or a name chosen in "Guardar como" that is the same file) looks
    // at the file again right before it replaces it: when another program
    // has written it since the model last read or wrote it, or it holds the
    // other program's version told of and not read again, nothing is written
    // over it. The user is told, in the words of the question below, and
    // "Sí", the default, saves the changes under another name
    // (SaveElsewhere); "No" writes nothing and keeps the edits. The chooser
    // of "Guardar como" then asks no question of its own about that file.
    bool Save() override;
    // Before the problem is replaced or the program ends: asks whether to
    // save the changes, naming the document; false on Cancel. When another
    // program has written the document's file since the model was read (the
    // model was kept: "No" to reading it again, or a reading that failed; or
    // the file was written a moment before, or while this question was up),
    // the question says so and its default, "Sí", saves the changes under
    // another name (SaveElsewhere); the other program's file is replaced
    // only by a name the user chooses.
    bool OnSaveModified() override;
    // "Guardar como" started in the file's folder with a name that no file
    // there has ("plate - copia.gen"); false when cancelled or not saved.
    bool SaveElsewhere();
    // Sets nCurrentMaterial and has the edit bar's material box refilled.
    void SetCurrentMaterial(int n);
    // What CheckExternalChange found and did.
    enum class EFileCheck {
        Unchanged,     // nothing asked, or the model kept
        Reloaded,      // the model was replaced: the views let go of it and fit afresh
        ReloadFailed,  // the file no longer reads: the model stays as it was
    };
    // When another program changed the open file, asks whether to read it
    // again (IDS_MESH_ASK_RELOAD; "No" is the default while the model holds unsaved
    // edits). "No" keeps the model, which then counts as modified, as it does
    // when the file was deleted (nothing is asked then). The file is read aside and replaces the model only
    // when the whole of it reads; otherwise the model stays as it was, edits
    // included: modified only when it held edits not saved (a model read and
    // left unchanged is no change of the user's), and the caller runs the
    // close step, whose save question can keep the edits under another name.
    // Either way the other program's file stays as it wrote it. Never runs
    // while the document is already asking, reading or saving.
    EFileCheck CheckExternalChange();
    // Whether the file at the document's name holds another program's
    // version, which the model on screen did not take.
    bool HasOutsideVersion() const;
    // True while the document asks, reads or saves: a check of its file
    // then waits for the next activation.
    bool IsBusy() const { return nBusy > 0; }

    void SetModifiedFlag(bool modified = true) override;
    void OnElementTypeRead(const std::string& name) override;

    // Set by the main frame: refills the edit bar's material box with the
    // names of all materials and selects entry n − 1.
    std::function<void(CQuarnomeshDoc&, int n)> fillMaterialBox;
    // Set by the application: nodes were removed from the model (the view
    // lets go of any it held).
    std::function<void()> nodesRemoved;
    // Set by the application: the element type of new elements ("TRI3" …).
    std::function<void(const std::string&)> elementTypeRead;

    // Before a save: nodes that no element uses and that hold no support and
    // no load make the structure singular; the user is asked to remove them
    // (Yes), keep them (No) or not save (Cancel: false).
    bool CheckFreeNodes();

protected:
    bool DoOpenDocument(const wxString& file) override;
    bool DoSaveDocument(const wxString& file) override;
    // False, the file taken as told of, when path is the document's file in
    // another program's version (HasOtherFileVersion), or in the version
    // told of and kept (HasOutsideVersion).
    bool MayReplaceFile(const std::string& path) override;

private:
    // The "Guardar como" dialog started in folder with name (bytes).
    bool SaveAsFrom(const std::string& folder, const std::string& name);
    // path names the document's file: its name, or the same file (links).
    bool IsOwnFile(const std::string& path) const;
    // A save into path would be refused for another program's version of
    // the document's file (MayReplaceFile), and the user told so.
    bool MeetsOutsideVersion(const std::string& path) const;
    // When the document's file holds another program's version not yet told
    // of, takes it as told of: the status recorded, the file the other
    // program's (HasOutsideVersion). True when it did.
    bool TakeOutsideVersion();
    // The question of OnSaveModified about the other program's file.
    bool AskSaveElsewhereOrDrop();
    // After a save that left the other program's file alone: tells so and
    // offers SaveElsewhere; true when the changes were saved there.
    bool OfferSaveElsewhere();

    // Counts the nested operations that make the document busy.
    class CBusyScope {
    public:
        explicit CBusyScope(CQuarnomeshDoc& d) : doc(d) { ++doc.nBusy; }
        ~CBusyScope() { --doc.nBusy; }
        CBusyScope(const CBusyScope&) = delete;
        CBusyScope& operator=(const CBusyScope&) = delete;

    private:
        CQuarnomeshDoc& doc;
    };
    int nBusy = 0;
    // The file, as bytes, that another program wrote after the model was
    // read from it, the model kept; empty once the document reads, saves or
    // takes another file.
    std::string strOutsideVersion;
    // The last DoSaveDocument left the document's file alone for another
    // program's version of it (MayReplaceFile).
    bool bSaveMetOutsideVersion = false;

    wxDECLARE_DYNAMIC_CLASS(CQuarnomeshDoc);
};
