// What a program last read from or wrote to a file, so that another
// program's version of it can be told from a change of its status alone.
// A touch, a chmod, a new hard link or an extended attribute set by a backup
// or sync tool moves the file's times and leaves its bytes: such a file is
// still the one the program holds, and no question is due. Only a new
// content makes another version.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

struct XXH3_state_s;

// A hash of bytes (XXH3, 64 bits), the same for a text in memory and for
// the file that holds it, whatever pieces it is given in.
class CContentHash {
public:
    CContentHash();
    ~CContentHash();
    CContentHash(const CContentHash&) = delete;
    CContentHash& operator=(const CContentHash&) = delete;

    void Add(const char* data, size_t size);
    std::uint64_t Value() const;

private:
    XXH3_state_s* pState;   // owned
};

class CFileSnapshot {
public:
    // How the file at a path stands against the version recorded.
    enum class EState {
        Unknown,      // nothing recorded, or no file at the path
        Same,         // its status is the one recorded
        SameContent,  // its status moved, its bytes are those recorded
        Other,        // another content, or one that cannot be read
    };

    // Records the file at path as the program holds it now: its status and
    // a hash of its bytes (read in pieces, never past its size). False when
    // no file stands there; the record then stays as it was.
    bool Record(const std::string& path);
    // Records the file's status alone, before the program reads it: a file
    // that turns out to be no file of the program's (a gigabyte of anything)
    // is not read through for it.
    bool RecordStatus(const std::string& path);
    // Once the program has read the file whole: adds its bytes to the status
    // recorded, when the file still has that status. A file changed since
    // stays known by its status alone, and the next look takes it for
    // another version. False when the bytes were not added.
    bool AddBytes(const std::string& path);
    // Records text as what the program has just written to path, with the
    // file's status now. False when no file stands there.
    bool RecordWritten(const std::string& path, const std::string& text);
    void Forget() { *this = CFileSnapshot(); }
    bool IsKnown() const { return bKnown; }

    // The file at path against the record. The bytes are read only when
    // its status moved and its size is still the one recorded.
    EState Compare(const std::string& path) const;
    // Compare; a file whose status alone moved is taken with its new status,
    // so that the next look needs no reading.
    EState Check(const std::string& path);
    // Neither another content nor a file gone: Same or SameContent.
    static bool Holds(EState state) { return state == EState::Same || state == EState::SameContent; }

private:
    // The file's status now, without its bytes; false when there is none.
    bool ReadStatus(const std::string& path);
    bool SameStatus(const CFileSnapshot& other) const;
    // Compare, with now the file as found (hashed when its bytes were read).
    EState Against(const std::string& path, CFileSnapshot& now) const;

    unsigned long long nDevice = 0;
    unsigned long long nInode = 0;
    std::timespec modified{};
    std::timespec changed{};   // the status-change time
    long long nSize = -1;
    std::uint64_t nHash = 0;
    bool bHashed = false;      // nHash holds the bytes (a regular file read whole)
    bool bKnown = false;
};
