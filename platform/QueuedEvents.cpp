/*
 * Drains a display's event queue through a visitor, then refills it.
 */
#include "QueuedEvents.h"

#include <cstddef>
#include <vector>

#include <gtk/gtk.h>

void VisitQueuedEvents(GdkDisplay* display, const std::function<void(GdkEvent*)>& visit)
{
    if (!display)
        return;
    constexpr std::size_t kMostLooked = 4096;
    std::vector<GdkEvent*> queued;
    while (queued.size() < kMostLooked) {
        GdkEvent* event = gdk_display_get_event(display);
        if (!event)
            break;
        visit(event);
        queued.push_back(event);
    }
    // Refilled only after the draining loop, which would otherwise meet its own events again; GDK
    // queues a copy, so each original is freed.
    for (GdkEvent* event : queued) {
        gdk_display_put_event(display, event);
        gdk_event_free(event);
    }
}
