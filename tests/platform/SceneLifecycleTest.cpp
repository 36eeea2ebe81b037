/*
 * Checks the order in which components are called, how nodes are found and moved, and which of
 * them messages reach. Recorder appends "label:hook" to a journal owned by the test, so the calls
 * of several components fall into one list that shows their order. Tests clear the journal after
 * the setup, or between steps, so a comparison covers just the calls that follow. Some comparisons
 * leave out FixedUpdate, whose 0.02 s steps do not line up with frames of 1/60 s.
 */
#include "platform/Loop.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using testing_support::VirtualGame;

// Writes every lifecycle call to a shared journal.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    std::string_view TypeName() const override { return "Recorder"; }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

private:
    void Note(const char* what) { journal_.push_back(label_ + ":" + what); }
    std::vector<std::string>& journal_;
    std::string label_;
};

// Keeps the order and drops entries with the fragment anywhere in them, label included, so a label
// must not contain "Fixed" where that is filtered out.
std::vector<std::string> Without(const std::vector<std::string>& journal, const std::string& fragment) {
    std::vector<std::string> kept;
    for (const auto& entry : journal) {
        if (entry.find(fragment) == std::string::npos) {
            kept.push_back(entry);
        }
    }
    return kept;
}
} // namespace

TEST(SceneLifecycle, CallsHooksInEngineOrder) {
    std::vector<std::string> journal; // outlives the scene, which writes to it as it closes
    VirtualGame game;
    Node* node = Node::Create("Thing");
    node->AddComponent<Recorder>(journal, "a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));

    // Two frames of 1/60 s: the first holds no fixed step, the second one (0.033 s >= 0.02 s).
    game.Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate",
                                                 "a:FixedUpdate", "a:Update", "a:LateUpdate"}));

    journal.clear();
    node->Destroy();
    EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
    game.Frames(1);
    // The node still gets the updates of its last frame before it goes. That frame reaches 0.05 s
    // and so holds a second fixed step, at 0.04 s, which is filtered out.
    EXPECT_EQ(Without(journal, "Fixed"),
              (std::vector<std::string>{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(game.loop->Find("Thing"), nullptr);
}

TEST(SceneLifecycle, InactiveNodeDefersAwakeUntilActivated) {
    std::vector<std::string> journal; // outlives the scene, which writes to it as it closes
    VirtualGame game;
    Node* parent = Node::Create("Parent");
    // Switched off before the child exists, so AddComponent has no chance to wake the recorder.
    parent->SetActive(false);
    Node* child = Node::Create("Child", parent);
    child->AddComponent<Recorder>(journal, "c");
    game.Frames(3);
    EXPECT_TRUE(journal.empty());
    // ActiveSelf is the node's own switch; ActiveInHierarchy also needs the parents to be on.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    game.Frames(1);
    EXPECT_EQ(Without(journal, "Fixed"),
              (std::vector<std::string>{"c:Awake", "c:OnEnable", "c:Start", "c:Update", "c:LateUpdate"}));
}

TEST(SceneLifecycle, DeactivationCascadesAndReactivationSkipsAwakeAndStart) {
    std::vector<std::string> journal; // outlives the scene, which writes to it as it closes
    VirtualGame game;
    Node* root = Node::Create("Root");
    Node* middle = Node::Create("Middle", root);
    Node* leaf = Node::Create("Leaf", middle);
    leaf->SetActive(false); // an inactive leaf stays inactive whatever its parents do
    middle->AddComponent<Recorder>(journal, "m");
    leaf->AddComponent<Recorder>(journal, "l");
    game.Frames(1);
    journal.clear();

    root->SetActive(false);
    // The leaf was off already and never woke, so the cascade has nothing to report for it.
    EXPECT_EQ(journal, (std::vector<std::string>{"m:OnDisable"}));
    EXPECT_FALSE(middle->ActiveInHierarchy());
    journal.clear();

    root->SetActive(true);
    leaf->SetActive(true);
    game.Frames(1);
    // m:OnEnable comes from switching root on and the first two l entries from the leaf's own
    // switch, before the frame. In the frame the leaf's Start precedes m:Update, and both Updates
    // precede the first LateUpdate. The middle was awake and started before, so it gets neither
    // call again.
    EXPECT_EQ(Without(journal, "Fixed"),
              (std::vector<std::string>{"m:OnEnable", "l:Awake", "l:OnEnable", "l:Start", "m:Update", "l:Update",
                                        "m:LateUpdate", "l:LateUpdate"}));
}

TEST(SceneLifecycle, DisabledComponentSkipsUpdatesButKeepsItsNode) {
    std::vector<std::string> journal; // outlives the scene, which writes to it as it closes
    VirtualGame game;
    Node* node = Node::Create("Thing");
    auto* recorder = node->AddComponent<Recorder>(journal, "a");
    game.Frames(1);
    journal.clear();
    recorder->SetEnabled(false);
    game.Frames(2);
    // No filter is needed: frames 2 and 3 would each give an enabled component a fixed step, so
    // their absence is checked too.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:OnDisable"}));
    EXPECT_TRUE(node->ActiveInHierarchy());
    EXPECT_FALSE(recorder->IsActiveAndEnabled());
}

TEST(SceneLifecycle, PauseReachesActiveComponentsOnly) {
    std::vector<std::string> journal; // outlives the scene, which writes to it as it closes
    VirtualGame game;
    Node::Create("On")->AddComponent<Recorder>(journal, "on");
    Node* off = Node::Create("Off");
    off->AddComponent<Recorder>(journal, "off");
    off->SetActive(false);
    bool heard = false;
    // The handle has to be kept, since the subscription ends when its Connection is destroyed.
    const Connection pauseHeard = game.loop->applicationPaused.Subscribe([&](bool paused) { heard = paused; });
    journal.clear();
    game.loop->ApplicationPause(true);
    game.loop->ApplicationPause(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"on:Pause", "on:Resume"}));
    EXPECT_FALSE(heard);
}

TEST(SceneHierarchy, LooksUpByPathNameTagAndType) {
    std::vector<std::string> journal; // outlives the scene, which writes to it as it closes
    VirtualGame game;
    Node* canvas = Node::Create("Canvas");
    Node* panel = Node::Create("Panel", canvas);
    Node* button = Node::Create("Button", panel);
    button->SetTag("Hint");
    auto* recorder = button->AddComponent<Recorder>(journal, "b");

    EXPECT_EQ(game.loop->Find("Canvas/Panel/Button"), button);
    // Paths are read from the node they are asked of; the leading slash in the next line starts at
    // the root instead.
    EXPECT_EQ(panel->Find("Button"), button);
    EXPECT_EQ(button->Find("/Canvas"), canvas);
    EXPECT_EQ(game.loop->Find("Canvas/Nothing/Button"), nullptr);
    EXPECT_EQ(canvas->FindDescendant("Button"), button);
    EXPECT_EQ(button->Path(), "Canvas/Panel/Button");
    EXPECT_EQ(game.loop->FindWithTag("Hint"), std::vector<Node*>{button});
    EXPECT_EQ(game.loop->FindObjectOfType<Recorder>(), recorder);
    EXPECT_EQ(button->GetComponentInParent<Recorder>(), recorder);

    // The button's own switch stays on; the lookups below go by the state of its parents as well.
    panel->SetActive(false);
    EXPECT_TRUE(game.loop->FindWithTag("Hint").empty()) << "inactive nodes are not found by tag";
    EXPECT_EQ(game.loop->FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(canvas->GetComponentInChildren<Recorder>(true), recorder);
}

TEST(SceneHierarchy, SiblingOrderAndReparenting) {
    std::vector<std::string> journal;
    VirtualGame game;
    Node* parent = Node::Create("Parent");
    Node* a = Node::Create("A", parent);
    Node* b = Node::Create("B", parent);
    Node* c = Node::Create("C", parent);
    // A, B, C becomes B, C, A; moving C to index 0 then gives C, B, A.
    a->SetAsLastSibling();
    EXPECT_EQ(parent->Child(0), b);
    EXPECT_EQ(parent->Child(2), a);
    c->SetSiblingIndex(0);
    EXPECT_EQ(c->SiblingIndex(), 0);
    EXPECT_EQ(b->SiblingIndex(), 1);

    Node* other = Node::Create("Other");
    other->SetActive(false);
    b->AddComponent<Recorder>(journal, "b");
    journal.clear();
    b->SetParent(other);
    EXPECT_EQ(b->Parent(), other);
    EXPECT_EQ(parent->ChildCount(), 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:OnDisable"})) << "moving under an inactive parent deactivates";

    // A is a child of Parent, so accepting this would make a ring cut off from the root.
    parent->SetParent(a); // below its own child: refused
    EXPECT_EQ(parent->Parent(), &game.loop->Root());
}

TEST(SceneHierarchy, DestroyingDuringOnDestroyIsFinishedInTheSameFrame) {
    std::vector<std::string> journal; // outlives the scene, which writes to it as it closes
    VirtualGame game;
    Node* second = Node::Create("Second");
    second->AddComponent<Recorder>(journal, "s");

    // Asks for another node's destruction while the end of the frame is already destroying this
    // one. The pointer owns nothing, so the next node has to be alive when OnDestroy runs.
    class Chain : public Component {
    public:
        explicit Chain(Node* next) : next_(next) {}

    protected:
        void OnDestroy() override { next_->Destroy(); }

    private:
        Node* next_;
    };
    Node* first = Node::Create("First");
    first->AddComponent<Chain>(second);
    game.Frames(1);
    first->Destroy();
    game.Frames(1);
    EXPECT_EQ(game.loop->Root().ChildCount(), 0);
    EXPECT_EQ(journal.back(), "s:OnDestroy");
}

TEST(SceneMessages, TravelUpAndDownToActiveReceivers) {
    std::vector<std::string> received;
    VirtualGame game;
    Node* top = Node::Create("Top");
    Node* middle = Node::Create("Middle", top);
    Node* bottom = Node::Create("Bottom", middle);
    const auto receiver = [&](Node* node, const std::string& label) {
        auto* component = node->AddComponent<Component>();
        // The label is copied because the parameter is gone by the time a message arrives;
        // received is captured by reference and so is declared before the game.
        component->DefineOperation<int>("ReceiveSelectedLevel", std::function<void(int)>([&received, label](int level) {
                                            received.push_back(label + std::to_string(level));
                                        }));
        return component;
    };
    receiver(top, "top");
    auto* middleReceiver = receiver(middle, "middle");
    receiver(bottom, "bottom");

    // The message starts at the sending node and goes on past receivers that have taken it, up to
    // the top.
    EXPECT_TRUE(bottom->SendMessageUpwards("ReceiveSelectedLevel", 7));
    EXPECT_EQ(received, (std::vector<std::string>{"bottom7", "middle7", "top7"}));

    received.clear();
    // Disabling the component silences it but does not stop the message from going down to its
    // child nodes.
    middleReceiver->SetEnabled(false);
    EXPECT_TRUE(top->BroadcastMessage("ReceiveSelectedLevel", 3));
    EXPECT_EQ(received, (std::vector<std::string>{"top3", "bottom3"}));

    testing_support::LogCapture log;
    EXPECT_FALSE(bottom->SendMessageUpwards("NoSuchOperation"));
    EXPECT_TRUE(log.Contains("NoSuchOperation"));
    // The name is known but the operation takes an int, so a string is refused rather than
    // converted.
    EXPECT_FALSE(bottom->SendMessage("ReceiveSelectedLevel", std::string("wrong type")));
    EXPECT_TRUE(log.Contains("wrong type"));
}
