#pragma once

#include "platform/Component.h"
#include "platform/RectTransform.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// An object of the scene: a name, a tag, an active flag, a rectangle, an
// ordered list of children (sibling order is draw order) and components.
// Nodes are owned by their parent; the loop's root owns the scene.
class Node {
public:
    // A new active node, the last child of `parent` (the scene root when null).
    static Node* Create(std::string name, Node* parent = nullptr);

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    RectTransform& Rect() { return rect_; }
    const RectTransform& Rect() const { return rect_; }

    // Activation: a node is active in the hierarchy when it and every ancestor are active.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Hierarchy.
    Node* Parent() const { return parent_; }
    // Moves the node under a new parent, at `siblingIndex` (-1: last).
    void SetParent(Node* newParent, int siblingIndex = -1);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node* Child(int index) const;
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsDescendantOf(const Node* ancestor) const;

    // Lookup. Paths are names joined by "/", relative to this node; a path
    // that starts with "/" starts at the scene root.
    Node* Find(std::string_view path);
    Node* FindChild(std::string_view name) const;
    Node* FindDescendant(std::string_view name);
    // The path from the scene root, e.g. "Canvas/GamePanel/TipsButton".
    std::string Path() const;
    bool IsSceneRoot() const { return parent_ == nullptr; }

    // Components.
    template <typename T, typename... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <typename T> T* GetComponent() const {
        for (const auto& component : components_) {
            if (!component->destroyed_) {
                if (auto* typed = dynamic_cast<T*>(component.get())) {
                    return typed;
                }
            }
        }
        return nullptr;
    }
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy_) {
            if (T* own = GetComponent<T>()) {
                return own;
            }
        }
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectComponents<T>(found, includeInactive);
        return found;
    }
    template <typename T> T* GetComponentInParent() const {
        for (const Node* node = this; node != nullptr; node = node->parent_) {
            if (T* found = node->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Named messages: call the operation `name` on the components of this
    // node (SendMessage), of it and its ancestors (SendMessageUpwards), or of
    // it and all its descendants (BroadcastMessage). Only active components
    // receive them. Returns whether any component received it.
    bool SendMessage(std::string_view name, const std::any& argument = {});
    bool SendMessageUpwards(std::string_view name, const std::any& argument = {});
    bool BroadcastMessage(std::string_view name, const std::any& argument = {});

    // Destruction happens at the end of the current frame.
    void Destroy();
    bool IsDestroyed() const { return destroyPending_; }

private:
    friend class Loop;

    explicit Node(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy();
    bool DeliverMessage(std::string_view name, const std::any& argument);
    void MarkDestroyed();

    template <typename T> void CollectComponents(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->destroyed_) {
                found.push_back(typed);
            }
        }
        for (const auto& child : children_) {
            child->CollectComponents<T>(found, includeInactive);
        }
    }

    std::string name_;
    std::string tag_ = "Untagged";
    RectTransform rect_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};
