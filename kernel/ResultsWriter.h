// Safe writing of the mesh and results files.
#pragma once

#include <cstdio>
#include <string>

// A file that is written under a temporary name in its target's folder and
// takes the target's place only once every byte has reached the disk, so a
// failed write (no room, no right) never leaves a half-written file where a
// good one stood. The caller sets the C numeric locale for what it writes.
class CReplacingFile {
public:
    explicit CReplacingFile(const std::string& target);
    // Removes the temporary file unless Replace succeeded.
    ~CReplacingFile();
    CReplacingFile(const CReplacingFile&) = delete;
    CReplacingFile& operator=(const CReplacingFile&) = delete;

    // Creates the temporary file; false when it cannot be created.
    bool Open();
    // The open temporary file (owned by this object), or null.
    std::FILE* Get() const { return pFile; }
    // Flushes, syncs and closes the temporary file; false when any write
    // since Open failed.
    bool Finish();
    // Renames the finished temporary file over the target; false on failure.
    bool Replace();

    const std::string& GetTarget() const { return strTarget; }
    // The system's text for the first failure, empty while there is none.
    const std::string& GetErrorText() const { return strReason; }

    // Keeps the system's text for error as the first failure.
    void Fail(int error);

private:

    std::string strTarget;
    std::string strTemporary;
    std::FILE* pFile = nullptr;
    bool bFinished = false;
    bool bReplaced = false;
    std::string strReason;
};

// Puts first and then second in place so that both change or neither does:
// when the second rename fails, the first target gets its earlier file back
// (or goes, when it had none). False on failure, with failedPath the target
// that failed.
bool ReplaceBoth(CReplacingFile& first, CReplacingFile& second, std::string& failedPath);

// Shows that path could not be written, with the system's reason.
void ReportWriteFailure(const std::string& path, const std::string& reason);

// Writes lead and the local date and time as "day-month-year, hour:minute",
// without leading zeros, and a line feed.
void WriteDateLine(std::FILE* file, const char* lead);
