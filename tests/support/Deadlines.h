// How long the tests wait. A wait for a state (a window mapped, a file
// written, a process ended) ends as soon as the state is reached: its
// deadline only has to hold for the sanitizer build on a machine that is
// busy with other work, and is generous. A watchdog is there to turn a hang
// into a failure, never to judge speed: it is longer still, and shorter
// than the test runner's own limit so that the failure says what hung.
#pragma once

namespace deadlines {

constexpr int kStateSeconds = 120;
constexpr unsigned kHangSeconds = 240;
// A long run made of waits that each have a deadline of their own (this
// test program run again on another display with a group of tests, a
// script of many steps): its bound. The group's run counts it from the
// last line that run wrote, so that only a run that goes on no further is
// cut.
constexpr int kInnerRunSeconds = 1200;

}  // namespace deadlines
