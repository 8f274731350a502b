#pragma once

#include "engine/render/model/Mesh.h"

namespace qh {

/// Sorts the triangles of each large piece of scenery into patches, so that a glimpse of a room through a doorway
/// does not cost the whole room. Only what is baked, rigid and solid is cut.
void CutIntoPatches(Mesh& mesh);

}  // namespace qh
