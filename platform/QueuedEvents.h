// The toolkit's queue of the display's events, looked at between two
// dispatches.
#pragma once

#include <functional>

typedef union _GdkEvent GdkEvent;
typedef struct _GdkDisplay GdkDisplay;

// Every event that waits in the display's queue, those the display has sent
// but the toolkit has not read yet included, is taken out in order, shown to
// visit (which may change it) and put back at the queue's end in the same
// order, as the toolkit's yield puts back what it held; a last pointer
// motion that the toolkit keeps for its next frame stays ahead of them, as
// after the yield itself. Bounded: events may still come in while they are
// looked at.
void VisitQueuedEvents(GdkDisplay* display, const std::function<void(GdkEvent*)>& visit);
