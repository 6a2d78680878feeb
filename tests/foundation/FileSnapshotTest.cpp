#include "FileSnapshot.h"

#include "NotAFiles.h"
#include "OutsideWrite.h"
#include "ScratchFolder.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <utility>

namespace {

using EState = CFileSnapshot::EState;

// A text of size bytes that differs in every piece a file is read in.
std::string Text(size_t size)
{
    std::string text(size, ' ');
    for (size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>('a' + (i * 7 + i / 4096) % 26);
    return text;
}

// What a program wrote, and the same file as read back in pieces, are one
// content through a touch and a new mode, whatever its size against the
// pieces; a byte changed anywhere, or one more, is another.
TEST(FileSnapshot, TheBytesWrittenAndTheBytesReadAreOneContent)
{
    CScratchFolder folder;
    const std::string path = folder.File("placa.gen");
    for (const size_t size : {size_t(0), size_t(7), size_t(8), size_t(65535), size_t(65536 + 13), size_t(200001)}) {
        SCOPED_TRACE(size);
        const std::string text = Text(size);
        WriteText(path, text);
        CFileSnapshot written, read;
        ASSERT_TRUE(written.RecordWritten(path, text));
        ASSERT_TRUE(read.Record(path));
        EXPECT_EQ(written.Compare(path), EState::Same);
        for (const auto change : {EStatusChange::Touched, EStatusChange::ModeChanged}) {
            ASSERT_TRUE(ChangeStatusOnly(path, change));
            EXPECT_EQ(read.Compare(path), EState::SameContent);
            EXPECT_EQ(written.Check(path), EState::SameContent);
            EXPECT_EQ(written.Compare(path), EState::Same);   // taken with its new status
        }
        if (size == 0)
            continue;
        std::string other = text;
        other[size / 2] ^= 1;
        WriteText(path, other);
        EXPECT_EQ(written.Compare(path), EState::Other);
        WriteText(path, text + "x");
        EXPECT_EQ(written.Compare(path), EState::Other);
    }
}

// The edits a text file gets from another program, of the same size and
// in whole words of the file: each is another version. Changes in the top
// bits of two words (two Latin-1 accents put on, two letters' case, whose
// bit 5 stands at the top of its word at offsets 8k + 7) are those a hash
// that carries differences only upward takes for no change at all.
TEST(FileSnapshot, EveryEditOfTheSameSizeIsAnotherVersion)
{
    CScratchFolder folder;
    const std::string path = folder.File("placa.gen");
    std::string text;
    while (text.size() < 4096)
        text += "QUARNODEL: placa\nPROBLEM_TYPE = PLANE_STRESS\nMATERIAL E=2.1e11 NU=0.3\n";
    text.resize(4096);
    const auto letterAt = [&text](size_t from) {
        size_t at = from;
        while (at % 8 != 7 || !std::isalpha(static_cast<unsigned char>(text[at])))
            ++at;
        return at;
    };
    const size_t first = letterAt(100), second = letterAt(2000);
    const struct {
        const char* what;
        std::function<void(std::string&)> edit;
    } edits[] = {
        {"two accents put on", [&](std::string& t) { t[first] |= '\x80'; t[second] |= '\x80'; }},
        {"two letters' case changed", [&](std::string& t) { t[first] ^= 0x20; t[second] ^= 0x20; }},
        {"the case of every letter at 8k + 7",
         [&](std::string& t) {
             for (size_t i = 7; i < t.size(); i += 8)
                 if (std::isalpha(static_cast<unsigned char>(t[i])))
                     t[i] ^= 0x20;
         }},
        {"two letters swapped", [&](std::string& t) { std::swap(t[first], t[first + 1]); }},
        {"two letters swapped across words", [&](std::string& t) { std::swap(t[first], t[second]); }},
        {"a byte zeroed", [&](std::string& t) { t[second] = '\0'; }},
        {"the last byte", [&](std::string& t) { t.back() ^= 1; }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        WriteText(path, text);
        CFileSnapshot read, written;
        ASSERT_TRUE(read.Record(path));
        ASSERT_TRUE(written.RecordWritten(path, text));
        std::string other = text;
        e.edit(other);
        ASSERT_NE(other, text);
        ASSERT_TRUE(WriteAsOtherProgram(path, other, EOutsideWrite::InPlace));
        EXPECT_EQ(read.Compare(path), EState::Other);
        EXPECT_EQ(written.Compare(path), EState::Other);
    }
}

// A name that no longer holds a regular file is another version, found
// without reading or waiting; no file at all is nothing to compare. Bytes
// are added to a status only while the file still has it.
TEST(FileSnapshot, WhatIsNoFileIsNeverReadAndAChangedFileGetsNoBytes)
{
    CScratchFolder folder;
    const std::string path = folder.File("placa.gen");
    WriteText(path, "uno\n");
    CFileSnapshot seen;
    ASSERT_TRUE(seen.Record(path));
    CWatchdog watchdog;
    for (const NotAFile& other : MakeNotAFiles(folder.path)) {
        SCOPED_TRACE(other.path);
        CFileSnapshot there;
        EXPECT_TRUE(there.Record(other.path));
        EXPECT_FALSE(CFileSnapshot::Holds(seen.Compare(other.path)));
    }
    EXPECT_EQ(seen.Compare(folder.File("ninguno.gen")), EState::Unknown);

    CFileSnapshot noted;
    ASSERT_TRUE(noted.RecordStatus(path));
    EXPECT_TRUE(noted.AddBytes(path));
    ASSERT_TRUE(ChangeStatusOnly(path, EStatusChange::Touched));
    EXPECT_EQ(noted.Compare(path), EState::SameContent);

    ASSERT_TRUE(noted.RecordStatus(path));
    ASSERT_TRUE(WriteAsOtherProgram(path, "dos\n", EOutsideWrite::InPlace));
    EXPECT_FALSE(noted.AddBytes(path));
    EXPECT_EQ(noted.Compare(path), EState::Other);
}

} // namespace
