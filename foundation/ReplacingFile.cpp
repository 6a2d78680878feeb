#include "ReplacingFile.h"

#include "InputFile.h"
#include "UnfinishedFiles.h"
#include "UserPrompt.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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
    } else if (errno == ELOOP) {
        // Links that lead round in a circle: replacing the link would turn
        // it into a plain file.
        Fail(ELOOP);
        return false;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = UnfinishedFileName(FolderOf(strPlace), ".tmp");
        // 0666 under the user's umask, as any file the program creates; an
        // existing file's own bits below.
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            const int error = errno;
            if ((error == EACCES || error == EPERM || error == EROFS) && bExisted)
                return OpenInPlace();
            Fail(error);
            return false;
        }
        nTemporaryNote = NoteUnfinishedFile(candidate);
        if (bExisted && ::fchmod(fd, nMode) != 0) {
            // A volume that keeps no permission bits (FAT answers ENOSYS or
            // EPERM) takes the text all the same: there the bits it cannot
            // keep mean nothing.
        }
        pFile = ::fdopen(fd, "w");
        if (!pFile) {
            Fail(errno);
            ::close(fd);
            ::unlink(candidate.c_str());
            return false;
        }
        strTemporary = candidate;
        // What earlier saves here could not finish (the program killed)
        // goes now: only a save that may make files here may remove them.
        RemoveLeftUnfinishedFiles(FolderOf(strPlace));
        return true;
    }
    Fail(EEXIST);
    return false;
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
            return false;
        }
    }
    if (!SetContent(fd, pBuffer, nBufferSize)) {
        Fail(errno);
        SetContent(fd, strEarlier.data(), strEarlier.size());
        ::futimens(fd, earlierTimes);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        Fail(errno);
        if (WriteInPlace(strEarlier.data(), strEarlier.size()))
            ::utimensat(AT_FDCWD, strPlace.c_str(), earlierTimes, 0);
        return false;
    }
    bEarlierKept = keepEarlier;
    if (!keepEarlier)
        std::string().swap(strEarlier);
    bReplaced = true;
    return true;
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
    if (bInPlace)
        return bEarlierKept && WriteInPlace(strEarlier.data(), strEarlier.size());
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
        first.Restore();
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
