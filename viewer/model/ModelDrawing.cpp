#include "ModelDrawing.h"

#include "ModelObjects.h"

void release_object(int object) { (void)object; }

void reset_deformed() {}
