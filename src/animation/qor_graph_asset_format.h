#pragma once
// The file form of animation graph assets (blend trees, state machines, animation
// graphs): versioned JSON with the skeleton files' conventions, described in
// graph_asset_format.md. The reader checks the whole file (node kinds, every
// connection against its nodes' limits, enumerations, the graphs it names) before
// anything is kept; the writer is canonical.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "animation/qor_graph.h"

namespace qor {

inline constexpr std::int32_t QorGraphAssetFormatVersion = 1;

// The graph of that asset name. Graphs it names (sub-graphs, references) are found by
// asset name in the current engine resources. A refused file throws
// QorAnimationAssetError naming the asset and the node or connection.
std::shared_ptr<QorGraph> QorReadGraph(std::span<const std::uint8_t> bytes, const std::string& assetName);

// Throws InvalidOperationError for what the form cannot hold (a node kind of another
// family, a named graph without a name).
std::string QorWriteGraph(const QorGraph& graph);

}  // namespace qor
