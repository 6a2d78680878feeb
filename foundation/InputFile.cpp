#include "InputFile.h"

#include "UserPrompt.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string FileKindRefusal(unsigned mode)
{
    if (S_ISREG(mode))
        return std::string();
    if (S_ISDIR(mode))
        return SystemErrorText(EISDIR);
    if (S_ISFIFO(mode))
        return "No es un archivo: es una tubería con nombre";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "No es un archivo: es un dispositivo";
    if (S_ISSOCK(mode))
        return "No es un archivo: es un socket";
    return "No es un archivo";
}

namespace {

// A read-only stream over an open file that ends at a fixed size.
struct BoundedFile {
    int fd;
    off_t size;      // bytes the stream delivers in all
    off_t position;  // next byte to deliver
};

ssize_t ReadBounded(void* cookie, char* buffer, size_t wanted)
{
    BoundedFile& f = *static_cast<BoundedFile*>(cookie);
    const off_t left = f.size - f.position;
    if (left <= 0)
        return 0;
    if (static_cast<off_t>(wanted) > left)
        wanted = static_cast<size_t>(left);
    for (;;) {
        const ssize_t n = ::pread(f.fd, buffer, wanted, f.position);
        if (n < 0 && errno == EINTR)
            continue;
        if (n > 0)
            f.position += n;
        return n;
    }
}

int SeekBounded(void* cookie, off64_t* offset, int whence)
{
    BoundedFile& f = *static_cast<BoundedFile*>(cookie);
    off_t base = 0;
    if (whence == SEEK_CUR)
        base = f.position;
    else if (whence == SEEK_END)
        base = f.size;
    else if (whence != SEEK_SET)
        return -1;
    const off64_t target = base + *offset;
    if (target < 0) {
        errno = EINVAL;
        return -1;
    }
    f.position = static_cast<off_t>(target);
    *offset = target;
    return 0;
}

int CloseBounded(void* cookie)
{
    BoundedFile* f = static_cast<BoundedFile*>(cookie);
    const int result = ::close(f->fd);
    delete f;
    return result;
}

} // namespace

std::string InputFileRefusal(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return SystemErrorText(errno);
    return FileKindRefusal(st.st_mode);
}

std::FILE* OpenInputFile(const std::string& path, std::string* reason)
{
    std::string refusal = InputFileRefusal(path);
    int fd = -1;
    struct stat st {};
    if (refusal.empty()) {
        // Without waiting: what stands at the name now may no longer be the
        // file just checked.
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            refusal = SystemErrorText(errno);
        else if (::fstat(fd, &st) != 0)
            refusal = SystemErrorText(errno);
        else
            refusal = FileKindRefusal(st.st_mode);
    }
    std::FILE* file = nullptr;
    if (refusal.empty()) {
        BoundedFile* bounded = new BoundedFile{fd, st.st_size, 0};
        const cookie_io_functions_t io = {ReadBounded, nullptr, SeekBounded, CloseBounded};
        file = ::fopencookie(bounded, "rb", io);
        if (file)
            fd = -1;
        else {
            refusal = SystemErrorText(errno);
            delete bounded;
        }
    }
    if (fd >= 0)
        ::close(fd);
    if (reason)
        *reason = refusal;
    return file;
}

std::string InputFileOpenRefusal(const std::string& path)
{
    std::string reason;
    if (std::FILE* file = OpenInputFile(path, &reason))
        std::fclose(file);
    return reason;
}
