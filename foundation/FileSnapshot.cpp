#include "FileSnapshot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <xxhash.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>

namespace {

// The piece of a file read at a time: a file of any size is hashed in a
// fixed amount of memory.
constexpr size_t kPieceSize = 64 * 1024;

} // namespace

CContentHash::CContentHash() : pState(XXH3_createState())
{
    if (pState == nullptr)
        throw std::bad_alloc();
    XXH3_64bits_reset(pState);
}

CContentHash::~CContentHash()
{
    XXH3_freeState(pState);
}

void CContentHash::Add(const char* data, size_t size)
{
    if (size > 0)
        XXH3_64bits_update(pState, data, size);
}

std::uint64_t CContentHash::Value() const
{
    return XXH3_64bits_digest(pState);
}

namespace {

bool SameTime(const std::timespec& a, const std::timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

bool CFileSnapshot::ReadStatus(const std::string& path)
{
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return false;
    nDevice = st.st_dev;
    nInode = st.st_ino;
    modified = st.st_mtim;
    changed = st.st_ctim;
    nSize = static_cast<long long>(st.st_size);
    bHashed = false;
    bKnown = true;
    return true;
}

bool CFileSnapshot::SameStatus(const CFileSnapshot& other) const
{
    return bKnown && other.bKnown && nDevice == other.nDevice && nInode == other.nInode &&
           SameTime(modified, other.modified) && SameTime(changed, other.changed) && nSize == other.nSize;
}

bool CFileSnapshot::Record(const std::string& path)
{
    CFileSnapshot now;
    if (!now.ReadStatus(path))
        return false;
    // Opened without waiting (a pipe that took the file's place blocks no
    // one), and never read past the size the file had when opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // The status of the very file read, not of one put in its place
        // after the look above.
        now.nDevice = st.st_dev;
        now.nInode = st.st_ino;
        now.modified = st.st_mtim;
        now.changed = st.st_ctim;
        now.nSize = static_cast<long long>(st.st_size);
        const std::unique_ptr<char[]> piece(new char[kPieceSize]);
        CContentHash hash;
        long long read = 0;
        while (read < now.nSize) {
            const size_t want =
                static_cast<size_t>(std::min<long long>(static_cast<long long>(kPieceSize), now.nSize - read));
            const ssize_t got = ::read(fd, piece.get(), want);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            hash.Add(piece.get(), static_cast<size_t>(got));
            read += got;
        }
        // A file cut short while it was read is not known whole.
        if (read == now.nSize) {
            now.nHash = hash.Value();
            now.bHashed = true;
        }
    }
    if (fd >= 0)
        ::close(fd);
    *this = now;
    return true;
}

bool CFileSnapshot::RecordStatus(const std::string& path)
{
    CFileSnapshot now;
    if (!now.ReadStatus(path))
        return false;
    *this = now;
    return true;
}

bool CFileSnapshot::AddBytes(const std::string& path)
{
    if (!bKnown || bHashed)
        return bHashed;
    CFileSnapshot now;
    if (!now.Record(path) || !now.bHashed || !SameStatus(now))
        return false;
    nHash = now.nHash;
    bHashed = true;
    return true;
}

bool CFileSnapshot::RecordWritten(const std::string& path, const std::string& text)
{
    CFileSnapshot now;
    if (!now.ReadStatus(path))
        return false;
    CContentHash hash;
    hash.Add(text.data(), text.size());
    now.nHash = hash.Value();
    // The file must at least be of the text's size to hold it.
    now.bHashed = now.nSize == static_cast<long long>(text.size());
    *this = now;
    return true;
}

CFileSnapshot::EState CFileSnapshot::Against(const std::string& path, CFileSnapshot& now) const
{
    if (!bKnown || !now.ReadStatus(path))
        return EState::Unknown;
    if (SameStatus(now))
        return EState::Same;
    if (!bHashed || now.nSize != nSize)
        return EState::Other;
    if (!now.Record(path))
        return EState::Unknown;
    return now.bHashed && now.nSize == nSize && now.nHash == nHash ? EState::SameContent : EState::Other;
}

CFileSnapshot::EState CFileSnapshot::Compare(const std::string& path) const
{
    CFileSnapshot now;
    return Against(path, now);
}

CFileSnapshot::EState CFileSnapshot::Check(const std::string& path)
{
    CFileSnapshot now;
    const EState state = Against(path, now);
    // The status of the very file whose bytes were found the same.
    if (state == EState::SameContent)
        *this = now;
    return state;
}
