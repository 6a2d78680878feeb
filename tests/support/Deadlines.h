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
// A run of this test program again on another display with a group of
// tests (each of them waiting for its states): the deadline of the whole run.
constexpr int kInnerRunSeconds = 1200;

}  // namespace deadlines
