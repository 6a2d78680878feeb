// A temporary settings home for the tests of the solver's settings and
// dialogs: XDG_CONFIG_HOME points into a fresh folder, "morv.ini" is looked
// for in another, the first-run progress window does not wait, and the
// prompt answers from a script and serves Quarno's string table.
#pragma once

#include "AppSettings.h"
#include "MessageDlg.h"
#include "MorvSetup.h"
#include "Registry.h"
#include "ScriptedPrompt.h"
#include "StringTable.h"
#include "TextFile.h"
#include "UpdateConfigDlg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class SettingsHome : public ::testing::Test {
public:
    static const char* Key() { return "Software\\Ostrelka\\Quarnodel"; }

protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/qd_settings_XXXXXX";
        root = mkdtemp(pattern);
        std::filesystem::create_directories(root + "/config");
        std::filesystem::create_directories(root + "/etc");
        const char* old = std::getenv("XDG_CONFIG_HOME");
        hadXdg = old != nullptr;
        if (old)
            oldXdg = old;
        setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
        // The user's copy of the examples, which a first run makes.
        const char* data = std::getenv("XDG_DATA_HOME");
        hadDataHome = data != nullptr;
        if (data)
            oldDataHome = data;
        setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
        SetSettingsTitle("Quarnodel");
        SetMorvIniFolder(root + "/etc");
        CUpdateConfigDlg::bWaits = false;
        prompt.SetTable(SolverString);
    }

    void TearDown() override
    {
        SetModalResponder({});
        SetAppSettings(nullptr);
        if (hadXdg)
            setenv("XDG_CONFIG_HOME", oldXdg.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        if (hadDataHome)
            setenv("XDG_DATA_HOME", oldDataHome.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        SetSettingsTitle("Quarnodel");
        SetMorvIniFolder("/etc");
        CUpdateConfigDlg::bWaits = true;
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

public:
    static void WriteFile(const std::string& path, const std::string& text)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        WriteText(path, text);
    }

    static std::string ReadFile(const std::string& path) { return ReadText(path); }

protected:
    std::string root;
    CScriptedPrompt prompt;

private:
    bool hadXdg = false;
    std::string oldXdg;
    bool hadDataHome = false;
    std::string oldDataHome;
};
