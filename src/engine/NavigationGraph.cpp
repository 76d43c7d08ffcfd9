// Node changes of navigation graphs.
#include "engine/NavigationGraph.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/View.h"

namespace engine {

// Keeps nodes in the order added and finds them by name with a linear search. Entering a node
// looks up the target first, hides the old node's views that the target lacks, records the target
// as current, then shows its views. The current node is held as a name, not a pointer, so it stays
// good when adding a node moves the others in memory.
NavigationGraph::NavigationGraph(std::string controllerName) : controllerName_(std::move(controllerName)) {}

bool NavigationGraph::AddNode(std::string name, std::vector<NodeView> views) {
  if (FindNode(name) != nullptr) {
    Log::Error("NavigationGraph '" + controllerName_ + "' already has a node named '" + name +
               "'; give each node its own name");
    return false;
  }
  nodes_.push_back(Node{std::move(name), std::move(views)});
  return true;
}

bool NavigationGraph::HasNode(std::string_view name) const {
  return FindNode(name) != nullptr;
}

bool NavigationGraph::GoToNodeByName(std::string_view name) {
  const Node* target = FindNode(name);
  if (target == nullptr) {
    Log::Error("NavigationGraph '" + controllerName_ + "' has no node named '" + std::string(name) +
               "'; add it with AddNode");
    return false;
  }
  // Views that both nodes have are not hidden: going from {A, B} to {B, C} hides A, then shows B
  // and C. Re-entering the current node hides nothing.
  if (const Node* left = FindNode(current_); left != nullptr && left != target) {
    for (const NodeView& view : left->views) {
      if (std::find(target->views.begin(), target->views.end(), view) == target->views.end()) {
        View::HideView(view.category, view.viewName);
      }
    }
  }
  current_ = target->name;
  // A copy: a show handler may add nodes.
  const std::vector<NodeView> shown = target->views;
  for (const NodeView& view : shown) {
    View::ShowView(view.category, view.viewName);
  }
  return true;
}

NavigationGraph* NavigationGraph::Find(std::string_view controllerName) {
  for (NavigationGraph* graph : FindObjectsOfType<NavigationGraph>(true)) {
    // An object passed to Destroy exists until the frame ends, so a graph on its way out is passed
    // over.
    if (!graph->IsDestroying() && graph->controllerName_ == controllerName) {
      return graph;
    }
  }
  return nullptr;
}

const NavigationGraph::Node* NavigationGraph::FindNode(std::string_view name) const {
  for (const Node& node : nodes_) {
    if (node.name == name) {
      return &node;
    }
  }
  return nullptr;
}

}  // namespace engine
