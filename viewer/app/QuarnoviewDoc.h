// Quarnoview's one document: the mesh file shown and the results file
// beside it. The data live in the model record (Modelo); the document only
// opens them and asks before the file shown is closed or replaced.
#pragma once

#include <string>

class CQuarnoviewDoc {
public:
    // Opens the mesh file and the results file beside it. False when the
    // mesh file could not be opened or read (the reader has told why); what
    // was shown then stays.
    bool OnOpenDocument(const std::string& path);
    // Before the file shown is closed or replaced: false when the user
    // answers "No" to "Desea salir ...".
    bool SaveModified();

    const std::string& GetPathName() const { return strPathName; }

    int bResultsFile = 0;        // the results file was there
    std::string strResultsPath;  // empty while no model is open

private:
    std::string strPathName;
};
