// The scene graph as text, one line per node below the scene, depth first in draw order:
//
//   F node NAME parent=PARENT x=X y=Y w=W h=H sx=SX sy=SY rot=R opacity=O visible=0|1 z=Z gz=GZ tag=T actions=N
//
// Unnamed nodes print as "-"; numbers have up to two decimals; x/y are the position in
// the parent and w/h the content size. During a transition, the incoming scene is shown.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class Scene;

std::string dumpSceneGraph(const Scene* scene, uint64_t frame);

}  // namespace engine
