// A navigation graph of named nodes: entering a node shows its views and hides those of the node left.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

// A view of a node, by its category and name (View.h).
struct NodeView {
  std::string category;
  std::string viewName;

  friend bool operator==(const NodeView&, const NodeView&) = default;
};

// Found by its controller name. Transitions between nodes are animated: the views of the node left that the
// new node does not have start hiding while the new node's views start showing.
class NavigationGraph final : public Component {
 public:
  explicit NavigationGraph(std::string controllerName);

  const std::string& ControllerName() const { return controllerName_; }

  // Adds a node; false, with an error, when the graph already has one of that name.
  bool AddNode(std::string name, std::vector<NodeView> views);
  bool HasNode(std::string_view name) const;
  // Enters the node; false, with an error, for a name the graph lacks (nothing changes then). Entering the
  // current node again shows its views again where they were hidden. A view that the scene lacks is warned
  // about and skipped.
  bool GoToNodeByName(std::string_view name);
  // The node entered last; empty before the first.
  const std::string& CurrentNodeName() const { return current_; }

  // The graph with that controller name, active or not; nullptr when none. Valid until the end of this frame.
  static NavigationGraph* Find(std::string_view controllerName);

 private:
  struct Node {
    std::string name;
    std::vector<NodeView> views;
  };
  const Node* FindNode(std::string_view name) const;

  std::string controllerName_;
  std::vector<Node> nodes_;
  std::string current_;
};

}  // namespace engine
