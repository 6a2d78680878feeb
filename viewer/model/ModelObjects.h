// The display objects of the model record in the drawing library.
#pragma once

// Deletes display object number object of the drawing library (nothing for 0).
void release_object(int object);
