/*
 * Implements the scene tree: ownership through child lists, cached activity, lookup by name,
 * messages and delayed destruction. Each parent owns its children, and parent_ is the plain
 * pointer back, so every move must change both. activeInHierarchy_ caches a node's own flag
 * combined with its parent's, and UpdateActiveInHierarchy pushes changes down the tree. Destroy
 * only marks a subtree and queues its top node with the current Loop, which Create, Attach and
 * deactivation also rely on.
 */
#include "platform/Node.h"

#include "platform/Log.h"
#include "platform/Loop.h"

#include <algorithm>

Node::Node(std::string name) : name_(std::move(name)) {}

// Members go in reverse order of declaration: the node's components first, then its children.
Node::~Node() = default;

Node* Node::Create(std::string name, Node* parent) {
    if (parent == nullptr) {
        parent = &Loop::Current().Root();
    }
    std::unique_ptr<Node> node(new Node(std::move(name)));
    Node* raw = node.get();
    raw->parent_ = parent;
    // A node made below an inactive parent starts inactive, though its own flag is on.
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(node));
    return raw;
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The component has its node and its place in components_ before Register and Refresh run, so
    // whatever they reach finds it attached.
    raw->node_ = this;
    components_.push_back(std::move(component));
    Loop::Current().Register(raw);
    raw->Refresh();
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    UpdateActiveInHierarchy();
}

void Node::UpdateActiveInHierarchy() {
    const bool nowActive = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    // The children depend on this value and their own flags alone, so when it stays the same the
    // whole subtree can be skipped. Switching a node below an inactive parent therefore changes
    // only activeSelf_.
    if (nowActive == activeInHierarchy_) {
        return;
    }
    // Set before the loops, because each child reads it through parent_.
    activeInHierarchy_ = nowActive;
    // Indexes, not iterators: a callback may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i].get();
        component->Refresh();
        // As on a game engine: disabling a component lets its routines run
        // on; deactivating its node stops them and its pending calls.
        if (!nowActive) {
            Loop::Current().StopRoutinesOf(component);
            Loop::Current().CancelInvokes(component, nullptr);
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->UpdateActiveInHierarchy();
    }
}

Node* Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)].get();
}

// Children waiting for destruction still count. The search is linear in the number of siblings.
int Node::SiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Node::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    const int current = SiblingIndex();
    const int last = static_cast<int>(siblings.size()) - 1;
    const int target = std::clamp(index, 0, last);
    if (current == target) {
        return;
    }
    // The node is moved out first, so erase drops an empty pointer and not the node. The target is
    // the final position: in A B C D, moving A to 2 leaves B C D and then gives B C A D.
    std::unique_ptr<Node> self = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + target, std::move(self));
}

void Node::SetAsLastSibling() {
    // Any index past the end is clamped to the last place.
    SetSiblingIndex(1 << 30);
}
void Node::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

bool Node::IsDescendantOf(const Node* ancestor) const {
    for (const Node* node = parent_; node != nullptr; node = node->parent_) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

void Node::SetParent(Node* newParent, int siblingIndex) {
    if (parent_ == nullptr) {
        Log::Line("Node", "the scene root cannot move");
        return;
    }
    if (newParent == nullptr) {
        newParent = &Loop::Current().Root();
    }
    // Such a move would make a loop of owners cut off from the scene, and the walks up through
    // parent_ would never end.
    if (newParent == this || newParent->IsDescendantOf(this)) {
        Log::Line("Node", "cannot move " + name_ + " below itself");
        return;
    }
    auto& oldSiblings = parent_->children_;
    const int current = SiblingIndex();
    std::unique_ptr<Node> self = std::move(oldSiblings[static_cast<std::size_t>(current)]);
    oldSiblings.erase(oldSiblings.begin() + current);
    auto& newSiblings = newParent->children_;
    // Counted after the removal, since both lists are the same one when the parent does not
    // change. In A B C, moving A to -1 finds a count of 2 and puts it last.
    const int count = static_cast<int>(newSiblings.size());
    const int target = (siblingIndex < 0 || siblingIndex > count) ? count : siblingIndex;
    newSiblings.insert(newSiblings.begin() + target, std::move(self));
    parent_ = newParent;
    // Components are refreshed only if the new parent changes the node's effective activity.
    UpdateActiveInHierarchy();
}

Node* Node::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name && !child->destroyPending_) {
            return child.get();
        }
    }
    return nullptr;
}

// An empty path gives this node and "/" the root. Empty parts are skipped, so "/Canvas//Panel"
// finds the same node as "/Canvas/Panel". The first name without a match ends the walk with null.
Node* Node::Find(std::string_view path) {
    Node* node = this;
    if (!path.empty() && path.front() == '/') {
        while (node->parent_ != nullptr) {
            node = node->parent_;
        }
        path.remove_prefix(1);
    }
    while (!path.empty() && node != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty()) {
            node = node->FindChild(part);
        }
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node;
}

// Depth first: a match deep below the first child wins over a second child of that name.
Node* Node::FindDescendant(std::string_view name) {
    for (const auto& child : children_) {
        if (child->destroyPending_) {
            continue;
        }
        if (child->name_ == name) {
            return child.get();
        }
        if (Node* found = child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

// The root adds nothing, so its own name never appears and its path is empty.
std::string Node::Path() const {
    if (parent_ == nullptr) {
        return "";
    }
    const std::string above = parent_->Path();
    return above.empty() ? name_ : above + "/" + name_;
}

bool Node::DeliverMessage(std::string_view name, const std::any& argument) {
    bool received = false;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i].get();
        if (component->IsActiveAndEnabled() && component->HasOperation(name)) {
            // The call stands before `|| received`, so an earlier receiver does not keep later
            // components from being called. The same order is used in the methods below.
            received = component->CallOperation(name, argument) || received;
        }
    }
    return received;
}

bool Node::SendMessage(std::string_view name, const std::any& argument) {
    if (!activeInHierarchy_) {
        return false;
    }
    return DeliverMessage(name, argument);
}

bool Node::SendMessageUpwards(std::string_view name, const std::any& argument) {
    bool received = false;
    for (Node* node = this; node != nullptr; node = node->parent_) {
        // An inactive level is passed over but the climb goes on, so a message from an inactive
        // node can still reach active ancestors.
        if (node->activeInHierarchy_) {
            received = node->DeliverMessage(name, argument) || received;
        }
    }
    if (!received) {
        Log::Line("Node", "message " + std::string(name) + " from " + Path() + " has no receiver");
    }
    return received;
}

bool Node::BroadcastMessage(std::string_view name, const std::any& argument) {
    if (!activeInHierarchy_) {
        return false;
    }
    bool received = DeliverMessage(name, argument);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // Each child tests its own activity, so an inactive one closes off its whole branch.
        received = children_[i]->BroadcastMessage(name, argument) || received;
    }
    return received;
}

void Node::Destroy() {
    // The root is never destroyed this way. A node already marked, by its own call or an
    // ancestor's, is not queued again.
    if (destroyPending_ || parent_ == nullptr) {
        return;
    }
    MarkDestroyed();
    Loop::Current().QueueDestroy(this);
}

// The marks take effect at once: FindChild and FindDescendant skip these nodes while they still
// exist and hold their places among their siblings.
void Node::MarkDestroyed() {
    destroyPending_ = true;
    for (auto& child : children_) {
        child->MarkDestroyed();
    }
}
