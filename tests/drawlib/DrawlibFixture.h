// The library opened on the recording device, with a surface of the given
// size; each test starts from a fresh winopen and an empty record.
#pragma once

#include "RecordDevice.h"
#include "drawlib.h"
#include "vdevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CRecordFixture : public ::testing::Test {
protected:
    void Open(int width = 640, int height = 480, bool noclip = false)
    {
        record_setsize(width, height);
        record_setnoclip(noclip);
        record_clearinput();
        vinit("record");
        winopen("");
        polymode(1);
        color(0);   // the attribute stack outlives winopen: no colour from an earlier test
        record_clear();
    }
    void SetUp() override { Open(); }
    void TearDown() override
    {
        if (vdevice.initialised)
            gexit();
    }

    // The recorded lines that begin with prefix.
    static std::vector<std::string> Calls(const std::string& prefix)
    {
        std::vector<std::string> out;
        for (const std::string& c : record_calls())
            if (c.compare(0, prefix.size(), prefix) == 0)
                out.push_back(c);
        return out;
    }
};
