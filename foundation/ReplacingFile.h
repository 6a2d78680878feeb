// Safe saving of a file that the programs write whole (problem, mesh and
// results files).
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <sys/types.h>

// A file written aside and put in its target's place only once every byte
// has reached the disk, so a failed write (no room, no right) never leaves a
// half-written file where a good one stood. The file written aside does not
// outlive the program either: it is removed when the program is ended by a
// signal in the middle of the save (see NoteUnfinishedFile), and a later
// save in the same folder removes those that a killed program left.
//
// The target keeps what the user gave it: a symbolic link is followed and
// its final target rewritten (the link stays a link); an existing file keeps
// its permission bits, its owner and group, its extended attributes and
// ACLs, and its other names (hard links). What is not replaced at all, with
// the reason: a file the user may not write (even in a folder that takes new
// files), a folder, a device or a pipe, and links that lead round in a
// circle.
//
// A file that a new one cannot stand for is written in place: one with
// other names, one whose owner or group this user cannot give a new file
// (another user's, in a folder open to both), one with attributes this user
// cannot copy, and any file in a folder that takes no new file. The new
// text is then gathered in memory; at Replace the earlier content is first
// copied beside the file and synced, under a name that a later save removes
// should this one be killed meanwhile, and only then named
// "viga.gen.copia" (the next free "viga.gen.copiaN" where a file has that
// name, which is never touched); then the file is rewritten and synced.
// Whoever finds such a copy finds it whole. When any step fails the earlier
// content and times are written back and the copy goes; where even that
// fails, the copy stays and the reason names it. In a folder that takes no
// new file the copy is kept in memory alone. The caller sets the C numeric
// locale for what it writes.
class CReplacingFile {
public:
    // target: the path the user named (kept as given, for messages).
    explicit CReplacingFile(const std::string& target);
    // Removes the temporary file unless Replace succeeded, and forgets a
    // kept earlier file.
    ~CReplacingFile();
    CReplacingFile(const CReplacingFile&) = delete;
    CReplacingFile& operator=(const CReplacingFile&) = delete;

    // Prepares the writing; false when neither a file beside the target nor
    // the target itself can be written.
    bool Open();
    // The open file to write into (owned by this object), or null.
    std::FILE* Get() const { return pFile; }
    // Flushes, syncs and closes what was written; false when any write since
    // Open failed.
    bool Finish();
    // Puts the finished text in the target's place; false on failure, the
    // target then holding its earlier content. With keepEarlier, the earlier
    // content stays at hand for Restore until this object goes.
    bool Replace(bool keepEarlier = false);
    // After Replace(true): gives the target its earlier content back (or
    // removes it when there was none). False when that failed.
    bool Restore();

    const std::string& GetTarget() const { return strTarget; }
    // The system's text for the first failure, empty while there is none.
    const std::string& GetErrorText() const { return strReason; }

    // Keeps the system's text for error as the first failure.
    void Fail(int error);

private:
    friend bool ReplaceBoth(CReplacingFile& first, CReplacingFile& second, std::string& failedPath);

    bool OpenInPlace();
    bool ReplaceInPlace(bool keepEarlier);
    bool WriteInPlace(const char* data, size_t size);
    // In place: writes the earlier content to a new file beside the target
    // and names it strCopy once whole. True also where the folder takes no
    // file (no copy then); false, with the reason, when the copy could not
    // be written whole or named.
    bool KeepCopyBeside();
    // Removes the copy beside the target.
    void DropCopyBeside();
    // Leaves the copy beside the target for the user, named in the reason.
    void KeepCopyForUser();

    std::string strTarget;
    std::string strPlace;
    std::string strTemporary;
    std::string strKept;          // hard link to, or copy of, the earlier file (aside mode)
    int nTemporaryNote = -1;      // NoteUnfinishedFile's notes of the two
    int nKeptNote = -1;
    std::FILE* pFile = nullptr;
    bool bExisted = false;        // the place held a file when opened
    mode_t nMode = 0;             // its permission bits
    bool bInPlace = false;
    char* pBuffer = nullptr;      // in-place text (open_memstream)
    size_t nBufferSize = 0;
    std::string strEarlier;       // in-place: the earlier content
    std::string strCopy;          // in-place: its copy beside the target, or empty
    int nCopyNote = -1;
    bool bEarlierKept = false;
    bool bFinished = false;
    bool bReplaced = false;
    std::string strReason;
};

// Puts first and then second in place so that both change or neither does:
// when the second fails, the first target gets its earlier content back (or
// goes, when it had none). A signal that ends the program (SIGTERM, SIGHUP,
// SIGINT) meanwhile waits until both are in place or the first is back.
// False on failure, with failedPath the target that failed.
bool ReplaceBoth(CReplacingFile& first, CReplacingFile& second, std::string& failedPath);

// Writes text as the file at path through a CReplacingFile. Returns an empty
// text on success, else the system's reason. A given mayReplace is asked
// once the text is written and synced, right before it takes path's place:
// false leaves path as it was (and an empty reason).
std::string ReplaceFileText(const std::string& path, const std::string& text,
                            const std::function<bool()>& mayReplace = {});
