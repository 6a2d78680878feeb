// Drawing of the model through the drawing library: boundary, mesh, Gauss
// points, materials, labels, the deformed shape and the zoom commands.
#pragma once

// Drops the deformed shape and the undeformed outline (a new model is open).
void reset_deformed();
