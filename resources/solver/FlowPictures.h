// Pictures of the flow diagram's seven steps (322..328, 30 x 30 pixels) as
// SVG text. Plain data.
#pragma once

extern const char* const g_svgFlowSteps[7];
