// The actions the logic benchmarks run, in the proportions a room uses them: endless
// pulses, slow moves and repeating sequences that end in a call-back. None of them ends
// while a benchmark runs, so the number of running actions stays what was set up.
#pragma once

namespace engine {
class Node;
}

namespace bench {

inline constexpr int kActionKinds = 3;

// Starts action `index` of the mix (pulse, move, sequence, pulse, ...) on the node.
// The sequences' call-backs add one to `callbacks`.
void runMixedAction(engine::Node& node, int index, long& callbacks);

}  // namespace bench
