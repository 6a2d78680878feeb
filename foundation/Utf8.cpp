#include "Utf8.h"

#include <cerrno>
#include <cstring>

#include <iconv.h>

namespace {

// The C library's converter from UTF-8 to UTF-32 (little-endian, so that the
// code point is read the same on any machine), one per thread: a converter
// keeps state while it works and is not shared between threads.
class Utf8Decoder {
public:
    Utf8Decoder() : cd(iconv_open("UTF-32LE", "UTF-8")) {}
    ~Utf8Decoder()
    {
        if (Open())
            iconv_close(cd);
    }
    Utf8Decoder(const Utf8Decoder&) = delete;
    Utf8Decoder& operator=(const Utf8Decoder&) = delete;

    Utf8Char Read(const char* bytes, std::size_t size)
    {
        Utf8Char c;
        // The C library's converters are built into it: this fails only
        // without memory, and then no multi-byte character is read.
        if (!Open())
            return c;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(bytes);
        std::size_t inLeft = size;
        unsigned char out[4] = {};
        char* outNext = reinterpret_cast<char*>(out);
        std::size_t outLeft = sizeof out;
        errno = 0;
        // Room for one code point: the conversion stops after the first
        // character (E2BIG) or at the first byte that starts none.
        const std::size_t done = iconv(cd, &in, &inLeft, &outNext, &outLeft);
        if (outLeft == 0) {
            c.length = static_cast<std::size_t>(in - bytes);
            c.code = static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 |
                                           static_cast<char32_t>(out[3]) << 24);
        } else if (done == static_cast<std::size_t>(-1) && errno == EINVAL) {
            // At most four bytes were handed over: a sequence left incomplete
            // is one that the text's end cut.
            c.cutAtEnd = true;
        }
        return c;
    }

private:
    bool Open() const { return cd != reinterpret_cast<iconv_t>(-1); }

    iconv_t cd;
};

Utf8Char ReadBytes(const char* bytes, std::size_t size)
{
    const unsigned char lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) {
        Utf8Char c;
        c.code = lead;
        c.length = 1;
        return c;
    }
    thread_local Utf8Decoder decoder;
    return decoder.Read(bytes, size < 4 ? size : 4);
}

}  // namespace

Utf8Char ReadUtf8Char(std::string_view text, std::size_t at)
{
    return ReadBytes(text.data() + at, text.size() - at);
}

Utf8Char ReadUtf8Char(const char* text)
{
    return ReadBytes(text, strnlen(text, 4));
}
