/*
 * Holds the one FrameLink, built on the first call and shared.
 */
#include "FrameLink.h"

FrameLink& frame_link()
{
    static FrameLink link;
    return link;
}
