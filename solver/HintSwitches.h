// What the optional hint box needs to know before it shows hint n (0..19,
// hint id 2000 + n) and what it changes when the student ticks "do not show
// again". The program's settings answer it; the box knows nothing else of
// them, so the settings and the box are built and tested apart.
#pragma once

class CHintSwitches {
public:
    virtual ~CHintSwitches() = default;
    // Whether hint n shows now; false for n outside 0..19.
    virtual bool HintShows(int n) const = 0;
    // Switches hint n off for the messages mode that shows selected hints.
    virtual void SilenceHint(int n) = 0;
};

// The switches of the running program (null: no hint shows). The settings
// registered as the program's own register themselves here too.
inline CHintSwitches*& HintSwitchesSlot()
{
    static CHintSwitches* switches = nullptr;
    return switches;
}
inline CHintSwitches* GetHintSwitches() { return HintSwitchesSlot(); }
inline void SetHintSwitches(CHintSwitches* switches) { HintSwitchesSlot() = switches; }
