// The interface layer's cost per frame on a busy screen: a board of 80 tiles
// with letters and trigger boxes, a found-word flow, a scrolling list and a
// panel of buttons.
#include "platform/Collider2D.h"
#include "platform/LayoutGroup.h"
#include "platform/Loop.h"
#include "platform/ScrollRect.h"
#include "platform/UiBuild.h"
#include "platform/UiRuntime.h"
#include "platform/Widgets.h"
#include "platform/headless/HeadlessFrontEnd.h"

#include <benchmark/benchmark.h>

namespace {
// Builds one crowded screen without a window and times the interface work done on it per frame.
// The constructor fills a board canvas and a shell canvas, then runs two frames so that startup
// work is over before timing begins. The benchmarks then time the draw list alone, layout plus
// draw list, and a whole idle frame with its comparison, each on a fresh screen.
struct BusyScreen {
    HeadlessFrontEnd frontEnd;
    Loop loop;
    // Takes the loop by reference, so it must be declared after it: members are built in this
    // order and destroyed in reverse.
    UiRuntime ui{loop};

    BusyScreen() {
        Canvas* board = UiBuild::CreateCanvas("BoardCanvas", 0);
        for (int column = 0; column < 8; ++column) {
            for (int row = 0; row < 10; ++row) {
                // Tiles sit 120 apart and are 112 wide, from (100, 200) to (940, 1280).
                Image* tile =
                    UiBuild::CreateImage(&board->GetNode(), "Letter_Tile(Clone)", Color::White(), {0.0f, 0.0f},
                                         {100.0f + column * 120.0f, 200.0f + row * 120.0f}, {112, 112}, 18.0f);
                UiBuild::CreateText(&tile->GetNode(), "Letter", std::string(1, static_cast<char>('A' + row + column)),
                                    64, Color::Black(), TextAnchor::MiddleCenter, {0.5f, 0.5f}, {}, {112, 112});
                // Slightly smaller than the tile, which leaves 10 between neighbouring boxes, so
                // trigger checks find no overlap among the tiles at rest.
                tile->GetNode().AddComponent<BoxCollider2D>()->size = {110, 110};
            }
        }
        Canvas* shell = UiBuild::CreateCanvas("UICanvas", 5);
        Node* words = UiBuild::CreateNode(&shell->GetNode(), "FoundWords", {0.5f, 1.0f}, {0, -200}, {1000, 300});
        auto* flow = words->AddComponent<FlowLayoutGroup>();
        flow->SpacingX = 12;
        flow->SpacingY = 12;
        for (int i = 0; i < 20; ++i) {
            // Widths cycle from 80 to 120 and add up to 2000 before spacing, so the chips cannot
            // fit on one line of the 1000 wide flow and it has to wrap.
            Image* chip =
                UiBuild::CreateImage(words, "Word", Color::White(), {0, 1}, {}, {80.0f + 10 * (i % 5), 60}, 30.0f);
            UiBuild::CreateText(&chip->GetNode(), "Text", "WÖRT" + std::to_string(i), 36, Color::Black(),
                                TextAnchor::MiddleCenter, {0.5f, 0.5f}, {}, {140, 60});
        }
        Node* viewport = UiBuild::CreateNode(&shell->GetNode(), "List", {0.5f, 0.0f}, {0, 300}, {900, 400});
        viewport->AddComponent<RectMask2D>();
        auto* scroll = viewport->AddComponent<ScrollRect>();
        // The height of 10 is only a start. Fifty rows of 80 with gaps of 8 need 4392, against a
        // viewport of 400, so most rows lie outside the mask.
        Node* content = UiBuild::CreateNode(viewport, "Content", {0.5f, 1.0f}, {}, {900, 10});
        content->AddComponent<VerticalLayoutGroup>()->spacing = 8;
        content->AddComponent<ContentSizeFitter>();
        scroll->content = content;
        for (int i = 0; i < 50; ++i) {
            Image* row = UiBuild::CreateImage(content, "Row", Color::White(), {0, 1}, {}, {900, 80}, 12.0f);
            UiBuild::CreateText(&row->GetNode(), "Text", "Level " + std::to_string(i + 1) + " — défi du jour", 40,
                                Color::Black(), TextAnchor::MiddleLeft, {0.5f, 0.5f}, {}, {860, 80});
        }
        for (int i = 0; i < 10; ++i) {
            UiBuild::CreateButton(&shell->GetNode(), "Button" + std::to_string(i), "Tipp", Color::White(), {0.0f, 1.0f},
                                  {100.0f + i * 95.0f, -60.0f}, {90, 90});
        }
        loop.AdvanceFrames(2);
    }
};

void BM_BuildDrawList(benchmark::State& state) {
    BusyScreen screen;
    DrawList list;
    for (auto _ : state) {
        screen.ui.BuildDrawList(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = static_cast<double>(list.Size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

void BM_LayoutAndDrawList(benchmark::State& state) {
    BusyScreen screen;
    DrawList list;
    for (auto _ : state) {
        // No frame runs in this loop, so layout is asked for directly. The difference from
        // BM_BuildDrawList is the cost of layout.
        screen.ui.RebuildLayouts();
        screen.ui.BuildDrawList(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
}
BENCHMARK(BM_LayoutAndDrawList)->Unit(benchmark::kMicrosecond);

// What an idle frame costs the window: the frame (fixed steps with trigger
// checks, layout) plus the draw list and the comparison that decides not to draw.
void BM_IdleFrame(benchmark::State& state) {
    BusyScreen screen;
    DrawList current;
    DrawList drawn;
    screen.ui.BuildDrawList(drawn);
    for (auto _ : state) {
        screen.loop.AdvanceFrames(1);
        screen.ui.BuildDrawList(current);
        // When nothing has changed, the comparison finds no difference to stop at, which is its
        // most expensive case.
        benchmark::DoNotOptimize(current == drawn);
    }
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
