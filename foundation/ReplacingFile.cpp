#include "ReplacingFile.h"

#include "InputFile.h"
#include "UnfinishedFiles.h"
#include "UserPrompt.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

// The folder part of path with its final slash; empty for a bare name.
std::string FolderOf(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// path with every symbolic link along its last component followed; a link
// to nothing yet gives the path it names. A loop of links stops after a
// fixed number of steps (the open then reports it).
std::string FollowLinks(const std::string& path)
{
    std::string place = path;
    std::vector<char> buffer(PATH_MAX + 1);
    for (int step = 0; step < 40; ++step) {
        struct stat st {};
        if (::lstat(place.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return place;
        const ssize_t n = ::readlink(place.c_str(), buffer.data(), buffer.size() - 1);
        if (n <= 0)
            return place;
        const std::string link(buffer.data(), static_cast<size_t>(n));
        place = link[0] == '/' ? link : FolderOf(place) + link;
    }
    return place;
}

// 0 when this process may write the regular file at path, else the error
// number (opened to try, which changes nothing; access() would answer for
// the real user instead).
int WriteError(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

bool WriteAll(int fd, const char* data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, std::string& text)
{
    text.clear();
    char chunk[65536];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, chunk, sizeof chunk, at);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return true;
        text.append(chunk, static_cast<size_t>(n));
        at += n;
    }
}

// Writes data as the whole content of the open file fd; false (errno set)
// on failure. The file is cut only when it was longer: some volumes (FAT
// through FUSE) refuse ftruncate altogether, and a file written from its
// start to its size needs no cut.
bool SetContent(int fd, const char* data, size_t size)
{
    if (!WriteAll(fd, data, size))
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    if (st.st_size > static_cast<off_t>(size) && ::ftruncate(fd, static_cast<off_t>(size)) != 0)
        return false;
    return ::fsync(fd) == 0;
}

// Copies the file at from as a new file copy with permission bits mode,
// synced to the disk; false (errno set, no copy left) on failure.
bool CopyFile(const std::string& from, const std::string& copy, mode_t mode)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (in < 0)
        return false;
    const int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        errno = error;
        return false;
    }
    std::string text;
    bool ok = ReadAll(in, text) && SetContent(out, text.data(), text.size());
    int error = errno;
    if (ok && ::fchmod(out, mode) != 0) {
        // Bits the volume cannot keep (FAT) do not matter for a copy that
        // only ever goes back to where it came from.
    }
    if (::close(out) != 0 && ok) {
        ok = false;
        error = errno;
    }
    ::close(in);
    if (!ok) {
        ::unlink(copy.c_str());
        errno = error;
    }
    return ok;
}


// What read gives (read(buffer, size): its length, -1 with errno set; a
// null buffer measures), measured first and read again when it grew in
// between. False (errno set) when it cannot be read.
template <typename Read>
bool MeasuredRead(Read read, std::string& out)
{
    out.clear();
    for (int attempt = 0; attempt < 8; ++attempt) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0)
            return false;
        out.resize(static_cast<size_t>(size));
        const ssize_t n = read(size ? &out[0] : nullptr, out.size());
        if (n >= 0) {
            out.resize(static_cast<size_t>(n));
            return true;
        }
        if (errno != ERANGE)
            return false;
        // Added to meanwhile: measured again.
    }
    errno = ERANGE;
    return false;
}

// The names of the extended attributes (ACLs included) that list gives,
// each ended by a zero; empty for a volume that keeps none. False (errno
// set) when they cannot be read.
template <typename List>
bool AttributeNames(List list, std::string& names)
{
    if (MeasuredRead(list, names))
        return true;
    names.clear();
    return errno == ENOTSUP || errno == ENOSYS;
}

// The value of one attribute that get gives; false (errno set) when it
// cannot be read, ENODATA when there is none.
template <typename Get>
bool AttributeValue(Get get, const char* name, std::string& value)
{
    return MeasuredRead([&](char* buffer, size_t size) { return get(name, buffer, size); }, value);
}

std::vector<std::string> SplitNames(const std::string& names)
{
    std::vector<std::string> split;
    for (size_t at = 0; at < names.size();) {
        const size_t end = names.find('\0', at);
        const size_t stop = end == std::string::npos ? names.size() : end;
        if (stop > at)
            split.push_back(names.substr(at, stop - at));
        at = stop + 1;
    }
    return split;
}

// Gives the new file fd what the file at place has besides its bytes, so
// that the new file may take its place: its owner and group, its extended
// attributes (its ACLs among them) and none of its own, its permission bits
// (mode). False when the new file cannot take all of it (another user's
// file, a group this user is not in, an attribute only the system sets):
// the file is then better written in place. The permission bits are not
// asked for: a volume that keeps none (FAT) refuses them, and there they
// mean nothing.
bool TakeStatusOf(int fd, const std::string& place, const struct stat& earlier, mode_t mode)
{
    struct stat made {};
    if (::fstat(fd, &made) != 0)
        return false;
    if (made.st_uid != earlier.st_uid || made.st_gid != earlier.st_gid) {
        const uid_t owner = made.st_uid != earlier.st_uid ? earlier.st_uid : static_cast<uid_t>(-1);
        const gid_t group = made.st_gid != earlier.st_gid ? earlier.st_gid : static_cast<gid_t>(-1);
        if (::fchown(fd, owner, group) != 0)
            return false;
    }
    std::string names, madeNames;
    if (!AttributeNames([&](char* list, size_t size) { return ::listxattr(place.c_str(), list, size); }, names) ||
        !AttributeNames([&](char* list, size_t size) { return ::flistxattr(fd, list, size); }, madeNames))
        return false;
    const std::vector<std::string> wanted = SplitNames(names);
    // What the folder gave the new file (its default ACL) and the earlier
    // file did not have.
    for (const std::string& name : SplitNames(madeNames))
        if (std::find(wanted.begin(), wanted.end(), name) == wanted.end() &&
            ::fremovexattr(fd, name.c_str()) != 0)
            return false;
    for (const std::string& name : wanted) {
        std::string value, present;
        if (!AttributeValue([&](const char* n, void* v, size_t s) { return ::getxattr(place.c_str(), n, v, s); },
                            name.c_str(), value)) {
            if (errno == ENODATA)
                continue;   // removed meanwhile
            return false;
        }
        // One the system set alike (a security label) is not set again: it
        // may refuse even the value it gave.
        if (AttributeValue([&](const char* n, void* v, size_t s) { return ::fgetxattr(fd, n, v, s); },
                           name.c_str(), present) &&
            present == value)
            continue;
        if (::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0)
            return false;
    }
    // After the owner (a new owner clears the set-id bits) and the ACL (whose
    // mask the group bits are).
    if (::fchmod(fd, mode) != 0) {
        // A volume that keeps no permission bits (FAT answers ENOSYS or
        // EPERM) takes the text all the same: there the bits it cannot
        // keep mean nothing.
    }
    return true;
}

// A new file of this process in folder (see UnfinishedFileName), kind ending
// its name, only this process writing it; mode under the user's umask.
// -1 (errno set) when none can be made.
int MakeUnfinishedFile(const std::string& folder, const char* kind, mode_t mode, std::string& path)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = UnfinishedFileName(folder, kind);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        // EEXIST: a file that a killed run of the same process number left.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Renames from as to unless to names something already (EEXIST then),
// which stays as it is. Where the volume has no such rename (EINVAL: a
// network volume) a second name and the first one's removal do the same;
// where it has no second names either, the name is looked at first: only a
// file named so in the same instant would be replaced.
bool RenameNoReplace(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    if (errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return errno == ENOENT && ::rename(from.c_str(), to.c_str()) == 0;
}

// Gives the whole copy at partial its name beside place, so that a user who
// finds it left (the machine stopped in the middle of a save) knows what it
// is: "viga.gen.copia", or "viga.gen.copia2" and so on where that name is
// taken (the user's own copy stays), or a short hidden name that no save
// removes where the target's name is too long to take more. False (errno
// set) when it cannot be named.
bool NameCopyBeside(const std::string& partial, const std::string& place, std::string& copy)
{
    for (int k = 1; k <= 100; ++k) {
        copy = place + ".copia" + (k > 1 ? std::to_string(k) : std::string());
        if (RenameNoReplace(partial, copy))
            return true;
        if (errno == ENAMETOOLONG)
            break;
        if (errno != EEXIST)
            return false;
    }
    copy = UnfinishedFileName(FolderOf(place), ".copia");
    return RenameNoReplace(partial, copy);
}

// Syncs folder's list of names, so that a name just given there outlives a
// machine stopped next. False (errno set) only when the disk fails: a
// folder this user may not read, or a volume that syncs no folder, is left
// as it is.
bool SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS || errno == EBADF;
    const int error = errno;
    ::close(fd);
    errno = error;
    return ok;
}

} // namespace

CReplacingFile::CReplacingFile(const std::string& target) : strTarget(target) {}

CReplacingFile::~CReplacingFile()
{
    if (pFile)
        std::fclose(pFile);
    std::free(pBuffer);
    if (!bReplaced && !strTemporary.empty())
        ::unlink(strTemporary.c_str());
    ForgetUnfinishedFile(nTemporaryNote);
    if (!strKept.empty())
        ::unlink(strKept.c_str());
    ForgetUnfinishedFile(nKeptNote);
    DropCopyBeside();
}

void CReplacingFile::Fail(int error)
{
    if (strReason.empty())
        strReason = SystemErrorText(error ? error : EIO);
}

bool CReplacingFile::Open()
{
    strPlace = FollowLinks(strTarget);
    struct stat st {};
    if (::stat(strPlace.c_str(), &st) == 0) {
        // Only a regular file is replaced: a folder, a device or a pipe stays
        // what it is.
        strReason = FileKindRefusal(st.st_mode);
        if (!strReason.empty())
            return false;
        bExisted = true;
        nMode = st.st_mode & 07777;
        // A file the user may not write keeps its content, even where its
        // folder would take a new file in its place.
        if (const int error = WriteError(strPlace)) {
            Fail(error);
            return false;
        }
        // A file of other names (hard links) would keep its earlier content
        // under them, were a new file put in its place.
        if (st.st_nlink > 1)
            return OpenInPlace();
    } else if (errno == ELOOP) {
        // Links that lead round in a circle: replacing the link would turn
        // it into a plain file.
        Fail(ELOOP);
        return false;
    }
    std::string candidate;
    // 0666 under the user's umask, as any file the program creates; an
    // existing file's own bits below.
    const int fd = MakeUnfinishedFile(FolderOf(strPlace), ".tmp", 0666, candidate);
    if (fd < 0) {
        const int error = errno;
        if ((error == EACCES || error == EPERM || error == EROFS) && bExisted)
            return OpenInPlace();
        Fail(error);
        return false;
    }
    nTemporaryNote = NoteUnfinishedFile(candidate);
    if (bExisted && !TakeStatusOf(fd, strPlace, st, nMode)) {
        // Another user's file, or attributes this user cannot give a new
        // file: the file itself takes the text.
        ::close(fd);
        ::unlink(candidate.c_str());
        ForgetUnfinishedFile(nTemporaryNote);
        nTemporaryNote = -1;
        return OpenInPlace();
    }
    pFile = ::fdopen(fd, "w");
    if (!pFile) {
        Fail(errno);
        ::close(fd);
        ::unlink(candidate.c_str());
        return false;
    }
    strTemporary = candidate;
    // What earlier saves here could not finish (the program killed) goes
    // now: only a save that may make files here may remove them.
    RemoveLeftUnfinishedFiles(FolderOf(strPlace));
    return true;
}

bool CReplacingFile::OpenInPlace()
{
    pFile = ::open_memstream(&pBuffer, &nBufferSize);
    if (!pFile) {
        Fail(errno);
        return false;
    }
    bInPlace = true;
    return true;
}

bool CReplacingFile::Finish()
{
    if (!pFile)
        return false;
    bool ok = std::fflush(pFile) == 0 && !std::ferror(pFile);
    if (!ok)
        Fail(errno);
    if (ok && !bInPlace && ::fsync(::fileno(pFile)) != 0) {
        Fail(errno);
        ok = false;
    }
    if (std::fclose(pFile) != 0 && ok) {
        Fail(errno);
        ok = false;
    }
    pFile = nullptr;
    bFinished = ok;
    return ok;
}

bool CReplacingFile::Replace(bool keepEarlier)
{
    if (!bFinished || bReplaced)
        return false;
    if (bInPlace)
        return ReplaceInPlace(keepEarlier);
    if (keepEarlier) {
        // The earlier file is kept under a second name for Restore: a hard
        // link, so that it never leaves its place, or, on a volume without
        // hard links (FAT, exFAT), a copy.
        const std::string keep = UnfinishedFileName(FolderOf(strPlace), "-old.tmp");
        if (::link(strPlace.c_str(), keep.c_str()) == 0) {
            strKept = keep;
        } else if (::access(strPlace.c_str(), F_OK) == 0) {
            if (!CopyFile(strPlace, keep, nMode)) {
                Fail(errno);
                return false;
            }
            strKept = keep;
        }
        if (!strKept.empty())
            nKeptNote = NoteUnfinishedFile(strKept);
    }
    if (::rename(strTemporary.c_str(), strPlace.c_str()) != 0) {
        Fail(errno);
        if (!strKept.empty())
            ::unlink(strKept.c_str());
        strKept.clear();
        ForgetUnfinishedFile(nKeptNote);
        nKeptNote = -1;
        return false;
    }
    bReplaced = true;
    ForgetUnfinishedFile(nTemporaryNote);
    nTemporaryNote = -1;
    return true;
}

bool CReplacingFile::ReplaceInPlace(bool keepEarlier)
{
    // A signal that ends the program waits until the file is whole again,
    // new or earlier.
    const CHeldEndingSignals held;
    const int fd = ::open(strPlace.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        Fail(errno);
        return false;
    }
    // The earlier times go back with the earlier content: a program that
    // watches the file's time must not take a failed save for a change.
    struct stat earlierStatus {};
    if (::fstat(fd, &earlierStatus) != 0 || !ReadAll(fd, strEarlier)) {
        Fail(errno);
        ::close(fd);
        return false;
    }
    const struct timespec earlierTimes[2] = {earlierStatus.st_atim, earlierStatus.st_mtim};
    // The earlier content on the disk beside the file before a byte of the
    // file changes, so that a machine stopped in the middle of the write
    // leaves it whole somewhere. A folder that takes no new file (the
    // reason this file is written in place) leaves only the copy in memory.
    if (!KeepCopyBeside()) {
        ::close(fd);
        return false;
    }
    // Gives the file its earlier content and times back after error; where
    // that fails too, the copy beside it stays and the reason names it.
    const auto giveBack = [&](int error, int openFd) {
        Fail(error);
        bool back = false;
        if (openFd >= 0) {
            back = SetContent(openFd, strEarlier.data(), strEarlier.size());
            ::futimens(openFd, earlierTimes);
            back = ::close(openFd) == 0 && back;
        } else if (WriteInPlace(strEarlier.data(), strEarlier.size())) {
            back = true;
            ::utimensat(AT_FDCWD, strPlace.c_str(), earlierTimes, 0);
        }
        if (back)
            DropCopyBeside();
        else
            KeepCopyForUser();
        return false;
    };
    // Room for the longer text is taken first, beyond the earlier end, where
    // nothing is overwritten: a full disk is found before any byte changes.
    const off_t earlierSize = static_cast<off_t>(strEarlier.size());
    if (static_cast<off_t>(nBufferSize) > earlierSize) {
        const int error = ::posix_fallocate(fd, earlierSize, static_cast<off_t>(nBufferSize) - earlierSize);
        if (error != 0 && error != EOPNOTSUPP && error != EINVAL) {
            if (::ftruncate(fd, earlierSize) != 0) {
                // The size stays; the earlier bytes were not touched.
            }
            Fail(error);
            ::futimens(fd, earlierTimes);
            ::close(fd);
            DropCopyBeside();
            return false;
        }
    }
    if (!SetContent(fd, pBuffer, nBufferSize))
        return giveBack(errno, fd);
    if (::close(fd) != 0)
        return giveBack(errno, -1);
    bEarlierKept = keepEarlier;
    if (keepEarlier) {
        // The file is whole and new: a signal that ends the program before
        // Restore or this object's end takes the copy with it.
        if (!strCopy.empty())
            nCopyNote = NoteUnfinishedFile(strCopy);
    } else {
        std::string().swap(strEarlier);
        DropCopyBeside();
    }
    bReplaced = true;
    return true;
}

bool CReplacingFile::KeepCopyBeside()
{
    // Written under a name of this process's, which a later save here
    // removes should this one be killed meanwhile, and named beside the
    // file only once whole on the disk: a "viga.gen.copia" is always the
    // whole earlier content.
    const std::string folder = FolderOf(strPlace);
    std::string partial;
    const int fd = MakeUnfinishedFile(folder, "-copia.tmp", 0600, partial);
    if (fd < 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM || error == EROFS)
            return true;
        Fail(error);
        return false;
    }
    const int note = NoteUnfinishedFile(partial);
    RemoveLeftUnfinishedFiles(folder);
    bool ok = SetContent(fd, strEarlier.data(), strEarlier.size());
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    bool named = false;
    if (ok) {
        named = NameCopyBeside(partial, strPlace, strCopy);
        ok = named && SyncFolder(folder);
        error = errno;
    }
    if (!named) {
        ::unlink(partial.c_str());
        strCopy.clear();
    }
    ForgetUnfinishedFile(note);
    if (!ok) {
        // No room for the copy, or no name for it: nothing is written where
        // it could not be given back whole.
        Fail(error);
        DropCopyBeside();
    }
    return ok;
}

void CReplacingFile::DropCopyBeside()
{
    if (!strCopy.empty())
        ::unlink(strCopy.c_str());
    strCopy.clear();
    ForgetUnfinishedFile(nCopyNote);
    nCopyNote = -1;
}

void CReplacingFile::KeepCopyForUser()
{
    ForgetUnfinishedFile(nCopyNote);
    nCopyNote = -1;
    if (strCopy.empty())
        return;
    strReason += "\nEl contenido anterior del archivo está en " + strCopy;
    strCopy.clear();
}

bool CReplacingFile::WriteInPlace(const char* data, size_t size)
{
    const int fd = ::open(strPlace.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = SetContent(fd, data, size);
    return ::close(fd) == 0 && ok;
}

bool CReplacingFile::Restore()
{
    if (!bReplaced)
        return false;
    if (bInPlace) {
        if (!bEarlierKept)
            return false;
        const CHeldEndingSignals held;
        // The copy beside the file is no longer taken by a signal: it may be
        // the only whole one for a moment.
        ForgetUnfinishedFile(nCopyNote);
        nCopyNote = -1;
        if (!WriteInPlace(strEarlier.data(), strEarlier.size())) {
            Fail(errno);
            KeepCopyForUser();
            return false;
        }
        DropCopyBeside();
        return true;
    }
    if (strKept.empty())
        return !bExisted && ::unlink(strPlace.c_str()) == 0;
    const bool ok = ::rename(strKept.c_str(), strPlace.c_str()) == 0;
    if (ok) {
        strKept.clear();
        ForgetUnfinishedFile(nKeptNote);
        nKeptNote = -1;
    }
    return ok;
}

bool ReplaceBoth(CReplacingFile& first, CReplacingFile& second, std::string& failedPath)
{
    // A signal that ends the program between the two would leave the new
    // first file beside the earlier second one.
    const CHeldEndingSignals held;
    if (!first.Replace(true)) {
        failedPath = first.GetTarget();
        return false;
    }
    if (!second.Replace()) {
        // Where the first could not be given back, the reason says where its
        // earlier content is.
        if (!first.Restore() && !first.strReason.empty())
            second.strReason += "\n" + first.GetTarget() + ": " + first.strReason;
        failedPath = second.GetTarget();
        return false;
    }
    return true;
}

std::string ReplaceFileText(const std::string& path, const std::string& text,
                            const std::function<bool()>& mayReplace)
{
    CReplacingFile file(path);
    if (file.Open()) {
        if (std::fwrite(text.data(), 1, text.size(), file.Get()) != text.size())
            file.Fail(errno);
        if (file.Finish() && (!mayReplace || mayReplace()))
            file.Replace();
    }
    return file.GetErrorText();
}
