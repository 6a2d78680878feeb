// Partial yields: the window events that wait (paint, size, activation, the
// cursor, and any categories added) are handled at once while the user's
// input stays queued for the event loop. A box raised meanwhile could never
// be answered (its clicks and keys would wait behind the yield), so whatever
// would ask the user on its own waits through AskWhenAnswerable.
#pragma once

#include <functional>

class wxEventLoopBase;

// Handles the waiting events of categories (wxEVT_CATEGORY_* bits; user
// input is never among them) on the running event loop, or on one of its
// own when none runs yet (start-up, tests).
void YieldWithoutInput(long categories);
// The same on a given loop, which need not be the running one.
void YieldWithoutInput(wxEventLoopBase& loop, long categories);

// Whether the user's input is held back now: a partial yield runs, ours or
// the toolkit's.
bool IsInputHeldBack();

// Whether a question that the program raises on its own, not at the user's
// command, may be asked now: the input is not held back and no box or
// dialog of the program is up (the one up may belong to a command that
// still works on the document).
bool CanAskNow();

// Runs ask now when CanAskNow holds; otherwise once it holds again, from the
// event loop's idle time, that is after the command under way has ended.
// One ask waits per owner: a later one of the same owner takes its place.
void AskWhenAnswerable(const void* owner, std::function<void()> ask);
// Drops the owner's waiting ask (the owner goes away).
void ForgetAsk(const void* owner);
