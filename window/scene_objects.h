// The objects of one drawn scene, by kind. Every object has the container outline as its
// parent; the outline owns them all but the grid slabs, which their block's cube owns.
#pragma once

#include <vector>

#include "toolkit/mesh.h"
#include "toolkit/shape3d.h"

struct SceneObjects {
    std::vector<TCube*> blockCubes;         // one per drawn block
    std::vector<TStrokeCube*> gridLines;    // nx + ny + nz per drawn block
    // One per drawn block each: the marks on the block's green high, green low, white high and
    // white low face.
    std::vector<TMesh*> markerMeshes1;
    std::vector<TMesh*> markerMeshes2;
    std::vector<TMesh*> markerMeshes3;
    std::vector<TMesh*> markerMeshes4;
    std::vector<TCube*> dimBars;            // the five bars of the dimension line
    std::vector<TCone*> dimArrows;          // its four arrow heads
    std::vector<TText3D*> dimTexts;         // its two lengths
};
