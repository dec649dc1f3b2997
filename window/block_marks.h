// The this-way-up marks of a drawn block: on each block face that runs parallel to the
// cartons' height, one triangle per carton cell whose apex points toward the carton's top.
// Faces showing the cartons' length x height side are green, width x height sides white.
// The marks of one face are one mesh, handed to the toolkit as the four texts of its data.
#pragma once

#include <array>

#include "engine/block.h"
#include "window/scene_mapping.h"

class TFmxObject;
class TMaterialSource;
class TMesh;

// A block's four meshes in the order of their creation.
enum MarkMesh : std::size_t { kGreenHigh, kWhiteHigh, kGreenLow, kWhiteLow, kMarkMeshCount };
using BlockMarks = std::array<TMesh*, kMarkMeshCount>;

struct MarkColours {
    TMaterialSource* green;
    TMaterialSource* white;
};

// Makes the block's marks as four new meshes, owned by and parented to outline, with their
// materials; a face without cells leaves its mesh empty.
BlockMarks makeBlockMarks(const engine::Bt& block, const SceneMapping& mapping, TFmxObject* outline,
                          const MarkColours& colours);

// Everything of a block that its marks depend on, besides the mapping: two blocks with the
// same key under the same mapping have marks of the same texts.
struct MarksKey {
    engine::St region;
    engine::Nt counts;
    int orientation = 0;
    engine::Pt carton;  // the carton's extents in the block's orientation

    friend bool operator==(const MarksKey&, const MarksKey&) = default;
};

MarksKey marksKeyOf(const engine::Bt& block);
