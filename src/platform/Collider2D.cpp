/*
 * Tracks which boxes overlap and tells the handlers on both nodes when a pair meets or parts.
 * Enabled boxes stand in a shared registry, and the pairs that meet in a shared contact list.
 * DetectTriggers measures every registered box, compares the new pairs with the stored ones,
 * stores the new list and only then calls handlers. Handlers may disable boxes, so OnDisable edits
 * both shared lists and reports its own exits, and DetectTriggers checks them again before each
 * report.
 */
#include "platform/Collider2D.h"

#include "platform/Node.h"
#include "platform/RectLayout.h"

#include <algorithm>
#include <cmath>

namespace {
std::vector<BoxCollider2D*>& Registered() {
    static std::vector<BoxCollider2D*> colliders;
    return colliders;
}
std::vector<std::pair<BoxCollider2D*, BoxCollider2D*>>& CurrentContacts() {
    static std::vector<std::pair<BoxCollider2D*, BoxCollider2D*>> contacts;
    return contacts;
}

void Tell(BoxCollider2D& receiver, BoxCollider2D& other, bool entered) {
    // Copy first: a handler may add or remove components.
    std::vector<Component*> components;
    for (const auto& component : receiver.GetNode().Components()) {
        components.push_back(component.get());
    }
    for (Component* component : components) {
        // Asked at each turn rather than while copying, since an earlier handler may have switched
        // this component off.
        if (!component->IsActiveAndEnabled()) {
            continue;
        }
        if (auto* handler = dynamic_cast<ITriggerHandler*>(component)) {
            if (entered) {
                handler->OnTriggerEnter2D(other);
            } else {
                handler->OnTriggerExit2D(other);
            }
        }
    }
}
} // namespace

Rect BoxCollider2D::WorldBox() const {
    const RectLayout::Placement placement = RectLayout::PlacementOf(GetNode());
    // A mirrored node has a negative scale; the absolute value keeps the extents from turning
    // inside out.
    const Vector2 scale{std::abs(placement.toCanvas.scale.x), std::abs(placement.toCanvas.scale.y)};
    const Vector2 center = placement.toCanvas.Apply(offset);
    // Half the scaled size: size (4, 2) at scale (-2, 1) gives the extent (4, 1), so the box
    // reaches 4 to each side of its centre.
    const Vector2 extent = size.Scaled(scale) * 0.5f;
    return Rect::FromMinMax(center - extent, center + extent);
}

void BoxCollider2D::OnEnable() {
    Registered().push_back(this);
}

void BoxCollider2D::OnDisable() {
    std::erase(Registered(), this);
    // A box that goes away leaves whatever it was touching.
    auto& contacts = CurrentContacts();
    std::vector<std::pair<BoxCollider2D*, BoxCollider2D*>> left;
    // The pairs leave the shared list before any handler runs, so a handler that reads Contacts or
    // disables another box does not meet them again or disturb this loop.
    std::erase_if(contacts, [&](const auto& pair) {
        if (pair.first == this || pair.second == this) {
            left.push_back(pair);
            return true;
        }
        return false;
    });
    for (auto& [a, b] : left) {
        BoxCollider2D* other = a == this ? b : a;
        Tell(*other, *this, false);
        Tell(*this, *other, false);
    }
}

namespace Physics2D {
void DetectTriggers() {
    // A copy, whose indexes match those of the boxes measured below.
    const std::vector<BoxCollider2D*> colliders = Registered();
    std::vector<Rect> boxes;
    boxes.reserve(colliders.size());
    for (BoxCollider2D* collider : colliders) {
        boxes.push_back(collider->WorldBox());
    }
    std::vector<std::pair<BoxCollider2D*, BoxCollider2D*>> now;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        // Starting after i tests each pair once and no box against itself: 10 boxes make 45 tests.
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            if ((colliders[i]->isTrigger || colliders[j]->isTrigger) && boxes[i].Overlaps(boxes[j])) {
                now.emplace_back(colliders[i], colliders[j]);
            }
        }
    }
    // A pair counts as the same in either order.
    const auto same = [](const auto& x, const auto& y) {
        return (x.first == y.first && x.second == y.second) || (x.first == y.second && x.second == y.first);
    };
    // A copy, because the shared list is replaced before the reports go out. If A met B before and
    // now meets C, then A-B is an exit and A-C an enter.
    const auto before = CurrentContacts();
    std::vector<std::pair<BoxCollider2D*, BoxCollider2D*>> exits;
    std::vector<std::pair<BoxCollider2D*, BoxCollider2D*>> enters;
    for (const auto& pair : before) {
        if (std::none_of(now.begin(), now.end(), [&](const auto& other) { return same(pair, other); })) {
            exits.push_back(pair);
        }
    }
    for (const auto& pair : now) {
        if (std::none_of(before.begin(), before.end(), [&](const auto& other) { return same(pair, other); })) {
            enters.push_back(pair);
        }
    }
    // Stored ahead of the reports so that a box disabled by a handler finds its new pairs here and
    // removes them, which the checks below rely on.
    CurrentContacts() = now;
    // Handlers may switch boxes off; those report their own exits and drop out here.
    const auto stillRegistered = [](BoxCollider2D* collider) {
        const auto& all = Registered();
        return std::find(all.begin(), all.end(), collider) != all.end();
    };
    for (const auto& [first, second] : exits) {
        if (stillRegistered(first) && stillRegistered(second)) {
            Tell(*first, *second, false);
            Tell(*second, *first, false);
        }
    }
    for (const auto& entered : enters) {
        // Each side hears of it only while both boxes still meet (a handler may have switched one off).
        const auto stillMeeting = [&] {
            const auto& contacts = CurrentContacts();
            // Plain equality is enough here: the pair was copied from the list just stored, so its
            // order matches.
            return std::find(contacts.begin(), contacts.end(), entered) != contacts.end() &&
                   stillRegistered(entered.first) && stillRegistered(entered.second);
        };
        if (stillMeeting()) {
            Tell(*entered.first, *entered.second, true);
        }
        // Asked again because the first side's handler may have disabled either box; OnDisable has
        // then erased the pair and the second side gets no enter.
        if (stillMeeting()) {
            Tell(*entered.second, *entered.first, true);
        }
    }
}

// This is the live list: a disabled box or the next DetectTriggers changes it, so copy it before
// calling anything that may do either.
const std::vector<std::pair<BoxCollider2D*, BoxCollider2D*>>& Contacts() {
    return CurrentContacts();
}
} // namespace Physics2D
