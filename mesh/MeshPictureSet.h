// Registers Quarnomesh's compiled-in pictures and cursors by number (once).
#pragma once

void RegisterMeshPictures();
